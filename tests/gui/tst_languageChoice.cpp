// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the texts: chosen in Preferences (the system's or an
// installed one, each by its own name), stored in the settings, and loaded
// at the next start, in the process and by the real program.
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/AboutForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"
#include "common/SettingsStore.h"
#include "common/Translations.h"
#include "support/CardFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Follows the language setting along its path: picked in the Preferences dialog, written to the
// settings store, read back by Translations::ChosenLanguage, handed to Translations::Install, and
// finally seen in the output of separately started programs. A wrapping translator covers the
// other side, that the texts of the windows reach the translation system at all. The settings, the
// application's translators and the default locale are shared by the whole process, so they are
// reset around the tests. Qt's own --help sentence is the probe for a loaded translation, since it
// comes from a catalogue beside the program's.
const QString Section = QStringLiteral("Options");
const QString Name = QStringLiteral("Language");
// Qt's own text of the --help option, and its German translation in Qt's
// qtbase_de.qm: Qt's translations are loaded with the program's.
const QString QtHelpText = QStringLiteral("Displays help on commandline options.");
// Compared whole in one test and searched for in program output in another, so it must match the
// wording of the installed Qt catalogue to the letter.
const QString QtHelpTextGerman = QStringLiteral("Zeigt Hilfe zu den Kommandozeilenoptionen an.");

QString storedLanguage()
{
    // The default tells a key that was never written from one stored as "", which stands for the
    // system's language.
    return SettingsStore().ReadString(Section, Name, QStringLiteral("(none)"));
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Takes back what Translations::Install did in this process.
void uninstallTranslations()
{
    // Reaches just the translators owned by the application object. Deleting a QTranslator also
    // takes it out of the application's list; a translator on a test's stack has no parent and is
    // not touched.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    // A fixed locale rather than the machine's, so that a test after a German or Japanese row
    // starts from the same state everywhere.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Wraps every text in ‹ › as a translation would change it: a text shown
// without going through the translation system stays bare.
class PseudoTranslator : public QTranslator
{
public:
    // Context, disambiguation and plural count are ignored, so a source text of any context comes
    // back wrapped: "&File" becomes "‹&File›".
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return u'‹' + QString::fromUtf8(source) + u'›';
    }
    // The base class counts as empty until a catalogue is loaded, and Qt announces no language
    // change for an empty translator. This one makes its texts in code, so it has to say that it
    // is not empty.
    bool isEmpty() const override { return false; }
};

// The texts of a window's own labels and buttons (not those of its dialogs),
// its caption first, except the objects named (which show data or the
// product's name).
QStringList shownTexts(QWidget *window, const QStringList &except = {})
{
    QStringList texts{window->windowTitle()};
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // findChildren searches the whole tree, including dialogs that are children of the window.
        // Comparing window() keeps those out, so each dialog is checked by its own call.
        if (label->window() == window && !label->text().isEmpty() && !except.contains(label->objectName()))
            texts << label->text();
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() == window && !button->text().isEmpty())
            texts << button->text();
    }
    // The object name in front tells a failure message which window a bare text belongs to.
    // untranslated() cuts it off again at the first colon.
    for (QString &text : texts)
        text.prepend(window->objectName() + u':');
    return texts;
}

QStringList untranslated(const QStringList &texts)
{
    QStringList bare;
    for (const QString &text : texts) {
        // Takes everything after the first colon, so later colons stay in the text: "Form:‹Size:
        // 3›" is judged as "‹Size: 3›". An empty text counts as bare.
        if (!text.section(u':', 1).startsWith(u'‹'))
            bare << text;
    }
    return bare;
}

}  // namespace

class TestLanguageChoice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void init() { WindowFixture::clearSettings(); }
    // QtTest runs this after each test function and each data row, also when a check failed and
    // returned early, so a language loaded by one row cannot reach the next.
    void cleanup()
    {
        uninstallTranslations();
        WindowFixture::clearSettings();
    }

    void installedLanguagesByTheirOwnNames();
    void windowTextsGoThroughTranslation();
    void preferencesStoreTheLanguage();
    void chosenLanguageLoadsAtTheStart_data();
    void chosenLanguageLoadsAtTheStart();
    void programStartsInTheChosenLanguage_data();
    void programStartsInTheChosenLanguage();
};

void TestLanguageChoice::installedLanguagesByTheirOwnNames()
{
    QStringList shown;
    for (const Translations::Language &language : Translations::InstalledLanguages())
        shown << language.code + u'=' + language.nativeName;
    // The order is part of the check, with English in front and the others following by code.
    // English is listed although choosing it loads no catalogue.
    QCOMPARE(shown,
             QStringList({QStringLiteral("en=English"), QStringLiteral("de=Deutsch"), QStringLiteral("es=Español"),
                          QStringLiteral("fr=Français"), QStringLiteral("ja=日本語")}));
}

