// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

// hatter ("background"): the maximised grey window behind the menu and the exercises.
namespace zelmo {

class Hatter : public Form {
    Q_OBJECT

public:
    Hatter();
};

} // namespace zelmo
