// SPDX-License-Identifier: GPL-3.0-or-later
// What a transfer does when the disk, the card or the program fails half-way,
// both ways, through the real windows: the user is told what failed, nothing
// that looks like a song or a backup is left, the original is untouched and
// the program carries on. Faults come from a full tmpfs, from a preloaded
// shim that makes one file call fail (tests/faults), from the copy engine's
// seams, and from killing the program.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/CopyFilesForm.h"
#include "app/dialogs/FolderName.h"
#include "app/dialogs/RestoreSongName.h"
#include "platform/FileCopy.h"
#include "transfer/Staging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <atomic>

using namespace CardFixture;

namespace {

const QString FolderNameDialog = QStringLiteral("FormBackupSongFolderName");
const QString RestoreDialog = QStringLiteral("FormRestoreSongName");
const QString BackupName = QStringLiteral("Big backup");

using TestSupport::FaultShim;
using TestSupport::snapshot;

using TestSupport::entriesOf;

// A song of several files, the big one first, so that a fault in the middle
// file comes after a good part has been written.
void fillSong(const QString &song)
{
    TestSupport::writeFile(song + QStringLiteral("/TAKE0002.BR0"), QByteArray(200'000, 'b'));
    TestSupport::writeFile(song + QStringLiteral("/SUB/TAKE0003.BR0"), QByteArray(50'000, 'c'));
}

ModalAnswerer::Answer typeFolderName(const QString &name)
{
    return [=](QWidget *dialog) {
        auto *form = static_cast<TFormBackupSongFolderName *>(dialog);
        form->EditBackupSongFolderName->setText(name);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    };
}

ModalAnswerer::Answer confirmRestore()
{
    return
        [](QWidget *dialog) { QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton); };
}

// One transfer world, in either direction: the song that the fault hits
// (row 1 of its grid), a small one for the copy that shows the program
// carries on (row 2), and on the card a song that was there before.
struct Transfer {
    bool toCard = false;
    bool declineRescue = false;  // a read error of the card: the rescue offered is declined
    QString library;
    QString cardRoot;
    QString songs;
    QString source;       // the folder copied from
    QString finalFolder;  // the folder the copy is named at the end
    QString sourceSide;   // shim path part of the source files
    QString destSide;     // shim path part of the copy's files

    void build(WindowFixture &world, const QString &libraryDir, const QString &root)
    {
        library = libraryDir;
        cardRoot = root;
        songs = makeCard(cardRoot);
        makeSong(songs, QStringLiteral("SONG0003.BR0"), QStringLiteral("BR-800"), QStringLiteral("THERE"));
        if (toCard) {
            source = makeBackup(library, QStringLiteral("Big one"), QStringLiteral("BR-800"), QStringLiteral("BIG"),
                                QStringLiteral("Big"), 3'000'000);
            makeBackup(library, QStringLiteral("Small one"), QStringLiteral("BR-800"), QStringLiteral("SMALL"));
            finalFolder = songs + QStringLiteral("/SONG0004.BR0");
            sourceSide = QStringLiteral("Big one/BR");
            destSide = QStringLiteral(".TMP/copy");
        } else {
            source = makeSong(songs, QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"), QStringLiteral("BIG"),
                              QStringLiteral("Big"), 3'000'000);
            makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("SMALL"));
            finalFolder = library + u'/' + BackupName;
            sourceSide = QStringLiteral("SONG0000.BR0");
            destSide = QStringLiteral("/BR");
        }
        fillSong(source);
        world.cardVolume().rootPath = cardRoot.endsWith(u'/') ? cardRoot : cardRoot + u'/';
        world.storeLibraryDir(library);
    }

    // The folder that holds what this transfer creates.
    QString receiving() const { return toCard ? songs : library; }

    QString withPaths(QString fault) const
    {
        return fault.replace(QStringLiteral("{source}"), sourceSide).replace(QStringLiteral("{dest}"), destSide);
    }

    void start(WindowFixture &world, TForm1 &form, int row, const QString &name = BackupName) const
    {
        if (toCard) {
            clickRow(form.sgBackupList, row);
            world.answerer.expect(RestoreDialog, confirmRestore());
        } else {
            clickRow(form.sgSongList, row);
            world.answerer.expect(FolderNameDialog, typeFolderName(name));
            if (declineRescue)
                world.answerer.expect(QStringLiteral("RescueQuestion"),
                                      [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        }
        QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);
        world.waitForScans();
    }

    QStringList listed(TForm1 &form) const { return columnTexts(toCard ? form.sgSongList : form.sgBackupList, 0); }
};

// The program carries on: with the fault gone, the small song goes across.
void provesItCarriesOn(WindowFixture &world, TForm1 &form, const Transfer &transfer)
{
    QVERIFY2(world.messages.messages.isEmpty(), qPrintable(world.messages.texts().join(u',')));
    transfer.start(world, form, 2, QStringLiteral("Small backup"));
    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    const RecordingPresenter::Message report = world.messages.takeOne();
    QCOMPARE(report.kind, MessagePresenter::Kind::Information);
    if (transfer.toCard) {
        QVERIFY2(report.text.startsWith(QStringLiteral("Song restored.")), qPrintable(report.text));
        // The slot that the failed copy would have had is free again.
        QCOMPARE(transfer.listed(form), QStringList({"SONG0003", "SONG0004"}));
    } else {
        QVERIFY2(report.text.startsWith(QStringLiteral("Files copied.")), qPrintable(report.text));
        QCOMPARE(transfer.listed(form), QStringList({"Small backup"}));
    }
}

}  // namespace

class TestFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void failedCopy_data();
    void failedCopy();
    void folderCannotBeMade_data();
    void folderCannotBeMade();
    void cancelAtSeveralPoints_data();
    void cancelAtSeveralPoints();
    void finalFolderAppearsDuringCopy_data();
    void finalFolderAppearsDuringCopy();
    void killedDuringCopy_data();
    void killedDuringCopy();
    void leftoversRemovedAtStart();

private:
    FaultShim m_shim;
};

void TestFaults::initTestCase()
{
    TestSupport::initTestEnvironment();
    m_shim = TestSupport::faultShim();
}

void TestFaults::cleanup()
{
    // A test that failed half-way leaves no fault armed for the next.
    if (m_shim.loaded())
        m_shim.arm(nullptr);
}

void TestFaults::failedCopy_data()
{
    QTest::addColumn<bool>("toCard");
    QTest::addColumn<QString>("fault");   // "tmpfs", "seam:<what>" or a shim fault
    QTest::addColumn<bool>("atSource");   // the message names the source file, else the copy
    QTest::addColumn<QString>("file");    // the file the message names
    QTest::addColumn<QString>("reason");  // the reason it gives

    const QString eio = QStringLiteral("Input/output error");
    const QString missing = QStringLiteral("No such file or directory");
    for (const bool toCard : {false, true}) {
        const char *way = toCard ? "Copy to BR" : "Copy to PC";
        const auto row = [way](const char *what) -> QTestData & { return QTest::addRow("%s: %s", way, what); };
        row("disk full") << toCard << "tmpfs" << false << "TAKE0001.BR0"
                         << "No space left on device";
        row("write fails with EIO") << toCard << "eio:write:{dest}/TAKE0002.BR0" << false << "TAKE0002.BR0" << eio;
        row("fsync fails with EIO") << toCard << "eio:fsync:{dest}/TAKE0002.BR0" << false << "TAKE0002.BR0" << eio;
        row("write silently corrupted") << toCard << "corrupt:write:{dest}/TAKE0002.BR0:1000" << false << "TAKE0002.BR0"
                                        << QStringLiteral(
                                               "The copy read back from the medium differs from the original");
        row("read-back fails with EIO") << toCard << "eio:read:{dest}/TAKE0002.BR0" << false << "TAKE0002.BR0" << eio;
        row("destination folder removed") << toCard << "seam:remove destination" << false << "songinf2.br0" << missing;
        row("source file cannot be read")
            << toCard << "eio:read:{source}/TAKE0002.BR0" << true << "TAKE0002.BR0" << eio;
        row("source file cannot be opened") << toCard << "eacces:open:{source}/TAKE0002.BR0" << true << "TAKE0002.BR0"
                                            << "Permission denied";
        row("source file vanishes") << toCard << "seam:vanish" << true << "TAKE0002.BR0" << missing;
        row("source file shrinks") << toCard << "seam:shrink" << true << "TAKE0002.BR0"
                                   << "The file became shorter while it was being copied";
        row("source file grows") << toCard << "seam:grow" << true << "TAKE0002.BR0"
                                 << "The file grew while it was being copied";
    }
}

void TestFaults::failedCopy()
{
    QFETCH(bool, toCard);
    QFETCH(QString, fault);
    QFETCH(bool, atSource);
    QFETCH(QString, file);
    QFETCH(QString, reason);

    WindowFixture world;
    QString mounted;
    // Unmounted before the fixture's folder goes. Lazily: the window is
    // still open here, and a scan or the song states may still be reading
    // the file system; a plain unmount then failed and left it mounted.
    const auto unmount = qScopeGuard([&mounted] {
        if (!mounted.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), mounted});
    });
    Transfer transfer;
    transfer.toCard = toCard;
    if (fault == QLatin1String("tmpfs")) {
        // The receiving side lives on a 1 MiB file system; the 3 MB song does not fit.
        const QString small = world.path(QStringLiteral("small"));
        QVERIFY(TestSupport::makeDir(small));
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", small}) != 0)
            QSKIP("Mounting a 1 MiB tmpfs needs root: the disk-full fault cannot be set up here");
        mounted = small;
        transfer.build(world, toCard ? world.libraryDir() : small, toCard ? small : world.cardRoot());
    } else {
        if (!fault.startsWith(QLatin1String("seam:")) && !m_shim.loaded())
            QSKIP("The fault shim is not preloaded (run through ctest, which sets LD_PRELOAD): fault not injected");
        transfer.build(world, world.libraryDir(), world.cardRoot());
    }
    TForm1 &form = world.createWindow();
    const QStringList receivingBefore = entriesOf(transfer.receiving());
    const QStringList listedBefore = transfer.listed(form);
    QByteArray sourceBefore = snapshot(transfer.source);

