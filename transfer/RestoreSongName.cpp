// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/RestoreSongName.h"

#include "card/SongFolderFiles.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Builds a fixed-size modal dialog that takes a song name and a title for a song folder being
// copied. The constructor places the widgets by pixel coordinates with the two helpers, joins OK
// and Cancel to accept() and reject(), and sets the tab order. Showing the dialog puts the cursor
// in the name field, and closing it hands the focus back to the parent.
QFont sansFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixels rather than points, so that the text keeps its proportion to the fixed pixel
    // rectangles the labels are given.
    font.setPixelSize(pixels);
    return font;
}

QLabel *makeLabel(const QString &text, QWidget *parent, const QString &name, const QRect &geometry, int pixels)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(sansFont(pixels));
    return label;
}
}  // namespace

TFormRestoreSongName::TFormRestoreSongName(QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormRestoreSongName"));
    setWindowTitle(QStringLiteral("Copy to BR"));
    setFixedSize(558, 320);
    setModal(true);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setGeometry(14, 8, 531, 261);

    LabelSongFolderHeading = makeLabel(QStringLiteral("Copying Song Folder:"), this,
                                       QStringLiteral("LabelSongFolderHeading"), QRect(23, 16, 200, 16), 12);
    // Created blank: the constructor is given no folder name, so the label stays empty until its
    // text is set.
    LabelSongFolder = makeLabel(QString(), this, QStringLiteral("LabelSongFolder"), QRect(34, 33, 490, 25), 21);
    Label2 = makeLabel(QStringLiteral("Song Name:"), this, QStringLiteral("Label2"), QRect(34, 77, 120, 16), 12);

    EditRestoreSongName = new QLineEdit(this);
    EditRestoreSongName->setObjectName(QStringLiteral("EditRestoreSongName"));
    EditRestoreSongName->setGeometry(34, 95, 97, 21);
    // The field itself stops typing and pasting at this length, so accept() needs no length check
    // of its own.
    EditRestoreSongName->setMaxLength(SongInfoLayout::SongNameLength);
    Label2->setBuddy(EditRestoreSongName);

    LabelRestoreSongName = makeLabel(
        QStringLiteral("Be sure to give your song a descriptive 8-character name so that you can easily identify it "
                       "on the BR. It's much easier to enter the name now with your computer keyboard than it will be "
                       "later through the BR's Utility menu."),
        this, QStringLiteral("LabelRestoreSongName"), QRect(34, 121, 490, 36), 9);
    // Without wrapping the hint would be one long line, cut off at the label's 490 pixels.
    LabelRestoreSongName->setWordWrap(true);

    Label1 = makeLabel(QStringLiteral("Title / Description:"), this, QStringLiteral("Label1"), QRect(34, 173, 160, 16), 12);
    EditSongTitle = new QLineEdit(this);
    EditSongTitle->setObjectName(QStringLiteral("EditSongTitle"));
    EditSongTitle->setGeometry(34, 191, 490, 21);
    Label1->setBuddy(EditSongTitle);

    LabelTitleHelp = makeLabel(
        QStringLiteral("This title will not be viewable in the BR but it will be viewable in Corvane and in Dravelle."),
        this, QStringLiteral("LabelTitleHelp"), QRect(34, 218, 490, 24), 9);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(191, 280, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(271, 280, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes from the name straight to OK and Cancel and reaches the title last, although the
    // title stands above the buttons.
    setTabOrder(EditRestoreSongName, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, EditSongTitle);
}

void TFormRestoreSongName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set on each showing, so a dialog shown again starts in the name field and not where the
    // focus was left.
    EditRestoreSongName->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormRestoreSongName::done(int result)
{
    // accept() and reject() both end here, so one override covers both buttons. The base call
    // comes first because it hides the dialog, after which the parent can take the focus.
    QDialog::done(result);
    if (parentWidget())
        parentWidget()->setFocus();
}
