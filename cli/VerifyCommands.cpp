// SPDX-License-Identifier: GPL-3.0-or-later
// The check of backups (verify) in the library and the second place, and
// the repair of a copy in one place from the intact copy in the other.
#include "cli/CommandLineInternal.h"

#include "library/PlacesVerification.h"
#include "library/SecondPlace.h"
#include "transfer/BackupRepair.h"

namespace CommandLineInternal {

namespace {

// Runs the verify and repair commands over two places that hold backups, the library and an
// optional second place. Both commands turn the positional arguments into backup names, refuse
// unknown ones, and have checkPlaces read the backups into one PlacesVerification. verify prints
// that result as JSON or as a table. repair passes it to RepairBackups, gathers one JSON object
// per repair through a hook, and leaves the closing report to reportRepairs. The outcome becomes
// ExitDone or ExitFailed, while a wrong name or an unset second place in repair leaves as a thrown
// UsageError.
QStringList verifyHeadings(std::initializer_list<const char *> sources)
{
    QStringList shown;
    // The literals are only marked by QT_TRANSLATE_NOOP at the call; the lookup happens here, so
    // the context must stay "CommandLine" in both places.
    for (const char *source : sources)
        shown << QCoreApplication::translate("CommandLine", source);
    return shown;
}

// The damage array is there even when empty, but "reason" appears only when there is one, so a
// reader of the JSON must treat that key as optional.
QJsonObject verdictJson(const BackupVerdict &verdict)
{
    QJsonArray damage;
    for (const FileDamage &file : verdict.damage)
        damage.append(QJsonObject{{QStringLiteral("path"), file.path},
                                  {QStringLiteral("kind"), DamageKindText(file.kind)},
                                  {QStringLiteral("detail"), file.detail}});
    QJsonObject item{{QStringLiteral("name"), verdict.backupName},
                     {QStringLiteral("status"), VerdictText(verdict.status)},
                     {QStringLiteral("filesChecked"), qint64(verdict.filesChecked)},
                     {QStringLiteral("bytesChecked"), verdict.bytesChecked},
                     {QStringLiteral("damage"), damage}};
    if (!verdict.reason.isEmpty())
        item.insert(QStringLiteral("reason"), verdict.reason);
    return item;
}

// Adds to an object the caller has already begun: verify puts the library's counts at the top
// level of its result, placeJson puts the second place's under the same keys in a nested object.
void insertCounts(QJsonObject &object, const VerificationSummary &summary)
{
    object.insert(QStringLiteral("intact"), summary.intact);
    object.insert(QStringLiteral("damaged"), summary.damaged);
    object.insert(QStringLiteral("withoutManifest"), summary.withoutManifest);
    object.insert(QStringLiteral("notFound"), summary.notFound);
    object.insert(QStringLiteral("empty"), summary.empty);
    object.insert(QStringLiteral("couldNotBeChecked"), summary.notChecked);
}

// A place that is not ready has no counts to show, so it carries its reason instead of zeros that
// would look like a finished check.
QJsonObject placeJson(const PlacesVerification &found)
{
    QJsonObject place{{QStringLiteral("folder"), found.place.folder}, {QStringLiteral("ready"), found.place.ready()}};
    if (found.place.ready())
        insertCounts(place, found.second);
    else
        place.insert(QStringLiteral("reason"), found.place.reason);
    return place;
}

// Fixed, untranslated words for the JSON output; scripts may compare them, so they must not follow
// the user's language.
QString placeKey(BackupPlace place)
{
    return place == BackupPlace::Library ? QStringLiteral("library") : QStringLiteral("second-place");
}

}  // namespace

QStringList CommandLine::backupNames(const QString &library, const QString &place) const
{
    QStringList names = m_parser.positionalArguments().mid(1);
    // A name that is not there is most likely mistyped: said before anything is read.
    const FolderListing listing(library, FolderListing::Times::Skip);
    const SecondPlaceStatus status = CheckSecondPlace(place);
    // A second place that is not ready gets a default-built listing, so the lookup below can ask
    // both places without a special case.
    const FolderListing second =
        status.ready() ? FolderListing(status.folder, FolderListing::Times::Skip) : FolderListing();
    // Only a visible folder counts as a backup: a plain file, a hidden folder or a name beginning
    // with a dot is refused as unknown.
    const auto holds = [](const FolderListing &folder, const QString &name) {
        const FolderEntry *entry = folder.findFolder(name);
        return entry && !entry->isHidden && !name.startsWith(u'.');
    };
    for (const QString &name : names) {
        // One place is enough. A backup lost from the library but still in the second place must
        // pass here, or it could not be named for a repair.
        if (holds(listing, name) || holds(second, name))
            continue;
        if (!status.ready())
            //: %1 is a backup's name, %2 the library's folder.
            throw UsageError{QCoreApplication::translate("CommandLine", "There is no song backup \"%1\" in %2.")
                                 .arg(name, QDir::toNativeSeparators(library))};
        //: %1 is a backup's name, %2 the library's folder, %3 the second place's.
        throw UsageError{QCoreApplication::translate("CommandLine",
                                                     "There is no song backup \"%1\" in %2 nor in the second place %3.")
                             .arg(name, QDir::toNativeSeparators(library), QDir::toNativeSeparators(status.folder))};
    }
    // Keeps the first of each name and the order typed: "A B A" becomes "A B", so no backup is
    // asked for twice.
    names.removeDuplicates();
    return names;
}

PlacesVerification CommandLine::checkPlaces(const QString &library, const QString &place,
                                            const QStringList &names) const
{
    // Done before the check, so that what it removes is not there when the folders are read.
    RemoveTransferLeftovers(library, QString());
    PlacesVerification found;
    {
        TerminalProgress line{QString()};
        found = VerifyLibraryAndSecondPlace(
            library, place, names, [&](const VerificationProgress &progress) { line.update(progress); },
            Interrupt::flag());
    }
    // An interrupt may arrive after the check last looked at the flag. Marking the result here
    // keeps repair from acting on it as if the user had not stopped.
    if (Interrupt::requested() && !found.cancelled())
        found.library.cancelled = true;
    return found;
}

int CommandLine::verify()
{
    const QString library = libraryDir();
    const QString place = secondPlace();
    const PlacesVerification found = checkPlaces(library, place, backupNames(library, place));
    const bool both = found.secondChecked();

    QJsonArray json;
    QList<QStringList> rows;
    for (const PlacedVerdict &backup : found.backups) {
        // The file count and size come from the library's copy, unless it is not found there and
        // the second place was checked. A backup missing from the library with 12 files checked in
        // the second place shows 12, not 0.
        const BackupVerdict &shown =
            backup.library.status == BackupVerdict::Status::NotFound && both ? backup.second : backup.library;
        QJsonObject item = verdictJson(backup.library);
        QStringList row{backup.backupName, QString::number(shown.filesChecked), FormatSize(shown.bytesChecked, 2),
                        VerdictText(backup.library.status)};
        if (both) {
            item.insert(QStringLiteral("secondPlace"), verdictJson(backup.second));
            item.insert(QStringLiteral("state"), PlacesStateKey(backup.state(true)));
            // The key names the place that would be written into, and is left out when neither
            // copy can be repaired from the other.
            if (const std::optional<BackupPlace> into = backup.repairs(true))
                item.insert(QStringLiteral("repairs"), placeKey(*into));
            row << VerdictText(backup.second.status);
        }
        json.append(item);
        rows << row;
    }
    const bool succeeded = found.allIntact();
    if (m_asJson) {
        QJsonObject result{{QStringLiteral("library"), library},
                           {QStringLiteral("backups"), json},
                           {QStringLiteral("cancelled"), found.cancelled()},
                           {QStringLiteral("text"), found.text()}};
        insertCounts(result, found.library);
        // Wider than the test for both: a place that is set but not ready still appears here with
        // its reason, though no backup has a second verdict.
        if (found.place.state != SecondPlaceStatus::State::NotSet) {
            result.insert(QStringLiteral("secondPlace"), placeJson(found));
            result.insert(QStringLiteral("repairable"), found.repairable());
        }
        printJson(result);
    } else {
        //: Headings of the table of checked backups (verify command).
        QStringList columns = verifyHeadings(
            {QT_TRANSLATE_NOOP("CommandLine", "Song Folder Name"), QT_TRANSLATE_NOOP("CommandLine", "Files"),
             QT_TRANSLATE_NOOP("CommandLine", "Size"), QT_TRANSLATE_NOOP("CommandLine", "Result")});
        if (both)
            //: Headings of the last two columns of the table of checked backups with a second place (verify
            //: command): each backup's result in each place.
            columns = columns.mid(0, 3) << verifyHeadings({QT_TRANSLATE_NOOP("CommandLine", "Library"),
                                                           QT_TRANSLATE_NOOP("CommandLine", "Second Place")});
        if (!rows.isEmpty())
            writeTo(stdout, table(columns, rows, {1, 2}));
        writeTo(succeeded ? stdout : stderr, found.text() + u'\n');
    }
    return succeeded ? ExitDone : ExitFailed;
}

int CommandLine::repair()
{
    const QString library = libraryDir();
    const QString place = secondPlace();
    if (place.isEmpty())
        //: Keep the command line in it.
        throw UsageError{QCoreApplication::translate(
            "CommandLine", "No second place is set; choose one with: corvane-cli second-copy --set PATH")};
    const QStringList names = backupNames(library, place);
    const SecondPlaceStatus status = CheckSecondPlace(place);
    RepairRun run;
    PlacesVerification found;
    // Filled by hand because reportRepairs prints the folder and the place even when no check
    // runs; checkPlaces replaces the whole value otherwise.
    found.libraryDir = library;
    found.place = status;
    if (status.ready())
        found = checkPlaces(library, place, names);
    QJsonArray repairs;
    RepairRunHooks hooks;
    hooks.cancelled = [] { return Interrupt::requested(); };
    hooks.copy = [](const PlacedVerdict &backup, const QString &source, const QString &destination) {
        TerminalProgress line(backup.backupName);
        return CopyInForeground(
            source, destination, [&](const CopyProgress &progress) { line.update(progress); },
            [] { return Interrupt::requested(); });
    };
    // The JSON object is stored on every call, but text is written at once only without JSON,
    // since JSON output must be one document, printed at the end.
    hooks.done = [&](const PlacedVerdict &, const BackupRepairResult &done) {
        QJsonObject result{{QStringLiteral("kind"), QStringLiteral("repair")},
                           {QStringLiteral("backup"), done.backupName},
                           {QStringLiteral("into"), placeKey(done.into)},
                           {QStringLiteral("source"), done.source},
                           {QStringLiteral("destination"), done.destination}};
        if (!done.setAside.isEmpty())
            result.insert(QStringLiteral("setAside"), done.setAside);
        repairs.append(transferJson(result, done.report, done.outcome));
        if (m_asJson)
            return;
        const QString heading =
            QStringLiteral("%1 -> %2").arg(done.backupName, QDir::toNativeSeparators(done.destination));
        writeTo(done.report.succeeded ? stdout : stderr,
                VisibleText(heading) + u'\n' + terminalText(done.report.text) + u'\n');
    };
    // Repairs start only from a ready place and a check that was not cancelled; a partial result
    // never reaches RepairBackups.
    if (!status.ready())
        run.refusal = status.reason;
    else if (found.cancelled())
        run.cancelled = true;
    else
        run = RepairBackups(found, hooks);
    // Covers an interrupt that came during the repairs, or too late for the run itself to notice.
    if (Interrupt::requested())
        run.cancelled = true;
    return reportRepairs(found, run, repairs);
}

int CommandLine::reportRepairs(const PlacesVerification &found, const RepairRun &run, const QJsonArray &repairs)
{
    const bool succeeded = RepairRunSucceeded(run);
    QString summary = terminalText(RepairRunText(run));
    // No repair ran after a cancelled check, so the run's own text is replaced. The translated
    // string begins with a line feed, which trimmed() takes off.
    if (found.cancelled())
        summary = QCoreApplication::translate("BackupVerification",
                                              "\nThe check was cancelled before every backup was checked.")
                      .trimmed();
    QStringList unrepairable;
    for (const PlacedVerdict &backup : found.backups) {
        // Picks the backups that are not intact and have no place to be repaired into, so the user
        // learns which ones the run could not help.
        if (!backup.repairs(true) && backup.state(true) == PlacedVerdict::State::NotIntact)
            unrepairable << PlacedVerdictText(backup, true);
    }
    if (m_asJson) {
        printJson(QJsonObject{{QStringLiteral("library"), found.libraryDir},
                              {QStringLiteral("secondPlace"), found.place.folder},
                              {QStringLiteral("ready"), run.refusal.isEmpty()},
                              {QStringLiteral("transfers"), repairs},
                              {QStringLiteral("repaired"), run.repaired},
                              {QStringLiteral("failed"), run.failed},
                              {QStringLiteral("unrepairable"), QJsonArray::fromStringList(unrepairable)},
                              {QStringLiteral("cancelled"), run.cancelled},
                              {QStringLiteral("text"), summary}});
    } else if (!run.refusal.isEmpty()) {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + oneLine(summary) + u'\n');
    } else {
        // as_const keeps the range-for from detaching the Qt list, which would copy it if it were
        // shared.
        for (const QString &line : std::as_const(unrepairable))
            writeTo(stderr, VisibleText(line) + u'\n');
        writeTo(succeeded ? stdout : stderr, summary + u'\n');
    }
    return succeeded ? ExitDone : ExitFailed;
}

}  // namespace CommandLineInternal
