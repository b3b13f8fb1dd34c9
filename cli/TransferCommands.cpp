// SPDX-License-Identifier: GPL-3.0-or-later
// The transfers: backup, backup --new and restore.
#include "cli/CommandLineInternal.h"

namespace CommandLineInternal {

namespace {

// Why the library's file system cannot take a folder of that name (too long,
// a character it refuses), found as a backup finds it: by making one in a
// staging folder, which goes again. Empty when it can, or when the library
// takes no staging folder at all (the backup itself then says why).
QString fileSystemRefusal(const QString &library, const QString &name)
{
    StagingFolder probe(StagingPlace::Library, library);
    FileCopy::Failure failure;
    if (!probe.create(&failure))
        return {};
    failure = probe.checkName(name);
    if (!failure)
        return {};
    return oneLine(FileCopy::withReason(QStringLiteral("Cannot create song folder ")
                                            + QDir::toNativeSeparators(IncludeTrailingPathDelimiter(library) + name) + u'.',
                                        failure));
}

// The most characters of a title that Corvane keeps: what the window's
// title box takes, and no more than a scan reads back.
constexpr int MaxTitleCharacters = SongTitleLayout::MaxTitleLength - 1;

}  // namespace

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
        if (const QString refusal = fileSystemRefusal(library, name); !refusal.isEmpty())
            throw UsageError{refusal};
    } else {
        name = DefaultBackupName(library, song, source);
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
    const QString heading =
        VisibleText(QStringLiteral("%1 -> %2").arg(song.SongFolder, QDir::toNativeSeparators(job.songFolder())));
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
        if (!SongIsSafe((*states)[i]))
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
        QString heading = VisibleText(song.SongFolder);
        if (!song.NamesRoundTrip && !DirectoryExists(source)) {
            report.text = QStringLiteral("The name of the card folder \"%1\" is not valid text on this computer; give it "
                                         "a plain name and try again.").arg(song.DirName);
            report.failedPath = source;
            report.reason = report.text;
        } else {
            // Named after the backups made so far, so that two songs of one
            // title do not ask for the same folder.
            BackupJob job(library, source, DefaultBackupName(library, song, source));
            job.setCard(volume.label, model);
            result.insert(QStringLiteral("destination"), job.songFolder());
            heading = VisibleText(QStringLiteral("%1 -> %2").arg(song.SongFolder, QDir::toNativeSeparators(job.songFolder())));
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

    BatchTally tally;
    tally.wanted = int(wanted.size());
    tally.backedUp = done;
    tally.failed = failed;
    tally.cancelled = cancelled;
    tally.cutOff = cutOff;
    tally.notStarted = int(wanted.size()) - int(transfers.size());
    const QString summary = BatchSummaryText(tally);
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
    // Refused in the window's words: a path built from the shown name names no folder.
    if (!entry->nameRoundTrips)
        throw UsageError{oneLine(UnreadableFolderNameText(QStringLiteral("song backup folder"), backupName))};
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
    // What the window's boxes would not take: more than the song name's 8
    // characters (nothing is cut without a word), a blank name (leaving
    // --name out keeps the stored one), a title longer than Corvane keeps.
    if (writeName && IsBlank(name))
        throw UsageError{QStringLiteral("The song name cannot be blank; leave --name out to keep the stored name \"%1\".")
                             .arg(TrimControl(storedName))};
    if (writeName && name.size() > SongInfoLayout::SongNameLength)
        throw UsageError{QStringLiteral("The song name \"%1\" is longer than %2 characters.")
                             .arg(name)
                             .arg(SongInfoLayout::SongNameLength)};
    if (m_parser.isSet(m_title) && title.size() > MaxTitleCharacters)
        throw UsageError{QStringLiteral("The title is longer than %1 characters, more than Corvane keeps of a title.")
                             .arg(QLocale().toString(MaxTitleCharacters))};
    if (const QString refusal = RestoreJob::textRefusal(writeName, name, title); !refusal.isEmpty())
        throw UsageError{oneLine(refusal)};

    QJsonObject result{{QStringLiteral("kind"), QStringLiteral("restore")},
                       {QStringLiteral("backup"), backupName},
                       {QStringLiteral("source"), source}};
    const auto refused = [&](const QString &text) {
        TransferReport report;
        report.text = text;
        report.reason = oneLine(text);
        return reportTransfer(result, report, {},
                              VisibleText(QStringLiteral("%1 -> %2").arg(backupName, QDir::toNativeSeparators(card.SongsDir))));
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
    // A backup that no longer holds what its manifest records goes onto
    // the card only when asked for.
    if (outcome.succeeded()) {
        if (const QString damage = job.damageFound(outcome); !damage.isEmpty() && m_parser.isSet(m_evenIfDamaged)) {
            job.restoreDamagedAnyway();
        } else if (!damage.isEmpty()) {
            TransferReport report = job.abandonDamaged(damage);
            report.text += QStringLiteral("\r\n\r\nTo restore it as it is, add --even-if-damaged.");
            return reportTransfer(result, report, outcome,
                                  QStringLiteral("%1 -> %2").arg(backupName, QDir::toNativeSeparators(card.SongsDir)));
        }
    }
    const TransferReport report = job.finish(outcome, writeName, name, title, QDateTime::currentSecsSinceEpoch() - start);
    // The slot may have changed when another restore took the chosen one.
    result.insert(QStringLiteral("destination"), job.destination());
    result.insert(QStringLiteral("slot"), QDir(job.destination()).dirName());
    return reportTransfer(result, report, outcome,
                          VisibleText(QStringLiteral("%1 -> %2").arg(backupName, QDir::toNativeSeparators(job.destination()))));
}

}  // namespace CommandLineInternal