void TestLanguageChoice::windowTextsGoThroughTranslation()
{
    // Installed before the window is created, so that texts set during construction are wrapped
    // too. Declared before the fixture, it is destroyed after it, so the window never outlives its
    // translator.
    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    WindowFixture world;
    const QString songs = CardFixture::makeCard(world.cardRoot());
    CardFixture::makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"));
    TForm1 &form = world.createWindow();

    QStringList texts =
        shownTexts(&form, {QStringLiteral("StatusBarSongListPanel"), QStringLiteral("StatusBarBackupListPanel")});
    for (QMenu *menu : {form.File1, form.Help1, form.PopupMenuBR, form.PopupMenuPC}) {
        if (!menu->title().isEmpty())  // the popup menus have none
            texts << menu->objectName() + u':' + menu->title();
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->objectName() + u':' + action->text();
        }
    }
    // Only row 0 is read, the headings; the rows below show song data, which is not translated.
    for (const SongGrid *grid : {form.sgSongList, form.sgBackupList}) {
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << grid->objectName() + u':' + grid->Cells(column, 0);
    }
    // Added by hand because shownTexts() reads captions, labels and buttons but no tooltips.
    texts << QStringLiteral("BitBtnCopy tooltip:") + form.BitBtnCopy->toolTip();
    texts << shownTexts(form.FormPreferences) << shownTexts(form.FormBackupSongFolderName)
          << shownTexts(form.FormRestoreSongName, {QStringLiteral("LabelSongFolder")})
          << shownTexts(form.FormAbout, {QStringLiteral("Label1")});  // "Corvane"
    QVERIFY2(untranslated(texts).isEmpty(), qPrintable(untranslated(texts).join(QStringLiteral(" | "))));

    // The copy button does what it shows, whatever its caption says.
    clickRow(form.sgSongList, 1);
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("‹Copy to PC›"));
    // The answer is queued before the click because the dialog is answered while the click is
    // still being handled. An empty pending list afterwards proves that the backup dialog, and not
    // another one, was opened under the wrapped caption.
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormBackupSongFolderName *>(dialog)->ButtonCancel, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY(world.messages.messages.isEmpty());
}

