// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The one seam through which operations show their modal message boxes, so
// that tests can answer them. The application installs a presenter that
// shows real boxes (app/QtMessagePresenter); tests may install their own.
class MessagePresenter
{
public:
    enum class Kind {
        Error,        // caption "Error", error icon, OK
        Information,  // caption "Information", information icon, OK
        Application,  // caption "Corvane" (the program-wide error handler), error icon, OK
    };

    virtual ~MessagePresenter() = default;
    virtual void show(Kind kind, const QString &text) = 0;

    void error(const QString &text) { show(Kind::Error, text); }
    void information(const QString &text) { show(Kind::Information, text); }
};
