// SPDX-License-Identifier: GPL-3.0-or-later
// corvane-cli status: the card's verdict, for scripts and udev rules: exit
// status 0 only when every song of the card is safe.
#include "cli/CommandLineInternal.h"
#include "library/SongVerdict.h"

namespace CommandLineInternal {

namespace {

// The counts by state, keyed by the states' English names as `songs --json`
// writes them.
QJsonObject countsJson(const SongVerdict &verdict)
{
    QJsonObject counts;
    for (size_t i = 0; i < verdict.byState.size(); ++i)
        counts.insert(SongStateText(SongState(i)), verdict.byState[i]);
    return counts;
}

}  // namespace

int CommandLine::status()
{
    const Volume volume = cardVolume(CardUse::List);
    const QString library = libraryDir(m_parser.isSet(m_library));
    const bool libraryFound = DirectoryExists(library);
    RemoveTransferLeftovers(libraryFound ? library : QString(), volume.rootPath);
    Dravelle_Info card;
    card.ReadCard(volume);
    const int songCount = int(card.Songs.size());
    std::vector<SongStateResult> states;
    if (libraryFound && songCount > 0) {
        const auto computed = songStates(card, library);
        if (!computed)
            return ExitFailed;
        states = *computed;
    }
    // Without the library no song is known to be safe: the verdict says so
    // rather than counting states that were never compared.
    const bool known = libraryFound || songCount == 0;
    const SongVerdict verdict = MakeSongVerdict(songCount, states, !secondPlace().isEmpty());
    const bool allSafe = known && verdict.allSafe();
    if (m_asJson) {
        QJsonArray unsafe;
        for (size_t i = 0; i < states.size(); ++i) {
            if (!SongIsSafe(states[i]))
                unsafe.append(QJsonObject{{QStringLiteral("folder"), card.Songs[i].DirName},
                                          {QStringLiteral("name"), card.Songs[i].SongName},
                                          {QStringLiteral("state"), SongStateText(states[i].state)}});
        }
        printJson(QJsonObject{
            {QStringLiteral("card"),
             QJsonObject{{QStringLiteral("path"), volume.rootPath}, {QStringLiteral("label"), volume.label}}},
            {QStringLiteral("library"), libraryFound ? QJsonValue(library) : QJsonValue()},
            {QStringLiteral("secondPlace"), verdict.twoCopies ? QJsonValue(secondPlace()) : QJsonValue()},
            {QStringLiteral("songs"), songCount},
            {QStringLiteral("safe"), verdict.safe},
            {QStringLiteral("allSafe"), allSafe},
            {QStringLiteral("states"), libraryFound ? QJsonValue(countsJson(verdict)) : QJsonValue()},
            {QStringLiteral("unsafeSongs"), unsafe}});
        return allSafe ? ExitDone : ExitFailed;
    }
    QString text;
    if (songCount == 0)
        //: The card's verdict (status command) for a card without songs.
        text = QCoreApplication::translate("CommandLine", "There are no songs on the card.");
    else if (!libraryFound)
        //: The card's verdict (status command) when the library folder is missing. %1 is the folder's path.
        text = QCoreApplication::translate(
                   "CommandLine", "The song library folder %1 does not exist: no song is known to be backed up.")
                   .arg(VisibleText(QDir::toNativeSeparators(library)));
    else
        text = SongVerdictText(verdict);
    text += u'\n';
    // The songs that keep the card from being safe, one a line.
    for (size_t i = 0; i < states.size(); ++i) {
        if (!SongIsSafe(states[i]))
            text += QStringLiteral("  %1  %2  %3\n")
                        .arg(card.Songs[i].SongFolder, card.Songs[i].SongName, stateText(states[i]));
    }
    writeTo(stdout, text);
    return allSafe ? ExitDone : ExitFailed;
}

}  // namespace CommandLineInternal
