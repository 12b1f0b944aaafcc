// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

class QMimeData;

// What reaches a text box, however it comes (a key, an input method's commit, a paste), stands
// in its one line by the same rule: text boxes never take a line break or a Tab, so one that
// comes as a character becomes a space; control characters are dropped; every other character
// stays as it came.
namespace zelmo {

// `text` as one line: CR, LF, CR LF, VT, FF, NEL, Tab and the line and paragraph separators
// become one space each; NUL, the other C0 and C1 controls, DEL and unpaired surrogates are
// dropped.
QString inOneLine(QStringView text);

struct PastedLine {
    QString text;     // what goes into the box
    bool cut = false; // some of the cleaned text did not fit into the room and was dropped
};

// Cleans `pasted` into one line, as inOneLine does, of at most `room` UTF-16 code units, cut
// only between whole characters as the reader sees them (never inside a surrogate pair, nor
// between a letter and its combining marks). Takes time linear in what it keeps: it stops
// reading once the room is full.
PastedLine pastedLine(QStringView pasted, qsizetype room);

// The text that a clipboard or a drop offers, under any of the usual names: as Qt names plain
// text ("text/plain;charset=utf-8", "text/plain"), or as X11 programs do ("UTF8_STRING" in
// UTF-8, "STRING" and "TEXT" in Latin-1, as Qt's own X11 clipboard reads them). Null when it
// offers none.
QString offeredText(const QMimeData& offered);

} // namespace zelmo
