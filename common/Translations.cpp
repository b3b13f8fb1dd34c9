// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"
#include "common/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString LanguageSection = QStringLiteral("Options");
const QString LanguageName = QStringLiteral("Language");
// Where the build embeds the program's .qm files.
const QString OwnTranslationsDir = QStringLiteral(":/i18n");
const QString OwnPrefix = QStringLiteral("corvane_");
const QString English = QStringLiteral("en");

// A language's name in itself, as a list of languages shows it. Qt's own
// name may name the country too ("español de España") or start in lower case.
QString ownName(const QString &code)
{
    static const QHash<QString, QString> names{{QStringLiteral("de"), QStringLiteral("Deutsch")},
                                               {QStringLiteral("es"), QStringLiteral("Español")},
                                               {QStringLiteral("fr"), QStringLiteral("Français")},
                                               {QStringLiteral("ja"), QStringLiteral("日本語")}};
    if (const auto known = names.constFind(code); known != names.cend())
        return *known;
    const QLocale locale(code);
    const QString name = locale.nativeLanguageName();
    return name.isEmpty() ? code : locale.toUpper(name.left(1)) + name.mid(1);
}

// The codes to try for a locale, most wanted first: its interface languages
// ("de-AT" gives "de_AT", then "de"), up to the first English one, since
// English is what the texts are without a translation.
QStringList wantedCodes(const QLocale &locale)
{
    QStringList codes;
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        const QString base = language.section(u'_', 0, 0);
        if (base == English || base == QLatin1String("C"))
            break;
        for (const QString &code : {language, base}) {
            if (!code.isEmpty() && !codes.contains(code))
                codes.append(code);
        }
    }
    return codes;
}

// Loads the first file <prefix><code>.qm of the codes found in the folder;
// null when none is there.
QTranslator *loadFirst(const QStringList &codes, const QString &prefix, const QString &folder, QString *found)
{
    for (const QString &code : codes) {
        auto translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(prefix + code, folder)) {
            if (found)
                *found = code;
            return translator;
        }
        delete translator;
    }
    return nullptr;
}

}  // namespace

namespace Translations {

QList<Language> InstalledLanguages()
{
    QList<Language> languages{{English, QStringLiteral("English")}};
    const QStringList files =
        QDir(OwnTranslationsDir).entryList({OwnPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(OwnPrefix.size()).chopped(3);
        languages.append({code, ownName(code)});
    }
    return languages;
}

QString ChosenLanguage()
{
    SettingsStore store;
    const QString code = store.ReadString(LanguageSection, LanguageName, QString()).trimmed();
    for (const Language &language : InstalledLanguages()) {
        if (language.code == code)
            return code;
    }
    return QString();
}

void SetChosenLanguage(const QString &code)
{
    SettingsStore store;
    store.WriteString(LanguageSection, LanguageName, code);
}

QLocale LocaleFor(const QString &code)
{
    return code.isEmpty() ? QLocale::system() : QLocale(code);
}

QStringList Install(const QString &code)
{
    const QLocale locale = LocaleFor(code);
    QLocale::setDefault(locale);
    const QStringList codes = wantedCodes(locale);
    QStringList loaded;
    QString found;
    QTranslator *own = loadFirst(codes, OwnPrefix, OwnTranslationsDir, &found);
    if (!own)
        return loaded;
    QCoreApplication::installTranslator(own);
    loaded.append(own->filePath());
    // Qt's own texts in the same language, where Debian's qt6-translations-l10n put them.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (QTranslator *qt = loadFirst(wantedCodes(QLocale(found)), QStringLiteral("qtbase_"), qtDir, nullptr)) {
        QCoreApplication::installTranslator(qt);
        loaded.append(qt->filePath());
    }
    return loaded;
}

}  // namespace Translations
