// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/TerminalProgress.h"
#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "common/CorvaneError.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/TextHelpers.h"
#include "library/BackupVerification.h"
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
#include <cstdio>
#include <optional>

namespace {

// Wrong use or bad input, found before anything was written: one line on
// stderr and exit status 2.
struct UsageError {
    QString message;
};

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

void writeTo(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The card's song information readers report through the message seam;
// here that is stderr.
class StderrMessages : public MessagePresenter
{
public:
    void show(Kind, const QString &text) override
    {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + oneLine(text) + u'\n');
        ++shown;
    }
    int shown = 0;
};

// Short date and long time of the locale, as the library grid shows them;
// midnight shows the date alone.
QString dateText(const QDateTime &date)
{
    const QLocale locale;
    QString text = locale.toString(date.date(), QLocale::ShortFormat);
    if (date.time() != QTime(0, 0)) {
        QString timeFormat = locale.timeFormat(QLocale::LongFormat);
        timeFormat.remove(QLatin1Char('t')).remove(QLatin1Char('z'));
        text += u' ' + locale.toString(date.time(), timeFormat.trimmed());
    }
    return text;
}

// A plain text table: a heading row and left-aligned columns, except the
// ones named in `rightAligned` (sizes).
QString table(const QStringList &headings, const QList<QStringList> &rows, const QList<int> &rightAligned)
{
    QList<qsizetype> widths;
    for (const QString &heading : headings)
        widths << heading.size();
    for (const QStringList &row : rows) {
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
    for (const QStringList &row : rows)
        text += line(row);
    return text;
}

class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments);
    int run();

private:
    int cards();
    int songs();
    int backups();
    int backup();
    int restore();
    int backupNew();
    int verify();

    // The states of the card's songs against the library; empty when the
    // work was cancelled before every song was compared.
    std::optional<std::vector<SongStateResult>> songStates(const Dravelle_Info &card, const QString &library) const;
    QJsonObject transferJson(QJsonObject result, const TransferReport &report, const CopyOutcome &outcome) const;

    QString libraryDir(bool mustExist = true) const;
    Volume cardVolume() const;
    QString modelOf(const Volume &volume, const Dravelle_Info &card) const;
    const SongListItem &findSong(const Dravelle_Info &card, const QString &wanted) const;
    QString defaultBackupName(const QString &library, const SongListItem &song, const QString &source) const;

    CopyOutcome copy(const QString &shownName, const QString &source, const QString &destination);
    void printJson(const QJsonObject &object) const;
    int reportTransfer(QJsonObject result, const TransferReport &report, const CopyOutcome &outcome,
                       const QString &heading);

    QStringList m_arguments;
    QCommandLineParser m_parser;
    QCommandLineOption m_json{QStringLiteral("json"), QStringLiteral("Print machine-readable JSON on stdout.")};
    QCommandLineOption m_library{QStringLiteral("library"),
                                 QStringLiteral("The song library folder (default: the window's setting)."),
                                 QStringLiteral("DIR")};
    QCommandLineOption m_card{QStringLiteral("card"),
                              QStringLiteral("The BR card: its folder or its volume label (default: the card found)."),
                              QStringLiteral("PATH|LABEL")};
    QCommandLineOption m_as{QStringLiteral("as"), QStringLiteral("backup: the backup's folder name."),
                            QStringLiteral("NAME")};
    QCommandLineOption m_name{QStringLiteral("name"),
                              QStringLiteral("restore: the song name to write (8 characters; kept when not given)."),
                              QStringLiteral("SONGNAME")};
    QCommandLineOption m_title{QStringLiteral("title"), QStringLiteral("restore: the song's title."),
                               QStringLiteral("TEXT")};
    QCommandLineOption m_new{QStringLiteral("new"),
                             QStringLiteral("backup: every song that is not backed up or changed since its backup.")};
    QCommandLineOption m_checksum{QStringLiteral("checksum"),
                                  QStringLiteral("songs, backup --new: compare the songs' checksums with the backups' "
                                                 "instead of names, sizes and times (reads every card song).")};
    bool m_asJson = false;
};

