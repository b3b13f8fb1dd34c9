// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class FolderListing;
class MessagePresenter;

// Byte layouts of the files of a song folder that Corvane reads or writes.
namespace SongInfoLayout {
// Song information file ("songinf2.br0", else "SONGINFO.BR0"): the first
// 468 bytes are read, in two reads of 48 and 420 bytes.
inline constexpr int FirstReadLength = 48;
inline constexpr int SecondReadLength = 420;
inline constexpr int ReadLength = FirstReadLength + SecondReadLength;  // 468
inline constexpr int InfoTagOffset = 28, InfoTagLength = 4;            // kept, not interpreted
inline constexpr int ModelTextOffset = 32, ModelTextLength = 7;        // ASCII, e.g. "BR-900"
inline constexpr int SongNameOffset = 48, SongNameLength = 8;          // ASCII, blank padded
inline constexpr int InfoFlagOffset = 80;                              // zero or nonzero
inline constexpr char PreferredName[] = "songinf2.br0";
inline constexpr char FallbackName[] = "SONGINFO.BR0";
}  // namespace SongInfoLayout

namespace DiskInfoLayout {
// "diskinf2.br0" in the songs folder: 48 + 8 bytes read, not interpreted.
inline constexpr char FileName[] = "diskinf2.br0";
inline constexpr int FirstReadLength = 48;
inline constexpr int SecondReadLength = 8;
inline constexpr int ReadLength = FirstReadLength + SecondReadLength;  // 56
}  // namespace DiskInfoLayout

namespace SongTitleLayout {
// "SongInfo.dat", Corvane's own title file: an 8-byte header "RAvU" + the
// version text, then the title in Windows-1252, no terminator. The version
// is written over the last four characters of the template.
inline constexpr char FileName[] = "SongInfo.dat";
inline constexpr char HeaderTemplate[] = "RAvUx.xx";
inline constexpr int HeaderLength = 8;
// The most title bytes read: a card can hold a title file of any size, and
// reading it whole at every scan would stall the program. Corvane's title box
// takes at most 32767 characters (one byte each), so no title it wrote is cut.
inline constexpr int MaxTitleLength = 32768;
}  // namespace SongTitleLayout

// Model-telling files beside the song information file.
namespace ModelFiles {
inline constexpr char SongPrm[] = "SONGPRM.BR1";
inline constexpr char Effects3[] = "EFFECTS3.BR1";
inline constexpr char Arrange3[] = "ARRANGE3.BR1";
inline constexpr char Effects2[] = "EFFECTS2.BR0";
inline constexpr qint64 Effects2SizeOfBR600 = 24672;
}  // namespace ModelFiles

// The bytes of a field up to the first NUL, at most `width` bytes, as ASCII
// (Latin-1) text. Nothing trimmed.
QString FixedText(const char *bytes, int width);
QString FixedText(const QByteArray &buffer, int offset, int width);

// The song information file of a song folder: "songinf2.br0" when the folder
// holds a file of that name, else "SONGINFO.BR0" (both looked up without
// regard to case). Returns the path as spelled on disk, or the fallback path
// when neither exists.
QString SongInfoFilePath(const FolderListing &songFolder);

// Reads the first 468 bytes of a song information file into a zero-filled
// buffer (a short file leaves the rest zero). Returns false, and an all-zero
// buffer, when the file cannot be opened or is not a regular file (a link,
// a pipe or a device counts as unreadable).
bool ReadSongInfoBytes(const QString &path, QByteArray &buffer);
// The same for the song information file of a listed song folder; false
// when it has none.
bool ReadSongInfoBytes(const FolderListing &songFolder, QByteArray &buffer);

// The song name (offsets 48..55, up to the first NUL, untrimmed); "" when the
// folder does not exist; "0" after telling `messages` "Couldn't open songinfo
// file in <folder>" when the song information file cannot be opened.
QString ReadSongName(const QString &folder, MessagePresenter &messages);

// Writes the trimmed name, blank-padded or cut to 8 bytes, at offset 48 of
// the folder's song information file; every other byte stays. Shows nothing.
// Returns whether the 8 bytes were written; on failure `errorText` (when
// given) gets the system's reason ("Read-only file system", ...). Writes only
// a regular file directly inside `folder`: a song information file that is a
// symbolic link ("Is a symbolic link"), a pipe or a device ("Not a regular
// file") is refused, so that a crafted backup cannot change another file.
bool WriteSongName(const QString &name, const QString &folder, QString *errorText = nullptr);

// The distinct characters of `name`, in order of first appearance, that the
// recorder's 8-byte ASCII song name field cannot show: anything outside
// printable ASCII (0x20..0x7E). Empty when the whole name can be stored.
QString CharactersNotStorableInSongName(const QString &name);

// The title of the folder's SongInfo.dat (bytes after the 8-byte header,
// Windows-1252), untrimmed; "" when there is none or it is not a regular file
// (a link, a pipe). At most SongTitleLayout::MaxTitleLength bytes are read.
QString ReadSongTitle(const QString &folder);
// The same on a listing already read.
QString ReadSongTitle(const FolderListing &songFolder);

// Writes SongInfo.dat whole: header "RAvU0.92" then the title in
// Windows-1252 ("?" for characters it cannot encode). Shows nothing. Returns
// whether the file was written completely; on failure `errorText` (when
// given) gets the system's reason ("No space left on device", ...). Like
// WriteSongName it writes only a regular file directly inside `folder`,
// never through a link.
bool WriteSongTitle(const QString &folder, const QString &title, QString *errorText = nullptr);
// The bytes of the SongInfo.dat that WriteSongTitle writes for `title`.
qint64 SongTitleFileSize(const QString &title);

// The distinct characters of `title`, in order of first appearance, that
// Windows-1252 cannot encode (WriteSongTitle would store "?" for them).
// Empty when the whole title can be stored.
QString CharactersNotStorableInTitle(const QString &title);

// The text naming the model that created the song folder: the model text of
// its song information file, with "BR-900" told apart by the files beside it
// ("Micro BR", "BR-600", "BR-900", "BR-900/600"); "???" without a song
// information file.
QString DetectCreatedWith(const QString &folder);
// The same on a listing already read, so that a scan lists each folder once.
QString DetectCreatedWith(const FolderListing &songFolder);
// The same from song information bytes already read (ReadSongInfoBytes), so
// that a scan opens the song information file once.
QString DetectCreatedWith(const FolderListing &songFolder, const QByteArray &songInfo);
