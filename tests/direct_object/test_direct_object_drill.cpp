// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill of exercise 4 without its window: the steps of the window and what each shows, the
// lists, the runs of both sets, the random choice among the items not yet asked, checking, the
// transcript lines and the capital letter.
#include "direct_object_drill.h"
#include "fixed_draws.h"
#include "random_source.h"
#include "run_steps.h"

#include <QTest>
#include <random>
#include <set>

using namespace zelmo;
using namespace zelmo::direct_object;
using namespace Qt::StringLiterals;
using zelmo::testing::FixedDraws;
using zelmo::testing::onOff;

namespace {

// One line for an outcome, in the order d4 applies it; "-" for nothing at all. A sentence is
// written with its number and its cue.
QString describe(const Outcome& outcome)
{
    QStringList parts;
    // The quotes keep spaces at either end of the tidied text visible, so ' ezt a bort ' differs
    // from 'ezt a bort' in a failed comparison.
    if (outcome.tidiedAnswer)
        parts << u"tidied '%1'"_s.arg(*outcome.tidiedAnswer);
    if (outcome.capitalWarning)
        parts << u"capitals warning"_s;
    // nextDefault has three states: on, off and untouched. An empty optional equals neither true
    // nor false, so an outcome that leaves the default alone prints nothing here or at the second
    // test below, which stands after the sentence because switching off comes later in the order.
    if (outcome.nextDefault == true)
        parts << u"default on"_s;
    if (outcome.switchedTo)
        parts << (*outcome.switchedTo == ItemSet::Extended ? u"extended set"_s : u"base set"_s);
    if (outcome.transcriptCleared)
        parts << u"clear transcript"_s;
    // The parentheses make arg() apply to whichever text the choice yields, so both kinds of line
    // carry the item number.
    if (outcome.transcribed)
        parts << (outcome.transcribed->closing ? u"closing line %1"_s : u"transcript %1"_s)
                     .arg(outcome.transcribed->item);
    if (outcome.answerCleared)
        parts << u"clear answer"_s;
    // The arguments fill %1, %2 and %3 in turn. The first sentence of a run reads "first sentence
    // 0 'az... a lány...'"; for a later one %1 becomes empty and the line starts with "sentence".
    if (outcome.sentence)
        parts << u"%1sentence %2 '%3'"_s.arg(outcome.sentence->firstOfRun ? u"first "_s : QString())
                     .arg(outcome.sentence->item)
                     .arg(items[std::size_t(outcome.sentence->item)].cue);
    if (outcome.sentenceCleared)
        parts << u"no sentence"_s;
    if (outcome.nextDefault == false)
        parts << u"default off"_s;
    if (outcome.nextEnabled)
        parts << onOff(u"next"_s, *outcome.nextEnabled);
    if (outcome.message)
        parts << testing::describeMessage(outcome.message);
    // Start comes on before the focus moves and goes off after it.
    if (outcome.phase && *outcome.phase != Phase::Running)
        parts << testing::describePhase(*outcome.phase);
    if (outcome.focus == Focus::Entry)
        parts << u"focus answer"_s;
    else if (outcome.focus == Focus::Start)
        parts << u"focus start"_s;
    if (outcome.phase == Phase::Running)
        parts << testing::describePhase(Phase::Running);
    return testing::inOneLine(parts);
}

// Needs an item on screen: the index goes into the table unchecked, and once an extended run is
// over itemIndex() equals itemCount, one past the last entry.
QString keyOnScreen(const DirectObjectRun& drill)
{
    return items[std::size_t(drill.itemIndex())].key.toString();
}

// Unlike keyOnScreen(), this copes with the index one past the last item and gives an empty
// string, so an "answer" event can still be played after an extended run.
QString beginningOnScreen(const DirectObjectRun& drill)
{
    return drill.itemIndex() < itemCount ? items[std::size_t(drill.itemIndex())].start.toString()
                                         : QString();
}

// The item on screen answered with its key, through the beginning box as it shows.
Outcome answerRight(DirectObjectRun& drill)
{
    return drill.next(keyOnScreen(drill), beginningOnScreen(drill));
}

// One step: "event [argument] => outcome", or the event alone where its outcome is not the point.
// Events: load, start, answer TEXT (typed into the answer box under the sentence on screen),
// right*N (N items answered with their key, the last one described), solution, help, plus, char.
QString play(DirectObjectRun& drill, const QString& event)
{
    // The verb ends at the first space; "right*4" holds none, so its count stays part of the verb.
    const QString verb = event.section(u' ', 0, 0);
    // start, solution, help and char have no branch below and are handled by playCommon(). An
    // empty result means the verb is not one of the common ones, and the drill's own verbs are
    // tried next.
    if (const auto shown = testing::playCommon(drill, verb, describe))
        return *shown;
    if (verb == u"load")
        return describe(drill.load());
    // Takes everything after the first space unchanged, so further spaces belong to the typed
    // answer: "answer   ezt" types two spaces and then "ezt". The tests of tidying depend on this.
    if (verb == u"answer")
        return describe(drill.next(event.section(u' ', 1), beginningOnScreen(drill)));
    if (verb.startsWith(u"right*"))
        return testing::describeLastOf(
            verb, [&drill] { return answerRight(drill); }, describe);
    if (verb == u"plus")
        return describe(drill.plus());
    // A misspelt verb comes back as a text that no expected outcome matches, instead of being
    // skipped silently.
    return u"unknown event "_s + event;
}

// Turns a readable list of item numbers into the marks drawUnasked() reads. The parameter hides
// the item table of the same name inside this function. An empty list marks nothing, and a
// repeated number marks its item once.
AskedItems askedOf(const QList<int>& items)
{
    AskedItems asked;
    for (int i : items)
        asked.set(std::size_t(i));
    return asked;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The tests build their own DirectObjectRun; what they share is the random generator,
// which is global to the program and must be replaced before the first draw that matters.
class DirectObjectDrillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, passed or failed. Without
    // it a generator set by one test would serve the next, and the counting one below would refer
    // to a local variable that is gone.
    void cleanup() { zelmo::setRandomGenerator({}); }

    void everyRunBeginsWithNothingAsked()
    {
        const FixedDraws draws({0.0});
        DirectObjectRun drill;
        drill.load();
        drill.plus();
        drill.start();
        for (int i = 0; i < 5; ++i)
            answerRight(drill);
        // A draw of 0.0 takes the lowest unasked item, so five right answers mark 0 to 4. Item 5
        // is on screen by now but counts as asked only once it has been answered.
        for (int i = 0; i < itemCount; ++i)
            QCOMPARE(drill.asked(i), i < 5);
        drill.start();
        for (int i = 0; i < itemCount; ++i)
            QVERIFY(!drill.asked(i));
        // Item 0 can be drawn again only because Start removed the marks; had they stayed, the
        // same draw would have given item 5.
        QCOMPARE(drill.itemIndex(), 0);
    }

    void randaPicksAmongTheUnasked_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("expected");
        // The expected item is found by multiplying the draw by the number of unasked items,
        // rounding down, and counting that far through them. With all 24 open, 0.5 gives 12 and
        // 0.999999 gives 23.
        QTest::newRow("none asked, lowest") << QList<int>{} << 0.0 << 0;
        QTest::newRow("none asked, middle") << QList<int>{} << 0.5 << 12;
        QTest::newRow("none asked, highest") << QList<int>{} << 0.999999 << 23;
        QTest::newRow("first three asked") << QList<int>{0, 1, 2} << 0.0 << 3;
        QList<int> evens;
        for (int i = 0; i < itemCount; i += 2)
            evens << i;
        // The twelve odd items are open; 0.5 times 12 is 6, and counting from zero the odd item at
        // place 6 is 13.
        QTest::newRow("evens asked, 7th odd") << evens << 0.5 << 13;
        QList<int> allButLast;
        for (int i = 0; i < itemCount - 1; ++i)
            allButLast << i;
        QTest::newRow("one left") << allButLast << 0.0 << 23;
        QTest::newRow("one left, high draw") << allButLast << 0.999 << 23;
    }
    void randaPicksAmongTheUnasked()
    {
        QFETCH(QList<int>, asked);
        QFETCH(double, random);
        QFETCH(int, expected);
        const FixedDraws draws({random});
        // Both bounds are inclusive: with the upper one at itemCount - 1, item 23 can still be
        // drawn, as several rows expect.
        QCOMPARE(drawUnasked(askedOf(asked), 0, itemCount - 1), std::optional<int>(expected));
    }

