// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// What a paste puts into a text box: one line of at most the room left in the box. Text boxes
// never take a line break or a Tab from the keyboard, so a pasted one becomes a space; control
// characters are dropped; every other character stays as it was pasted.
namespace zelmo {

struct PastedLine {
    QString text;     // what goes into the box
    bool cut = false; // some of the cleaned text did not fit into the room and was dropped
};

// Cleans `pasted` into one line of at most `room` UTF-16 code units, cut only between whole
// characters as the reader sees them (never inside a surrogate pair, nor between a letter and
// its combining marks). CR, LF, CR LF, VT, FF, NEL, Tab and the line and paragraph separators
// become one space each; NUL, the other C0 and C1 controls, DEL and unpaired surrogates are
// dropped. Takes time linear in what it keeps: it stops reading once the room is full.
PastedLine pastedLine(QStringView pasted, qsizetype room);

} // namespace zelmo
