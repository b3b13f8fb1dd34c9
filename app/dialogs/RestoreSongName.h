// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/FormDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Song name and title of a song about to be restored onto the card.
class TFormRestoreSongName : public FormDialog
{
    Q_OBJECT
public:
    explicit TFormRestoreSongName(QWidget *mainWindow);

    QFrame *Bevel1 = nullptr;
    QLabel *LabelSongFolderHeading = nullptr;
    QLabel *LabelSongFolder = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *EditRestoreSongName = nullptr;
    QLabel *LabelRestoreSongName = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditSongTitle = nullptr;
    QLabel *LabelTitleHelp = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
