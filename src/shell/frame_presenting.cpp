// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the frame shows a step of a run: its box, Start and Next, the focus, and where its words
// are heard; and the ways back to where the answer waits.
#include "exercise_frame.h"

#include "messages.h"
#include "shared.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace zelmo {

// Carries out one step of a run in a fixed order around its message box. present opens the spoken
// step, runs the stage that belongs under the box and shows the box, whose closing continues in
// presentAfterBox; a step without a message goes there directly. presentAfterBox sets the buttons,
// moves the focus, closes the spoken step and may say the way back to the answer. The legend and
// the return to the answer use presentFocusMove instead.
void ExerciseWindow::showStepMessage(const Message& message, AfterBox after)
{
    switch (message.kind) {
    case Message::Kind::None:
        break;
    case Message::Kind::Wrong:
        showWrongAnswer(std::move(after));
        break;
    case Message::Kind::Solution:
        msgBox(solutionText(message.form), words_.solutionStyle, titleText(), std::move(after));
        break;
    case Message::Kind::Complete:
        if (words_.completeBeeps)
            beep();
        msgBox(words_.complete, words_.completeStyle, titleText(), std::move(after));
        break;
    case Message::Kind::Help:
        msgBox(helpText(help_), MessageStyle::Information, titleText(), std::move(after));
        break;
    }
}

void ExerciseWindow::present(const OutcomeCore& step, OwnStages own)
{
    spoken_->beginStep(destinationOf(step), step.message.kind != Message::Kind::None);
    if (own.underMessage)
        own.underMessage();
    // With nextBeforeMessage_ set, Next changes here, on or off, while no box is up yet. Otherwise
    // presentAfterBox switches it on before the focus move and off after it.
    if (nextBeforeMessage_ && step.nextEnabled)
        nextButton_->setEnabled(*step.nextEnabled);
    if (!step.message) {
        presentAfterBox(step, own);
        // The step is captured by value because the continuation runs when the box closes, when
        // the caller's object behind the reference may be gone.
        return;
    }
    // The rest once the box has closed. Where the focus moves then, the box gives the window back
    // without a control focused on the way.
    showStepMessage(step.message, {.window = this,
                                   .then = [this, core = step,
                                            own = std::move(own)] { presentAfterBox(core, own); },
                                   .movesFocus = step.focus != Focus::Stay});
}

void ExerciseWindow::warnBeforeStep(const OutcomeCore& step, const QString& warning,
                                    const std::function<void()>& before, std::function<void()> then)
{
    spoken_->beginStep(nullptr, true);
    before();
    beep();
    msgBox(warning, MessageStyle::Exclamation, titleText(),
           {.window = this, .then = std::move(then), .movesFocus = step.focus != Focus::Stay});
}

void ExerciseWindow::presentAfterBox(const OutcomeCore& step, const OwnStages& own)
{
    if (own.comingOn)
        own.comingOn();
    spoken_->focusComing();

    // Start is enabled ahead of the focus move because Qt gives no focus to a disabled button.
    // Complete captions it Restart, any other phase but Running captions it Start, and a step
    // without a phase leaves it alone.
    if (step.phase && *step.phase != Phase::Running) {
        startButton_->setEnabled(true);
        startButton_->setText(*step.phase == Phase::Complete ? restartCaption() : startCaption());
    }
    if (!nextBeforeMessage_ && step.nextEnabled == true)
        nextButton_->setEnabled(true);

    switch (step.focus) {
    case Focus::Stay:
        break;
    case Focus::Start:
        startButton_->setFocus();
        break;
    case Focus::Entry:
    case Focus::EntryAfresh:
        focusEntry(step.entry, step.focus == Focus::EntryAfresh);
        break;
    }

    // Disabling waits until the focus has moved: Qt pushes the focus on to another control when
    // the focused one is disabled. An empty nextEnabled equals neither true nor false, so Next
    // then stays as it was.
    if (!nextBeforeMessage_ && step.nextEnabled == false)
        nextButton_->setEnabled(false);
    if (step.phase == Phase::Running)
        startButton_->setEnabled(false);
    if (own.goingOff)
        own.goingOff();
    spoken_->endStep();
    sayWayBack(step);
}

QWidget* ExerciseWindow::destinationOf(const OutcomeCore& step) const
{
    switch (step.focus) {
    case Focus::Stay:
        break;
    case Focus::Start:
        return startButton_;
    case Focus::Entry:
    case Focus::EntryAfresh:
        return entryControl(step.entry);
    }
    return nullptr;
}

void ExerciseWindow::say(const QString& words, BelongsTo owner, const QStringList& news)
{
    spoken_->say(words, owner, news);
}

bool ExerciseWindow::announced(BelongsTo owner) const { return spoken_->announced(owner); }

ExerciseWindow::AnswerPlace ExerciseWindow::answerPlace() const
{
    if (!runGoesOn())
        return {};
    return {answerEntry(), answerBoxPlace()};
}

void ExerciseWindow::returnToAnswer()
{
    // An empty name means that no answer is awaited, as when the run is over; the focus then stays
    // put.
    const AnswerPlace place = answerPlace();
    if (!place.name.isEmpty())
        presentFocusMove(place.step);
}

void ExerciseWindow::sayWayBack(const OutcomeCore& step)
{
    // The way back is spoken only after a box that left the focus in place, and only if a button
    // of this window holds it.
    if (step.message.kind == Message::Kind::None || step.focus != Focus::Stay)
        return;
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this || !qobject_cast<const QAbstractButton*>(focused))
        return;
    if (const AnswerPlace place = answerPlace(); !place.name.isEmpty())
        say(wayBackToAnswer(place.name), BelongsTo::window());
}

void ExerciseWindow::toggleLegend()
{
    // isHidden looks at the legend's own flag, so the toggle works even while the window itself is
    // not shown.
    const bool shown = legend_->isHidden();
    legend_->setVisible(shown);
    focusAnswerEntry();
    say(shown ? legendWords_ : legendHidden(), BelongsTo::window());
}

void ExerciseWindow::focusAnswerEntry() { presentFocusMove(answerEntry()); }

} // namespace zelmo
