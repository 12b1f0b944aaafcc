// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAction;
class QWidget;

// The values that outlive the windows, and the placement routines every window uses.
namespace zelmo {

struct SharedTexts {
    QString titleText;       // window and message-box title
    QString wrongText;       // the wrong-answer message of all four exercises
    bool splashDone = false; // the splash has been unloaded: the box is the about box from then on
};

SharedTexts& shared();

// titleText "  Zelmo!" and the wrong-answer text; the menu's load appends the lesson to the title.
void setTexts();

inline const QString lessonSuffix = QStringLiteral(" ---  13. lecke");

// The "On&Top" item: toggles the window between topmost and not, and shows the state as a check.
void toggleOnTop(QWidget* window, QAction* mnuOntop);

// The wrong-answer reaction shared by every exercise: the beep, then wrongText in a box.
void showWrongAnswer();

} // namespace zelmo
