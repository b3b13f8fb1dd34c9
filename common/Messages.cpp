// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Messages.h"

// Appends each message with its kind to a list, showing nothing.
void RecordingMessagePresenter::show(Kind kind, const QString &text)
{
    messages.append({kind, text});
}
