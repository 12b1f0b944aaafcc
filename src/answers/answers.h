// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How the exercises compare a learner's answer with the built-in one.
namespace zelmo {

// Brings both sides to Unicode NFC, so that an ő typed as o plus a combining accent is an ő,
// then compares exactly: case and accents count.
bool sameAnswer(const QString& given, const QString& expected);

// Every run of spaces shrinks to one space, in one pass over the text.
QString shrinkSpaces(const QString& text);

// Leading and trailing spaces dropped (spaces only, as the answer boxes trim them).
QString trimSpaces(const QString& text);

} // namespace zelmo
