// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/FolderName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the prompt for a backup folder's name and puts the cursor in its edit on show. The
// constructor leaves LabelBackupInfo without text, so whoever opens the dialog fills that public
// label first and reads the edit after it closes. OK and Cancel are wired straight to accept and
// reject with no check of the text here, so an empty name has to be handled by the caller.
TFormBackupSongFolderName::TFormBackupSongFolderName(QWidget *mainWindow)
    //: The dialog's caption: the copy button's caption "Copy to PC".
    : FormDialog(mainWindow, QStringLiteral("FormBackupSongFolderName"), tr("Copy to PC"), QSize(483, 183), true)
{
    // The label starts at y 8 and Label1 at y 61, which leaves 53 pixels for wrapped lines before
    // the two overlap.
    LabelBackupInfo = new QLabel(this);
    LabelBackupInfo->setObjectName(QStringLiteral("LabelBackupInfo"));
    LabelBackupInfo->move(7, 8);
    LabelBackupInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelBackupInfo->setWordWrap(true);  // long card paths stay readable
    FitLabel(LabelBackupInfo, QSize(469, 13));

    Label1 = MakeLabel(this, QStringLiteral("Label1"), tr("Song Folder Name:"), QRect(16, 61, 107, 14), PixelFont(12));

    EditBackupSongFolderName = new QLineEdit(this);
    EditBackupSongFolderName->setObjectName(QStringLiteral("EditBackupSongFolderName"));
    EditBackupSongFolderName->setGeometry(16, 79, 450, 21);
    Label1->setBuddy(EditBackupSongFolderName);

    LabelFolderName =
        MakeLabel(this, QStringLiteral("LabelFolderName"), tr("Enter a unique descriptive name for the song folder."),
                  QRect(16, 105, 450, 25), PixelFont(11));
    LabelFolderName->setAlignment(Qt::AlignCenter);

    ButtonOK = new QPushButton(tr("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(164, 145, 75, 25);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(244, 145, 75, 25);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(EditBackupSongFolderName, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);
}

// Focus is set after the base class has handled the event, on each showing, so a reused dialog
// also starts in the name edit.
void TFormBackupSongFolderName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    EditBackupSongFolderName->setFocus(Qt::ActiveWindowFocusReason);
}