CommandLine::CommandLine(const QStringList &arguments) : m_arguments(arguments)
{
    m_parser.setApplicationDescription(QStringLiteral(
        "Lists the songs of a BOSS BR-series card and the song backups of the library, and copies songs either way.\n\n"
        "Commands:\n"
        "  cards                       the mounted BR cards\n"
        "  songs [--checksum]          the card's songs and whether each is backed up\n"
        "  backups                     the library's song backups\n"
        "  backup SONG0003 [--as NAME] back a card song up into the library\n"
        "  backup --new [--checksum]   back up every song not backed up or changed since\n"
        "  verify [NAME...]            re-read backups and compare them with their manifests\n"
        "  restore NAME [--name SONGNAME] [--title TEXT]\n"
        "                              restore a backup into the card's next free slot\n\n"
        "Exit status: 0 all went well, 1 something failed, 2 wrong use or bad input."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({m_json, m_library, m_card, m_as, m_name, m_title, m_new, m_checksum});
    m_parser.addPositionalArgument(QStringLiteral("command"),
                                   QStringLiteral("cards, songs, backups, backup, restore or verify."));
}

int CommandLine::run()
{
    if (!m_parser.parse(m_arguments))
        throw UsageError{m_parser.errorText()};
    if (m_parser.isSet(QStringLiteral("help")))
        m_parser.showHelp(ExitDone);
    if (m_parser.isSet(QStringLiteral("version")))
        m_parser.showVersion();
    m_asJson = m_parser.isSet(m_json);

    const QStringList positional = m_parser.positionalArguments();
    if (positional.isEmpty())
        throw UsageError{QStringLiteral("No command given; see corvane-cli --help.")};
    const QString command = positional.first();
    const auto takesNoOperand = [&] {
        if (positional.size() > 1)
            throw UsageError{QStringLiteral("%1 takes no operand: \"%2\".").arg(command, positional.at(1))};
    };
    const auto refuseOptions = [&](const QList<const QCommandLineOption *> &options) {
        for (const QCommandLineOption *option : options) {
            if (m_parser.isSet(*option))
                throw UsageError{QStringLiteral("--%1 does not go with %2.").arg(option->names().first(), command)};
        }
    };
    if (command == QLatin1String("cards")) {
        takesNoOperand();
        refuseOptions({&m_library, &m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum});
        return cards();
    }
    if (command == QLatin1String("songs")) {
        takesNoOperand();
        refuseOptions({&m_as, &m_name, &m_title, &m_new});
        return songs();
    }
    if (command == QLatin1String("backups")) {
        takesNoOperand();
        refuseOptions({&m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum});
        return backups();
    }
    if (command == QLatin1String("backup")) {
        refuseOptions({&m_name, &m_title});
        if (m_parser.isSet(m_new)) {
            takesNoOperand();
            refuseOptions({&m_as});
            return backupNew();
        }
        refuseOptions({&m_checksum});
        return backup();
    }
    if (command == QLatin1String("restore")) {
        refuseOptions({&m_as, &m_new, &m_checksum});
        return restore();
    }
    if (command == QLatin1String("verify")) {
        refuseOptions({&m_card, &m_as, &m_name, &m_title, &m_new, &m_checksum});
        return verify();
    }
    throw UsageError{QStringLiteral("Unknown command \"%1\"; see corvane-cli --help.").arg(command)};
}

QString CommandLine::libraryDir(bool mustExist) const
{
    QString library = m_parser.value(m_library);
    if (library.isEmpty())
        library = SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), DefaultLibraryDir());
    library = ExcludeTrailingPathDelimiter(QDir::cleanPath(QDir::current().absoluteFilePath(library)));
    // The window offers to make the folder; a script that names a missing
    // one has most likely mistyped it, and nothing is made on a guess.
    if (mustExist && !DirectoryExists(library))
        throw UsageError{QStringLiteral("The song library folder %1 does not exist.").arg(QDir::toNativeSeparators(library))};
    return library;
}

bool isBrCard(const Volume &volume)
{
    return FindBRDrive({volume}) == 0;
}

Volume CommandLine::cardVolume() const
{
    const QList<Volume> volumes = MountedVolumes();
    const QString wanted = m_parser.value(m_card);
    if (wanted.isEmpty()) {
        int index = FindBRDriveRemovable(volumes);
        if (index < 0)
            index = FindBRDrive(volumes);
        if (index < 0)
            throw UsageError{QStringLiteral("No BR card was found: attach the recorder's card, or name its folder with --card.")};
        return volumes.at(index);
    }
    for (const Volume &volume : volumes) {
        if (volume.label.compare(wanted, Qt::CaseInsensitive) == 0 && isBrCard(volume))
            return volume;
    }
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
            throw UsageError{QStringLiteral("%1 is not a BR card: it holds no ROLAND/BR0 folder.").arg(QDir::toNativeSeparators(root))};
        return volume;
    }
    throw UsageError{QStringLiteral("No BR card has the label or folder \"%1\".").arg(wanted)};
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
    return freeBytes < 0 ? QStringLiteral("unknown") : FormatSize(freeBytes, 0);
}

