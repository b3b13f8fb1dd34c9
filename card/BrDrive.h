// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Volumes.h"

#include <QList>
#include <QString>

// Model numbers of the BR recorders; they also index the model pictures.
enum BrModel : quint8 {
    ModelNone = 0,
    ModelBR532 = 1,
    ModelBR864 = 2,
    ModelBR900 = 3,
    ModelBR600 = 4,
    ModelMicroBR = 5,
    ModelBR800 = 6,
    ModelBR80 = 7,
};
inline constexpr quint8 LastModel = ModelBR80;
inline constexpr int PicturePC = 8;  // the PC picture of the model image list

// The text of a song's "Created with" column that counts for a model
// ("BR-800"); "" for ModelNone.
QString CreatedWithText(quint8 model);
// The model whose text `createdWith` is, exactly and with case ("BR-900/600"
// and "???" name none): ModelNone when there is none.
quint8 ModelOfCreatedWith(const QString &createdWith);

// The model of a volume from its removable flag and its exact label; 0 when
// it is not removable or the label names no model.
quint8 IdentifyBRDrive(const Volume &volume);

// True when the file system at `path` answers a free-space query; an empty
// path asks about the current folder. Never blocks on a prompt.
bool DriveReady(const QString &path);

// The first volume of the list that is ready and holds ROLAND/BR0 (any
// letter case) and is removable; -1 when none.
int FindBRDriveRemovable(const QList<Volume> &volumes);
// The same without the removable condition.
int FindBRDrive(const QList<Volume> &volumes);

// Every volume of the list that is ready, holds ROLAND/BR0 and has the label
// `label` (letter case aside), in list order: two cards of one label (two
// readers, or a card and a copy of it) are told apart only by their paths.
QList<int> FindBRDrivesLabelled(const QList<Volume> &volumes, const QString &label);

// The index of the volume that holds the current folder (the deepest mount
// point that contains it), -1 when none does.
int VolumeOfCurrentDir(const QList<Volume> &volumes);

// True when `folder` is on the card whose root is `cardRoot`: inside it, or
// on the same device when the root is where the card is mounted. A backup
// there goes when the card is initialized.
bool FolderIsOnCard(const QString &folder, const QString &cardRoot);
// The root of the BR card of `volumes` (ready, holding ROLAND/BR0) that
// `folder` is on; empty when it is on none.
QString BrCardHoldingFolder(const QString &folder, const QList<Volume> &volumes);
