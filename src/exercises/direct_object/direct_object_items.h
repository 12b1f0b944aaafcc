// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <array>

// The material of exercise 4: 24 sentences whose gap takes a noun phrase with a demonstrative in
// the accusative. The cue gives the demonstrative and the noun without the ending; the answer is
// the whole phrase in the accusative, both words in the plural when either of them is plural
// ("ez... a diákok..." gives "ezeket a diákokat"). A sentence reads beginning + answer + ending.
namespace zelmo::direct_object {

inline constexpr int itemCount = 24;
// Items 0 to 6 form the base set, asked in order; all 24 form the extended set.
inline constexpr int baseSetLast = 6;

// One sentence. The columns are the lists the exercise is told in: elejelista ("beginning
// list"), kerdlista ("question list"), kulcslista ("key list") and veglista ("end list").
struct Item {
    QStringView
        start;       // the sentence before the gap, ending in a space; empty when the gap opens it
    QStringView cue; // shown above the gap
    QStringView key; // the expected answer
    QStringView end; // the rest of the sentence with its final "?" or "."
};

// In their stored order. Exactly the items with an empty beginning (4, 6, 7 and 8) have an answer
// that starts with a capital letter.
inline constexpr std::array<Item, itemCount> items{{
    {u"Ismered ", u"az... a lány...", u"azt a lányt", u"?"},
    {u"Nem szeretem ", u"ez... a bor...", u"ezt a bort", u"."},
    {u"Sok ember tanulja ", u"ezek... a nyelv...", u"ezeket a nyelveket", u"."},
    {u"Látod ", u"az... a házak...", u"azokat a házakat", u"?"},
    {u"", u"Az... a kabát...", u"Azt a kabátot", u" kérem."},
    {u"Kinek küldöd ", u"ez... a levél...", u"ezt a levelet", u"?"},
    {u"", u"Az... a busz...", u"Azt a buszt", u" várom."},
    {u"", u"Ez... a zene...", u"Ezt a zenét", u" hallgatjuk."},
    {u"", u"Azok... a levél...", u"Azokat a leveleket", u" gépeli?"},
    {u"Ki ismeri ", u"ez... a szálloda...", u"ezt a szállodát", u"?"},
    {u"Kik tanítják ", u"ez... a diákok...", u"ezeket a diákokat", u"?"},
    {u"Bemutatom ", u"ez... a barátaim...", u"ezeket a barátaimat", u"."},
    {u"Nem tudom ", u"ez... a szavak...", u"ezeket a szavakat", u"."},
    {u"Kitől kapod ", u"ezek... a virág...", u"ezeket a virágokat", u"?"},
    {u"Hánykor kezdik ", u"ez... az óra...", u"ezt az órát", u"?"},
    {u"Vidéken töltöm ", u"ez... a napok...", u"ezeket a napokat", u"."},
    {u"Nekem adod ", u"az... a könyv...", u"azt a könyvet", u"?"},
    {u"Jól értitek ", u"ez... a lecke...", u"ezt a leckét", u"?"},
    {u"Felhívom ", u"az... az orvos...", u"azt az orvost", u"."},
    {u"Itt hagyod ", u"ez... az autó...", u"ezt az autót", u"?"},
    {u"Mikor üdvözlitek ", u"azok... a vendég...", u"azokat a vendégeket", u"?"},
    {u"Hova vezeti ", u"ez... a turista...", u"ezt a turistát", u"?"},
    {u"Meghívjuk ", u"az... a diákok...", u"azokat a diákokat", u"?"},
    {u"Mivel nyitod ki ", u"ez... az ajtó...", u"ezt az ajtót", u"?"},
}};

} // namespace zelmo::direct_object
