// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 4 as the learner meets it: the window d4 driven through real key presses and clicks.
// Answers are typed with the accented-letter keys (' for á, ; for é ...), Enter presses Next.
#include "accent_keys.h"
#include "d4_texts.h"
#include "d4_window.h"
#include "direct_object_items.h"
#include "fixed_windows.h"
#include "forms.h"
#include "keys.h"
#include "random_source.h"
#include "shared.h"
#include "textbox.h"
#include "units.h"
#include "window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <random>

using namespace zelmo;
using zelmo::direct_object::D4Window;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;
namespace items4 = zelmo::direct_object;

namespace {

// The expected texts are compared character for character, so any change to the window's wording,
// spacing or quotation marks has to be repeated in these constants.
const QString wrongText =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString capitalWarning = QStringLiteral("Attention to capital letters!");
const QString accomplished =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click "
                   "the\"Restart\" button.");

// Events are recorded as strings: a sound as "beep", a message box as "box:" followed by its text.
// One list can then check both the content and the order, as in "beep", "box:Attention to capital
// letters!".
QString box(const QString& text) { return QStringLiteral("box:") + text; }

} // namespace

// Qt Test calls each private slot as a test and runs it once per row of the slot with the same
// name plus "_data". Each of these runs gets a newly opened window from init(), but the test
// object and its message recorder live through them all, so what a test leaves in the recorder has
// to be cleared. The helpers at the end read the window through its control names and drive it
// through key and mouse events.
class D4WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }

    // Runs before each test function and each data row. The hook is dropped before the window
    // opens because the one left by an earlier test captured that test's local variables by
    // reference. The second clear() discards whatever opening the window recorded, so tests start
    // from an empty event list.
    void init()
    {
        messages.clear();
        messages.whileOpen = nullptr;
        window = openWindow(QStringLiteral("d4"));
        QVERIFY(window);
        messages.clear();
    }

    // Passing an empty function takes back the generator that some tests install; otherwise a
    // fixed sequence would reach the next test. The window pointer is cleared after the reset so
    // that nothing uses it before init() opens another window.
    void cleanup()
    {
        setRandomGenerator({});
        resetWindows();
        window = nullptr;
    }

    // Each row names a control and gives its caption, place, enabled state and visibility just
    // after opening. Next is disabled because no question is open yet, 4 because it is this
    // exercise's own number, and the legend is the one control here that starts hidden.
    void controlsAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Start") << "Command1"
                               << "&Start" << twips(0, 0, 1215, 495) << true << true;
        QTest::newRow("Solution") << "Command8"
                                  << "So&lution" << twips(1200, 0, 1215, 495) << true << true;
        QTest::newRow("Help") << "Command4"
                              << "&Help" << twips(2400, 0, 1215, 495) << true << true;
        QTest::newRow("Next") << "Command2"
                              << "&Next" << twips(4080, 4440, 1215, 495) << false << true;
        QTest::newRow("1") << "Command5"
                           << "&1" << twips(6840, 0, 615, 495) << true << true;
        QTest::newRow("2") << "Command6"
                           << "&2" << twips(7440, 0, 615, 495) << true << true;
        QTest::newRow("3") << "Command7"
                           << "&3" << twips(8040, 0, 615, 495) << true << true;
        QTest::newRow("4, this exercise") << "Command10"
                                          << "&4" << twips(8640, 0, 615, 495) << false << true;
        // The caption has an accelerator mark only until the first click: after switching to Base
        // and back it reads "Plus" without the ampersand, as plusSwitchesTheSetForTheNextStart()
        // expects.
        QTest::newRow("Plus") << "Plus"
                              << "&Plus" << twips(8160, 4920, 975, 495) << true << true;
        QTest::newRow("task") << "Label2"
                              << "4. Put in the right form of the direct object."
                              << twips(240, 600, 5535, 375) << true << true;
        QTest::newRow("hint") << "Label1"
                              << "If you want to practise with an extended variant of the "
                                 "selected exercise, click the \"Plus\" button."
                              << twips(3120, 4920, 5055, 615) << true << true;
        QTest::newRow("cue") << "Label3"
                             << "" << twips(3240, 3480, 3135, 375) << true << true;
        QTest::newRow("transcript") << "Text4"
                                    << "" << twips(240, 960, 8775, 2295) << true << true;
        QTest::newRow("beginning") << "Text2"
                                   << "" << twips(120, 3960, 3135, 405) << true << true;
        QTest::newRow("answer") << "Text1"
                                << "" << twips(3240, 3960, 3135, 405) << true << true;
        QTest::newRow("ending") << "Text3"
                                << "" << twips(6360, 3960, 2775, 405) << true << true;
        // The expected text is the shared legendText constant, so a change to the legend needs no
        // change here. The legend stays hidden until Command9 is pressed.
        QTest::newRow("legend") << "Label5" << legendText << twips(960, 5520, 8175, 375) << true
                                << false;
    }
    // The caption is read in a way that depends on the widget's class. The last branch uses the
    // cast to TextBox without a check, so a row may name only a push button, a label or a text
    // box.
    void controlsAsStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QWidget* widget = control(window, name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->isEnabled(), enabled);
        QCOMPARE(widget->isVisible(), visible);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<TextBox*>(widget)->text(), caption);
    }

    // Checks the properties that the table of controls has no columns for: colours, fonts, scroll
    // bar, locking and alignment. The transcript is unlocked, so the learner can write in it,
    // while the beginning and the ending of the sentence are locked.
    void looksAsStored()
    {
        auto* transcript = control<TextBox>(window, QStringLiteral("Text4"));
        QCOMPARE(transcript->backColor(), vbColor(0x00C0FFC0));
        QCOMPARE(transcript->fontSize(), 12.0);
        QCOMPARE(transcript->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!transcript->locked());
        QVERIFY(control<TextBox>(window, QStringLiteral("Text3"))->locked());
        QVERIFY(control<TextBox>(window, QStringLiteral("Text2"))->locked());
        // Text2 is aligned right and the answer is centred, so the beginning of the sentence ends
        // next to the gap where the learner types.
        QCOMPARE(control<TextBox>(window, QStringLiteral("Text2"))
                     ->document()
                     ->defaultTextOption()
                     .alignment(),
                 Qt::AlignRight);
        QCOMPARE(answerBox()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
        QCOMPARE(answerBox()->backColor(), QColor(Qt::white));
        QCOMPARE(answerBox()->foreColor(), QColor(Qt::black));
        auto* hint = control<QLabel>(window, QStringLiteral("Label1"));
        QCOMPARE(hint->palette().color(QPalette::WindowText), vbColor(0x00C0FFFF));
        QCOMPARE(hint->palette().color(QPalette::Window), vbColor(0x00400000));
        QCOMPARE(hint->font().pointSizeF(), 9.75);
        for (const char* white : {"Label2", "Label3", "Label4"})
            QCOMPARE(control<QLabel>(window, QLatin1String(white))
                         ->palette()
                         .color(QPalette::WindowText),
                     QColor(Qt::white));
        // The background picture lies under every control and covers the window.
        QWidget* background = window->client()->findChild<QWidget*>(QStringLiteral("background"));
        QVERIFY(background);
        QCOMPARE(background->geometry(), window->client()->rect());
        // Qt stacks sibling widgets in the order of the parent's child list, the first one lowest.
        // Index 0 therefore proves that no control is hidden behind the picture.
        QCOMPARE(window->client()->children().indexOf(background), 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("  Zelmo! ---  13. lecke: 4."));
    }

    // Next is the default button from the moment of opening, though it is disabled. Enter in the
    // answer box must therefore have no effect, while Enter on the focused Start button must press
    // Start and not the default button.
    void opensIdleWithTheFocusOnStart()
    {
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QCOMPARE(window->defaultButton(), button("Command2"));
        // Enter in the answer box presses nothing while no question is open.
        QTest::mouseClick(answerBox()->viewport(), Qt::LeftButton);
        // The click before this goes to the viewport because a scrolling text widget receives its
        // mouse events there. An empty event list and an empty beginning then show that neither an
        // answer check nor a run was started.
        QTest::keyClick(answerBox(), Qt::Key_Return);
        settle();
        QVERIFY(messages.events.empty());
        QCOMPARE(beginning(), QString());
        // Enter on the focused Start button starts the base run.
        button("Command1")->setFocus();
        QTest::keyClick(button("Command1"), Qt::Key_Return);
        settle();
        QCOMPARE(beginning(), QStringLiteral("Ismered "));
    }

    // Each list repeats its first control at the end, so the test also proves that the tab chain
    // closes. Twelve names mean eleven Tab presses. The transcript Text4 and the ending Text3 are
    // not in the chain.
    void tabOrder_data()
    {
        QTest::addColumn<bool>("asking");
        QTest::addColumn<QStringList>("order");
        // Disabled buttons are passed over: Next before Start, Start while asking, the own number.
        QTest::newRow("idle") << false << QStringList{u"Text2"_s,    u"Text1"_s,    u"Command1"_s,
                                                      u"Command8"_s, u"Command4"_s, u"Command3"_s,
                                                      u"Command5"_s, u"Command6"_s, u"Command7"_s,
                                                      u"Plus"_s,     u"Command9"_s, u"Text2"_s};
        QTest::newRow("asking") << true << QStringList{u"Text2"_s,    u"Text1"_s,    u"Command2"_s,
                                                       u"Command8"_s, u"Command4"_s, u"Command3"_s,
                                                       u"Command5"_s, u"Command6"_s, u"Command7"_s,
                                                       u"Plus"_s,     u"Command9"_s, u"Text2"_s};
    }
    // Walks the chain with real Tab presses and records the name of whichever widget has the focus
    // after each one. The key goes to the current focus widget, so the test also fails if a text
    // box swallows Tab as a character.
    void tabOrder()
    {
        QFETCH(bool, asking);
        QFETCH(QStringList, order);
        if (asking)
            clickStart();
        // Starting a run puts the focus on the answer box, so the walk has to be set back to the
        // first expected control after clickStart(), not before it.
        control<QWidget>(window, order.first())->setFocus();
        settle();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    // Follows the smallest full cycle: Start shows item 0, a right answer writes its sentence to
    // the transcript and shows item 1 with an empty, focused answer box.
    void startShowsTheFirstItemAndAnAnswerTheNext()
    {
        clickStart();
        QCOMPARE(beginning(), QStringLiteral("Ismered "));
        QCOMPARE(cue(), QStringLiteral("az... a lány..."));
        // The run's first ending is shown with one extra space, " ?" for the stored "?". That
        // space is not carried into the transcript, where the line reads "Ismered azt a lányt?".
        QCOMPARE(ending(), QStringLiteral(" ?"));
        QCOMPARE(QApplication::focusWidget(), answerBox());
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());

        answer(QStringLiteral("azt a lányt"));
        QVERIFY(messages.events.empty());
        QCOMPARE(transcriptLines(), QStringList{u"Ismered azt a lányt?"_s});
        QCOMPARE(beginning(), QStringLiteral("Nem szeretem "));
        QCOMPARE(cue(), QStringLiteral("ez... a bor..."));
        QCOMPARE(ending(), QStringLiteral("."));
        QCOMPARE(answerBox()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), answerBox());
    }

    // Answers the base set from start to end and checks the state in which the finished run leaves
    // the window. The loop bound is inclusive because baseSetLast is an index: items 0 to 6 give
    // seven sentences.
    void aWholeBaseRunThroughTheAccentKeys()
    {
        clickStart();
        QStringList expected;
        for (int i = 0; i <= items4::baseSetLast; ++i) {
            QCOMPARE(cue(), items4::items[i].cue.toString());
            // Clearing before each answer means that after the loop the list holds only what the
            // last answer caused, which is the beep and the closing box.
            messages.clear();
            answer(items4::items[i].key.toString());
            // The last item is left out here for two reasons: its answer does bring up a message,
            // and its transcript line has a different form, which is added after the loop.
            if (i < items4::baseSetLast) {
                QVERIFY2(messages.events.empty(), qPrintable(QString::number(i)));
                expected << items4::items[i].start.toString() + items4::items[i].key.toString() +
                                items4::items[i].end.toString();
            }
        }
        // The closing line has one space more after the (here empty) beginning.
        expected << QStringLiteral(" Azt a buszt várom.");
        QCOMPARE(transcriptLines(), expected);
        QCOMPARE(messages.events,
                 (std::vector<QString>{QStringLiteral("beep"), box(accomplished)}));
        QCOMPARE(messages.last().style, MessageStyle::Critical);
        QCOMPARE(messages.last().caption, titleText());

        QCOMPARE(button("Command1")->text(), QStringLiteral("&Restart"));
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QVERIFY(!button("Command2")->isEnabled());
        // At the end of a run no button is the default any more, unlike after opening, when the
        // disabled Next still is. Enter in the answer box then has no button to press.
        QCOMPARE(window->defaultButton(), nullptr);
        QCOMPARE(answerBox()->text(), QString());
        QCOMPARE(beginning(), QString());
        QCOMPARE(ending(), QString());
        QCOMPARE(cue(), QString());
        // The transcript shows its newest line.
        auto* transcript = control<TextBox>(window, QStringLiteral("Text4"));
        // Qt's characterCount() also counts the closing paragraph separator, so one less is the
        // last position a cursor can take. With the cursor there, the view follows the end of the
        // text.
        QCOMPARE(transcript->textCursor().position(), transcript->document()->characterCount() - 1);

        // Enter in the answer box does nothing now.
        messages.clear();
        answerBox()->setFocus();
        settle();
        answer(QStringLiteral("x"));
        QVERIFY(messages.events.empty());
        QCOMPARE(transcriptLines().size(), expected.size());
    }

    // Rows marked right leave the box empty, the others give the text that remains for correction.
    // Case, accents and punctuation count, while the number of spaces does not.
    void answersToTheFirstItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("left"); // what stays in the box after a wrong answer
        QTest::newRow("right") << "azt a lányt" << true << "";
        QTest::newRow("spaces everywhere") << "   azt   a  lányt  " << true << "";
        QTest::newRow("capital") << "Azt a lányt" << false << "Azt a lányt";
        QTest::newRow("plain a") << "azt a lanyt" << false << "azt a lanyt";
        QTest::newRow("with ?") << "azt a lányt?" << false << "azt a lányt?";
        // A rejected answer is put back with each run of spaces cut to one, also at the end: "azt
        // a   lanyt  " becomes "azt a lanyt " and keeps a single closing space.
        QTest::newRow("spaces shrink visibly") << "azt    a   lanyt  " << false << "azt a lanyt ";
        QTest::newRow("empty") << "" << false << "";
    }
    // A right answer must pass without any message. A wrong one must beep before its box opens,
    // keep the same item on screen and write nothing to the transcript.
    void answersToTheFirstItem()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, left);
        clickStart();
        answer(typed);
        if (right) {
            QVERIFY(messages.events.empty());
            QCOMPARE(transcriptLines(), QStringList{u"Ismered azt a lányt?"_s});
            QCOMPARE(beginning(), QStringLiteral("Nem szeretem "));
            return;
        }
        QCOMPARE(messages.events, (std::vector<QString>{QStringLiteral("beep"), box(wrongText)}));
        QCOMPARE(messages.last().style, MessageStyle::Exclamation);
        QCOMPARE(messages.last().caption, titleText());
        QCOMPARE(answerBox()->text(), left);
        QCOMPARE(beginning(), QStringLiteral("Ismered "));
        QCOMPARE(transcriptLines(), QStringList());
        // Corrected, the same item is accepted.
        messages.clear();
        // The rejected text is still in the box and answer() types after what is there, so without
        // this the correction would be appended to the mistake.
        answerBox()->clear();
        answer(QStringLiteral("azt a lányt"));
        QVERIFY(messages.events.empty());
        QCOMPARE(transcriptLines().size(), 1);
    }

    // Covers an item whose answer starts the sentence. A small first letter brings a warning but
    // is still accepted. Empty input, bare spaces and an answer starting with a digit have no
    // letter to raise, so they go straight to the wrong-answer box.
    void theCapitalLetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("left");
        const QString warned = box(capitalWarning);
        const QString wrong = box(wrongText);
        QTest::newRow("item 4, lower case")
            << "azt a kabátot" << QStringList{u"beep"_s, warned} << "";
        QTest::newRow("item 4, spaces around")
            << "   azt a kabátot  " << QStringList{u"beep"_s, warned} << "";
        QTest::newRow("item 4, already capital") << "Azt a kabátot" << QStringList{} << "";
        QTest::newRow("item 4, empty") << "" << QStringList{u"beep"_s, wrong} << "";
        // Bare spaces leave an empty box on this item, while on an item with a beginning one space
        // remains, as the row "100 000 spaces" further down shows.
        QTest::newRow("item 4, only spaces") << "     " << QStringList{u"beep"_s, wrong} << "";
        QTest::newRow("item 4, no capital form")
            << "1 kabát" << QStringList{u"beep"_s, wrong} << "1 kabát";
    }
    // Works through items 0 to 3 to reach item 4, then gives the typed answer and compares the
    // full list of events. Acceptance is derived from the absence of the wrong-answer box, since a
    // capital warning alone does not reject an answer.
    void theCapitalLetter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, events);
        QFETCH(QString, left);
        clickStart();
        // Item 4 has no beginning: the answer begins the sentence.
        const int item = 4;
        for (int i = 0; i < item; ++i)
            answer(items4::items[i].key.toString());
        QCOMPARE(beginning(), QString());
        QCOMPARE(cue(), QStringLiteral("Az... a kabát..."));
        messages.clear();
        // The box as the learner sees it while the warning is open.
        QStringList shownWithWarning;
        // The hook runs while a message box counts as open, which is the only moment to see
        // whether the answer was already corrected on screen. It captures a local list by
        // reference, so it must not be called after this test; init() removes it.
        messages.whileOpen = [&](const RecordedMessage& message) {
            if (message.text == capitalWarning)
                shownWithWarning << answerBox()->text();
        };
        answer(typed);
        // The recorder keeps a std::vector while the data column holds a QStringList, so the
        // events are copied into the column's type before they are compared.
        QCOMPARE(QStringList(messages.events.begin(), messages.events.end()), events);
        if (events.contains(box(capitalWarning))) {
            QCOMPARE(messages.boxes.front().style, MessageStyle::Exclamation);
            QCOMPARE(messages.boxes.front().caption, titleText());
            // Accepted, it was the key; rejected, it stays in the box.
            QCOMPARE(shownWithWarning,
                     QStringList{left.isEmpty() ? items4::items[item].key.toString() : left});
        }
        QCOMPARE(answerBox()->text(), left);
        const bool accepted = !events.contains(box(wrongText));
        // Four sentences are in the transcript before this answer. Acceptance makes five,
        // rejection leaves four.
        QCOMPARE(transcriptLines().size(), accepted ? item + 1 : item);
        if (accepted)
            QCOMPARE(transcriptLines().last(), QStringLiteral("Azt a kabátot kérem."));
    }

    // A sentence as the transcript takes it: whole, with one more space after the beginning in
    // the line that ends a run; and the ending of a run's first sentence one space further right.
    void sentenceTexts_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("firstEnding");
        QTest::newRow("0") << 0 << QStringLiteral("Ismered azt a lányt?\r\n")
                           << QStringLiteral("Ismered  azt a lányt?\r\n") << QStringLiteral(" ?");
        // With an empty beginning the extra space of the closing line comes first in the line. The
        // ending has two spaces, one of its own from " várom." and one for being the first item of
        // a run.
        QTest::newRow("6, gap first")
            << 6 << QStringLiteral("Azt a buszt várom.\r\n")
            << QStringLiteral(" Azt a buszt várom.\r\n") << QStringLiteral("  várom.");
        QTest::newRow("17") << 17 << QStringLiteral("Jól értitek ezt a leckét?\r\n")
                            << QStringLiteral("Jól értitek  ezt a leckét?\r\n")
                            << QStringLiteral(" ?");
    }
    // The second argument of transcriptLine() selects the form that closes a run, that of
    // shownEnding() the form that opens one.
    void sentenceTexts()
    {
        QFETCH(int, item);
        QFETCH(QString, line);
        QFETCH(QString, closing);
        QFETCH(QString, firstEnding);
        const items4::Item& sentence = items4::items[std::size_t(item)];
        QCOMPARE(items4::texts::transcriptLine(sentence, false), line);
        QCOMPARE(items4::texts::transcriptLine(sentence, true), closing);
        QCOMPARE(items4::texts::shownEnding(sentence, true), firstEnding);
        // Dropping the first character of the opening form must give the normal ending, so " ?"
        // becomes "?" and "  várom." becomes " várom.". This holds the difference to exactly one
        // space.
        QCOMPARE(items4::texts::shownEnding(sentence, false), firstEnding.mid(1));
    }

    void aRunAndItsRestart_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::newRow("base") << false;
        QTest::newRow("extended") << true;
    }
    // Plays two runs in the same window, once with each set. The base set must come in stored
    // order, the extended one in another order, and either way each item is asked once.
    void aRunAndItsRestart()
    {
        QFETCH(bool, extended);
        // The seed is fixed so that the order repeats from one test run to the next. The engine is
        // held by a shared pointer because the function object may be copied, and copies must go
        // on drawing from one sequence instead of each repeating it.
        auto engine = std::make_shared<std::mt19937>(20261222);
        setRandomGenerator(
            [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); });
        if (extended) {
            QTest::mouseClick(button("Plus"), Qt::LeftButton);
            settle();
            QCOMPARE(button("Plus")->text(), QStringLiteral("Base"));
        }
        // itemCount is a number of items but baseSetLast is an index, hence the added one: index 6
        // means 7 items.
        const int count = extended ? items4::itemCount : items4::baseSetLast + 1;
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(button("Command1")->text(),
                     run == 0 ? QStringLiteral("&Start") : QStringLiteral("&Restart"));
            clickStart();
            QList<int> asked;
            for (int n = 0; n < count; ++n) {
                // Extended items come in an order the test does not know, so it finds out from the
                // screen which item is asked and then answers with that item's key.
                const int item = itemOnScreen();
                QVERIFY2(item >= 0, qPrintable(cue()));
                asked << item;
                // The ending of the first item of a run stands one space further right.
                QCOMPARE(ending(), (n == 0 ? QStringLiteral(" ") : QString()) +
                                       items4::items[item].end.toString());
                answer(items4::items[item].key.toString());
            }
            // Sorting the asked indexes and comparing them with 0, 1, 2 up to count - 1 catches a
            // repeated item and a skipped one in a single check. The unsorted list is kept for the
            // check of the order.
            QList<int> sorted = asked;
            std::sort(sorted.begin(), sorted.end());
            QList<int> all(count);
            std::iota(all.begin(), all.end(), 0);
            QCOMPARE(sorted, all); // each item exactly once
            if (!extended)
                QCOMPARE(asked, all); // in order
            else
                QVERIFY(asked != all);
            // This also holds after the second run, so Restart must have emptied the transcript;
            // otherwise twice as many lines would be there.
            QCOMPARE(transcriptLines().size(), count);
            const items4::Item& last = items4::items[asked.last()];
            QCOMPARE(transcriptLines().last(), last.start.toString() + QLatin1Char(' ') +
                                                   last.key.toString() + last.end.toString());
            // Messages are not cleared between the runs, so the count must be 1 after the first
            // and 2 after the second. A wrong-answer box at any point would make it too high.
            QCOMPARE(messages.boxes.size(), std::size_t(run + 1));
            QCOMPARE(messages.last().text, accomplished);
        }
    }

    // Two clicks lead back to the base set, with the hint hidden only in between. The caption
    // names the set that the next click selects, so "Base" is shown while the extended set is
    // active.
    void plusSwitchesTheSetForTheNextStart()
    {
        QPushButton* plus = button("Plus");
        auto* hint = control<QLabel>(window, QStringLiteral("Label1"));
        QTest::mouseClick(plus, Qt::LeftButton);
        settle();
        QCOMPARE(plus->text(), QStringLiteral("Base"));
        QVERIFY(hint->isHidden());
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QTest::mouseClick(plus, Qt::LeftButton);
        settle();
        QCOMPARE(plus->text(), QStringLiteral("Plus"));
        QVERIFY(hint->isVisible());
        clickStart();
        QCOMPARE(beginning(), QStringLiteral("Ismered "));
        QCOMPARE(ending(), QStringLiteral(" ?"));
    }

    // Once a run has been finished, switching the set in either direction keeps the caption at
    // Restart. A run broken off by Plus goes back to "&Start" instead, as plusDuringARunStopsIt()
    // checks.
    void plusAfterARunLeavesRestart()
    {
        clickStart();
        for (int i = 0; i <= items4::baseSetLast; ++i)
            answer(items4::items[i].key.toString());
        for (const char* caption : {"Base", "Plus"}) {
            QTest::mouseClick(button("Plus"), Qt::LeftButton);
            settle();
            QCOMPARE(button("Plus")->text(), QLatin1String(caption));
            QCOMPARE(button("Command1")->text(), QStringLiteral("&Restart"));
            QVERIFY(button("Command1")->isEnabled());
            QCOMPARE(QApplication::focusWidget(), button("Command1"));
        }
    }

    // What the learner sees while a box is open, and after it has closed: what stands under a
    // box comes first, Start and the focus after it.
    void whatStandsUnderEachBox_data()
    {
        QTest::addColumn<int>("answered"); // items of the base run answered before
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown"); // while each box is open, then after the step
        const QString asking = u"Next on, default; Start off"_s;
        QTest::newRow("wrong") << 0 << u"azt  a lany"_s
                               << QStringList{
                                      u"answer 'azt a lany'; cue 'az... a lány...'; 0 lines; "_s +
                                          asking + u"; focus Text1"_s,
                                      u"answer 'azt a lany'; cue 'az... a lány...'; 0 lines; "_s +
                                          asking + u"; focus Text1"_s};
        // The typed text is sent as raw keys without keysFor(), so the apostrophe itself stands
        // for á. While the warning is open the box already shows the capital A, and the item has
        // not moved on yet.
        QTest::newRow("capitals, then right")
            << 4 << u"azt a kab'tot"_s
            << QStringList{u"answer 'Azt a kabátot'; cue 'Az... a kabát...'; 4 lines; "_s + asking +
                               u"; focus Text1"_s,
                           u"answer ''; cue 'ez... a levél...'; 5 lines; "_s + asking +
                               u"; focus Text1"_s};
        // The middle entry fixes the order at the end of a run: when the closing box opens, the
        // sentence is written and Next is off, but Start is still off and the focus still in
        // Text1. Only after the box has closed does Restart come on and take the focus.
        QTest::newRow("capitals, then complete")
            << 6 << u"azt a buszt"_s
            << QStringList{u"answer 'Azt a buszt'; cue 'Az... a busz...'; 6 lines; "_s + asking +
                               u"; focus Text1"_s,
                           u"answer ''; cue ''; 7 lines; Next off, no default; Start off; focus "
                           u"Text1"_s,
                           u"answer ''; cue ''; 7 lines; Next off, no default; Start on, "
                           u"&Restart; focus Command1"_s};
    }
    // Takes a picture of the screen from inside each open box and one more when the step is over,
    // then compares the whole sequence. A change in the order of the window's updates shows up
    // here even if the final state stays the same.
    void whatStandsUnderEachBox()
    {
        QFETCH(int, answered);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        clickStart();
        for (int i = 0; i < answered; ++i)
            answer(items4::items[i].key.toString());
        QStringList seen;
        // The hook is set after the leading answers, so the recorded sequence covers only the step
        // being tested.
        messages.whileOpen = [&](const RecordedMessage&) { seen << onScreen(); };
        QTest::keyClicks(answerBox(), typed);
        QTest::keyClick(answerBox(), Qt::Key_Return);
        settle();
        seen << onScreen();
        QCOMPARE(seen, shown);
    }

    // Switching the set in the middle of a run ends it without a message. The test then goes
    // through a partly answered extended run and back, to prove that asked items are not
    // remembered from one run to the next.
    void plusDuringARunStopsIt()
    {
        // A constant 0 makes the extended run's choice predictable, so items 0, 1 and 2 can be
        // expected in turn below.
        setRandomGenerator([] { return 0.0; }); // always the first item not yet asked
        clickStart();
        answer(QStringLiteral("azt a lányt"));
        QTest::mouseClick(button("Plus"), Qt::LeftButton);
        settle();
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        // The item on screen and the transcript stay; Enter in the answer box does nothing.
        QCOMPARE(beginning(), QStringLiteral("Nem szeretem "));
        QCOMPARE(transcriptLines().size(), 1);
        answerBox()->setFocus();
        settle();
        // This is the right answer to the item still on screen. With the question open it would
        // add a second line, so the unchanged count shows that the run has really stopped.
        answer(QStringLiteral("ezt a bort"));
        QVERIFY(messages.events.empty());
        QCOMPARE(transcriptLines().size(), 1);

        // The extended run marks what it asked; back in the base set every cue is there again.
        clickStart();
        QVERIFY(transcriptLines().isEmpty());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(itemOnScreen(), i);
            answer(items4::items[i].key.toString());
        }
        // Breaks off the extended run after items 0 to 2 and returns to the base set. The loop
        // that follows would miss those three cues if their marks were kept.
        QTest::mouseClick(button("Plus"), Qt::LeftButton);
        settle();
        clickStart();
        for (int i = 0; i <= items4::baseSetLast; ++i) {
            QCOMPARE(cue(), items4::items[i].cue.toString());
            answer(items4::items[i].key.toString());
        }
        QCOMPARE(messages.last().text, accomplished);
    }

    // The state column selects how far the window is taken before Solution is pressed. An empty
    // second column means that no box may open, which covers the times before, between and after
    // runs.
    void solutionOnlyWhileAQuestionIsOpen_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown"); // empty: Solution does nothing
        QTest::newRow("before Start") << "idle"
                                      << "";
        QTest::newRow("first item") << "asking"
                                    << "The correct solution is: azt a lányt";
        QTest::newRow("second item") << "second"
                                     << "The correct solution is: ezt a bort";
        QTest::newRow("after Plus") << "plus"
                                    << "";
        QTest::newRow("after the run") << "finished"
                                       << "";
    }
    // Brings the window into the named state, leaves a half-typed answer in the box and presses
    // Solution. With a question open the focus returns to the answer box, otherwise it stays on
    // the button that was clicked.
    void solutionOnlyWhileAQuestionIsOpen()
    {
        QFETCH(QString, state);
        QFETCH(QString, shown);
        if (state != QStringLiteral("idle"))
            clickStart();
        if (state == QStringLiteral("second"))
            answer(QStringLiteral("azt a lányt"));
        if (state == QStringLiteral("plus"))
            QTest::mouseClick(button("Plus"), Qt::LeftButton);
        if (state == QStringLiteral("finished"))
            for (int i = 0; i <= items4::baseSetLast; ++i)
                answer(items4::items[i].key.toString());
        settle();
        // The keys are sent straight to the answer box, whatever has the focus. The text is there
        // to show that Solution neither replaces nor clears it.
        QTest::keyClicks(answerBox(), QStringLiteral("az"));
        const QStringList before = transcriptLines();
        // The way to the "finished" state already recorded the closing box, so the list has to be
        // emptied before the click that is being tested.
        messages.clear();
        QTest::mouseClick(button("Command8"), Qt::LeftButton);
        settle();
        if (shown.isEmpty()) {
            QVERIFY(messages.events.empty());
            QCOMPARE(QApplication::focusWidget(), button("Command8"));
        } else {
            QCOMPARE(messages.events, std::vector<QString>{box(shown)});
            QCOMPARE(messages.last().style, MessageStyle::Information);
            QCOMPARE(messages.last().caption, titleText());
            QCOMPARE(QApplication::focusWidget(), answerBox());
        }
        // The solution neither fills the box nor counts as an answer.
        QCOMPARE(answerBox()->text(), QStringLiteral("az"));
        QCOMPARE(transcriptLines(), before);
    }

    // Help is pressed here with no run started, and the focus still goes to the answer box. It
    // opens an information box without a beep, unlike the boxes for a wrong answer, a small first
    // letter or a finished run.
    void helpShowsHowAndReturnsToTheAnswer()
    {
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        settle();
        QCOMPARE(messages.boxes.size(), std::size_t(1));
        QCOMPARE(messages.last().text,
                 QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then "
                                "press the \"Enter\" key. Go on.\r\n\r\nIf you want to see how to "
                                "type the special Hungarian characters (á, é etc.) on an English "
                                "keyboard, click the \"Char\" button. If you want that "
                                "information to desappear, click again."));
        QCOMPARE(messages.last().style, MessageStyle::Information);
        QCOMPARE(messages.last().caption, titleText());
        QCOMPARE(messages.beeps, 0);
        QCOMPARE(QApplication::focusWidget(), answerBox());
    }

    // Command9 switches the legend, so the first press must show it and the second hide it. The
    // focus goes to the answer box both times, even though no question is open.
    void charAlwaysReturnsToTheAnswer()
    {
        auto* legend = control<QLabel>(window, QStringLiteral("Label5"));
        for (bool shown : {true, false}) {
            QTest::mouseClick(button("Command9"), Qt::LeftButton);
            settle();
            QCOMPARE(legend->isVisible(), shown);
            QCOMPARE(QApplication::focusWidget(), answerBox());
        }
    }

    // The beginning of the sentence is material: typing there, mapped keys or not, changes
    // nothing, and the answer is still judged against the sentence as shown.
    void onlyTheAnswerBoxTakesTyping()
    {
        clickStart();
        auto* text2 = control<TextBox>(window, QStringLiteral("Text2"));
        text2->setFocus();
        settle();
        // The string mixes mapped keys with the plain x, because a mapped key could be inserted by
        // a different route than an ordinary one. Select all followed by Delete then tries to
        // empty the box in one step.
        QTest::keyClicks(text2, QStringLiteral("';[0x"));
        QTest::keyClick(text2, Qt::Key_Backspace);
        QTest::keyClick(text2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text2, Qt::Key_Delete);
        QCOMPARE(text2->text(), QStringLiteral("Ismered "));
        answerBox()->setFocus();
        settle();
        // The same accent keys do work in the answer box: ' gives á, ; gives é, [ gives ő, 0 gives
        // ö, the double quote gives Á, and a stays as it is.
        QTest::keyClicks(answerBox(), QStringLiteral("';[0\"a"));
        QCOMPARE(answerBox()->text(), QStringLiteral("áéőöÁa"));
        // The trial letters must go before the real answer is typed, because answer() adds to the
        // text already in the box.
        answerBox()->setText(QString());
        answer(items4::items[0].key.toString());
        QCOMPARE(transcriptLines().size(), 1);
    }

    // Both carets are first moved to position 0, so finding them at the end can only come from the
    // change of focus. In Text2 that is after the 8 characters of "Ismered ", in the answer box
    // after the 3 of "azt".
    void theCaretGoesToTheEndWhenTheFocusComes()
    {
        clickStart();
        auto* text2 = control<TextBox>(window, QStringLiteral("Text2"));
        QTest::keyClicks(answerBox(), QStringLiteral("azt"));
        answerBox()->setSelStart(0);
        text2->setSelStart(0);
        QTest::keyClick(answerBox(), Qt::Key_Backtab);
        settle();
        QCOMPARE(QApplication::focusWidget(), text2);
        QCOMPARE(text2->selStart(), text2->text().size());
        QTest::keyClick(text2, Qt::Key_Tab);
        settle();
        QCOMPARE(QApplication::focusWidget(), answerBox());
        QCOMPARE(answerBox()->selStart(), 3);
    }

    // The learner's own text in the transcript is kept, and the next sentence is joined to its end
    // without a line break, which gives "notesIsmered azt a lányt?". Afterwards the cursor is
    // again at the end.
    void theTranscriptGrowsAfterWhatTheLearnerWrote()
    {
        clickStart();
        auto* transcript = control<TextBox>(window, QStringLiteral("Text4"));
        QTest::mouseClick(transcript->viewport(), Qt::LeftButton);
        QTest::keyClicks(transcript, QStringLiteral("notes"));
        answerBox()->setFocus();
        settle();
        answer(QStringLiteral("azt a lányt"));
        QCOMPARE(transcriptLines(), (QStringList{u"notesIsmered azt a lányt?"_s}));
        QCOMPARE(transcript->textCursor().position(), transcript->document()->characterCount() - 1);
    }

    // The length limit applies to what the learner enters, not to what the program writes. A paste
    // of twice textBoxBound is cut to the bound, yet two more sentences are still added in full.
    void theTranscriptGrowsBeyondTheBound()
    {
        // The learner fills the transcript up to the bound; the program's sentences still go in.
        clickStart();
        auto* transcript = control<TextBox>(window, QStringLiteral("Text4"));
        QTest::mouseClick(transcript->viewport(), Qt::LeftButton);
        QApplication::clipboard()->setText(QString(2 * textBoxBound, u'x'));
        QTest::keyClick(transcript, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(transcript->text().size(), textBoxBound);
        answerBox()->setFocus();
        settle();
        answer(QStringLiteral("azt a lányt"));
        answer(QStringLiteral("ezt a bort"));
        QCOMPARE(transcriptLines(),
                 (QStringList{QString(textBoxBound, u'x') + u"Ismered azt a lányt?"_s,
                              u"Nem szeretem ezt a bort."_s}));
    }

    // Large pastes must be cut to the bound and then judged like typed text. The left column gives
    // what the box holds after Enter, with runs of spaces already shrunk.
    void pastedAnswersNeverStallTheWindow_data()
    {
        QTest::addColumn<bool>("capitalItem"); // item 4, whose answer is capitalised
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("left"); // what the box holds after Enter; empty if accepted
        QTest::addColumn<bool>("accepted");
        const QString spaces(100000, QLatin1Char(' '));
        const QString letters(100000, QLatin1Char('a'));
        const QString kept(textBoxBound, QLatin1Char('a'));
        QString mixed;
        for (int i = 0; i < 25000; ++i)
            mixed += QStringLiteral("a   ");
        QString mixedShrunk;
        // Each group of four characters, "a" and three spaces, shrinks to two, and textBoxBound /
        // 4 groups fit into the box. The expected text is exact as long as the bound is a multiple
        // of four.
        for (int i = 0; i < textBoxBound / 4; ++i)
            mixedShrunk += QStringLiteral("a ");
        QTest::newRow("100 000 spaces") << false << spaces << " " << false;
        QTest::newRow("100 000 spaces, capital item") << true << spaces << "" << false;
        QTest::newRow("100 000 letters") << false << letters << kept << false;
        // The first letter is raised before the answer is judged, and the rejected text stays with
        // its capital. Replacing one character keeps the length at the bound, hence "A" followed
        // by the kept text without its first letter.
        QTest::newRow("100 000 letters, capital item")
            << true << letters << QStringLiteral("A") + kept.mid(1) << false;
        QTest::newRow("runs of spaces") << false << mixed << mixedShrunk << false;
        // A pasted line break counts as a space, so this answer equals "azt a lányt" and is
        // accepted. At the end of the answer it is ignored in the same way as a trailing space.
        QTest::newRow("line break inside the answer") << false << "azt\na lányt"
                                                      << "" << true;
        QTest::newRow("line break after the answer") << false << "azt a lányt\n"
                                                     << "" << true;
        QTest::newRow("line break in a wrong answer") << false << "azt\na lány"
                                                      << "azt a lány" << false;
    }
    // Pastes through the clipboard with Ctrl+V, so the text takes the way a learner's paste would,
    // and then presses Enter once.
    void pastedAnswersNeverStallTheWindow()
    {
        // A paste stops at the bound and is one line; the answer check takes what is left.
        QFETCH(bool, capitalItem);
        QFETCH(QString, pasted);
        QFETCH(QString, left);
        QFETCH(bool, accepted);
        clickStart();
        if (capitalItem)
            for (int i = 0; i < 4; ++i)
                answer(items4::items[i].key.toString());
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(answerBox(), Qt::Key_V, Qt::ControlModifier);
        // Short rows must arrive at full length, with a line break still counting as one
        // character, and long ones must stop exactly at the bound.
        QCOMPARE(answerBox()->text().size(), std::min<qsizetype>(pasted.size(), textBoxBound));
        messages.clear();
        QTest::keyClick(answerBox(), Qt::Key_Return);
        settle();
        QCOMPARE(answerBox()->text(), left);
        // Reaching the capital item leaves four sentences in the transcript, so both branches
        // count from there and not from zero.
        const qsizetype before = capitalItem ? 4 : 0;
        if (accepted) {
            QVERIFY(messages.events.empty());
            QCOMPARE(transcriptLines().size(), before + 1);
            QCOMPARE(transcriptLines().last(), QStringLiteral("Ismered azt a lányt?"));
        } else {
            // Only the last event is compared because the rows differ in what comes before it: the
            // pasted letters on the capital item first bring the warning about the capital letter.
            QCOMPARE(messages.events.back(), box(wrongText));
            QCOMPARE(transcriptLines().size(), before);
        }
    }

    // Leaves in the middle of an extended run, the state furthest from a newly opened window.
    // Nothing of it may survive: set, captions, hint and the enabled state of Next must be as at
    // first opening.
    void leavingAndComingBackStartsIdle()
    {
        QTest::mouseClick(button("Plus"), Qt::LeftButton);
        clickStart();
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        settle();
        QVERIFY(!forms().find(QStringLiteral("d4")));
        QVERIFY(forms().find(menuWindow));
        // Command3 closed the window the member pointed to, so the pointer has to be renewed
        // before any helper is used again.
        window = openWindow(QStringLiteral("d4"));
        QCOMPARE(button("Plus")->text(), QStringLiteral("&Plus"));
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(control<QLabel>(window, QStringLiteral("Label1"))->isVisible());
        // The set is read from the run object because the captions alone could be right while the
        // run still used the extended set. The cast is needed since openWindow() hands back the
        // window as a Form.
        QVERIFY(static_cast<D4Window*>(window)->run().itemSet() == items4::ItemSet::Base);
        clickStart();
        QCOMPARE(beginning(), QStringLiteral("Ismered "));
    }

private:
    TextBox* answerBox() const { return control<TextBox>(window, QStringLiteral("Text1")); }
    QPushButton* button(const char* name) const
    {
        return control<QPushButton>(window, QLatin1String(name));
    }
    QString beginning() const { return control<TextBox>(window, QStringLiteral("Text2"))->text(); }
    QString ending() const { return control<TextBox>(window, QStringLiteral("Text3"))->text(); }
    QString cue() const { return control<QLabel>(window, QStringLiteral("Label3"))->text(); }

    // The transcript's text as a list of sentences. Splitting "a\n" gives "a" and an empty string,
    // and splitting an empty text gives one empty string; removing an empty last part turns these
    // into one line and no lines.
    QStringList transcriptLines() const
    {
        QStringList lines =
            control<TextBox>(window, QStringLiteral("Text4"))->text().split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast(); // every line ends with a line break
        return lines;
    }

    // The answer, the cue, the transcript, Next, Start and the focus in one line.
    QString onScreen() const
    {
        QPushButton* next = button("Command2");
        QPushButton* start = button("Command1");
        return u"answer '%1'; cue '%2'; %3 lines; Next %4, %5; Start %6; focus %7"_s
            .arg(answerBox()->text(), cue())
            .arg(transcriptLines().size())
            .arg(next->isEnabled() ? u"on"_s : u"off"_s,
                 window->defaultButton() == next ? u"default"_s : u"no default"_s,
                 start->isEnabled() ? u"on, "_s + start->text() : u"off"_s,
                 QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : u"none"_s);
    }

    // The item whose cue and beginning are on screen, or -1.
    int itemOnScreen() const
    {
        for (int i = 0; i < items4::itemCount; ++i)
            if (items4::items[i].cue == cue() && items4::items[i].start == beginning())
                return i;
        return -1;
    }

    // The same button also serves as Restart after a finished run. A click on it while it is
    // disabled, as during a run, has no effect.
    void clickStart()
    {
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        settle();
    }

    // Types the answer through the accent keys into the answer box and presses Enter.
    void answer(const QString& text)
    {
        QTest::keyClicks(answerBox(), keysFor(text));
        QTest::keyClick(answerBox(), Qt::Key_Return);
        settle();
    }

    RecordingMessages messages;
    // Set by init() for each test and not owned here. It is valid only until resetWindows() or
    // until the window is closed, as in leavingAndComingBackStartsIdle().
    Form* window = nullptr;
};

// Supplies main() with a QApplication, which the widgets need. The test class is declared in a
// source file and not in a header, so the generated meta-object code has to be included after it
// for its slots to be found.
QTEST_MAIN(D4WindowTest)
#include "test_d4_window.moc"
