// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill of exercise 4 without its window: the steps of the window and what each shows, the
// lists, the runs of both sets, the random choice among the items not yet asked, checking, the
// transcript lines and the capital letter.
#include "entry/random_source.h"
#include "exercises/direct_object/direct_object_drill.h"
#include "support/fixed_draws.h"
#include "support/run_steps.h"

#include <QTest>
#include <random>
#include <set>

using namespace zelmo;
using namespace zelmo::direct_object;
using namespace Qt::StringLiterals;
using zelmo::testing::FixedDraws;
using zelmo::testing::onOff;

namespace {

Drill loadedDrill()
{
    Drill drill;
    drill.elejelista();
    drill.veglista();
    drill.kulcslista();
    drill.kerdlista();
    return drill;
}

// One line for an outcome, in the order d4 applies it; "-" for nothing at all. A line break of
// the transcript is written as "|".
QString describe(const Outcome& outcome)
{
    QStringList parts;
    if (outcome.tidiedAnswer)
        parts << u"tidied '%1'"_s.arg(*outcome.tidiedAnswer);
    if (outcome.warning)
        parts << testing::describeMessage(outcome.warning);
    if (outcome.nextEnabled == true)
        parts << u"next on"_s;
    if (outcome.nextDefault == true)
        parts << u"default on"_s;
    if (outcome.plusHintVisible)
        parts << onOff(u"hint"_s, *outcome.plusHintVisible);
    if (outcome.plusCaption)
        parts << u"plus '%1'"_s.arg(*outcome.plusCaption);
    if (outcome.transcriptCleared)
        parts << u"clear transcript"_s;
    if (!outcome.transcriptLine.isEmpty())
        parts << u"transcript '%1'"_s.arg(
            QString(outcome.transcriptLine).replace(lineBreak, u"|"_s));
    if (outcome.answerCleared)
        parts << u"clear answer"_s;
    if (outcome.sentence)
        parts << u"sentence '%1' '%2' '%3'"_s.arg(outcome.sentence->start, outcome.sentence->cue,
                                                  outcome.sentence->end);
    if (outcome.nextDefault == false)
        parts << u"default off"_s;
    if (outcome.nextEnabled == false)
        parts << u"next off"_s;
    if (outcome.message)
        parts << testing::describeMessage(outcome.message);
    if (outcome.startEnabled == true)
        parts << u"start on"_s;
    if (outcome.startCaption)
        parts << testing::captioned(*outcome.startCaption);
    if (outcome.focus == Outcome::Focus::Answer)
        parts << u"focus answer"_s;
    else if (outcome.focus == Outcome::Focus::Start)
        parts << u"focus start"_s;
    if (outcome.startEnabled == false)
        parts << u"start off"_s;
    return testing::inOneLine(parts);
}

// One step: "event [argument] => outcome", or the event alone where its outcome is not the point.
// Events: load, start, answer TEXT (typed into the answer box under the sentence on screen),
// right*N (N items answered with their key, the last one described), solution, help, plus, char.
QString play(Drill& drill, const QString& event)
{
    const QString verb = event.section(u' ', 0, 0);
    if (const auto shown = testing::playCommon(drill, verb, describe))
        return *shown;
    const QString beginning = drill.hasItem() ? drill.startTexts[drill.itemIndex] : QString();
    if (verb == u"load")
        return describe(drill.load());
    if (verb == u"answer")
        return describe(drill.next(event.section(u' ', 1), beginning));
    if (verb.startsWith(u"right*")) {
        return testing::describeLastOf(
            verb,
            [&drill] {
                return drill.next(drill.keyTexts[drill.itemIndex],
                                  drill.startTexts[drill.itemIndex]);
            },
            describe);
    }
    if (verb == u"plus")
        return describe(drill.plus());
    return u"unknown event "_s + event;
}

} // namespace

class DirectObjectDrillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { zelmo::setRandomGenerator({}); }

    void theListsAreTheTableAndTheCuesComeBack()
    {
        Drill drill = loadedDrill();
        for (int i = 0; i < itemCount; ++i) {
            QCOMPARE(drill.startTexts[i], items[i].start.toString());
            QCOMPARE(drill.cueTexts[i], items[i].cue.toString());
            QCOMPARE(drill.keyTexts[i], items[i].key.toString());
            QCOMPARE(drill.endTexts[i], items[i].end.toString());
            QVERIFY(!drill.cueTexts[i].isEmpty() && !drill.keyTexts[i].isEmpty());
        }
        drill.cueTexts[0].clear();
        drill.cueTexts[23] = QStringLiteral("x");
        drill.kerdlista();
        QCOMPARE(drill.cueTexts[0], QStringLiteral("az... a lány..."));
        QCOMPARE(drill.cueTexts[23], QStringLiteral("ez... az ajtó..."));
    }

    void randaPicksAmongTheUnasked_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("expected");
        QTest::newRow("none asked, lowest") << QList<int>{} << 0.0 << 0;
        QTest::newRow("none asked, middle") << QList<int>{} << 0.5 << 12;
        QTest::newRow("none asked, highest") << QList<int>{} << 0.999999 << 23;
        QTest::newRow("first three asked") << QList<int>{0, 1, 2} << 0.0 << 3;
        QList<int> evens;
        for (int i = 0; i < itemCount; i += 2)
            evens << i;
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
        Drill drill = loadedDrill();
        for (int i : asked)
            drill.cueTexts[i].clear();
        const FixedDraws draws({random});
        drill.randa(0, itemCount - 1);
        QCOMPARE(drill.itemIndex, expected);
    }

    void randaGivesEveryUnaskedItemTheSameChance()
    {
        // One draw per equal slice of [0, 1): each unasked item comes exactly once.
        Drill drill = loadedDrill();
        const std::set<int> asked{1, 5, 6, 11, 17, 22};
        for (int i : asked)
            drill.cueTexts[i].clear();
        const int unasked = itemCount - int(asked.size());
        std::multiset<int> drawn;
        for (int k = 0; k < unasked; ++k) {
            const FixedDraws draws({(k + 0.5) / unasked});
            drill.randa(0, itemCount - 1);
            drawn.insert(drill.itemIndex);
        }
        QCOMPARE(int(drawn.size()), unasked);
        for (int i = 0; i < itemCount; ++i)
            QCOMPARE(int(drawn.count(i)), asked.count(i) ? 0 : 1);
    }

    void randaWithNothingLeftReturnsAtOnce()
    {
        Drill drill = loadedDrill();
        for (QString& cue : drill.cueTexts)
            cue.clear();
        drill.itemIndex = 9;
        int draws = 0;
        zelmo::setRandomGenerator([&draws] {
            ++draws;
            return 0.3;
        });
        drill.randa(0, itemCount - 1);
        QCOMPARE(drill.itemIndex, 9);
        QCOMPARE(draws, 0);
    }

    void aBaseRunAsksTheFirstSevenInOrder()
    {
        Drill drill = loadedDrill();
        drill.beginRun();
        QCOMPARE(drill.runLimit, 6);
        QList<int> asked{drill.itemIndex};
        while (!drill.endsRun()) {
            drill.moveOn();
            asked << drill.itemIndex;
        }
        QCOMPARE(asked, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(drill.solvedCount, 6);
        drill.finishRun();
        QCOMPARE(drill.itemIndex, 7);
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
            auto engine = std::make_shared<std::mt19937>(seed);
            zelmo::setRandomGenerator(
                [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); });
        } else if (seed == 0) {
            zelmo::setRandomGenerator([] { return 0.0; });
        }
        Drill drill = loadedDrill();
        drill.switchSet();
        QCOMPARE(drill.plusMode, 1);
        // A run that an earlier one left half done starts with every cue again.
        drill.cueTexts[3].clear();
        drill.beginRun();
        QCOMPARE(drill.runLimit, 23);
        std::multiset<int> asked{drill.itemIndex};
        while (!drill.endsRun()) {
            drill.moveOn();
            asked.insert(drill.itemIndex);
        }
        QCOMPARE(int(asked.size()), itemCount);
        for (int i = 0; i < itemCount; ++i)
            QCOMPARE(int(asked.count(i)), 1);
    }

    void switchingSetsStopsTheRun()
    {
        Drill drill = loadedDrill();
        drill.beginRun();
        drill.moveOn();
        drill.switchSet();
        QCOMPARE(drill.plusMode, 1);
        QCOMPARE(drill.solvedCount, 0);
        QCOMPARE(drill.runLimit, 0);
        QCOMPARE(drill.itemIndex, 1); // the item on screen stays
        drill.switchSet();
        QCOMPARE(drill.plusMode, 0);
    }

    void answersAreComparedExactly_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("the key") << 0 << QStringLiteral("azt a lányt") << true;
        QTest::newRow("spaces around") << 0 << QStringLiteral("   azt a lányt  ") << true;
        QTest::newRow("decomposed á") << 0 << QStringLiteral("azt a la\u0301nyt") << true;
        QTest::newRow("capital") << 0 << QStringLiteral("Azt a lányt") << false;
        QTest::newRow("plain a") << 0 << QStringLiteral("azt a lanyt") << false;
        QTest::newRow("with ?") << 0 << QStringLiteral("azt a lányt?") << false;
        QTest::newRow("two spaces inside") << 0 << QStringLiteral("azt  a lányt") << false;
        QTest::newRow("tab around") << 0 << QStringLiteral("azt a lányt\t") << false;
        QTest::newRow("line break inside") << 0 << QStringLiteral("azt a\nlányt") << false;
        QTest::newRow("empty") << 0 << QString() << false;
        QTest::newRow("plural of a singular cue")
            << 13 << QStringLiteral("ezeket a virágokat") << true;
        QTest::newRow("singular of it") << 13 << QStringLiteral("ezt a virágot") << false;
        QTest::newRow("capital of item 4") << 4 << QStringLiteral("Azt a kabátot") << true;
        QTest::newRow("item 4 lower case") << 4 << QStringLiteral("azt a kabátot") << false;
    }
    void answersAreComparedExactly()
    {
        QFETCH(int, item);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        Drill drill = loadedDrill();
        drill.itemIndex = item;
        QCOMPARE(drill.isRight(answer), right);
    }

    void noItemNoRightAnswer()
    {
        Drill drill = loadedDrill();
        drill.itemIndex = itemCount; // after an extended run that ended on item 23
        QVERIFY(!drill.isRight(QStringLiteral("ezt az ajtót")));
        QCOMPARE(drill.transcriptLine(), QString());
    }

    void transcriptLines_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("closing");
        QTest::newRow("0") << 0 << QStringLiteral("Ismered azt a lányt?\r\n")
                           << QStringLiteral("Ismered  azt a lányt?\r\n");
        QTest::newRow("6, gap first") << 6 << QStringLiteral("Azt a buszt várom.\r\n")
                                      << QStringLiteral(" Azt a buszt várom.\r\n");
        QTest::newRow("17") << 17 << QStringLiteral("Jól értitek ezt a leckét?\r\n")
                            << QStringLiteral("Jól értitek  ezt a leckét?\r\n");
    }
    void transcriptLines()
    {
        QFETCH(int, item);
        QFETCH(QString, line);
        QFETCH(QString, closing);
        Drill drill = loadedDrill();
        drill.itemIndex = item;
        QCOMPARE(drill.transcriptLine(), line);
        QCOMPARE(drill.closingLine(), closing);
    }

    // The steps of the window, event by event, with what each one shows and the state the
    // drill is left in. Every draw of the extended set takes the first item not yet asked.
    void steps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("state"); // solvedCount, itemIndex, plusMode, Next on

        const QString started =
            u"start => next on; default on; hint on; clear transcript; clear answer; sentence "
            u"'Ismered ' 'az... a lány...' ' ?'; focus answer; start off"_s;
        QTest::newRow("right, wrong, spaces")
            << QStringList{u"load => focus start"_s, started,
                           u"answer azt a lányt => transcript 'Ismered azt a lányt?|'; clear "
                           u"answer; sentence 'Nem szeretem ' 'ez... a bor...' '.'"_s,
                           u"answer ezt a bor => wrong answer"_s,
                           u"answer   ezt  a bort  => tidied ' ezt a bort '; transcript 'Nem "
                           u"szeretem ezt a bort.|'; clear answer; sentence 'Sok ember "
                           u"tanulja ' 'ezek... a nyelv...' '.'"_s}
            << QList<int>{2, 2, 0, 1};
        const QString ended = u"transcript ' Azt a buszt várom.|'; clear answer; sentence '' '' "
                              u"''; default off; next off; beep, completed; start on; caption "
                              u"Restart; focus start"_s;
        QTest::newRow("a sentence that begins with the answer wants a capital")
            << QStringList{u"load"_s,
                           u"start"_s,
                           u"right*4"_s,
                           u"answer  azt a kabátot  => tidied 'Azt a kabátot'; beep, box "
                           u"'Attention to capital letters!'; "
                           u"transcript 'Azt a kabátot kérem.|'; clear answer; sentence 'Kinek "
                           u"küldöd ' 'ez... a levél...' '?'"_s,
                           u"right*1"_s,
                           u"answer azt a buszt => tidied 'Azt a buszt'; beep, box 'Attention to capital letters!'; "_s +
                               ended}
            << QList<int>{6, 7, 0, 0};
        QTest::newRow("the base set ends with its seventh sentence, and Restart")
            << QStringList{u"load"_s, started, u"right*7 => "_s + ended, u"solution => -"_s,
                           started}
            << QList<int>{0, 0, 0, 1};
        QTest::newRow("Solution, Help and Char")
            << QStringList{u"load"_s,
                           u"solution => -"_s,
                           u"help => help; focus answer"_s,
                           started,
                           u"solution => solution 'azt a lányt'; focus answer"_s,
                           u"char => focus answer"_s}
            << QList<int>{0, 0, 0, 1};
        QTest::newRow("Plus and Base: the other set begins with Start")
            << QStringList{u"load"_s,
                           started,
                           u"plus => hint off; plus 'Base'; next off; start on; focus start"_s,
                           u"start => next on; default on; clear transcript; clear answer; "
                           u"sentence 'Ismered ' 'az... a lány...' ' ?'; focus answer; start "
                           u"off"_s,
                           u"right*24 => transcript 'Mivel nyitod ki  ezt az ajtót?|'; clear "
                           u"answer; sentence '' '' ''; default off; next off; beep, completed; "
                           u"start on; caption Restart; focus start"_s,
                           u"plus => hint on; plus 'Plus'; next off; start on; focus start"_s}
            << QList<int>{0, 24, 0, 0};
    }
    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, state);
        const FixedDraws draws({0.0});
        Drill drill;
        testing::playSteps(steps, [&drill](const QString& event) { return play(drill, event); });
        QCOMPARE((QList<int>{drill.solvedCount, drill.itemIndex, drill.plusMode,
                             drill.asking() ? 1 : 0}),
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
        QTest::newRow("ß has no single capital") << QStringLiteral("ßa") << QStringLiteral("ßa");
        QTest::newRow("dz digraph") << QStringLiteral("\u01C6a") << QStringLiteral("\u01C4a");
        QTest::newRow("Deseret letter")
            << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400x");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QString(QChar(0xD800));
    }
    void capitalizeFirst()
    {
        QFETCH(QString, text);
        QFETCH(QString, capitalized);
        QCOMPARE(zelmo::direct_object::capitalizeFirst(text), capitalized);
    }
};

QTEST_GUILESS_MAIN(DirectObjectDrillTest)
#include "test_direct_object_drill.moc"
