// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CorvaneError.h"

#include <QString>

class MessagePresenter;

// The program-wide error handler: a box captioned "Corvane" with the message,
// a "." added when its last character sorts after ".".
void ShowError(MessagePresenter &messages, const QString &message);
QString WithFullStop(const QString &message);

// Runs a handler's work and turns an error it raises into the error box, so
// that no exception ever unwinds through Qt.
template <typename Work>
void RunGuarded(MessagePresenter &messages, Work &&work)
{
    try {
        work();
    } catch (const CorvaneError &error) {
        ShowError(messages, error.message());
    } catch (const std::exception &error) {
        ShowError(messages, QString::fromLocal8Bit(error.what()));
    }
}
