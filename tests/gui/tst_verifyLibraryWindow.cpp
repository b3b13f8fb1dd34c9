// SPDX-License-Identifier: GPL-3.0-or-later
// File → Verify Library through the real window: every backup read again,
// the result listed (intact, damaged and how, without manifest), Cancel
// honoured, and never a byte of a backup changed.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/VerifyLibraryForm.h"
#include "library/BackupVerification.h"
#include "library/SecondPlace.h"
#include "transfer/SecondCopy.h"
#include "transfer/SongTransfers.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

using namespace CardFixture;

namespace {

const QString ResultDialog = QStringLiteral("FormVerifyLibrary");
const QString ProgressDialog = QStringLiteral("VerifyProgressDialog");

// A library of three backups: one intact, one with a byte flipped, one made
// before backups had manifests.
struct Library {
    WindowFixture &world;
    QString damagedFile;

    explicit Library(WindowFixture &world) : world(world)
    {
        const QString songs = makeCard(world.cardRoot());
        const QString song = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                      QStringLiteral("TAKE"), QStringLiteral("Take"), 40'000);
        if (!backUp(world.libraryDir(), song, QStringLiteral("Intact"))
            || !backUp(world.libraryDir(), song, QStringLiteral("Damaged")))
            TestSupport::failTest(QStringLiteral("Fixture: backups could not be made"));
        makeBackup(world.libraryDir(), QStringLiteral("Old"), QStringLiteral("BR-800"), QStringLiteral("OLD"));
        damagedFile = world.libraryDir() + QStringLiteral("/Damaged/BR/TAKE0001.BR0");
        QByteArray bytes = TestSupport::readFile(damagedFile);
        if (bytes.size() != 40'000)
            TestSupport::failTest(QStringLiteral("Fixture: unexpected backup file ") + damagedFile);
        bytes[20'000] = char(bytes[20'000] ^ 0x01);
        TestSupport::writeFile(damagedFile, bytes);
    }
};

struct Shown {
    QString summary;
    QStringList rows;  // "backup | result" and, under it, "  file | how"; a third column with a second place
    bool repairShown = false;
    bool repairEnabled = false;
};

// Each row's cells joined by " | ".
QString rowText(const QTreeWidgetItem *item, int columns)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << item->text(column);
    return cells.join(QStringLiteral(" | "));
}

Shown read(TFormVerifyLibrary *form)
{
    Shown shown;
    shown.summary = form->LabelSummary->text();
    shown.repairShown = !form->ButtonRepair->isHidden();
    shown.repairEnabled = form->ButtonRepair->isEnabled();
    const int columns = form->ResultList->columnCount();
    for (int i = 0; i < form->ResultList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *backup = form->ResultList->topLevelItem(i);
        shown.rows << rowText(backup, columns);
        for (int j = 0; j < backup->childCount(); ++j)
            shown.rows << QStringLiteral("  ") + rowText(backup->child(j), columns);
    }
    return shown;
}

ModalAnswerer::Answer readAndClose(Shown &shown)
{
    return [&shown](QWidget *dialog) {
        auto *form = static_cast<TFormVerifyLibrary *>(dialog);
        shown = read(form);
        QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
    };
}

// Reads the result, presses Repair, reads it again and closes.
ModalAnswerer::Answer repairAndClose(Shown &before, Shown &after)
{
    return [&before, &after](QWidget *dialog) {
        auto *form = static_cast<TFormVerifyLibrary *>(dialog);
        before = read(form);
        if (before.repairEnabled)
            QTest::mouseClick(form->ButtonRepair, Qt::LeftButton);
        after = read(form);
        QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
    };
}

// A marked second place stored as the window's setting, with a second copy
// of "Intact".
QString setUpSecondPlace(WindowFixture &world)
{
    const QString second = world.path(QStringLiteral("second"));
    QString error;
    if (!TestSupport::makeDir(second) || !MarkSecondPlace(second, &error))
        TestSupport::failTest(QStringLiteral("Fixture: ") + error);
    StoreSecondPlace(second);
    const TransferResult copy = CopyToSecondPlace(world.libraryDir() + QStringLiteral("/Intact"), second);
    if (!copy.report.succeeded)
        TestSupport::failTest(QStringLiteral("Fixture: ") + copy.report.text);
    return second;
}

