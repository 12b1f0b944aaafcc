// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accent_keys.h"

namespace zelmo {

void mapAccentKey(char16_t& keyAscii)
{
    const char16_t typed = keyAscii;
    for (const AccentKey& key : accentKeys) {
        if (typed == key.typed) {
            keyAscii = key.letter;
            return;
        }
    }
}

} // namespace zelmo
