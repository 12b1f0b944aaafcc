// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared.h"

#include "messages.h"
#include "window_system.h"

#include <QAction>
#include <QCoreApplication>

namespace zelmo {

SharedTexts& shared()
{
    static SharedTexts texts;
    return texts;
}

void setTexts()
{
    //: The box after a wrong answer, in every exercise.
    shared().wrongText = QCoreApplication::translate(
        "Shared", "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
}

QString titleText()
{
    const QString program = QStringLiteral("  Zelmo!");
    const QString lesson = QStringLiteral(" ---  13. lecke");
    return program + lesson;
}

QString exerciseTitle(int number) { return titleText() + QStringLiteral(": %1.").arg(number); }

void toggleOnTop(QWidget* window, QAction* mnuOntop)
{
    // A checkable action flips its own check before its handler runs; the item's state is kept
    // apart so that the handler decides by the check mark the user saw.
    static const char* const checkedState = "zelmoChecked";
    mnuOntop->setCheckable(true);
    const bool makeTopmost = !mnuOntop->property(checkedState).toBool();
    setTopmost(window, makeTopmost);
    mnuOntop->setProperty(checkedState, makeTopmost);
    mnuOntop->setChecked(makeTopmost);
}

void showWrongAnswer(AfterBox after)
{
    beep();
    msgBox(shared().wrongText, MessageStyle::Exclamation, titleText(), std::move(after));
}

} // namespace zelmo
