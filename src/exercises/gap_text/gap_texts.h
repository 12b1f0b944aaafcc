// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/exercise_texts.h"

#include <QString>

// The words of the gap windows that their runs do not know: the captions of their own buttons,
// what the subject list is called, the box that ends a run, and what a screen reader is told.
// Start's captions and the Solution and Help boxes are the frame's (shell/exercise_texts.h).
namespace zelmo::gapTexts {

// What the subject list chooses, as a screen reader names it.
inline const QString subjectList = QStringLiteral("Subject");

inline const QString completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the "
                   "\"Restart\" button.");

// Heard, not seen: what a gap that is locked says besides its text, and what a step says.
inline const QString notStarted = QStringLiteral("not started"); // locked until Start
inline const QString right = QStringLiteral("right");            // accepted
// `gap` counts from 0; the learner hears it from 1, as the gaps' names say it.
inline QString gapRight(int gap, const QString& form)
{
    return QStringLiteral("Gap %1 right: %2.").arg(gap + 1).arg(form);
}
inline QString gapAlreadyRight(int gap, const QString& form)
{
    return QStringLiteral("Gap %1 already right: %2.").arg(gap + 1).arg(form);
}
inline QString subjectChosen(const QString& item) { return QStringLiteral("Subject: ") + item; }
// A gap opened where the focus already is: its name, then what it holds.
inline QString gapOpened(const QString& name, const QString& text)
{
    return name + QStringLiteral(", ") + text;
}

} // namespace zelmo::gapTexts
