// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run of a gap text without any window: sequences of what the learner does, each step with
// what the run tells the window to show, and the state the run is left in.
#include "gap_run.h"
#include "run_steps.h"
#include "suffix_gap_text.h"
#include "verb_gap_text.h"

#include <QTest>

using namespace zelmo;
using namespace zelmo::gap_text;
using namespace Qt::StringLiterals;

namespace {

// Three gaps showing "a", "b" and "c"; subject S0 expects x0, x1, x2 and S1 y0, y1, y2.
const GapMaterial& threeGaps()
{
    static const GapMaterial material{
        .pieces = {{{0, 0, 100}, u"S0"_s}},
        .gaps = {{0, 0, 100}, {0, 0, 100}, {0, 0, 100}},
        .baseForms = {u"a"_s, u"b"_s, u"c"_s},
        .subjects = {{u"S0"_s, {u"x0"_s, u"x1"_s, u"x2"_s}, {{0, u"S0"_s}}, {}},
                     {u"S1"_s, {u"y0"_s, u"y1"_s, u"y2"_s}, {{0, u"S1"_s}}, {{0, u"(S1)"_s}}}},
        .firstSubject = 0,
    };
    return material;
}

QString range(int first, int last)
{
    return first == last ? QString::number(first) : u"%1-%2"_s.arg(first).arg(last);
}

// One line for an outcome, in the order the window applies it; "-" for nothing at all.
QString describe(const GapTextOutcome& outcome)
{
    QStringList parts;
    for (const PieceText& piece : outcome.pieces)
        parts << u"piece %1 '%2'"_s.arg(piece.piece).arg(piece.text);
    // Runs of neighbouring gaps that take the same look are one part.
    for (std::size_t i = 0; i < outcome.gaps.size(); ++i) {
        const GapTextOutcome::GapChange& change = outcome.gaps[i];
        if (change.look) {
            std::size_t last = i;
            while (last + 1 < outcome.gaps.size() && outcome.gaps[last + 1].look == change.look &&
                   outcome.gaps[last + 1].gap == outcome.gaps[last].gap + 1)
                ++last;
            const char* look = *change.look == GapTextOutcome::Look::Open     ? "open"
                               : *change.look == GapTextOutcome::Look::Solved ? "solved"
                                                                              : "waiting";
            parts << u"%1 %2"_s.arg(QLatin1String(look), range(change.gap, outcome.gaps[last].gap));
            i = last;
        } else if (change.text) {
            parts << u"tidy %1 '%2'"_s.arg(change.gap).arg(*change.text);
        } else if (change.caretToEnd) {
            parts << u"caret %1"_s.arg(change.gap);
        }
    }
    if (outcome.alreadyRight)
        parts << u"already right %1"_s.arg(*outcome.alreadyRight);
    if (outcome.message)
        parts << testing::describeMessage(outcome.message);
    if (outcome.phase)
        parts << testing::describePhase(*outcome.phase);
    if (outcome.nextEnabled)
        parts << testing::onOff(u"next"_s, *outcome.nextEnabled);
    if (outcome.focus == Focus::Entry)
        parts << u"focus gap %1"_s.arg(outcome.entry);
    else if (outcome.focus == Focus::Start)
        parts << u"focus start"_s;
    return testing::inOneLine(parts);
}

// One step: "event [argument] => outcome". Events: start, choose ITEM, key (a key goes down in a
// gap), click (in a gap), next TEXT (Enter, the current gap holding TEXT), enter N TEXT (gap N
// gets the focus, the gap being left holding TEXT), solution, help, char.
QString play(GapTextRun& run, const QString& event)
{
    const QString verb = event.section(u' ', 0, 0);
    if (const auto shown = testing::playCommon(run, verb, describe))
        return *shown;
    const QString rest = event.section(u' ', 1);
    if (verb == u"choose")
        return describe(run.chooseSubject(rest));
    if (verb == u"key") {
        run.keyDownInGap();
        return u"-"_s;
    }
    if (verb == u"click") {
        run.gapClickedAt();
        return u"-"_s;
    }
    if (verb == u"next")
        return describe(run.next(rest));
    if (verb == u"enter")
        return describe(run.gapEntered(rest.section(u' ', 0, 0).toInt(), rest.section(u' ', 1)));
    return u"unknown event "_s + event;
}

} // namespace

class GapRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("state"); // gapIndex, solvedCount, keyTyped, gapClicked

        const QString started = u"start => open 0-2; Start off; next on; focus gap 0"_s;
        // Start, and a key typed in gap 0.
        const QStringList typedIn0{started, u"enter 0 a => caret 0"_s, u"key => -"_s};
        // Gaps 0 and 1 answered on Enter, a key typed in gap 2.
        const QStringList twoSolved =
            typedIn0 +
            QStringList{
                u"next x0 => solved 0; focus gap 1"_s, u"enter 1 x0 => caret 1"_s, u"key => -"_s,
                u"next x1 => solved 1; focus gap 2"_s, u"enter 2 x1 => caret 2"_s, u"key => -"_s};
        // Gap 0 answered on Enter, then the learner clicks back into it from gap 1.
        const QStringList backInGap0 =
            typedIn0 + QStringList{u"next x0 => solved 0; focus gap 1"_s,
                                   u"enter 1 x0 => caret 1"_s, u"enter 0 b => caret 0"_s};
        QTest::newRow("load and Start")
            << QStringList{started, u"enter 0 a => caret 0"_s} << QList<int>{0, 0, 0, 1};
        QTest::newRow("right answers on Enter move on and complete")
            << twoSolved + QStringList{u"next x2 => solved 2; completed; Restart on; next off; "
                                       u"focus start"_s}
            << QList<int>{2, 3, 0, 0};
        QTest::newRow("the advance wraps to the lowest open gap")
            << QStringList{started,
                           u"enter 0 a => caret 0"_s,
                           u"enter 2 a => caret 2"_s,
                           u"key => -"_s,
                           u"next x2 => solved 2; focus gap 0"_s,
                           u"enter 0 x2 => caret 0"_s,
                           u"key => -"_s,
                           u"next x0 => solved 0; focus gap 1"_s}
            << QList<int>{1, 2, 0, 0};
        QTest::newRow("a wrong answer on Enter keeps the gap")
            << typedIn0 + QStringList{u"next zz => wrong answer; focus gap 0"_s}
            << QList<int>{0, 0, 0, 0};
        QTest::newRow("spaces shrink visibly, outer ones do not count")
            << typedIn0 + QStringList{u"next   x0  => tidy 0 ' x0 '; solved 0; focus gap 1"_s}
            << QList<int>{1, 1, 0, 0};
        QTest::newRow("leaving a typed gap tests it: right")
            << typedIn0 + QStringList{u"enter 2 x0 => solved 0; caret 2"_s}
            << QList<int>{2, 1, 0, 1};
        QTest::newRow("leaving a typed gap tests it: wrong, and the focus comes back")
            << typedIn0 + QStringList{u"enter 2 zz => caret 2; wrong answer; focus gap 0"_s,
                                      u"enter 0 c => caret 0"_s}
            << QList<int>{0, 0, 0, 1};
        QTest::newRow("the last gap accepted by clicking away")
            << twoSolved +
                   QStringList{u"click => -"_s,
                               u"enter 0 x2 => solved 2; caret 0; completed; Restart on; next "
                               u"off; focus start"_s,
                               u"solution => -"_s, u"next x0 => already right 0"_s}
            << QList<int>{0, 3, 0, 1};
        QTest::newRow("a key in a locked gap before Start answers nothing")
            << QStringList{u"key => -"_s, started, u"enter 0 a => caret 0"_s}
            << QList<int>{0, 0, 0, 1};
        QTest::newRow("before Start: nothing to test, no solution, help without focus")
            << QStringList{u"key => -"_s,     u"next a => -"_s, u"solution => -"_s,
                           u"help => help"_s, u"char => -"_s,   u"enter 1 a => caret 1"_s}
            << QList<int>{1, 0, 1, 0};
        QTest::newRow("keys in an accepted gap carry over to the next gap left")
            << backInGap0 +
                   QStringList{u"key => -"_s,
                               u"enter 1 x0 => caret 1"_s, // the locked gap 0 is not tested
                               u"enter 2 b => caret 2; wrong answer; focus gap 1"_s}
            << QList<int>{2, 1, 0, 1};
        QTest::newRow("Enter, Solution, Help and Char in a solved gap")
            << backInGap0 + QStringList{u"next x0 => already right 0"_s, u"solution => -"_s,
                                        u"help => help"_s, u"char => -"_s}
            << QList<int>{0, 1, 0, 1};
        QTest::newRow("Solution and Help in an open gap")
            << QStringList{started, u"enter 1 a => caret 1"_s,
                           u"solution => solution 'x1'; focus gap 1"_s,
                           u"help => help; focus gap 1"_s, u"char => focus gap 1"_s}
            << QList<int>{1, 0, 0, 1};
        QTest::newRow("a subject chosen in the middle of a run starts it afresh")
            << QStringList{started,
                           u"enter 0 a => caret 0"_s,
                           u"key => -"_s,
                           u"choose S1 => piece 0 'S1'; waiting 0-2; Start on; next off; "
                           u"focus start"_s,
                           u"start => piece 0 '(S1)'; open 0-2; Start off; next on; focus gap 0"_s,
                           u"enter 0 a => caret 0"_s,
                           u"solution => solution 'y0'; focus gap 0"_s}
            << QList<int>{0, 0, 0, 1};
        QTest::newRow("an item not in the list keeps the subject")
            << QStringList{u"choose nobody => waiting 0-2; Start on; next off; focus start"_s,
                           started, u"enter 0 a => caret 0"_s,
                           u"solution => solution 'x0'; focus gap 0"_s}
            << QList<int>{0, 0, 0, 1};
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, state);
        GapTextRun run(threeGaps());
        QCOMPARE(describe(run.load()), u"focus gap 0"_s);
        testing::playSteps(steps, [&run](const QString& event) { return play(run, event); });
        QCOMPARE((QList<int>{run.gapIndex(), run.solvedCount(), int(run.keyTyped()),
                             int(run.gapClicked())}),
                 state);
    }

    // Each gap waits for Start, is open, or is accepted; a subject chosen sets them all waiting.
    void looksOfTheGaps()
    {
        GapTextRun run(threeGaps());
        const auto looks = [&run] {
            QString shown;
            for (int gap = 0; gap <= run.lastGap() + 1; ++gap) {
                switch (run.lookOf(gap)) {
                case GapTextOutcome::Look::Waiting:
                    shown += u'w';
                    break;
                case GapTextOutcome::Look::Open:
                    shown += u'o';
                    break;
                case GapTextOutcome::Look::Solved:
                    shown += u's';
                    break;
                }
            }
            return shown;
        };
        run.load();
        QCOMPARE(looks(), u"wwww"_s); // the last is no gap of the text
        run.start();
        QCOMPARE(looks(), u"ooow"_s);
        run.next(u"x0"_s);
        QCOMPARE(looks(), u"soow"_s);
        QVERIFY(!run.gapOpen(0) && run.gapOpen(1));
        run.chooseSubject(u"S1"_s);
        QCOMPARE(looks(), u"wwww"_s);
    }

    // The last right answer completes the run the same way for both texts: when Next goes off
    // beside the completion box is the window's own ordering.
    void completionIsTheSameForBothTexts_data()
    {
        QTest::addColumn<int>("text");
        QTest::newRow("d2") << 0;
        QTest::newRow("d3") << 1;
    }
    void completionIsTheSameForBothTexts()
    {
        QFETCH(int, text);
        const GapMaterial& material = text == 0 ? verbGapText() : suffixGapText();
        GapTextRun run(material);
        run.load();
        run.start();
        const QStringList& forms = material.subjects[std::size_t(run.subjectIndex())].forms;
        for (int gap = 0; gap < run.lastGap(); ++gap)
            QCOMPARE(describe(run.next(forms.at(gap))).section(u"; "_s, 0, 0),
                     u"solved %1"_s.arg(gap));
        QCOMPARE(describe(run.next(forms.back())),
                 u"solved %1; completed; Restart on; next off; focus start"_s.arg(run.lastGap()));
        QVERIFY(!run.running());
    }

    // Every subject of both texts, each gap answered with its form on Enter, completes the run;
    // the expected form of each gap is kept as the run tested it.
    void everySubjectOfBothTextsCompletes_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("subject");
        const GapMaterial* texts[] = {&verbGapText(), &suffixGapText()};
        for (int t = 0; t < 2; ++t)
            for (std::size_t s = 0; s < texts[t]->subjects.size(); ++s)
                QTest::addRow("d%d %s", t + 2, qPrintable(texts[t]->subjects[s].item))
                    << t << int(s);
    }
    void everySubjectOfBothTextsCompletes()
    {
        QFETCH(int, text);
        QFETCH(int, subject);
        const GapMaterial& material = text == 0 ? verbGapText() : suffixGapText();
        GapTextRun run(material);
        run.load();
        run.chooseSubject(material.subjects[std::size_t(subject)].item);
        run.start();
        const QStringList& forms = material.subjects[std::size_t(subject)].forms;
        for (int gap = 0; gap <= run.lastGap(); ++gap) {
            QCOMPARE(run.gapIndex(), gap);
            const GapTextOutcome outcome = run.next(forms.at(gap));
            QCOMPARE(outcome.message.kind == Message::Kind::Complete, gap == run.lastGap());
            QVERIFY(!run.gapOpen(gap));
            QCOMPARE(run.expectedForm().at(gap), forms.at(gap));
        }
        QCOMPARE(run.solvedCount(), run.lastGap() + 1);
        QVERIFY(!run.running());
    }
};

QTEST_GUILESS_MAIN(GapRunTest)
#include "test_gap_run.moc"
