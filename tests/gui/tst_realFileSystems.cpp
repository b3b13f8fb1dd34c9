// SPDX-License-Identifier: GPL-3.0-or-later
// Both transfers through the real window with the card and the library on
// the file systems that users have: a card formatted exFAT or FAT32, a
// library on an NTFS disk, each mounted through its FUSE driver.
#include "support/CardFixture.h"
#include "support/MountedImage.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/FolderName.h"
#include "app/dialogs/RestoreSongName.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace CardFixture;
using Kind = MountedImage::Kind;

namespace {

const QString FolderNameDialog = QStringLiteral("FormBackupSongFolderName");
const QString RestoreDialog = QStringLiteral("FormRestoreSongName");
const QString CardLabel = QStringLiteral("BOSS_BR-800");

bool isReport(const QString &text, const char *first)
{
    return QRegularExpression(QRegularExpression::escape(QString::fromLatin1(first))
                              + QStringLiteral("\r\n\r\nElapsed Time: \\d+:\\d\\d$"))
        .match(text)
        .hasMatch();
}

// A song as the recorder leaves it, with what trips file systems up: a
// subfolder, an empty file, a name with spaces (and a non-ASCII letter,
// except for fusefat, which refuses to create such names), and a take
// larger than one block of the copy engine.
QString makeRichSong(const QString &songsDir, const QString &dirName, const QString &songName, const QString &title,
                     bool asciiNames)
{
    const QString song =
        makeSong(songsDir, dirName, QStringLiteral("BR-800"), songName, title, (qint64(4) << 20) + 4321);
    TestSupport::writeFile(song + QStringLiteral("/TAKES/TAKE0002.BR0"), QByteArray(70'000, 'x'));
    TestSupport::writeFile(
        song + (asciiNames ? QStringLiteral("/TAKES/deeper/mix 2.wav") : QStringLiteral("/TAKES/deeper/mix ü.wav")),
        QByteArray(1234, 'm'));
    TestSupport::writeFile(song + QStringLiteral("/EMPTY.BR0"), QByteArray());
    return song;
}

using TestSupport::entriesOf;

}  // namespace

class TestRealFileSystems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void imagesCarryTheirLabel_data();
    void imagesCarryTheirLabel();
    void copyToPC_data();
    void copyToPC();
    void copyToBR_data();
    void copyToBR();
};

void TestRealFileSystems::imagesCarryTheirLabel_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("label");
    QTest::newRow("exFAT card") << Kind::ExFat << CardLabel;
    QTest::newRow("FAT32 card") << Kind::Fat32 << QStringLiteral("MICRO_BR");
    QTest::newRow("NTFS disk") << Kind::Ntfs << QStringLiteral("Music disk");
}

void TestRealFileSystems::imagesCarryTheirLabel()
{
    QFETCH(Kind, kind);
    QFETCH(QString, label);
    MountedImage image(kind, label);
    MOUNT_OR_SKIP(image);
    QVERIFY(QFileInfo(image.root()).isDir());
    // Written through the driver, read back after it has been unmounted and
    // mounted again: the mount is the real file system, not a folder.
    QVERIFY(TestSupport::writeFile(image.root() + QStringLiteral("/ROLAND/BR0/probe.bin"), QByteArray(5000, 'p')));
    QVERIFY2(image.unmount(), qPrintable(image.error()));
    QVERIFY(!QFileInfo::exists(image.root() + QStringLiteral("/ROLAND")));
}

void TestRealFileSystems::copyToPC_data()
{
    QTest::addColumn<Kind>("cardKind");
    QTest::newRow("exFAT card to NTFS library") << Kind::ExFat;
    QTest::newRow("FAT32 card to NTFS library") << Kind::Fat32;
}

void TestRealFileSystems::copyToPC()
{
    QFETCH(Kind, cardKind);
    MountedImage card(cardKind, CardLabel);
    MountedImage disk(Kind::Ntfs, QStringLiteral("Music"));
    MOUNT_OR_SKIP(card);
    MOUNT_OR_SKIP(disk);
    const QString songs = makeCard(card.root());
    makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("FIRST"),
             QStringLiteral("First"));
    const QString song = makeRichSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("RICH"),
                                      QStringLiteral("Live take"), cardKind == Kind::Fat32);
    const QString library = disk.root() + QStringLiteral("/Boss DA River");
    QVERIFY(makeBackup(library, QStringLiteral("Older backup"), QStringLiteral("BR-800"), QStringLiteral("OLD"),
                       QStringLiteral("Old"))
                .size()
            > 0);
    const QByteArray cardBefore = TestSupport::snapshot(card.root());

    {
        WindowFixture world;
        world.cardVolume() = card.volume();
        world.storeLibraryDir(library);
        TForm1 &form = world.createWindow();
        QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0000", "SONG0001"}));
        QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"Older backup"}));

        clickRow(form.sgSongList, 2);
        QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to PC"));
        QString offered;
        world.answerer.expect(FolderNameDialog, [&offered](QWidget *dialog) {
            auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
            offered = form->EditBackupSongFolderName->text();
            form->EditBackupSongFolderName->setText(QStringLiteral("Live take, kept"));
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
        QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
        world.waitForScans();

        QVERIFY(world.answerer.pending().isEmpty());
        QCOMPARE(offered, QStringLiteral("Live take"));
        const QString report = world.messages.takeOne().text;
        QVERIFY2(isReport(report, "Files copied."), qPrintable(report));
        QString why;
        QVERIFY2(TestSupport::treesEqual(song, library + QStringLiteral("/Live take, kept/BR"), &why), qPrintable(why));
        QStringList listed = columnTexts(form.sgBackupList, 0);
        listed.sort();
        QCOMPARE(listed, QStringList({"Live take, kept", "Older backup"}));
        QCOMPARE(entriesOf(library), QStringList({"Live take, kept", "Older backup"}));  // no staging folder left
    }
    QCOMPARE(TestSupport::snapshot(card.root()), cardBefore);

    // What the drivers wrote is on the media, not only in their caches.
    QVERIFY2(disk.unmount(), qPrintable(disk.error()));
    QVERIFY2(disk.mount(), qPrintable(disk.error()));
    QString why;
    QVERIFY2(TestSupport::treesEqual(song, library + QStringLiteral("/Live take, kept/BR"), &why), qPrintable(why));
}

