// SPDX-License-Identifier: GPL-3.0-or-later
// The second place in the window: chosen in Preferences (marked, stored, or
// refused with a box); a song with one copy shown as not safe; the pending
// copies made by File > Update Second Copy (with progress and Cancel), when
// the window starts, and when the second disk is attached again, also after
// it was pulled out in the middle of a second copy.
#include "support/CardFixture.h"
#include "support/MountedImage.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "library/BackupVerification.h"
#include "library/SecondPlace.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <thread>

using namespace CardFixture;
using TestSupport::entriesOf;

namespace {

const QString Mark = QLatin1String(SecondPlaceMarkName);

QString rowToolTip(const SongGrid *grid, int row)
{
    return grid->model()->index(row - SongGrid::FixedRows, 0).data(Qt::ToolTipRole).toString();
}

// A card of two songs, each backed up in the library.
void makeCardAndBackups(WindowFixture &world)
{
    const QString songs = makeCard(world.cardRoot());
    const QString night = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                   QStringLiteral("NIGHT"), QStringLiteral("Night"), 40'000);
    const QString day = makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("DAY"),
                                 QStringLiteral("Day"), 30'000);
    QVERIFY(backUp(world.libraryDir(), night, QStringLiteral("Night")));
    QVERIFY(backUp(world.libraryDir(), day, QStringLiteral("Day")));
}

void waitForStates(TForm1 &form)
{
    QTRY_VERIFY_WITH_TIMEOUT(!form.songStatesPending() && !form.lookingForSecondCopies(), 30'000);
}

}  // namespace

class TestSecondCopyWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void preferencesChooseTheSecondPlace();
    void updateSecondCopyMakesThePendingCopies();
    void updateSecondCopyCancelled();
    void pendingCopiesMadeAtStart();
    void pendingCopiesMadeWhenTheDiskIsBack();
    void diskPulledDuringCopyToPC_data();
    void diskPulledDuringCopyToPC();
};

void TestSecondCopyWindow::preferencesChooseTheSecondPlace()
{
    WindowFixture world;
    makeCardAndBackups(world);
    const QString second = world.path(QStringLiteral("second"));
    TestSupport::makeDir(second);
    TForm1 &form = world.createWindow();
    waitForStates(form);

    // The library itself is refused: nothing stored, nothing marked.
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        QCOMPARE(prefs->EditSecondCopyPath->text(), QString());
        prefs->EditSongLibraryPath->setText(world.libraryDir());
        prefs->EditSecondCopyPath->setText(world.libraryDir());
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    const RecordingPresenter::Message refused = world.messages.takeOne();
    QCOMPARE(refused.kind, MessagePresenter::Kind::Error);
    QVERIFY2(refused.text.startsWith(QStringLiteral("The second place was not changed. "))
                 && refused.text.contains(QStringLiteral("cannot be the second place")),
             qPrintable(refused.text));
    QCOMPARE(StoredSecondPlace(), QString());
    QVERIFY(!QFileInfo::exists(world.libraryDir() + u'/' + Mark));

    // A folder on another disk: marked and stored; both songs now lack
    // their second copy, which is made at once.
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        prefs->EditSecondCopyPath->setText(QDir::toNativeSeparators(second));
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QCOMPARE(StoredSecondPlace(), second);
    QVERIFY(QFileInfo::exists(second + u'/' + Mark));
    QTRY_COMPARE_WITH_TIMEOUT(world.messages.messages.size(), 1, 30'000);
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("Second copies made: 2 of 2."));
    QCOMPARE(entriesOf(second), (QStringList{QStringLiteral("Day"), QStringLiteral("Night"), Mark}));
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 1).startsWith(QStringLiteral("Backed up as \"Night\"")),
             qPrintable(rowToolTip(form.sgSongList, 1)));

    // Emptied: no second place any more; what is there stays.
    world.answerer.expect(QStringLiteral("FormPreferences"), [&](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        QCOMPARE(prefs->EditSecondCopyPath->text(), QDir::toNativeSeparators(second));
        prefs->EditSecondCopyPath->clear();
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QCOMPARE(StoredSecondPlace(), QString());
    QCOMPARE(entriesOf(second), (QStringList{QStringLiteral("Day"), QStringLiteral("Night"), Mark}));
}

void TestSecondCopyWindow::updateSecondCopyMakesThePendingCopies()
{
    WindowFixture world;
    makeCardAndBackups(world);
    // Chosen once, then the disk went: its mount point is left, unmarked.
    const QString second = world.path(QStringLiteral("second"));
    TestSupport::makeDir(second);
    StoreSecondPlace(second);
    TForm1 &form = world.createWindow();
    waitForStates(form);
    // Nothing is written through an empty mount point, and nobody is asked.
    QCOMPARE(entriesOf(second), QStringList());
    const QString pendingTip = rowToolTip(form.sgSongList, 1);
    QVERIFY2(pendingTip.startsWith(QStringLiteral("Backed up as \"Night\" on "))
                 && pendingTip.contains(QStringLiteral(", but only in the library: its second copy is pending. The "
                                                       "folder "))
                 && pendingTip.endsWith(QStringLiteral("\nFile > Update Second Copy makes it.")),
             qPrintable(pendingTip));

    form.UpdateSecondCopy1->trigger();
    const RecordingPresenter::Message missing = world.messages.takeOne();
    QCOMPARE(missing.kind, MessagePresenter::Kind::Error);
    QVERIFY2(missing.text.contains(QStringLiteral("is not marked as Corvane's second place")),
             qPrintable(missing.text));
    QCOMPARE(entriesOf(second), QStringList());

    // The disk is back.
    QVERIFY(MarkSecondPlace(second));
    form.UpdateSecondCopy1->trigger();
    const RecordingPresenter::Message made = world.messages.takeOne();
    QCOMPARE(made.kind, MessagePresenter::Kind::Information);
    QCOMPARE(made.text, QStringLiteral("Second copies made: 2 of 2."));
    QString why;
    QVERIFY2(
        TestSupport::treesEqual(world.libraryDir() + QStringLiteral("/Night"), second + QStringLiteral("/Night"), &why),
        qPrintable(why));
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 1).startsWith(QStringLiteral("Backed up as \"Night\"")),
             qPrintable(rowToolTip(form.sgSongList, 1)));
    QVERIFY(!rowToolTip(form.sgSongList, 1).contains(QStringLiteral("pending")));

    form.UpdateSecondCopy1->trigger();
    QCOMPARE(world.messages.takeOne().text,
             QStringLiteral("Every backup of the library has its second copy; nothing to do."));
}

