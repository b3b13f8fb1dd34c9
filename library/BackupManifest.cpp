// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/BackupManifest.h"
#include "library/BackupManifestInternal.h"

#include "platform/FileCopy.h"
#include "platform/FolderListing.h"
#include "platform/Xxh3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A manifest lists some dozens of files; anything far larger is not one,
// and reading it whole could stall a scan.
constexpr qint64 MaxManifestBytes = qint64(8) << 20;
constexpr qint64 ChecksumBlock = qint64(1) << 20;

// The largest size a manifest may give: a double holds every whole number
// up to it exactly, and a file is never that large.
constexpr double MaxFileSize = 9007199254740992.0;  // 2^53

// A number as short as it can be written and still read back the same:
// 1.0000001 stays 1.0000001, 1e300 is 1e+300, 3 is 3.
QString numberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime timeOf(const QJsonValue &value)
{
    return BackupManifestInternal::manifestTime(value.toString().toUtf8());
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

QString ChecksumText(quint64 checksum)
{
    return QStringLiteral("%1").arg(checksum, 16, 16, QLatin1Char('0'));
}

bool BackupManifest::isRescued() const
{
    return format == BackupManifestRescuedFormat || filesWithUnreadable() > 0;
}

qint64 BackupManifest::unreadableBytes() const
{
    qint64 bytes = 0;
    for (const ManifestFile &file : files)
        for (const FileCopy::LostRange &range : file.unreadable)
            bytes += range.length;
    return bytes;
}

int BackupManifest::filesWithUnreadable() const
{
    return int(
        std::count_if(files.begin(), files.end(), [](const ManifestFile &file) { return !file.unreadable.empty(); }));
}

QByteArray BackupManifest::toJson() const
{
    QJsonArray fileArray;
    for (const ManifestFile &file : files) {
        QJsonObject entry{
            {QStringLiteral("path"), file.path},
            {QStringLiteral("size"), double(file.size)},
            {QStringLiteral("modified"), timeText(file.modified)},
        };
        // A checksum needs all 64 bits, which a JSON number (a double) does not keep.
        if (file.isLink)
            entry.insert(QStringLiteral("link"), true);
        else
            entry.insert(QStringLiteral("xxh3"), ChecksumText(file.xxh3));
        if (!file.unreadable.empty()) {
            QJsonArray ranges;
            for (const FileCopy::LostRange &range : file.unreadable)
                ranges.append(QJsonArray{double(range.offset), double(range.length)});
            entry.insert(QStringLiteral("unreadable"), ranges);
        }
        fileArray.append(entry);
    }
    QJsonObject song{{QStringLiteral("folder"), songFolder},
                     {QStringLiteral("name"), songName},
                     {QStringLiteral("title"), songTitle}};
    // Added after the first manifests; readers that do not know the field
    // pass over it, and a manifest without it reads as it did.
    if (!sample.isEmpty())
        song.insert(
            QStringLiteral("sample"),
            QJsonObject{{QStringLiteral("path"), sample.path}, {QStringLiteral("xxh3"), ChecksumText(sample.xxh3)}});
    // Whatever `format` says, a backup with unreadable bytes is written in
    // the format older versions refuse.
    const QJsonObject root{
        {QStringLiteral("format"), isRescued() ? BackupManifestRescuedFormat : BackupManifestFormat},
        {QStringLiteral("created"), timeText(created)},
        {QStringLiteral("card"),
         QJsonObject{{QStringLiteral("label"), cardLabel},
                     {QStringLiteral("model"), cardModel},
                     {QStringLiteral("serial"), cardSerial}}},
        {QStringLiteral("song"), song},
        {QStringLiteral("files"), fileArray},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool BackupManifest::fromJson(const QByteArray &json, BackupManifest &manifest, QString *error)
{
    return BackupManifestInternal::readQuickly(json, manifest)
        || BackupManifestInternal::readGenerally(json, manifest, error);
}

namespace {

bool formatKnown(double format, int newestFormat)
{
    return format == double(BackupManifestFormat)
        || (format == double(BackupManifestRescuedFormat) && newestFormat >= BackupManifestRescuedFormat);
}

// The "unreadable" ranges of a file entry: pairs of whole numbers inside the
// file, in order, not overlapping. False for anything else.
bool readRanges(const QJsonValue &value, qint64 size, std::vector<FileCopy::LostRange> &ranges)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    qint64 end = 0;
    for (const QJsonValue &pair : value.toArray()) {
        const QJsonArray numbers = pair.toArray();
        if (numbers.size() != 2)
            return false;
        const double offset = numbers[0].toDouble(-1);
        const double length = numbers[1].toDouble(-1);
        if (!(offset >= end && length > 0 && std::floor(offset) == offset && std::floor(length) == length
              && offset + length <= double(size)))
            return false;
        ranges.push_back(FileCopy::LostRange{qint64(offset), qint64(length)});
        end = qint64(offset + length);
    }
    return true;
}

// A sample that cannot be read is no evidence: the song is then treated
// as one whose backup has no sample.
ManifestSample sampleOf(const QJsonObject &sample)
{
    ManifestSample read;
    bool sampleRead = false;
    read.xxh3 = sample.value(QStringLiteral("xxh3")).toString().toULongLong(&sampleRead, 16);
    read.path = sampleRead ? sample.value(QStringLiteral("path")).toString() : QString();
    // The sampled file is read on the card: its path must stay inside the song.
    const QString cleanedSample = QDir::cleanPath(read.path);
    if (cleanedSample != read.path || cleanedSample.startsWith(QLatin1String("../"))
        || cleanedSample == QLatin1String("..") || cleanedSample == QLatin1String(".")
        || QDir::isAbsolutePath(cleanedSample))
        read.path.clear();
    if (read.path.isEmpty())
        read.xxh3 = 0;
    return read;
}

QString rangesRefusal(const QString &path)
{
    //: %1 is a file's path inside the backup.
    return QCoreApplication::translate("BackupManifest",
                                       "It lists unreadable bytes of the file \"%1\" that the file does not have")
        .arg(path);
}

}  // namespace

bool BackupManifestInternal::readGenerally(const QByteArray &json, BackupManifest &manifest, QString *error,
                                           int newestFormat)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        //: %1 is the JSON parser's own description of the fault.
        return fail(
            error,
            QCoreApplication::translate("BackupManifest", "It is not valid JSON (%1)").arg(parseError.errorString()));
    if (!document.isObject())
        return fail(error, QCoreApplication::translate("BackupManifest", "It is not a backup manifest"));
    const QJsonObject root = document.object();
    const QJsonValue formatValue = root.value(QStringLiteral("format"));
    if (!formatValue.isDouble())
        return fail(error, QCoreApplication::translate("BackupManifest", "It is not a backup manifest"));
    // A later format may mean something else by the same fields. The number
    // is given as written (as closely as a double keeps it), never rounded
    // into a format this version does read.
    if (!formatKnown(formatValue.toDouble(), newestFormat))
        //: %1 is the manifest's format number.
        return fail(
            error,
            QCoreApplication::translate("BackupManifest", "Its format %1 is not one this version of Corvane reads")
                .arg(numberText(formatValue.toDouble())));
    const QJsonValue filesValue = root.value(QStringLiteral("files"));
    if (!filesValue.isArray())
        return fail(error, QCoreApplication::translate("BackupManifest", "It lists no files"));

    BackupManifest read;
    read.format = formatValue.toInt();
    read.created = timeOf(root.value(QStringLiteral("created")));
    const QJsonObject card = root.value(QStringLiteral("card")).toObject();
    read.cardLabel = card.value(QStringLiteral("label")).toString();
    read.cardModel = card.value(QStringLiteral("model")).toString();
    read.cardSerial = card.value(QStringLiteral("serial")).toString();
    const QJsonObject song = root.value(QStringLiteral("song")).toObject();
    read.songFolder = song.value(QStringLiteral("folder")).toString();
    read.songName = song.value(QStringLiteral("name")).toString();
    read.songTitle = song.value(QStringLiteral("title")).toString();
    read.sample = sampleOf(song.value(QStringLiteral("sample")).toObject());
    for (const QJsonValue &value : filesValue.toArray()) {
        const QJsonObject entry = value.toObject();
        ManifestFile file;
        file.path = entry.value(QStringLiteral("path")).toString();
        const QJsonValue size = entry.value(QStringLiteral("size"));
        // A path that leads out of BR must never be followed by a check.
        const QString cleaned = QDir::cleanPath(file.path);
        if (file.path.isEmpty() || !size.isDouble() || cleaned != file.path || cleaned.startsWith(QLatin1String("../"))
            || cleaned == QLatin1String("..") || QDir::isAbsolutePath(cleaned))
            return fail(error,
                        QCoreApplication::translate("BackupManifest", "It lists a file it does not describe properly"));
        // Only a whole number of bytes that a file can have; anything else
        // would be turned into some other number by the conversion.
        const double bytes = size.toDouble();
        if (!(bytes >= 0 && bytes <= MaxFileSize && std::floor(bytes) == bytes))
            //: %1 is a file's path inside the backup, %2 the size (a number) the manifest gives it.
            return fail(
                error,
                QCoreApplication::translate("BackupManifest",
                                            "It lists the file \"%1\" with the size %2, which is not a whole number "
                                            "of bytes that a file can have")
                    .arg(file.path, numberText(bytes)));
        file.size = qint64(bytes);
        file.modified = timeOf(entry.value(QStringLiteral("modified")));
        file.isLink = entry.value(QStringLiteral("link")).toBool(false);
        if (!file.isLink) {
            bool ok = false;
            file.xxh3 = entry.value(QStringLiteral("xxh3")).toString().toULongLong(&ok, 16);
            if (!ok)
                return fail(error, QCoreApplication::translate("BackupManifest", "It lists a file without a checksum"));
        }
        if (!readRanges(entry.value(QStringLiteral("unreadable")), file.size, file.unreadable))
            return fail(error, rangesRefusal(file.path));
        read.files.push_back(std::move(file));
    }
    manifest = std::move(read);
    return true;
}

namespace {

// The manifest's bytes from a listing of the backup folder; Missing when it
// holds none, Read when `bytes` holds them.
ManifestStatus readListedManifest(const FolderListing &folder, QByteArray &bytes, qint64 &size, QString *error)
{
    const FolderEntry *entry = folder.find(QLatin1String(BackupManifestName));
    if (!entry)
        return ManifestStatus::Missing;
    if (entry->isDir || entry->isSymLink
        || !ReadFileStart(folder.nativePathOf(*entry), MaxManifestBytes + 1, bytes, &size)) {
        fail(error, QCoreApplication::translate("BackupManifest", "It is not a regular file that can be read"));
        return ManifestStatus::Unreadable;
    }
    return ManifestStatus::Read;
}

ManifestStatus parseManifest(const QByteArray &bytes, qint64 size, BackupManifest &manifest, QString *error)
{
    if (size > MaxManifestBytes) {
        fail(error, QCoreApplication::translate("BackupManifest", "It is far too large to be a backup manifest"));
        return ManifestStatus::Unreadable;
    }
    if (!BackupManifest::fromJson(bytes, manifest, error))
        return ManifestStatus::Unreadable;
    return ManifestStatus::Read;
}

}  // namespace

ManifestStatus ReadBackupManifest(const QString &backupFolder, BackupManifest &manifest, QString *error)
{
    QByteArray bytes;
    qint64 size = 0;
    // The name as Corvane writes it wins over one in another case, and a
    // regular file of that name is read at once (never through a link);
    // only otherwise is the folder listed to look further.
    if (!ReadFileStart(IncludeTrailingPathDelimiter(backupFolder) + QLatin1String(BackupManifestName),
                       MaxManifestBytes + 1, bytes, &size)) {
        const ManifestStatus listed =
            readListedManifest(FolderListing(backupFolder, FolderListing::Times::Skip), bytes, size, error);
        if (listed != ManifestStatus::Read)
            return listed;
    }
    return parseManifest(bytes, size, manifest, error);
}

ManifestStatus ReadBackupManifest(const FolderListing &backupFolder, BackupManifest &manifest, QString *error)
{
    QByteArray bytes;
    qint64 size = 0;
    const QByteArray direct = backupFolder.nativeFolder() + QByteArray(BackupManifestName);
    if (!ReadFileStart(direct, MaxManifestBytes + 1, bytes, &size)) {
        const ManifestStatus listed = readListedManifest(backupFolder, bytes, size, error);
        if (listed != ManifestStatus::Read)
            return listed;
    }
    return parseManifest(bytes, size, manifest, error);
}

bool WriteBackupManifest(const QString &backupFolder, const BackupManifest &manifest, QString *error)
{
    const QString path = IncludeTrailingPathDelimiter(backupFolder) + QLatin1String(BackupManifestName);
    QFile file(path);
    // NewOnly: never through a link or over a file that is already there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, file.errorString());
    const QByteArray json = manifest.toJson();
    if (file.write(json) != json.size() || !file.flush())
        return fail(error, file.errorString());
    file.close();
    // The manifest must be on the medium before the backup gets its name:
    // a backup is never listed without it.
    if (const FileCopy::Failure failure = FileCopy::syncFile(FileCopy::toNative(path)); failure.failed())
        return fail(error, failure.errorText);
    if (const FileCopy::Failure failure =
            FileCopy::syncFolder(FileCopy::toNative(ExcludeTrailingPathDelimiter(backupFolder)));
        failure.failed())
        return fail(error, failure.errorText);
    return true;
}

bool FileChecksum(const QString &path, quint64 &checksum, qint64 &size, QString *error,
                  const std::function<bool(qint64)> &stop)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return fail(error, QCoreApplication::translate("BackupManifest", "Is a symbolic link"));
    if (!info.exists())
        return fail(error, QCoreApplication::translate("BackupManifest", "No such file or directory"));
    if (!info.isFile())
        return fail(error, QCoreApplication::translate("BackupManifest", "Not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> hash(XXH3_createState(), &XXH3_freeState);
    if (!hash)
        return fail(error, QCoreApplication::translate("BackupManifest", "There is not enough memory"));
    XXH3_64bits_reset(hash.get());
    QByteArray block(ChecksumBlock, Qt::Uninitialized);
    qint64 read = 0;
    for (;;) {
        if (stop && stop(read)) {
            if (error)
                error->clear();
            return false;
        }
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            return fail(error, file.errorString());
        if (got == 0)
            break;
        XXH3_64bits_update(hash.get(), block.constData(), size_t(got));
        read += got;
        FileCopy::countContentBytesRead(got);
    }
    checksum = XXH3_64bits_digest(hash.get());
    size = read;
    return true;
}
