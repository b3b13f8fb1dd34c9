// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/Staging.h"

#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/FolderCopier.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

using FileCopy::Failure;

namespace {

constexpr int CreateAttempts = 16;

// FAT keeps long names, but the card's name stays short and plain: letters,
// digits, "-" and ".", and it cannot match "SONG*.BR0".
QString newStagingName(StagingPlace place)
{
    QRandomGenerator *random = QRandomGenerator::system();
    if (place == StagingPlace::Library)
        return QStringLiteral(".corvane-staging-%1").arg(random->generate64(), 16, 16, QLatin1Char('0'));
    return QStringLiteral("CORVANE-STAGING-%1.TMP").arg(random->generate(), 8, 16, QLatin1Char('0')).toUpper();
}

// The folder inside the staging folder that receives the copy.
constexpr char ContentFolderName[] = "copy";

QString withoutTrailingSeparator(const QString &folder)
{
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed;
}

// The marker says "a transfer of Corvane made this folder"; it is written
// before anything is copied, so every leftover of a cut-off transfer has it.
Failure writeMarker(const QString &stagingPath)
{
    const QString path = stagingPath + u'/' + QLatin1String(StagingMarkerName);
    QFile marker(path);
    if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || marker.write("Corvane copies a song here. A folder left behind by a copy that was cut off; "
                        "Corvane removes it.\n") < 0
        || !marker.flush())
        return Failure{path, marker.errorString()};
    return {};
}

bool holdsMarker(const FileCopy::NativePath &stagingPath)
{
    std::vector<FileCopy::Entry> entries;
    if (FileCopy::listFolder(stagingPath, entries))
        return false;
    return std::any_of(entries.cbegin(), entries.cend(), [](const FileCopy::Entry &entry) {
        return entry.kind == FileCopy::EntryKind::File && entry.name == FileCopy::toNative(QLatin1String(StagingMarkerName));
    });
}

}  // namespace

bool IsStagingName(const QString &name, StagingPlace place)
{
    static const QRegularExpression library(QStringLiteral("^\\.corvane-staging-[0-9a-f]{16}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression card(QStringLiteral("^CORVANE-STAGING-[0-9A-F]{8}\\.TMP$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return (place == StagingPlace::Library ? library : card).match(name).hasMatch();
}

StagingFolder::StagingFolder(StagingPlace place, QString parentFolder)
    : m_place(place), m_parent(withoutTrailingSeparator(parentFolder))
{
}

StagingFolder::~StagingFolder()
{
    remove();
}

bool StagingFolder::create(Failure *failure)
{
    Failure failed;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        const QString path = m_parent + u'/' + newStagingName(m_place);
        const FileCopy::NativePath nativePath = FileCopy::toNative(path);
        if (FileCopy::pathTaken(nativePath))
            continue;  // a name drawn twice: draw again
        if ((failed = FileCopy::makeFolder(nativePath)))
            break;
        if (m_lock.lock(nativePath) != FileCopy::FolderLock::State::Locked) {
            failed = Failure{path, QStringLiteral("The folder could not be locked")};
            RemoveFolderTree(path);
            break;
        }
        const QString content = path + u'/' + QLatin1String(ContentFolderName);
        if ((failed = writeMarker(path)) || (failed = FileCopy::makeFolder(FileCopy::toNative(content)))) {
            m_lock.unlock();
            RemoveFolderTree(path);
            break;
        }
        m_stagingPath = path;
        m_contentPath = content;
        return true;
    }
    if (!failed)
        failed = Failure{m_parent, QStringLiteral("No free name for a new folder")};
    if (failure)
        *failure = failed;
    return false;
}

Failure StagingFolder::checkName(const QString &name) const
{
    // Made inside the staging folder: a crash now leaves it where the next
    // start removes it.
    const FileCopy::NativePath probe = FileCopy::join(FileCopy::toNative(m_stagingPath), FileCopy::toNative(name));
    if (Failure failure = FileCopy::makeFolder(probe))
        return failure;
    FileCopy::removeTree(probe);
    return {};
}

Failure StagingFolder::commit(const QString &finalPath)
{
    if (Failure failure = FileCopy::renameNoReplace(FileCopy::toNative(m_contentPath), FileCopy::toNative(finalPath)))
        return failure;
    m_committed = true;
    // What is left is the marker in an empty folder; a leftover of it is
    // removed like any other.
    RemoveFolderTree(m_stagingPath);
    m_lock.unlock();
    if (Failure failure = FileCopy::syncFolder(FileCopy::toNative(m_parent))) {
        // The new name may not survive a pulled plug: not a finished copy.
        RemoveFolderTree(finalPath);
        return failure;
    }
    return {};
}

bool StagingFolder::remove()
{
    if (m_committed || m_stagingPath.isEmpty())
        return true;
    RemoveFolderTree(m_stagingPath);
    // A folder that cannot be seen is not known to be gone: a card pulled
    // out takes its folders with it, and brings them back when it returns.
    if (FileCopy::checkFolder(FileCopy::toNative(m_parent)) || FileCopy::pathTaken(FileCopy::toNative(m_stagingPath)))
        return false;
    m_lock.unlock();
    m_stagingPath.clear();
    m_contentPath.clear();
    return true;
}

QString StagingFolder::asFinal(const QString &text, const QString &finalPath) const
{
    if (m_contentPath.isEmpty())
        return text;
    QString result = text;
    result.replace(QDir::toNativeSeparators(m_contentPath), QDir::toNativeSeparators(finalPath));
    return result;
}

int RemoveStagingLeftovers(const QString &folder, StagingPlace place)
{
    const FileCopy::NativePath nativeFolder = FileCopy::toNative(withoutTrailingSeparator(folder));
    std::vector<FileCopy::Entry> entries;
    FileCopy::listFolder(nativeFolder, entries);
    int removed = 0;
    for (const FileCopy::Entry &entry : entries) {
        // A link never counts, whatever its name: it may lead anywhere.
        if (entry.kind != FileCopy::EntryKind::Folder || !IsStagingName(FileCopy::fromNative(entry.name), place))
            continue;
        const FileCopy::NativePath path = FileCopy::join(nativeFolder, entry.name);
        if (!holdsMarker(path))
            continue;  // named like ours, but not made by a transfer
        FileCopy::FolderLock lock;
        if (lock.lock(path) != FileCopy::FolderLock::State::Locked)
            continue;  // a transfer of another Corvane is at work in it
        if (FileCopy::removeTree(path))
            ++removed;
    }
    if (removed > 0)
        FileCopy::syncFolder(nativeFolder);
    return removed;
}

void RemoveTransferLeftovers(const QString &libraryDir, const QString &cardRoot)
{
    if (!libraryDir.isEmpty())
        RemoveStagingLeftovers(libraryDir, StagingPlace::Library);
    if (!cardRoot.isEmpty())
        RemoveStagingLeftovers(ResolvePath(cardRoot, QStringLiteral("Roland/BR0")), StagingPlace::Card);
}
