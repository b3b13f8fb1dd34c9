// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real X display with a window manager: what the title
// bars show, and what happens to the main window when the user goes to
// another program and comes back. CTest runs this under its own Xvfb
// server; the test starts openbox there and reads the windows' properties
// with xprop and drives the window manager with xdotool.
#include "support/CardFixture.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/CorvaneApplication.h"
#include "app/QtMessagePresenter.h"
#include "common/SettingsStore.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <functional>

using namespace CardFixture;

namespace {

constexpr int SettleTimeout = 20000;  // a loaded machine may take its time

// Runs a helper program to its end and returns what it printed.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(SettleTimeout)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A text property of an X window as xprop prints it: NAME(TYPE) = "value".
QString textProperty(WId window, const char *property)
{
    const QString line =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QString::fromLatin1(property)});
    static const QRegularExpression value(QStringLiteral("^[^=]*= \"(.*)\"$"));
    const QRegularExpressionMatch match = value.match(line);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<%1>").arg(line);
}

bool windowManagerRunning()
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QStringLiteral("window id"));
}

void xdotool(const QStringList &arguments)
{
    int exitCode = 0;
    run(QStringLiteral("xdotool"), arguments, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("xdotool ") + arguments.join(u' ')));
}

}  // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { WindowFixture::clearSettings(); }

    void titleBarShowsCaption_data();
    void titleBarShowsCaption();
    void placementKeptWhenComingBackFromAnotherProgram_data();
    void placementKeptWhenComingBackFromAnotherProgram();

private:
    QProcess m_windowManager;
};

void TestWindowManager::initTestCase()
{
    TestSupport::initTestEnvironment();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const char *tool : {"openbox", "xprop", "xdotool", "xmessage"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (Debian packages openbox, x11-utils, xdotool)")
                                .arg(QString::fromLatin1(tool))));
    // Our own server, so no window manager runs yet; never replace one.
    QVERIFY2(!windowManagerRunning(), "a window manager already runs on this display");
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_windowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), SettleTimeout);
}

void TestWindowManager::cleanupTestCase()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(SettleTimeout))
            m_windowManager.kill();
    }
}

// Opens a window of the program over the main window and hands it to
// `check` while it is up; closes it afterwards.
using ShowWindow = std::function<void(WindowFixture &world, TForm1 &form, const std::function<void(QWidget *)> &check)>;
Q_DECLARE_METATYPE(ShowWindow)

namespace {

ShowWindow dialogFromMenu(const char *objectName, QAction *TForm1::*action, const char *closeButton)
{
    return [=](WindowFixture &world, TForm1 &form, const std::function<void(QWidget *)> &check) {
        world.answerer.expect(QLatin1String(objectName), [=](QWidget *dialog) {
            check(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(closeButton)), Qt::LeftButton);
        });
        (form.*action)->trigger();
    };
}

ShowWindow copyDialog(const char *objectName, bool libraryGrid)
{
    return [=](WindowFixture &world, TForm1 &form, const std::function<void(QWidget *)> &check) {
        clickRow(libraryGrid ? form.sgBackupList : form.sgSongList, 1);
        world.answerer.expect(QLatin1String(objectName), [=](QWidget *dialog) {
            check(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        form.BitBtnCopy->click();
    };
}

ShowWindow messageBox(MessagePresenter::Kind kind)
{
    return [=](WindowFixture &world, TForm1 &form, const std::function<void(QWidget *)> &check) {
        QtMessagePresenter boxes;
        boxes.setParentWindow(&form);
        world.answerer.expect(QStringLiteral("MessageBox"), [=](QWidget *box) {
            check(box);
            QTest::mouseClick(static_cast<QMessageBox *>(box)->button(QMessageBox::Ok), Qt::LeftButton);
        });
        boxes.show(kind, QStringLiteral("Something to read."));
    };
}

}  // namespace

void TestWindowManager::titleBarShowsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ShowWindow>("show");
    QTest::newRow("main window") << QString() << ShowWindow();
    QTest::newRow("Preferences") << "Preferences"
                                 << dialogFromMenu("FormPreferences", &TForm1::Preferences1, "CancelBtn");
    QTest::newRow("About") << "About Corvane" << dialogFromMenu("FormAbout", &TForm1::About1, "OKBtn");
    QTest::newRow("Copy to PC") << "Copy to PC" << copyDialog("FormBackupSongFolderName", false);
    QTest::newRow("Copy to BR") << "Copy to BR" << copyDialog("FormRestoreSongName", true);
    QTest::newRow("error box") << "Error" << messageBox(MessagePresenter::Kind::Error);
    QTest::newRow("information box") << "Information" << messageBox(MessagePresenter::Kind::Information);
    QTest::newRow("error handler's box") << "Corvane" << messageBox(MessagePresenter::Kind::Application);
}

void TestWindowManager::titleBarShowsCaption()
{
    QFETCH(QString, caption);
    QFETCH(ShowWindow, show);
    WindowFixture world;
    makeSong(makeCard(world.cardRoot()), QStringLiteral("SONG0000.BR0"), QStringLiteral("BR-800"),
             QStringLiteral("SONG"));
    makeBackup(world.libraryDir(), QStringLiteral("Backup"), QStringLiteral("BR-800"), QStringLiteral("BACKUP"));
    TForm1 &form = world.createWindow();

    QStringList shown;
    QString written;
    const auto readTitle = [&](QWidget *window) {
        written = window->windowTitle();
        // What the window manager shows: the EWMH name, and the old one for
        // window managers that read only that.
        shown << textProperty(window->winId(), "_NET_WM_NAME") << textProperty(window->winId(), "WM_NAME");
    };
    if (show) {
        show(world, form, readTitle);
        QVERIFY2(world.answerer.pending().isEmpty(), qPrintable(world.answerer.pending().join(u',')));
    } else {
        readTitle(&form);
        caption = form.windowTitle();
        QVERIFY2(caption.startsWith(QStringLiteral("Corvane  -  version 0.92 BETA  -  ")), qPrintable(caption));
    }
    QCOMPARE(written, caption);
    QCOMPARE(shown, QStringList({caption, caption}));
}

void TestWindowManager::placementKeptWhenComingBackFromAnotherProgram_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("another program's window takes the focus") << false;
    QTest::newRow("minimised and restored from the task bar") << true;
}

