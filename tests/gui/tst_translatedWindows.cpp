// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German and Japanese (and French and Spanish), loaded from
// the real translation files as the program loads them: every menu, button,
// heading and dialog shows the translated text, none of them is cut at the
// window's default size, and in English (en_US) and under C every text is
// exactly the English one.
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/AboutForm.h"
#include "app/dialogs/BackupNewSongsForm.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"
#include "app/dialogs/RestoreSongsForm.h"
#include "app/dialogs/VerifyLibraryForm.h"
#include "app/widgets/GlyphButton.h"
#include "app/widgets/GridPainting.h"
#include "app/widgets/SongGrid.h"
#include "common/SettingsStore.h"
#include "common/Translations.h"
#include "support/CardFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

using namespace CardFixture;

namespace {

// What a window shows: each text by "window/object", and each text that does
// not fit where it is shown.
struct Seen {
    QMap<QString, QString> texts;
    QStringList cut;
};

// Labels that show data or the product's name, the same in every language,
// and notices a language may keep as they are (the version, the copyright:
// the Japanese translation keeps it English).
const QStringList DataLabels{
    QStringLiteral("FormAbout/Label1"),             // "Corvane"
    QStringLiteral("FormAbout/LabelAboutVersion"),  // "Version 0.92 BETA", German too
    QStringLiteral("FormAbout/LabelCopyright"),
    QStringLiteral("FormRestoreSongName/LabelSongFolder"),
};

QString headerText(const QHeaderView *header, int section)
{
    return header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
}

// Whether a text fits its widget at the widget's size.
void checkFits(QWidget *widget, const QString &key, Seen &seen)
{
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    if (!widget->window()->rect().contains(inWindow))
        seen.cut << key + QStringLiteral(" (beyond the window's edge)");
    QSize needed = widget->sizeHint();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                seen.cut << key
                        + QStringLiteral(" (wrapped: needs %1 high, has %2)")
                              .arg(label->heightForWidth(label->width()))
                              .arg(label->height());
            return;
        }
        needed = label->minimumSizeHint();  // the text's, whatever width a panel asks for
    } else if (auto *glyph = qobject_cast<GlyphButton *>(widget)) {
        // Its caption spans the whole button, above the picture.
        needed = QSize(glyph->fontMetrics().horizontalAdvance(glyph->text()), glyph->fontMetrics().height());
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // What the style wants around the text, without the least width it
        // likes a button to have (the padding is the same for any wider text).
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        constexpr int Wide = 200;
        needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text + QSize(Wide, 0), button)
            - QSize(Wide, 0);
        needed.setHeight(text.height());
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        needed = QSize(group->fontMetrics().horizontalAdvance(group->title()) + 16, 0);
    }
    if (needed.width() > widget->width() || needed.height() > widget->height())
        seen.cut << key
                + QStringLiteral(" (needs %1x%2, has %3x%4)")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(widget->width())
                      .arg(widget->height());
}

// The texts of a window's own labels, buttons, check boxes, group boxes and
// table headings (not those of its dialogs), and whether each fits.
void look(QWidget *window, Seen &seen)
{
    const QString prefix = window->objectName() + u'/';
    seen.texts.insert(prefix + QStringLiteral("caption"), window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            text = group->title();
        if (!text.isEmpty()) {
            // The progress dialog's own label and button have no name.
            const QString key = prefix
                + (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->objectName());
            seen.texts.insert(key, text);
            checkFits(widget, key, seen);
        }
        if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->orientation() == Qt::Horizontal) {
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString heading = headerText(header, section);
                const QString key =
                    prefix + header->parentWidget()->objectName() + QStringLiteral(" heading %1").arg(section);
                seen.texts.insert(key, heading);
                const int needed = header->fontMetrics().horizontalAdvance(heading) + margin;
                if (needed > header->sectionSize(section))
                    seen.cut << key
                            + QStringLiteral(" \"%1\" (needs %2 wide, has %3)")
                                  .arg(heading)
                                  .arg(needed)
                                  .arg(header->sectionSize(section));
            }
        }
    }
}

