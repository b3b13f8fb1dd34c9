// SPDX-License-Identifier: GPL-3.0-or-later
// The rarer turns of choosing the library folder and of restoring a song,
// through the real window.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/Preferences.h"
#include "app/dialogs/RestoreSongName.h"
#include "common/SettingsStore.h"
#include "common/TextHelpers.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFixture;

namespace {

const QString PreferencesDialog = QStringLiteral("FormPreferences");
const QString RestoreDialog = QStringLiteral("FormRestoreSongName");

bool isReport(const QString &text, const char *first)
{
    return QRegularExpression(QRegularExpression::escape(QString::fromLatin1(first))
                              + QStringLiteral("\r\n\r\nElapsed Time: \\d+:\\d\\d$"))
        .match(text)
        .hasMatch();
}

QString storedLibraryDir()
{
    return SettingsStore().ReadString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), QStringLiteral("<none>"));
}

// Types a folder into Preferences and confirms it; `shown` gets what the box held.
ModalAnswerer::Answer choosePreferencesFolder(const QString &folder, QString *shown)
{
    return [=](QWidget *dialog) {
        auto *prefs = static_cast<TFormPreferences *>(dialog);
        *shown = prefs->EditSongLibraryPath->text();
        prefs->EditSongLibraryPath->selectAll();
        QTest::keyClicks(prefs->EditSongLibraryPath, folder);
        QTest::mouseClick(prefs->OKBtn, Qt::LeftButton);
    };
}

ModalAnswerer::Answer confirmRestore()
{
    return
        [](QWidget *dialog) { QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton); };
}

using TestSupport::entriesOf;

}  // namespace

class TestTransferEdges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void preferencesFolderWithMissingParentThenDefault();
    void everySlotTaken();
    void freeSpaceBeyondFourGiB_data();
    void freeSpaceBeyondFourGiB();
    void nameTypedOverAndBack();
    void storedNameZero();
};

void TestTransferEdges::preferencesFolderWithMissingParentThenDefault()
{
    // The default folder lies in the test's own home, inside the build tree.
    const QString defaultFolder = QDir::homePath() + QStringLiteral("/Boss DA River");
    QVERIFY(QDir(defaultFolder).removeRecursively());
    const auto removeDefault = qScopeGuard([&] { QDir(defaultFolder).removeRecursively(); });

    WindowFixture world;
    makeBackup(world.libraryDir(), QStringLiteral("Kept song"), QStringLiteral("BR-800"), QStringLiteral("K"));
    TForm1 &form = world.createWindow();
    const QString statusBefore = form.libraryStatusText();

    // A folder whose parent does not exist cannot be made (one level only):
    // the program-wide box, and the choice is stored all the same.
    const QString unreachable = world.path(QStringLiteral("unplugged disk/Songs"));
    QString shown;
    world.answerer.expect(PreferencesDialog, choosePreferencesFolder(unreachable, &shown));
    form.Preferences1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(shown, defaultFolder);  // the first opening offers the default, not the folder in use
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text, QStringLiteral("Cannot create song library directory ") + unreachable + u'.');
    QCOMPARE(box.kind, MessagePresenter::Kind::Application);
    QCOMPARE(storedLibraryDir(), unreachable);
    QCOMPARE(form.SongLibraryDir, unreachable);
    QCOMPARE(world.SongBackups.LibraryDir, unreachable);
    QVERIFY(!QFileInfo::exists(world.path(QStringLiteral("unplugged disk"))));
    // The grid and its status still show the folder that was in use.
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"Kept song"}));
    QCOMPARE(form.libraryStatusText(), statusBefore);

    // Back to the default folder: it is made, stored and shown (empty).
    world.answerer.expect(PreferencesDialog, choosePreferencesFolder(defaultFolder, &shown));
    form.Preferences1->trigger();
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    QCOMPARE(shown, unreachable);  // the box keeps what it held
    QVERIFY(world.messages.messages.isEmpty());
    QVERIFY(QFileInfo(defaultFolder).isDir());
    QCOMPARE(storedLibraryDir(), defaultFolder);
    QCOMPARE(world.SongBackups.LibraryDir, defaultFolder);
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList(QString()));

    // A backup made there now is listed: the switch took effect for real.
    makeBackup(defaultFolder, QStringLiteral("New home"), QStringLiteral("BR-80"), QStringLiteral("N"));
    world.answerer.expect(PreferencesDialog, [](QWidget *dialog) {
        QTest::mouseClick(static_cast<TFormPreferences *>(dialog)->OKBtn, Qt::LeftButton);
    });
    form.Preferences1->trigger();
    world.waitForScans();
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"New home"}));
    QVERIFY(world.messages.messages.isEmpty());
}