void TestWindowManager::placementKeptWhenComingBackFromAnotherProgram()
{
    QFETCH(bool, minimise);
    WindowFixture world;
    const QSize stored(900, 420);
    {
        SettingsStore store;
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Left"), 40);
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Top"), 30);
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Width"), stored.width());
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Height"), stored.height());
        store.WriteInteger(QStringLiteral("MainForm"), QStringLiteral("Split"), 400);
    }
    TForm1 &form = world.createWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form, SettleTimeout));
    // The first showing applies the stored placement.
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry().size(), stored, SettleTimeout);
    const QString window = QString::number(form.winId());

    // The user makes the window larger, with the window manager.
    const QSize userSize = form.size() + QSize(120, 90);
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QString::number(userSize.width()),
             QString::number(userSize.height())});
    QTRY_COMPARE_WITH_TIMEOUT(form.size(), userSize, SettleTimeout);

    // The focus goes to another program...
    QProcess other;
    if (minimise) {
        xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    } else {
        other.start(QStringLiteral("xmessage"),
                    {QStringLiteral("-name"), QStringLiteral("corvane-other-program"), QStringLiteral("-geometry"),
                     QStringLiteral("+700+600"), QStringLiteral("Another program")});
        QVERIFY(other.waitForStarted());
        const QString otherWindow =
            run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--classname"), QStringLiteral("corvane-other-program")})
                .section(u'\n', 0, 0);
        QVERIFY2(!otherWindow.isEmpty(), "the other program's window did not appear");
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), otherWindow});
    }
    QTRY_VERIFY_WITH_TIMEOUT(!form.isActiveWindow(), SettleTimeout);
    QCOMPARE(QApplication::activeWindow(), nullptr);

    // ...and the user comes back (Alt-Tab, the task bar): the window stays as
    // the user left it.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), SettleTimeout);
    QCOMPARE(form.size(), userSize);

    // A dialog of the program handing the focus back re-applies the stored placement.
    world.answerer.expect(QStringLiteral("FormAbout"), [](QWidget *dialog) {
        // The user clicks into the box, if the window manager has not given it
        // the focus already (it may keep it from a window that had no real
        // input for a while).
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(dialog->winId())});
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == dialog, SettleTimeout);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    form.About1->trigger();
    QVERIFY(world.answerer.pending().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), SettleTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry().size(), stored, SettleTimeout);

    if (other.state() != QProcess::NotRunning) {
        other.terminate();
        if (!other.waitForFinished(SettleTimeout))
            other.kill();
    }
}

int main(int argc, char *argv[])
{
    // Only on a server of its own: the test starts a window manager and moves
    // windows around, which must never happen on the user's desktop.
    if (qEnvironmentVariableIntValue("CORVANE_PRIVATE_X_SERVER") != 1 || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stdout,
                     "SKIP: no X server of its own could be started (CTest runs this test under xvfb-run, "
                     "from the Debian package xvfb); the title bars and the activation were not tested\n");
        return 77;
    }
    QTEST_SET_MAIN_SOURCE_PATH
    RecordingPresenter unused;
    CorvaneApplication app(argc, argv, unused);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowManager.moc"
