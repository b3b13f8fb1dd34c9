// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// Shows real modal message boxes over the main window.
class QtMessagePresenter : public MessagePresenter
{
    Q_DECLARE_TR_FUNCTIONS(QtMessagePresenter)

public:
    void setParentWindow(QWidget *window) { m_parent = window; }
    void show(Kind kind, const QString &text) override;

private:
    QPointer<QWidget> m_parent;
};