// A copy of the tree `from` at `to`, to compare with later.
void keepCopy(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QVERIFY(TestSupport::makeDir(to));
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QVERIFY(TestSupport::makeDir(target));
        else
            QVERIFY(TestSupport::writeFile(target, TestSupport::readFile(path)));
    }
}

}  // namespace

class TestVerifyLibraryWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void listsIntactDamagedAndWithoutManifest();
    void cancelStopsTheCheck();
    void emptyLibrary();
    void nameNotValidTextAndEmptyBackupAreReported();
    void hugeManifestObeysCancelAtOnce();
    void repairMendsOnePlaceFromTheOther_data();
    void repairMendsOnePlaceFromTheOther();
    void backupOnlyInTheSecondPlaceIsCopiedBack();
    void missingSecondPlaceIsShown();
};

void TestVerifyLibraryWindow::listsIntactDamagedAndWithoutManifest()
{
    WindowFixture world;
    Library library(world);
    const QByteArray before = TestSupport::snapshot(world.libraryDir());
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = WindowFixture::QuietProgressDelayMs;
    QVERIFY(form.File1->actions().contains(form.VerifyLibrary1));
    QCOMPARE(form.VerifyLibrary1->text(), QStringLiteral("Verify Library\u2026"));

    Shown shown;
    world.answerer.expect(ResultDialog, readAndClose(shown));
    form.VerifyLibrary1->trigger();

    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(shown.summary,
             QStringLiteral("3 backups checked: 1 intact, 1 damaged, 1 without manifest.\n"
                            "A damaged backup no longer holds the bytes it was made from; back the "
                            "song up again if it is still on the card. Nothing was changed."));
    QCOMPARE(shown.rows.size(), 4);
    QCOMPARE(shown.rows[0], QStringLiteral("Damaged | Damaged"));
    QVERIFY2(shown.rows[1].startsWith(QStringLiteral("  BR/TAKE0001.BR0 | content: ")), qPrintable(shown.rows[1]));
    QCOMPARE(shown.rows[2], QStringLiteral("Intact | Intact"));
    QCOMPARE(shown.rows[3], QStringLiteral("Old | Without manifest (cannot be checked)"));
    // Only read: the damaged byte is still there, nothing else moved.
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

void TestVerifyLibraryWindow::cancelStopsTheCheck()
{
    WindowFixture world;
    Library library(world);
    const QByteArray before = TestSupport::snapshot(world.libraryDir());
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = 0;

    // The check waits at its first file until the user has pressed Cancel.
    QSemaphore cancelled;
    bool held = false;
    form.verificationSeam = [&](const VerificationProgress &) {
        if (!held) {
            held = true;
            cancelled.tryAcquire(1, 30'000);
        }
    };
    bool clicked = false;
    world.answerer.allow(ProgressDialog, [&](QWidget *dialog) {
        if (clicked)
            return;
        clicked = true;
        QPushButton *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled.release();
    });
    Shown shown;
    world.answerer.expect(ResultDialog, readAndClose(shown));
    form.VerifyLibrary1->trigger();

    QVERIFY(clicked);
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY2(shown.summary.endsWith(QStringLiteral("\nThe check was cancelled before every backup was checked.")),
             qPrintable(shown.summary));
    QVERIFY(shown.rows.size() < 4);
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

void TestVerifyLibraryWindow::emptyLibrary()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = WindowFixture::QuietProgressDelayMs;
    form.VerifyLibrary1->trigger();
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text, QStringLiteral("The library holds no backups to check."));
    QCOMPARE(box.kind, MessagePresenter::Kind::Information);
}

void TestVerifyLibraryWindow::nameNotValidTextAndEmptyBackupAreReported()
{
    // A damaged backup whose folder name is not valid text (a library copied
    // from Windows) is checked through its name's bytes; a backup that holds
    // no song is not intact. Neither is left out.
    WindowFixture world;
    Library library(world);
    const QByteArray odd = QFile::encodeName(world.libraryDir()) + "/Caf\xe9 take";
    QCOMPARE(
        std::rename(QFile::encodeName(world.libraryDir() + QStringLiteral("/Damaged")).constData(), odd.constData()),
        0);
    const QString empty = world.libraryDir() + QStringLiteral("/Empty");
    QVERIFY(TestSupport::makeDir(empty));
    QVERIFY(TestSupport::writeFile(empty + QStringLiteral("/corvane-backup.json"), R"({"format": 1, "files": []})"));
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = WindowFixture::QuietProgressDelayMs;

    Shown shown;
    world.answerer.expect(ResultDialog, readAndClose(shown));
    form.VerifyLibrary1->trigger();
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY2(shown.summary.startsWith(
                 QStringLiteral("4 backups checked: 1 intact, 1 damaged, 1 empty, 1 without manifest.")),
             qPrintable(shown.summary));
    const QString oddName = QFile::decodeName(QByteArray("Caf\xe9 take"));
    QVERIFY2(shown.rows.contains(oddName + QStringLiteral(" | Damaged")), qPrintable(shown.rows.join(u'\n')));
    QVERIFY2(shown.rows.contains(QStringLiteral("Empty | Empty (holds no song)")), qPrintable(shown.rows.join(u'\n')));
    QVERIFY(shown.rows.contains(QStringLiteral("Intact | Intact")));
}

void TestVerifyLibraryWindow::hugeManifestObeysCancelAtOnce()
{
    // One manifest just under the size cap, listing 85,000 files that are
    // not there, then more backups. The progress dialog is drawn while that
    // manifest is being checked, and Cancel pressed then ends the check at
    // once: no more than the entry under way is checked after it, and the
    // backup is left out. (How fast it draws and stops is the benchmark's
    // business; a loaded machine must not fail this test.)
    WindowFixture world;
    Library library(world);
    const QString hostile = world.libraryDir() + QStringLiteral("/A hostile");
    QVERIFY(TestSupport::makeDir(hostile + QStringLiteral("/BR")));
    QByteArray json = R"({"format": 1, "files": [)";
    for (int i = 0; i < 85'000; ++i)
        json += (i ? ",\n" : "") + QByteArray(R"({"path": "SUB/TAKES-OF-THE-NIGHT-)")
            + QByteArray::number(i).rightJustified(6, '0') + R"(.BR0", "size": 123456, "xxh3": "0123456789abcdef"})";
    json += "]}";
    QVERIFY(json.size() > 7 * 1024 * 1024 && json.size() < 8 * 1024 * 1024);
    QVERIFY(TestSupport::writeFile(hostile + QStringLiteral("/corvane-backup.json"), json));
    TForm1 &form = world.createWindow();
    // The window's own delay before the progress dialog shows.

    // The check is held as it starts on the hostile manifest until the user
    // has pressed Cancel on the progress dialog; then it goes on as fast as
    // it can.
    QSemaphore pressed;
    std::atomic_bool held{false};
    std::atomic_bool cancelPressed{false};
    // The bytes counted as checked when the hold began and in the last
    // report: every missing entry adds its recorded size.
    std::atomic<qint64> bytesAtHold{-1};
    std::atomic<qint64> bytesAtEnd{-1};
    bool drawnWhileHeld = false;
    std::function<void()> pressCancel = [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != ProgressDialog || !dialog->isVisible()) {
            QTimer::singleShot(10, qApp, pressCancel);
            return;
        }
        drawnWhileHeld = held.load();
        QPushButton *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelPressed = true;
        pressed.release();
    };
    form.verificationSeam = [&](const VerificationProgress &progress) {
        if (progress.backupName == QLatin1String("A hostile") && !held.exchange(true)) {
            bytesAtHold = progress.bytesDone;
            QMetaObject::invokeMethod(qApp, pressCancel, Qt::QueuedConnection);
            pressed.tryAcquire(1, 30'000);
        }
        if (cancelPressed)
            bytesAtEnd = progress.bytesDone;
    };
    world.answerer.allow(ProgressDialog);
    Shown shown;
    world.answerer.expect(ResultDialog, readAndClose(shown));
    form.VerifyLibrary1->trigger();

    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY(cancelPressed);
    QVERIFY(drawnWhileHeld);
    // At most the entry under way when Cancel came, not the 85,000.
    constexpr qint64 EntrySize = 123456;
    QVERIFY(bytesAtHold >= 0);
    QVERIFY2(bytesAtEnd >= bytesAtHold && bytesAtEnd <= bytesAtHold + EntrySize,
             qPrintable(QStringLiteral("%1 bytes counted after Cancel").arg(bytesAtEnd - bytesAtHold)));
    QVERIFY2(shown.summary.endsWith(QStringLiteral("\nThe check was cancelled before every backup was checked.")),
             qPrintable(shown.summary));
    // Cancelled while it was being checked: not reported as checked.
    QVERIFY(shown.rows.isEmpty());
}