    // Arm the fault.
    std::atomic_bool seamFired{false};
    const int hitsBefore = m_shim.loaded() ? m_shim.hits() : 0;
    if (fault.startsWith(QLatin1String("seam:"))) {
        const QString what = fault.mid(5);
        const QString changing = transfer.source + QStringLiteral("/TAKE0002.BR0");
        form.FormCopyFiles->prepareCopier = [&, what, changing](FolderCopier &copier) {
            copier.beforeBlock = [&, what, changing](const QString &relative) {
                if (seamFired)
                    return;
                if (what == QLatin1String("vanish") && relative == QLatin1String("TAKE0001.BR0")) {
                    seamFired = QFile::remove(changing);
                } else if (relative == QLatin1String("TAKE0002.BR0")) {
                    if (what == QLatin1String("remove destination")) {
                        seamFired = RemoveFolderTree(form.FormCopyFiles->Info.DestDir)
                            && !QFileInfo::exists(form.FormCopyFiles->Info.DestDir);
                    } else if (what == QLatin1String("shrink")) {
                        seamFired = QFile::resize(changing, 1000);
                    } else if (what == QLatin1String("grow")) {
                        QFile grown(changing);
                        seamFired = grown.open(QIODevice::Append) && grown.write(QByteArray(5000, 'g')) == 5000;
                    }
                }
                if (seamFired && what != QLatin1String("remove destination"))
                    sourceBefore = snapshot(transfer.source);  // the change is the fault, not the program's doing
            };
        };
    } else if (fault != QLatin1String("tmpfs")) {
        QCOMPARE(m_shim.arm(qPrintable(transfer.withPaths(fault))), 0);
    }
    // A card's read error offers a rescue; declined, the copy fails as any other.
    transfer.declineRescue = !toCard && fault.startsWith(QLatin1String("eio:read:{source}"));