void TestTransferEdges::everySlotTaken()
{
    WindowFixture world;
    // Ten thousand folders: made and removed in memory where the machine
    // has a memory file system, since a loaded disk takes many seconds.
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/corvane-slots-XXXXXX"));
    const QString cardRoot = inMemory.isValid() ? inMemory.path() : world.path(QStringLiteral("full card"));
    world.cardVolume() = cardVolume(cardRoot);
    const QString songs = makeCard(cardRoot);
    for (int slot = 0; slot < 10000; ++slot)
        QVERIFY(QDir().mkdir(songs + QStringLiteral("/SONG%1.BR0").arg(slot, 4, 10, QLatin1Char('0'))));
    makeBackup(world.libraryDir(), QStringLiteral("No room"), QStringLiteral("BR-800"), QStringLiteral("ROOM"));
    const QByteArray cardBefore = TestSupport::snapshot(cardRoot);
    const QByteArray libraryBefore = TestSupport::snapshot(world.libraryDir());
    TForm1 &form = world.createWindow();
    QCOMPARE(form.sgSongList->RowCount(), 10001);

    clickRow(form.sgBackupList, 1);
    world.answerer.expect(RestoreDialog, confirmRestore());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QVERIFY(world.answerer.pending().isEmpty());
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.text, QStringLiteral("That folder already exists."));
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    // Nothing written into SONG9999.BR0, no staging folder left beside it.
    QCOMPARE(TestSupport::snapshot(cardRoot), cardBefore);
    QCOMPARE(TestSupport::snapshot(world.libraryDir()), libraryBefore);
}

void TestTransferEdges::freeSpaceBeyondFourGiB_data()
{
    QTest::addColumn<qint64>("backupBytes");  // of the one take, beside a 468-byte information file
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<bool>("restored");
    const qint64 fourGiB = qint64(1) << 32;
    // In 32 bits the free space would read 10 bytes, too little.
    QTest::newRow("free above 4 GiB, backup below") << qint64(1000) << fourGiB + 10 << true;
    // In 32 bits the backup would need 500 bytes, and fit.
    QTest::newRow("backup above 4 GiB, free below") << fourGiB + 500 << qint64(1'000'000) << false;
}

void TestTransferEdges::freeSpaceBeyondFourGiB()
{
    QFETCH(qint64, backupBytes);
    QFETCH(qint64, freeBytes);
    QFETCH(bool, restored);
    WindowFixture world;
    makeCard(world.cardRoot());
    const QString backup = makeBackup(world.libraryDir(), QStringLiteral("Sized"), QStringLiteral("BR-800"),
                                      QStringLiteral("SIZED"), QStringLiteral("Sized"), 0);
    // A hole costs no disk, whatever its size.
    QVERIFY(TestSupport::makeSparseFile(backup + QStringLiteral("/TAKE0001.BR0"), backupBytes));
    world.freeBytes = freeBytes;
    TForm1 &form = world.createWindow();

    clickRow(form.sgBackupList, 1);
    world.answerer.expect(RestoreDialog, confirmRestore());
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    const QString shownText = world.messages.takeOne().text;
    const QString slot = world.songsDir() + QStringLiteral("/SONG0000.BR0");
    if (restored) {
        QVERIFY2(isReport(shownText, "Song restored."), qPrintable(shownText));
        QString why;
        QVERIFY2(TestSupport::treesEqual(backup, slot, &why), qPrintable(why));
    } else {
        // 4 GiB + 500 + 468 (song information) + 13 (SongInfo.dat) bytes needed, 1,000,000 free.
        QCOMPARE(shownText,
                 QStringLiteral("Insufficent space on drive ") + world.cardRoot()
                     + QStringLiteral(".        \r\n\r\nNeeded: 4,295 MB\r\nAvailable: 1 MB"));
        QCOMPARE(entriesOf(world.songsDir()), QStringList({"diskinf2.br0"}));
    }
}

