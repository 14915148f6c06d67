// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The application object: an error that escapes an event handler is shown in
// an error box, and the game carries on.
#pragma once

#include <QApplication>

namespace drupo {
// The name of the desktop entry, the themed icon and the metainfo.
inline constexpr char kApplicationId[] = DRUPO_APP_ID;
} // namespace drupo

class DrupoApplication final : public QApplication {
public:
    DrupoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
