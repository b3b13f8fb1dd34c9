// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"
#include "cli/CommandLineInternal.h"

#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "cli/TerminalProgress.h"
#include "cli/VisibleText.h"
#include "common/CorvaneError.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/TextHelpers.h"
#include "library/BackupVerification.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "library/SongStates.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "platform/Volumes.h"
#include "transfer/SongTransfers.h"
#include "transfer/Staging.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace CommandLineInternal {

// The window's texts hold "\r\n" between lines (its boxes want them).
QString terminalText(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

// A refusal of several lines as the one line a wrong use gets.
QString oneLine(const QString &text)
{
    return terminalText(text).split(u'\n', Qt::SkipEmptyParts).join(u' ').simplified();
}

namespace {
// The first error of a write to stdout (0: none): a listing that did not
// reach its file (a full disk) must not end as a success.
int outputError = 0;

void writeBytes(FILE *stream, const QByteArray &bytes)
{
    errno = 0;
    const bool failed = std::fputs(bytes.constData(), stream) == EOF || std::fflush(stream) != 0;
    if (failed && stream == stdout && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

}  // namespace

void writeTo(FILE *stream, const QString &text)
{
    // No control character reaches the terminal raw, whatever text a name
    // brought along; the callers show names with VisibleText() already.
    writeBytes(stream, VisibleLines(text).toLocal8Bit());
}

int outputFailure()
{
    // What is still buffered, and an error the stream kept (stdout closed).
    errno = 0;
    if (std::fflush(stdout) != 0 && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
    if (std::ferror(stdout) && outputError == 0)
        outputError = EIO;
    return outputError;
}

// A plain text table: a heading row and left-aligned columns, except the
// ones named in `rightAligned` (sizes).
QString table(const QStringList &headings, const QList<QStringList> &rows, const QList<int> &rightAligned)
{
    QList<QStringList> shownRows;
    for (const QStringList &row : rows) {
        QStringList shown;
        for (const QString &cell : row)
            shown << VisibleText(cell);
        shownRows << shown;
    }
    QList<qsizetype> widths;
    for (const QString &heading : headings)
        widths << heading.size();
    for (const QStringList &row : shownRows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths[c], row[c].size());
    }
    const auto line = [&](const QStringList &cells) -> QString {
        QString text;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += QStringLiteral("  ");
            const bool last = c == cells.size() - 1;
            if (rightAligned.contains(int(c)))
                text += cells[c].rightJustified(widths[c]);
            else
                text += last ? cells[c] : cells[c].leftJustified(widths[c]);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    QString text = line(headings);
    for (const QStringList &row : shownRows)
        text += line(row);
    return text;
}

CommandLine::CommandLine(const QStringList &arguments) : m_arguments(arguments)
{
    //: The top of --help. Keep the commands, options and upper-case operands (SONG0003, NAME, LABEL...) as they
    //: are, the two-column layout, and the exit statuses.
    m_parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Lists the songs of a BOSS BR-series card and the song backups of the library, and copies songs either way.\n\n"
        "Commands:\n"
        "  cards                       the mounted BR cards\n"
        "  songs [--checksum]          the card's songs and whether each is backed up\n"
        "  status [--checksum]         whether every song of the card is safely backed up\n"
        "                              (exit status 0 only then)\n"
        "  backups                     the library's song backups\n"
        "  backup SONG0003 [--as NAME] back a card song up into the library\n"
        "  backup --new [--checksum]   back up every song that is not safely backed up\n"
        "  verify [NAME...] [--second-copy PATH]\n"
        "                              re-read backups in the library and the second place and\n"
        "                              compare them with their manifests\n"
        "  repair [NAME...] [--second-copy PATH]\n"
        "                              replace each backup damaged or missing in one place with a\n"
        "                              copy of the intact one in the other\n"
        "  restore NAME [--name SONGNAME] [--title TEXT] [--even-if-damaged]\n"
        "                              restore a backup into the card's next free slot\n"
        "  restore NAME NAME... [--in-song-order] | --card-of LABEL [--even-if-damaged]\n"
        "                              restore several backups, each into the next free slot\n"
        "  second-copy [--second-copy PATH]\n"
        "                              copy every backup that the second place lacks there\n"
        "  second-copy --set PATH      choose the second place, which gets a copy of each backup\n\n"
        "Exit status: 0 all went well, 1 something failed, 2 wrong use or bad input."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({m_json, m_library, m_card, m_as, m_name, m_title, m_new, m_checksum});
    m_parser.addOptions({m_evenIfDamaged, m_cardOf, m_inSongOrder, m_names, m_set, m_secondCopy, m_rescue});
    m_parser.addPositionalArgument(
        QStringLiteral("command"),
        //: The command names stay as they are.
        QCoreApplication::translate("CommandLine",
                                    "cards, songs, status, backups, backup, restore, verify, repair or second-copy."));
}

void CommandLine::takesNoOperand(const QString &used) const
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() > 1)
        //: %1 is a command as given ("songs", "backup --new"), %2 the operand given.
        throw UsageError{
            QCoreApplication::translate("CommandLine", "%1 takes no operand: \"%2\".").arg(used, positional.at(1))};
}

void CommandLine::refuseOptions(const QList<const QCommandLineOption *> &options, const QString &used) const
{
    for (const QCommandLineOption *option : options) {
        if (m_parser.isSet(*option))
            //: %1 is an option's name ("--%1" shows as "--title"), %2 a command as given ("songs", "songs --names",
            //: "backup --new", "backup SONG0003").
            throw UsageError{QCoreApplication::translate("CommandLine", "--%1 does not go with %2.")
                                 .arg(option->names().first(), used)};
    }
}

int CommandLine::run()
{
    if (!m_parser.parse(m_arguments))
        throw UsageError{m_parser.errorText()};
    // Written as every other output, so that a failed write is told.
    if (m_parser.isSet(QStringLiteral("help"))) {
        writeTo(stdout, m_parser.helpText());
        return ExitDone;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        writeTo(stdout, QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return ExitDone;
    }
    m_asJson = m_parser.isSet(m_json);

    const QStringList positional = m_parser.positionalArguments();
    if (positional.isEmpty())
        throw UsageError{QCoreApplication::translate("CommandLine", "No command given; see corvane-cli --help.")};
    const QString command = positional.first();
    if (command != QLatin1String("restore"))
        refuseOptions({&m_evenIfDamaged, &m_cardOf, &m_inSongOrder}, command);
    if (command != QLatin1String("second-copy"))
        refuseOptions({&m_set}, command);
    if (command != QLatin1String("backup") && command != QLatin1String("restore"))
        refuseOptions({&m_rescue}, command);
    // The commands that read or write the second place.
    static const QStringList secondPlaceCommands{
        QStringLiteral("backup"), QStringLiteral("restore"), QStringLiteral("songs"),      QStringLiteral("status"),
        QStringLiteral("verify"), QStringLiteral("repair"),  QStringLiteral("second-copy")};
    if (!secondPlaceCommands.contains(command))
        refuseOptions({&m_secondCopy}, command);
    if (m_parser.isSet(m_names))
        return namesCommand(command);
    return runCommand(command);
}

int CommandLine::namesCommand(const QString &command)
{
    if (command != QLatin1String("cards") && command != QLatin1String("songs") && command != QLatin1String("backups"))
        refuseOptions({&m_names}, command);
    takesNoOperand(command);
    // The command with the option that decides what else may follow, so
    // that a refusal names the real conflict.
    const QString used = command + QStringLiteral(" --names");
    refuseOptions({&m_json, &m_as, &m_name, &m_title, &m_new, &m_checksum}, used);
    if (command == QLatin1String("cards"))
        refuseOptions({&m_library, &m_card}, used);
    if (command == QLatin1String("songs"))
        refuseOptions({&m_library}, used);
    if (command == QLatin1String("backups"))
        refuseOptions({&m_card}, used);
    return names(command);
}

int CommandLine::runCommand(const QString &command)
{
    const QStringList positional = m_parser.positionalArguments();
    if (command == QLatin1String("cards")) {
        takesNoOperand(command);
        refuseOptions({&m_library, &m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum}, command);
        return cards();
    }
    if (command == QLatin1String("songs")) {
        takesNoOperand(command);
        refuseOptions({&m_as, &m_name, &m_title, &m_new}, command);
        return songs();
    }
    if (command == QLatin1String("status")) {
        takesNoOperand(command);
        refuseOptions({&m_as, &m_name, &m_title, &m_new}, command);
        return status();
    }
    if (command == QLatin1String("backups")) {
        takesNoOperand(command);
        refuseOptions({&m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum}, command);
        return backups();
    }
    if (command == QLatin1String("backup")) {
        refuseOptions({&m_name, &m_title}, command);
        if (m_parser.isSet(m_new)) {
            const QString used = command + QStringLiteral(" --new");
            takesNoOperand(used);
            refuseOptions({&m_as}, used);
            return backupNew();
        }
        // Without a song, backup() says that it takes one.
        if (positional.size() == 2)
            refuseOptions({&m_checksum}, command + u' ' + positional.at(1));
        return backup();
    }
    if (command == QLatin1String("restore")) {
        refuseOptions({&m_as, &m_new, &m_checksum}, command);
        if (positional.size() > 2 || m_parser.isSet(m_cardOf) || m_parser.isSet(m_inSongOrder))
            return restoreSeveral();
        return restore();
    }
    if (command == QLatin1String("verify")) {
        refuseOptions({&m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum}, command);
        return verify();
    }
    if (command == QLatin1String("repair")) {
        refuseOptions({&m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum}, command);
        return repair();
    }
    if (command == QLatin1String("second-copy")) {
        takesNoOperand(command);
        refuseOptions({&m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum}, command);
        return secondCopy();
    }
    //: %1 is the command as typed.
    throw UsageError{
        QCoreApplication::translate("CommandLine", "Unknown command \"%1\"; see corvane-cli --help.").arg(command)};
}

QString CommandLine::libraryDir(bool mustExist) const
{
    QString library = m_parser.value(m_library);
    if (library.isEmpty())
        library =
            SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), DefaultLibraryDir());
    library = ExcludeTrailingPathDelimiter(QDir::cleanPath(QDir::current().absoluteFilePath(library)));
    // The window offers to make the folder; a script that names a missing
    // one has most likely mistyped it, and nothing is made on a guess.
    if (mustExist && !DirectoryExists(library))
        //: %1 is the folder's path.
        throw UsageError{QCoreApplication::translate("CommandLine", "The song library folder %1 does not exist.")
                             .arg(QDir::toNativeSeparators(library))};
    // Said once a run; the command goes on (the songs' states say the rest).
    static bool warned = false;
    if (!warned) {
        const QString card = BrCardHoldingFolder(library, MountedVolumes());
        if (!card.isEmpty()) {
            warned = true;
            writeTo(stderr, QStringLiteral("corvane-cli: ") + oneLine(LibraryOnCardWarning(library, card)) + u'\n');
        }
    }
    return library;
}

bool isBrCard(const Volume &volume)
{
    return FindBRDrive({volume}) == 0;
}

namespace {

// Where several cards would do, taking the first is a guess, and a song
// may land on the wrong card: a usage error that names them. Cards of one
// label cannot be told apart by it, only by their folders.
[[noreturn]] void refuseSeveralCards(const QList<Volume> &volumes, const QList<int> &indexes)
{
    const QString label = volumes.at(indexes.first()).label;
    const bool oneLabel = !label.isEmpty() && std::all_of(indexes.begin(), indexes.end(), [&](int index) {
        return volumes.at(index).label.compare(label, Qt::CaseInsensitive) == 0;
    });
    QStringList cards;
    for (const int index : indexes) {
        const Volume &volume = volumes.at(index);
        const QString path = QDir::toNativeSeparators(volume.rootPath);
        cards << (oneLabel || volume.label.isEmpty() ? path : QStringLiteral("%1 (%2)").arg(path, volume.label));
    }
    if (oneLabel)
        //: %1 is a number (2 or more), %2 the volume label, %3 the cards' folders. Keep "--card PATH".
        throw UsageError{
            QCoreApplication::translate(
                "CommandLine", "%1 BR cards have the label \"%2\": %3. Name the one you mean with --card PATH.")
                .arg(indexes.size())
                .arg(label, cards.join(QStringLiteral(", ")))};
    //: %1 is a number (2 or more), %2 the cards, each its folder and its volume label in brackets. Keep "--card
    //: PATH", "--card LABEL".
    throw UsageError{
        QCoreApplication::translate(
            "CommandLine", "%1 BR cards are attached: %2. Name the one you mean with --card PATH or --card LABEL.")
            .arg(indexes.size())
            .arg(cards.join(QStringLiteral(", ")))};
}

}  // namespace

Volume CommandLine::cardVolume(CardUse use) const
{
    const QList<Volume> volumes = MountedVolumes();
    const auto noCard = [] {
        return UsageError{QCoreApplication::translate(
            "CommandLine", "No BR card was found: attach the recorder's card, or name its folder with --card.")};
    };
    const QString wanted = m_parser.value(m_card);
    if (wanted.isEmpty() && use == CardUse::Transfer) {
        // A song written to or read from a card the user did not name must
        // be the only one there is.
        QList<int> attached;
        for (qsizetype i = 0; i < volumes.size(); ++i) {
            if (isBrCard(volumes.at(i)))
                attached << int(i);
        }
        if (attached.isEmpty())
            throw noCard();
        if (attached.size() > 1)
            refuseSeveralCards(volumes, attached);
        return volumes.at(attached.first());
    }
    if (wanted.isEmpty()) {
        int index = FindBRDriveRemovable(volumes);
        if (index < 0)
            index = FindBRDrive(volumes);
        if (index < 0)
            throw noCard();
        // The window's pick, unless an equal card (same label, same kind)
        // would have been as good a choice.
        QList<int> equal;
        for (const int other : FindBRDrivesLabelled(volumes, volumes.at(index).label)) {
            if (volumes.at(other).removable == volumes.at(index).removable)
                equal << other;
        }
        if (equal.size() > 1)
            refuseSeveralCards(volumes, equal);
        return volumes.at(index);
    }
    const QList<int> labelled = FindBRDrivesLabelled(volumes, wanted);
    if (labelled.size() > 1)
        refuseSeveralCards(volumes, labelled);
    if (labelled.size() == 1)
        return volumes.at(labelled.first());
    const QFileInfo folder(wanted);
    if (folder.isDir()) {
        const QString root = IncludeTrailingPathDelimiter(QDir::cleanPath(folder.absoluteFilePath()));
        Volume volume;
        for (const Volume &mounted : volumes) {
            if (IncludeTrailingPathDelimiter(QDir::cleanPath(mounted.rootPath)) == root)
                volume = mounted;
        }
        if (volume.rootPath.isEmpty()) {
            volume.rootPath = root;
            volume.ready = DriveReady(root);
            volume.freeBytes = DiskFree(root);
        }
        if (!isBrCard(volume))
            //: %1 is a folder's path.
            throw UsageError{
                QCoreApplication::translate("CommandLine", "%1 is not a BR card: it holds no ROLAND/BR0 folder.")
                    .arg(QDir::toNativeSeparators(root))};
        return volume;
    }
    //: %1 is what was given with --card: a volume label or a folder.
    throw UsageError{
        QCoreApplication::translate("CommandLine", "No BR card has the label or folder \"%1\".").arg(wanted)};
}

QString CommandLine::modelOf(const Volume &volume, const Dravelle_Info &card) const
{
    // The label names the model; a card without a model's label is known by
    // the model that made most of its songs, as the window pictures it.
    quint8 model = IdentifyBRDrive(volume);
    if (model == ModelNone)
        model = MostFrequentModel(card.Songs);
    return CreatedWithText(model);
}

QString freeText(qint64 freeBytes)
{
    //: The free space of a card that cannot be told, in the narrow Free column.
    return freeBytes < 0 ? QCoreApplication::translate("CommandLine", "unknown") : FormatSize(freeBytes, 0);
}

CopyOutcome CommandLine::copy(const QString &shownName, const QString &source, const QString &destination, bool rescue)
{
    TerminalProgress line(shownName);
    return CopyInForeground(
        source, destination, [&](const CopyProgress &progress) { line.update(progress); },
        [] { return Interrupt::requested(); }, rescue);
}

void CommandLine::printJson(const QJsonObject &object) const
{
    // Some values are texts that the plain output shows translated (states,
    // reasons, reports); they are English here only because the program
    // loads no translation when --json is given (main()): nothing here
    // translates them back.
    // As it is: JSON escapes what it must, and a "\\x" would not be JSON.
    writeBytes(stdout, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject CommandLine::transferJson(QJsonObject result, const TransferReport &report,
                                      const CopyOutcome &outcome) const
{
    result.insert(QStringLiteral("succeeded"), report.succeeded && !report.rescued);
    result.insert(QStringLiteral("cancelled"), report.cancelled);
    if (report.rescued) {
        result.insert(QStringLiteral("rescued"), true);
        result.insert(QStringLiteral("bytesLost"), outcome.bytesLost);
        // What the rescue read again in small pieces, with the retries.
        result.insert(QStringLiteral("rescueReads"), outcome.rescueReads);
        result.insert(QStringLiteral("rescueBytesRead"), outcome.rescueBytesRead);
    }
    result.insert(QStringLiteral("text"), terminalText(report.text));
    result.insert(QStringLiteral("files"), qint64(outcome.files));
    result.insert(QStringLiteral("bytes"), outcome.bytes);
    if (!report.secondCopy.isEmpty())
        result.insert(QStringLiteral("secondCopy"), report.secondCopy);
    if (!report.secondCopyPending.isEmpty())
        result.insert(QStringLiteral("secondCopyPending"), terminalText(report.secondCopyPending));
    if (!report.restoredFrom.isEmpty())
        result.insert(QStringLiteral("restoredFrom"), report.restoredFrom);
    if (!report.succeeded) {
        result.insert(QStringLiteral("failedPath"), report.failedPath);
        result.insert(QStringLiteral("reason"), report.reason);
    }
    return result;
}

int CommandLine::reportTransfer(QJsonObject result, const TransferReport &report, const CopyOutcome &outcome,
                                const QString &heading)
{
    result = transferJson(result, report, outcome);
    if (m_asJson)
        printJson(QJsonObject{{QStringLiteral("transfers"), QJsonArray{result}}});
    else
        writeTo(report.succeeded && !report.rescued ? stdout : stderr,
                heading + u'\n' + terminalText(report.text) + u'\n');
    // A rescued backup is kept, but the song is not backed up.
    return report.succeeded && !report.rescued ? ExitDone : ExitFailed;
}

}  // namespace CommandLineInternal

using namespace CommandLineInternal;

int RunCommandLine(const QStringList &arguments)
{
    Interrupt::install();
    // Its uploads run before it exits, their progress on stderr.
    ServeRemoteUploads(true);
    int status = ExitFailed;
    try {
        CommandLine commandLine(arguments);
        status = commandLine.run();
    } catch (const UsageError &error) {
        // One line: a name quoted in it shows its line breaks as "\n".
        writeTo(stderr, QStringLiteral("corvane-cli: ") + VisibleText(error.message) + u'\n');
        status = ExitBadUse;
    } catch (const CorvaneError &error) {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + VisibleText(oneLine(error.message())) + u'\n');
        status = ExitFailed;
    }
    // Output that did not arrive (a full disk, a closed stdout) is a failure
    // even when the work itself went well. A reader that went away (a pager
    // quit early) ends the program through SIGPIPE, silently, as usual.
    if (const int error = outputFailure(); error != 0) {
        //: %1 is the system's reason.
        writeTo(stderr,
                QStringLiteral("corvane-cli: ")
                    + QCoreApplication::translate("CommandLine", "The output could not be written: %1.")
                          .arg(QString::fromLocal8Bit(std::strerror(error)))
                    + u'\n');
        if (status != ExitBadUse)
            status = ExitFailed;
    }
    return status;
}
