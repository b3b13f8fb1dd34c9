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

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTreeWidget>

using namespace CardFixture;

namespace {

const QString ResultDialog = QStringLiteral("FormVerifyLibrary");
const QString ProgressDialog = QStringLiteral("VerifyProgressDialog");

bool backUp(const QString &library, const QString &song, const QString &name)
{
    BackupJob job(library, song, name);
    job.prepare();
    return job.finish(CopyInForeground(song, job.copyDestination(), {}, {}), 0).succeeded;
}

// A library of three backups: one intact, one with a byte flipped, one made
// before backups had manifests.
struct Library {
    WindowFixture &world;
    QString damagedFile;

    explicit Library(WindowFixture &world)
        : world(world)
    {
        const QString songs = makeCard(world.cardRoot());
        const QString song = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                      QStringLiteral("TAKE"), QStringLiteral("Take"), 40'000);
        if (!backUp(world.libraryDir(), song, QStringLiteral("Intact")) || !backUp(world.libraryDir(), song, QStringLiteral("Damaged")))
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
    QCOMPARE(shown.summary, QStringLiteral("3 backups checked: 1 intact, 1 damaged, 1 without manifest.\n"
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

QTEST_MAIN(TestVerifyLibraryWindow)
#include "tst_verifyLibraryWindow.moc"
