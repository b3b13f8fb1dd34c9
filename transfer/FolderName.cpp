// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/FolderName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The size is in pixels, not points, so the text keeps fitting the fixed label rectangles whatever
// the screen's DPI.
QFont sansFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}
}  // namespace

// Every control is a child of the dialog, which deletes it, and sits at absolute coordinates, so a
// longer text does not push its neighbours aside.
TFormBackupSongFolderName::TFormBackupSongFolderName(QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormBackupSongFolderName"));
    setWindowTitle(QStringLiteral("Copy to PC"));
    setFixedSize(483, 183);
    setModal(true);

    LabelBackupInfo = new QLabel(this);
    LabelBackupInfo->setObjectName(QStringLiteral("LabelBackupInfo"));
    LabelBackupInfo->setGeometry(7, 8, 469, 40);
    LabelBackupInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelBackupInfo->setWordWrap(true);  // long card paths stay readable

    Label1 = new QLabel(QStringLiteral("Song Folder Name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sansFont(12));
    Label1->setGeometry(16, 61, 200, 16);

    EditBackupSongFolderName = new QLineEdit(this);
    EditBackupSongFolderName->setObjectName(QStringLiteral("EditBackupSongFolderName"));
    EditBackupSongFolderName->setGeometry(16, 79, 450, 21);
    Label1->setBuddy(EditBackupSongFolderName);

    LabelFolderName = new QLabel(QStringLiteral("Enter a unique descriptive name for the song folder."), this);
    LabelFolderName->setObjectName(QStringLiteral("LabelFolderName"));
    LabelFolderName->setFont(sansFont(11));
    LabelFolderName->setGeometry(16, 105, 450, 25);
    LabelFolderName->setAlignment(Qt::AlignCenter);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // The two buttons are centred as a pair: they span 164 to 319 (244 + 75), which leaves 164
    // pixels free on either side of the 483 wide window.
    ButtonOK->setGeometry(164, 145, 75, 25);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(244, 145, 75, 25);
    // Both slots end in done(), so the override below runs whichever button closes the dialog.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(EditBackupSongFolderName, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);
}

// Runs at each showing, so a dialog shown again starts in the name field and not on the control
// used last.
void TFormBackupSongFolderName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    EditBackupSongFolderName->setFocus(Qt::ActiveWindowFocusReason);
}

// The base call comes first because it hides the modal dialog; only then is the focus handed to
// the parent, which may be null.
void TFormBackupSongFolderName::done(int result)
{
    QDialog::done(result);
    if (parentWidget())
        parentWidget()->setFocus();
}
