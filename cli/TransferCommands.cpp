// SPDX-License-Identifier: GPL-3.0-or-later
// The transfers: backup, backup --new and restore.
#include "cli/CommandLineInternal.h"

namespace CommandLineInternal {

namespace {

QString evenIfDamagedHint()
{
    //: Follows the report of a backup found damaged and not restored. Keep "--even-if-damaged".
    return QCoreApplication::translate("CommandLine", "To restore it as it is, add --even-if-damaged.");
}

QString rescueHint()
{
    //: Follows the report of a backup that failed because the card could not be read. Keep "--rescue".
    return QCoreApplication::translate("CommandLine",
                                       "To save what can still be read as a rescued backup, add --rescue.");
}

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
        //: %1 is the song folder as typed (SONG0001).
        throw UsageError{
            QCoreApplication::translate("CommandLine",
                                        "Several song folders show as \"%1\"; name the folder exactly, with \".BR0\".")
                .arg(wanted)};
    if (!found)
        //: %1 is the song folder as typed (SONG0001), %2 the card's folder.
        throw UsageError{QCoreApplication::translate("CommandLine", "There is no song \"%1\" on the card %2.")
                             .arg(wanted, QDir::toNativeSeparators(card.RootDir))};
    return *found;
}

int CommandLine::backup()
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() != 2)
        //: Keep the command line in it as it is.
        throw UsageError{QCoreApplication::translate(
            "CommandLine", "backup takes one song folder, for instance: corvane-cli backup SONG0003")};
    const QString library = libraryDir();
    const QString second = secondPlace();
    const Volume volume = cardVolume(CardUse::Transfer);
    Dravelle_Info card;
    card.ReadCard(volume);
    const SongListItem &song = findSong(card, positional.at(1));
    const QString source = card.SongsDir + song.DirName;
    if (!song.NamesRoundTrip && !DirectoryExists(source))
        throw UsageError{oneLine(UnreadableFolderNameText(SongFolderKind::Card, song.DirName))};

    QString name;
    if (m_parser.isSet(m_as)) {
        // A name given that cannot be used is a usage error, before anything is written.
        name = m_parser.value(m_as);
        if (const QString refusal = BackupJob::nameRefusal(name); !refusal.isEmpty())
            throw UsageError{oneLine(refusal)};
        if (BackupJob::nameTaken(library, name))
            throw UsageError{QCoreApplication::translate("CommandLine", "That folder already exists.")};
        if (const QString refusal = BackupJob::fileSystemRefusal(library, name); !refusal.isEmpty())
            throw UsageError{oneLine(refusal)};
    } else {
        name = DefaultBackupName(library, song, source);
    }

    // What an earlier transfer cut off by a crash left behind goes first;
    // a transfer running now (the window's) keeps its staging folder locked.
    RemoveTransferLeftovers(library, volume.rootPath);
    BackupJob job({library, source, name, volume.label, modelOf(volume, card), second});
    TransferHooks hooks;
    hooks.copy = [&](const QString &from, const QString &to) { return copy(song.SongFolder, from, to); };
    std::unique_ptr<TerminalProgress> upload;
    hooks.uploadProgress = [&](const CopyProgress &progress) {
        if (!upload)
            upload = std::make_unique<TerminalProgress>(song.SongFolder);
        upload->update(progress);
    };
    hooks.uploadCancelled = [] { return Interrupt::requested(); };
    hooks.rescue = [this](const QString &, const QString &) { return m_parser.isSet(m_rescue); };
    hooks.rescueCopy = [&](const QString &from, const QString &to) { return copy(song.SongFolder, from, to, true); };
    hooks.rescueAtOnce = m_parser.isSet(m_rescue);
    TransferResult done = job.run(hooks);
    upload.reset();
    if (done.outcome.unreadable && !done.report.succeeded)
        done.report.text += QStringLiteral("\r\n\r\n") + rescueHint();
    const QJsonObject result{{QStringLiteral("kind"), QStringLiteral("backup")},
                             {QStringLiteral("song"), song.SongFolder},
                             {QStringLiteral("source"), source},
                             {QStringLiteral("destination"), job.songFolder()}};
    return reportTransfer(
        result, done.report, done.outcome,
        VisibleText(QStringLiteral("%1 -> %2").arg(song.SongFolder, QDir::toNativeSeparators(job.songFolder()))));
}