    void randaGivesEveryUnaskedItemTheSameChance()
    {
        // One draw per equal slice of [0, 1): each unasked item comes exactly once.
        const std::set<int> asked{1, 5, 6, 11, 17, 22};
        const AskedItems marked = askedOf(QList<int>(asked.begin(), asked.end()));
        const int unasked = itemCount - int(asked.size());
        // A multiset keeps repeats, so an item drawn twice shows up as a count of 2 instead of
        // vanishing.
        std::multiset<int> drawn;
        for (int k = 0; k < unasked; ++k) {
            // With 18 items open, draw k is the middle of slice k, away from the edges where
            // rounding could tip it into a neighbour. For k = 0 the draw is about 0.028 and gives
            // item 0; for k = 1 it is about 0.083 and gives item 2, since 1 is marked.
            const FixedDraws draws({(k + 0.5) / unasked});
            drawn.insert(drawUnasked(marked, 0, itemCount - 1).value());
        }
        QCOMPARE(int(drawn.size()), unasked);
        for (int i = 0; i < itemCount; ++i)
            QCOMPARE(int(drawn.count(i)), asked.count(i) ? 0 : 1);
    }

    void randaWithNothingLeftReturnsAtOnce()
    {
        AskedItems all;
        all.set();
        int draws = 0;
        // Counts its calls, so the test can tell an immediate return from one that first draws and
        // then finds nothing.
        zelmo::setRandomGenerator([&draws] {
            ++draws;
            return 0.3;
        });
        QCOMPARE(drawUnasked(all, 0, itemCount - 1), std::nullopt);
        QCOMPARE(draws, 0);
    }

