// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill.h"

#include "entry/answers.h"
#include "entry/random_source.h"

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

void ConjugationDrill::iglista()
{
    if (plusMode == 1) {
        igelista();
        return;
    }
    bank.load(standardVerbs);
}

void ConjugationDrill::igelista() { bank.load(extendedVerbs); }

void ConjugationDrill::torles()
{
    // With ő, mi, ti or ők the positions that person may not be drawn with leave the standard
    // bank, so the run asks every verb that is left.
    for (int position = 0; position <= standardHighest; ++position)
        if (!mayBeDrawn(position, person))
            bank.empty(position);
}

void ConjugationDrill::start(bool mixed)
{
    errorFlag = 0;
    iglista();
    // The extended bank is not pruned; with ő, mi, ti or ők fixed the run asks every verb
    // that person may be drawn with, and ends when they are all used up.
    if (plusMode == 0 && !mixed)
        torles();
    targetCount = runTarget(mixed);
}

int ConjugationDrill::runTarget(bool mixed) const
{
    const int highest = highestPosition();
    return mixed ? highest + 1 : drawableCount(0, highest, person);
}

int ConjugationDrill::highestPosition() const
{
    return plusMode == 1 ? extendedHighest : standardHighest;
}

int ConjugationDrill::drawableCount(int lowest, int highest, int forPerson) const
{
    int count = 0;
    for (int position = lowest; position <= highest; ++position)
        count += bank.drawable(position) && mayBeDrawn(position, forPerson) ? 1 : 0;
    return count;
}

bool ConjugationDrill::kovetkezo(int lowest, int highest, bool mixed)
{
    if (correctCount >= targetCount)
        return false;
    std::vector<Item> eligible;
    for (int drawn = mixed ? firstPerson : person; drawn <= (mixed ? lastPerson : person);
         ++drawn) {
        for (int position = lowest; position <= highest; ++position) {
            if (bank.drawable(position) && mayBeDrawn(position, drawn))
                eligible.push_back({position, drawn});
        }
    }
    if (eligible.empty())
        return false;
    const Item item =
        eligible[static_cast<std::size_t>(randomIndex(static_cast<int>(eligible.size())))];
    itemIndex = item.position;
    person = item.person;

    engine.code2(bank.code(itemIndex));
    engine.tovek(bank.verb(itemIndex), person);
    engine.ragok();
    engine.alap2(person);
    return true;
}

bool ConjugationDrill::contr(const QString& boxText)
{
    answer = trimSpaces(boxText);
    return sameAnswer(answer, engine.solution);
}

QString ConjugationDrill::tovabb()
{
    if (errorFlag == 0) {
        bank.empty(itemIndex);
        ++correctCount;
        return answer + QStringLiteral("; ");
    }
    errorFlag = 0;
    ++errorCount;
    return answer + QStringLiteral("*; ");
}

void ConjugationDrill::endRun()
{
    correctCount = 0;
    targetCount = 0;
    errorCount = 0;
}

void ConjugationDrill::change()
{
    itemIndex = 0;
    correctCount = 0;
    targetCount = 0;
    plusMode = 0;
    errorCount = 0;
    errorFlag = 0;
}

} // namespace zelmo::conjugation
