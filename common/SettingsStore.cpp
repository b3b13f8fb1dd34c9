// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingsStore.h"

#include <QDir>
#include <QMetaType>

namespace {

// Reads and writes settings through QSettings under section/name keys, and translates the
// card-attached choice to and from its stored word. Reads hand back the caller's default when a
// key is missing. The free functions for that choice build a temporary store for one read or
// write, so they meet only in what QSettings keeps.
constexpr QSettings::Format StoreFormat =
#ifdef Q_OS_WIN
    QSettings::NativeFormat;  // HKEY_CURRENT_USER\Software\Corvane
#else
    QSettings::IniFormat;
#endif

QString keyOf(const QString &section, const QString &name)
{
    // QSettings takes the slash as a group separator, so the name lands under its section in an
    // INI file.
    return section + u'/' + name;
}

}  // namespace

SettingsStore::SettingsStore()
    : m_settings(StoreFormat, QSettings::UserScope, QStringLiteral("Corvane"), QStringLiteral("Corvane"))
{
}

int SettingsStore::ReadInteger(const QString &section, const QString &name, int defaultValue)
{
    const QVariant value = m_settings.value(keyOf(section, name));
    if (!value.isValid())
        return defaultValue;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const int number = value.toInt(&ok);
        return ok ? number : defaultValue;
    }
    default:
        break;
    }
    // INI files keep every value as text.
    bool ok = false;
    // Base 10 is fixed, so "010" reads as 10, while "0x1F", an empty text or a number beyond int
    // gives the default.
    const int number = value.toString().toInt(&ok, 10);
    return ok ? number : defaultValue;
}

void SettingsStore::WriteInteger(const QString &section, const QString &name, int value)
{
    m_settings.setValue(keyOf(section, name), value);
}

QString SettingsStore::ReadString(const QString &section, const QString &name, const QString &defaultValue)
{
    const QVariant value = m_settings.value(keyOf(section, name));
    // Only a missing key gives the default; a stored empty text comes back empty.
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

void SettingsStore::WriteString(const QString &section, const QString &name, const QString &value)
{
    m_settings.setValue(keyOf(section, name), value);
}

QString DefaultLibraryDir()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Boss DA River");
#else
    return QDir::homePath() + QStringLiteral("/Boss DA River");
#endif
}

namespace {

const QString OptionsSection = QStringLiteral("Options");
const QString CardAttachedName = QStringLiteral("WhenCardAttached");

}  // namespace

CardAttachedAction StoredCardAttachedAction()
{
    // Blanks around the word are dropped but case counts: " backup " matches, "Backup" ends as
    // Nothing.
    const QString text = SettingsStore().ReadString(OptionsSection, CardAttachedName, QString()).trimmed();
    if (text == QLatin1String("verdict"))
        return CardAttachedAction::ShowVerdict;
    if (text == QLatin1String("backup"))
        return CardAttachedAction::BackUpNewSongs;
    return CardAttachedAction::Nothing;
}

void StoreCardAttachedAction(CardAttachedAction action)
{
    // The words must stay the ones StoredCardAttachedAction compares with, or a saved choice reads
    // back as Nothing.
    const QString text = action == CardAttachedAction::ShowVerdict ? QStringLiteral("verdict")
        : action == CardAttachedAction::BackUpNewSongs             ? QStringLiteral("backup")
                                                                   : QStringLiteral("nothing");
    SettingsStore().WriteString(OptionsSection, CardAttachedName, text);
}
