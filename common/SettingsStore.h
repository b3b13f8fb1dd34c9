// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

// The settings of the program: sections of named integer and text values.
// QSettings in Qt's user scope under organisation and application "Corvane"
// (the registry key Software\Corvane on Windows, an INI file in the user's
// configuration folder elsewhere, which honours XDG_CONFIG_HOME). Each
// operation of the program opens a store, uses it and lets it go.
class SettingsStore
{
public:
    SettingsStore();

    // A missing value, or a text that is no decimal number, gives the default.
    int ReadInteger(const QString &section, const QString &name, int defaultValue);
    void WriteInteger(const QString &section, const QString &name, int value);
    QString ReadString(const QString &section, const QString &name, const QString &defaultValue);
    void WriteString(const QString &section, const QString &name, const QString &value);

    // Where the values are kept (for messages and tests).
    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

// "C:\Boss DA River" on Windows, the folder "Boss DA River" in the user's
// home folder elsewhere.
QString DefaultLibraryDir();

// What the window does when a BR card is attached (plugged in, or picked in
// the drive list): nothing more than reading it (the default), say the
// card's verdict in a box, or back up at once every song that is not safe.
enum class CardAttachedAction { Nothing, ShowVerdict, BackUpNewSongs };
// Stored as Options/WhenCardAttached: "nothing", "verdict" or "backup"; any
// other text is the default.
CardAttachedAction StoredCardAttachedAction();
void StoreCardAttachedAction(CardAttachedAction action);
