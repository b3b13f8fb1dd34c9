// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/Staging.h"

#include "card/CardInfo.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "transfer/FolderCopier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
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

// The marker says "a transfer of Corvane made this folder"; it is written
// before anything is copied, so every leftover of a cut-off transfer has it.
Failure writeMarker(const QString &stagingPath)
{
    const QString path = stagingPath + u'/' + QLatin1String(StagingMarkerName);
    QFile marker(path);
    if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || marker.write(StagingMarkerText, qint64(sizeof StagingMarkerText - 1)) < 0 || !marker.flush())
        return Failure{path, marker.errorString()};
    return {};
}

bool holdsMarker(const FileCopy::NativePath &stagingPath)
{
    std::vector<FileCopy::Entry> entries;
    if (FileCopy::listFolder(stagingPath, entries).failed())
        return false;
    return std::any_of(entries.cbegin(), entries.cend(), [](const FileCopy::Entry &entry) {
        return entry.kind == FileCopy::EntryKind::File
            && entry.name == FileCopy::toNative(QLatin1String(StagingMarkerName));
    });
}

// One entry of a folder tree, as far as a finished copy is concerned.
struct TreeEntry {
    FileCopy::NativePath path;  // relative to the tree's root
    FileCopy::EntryKind kind = FileCopy::EntryKind::Other;
    qint64 size = 0;  // 0 for folders
};

Failure listTree(const FileCopy::NativePath &root, const FileCopy::NativePath &relative, std::vector<TreeEntry> &tree)
{
    std::vector<FileCopy::Entry> entries;
    if (Failure failure = FileCopy::listFolder(relative.isEmpty() ? root : FileCopy::join(root, relative), entries);
        failure.failed())
        return failure;
    for (const FileCopy::Entry &entry : entries) {
        const FileCopy::NativePath path = relative.isEmpty() ? entry.name : FileCopy::join(relative, entry.name);
        const bool folder = entry.kind == FileCopy::EntryKind::Folder;
        tree.push_back({path, entry.kind, folder ? 0 : entry.size});
        if (folder) {
            if (Failure failure = listTree(root, path, tree); failure.failed())
                return failure;
        }
    }
    return {};
}

QString shownName(const TreeEntry &entry)
{
    return QDir::toNativeSeparators(FileCopy::fromNative(entry.path));
}

QString kindText(FileCopy::EntryKind kind)
{
    switch (kind) {
    case FileCopy::EntryKind::Folder:
        //: Inserted into "%1 is %2 instead of %3".
        return QCoreApplication::translate("Staging", "a folder");
    case FileCopy::EntryKind::File:
        //: Inserted into "%1 is %2 instead of %3".
        return QCoreApplication::translate("Staging", "a file");
    case FileCopy::EntryKind::SymLink:
        //: Inserted into "%1 is %2 instead of %3".
        return QCoreApplication::translate("Staging", "a link");
    case FileCopy::EntryKind::Other:
        break;
    }
    //: Inserted into "%1 is %2 instead of %3".
    return QCoreApplication::translate("Staging", "something else");
}

