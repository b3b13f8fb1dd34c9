// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a careful user meets it: where the focus goes when a
// dialog closes, where the drive list returns to after a drive that is not
// ready, and what "Corvane website" opens.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/QtMessagePresenter.h"
#include "app/dialogs/AboutForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace CardFixture;

class TestWindowBehaviour : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }

    void focusComesBackAfterDialog_data();
    void focusComesBackAfterDialog();
    void focusComesBackToTheCopyButton();
    void notReadyDriveBeforeListOpenedReturnsToSystemDrive();
    void rememberedDriveNotReadyEither();
    void websiteOpensTheShippedGuide();
    void userGuideFoundFromProgramFolder();
};

namespace {

// A card and a library of three songs each, so that the arrow keys have rows to move to.
void fillWorld(WindowFixture &world)
{
    const QString songs = makeCard(world.cardRoot());
    for (int i = 0; i < 3; ++i)
        makeSong(songs, QStringLiteral("SONG%1.BR0").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("BR-800"),
                 QStringLiteral("SONG%1").arg(i));
    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")})
        makeBackup(world.libraryDir(), name, QStringLiteral("BR-800"), name.toUpper());
}

void clickButton(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

}  // namespace

using OpenDialog = std::function<void(WindowFixture &world, TForm1 &form)>;
Q_DECLARE_METATYPE(OpenDialog)

void TestWindowBehaviour::focusComesBackAfterDialog_data()
{
    QTest::addColumn<bool>("libraryGrid");
    QTest::addColumn<OpenDialog>("openAndClose");

    QTest::newRow("About") << false << OpenDialog([](WindowFixture &world, TForm1 &form) {
        world.answerer.expect(QStringLiteral("FormAbout"), [](QWidget *dialog) { clickButton(dialog, "OKBtn"); });
        form.About1->trigger();
    });
    QTest::newRow("Preferences") << true << OpenDialog([](WindowFixture &world, TForm1 &form) {
        world.answerer.expect(QStringLiteral("FormPreferences"),
                              [](QWidget *dialog) { clickButton(dialog, "CancelBtn"); });
        form.Preferences1->trigger();
        world.waitForScans();
    });
    QTest::newRow("Copy to PC") << false << OpenDialog([](WindowFixture &world, TForm1 &form) {
        world.answerer.expect(QStringLiteral("FormBackupSongFolderName"),
                              [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        form.BitBtnCopy->click();
    });
    QTest::newRow("Copy to BR") << true << OpenDialog([](WindowFixture &world, TForm1 &form) {
        world.answerer.expect(QStringLiteral("FormRestoreSongName"),
                              [](QWidget *dialog) { clickButton(dialog, "CancelBtn"); });
        form.BitBtnCopy->click();
    });
    QTest::newRow("message box") << false << OpenDialog([](WindowFixture &world, TForm1 &form) {
        // A real box, as the program shows it.
        QtMessagePresenter boxes;
        boxes.setParentWindow(&form);
        world.answerer.expect(QStringLiteral("MessageBox"), [](QWidget *box) {
            QTest::mouseClick(static_cast<QMessageBox *>(box)->button(QMessageBox::Ok), Qt::LeftButton);
        });
        boxes.error(QStringLiteral("Something to read."));
    });
}

void TestWindowBehaviour::focusComesBackAfterDialog()
{
    QFETCH(bool, libraryGrid);
    QFETCH(OpenDialog, openAndClose);
    WindowFixture world;
    fillWorld(world);
    TForm1 &form = world.createWindow();
    SongGrid *grid = libraryGrid ? form.sgBackupList : form.sgSongList;
    clickRow(grid, 1);
    QVERIFY(grid->hasFocus());

    openAndClose(world, form);
    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    QVERIFY(world.answerer.unexpected.isEmpty());

    // The grid has the focus again, so its current row shows highlighted and
    // the arrow keys move it.
    QTRY_VERIFY2(QApplication::focusWidget() == grid, qPrintable(focusName()));
    QVERIFY(form.isActiveWindow());
    QCOMPARE(grid->Row(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid->Row(), 2);
    QCOMPARE(form.BitBtnCopy->text(), libraryGrid ? QStringLiteral("Copy to BR") : QStringLiteral("Copy to PC"));
    QVERIFY(form.BitBtnCopy->isEnabled());
}

void TestWindowBehaviour::focusComesBackToTheCopyButton()
{
    // Clicking the copy button gives it the focus; cancelling the dialog hands
    // it back there, and Tab goes on from the button as before.
    WindowFixture world;
    fillWorld(world);
    TForm1 &form = world.createWindow();
    clickRow(form.sgSongList, 2);
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"),
                          [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QTRY_VERIFY2(QApplication::focusWidget() == form.BitBtnCopy, qPrintable(focusName()));
    QVERIFY(form.BitBtnCopy->isEnabled());
    QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
    QCOMPARE(form.sgSongList->Row(), 2);
}

void TestWindowBehaviour::notReadyDriveBeforeListOpenedReturnsToSystemDrive()
{
    WindowFixture world;
    // The program runs from a folder on the fixed disk; the list still goes
    // back to the system drive, not to the drive of that folder.
    const QString startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(world.fixedRoot()));
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("ONCARD"));
    Volume system;
    system.rootPath = QDir::rootPath();
    system.label = QStringLiteral("system");
    Volume gone = cardVolume(world.path(QStringLiteral("unplugged")), QStringLiteral("BOSS_BR-600"));
    gone.rootPath = world.path(QStringLiteral("unplugged/"));  // does not exist: not ready
    world.volumes.prepend(system);
    world.volumes.append(gone);
    TForm1 &form = world.createWindow();
    QDir::setCurrent(startFolder);
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    QCOMPARE(form.sgSongList->Cells(1, 1), QStringLiteral("ONCARD  "));

    // Chosen straight away, the list never opened.
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(gone.rootPath));
    world.waitForScans();

    QCOMPARE(world.messages.takeTexts(),
             QStringList(QStringLiteral("Drive '") + gone.rootPath + QStringLiteral("' not ready.\r\n\r\nNo disk?")));
    QCOMPARE(form.DriveComboBox1->Drive(), QDir::rootPath());
    // The system drive was scanned: it holds no songs.
    QVERIFY2(form.cardStatusText().startsWith(QStringLiteral(" 0 Songs")), qPrintable(form.cardStatusText()));
    QCOMPARE(columnTexts(form.sgSongList, 0).join(QString()), QString());
    QVERIFY(!form.ImageBR->isVisible());
}

void TestWindowBehaviour::rememberedDriveNotReadyEither()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("SCANNED"));
    const QString pulledRoot = world.path(QStringLiteral("pulled/"));
    makeCard(pulledRoot);
    Volume pulled = cardVolume(world.path(QStringLiteral("pulled")), QStringLiteral("BOSS_BR-80"));
    pulled.rootPath = pulledRoot;
    Volume gone = cardVolume(world.path(QStringLiteral("unplugged")), QStringLiteral("BOSS_BR-600"));
    gone.rootPath = world.path(QStringLiteral("unplugged/"));
    world.volumes << pulled << gone;
    TForm1 &form = world.createWindow();
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    const QString status = form.cardStatusText();
    const int model = form.shownModel();

