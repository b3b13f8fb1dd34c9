// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorHandler.h"
#include "common/Messages.h"

// Finishes an error text and shows it as an application message.
QString WithFullStop(const QString &message)
{
    // "Disk full" gains a stop; "Done!" does not, as "!" sorts before ".".
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowError(MessagePresenter &messages, const QString &message)
{
    messages.show(MessagePresenter::Kind::Application, WithFullStop(message));
}