// What `after` lacks or holds otherwise than `before`, one phrase each.
// A name may come back in another letter case (FAT drivers differ in how
// they store short names); the program finds its files either way.
QStringList treeDifferences(std::vector<TreeEntry> before, const std::vector<TreeEntry> &after)
{
    std::sort(before.begin(), before.end(), [](const TreeEntry &a, const TreeEntry &b) { return a.path < b.path; });
    std::vector<bool> paired(after.size(), false);
    QHash<FileCopy::NativePath, qsizetype> byName;
    for (qsizetype i = 0; i < qsizetype(after.size()); ++i)
        byName.insert(after[i].path, i);
    std::vector<qsizetype> partner(before.size(), -1);
    for (size_t i = 0; i < before.size(); ++i) {
        const auto found = byName.constFind(before[i].path);
        if (found != byName.constEnd()) {
            partner[i] = found.value();
            paired[found.value()] = true;
        }
    }
    QMultiHash<QString, qsizetype> byFoldedName;
    for (qsizetype i = 0; i < qsizetype(after.size()); ++i) {
        if (!paired[i])
            byFoldedName.insert(FileCopy::fromNative(after[i].path).toCaseFolded(), i);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (partner[i] >= 0)
            continue;
        for (const qsizetype candidate : byFoldedName.values(FileCopy::fromNative(before[i].path).toCaseFolded())) {
            if (!paired[candidate]) {
                partner[i] = candidate;
                paired[candidate] = true;
                break;
            }
        }
    }

    QStringList differences;
    for (size_t i = 0; i < before.size(); ++i) {
        const TreeEntry &was = before[i];
        if (partner[i] < 0) {
            //: %1 is a file's path. One of several differences, joined by "; ".
            differences << QCoreApplication::translate("Staging", "%1 is missing").arg(shownName(was));
            continue;
        }
        const TreeEntry &is = after[partner[i]];
        if (is.kind != was.kind)
            //: %1 is a file's path; %2 and %3 are "a folder", "a file", "a link" or "something else".
            differences << QCoreApplication::translate("Staging", "%1 is %2 instead of %3")
                               .arg(shownName(was), kindText(is.kind), kindText(was.kind));
        else if (is.size != was.size)
            //: %1 is a file's path; %2 and %3 are numbers of bytes.
            differences << QCoreApplication::translate("Staging", "%1 holds %2 bytes instead of %3")
                               .arg(shownName(was))
                               .arg(is.size)
                               .arg(was.size);
    }
    for (qsizetype i = 0; i < qsizetype(after.size()); ++i) {
        if (!paired[i])
            //: %1 is a file's path.
            differences << QCoreApplication::translate("Staging", "%1 was not copied there").arg(shownName(after[i]));
    }
    return differences;
}

// A few of the differences, so that the message stays readable when a
// whole song is gone.
QString summary(const QStringList &differences)
{
    constexpr qsizetype Shown = 3;
    QString text = differences.mid(0, Shown).join(QStringLiteral("; "));
    if (differences.size() > Shown)
        //: %1 is a number of further differences not listed.
        text += QCoreApplication::translate("Staging", "; and %1 more").arg(differences.size() - Shown);
    return text;
}

}  // namespace

qint64 StagingFolderSize(qint64 unit)
{
    return FolderEntriesSize({QLatin1String(StagingMarkerName), QLatin1String(ContentFolderName)}, unit)
        + RoundUpToUnit(qint64(sizeof StagingMarkerText - 1), unit);
}

bool IsStagingName(const QString &name, StagingPlace place)
{
    static const QRegularExpression library(QStringLiteral("^\\.corvane-staging-[0-9a-f]{16}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression card(QStringLiteral("^CORVANE-STAGING-[0-9A-F]{8}\\.TMP$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return (place == StagingPlace::Library ? library : card).match(name).hasMatch();
}

StagingFolder::StagingFolder(StagingPlace place, QString parentFolder)
    : m_place(place)
    , m_parent(ExcludeTrailingPathDelimiter(parentFolder))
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
        if ((failed = FileCopy::makeFolder(nativePath)).failed())
            break;
        if (m_lock.lock(nativePath) != FileCopy::FolderLock::State::Locked) {
            failed = Failure{path, QCoreApplication::translate("Staging", "The folder could not be locked")};
            RemoveFolderTree(path);
            break;
        }
        const QString content = path + u'/' + QLatin1String(ContentFolderName);
        if ((failed = writeMarker(path)).failed()
            || (failed = FileCopy::makeFolder(FileCopy::toNative(content))).failed()) {
            m_lock.unlock();
            RemoveFolderTree(path);
            break;
        }
        m_stagingPath = path;
        m_contentPath = content;
        return true;
    }
    if (!failed.failed())
        failed = Failure{m_parent, QCoreApplication::translate("Staging", "No free name for a new folder")};
    if (failure)
        *failure = failed;
    return false;
}

Failure StagingFolder::checkName(const QString &name) const
{
    // Made inside the staging folder: a crash now leaves it where the next
    // start removes it.
    const FileCopy::NativePath probe = FileCopy::join(FileCopy::toNative(m_stagingPath), FileCopy::toNative(name));
    if (Failure failure = FileCopy::makeFolder(probe); failure.failed())
        return failure;
    FileCopy::removeTree(probe);
    return {};
}