    void aBaseRunAsksTheFirstSevenInOrder()
    {
        DirectObjectRun drill;
        drill.load();
        drill.start();
        // The limit is one less than the number of sentences: six are solved when the seventh
        // comes on screen.
        QCOMPARE(drill.runLimit(), 6);
        QList<int> asked{drill.itemIndex()};
        while (drill.solvedCount() < drill.runLimit()) {
            answerRight(drill);
            asked << drill.itemIndex();
        }
        QCOMPARE(asked, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(drill.solvedCount(), 6);
        // The seventh right answer ends the run: the index moves on to 7, although no sentence is
        // shown for it, and asking() turns false.
        answerRight(drill);
        QCOMPARE(drill.itemIndex(), 7);
        QVERIFY(!drill.asking());
    }

    void anExtendedRunAsksEveryItemOnce_data()
    {
        QTest::addColumn<int>("seed"); // -1: the program's own clock-seeded generator
        QTest::newRow("clock") << -1;
        QTest::newRow("seed 1") << 1;
        QTest::newRow("seed 2024") << 2024;
        QTest::newRow("always the first unasked") << 0;
    }
    void anExtendedRunAsksEveryItemOnce()
    {
        QFETCH(int, seed);
        if (seed > 0) {
            // The lambda shares ownership of the engine, which therefore outlives this block, and
            // copies of the lambda continue one sequence instead of each repeating it from the
            // seed. A seed of -1 enters neither branch and leaves the generator as it is.
            auto engine = std::make_shared<std::mt19937>(seed);
            zelmo::setRandomGenerator(
                [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); });
        } else if (seed == 0) {
            zelmo::setRandomGenerator([] { return 0.0; });
        }
        DirectObjectRun drill;
        drill.load();
        drill.plus();
        QCOMPARE(drill.itemSet(), ItemSet::Extended);
        // A run that an earlier one left half done starts with every item unasked again.
        drill.start();
        for (int i = 0; i < 3; ++i)
            answerRight(drill);
        drill.start();
        QCOMPARE(drill.runLimit(), 23);
        std::multiset<int> asked{drill.itemIndex()};
        // Stops with the last item on screen and not yet answered. The first item plus 23 more
        // make 24, and the index past the end is not collected.
        while (drill.solvedCount() < drill.runLimit()) {
            answerRight(drill);
            asked.insert(drill.itemIndex());
        }
        QCOMPARE(int(asked.size()), itemCount);
        for (int i = 0; i < itemCount; ++i)
            QCOMPARE(int(asked.count(i)), 1);
    }

    void switchingSetsStopsTheRun()
    {
        DirectObjectRun drill;
        drill.load();
        drill.start();
        answerRight(drill);
        drill.plus();
        QCOMPARE(drill.itemSet(), ItemSet::Extended);
        QCOMPARE(drill.solvedCount(), 0);
        QCOMPARE(drill.runLimit(), 0);
        QCOMPARE(drill.itemIndex(), 1); // the item on screen stays
        QVERIFY(!drill.asking());
        // Plus works as a toggle and needs no Start in between to go back.
        drill.plus();
        QCOMPARE(drill.itemSet(), ItemSet::Base);
    }