    transfer.start(world, form, 1);
    transfer.declineRescue = false;

    // The fault was injected.
    if (fault.startsWith(QLatin1String("seam:")))
        QVERIFY2(seamFired, "the engine's seam did not inject the fault");
    else if (fault != QLatin1String("tmpfs"))
        QCOMPARE(m_shim.hits(), hitsBefore + 1);
    form.FormCopyFiles->prepareCopier = nullptr;

    // The user is told what failed: the file and the reason, under the
    // names they know (the final folder, never a staging name).
    QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    const QString text = box.text;
    QVERIFY2(text.startsWith(toCard ? QStringLiteral("The song was not restored.")
                                    : QStringLiteral("The song was not backed up.")),
             qPrintable(text));
    QVERIFY2(text.contains((atSource ? transfer.source : transfer.finalFolder) + u'/'), qPrintable(text));
    QVERIFY2(text.contains(file), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("staging"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(text.endsWith(toCard ? QStringLiteral("Nothing was left on the card.")
                                  : QStringLiteral("Nothing was kept in the library.")),
             qPrintable(text));

    // Nothing that looks like a song or a backup is left, not even hidden.
    QCOMPARE(entriesOf(transfer.receiving()), receivingBefore);
    QVERIFY(!QFileInfo::exists(transfer.finalFolder));
    QCOMPARE(transfer.listed(form), listedBefore);
    // The original is byte for byte what it was.
    QCOMPARE(snapshot(transfer.source), sourceBefore);

    provesItCarriesOn(world, form, transfer);
}

void TestFaults::folderCannotBeMade_data()
{
    QTest::addColumn<bool>("toCard");
    QTest::addColumn<QString>("fault");  // a shim fault, or "file" for a file of the backup's name
    QTest::addColumn<QString>("message");
    // {final} is the folder the copy would have had; {songs} the card's songs folder.
    QTest::newRow("Copy to PC: the backup's folder cannot be made")
        << false << "eacces:mkdir:/.corvane-staging-"
        << "Cannot create song folder {final}.\r\n\r\nPermission denied.";
    QTest::newRow("Copy to PC: a file has the backup's name")
        << false << "file"
        << "Cannot create song folder {final}.\r\n\r\nA file of that name is in the way.";
    QTest::newRow("Copy to PC: its BR folder cannot be made")
        << false << "eio:mkdir:/BR$"
        << "Cannot create folder {final}/BR.\r\n\r\nInput/output error.";
    QTest::newRow("Copy to BR: the song's folder cannot be made")
        << true << "eio:mkdir:/CORVANE-STAGING-"
        << "Cannot create BR song folder {final}.\r\n\r\nInput/output error.";
}

void TestFaults::folderCannotBeMade()
{
    // The error is raised inside the transfer and shown by the program-wide
    // handler, as the user meets it after a click on the copy button.
    QFETCH(bool, toCard);
    QFETCH(QString, fault);
    QFETCH(QString, message);
    if (fault != QLatin1String("file") && !m_shim.loaded())
        QSKIP("The fault shim is not preloaded (run through ctest, which sets LD_PRELOAD): fault not injected");
    WindowFixture world;
    Transfer transfer;
    transfer.toCard = toCard;
    transfer.build(world, world.libraryDir(), world.cardRoot());
    if (fault == QLatin1String("file"))
        QVERIFY(TestSupport::writeFile(transfer.finalFolder, "not a folder"));
    TForm1 &form = world.createWindow();
    const QByteArray receivingBefore = snapshot(transfer.receiving());
    const QStringList listedBefore = transfer.listed(form);
    const QByteArray sourceBefore = snapshot(transfer.source);
    const int hitsBefore = m_shim.loaded() ? m_shim.hits() : 0;
    if (fault != QLatin1String("file"))
        QCOMPARE(m_shim.arm(qPrintable(fault)), 0);

    transfer.start(world, form, 1);

    if (fault != QLatin1String("file"))
        QCOMPARE(m_shim.hits(), hitsBefore + 1);
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Application);
    QCOMPARE(box.text, QString(message).replace(QStringLiteral("{final}"), transfer.finalFolder));
    // Nothing was made, nothing was lost, and the program carries on.
    QCOMPARE(snapshot(transfer.receiving()), receivingBefore);
    QCOMPARE(transfer.listed(form), listedBefore);
    QCOMPARE(snapshot(transfer.source), sourceBefore);
    if (fault == QLatin1String("file"))
        QVERIFY(QFile::remove(transfer.finalFolder));
    provesItCarriesOn(world, form, transfer);
}

void TestFaults::cancelAtSeveralPoints_data()
{
    QTest::addColumn<bool>("toCard");
    QTest::addColumn<QString>("phase");  // "copy" or "verify"
    QTest::addColumn<QString>("file");
    for (const bool toCard : {false, true}) {
        const char *way = toCard ? "Copy to BR" : "Copy to PC";
        QTest::addRow("%s: before the first file", way) << toCard << "copy"
                                                        << "SUB/TAKE0003.BR0";
        QTest::addRow("%s: in the big file", way) << toCard << "copy"
                                                  << "TAKE0001.BR0";
        QTest::addRow("%s: at the last file", way) << toCard << "copy"
                                                   << "songinf2.br0";
        QTest::addRow("%s: while verifying", way) << toCard << "verify"
                                                  << "TAKE0002.BR0";
        QTest::addRow("%s: verifying the last file", way) << toCard << "verify"
                                                          << "songinf2.br0";
    }
}

void TestFaults::cancelAtSeveralPoints()
{
    QFETCH(bool, toCard);
    QFETCH(QString, phase);
    QFETCH(QString, file);
    WindowFixture world;
    Transfer transfer;
    transfer.toCard = toCard;
    transfer.build(world, world.libraryDir(), world.cardRoot());
    TForm1 &form = world.createWindow();
    const QByteArray receivingBefore = snapshot(transfer.receiving());
    const QStringList listedBefore = transfer.listed(form);
    const QByteArray sourceBefore = snapshot(transfer.source);

    std::atomic_bool cancelled{false};
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        // As the Cancel button does, from the chosen point on.
        const auto cancelAt = [&](const QString &relative) {
            if (relative == file && !cancelled) {
                copier.cancel();
                cancelled = true;
            }
        };
        if (phase == QLatin1String("copy"))
            copier.beforeBlock = cancelAt;
        else
            copier.beforeVerify = cancelAt;
    };
    transfer.start(world, form, 1);
    form.FormCopyFiles->prepareCopier = nullptr;

