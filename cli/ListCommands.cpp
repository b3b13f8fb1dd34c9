// SPDX-License-Identifier: GPL-3.0-or-later
// The listings: cards, songs with their states and backups.
#include "cli/CommandLineInternal.h"
#include "library/BackupManifest.h"

namespace CommandLineInternal {

namespace {

// The plain tables' headings, translated where they are shown.
QStringList headings(std::initializer_list<const char *> sources)
{
    QStringList shown;
    for (const char *source : sources)
        shown << QCoreApplication::translate("CommandLine", source);
    return shown;
}

}  // namespace

int CommandLine::cards()
{
    QJsonArray json;
    QList<QStringList> rows;
    for (const Volume &volume : MountedVolumes()) {
        if (!isBrCard(volume))
            continue;
        // What a cut-off transfer left goes first, as at the window's start.
        RemoveTransferLeftovers(QString(), volume.rootPath);
        Dravelle_Info card;
        card.ReadCard(volume);
        const qint64 freeBytes = DiskFree(volume.rootPath);
        const QString model = modelOf(volume, card);
        rows << QStringList{QDir::toNativeSeparators(volume.rootPath), volume.label, model,
                            QString::number(card.Songs.size()), freeText(freeBytes)};
        json.append(QJsonObject{{QStringLiteral("path"), volume.rootPath},
                                {QStringLiteral("label"), volume.label},
                                {QStringLiteral("model"), model},
                                {QStringLiteral("removable"), volume.removable},
                                {QStringLiteral("songs"), qint64(card.Songs.size())},
                                {QStringLiteral("freeBytes"), freeBytes}});
    }
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("cards"), json}});
    } else if (rows.isEmpty()) {
        writeTo(stdout, QCoreApplication::translate("CommandLine", "No BR card is attached.") + u'\n');
    } else {
        //: Headings of the table of cards (cards command).
        writeTo(stdout,
                table(headings({QT_TRANSLATE_NOOP("CommandLine", "Path"), QT_TRANSLATE_NOOP("CommandLine", "Label"),
                                QT_TRANSLATE_NOOP("CommandLine", "Model"), QT_TRANSLATE_NOOP("CommandLine", "Songs"),
                                QT_TRANSLATE_NOOP("CommandLine", "Free")}),
                      rows, {3, 4}));
    }
    return ExitDone;
}

std::optional<std::vector<SongStateResult>> CommandLine::songStates(const Dravelle_Info &card,
                                                                    const QString &library) const
{
    SongStateOptions options;
    options.compareChecksums = m_parser.isSet(m_checksum);
    options.cancelled = [] { return Interrupt::requested(); };
    options.secondPlace = secondPlace();
    std::vector<SongStateResult> states = ComputeSongStates(card.SongsDir, card.Songs, library, options);
    if (states.size() < card.Songs.size() || Interrupt::requested()) {
        writeTo(stderr,
                QStringLiteral("corvane-cli: ")
                    + QCoreApplication::translate("CommandLine", "Cancelled: the song states were not all compared.")
                    + u'\n');
        return std::nullopt;
    }
    return states;
}

// The state column: where the song is safe, or that it is not.
QString stateText(const SongStateResult &state)
{
    const QString on = state.backupDate.isValid()
        //: Follows the backup's name in a song's state; %1 is the backup's date and time.
        ? QCoreApplication::translate("CommandLine", " on %1").arg(BackupDateText(state.backupDate.toLocalTime()))
        : QString();
    switch (state.state) {
    case SongState::BackedUp:
        //: A song's state; %1 is the backup's name. " on <date>" may follow.
        return QCoreApplication::translate("CommandLine", "backed up as \"%1\"").arg(state.backupName) + on;
    case SongState::MaybeBackedUp:
        //: A song's state; %1 is the backup's name, %2 empty or " on <date>". Keep "--checksum".
        return QCoreApplication::translate(
                   "CommandLine", "maybe backed up as \"%1\"%2 (not known to be of this song; --checksum tells)")
            .arg(state.backupName, on);
    case SongState::BackupDamaged:
        //: A song's state; %1 is the backup's name, %2 empty or " on <date>".
        return QCoreApplication::translate("CommandLine", "backup damaged: \"%1\"%2").arg(state.backupName, on);
    case SongState::BackedUpOnCardOnly:
        //: A song's state; %1 is the backup's name, %2 empty or " on <date>".
        return QCoreApplication::translate("CommandLine",
                                           "backed up as \"%1\"%2 only in a library on this card (not safe)")
            .arg(state.backupName, on);
    case SongState::SecondCopyPending:
        //: A song's state; %1 is the backup's name, %2 empty or " on <date>", %3 why (a sentence).
        return QCoreApplication::translate("CommandLine", "backed up as \"%1\"%2, second copy pending (not safe): %3")
            .arg(state.backupName, on, state.secondCopyProblem);
    case SongState::Rescued:
        //: A song's state; %1 is the backup's name, %2 empty or " on <date>", %3 "rescued, 12 KB unreadable in 2
        //: files".
        return QCoreApplication::translate("CommandLine", "%3 as \"%1\"%2 (not safe)")
            .arg(state.backupName, on, RescuedStateText(state));
    default:
        break;
    }
    QString text = SongStateText(state.state);
    if (!state.problem.isEmpty())
        text += QStringLiteral(" (") + state.problem + u')';
    return text;
}

