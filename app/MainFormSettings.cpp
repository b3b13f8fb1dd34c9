// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's settings: placement and library folder.
#include "app/ErrorHandler.h"
#include "app/MainForm.h"
#include "app/dialogs/Preferences.h"
#include "card/BrDrive.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/TextHelpers.h"
#include "common/Translations.h"
#include "library/SecondPlace.h"
#include "library/SongBackups.h"
#include "library/SongStates.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWindow>

namespace {
const QString MainFormSection = QStringLiteral("MainForm");
const QString PathsSection = QStringLiteral("Paths");

int stateNumber(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & Qt::WindowMaximized)
        return 2;
    return 0;
}

Qt::WindowStates windowStateOf(int number)
{
    switch (number) {
    case 1:
        return Qt::WindowMinimized;
    case 2:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;  // anything else counts as normal
    }
}
}  // namespace

void TForm1::LoadLibraryDir()
{
    SettingsStore store;
    SongLibraryDir = store.ReadString(PathsSection, QStringLiteral("LibraryDir"), DefaultLibraryDir());
}

void TForm1::SaveLibraryDir()
{
    SettingsStore store;
    store.WriteString(PathsSection, QStringLiteral("LibraryDir"), SongLibraryDir);
}

void TForm1::FormActivate()
{
    {
        SettingsStore store;
        const int state = store.ReadInteger(MainFormSection, QStringLiteral("WindowState"), stateNumber(windowState()));
        setWindowState(windowStateOf(state));
        if (stateNumber(windowState()) == 0) {
            // Top and left are the outer frame's position, width and height its outer size.
            const QSize frameExtra = frameGeometry().size() - size();
            const int top = store.ReadInteger(MainFormSection, QStringLiteral("Top"), pos().y());
            move(pos().x(), top);
            const int left = store.ReadInteger(MainFormSection, QStringLiteral("Left"), pos().x());
            move(left, pos().y());
            const int width = store.ReadInteger(MainFormSection, QStringLiteral("Width"), frameGeometry().width());
            resize(width - frameExtra.width(), size().height());
            const int height = store.ReadInteger(MainFormSection, QStringLiteral("Height"), frameGeometry().height());
            resize(size().width(), height - frameExtra.height());
            const QList<int> sizes = Splitter1->sizes();
            const int old = sizes.value(0);
            const int split = store.ReadInteger(MainFormSection, QStringLiteral("Split"), old);
            if (split != old && sizes.size() == 2) {
                // The card side takes the stored width, the library side the rest.
                const int d = split - old;
                Splitter1->setSizes({sizes[0] + d, qMax(0, sizes[1] - d)});
            }
        }
    }
    Splitter1Moved();
}

void TForm1::FormClose()
{
    SettingsStore store;
    if (stateNumber(windowState()) != 0)
        return;
    store.WriteInteger(MainFormSection, QStringLiteral("Top"), pos().y());
    store.WriteInteger(MainFormSection, QStringLiteral("Left"), pos().x());
    store.WriteInteger(MainFormSection, QStringLiteral("Width"), frameGeometry().width());
    store.WriteInteger(MainFormSection, QStringLiteral("Height"), frameGeometry().height());
    store.WriteInteger(MainFormSection, QStringLiteral("Split"), Splitter1->sizes().value(0));
}

void TForm1::Preferences1Click()
{
    CreateDialogs();
    QLineEdit *edit = FormPreferences->EditSongLibraryPath;
    if (IsBlank(edit->text()))
        edit->setText(DefaultLibraryDir());
    FormPreferences->showLanguage(Translations::ChosenLanguage());
    FormPreferences->showCardAttachedAction(StoredCardAttachedAction());
    const QString secondBefore = StoredSecondPlace();
    FormPreferences->EditSecondCopyPath->setText(QDir::toNativeSeparators(secondBefore));
    if (FormPreferences->exec() != QDialog::Accepted)
        return;
    // Stored first: the language does not depend on the library folder
    // being usable. It takes effect at the next start.
    Translations::SetChosenLanguage(FormPreferences->chosenLanguage());
    StoreCardAttachedAction(FormPreferences->chosenCardAttachedAction());
    // Kept as chosen (the user may mean it), but never taken for safe.
    const QString card = BrCardHoldingFolder(edit->text(), m_volumes.volumes());
    if (!card.isEmpty())
        m_messages.error(LibraryOnCardWarning(edit->text(), card));
    SongLibraryDir = edit->text();
    SaveLibraryDir();
    m_songBackups.LibraryDir = SongLibraryDir;
    chooseSecondPlace(secondBefore, FormPreferences->EditSecondCopyPath->text().trimmed());
    if (DirectoryExists(m_songBackups.LibraryDir) || CreateDir(m_songBackups.LibraryDir))
        UpdateLibraryStatus();
    else
        throw CorvaneError(CannotCreateLibraryText(m_songBackups.LibraryDir));
}

void TForm1::chooseSecondPlace(const QString &before, const QString &typed)
{
    const QString place = ExcludeTrailingPathDelimiter(QDir::fromNativeSeparators(typed));
    if (QDir::cleanPath(place) == QDir::cleanPath(before) && !place.isEmpty() == !before.isEmpty())
        return;
    if (place.isEmpty()) {
        // What is in the old place stays there: Corvane deletes nothing.
        StoreSecondPlace(QString());
    } else if (IsRemoteSecondPlace(place)) {
        m_messages.error(tr("The second place was not changed. %1").arg(RemoteOnlyFromCommandLineText(place)));
        return;
    } else {
        QString error;
        if (!ChooseSecondPlace(QDir(place).absolutePath(), SongLibraryDir, &error)) {
            //: %1 says why (a sentence or two).
            m_messages.error(tr("The second place was not changed. %1").arg(error));
            return;
        }
    }
    refreshSongStates();
    lookForPendingSecondCopies();
}

void TForm1::watchProgramWindows()
{
    // A window of the program that gets the focus (a dialog, a message box,
    // the progress dialog) makes the next activation of the main window a
    // hand-back. The platform may report the main window's deactivation
    // before it knows the new window, so this is watched apart from it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        if (focus && focus != windowHandle() && focus->type() != Qt::Popup && focus->type() != Qt::ToolTip)
            m_activateOnReturn = true;
    });
}

void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_constructed || !isActiveWindow())
        return;
    // The placement is re-applied at the first showing and when a window of
    // the program hands the focus back, never when the user comes back from
    // another program (Alt-Tab, the task bar): that would undo the user's
    // own moves.
    if (m_activateOnReturn) {
        m_activateOnReturn = false;
        guarded([this] { FormActivate(); });
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    guarded([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}