int CommandLine::cards()
{
    QJsonArray json;
    QList<QStringList> rows;
    for (const Volume &volume : MountedVolumes()) {
        if (!isBrCard(volume))
            continue;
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
        writeTo(stdout, QStringLiteral("No BR card is attached.\n"));
    } else {
        writeTo(stdout, table({QStringLiteral("Path"), QStringLiteral("Label"), QStringLiteral("Model"),
                               QStringLiteral("Songs"), QStringLiteral("Free")},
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
    std::vector<SongStateResult> states = ComputeSongStates(card.SongsDir, card.Songs, library, options);
    if (states.size() < card.Songs.size() || Interrupt::requested())
        return std::nullopt;
    return states;
}

// The state column: where the song is safe, or that it is not.
QString stateText(const SongStateResult &state)
{
    if (state.state == SongState::BackedUp) {
        QString text = QStringLiteral("backed up as \"%1\"").arg(state.backupName);
        if (state.backupDate.isValid())
            text += QStringLiteral(" on ") + dateText(state.backupDate.toLocalTime());
        return text;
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
    return json;
}

int CommandLine::songs()
{
    const Volume volume = cardVolume();
    // A library named on the command line must exist; the window's setting
    // may name one not made yet (or on a disk not attached): the songs are
    // listed all the same, without their states.
    const QString library = libraryDir(m_parser.isSet(m_library));
    const bool libraryFound = DirectoryExists(library);
    Dravelle_Info card;
    card.ReadCard(volume);
    std::vector<SongStateResult> states;
    if (libraryFound) {
        const auto computed = songStates(card, library);
        if (!computed) {
            writeTo(stderr, QStringLiteral("corvane-cli: Cancelled: the song states were not all compared.\n"));
            return ExitFailed;
        }
        states = *computed;
    }
    qint64 total = 0;
    QJsonArray json;
    QList<QStringList> rows;
    for (size_t i = 0; i < card.Songs.size(); ++i) {
        const SongListItem &song = card.Songs[i];
        total += song.Size;
        const QString state = libraryFound ? stateText(states[i]) : QStringLiteral("unknown");
        rows << QStringList{song.SongFolder, song.SongName, FormatSize(song.Size, 2), song.Title, song.CreatedWith, state};
        QJsonObject item{{QStringLiteral("folder"), song.DirName},
                         {QStringLiteral("songFolder"), song.SongFolder},
                         {QStringLiteral("name"), song.SongName},
                         {QStringLiteral("size"), song.Size},
                         {QStringLiteral("title"), song.Title},
                         {QStringLiteral("createdWith"), song.CreatedWith}};
        if (libraryFound) {
            const QJsonObject state = stateJson(states[i]);
            for (auto it = state.begin(); it != state.end(); ++it)
                item.insert(it.key(), it.value());
        }
        json.append(item);
    }
    const qint64 freeBytes = DiskFree(volume.rootPath);
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("card"), QJsonObject{{QStringLiteral("path"), volume.rootPath},
                                                                  {QStringLiteral("label"), volume.label},
                                                                  {QStringLiteral("model"), modelOf(volume, card)},
                                                                  {QStringLiteral("freeBytes"), freeBytes}}},
                              {QStringLiteral("library"), libraryFound ? QJsonValue(library) : QJsonValue()},
                              {QStringLiteral("songs"), json},
                              {QStringLiteral("totalSize"), total}});
        return ExitDone;
    }
    QString text = table({QStringLiteral("Song Folder"), QStringLiteral("Name"), QStringLiteral("Size"),
                          QStringLiteral("Title / Description"), QStringLiteral("Created with"), QStringLiteral("State")},
                         rows, {2});
    QString status = SongsStatusText(int(card.Songs.size()), total);
    if (freeBytes != -1)
        status += QStringLiteral("     ") + FormatSize(freeBytes, 0) + QStringLiteral(" free.");
    if (!libraryFound)
        status += QStringLiteral("\nThe song library folder %1 does not exist: the songs' states are unknown.")
                      .arg(QDir::toNativeSeparators(library));
    writeTo(stdout, text + status + u'\n');
    return ExitDone;
}

