// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/FormDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The song library folder, typed by the user.
class TFormPreferences : public FormDialog
{
    Q_OBJECT
public:
    explicit TFormPreferences(QWidget *mainWindow);

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditSongLibraryPath = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