void TestSecondCopyWindow::updateSecondCopyCancelled()
{
    WindowFixture world;
    makeCardAndBackups(world);
    const QString second = world.path(QStringLiteral("second"));
    TestSupport::makeDir(second);
    StoreSecondPlace(second);
    TForm1 &form = world.createWindow();
    waitForStates(form);
    QVERIFY(MarkSecondPlace(second));

    // The first copy waits until Cancel has been clicked in the progress dialog.
    std::atomic_bool cancelClicked{false};
    form.secondCopySeam = [&](const QString &) {
        while (!cancelClicked)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    form.FormCopyFiles->progressDelayMs = 0;
    world.answerer.expect(QStringLiteral("SecondCopyProgressDialog"), [&](QWidget *dialog) {
        auto *progress = qobject_cast<QProgressDialog *>(dialog);
        QVERIFY(progress);
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        cancelClicked = true;
    });
    form.UpdateSecondCopy1->trigger();

    const RecordingPresenter::Message cancelled = world.messages.takeOne();
    QCOMPARE(cancelled.kind, MessagePresenter::Kind::Error);
    QCOMPARE(cancelled.text, QStringLiteral("Second copies made: 0 of 2. Cancelled; 2 not made."));
    // Nothing half-made that looks like a backup, no staging folder left.
    QCOMPARE(entriesOf(second), QStringList{Mark});
}

// Copies that were pending when Corvane last ran are made once the window
// is up, without a click.
void TestSecondCopyWindow::pendingCopiesMadeAtStart()
{
    WindowFixture world;
    world.makeSecondCopiesBySelf = true;
    makeCardAndBackups(world);
    const QString second = world.path(QStringLiteral("second"));
    TestSupport::makeDir(second);
    QVERIFY(MarkSecondPlace(second));
    StoreSecondPlace(second);

    TForm1 &form = world.createWindow();
    QTRY_COMPARE_WITH_TIMEOUT(world.messages.messages.size(), 1, 30'000);
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("Second copies made: 2 of 2."));
    QCOMPARE(entriesOf(second), (QStringList{QStringLiteral("Day"), QStringLiteral("Night"), Mark}));
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 2).startsWith(QStringLiteral("Backed up as \"Day\"")),
             qPrintable(rowToolTip(form.sgSongList, 2)));

    // Nothing pending at the next start: nothing said.
    world.destroyWindow();
    TForm1 &again = world.createWindow();
    waitForStates(again);
    QTest::qWait(200);
    QVERIFY(world.messages.messages.isEmpty());
}

