// SPDX-License-Identifier: GPL-3.0-or-later
// A card plugged in or pulled out while the window is open: the drive list
// follows, a new card is read without a click, a card that went away is
// shown as not ready, and nothing changes under a dialog.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/AboutForm.h"
#include "app/widgets/DriveComboBox.h"

#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

using namespace CardFixture;

namespace {

// The fixture's card volume taken out of the window's list, so that a test
// can put it back as if it had been plugged in.
Volume takeCardVolume(WindowFixture &world)
{
    const Volume card = world.cardVolume();
    world.volumes.removeLast();
    return card;
}

}  // namespace

class TestMountWatching : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void cardPluggedInIsRead();
    void cardPulledOutIsShownNotReady();
    void pulledCardKeepsItsPlace_data();
    void pulledCardKeepsItsPlace();
    void nothingChangesUnderADialog();
    void cardShownStaysWhenAnotherAppears();
    void realMountIsNoticed();
};

void TestMountWatching::cardPluggedInIsRead()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("FIRST"));
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("SECOND"));
    const Volume card = takeCardVolume(world);
    TForm1 &form = world.createWindow();
    QVERIFY(form.DriveComboBox1->Drive() != world.cardRoot());
    QCOMPARE(form.DriveComboBox1->count(), 1);

    world.volumeSource().list().append(card);
    world.mountsChange();
    world.waitForScans();

    QCOMPARE(form.DriveComboBox1->count(), 2);
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000", "SONG0001"}));
    QCOMPARE(form.shownModel(), 6);
    QVERIFY(form.cardStatusText().startsWith(QStringLiteral(" 2 Songs     Total Size: ")));
}

void TestMountWatching::cardPulledOutIsShownNotReady()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("FIRST"));
    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000"}));

    // Pulled out: the mount and its folder are gone.
    QVERIFY(QDir(world.cardRoot()).removeRecursively());
    world.volumeSource().list().removeLast();
    world.mountsChange();

    QCOMPARE(form.cardStatusText(),
             QStringLiteral("Drive '") + world.cardRoot() + QStringLiteral("' not ready.  No disk?"));
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({QString()}));
    QCOMPARE(form.shownModel(), 0);
    // The list still names what the card side shows.
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());

    // Plugged in again: read again without a click.
    QVERIFY(TestSupport::makeDir(world.cardRoot()));
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    world.volumeSource().list().append(world.volumes.last());
    world.mountsChange();
    world.waitForScans();
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000"}));
    QCOMPARE(form.shownModel(), 6);
}

void TestMountWatching::pulledCardKeepsItsPlace_data()
{
    // How the window learns that the card is gone: the system's mounts
    // change, or the user opens the list before they are seen to.
    QTest::addColumn<bool>("listOpened");
    QTest::newRow("mounts changed") << false;
    QTest::newRow("list opened") << true;
}

// The card shown, between two other drives, is pulled out: the list keeps
// it in its place, marked not ready, not moved to the end.
void TestMountWatching::pulledCardKeepsItsPlace()
{
    QFETCH(bool, listOpened);
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    const QString secondRoot = world.path(QStringLiteral("second/"));
    makeSong(makeCard(secondRoot), QStringLiteral("SONG0009.BR0"), QStringLiteral("BR-80"), QStringLiteral("OTHER"));
    world.volumes.append(cardVolume(world.path(QStringLiteral("second")), QStringLiteral("BOSS_BR-80")));
    TForm1 &form = world.createWindow();
    DriveComboBox *drives = form.DriveComboBox1;
    const auto roots = [drives] {
        QStringList listed;
        for (int i = 0; i < drives->count(); ++i)
            listed << drives->itemData(i).toString();
        return listed;
    };
    const QStringList before = roots();
    QCOMPARE(before, QStringList({world.fixedRoot(), world.cardRoot(), secondRoot}));
    QCOMPARE(drives->Drive(), world.cardRoot());

    QVERIFY(QDir(world.cardRoot()).removeRecursively());
    world.volumeSource().list().removeAt(1);
    if (listOpened) {
        drives->showPopup();
        drives->hidePopup();
    } else {
        world.mountsChange();
    }

    QCOMPARE(roots(), before);
    QCOMPARE(drives->currentIndex(), 1);
    QVERIFY(!drives->SelectedVolume().ready);
    QVERIFY(drives->volumes().at(2).ready);
}

void TestMountWatching::nothingChangesUnderADialog()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    const Volume card = takeCardVolume(world);
    TForm1 &form = world.createWindow();
    const QString before = form.DriveComboBox1->Drive();

    bool changedUnderTheDialog = true;
    world.answerer.expect(QStringLiteral("FormAbout"), [&](QWidget *dialog) {
        world.volumeSource().list().append(card);
        world.mountsChange();
        changedUnderTheDialog = form.DriveComboBox1->Drive() != before;
        QTest::mouseClick(static_cast<TFormAbout *>(dialog)->OKBtn, Qt::LeftButton);
    });
    form.About1->trigger();

    QVERIFY(!changedUnderTheDialog);
    // Once the dialog has closed, the card is read.
    QTRY_COMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000"}));
}

void TestMountWatching::cardShownStaysWhenAnotherAppears()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FIRST"));
    const QString secondRoot = world.path(QStringLiteral("second/"));
    makeSong(makeCard(secondRoot), QStringLiteral("SONG0009.BR0"), QStringLiteral("BR-80"), QStringLiteral("OTHER"));
    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());

    world.volumeSource().list().append(cardVolume(world.path(QStringLiteral("second")), QStringLiteral("BOSS_BR-80")));
    world.mountsChange();
    world.waitForScans();

    // The card the user looks at stays; the new one is in the list.
    QCOMPARE(form.DriveComboBox1->count(), 3);
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000"}));
}

void TestMountWatching::realMountIsNoticed()
{
    if (::geteuid() != 0)
        QSKIP("mounting a file system needs root");
    WindowFixture world;
    // The card's mount point does not exist until the card is mounted.
    const QString mountPoint = world.path(QStringLiteral("media/BOSS_BR-800"));
    world.cardVolume().rootPath = mountPoint + u'/';
    TForm1 &form = world.createWindow();
    QVERIFY(form.DriveComboBox1->Drive() != mountPoint + u'/');

    QVERIFY(TestSupport::makeDir(mountPoint));
    const QByteArray native = QFile::encodeName(mountPoint);
    QVERIFY2(::mount("corvane-test", native.constData(), "tmpfs", 0, "size=8m") == 0, strerror(errno));
    auto unmount = qScopeGuard([&] { ::umount2(native.constData(), MNT_DETACH); });
    makeSong(makeCard(mountPoint), QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("MOUNTED"));

    // No click: the mount table's change brings the card in.
    QTRY_COMPARE(form.DriveComboBox1->Drive(), mountPoint + u'/');
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0003"}));

    // The song states are worked out on a thread of their own, which may
    // still be reading the card: the system refuses to unmount it until then.
    QTRY_VERIFY(!form.songStatesPending());
    unmount.dismiss();
    QVERIFY(::umount2(native.constData(), 0) == 0);
    QVERIFY(QDir().rmdir(mountPoint));
    QTRY_COMPARE(form.cardStatusText(),
                 QStringLiteral("Drive '") + mountPoint + QStringLiteral("/' not ready.  No disk?"));
}

QTEST_MAIN(TestMountWatching)
#include "tst_mountWatching.moc"
