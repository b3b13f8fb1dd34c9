// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/FormDialog.h"

class QFrame;
class QLabel;
class QPushButton;

class TFormAbout : public FormDialog
{
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *mainWindow);

    // "Compiled <date> at h:mm AM/PM" of this unit's build.
    static QString CompiledText();

    QFrame *Bevel1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LabelAboutVersion = nullptr;
    QLabel *LabelAboutCompiled = nullptr;
    QLabel *LabelCopyright = nullptr;

protected:
    // The picture is drawn when the box is first shown, not with the main
    // window, which creates the box at start.
    void showEvent(QShowEvent *event) override;
};
