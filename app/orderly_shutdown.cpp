// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game ended or saved at the request of the system, the session or the window manager.
#include "orderly_shutdown.h"

#include "termination_signals.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    const std::uint32_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

OrderlyShutdown::OrderlyShutdown(QWidget& mainWindow, std::function<void()> save, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), save_(std::move(save)) {
    connect(new TerminationSignals(this), &TerminationSignals::received, this,
            &OrderlyShutdown::EndGame);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &OrderlyShutdown::CommitData);
    // The interface is there whenever Qt can run on X11; the connection only when it does.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        qApp->installNativeEventFilter(this);
}

OrderlyShutdown::~OrderlyShutdown() {
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

void OrderlyShutdown::EndGame() {
    QWidget* previous = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == previous) // it refused to close
            break;
        modal->close();
        previous = modal;
    }
    mainWindow_.close();
}

void OrderlyShutdown::CommitData(QSessionManager&) {
    save_();
}

bool OrderlyShutdown::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    // The atoms are asked for at the first message, not at start-up: each is a
    // round trip to the X server.
    if (!wmProtocols_) {
        xcb_connection_t* connection =
            qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        wmProtocols_ = InternAtom(connection, "WM_PROTOCOLS");
        wmDeleteWindow_ = InternAtom(connection, "WM_DELETE_WINDOW");
    }
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // Without a modal window Qt delivers the request to the window itself.
    if (request->type == wmProtocols_ && request->format == 32 &&
        request->data.data32[0] == wmDeleteWindow_ && mainWindow_.internalWinId() &&
        request->window == mainWindow_.internalWinId() && QApplication::activeModalWidget())
        QMetaObject::invokeMethod(this, &OrderlyShutdown::EndGame, Qt::QueuedConnection);
    return false;
}
