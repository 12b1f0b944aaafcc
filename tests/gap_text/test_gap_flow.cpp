// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gap-text flow of exercises 2 and 3 through real Qt events: testing a gap on Enter and on
// leaving it after typing, accepting, the advance and its wrap, the focus and click rules, the
// subject change, Solution, Help, Char, completion and Restart, and bad input.
#include "forms.h"
#include "gap_rules.h"
#include "gap_window_driver.h"
#include "gap_windows.h"
#include "suffix_gap_text.h"
#include "textbox.h"
#include "verb_gap_text.h"

#include <memory>

using namespace zelmo;
using namespace zelmo::gap_text;
using namespace Qt::StringLiterals;
using testing::GapDriver;
using testing::keysFor;
using testing::wrongBox;

namespace {

// What each window is tried with: its first subject, another one, and a gap whose verb as shown
// is already the form that a subject expects.
struct Scenario {
    const char* window;
    QString other;
    QString verbRightFor;
    int verbRightGap;
    const GapMaterial& (*material)();
};

const std::vector<Scenario>& scenarios()
{
    static const std::vector<Scenario> all{
        {"d2", u"te"_s, u"Anna"_s, 1, verbGapText},
        {"d3", u"Kati és én"_s, u"Laci és Kati"_s, 5, suffixGapText},
    };
    return all;
}

const QString gapTextHelp =
    u"Click the \"Start\" button and put your solution in any of the gaps. Then press the "
    "\"Enter\" key. Go on.\r\n\r\nIf you want to see how to type the special Hungarian "
    "characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want that "
    "information to desappear, click again."_s;
const QString completedText = u"You have completed the exercise. If you want to restart it, "
                              "click the \"Restart\" button."_s;

QString box(const QString& text) { return u"box:"_s + text; }

} // namespace