void TestVerifyLibraryWindow::repairMendsOnePlaceFromTheOther_data()
{
    QTest::addColumn<bool>("inSecond");  // the byte flipped in the second copy, else in the library's
    QTest::newRow("second copy flipped") << true;
    QTest::newRow("library copy flipped") << false;
}

void TestVerifyLibraryWindow::repairMendsOnePlaceFromTheOther()
{
    QFETCH(bool, inSecond);
    WindowFixture world;
    Library library(world);
    const QString second = setUpSecondPlace(world);
    const QString place = inSecond ? second : world.libraryDir();
    const QString harmed = place + QStringLiteral("/Intact");
    const QString intact = (inSecond ? world.libraryDir() : second) + QStringLiteral("/Intact");
    QByteArray bytes = TestSupport::readFile(harmed + QStringLiteral("/BR/TAKE0001.BR0"));
    bytes[30'000] = char(bytes[30'000] ^ 0x10);
    QVERIFY(TestSupport::writeFile(harmed + QStringLiteral("/BR/TAKE0001.BR0"), bytes));
    const QString damaged = world.path(QStringLiteral("as damaged"));
    keepCopy(harmed, damaged);
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = WindowFixture::QuietProgressDelayMs;

    Shown before;
    Shown after;
    world.answerer.expect(ResultDialog, repairAndClose(before, after));
    form.VerifyLibrary1->trigger();
    QVERIFY(world.answerer.pending().isEmpty());

    // Each backup's result in each place; the damaged copy named with its file.
    QVERIFY2(before.summary.contains(QStringLiteral("\nBackups that can be repaired from the other place: 1.")),
             qPrintable(before.summary));
    QVERIFY(before.repairShown && before.repairEnabled);
    const QString row =
        inSecond ? QStringLiteral("Intact | Intact | Damaged") : QStringLiteral("Intact | Damaged | Intact");
    const int index = int(before.rows.indexOf(row));
    QVERIFY2(index >= 0, qPrintable(before.rows.join(u'\n')));
    QVERIFY2(before.rows[index + 1].startsWith(inSecond ? QStringLiteral("  BR/TAKE0001.BR0 |  | content: ")
                                                        : QStringLiteral("  BR/TAKE0001.BR0 | content: ")),
             qPrintable(before.rows[index + 1]));
    QVERIFY(before.rows.contains(QStringLiteral("Damaged | Damaged | Not there (second copy pending)")));
    QVERIFY(before.rows.contains(
        QStringLiteral("Old | Without manifest (cannot be checked) | Not there (second copy pending)")));

    // Told what was repaired, and where the damaged copy went.
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);  // "Damaged" has no intact copy anywhere
    QVERIFY2(box.text.startsWith(QStringLiteral("Backups repaired: 1 of 1. Backups that cannot be repaired, with no "
                                                "intact copy in either place: 1.")),
             qPrintable(box.text));
    QVERIFY2(
        box.text.contains(QStringLiteral("The damaged copy was not deleted: it was set aside as the hidden folder ")
                          + QDir::toNativeSeparators(place) + QStringLiteral("/.Intact (damaged ")),
        qPrintable(box.text));
    // The result refreshed: intact in both places, nothing left to repair.
    QVERIFY2(after.rows.contains(QStringLiteral("Intact | Intact | Intact")), qPrintable(after.rows.join(u'\n')));
    QVERIFY(!after.repairEnabled);

    // On disk: the copy mended, the damaged one set aside byte for byte.
    QString why;
    QVERIFY2(TestSupport::treesEqual(intact, harmed, &why), qPrintable(why));
    QStringList aside;
    for (const QString &name : TestSupport::entriesOf(place))
        if (name.startsWith(QStringLiteral(".Intact (damaged ")))
            aside << name;
    QCOMPARE(aside.size(), 1);
    QVERIFY2(TestSupport::treesEqual(damaged, place + u'/' + aside.front(), &why), qPrintable(why));
    // The library's grid lists no set-aside folder.
    QCOMPARE(columnTexts(form.sgBackupList, 0).contains(aside.front()), false);

    // Checked again from the start: the same.
    Shown again;
    world.answerer.expect(ResultDialog, readAndClose(again));
    form.VerifyLibrary1->trigger();
    QVERIFY(again.rows.contains(QStringLiteral("Intact | Intact | Intact")));
}

