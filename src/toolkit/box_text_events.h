// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;
class QTextEdit;

// What a screen reader is told when the text of a box changes. Qt's own text events for a
// QTextEdit carry blanks for the text removed (Backspace would be heard as "space"), so a box
// stops them and tells each change itself, with the text.
namespace zelmo {

// Qt's private text control of `box`, found by its class name; null if Qt no longer has one.
QObject* qtTextControlOf(const QTextEdit* box);

// Stops Qt's own text events for `box`. The control connects itself again whenever the box
// takes a new text (setPlainText), so this is called again after each.
void leaveTextEventsToTheBox(QTextEdit* box);

// Tells a screen reader what changed in `box` at `position`: the text removed and the text
// inserted, less what they share at either end.
void tellTextChanged(QObject* box, int position, QString removed, QString inserted);

} // namespace zelmo