int CommandLine::backups()
{
    cSongBackups library;
    library.LibraryDir = libraryDir();
    library.ScanBackups();
    qint64 total = 0;
    QJsonArray json;
    QList<QStringList> rows;
    for (const SongBackupsListItem &item : library.Items) {
        total += item.Size;
        rows << QStringList{item.SongFolderName, dateText(item.Date), item.CreatedWith, FormatSize(item.Size, 2)};
        json.append(QJsonObject{{QStringLiteral("name"), item.SongFolderName},
                                {QStringLiteral("date"), item.Date.toString(Qt::ISODate)},
                                {QStringLiteral("createdWith"), item.CreatedWith},
                                {QStringLiteral("size"), item.Size}});
    }
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("library"), library.LibraryDir},
                              {QStringLiteral("backups"), json},
                              {QStringLiteral("totalSize"), total}});
        return ExitDone;
    }
    writeTo(stdout, table({QStringLiteral("Song Folder Name"), QStringLiteral("Date"), QStringLiteral("Created with"),
                           QStringLiteral("Size")},
                          rows, {3})
                        + SongsStatusText(library.Count, total) + u'\n');
    return ExitDone;
}

const SongListItem &CommandLine::findSong(const Dravelle_Info &card, const QString &wanted) const
{
    // The folder's own name first ("SONG0001 .BR0" and "SONG0001.BR0" both
    // show as SONG0001), then the name the grid shows.
    const SongListItem *found = nullptr;
    for (const SongListItem &song : card.Songs) {
        if (song.DirName.compare(wanted, Qt::CaseInsensitive) == 0)
            return song;
    }
    int matches = 0;
    for (const SongListItem &song : card.Songs) {
        if (song.SongFolder.compare(wanted, Qt::CaseInsensitive) == 0) {
            found = &song;
            ++matches;
        }
    }
    if (matches > 1)
        throw UsageError{QStringLiteral("Several song folders show as \"%1\"; name the folder exactly, with \".BR0\".").arg(wanted)};
    if (!found)
        throw UsageError{QStringLiteral("There is no song \"%1\" on the card %2.").arg(wanted, QDir::toNativeSeparators(card.RootDir))};
    return *found;
}

QString CommandLine::defaultBackupName(const QString &library, const SongListItem &song, const QString &source) const
{
    const auto usable = [&](const QString &name) {
        return BackupJob::nameRefusal(name).isEmpty() && !BackupJob(library, source, name).nameTaken();
    };
    const QString title = TrimControl(ReadSongTitle(source));
    if (!IsBlank(title) && usable(title))
        return title;
    QString base = TrimControl(song.SongName);
    if (IsBlank(base) || !BackupJob::nameRefusal(base).isEmpty())
        base = song.SongFolder;
    base += QStringLiteral(" ") + QDate::currentDate().toString(Qt::ISODate);
    QString name = base;
    for (int n = 2; !usable(name); ++n)
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return name;
}

CopyOutcome CommandLine::copy(const QString &shownName, const QString &source, const QString &destination)
{
    TerminalProgress line(shownName);
    return CopyInForeground(
        source, destination, [&](const CopyProgress &progress) { line.update(progress); },
        [] { return Interrupt::requested(); });
}

