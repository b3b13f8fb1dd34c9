// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// An operation abandoned half-way; what was done before stays done. Raised
// by the core and the windows, and shown by the program-wide handler.
class CorvaneError : public std::runtime_error
{
public:
    explicit CorvaneError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