    // The list is opened on the card, so the card is the drive to return to;
    // then the card is pulled and a drive that is not ready is chosen.
    form.DriveComboBox1->showPopup();
    form.DriveComboBox1->hidePopup();
    QVERIFY(QDir(world.cardRoot()).removeRecursively());
    form.DriveComboBox1->setCurrentIndex(form.DriveComboBox1->findData(gone.rootPath));
    world.waitForScans();

    QCOMPARE(
        world.messages.takeTexts(),
        QStringList({QStringLiteral("Drive '") + gone.rootPath + QStringLiteral("' not ready.\r\n\r\nNo disk?"),
                     QStringLiteral("Drive '") + world.cardRoot() + QStringLiteral("' not ready.\r\n\r\nNo disk?")}));
    QCOMPARE(form.DriveComboBox1->Drive(), world.cardRoot());
    // The card view still shows the drive scanned last.
    QCOMPARE(form.sgSongList->Cells(1, 1), QStringLiteral("SCANNED "));
    QCOMPARE(form.cardStatusText(), status);
    QCOMPARE(form.shownModel(), model);
}

void TestWindowBehaviour::websiteOpensTheShippedGuide()
{
    // The build tree holds the guide where an installed program finds it.
    WindowFixture world;
    TForm1 &form = world.createWindow();
    form.Corvanewebsite1->trigger();
    QVERIFY(world.messages.messages.isEmpty());
    QCOMPARE(world.shell.opened.size(), 1);
    const QUrl url = world.shell.opened.first();
    QVERIFY2(url.isLocalFile(), qPrintable(url.toString()));
    const QString source = QStringLiteral(CORVANE_SOURCE_DIR "/docs/user-guide.html");
    // The copy laid out as installed, never the file of the source checkout.
    QCOMPARE(url.toLocalFile(), FindUserGuide(QCoreApplication::applicationDirPath()));
    QVERIFY(url.toLocalFile() != QFileInfo(source).canonicalFilePath());
    QCOMPARE(TestSupport::readFile(url.toLocalFile()), TestSupport::readFile(source));
}

void TestWindowBehaviour::userGuideFoundFromProgramFolder()
{
    // An installed tree: <prefix>/bin/corvane and the guide under <prefix>/share.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QVERIFY(TestSupport::makeDir(bin));
    const QString expected = UserGuideLocation(bin);
    QVERIFY2(expected.startsWith(prefix.path() + QLatin1Char('/')), qPrintable(expected));
    QCOMPARE(FindUserGuide(bin), QString());

    QVERIFY(TestSupport::writeFile(expected, QByteArrayLiteral("<html>guide</html>")));
    QCOMPARE(FindUserGuide(bin), QFileInfo(expected).canonicalFilePath());

    // A folder of that name is no guide.
    QVERIFY(QFile::remove(expected));
    QVERIFY(TestSupport::makeDir(expected));
    QCOMPARE(FindUserGuide(bin), QString());
}

QTEST_MAIN(TestWindowBehaviour)
#include "tst_windowBehaviour.moc"