void CommandLine::printJson(const QJsonObject &object) const
{
    writeTo(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

QJsonObject CommandLine::transferJson(QJsonObject result, const TransferReport &report, const CopyOutcome &outcome) const
{
    result.insert(QStringLiteral("succeeded"), report.succeeded);
    result.insert(QStringLiteral("cancelled"), report.cancelled);
    result.insert(QStringLiteral("text"), terminalText(report.text));
    result.insert(QStringLiteral("files"), qint64(outcome.files));
    result.insert(QStringLiteral("bytes"), outcome.bytes);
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
        writeTo(report.succeeded ? stdout : stderr, heading + u'\n' + terminalText(report.text) + u'\n');
    return report.succeeded ? ExitDone : ExitFailed;
}

int CommandLine::backup()
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() != 2)
        throw UsageError{QStringLiteral("backup takes one song folder, for instance: corvane-cli backup SONG0003")};
    const QString library = libraryDir();
    const Volume volume = cardVolume();
    Dravelle_Info card;
    card.ReadCard(volume);
    const SongListItem &song = findSong(card, positional.at(1));
    const QString source = card.SongsDir + song.DirName;
    if (!song.NamesRoundTrip && !DirectoryExists(source))
        throw UsageError{QStringLiteral("The name of the card folder \"%1\" is not valid text on this computer; give it a "
                                        "plain name and try again.").arg(song.DirName)};

    QString name;
    if (m_parser.isSet(m_as)) {
        name = m_parser.value(m_as);
        if (const QString refusal = BackupJob::nameRefusal(name); !refusal.isEmpty())
            throw UsageError{oneLine(refusal)};
        if (BackupJob(library, source, name).nameTaken())
            throw UsageError{QStringLiteral("That folder already exists.")};
    } else {
        name = defaultBackupName(library, song, source);
    }

    // What an earlier transfer cut off by a crash left behind goes first;
    // a transfer running now (the window's) keeps its staging folder locked.
    RemoveTransferLeftovers(library, volume.rootPath);
    BackupJob job(library, source, name);
    job.setCard(volume.label, modelOf(volume, card));
    QJsonObject result{{QStringLiteral("kind"), QStringLiteral("backup")},
                       {QStringLiteral("song"), song.SongFolder},
                       {QStringLiteral("source"), source},
                       {QStringLiteral("destination"), job.songFolder()}};
    const QString heading = QStringLiteral("%1 -> %2").arg(song.SongFolder, QDir::toNativeSeparators(job.songFolder()));
    try {
        job.prepare();
    } catch (const CorvaneError &error) {
        TransferReport report;
        report.text = error.message();
        report.failedPath = job.songFolder();
        report.reason = oneLine(error.message());
        return reportTransfer(result, report, {}, heading);
    }
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    const CopyOutcome outcome = copy(song.SongFolder, source, job.copyDestination());
    const TransferReport report = job.finish(outcome, QDateTime::currentSecsSinceEpoch() - start);
    return reportTransfer(result, report, outcome, heading);
}

int CommandLine::backupNew()
{
    const QString library = libraryDir();
    const Volume volume = cardVolume();
    Dravelle_Info card;
    card.ReadCard(volume);
    const auto states = songStates(card, library);
    if (!states) {
        writeTo(stderr, QStringLiteral("corvane-cli: Cancelled: the song states were not all compared; nothing was backed up.\n"));
        return ExitFailed;
    }
    std::vector<const SongListItem *> wanted;
    for (size_t i = 0; i < card.Songs.size(); ++i) {
        if ((*states)[i].state != SongState::BackedUp)
            wanted.push_back(&card.Songs[i]);
    }

    RemoveTransferLeftovers(library, volume.rootPath);
    const QString model = modelOf(volume, card);
    QJsonArray transfers;
    int done = 0;
    int failed = 0;
    bool cancelled = false;
    bool cutOff = false;  // a copy was cancelled half-way
    for (size_t i = 0; i < wanted.size() && !cancelled; ++i) {
        if (Interrupt::requested()) {
            cancelled = true;
            break;
        }
        const SongListItem &song = *wanted[i];
        const QString source = card.SongsDir + song.DirName;
        QJsonObject result{{QStringLiteral("kind"), QStringLiteral("backup")},
                           {QStringLiteral("song"), song.SongFolder},
                           {QStringLiteral("source"), source}};
        TransferReport report;
        CopyOutcome outcome;
        QString heading = song.SongFolder;
        if (!song.NamesRoundTrip && !DirectoryExists(source)) {
            report.text = QStringLiteral("The name of the card folder \"%1\" is not valid text on this computer; give it "
                                         "a plain name and try again.").arg(song.DirName);
            report.failedPath = source;
            report.reason = report.text;
        } else {
            // Named after the backups made so far, so that two songs of one
            // title do not ask for the same folder.
            BackupJob job(library, source, defaultBackupName(library, song, source));
            job.setCard(volume.label, model);
            result.insert(QStringLiteral("destination"), job.songFolder());
            heading = QStringLiteral("%1 -> %2").arg(song.SongFolder, QDir::toNativeSeparators(job.songFolder()));
            try {
                job.prepare();
                const qint64 start = QDateTime::currentSecsSinceEpoch();
                outcome = copy(QStringLiteral("%1 (%2 of %3)").arg(song.SongFolder).arg(i + 1).arg(wanted.size()), source,
                               job.copyDestination());
                report = job.finish(outcome, QDateTime::currentSecsSinceEpoch() - start);
            } catch (const CorvaneError &error) {
                report = TransferReport{};
                report.text = error.message();
                report.failedPath = job.songFolder();
                report.reason = oneLine(error.message());
            }
        }
        if (report.succeeded)
            ++done;
        else if (report.cancelled || Interrupt::requested())
            cancelled = cutOff = true;
        else
            ++failed;
        result = transferJson(result, report, outcome);
        transfers.append(result);
        if (!m_asJson)
            writeTo(report.succeeded ? stdout : stderr, heading + u'\n' + terminalText(report.text) + u'\n');
    }

    const auto songs = [](qsizetype count) {
        return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("song") : QStringLiteral("songs"));
    };
    QString summary;
    if (wanted.empty()) {
        summary = QStringLiteral("Every song on the card is backed up; nothing to do.");
    } else {
        summary = QStringLiteral("%1 of %2 backed up").arg(done).arg(songs(qsizetype(wanted.size())));
        if (failed)
            summary += QStringLiteral(", %1 failed").arg(failed);
        summary += u'.';
        if (cancelled) {
            const qsizetype notStarted = qsizetype(wanted.size()) - transfers.size();
            summary += QStringLiteral(" Cancelled");
            if (cutOff)
                summary += QStringLiteral(": the song being copied was not kept");
            if (notStarted > 0)
                summary += QStringLiteral("%1 %2 not started").arg(cutOff ? QStringLiteral(",") : QStringLiteral(":"), songs(notStarted));
            summary += u'.';
        }
    }
    const bool succeeded = failed == 0 && !cancelled;
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("transfers"), transfers},
                              {QStringLiteral("backedUp"), done},
                              {QStringLiteral("failed"), failed},
                              {QStringLiteral("cancelled"), cancelled},
                              {QStringLiteral("text"), summary}});
    } else {
        writeTo(succeeded ? stdout : stderr, summary + u'\n');
    }
    return succeeded ? ExitDone : ExitFailed;
}