// The second place on a real exFAT disk: unplugged while the window runs,
// the songs read "second copy pending" and nothing is written to its mount
// point; plugged in again, the mount watcher has the copies made.
void TestSecondCopyWindow::pendingCopiesMadeWhenTheDiskIsBack()
{
    MountedImage disk(MountedImage::Kind::ExFat, QStringLiteral("SECOND"));
    MOUNT_OR_SKIP(disk);
    QVERIFY(MarkSecondPlace(disk.root()));
    QVERIFY(disk.unmount());
    WindowFixture world;
    world.makeSecondCopiesBySelf = true;
    makeCardAndBackups(world);
    StoreSecondPlace(disk.root());

    TForm1 &form = world.createWindow();
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 1).contains(QStringLiteral("its second copy is pending")),
             qPrintable(rowToolTip(form.sgSongList, 1)));
    QCOMPARE(entriesOf(disk.root()), QStringList());
    QVERIFY(world.messages.messages.isEmpty());

    QVERIFY2(disk.mount(), qPrintable(disk.error()));
    QTRY_COMPARE_WITH_TIMEOUT(world.messages.messages.size(), 1, 60'000);
    QCOMPARE(world.messages.takeOne().text, QStringLiteral("Second copies made: 2 of 2."));
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 1).startsWith(QStringLiteral("Backed up as \"Night\"")),
             qPrintable(rowToolTip(form.sgSongList, 1)));
    // What reached the disk, read again after a fresh mount.
    QVERIFY(disk.unmount());
    QVERIFY2(disk.mount(), qPrintable(disk.error()));
    QString why;
    QVERIFY2(TestSupport::treesEqual(world.libraryDir() + QStringLiteral("/Day"), disk.root() + QStringLiteral("/Day"),
                                     &why),
             qPrintable(why));
    // The remount is itself a mount event: nothing pending, nothing said.
    QTest::qWait(300);
    waitForStates(form);
    QVERIFY(world.messages.messages.isEmpty());
}

void TestSecondCopyWindow::diskPulledDuringCopyToPC_data()
{
    QTest::addColumn<bool>("bySelf");  // made when the disk is back by itself; else through the menu
    QTest::newRow("made by itself") << true;
    QTest::newRow("File > Update Second Copy") << false;
}

