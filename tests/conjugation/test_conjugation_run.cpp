// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run of exercise 1 without any window: sequences of what the learner does, each step with
// what the run tells d1 to show, and the scores the run is left with. Every draw takes the
// first eligible item.
#include "exercises/conjugation/run.h"
#include "support/fixed_draws.h"
#include "support/run_steps.h"

#include <QTest>

using namespace zelmo;
using namespace zelmo::conjugation;
using namespace Qt::StringLiterals;
using zelmo::testing::FixedDraws;
using zelmo::testing::onOff;

namespace {

QString focusName(Outcome::Focus focus)
{
    switch (focus) {
    case Outcome::Focus::Stay:
        return {};
    case Outcome::Focus::Start:
        return u"start"_s;
    case Outcome::Focus::Answer:
        return u"answer"_s;
    case Outcome::Focus::AnswerAfresh:
        return u"answer afresh"_s;
    }
    return {};
}

// One line for an outcome, in the order d1 applies it; "-" for nothing at all. A heading is
// written by its first word (the sub-exercise) and its pronoun.
QString describe(const Outcome& outcome)
{
    QStringList parts;
    if (outcome.focusBeforeMessage != Outcome::Focus::Stay)
        parts << u"focus first "_s + focusName(outcome.focusBeforeMessage);
    if (outcome.logCleared)
        parts << u"clear log"_s;
    if (!outcome.logEntry.isEmpty())
        parts << u"log '%1'"_s.arg(outcome.logEntry);
    if (outcome.rightCount)
        parts << u"right '%1'"_s.arg(*outcome.rightCount);
    if (outcome.wrongCount)
        parts << u"wrong '%1'"_s.arg(*outcome.wrongCount);
    if (outcome.answer)
        parts << u"answer '%1'"_s.arg(*outcome.answer);
    if (outcome.verb)
        parts << u"verb '%1'"_s.arg(*outcome.verb);
    if (outcome.message)
        parts << testing::describeMessage(outcome.message);
    if (outcome.heading)
        parts << u"heading '%1'"_s.arg(*outcome.heading);
    if (outcome.person)
        parts << u"person %1"_s.arg(*outcome.person);
    if (outcome.framed)
        parts << onOff(u"frame"_s, *outcome.framed);
    if (outcome.countersShown)
        parts << onOff(u"counters"_s, *outcome.countersShown);
    if (outcome.plusOffered)
        parts << onOff(u"plus"_s, *outcome.plusOffered);
    if (outcome.startEnabled)
        parts << onOff(u"start"_s, *outcome.startEnabled);
    if (outcome.startCaption)
        parts << testing::captioned(*outcome.startCaption);
    if (outcome.nextEnabled)
        parts << onOff(u"next"_s, *outcome.nextEnabled);
    if (outcome.chosen)
        parts << u"chosen %1"_s.arg(*outcome.chosen);
    if (outcome.focus != Outcome::Focus::Stay)
        parts << u"focus "_s + focusName(outcome.focus);
    return testing::inOneLine(parts);
}

// One step: "event [argument] => outcome", or the event alone where its outcome is not the point.
// Events: load, choose N (0 for 1a-f), mixed (the
// menu's call), plus, start, right (the solution typed), right*N (N items answered right, the
// last one described), wrong, solution, help, char.
QString play(ConjugationRun& run, const QString& event)
{
    const QString verb = event.section(u' ', 0, 0);
    if (const auto shown = testing::playCommon(run, verb, describe))
        return *shown;
    if (verb == u"load")
        return describe(run.load());
    if (verb == u"choose")
        return describe(run.choose(event.section(u' ', 1).toInt()));
    if (verb == u"mixed")
        return describe(run.allPersons());
    if (verb == u"plus")
        return describe(run.plus());
    if (verb.startsWith(u"right")) {
        return testing::describeLastOf(
            verb, [&run] { return run.next(u" "_s + run.drill().solution() + u" "_s); }, describe);
    }
    if (verb == u"wrong")
        return describe(run.next(u"zzz"_s));
    return u"unknown event "_s + event;
}

const QString heading = u"Put in the correct suffixes (definite conjugation: "_s;

QString changed(const QString& sub, const QString& pronoun, int chosen)
{
    return u"clear log; right ''; wrong ''; answer ''; verb ''; heading '%1%2%3)'; person 0; "
           u"counters off; plus on; start on; caption Start; next off; chosen %4; focus start"_s
               .arg(sub, heading, pronoun)
               .arg(chosen);
}

} // namespace

class ConjugationRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        // correctCount, errorCount, targetCount, mixed mode, Next on
        QTest::addColumn<QList<int>>("state");

        const QString loaded = u"load => heading '1. Put in the correct suffixes (definite "
                               u"conjugation):'; chosen 0; focus start"_s;
        const auto startedOn = [](const QString& verb, int person) {
            return u"start => clear log; right ''; wrong ''; answer ' %1'; verb '  %1'; person "
                   u"%2; frame on; start off; next on; focus answer afresh"_s.arg(verb)
                       .arg(person);
        };
        const QString started = startedOn(u"ismer"_s, 1);
        const auto ended = [](int count, const QString& last) {
            return u"right*%1 => focus first answer; log '%2; '; right '%1'; answer ''; verb ''; "
                   u"completed; person 0; start on; caption Restart; next off; focus start"_s
                       .arg(count)
                       .arg(last);
        };
        const auto plussed = [](const QString& sub, const QString& pronoun) {
            return u"plus => clear log; right ''; wrong ''; answer ''; verb ''; heading '%1%2%3)'; "
                   u"person 0; counters on; plus off; start on; caption Start; next off; focus "
                   u"start"_s.arg(sub, heading, pronoun);
        };
        QTest::newRow("all persons from the start, right at once")
            << QStringList{loaded, started,
                           u"right => focus first answer; log 'ismerem; '; right '1'; answer "
                           u"' tanít'; verb '  tanít'; person 1; focus "
                           u"answer afresh"_s}
            << QList<int>{1, 0, 21, 1, 1};
        QTest::newRow("a wrong try, then right: counted as an error, the item stays")
            << QStringList{loaded,
                           started,
                           u"wrong => wrong answer"_s,
                           u"wrong => wrong answer"_s,
                           u"right => focus first answer; log 'ismerem*; '; wrong '1'; answer "
                           u"' ismer'; verb '  ismer'; person 1; focus answer afresh"_s,
                           u"solution => solution 'ismerem'; focus answer"_s}
            << QList<int>{0, 1, 21, 1, 1};
        QTest::newRow("a choice discards the run")
            << QStringList{loaded, started, u"right"_s,
                           u"choose 2 => "_s + changed(u"1b. "_s, u"te"_s, 2)}
            << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("choices, and the menu's all persons")
            << QStringList{loaded, u"choose 6 => "_s + changed(u"1f. "_s, u"ők"_s, 6),
                           u"choose 0 => "_s + changed(u"1.  "_s, QString(), 0),
                           u"choose 3 => "_s + changed(u"1c. "_s, u"ő"_s, 3),
                           u"mixed => chosen 0"_s}
            << QList<int>{0, 0, 0, 1, 0};
        QTest::newRow("Plus: the extended bank with the counters")
            << QStringList{loaded, u"choose 1 => "_s + changed(u"1a. "_s, u"én"_s, 1),
                           plussed(u"1a. "_s, u"én"_s), startedOn(u"tanul"_s, 1)}
            << QList<int>{0, 0, 38, 0, 1};
        QTest::newRow("before Start: no solution; Help and Char go to the answer box")
            << QStringList{loaded, u"solution => -"_s, u"help => help; focus answer"_s,
                           u"char => focus answer"_s}
            << QList<int>{0, 0, 0, 1, 0};
        QTest::newRow("a standard run for mi ends at its pruned target")
            << QStringList{loaded, u"choose 4 => "_s + changed(u"1d. "_s, u"mi"_s, 4),
                           startedOn(u"ismer"_s, 4), ended(17, u"mutatjuk"_s), u"solution => -"_s}
            << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("an extended run for mi ends with every verb mi may take")
            << QStringList{loaded,
                           u"choose 4 => "_s + changed(u"1d. "_s, u"mi"_s, 4),
                           plussed(u"1d. "_s, u"mi"_s),
                           startedOn(u"tanul"_s, 4),
                           ended(34, u"vezetjük"_s),
                           startedOn(u"tanul"_s, 4)}
            << QList<int>{0, 0, 34, 0, 1};
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, state);
        const FixedDraws draws({0.0});
        ConjugationRun run;
        testing::playSteps(steps, [&run](const QString& event) { return play(run, event); });
        const ConjugationDrill& drill = run.drill();
        QCOMPARE((QList<int>{drill.correctCount, drill.errorCount, drill.targetCount,
                             run.mixedMode() ? 1 : 0, run.asking() ? 1 : 0}),
                 state);
    }
};

QTEST_GUILESS_MAIN(ConjugationRunTest)
#include "test_conjugation_run.moc"