    QVERIFY2(cancelled, "the cancel point was never reached");
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    QCOMPARE(box.text,
             toCard ? QStringLiteral(
                 "The copy was cancelled. The song was not restored.\r\n\r\nNothing was left on the card.")
                    : QStringLiteral(
                        "The copy was cancelled. The song was not backed up.\r\n\r\nNothing was kept in the library."));
    // The receiving side is byte for byte what it was, hidden entries included.
    QCOMPARE(snapshot(transfer.receiving()), receivingBefore);
    QCOMPARE(transfer.listed(form), listedBefore);
    QCOMPARE(snapshot(transfer.source), sourceBefore);
    provesItCarriesOn(world, form, transfer);
}

void TestFaults::finalFolderAppearsDuringCopy_data()
{
    QTest::addColumn<bool>("toCard");
    QTest::newRow("Copy to PC") << false;
    QTest::newRow("Copy to BR") << true;
}

void TestFaults::finalFolderAppearsDuringCopy()
{
    // Another program (or another Corvane) makes a folder of the final name
    // while the copy runs: it is neither replaced nor filled. A backup then
    // fails; a restore is another writer's race for the slot, and the song
    // takes the next free one.
    QFETCH(bool, toCard);
    WindowFixture world;
    Transfer transfer;
    transfer.toCard = toCard;
    transfer.build(world, world.libraryDir(), world.cardRoot());
    TForm1 &form = world.createWindow();
    const QByteArray sourceBefore = snapshot(transfer.source);
    std::atomic_bool made{false};
    form.FormCopyFiles->prepareCopier = [&](FolderCopier &copier) {
        copier.beforeBlock = [&](const QString &relative) {
            if (relative == QLatin1String("TAKE0002.BR0") && !made)
                made = QDir().mkdir(transfer.finalFolder);
        };
    };
    transfer.start(world, form, 1);
    form.FormCopyFiles->prepareCopier = nullptr;

    QVERIFY(made);
    const RecordingPresenter::Message box = world.messages.takeOne();
    if (toCard) {
        // A restore whose slot was taken meanwhile moves on to the next free slot.
        QCOMPARE(box.kind, MessagePresenter::Kind::Information);
        QVERIFY2(box.text.startsWith(QStringLiteral("Song restored.")), qPrintable(box.text));
        const QString nextSlot = transfer.songs + QStringLiteral("/SONG0005.BR0");
        for (const QString &file : {QStringLiteral("/TAKE0002.BR0"), QStringLiteral("/SUB/TAKE0003.BR0")})
            QCOMPARE(TestSupport::readFile(nextSlot + file), TestSupport::readFile(transfer.source + file));
    } else {
        QCOMPARE(box.kind, MessagePresenter::Kind::Error);
        QVERIFY2(box.text.contains(transfer.finalFolder + QStringLiteral(" appeared while the copy ran")),
                 qPrintable(box.text));
    }
    QVERIFY(QFileInfo(transfer.finalFolder).isDir());
    QCOMPARE(entriesOf(transfer.finalFolder), QStringList());
    for (const QString &name : entriesOf(transfer.receiving()))
        QVERIFY2(!IsStagingName(name, toCard ? StagingPlace::Card : StagingPlace::Library), qPrintable(name));
    QCOMPARE(snapshot(transfer.source), sourceBefore);
}

