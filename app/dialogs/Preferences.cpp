// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/Preferences.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormPreferences::TFormPreferences(QWidget *mainWindow)
    : FormDialog(mainWindow, QStringLiteral("FormPreferences"), QStringLiteral("Preferences"), QSize(572, 214))
{
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 556, 161);

    Label1 = new QLabel(QStringLiteral("Song Library Folder:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(26, 47);
    Label1->adjustSize();

    EditSongLibraryPath = new QLineEdit(this);
    EditSongLibraryPath->setObjectName(QStringLiteral("EditSongLibraryPath"));
    EditSongLibraryPath->setGeometry(26, 62, 520, qMax(21, EditSongLibraryPath->sizeHint().height()));
    Label1->setBuddy(EditSongLibraryPath);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(208, 180, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(288, 180, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

