// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog of a long copy, its Cancel button, and the real
// message boxes, as the user sees them.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/ErrorHandler.h"
#include "app/QtMessagePresenter.h"
#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

using namespace CardFixture;

namespace {
// Calls `shown` the moment a widget of that object name is shown: earlier
// and more exact than the answerer, which looks every few milliseconds.
class ShowWatch : public QObject
{
public:
    ShowWatch(QString name, std::function<void()> shown) : m_name(std::move(name)), m_shown(std::move(shown)) { }
    // Installed on qApp, this sees the events of all objects in the GUI thread, so it must filter
    // by type and name. The object name has to be set before the widget is shown, or the match
    // fails. Returning false lets the event travel on, so watching does not alter the dialog.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            m_shown();
        return false;
    }

private:
    QString m_name;
    std::function<void()> m_shown;
};

// The watch has no parent: the caller owns it and must delete it before anything `shown` refers to
// goes out of scope. Deleting it also takes the filter off qApp.
QObject *installShowWatch(const QString &name, std::function<void()> shown)
{
    auto *watch = new ShowWatch(name, std::move(shown));
    qApp->installEventFilter(watch);
    return watch;
}
}  // namespace

class TestCopyProgress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void slowCopyShowsProgressAndCancels();
    void quickCopyShowsNoDialog();
    void messageBoxes_data();
    void messageBoxes();
};