int CommandLine::runBatch(const BatchSetup &setup, const std::vector<BatchSong> &songs)
{
    const bool restoring = setup.direction == BatchDirection::Restore;
    const QString kind = restoring ? QStringLiteral("restore") : QStringLiteral("backup");
    QJsonArray transfers;
    BatchHooks hooks;
    hooks.cancelled = [] { return Interrupt::requested(); };
    std::unique_ptr<TerminalProgress> line;
    const auto copySong = [&](const QString &source, const QString &destination,
                              const std::function<void(const CopyProgress &)> &progress, bool rescue) {
        const BatchSong &song = songs[size_t(transfers.size())];
        line = std::make_unique<TerminalProgress>(
            //: The song being copied in a run of several: %1 its name, %2 its number, %3 how many there are.
            QCoreApplication::translate("CommandLine", "%1 (%2 of %3)")
                .arg(song.shownName)
                .arg(transfers.size() + 1)
                .arg(songs.size()));
        const CopyOutcome outcome = CopyInForeground(
            source, destination,
            [&](const CopyProgress &shown) {
                line->update(shown);
                progress(shown);
            },
            [] { return Interrupt::requested(); }, rescue);
        line.reset();
        return outcome;
    };
    hooks.copy = [&](const QString &source, const QString &destination,
                     const std::function<void(const CopyProgress &)> &progress) {
        return copySong(source, destination, progress, false);
    };
    hooks.rescue = [this](const QString &, const QString &) { return m_parser.isSet(m_rescue); };
    hooks.rescueAtOnce = m_parser.isSet(m_rescue);
    hooks.rescueCopy = [&](const QString &source, const QString &destination,
                           const std::function<void(const CopyProgress &)> &progress) {
        return copySong(source, destination, progress, true);
    };
    hooks.uploadProgress = [&](const CopyProgress &progress) {
        if (!line)
            line = std::make_unique<TerminalProgress>(songs[size_t(transfers.size())].shownName);
        line->update(progress);
    };
    hooks.songDone = [&](int, const BatchSongResult &done) {
        line.reset();
        QJsonObject result{{QStringLiteral("kind"), kind}, {QStringLiteral("source"), done.song.source}};
        result.insert(restoring ? QStringLiteral("backup") : QStringLiteral("song"), done.song.shownName);
        if (!done.destination.isEmpty())
            result.insert(QStringLiteral("destination"), done.destination);
        if (restoring && done.report.succeeded)
            result.insert(QStringLiteral("slot"), QDir(done.destination).dirName());
        transfers.append(transferJson(result, done.report, done.outcome));
        if (m_asJson)
            return;
        QString text = done.report.text;
        if (restoring && !done.report.succeeded && done.report.damaged)
            text += QStringLiteral("\r\n\r\n") + evenIfDamagedHint();
        if (!restoring && !done.report.succeeded && done.outcome.unreadable)
            text += QStringLiteral("\r\n\r\n") + rescueHint();
        const QString heading = done.destination.isEmpty()
            ? done.song.shownName
            : QStringLiteral("%1 -> %2").arg(done.song.shownName, QDir::toNativeSeparators(done.destination));
        writeTo(done.report.succeeded ? stdout : stderr, VisibleText(heading) + u'\n' + terminalText(text) + u'\n');
    };
    BatchRun run = RunBatch(setup, songs, hooks);
    // A copy cut off by Ctrl+C may end as a failure rather than a cancel.
    if (Interrupt::requested())
        run.tally.cancelled = true;
    const QString summary = BatchReportText(run);
    const bool succeeded = BatchSucceeded(run);
    if (m_asJson) {
        QJsonObject object{{QStringLiteral("transfers"), transfers},
                           {QStringLiteral("failed"), run.tally.failed},
                           {QStringLiteral("cancelled"), run.tally.cancelled},
                           {QStringLiteral("rescued"), run.tally.rescued},
                           {QStringLiteral("text"), terminalText(summary)}};
        object.insert(restoring ? QStringLiteral("restored") : QStringLiteral("backedUp"), run.tally.copied);
        printJson(object);
    } else {
        writeTo(succeeded ? stdout : stderr, terminalText(summary) + u'\n');
    }
    return succeeded ? ExitDone : ExitFailed;
}

int CommandLine::backupNew()
{
    const QString library = libraryDir();
    const QString second = secondPlace();
    const Volume volume = cardVolume(CardUse::Transfer);
    Dravelle_Info card;
    card.ReadCard(volume);
    // The window's rule: every song that is not safe, under the names the
    // window offers.
    const std::vector<BatchCandidate> plan = PlanBatchBackup(
        card.SongsDir, card.Songs, library, [] { return Interrupt::requested(); }, m_parser.isSet(m_checksum), second);
    if (plan.size() != card.Songs.size() || Interrupt::requested()) {
        writeTo(stderr,
                QStringLiteral("corvane-cli: ")
                    + QCoreApplication::translate(
                        "CommandLine", "Cancelled: the song states were not all compared; nothing was backed up.")
                    + u'\n');
        return ExitFailed;
    }
    std::vector<BatchSong> songs;
    for (size_t i = 0; i < card.Songs.size(); ++i) {
        if (!plan[i].wanted)
            continue;
        songs.push_back(SongToBackUp(card.SongsDir, card.Songs[i], plan[i].defaultName));
        songs.back().secondCopyOf = plan[i].secondCopyOf;
    }

    RemoveTransferLeftovers(library, volume.rootPath);
    BatchSetup setup;
    setup.direction = BatchDirection::Backup;
    setup.libraryDir = library;
    setup.songsDir = card.SongsDir;
    setup.cardLabel = volume.label;
    setup.cardModel = modelOf(volume, card);
    setup.secondPlace = second;
    return runBatch(setup, songs);
}

