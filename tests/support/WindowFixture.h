// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainForm.h"
#include "app/ShellOpener.h"
#include "card/CardInfo.h"
#include "library/SongBackups.h"
#include "platform/Volumes.h"
#include "support/ModalAnswerer.h"
#include "support/TestDoubles.h"

#include <QTemporaryDir>
#include <memory>

// Remembers what would have been opened in the file manager or browser.
class RecordingShell : public ShellOpener
{
public:
    void exploreFolder(const QString &path) override { explored << path; }
    void openUrl(const QUrl &url) override { opened << url; }
    QStringList explored;
    QList<QUrl> opened;
};

// A temporary world for the main window: a fixed disk, a removable BR card,
// a library folder and fresh settings, with every box recorded. Strict: a
// box the test did not take, a dialog it did not expect (or one it expected
// that never came), and a window step that did not work fail the test.
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString cardRoot() const { return path(QStringLiteral("card/")); }
    QString fixedRoot() const { return path(QStringLiteral("fixed/")); }
    QString libraryDir() const { return path(QStringLiteral("library")); }
    QString songsDir() const { return cardRoot() + QStringLiteral("ROLAND/BR0"); }

    // Volumes handed to the window: the fixed disk first, then the card.
    QList<Volume> volumes;
    Volume &fixedVolume() { return volumes[0]; }
    Volume &cardVolume() { return volumes[1]; }

    // Stores the library folder setting before the window is made.
    void storeLibraryDir(const QString &dir);
    // Removes every stored setting.
    static void clearSettings();
    static QString settingsFile();

    // The progress dialog's delay in the windows this fixture builds: long
    // enough that it never shows unless a test asks for it.
    static constexpr int QuietProgressDelayMs = 24 * 60 * 60 * 1000;

    // Builds the main window and its dialogs and shows it; returns once the
    // card read and the library scan have landed, unless told not to wait.
    // Dialogs::Later leaves the dialogs to the commands, as at the program's
    // start before they are made.
    enum class Scans { Wait, DontWait };
    enum class Dialogs { Make, Later };
    TForm1 &createWindow(bool show = true, Scans scans = Scans::Wait, Dialogs dialogs = Dialogs::Make);
    // Waits until the window's card read and library scan have landed: after
    // anything that reads them again (a drive picked, a transfer, a change of
    // the volumes or of the library folder).
    void waitForScans();
    // The system's mount table changes, as when a card is plugged in or
    // pulled out, and the window's mount watcher tells the window. As root a
    // small file system is really mounted and unmounted; otherwise the
    // watcher's signal is sent for it. Returns once the window was told.
    void mountsChange();
    TForm1 &form() { return *m_form; }
    FixedVolumeSource &volumeSource() { return *m_source; }
    void destroyWindow();

    // The free bytes the window sees for every path; -1 makes them unknown.
    qint64 freeBytes = 5'000'000'000;
    // Handed to the windows built next: runs on the scans' workers before
    // each song folder or backup they read, with the folder being read.
    std::function<void(const QString &folder)> scanSeam;
    // Handed to the windows built next: whether they make pending second
    // copies by themselves (at start, on a mount event). Off unless a test
    // looks at it: another test's mounts must start nothing here.
    bool makeSecondCopiesBySelf = false;
    // Handed to the windows built next: runs on the song states' worker
    // before it works out a request's states (a test may hold it there).
    std::function<void()> songStatesSeam;

    RecordingPresenter messages;
    RecordingShell shell;
    ModalAnswerer answerer;
    cSongBackups SongBackups;
    Dravelle_Info CardInfo;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FixedVolumeSource> m_source;
    std::unique_ptr<TForm1> m_form;
};

// Waits until the window's card read and library scan have landed; fails
// the test when they have not within a long while.
void waitForScansLanded(TForm1 &form);

// Clicks the heading of a grid column with the given button.
void clickHeading(SongGrid *grid, int column, Qt::MouseButton button = Qt::LeftButton);
// Clicks a data row (1..) of a grid.
void clickRow(SongGrid *grid, int row, Qt::MouseButton button = Qt::LeftButton);
// The texts of a column's data rows.
QStringList columnTexts(const SongGrid *grid, int column);
