// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/FormDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of the library folder of a new backup.
class TFormBackupSongFolderName : public FormDialog
{
    Q_OBJECT
public:
    explicit TFormBackupSongFolderName(QWidget *mainWindow);

    QLabel *LabelBackupInfo = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditBackupSongFolderName = nullptr;
    QLabel *LabelFolderName = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