// The song name and title a restore writes: those given, or the stored
// name and the backup's title (else its folder name), as the window's dialog
// offers them; refused with a usage error where a restore would refuse them.
RestoreTexts CommandLine::restoreTexts(const QString &storedName, const QString &source,
                                       const QString &backupName) const
{
    // The name is written only when one is given, as the window writes it
    // only when it was typed.
    RestoreTexts texts;
    texts.writeName = m_parser.isSet(m_name);
    texts.name = texts.writeName ? m_parser.value(m_name) : TrimControl(storedName);
    texts.title = m_parser.value(m_title);
    if (!m_parser.isSet(m_title)) {
        texts.title = TrimControl(ReadSongTitle(source));
        if (IsBlank(texts.title))
            texts.title = TrimControl(backupName);
    }
    if (const QString refusal = RestoreJob::textRefusal(texts, BlankName::Refused); !refusal.isEmpty())
        throw UsageError{oneLine(refusal)};
    return texts;
}

int CommandLine::restore()
{
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() != 2)
        //: Keep the command line in it; the backup name in it is an example and may be translated.
        throw UsageError{QCoreApplication::translate(
            "CommandLine", "restore takes one backup name, for instance: corvane-cli restore \"Night take\"")};
    const QString library = libraryDir();
    const QString second = secondPlace();
    const FolderListing listing(library, FolderListing::Times::Skip);
    const FolderEntry *entry = listing.findFolder(positional.at(1));
    if (!entry || entry->isHidden)
        //: %1 is a backup's name, %2 the library's folder.
        throw UsageError{QCoreApplication::translate("CommandLine", "There is no song backup \"%1\" in %2.")
                             .arg(positional.at(1), QDir::toNativeSeparators(library))};
    const QString backupName = entry->name;
    // Refused in the window's words: a path built from the shown name names no folder.
    if (!entry->nameRoundTrips)
        throw UsageError{oneLine(UnreadableFolderNameText(SongFolderKind::SongBackup, backupName))};
    const QString source =
        ResolveName(IncludeTrailingPathDelimiter(library) + backupName, QLatin1String(BackupSongFolder));
    if (!DirectoryExists(source))
        //: %1 is the backup's name.
        throw UsageError{
            QCoreApplication::translate("CommandLine", "The song backup \"%1\" holds no BR folder.").arg(backupName)};
    const Volume volume = cardVolume(CardUse::Transfer);
    Dravelle_Info card;
    card.ReadCard(volume);

    RestoreRequest request;
    request.songsDir = card.SongsDir;
    request.backupSong = source;
    request.backupName = backupName;
    request.freeBytes = [&] { return DiskFree(volume.rootPath); };
    request.driveName = volume.rootPath;
    request.secondPlace = second;
    if (const QString refusal = RestoreJob(request).backupRefusal(); !refusal.isEmpty())
        throw UsageError{oneLine(refusal)};
    StderrMessages messages;
    const QString storedName = ReadSongName(source, messages);
    if (storedName == QLatin1String("0"))
        return ExitFailed;  // the song information could not be read; ReadSongName has said so
    request.texts = restoreTexts(storedName, source, backupName);

    RemoveTransferLeftovers(library, volume.rootPath);
    TransferHooks hooks;
    hooks.copy = [&](const QString &from, const QString &to) { return copy(backupName, from, to); };
    // A backup that no longer holds what its manifest records goes onto the
    // card only when asked for.
    hooks.restoreDamaged = [this](const QString &) { return m_parser.isSet(m_evenIfDamaged); };
    bool rescuedRefused = false;
    hooks.restoreRescued = [&](const QString &) {
        rescuedRefused = !m_parser.isSet(m_rescue);
        return !rescuedRefused;
    };
    TransferResult done = RestoreJob(request).run(hooks);
    if (done.report.damaged)
        done.report.text += QStringLiteral("\r\n\r\n") + evenIfDamagedHint();
    if (rescuedRefused)
        //: Follows the report of a rescued backup that was not restored. Keep "--rescue".
        done.report.text += QStringLiteral("\r\n\r\n")
            + QCoreApplication::translate("CommandLine",
                                          "To restore it as it is, with silence in its gaps, add --rescue.");
    QJsonObject result{{QStringLiteral("kind"), QStringLiteral("restore")},
                       {QStringLiteral("backup"), backupName},
                       {QStringLiteral("source"), source}};
    // The slot may have changed when another restore took the chosen one.
    if (done.report.succeeded) {
        result.insert(QStringLiteral("destination"), done.destination);
        result.insert(QStringLiteral("slot"), QDir(done.destination).dirName());
    }
    const QString shownDestination = done.report.succeeded ? done.destination : card.SongsDir;
    return reportTransfer(
        result, done.report, done.outcome,
        VisibleText(QStringLiteral("%1 -> %2").arg(backupName, QDir::toNativeSeparators(shownDestination))));
}

