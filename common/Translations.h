// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The language the texts are shown in. The setting holds "" for the system's
// language or the code of a language ("de"); it is read at the start, so a
// change takes effect at the next start. English is the language of the
// source texts and needs no translation file.
namespace Translations {

struct Language {
    QString code;        // "de"; "" for the system's language
    QString nativeName;  // the language's name in itself: "Deutsch"
};

// English and each language whose translation is built into the program,
// English first, the others by code.
QList<Language> InstalledLanguages();

// The stored choice ("" when none or when it names no installed language).
QString ChosenLanguage();
void SetChosenLanguage(const QString &code);

// The locale the texts, dates and numbers follow for a choice: the system's
// for "", else the language's own.
QLocale LocaleFor(const QString &code);

// Makes the chosen language the program's: loads and installs corvane_<lang>.qm
// and Qt's own qtbase_<lang>.qm (standard buttons, file dialogs) and makes its
// locale the default one. Needs the application object. Returns the files of
// the translations loaded (none for English).
QStringList Install(const QString &code);

}  // namespace Translations
