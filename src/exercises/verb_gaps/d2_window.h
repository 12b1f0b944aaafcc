// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/gap_text/gap_text_window.h"

// d2: exercise 2, the verbs of a gap text for a chosen subject.
namespace zelmo {

class D2Window : public GapTextWindow {
    Q_OBJECT

public:
    explicit D2Window(const Exercise& exercise);

    static ExerciseLayout layout();
    static GapWindowLook look();
};

} // namespace zelmo
