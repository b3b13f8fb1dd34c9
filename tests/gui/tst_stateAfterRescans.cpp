// SPDX-License-Identifier: GPL-3.0-or-later
// After every rescan the window is where the user left it: the copy button
// keeps its focus and direction, the card picture stays after a restore,
// the final box comes once the receiving grid shows the new row, a backup's
// date is when its copy began, and the drive list always names a drive.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <sys/stat.h>

using namespace CardFixture;

namespace {

const QString FolderNameDialog = QStringLiteral("FormBackupSongFolderName");
const QString RestoreDialog = QStringLiteral("FormRestoreSongName");

ModalAnswerer::Answer typeFolderName(const QString &name)
{
    return [name](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(name);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    };
}

ModalAnswerer::Answer pressEscape()
{
    return [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// A folder's modification time in nanoseconds: finer than QDateTime, so
// that two times a few microseconds apart still compare as they are.
qint64 modifiedNs(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// Clicks the copy button while it reads "Copy to PC" and leaves the
// dialog with Esc: afterwards the button has the focus.
void focusCopyButtonByMouse(WindowFixture &world, TForm1 &form)
{
    clickRow(form.sgSongList, 1);
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
    world.answerer.expect(FolderNameDialog, pressEscape());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    QVERIFY(world.answerer.pending().isEmpty());
    QTRY_VERIFY2(QApplication::focusWidget() == form.BitBtnCopy, qPrintable(focusName()));
}

using Rescan = std::function<void(WindowFixture &, TForm1 &)>;

}  // namespace

Q_DECLARE_METATYPE(Rescan)

class TestStateAfterRescans : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void copyButtonKeepsFocusAndMode_data();
    void copyButtonKeepsFocusAndMode();
    void restoreLeavesTheCardPicture();
    void reportComesAfterTheNewRow_data();
    void reportComesAfterTheNewRow();
    void backupDateIsWhenTheCopyBegan();
    void driveListNamesAPulledCardAfterOpening();
};

void TestStateAfterRescans::copyButtonKeepsFocusAndMode_data()
{
    QTest::addColumn<bool>("cardAtStart");
    QTest::addColumn<Rescan>("rescan");
    QTest::newRow("Copy to PC") << true << Rescan([](WindowFixture &world, TForm1 &form) {
        clickRow(form.sgSongList, 1);
        world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("First backup")));
        QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
        QVERIFY(world.messages.takeOne().text.startsWith(QStringLiteral("Files copied.")));
    });
    QTest::newRow("Preferences OK") << true << Rescan([](WindowFixture &world, TForm1 &form) {
        focusCopyButtonByMouse(world, form);
        world.answerer.expect(QStringLiteral("FormPreferences"), [&world](QWidget *dialog) {
            auto *preferences = static_cast<TFormPreferences *>(dialog);
            preferences->EditSongLibraryPath->setText(world.libraryDir());
            preferences->accept();
        });
        form.Preferences1->trigger();
        QCOMPARE(form.SongLibraryDir, world.libraryDir());
    });
    QTest::newRow("card plugged in") << false << Rescan([](WindowFixture &world, TForm1 &form) {
        focusCopyButtonByMouse(world, form);
        world.volumeSource().list().append(cardVolume(world.path(QStringLiteral("card"))));
        world.mountsChange();
        QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    });
}

void TestStateAfterRescans::copyButtonKeepsFocusAndMode()
{
    QFETCH(bool, cardAtStart);
    QFETCH(Rescan, rescan);
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    makeBackup(world.libraryDir(), QStringLiteral("Kept"), QStringLiteral("BR-800"), QStringLiteral("KEPT"));
    if (!cardAtStart)
        world.volumes.removeLast();
    TForm1 &form = world.createWindow();
    const QImage rightArrow = form.ImageListCopy[1].toImage();

    rescan(world, form);
    world.waitForScans();

    // The button keeps the focus and its direction, and is usable again.
    QTRY_VERIFY2(QApplication::focusWidget() == form.BitBtnCopy, qPrintable(focusName()));
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
    QCOMPARE(form.BitBtnCopy->glyph().toImage(), rightArrow);
    QVERIFY(form.BitBtnCopy->isUsable());
    // Pressed again, it backs up the card's song, not restores a backup.
    world.answerer.expect(FolderNameDialog, pressEscape());
    QTest::keyClick(form.BitBtnCopy, Qt::Key_Space);
    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.unexpected.join(u',')));
}

