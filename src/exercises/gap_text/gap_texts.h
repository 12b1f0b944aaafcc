// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The words of the gap windows that their runs do not know: the captions of their own buttons,
// what the subject list is called, and the box that ends a run. Start's captions and the
// Solution and Help boxes are the frame's (shell/exercise_texts.h).
namespace zelmo::gapTexts {

inline const QString solutionCaption = QStringLiteral("S&olution");
inline const QString helpCaption = QStringLiteral("&Help");
inline const QString nextCaption = QStringLiteral("&Next");

// What the subject list chooses, as a screen reader names it.
inline const QString subjectList = QStringLiteral("Subject");

inline const QString completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the "
                   "\"Restart\" button.");

} // namespace zelmo::gapTexts
