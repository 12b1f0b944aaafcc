// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verb_bank.h"

namespace zelmo::conjugation {

bool mayBeDrawn(int position, int person)
{
    if ((position == 2 || position == 3) && person == 4)
        return false;
    if ((position == 7 || position == 15) && person >= 3 && person <= 6)
        return false;
    return true;
}

} // namespace zelmo::conjugation