void TestVerifyLibraryWindow::backupOnlyInTheSecondPlaceIsCopiedBack()
{
    WindowFixture world;
    Library library(world);
    const QString second = setUpSecondPlace(world);
    QVERIFY(QDir(world.libraryDir() + QStringLiteral("/Intact")).removeRecursively());
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = WindowFixture::QuietProgressDelayMs;
    QVERIFY(!columnTexts(form.sgBackupList, 0).contains(QStringLiteral("Intact")));

    Shown before;
    Shown after;
    world.answerer.expect(ResultDialog, repairAndClose(before, after));
    form.VerifyLibrary1->trigger();
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY2(before.rows.contains(QStringLiteral("Intact | Not in the library | Intact")),
             qPrintable(before.rows.join(u'\n')));
    QVERIFY2(world.messages.takeOne().text.contains(QStringLiteral("\"Intact\" was repaired in the library: ")),
             qPrintable(world.messages.last()));
    QVERIFY(after.rows.contains(QStringLiteral("Intact | Intact | Intact")));
    QString why;
    QVERIFY2(TestSupport::treesEqual(second + QStringLiteral("/Intact"), world.libraryDir() + QStringLiteral("/Intact"),
                                     &why),
             qPrintable(why));
    // The window's grid shows it again.
    QVERIFY(columnTexts(form.sgBackupList, 0).contains(QStringLiteral("Intact")));
}

