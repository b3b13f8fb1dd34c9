// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/PlacesVerification.h"

#include "common/TextHelpers.h"
#include "platform/FolderListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <algorithm>

using Status = BackupVerdict::Status;

// Tests the cases in a fixed order: first whether the second place was checked, then whether this
// copy was read, and after that the pair of statuses. The order matters because the second status
// says nothing until the first two questions are settled.
PlacedVerdict::State PlacedVerdict::state(bool secondChecked) const
{
    // A rescued backup whose bytes read back as saved counts as intact
    // here, in either place: its copies agree; what it lacks is the song's
    // state, not the places'.
    const auto placed = [](Status status) { return status == Status::Rescued ? Status::Intact : status; };
    const Status lib = placed(library.status);
    const Status sec = placed(second.status);
    // A backup without manifest cannot be checked and takes no second
    // copy: as before, it fails no check.
    if (!secondChecked)
        return lib == Status::Intact || lib == Status::WithoutManifest ? State::Intact : State::NotIntact;
    // A copy that a cancelled check did not reach carries the NotFound that sideBySide fills in.
    // Without this test it would come out as MissingInSecond and be offered for repair.
    if (!secondRead)
        return State::NotRead;
    if (lib == Status::Intact) {
        if (sec == Status::Intact)
            return State::Intact;
        if (sec == Status::Damaged)
            return State::DamagedInSecond;
        if (sec == Status::NotFound)
            return State::MissingInSecond;
        // Reached with an intact library copy and a second one that is, say, Empty or
        // WithoutManifest. The state is NotIntact, so repairs() offers nothing although an intact
        // copy exists.
        return State::NotIntact;
    }
    if (sec == Status::Intact) {
        if (lib == Status::Damaged)
            return State::DamagedInLibrary;
        if (lib == Status::NotFound)
            return State::OnlyInSecond;
        return State::NotIntact;
    }
    // Passes a backup without manifest that the library holds, with or without a like copy in the
    // second place. The reverse, NotFound in the library and WithoutManifest in the second place,
    // falls through to NotIntact.
    if (lib == Status::WithoutManifest && (sec == Status::NotFound || sec == Status::WithoutManifest))
        return State::Intact;
    return State::NotIntact;
}

// Built on state(), so a place is named just when the other one holds an intact copy: Damaged in
// the library and Intact in the second place gives Library. With `secondChecked` false, state()
// yields Intact or NotIntact alone, and the result is empty.
std::optional<BackupPlace> PlacedVerdict::repairs(bool secondChecked) const
{
    switch (state(secondChecked)) {
    case State::DamagedInSecond:
    case State::MissingInSecond:
        return BackupPlace::SecondPlace;
    case State::DamagedInLibrary:
    case State::OnlyInSecond:
        return BackupPlace::Library;
    // The remaining states are listed instead of using a default label, so a compiler that warns
    // about unhandled enumerators points here when a State is added.
    case State::Intact:
    case State::NotIntact:
    case State::NotRead:
        break;
    }
    return std::nullopt;
}

QString PlacesStateKey(PlacedVerdict::State state)
{
    switch (state) {
    case PlacedVerdict::State::Intact:
        return QStringLiteral("intact");
    case PlacedVerdict::State::DamagedInSecond:
        return QStringLiteral("damaged-in-second-place");
    case PlacedVerdict::State::DamagedInLibrary:
        return QStringLiteral("damaged-in-library");
    case PlacedVerdict::State::MissingInSecond:
        return QStringLiteral("missing-in-second-place");
    case PlacedVerdict::State::OnlyInSecond:
        return QStringLiteral("only-in-second-place");
    case PlacedVerdict::State::NotIntact:
        return QStringLiteral("not-intact");
    // Leaves the switch for the return below it, which also gives a value outside the enumerators
    // a defined key.
    case PlacedVerdict::State::NotRead:
        break;
    }
    return QStringLiteral("not-read");
}

QString PlacedVerdictText(const PlacedVerdict &verdict, bool secondChecked)
{
    const QString &name = verdict.backupName;
    switch (verdict.state(secondChecked)) {
    case PlacedVerdict::State::DamagedInSecond:
        //: %1 is a backup's folder name.
        return QCoreApplication::translate(
                   "PlacesVerification",
                   "%1: damaged in the second place, intact in the library; it can be repaired from the library.")
            .arg(name);
    case PlacedVerdict::State::DamagedInLibrary:
        //: %1 is a backup's folder name.
        return QCoreApplication::translate(
                   "PlacesVerification",
                   "%1: damaged in the library, intact in the second place; it can be repaired from the second place.")
            .arg(name);
    case PlacedVerdict::State::MissingInSecond:
        //: %1 is a backup's folder name.
        return QCoreApplication::translate("PlacesVerification",
                                           "%1: intact in the library, not in the second place: its second copy is "
                                           "pending; it can be copied there.")
            .arg(name);
    case PlacedVerdict::State::OnlyInSecond:
        //: %1 is a backup's folder name.
        return QCoreApplication::translate("PlacesVerification",
                                           "%1: found only in the second place, intact; it can be restored from there "
                                           "or copied back to the library.")
            .arg(name);
    // The arg() call with three strings replaces the markers in one pass, so a backup name that
    // itself contains "%2" is left as it is.
    case PlacedVerdict::State::NotIntact:
        //: %1 is a backup's folder name; %2 and %3 its result of the check in each place ("damaged", "not found").
        return QCoreApplication::translate("PlacesVerification",
                                           "%1: not intact in both places (library: %2; second place: %3).")
            .arg(name, VerdictText(verdict.library.status), VerdictText(verdict.second.status));
    // NotRead yields no sentence either. text() skips the empty line and reports the cancellation
    // once, at its end.
    case PlacedVerdict::State::Intact:
    case PlacedVerdict::State::NotRead:
        break;
    }
    return {};
}