void TestRealFileSystems::copyToBR_data()
{
    QTest::addColumn<Kind>("cardKind");
    // The failure box it must show, "{card}" for the card's root; empty: restored.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("NTFS library to exFAT card") << Kind::ExFat << QString();
    // fusefat loses what a folder holds when the folder is renamed (and
    // shows ROLAND as "Roland"): the restore must say so, and leave nothing
    // on the card.
    QTest::newRow("NTFS library to FAT32 card")
        << Kind::Fat32
        << QStringLiteral("The song was not restored.\r\n\r\nAfter the copy was given its name, the folder "
                          "\"{card}/Roland/BR0/SONG0004.BR0\" did not hold what was copied: EMPTY.BR0 is missing; "
                          "SongInfo.dat is missing; TAKE0001.BR0 is missing; and 5 more.\r\n\r\n"
                          "Nothing was left on the card.");
}

void TestRealFileSystems::copyToBR()
{
    QFETCH(Kind, cardKind);
    QFETCH(QString, refusal);
    MountedImage card(cardKind, CardLabel);
    MountedImage disk(Kind::Ntfs, QStringLiteral("Music"));
    MOUNT_OR_SKIP(card);
    MOUNT_OR_SKIP(disk);
    const QString songs = makeCard(card.root());
    makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("THERE"),
             QStringLiteral("There"));
    const QString library = disk.root() + QStringLiteral("/Boss DA River");
    QVERIFY(TestSupport::makeDir(library + QStringLiteral("/Live take")));
    const QString backup = makeRichSong(library + QStringLiteral("/Live take"), QStringLiteral("BR"),
                                        QStringLiteral("RICH"), QStringLiteral("Live take"), cardKind == Kind::Fat32);
    const QByteArray libraryBefore = TestSupport::snapshot(library);
    const QString slot = songs + QStringLiteral("/SONG0004.BR0");

    bool restored = false;
    {
        WindowFixture world;
        world.cardVolume() = card.volume();
        world.storeLibraryDir(library);
        TForm1 &form = world.createWindow();
        QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0003"}));

        clickRow(form.sgBackupList, 1);
        QCOMPARE(form.BitBtnCopy->text(), QStringLiteral("Copy to BR"));
        QString offeredName, offeredTitle;
        world.answerer.expect(RestoreDialog, [&](QWidget *dialog) {
            auto *form = static_cast<TFormRestoreSongName *>(dialog);
            offeredName = form->EditRestoreSongName->text();
            offeredTitle = form->EditSongTitle->text();
            QTest::mouseClick(form->OKBtn, Qt::LeftButton);  // name and title as offered
        });
        QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
        world.waitForScans();

        QVERIFY(world.answerer.pending().isEmpty());
        QCOMPARE(offeredName, QStringLiteral("RICH"));
        QCOMPARE(offeredTitle, QStringLiteral("Live take"));
        const RecordingPresenter::Message box = world.messages.takeOne();
        const QString report = box.text;
        restored = refusal.isEmpty();
        if (restored) {
            QVERIFY2(isReport(report, "Song restored."), qPrintable(report));
            // Untouched name and the same title: the slot holds the backup byte for byte.
            QString why;
            QVERIFY2(TestSupport::treesEqual(backup, slot, &why), qPrintable(why));
            QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0003", "SONG0004"}));
            QCOMPARE(entriesOf(songs), QStringList({"SONG0003.BR0", "SONG0004.BR0", "diskinf2.br0"}));
        } else {
            // Told what went wrong, with the folder named, and nothing left
            // that the recorder would take for a song.
            QCOMPARE(report, QString(refusal).replace(QStringLiteral("{card}"), card.root()));
            QCOMPARE(box.kind, MessagePresenter::Kind::Error);
            QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0003"}));
            QCOMPARE(entriesOf(songs), QStringList({"SONG0003.BR0", "diskinf2.br0"}));
        }
    }
    QCOMPARE(TestSupport::snapshotBesideRestoreRecords(library), libraryBefore);

    // After unmounting and mounting again the card holds what was reported.
    QVERIFY2(card.unmount(), qPrintable(card.error()));
    QVERIFY2(card.mount(), qPrintable(card.error()));
    if (restored) {
        QString why;
        QVERIFY2(TestSupport::treesEqual(backup, slot, &why), qPrintable(why));
    } else {
        QVERIFY(!QFileInfo::exists(slot));
    }
}

QTEST_MAIN(TestRealFileSystems)
#include "tst_realFileSystems.moc"
