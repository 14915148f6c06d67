// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Ends the game as its Exit button does when the system or the session asks:
// on SIGTERM, SIGINT and SIGHUP, and on the window manager's close request
// while a modal window blocks the main window (Qt drops that request). Saves
// on the session's logout request.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

class QSessionManager;
class QWidget;
class TerminationSignals;

class OrderlyShutdown final : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // `save` writes what the game keeps (the records, then the settings).
    OrderlyShutdown(QWidget& mainWindow, std::function<void()> save, QObject* parent = nullptr);
    ~OrderlyShutdown() override;

    // Closes each modal window as its close box does, the topmost first (so a
    // name being typed is handled by the game's own rules), then the main
    // window, which ends the game.
    void EndGame();

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void CommitData(QSessionManager& manager);

    QWidget& mainWindow_;
    std::function<void()> save_;
    // The X11 atoms of the close request, when the game runs on X11.
    std::uint32_t wmProtocols_ = 0;
    std::uint32_t wmDeleteWindow_ = 0;
};