void TestFaults::killedDuringCopy_data()
{
    QTest::addColumn<bool>("toCard");
    QTest::newRow("Copy to PC") << false;
    QTest::newRow("Copy to BR") << true;
}

void TestFaults::killedDuringCopy()
{
    QFETCH(bool, toCard);
    if (!m_shim.loaded())
        QSKIP("The fault shim is not preloaded (run through ctest, which sets LD_PRELOAD): the copy cannot be held "
              "at a known point to be killed");
    WindowFixture world;
    Transfer transfer;
    transfer.toCard = toCard;
    transfer.build(world, world.libraryDir(), world.cardRoot());
    const QStringList receivingBefore = entriesOf(transfer.receiving());
    const QByteArray sourceBefore = snapshot(transfer.source);

    // The real program copies in a process of its own and is held in the
    // middle of the copy, after the big file, until it is killed.
    const QString marker = world.path(QStringLiteral("stalled"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVANE_FAULT"),
                       transfer.withPaths(QStringLiteral("stall:write:{dest}/TAKE0002.BR0")));
    environment.insert(QStringLiteral("CORVANE_FAULT_MARKER"), marker);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANE_TRANSFER_DRIVER), {toCard ? "br" : "pc", world.cardRoot(), BackupName});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    auto killed = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker) || program.state() == QProcess::NotRunning, 30000);
    QVERIFY2(QFileInfo::exists(marker),
             qPrintable(QStringLiteral("the copy was never held: ") + QString::fromLocal8Bit(program.readAll())));
    program.kill();  // SIGKILL: no handler, no clean-up
    QVERIFY(program.waitForFinished(10000));
    killed.dismiss();
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);

    // What the kill left: a staging folder holding part of the song, and
    // nothing under the final name.
    QStringList leftovers;
    for (const QString &name : entriesOf(transfer.receiving())) {
        if (!receivingBefore.contains(name))
            leftovers << name;
    }
    QCOMPARE(leftovers.size(), 1);
    QVERIFY2(IsStagingName(leftovers.first(), toCard ? StagingPlace::Card : StagingPlace::Library),
             qPrintable(leftovers.first()));
    const QString leftover = transfer.receiving() + u'/' + leftovers.first();
    QVERIFY(QFileInfo::exists(
        leftover + (toCard ? QStringLiteral("/copy/TAKE0001.BR0") : QStringLiteral("/copy/BR/TAKE0001.BR0"))));
    QVERIFY(QFileInfo(leftover + u'/' + QLatin1String(StagingMarkerName)).isFile());
    QVERIFY(!QFileInfo::exists(transfer.finalFolder));

    // The next start lists nothing of it and removes it.
    TForm1 &form = world.createWindow();
    QCOMPARE(entriesOf(transfer.receiving()), receivingBefore);
    if (toCard)
        QCOMPARE(transfer.listed(form), QStringList({"SONG0003"}));
    else
        QCOMPARE(transfer.listed(form), QStringList(QString()));
    QCOMPARE(snapshot(transfer.source), sourceBefore);
    provesItCarriesOn(world, form, transfer);
}

