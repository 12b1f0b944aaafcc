// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accent_keys.h"

#include <QString>

namespace zelmo::testing {

// The keys a learner without Hungarian letters types for a text: each accented vowel through
// its punctuation key.
inline QString keysFor(const QString& text)
{
    QString keys;
    for (const QChar c : text) {
        QChar key = c;
        for (const AccentKey& accent : accentKeys)
            if (accent.letter == c.unicode())
                key = QChar(accent.typed);
        keys.append(key);
    }
    return keys;
}

} // namespace zelmo::testing
