// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/RestoreSongName.h"

#include "card/SongFolderFiles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the form that asks for a song's short name and its longer title before a restore, and
// puts the cursor in the name edit on show. LabelSongFolder is created empty and both edits start
// blank, so the caller fills them before showing the dialog and reads the edits once it is
// accepted. The only limit enforced here is the length of the name; empty text and unsuitable
// characters pass through OK.
TFormRestoreSongName::TFormRestoreSongName(QWidget *mainWindow)
    //: The dialog's caption: the copy button's caption "Copy to BR".
    : FormDialog(mainWindow, QStringLiteral("FormRestoreSongName"), tr("Copy to BR"), QSize(558, 320), true)
{
    // Made first so that the labels and edits created later are stacked above the frame and stay
    // clickable.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setGeometry(14, 8, 531, 261);

    LabelSongFolderHeading = MakeLabel(this, QStringLiteral("LabelSongFolderHeading"), tr("Copying Song Folder:"),
                                       QRect(23, 16, 118, 14), PixelFont(12));
    LabelSongFolder =
        MakeLabel(this, QStringLiteral("LabelSongFolder"), QString(), QRect(34, 33, 490, 25), PixelFont(21));
    //: The song's name on the recorder: at most 8 characters.
    Label2 = MakeLabel(this, QStringLiteral("Label2"), tr("Song Name:"), QRect(34, 77, 69, 14), PixelFont(12));

    EditRestoreSongName = new QLineEdit(this);
    EditRestoreSongName->setObjectName(QStringLiteral("EditRestoreSongName"));
    EditRestoreSongName->setGeometry(34, 95, 97, 21);
    // Limits typing and pasting, and also cuts a longer text set from code, so a name filled in by
    // the caller can arrive shortened. The title edit has no such limit set.
    EditRestoreSongName->setMaxLength(SongInfoLayout::SongNameLength);
    Label2->setBuddy(EditRestoreSongName);

    LabelRestoreSongName =
        MakeLabel(this, QStringLiteral("LabelRestoreSongName"),
                  //: "Utility" is the name of the recorder's own menu, as its display shows it.
                  tr("Be sure to give your song a descriptive 8-character name so that you can easily identify it "
                     "on the BR. It's much easier to enter the name now with your computer keyboard than it will be "
                     "later through the BR's Utility menu."),
                  QRect(34, 121, 490, 24), PixelFont(9));
    LabelRestoreSongName->setWordWrap(true);
    FitLabel(LabelRestoreSongName, QSize(490, 24));

    Label1 =
        MakeLabel(this, QStringLiteral("Label1"), tr("Title / Description:"), QRect(34, 173, 98, 14), PixelFont(12));
    EditSongTitle = new QLineEdit(this);
    EditSongTitle->setObjectName(QStringLiteral("EditSongTitle"));
    EditSongTitle->setGeometry(34, 191, 490, 21);
    Label1->setBuddy(EditSongTitle);

    LabelTitleHelp =
        MakeLabel(this, QStringLiteral("LabelTitleHelp"),
                  //: Dravelle is the name of another program.
                  tr("This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle."),
                  QRect(34, 218, 490, 24), PixelFont(9));

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(191, 280, 75, 25);
    // Enter in either edit presses OK, so the dialog can be finished from the keyboard.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(271, 280, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Each call places its second widget right after its first, so the calls must run in chain
    // order. Tab goes from the name to OK, then Cancel, and only then to the title, although the
    // title sits above the buttons.
    setTabOrder(EditRestoreSongName, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, EditSongTitle);
}

// The base class handles the event first; focus then goes to the name edit each time the dialog is
// shown, wherever it was left before.
void TFormRestoreSongName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    EditRestoreSongName->setFocus(Qt::ActiveWindowFocusReason);
}
