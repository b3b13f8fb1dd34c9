// SPDX-License-Identifier: GPL-3.0-or-later
// The card grid tells, in the tooltip of each song's row, whether the song is
// safe in the library: backed up (as what, when), changed since its backup,
// or not backed up. Through the real window.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/FolderName.h"
#include "library/BackupManifest.h"
#include "transfer/SongTransfers.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ctime>

using namespace CardFixture;

namespace {

// The tooltip of every cell of a data row (1..); one text when they agree.
QString rowToolTip(const SongGrid *grid, int row)
{
    QStringList tips;
    for (int column = 0; column < grid->columnCount(); ++column)
        tips << grid->model()->index(row - SongGrid::FixedRows, column).data(Qt::ToolTipRole).toString();
    tips.removeDuplicates();
    return tips.size() == 1 ? tips.first() : tips.join(QStringLiteral(" | "));
}

QStringList rowToolTips(const SongGrid *grid)
{
    QStringList tips;
    for (int row = SongGrid::FixedRows; row < grid->RowCount(); ++row)
        tips << rowToolTip(grid, row);
    return tips;
}

}  // namespace

class TestSongStatesWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Dates in the tooltips are local times: one zone everywhere.
        qputenv("TZ", "UTC");
        tzset();
        TestSupport::initTestEnvironment();
    }
    void tooltipsTellEachSongsState();
    void tooltipsFollowSortingAndRescans();
};

void TestSongStatesWindow::tooltipsTellEachSongsState()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("KEPT"), QStringLiteral("Kept"));
    const QString changed = makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"),
                                     QStringLiteral("CHANGED"), QStringLiteral("Changed"));
    makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("NEW"));
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept take"),
                   QDateTime(QDate(2024, 5, 1), QTime(10, 30), Qt::UTC)));
    QVERIFY(backUp(world.libraryDir(), changed, QStringLiteral("First mix"),
                   QDateTime(QDate(2023, 12, 24), QTime(18, 5), Qt::UTC)));
    // Recorded over after the backup.
    QVERIFY(TestSupport::writeFile(changed + QStringLiteral("/TAKE0001.BR0"), QByteArray(2'000, 'n')));

    TForm1 &form = world.createWindow();
    QTRY_VERIFY(!form.songStatesPending());
    const QStringList tips = rowToolTips(form.sgSongList);
    QCOMPARE(tips.mid(0, 3),
             (QStringList{QStringLiteral("Backed up as \"Kept take\" on 5/1/24 10:30 AM"),
                          QStringLiteral("Changed since it was backed up as \"First mix\" on 12/24/23 6:05 PM"),
                          QStringLiteral("Not backed up")}));
    // The empty rows below the songs tell nothing.
    for (const QString &tip : tips.mid(3))
        QCOMPARE(tip, QString());
    // Columns and texts stay as they were.
    QCOMPARE(columnTexts(form.sgSongList, 0).mid(0, 3),
             (QStringList{QStringLiteral("SONG0001"), QStringLiteral("SONG0002"), QStringLiteral("SONG0003")}));
    QCOMPARE(form.sgSongList->columnCount(), 5);
}

void TestSongStatesWindow::tooltipsFollowSortingAndRescans()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString kept = makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"),
                                  QStringLiteral("BBB"), QStringLiteral("Kept"));
    makeSong(songs, QStringLiteral("SONG0002.BR0"), QStringLiteral("BR-800"), QStringLiteral("AAA"));
    QVERIFY(backUp(world.libraryDir(), kept, QStringLiteral("Kept take"),
                   QDateTime(QDate(2024, 5, 1), QTime(10, 30), Qt::UTC)));
    TForm1 &form = world.createWindow();
    QTRY_VERIFY(!form.songStatesPending());
    QCOMPARE(rowToolTips(form.sgSongList).mid(0, 2),
             (QStringList{QStringLiteral("Backed up as \"Kept take\" on 5/1/24 10:30 AM"),
                          QStringLiteral("Not backed up")}));

    // Sorted by name, each tooltip stays with its song.
    clickHeading(form.sgSongList, 1);
    QCOMPARE(columnTexts(form.sgSongList, 1).mid(0, 2),
             (QStringList{QStringLiteral("AAA     "), QStringLiteral("BBB     ")}));
    QTRY_VERIFY(!form.songStatesPending());
    QCOMPARE(rowToolTips(form.sgSongList).mid(0, 2),
             (QStringList{QStringLiteral("Not backed up"),
                          QStringLiteral("Backed up as \"Kept take\" on 5/1/24 10:30 AM")}));

    // Backing the new song up rescans the library, and its tooltip says so.
    clickRow(form.sgSongList, 1);
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *folderName = static_cast<TFormBackupSongFolderName *>(dialog);
        folderName->EditBackupSongFolderName->setText(QStringLiteral("New one"));
        QTest::mouseClick(folderName->ButtonOK, Qt::LeftButton);
    });
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    QCOMPARE(world.messages.takeOne().text.left(13), QStringLiteral("Files copied."));
    QTRY_VERIFY(!form.songStatesPending());
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QVERIFY2(rowToolTip(form.sgSongList, 1).startsWith(QStringLiteral("Backed up as \"New one\" on ") + today),
             qPrintable(rowToolTip(form.sgSongList, 1)));
}

QTEST_MAIN(TestSongStatesWindow)
#include "tst_songStatesWindow.moc"
