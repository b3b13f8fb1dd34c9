// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The second place: another folder (an external disk, a NAS mount) laid out
// like the library, which receives a second copy of every backup. A folder
// becomes one when it is chosen: Corvane writes its mark into it. A folder
// without the mark is never written to, so that an unplugged disk's empty
// mount point does not take copies meant for the disk.
inline constexpr char SecondPlaceMarkName[] = "corvane-second-copy.json";
inline constexpr int SecondPlaceMarkFormat = 1;

// The second place stored in the settings beside the library folder; empty
// when none is set (the default).
QString StoredSecondPlace();
void StoreSecondPlace(const QString &folder);

struct SecondPlaceStatus {
    enum class State { NotSet, Ready, Missing };
    State state = State::NotSet;
    QString folder;  // as given, without trailing separator
    QString reason;  // Missing: why, one or two sentences in the user's words
    bool ready() const { return state == State::Ready; }
};

// What the second place is wanted for: a restore only reads from it, so a
// place mounted read-only serves it.
enum class SecondPlaceUse { Write, Read };

// Whether `folder` (empty: none set) can take second copies now, or with
// SecondPlaceUse::Read give copies back.
SecondPlaceStatus CheckSecondPlace(const QString &folder, SecondPlaceUse use = SecondPlaceUse::Write);

// Why `folder` cannot be chosen as the second place of the library in
// `libraryDir`: it does not exist (nothing is made on a guess: a missing
// folder may be a disk that is not attached, whose mount point is on the
// system disk), or it is the library, inside it or holds it. Empty when it can.
QString SecondPlaceRefusal(const QString &folder, const QString &libraryDir);

// Chooses `folder` as the second place: refused as above, else marked and
// stored in the settings. False with the reason in `error` when it cannot.
bool ChooseSecondPlace(const QString &folder, const QString &libraryDir, QString *error);

// Makes the existing folder `folder` a second place by writing its mark,
// flushed; a mark that is there already is kept. False with the reason in
// `error` when it cannot.
bool MarkSecondPlace(const QString &folder, QString *error = nullptr);
