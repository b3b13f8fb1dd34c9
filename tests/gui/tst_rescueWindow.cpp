// SPDX-License-Identifier: GPL-3.0-or-later
// A failing card in the real window (support/FailingCard): Copy to PC asks
// whether to rescue what can be read, keeps a rescued backup that says what
// it lacks, and the song shows as rescued, never as backed up.
#include "app/MainForm.h"
#include "app/dialogs/FolderName.h"
#include "library/BackupManifest.h"
#include "support/CardFixture.h"
#include "support/FailingCard.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace CardFixture;

namespace {

const QString FolderNameDialog = QStringLiteral("FormBackupSongFolderName");

// The returned answer captures the name by value, so it still holds the text when the dialog
// opens, long after this call has returned. Its cast is unchecked, so it may be queued for the
// folder name dialog alone.
ModalAnswerer::Answer typeFolderName(const QString &name)
{
    return [=](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(name);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    };
}

// A card of one song whose take has one bad 4 KiB spot, mounted.
struct WornCard {
    FailingCard card;
    QString song;
    // The files are written under folder(), while the window is pointed at root(), through which
    // the bad range is met. The range is therefore registered by its path relative to folder().
    // The test mounts the card before it creates the window.
    bool mount(WindowFixture &world)
    {
        song = makeSong(makeCard(card.folder()), QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                        QStringLiteral("WORN"), QStringLiteral("Worn take"), 2000);
        TestSupport::writeFile(song + QStringLiteral("/TAKE0003.BR0"), QByteArray(3 << 20, 'w'));
        // The take is 3 MiB long (3,145,728 bytes) and the bad 4096 bytes start at 2 MiB
        // (2,097,152). Good bytes lie on both sides, so a rescue has to go on past the bad spot to
        // keep the rest.
        card.addBadRange(QDir(card.folder()).relativeFilePath(song + QStringLiteral("/TAKE0003.BR0")), 2 << 20, 4096);
        world.cardVolume().rootPath = card.root() + u'/';
        return card.mount();
    }
};

}  // namespace

class TestRescueWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row, and a skip here keeps the row's test body from
    // running.
    void init()
    {
        if (const QString reason = FailingCard::unavailableReason(); !reason.isEmpty())
            QSKIP(qPrintable(reason));
    }

    void copyToPcAsksAndRescues_data();
    void copyToPcAsksAndRescues();
};

void TestRescueWindow::copyToPcAsksAndRescues_data()
{
    QTest::addColumn<bool>("rescue");
    QTest::newRow("Yes, the default") << true;
    QTest::newRow("No") << false;
}

void TestRescueWindow::copyToPcAsksAndRescues()
{
    QFETCH(bool, rescue);
    WindowFixture world;
    WornCard worn;
    QVERIFY2(worn.mount(world), qPrintable(worn.card.error()));
    TForm1 &form = world.createWindow();

    clickRow(form.sgSongList, 1);
    // Both answers are queued before the click, because the dialogs come up in the course of the
    // copy it starts.
    world.answerer.expect(FolderNameDialog, typeFolderName(QStringLiteral("Worn take")));
    QString asked;
    world.answerer.expect(QStringLiteral("RescueQuestion"), [&](QWidget *dialog) {
        asked = static_cast<QMessageBox *>(dialog)->text();
        // Return takes the default button and Escape the other way out, so the "Yes" row also
        // proves which button is the default.
        QTest::keyClick(dialog, rescue ? Qt::Key_Return : Qt::Key_Escape);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    // An empty queue proves that both dialogs really came up; otherwise the text checked below
    // would be an empty string.
    QVERIFY(world.answerer.pending().isEmpty());
    QVERIFY2(asked.startsWith(
                 QStringLiteral("Some of this song could not be read from the card. Rescue what can be read?\n\n\"")),
             qPrintable(asked));
    QVERIFY2(asked.contains(QDir::toNativeSeparators(worn.card.root()
                                                     + QStringLiteral("/ROLAND/BR0/SONG0001.BR0/"
                                                                      "TAKE0003.BR0\": "))),
             qPrintable(asked));

    const RecordingPresenter::Message report = world.messages.takeOne();
    // The report is an error in both rows: even a successful rescue leaves an incomplete backup.
    QCOMPARE(report.kind, MessagePresenter::Kind::Error);
    const QString backup = world.libraryDir() + QStringLiteral("/Worn take");
    if (!rescue) {
        QVERIFY2(report.text.contains(QStringLiteral("Nothing was kept in the library.")), qPrintable(report.text));
        QVERIFY(!QFileInfo::exists(backup));
        return;
    }
    QVERIFY2(report.text.startsWith(QStringLiteral(
                 "Some of the song could not be read from the card. What could be read was saved as a rescued "
                 "backup; it is not a complete backup.\r\n\r\n4 KB of TAKE0003.BR0 could not be read; the rest of "
                 "the song was saved.")),
             qPrintable(report.text));
    BackupManifest manifest;
    QCOMPARE(ReadBackupManifest(backup, manifest), ManifestStatus::Read);
    // The manifest counts exactly the 4096 bytes of the bad range, which the message above gives
    // as 4 KB.
    QCOMPARE(manifest.unreadableBytes(), 4096);
    // The song is rescued, never backed up: its own icon, and Back up New Songs still offers it.
    QTRY_VERIFY(!form.songStatesPending());
    QCOMPARE(form.sgSongList->RowStateIcon(1), QStringLiteral("rescued"));
    QVERIFY(form.BackUpNewSongs1->isEnabled());
}

QTEST_MAIN(TestRescueWindow)
#include "tst_rescueWindow.moc"
