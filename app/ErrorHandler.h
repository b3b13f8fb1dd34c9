// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

class MessagePresenter;

// An operation abandoned half-way; what was done before stays done. Raised
// inside the windows and shown by the program-wide handler.
class CorvaneError : public std::runtime_error
{
public:
    explicit CorvaneError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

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