int CommandLine::verify()
{
    const QString library = libraryDir();
    QStringList names = m_parser.positionalArguments().mid(1);
    // A name that is not there is most likely mistyped: said before anything is read.
    const FolderListing listing(library, FolderListing::Times::Skip);
    for (const QString &name : names) {
        const FolderEntry *entry = listing.findFolder(name);
        if (!entry || entry->isHidden || name.startsWith(u'.'))
            throw UsageError{QStringLiteral("There is no song backup \"%1\" in %2.").arg(name, QDir::toNativeSeparators(library))};
    }
    names.removeDuplicates();

    VerificationSummary summary;
    {
        TerminalProgress line{QString()};
        summary = VerifyBackups(
            library, names, [&](const VerificationProgress &progress) { line.update(progress); }, Interrupt::flag());
    }
    summary.cancelled = summary.cancelled || Interrupt::requested();

    QJsonArray json;
    QList<QStringList> rows;
    for (const BackupVerdict &verdict : summary.backups) {
        QJsonArray damage;
        for (const FileDamage &file : verdict.damage)
            damage.append(QJsonObject{{QStringLiteral("path"), file.path},
                                      {QStringLiteral("kind"), DamageKindText(file.kind)},
                                      {QStringLiteral("detail"), file.detail}});
        json.append(QJsonObject{{QStringLiteral("name"), verdict.backupName},
                                {QStringLiteral("status"), VerdictText(verdict.status)},
                                {QStringLiteral("filesChecked"), qint64(verdict.filesChecked)},
                                {QStringLiteral("bytesChecked"), verdict.bytesChecked},
                                {QStringLiteral("damage"), damage}});
        rows << QStringList{verdict.backupName, QString::number(verdict.filesChecked),
                            FormatSize(verdict.bytesChecked, 2), VerdictText(verdict.status)};
    }
    const bool succeeded = summary.allIntact();
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("library"), library},
                              {QStringLiteral("backups"), json},
                              {QStringLiteral("intact"), summary.intact},
                              {QStringLiteral("damaged"), summary.damaged},
                              {QStringLiteral("withoutManifest"), summary.withoutManifest},
                              {QStringLiteral("notFound"), summary.notFound},
                              {QStringLiteral("cancelled"), summary.cancelled},
                              {QStringLiteral("text"), summary.text()}});
    } else {
        if (!rows.isEmpty())
            writeTo(stdout, table({QStringLiteral("Song Folder Name"), QStringLiteral("Files"), QStringLiteral("Size"),
                                   QStringLiteral("Result")},
                                  rows, {1, 2}));
        writeTo(succeeded ? stdout : stderr, summary.text() + u'\n');
    }
    return succeeded ? ExitDone : ExitFailed;
}

