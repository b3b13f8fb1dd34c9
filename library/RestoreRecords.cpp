// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/RestoreRecords.h"

#include "common/TextHelpers.h"
#include "library/BackupManifestInternal.h"
#include "library/SongSample.h"
#include "platform/FileCopy.h"
#include "platform/FolderListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Keeps a small JSON file of past restores beside a backup. RecordOfRestoredSong describes a song
// as it now lies on the card, and AddRestoreRecord merges that description into the records
// ReadRestoreRecords returns, then writes the whole set anew. toJson and fromJson are the two
// halves of the stored form, so a key changed in one must change in the other. Reading is strict
// per record: one that fails a check is dropped, and the others are still used.
constexpr int RecordsFormat = 1;
// A record is some dozens of lines; a file far larger is not Corvane's.
constexpr qint64 MaxRecordsBytes = qint64(4) << 20;
// The newest records are kept: a backup restored more often than this has
// its oldest restores forgotten, which costs only a "changed" state.
constexpr size_t MaxRecords = 64;

QString recordsPath(const QString &backupFolder)
{
    return IncludeTrailingPathDelimiter(backupFolder) + QLatin1String(RestoreRecordsName);
}

// The stored form is UTC with milliseconds, so 0 becomes "1970-01-01T00:00:00.000Z" whatever the
// computer's time zone.
QString timeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

bool isInsideSong(const QString &path)
{
    // A path must already be in its cleaned form, so "a/../b", "a//b" and "a/" are refused because
    // cleaning changes them. "../x", ".." and "." survive cleaning unchanged and therefore need
    // tests of their own.
    const QString cleaned = QDir::cleanPath(path);
    return !path.isEmpty() && cleaned == path && !cleaned.startsWith(QLatin1String("../"))
        && cleaned != QLatin1String("..") && cleaned != QLatin1String(".") && !QDir::isAbsolutePath(cleaned);
}

QJsonObject toJson(const RestoreRecord &record)
{
    QJsonArray files;
    for (const RestoredFile &file : record.files) {
        // JSON numbers are doubles, which is why the size is converted here and checked against a
        // range in fromJson.
        QJsonObject entry{{QStringLiteral("path"), file.path},
                          {QStringLiteral("size"), double(file.size)},
                          {QStringLiteral("modified"), file.hasTime ? timeText(file.modifiedMs) : QString()}};
        if (file.isLink)
            entry.insert(QStringLiteral("link"), true);
        files.append(entry);
    }
    QJsonObject object{{QStringLiteral("restored"), record.restored.toUTC().toString(Qt::ISODateWithMs)},
                       {QStringLiteral("card"), QJsonObject{{QStringLiteral("serial"), record.cardSerial}}},
                       {QStringLiteral("slot"), record.slot},
                       {QStringLiteral("files"), files}};
    // The sample is left out when there is none; fromJson refuses a record without one.
    if (!record.sample.isEmpty())
        object.insert(QStringLiteral("sample"),
                      QJsonObject{{QStringLiteral("path"), record.sample.path},
                                  {QStringLiteral("xxh3"), ChecksumText(record.sample.xxh3)}});
    return object;
}

// Fills `record` as it goes and appends to its files, so it needs a fresh record, and a record it
// returned false for is only partly filled. The restore time and the card's serial are taken as
// they come and refuse nothing.
bool fromJson(const QJsonObject &object, RestoreRecord &record)
{
    record.restored =
        BackupManifestInternal::manifestTime(object.value(QStringLiteral("restored")).toString().toUtf8());
    record.cardSerial = object.value(QStringLiteral("card")).toObject().value(QStringLiteral("serial")).toString();
    record.slot = object.value(QStringLiteral("slot")).toString();
    const QJsonObject sample = object.value(QStringLiteral("sample")).toObject();
    bool sampleRead = false;
    // Read as hexadecimal; a missing or malformed checksum clears `sampleRead`. The checksum and
    // the path are only of use together, so one bad half resets the whole sample.
    record.sample.xxh3 = sample.value(QStringLiteral("xxh3")).toString().toULongLong(&sampleRead, 16);
    record.sample.path = sample.value(QStringLiteral("path")).toString();
    if (!sampleRead || !isInsideSong(record.sample.path))
        record.sample = {};
    // A record that does not say where the song went and what it holds
    // ties nothing.
    if (record.slot.isEmpty() || record.slot.contains(u'/') || record.sample.isEmpty())
        return false;
    for (const QJsonValue &value : object.value(QStringLiteral("files")).toArray()) {
        const QJsonObject entry = value.toObject();
        RestoredFile file;
        file.path = entry.value(QStringLiteral("path")).toString();
        // A missing or non-numeric size becomes -1 and fails the range test. The upper bound is
        // 2^53, up to which a double holds each whole number exactly. One bad entry refuses the
        // whole record, since a partial file list would not describe the song.
        const double size = entry.value(QStringLiteral("size")).toDouble(-1);
        if (!isInsideSong(file.path) || !(size >= 0 && size <= 9007199254740992.0))
            return false;
        file.size = qint64(size);
        const QDateTime modified =
            BackupManifestInternal::manifestTime(entry.value(QStringLiteral("modified")).toString().toUtf8());
        // A time that cannot be read is no reason to refuse the entry: it counts as a file without
        // a known time, which is also how toJson's empty text is meant.
        file.hasTime = modified.isValid();
        file.modifiedMs = file.hasTime ? modified.toMSecsSinceEpoch() : 0;
        file.isLink = entry.value(QStringLiteral("link")).toBool(false);
        record.files.push_back(std::move(file));
    }
    return !record.files.empty();
}