void lookAtMenus(TForm1 &form, Seen &seen)
{
    // The backups' dates, written by the locale's rules, show whole.
    const SongGrid *grid = form.sgBackupList;
    for (int row = 1; row < grid->RowCount(); ++row) {
        const QString date = grid->Cells(1, row);
        const int needed = grid->fontMetrics().horizontalAdvance(date) + GridMargin(*grid);
        if (!date.isEmpty() && needed > grid->ColWidth(1))
            seen.cut << QStringLiteral("Form1/sgBackupList date \"%1\" (needs %2 wide, has %3)")
                            .arg(date)
                            .arg(needed)
                            .arg(grid->ColWidth(1));
    }
    for (QMenu *menu : {form.File1, form.Help1, form.PopupMenuBR, form.PopupMenuPC}) {
        if (!menu->title().isEmpty())  // the popup menus have none
            seen.texts.insert(QStringLiteral("menu/") + menu->objectName(), menu->title());
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                seen.texts.insert(QStringLiteral("menu/") + action->objectName(), action->text());
        }
    }
    seen.texts.insert(QStringLiteral("Form1/BitBtnCopy tooltip"), form.BitBtnCopy->toolTip());
}

// Takes back what Translations::Install did in this process.
void uninstallTranslations()
{
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Opens the main window and every dialog over a card with a song and a
// library with a backup, each at its default size, and looks at them.
Seen lookAtEverything()
{
    Seen seen;
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString song =
        makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("TAKE"));
    for (int i = 2; i <= 5; ++i)
        TestSupport::writeFile(song + QStringLiteral("/TAKE%1.BR0").arg(i, 4, 10, QLatin1Char('0')),
                               QByteArray(10'000, 'x'));
    makeBackup(world.libraryDir(), QStringLiteral("Old take"), QStringLiteral("BR-800"), QStringLiteral("OLDTAKE"),
               QStringLiteral("Old title"));
    TForm1 &form = world.createWindow();
    // The card's verdict once every song's state is in.
    if (!QTest::qWaitFor([&form] { return !form.songStatesPending(); }, 60'000))
        seen.cut << QStringLiteral("the songs' states never came");
    clickRow(form.sgSongList, 1);
    look(&form, seen);
    lookAtMenus(form, seen);

    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        look(dialog, seen);
        QTest::mouseClick(static_cast<TFormPreferences *>(dialog)->CancelBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.answerer.expect(QStringLiteral("FormAbout"), [&](QWidget *dialog) {
        look(dialog, seen);
        QTest::mouseClick(static_cast<TFormAbout *>(dialog)->OKBtn, Qt::LeftButton);
    });
    form.About1->trigger();

    // Copy to PC: the folder name, then the copy's progress, held at its
    // third file until it has been looked at and cancelled.
    form.FormCopyFiles->progressDelayMs = 0;
    QSemaphore held, release;
    QString heldFile;  // written before `held` is released, read after
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        copier.beforeBlock = [&, files = QStringList()](const QString &relative) mutable {
            if (!files.contains(relative))
                files << relative;
            if (files.size() == 3 && held.available() == 0) {
                heldFile = QFileInfo(relative).fileName();
                held.release();
                release.tryAcquire(1, 60'000);  // bounded: a failed test cannot hang
            }
        };
    };
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [&](QWidget *dialog) {
        look(dialog, seen);
        auto *name = static_cast<TFormBackupSongFolderName *>(dialog);
        name->EditBackupSongFolderName->setText(QStringLiteral("New take"));
        QTest::mouseClick(name->ButtonOK, Qt::LeftButton);
    });
    world.answerer.expect(QStringLiteral("CopyProgressDialog"), [&](QWidget *dialog) {
        const auto letGo = qScopeGuard([&] { release.release(); });
        QTRY_VERIFY_WITH_TIMEOUT(held.available() == 1, 60'000);
        auto *progress = static_cast<QProgressDialog *>(dialog);
        // The progress reaches the dialog through the event queue, so it may
        // still show an earlier file when the copy is held.
        QTRY_VERIFY_WITH_TIMEOUT(progress->labelText().count(u'\n') >= 2 && progress->labelText().contains(heldFile),
                                 60'000);
        look(dialog, seen);
        // Held at its third file, the copy shows the same counts and sizes in every run.
        seen.texts.insert(QStringLiteral("CopyProgressDialog/QLabel"), progress->labelText());
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    world.messages.takeOne();  // the copy was cancelled

    clickRow(form.sgBackupList, 1);
    seen.texts.insert(QStringLiteral("Form1/BitBtnCopy to the card"), form.BitBtnCopy->text());
    world.answerer.expect(QStringLiteral("FormRestoreSongName"), [&](QWidget *dialog) {
        look(dialog, seen);
        QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->CancelBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    world.answerer.expect(QStringLiteral("FormBackupNewSongs"), [&](QWidget *dialog) {
        auto *list = static_cast<TFormBackupNewSongs *>(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(list->SongList->rowCount() == 1, 60'000);
        look(dialog, seen);
        QTest::mouseClick(list->ButtonCancel, Qt::LeftButton);
    });
    form.BackUpNewSongs1->trigger();
    world.waitForScans();
    world.answerer.expect(QStringLiteral("FormRestoreSongs"), [&](QWidget *dialog) {
        auto *list = static_cast<TFormRestoreSongs *>(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(list->BackupList->rowCount() == 1, 60'000);
        look(dialog, seen);
        QTest::mouseClick(list->ButtonCancel, Qt::LeftButton);
    });
    form.RestoreSongs1->trigger();
    world.waitForScans();
    world.answerer.allow(QStringLiteral("VerifyProgressDialog"));
    world.answerer.expect(QStringLiteral("FormVerifyLibrary"), [&](QWidget *dialog) {
        look(dialog, seen);
        QTest::mouseClick(static_cast<TFormVerifyLibrary *>(dialog)->ButtonClose, Qt::LeftButton);
    });
    form.VerifyLibrary1->trigger();
    world.waitForScans();
    if (!world.answerer.pending().isEmpty())
        seen.cut << QStringLiteral("dialogs that never showed: ") + world.answerer.pending().join(u',');
    // The temporary folder differs from run to run.
    for (QString &text : seen.texts)
        text.replace(world.path(QString()), QStringLiteral("<temporary>/"));
    return seen;
}

QString listed(const QStringList &items)
{
    return items.join(QStringLiteral("\n  "));
}

}  // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::initTestEnvironment();
        WindowFixture::clearSettings();
        m_english = lookAtEverything();
    }
    void cleanup()
    {
        uninstallTranslations();
        WindowFixture::clearSettings();
    }

    void englishLooksWhole();
    void translatedTexts_data();
    void translatedTexts();
    void englishUnchanged_data();
    void englishUnchanged();

private:
    Seen m_english;
};

void TestTranslatedWindows::englishLooksWhole()
{
    QVERIFY2(m_english.cut.isEmpty(), qPrintable(listed(m_english.cut)));
    QVERIFY(m_english.texts.size() > 60);  // every window was looked at
}

void TestTranslatedWindows::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("sameAsEnglish");
    // Words a language writes as English does: the sides' headings (the
    // recorder's series and the computer), "OK", German "Name" and French
    // "Date". French and Spanish are looked at too: their texts are as long.
    const QStringList same{QStringLiteral("Form1/Label6"),
                           QStringLiteral("Form1/Label5"),
                           QStringLiteral("FormAbout/OKBtn"),
                           QStringLiteral("FormPreferences/OKBtn"),
                           QStringLiteral("FormRestoreSongName/OKBtn"),
                           QStringLiteral("FormBackupSongFolderName/ButtonOK")};
    QTest::newRow("German") << QStringLiteral("de")
                            << same
            + QStringList{QStringLiteral("Form1/sgSongList heading 1"),
                          QStringLiteral("FormBackupNewSongs/SongList heading 1")};
    QTest::newRow("Japanese") << QStringLiteral("ja") << same;
    QTest::newRow("French") << QStringLiteral("fr")
                            << same
            + QStringList{QStringLiteral("Form1/sgBackupList heading 1"),
                          QStringLiteral("FormRestoreSongs/BackupList heading 1")};
    QTest::newRow("Spanish") << QStringLiteral("es") << same;
}

void TestTranslatedWindows::translatedTexts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sameAsEnglish);
    // As the program starts: the stored choice, loaded through the settings.
    SettingsStore().WriteString(QStringLiteral("Options"), QStringLiteral("Language"), language);
    const QStringList loaded = Translations::Install(Translations::ChosenLanguage());
    QVERIFY2(loaded.contains(QStringLiteral(":/i18n/corvane_%1.qm").arg(language)), qPrintable(loaded.join(u',')));
    const Seen seen = lookAtEverything();

    QCOMPARE(seen.texts.keys(), m_english.texts.keys());
    QStringList untranslated;
    for (auto text = seen.texts.cbegin(); text != seen.texts.cend(); ++text) {
        const bool same = text.value() == m_english.texts.value(text.key());
        if (same && !DataLabels.contains(text.key()) && !sameAsEnglish.contains(text.key()))
            untranslated << text.key() + QStringLiteral(": ") + text.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(listed(untranslated)));

    // A few texts exactly as the translation file gives them.
    const QStringList named{QStringLiteral("menu/File1"), QStringLiteral("menu/Preferences1"),
                            QStringLiteral("Form1/BitBtnCopy"), QStringLiteral("FormPreferences/LabelLanguageNote"),
                            QStringLiteral("FormVerifyLibrary/ButtonClose")};
    const QStringList expected{
        QCoreApplication::translate("TForm1", "&File"), QCoreApplication::translate("TForm1", "Preferences"),
        QCoreApplication::translate("TForm1", "Copy to PC"),
        QCoreApplication::translate("TFormPreferences", "A new language takes effect the next time Corvane starts."),
        QCoreApplication::translate("TFormVerifyLibrary", "Close")};
    for (int i = 0; i < named.size(); ++i) {
        QCOMPARE(seen.texts.value(named.at(i)), expected.at(i));
        QVERIFY2(expected.at(i) != m_english.texts.value(named.at(i)), qPrintable(named.at(i)));
    }
    QVERIFY2(seen.cut.isEmpty(), qPrintable(listed(seen.cut)));
}

void TestTranslatedWindows::englishUnchanged_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("C") << QStringLiteral("C");
}

// The locale's own name, as the system's language would give it: no
// translation loaded, and every text the English one.
void TestTranslatedWindows::englishUnchanged()
{
    QFETCH(QString, locale);
    QCOMPARE(Translations::Install(locale), QStringList());
    const Seen seen = lookAtEverything();
    QStringList changed;
    for (auto text = seen.texts.cbegin(); text != seen.texts.cend(); ++text) {
        if (text.value() != m_english.texts.value(text.key()))
            changed << text.key() + QStringLiteral(": ") + text.value() + QStringLiteral(" (English: ")
                    + m_english.texts.value(text.key()) + u')';
    }
    QVERIFY2(changed.isEmpty(), qPrintable(listed(changed)));
    QCOMPARE(seen.texts.keys(), m_english.texts.keys());
    QVERIFY2(seen.cut.isEmpty(), qPrintable(listed(seen.cut)));
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedWindows.moc"
