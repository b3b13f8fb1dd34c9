// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Volumes.h"

#include <QComboBox>

// The drive list: one entry per volume, its root path as the entry's data.
// It asks for a fresh list each time it is opened, so that a card attached
// after start-up appears.
class DriveComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent = nullptr);

    // Replaces the entries, keeping the selected root when it is still there;
    // sends no change.
    void setVolumes(const QList<Volume> &volumes);
    const QList<Volume> &volumes() const { return m_volumes; }

    // The selected volume's root path ("" when nothing is selected).
    QString Drive() const;
    // Selects the volume with that root; the change handler runs when it
    // differs from the selected one.
    void SetDrive(const QString &root);
    Volume SelectedVolume() const;

    void showPopup() override;

signals:
    void dropDown();  // the list is about to open
    void entered();   // the list got the input focus

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<Volume> m_volumes;
};
