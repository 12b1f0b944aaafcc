// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verb_gap_text.h"

namespace zelmo::gap_text {

using namespace Qt::StringLiterals;

// Holds the text of exercise 2 as one constant object: the words that stay, the gaps between them,
// and for each subject the nine expected verb forms. The lists are tied together by position, so
// entry n of a forms list, of baseForms and of gaps all belong to gap n. A subject also brings its
// own wording for the two pieces that depend on the person.
const GapMaterial& verbGapText()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later calls cost nothing.
    static const GapMaterial text = [] {
        // For pieces that open with the punctuation following a gap, so that the full stop or
        // comma stands close to the verb before it.
        constexpr auto left = PieceAlignment::Left;

        // The expected forms, by gap, for each grammatical person. Gaps 3, 4, 6 and 8 have a
        // definite object in the text (Budapestet, a magyar nyelvet, az ételek és italok
        // nevét, the friends) and take the definite conjugation; the others the indefinite
        // one. "lakik" and "dolgozik" are -ik verbs.
        const QStringList forms1{u"lakom"_s,   u"bérelek"_s,  u"dolgozom"_s,
                                 u"ismerem"_s, u"tanulom"_s,  u"nem ismerek"_s,
                                 u"tudom"_s,   u"beszélek"_s, u"üdvözlöm"_s};
        // "dolgozol" takes -ol because its stem ends in z; "laksz" and "bérelsz" have the usual
        // -sz.
        const QStringList forms2{u"laksz"_s,   u"bérelsz"_s,  u"dolgozol"_s,
                                 u"ismered"_s, u"tanulod"_s,  u"nem ismersz"_s,
                                 u"tudod"_s,   u"beszélsz"_s, u"üdvözlöd"_s};
        // The dictionary form is this person's indefinite form, so gaps 0, 1, 2, 5 and 7 expect
        // just what baseForms shows; only 3, 4, 6 and 8 differ, as "ismeri" from "ismer".
        const QStringList forms3{u"lakik"_s,  u"bérel"_s,   u"dolgozik"_s,
                                 u"ismeri"_s, u"tanulja"_s, u"nem ismer"_s,
                                 u"tudja"_s,  u"beszél"_s,  u"üdvözli"_s};
        // "üdvözöljük" keeps the ö that the other persons drop, as in "üdvözlöm", because its
        // ending starts with a consonant.
        const QStringList forms4{u"lakunk"_s,   u"bérelünk"_s,  u"dolgozunk"_s,
                                 u"ismerjük"_s, u"tanuljuk"_s,  u"nem ismerünk"_s,
                                 u"tudjuk"_s,   u"beszélünk"_s, u"üdvözöljük"_s};
        const QStringList forms5{u"laktok"_s,    u"béreltek"_s,   u"dolgoztok"_s,
                                 u"ismeritek"_s, u"tanuljátok"_s, u"nem ismertek"_s,
                                 u"tudjátok"_s,  u"beszéltek"_s,  u"üdvözlitek"_s};
        const QStringList forms6{u"laknak"_s,  u"bérelnek"_s,  u"dolgoznak"_s,
                                 u"ismerik"_s, u"tanulják"_s,  u"nem ismernek"_s,
                                 u"tudják"_s,  u"beszélnek"_s, u"üdvözlik"_s};
        // The dictionary forms the gaps show before they are answered.
        const QStringList baseForms{u"lakik"_s, u"bérel"_s,  u"dolgozik"_s,
                                    u"ismer"_s, u"tanul"_s,  u"nem ismer"_s,
                                    u"tud"_s,   u"beszél"_s, u"üdvözöl"_s};

        // The subject stands in piece 0 and owns the friends of piece 12.
        const auto subject = [](const QString& item, const QStringList& forms, const QString& who,
                                const QString& friends) {
            // The numbers are positions in the pieces below: a piece inserted before "a
            // barátaimat." shifts 12. The same replacements fill both piece lists of the subject.
            const std::vector<PieceText> pieces{{0, who}, {12, friends}};
            return GapSubject{item, forms, pieces, pieces};
        };

        // Places are left, top and width in twips, in four rows 480 apart. Neighbours overlap by
        // 15: piece 1 runs from 1080 to 3135, gap 0 starts at 3120 and ends at 4455, piece 2
        // starts at 4440. A changed width therefore moves everything after it in the row.
        return GapMaterial{
            .pieces = {{{120, 1440, 975}, u"Én"_s},
                       {{1080, 1440, 2055}, u"most Budapesten"_s},
                       {{4440, 1440, 2175}, u". Egy szép kis lakást"_s, left},
                       {{7800, 1440, 1335}, u". A rádióban"_s, left},
                       {{1560, 1920, 1095}, u". Már jól"_s, left},
                       {{3840, 1920, 1815}, u"Budapestet, és"_s},
                       {{6960, 1920, 2175}, u"a magyar nyelvet."_s},
                       {{120, 2400, 735}, u"Még"_s},
                       {{2520, 2400, 1935}, u"sok szót, de már"_s},
                       {{5640, 2400, 3495}, u"az ételek és italok nevét. Az"_s},
                       {{120, 2880, 2535}, u"étteremben magyarul"_s},
                       {{4080, 2880, 1575}, u", és magyarul"_s, left},
                       {{7080, 2880, 1815}, u"a barátaimat."_s}},
            .gaps = {{3120, 1440, 1335},
                     {6600, 1440, 1215},
                     {120, 1920, 1455},
                     {2640, 1920, 1215},
                     {5640, 1920, 1335},
                     {840, 2400, 1695},
                     {4440, 2400, 1215},
                     {2640, 2880, 1455},
                     {5640, 2880, 1455}},
            .baseForms = baseForms,
            // The list puts the third person singular first.
            .subjects = {subject(u"Anna"_s, forms3, u"Anna"_s, u"a barátait."_s),
                         subject(u"én"_s, forms1, u"(Én)"_s, u"a barátaimat."_s),
                         subject(u"te"_s, forms2, u"(Te)"_s, u"a barátaidat."_s),
                         subject(u"mi"_s, forms4, u"(Mi)"_s, u"a barátainkat."_s),
                         subject(u"ti"_s, forms5, u"(Ti)"_s, u"a barátaitokat."_s),
                         subject(u"Annáék"_s, forms6, u"Annáék"_s, u"a barátaikat."_s)},
            .firstSubject = 1,
        };
    }();
    return text;
}

} // namespace zelmo::gap_text
