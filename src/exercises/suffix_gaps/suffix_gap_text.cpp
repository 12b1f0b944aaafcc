// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suffix_gap_text.h"

namespace zelmo::gap_text {

using namespace Qt::StringLiterals;

const GapMaterial& suffixGapText()
{
    static const GapMaterial text = [] {
        // Gaps 0, 3, 6, 7, 8 and 9 agree with the compound subject (third person plural for
        // Laci és Kati, first person plural with én); gaps 1, 2, 4 and 5 with the one person
        // of their sentence (Laci, or én); gap 10 is an impersonal third person plural and gap
        // 11 has János. Gaps 0, 1, 2, 4, 8, 10 and 11 have a definite object.
        const QStringList forms3{u"meghívják"_s,    u"ismeri"_s,   u"szereti"_s,
                                 u"mennek"_s,       u"felhívja"_s, u"foglal"_s,
                                 u"érkeznek"_s,     u"Leülnek"_s,  u"kérik"_s,
                                 u"Beszélgetnek"_s, u"készítik"_s, u"nem szereti"_s};
        const QStringList forms1{u"meghívjuk"_s,    u"ismeri"_s,   u"szereti"_s,
                                 u"megyünk"_s,      u"felhívja"_s, u"foglal"_s,
                                 u"érkezünk"_s,     u"Leülünk"_s,  u"kérjük"_s,
                                 u"Beszélgetünk"_s, u"készítik"_s, u"nem szereti"_s};
        const QStringList forms1b{u"meghívjuk"_s,    u"ismerem"_s,  u"szeretem"_s,
                                  u"megyünk"_s,      u"felhívom"_s, u"foglalok"_s,
                                  u"érkezünk"_s,     u"Leülünk"_s,  u"kérjük"_s,
                                  u"Beszélgetünk"_s, u"készítik"_s, u"nem szereti"_s};
        // The verbs the gaps show before they are answered.
        const QStringList baseForms{u"meghív"_s, u"ismer"_s,     u"szeret"_s,  u"megy"_s,
                                    u"felhív"_s, u"foglal"_s,    u"érkezik"_s, u"Leül"_s,
                                    u"kér"_s,    u"Beszélget"_s, u"készít"_s,  u"nem szeret"_s};

        // Choosing a subject names it in piece 0 at once; Start also words pieces 1, 4 and 12
        // for it.
        const auto subject = [](const QString& item, const QStringList& forms,
                                const QString& guests, const QString& afternoon,
                                const QString& opinion) {
            return GapSubject{
                item, forms, {{0, item}}, {{0, item}, {1, guests}, {4, afternoon}, {12, opinion}}};
        };

        return GapMaterial{
            .pieces = {{{240, 1200, 1575}, u"Laci és Kati"_s},
                       {{3120, 1200, 3615}, u"a barátaikat vacsorára. Laci jól"_s},
                       {{7800, 1200, 1215}, u"és nagyon"_s},
                       {{1560, 1680, 3015}, u"a Kis Rabló éttermet. Oda"_s},
                       {{6000, 1680, 1575}, u". Délután Laci"_s},
                       {{240, 2160, 2535}, u"az éttermet, és asztalt"_s},
                       {{4320, 2160, 2175}, u". Este nyolc órakor"_s},
                       // One word divided at the end of the line.
                       {{7920, 2160, 1095}, u"az étte-"_s},
                       {{240, 2640, 855}, u"rembe."_s},
                       {{2400, 2640, 615}, u", és"_s},
                       {{4320, 2640, 1335}, u"az étlapot."_s},
                       {{7440, 2640, 1575}, u"az ételekről."_s},
                       {{240, 3120, 3135}, u"Laci szerint itt főleg a halat"_s},
                       {{4560, 3120, 1935}, u"jól. Sajnos János"_s},
                       {{8040, 3120, 975}, u"a halat."_s}},
            .gaps = {{1800, 1200, 1335},
                     {6720, 1200, 1095},
                     {240, 1680, 1335},
                     {4560, 1680, 1455},
                     {7560, 1680, 1455},
                     {2760, 2160, 1575},
                     {6480, 2160, 1455},
                     {1080, 2640, 1335},
                     {3000, 2640, 1335},
                     {5640, 2640, 1815},
                     {3360, 3120, 1215},
                     {6480, 3120, 1575}},
            .baseForms = baseForms,
            .subjects = {subject(u"Laci és Kati"_s, forms3, u"a barátaikat vacsorára. Laci jól"_s,
                                 u". Délután Laci"_s, u"Laci szerint itt főleg a halat"_s),
                         subject(u"Laci és én"_s, forms1, u"a barátainkat vacsorára. Laci jól"_s,
                                 u". Délután Laci"_s, u"Laci szerint itt főleg a halat"_s),
                         subject(u"Kati és én"_s, forms1b, u"a barátainkat vacsorára. (Én) jól"_s,
                                 u"Délután (én)"_s, u"Szerintem itt főleg a halat"_s)},
            .firstSubject = 0,
        };
    }();
    return text;
}

} // namespace zelmo::gap_text
