// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowFixture.h"
#include "support/CardFixture.h"
#include "support/TestSupport.h"

#include "app/dialogs/CopyFilesForm.h"
#include "common/SettingsStore.h"
#include "platform/MountWatcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

WindowFixture::WindowFixture()
{
    if (!m_dir.isValid())
        TestSupport::failTest(QStringLiteral("Fixture: no temporary folder: ") + m_dir.errorString());
    clearSettings();
    TestSupport::makeDir(fixedRoot());
    TestSupport::makeDir(cardRoot());
    TestSupport::makeDir(libraryDir());
    Volume fixed;
    fixed.rootPath = fixedRoot();
    fixed.label = QStringLiteral("DATA");
    fixed.removable = false;
    Volume card;
    card.rootPath = cardRoot();
    card.label = QStringLiteral("BOSS_BR-800");
    card.removable = true;
    volumes = {fixed, card};
    storeLibraryDir(libraryDir());
}

WindowFixture::~WindowFixture()
{
    // Dialogs are judged while the window that opened them still stands;
    // the boxes when the presenter goes.
    answerer.finish();
    destroyWindow();
    clearSettings();
}

QString WindowFixture::settingsFile()
{
    return SettingsStore().fileName();
}

void WindowFixture::clearSettings()
{
    const QString file = settingsFile();
    if (QFileInfo::exists(file) && !QFile::remove(file))
        TestSupport::failTest(QStringLiteral("Fixture: cannot remove the settings file ") + file);
}

void WindowFixture::storeLibraryDir(const QString &dir)
{
    SettingsStore().WriteString(QStringLiteral("Paths"), QStringLiteral("LibraryDir"), dir);
}

TForm1 &WindowFixture::createWindow(bool show, Scans scans, Dialogs dialogs)
{
    destroyWindow();
    m_source = std::make_unique<FixedVolumeSource>(volumes);
    const CorvaneServices services{SongBackups,   CardInfo,
                                   messages,      *m_source,
                                   shell,         [this](const QString &) { return freeBytes; },
                                   scanSeam,      makeSecondCopiesBySelf,
                                   songStatesSeam};
    m_form = std::make_unique<TForm1>(services);
    if (dialogs == Dialogs::Make) {
        m_form->CreateDialogs();
        // A copy of a test's small songs is quick, but on a loaded machine the
        // progress dialog could still decide to show; a test about it sets the
        // delay it wants and allows the dialog.
        m_form->FormCopyFiles->progressDelayMs = QuietProgressDelayMs;
    }
    if (show) {
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            TestSupport::failTest(QStringLiteral("The main window was not exposed"));
    }
    if (scans == Scans::Wait)
        waitForScans();
    return *m_form;
}

void WindowFixture::mountsChange()
{
    auto *watcher = m_form->findChild<MountWatcher *>();
    QVERIFY(watcher);
    QSignalSpy told(watcher, &MountWatcher::mountsChanged);
    if (::geteuid() != 0) {
        emit watcher->mountsChanged();
        return;
    }
    const QString point = path(QStringLiteral("mount-table-change"));
    QVERIFY(QDir().mkpath(point));
    const QByteArray native = QFile::encodeName(point);
    QVERIFY2(::mount("corvane-test", native.constData(), "tmpfs", 0, "size=64k") == 0, strerror(errno));
    QVERIFY2(::umount2(native.constData(), 0) == 0, strerror(errno));
    // The window's own handler is connected first: it has run once the spy saw the signal.
    QTRY_VERIFY(told.count() > 0);
}

void WindowFixture::waitForScans()
{
    if (!m_form)
        TestSupport::failTest(QStringLiteral("Fixture: no window whose scans to wait for"));
    else
        waitForScansLanded(*m_form);
}

void waitForScansLanded(TForm1 &form)
{
    // Long, for a loaded machine; a scan of a test's small card takes milliseconds.
    if (!QTest::qWaitFor([&form] { return !form.scansPending(); }, 60'000))
        TestSupport::failTest(QStringLiteral("The card read and the library scan did not land"));
}

void WindowFixture::destroyWindow()
{
    m_form.reset();
}

// After a modal dialog has closed, the main window must be active again for a
// click to move the focus, as it is for the user.
static void activate(QWidget *widget)
{
    // Let the platform finish handing the activation back from a closed dialog.
    QCoreApplication::processEvents();
    QWidget *window = widget->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            TestSupport::failTest(QStringLiteral("The window \"%1\" could not be activated").arg(window->objectName()));
    }
}

void clickHeading(SongGrid *grid, int column, Qt::MouseButton button)
{
    activate(grid);
    QHeaderView *header = grid->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), button, Qt::NoModifier, QPoint(x, header->height() / 2));
}

void clickRow(SongGrid *grid, int row, Qt::MouseButton button)
{
    activate(grid);
    const QRect rect = grid->visualRect(grid->model()->index(row - SongGrid::FixedRows, 0));
    QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, rect.center());
    QCoreApplication::processEvents();
    if (!grid->hasFocus()) {
        const QWidget *focus = QApplication::focusWidget();
        TestSupport::failTest(QStringLiteral("Clicking row %1 of %2 did not give it the focus; it went to %3")
                                  .arg(row)
                                  .arg(grid->objectName(), focus ? focus->objectName() : QStringLiteral("no widget")));
    }
}

QStringList columnTexts(const SongGrid *grid, int column)
{
    QStringList texts;
    for (int row = 1; row < grid->RowCount(); ++row)
        texts << grid->Cells(column, row);
    return texts;
}