Failure StagingFolder::commit(const QString &finalPath)
{
    const FileCopy::NativePath contentPath = FileCopy::toNative(m_contentPath);
    const FileCopy::NativePath finalNative = FileCopy::toNative(finalPath);
    std::vector<TreeEntry> staged;
    if (Failure failure = listTree(contentPath, {}, staged); failure.failed())
        return failure;
    if (Failure failure = FileCopy::renameNoReplace(contentPath, finalNative); failure.failed())
        return failure;
    m_committed = true;
    if (afterRename)
        afterRename(finalPath);

    // Checked while the staging folder is still there to take back what
    // cannot be removed.
    std::vector<TreeEntry> arrived;
    Failure checked;
    if (const Failure unreadable = listTree(finalNative, {}, arrived); unreadable.failed()) {
        //: %1 is the folder's path, %2 the path that could not be read, %3 the system's reason.
        checked =
            Failure{finalPath,
                    QCoreApplication::translate(
                        "Staging", "After the copy was given its name, the folder \"%1\" could not be read (%2: %3)")
                        .arg(QDir::toNativeSeparators(finalPath), QDir::toNativeSeparators(unreadable.path),
                             unreadable.errorText)};
    } else if (const QStringList differences = treeDifferences(std::move(staged), arrived); !differences.isEmpty()) {
        //: %1 is the folder's path, %2 the differences found.
        checked = Failure{
            finalPath,
            QCoreApplication::translate(
                "Staging", "After the copy was given its name, the folder \"%1\" did not hold what was copied: %2")
                .arg(QDir::toNativeSeparators(finalPath), summary(differences))};
    }
    if (checked.failed()) {
        withdraw(finalPath);
        return checked;
    }

    // What is left is the marker in an empty folder; a leftover of it is
    // removed like any other.
    RemoveFolderTree(m_stagingPath);
    m_lock.unlock();
    if (Failure failure = FileCopy::syncFolder(FileCopy::toNative(m_parent)); failure.failed()) {
        // The new name may not survive a pulled plug: not a finished copy.
        RemoveFolderTree(finalPath);
        return failure;
    }
    return {};
}

void StagingFolder::withdraw(const QString &finalPath)
{
    // Back under the staging folder, with its marker: whatever of it cannot
    // be removed now is a leftover that remove() and the next start take away.
    m_committed = false;
    if (FileCopy::renameNoReplace(FileCopy::toNative(finalPath), FileCopy::toNative(m_contentPath)).failed()
        && !RemoveFolderTree(finalPath))
        m_strandedPath = finalPath;  // remove() tries again, and says so if it cannot
}

bool StagingFolder::remove()
{
    if (!m_strandedPath.isEmpty() && RemoveFolderTree(m_strandedPath))
        m_strandedPath.clear();
    if (m_committed || m_stagingPath.isEmpty())
        return m_strandedPath.isEmpty();
    RemoveFolderTree(m_stagingPath);
    // A folder that cannot be seen is not known to be gone: a card pulled
    // out takes its folders with it, and brings them back when it returns.
    if (FileCopy::checkFolder(FileCopy::toNative(m_parent)).failed()
        || FileCopy::pathTaken(FileCopy::toNative(m_stagingPath)))
        return false;
    m_lock.unlock();
    m_stagingPath.clear();
    m_contentPath.clear();
    return m_strandedPath.isEmpty();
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
    const FileCopy::NativePath nativeFolder = FileCopy::toNative(ExcludeTrailingPathDelimiter(folder));
    // Only staging names are looked at: at start-up this runs over the whole
    // library and card beside the first scans.
    std::vector<FileCopy::Entry> entries;
    FileCopy::listFolder(nativeFolder, entries, [place](const FileCopy::NativePath &name) {
        return IsStagingName(FileCopy::fromNative(name), place);
    });
    int removed = 0;
    for (const FileCopy::Entry &entry : entries) {
        // A link never counts, whatever its name: it may lead anywhere.
        if (entry.kind != FileCopy::EntryKind::Folder)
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
