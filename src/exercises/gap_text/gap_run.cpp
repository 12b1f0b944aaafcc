// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_run.h"

#include "gap_rules.h"

namespace zelmo::gap_text {

using namespace Qt::StringLiterals;

GapTextRun::GapTextRun(const GapMaterial& material)
    : material_(material)
    , looks_(material.gaps.size(), GapTextOutcome::Look::Waiting)
    , lastGap_(int(material.gaps.size()) - 1)
    , expectedForm_(qsizetype(material.gaps.size()))
{
}

GapTextOutcome::Look GapTextRun::lookOf(int index) const
{
    return index >= 0 && index <= lastGap_ ? looks_[std::size_t(index)]
                                           : GapTextOutcome::Look::Waiting;
}

bool GapTextRun::gapOpen(int index) const { return lookOf(index) == GapTextOutcome::Look::Open; }

GapTextOutcome GapTextRun::load()
{
    subjectIndex_ = material_.firstSubject;
    GapTextOutcome outcome;
    focusGap(0, outcome);
    return outcome;
}

GapTextOutcome GapTextRun::chooseSubject(const QString& item)
{
    GapTextOutcome outcome;
    const int chosen = subjectOf(material_, item);
    if (chosen >= 0) {
        subjectIndex_ = chosen;
        outcome.pieces = material_.subjects[std::size_t(chosen)].whenChosen;
    }
    outcome.focus = Focus::Start;
    Change(outcome);
    return outcome;
}

void GapTextRun::Change(GapTextOutcome& outcome)
{
    outcome.phase = Phase::Ready;
    outcome.nextEnabled = false;
    running_ = false;
    solvedCount_ = 0;
    // Keys typed before the reset are not the learner's answer to anything any more.
    keyTyped_ = false;
    gapClicked_ = false;
    showEveryGap(GapTextOutcome::Look::Waiting, outcome);
}

void GapTextRun::showEveryGap(GapTextOutcome::Look look, GapTextOutcome& outcome)
{
    for (int i = 0; i <= lastGap_; ++i) {
        looks_[std::size_t(i)] = look;
        outcome.gaps.push_back({i, look, material_.baseForms.value(i)});
    }
}

GapTextOutcome GapTextRun::start()
{
    GapTextOutcome outcome;
    solvedCount_ = 0;
    // A key that went down in a gap before Start answered nothing: the move to gap 0 must not
    // test a gap.
    keyTyped_ = false;
    gapClicked_ = false;
    // Start can only be pressed while every gap is locked, so every gap opens.
    showEveryGap(GapTextOutcome::Look::Open, outcome);
    outcome.pieces = material_.subjects[std::size_t(subjectIndex_)].atStart;
    outcome.phase = Phase::Running;
    outcome.nextEnabled = true;
    running_ = true;
    focusGap(0, outcome);
    return outcome;
}

GapTextOutcome GapTextRun::next(const QString& gapText)
{
    GapTextOutcome outcome;
    if (lookOf(gapIndex_) == GapTextOutcome::Look::Solved)
        outcome.alreadyRight = gapIndex_;
    testGap(gapText, outcome);
    return outcome;
}

GapTextOutcome GapTextRun::gapEntered(int index, const QString& leftText)
{
    GapTextOutcome outcome;
    gapClickedAt();
    // Leaving a gap after typing in it tests that gap: gapIndex still names it. As gapClicked is
    // already set, a right answer there leaves the focus in the gap the learner went to.
    if (keyTyped_)
        testGap(leftText, outcome);
    // The gap that has arrived is current; a failed test has sent the focus back to the one it
    // tested, whose own arrival follows and makes that one current again.
    gapIndex_ = index;
    outcome.gaps.push_back({index, {}, {}, true});
    return outcome;
}

void GapTextRun::gapClickedAt()
{
    if (running_)
        gapClicked_ = true;
}

void GapTextRun::keyDownInGap()
{
    gapClicked_ = false;
    keyTyped_ = true;
}

const QString& GapTextRun::refreshExpectedForm()
{
    return expectedForm_[gapIndex_] = expectedFormOf(material_, subjectIndex_, gapIndex_);
}

void GapTextRun::testGap(const QString& gapText, GapTextOutcome& outcome)
{
    if (!currentGapOpen())
        return;
    const QString tidied = sp(gapText, u"  "_s, outcome);
    if (isRightForm(tidied, refreshExpectedForm()))
        Oke(outcome);
    else
        hiba(outcome);
    keyTyped_ = false;
}

QString GapTextRun::sp(const QString& gapText, const QString& find, GapTextOutcome& outcome) const
{
    const QString after = replacedBySpace(gapText, find);
    if (after != gapText)
        outcome.gaps.push_back({gapIndex_, {}, after, true});
    return after;
}

void GapTextRun::Oke(GapTextOutcome& outcome)
{
    looks_[std::size_t(gapIndex_)] = GapTextOutcome::Look::Solved;
    outcome.gaps.push_back({gapIndex_, GapTextOutcome::Look::Solved, {}});
    ++solvedCount_;
    if (solvedCount_ == lastGap_ + 1)
        complete(outcome);
    else
        dodo(outcome);
}

void GapTextRun::complete(GapTextOutcome& outcome)
{
    outcome.message = Message::complete();
    running_ = false;
    outcome.nextEnabled = false;
    outcome.phase = Phase::Complete;
    outcome.focus = Focus::Start;
}

void GapTextRun::dodo(GapTextOutcome& outcome)
{
    if (gapClicked_)
        return;
    // Oke calls this only while a gap is open; one round over the gaps finds it.
    for (int step = 0; step <= lastGap_; ++step) {
        gapIndex_ = gapIndex_ < lastGap_ ? gapIndex_ + 1 : 0;
        if (gapOpen(gapIndex_)) {
            focusCurrentGap(outcome);
            return;
        }
    }
}

void GapTextRun::hiba(GapTextOutcome& outcome) const
{
    outcome.message = Message::wrong();
    focusCurrentGap(outcome);
}

GapTextOutcome GapTextRun::solution()
{
    GapTextOutcome outcome;
    if (!currentGapOpen())
        return outcome;
    outcome.message = Message::solution(refreshExpectedForm());
    focusCurrentGap(outcome);
    return outcome;
}

GapTextOutcome GapTextRun::help() { return withMessage(answerEntry(), Message::help()); }

GapTextOutcome GapTextRun::answerEntry() const
{
    GapTextOutcome outcome;
    if (currentGapOpen())
        focusCurrentGap(outcome);
    return outcome;
}

int GapTextRun::openGap() const
{
    if (gapOpen(gapIndex_))
        return gapIndex_;
    for (int gap = 0; gap <= lastGap_; ++gap)
        if (gapOpen(gap))
            return gap;
    return -1;
}

void GapTextRun::focusCurrentGap(GapTextOutcome& outcome) const { focusGap(gapIndex_, outcome); }

void GapTextRun::focusGap(int index, GapTextOutcome& outcome) const
{
    if (index >= 0 && index <= lastGap_) {
        outcome.focus = Focus::Entry;
        outcome.entry = index;
    }
}

} // namespace zelmo::gap_text