void TestVerifyLibraryWindow::missingSecondPlaceIsShown()
{
    WindowFixture world;
    Library library(world);
    const QString unplugged = world.path(QStringLiteral("unplugged"));
    QVERIFY(TestSupport::makeDir(unplugged));
    StoreSecondPlace(unplugged);
    const QByteArray before = TestSupport::snapshot(world.libraryDir());
    TForm1 &form = world.createWindow();
    form.verifyProgressDelayMs = WindowFixture::QuietProgressDelayMs;

    Shown shown;
    world.answerer.expect(ResultDialog, readAndClose(shown));
    form.VerifyLibrary1->trigger();
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY2(shown.summary.startsWith(QStringLiteral("3 backups checked: 1 intact, 1 damaged, 1 without manifest.\n"
                                                     "The second place was not checked, only the library: The folder ")
                                      + QDir::toNativeSeparators(unplugged)
                                      + QStringLiteral(" is not marked as Corvane's second place")),
             qPrintable(shown.summary));
    // The library's results as without a second place; nothing to repair.
    QCOMPARE(shown.rows[0], QStringLiteral("Damaged | Damaged"));
    QVERIFY(shown.repairShown && !shown.repairEnabled);
    QCOMPARE(TestSupport::entriesOf(unplugged), QStringList());
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), before);
}

QTEST_MAIN(TestVerifyLibraryWindow)
#include "tst_verifyLibraryWindow.moc"
