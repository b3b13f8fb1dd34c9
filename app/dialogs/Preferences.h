// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/widgets/FormDialog.h"
#include "common/SettingsStore.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The song library folder, typed by the user, the language of the
// program's texts ("" for the system's), chosen from the installed ones, and
// the second place that gets a copy of every backup (empty for none), and
// what happens when a BR card is attached.
class TFormPreferences : public FormDialog
{
    Q_OBJECT
public:
    explicit TFormPreferences(QWidget *mainWindow);

    // Selects a language by its code; an unknown one shows the system's.
    void showLanguage(const QString &code);
    QString chosenLanguage() const;
    void showCardAttachedAction(CardAttachedAction action);
    CardAttachedAction chosenCardAttachedAction() const;

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *EditSongLibraryPath = nullptr;
    QLabel *LabelLanguage = nullptr;
    QComboBox *ComboLanguage = nullptr;
    QLabel *LabelLanguageNote = nullptr;
    QLabel *LabelSecondCopy = nullptr;
    QLineEdit *EditSecondCopyPath = nullptr;
    QPushButton *ButtonBrowseSecondCopy = nullptr;
    QLabel *LabelSecondCopyNote = nullptr;
    QLabel *LabelCardAttached = nullptr;
    QComboBox *ComboCardAttached = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void buildCardAttachedChoice();
};