void TestTransferEdges::nameTypedOverAndBack()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    // Leading blanks that the dialog does not show.
    const QString backup = makeBackup(world.libraryDir(), QStringLiteral("Blanks"), QStringLiteral("BR-800"),
                                      QStringLiteral("  SONG"), QStringLiteral("Blanks"));
    QCOMPARE(TestSupport::readFile(backup + QStringLiteral("/songinf2.br0")).mid(48, 8), QByteArray("  SONG  "));
    TForm1 &form = world.createWindow();

    clickRow(form.sgBackupList, 1);
    QString shown;
    world.answerer.expect(RestoreDialog, [&shown](QWidget *dialog) {
        auto *restore = static_cast<TFormRestoreSongName *>(dialog);
        shown = restore->EditRestoreSongName->text();
        restore->EditRestoreSongName->selectAll();
        QTest::keyClicks(restore->EditRestoreSongName, QStringLiteral("OTHER"));
        // Changed the mind: exactly the text that was shown.
        restore->EditRestoreSongName->selectAll();
        QTest::keyClicks(restore->EditRestoreSongName, QStringLiteral("SONG"));
        QTest::mouseClick(restore->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(shown, QStringLiteral("SONG"));
    const QString report = world.messages.takeOne().text;
    QVERIFY2(isReport(report, "Song restored."), qPrintable(report));

    // The user touched the name, so it is written, blank padded: the blanks
    // in front that the dialog did not show are gone.
    const QString slot = world.songsDir() + QStringLiteral("/SONG0000.BR0");
    QByteArray expected = TestSupport::readFile(backup + QStringLiteral("/songinf2.br0"));
    expected.replace(48, 8, "SONG    ");
    QCOMPARE(TestSupport::readFile(slot + QStringLiteral("/songinf2.br0")), expected);
    QCOMPARE(form.sgSongList->Cells(1, 1), QStringLiteral("SONG    "));
}

void TestTransferEdges::storedNameZero()
{
    WindowFixture world;
    makeCard(world.cardRoot());
    const QString backup = makeBackup(world.libraryDir(), QStringLiteral("Zero"), QStringLiteral("BR-800"),
                                      QStringLiteral("X"), QStringLiteral("Zero"));
    // The name field holds "0" and NUL bytes: the same text that stands for
    // an information file that cannot be read.
    QByteArray info = TestSupport::readFile(backup + QStringLiteral("/songinf2.br0"));
    info.replace(48, 8, QByteArray("0\0\0\0\0\0\0\0", 8));
    QVERIFY(TestSupport::writeFile(backup + QStringLiteral("/songinf2.br0"), info));
    const QByteArray cardBefore = TestSupport::snapshot(world.cardRoot());
    TForm1 &form = world.createWindow();

    clickRow(form.sgBackupList, 1);
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QVERIFY2(world.answerer.unexpected.isEmpty(), qPrintable(world.answerer.unexpected.join(u',')));
    QVERIFY(!form.FormRestoreSongName->isVisible());
    QCOMPARE(world.messages.texts(), QStringList());
    QCOMPARE(TestSupport::snapshot(world.cardRoot()), cardBefore);
}

QTEST_MAIN(TestTransferEdges)
#include "tst_transferEdges.moc"
