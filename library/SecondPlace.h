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
// place mounted read-only serves it. Upload: second copies made by the
// copy to the second place, the one use a remote serves so far.
enum class SecondPlaceUse { Write, Read, Upload };

// True when `place` names an rclone remote ("remote:path") rather than a
// folder (library/RemotePlace.h).
bool IsRemoteSecondPlace(const QString &place);

// Whether this program uploads to a remote second place: the command line
// does, with its progress on the terminal; the window does not, and a
// remote place is not ready for its uploads (with RemoteOnlyFromCommandLineText
// as the reason). Off until the program turns it on.
void ServeRemoteUploads(bool served);
// Why the window leaves the remote second place `place` to corvane-cli.
QString RemoteOnlyFromCommandLineText(const QString &place);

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