int CommandLine::restore()
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() != 2)
        throw UsageError{QStringLiteral("restore takes one backup name, for instance: corvane-cli restore \"Night take\"")};
    const QString library = libraryDir();
    const FolderListing listing(library, FolderListing::Times::Skip);
    const FolderEntry *entry = listing.findFolder(positional.at(1));
    if (!entry || entry->isHidden)
        throw UsageError{QStringLiteral("There is no song backup \"%1\" in %2.").arg(positional.at(1), QDir::toNativeSeparators(library))};
    const QString backupName = entry->name;
    const QString source = ResolveName(IncludeTrailingPathDelimiter(library) + backupName, QLatin1String(BackupSongFolder));
    if (!DirectoryExists(source))
        throw UsageError{QStringLiteral("The song backup \"%1\" holds no BR folder.").arg(backupName)};
    const Volume volume = cardVolume();
    Dravelle_Info card;
    card.ReadCard(volume);

    RestoreJob job(card.SongsDir, source, backupName);
    if (const QString refusal = job.backupRefusal(); !refusal.isEmpty())
        throw UsageError{oneLine(refusal)};
    StderrMessages messages;
    const QString storedName = ReadSongName(source, messages);
    if (storedName == QLatin1String("0"))
        return ExitFailed;  // the song information could not be read; ReadSongName has said so

    // The name is written only when one is given, as the window writes it
    // only when it was typed.
    const bool writeName = m_parser.isSet(m_name);
    const QString name = writeName ? m_parser.value(m_name) : TrimControl(storedName);
    QString title = m_parser.value(m_title);
    if (!m_parser.isSet(m_title)) {
        title = TrimControl(ReadSongTitle(source));
        if (IsBlank(title))
            title = TrimControl(backupName);
    }
    if (const QString refusal = RestoreJob::textRefusal(writeName, name, title); !refusal.isEmpty())
        throw UsageError{oneLine(refusal)};

    QJsonObject result{{QStringLiteral("kind"), QStringLiteral("restore")},
                       {QStringLiteral("backup"), backupName},
                       {QStringLiteral("source"), source}};
    const auto refused = [&](const QString &text) {
        TransferReport report;
        report.text = text;
        report.reason = oneLine(text);
        return reportTransfer(result, report, {}, QStringLiteral("%1 -> %2").arg(backupName, QDir::toNativeSeparators(card.SongsDir)));
    };
    RemoveTransferLeftovers(library, volume.rootPath);
    if (const QString refusal = job.spaceRefusal(DiskFree(volume.rootPath), volume.rootPath); !refusal.isEmpty())
        return refused(refusal);
    if (const QString refusal = job.chooseSlot(); !refusal.isEmpty())
        return refused(refusal);
    try {
        job.prepare();
    } catch (const CorvaneError &error) {
        return refused(error.message());
    }
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    const CopyOutcome outcome = copy(backupName, source, job.copyDestination());
    const TransferReport report = job.finish(outcome, writeName, name, title, QDateTime::currentSecsSinceEpoch() - start);
    // The slot may have changed when another restore took the chosen one.
    result.insert(QStringLiteral("destination"), job.destination());
    result.insert(QStringLiteral("slot"), QDir(job.destination()).dirName());
    return reportTransfer(result, report, outcome,
                          QStringLiteral("%1 -> %2").arg(backupName, QDir::toNativeSeparators(job.destination())));
}

}  // namespace

int RunCommandLine(const QStringList &arguments)
{
    Interrupt::install();
    try {
        CommandLine commandLine(arguments);
        return commandLine.run();
    } catch (const UsageError &error) {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + error.message + u'\n');
        return ExitBadUse;
    } catch (const CorvaneError &error) {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + oneLine(error.message()) + u'\n');
        return ExitFailed;
    }
}
