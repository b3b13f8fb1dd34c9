// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/DriveComboBox.h"

// Keeps the entries in step with m_volumes, so that the current index picks the volume in both,
// and emits dropDown before the popup opens, so that a directly connected handler can refill the
// list in time.
DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void DriveComboBox::setVolumes(const QList<Volume> &volumes)
{
    // Read before clear(), which drops the selection.
    const QString selected = Drive();
    const QSignalBlocker blocker(this);
    m_volumes = volumes;
    clear();
    int keep = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        addItem(volumes[i].displayText(), volumes[i].rootPath);
        if (volumes[i].rootPath == selected)
            keep = i;
    }
    // With the old root gone this is -1, which undoes the selection of the first entry that adding
    // to an empty box makes.
    setCurrentIndex(keep);
}

QString DriveComboBox::Drive() const
{
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void DriveComboBox::SetDrive(const QString &root)
{
    const int index = findData(root);
    if (index >= 0 && index != currentIndex())
        setCurrentIndex(index);
}

Volume DriveComboBox::SelectedVolume() const
{
    const int index = currentIndex();
    if (index < 0 || index >= m_volumes.size())
        return {};
    return m_volumes[index];
}

void DriveComboBox::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

void DriveComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    emit entered();
}
