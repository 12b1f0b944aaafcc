// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears in the gap texts of exercises 2 and 3: the subject list by what it
// chooses, and what each step of a run says.
#include "accessible.h"
#include "gap_window_driver.h"
#include "gap_windows.h"
#include "spoken_events.h"

#include <QAbstractItemView>

using namespace zelmo;
using namespace zelmo::gap_text;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

QString spoken(QObject* object, QAccessible::Text kind)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(kind) : QString();
}

// What a screen reader says of one step, as Orca goes about it: what is announced before a box
// the step shows, "box", then the control the focus has come to, by its name and its
// description, and every notification after. A changed name or description is not read out
// (Orca is sent the control, not the words).
QStringList heardOf(SpokenEvents& heard, RecordingMessages& boxes,
                    const std::function<void()>& step)
{
    QWidget* before = QApplication::focusWidget();
    heard.clear();
    std::size_t boxAt = 0; // the events sent before the box
    bool boxed = false;
    boxes.whileOpen = [&](const RecordedMessage&) {
        boxAt = heard.events.size();
        boxed = true;
    };
    step();
    boxes.whileOpen = nullptr;
    QWidget* after = QApplication::focusWidget();
    QStringList said;
    const auto announcedIn = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (const QString words = SpokenEvents::announced(heard.events[i]); !words.isEmpty())
                said << u"announced "_s + words;
    };
    if (boxed) {
        announcedIn(0, boxAt);
        said << u"box"_s;
    }
    // The focus is heard where it comes to a control, or to the new node a control is read
    // again through.
    const bool readAgain = heard.sent(QAccessible::ObjectCreated, after);
    if (after && (after != before || readAgain) && heard.sent(QAccessible::Focus, after)) {
        // A control with no name is read by its text.
        const QString name = spoken(after, QAccessible::Name);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(after)->textInterface();
        const QString described = spoken(after, QAccessible::Description);
        said << u"focus "_s +
                    (name.isEmpty() && text ? u"["_s + text->text(0, text->characterCount()) + u']'
                                            : name) +
                    (described.isEmpty() ? QString() : u" / "_s + described);
    }
    announcedIn(boxAt, heard.events.size());
    return said;
}

// Does one thing of what a learner does: "start" (a click), "alt+s", "answer" (the focused gap
// retyped right, then Enter), "wrong" (retyped wrong, then Enter), "retype TEXT", "enter",
// "tab", "shift+tab", "click N" (gap N), "choose ITEM" (from the open list), "choose-twice ITEM"
// (the choice reported twice), "down" (on the closed list, which has the focus), "solution",
// "alt+h" (Help by its access key), "escape".
void act(GapDriver& d, const QString& action)
{
    const QString verb = action.section(u' ', 0, 0);
    const QString rest = action.section(u' ', 1);
    if (verb == u"start")
        d.start();
    else if (verb == u"alt+s") {
        QTest::keyClick(d.focus(), Qt::Key_S, Qt::AltModifier);
        settle();
    } else if (verb == u"answer")
        d.answerFocused();
    else if (verb == u"wrong") {
        d.retype(u"xyz"_s);
        d.enter();
    } else if (verb == u"retype")
        d.retype(keysFor(rest));
    else if (verb == u"enter")
        d.enter();
    else if (verb == u"tab")
        d.tab();
    else if (verb == u"shift+tab") {
        QTest::keyClick(d.focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
    } else if (verb == u"click")
        d.clickGap(rest.toInt());
    else if (verb == u"choose")
        d.choose(rest);
    else if (verb == u"choose-twice") { // as the open list reports a choice under a screen reader
        d.choose(rest);
        Q_EMIT d.subjects()->activated(d.subjects()->currentIndex());
        settle();
    } else if (verb == u"down") {
        d.subjects()->setFocus();
        settle();
        QTest::keyClick(d.subjects(), Qt::Key_Down);
        settle();
    } else if (verb == u"solution")
        d.click(u"Command4"_s);
    else if (verb == u"alt+h") {
        QTest::keyClick(d.focus(), Qt::Key_H, Qt::AltModifier);
        settle();
    } else if (verb == u"escape") {
        QTest::keyClick(d.focus(), Qt::Key_Escape);
        settle();
    } else
        QFAIL(qPrintable(u"unknown action "_s + action));
}

} // namespace

class SpokenGapsTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    // Each step of a run, with what a screen reader says of it.
    void eachStepIsHeardOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before"); // what the learner has done already
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("heard");
        const QString d2Gap1 = u"Gap 1, Én most Budapesten gap Egy szép kis lakást"_s;
        const QString d2Gap2 = u"Gap 2, Egy szép kis lakást gap A rádióban"_s;
        // Typed first, so that the step is the Enter alone: each accented letter typed is heard.
        QStringList lastTyped{u"start"_s};
        for (int i = 0; i < 8; ++i)
            lastTyped << u"answer"_s;
        lastTyped << u"retype üdvözlöm"_s;
        QTest::newRow("Start by its access key from the gap it opens")
            << u"d2"_s << QStringList{} << u"alt+s"_s
            << QStringList{u"announced "_s + d2Gap1 + u", lakik"_s};
        QTest::newRow("Start by a click, from another gap")
            << u"d2"_s << QStringList{u"click 3"_s} << u"start"_s
            << QStringList{u"focus "_s + d2Gap1};
        QTest::newRow("right, and on to the next gap")
            << u"d2"_s << QStringList{u"start"_s} << u"answer"_s
            << QStringList{u"focus "_s + d2Gap2 + u" / Gap 1 right, lakom."_s};
        // Accepted where the focus stays, the gap is read again: read only, with the words.
        QTest::newRow("right where the focus stays")
            << u"d2"_s << QStringList{u"choose Anna"_s, u"start"_s, u"click 1"_s} << u"enter"_s
            << QStringList{u"focus "_s + d2Gap2 + u" / Gap 2 right, bérel."_s};
        QTest::newRow("Enter in a gap already right")
            << u"d2"_s << QStringList{u"choose Anna"_s, u"start"_s, u"click 1"_s, u"enter"_s}
            << u"enter"_s << QStringList{u"announced Gap 2 already right, bérel."_s};
        QTest::newRow("right, told on leaving the gap")
            << u"d2"_s << QStringList{u"start"_s, u"retype lakom"_s} << u"tab"_s
            << QStringList{u"focus "_s + d2Gap2, u"announced Gap 1 right, lakom."_s};
        QTest::newRow("wrong: the box alone says so")
            << u"d2"_s << QStringList{u"start"_s} << u"wrong"_s << QStringList{u"box"_s};
        QTest::newRow("Solution: the box alone")
            << u"d2"_s << QStringList{u"start"_s} << u"solution"_s << QStringList{u"box"_s};
        // Start says the subject chosen, how to begin and how to choose again: the way to the
        // list that works in the window (in exercise 3 two pieces of the story follow the list).
        const auto chosen = [](const QString& subject, const QString& shiftTab = u"Shift+Tab"_s) {
            return u"focus Start / Subject, "_s + subject + u". Start, Alt+S, begins. "_s +
                   shiftTab + u" from gap 1 goes to the subject list, and Alt+Down opens it."_s;
        };
        QTest::newRow("a subject chosen from the open list")
            << u"d2"_s << QStringList{} << u"choose ti"_s << QStringList{chosen(u"ti"_s)};
        QTest::newRow("a subject the list reports twice")
            << u"d2"_s << QStringList{} << u"choose-twice mi"_s << QStringList{chosen(u"mi"_s)};
        QTest::newRow("a subject chosen by Down on the closed list")
            << u"d2"_s << QStringList{} << u"down"_s << QStringList{chosen(u"te"_s)};
        QTest::newRow("the last gap right")
            << u"d2"_s << lastTyped << u"enter"_s
            << QStringList{u"announced Gap 9 right, üdvözlöm."_s, u"box"_s, u"focus Restart"_s};
        QTest::newRow("d3 right, and on to the next gap")
            << u"d3"_s << QStringList{u"start"_s, u"retype meghívják"_s} << u"enter"_s
            << QStringList{u"focus Gap 2, a barátaikat vacsorára. Laci jól gap és nagyon / Gap 1 "
                           u"right, meghívják."_s};
        // Help's box leaves the focus on Help: the learner hears where the open gap is, and
        // Escape goes there.
        const QStringList secondOpen{u"start"_s, u"retype meghívják"_s, u"enter"_s, u"click 0"_s};
        QTest::newRow("d3 Help from a gap already right")
            << u"d3"_s << secondOpen << u"alt+h"_s
            << QStringList{u"box"_s, u"focus Help"_s,
                           u"announced Gap 2 waits for the answer. Escape returns there."_s};
        QTest::newRow("d3 Escape back to the open gap")
            << u"d3"_s << (secondOpen + QStringList{u"alt+h"_s}) << u"escape"_s
            << QStringList{u"focus Gap 2, a barátaikat vacsorára. Laci jól gap és nagyon"_s};
        QTest::newRow("d3 Escape before Start goes nowhere")
            << u"d3"_s << QStringList{u"alt+h"_s} << u"escape"_s << QStringList{};
        // The way to the list that gap 1 tells as the window opens; a piece of the story on the
        // way is read once, by its text.
        QTest::newRow("d2 Shift+Tab from gap 1 reaches the list")
            << u"d2"_s << QStringList{} << u"shift+tab"_s << QStringList{u"focus Subject"_s};
        QTest::newRow("d3 Shift+Tab from gap 1 reaches the story's end")
            << u"d3"_s << QStringList{} << u"shift+tab"_s << QStringList{u"focus [a halat.]"_s};
        QTest::newRow("d3 Shift+Tab three times from gap 1 reaches the list")
            << u"d3"_s << QStringList{u"shift+tab"_s, u"shift+tab"_s} << u"shift+tab"_s
            << QStringList{u"focus Subject"_s};
        QTest::newRow("d3 a subject chosen by Down on the closed list")
            << u"d3"_s << QStringList{} << u"down"_s
            << QStringList{chosen(u"Laci és én"_s, u"Shift+Tab pressed 3 times"_s)};
    }
    void eachStepIsHeardOnce()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        SpokenEvents events;
        GapDriver d(window);
        for (const QString& done : before)
            act(d, done);
        const QStringList said = heardOf(events, *messages, [&] { act(d, action); });
        QVERIFY2(said == heard, qPrintable(said.join(u" | "_s)));
    }

    // A locked gap says whether it waits for Start or is right; an open one says nothing more.
    // What a gap is told as the focus comes to it goes once it has been read.
    void lockedGapsSayWhy()
    {
        SpokenEvents events;
        GapDriver d(u"d3"_s);
        const auto descriptions = [&d] {
            QStringList said;
            for (int i = 0; i < 3; ++i)
                said << spoken(d.gap(i), QAccessible::Description);
            return said;
        };
        // Gap 1, where the focus comes as the window opens, says first who the text is about and
        // how to begin; once that has been read, it waits for Start like the others.
        QCOMPARE(descriptions().constFirst(),
                 u"Subject, Laci és Kati. Start, Alt+S, begins. Shift+Tab pressed 3 times from gap "
                 u"1 goes to the subject list, and Alt+Down opens it."_s);
        QTRY_COMPARE_WITH_TIMEOUT(
            descriptions(), (QStringList{u"not started"_s, u"not started"_s, u"not started"_s}),
            zelmo::announcementShownMs + 3000);
        d.start();
        QCOMPARE(descriptions(), (QStringList{QString(), QString(), QString()}));
        d.answerFocused();
        QCOMPARE(descriptions(),
                 (QStringList{u"right"_s, u"Gap 1 right, meghívják."_s, QString()}));
        QTRY_COMPARE_WITH_TIMEOUT(descriptions(), (QStringList{u"right"_s, QString(), QString()}),
                                  zelmo::announcementShownMs + 3000);
        d.clickGap(2);
        QCOMPARE(descriptions(), (QStringList{u"right"_s, QString(), QString()}));
        d.choose(u"Kati és én"_s);
        QCOMPARE(descriptions(),
                 (QStringList{u"not started"_s, u"not started"_s, u"not started"_s}));
    }

    // Words told to a control the focus has not reached yet wait for it: they are read with the
    // control's name on arrival, however long the focus takes (a window slow to open), and go once
    // that while has passed after the arrival.
    void toldWordsWaitForTheFocus()
    {
        SpokenEvents events;
        GapDriver d(u"d2"_s);
        d.start();
        QVERIFY(d.focus() != d.gap(2));
        const QString own = spoken(d.gap(2), QAccessible::Description);
        zelmo::tell(d.gap(2), u"Told before the focus came."_s);
        QTest::qWait(zelmo::announcementShownMs + 500);
        QCOMPARE(spoken(d.gap(2), QAccessible::Description), u"Told before the focus came."_s);
        d.clickGap(2);
        QCOMPARE(d.focus(), d.gap(2));
        QCOMPARE(spoken(d.gap(2), QAccessible::Description), u"Told before the focus came."_s);
        QTRY_COMPARE_WITH_TIMEOUT(spoken(d.gap(2), QAccessible::Description), own,
                                  zelmo::announcementShownMs + 3000);
    }

    // A gap accepted while it keeps the focus is read again through a new node, which says that
    // it is read only now and right.
    void anAcceptedGapIsReadAgainWhereItStays()
    {
        SpokenEvents events;
        GapDriver d(u"d2"_s);
        for (const QString& done : {u"choose Anna"_s, u"start"_s, u"click 1"_s})
            act(d, done);
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(d.gap(1));
        QVERIFY(!before->state().readOnly);
        const QAccessible::Id open = QAccessible::uniqueId(before);
        events.clear();
        d.enter();
        QCOMPARE(d.focus(), d.gap(1));
        QAccessibleInterface* after = QAccessible::queryAccessibleInterface(d.gap(1));
        QVERIFY(QAccessible::uniqueId(after) != open);
        QVERIFY(after->state().readOnly);
        QVERIFY(events.sent(QAccessible::Focus, d.gap(1)));
        QCOMPARE(after->text(QAccessible::Description), u"Gap 2 right, bérel."_s);
        QTRY_COMPARE_WITH_TIMEOUT(after->text(QAccessible::Description), u"right"_s,
                                  zelmo::announcementShownMs + 3000);
    }

    // The list is named by what it chooses, its chosen item is its value, and what drops down is
    // its one child.
    void theListSaysWhatItChooses_data() { addGapWindowRows(); }
    void theListSaysWhatItChooses()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        QComboBox* list = d.subjects();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(spoken->role(), QAccessible::ComboBox);
        QCOMPARE(spoken->text(QAccessible::Name), u"Subject"_s);
        QCOMPARE(spoken->text(QAccessible::Value), list->currentText());
        // A screen reader reads the value of a list that drops down as its text.
        QAccessibleTextInterface* shown = spoken->textInterface();
        QVERIFY(shown);
        QCOMPARE(shown->text(0, shown->characterCount()), list->currentText());
        // The item stands on the list's face, where a review of the window reads it.
        const QRect face(list->mapToGlobal(QPoint(0, 0)), list->size());
        const QRect first = shown->characterRect(0);
        QVERIFY(!first.isEmpty() && face.contains(first));
        QVERIFY(face.contains(shown->characterRect(shown->characterCount() - 1)));
        QCOMPARE(shown->offsetAtPoint(first.center()), 0);
        QCOMPARE(spoken->childCount(), 1);
        QCOMPARE(spoken->child(0)->object(), list->view());
        QCOMPARE(spoken->indexOfChild(spoken->child(0)), 0);
        QCOMPARE(spoken->child(0)->parent()->object(), list);
        d.choose(list->itemText(list->count() - 1));
        QCOMPARE(spoken->text(QAccessible::Value), list->itemText(list->count() - 1));
        QCOMPARE(shown->text(0, shown->characterCount()), list->itemText(list->count() - 1));
        QCOMPARE(spoken->text(QAccessible::Name), u"Subject"_s);
    }
};

QTEST_MAIN(SpokenGapsTest)
#include "test_spoken_gaps.moc"
