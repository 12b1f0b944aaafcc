// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messages.h"

#include <QString>

class QAction;
class QWidget;

// The values that outlive the windows, and the placement routines every window uses.
namespace zelmo {

struct SharedTexts {
    QString wrongText;       // the wrong-answer message of all four exercises
    bool splashDone = false; // the splash has been unloaded: the box is the about box from then on
};

SharedTexts& shared();

// The wrong-answer text, in the interface language; the menu's load fills it.
void setTexts();

// titleText: the caption of the menu and of every box of the exercises, the program's name
// after two spaces, then the lesson: "  Zelmo! ---  13. lecke".
QString titleText();

// The caption of exercise `number`'s window: titleText, then ": n.".
QString exerciseTitle(int number);

// The "On&Top" item: toggles the window between topmost and not, and shows the state as a check.
void toggleOnTop(QWidget* window, QAction* mnuOntop);

// The wrong-answer reaction shared by every exercise: the beep, then wrongText in a box, and
// `after` once it has closed.
void showWrongAnswer(AfterBox after = {});

} // namespace zelmo