// Walks the folders depth first and appends files only, so an empty folder leaves no trace. The
// prefix grows on the way down: "" at the top, then "TAKES/", giving paths such as "TAKES/a.wav".
void listSong(const FolderListing &folder, const QString &prefix, std::vector<RestoredFile> &files)
{
    for (const FolderEntry &entry : folder.entries()) {
        const QString path = prefix + entry.name;
        if (entry.isDir) {
            listSong(FolderListing(folder, entry, FolderListing::Times::Epoch), path + u'/', files);
            continue;
        }
        files.push_back(RestoredFile{path, entry.size, entry.modifiedMs, entry.hasModifiedMs, entry.isSymLink});
    }
}

}  // namespace

std::vector<RestoreRecord> ReadRestoreRecords(const QString &backupFolder)
{
    std::vector<RestoreRecord> records;
    QByteArray bytes;
    qint64 size = 0;
    // One byte more than the limit is asked for, so a file of 4194305 bytes can be told from one
    // of exactly 4194304, which is still accepted.
    if (!ReadFileStart(recordsPath(backupFolder), MaxRecordsBytes + 1, bytes, &size) || size > MaxRecordsBytes)
        return records;
    // Damaged JSON gives an empty object, whose format reads as 0, so it ends at the same test as
    // a file of another format.
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (root.value(QStringLiteral("format")).toInt() != RecordsFormat)
        return records;
    for (const QJsonValue &value : root.value(QStringLiteral("restores")).toArray()) {
        RestoreRecord record;
        if (fromJson(value.toObject(), record))
            records.push_back(std::move(record));
    }
    return records;
}

bool RecordOfRestoredSong(const QString &songFolder, const QString &cardSerial, RestoreRecord &record, QString *error)
{
    // Start from an empty record, because listSong appends to the files already there.
    record = RestoreRecord{};
    record.restored = QDateTime::currentDateTimeUtc();
    record.cardSerial = cardSerial;
    record.slot = QDir(ExcludeTrailingPathDelimiter(songFolder)).dirName();
    const FolderListing folder(songFolder, FolderListing::Times::Epoch);
    if (!folder.isValid()) {
        if (error)
            *error = QCoreApplication::translate("BackupManifest", "No such file or directory");
        return false;
    }
    listSong(folder, QString(), record.files);
    // The lower-case path is only the key for the choice. The result points into `record.files`,
    // so that vector must not change while `sampled` is in use.
    const RestoredFile *sampled = SongSample::sampledFile(
        record.files, [](const RestoredFile &file) { return file.path.toLower(); },
        [](const RestoredFile &file) { return file.size; }, [](const RestoredFile &file) { return file.isLink; });
    if (!sampled) {
        if (error)
            //: Why a restored song's record cannot be made.
            *error = QCoreApplication::translate("SongStates", "The song holds no file");
        return false;
    }
    record.sample.path = sampled->path;
    return SongSample::readFile(IncludeTrailingPathDelimiter(songFolder) + sampled->path, record.sample.xxh3, error);
}

bool AddRestoreRecord(const QString &backupFolder, const RestoreRecord &record, QString *error)
{
    std::vector<RestoreRecord> records = ReadRestoreRecords(backupFolder);
    // Slot names match without regard to case, serials exactly. Restores to cards with an empty
    // serial therefore replace one another when the slot is the same.
    const auto sameSlot = [&](const RestoreRecord &old) {
        return old.slot.compare(record.slot, Qt::CaseInsensitive) == 0 && old.cardSerial == record.cardSerial;
    };
    // Removing the old record before appending keeps the list ordered from oldest to newest
    // restore, on which the trimming below relies: with 65 records, the first one goes.
    records.erase(std::remove_if(records.begin(), records.end(), sameSlot), records.end());
    records.push_back(record);
    if (records.size() > MaxRecords)
        records.erase(records.begin(), records.end() - MaxRecords);
    QJsonArray restores;
    for (const RestoreRecord &kept : records)
        restores.append(toJson(kept));
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("format"), RecordsFormat}, {QStringLiteral("restores"), restores}})
            .toJson(QJsonDocument::Indented);

    const FileCopy::NativePath folder = FileCopy::toNative(ExcludeTrailingPathDelimiter(backupFolder));
    FileCopy::FolderTime before;
    // Taken before QSaveFile opens, since making its temporary file in the folder already changes
    // the folder's time.
    const bool timeKnown = !FileCopy::folderTime(folder, before).failed();
    QSaveFile file(recordsPath(backupFolder));
    // A short write counts as a failure and skips the commit, so the previous records file stays
    // in place.
    bool written = file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    // This has to follow the commit, whose rename changes the folder's time once more.
    if (timeKnown)
        FileCopy::setFolderTime(folder, before);
    return written;
}