// Copy to PC with the second place on a real exFAT disk that is pulled out
// half-way through a file of the second copy: the box says the song is
// backed up and that its second copy is pending, and why, and the library's
// backup is whole. Back again, the disk holds the mark and Corvane's hidden
// staging folder only; the second copy is made in their stead, by itself
// (the mount watcher) or through File > Update Second Copy.
void TestSecondCopyWindow::diskPulledDuringCopyToPC()
{
    QFETCH(bool, bySelf);
    MountedImage disk(MountedImage::Kind::ExFat, QStringLiteral("SECOND"));
    MOUNT_OR_SKIP(disk);
    QVERIFY(MarkSecondPlace(disk.root()));
    WindowFixture world;
    world.makeSecondCopiesBySelf = bySelf;
    // A take of two of the engine's blocks.
    const QString song =
        makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                 QStringLiteral("NIGHT"), QStringLiteral("Night"), FileCopy::FileCopier::BlockSize + 500'000);
    StoreSecondPlace(disk.root());
    TForm1 &form = world.createWindow();
    waitForStates(form);

    // The transfer's second copy, the one to the disk, loses it before the
    // second block of a file.
    int copies = 0;
    QString pullError = QStringLiteral("not pulled");
    QStringList started;
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        if (++copies == 2)
            copier.beforeBlock = [&](const QString &file) {
                if (started.contains(file) && pullError == QLatin1String("not pulled"))
                    pullError = disk.pull() ? QString() : disk.error();
                started << file;
            };
    };
    clickRow(form.sgSongList, 1);
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *name = static_cast<TFormBackupSongFolderName *>(dialog);
        name->EditBackupSongFolderName->setText(QStringLiteral("Night"));
        QTest::mouseClick(name->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(copies, 2);
    QVERIFY2(pullError.isEmpty(), qPrintable(pullError));
    const RecordingPresenter::Message report = world.messages.takeOne();
    QCOMPARE(report.kind, MessagePresenter::Kind::Information);
    const QString copy = QDir::toNativeSeparators(disk.root() + QStringLiteral("/Night/"));
    // The hidden staging folder the copy left on the disk is named.
    const QRegularExpressionMatch left =
        QRegularExpression(QStringLiteral("\r\n\r\nThe incomplete hidden folder (.+) could not be removed; Corvane "
                                          "removes it when it next makes a second copy there\\.\r\n\r\n"))
            .match(report.text);
    QVERIFY2(report.text.startsWith(QStringLiteral("Files copied.\r\n\r\nElapsed Time: "))
                 && report.text.contains(QStringLiteral("\r\n\r\nThe second copy is pending. Could not copy \"") + copy)
                 && report.text.contains(QStringLiteral("\": Transport endpoint is not connected.")) && left.hasMatch()
                 && report.text.endsWith(QStringLiteral("Corvane makes it when the second place is ready again "
                                                        "(corvane-cli second-copy).")),
             qPrintable(report.text));
    const QString leftover = QFileInfo(QDir::fromNativeSeparators(left.captured(1))).fileName();
    QVERIFY2(IsStagingName(leftover, StagingPlace::Library), qPrintable(leftover));
    QString why;
    QVERIFY2(TestSupport::treesEqual(song, world.libraryDir() + QStringLiteral("/Night/BR"), &why), qPrintable(why));
    const VerificationSummary library = VerifyBackups(world.libraryDir(), {QStringLiteral("Night")});
    QVERIFY2(library.allIntact() && library.intact == 1, qPrintable(library.text()));
    // Nothing is written through the mount point the disk left.
    QCOMPARE(entriesOf(disk.root()), QStringList());
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 1).contains(QStringLiteral("its second copy is pending")),
             qPrintable(rowToolTip(form.sgSongList, 1)));
    QVERIFY(world.messages.messages.isEmpty());

    // The disk is back: its mark and the staging folder only, which goes
    // before the second copy is made (in a staging folder of its own).
    QStringList found;
    form.secondCopySeam = [&](const QString &) { found = entriesOf(disk.root()); };
    QVERIFY2(disk.mount(), qPrintable(disk.error()));
    if (!bySelf) {
        QTest::qWait(300);
        waitForStates(form);
        QVERIFY(world.messages.messages.isEmpty());
        QCOMPARE(entriesOf(disk.root()), (QStringList{leftover, Mark}));
        form.UpdateSecondCopy1->trigger();
    }
    QTRY_COMPARE_WITH_TIMEOUT(world.messages.messages.size(), 1, 30'000);
    const RecordingPresenter::Message made = world.messages.takeOne();
    QCOMPARE(made.kind, MessagePresenter::Kind::Information);
    QCOMPARE(made.text, QStringLiteral("Second copies made: 1 of 1."));
    QVERIFY2(found.removeOne(Mark) && found.size() == 1 && found.first() != leftover
                 && IsStagingName(found.first(), StagingPlace::Library),
             qPrintable(found.join(u',')));
    // The staging folder is gone, the copy in its stead.
    QCOMPARE(entriesOf(disk.root()), (QStringList{QStringLiteral("Night"), Mark}));
    waitForStates(form);
    QVERIFY2(rowToolTip(form.sgSongList, 1).startsWith(QStringLiteral("Backed up as \"Night\""))
                 && !rowToolTip(form.sgSongList, 1).contains(QStringLiteral("pending")),
             qPrintable(rowToolTip(form.sgSongList, 1)));
    // What reached the disk, read after mounting it again.
    QVERIFY2(disk.unmount() && disk.mount(), qPrintable(disk.error()));
    QVERIFY2(TestSupport::treesEqual(world.libraryDir() + QStringLiteral("/Night"),
                                     disk.root() + QStringLiteral("/Night"), &why),
             qPrintable(why));
    QTest::qWait(300);
    waitForStates(form);
}

QTEST_MAIN(TestSecondCopyWindow)
#include "tst_secondCopyWindow.moc"