void TestFaults::leftoversRemovedAtStart()
{
    // Only Corvane's own staging folders (a staging name and the marker
    // inside) go; lookalikes, links and songs stay.
    WindowFixture world;
    const QString songs = makeCard(world.cardRoot());
    makeSong(songs, QStringLiteral("SONG0001.BR0"), QStringLiteral("BR-800"), QStringLiteral("KEEP"));
    const QString outside = world.path(QStringLiteral("outside"));
    QVERIFY(TestSupport::writeFile(outside + QStringLiteral("/precious.wav"), "keep"));
    const QString library = world.libraryDir();
    const QString marker = u'/' + QLatin1String(StagingMarkerName);
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("/.corvane-staging-0123456789abcdef/copy/BR/TAKE0001.BR0"),
                                   "x"));
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("/.corvane-staging-0123456789abcdef") + marker, "x"));
    QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/corvane-staging-89ABCDEF.tmp/copy/TAKE0001.BR0"), "x"));
    QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/corvane-staging-89ABCDEF.tmp") + marker, "x"));
    // Named like a staging folder, but made by the user: no marker.
    QVERIFY(
        TestSupport::writeFile(library + QStringLiteral("/.corvane-staging-00000000000000ff/BR/TAKE0001.BR0"), "x"));
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("/.corvane-staging-kept/BR/TAKE0001.BR0"), "x"));
    QVERIFY(TestSupport::writeFile(songs + QStringLiteral("/CORVANE-STAGING-1234.TMP/TAKE0001.BR0"), "x"));
    QVERIFY(TestSupport::writeFile(library + QStringLiteral("/My song/BR/TAKE0001.BR0"), "x"));
    QVERIFY(QFile::link(outside, library + QStringLiteral("/.corvane-staging-fedcba9876543210")));
    QVERIFY(QFile::link(outside, songs + QStringLiteral("/CORVANE-STAGING-00000000.TMP")));

    TForm1 &form = world.createWindow();
    QCOMPARE(entriesOf(library),
             QStringList({".corvane-staging-00000000000000ff", ".corvane-staging-fedcba9876543210",
                          ".corvane-staging-kept", "My song"}));
    QCOMPARE(entriesOf(songs),
             QStringList({"CORVANE-STAGING-00000000.TMP", "CORVANE-STAGING-1234.TMP", "SONG0001.BR0", "diskinf2.br0"}));
    QCOMPARE(TestSupport::readFile(outside + QStringLiteral("/precious.wav")), QByteArray("keep"));
    QCOMPARE(columnTexts(form.sgBackupList, 0), QStringList({"My song"}));
    QCOMPARE(columnTexts(form.sgSongList, 0), QStringList({"SONG0001"}));
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
