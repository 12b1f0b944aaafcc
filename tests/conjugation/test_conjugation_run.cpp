// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run of exercise 1 without any window: sequences of what the learner does, each step with
// what the run tells d1 to show, and the scores the run is left with. Every draw takes the
// first eligible item.
#include "fixed_draws.h"
#include "run.h"
#include "run_steps.h"

#include <QTest>

using namespace zelmo;
using namespace zelmo::conjugation;
using namespace Qt::StringLiterals;
using zelmo::testing::FixedDraws;
using zelmo::testing::onOff;

namespace {

// Names the place the focus goes to, as the steps spell it. Stay gives an empty string, which
// describe() does not use, because it leaves the focus part out in that case.
QString focusName(Focus focus)
{
    switch (focus) {
    case Focus::Stay:
        return {};
    case Focus::Start:
        return u"start"_s;
    case Focus::Entry:
        return u"answer"_s;
    case Focus::EntryAfresh:
        return u"answer afresh"_s;
    }
    // Reached just by a value outside the enumerators. Without a default label in the switch, a
    // compiler that checks enum switches can point out an enumerator added later.
    return {};
}

// One line for an outcome, in the order d1 shows it; "-" for nothing at all. A heading is
// written by the sub-exercise it names.
QString describe(const Outcome& outcome)
{
    // The parts are collected in a fixed order and compared as one line. A step therefore fails on
    // a part too many as well as on one missing, and moving a block here means rewriting the
    // expected steps.
    QStringList parts;
    if (outcome.entryFirst)
        parts << u"focus first answer"_s;
    if (outcome.scoresCleared)
        parts << u"clear scores"_s;
    // The quotes make stray spaces visible: the right answer is sent with a space on both sides,
    // and the steps expect 'ismerem' without them.
    if (outcome.logged)
        parts << u"log '%1'%2"_s.arg(outcome.logged->answer, outcome.logged->afterWrongTry
                                                                 ? u" after a wrong try"_s
                                                                 : QString());
    if (outcome.correctCount)
        parts << u"right %1"_s.arg(*outcome.correctCount);
    if (outcome.errorCount)
        parts << u"wrong %1"_s.arg(*outcome.errorCount);
    // Presence is tested, not content. An empty verb is written as verb '' and means that the verb
    // is cleared, while no part at all means that it is left as it was; person 0 and chosen 0 are
    // told apart from silence in the same way.
    if (outcome.verb)
        parts << u"verb '%1'"_s.arg(*outcome.verb);
    if (outcome.message)
        parts << testing::describeMessage(outcome.message);
    if (outcome.heading)
        parts << (outcome.heading->opening ? u"opening heading"_s
                                           : u"heading %1"_s.arg(outcome.heading->person));
    if (outcome.person)
        parts << u"person %1"_s.arg(*outcome.person);
    if (outcome.frameShown)
        parts << u"frame on"_s;
    if (outcome.countersShown)
        parts << onOff(u"counters"_s, *outcome.countersShown);
    if (outcome.plusOffered)
        parts << onOff(u"plus"_s, *outcome.plusOffered);
    if (outcome.phase)
        parts << testing::describePhase(*outcome.phase);
    if (outcome.nextEnabled)
        parts << onOff(u"next"_s, *outcome.nextEnabled);
    if (outcome.chosen)
        parts << u"chosen %1"_s.arg(*outcome.chosen);
    if (outcome.focus != Focus::Stay)
        parts << u"focus "_s + focusName(outcome.focus);
    return testing::inOneLine(parts);
}

// One step: "event [argument] => outcome", or the event alone where its outcome is not the point.
// Events: load, choose N (0 for 1a-f), mixed (the
// menu's call), plus, start, right (the solution typed), right*N (N items answered right, the
// last one described), wrong, solution, help, char.
QString play(ConjugationRun& run, const QString& event)
{
    // The first word selects the event; anything after the first space is its argument.
    const QString verb = event.section(u' ', 0, 0);
    // The shared events are tried first. start, solution, help and char have no branch below, so
    // they depend on this call for their outcome.
    if (const auto shown = testing::playCommon(run, verb, describe))
        return *shown;
    if (verb == u"load")
        return describe(run.load());
    // toInt() gives 0 for text that is not a number, which is also the choice for all persons, so
    // a mistyped argument plays as choose 0.
    if (verb == u"choose")
        return describe(run.choose(event.section(u' ', 1).toInt()));
    if (verb == u"mixed")
        return describe(run.allPersons());
    if (verb == u"plus")
        return describe(run.plus());
    // A prefix test, because right*17 is a single word with its count attached.
    if (verb.startsWith(u"right")) {
        // The solution is read inside the lambda, since every call moves the run on to another
        // item. The spaces around it check that they do not count against the answer.
        return testing::describeLastOf(
            verb, [&run] { return run.next(u" "_s + run.drill().solution() + u" "_s); }, describe);
    }
    if (verb == u"wrong")
        return describe(run.next(u"zzz"_s));
    // This text cannot match an expected outcome, so a misspelt event fails its step instead of
    // passing unnoticed.
    return u"unknown event "_s + event;
}

// The outcome expected of choose N. The number fills both places marked %1, the heading and the
// chosen button, so the two are required to agree.
QString changed(int chosen)
{
    return u"clear scores; verb ''; heading %1; person 0; counters off; plus on; Start on; next "
           u"off; chosen %1; focus start"_s.arg(chosen);
}

} // namespace

