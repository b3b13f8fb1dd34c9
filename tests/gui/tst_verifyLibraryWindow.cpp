// SPDX-License-Identifier: GPL-3.0-or-later
// File → Verify Library through the real window: every backup read again,
// the result listed (intact, damaged and how, without manifest), Cancel
// honoured, and never a byte of a backup changed.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/VerifyLibraryForm.h"
#include "library/BackupVerification.h"
#include "transfer/SongTransfers.h"

#include <QApplication>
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
    QStringList rows;  // "backup | result" and, under it, "  file | how"
};

ModalAnswerer::Answer readAndClose(Shown &shown)
{
    return [&shown](QWidget *dialog) {
        auto *form = static_cast<TFormVerifyLibrary *>(dialog);
        shown.summary = form->LabelSummary->text();
        for (int i = 0; i < form->ResultList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *backup = form->ResultList->topLevelItem(i);
            shown.rows << backup->text(0) + QStringLiteral(" | ") + backup->text(1);
            for (int j = 0; j < backup->childCount(); ++j)
                shown.rows << QStringLiteral("  ") + backup->child(j)->text(0) + QStringLiteral(" | ")
                        + backup->child(j)->text(1);
        }
        QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
    };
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

QTEST_MAIN(TestVerifyLibraryWindow)
#include "tst_verifyLibraryWindow.moc"
