// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <array>

// The verbs of exercise 1 with their six-digit codes, and the bank the drill draws them from.
//
// A code, digit 1 leftmost: 1 vowel harmony of the suffixes (0 back, 1 front unrounded,
// 2 front rounded); 2 stored, read by no rule; 3 first consonant of the suffixes that otherwise
// begin with j (0, 5, 6 j; 1 s; 2 sz; 3 z); 4 a 1 drops the stem's second-to-last letter except
// for mi; 5 stored, read by no rule; 6 a cut of the stem's end (1 for mi only, 3 the last three
// or two letters).
namespace zelmo::conjugation {

// Persons as the sub-exercises number them: 1 én, 2 te, 3 ő, 4 mi, 5 ti, 6 ők.
inline constexpr int firstPerson = 1;
inline constexpr int lastPerson = 6;

struct BankVerb {
    const char16_t* verb; // dictionary form (third person singular present)
    const char16_t* code;
};

// The standard bank, written to positions 0-20 in this order.
// clang-format off
inline constexpr std::array<BankVerb, 21> standardVerbs{{
    {u"ismer",        u"100000"}, // 0
    {u"tanít",        u"036000"}, // 1
    {u"keres",        u"111000"}, // 2
    {u"főz",          u"213000"}, // 3
    {u"csinál",       u"000000"}, // 4
    {u"küld",         u"260000"}, // 5
    {u"kér",          u"100000"}, // 6
    {u"olvas",        u"011000"}, // 7
    {u"üdvözöl",      u"200100"}, // 8
    {u"bemutat",      u"015000"}, // 9
    {u"ír",           u"000000"}, // 10
    {u"tanul",        u"000000"}, // 11
    {u"vár",          u"000000"}, // 12
    {u"szeret",       u"115000"}, // 13
    {u"tud",          u"010000"}, // 14
    {u"hoz",          u"013000"}, // 15
    {u"meghív",       u"010000"}, // 16
    {u"bérel",        u"100000"}, // 17
    {u"készít",       u"180000"}, // 18
    {u"felhív",       u"010000"}, // 19
    {u"mutat",        u"015000"}, // 20
}};
// clang-format on

// The extended bank ("Plus"), written to positions 0-37 in this order.
// clang-format off
inline constexpr std::array<BankVerb, 38> extendedVerbs{{
    {u"tanul",        u"000000"}, // 0
    {u"vár",          u"000000"}, // 1
    {u"fizet",        u"115000"}, // 2
    {u"kér",          u"100000"}, // 3
    {u"parancsol",    u"000000"}, // 4
    {u"bérel",        u"100000"}, // 5
    {u"csinál",       u"000000"}, // 6
    {u"gépel",        u"100000"}, // 7
    {u"hallgat",      u"015000"}, // 8
    {u"ír",           u"000000"}, // 9
    {u"mosogat",      u"015000"}, // 10
    {u"készít",       u"180000"}, // 11
    {u"tanít",        u"036000"}, // 12
    {u"küld",         u"260000"}, // 13
    {u"mutat",        u"015000"}, // 14
    {u"akar",         u"000000"}, // 15
    {u"nyit",         u"025000"}, // 16
    {u"szeret",       u"115000"}, // 17
    {u"tud",          u"010000"}, // 18
    {u"kap",          u"010000"}, // 19
    {u"köt",          u"225000"}, // 20
    {u"mond",         u"060000"}, // 21
    {u"rendel",       u"100000"}, // 22
    {u"tart",         u"036000"}, // 23
    {u"ad",           u"010000"}, // 24
    {u"kezd",         u"160000"}, // 25
    {u"tölt",         u"236000"}, // 26
    {u"vásárol",      u"000000"}, // 27
    {u"ért",          u"136000"}, // 28
    {u"felhív",       u"010000"}, // 29
    {u"foglal",       u"000000"}, // 30
    {u"hagy",         u"010000"}, // 31
    {u"ismer",        u"100000"}, // 32
    {u"kinyit",       u"025000"}, // 33
    {u"meghív",       u"010000"}, // 34
    {u"üdvözöl",      u"200100"}, // 35
    {u"bemutat",      u"015000"}, // 36
    {u"vezet",        u"115000"}, // 37
}};
// clang-format on

// Positions 2 and 3 are never drawn with mi, positions 7 and 15 never with ő, mi, ti, ők,
// whichever bank is loaded. In the standard bank they hold the verbs ending in the s or z that
// their suffixes begin with (keres, főz, olvas, hoz), so no item asks for a doubled consonant.
bool mayBeDrawn(int position, int person);

// The bank: row 0 the verb, row 1 its code, columns 0-51. An empty verb cell is not drawable.
class VerbBank {
public:
    static constexpr int columns = 52;

    // Writes the verbs and codes into positions 0 .. size-1; no other position changes.
    template <std::size_t N> void load(const std::array<BankVerb, N>& verbs)
    {
        static_assert(N <= columns);
        for (std::size_t position = 0; position < N; ++position) {
            verbs_[position] = QString::fromUtf16(verbs[position].verb);
            codes_[position] = QString::fromUtf16(verbs[position].code);
        }
    }

    QString verb(int position) const { return inRange(position) ? verbs_[position] : QString(); }
    QString code(int position) const { return inRange(position) ? codes_[position] : QString(); }
    bool drawable(int position) const { return !verb(position).isEmpty(); }
    // Takes the verb out of the run; its code stays.
    void empty(int position)
    {
        if (inRange(position))
            verbs_[position].clear();
    }

private:
    static bool inRange(int position) { return position >= 0 && position < columns; }

    std::array<QString, columns> verbs_;
    std::array<QString, columns> codes_;
};

} // namespace zelmo::conjugation
