// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does when a BR card is attached, as chosen in Preferences:
// nothing more than listing its songs, a box with the card's verdict, or a
// backup of every song that is not safe, at once.
#include "app/DesktopNotice.h"
#include "app/MainForm.h"
#include "card/CardInfo.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "platform/FolderListing.h"

#include <QApplication>
#include <QTimer>

void TForm1::cardAttached(const QString &root)
{
    m_attachedCard = IncludeTrailingPathDelimiter(root);
}

void TForm1::considerAttachedCard()
{
    if (m_attachedCard.isEmpty() || scansPending())
        return;
    if (m_cardInfo.RootDir != m_attachedCard) {
        // Another drive is shown now: its own reading decides.
        m_attachedCard.clear();
        return;
    }
    const CardAttachedAction action = StoredCardAttachedAction();
    if (action == CardAttachedAction::Nothing || !m_cardInfo.HasSongs || m_cardInfo.Songs.empty()) {
        m_attachedCard.clear();
        return;
    }
    if (action == CardAttachedAction::ShowVerdict) {
        // Said once every state is in: never a verdict that is still open.
        if (!m_songStatesCurrent)
            return;
        m_attachedCard.clear();
        QTimer::singleShot(0, this, [this, text = verdictText()] {
            raise();
            guarded([&] { m_messages.information(text); });
        });
        return;
    }
    // A transfer or a dialog open: carried out once they have ended.
    if (m_transferRunning || QApplication::activeModalWidget()) {
        QTimer::singleShot(300, this, [this] { guarded([this] { considerAttachedCard(); }); });
        return;
    }
    m_attachedCard.clear();
    // Out of the handler that saw the listing land: the run waits on the
    // window's own event loop.
    QTimer::singleShot(0, this, [this] { guarded([this] { backUpNewSongs(false); }); });
}

void TForm1::noticeIfAway(const QString &text)
{
    const bool long_ = m_longWork.isValid() && m_longWork.elapsed() >= noticeAfterMs;
    m_longWork.invalidate();
    if (!long_ || isActiveWindow())
        return;
    //: The title of a desktop notice that a backup, restore, check or copy has ended.
    const QString title = tr("Corvane has finished");
    if (noticeSeam)
        noticeSeam(title, text);
    else
        SendDesktopNotice(title, text);
}
