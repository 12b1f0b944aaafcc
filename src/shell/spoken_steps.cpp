// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_steps.h"

#include "accessible.h"
#include "focus_tracker.h"
#include "textbox.h"

#include <QApplication>

namespace zelmo {

SpokenSteps::SpokenSteps(QWidget* window, FocusTracker& focus)
    : window_(window)
    , focus_(focus)
{
}

void SpokenSteps::beginStep(QWidget* destination, bool withBox)
{
    forgetTold(window_);
    readerStoodOn_ = focus_.readerStandsOn();
    destination_ = destination;
    boxAhead_ = withBox;
    stepWords_.clear();
    accepted_ = nullptr;
    stepWordsHeard_ = false;
}

void SpokenSteps::focusComing()
{
    boxAhead_ = false;
    if (stepWords_.isEmpty())
        return;
    QWidget* focused = QApplication::focusWidget();
    // A box that has the focus hears no arrival; any other control the focus comes to is heard
    // whole as it arrives, the step's words with it: words announced beside the move would cut
    // it short.
    auto* focusedBox = qobject_cast<TextBox*>(focused);
    if (destination_ && destination_ != focusedBox) {
        tell(destination_, stepWords_);
        stepWordsHeard_ = true;
    }
    // The same words again where the focus already heard them (a choice the list reports twice)
    // are not news.
    if (destination_ && destination_ == focused && spokenDescription(destination_) == stepWords_)
        stepWordsHeard_ = true;
    // A control accepted while it keeps the focus is read again, now read only and right, with
    // the step's words.
    if (focusedBox && focusedBox == accepted_) {
        tell(focusedBox, stepWords_);
        readAgain(focusedBox);
        stepWordsHeard_ = true;
    }
}

void SpokenSteps::endStep()
{
    if (!stepWords_.isEmpty() && !stepWordsHeard_)
        announce(window_, stepWords_);
    stepWords_.clear();
    accepted_ = nullptr;
}

bool SpokenSteps::announced(BelongsTo owner) const
{
    switch (owner.owner) {
    case BelongsTo::Owner::Window:
        return true;
    case BelongsTo::Owner::Arrival:
        return false;
    case BelongsTo::Owner::OwnWords:
        return owner.control && owner.control == readerStoodOn_;
    case BelongsTo::Owner::Step:
        return boxAhead_;
    }
    return true;
}

void SpokenSteps::say(const QString& words, BelongsTo owner, const QStringList& news)
{
    QStringList heard = news;
    if (!words.isEmpty()) {
        if (owner.owner == BelongsTo::Owner::Arrival) {
            tell(owner.control, words);
        } else if (owner.owner == BelongsTo::Owner::Step && !boxAhead_) {
            stepWords_ = words;
            accepted_ = owner.control;
        } else if (announced(owner)) {
            heard << words;
        }
    }
    if (!heard.isEmpty())
        announce(window_, heard.join(u' '));
}

} // namespace zelmo
