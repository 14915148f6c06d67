// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Acting on a modal window from a test: the window runs its own event loop, so
// the action waits on a poll until the window is up and active.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs action on the next modal window once it is active, then closes the
// window if the action left it open. The poll belongs to scope: a test that
// deletes its scope at cleanup leaves no poll behind to act on a later test's
// windows.
inline void OnNextModal(QObject* scope, std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(scope);
    QObject::connect(poll, &QTimer::timeout, scope, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
            if (modal->isVisible())
                modal->close();
        }
    });
    poll->start(10);
}