void TestStateAfterRescans::restoreLeavesTheCardPicture()
{
    // As many BR-800 songs as BR-80 ones: the BR-800 comes first. A restored
    // BR-80 song would tip it, but a restore leaves the picture alone.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("EIGHT"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-80"), QStringLiteral("EIGHTY"));
    makeBackup(world.libraryDir(), QStringLiteral("Small one"), QStringLiteral("BR-80"), QStringLiteral("SMALL"));
    TForm1 &form = world.createWindow();
    QCOMPARE(form.shownModel(), 6);

    clickRow(form.sgBackupList, 1);
    world.answerer.expect(RestoreDialog, [](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    QVERIFY(world.messages.takeOne().text.startsWith(QStringLiteral("Song restored.")));
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000", "SONG0001", "SONG0002"}));
    QCOMPARE(form.shownModel(), 6);
    QVERIFY(form.ImageBR->isVisibleTo(&form));
}

void TestStateAfterRescans::reportComesAfterTheNewRow_data()
{
    QTest::addColumn<bool>("toLibrary");
    QTest::newRow("Copy to PC") << true;
    QTest::newRow("Copy to BR") << false;
}

void TestStateAfterRescans::reportComesAfterTheNewRow()
{
    QFETCH(bool, toLibrary);
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    makeBackup(world.libraryDir(), QStringLiteral("Kept"), QStringLiteral("BR-800"), QStringLiteral("KEPT"));
    TForm1 &form = world.createWindow();

    // What the receiving grid shows while the box is up.
    QStringList rowsUnderTheBox;
    SongGrid *receiving = toLibrary ? form.sgBackupList : form.sgSongList;
    world.messages.shown = [&](MessagePresenter::Kind, const QString &) {
        rowsUnderTheBox = columnTexts(receiving, 0);
    };
    if (toLibrary) {
        clickRow(form.sgSongList, 1);
        world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("New backup")));
    } else {
        clickRow(form.sgBackupList, 1);
        world.answerer.expect(RestoreDialog, [](QWidget *dialog) {
            QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton);
        });
    }
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.messages.shown = nullptr;
    QVERIFY(world.messages.takeOne().text.startsWith(toLibrary ? QStringLiteral("Files copied.")
                                                               : QStringLiteral("Song restored.")));
    QVERIFY2(rowsUnderTheBox.contains(toLibrary ? QStringLiteral("New backup") : QStringLiteral("SONG0001")),
             qPrintable(rowsUnderTheBox.join(u',')));
    QCOMPARE(toLibrary ? form.libraryStatusText().left(8) : form.cardStatusText().left(8), QStringLiteral(" 2 Songs"));
}

void TestStateAfterRescans::backupDateIsWhenTheCopyBegan()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"), QString(), 300'000);
    TForm1 &form = world.createWindow();
    clickRow(form.sgSongList, 1);
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Dated")));
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    QVERIFY(world.messages.takeOne().text.startsWith(QStringLiteral("Files copied.")));

    // The manifest is written into the backup folder after the copy; the
    // folder's time is still that of when the copy began, no later than its
    // BR folder's.
    const QString backup = world.libraryDir() + QStringLiteral("/Dated");
    QVERIFY(QFile::exists(backup + QStringLiteral("/corvane-backup.json")));
    const qint64 folderTime = modifiedNs(backup);
    const qint64 brTime = modifiedNs(backup + QStringLiteral("/BR"));
    QVERIFY(folderTime > 0 && brTime > 0);
    QVERIFY2(folderTime <= brTime, qPrintable(QStringLiteral("folder %1 ns after its BR").arg(folderTime - brTime)));
}

void TestStateAfterRescans::driveListNamesAPulledCardAfterOpening()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    TForm1 &form = world.createWindow();
    const QString shownText = form.DriveComboBox1->currentText();
    QVERIFY(!shownText.isEmpty());

    // Pulled out, then the list is opened and closed again.
    QVERIFY(QDir(world.cardRoot()).removeRecursively());
    world.volumeSource().list().removeLast();
    world.mountsChange();
    form.DriveComboBox1->showPopup();
    form.DriveComboBox1->hidePopup();

    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QVERIFY(!form.DriveComboBox1->currentText().isEmpty());
    QCOMPARE(form.DriveComboBox1->currentText(), form.DriveComboBox1->SelectedVolume().displayText());
    QVERIFY(!form.DriveComboBox1->SelectedVolume().ready);
    QCOMPARE(form.cardStatusText(),
             QStringLiteral("Drive '") + world.cardRoot() + QStringLiteral("' not ready.  No disk?"));
}

QTEST_MAIN(TestStateAfterRescans)
#include "tst_stateAfterRescans.moc"