bool PlacesVerification::allIntact() const
{
    if (place.state == SecondPlaceStatus::State::NotSet)
        return library.allIntact();
    // Has to come before the list is looked at: all_of is true for an empty list, so a place that
    // could not be read or a stopped run could otherwise pass.
    if (!place.ready() || cancelled())
        return false;
    // The place is ready here, hence the fixed `true`. With no backups in either place the result
    // is true.
    return std::all_of(backups.begin(), backups.end(), [](const PlacedVerdict &verdict) {
        return verdict.state(true) == PlacedVerdict::State::Intact;
    });
}

// Worked out from the verdicts at each call, so the number falls once takeMended has recorded a
// repair. It is 0 when the second place was not checked.
int PlacesVerification::repairable() const
{
    return int(std::count_if(backups.begin(), backups.end(), [this](const PlacedVerdict &verdict) {
        return verdict.repairs(secondChecked()).has_value();
    }));
}

QString PlacesVerification::heading() const
{
    if (place.state == SecondPlaceStatus::State::NotSet)
        return library.heading();
    if (!place.ready())
        //: %1 is the library's result ("3 backups checked: ..."), %2 why the second place cannot be read (one or two
        //: sentences).
        return QCoreApplication::translate("PlacesVerification",
                                           "%1\nThe second place was not checked, only the library: %2")
            .arg(library.heading(), place.reason);
    //: %1 is the library's result ("3 backups checked: ..."), %2 the second place's folder, %3 its result.
    QString text = QCoreApplication::translate("PlacesVerification", "Library: %1\nSecond place %2: %3")
                       .arg(library.heading(), QDir::toNativeSeparators(place.folder), second.heading());
    if (const int count = repairable(); count > 0)
        //: %1 is a number of backups.
        text += QCoreApplication::translate("PlacesVerification",
                                            "\nBackups that can be repaired from the other place: %1.")
                    .arg(count);
    return text;
}

QString PlacesVerification::text() const
{
    if (place.state == SecondPlaceStatus::State::NotSet)
        return library.text();
    QString text = heading();
    for (const PlacedVerdict &verdict : backups) {
        if (const QString line = PlacedVerdictText(verdict, secondChecked()); !line.isEmpty())
            text += u'\n' + line;
    }
    text += library.details({}, !secondChecked());
    // `second` is filled in only for a place that was ready; otherwise it is still the default
    // summary and has nothing to list.
    if (secondChecked())
        text += second.details(IncludeTrailingPathDelimiter(QDir::toNativeSeparators(place.folder)), false);
    // Looked up in the "BackupVerification" translation context, unlike the other texts here.
    // Under another context name Qt would not find that translation.
    if (cancelled())
        text += QCoreApplication::translate("BackupVerification",
                                            "\nThe check was cancelled before every backup was checked.");
    return text;
}

namespace {

// Counts afresh from the verdicts instead of adjusting the totals, so they agree with the list
// whatever status the replaced verdict had. One damaged backup that becomes intact takes `damaged`
// from 1 to 0 and adds 1 to `intact`.
void recount(VerificationSummary &summary)
{
    const auto count = [&](Status status) {
        return int(std::count_if(summary.backups.begin(), summary.backups.end(),
                                 [status](const BackupVerdict &verdict) { return verdict.status == status; }));
    };
    summary.intact = count(Status::Intact);
    summary.damaged = count(Status::Damaged);
    summary.withoutManifest = count(Status::WithoutManifest);
    summary.notFound = count(Status::NotFound);
    summary.empty = count(Status::Empty);
    summary.notChecked = count(Status::NotChecked);
    summary.rescued = count(Status::Rescued);
}

// `verdict` in place of the summary's verdict of that backup.
void replaceVerdict(VerificationSummary &summary, const BackupVerdict &verdict)
{
    const auto found = std::find_if(summary.backups.begin(), summary.backups.end(), [&](const BackupVerdict &old) {
        return old.backupName.compare(verdict.backupName, Qt::CaseInsensitive) == 0;
    });
    // A summary may hold no verdict for a backup that was missing in its place, since sideBySide
    // puts its NotFound entry in the joined list and not in the summary. Such a backup is added.
    if (found != summary.backups.end())
        *found = verdict;
    else
        summary.backups.push_back(verdict);
    recount(summary);
}

}  // namespace

