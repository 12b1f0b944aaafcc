// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill of exercise 1 without its window: the banks at Start, the pruning for one person,
// the draw under the position rules, checking and scoring, whole runs to their end.
#include "drill.h"
#include "fixed_draws.h"

#include <QTest>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>

using namespace zelmo;
using namespace zelmo::conjugation;
using zelmo::testing::FixedDraws;

namespace {

// What a run produced, gathered so that callers can compare the counts: as many distinct positions
// as items means that no verb came twice.
struct RunResult {
    int items = 0;
    std::set<int> positions;
    std::set<std::pair<int, int>> pairs; // (position, person)
    std::vector<RightAnswer> logged;
};

// Answers every item right at the first attempt until the run ends.
RunResult answerAllRight(ConjugationDrill& drill, bool mixed)
{
    RunResult result;
    // The cap makes a run that would never end stop at 1000 items, where the callers' comparison
    // of the count fails instead of the test hanging.
    while (drill.kovetkezo(0, drill.highestPosition(), mixed) && result.items < 1000) {
        ++result.items;
        result.positions.insert(drill.itemIndex());
        result.pairs.insert({drill.itemIndex(), drill.person()});
        // The leading space imitates an answer typed after the verb, which contr() accepts. If an
        // answer is refused, the item is already counted but not logged, so items and
        // logged.size() differ.
        if (!drill.contr(QLatin1Char(' ') + drill.solution()))
            break;
        // Must follow a right answer: it books the item, which takes the verb out of the bank, and
        // returns the entry for the log. Without it kovetkezo() could offer the same verb again.
        result.logged.push_back(drill.tovabb());
    }
    return result;
}

} // namespace

