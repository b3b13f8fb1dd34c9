// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a fake BR card, in one place: the tests' CardFixture builds on
// it, and make-fixture writes it for scripts/make-sample-data and the
// benchmark. The offsets are written out here rather than taken from the
// card reader, so that a fixture cannot share a mistake with the code it
// checks. Texts are bytes (Latin-1), as on the card.
namespace CardLayout {

// The song information file (songinf2.br0; SONGINFO.BR0 on the BR-532 and
// BR-864): the model text at 32 (NUL padded), the song name at 48 (blank
// padded) and a nonzero flag at 80 on a song the recorder has written.
inline constexpr int ModelOffset = 32, ModelLength = 7;
inline constexpr int NameOffset = 48, NameLength = 8;
inline constexpr int InfoFlagOffset = 80;
inline constexpr int RecorderSongInfoLength = 512;

// Writes the model text, the song name and the flag into `bytes`, which is
// made long enough to hold them; the texts are cut to their fields.
void placeSongFields(QByteArray &bytes, const QByteArray &model, const QByteArray &name, char infoFlag = 1);

// A song information file as a recorder writes it: "BR SONG INFORMATION",
// "SI02" at 28, the fields, zeros elsewhere; 512 bytes.
QByteArray recorderSongInfo(const QByteArray &model, const QByteArray &name);

// The card's disk information file (ROLAND/BR0/diskinf2.br0):
// "BR DISK INFORMATION", the volume label at 32, zeros; 64 bytes.
inline constexpr char DiskInfoName[] = "diskinf2.br0";
QByteArray diskInfo(const QByteArray &label);

// Corvane's title file (SongInfo.dat): the header "RAvU0.92", then the title
// bytes as they are (Windows-1252 on a real card).
inline constexpr char TitleFileName[] = "SongInfo.dat";
QByteArray titleFile(const QByteArray &title);

// The name of the nth take of a song, counting from 1: TAKE0001.BR0.
QString takeName(int n);

}  // namespace CardLayout