// Reads no files: the caller must have compared the copy already. It updates both the joined list
// and the summary of the place, because heading() and text() draw on both. The `cancelled` flags
// stay, so allIntact() remains false after a cancelled run. An unknown name changes nothing.
void PlacesVerification::takeMended(const QString &name, BackupPlace into)
{
    for (PlacedVerdict &backup : backups) {
        if (backup.backupName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        BackupVerdict &mended = into == BackupPlace::Library ? backup.library : backup.second;
        // Takes over the whole verdict of the source, not just its status, so a mended Rescued
        // backup is Rescued in both places.
        mended = into == BackupPlace::Library ? backup.second : backup.library;
        // The copied verdict brings the other place's spelling of the name, which may differ in
        // letter case.
        mended.backupName = backup.backupName;
        // Without this, a copy the cancelled check had not reached would stay NotRead after it was
        // mended.
        backup.secondRead = true;
        replaceVerdict(into == BackupPlace::Library ? library : second, mended);
    }
}

namespace {

// Each backup's verdicts side by side, matched by name as the file systems
// match them (FAT and exFAT ignore letter case).
std::vector<PlacedVerdict> sideBySide(const VerificationSummary &library, const VerificationSummary &second,
                                      bool sorted)
{
    std::vector<PlacedVerdict> backups;
    // Holds indexes, not pointers, because push_back may move the elements of `backups`.
    QHash<QString, size_t> byName;
    for (const BackupVerdict &verdict : library.backups) {
        PlacedVerdict placed;
        placed.backupName = verdict.backupName;
        placed.library = verdict;
        placed.second.backupName = verdict.backupName;
        placed.second.status = Status::NotFound;
        // The NotFound above is certain only if the second place was read to the end. After a
        // cancelled run it stays marked as unread until the loop below finds a verdict.
        placed.secondRead = !second.cancelled;
        // The size before push_back is the index the new element gets: 0 for the first backup, 1
        // for the next.
        byName.insert(verdict.backupName.toCaseFolded(), backups.size());
        backups.push_back(std::move(placed));
    }
    for (const BackupVerdict &verdict : second.backups) {
        const auto found = byName.constFind(verdict.backupName.toCaseFolded());
        // The NotFound test keeps a second verdict already taken from being overwritten. Where two
        // folders differ only in letter case, the later one gets an entry of its own below.
        if (found != byName.cend() && backups[*found].second.status == Status::NotFound) {
            backups[*found].second = verdict;
            backups[*found].secondRead = true;
            continue;
        }
        PlacedVerdict placed;
        placed.backupName = verdict.backupName;
        placed.library.backupName = verdict.backupName;
        placed.library.status = Status::NotFound;
        placed.second = verdict;
        backups.push_back(std::move(placed));
    }
    // Backups found only in the second place were added at the end, and sorting brings them in
    // among the others. Unsorted, the library's order stays, with those backups after it. The
    // stable sort keeps names that differ only in case in the order they were added.
    if (sorted)
        std::stable_sort(backups.begin(), backups.end(), [](const PlacedVerdict &a, const PlacedVerdict &b) {
            return a.backupName.compare(b.backupName, Qt::CaseInsensitive) < 0;
        });
    return backups;
}

}  // namespace

PlacesVerification VerifyLibraryAndSecondPlace(const QString &libraryDir, const QString &secondPlace,
                                               const QStringList &names,
                                               const std::function<void(const VerificationProgress &)> &progress,
                                               const std::atomic_bool *cancel)
{
    PlacesVerification result;
    result.libraryDir = libraryDir;
    // Checking only reads: a second place mounted read-only is checked too.
    result.place = CheckSecondPlace(secondPlace, SecondPlaceUse::Read);
    // The library must come first: the summaries are taken by position below, and the second place
    // is folder 1 in the progress.
    std::vector<VerificationFolder> folders{{libraryDir, names}};
    if (result.place.ready())
        folders.push_back({result.place.folder, names});
    // One call for both places, so that they share one progress count and one cancel flag.
    std::vector<VerificationSummary> summaries = VerifyBackupsIn(folders, progress, cancel);
    result.library = std::move(summaries.front());
    // With a single folder, back() would be the same element as front(), which has just been moved
    // from, so the test must match the one that added the second folder.
    if (result.place.ready())
        result.second = std::move(summaries.back());
    // Sorted by name only when every backup was asked for; a given list of names is left unsorted.
    result.backups = sideBySide(result.library, result.second, names.isEmpty());
    return result;
}