int CommandLine::restoreSeveral()
{
    const QStringList names = m_parser.positionalArguments().mid(1);
    if (m_parser.isSet(m_name) || m_parser.isSet(m_title))
        throw UsageError{
            QCoreApplication::translate("CommandLine", "--name and --title go with the restore of one backup only.")};
    if (m_parser.isSet(m_cardOf) && !names.isEmpty())
        throw UsageError{
            QCoreApplication::translate("CommandLine", "Give either backup names or --card-of, not both.")};
    if (!m_parser.isSet(m_cardOf) && names.isEmpty())
        //: Keep the command line in it; the backup names in it are examples and may be translated.
        throw UsageError{
            QCoreApplication::translate("CommandLine",
                                        "restore takes one backup name or more, for instance: corvane-cli restore "
                                        "\"Night take\" \"Morning take\"")};
    const QString library = libraryDir();
    const QString second = secondPlace();

    // Every name is looked up before anything is written: a mistyped one
    // ends the run before it starts.
    std::vector<RestoreCandidate> candidates;
    if (m_parser.isSet(m_cardOf)) {
        const QString label = m_parser.value(m_cardOf);
        // Only the card's own backups are read beyond their manifests.
        for (RestoreCandidate &candidate : ReadRestoreCandidates(library, [] { return Interrupt::requested(); })) {
            if (!CandidateOfCard(candidate, label))
                continue;
            ReadRestoreDetails(candidate);
            candidates.push_back(std::move(candidate));
        }
        if (Interrupt::requested()) {
            writeTo(stderr,
                    QStringLiteral("corvane-cli: ")
                        + QCoreApplication::translate("CommandLine",
                                                      "Cancelled: the library was not read; nothing was restored.")
                        + u'\n');
            return ExitFailed;
        }
        if (candidates.empty())
            //: %1 is the library's folder, %2 a card's volume label.
            throw UsageError{
                QCoreApplication::translate("CommandLine", "No song backup in %1 was made of the card \"%2\".")
                    .arg(QDir::toNativeSeparators(library), label)};
        SortInSongOrder(candidates);
    } else {
        const FolderListing listing(library, FolderListing::Times::Skip);
        QStringList seen;
        for (const QString &wanted : names) {
            const FolderEntry *entry = listing.findFolder(wanted);
            if (!entry || entry->isHidden)
                //: %1 is a backup's name, %2 the library's folder.
                throw UsageError{QCoreApplication::translate("CommandLine", "There is no song backup \"%1\" in %2.")
                                     .arg(wanted, QDir::toNativeSeparators(library))};
            if (seen.contains(entry->name))
                //: %1 is a backup's name.
                throw UsageError{QCoreApplication::translate("CommandLine", "The song backup \"%1\" is named twice.")
                                     .arg(entry->name)};
            seen << entry->name;
            if (!entry->nameRoundTrips)
                throw UsageError{oneLine(UnreadableFolderNameText(SongFolderKind::SongBackup, entry->name))};
            candidates.push_back(ReadRestoreCandidate(library, entry->name, entry->nameRoundTrips));
        }
        if (m_parser.isSet(m_inSongOrder))
            SortInSongOrder(candidates);
    }

    const Volume volume = cardVolume(CardUse::Transfer);
    Dravelle_Info card;
    card.ReadCard(volume);
    std::vector<BatchSong> songs;
    for (const RestoreCandidate &candidate : candidates) {
        songs.push_back(
            SongToRestore(candidate, candidate.storedName, candidate.defaultTitle, m_parser.isSet(m_evenIfDamaged)));
        songs.back().restoreIfRescued = m_parser.isSet(m_rescue);
    }
    RemoveTransferLeftovers(library, volume.rootPath);
    BatchSetup setup;
    setup.direction = BatchDirection::Restore;
    setup.songsDir = card.SongsDir;
    setup.freeBytes = [&] { return DiskFree(volume.rootPath); };
    setup.driveName = volume.rootPath;
    setup.secondPlace = second;
    return runBatch(setup, songs);
}

}  // namespace CommandLineInternal
