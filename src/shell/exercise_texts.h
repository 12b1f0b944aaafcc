// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_table.h"
#include "toolkit/message_style.h"

#include <QString>

// The words of what the exercises show for a step of their runs: the captions of Start, and the
// boxes. The line breaks inside a box are CR LF.
namespace zelmo {

// The captions of the buttons the exercises share; exercise 4 puts Solution's access key on "l".
inline const QString startCaption = QStringLiteral("&Start");
inline const QString restartCaption = QStringLiteral("&Restart");
inline const QString solutionCaption = QStringLiteral("S&olution");
inline const QString helpCaption = QStringLiteral("&Help");
inline const QString exitCaption = QStringLiteral("&Exit");
inline const QString nextCaption = QStringLiteral("&Next");
inline const QString plusCaption = QStringLiteral("&Plus");
inline const QString charCaption = QStringLiteral("&Char");
inline const QString goToLabel = QStringLiteral("Go to exercise:");

// Before the expected form in the Solution box.
inline const QString solutionLead = QStringLiteral("The correct solution is: ");

// What the Help button says: where the solution goes, then how to see the accented letters.
inline QString helpText(HelpKind kind)
{
    const QString where = kind == HelpKind::GapText ? QStringLiteral("in any of the gaps")
                                                    : QStringLiteral("in the gap");
    return QStringLiteral("Click the \"Start\" button and put your solution ") + where +
           QStringLiteral(". Then press the \"Enter\" key. Go on.\r\n\r\nIf you want to see how "
                          "to type the special Hungarian characters (á, é etc.) on an English "
                          "keyboard, click the \"Char\" button. If you want that information to "
                          "desappear, click again.");
}

// How an exercise words the boxes of its run that differ from one exercise to the next.
struct MessageWords {
    QString complete; // the run has come to its end
    MessageStyle completeStyle = MessageStyle::Critical;
    bool completeBeeps = false;
    MessageStyle solutionStyle = MessageStyle::Exclamation;
};

} // namespace zelmo
