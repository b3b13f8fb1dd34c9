// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/Staging.h"

#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/FolderCopier.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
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

QString withoutTrailingSeparator(const QString &folder)
{
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed;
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

bool StagingFolder::create()
{
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        const QString path = m_parent + u'/' + newStagingName(m_place);
        if (!CreateDir(path)) {
            if (FileCopy::pathTaken(FileCopy::toNative(path)))
                continue;  // a name drawn twice: draw again
            return false;
        }
        if (m_lock.lock(FileCopy::toNative(path)) != FileCopy::FolderLock::State::Locked) {
            RemoveFolderTree(path);
            return false;
        }
        m_path = path;
        return true;
    }
    return false;
}

Failure StagingFolder::commit(const QString &finalPath)
{
    if (Failure failure = FileCopy::renameNoReplace(FileCopy::toNative(m_path), FileCopy::toNative(finalPath)))
        return failure;
    m_committed = true;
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
    if (m_committed || m_path.isEmpty())
        return true;
    const bool removed = RemoveFolderTree(m_path);
    if (removed) {
        m_lock.unlock();
        m_path.clear();
    }
    return removed;
}

QString StagingFolder::asFinal(const QString &text, const QString &finalPath) const
{
    if (m_path.isEmpty())
        return text;
    QString result = text;
    result.replace(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(finalPath));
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