QJsonObject stateJson(const SongStateResult &state)
{
    QJsonObject json{{QStringLiteral("state"), SongStateText(state.state)}};
    if (!state.backupName.isEmpty())
        json.insert(QStringLiteral("backup"), state.backupName);
    if (state.backupDate.isValid())
        json.insert(QStringLiteral("backupDate"), state.backupDate.toUTC().toString(Qt::ISODate));
    if (!state.problem.isEmpty())
        json.insert(QStringLiteral("problem"), state.problem);
    if (!state.secondCopyProblem.isEmpty())
        json.insert(QStringLiteral("secondCopyProblem"), state.secondCopyProblem);
    if (state.state == SongState::Rescued) {
        json.insert(QStringLiteral("unreadableBytes"), state.unreadableBytes);
        json.insert(QStringLiteral("unreadableFiles"), state.unreadableFiles);
    }
    return json;
}

int CommandLine::songs()
{
    const Volume volume = cardVolume(CardUse::List);
    // A library named on the command line must exist; the window's setting
    // may name one not made yet (or on a disk not attached): the songs are
    // listed all the same, without their states.
    const QString library = libraryDir(m_parser.isSet(m_library));
    const bool libraryFound = DirectoryExists(library);
    RemoveTransferLeftovers(libraryFound ? library : QString(), volume.rootPath);
    Dravelle_Info card;
    card.ReadCard(volume);
    std::vector<SongStateResult> states;
    if (libraryFound) {
        const auto computed = songStates(card, library);
        if (!computed)
            return ExitFailed;
        states = *computed;
    }
    qint64 total = 0;
    QJsonArray json;
    QList<QStringList> rows;
    for (size_t i = 0; i < card.Songs.size(); ++i) {
        const SongListItem &song = card.Songs[i];
        total += song.Size;
        //: A song's state when the song library folder does not exist.
        const QString state =
            libraryFound ? stateText(states[i]) : QCoreApplication::translate("CommandLine", "unknown");
        rows << QStringList{song.SongFolder, song.SongName,    FormatSize(song.Size, 2),
                            song.Title,      song.CreatedWith, state};
        QJsonObject item{{QStringLiteral("folder"), song.DirName}, {QStringLiteral("songFolder"), song.SongFolder},
                         {QStringLiteral("name"), song.SongName},  {QStringLiteral("size"), song.Size},
                         {QStringLiteral("title"), song.Title},    {QStringLiteral("createdWith"), song.CreatedWith}};
        if (libraryFound) {
            const QJsonObject state = stateJson(states[i]);
            for (auto it = state.begin(); it != state.end(); ++it)
                item.insert(it.key(), it.value());
        }
        json.append(item);
    }
    const qint64 freeBytes = DiskFree(volume.rootPath);
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("card"),
                               QJsonObject{{QStringLiteral("path"), volume.rootPath},
                                           {QStringLiteral("label"), volume.label},
                                           {QStringLiteral("model"), modelOf(volume, card)},
                                           {QStringLiteral("freeBytes"), freeBytes}}},
                              {QStringLiteral("library"), libraryFound ? QJsonValue(library) : QJsonValue()},
                              {QStringLiteral("songs"), json},
                              {QStringLiteral("totalSize"), total}});
        return ExitDone;
    }
    //: Headings of the table of a card's songs (songs command), as the window's grid has them.
    QString text = table(
        headings({QT_TRANSLATE_NOOP("CommandLine", "Song Folder"), QT_TRANSLATE_NOOP("CommandLine", "Name"),
                  QT_TRANSLATE_NOOP("CommandLine", "Size"), QT_TRANSLATE_NOOP("CommandLine", "Title / Description"),
                  QT_TRANSLATE_NOOP("CommandLine", "Created with"), QT_TRANSLATE_NOOP("CommandLine", "State")}),
        rows, {2});
    QString status = SongsStatusText(int(card.Songs.size()), total);
    if (freeBytes != -1)
        //: Goes on the line " 3 Songs     Total Size: 12 MB"; %1 is the card's free space with its unit. Keep the
        //: blanks.
        status += QCoreApplication::translate("CommandLine", "     %1 free.").arg(FormatSize(freeBytes, 0));
    if (!libraryFound)
        //: %1 is the folder's path.
        status += QCoreApplication::translate(
                      "CommandLine", "\nThe song library folder %1 does not exist: the songs' states are unknown.")
                      .arg(VisibleText(QDir::toNativeSeparators(library)));
    writeTo(stdout, text + status + u'\n');
    return ExitDone;
}

