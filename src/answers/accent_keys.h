// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

// Keyboards without Hungarian letters: nine punctuation keys, and the same keys with Shift,
// type the accented vowels in every answer box.
namespace zelmo {

struct AccentKey {
    char16_t typed;
    char16_t letter;
};

// The mapping in its stored order: the unshifted keys of a US keyboard, then the shifted ones.
inline constexpr std::array<AccentKey, 18> accentKeys{{
    {u'\'', u'á'},
    {u';', u'é'},
    {u'`', u'í'},
    {u'\\', u'ű'},
    {u'[', u'ő'},
    {u'-', u'ü'},
    {u'0', u'ö'},
    {u']', u'ú'},
    {u'=', u'ó'},
    {u'"', u'Á'},
    {u':', u'É'},
    {u'~', u'Í'},
    {u'|', u'Ű'},
    {u'{', u'Ő'},
    {u'_', u'Ü'},
    {u')', u'Ö'},
    {u'}', u'Ú'},
    {u'+', u'Ó'},
}};

// Replaces the typed character by its accented letter if it is one of the mapped keys.
// The incoming value is compared against a copy, so a replaced letter is never mapped again.
void mapAccentKey(char16_t& keyAscii);

// The legend of the lower-case half of the mapping, as the "&Char" button shows it: each letter
// with its key in parentheses, in the order of the Hungarian alphabet.
QString legendOf(const std::array<AccentKey, 18>& keys);
inline const QString legendText = legendOf(accentKeys);

// The same legend in words, for a screen reader: each letter with the name of its key, in the
// interface language.
QString spokenLegendOf(const std::array<AccentKey, 18>& keys);
inline QString legendDescription() { return spokenLegendOf(accentKeys); }

} // namespace zelmo