void TestLanguageChoice::preferencesStoreTheLanguage()
{
    WindowFixture world;
    TForm1 &form = world.createWindow();
    QCOMPARE(storedLanguage(), QStringLiteral("(none)"));

    world.answerer.expect(QStringLiteral("FormPreferences"), [](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        // "System language" stands in front of the installed languages, at index 0; the later
        // steps of this test select it by that index.
        QCOMPARE(comboTexts(prefs->ComboLanguage),
                 QStringList({QStringLiteral("System language"), QStringLiteral("English"), QStringLiteral("Deutsch"),
                              QStringLiteral("Español"), QStringLiteral("Français"), QStringLiteral("日本語")}));
        QCOMPARE(prefs->ComboLanguage->currentText(), QStringLiteral("System language"));
        // The dialog says when a new choice shows, and the whole of it.
        QVERIFY(prefs->LabelLanguageNote->isVisible());
        QCOMPARE(prefs->LabelLanguageNote->text(),
                 QStringLiteral("A new language takes effect the next time Corvane starts."));
        QVERIFY(prefs->LabelLanguageNote->geometry().bottom() < prefs->OKBtn->geometry().top());
        // The label wraps, so the height its text needs depends on its width. Needing more than
        // the label has would mean that the last line is cut off.
        QVERIFY(prefs->LabelLanguageNote->heightForWidth(prefs->LabelLanguageNote->width())
                <= prefs->LabelLanguageNote->height());
        prefs->ComboLanguage->setCurrentIndex(prefs->ComboLanguage->findText(QStringLiteral("Deutsch")));
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(storedLanguage(), QStringLiteral("de"));
    QCOMPARE(Translations::ChosenLanguage(), QStringLiteral("de"));
    // Not before the next start: the window keeps its texts.
    QCOMPARE(form.File1->title(), QStringLiteral("&File"));

    // Opened again it shows the stored choice; Cancel keeps it.
    world.answerer.expect(QStringLiteral("FormPreferences"), [](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        QCOMPARE(prefs->ComboLanguage->currentText(), QStringLiteral("Deutsch"));
        // Another entry is picked before Cancel; without a change in the dialog, an unchanged
        // setting would prove nothing.
        prefs->ComboLanguage->setCurrentIndex(0);
        QTest::mouseClick(prefs->CancelBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    QCOMPARE(storedLanguage(), QStringLiteral("de"));

    // Back to the system's language: stored as "".
    world.answerer.expect(QStringLiteral("FormPreferences"), [](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        prefs->ComboLanguage->setCurrentIndex(0);
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    // An empty string and not "(none)": the key is still there with an empty value, so going back
    // to the system's language is a stored choice and not a removed one.
    QCOMPARE(storedLanguage(), QString());
    QVERIFY(world.messages.messages.isEmpty());
}

void TestLanguageChoice::chosenLanguageLoadsAtTheStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QLocale::Language>("locale");
    QTest::addColumn<QString>("qtHelpText");

    // Asked from Qt at run time, since the folder of its catalogues depends on the installation.
    // The expected lists name the program's catalogue first, then Qt's.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTest::newRow("German") << QStringLiteral(
        "de") << QStringList{QStringLiteral(":/i18n/corvane_de.qm"), qtDir + QStringLiteral("/qtbase_de.qm")}
                            << QLocale::German << QtHelpTextGerman;
    QTest::newRow("Japanese") << QStringLiteral(
        "ja") << QStringList{QStringLiteral(":/i18n/corvane_ja.qm"), qtDir + QStringLiteral("/qtbase_ja.qm")}
                              << QLocale::Japanese << QtHelpText;  // Qt has no Japanese text for it
    // No catalogue is loaded because the source texts are English already, but the default locale
    // must still become English.
    QTest::newRow("English") << QStringLiteral("en") << QStringList() << QLocale::English << QtHelpText;
    // The system's language: English in the tests.
    QTest::newRow("system") << QString() << QStringList() << QLocale::English << QtHelpText;
    QTest::newRow("not installed: the system's")
        << QStringLiteral("xx") << QStringList() << QLocale::English << QtHelpText;
}

void TestLanguageChoice::chosenLanguageLoadsAtTheStart()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, loaded);
    QFETCH(QLocale::Language, locale);
    QFETCH(QString, qtHelpText);

    SettingsStore().WriteString(Section, Name, stored);
    // Install returns the files it loaded, so the comparison covers which catalogues were found
    // and their order. A code that is not installed gives an empty list, the same as the system
    // row.
    QCOMPARE(Translations::Install(Translations::ChosenLanguage()), loaded);
    QCOMPARE(QLocale().language(), locale);
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."), qtHelpText);
}

// The rows cross the stored choice with the system's language: a stored code wins over LANG in
// both directions, and LANG decides only when the stored value is empty.
void TestLanguageChoice::programStartsInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");

    QTest::newRow("chosen German, English system")
        << QStringLiteral("de") << QStringLiteral("en_US.UTF-8") << QtHelpTextGerman;
    QTest::newRow("system language, German system") << QString() << QStringLiteral("de_DE.UTF-8") << QtHelpTextGerman;
    QTest::newRow("chosen English, German system")
        << QStringLiteral("en") << QStringLiteral("de_DE.UTF-8") << QtHelpText;
    QTest::newRow("system language, English system") << QString() << QStringLiteral("en_US.UTF-8") << QtHelpText;
    QTest::newRow("system language, C") << QString() << QStringLiteral("C") << QtHelpText;
}

// The real programs, started with a settings file of their own.
void TestLanguageChoice::programStartsInTheChosenLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, lang);
    QFETCH(QString, expected);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral(".config"));
    QVERIFY(TestSupport::writeFile(config + QStringLiteral("/Corvane/Corvane.ini"),
                                   "[Options]\nLanguage=" + stored.toUtf8() + '\n'));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // Set along with HOME because an XDG_CONFIG_HOME inherited from the user's session would take
    // precedence over the .config folder in HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("LANG"), lang);
    // Emptied because a LANGUAGE list from the session can take precedence over LANG and would
    // then decide the row instead of it.
    environment.insert(QStringLiteral("LANGUAGE"), QString());

    for (const QString &program : {QStringLiteral(CORVANE_PROGRAM), QStringLiteral(CORVANE_CLI)}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {QStringLiteral("--help")});
        // Fails both when the program cannot be started and when it is still running after 60
        // seconds, and names the program concerned.
        QVERIFY2(process.waitForFinished(60'000), qPrintable(program));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(out.contains(expected), qPrintable(program + QStringLiteral(": ") + out));
        if (program == QStringLiteral(CORVANE_CLI)) {
            // Output read by programs never changes with the language: no
            // translator for --json, whatever the setting.
            process.start(program, {QStringLiteral("--help"), QStringLiteral("--json")});
            QVERIFY(process.waitForFinished(60'000));
            // Expected in the German rows too, where the run without --json has just printed the
            // German sentence.
            QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(QtHelpText));
            QCOMPARE(process.exitCode(), 0);
        }
    }
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below it in the same file.
QTEST_MAIN(TestLanguageChoice)
#include "tst_languageChoice.moc"