// Every test builds its own drill, so nothing carries over between them. The order of calls is the
// same throughout: usePlusMode() and setPerson() first, then start(), which loads the bank and
// sets the target, then kovetkezo(), contr() and tovabb() for each item.
class ConjugationDrillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In the standard bank the target is 21 less the pruned positions, so person 4 with four of
    // them gets 17. The extended target falls by the same 2 or 4, from 38 to 36 or 34, yet every
    // position there keeps its verb.
    void startLoadsAndPrunes_data()
    {
        QTest::addColumn<int>("plusMode");
        QTest::addColumn<int>("person"); // 0: all persons mixed
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("undrawable");
        QTest::newRow("standard 1a-f") << 0 << 0 << 21 << QList<int>{};
        QTest::newRow("standard 1a") << 0 << 1 << 21 << QList<int>{};
        QTest::newRow("standard 1b") << 0 << 2 << 21 << QList<int>{};
        QTest::newRow("standard 1c") << 0 << 3 << 19 << QList<int>{7, 15};
        QTest::newRow("standard 1d") << 0 << 4 << 17 << QList<int>{2, 3, 7, 15};
        QTest::newRow("standard 1e") << 0 << 5 << 19 << QList<int>{7, 15};
        QTest::newRow("standard 1f") << 0 << 6 << 19 << QList<int>{7, 15};
        QTest::newRow("extended 1a-f") << 1 << 0 << 38 << QList<int>{};
        QTest::newRow("extended 1b") << 1 << 2 << 38 << QList<int>{};
        QTest::newRow("extended 1c") << 1 << 3 << 36 << QList<int>{};
        QTest::newRow("extended 1d") << 1 << 4 << 34 << QList<int>{};
        QTest::newRow("extended 1f") << 1 << 6 << 36 << QList<int>{};
    }
    void startLoadsAndPrunes()
    {
        QFETCH(int, plusMode);
        QFETCH(int, person);
        QFETCH(int, target);
        QFETCH(QList<int>, undrawable);
        ConjugationDrill drill;
        if (plusMode == 1)
            drill.usePlusMode();
        // Has to come before start(), which prunes for the person chosen at that moment.
        drill.setPerson(person);
        drill.start(person == 0);
        QCOMPARE(drill.targetCount(), target);
        for (int position = 0; position <= drill.highestPosition(); ++position) {
            // Checks both directions: a listed position must have lost its verb, and one not
            // listed must still have it.
            QCOMPARE(drill.bank().drawable(position), !undrawable.contains(position));
            // Pruning empties the verb only; the code stays.
            QVERIFY(!drill.bank().code(position).isEmpty());
        }
    }

    // The positions with person rules hold the verbs whose suffixes would double their last
    // consonant in the standard bank.
    void restrictedPositionsHoldTheirVerbs()
    {
        ConjugationDrill drill;
        drill.start(true);
        QCOMPARE(drill.bank().verb(2), QStringLiteral("keres"));
        QCOMPARE(drill.bank().verb(3), QStringLiteral("főz"));
        QCOMPARE(drill.bank().verb(7), QStringLiteral("olvas"));
        QCOMPARE(drill.bank().verb(15), QStringLiteral("hoz"));
        // The same positions hold other verbs in the extended bank, and the new mode takes effect
        // with the next start().
        drill.usePlusMode();
        drill.start(true);
        QCOMPARE(drill.bank().verb(2), QStringLiteral("fizet"));
        QCOMPARE(drill.bank().verb(3), QStringLiteral("kér"));
        QCOMPARE(drill.bank().verb(7), QStringLiteral("gépel"));
        QCOMPARE(drill.bank().verb(15), QStringLiteral("akar"));
    }

    void standardItemsNeverDoubleAConsonant()
    {
        ConjugationDrill drill;
        drill.start(true);
        for (int position = 0; position <= drill.highestPosition(); ++position) {
            for (int person = firstPerson; person <= lastPerson; ++person) {
                // Leaves out the pairs the drill does not draw. Position 7, olvas, would give
                // olvassa with its double s for person 3, for example.
                if (!mayBeDrawn(position, person))
                    continue;
                const QString form =
                    conjugate(drill.bank().verb(position), drill.bank().code(position), person);
                QVERIFY2(!form.contains(QStringLiteral("ss")) &&
                             !form.contains(QStringLiteral("zz")),
                         qPrintable(form));
            }
        }
    }

    // Loading the standard bank after an extended run writes positions 0-20 only; a standard
    // run never draws beyond them.
    void standardBankLeavesTheRestOfTheExtendedOne()
    {
        ConjugationDrill drill;
        drill.usePlusMode();
        drill.start(true);
        // Leaves plus mode, so the start() that follows loads the standard bank over the first 21
        // positions.
        drill.change();
        drill.start(true);
        QCOMPARE(drill.bank().verb(20), QStringLiteral("mutat"));
        QCOMPARE(drill.bank().verb(21), QStringLiteral("mond"));
        QCOMPARE(drill.bank().verb(37), QStringLiteral("vezet"));
        const RunResult run = answerAllRight(drill, true);
        QCOMPARE(run.items, 21);
        // The set is sorted, so its last element is the highest position drawn. Reading it is
        // valid because the count just checked proves that the set is not empty.
        QCOMPARE(*run.positions.rbegin(), 20);
    }

    // Every eligible item owns an equal share of the generator's range: the draw is uniform.
    void drawIsUniformOverEligibleItems_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("eligible");
        // 21 verbs times 6 persons make 126 pairs. Positions 2 and 3 are barred for person 4,
        // which takes off 2, and positions 7 and 15 for the four persons 3 to 6, which takes off
        // 8, leaving 116.
        QTest::newRow("mixed") << 0 << 21 * 6 - 2 - 4 * 2;
        QTest::newRow("mi") << 4 << 17;
        QTest::newRow("te") << 2 << 21;
    }
    void drawIsUniformOverEligibleItems()
    {
        QFETCH(int, person);
        QFETCH(int, eligible);
        std::set<std::pair<int, int>> reached;
        // Cuts the range from 0 to 1 into as many equal shares as there are eligible items and
        // probes each at its start, middle and near its end. For person 4 and share 3 the draws
        // are 3/17, 3.5/17 and 3.999/17, and all three must reach the same item.
        for (int share = 0; share < eligible; ++share) {
            for (double within : {0.0, 0.5, 0.999}) {
                FixedDraws draws({(share + within) / eligible});
                // A new drill for every probe, so that each draw is made from the full set of
                // eligible items.
                ConjugationDrill drill;
                drill.setPerson(person);
                drill.start(person == 0);
                QVERIFY(drill.kovetkezo(0, 20, person == 0));
                QVERIFY(mayBeDrawn(drill.itemIndex(), drill.person()));
                QVERIFY(person == 0 || drill.person() == person);
                reached.insert({drill.itemIndex(), drill.person()});
            }
            // Each share must add exactly one new pair. Two items within one share would make the
            // set too large, and an item that owns two shares would leave it too small.
            QCOMPARE(int(reached.size()), share + 1);
        }
    }

    // Whole runs answered right: every drawable verb once, never a forbidden pair, then the
    // end; with a generator stuck at either end of its range too.
    void wholeRunEnds_data()
    {
        QTest::addColumn<int>("plusMode");
        QTest::addColumn<int>("person");
        QTest::addColumn<double>("stuckAt"); // negative: the clock-seeded generator
        QTest::addColumn<int>("items");
        for (int plusMode : {0, 1}) {
            for (int person = 0; person <= 6; ++person) {
                // Person 4 loses four positions and persons 3, 5 and 6 lose two. Persons 1 and 2
                // lose none, and neither does the mixed run, 0, where a verb counts once whichever
                // person it is drawn with.
                const int items = plusMode == 0 ? (person == 4   ? 17
                                                   : person >= 3 ? 19
                                                                 : 21)
                                                : (person == 4   ? 34
                                                   : person >= 3 ? 36
                                                                 : 38);
                // 0.0 keeps picking at the lower end of what is left and 0.9999999 at the upper
                // end, where a rounding slip would reach past the last eligible item.
                for (double stuck : {-1.0, 0.0, 0.9999999}) {
                    const QByteArray name = QByteArray(plusMode ? "extended " : "standard ") +
                                            QByteArray::number(person) +
                                            " r=" + QByteArray::number(stuck);
                    QTest::newRow(name.constData()) << plusMode << person << stuck << items;
                }
            }
        }
    }
    void wholeRunEnds()
    {
        QFETCH(int, plusMode);
        QFETCH(int, person);
        QFETCH(double, stuckAt);
        QFETCH(int, items);
        // Stays empty for the negative value, so the drill keeps its own generator. Declared
        // outside the if so that the fixed draws last for the whole run.
        std::optional<FixedDraws> draws;
        if (stuckAt >= 0)
            draws.emplace(std::vector<double>{stuckAt});
        ConjugationDrill drill;
        if (plusMode == 1)
            drill.usePlusMode();
        drill.setPerson(person);
        drill.start(person == 0);
        const RunResult run = answerAllRight(drill, person == 0);
        QCOMPARE(run.items, items);
        // With as many distinct positions as items, no verb was asked twice.
        QCOMPARE(int(run.positions.size()), items);
        QCOMPARE(drill.correctCount(), items);
        // Needed for the extended bank above all: its barred positions keep their verbs, so only
        // the draw itself can keep them out.
        for (const auto& [position, drawnPerson] : run.pairs) {
            QVERIFY(mayBeDrawn(position, drawnPerson));
            QVERIFY(person == 0 || drawnPerson == person);
        }
        QCOMPARE(int(run.logged.size()), items);
        QVERIFY(std::none_of(run.logged.begin(), run.logged.end(),
                             [](const RightAnswer& right) { return right.afterWrongTry; }));
    }

    void wrongThenRightIsAnErrorAndNotUsedUp()
    {
        // A draw of 0.0 takes the first eligible item, which is position 0, and does so again when
        // the verb is asked a second time.
        FixedDraws draws({0.0});
        ConjugationDrill drill;
        drill.setPerson(1);
        drill.start(false);
        QVERIFY(drill.kovetkezo(0, 20, false));
        QCOMPARE(drill.verb(), QStringLiteral("ismer"));
        QVERIFY(!drill.contr(QStringLiteral(" ismerek")));
        // contr() only reports whether the answer is right. The wrong try is recorded by this
        // separate call.
        drill.rossz();
        QVERIFY(!drill.contr(QStringLiteral("Ismerem")));
        drill.rossz();
        QVERIFY(drill.contr(QStringLiteral("  ismerem  ")));
        // Two wrong tries still make one error, because the item is counted here and not at each
        // try. The call also clears the error flag and leaves the verb in the bank.
        QCOMPARE(drill.tovabb(), (RightAnswer{QStringLiteral("ismerem"), true}));
        QCOMPARE(drill.errorCount(), 1);
        QCOMPARE(drill.correctCount(), 0);
        QCOMPARE(drill.errorFlag(), false);
        QVERIFY(drill.bank().drawable(0));
        // The same verb comes again, and now counts.
        QVERIFY(drill.kovetkezo(0, 20, false));
        QCOMPARE(drill.itemIndex(), 0);
        QVERIFY(drill.contr(QStringLiteral("ismerem")));
        QCOMPARE(drill.tovabb(), (RightAnswer{QStringLiteral("ismerem"), false}));
        QCOMPARE(drill.correctCount(), 1);
        QVERIFY(!drill.bank().drawable(0));
    }

    void answerComparison_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("after the verb") << QStringLiteral(" főzöm") << true;
        QTest::newRow("trailing spaces") << QStringLiteral("főzöm   ") << true;
        // An o followed by U+030B is the decomposed spelling of ő. Some input methods produce it,
        // and it looks the same on screen, so it has to count as right.
        QTest::newRow("combining double acute") << QStringLiteral("fo\u030Bzöm") << true;
        QTest::newRow("capital") << QStringLiteral("Főzöm") << false;
        QTest::newRow("full stop") << QStringLiteral("főzöm.") << false;
        // Only spaces are forgiven at the ends. A line break or a tab makes the answer wrong, so
        // trimming all white space would break this row and the next.
        QTest::newRow("line break") << QStringLiteral("főzöm\n") << false;
        QTest::newRow("tab") << QStringLiteral("főzöm\t") << false;
        QTest::newRow("look-alike õ") << QStringLiteral("fõzöm") << false;
        QTest::newRow("space inside") << QStringLiteral("fő zöm") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces") << QStringLiteral("    ") << false;
        QTest::newRow("long") << QString(100000, QLatin1Char('x')) << false;
    }
    void answerComparison()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // The middle of share 3 out of the 21 that person 1 has, counted from 0, so the item is
        // position 3, főz.
        FixedDraws draws({3.5 / 21});
        ConjugationDrill drill;
        drill.setPerson(1);
        drill.start(false);
        QVERIFY(drill.kovetkezo(0, 20, false));
        QCOMPARE(drill.solution(), QStringLiteral("főzöm"));
        QCOMPARE(drill.contr(typed), right);
    }

    // Start, Restart and a new choice never inherit a pending error.
    void newRunClearsPendingError()
    {
        ConjugationDrill drill;
        drill.start(true);
        QVERIFY(drill.kovetkezo(0, 20, true));
        drill.rossz();
        drill.start(true);
        QCOMPARE(drill.errorFlag(), false);
        // Sets the flag again with no item drawn in this run, so that change() is tested on its
        // own and not helped by the start() above.
        drill.rossz();
        drill.change();
        QCOMPARE(drill.errorFlag(), false);
        QCOMPARE(drill.plusMode(), false);
        // Without a loaded bank there is nothing to reach. The next start() sets the target anew.
        QCOMPARE(drill.targetCount(), 0);
    }

    // Should the range drawn from hold nothing more before the target is reached, the run ends
    // instead of drawing for ever.
    void nothingLeftToDrawEndsTheRun()
    {
        ConjugationDrill drill;
        drill.setPerson(4);
        drill.start(false);
        QCOMPARE(drill.targetCount(), 17);
        int items = 0;
        // Asks for positions 0 to 5 only, so the verbs run out long before the target of 17. The
        // cap catches a draw that never gives up.
        while (drill.kovetkezo(0, 5, false) && items < 1000) {
            QVERIFY(drill.contr(drill.solution()));
            drill.tovabb();
            ++items;
        }
        // Positions 0-5 but 2 and 3, which mi is never drawn with.
        QCOMPARE(items, 4);
        // Shows that the run ended for want of verbs and not because the target was reached.
        // Asking once more must give the same answer.
        QVERIFY(drill.correctCount() < drill.targetCount());
        QVERIFY(!drill.kovetkezo(0, 5, false));
    }
};

// The drill needs no window, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(ConjugationDrillTest)
#include "test_conjugation_drill.moc"
