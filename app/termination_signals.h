// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// SIGTERM, SIGINT and SIGHUP (a shutdown, a logout, a terminal closed or
// Ctrl+C) turned into a Qt signal: the handler only writes to a socket pair,
// which a QSocketNotifier reads in the event loop, as Qt's documentation
// advises for Unix signals.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    // One at a time: the handlers write to this object's socket pair.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Gives the signals back what they did before.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void ReadSignals();

    QSocketNotifier* notifier_ = nullptr;
};
