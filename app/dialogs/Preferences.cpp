// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/Preferences.h"
#include "common/Translations.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the settings form and translates between its two combo boxes and the values they stand
// for. Each combo entry carries its value as item data, which the show methods look up and the
// chosen methods read back, so the visible texts can be translated freely. The two folder paths
// have no such methods and are reached through the public edits. Nothing is stored or validated
// here: OK and Cancel only end the dialog, and the caller fills the controls before and reads them
// after.
TFormPreferences::TFormPreferences(QWidget *mainWindow)
    : FormDialog(mainWindow, QStringLiteral("FormPreferences"), tr("Preferences"), QSize(572, 430))
{
    // Created before the controls it surrounds, because Qt stacks later siblings above earlier
    // ones; made last, the frame would lie over them and take their mouse clicks.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 556, 377);

    Label1 = new QLabel(tr("Song Library Folder:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(26, 47);
    Label1->adjustSize();

    EditSongLibraryPath = new QLineEdit(this);
    EditSongLibraryPath->setObjectName(QStringLiteral("EditSongLibraryPath"));
    // 21 pixels is the least height: a style that asks for 18 still gets 21, one that asks for 26
    // gets 26. The same rule sizes the other edit and both combo boxes.
    EditSongLibraryPath->setGeometry(26, 62, 520, qMax(21, EditSongLibraryPath->sizeHint().height()));
    Label1->setBuddy(EditSongLibraryPath);

    LabelLanguage = new QLabel(tr("Language:"), this);
    LabelLanguage->setObjectName(QStringLiteral("LabelLanguage"));
    LabelLanguage->move(26, 107);
    LabelLanguage->adjustSize();

    ComboLanguage = new QComboBox(this);
    // The system entry must stay first, since showLanguage falls back to index 0. It also keeps
    // the list from being empty when no language is installed.
    ComboLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    //: The first choice of the language list: the language the system is set to.
    ComboLanguage->addItem(tr("System language"), QString());
    // Each language by its own name, so that a user who reads only that one finds it.
    for (const Translations::Language &language : Translations::InstalledLanguages())
        ComboLanguage->addItem(language.nativeName, language.code);
    // The note below starts at y 156, so the box can grow to 34 pixels before it touches it.
    ComboLanguage->setGeometry(26, 122, 260, qMax(21, ComboLanguage->sizeHint().height()));
    LabelLanguage->setBuddy(ComboLanguage);

    LabelLanguageNote = new QLabel(tr("A new language takes effect the next time Corvane starts."), this);
    LabelLanguageNote->setObjectName(QStringLiteral("LabelLanguageNote"));
    LabelLanguageNote->setWordWrap(true);
    LabelLanguageNote->move(26, 156);
    FitLabel(LabelLanguageNote, QSize(520, 30));

    LabelSecondCopy = new QLabel(tr("Keep a second copy of every backup in:"), this);
    LabelSecondCopy->setObjectName(QStringLiteral("LabelSecondCopy"));
    LabelSecondCopy->move(26, 207);
    LabelSecondCopy->adjustSize();

    EditSecondCopyPath = new QLineEdit(this);
    EditSecondCopyPath->setObjectName(QStringLiteral("EditSecondCopyPath"));
    //: Shown in the empty second-copy folder box.
    EditSecondCopyPath->setPlaceholderText(tr("No second copy"));
    // Emptying the box is how the second copy is turned off, so the clear button does that in one
    // click.
    EditSecondCopyPath->setClearButtonEnabled(true);
    // Kept in a variable because the button beside the edit is centred on the same height.
    const int editHeight = qMax(21, EditSecondCopyPath->sizeHint().height());
    EditSecondCopyPath->setGeometry(26, 222, 430, editHeight);
    LabelSecondCopy->setBuddy(EditSecondCopyPath);

    ButtonBrowseSecondCopy = new QPushButton(tr("Choose..."), this);
    ButtonBrowseSecondCopy->setObjectName(QStringLiteral("ButtonBrowseSecondCopy"));
    // Centres the 25-pixel button on the edit: a height of 21 gives an offset of -2 and y 220, a
    // height of 31 gives 3 and y 225. Its right edge, 462 + 84 = 546, lines up with that of the
    // library edit.
    ButtonBrowseSecondCopy->setGeometry(462, 222 + (editHeight - 25) / 2, 84, 25);
    connect(ButtonBrowseSecondCopy, &QPushButton::clicked, this, [this] {
        // The folder chooser opens at the path now in the box.
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Keep a second copy of every backup in"),
                                                                 EditSecondCopyPath->text(), QFileDialog::ShowDirsOnly);
        // A cancelled chooser returns an empty string; without this test, cancelling would wipe
        // the path already entered.
        if (!chosen.isEmpty())
            EditSecondCopyPath->setText(QDir::toNativeSeparators(chosen));
    });

    LabelSecondCopyNote = new QLabel(tr("A folder on another disk or on a network drive. Corvane marks it as its "
                                        "second place and never deletes anything there. Leave it empty for no "
                                        "second copy."),
                                     this);
    LabelSecondCopyNote->setObjectName(QStringLiteral("LabelSecondCopyNote"));
    LabelSecondCopyNote->setWordWrap(true);
    LabelSecondCopyNote->move(26, 256);
    FitLabel(LabelSecondCopyNote, QSize(520, 46));

    // Called at this point because Tab follows the order of creation when no tab order is set: the
    // combo box comes after the Choose button and before OK.
    buildCardAttachedChoice();

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(208, 396, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(288, 396, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// findData gives -1 for a code that is not in the list, for instance one whose language is no
// longer installed; index 0, the system entry, is then selected.
void TFormPreferences::showLanguage(const QString &code)
{
    const int index = ComboLanguage->findData(code);
    ComboLanguage->setCurrentIndex(index < 0 ? 0 : index);
}

// Returns the code stored with the entry, not the name shown.
QString TFormPreferences::chosenLanguage() const
{
    return ComboLanguage->currentData().toString();
}

// The lookup casts to int because the entries store their action as int. A value without an entry
// selects index 0, Nothing, the choice that starts no work.
void TFormPreferences::showCardAttachedAction(CardAttachedAction action)
{
    const int index = ComboCardAttached->findData(int(action));
    ComboCardAttached->setCurrentIndex(index < 0 ? 0 : index);
}

// The cast back is sound as long as each entry stores a CardAttachedAction as int, as
// buildCardAttachedChoice does.
CardAttachedAction TFormPreferences::chosenCardAttachedAction() const
{
    return CardAttachedAction(ComboCardAttached->currentData().toInt());
}

// Creates ComboCardAttached, so it has to run before either card action method is used. Nothing
// must remain the first entry, as it is the fallback for unknown values.
void TFormPreferences::buildCardAttachedChoice()
{
    LabelCardAttached = new QLabel(tr("When a BR card is attached:"), this);
    LabelCardAttached->setObjectName(QStringLiteral("LabelCardAttached"));
    LabelCardAttached->move(26, 317);
    LabelCardAttached->adjustSize();

    ComboCardAttached = new QComboBox(this);
    ComboCardAttached->setObjectName(QStringLiteral("ComboCardAttached"));
    //: A choice for when a BR card is attached: its songs are listed, nothing more (the default).
    ComboCardAttached->addItem(tr("Only list its songs"), int(CardAttachedAction::Nothing));
    //: A choice for when a BR card is attached: a box says whether all its songs are backed up.
    ComboCardAttached->addItem(tr("Say whether its songs are backed up"), int(CardAttachedAction::ShowVerdict));
    //: A choice for when a BR card is attached: every song not safely backed up is backed up, with progress.
    ComboCardAttached->addItem(tr("Back up its new songs at once"), int(CardAttachedAction::BackUpNewSongs));
    ComboCardAttached->setGeometry(26, 332, 340, qMax(21, ComboCardAttached->sizeHint().height()));
    // Widens the box for long translations, so it must follow the addItem calls: a hint of 300
    // leaves 340, a hint of 400 gives 400. The frame's right edge at 564 allows 538.
    ComboCardAttached->setFixedWidth(qMax(340, ComboCardAttached->sizeHint().width()));
    LabelCardAttached->setBuddy(ComboCardAttached);
}