int CommandLine::backups()
{
    cSongBackups library;
    library.LibraryDir = libraryDir();
    RemoveTransferLeftovers(library.LibraryDir, QString());
    library.ScanBackups();
    qint64 total = 0;
    QJsonArray json;
    QList<QStringList> rows;
    QStringList refused;
    for (const SongBackupsListItem &item : library.Items) {
        total += item.Size;
        rows << QStringList{item.SongFolderName, BackupDateText(item.Date), item.CreatedWith, FormatSize(item.Size, 2)};
        QJsonObject backup{{QStringLiteral("name"), item.SongFolderName},
                           {QStringLiteral("date"), item.Date.toString(Qt::ISODate)},
                           {QStringLiteral("createdWith"), item.CreatedWith},
                           {QStringLiteral("size"), item.Size},
                           {QStringLiteral("refusal"), item.Refusal}};
        if (!item.Refusal.isEmpty())
            //: Said below the table of backups. %1 is a backup's name, %2 why (a sentence).
            refused << QCoreApplication::translate("CommandLine", "The song backup \"%1\" is not used: %2")
                           .arg(item.SongFolderName, item.Refusal);
        // Where the song came from, as its manifest records it (only asked
        // for JSON: the table stays as quick as the scan).
        if (m_asJson) {
            BackupManifest manifest;
            const bool read = item.NamesRoundTrip
                && ReadBackupManifest(IncludeTrailingPathDelimiter(library.LibraryDir) + item.SongFolderName, manifest)
                    == ManifestStatus::Read;
            backup.insert(QStringLiteral("songFolder"), read ? manifest.songFolder : QString());
            backup.insert(QStringLiteral("songName"), read ? manifest.songName : QString());
            backup.insert(QStringLiteral("cardLabel"), read ? manifest.cardLabel : QString());
            backup.insert(QStringLiteral("cardModel"), read ? manifest.cardModel : QString());
        }
        json.append(backup);
    }
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("library"), library.LibraryDir},
                              {QStringLiteral("backups"), json},
                              {QStringLiteral("totalSize"), total}});
        return ExitDone;
    }
    //: Headings of the table of backups (backups command), as the window's grid has them.
    writeTo(
        stdout,
        table(headings({QT_TRANSLATE_NOOP("CommandLine", "Song Folder Name"), QT_TRANSLATE_NOOP("CommandLine", "Date"),
                        QT_TRANSLATE_NOOP("CommandLine", "Created with"), QT_TRANSLATE_NOOP("CommandLine", "Size")}),
              rows, {3})
            + SongsStatusText(library.Count, total) + u'\n');
    // The backups Corvane does not use, with the reason, where refusals go.
    for (const QString &line : std::as_const(refused))
        writeTo(stderr, VisibleText(line) + u'\n');
    return ExitDone;
}

}  // namespace CommandLineInternal
