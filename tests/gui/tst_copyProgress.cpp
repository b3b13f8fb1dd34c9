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

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

using namespace CardFixture;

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
    const QString song = makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("SLOW"));
    for (int i = 2; i <= 12; ++i)
        TestSupport::writeFile(song + QStringLiteral("/TAKE%1.BR0").arg(i, 4, 10, QLatin1Char('0')), QByteArray(10'000, 'x'));
    TForm1 &form = world.createWindow();
    form.FormCopyFiles->progressDelayMs = 200;
    // Each block takes a while, as on a slow card reader.
    form.FormCopyFiles->prepareCopier = [](FolderCopier &copier) {
        copier.beforeBlock = [](const QString &) { QThread::msleep(60); };
    };

    QString shownText;
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(QStringLiteral("Slow one"));
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    world.answerer.expect(QStringLiteral("CopyProgressDialog"), [&](QWidget *dialog) {
        auto *progress = static_cast<QProgressDialog *>(dialog);
        // Let a few files go by so that the figures have something to show.
        QTest::qWait(300);
        shownText = progress->findChild<QLabel *>()->text();
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    clickRow(form.sgSongList, 1);
    form.BitBtnCopyClick();

    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    QVERIFY2(shownText.contains(QStringLiteral("Copying ")), qPrintable(shownText));
    QVERIFY2(shownText.contains(QStringLiteral(" of 13")), qPrintable(shownText));
    QVERIFY2(world.messages.last().startsWith(QStringLiteral("The copy was cancelled.")), qPrintable(world.messages.last()));
    QVERIFY(!QFileInfo::exists(world.libraryDir() + QStringLiteral("/Slow one")));
}

void TestCopyProgress::quickCopyShowsNoDialog()
{
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("FAST"));
    TForm1 &form = world.createWindow();
    world.answerer.expect(QStringLiteral("FormBackupSongFolderName"), [](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(QStringLiteral("Fast one"));
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    clickRow(form.sgSongList, 1);
    form.BitBtnCopyClick();
    QVERIFY(world.answerer.unexpected.isEmpty());
    QCOMPARE(world.messages.last().left(13), QStringLiteral("Files copied."));
}

void TestCopyProgress::messageBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shown");
    QTest::newRow("error") << int(MessagePresenter::Kind::Error) << "Drive '/x/' not ready.\r\n\r\nNo disk?" << "Error"
                           << int(QMessageBox::Critical) << "Drive '/x/' not ready.\n\nNo disk?";
    QTest::newRow("information") << int(MessagePresenter::Kind::Information) << "Files copied." << "Information"
                                 << int(QMessageBox::Information) << "Files copied.";
    QTest::newRow("handler adds a full stop") << -1 << "Cannot create folder /a/b" << "Corvane"
                                              << int(QMessageBox::Critical) << "Cannot create folder /a/b.";
    QTest::newRow("handler keeps a final bracket") << -1 << "Failed (see above)" << "Corvane"
                                                   << int(QMessageBox::Critical) << "Failed (see above)";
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
    int seenIcon = -1, buttons = 0;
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

QTEST_MAIN(TestCopyProgress)
#include "tst_copyProgress.moc"
