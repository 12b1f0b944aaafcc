// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The names in the registry of the windows that are no exercise; each exercise's window is named
// by its row of the table.
namespace zelmo {

inline const QString menuWindow = QStringLiteral("alap");         // the menu
inline const QString backgroundWindow = QStringLiteral("hatter"); // the grey window behind
inline const QString aboutWindow = QStringLiteral("sobre");       // the about box and the splash

} // namespace zelmo
