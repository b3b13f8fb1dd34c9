// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/BrDrive.h"

#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Picks out the volumes that are BR recorder cards, converts between labels, model numbers and
// "Created with" texts, and tells whether a folder lies on a card. Naming a model and finding a
// card are separate: the model comes from the label and the removable flag alone, while the
// searches look for the songs folder on a volume that answers. Nothing is cached, so each search
// asks the file system again, and the indexes returned fit only the list passed in.
struct LabelModel {
    const char *label;
    quint8 model;
};

// Compared in this order, whole label, letter case counting.
constexpr LabelModel ModelLabels[] = {
    {"BOSS_BR-532", ModelBR532}, {"BOSS_BR-864", ModelBR864}, {"BOSS_BR-900", ModelBR900}, {"BOSS_BR-600", ModelBR600},
    {"MICRO_BR", ModelMicroBR},  {"BOSS_BR-800", ModelBR800}, {"BR-80 eBand", ModelBR80},  {"BOSS_BR-80", ModelBR80},
};

// The "Created with" texts of the models 1..LastModel, in model order.
constexpr const char *CreatedWithTexts[LastModel] = {"BR-532",   "BR-864", "BR-900", "BR-600",
                                                     "Micro BR", "BR-800", "BR-80"};

// The songs folder of a card, below the volume root.
constexpr char CardSongsFolder[] = "ROLAND/BR0";

bool holdsSongsFolder(const Volume &volume)
{
    return DirectoryExists(ResolvePath(volume.rootPath, QLatin1String(CardSongsFolder)));
}

template <typename Qualifies>
int firstVolume(const QList<Volume> &volumes, Qualifies qualifies)
{
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const Volume &volume = volumes[i];
        // An empty root would stand for the current folder; it names no volume.
        if (volume.rootPath.isEmpty() || !DriveReady(volume.rootPath))
            continue;
        // The caller's condition runs first, so a volume it rejects costs no folder lookup.
        if (qualifies(volume) && holdsSongsFolder(volume))
            return int(i);
    }
    return -1;
}

}  // namespace

quint8 IdentifyBRDrive(const Volume &volume)
{
    if (!volume.removable)
        return ModelNone;
    for (const LabelModel &entry : ModelLabels) {
        if (volume.label == QLatin1String(entry.label))
            return entry.model;
    }
    return ModelNone;
}

bool DriveReady(const QString &path)
{
    // Zero counts as ready: a full volume still answers the query.
    return DiskFree(path.isEmpty() ? GetCurrentDir() : path) >= 0;
}

int FindBRDriveRemovable(const QList<Volume> &volumes)
{
    return firstVolume(volumes, [](const Volume &volume) { return volume.removable; });
}

int FindBRDrive(const QList<Volume> &volumes)
{
    return firstVolume(volumes, [](const Volume &) { return true; });
}

QList<int> FindBRDrivesLabelled(const QList<Volume> &volumes, const QString &label)
{
    QList<int> found;
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const Volume &volume = volumes[i];
        // Asked about a list of one, FindBRDrive can return only 0 or -1, so 0 means this very
        // volume is ready and holds the songs folder.
        if (volume.label.compare(label, Qt::CaseInsensitive) == 0 && FindBRDrive({volume}) == 0)
            found << int(i);
    }
    return found;
}

int VolumeOfCurrentDir(const QList<Volume> &volumes)
{
    const QString current = GetCurrentDir();
    int best = -1;
    qsizetype bestLength = -1;
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        QString root = volumes[i].rootPath;
        if (root.isEmpty())
            continue;
        // The closing slash keeps a root "/media/card" from claiming a folder in "/media/card2".
        if (!root.endsWith(u'/'))
            root += u'/';
        // With "/" (length 1) and "/media/card/" (length 12) both matching, the longer wins; of
        // equal roots the first stays.
        if (current.startsWith(root) && root.size() > bestLength) {
            best = int(i);
            bestLength = root.size();
        }
    }
    return best;
}

QString CreatedWithText(quint8 model)
{
    if (model == ModelNone || model > LastModel)
        return {};
    // Models start at 1 and the table at 0: ModelBR800 (6) takes entry 5, "BR-800".
    return QLatin1String(CreatedWithTexts[model - 1]);
}

quint8 ModelOfCreatedWith(const QString &createdWith)
{
    for (quint8 model = 1; model <= LastModel; ++model) {
        if (createdWith == QLatin1String(CreatedWithTexts[model - 1]))
            return model;
    }
    return ModelNone;
}

namespace {

// The folder's canonical path, or of the nearest folder above it that
// exists: a library folder not made yet is still placed.
QString canonicalOrParent(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64; ++depth) {
        // Qt gives an empty canonical path for something that doesn't exist, which sends the loop
        // one folder up.
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        const QString parent = info.absolutePath();
        // The top folder is its own parent, so the climb ends here.
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return {};
}

}  // namespace

bool FolderIsOnCard(const QString &folder, const QString &cardRoot)
{
    const QString place = canonicalOrParent(folder);
    const QString root = QFileInfo(cardRoot).canonicalFilePath();
    if (place.isEmpty() || root.isEmpty())
        return false;
    if (place == root || place.startsWith(root.endsWith(u'/') ? root : root + u'/'))
        return true;
    // The card's file system mounted a second time elsewhere.
    const QStorageInfo card(root);
    // Devices are compared only when the root is itself a mount point. For a plain folder,
    // everything else on its disk would share the device and pass as being on the card.
    if (!card.isValid() || QFileInfo(card.rootPath()).canonicalFilePath() != root)
        return false;
    const QStorageInfo other(place);
    // Two unknown devices would compare equal, hence the test for an empty name.
    return other.isValid() && !card.device().isEmpty() && other.device() == card.device()
        && other.fileSystemType() == card.fileSystemType();
}

QString BrCardHoldingFolder(const QString &folder, const QList<Volume> &volumes)
{
    for (const Volume &volume : volumes) {
        if (volume.ready && FolderIsOnCard(folder, volume.rootPath) && holdsSongsFolder(volume))
            return volume.rootPath;
    }
    return {};
}
