// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/BackupVerification.h"
#include "library/SecondPlace.h"

#include <optional>

// The check of the library and, when one is set, of its second place: every
// backup read in each place that holds it (VerifyBackups), and each backup's
// verdicts side by side, so that a copy damaged or missing in one place can
// be mended from the intact one in the other. Only reads.

enum class BackupPlace { Library, SecondPlace };

// One backup, in both places.
struct PlacedVerdict {
    QString backupName;
    BackupVerdict library;   // NotFound: not in the library
    BackupVerdict second;    // NotFound: not in the second place, or the second place was not checked
    bool secondRead = true;  // false: the check was cancelled before it reached the second place's copy

    // What the two verdicts come to.
    enum class State {
        Intact,            // intact wherever it should be
        DamagedInSecond,   // damaged in the second place, intact in the library
        DamagedInLibrary,  // damaged in the library, intact in the second place
        MissingInSecond,   // intact in the library, not in the second place: its second copy is pending
        OnlyInSecond,      // intact in the second place, not in the library
        NotIntact,         // anything else that is not intact (damaged in both, empty, ...)
        NotRead,           // the check was cancelled before the second place's copy was read
    };
    State state(bool secondChecked) const;
    // The place whose copy can be replaced from the other's intact one.
    std::optional<BackupPlace> repairs(bool secondChecked) const;
};

struct PlacesVerification {
    QString libraryDir;
    SecondPlaceStatus place;  // NotSet: only the library was checked, as always
    VerificationSummary library;
    VerificationSummary second;          // empty unless the place was Ready
    std::vector<PlacedVerdict> backups;  // both places' backups by name, letter case aside

    bool secondChecked() const { return place.ready(); }
    bool cancelled() const { return library.cancelled || second.cancelled; }
    // Every backup intact in every place that should hold it, and a second
    // place that is set could be read.
    bool allIntact() const;
    int repairable() const;
    // The library's heading; with a second place set, that of both places
    // or why the second place was not checked.
    QString heading() const;
    // The backup `name` was mended in `into` from the other place's intact
    // copy (its copy read back and compared): it is intact there now.
    void takeMended(const QString &name, BackupPlace into);
    // The heading, one line for each backup that is not intact in both
    // places, and the damaged files of each place.
    QString text() const;
};

// The state as a word for scripts, never translated: "intact",
// "damaged-in-second-place", "damaged-in-library", "missing-in-second-place",
// "only-in-second-place", "not-intact", "not-read".
QString PlacesStateKey(PlacedVerdict::State state);
// One sentence for a backup that is not intact in both places: how it
// stands and what can be done; empty for one that is.
QString PlacedVerdictText(const PlacedVerdict &verdict, bool secondChecked);

// Verifies the backups `names` (every backup when empty) of `libraryDir`
// and, when `secondPlace` names a place that is ready (CheckSecondPlace),
// of the second place, in one run: `progress` counts both (its `folder` is
// 1 while the second place is read) and `cancel` stops it.
PlacesVerification VerifyLibraryAndSecondPlace(const QString &libraryDir, const QString &secondPlace,
                                               const QStringList &names = {},
                                               const std::function<void(const VerificationProgress &)> &progress = {},
                                               const std::atomic_bool *cancel = nullptr);