void TestCopyProgress::slowCopyShowsProgressAndCancels()
{
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    const QString song =
        makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("SLOW"));
    // Eleven files, TAKE0002 to TAKE0012, of 10,000 bytes each. With the two files that makeSong
    // writes, the copy has 13 files, the total the label must show.
    for (int i = 2; i <= 12; ++i)
        TestSupport::writeFile(song + QStringLiteral("/TAKE%1.BR0").arg(i, 4, 10, QLatin1Char('0')),
                               QByteArray(10'000, 'x'));
    TForm1 &form = world.createWindow();
    // With no delay the dialog is due at once, so its appearance does not depend on how fast the
    // machine copies.
    form.FormCopyFiles->progressDelayMs = 0;
    // The copy is held at the start of its fourth file, as on a card reader
    // that stalls, until the dialog has been looked at and cancelled.
    QSemaphore held, release;
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        // The hook can run more than once for a file, so distinct names are counted, not calls.
        // The list lives in the closure, and each copier prepared starts with an empty one.
        copier.beforeBlock = [&, files = QStringList()](const QString &relative) mutable {
            if (!files.contains(relative))
                files << relative;
            // Nothing ever acquires `held`, so its count stays at 1 after the release. That makes
            // the hold happen once, though later blocks of the fourth file also pass here with
            // four names in the list.
            if (files.size() == 4 && held.available() == 0) {
                held.release();
                // Bounded, so that a test that failed before it let go cannot hang.
                release.tryAcquire(1, 60'000);
            }
        };
    };

    QString shownText;
    // Both answers are registered before the click on the copy button, because that click is what
    // brings up the dialogs.
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(QStringLiteral("Slow one"));
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    world.answerer.expect(QStringLiteral("CopyProgressDialog"), [&](QWidget *dialog) {
        // The guard lets the copy go on however this answer ends, including the early return of a
        // failed check. On the good path it fires after the Cancel click, so the copier wakes with
        // the cancel already requested.
        const auto letGo = qScopeGuard([&] { release.release(); });
        auto *progress = static_cast<QProgressDialog *>(dialog);
        auto *label = progress->findChild<QLabel *>();
        // A failed check in here returns from the lambda only; the test function itself runs on to
        // its own checks.
        QVERIFY(label);
        // First wait for the copier to reach the hold, then for the label to catch up. These waits
        // keep processing events, without which the label could not change.
        QTRY_VERIFY_WITH_TIMEOUT(held.available() == 1, 60'000);
        QTRY_VERIFY_WITH_TIMEOUT(label->text().contains(QStringLiteral("File 4 of 13")), 60'000);
        shownText = label->text();
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    clickRow(form.sgSongList, 1);
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();

    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    QVERIFY2(shownText.startsWith(QStringLiteral("Copying ")), qPrintable(shownText));
    QVERIFY2(shownText.contains(QStringLiteral("\n\nFile 4 of 13, ")), qPrintable(shownText));
    // A KB is 1,000 bytes here: the total of 111,468 shows as 111, where units of 1,024 would give
    // 109. The fourth file adds nothing yet, as it is held before its first block.
    QVERIFY2(shownText.contains(QStringLiteral(", 21 KB of 111 KB")),
             qPrintable(shownText));  // 1,000 + 2 x 10,000 done; 110,000 + 1,000 + 468 in all
    const RecordingPresenter::Message report = world.messages.takeOne();
    QCOMPARE(report.kind, MessagePresenter::Kind::Error);
    QCOMPARE(
        report.text,
        QStringLiteral("The copy was cancelled. The song was not backed up.\r\n\r\nNothing was kept in the library."));
    QVERIFY(!QFileInfo::exists(world.libraryDir() + QStringLiteral("/Slow one")));
}

void TestCopyProgress::quickCopyShowsNoDialog()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("FAST"));
    TForm1 &form = world.createWindow();
    // The delay the program itself uses.
    form.FormCopyFiles->progressDelayMs = TFormCopyFiles(nullptr).progressDelayMs;
    QElapsedTimer sinceStart;
    // The clock starts when the copier is handed over, so time spent before that does not count
    // towards the 50 ms.
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &) { sinceStart.start(); };
    // On a loaded machine even this copy may run long enough for the dialog
    // to be due; what must never happen is a dialog before the copy has run
    // long enough to tell (Qt waits at least 50 ms before it estimates).
    qint64 shownAfterMs = -1;
    world.answerer.allowProgressDialog([&](QWidget *) {
        if (shownAfterMs < 0)
            shownAfterMs = sinceStart.elapsed();
    });
    // The answerer alone could notice a dialog late: one shown at 48 ms but first seen at 53 would
    // pass the limit of 50. The watch records 48, and the test for a negative value keeps the
    // first time from being overwritten.
    QObject *showWatch = installShowWatch(QStringLiteral("CopyProgressDialog"), [&] {
        if (shownAfterMs < 0)
            shownAfterMs = sinceStart.elapsed();
    });
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(QStringLiteral("Fast one"));
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    clickRow(form.sgSongList, 1);
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
    world.waitForScans();
    // Until this line no check may return early from the test, or the filter would stay on qApp
    // with references to dead locals.
    delete showWatch;
    const qint64 copyMs = sinceStart.elapsed();

    // -1 means that no dialog was seen, and passes. A dialog at 30 ms fails, one at 70 ms passes.
    QVERIFY2(
        shownAfterMs < 0 || shownAfterMs >= 50,
        qPrintable(
            QStringLiteral("the progress dialog showed %1 ms into a copy of %2 ms").arg(shownAfterMs).arg(copyMs)));
    QVERIFY2(shownAfterMs < 0 || copyMs >= 50, "a copy that showed its dialog was quick");
    const RecordingPresenter::Message report = world.messages.takeOne();
    QCOMPARE(report.kind, MessagePresenter::Kind::Information);
    QCOMPARE(report.text.left(13), QStringLiteral("Files copied."));
    QVERIFY(QFileInfo(world.libraryDir() + QStringLiteral("/Fast one/BR/TAKE0001.BR0")).isFile());
}

void TestCopyProgress::messageBoxes_data()
{
    // A kind of -1 is no presenter kind: it sends the row through ShowError instead of straight to
    // the presenter.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shown");
    // The text goes in with \r\n line ends and must reach the box with plain \n.
    QTest::newRow("error") << int(MessagePresenter::Kind::Error) << "Drive '/x/' not ready.\r\n\r\nNo disk?"
                           << "Error" << int(QMessageBox::Critical) << "Drive '/x/' not ready.\n\nNo disk?";
    QTest::newRow("information") << int(MessagePresenter::Kind::Information) << "Files copied."
                                 << "Information" << int(QMessageBox::Information) << "Files copied.";
    QTest::newRow("handler adds a full stop")
        << -1 << "Cannot create folder /a/b"
        << "Corvane" << int(QMessageBox::Critical) << "Cannot create folder /a/b.";
    QTest::newRow("handler keeps a final bracket") << -1 << "Failed (see above)"
                                                   << "Corvane" << int(QMessageBox::Critical) << "Failed (see above)";
}

void TestCopyProgress::messageBoxes()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QString, shown);
    QtMessagePresenter presenter;
    ModalAnswerer answerer;
    QString seenCaption, seenText;
    // Neither start value can satisfy the checks below, so a box that never appeared fails the
    // row.
    int seenIcon = -1, buttons = 0;
    // The box's properties are copied out while it is still open, before the click on OK closes
    // it.
    answerer.expect(QStringLiteral("MessageBox"), [&](QWidget *dialog) {
        auto *box = static_cast<QMessageBox *>(dialog);
        seenCaption = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        buttons = box->buttons().size();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    if (kind < 0)
        ShowError(presenter, text);
    else
        presenter.show(MessagePresenter::Kind(kind), text);
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenText, shown);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(buttons, 1);
}

// QTEST_MAIN creates the QApplication that the widgets and qApp rely on. The moc file is included
// after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCopyProgress)
#include "tst_copyProgress.moc"