// Plays lists of steps against a fresh ConjugationRun for every row. sequences() checks the
// outcome of the steps and then the scores and modes left behind; extendedListInForce() uses steps
// without an outcome and looks at the verb list alone.
class ConjugationRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        // correctCount, errorCount, targetCount, mixed mode, Next on
        QTest::addColumn<QList<int>>("state");

        const QString loaded = u"load => opening heading; chosen 0; focus start"_s;
        const auto startedOn = [](const QString& verb, int person) {
            return u"start => clear scores; verb '%1'; person %2; frame on; Start off; next on; "
                   u"focus answer afresh"_s.arg(verb)
                       .arg(person);
        };
        const QString started = startedOn(u"ismer"_s, 1);
        // The count stands for the items answered and for the score of the last one, so the row
        // also requires that every answer counted as right. last is the form logged at the end.
        const auto ended = [](int count, const QString& last) {
            return u"right*%1 => focus first answer; log '%2'; right %1; verb ''; completed; "
                   u"person 0; Restart on; next off; focus start"_s.arg(count)
                       .arg(last);
        };
        // Unlike changed(), this expects the counters on, Plus off and no chosen part: Plus leaves
        // the chosen sub-exercise alone.
        const auto plussed = [](int chosen) {
            return u"plus => clear scores; verb ''; heading %1; person 0; counters on; plus off; "
                   u"Start on; next off; focus start"_s.arg(chosen);
        };
        QTest::newRow("all persons from the start, right at once")
            << QStringList{loaded, started,
                           u"right => focus first answer; log 'ismerem'; right 1; verb 'tanít'; "
                           u"person 1; focus answer afresh"_s}
            << QList<int>{1, 0, 21, 1, 1};
        // Two wrong tries make one error, and it is counted when the right answer comes, not
        // before. The item is not used up, so ismer is asked again and the score stays at 0 right,
        // 1 wrong.
        QTest::newRow("a wrong try, then right: counted as an error, the item stays")
            << QStringList{loaded,
                           started,
                           u"wrong => wrong answer"_s,
                           u"wrong => wrong answer"_s,
                           u"right => focus first answer; log 'ismerem' after a wrong try; wrong "
                           u"1; verb 'ismer'; person 1; focus answer afresh"_s,
                           u"solution => solution 'ismerem'; focus answer"_s}
            << QList<int>{0, 1, 21, 1, 1};
        // The target is 0 as well, not 21: it is set by Start and goes with the discarded run.
        QTest::newRow("a choice discards the run")
            << QStringList{loaded, started, u"right"_s, u"choose 2 => "_s + changed(2)}
            << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("choices, and the menu's all persons")
            << QStringList{loaded, u"choose 6 => "_s + changed(6), u"choose 0 => "_s + changed(0),
                           u"choose 3 => "_s + changed(3), u"mixed => chosen 0"_s}
            << QList<int>{0, 0, 0, 1, 0};
        QTest::newRow("Plus: the extended bank with the counters")
            << QStringList{loaded, u"choose 1 => "_s + changed(1), plussed(1),
                           startedOn(u"tanul"_s, 1)}
            << QList<int>{0, 0, 38, 0, 1};
        QTest::newRow("before Start: no solution; Help and Char go to the answer box")
            << QStringList{loaded, u"solution => -"_s, u"help => help; focus answer"_s,
                           u"char => focus answer"_s}
            << QList<int>{0, 0, 0, 1, 0};
        // All persons have a target of 21; mi has 17, four verbs fewer. The last outcome still
        // reports right 17, yet the state holds zeros, because a completed run clears its scores.
        // With no item left, solution gives nothing.
        QTest::newRow("a standard run for mi ends at its pruned target")
            << QStringList{loaded, u"choose 4 => "_s + changed(4), startedOn(u"ismer"_s, 4),
                           ended(17, u"mutatjuk"_s), u"solution => -"_s}
            << QList<int>{0, 0, 0, 0, 0};
        // Here the target falls from 38 to 34. The second start shows that a finished run keeps
        // both the person and the extended list: it opens with tanul for person 4 and a target of
        // 34 again.
        QTest::newRow("an extended run for mi ends with every verb mi may take")
            << QStringList{loaded,
                           u"choose 4 => "_s + changed(4),
                           plussed(4),
                           startedOn(u"tanul"_s, 4),
                           ended(34, u"vezetjük"_s),
                           startedOn(u"tanul"_s, 4)}
            << QList<int>{0, 0, 34, 0, 1};
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, state);
        // A draw of 0.0 picks the first eligible item. The object is a named local declared before
        // the run, so it is there for every draw the steps cause.
        const FixedDraws draws({0.0});
        ConjugationRun run;
        testing::playSteps(steps, [&run](const QString& event) { return play(run, event); });
        const ConjugationDrill& drill = run.drill();
        // The two flags become 1 or 0 so that one list holds the whole state, in the order noted
        // at the state column. The outer parentheses keep the commas in the braces from splitting
        // the macro's arguments.
        QCOMPARE((QList<int>{drill.correctCount(), drill.errorCount(), drill.targetCount(),
                             run.mixedMode() ? 1 : 0, run.asking() ? 1 : 0}),
                 state);
    }

    // Which verb list is in force, as the window asks it for what Start says: the extended one
    // from Plus to the next choice, through the runs in between.
    void extendedListInForce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("extended");
        QTest::newRow("opened") << QStringList{u"load"_s} << false;
        QTest::newRow("Plus") << QStringList{u"load"_s, u"plus"_s} << true;
        // Answers of both kinds follow Start, so neither a right nor a wrong one may switch the
        // list back.
        QTest::newRow("Plus, then a run")
            << QStringList{u"load"_s, u"plus"_s, u"start"_s, u"right"_s, u"wrong"_s} << true;
        QTest::newRow("Plus, then a choice")
            << QStringList{u"load"_s, u"plus"_s, u"start"_s, u"choose 2"_s} << false;
        // The reverse order of the row above: a choice made before Plus does not stop the extended
        // list from coming into force.
        QTest::newRow("a choice, then Plus")
            << QStringList{u"load"_s, u"choose 3"_s, u"plus"_s} << true;
    }
    void extendedListInForce()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, extended);
        const FixedDraws draws({0.0});
        ConjugationRun run;
        testing::playSteps(steps, [&run](const QString& event) { return play(run, event); });
        // Read once after the last step, so a row tells which list the whole sequence ends with.
        QCOMPARE(run.extendedList(), extended);
    }
};

QTEST_GUILESS_MAIN(ConjugationRunTest)
#include "test_conjugation_run.moc"
