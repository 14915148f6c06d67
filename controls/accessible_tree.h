// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// How the windows appear to assistive technology (AT-SPI screen readers):
// pictures and frames that only decorate are left out, a grouping frame gets
// the role of what it groups, and a 3D label reads as the text it shows; and
// the one way every such description is installed.
#pragma once

#include <QAccessible>

class QWidget;

// Leaves widget, and everything inside it, out of what a screen reader sees.
void HideFromAssistiveTechnology(QWidget* widget);
// Shows widget to a screen reader in this role (a toolbar, a panel...).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// Makes 3D labels read as text; the functions above do it too.
void InstallAccessibleTree();
// The one way the game adds to what assistive technology is told: installs
// factory the first time it is given, and never again. A factory installed
// later is asked first.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);
// Drops the interface made for object, if any, so that the next one is made
// from what has changed since (an interface made earlier keeps showing what it
// was made from).
void ForgetAccessibleInterface(QObject* object);