    void answersAreComparedExactly_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << 0 << QStringLiteral("azt a lányt") << true;
        QTest::newRow("spaces around") << 0 << QStringLiteral("   azt a lányt  ") << true;
        // The letter a followed by a combining accent must equal the single character á, since
        // both look the same to the person typing.
        QTest::newRow("decomposed á") << 0 << QStringLiteral("azt a la\u0301nyt") << true;
        QTest::newRow("capital") << 0 << QStringLiteral("Azt a lányt") << false;
        QTest::newRow("plain a") << 0 << QStringLiteral("azt a lanyt") << false;
        QTest::newRow("with ?") << 0 << QStringLiteral("azt a lányt?") << false;
        // Wrong here, yet right in the window: next() reduces runs of spaces before it checks, as
        // the "right, wrong, spaces" steps show, while isRightFor() ignores only spaces at the
        // ends.
        QTest::newRow("two spaces inside") << 0 << QStringLiteral("azt  a lányt") << false;
        QTest::newRow("tab around") << 0 << QStringLiteral("azt a lányt\t") << false;
        QTest::newRow("line break inside") << 0 << QStringLiteral("azt a\nlányt") << false;
        QTest::newRow("empty") << 0 << QString() << false;
        QTest::newRow("plural of a singular cue")
            << 13 << QStringLiteral("ezeket a virágokat") << true;
        QTest::newRow("singular of it") << 13 << QStringLiteral("ezt a virágot") << false;
        QTest::newRow("capital of item 4") << 4 << QStringLiteral("Azt a kabátot") << true;
        // isRightFor() does not mend the capital. In the steps below next() does so first, and the
        // same lower-case answer is accepted with a warning.
        QTest::newRow("item 4 lower case") << 4 << QStringLiteral("azt a kabátot") << false;
        // After an extended run that ended on item 23, and before the first.
        QTest::newRow("no item after the last")
            << itemCount << QStringLiteral("ezt az ajtót") << false;
        QTest::newRow("no item before the first") << -1 << QStringLiteral("azt a lányt") << false;
    }
    void answersAreComparedExactly()
    {
        QFETCH(int, item);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QCOMPARE(isRightFor(item, answer), right);
    }

    void afterAnExtendedRunNoItemIsOpen()
    {
        const FixedDraws draws({0.0}); // always the first item not yet asked: 23 comes last
        DirectObjectRun drill;
        drill.load();
        drill.plus();
        drill.start();
        while (drill.asking())
            answerRight(drill);
        QCOMPARE(drill.itemIndex(), itemCount); // one past item 23
        QCOMPARE(describe(drill.solution()), u"-"_s);
        // With no item open there is nothing to compare with, so even a well-formed answer is
        // judged wrong and no index past the table is read.
        QCOMPARE(describe(drill.next(u"ezt az ajtót"_s, u"Mivel nyitod ki "_s)), u"wrong answer"_s);
    }

    // The steps of the window, event by event, with what each one shows and the state the
    // drill is left in. Every draw of the extended set takes the first item not yet asked.
    void steps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("state"); // solvedCount, itemIndex, extended, Next on

        // Shared by several rows, because Start gives the same outcome on a fresh drill, after
        // Help and as Restart after a finished run.
        const QString started = u"start => default on; clear transcript; clear answer; first "
                                u"sentence 0 'az... a lány...'; next on; focus answer; Start off"_s;
        QTest::newRow("right, wrong, spaces")
            << QStringList{u"load => focus start"_s, started,
                           u"answer azt a lányt => transcript 0; clear answer; sentence 1 'ez... "
                           u"a bor...'"_s,
                           u"answer ezt a bor => wrong answer"_s,
                           u"answer   ezt  a bort  => tidied ' ezt a bort '; transcript 1; clear "
                           u"answer; sentence 2 'ezek... a nyelv...'"_s}
            << QList<int>{2, 2, 0, 1};
        const QString ended = u"closing line 6; clear answer; no sentence; default off; next "
                              u"off; completed; Restart on; focus start"_s;
        // right*4 answers items 0 to 3 and brings up item 4, whose sentence begins with the
        // answer. right*1 then passes item 5 and reaches item 6, the other such sentence, which
        // also ends the run. The count of solved items stays at 6, the limit, although seven were
        // answered.
        QTest::newRow("a sentence that begins with the answer wants a capital")
            << QStringList{u"load"_s,
                           u"start"_s,
                           u"right*4"_s,
                           u"answer  azt a kabátot  => tidied 'Azt a kabátot'; capitals warning; "
                           u"transcript 4; clear answer; sentence 5 'ez... a levél...'"_s,
                           u"right*1"_s,
                           u"answer azt a buszt => tidied 'Azt a buszt'; capitals warning; "_s +
                               ended}
            << QList<int>{6, 7, 0, 0};
        QTest::newRow("the base set ends with its seventh sentence, and Restart")
            << QStringList{u"load"_s, started, u"right*7 => "_s + ended, u"solution => -"_s,
                           started}
            << QList<int>{0, 0, 0, 1};
        // Solution shows the key but does not answer the item: the final state still has nothing
        // solved, item 0 on screen and the run open.
        QTest::newRow("Solution, Help and Char")
            << QStringList{u"load"_s,
                           u"solution => -"_s,
                           u"help => help; focus answer"_s,
                           started,
                           u"solution => solution 'azt a lányt'; focus answer"_s,
                           u"char => focus answer"_s}
            << QList<int>{0, 0, 0, 1};
        // The state after the last Plus shows what a switch resets: solved goes back to 0 and the
        // set to base, but the index stays at 24, where the extended run left it.
        QTest::newRow("Plus and Base: the other set begins with Start")
            << QStringList{u"load"_s, started,
                           u"plus => extended set; next off; Start on; focus start"_s,
                           u"start => default on; clear transcript; clear answer; first sentence "
                           u"0 'az... a lány...'; next on; focus answer; Start off"_s,
                           u"right*24 => closing line 23; clear answer; no sentence; default "
                           u"off; next off; completed; Restart on; focus start"_s,
                           // Start keeps reading Restart.
                           u"plus => base set; next off; Restart on; focus start"_s}
            << QList<int>{0, 24, 0, 0};
    }
    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, state);
        // Must exist before the first start event and live until the last step, since an extended
        // run draws at Start and again after right answers.
        const FixedDraws draws({0.0});
        DirectObjectRun drill;
        testing::playSteps(steps, [&drill](const QString& event) { return play(drill, event); });
        QCOMPARE((QList<int>{drill.solvedCount(), drill.itemIndex(),
                             drill.itemSet() == ItemSet::Extended ? 1 : 0, drill.asking() ? 1 : 0}),
                 state);
    }

    void capitalizeFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capitalized");
        QTest::newRow("lower") << QStringLiteral("azt a kabátot")
                               << QStringLiteral("Azt a kabátot");
        QTest::newRow("already") << QStringLiteral("Azt") << QStringLiteral("Azt");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("é") << QStringLiteral("ezt") << QStringLiteral("Ezt");
        QTest::newRow("ő") << QStringLiteral("őt") << QStringLiteral("Őt");
        QTest::newRow("ű") << QStringLiteral("űr") << QStringLiteral("Űr");
        QTest::newRow("digit") << QStringLiteral("0a") << QStringLiteral("0a");
        QTest::newRow("space") << QStringLiteral(" a") << QStringLiteral(" a");
        // The capital of ß in full case mapping is the two letters SS; a change of one letter for
        // one letter leaves it as it is.
        QTest::newRow("ß has no single capital") << QStringLiteral("ßa") << QStringLiteral("ßa");
        // Expects the full capital U+01C4 and not the title-case form U+01C5, in which only the
        // first half of the digraph is large.
        QTest::newRow("dz digraph") << QStringLiteral("\u01C6a") << QStringLiteral("\u01C4a");
        // This letter lies outside the 16-bit range and takes two QChars, so both must be read and
        // replaced together; changing the first QChar alone would not capitalize it.
        QTest::newRow("Deseret letter")
            << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400x");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
        // Half of a surrogate pair with nothing after it must come back unchanged, without a look
        // past the end of the text.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QString(QChar(0xD800));
    }
    void capitalizeFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, capitalized);
        // The full name is needed because the test slot has the same name and would hide the
        // function under test.
        QCOMPARE(zelmo::direct_object::capitalizeFirst(text), capitalized);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(DirectObjectDrillTest)
#include "test_direct_object_drill.moc"
