// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill.h"

#include "answers.h"
#include "random_source.h"

#include <vector>

namespace zelmo::conjugation {
namespace {

constexpr int standardHighest = static_cast<int>(standardVerbs.size()) - 1;
constexpr int extendedHighest = static_cast<int>(extendedVerbs.size()) - 1;

struct Item {
    int position;
    int person;
};

} // namespace

void ConjugationDrill::open()
{
    correctCount_ = 0;
    itemIndex_ = 0;
}

void ConjugationDrill::setPerson(int person) { person_ = person; }

void ConjugationDrill::usePlusMode() { plusMode_ = true; }

void ConjugationDrill::iglista()
{
    if (plusMode_) {
        igelista();
        return;
    }
    bank_.load(standardVerbs);
}

void ConjugationDrill::igelista() { bank_.load(extendedVerbs); }

void ConjugationDrill::torles()
{
    // With ő, mi, ti or ők the positions that person may not be drawn with leave the standard
    // bank, so the run asks every verb that is left.
    for (int position = 0; position <= standardHighest; ++position)
        if (!mayBeDrawn(position, person_))
            bank_.empty(position);
}

void ConjugationDrill::start(bool mixed)
{
    errorFlag_ = false;
    iglista();
    // The extended bank is not pruned; with ő, mi, ti or ők fixed the run asks every verb
    // that person may be drawn with, and ends when they are all used up.
    if (!plusMode_ && !mixed)
        torles();
    targetCount_ = runTarget(mixed);
}

int ConjugationDrill::runTarget(bool mixed) const
{
    const int highest = highestPosition();
    return mixed ? highest + 1 : drawableCount(0, highest, person_);
}

int ConjugationDrill::highestPosition() const
{
    return plusMode_ ? extendedHighest : standardHighest;
}

int ConjugationDrill::drawableCount(int lowest, int highest, int forPerson) const
{
    int count = 0;
    for (int position = lowest; position <= highest; ++position)
        count += bank_.drawable(position) && mayBeDrawn(position, forPerson) ? 1 : 0;
    return count;
}

bool ConjugationDrill::kovetkezo(int lowest, int highest, bool mixed)
{
    if (correctCount_ >= targetCount_)
        return false;
    std::vector<Item> eligible;
    for (int drawn = mixed ? firstPerson : person_; drawn <= (mixed ? lastPerson : person_);
         ++drawn) {
        for (int position = lowest; position <= highest; ++position) {
            if (bank_.drawable(position) && mayBeDrawn(position, drawn))
                eligible.push_back({position, drawn});
        }
    }
    if (eligible.empty())
        return false;
    const Item item =
        eligible[static_cast<std::size_t>(randomIndex(static_cast<int>(eligible.size())))];
    itemIndex_ = item.position;
    person_ = item.person;

    engine_.code2(bank_.code(itemIndex_));
    engine_.tovek(bank_.verb(itemIndex_), person_);
    engine_.ragok();
    engine_.alap2(person_);
    return true;
}

bool ConjugationDrill::contr(const QString& boxText)
{
    answer_ = trimSpaces(boxText);
    return sameAnswer(answer_, engine_.solution());
}

RightAnswer ConjugationDrill::tovabb()
{
    if (!errorFlag_) {
        bank_.empty(itemIndex_);
        ++correctCount_;
        return {answer_, false};
    }
    errorFlag_ = false;
    ++errorCount_;
    return {answer_, true};
}

void ConjugationDrill::endRun()
{
    correctCount_ = 0;
    targetCount_ = 0;
    errorCount_ = 0;
}

void ConjugationDrill::change()
{
    itemIndex_ = 0;
    correctCount_ = 0;
    targetCount_ = 0;
    plusMode_ = false;
    errorCount_ = 0;
    errorFlag_ = false;
}

} // namespace zelmo::conjugation