class GapFlowTest : public testing::WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void windows_data() { testing::addGapWindowRows(); }

    // Every subject's text typed with the accented-letter keys and Enter, gap after gap, to the
    // end: each form is accepted, and no advance ever tests the gap it moves to.
    void everySubjectCompletes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        for (const Scenario& s : scenarios())
            for (const GapSubject& subject : s.material().subjects)
                QTest::addRow("%s %s", s.window, qPrintable(subject.item))
                    << QString::fromLatin1(s.window) << subject.item;
    }
    void everySubjectCompletes()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        GapDriver d(window);
        d.choose(item);
        QCOMPARE(d.run().subjectIndex(), subjectOf(d.run().material(), item));
        d.start();
        QCOMPARE(d.focus(), d.gap(0));
        const int count = d.gapCount();
        for (int answered = 0; answered < count; ++answered) {
            QCOMPARE(d.run().gapIndex(), answered);
            QCOMPARE(d.focus(), d.gap(answered));
            const QString form = d.expected(answered);
            d.retype(keysFor(form));
            QCOMPARE(d.gap(answered)->text(), form);
            d.enter();
            QVERIFY(d.shownLocked(answered));
            QCOMPARE(d.run().solvedCount(), answered + 1);
            QCOMPARE(d.run().expectedForm().at(answered), form);
            QCOMPARE(d.run().keyTyped(), false);
        }
        QCOMPARE(messages->events, std::vector<QString>{box(completedText)});
        QCOMPARE(messages->last().style, MessageStyle::Critical);
        QCOMPARE(messages->last().caption, titleText());
        QPushButton* start = d.button(u"Command1"_s);
        QVERIFY(start->isEnabled());
        QCOMPARE(start->text(), u"&Restart"_s);
        QCOMPARE(d.focus(), start);
        QVERIFY(!d.button(u"Command2"_s)->isEnabled());
    }

    // After a right answer the advance skips the accepted gaps and wraps from the last to the
    // lowest open gap.
    void advanceSkipsAcceptedGapsAndWraps_data() { windows_data(); }
    void advanceSkipsAcceptedGapsAndWraps()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        const int last = d.gapCount() - 1;
        d.start();
        d.answerFocused(); // gap 0
        d.answerFocused(); // gap 1
        QCOMPARE(d.run().gapIndex(), 2);
        d.clickGap(last);
        d.answerFocused();
        QCOMPARE(d.focus(), d.gap(2));
        QCOMPARE(d.run().gapIndex(), 2);
        d.clickGap(last - 1);
        d.answerFocused();
        QCOMPARE(d.focus(), d.gap(2));
        QCOMPARE(d.run().solvedCount(), 4);
        QVERIFY(messages->events.empty());
    }

    // Typing in gap A and then going to gap B (by mouse or Tab) tests A. Right: A locks and the
    // focus stays in B. Wrong: the message comes once and the focus returns to A.
    void leavingATypedGapTestsIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<bool>("right");
        for (const Scenario& s : scenarios())
            for (const bool byTab : {false, true})
                for (const bool right : {true, false})
                    QTest::addRow("%s %s %s", s.window, byTab ? "tab" : "click",
                                  right ? "right" : "wrong")
                        << QString::fromLatin1(s.window) << byTab << right;
    }
    void leavingATypedGapTestsIt()
    {
        QFETCH(QString, window);
        QFETCH(bool, byTab);
        QFETCH(bool, right);
        GapDriver d(window);
        const int a = 2;
        const int b = byTab ? 3 : 5;
        d.start();
        d.clickGap(a);
        d.retype(right ? keysFor(d.expected(a)) : u"xyz"_s);
        if (byTab)
            d.tab();
        else
            d.clickGap(b);
        if (right) {
            QVERIFY(messages->events.empty());
            QVERIFY(d.shownLocked(a));
            QCOMPARE(d.run().solvedCount(), 1);
            QCOMPARE(d.focus(), d.gap(b));
            QCOMPARE(d.run().gapIndex(), b);
            QCOMPARE(d.gap(b)->selStart(), d.gap(b)->text().size()); // the caret at the end
        } else {
            QCOMPARE(messages->events, (std::vector<QString>{u"beep"_s, wrongBox()}));
            QCOMPARE(messages->last().style, MessageStyle::Exclamation);
            QCOMPARE(messages->last().caption, titleText());
            QVERIFY(!d.locked(a));
            QCOMPARE(d.gap(a)->text(), u"xyz"_s);
            QCOMPARE(d.focus(), d.gap(a));
            QCOMPARE(d.run().gapIndex(), a);
            QCOMPARE(d.run().solvedCount(), 0);
        }
        QCOMPARE(d.run().keyTyped(), false);
        QVERIFY(!d.locked(b));
        // Moving on without typing tests nothing more.
        messages->clear();
        d.clickGap(b == 5 ? 6 : 5);
        QVERIFY(messages->events.empty());
    }

    // Clicks from gap to gap faster than the event loop turns: the typed gap is tested once.
    void quickClicksTestTheTypedGapOnce_data() { windows_data(); }
    void quickClicksTestTheTypedGapOnce()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        d.start();
        d.clickGap(1);
        d.retype(u"q"_s);
        for (int index : {2, 3, 4}) {
            QWidget* area = d.gap(index)->viewport();
            QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
        }
        testing::settle();
        QCOMPARE(messages->events, (std::vector<QString>{u"beep"_s, wrongBox()}));
        QCOMPARE(d.focus(), d.gap(4));
        QCOMPARE(d.run().gapIndex(), 4);
        QVERIFY(!d.locked(1));
    }

    // A gap whose verb is already right, entered and confirmed without typing: it is accepted
    // and the focus stays on it; Enter and Solution there then do nothing.
    void enterWithoutTypingThenNothingOnTheLockedGap_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("gap");
        for (const Scenario& s : scenarios())
            QTest::newRow(s.window)
                << QString::fromLatin1(s.window) << s.verbRightFor << s.verbRightGap;
    }
    void enterWithoutTypingThenNothingOnTheLockedGap()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(int, gap);
        GapDriver d(window);
        d.choose(item);
        d.start();
        d.clickGap(gap);
        d.enter();
        QVERIFY(d.shownLocked(gap));
        QCOMPARE(d.focus(), d.gap(gap));
        QCOMPARE(d.run().gapIndex(), gap);
        QCOMPARE(d.run().solvedCount(), 1);
        d.enter();
        d.click(u"Command4"_s);
        QCOMPARE(d.run().solvedCount(), 1);
        QVERIFY(d.shownLocked(gap));
        QVERIFY(messages->events.empty());
    }

    // Spaces inside the gap shrink to one, visibly and whatever the outcome; outer spaces are
    // ignored; case, accents and every other character count; NFC on both sides; long pastes.
    void answersAndTheirSpaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("shown");
        const QString manySpaces(100000, u' ');
        const QString spacesThatFit(400, u' ');
        QTest::newRow("d2 outer spaces")
            << u"d2"_s << 0 << false << u"  lakom "_s << true << u" lakom "_s;
        QTest::newRow("d2 two words")
            << u"d2"_s << 5 << false << u"nem  ismerek"_s << true << u"nem ismerek"_s;
        QTest::newRow("d2 capital") << u"d2"_s << 0 << false << u"Lakom"_s << false << u"Lakom"_s;
        QTest::newRow("d2 accent") << u"d2"_s << 0 << false << u"lak=m"_s << false << u"lakóm"_s;
        QTest::newRow("d2 empty") << u"d2"_s << 0 << false << QString() << false << QString();
        QTest::newRow("d2 only spaces") << u"d2"_s << 0 << false << u"    "_s << false << u" "_s;
        QTest::newRow("d2 line break")
            << u"d2"_s << 0 << true << u"lakom\r\n"_s << true << u"lakom "_s;
        QTest::newRow("d2 line break inside")
            << u"d2"_s << 0 << true << u"la\nkom"_s << false << u"la kom"_s;
        QTest::newRow("d2 decomposed accent")
            << u"d2"_s << 1 << true << u"be\u0301relek"_s << true << u"be\u0301relek"_s;
        QTest::newRow("d2 long run of spaces")
            << u"d2"_s << 0 << true << u"lakom"_s + manySpaces << true << u"lakom "_s;
        QTest::newRow("d2 long text") << u"d2"_s << 0 << true << QString(100000, u'x') << false
                                      << QString(textBoxBound, u'x');
        QTest::newRow("d3 two words")
            << u"d3"_s << 11 << false << u" nem   szereti"_s << true << u" nem szereti"_s;
        QTest::newRow("d3 capital")
            << u"d3"_s << 0 << false << u"Meghívják"_s << false << u"Meghívják"_s;
        QTest::newRow("d3 sentence start")
            << u"d3"_s << 7 << false << u"le-lnek"_s << false << u"leülnek"_s;
        QTest::newRow("d3 long run of spaces")
            << u"d3"_s << 7 << true << spacesThatFit + u"Leülnek"_s + spacesThatFit << true
            << u" Leülnek "_s;
    }
    void answersAndTheirSpaces()
    {
        QFETCH(QString, window);
        QFETCH(int, gap);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(bool, right);
        QFETCH(QString, shown);
        GapDriver d(window);
        d.start();
        d.clickGap(gap);
        if (pasted) {
            d.paste(input);
            messages->clear(); // a paste cut at the bound beeps
        } else
            d.retype(keysFor(input));
        d.enter();
        QCOMPARE(d.gap(gap)->text(), shown);
        QCOMPARE(d.run().solvedCount(), right ? 1 : 0);
        if (right) {
            QVERIFY(d.shownLocked(gap));
            QVERIFY(messages->events.empty());
        } else {
            QVERIFY(!d.locked(gap));
            QCOMPARE(messages->events, (std::vector<QString>{u"beep"_s, wrongBox()}));
            QCOMPARE(d.focus(), d.gap(gap));
        }
    }

    void solutionShowsTheFullForm_data() { windows_data(); }
    void solutionShowsTheFullForm()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        d.start();
        d.clickGap(3);
        d.click(u"Command4"_s);
        QCOMPARE(messages->events,
                 std::vector<QString>{box(u"The correct solution is: "_s + d.expected(3))});
        QCOMPARE(messages->last().style, MessageStyle::Exclamation);
        QCOMPARE(messages->last().caption, titleText());
        QCOMPARE(d.focus(), d.gap(3));
        QCOMPARE(d.gap(3)->text(), d.run().material().baseForms.at(3));
        QVERIFY(!d.locked(3));
        QCOMPARE(d.run().solvedCount(), 0);
        QCOMPARE(d.run().expectedForm().at(3), d.expected(3));
    }

    // Typing in a gap and then pressing Solution, Help or Char, with the mouse or by its access
    // key: after the button's own work the focus returns to the gap, and its arrival tests the gap.
    void aButtonAfterTypingTestsTheGapOnReturn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("byAccessKey");
        for (const Scenario& s : scenarios())
            for (const char* button : {"Command4", "Command9", "Command10"})
                for (const bool right : {true, false})
                    for (const bool byKey : {false, true})
                        QTest::addRow("%s %s %s %s", s.window, button, right ? "right" : "wrong",
                                      byKey ? "Alt key" : "click")
                            << QString::fromLatin1(s.window) << QString::fromLatin1(button) << right
                            << byKey;
    }
    void aButtonAfterTypingTestsTheGapOnReturn()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, right);
        QFETCH(bool, byAccessKey);
        GapDriver d(window);
        d.start();
        d.clickGap(4);
        d.retype(right ? keysFor(d.expected(4)) : u"rossz"_s);
        if (byAccessKey) {
            const Qt::Key key = button == u"Command4"_s   ? Qt::Key_O
                                : button == u"Command9"_s ? Qt::Key_H
                                                          : Qt::Key_C;
            QTest::keyClick(d.focus(), key, Qt::AltModifier);
            testing::settle();
        } else {
            d.click(button);
        }
        std::vector<QString> expected;
        if (button == u"Command4"_s)
            expected.push_back(box(u"The correct solution is: "_s + d.expected(4)));
        else if (button == u"Command9"_s)
            expected.push_back(box(gapTextHelp));
        else
            QVERIFY(d.legend()->isVisible());
        if (!right) {
            expected.push_back(u"beep"_s);
            expected.push_back(wrongBox());
        }
        QCOMPARE(messages->events, expected);
        QCOMPARE(d.focus(), d.gap(4));
        QCOMPARE(d.run().gapIndex(), 4);
        QCOMPARE(d.locked(4), right);
        QCOMPARE(d.run().solvedCount(), right ? 1 : 0);
        QCOMPARE(d.run().keyTyped(), false);
    }

    // Before Start: Enter and Solution do nothing, Help shows its text, Char toggles the legend;
    // none of them moves the focus into a gap.
    void beforeStart_data() { windows_data(); }
    void beforeStart()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        QCOMPARE(d.focus(), d.gap(0));
        d.enter();
        QVERIFY(messages->events.empty());
        d.click(u"Command4"_s);
        QVERIFY(messages->events.empty());
        QCOMPARE(d.focus(), d.button(u"Command4"_s));
        d.click(u"Command9"_s);
        QCOMPARE(messages->events, std::vector<QString>{box(gapTextHelp)});
        QCOMPARE(messages->last().style, MessageStyle::Information);
        QCOMPARE(messages->last().caption, titleText());
        QCOMPARE(d.focus(), d.button(u"Command9"_s));
        d.click(u"Command10"_s);
        QVERIFY(d.legend()->isVisible());
        QCOMPARE(d.focus(), d.button(u"Command10"_s));
        d.click(u"Command10"_s);
        QVERIFY(d.legend()->isHidden());
        for (int i = 0; i < d.gapCount(); ++i)
            QVERIFY(d.locked(i));
        QCOMPARE(d.run().solvedCount(), 0);
    }

    // Keys in an accepted gap set keyTyped; the test of that locked gap on leaving it stops at
    // once and keeps keyTyped, so leaving the next gap tests that one although nothing was typed.
    void keysInALockedGapCarryOver_data() { windows_data(); }
    void keysInALockedGapCarryOver()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        d.start();
        d.answerFocused(); // gap 0 accepted, the focus in gap 1
        d.clickGap(0);
        d.type(u"k"_s);
        QCOMPARE(d.gap(0)->text(), d.expected(0));
        QCOMPARE(d.run().keyTyped(), true);
        d.clickGap(3);
        QVERIFY(messages->events.empty());
        QCOMPARE(d.run().keyTyped(), true);
        QCOMPARE(d.run().gapIndex(), 3);
        d.clickGap(6);
        // Gap 3 still shows its verb, which no subject takes as it is there.
        QCOMPARE(messages->events, (std::vector<QString>{u"beep"_s, wrongBox()}));
        QCOMPARE(d.focus(), d.gap(3));
        QCOMPARE(d.run().keyTyped(), false);
    }

    // Choosing a subject in the middle of a run (also the one already chosen) puts every gap
    // back, locked, on its verb; Next is off and Start has the focus. Typing left untested by
    // the change does not make the next Start test a gap.
    void subjectChangeInTheMiddleOfARun_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("same");
        for (const Scenario& s : scenarios())
            for (const bool same : {false, true})
                QTest::addRow("%s %s", s.window, same ? "same subject" : "other subject")
                    << QString::fromLatin1(s.window) << same;
    }
    void subjectChangeInTheMiddleOfARun()
    {
        QFETCH(QString, window);
        QFETCH(bool, same);
        GapDriver d(window);
        const GapMaterial& material = d.run().material();
        const auto s =
            std::find_if(scenarios().begin(), scenarios().end(), [&](const Scenario& each) {
                return window == QLatin1String(each.window);
            });
        const QString item = same ? d.subjects()->currentText() : s->other;
        d.start();
        d.answerFocused();
        d.answerFocused();
        d.type(u"abc"_s); // in gap 2, not tested yet
        QCOMPARE(d.run().keyTyped(), true);
        d.choose(item);
        QCOMPARE(d.run().subjectIndex(), subjectOf(material, item));
        QCOMPARE(d.run().solvedCount(), 0);
        QCOMPARE(d.run().keyTyped(), false);
        QCOMPARE(d.run().gapClicked(), false);
        for (int i = 0; i < d.gapCount(); ++i) {
            QVERIFY(d.locked(i));
            QVERIFY(d.shownOpen(i));
            QCOMPARE(d.gap(i)->text(), material.baseForms.at(i));
        }
        QPushButton* start = d.button(u"Command1"_s);
        QVERIFY(start->isEnabled());
        QCOMPARE(start->text(), u"&Start"_s);
        QCOMPARE(d.focus(), start);
        QVERIFY(!d.button(u"Command2"_s)->isEnabled());
        QVERIFY(messages->events.empty());
        d.start();
        QVERIFY(messages->events.empty());
        QCOMPARE(d.focus(), d.gap(0));
        for (int i = 0; i < d.gapCount(); ++i)
            QVERIFY(!d.locked(i) && d.shownOpen(i));
        d.answerFocused();
        QVERIFY(d.shownLocked(0));
        QVERIFY(messages->events.empty());
    }

    // A key that goes down in the locked gap 0 before Start is not an answer: Start's move into
    // gap 0 tests nothing.
    void aKeyBeforeStartIsForgotten_data() { windows_data(); }
    void aKeyBeforeStartIsForgotten()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        QCOMPARE(d.focus(), d.gap(0));
        d.type(u"x"_s);
        QCOMPARE(d.run().keyTyped(), true);
        QCOMPARE(d.gap(0)->text(), d.run().material().baseForms.at(0));
        d.clickGap(2); // and into another locked gap, so that Start really moves the focus
        d.start();
        QVERIFY(messages->events.empty());
        QCOMPARE(d.focus(), d.gap(0));
        QVERIFY(!d.locked(0));
        QCOMPARE(d.run().keyTyped(), false);
        QCOMPARE(d.run().solvedCount(), 0);
    }

    // The last gap accepted by clicking away from it: the focus is on Restart by the time the
    // arrival is handled, and gapIndex still names a gap (the one clicked), so Solution, Help
    // and Char afterwards work on a real, locked gap.
    void lastGapAcceptedByClickingAway_data() { windows_data(); }
    void lastGapAcceptedByClickingAway()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        const int last = d.gapCount() - 1;
        d.start();
        for (int i = 0; i < last; ++i)
            d.answerFocused();
        QCOMPARE(d.focus(), d.gap(last));
        d.retype(keysFor(d.expected(last)));
        d.clickGap(1);
        QCOMPARE(messages->events, std::vector<QString>{box(completedText)});
        QCOMPARE(d.focus(), d.button(u"Command1"_s));
        QCOMPARE(d.run().gapIndex(), 1);
        messages->clear();
        d.click(u"Command4"_s);
        QVERIFY(messages->events.empty());
        d.click(u"Command9"_s);
        QCOMPARE(messages->events, std::vector<QString>{box(gapTextHelp)});
        QCOMPARE(d.focus(), d.button(u"Command9"_s));
        d.click(u"Command10"_s);
        QVERIFY(d.legend()->isVisible());
        QCOMPARE(d.focus(), d.button(u"Command10"_s));
        QCOMPARE(d.run().gapIndex(), 1);
        QCOMPARE(d.run().solvedCount(), last + 1);
    }

    // Enter on the focused Restart reopens every gap on its verb for the same subject.
    void restartReopensTheText_data() { windows_data(); }
    void restartReopensTheText()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        d.start();
        QStringList pieces;
        for (std::size_t i = 0; i < d.run().material().pieces.size(); ++i)
            pieces << d.piece(int(i))->text();
        for (int i = 0; i < d.gapCount(); ++i)
            d.answerFocused();
        messages->clear();
        d.enter(); // Restart has the focus
        QVERIFY(messages->events.empty());
        QCOMPARE(d.run().solvedCount(), 0);
        QVERIFY(!d.button(u"Command1"_s)->isEnabled());
        QVERIFY(d.button(u"Command2"_s)->isEnabled());
        QCOMPARE(d.focus(), d.gap(0));
        for (int i = 0; i < d.gapCount(); ++i) {
            QVERIFY(!d.locked(i) && d.shownOpen(i));
            QCOMPARE(d.gap(i)->text(), d.run().material().baseForms.at(i));
        }
        for (std::size_t i = 0; i < d.run().material().pieces.size(); ++i)
            QCOMPARE(d.piece(int(i))->text(), pieces.at(qsizetype(i)));
        d.answerFocused();
        QCOMPARE(d.run().solvedCount(), 1);
        QVERIFY(messages->events.empty());
    }

    // Closing the window through its frame, in any state, unloads it without a message.
    void closingInAnyState_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("answered"); // -1: not started
        QTest::addColumn<bool>("typing");
        for (const Scenario& s : scenarios()) {
            const QString w = QString::fromLatin1(s.window);
            QTest::addRow("%s not started", s.window) << w << -1 << false;
            QTest::addRow("%s running, typing", s.window) << w << 2 << true;
            QTest::addRow("%s complete", s.window) << w << 99 << false;
        }
    }
    void closingInAnyState()
    {
        QFETCH(QString, window);
        QFETCH(int, answered);
        QFETCH(bool, typing);
        GapDriver d(window);
        if (answered >= 0) {
            d.start();
            for (int i = 0; i < std::min(answered, d.gapCount()); ++i)
                d.answerFocused();
        }
        if (typing)
            d.type(u"abc"_s);
        messages->clear();
        d.window->close();
        testing::settle();
        QVERIFY(!forms().find(window));
        QVERIFY(messages->events.empty());
    }
};

QTEST_MAIN(GapFlowTest)
#include "test_gap_flow.moc"
