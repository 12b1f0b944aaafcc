// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exercise 1 as the learner meets it: clicks, keys typed through the accented-letter mapping,
// Enter on Next, the caret after the verb, the log, the counters and the message boxes.
#include "accent_keys.h"
#include "d1_window.h"
#include "fixed_draws.h"
#include "fixed_windows.h"
#include "forms.h"
#include "keys.h"
#include "picture.h"
#include "shared.h"
#include "textbox.h"
#include "window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>
#include <optional>
#include <set>

using namespace zelmo;
using zelmo::conjugation::D1Window;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

const QString accomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");

const char* const choiceNames[] = {"Command6",  "Command10", "Command13", "Command14",
                                   "Command16", "Command17", "Command5"};

} // namespace

class D1WindowTest : public QObject {
    Q_OBJECT

private:
    D1Window* window = nullptr;
    std::unique_ptr<RecordingMessages> messages;

    template <typename T = QWidget> T* get(const char* name)
    {
        T* found = control<T>(window, QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    QLabel* label(const char* name) { return get<QLabel>(name); }
    TextBox* answerBox() { return get<TextBox>("Text1"); }
    QString log() { return get<TextBox>("Text3")->text(); }

    void click(const char* name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        settle();
    }
    void enter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    bool caretAfterText()
    {
        return answerBox()->selStart() == answerBox()->text().size() &&
               answerBox()->selLength() == 0;
    }

    // Types the right answer as a learner would: the ending after the verb where the stem stays,
    // the whole form over the box where it changes (üdvözöl, üdvözlöm); then Enter.
    void answerRight()
    {
        const QString verb = window->run().drill().verb();
        const QString solution = window->run().drill().solution();
        QCOMPARE(answerBox()->text(), QLatin1Char(' ') + verb);
        QVERIFY(QApplication::focusWidget() == answerBox());
        QVERIFY(caretAfterText());
        if (solution.startsWith(verb)) {
            QTest::keyClicks(answerBox(), keysFor(solution.mid(verb.size())));
        } else {
            QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(answerBox(), keysFor(solution));
        }
        QCOMPARE(answerBox()->text().trimmed(), solution);
        enter();
    }
    void typeWrong()
    {
        QTest::keyClicks(answerBox(), QStringLiteral("xyz"));
        enter();
    }
    int logEntries() { return int(log().count(QStringLiteral("; "))); }

    // Answers right until the end message comes; returns how many were asked.
    int answerAllRight()
    {
        int asked = 0;
        while (messages->boxes.empty() && asked < 100) {
            answerRight();
            if (QTest::currentTestFailed())
                return asked;
            ++asked;
        }
        return asked;
    }

private Q_SLOTS:
    void initTestCase() { prepareWindowTests(); }
    void init()
    {
        messages = std::make_unique<RecordingMessages>();
        window = qobject_cast<D1Window*>(openWindow(QStringLiteral("d1")));
        QVERIFY(window);
    }
    void cleanup()
    {
        resetWindows();
        messages.reset();
        setRandomGenerator({});
    }

    void opening()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("  Zelmo! ---  13. lecke: 1."));
        QCOMPARE(label("Label2")->text(),
                 QStringLiteral("1. Put in the correct suffixes (definite conjugation):"));
        QVERIFY(!button("Command5")->isEnabled());
        for (const char* name : choiceNames) {
            if (qstrcmp(name, "Command5") != 0)
                QVERIFY2(button(name)->isEnabled(), name);
        }
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(window->defaultButton(), button("Command2"));
        for (const char* counter : {"Label1", "Label9", "Label10", "Label11"})
            QVERIFY2(label(counter)->isHidden(), counter);
        QVERIFY(!label("Label5")->isHidden());
        QVERIFY(!button("Command9")->isHidden());
        QVERIFY(get("Picture1")->isHidden());
        QVERIFY(label("Label6")->isHidden());
        QVERIFY(get<QAction>("mnuOntop")->isChecked());
        // Nothing needs the scratch box or the unused label: neither is built.
        QVERIFY(!control(window, QStringLiteral("Text2")));
        QVERIFY(!control(window, QStringLiteral("Label3")));
        // Six hidden picture stores, one picture each.
        std::set<const Picture*> pictures;
        for (int person = 1; person <= 6; ++person) {
            auto* image = control<PictureBox>(window, QStringLiteral("Image%1").arg(person));
            QVERIFY(image && image->isHidden() && image->picture());
            pictures.insert(image->picture());
        }
        QCOMPARE(int(pictures.size()), 6);
    }

    // The window opens with the focus on Start, so Enter at once starts the run instead of
    // pressing whichever button happens to come first; Tab walks the buttons as they stand.
    void keyboardFromTheOpening()
    {
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QWidget* stop = button("Command1");
        const char* const order[] = {
            "Command4",  "Command12", "Command3",  "Command6",  "Command10", "Command13",
            "Command14", "Command16", "Command17", "Command7",  "Command15", "Command8",
            "Text3",     "Text1",     "Command9",  "Command11", "Command1"};
        for (const char* name : order) {
            QTest::keyClick(stop, Qt::Key_Tab);
            stop = QApplication::focusWidget();
            QVERIFY2(stop == get(name), name);
        }
        button("Command1")->setFocus();
        enter();
        QVERIFY(forms().find(QStringLiteral("d1")));
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), answerBox());
        QVERIFY(caretAfterText());
    }

    void choiceOfSubExercise_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("heading");
        const QString fixed = QStringLiteral("Put in the correct suffixes (definite conjugation: ");
        QTest::newRow("1a") << QStringList{QStringLiteral("Command6")}
                            << QStringLiteral("1a. ") + fixed + QStringLiteral("én)");
        QTest::newRow("1c") << QStringList{QStringLiteral("Command13")}
                            << QStringLiteral("1c. ") + fixed + QStringLiteral("ő)");
        QTest::newRow("1d") << QStringList{QStringLiteral("Command14")}
                            << QStringLiteral("1d. ") + fixed + QStringLiteral("mi)");
        QTest::newRow("1f") << QStringList{QStringLiteral("Command17")}
                            << QStringLiteral("1f. ") + fixed + QStringLiteral("ők)");
        QTest::newRow("1a-f after 1d")
            << QStringList{QStringLiteral("Command14"), QStringLiteral("Command5")}
            << QStringLiteral("1.  ") + fixed + QStringLiteral(")");
    }
    void choiceOfSubExercise()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, heading);
        for (const QString& name : clicks)
            click(name.toLatin1().constData());
        QCOMPARE(label("Label2")->text(), heading);
        for (const char* name : choiceNames)
            QCOMPARE(button(name)->isEnabled(), QLatin1String(name) != clicks.last());
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
    }

    // Start after opening: all persons mixed, the verb in the box with the caret after it, the
    // person's picture in the frame; the ending typed with the accent keys and Enter go on.
    void startAndAnswerWithTheKeys()
    {
        FixedDraws draws({0.0});
        click("Command1");
        QVERIFY(!button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(!get("Picture1")->isHidden());
        // The first eligible item: ismer with én.
        QCOMPARE(answerBox()->text(), QStringLiteral(" ismer"));
        QCOMPARE(label("Label8")->text(), QStringLiteral("  ismer"));
        QCOMPARE(QApplication::focusWidget(), answerBox());
        QVERIFY(caretAfterText());
        QCOMPARE(get<PictureBox>("Image7")->picture(), get<PictureBox>("Image1")->picture());

        QTest::keyClicks(answerBox(), QStringLiteral("em"));
        enter();
        QCOMPARE(log(), QStringLiteral("ismerem; "));
        QVERIFY(messages->boxes.empty());
        // ismer is used up; tanít comes next.
        QCOMPARE(answerBox()->text(), QStringLiteral(" tanít"));
        QVERIFY(caretAfterText());
        QTest::keyClicks(answerBox(), QStringLiteral("om"));
        enter();
        QCOMPARE(log(), QStringLiteral("ismerem; tanítom; "));
        // The caret of the log follows the newest entry.
        QCOMPARE(get<TextBox>("Text3")->selStart(), int(log().size()));
    }

    // The accent keys in the answer box: főz with én wants főzöm, typed f [ z 0 m.
    void accentKeysTypeTheEnding()
    {
        FixedDraws draws({3.5 / 21}); // 1a: position 3, főz
        click("Command6");
        click("Command1");
        QCOMPARE(answerBox()->text(), QStringLiteral(" főz"));
        QTest::keyClicks(answerBox(), QStringLiteral("0m"));
        QCOMPARE(answerBox()->text(), QStringLiteral(" főzöm"));
        enter();
        QCOMPARE(log(), QStringLiteral("főzöm; "));
    }

    void wrongThenRight()
    {
        FixedDraws draws({0.0});
        click("Command9"); // Plus: the counters are shown
        click("Command1");
        QCOMPARE(answerBox()->text(), QStringLiteral(" tanul"));
        typeWrong();
        QCOMPARE(messages->events,
                 (std::vector<QString>{QStringLiteral("beep"),
                                       QStringLiteral("box:") + shared().wrongText}));
        QCOMPARE(messages->last().caption, titleText());
        QCOMPARE(messages->last().style, MessageStyle::Exclamation);
        // The box keeps what was typed; the same item stays.
        QCOMPARE(answerBox()->text(), QStringLiteral(" tanulxyz"));
        typeWrong();
        QCOMPARE(messages->beeps, 2);
        QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(answerBox(), QStringLiteral("tanulom  "));
        enter();
        QCOMPARE(log(), QStringLiteral("tanulom*; "));
        QCOMPARE(label("Label9")->text(), QStringLiteral("1"));
        QCOMPARE(label("Label1")->text(), QString());
        // Not used up: tanul comes again, and now counts.
        QCOMPARE(answerBox()->text(), QStringLiteral(" tanul"));
        QTest::keyClicks(answerBox(), QStringLiteral("om"));
        enter();
        QCOMPARE(log(), QStringLiteral("tanulom*; tanulom; "));
        QCOMPARE(label("Label1")->text(), QStringLiteral("1"));
        QCOMPARE(label("Label9")->text(), QStringLiteral("1"));
    }

    // Whatever is typed or pasted is checked without a crash; the item stays until it is right.
    // A paste is one line of at most the bound.
    void badInputIsRejected_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("only spaces") << u"     "_s << u"     "_s << false;
        QTest::newRow("line break") << u"ismerem\n"_s << u"ismerem "_s << true;
        QTest::newRow("line break inside") << u"isme\r\nrem"_s << u"isme rem"_s << false;
        QTest::newRow("capital") << u"Ismerem"_s << u"Ismerem"_s << false;
        QTest::newRow("full stop") << u"ismerem."_s << u"ismerem."_s << false;
        QTest::newRow("100 000 characters")
            << QString(100000, u'm') << QString(textBoxBound, u'm') << false;
        QTest::newRow("outside Hungarian") << u"исмерем 😀"_s << u"исмерем 😀"_s << false;
        QTest::newRow("tab") << u"ismerem\t"_s << u"ismerem "_s << true;
        QTest::newRow("NUL") << u"isme\0rem"_s << u"ismerem"_s << true;
        QTest::newRow("right, pasted") << u"  ismerem "_s << u"  ismerem "_s << true;
        QTest::newRow("combining accent") << u"ismere\u0301m"_s << u"ismere\u0301m"_s << false;
    }
    void badInputIsRejected()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(bool, accepted);
        FixedDraws draws({0.0});
        click("Command1");
        QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answerBox(), Qt::Key_Delete);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(answerBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answerBox()->text(), held);
        messages->clear(); // a paste cut at the bound beeps
        enter();
        QCOMPARE(messages->beeps, accepted ? 0 : 1);
        QCOMPARE(log(), accepted ? QStringLiteral("ismerem; ") : QString());
        if (!accepted) {
            // The same item, answered right now, is logged.
            QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(answerBox(), QStringLiteral("ismerem"));
            enter();
            QCOMPARE(log(), QStringLiteral("ismerem*; "));
        }
    }

    // An ő typed as o followed by the combining double acute is the same ő.
    void combiningAccentIsTheSameLetter()
    {
        FixedDraws draws({3.5 / 21});
        click("Command6");
        click("Command1");
        QTest::keyClick(answerBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(answerBox(), QStringLiteral("fo"));
        const QString doubleAcute(QChar(0x030B));
        QTest::sendKeyEvent(QTest::Press, answerBox(), Qt::Key_unknown, doubleAcute,
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, answerBox(), Qt::Key_unknown, doubleAcute,
                            Qt::NoModifier);
        QTest::keyClicks(answerBox(), QStringLiteral("z0m"));
        QCOMPARE(answerBox()->text(), QStringLiteral("fo\u030Bzöm"));
        enter();
        QVERIFY(messages->boxes.empty());
        QCOMPARE(logEntries(), 1);
    }

    // Whole runs through the window: the targets, the verbs kept away from a person, the end.
    void wholeRun_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("neverShown");
        const QStringList sz{QStringLiteral("olvas"), QStringLiteral("hoz")};
        QTest::newRow("1a-f") << QStringLiteral("Command5") << false << 21 << QStringList{};
        QTest::newRow("1d") << QStringLiteral("Command14") << false << 17
                            << QStringList{QStringLiteral("keres"), QStringLiteral("főz"),
                                           QStringLiteral("olvas"), QStringLiteral("hoz")};
        QTest::newRow("1e") << QStringLiteral("Command16") << false << 19 << sz;
        QTest::newRow("1b plus") << QStringLiteral("Command10") << true << 38 << QStringList{};
        QTest::newRow("1d plus") << QStringLiteral("Command14") << true << 34
                                 << QStringList{QStringLiteral("fizet"), QStringLiteral("kér"),
                                                QStringLiteral("gépel"), QStringLiteral("akar")};
        QTest::newRow("1f plus") << QStringLiteral("Command17") << true << 36
                                 << QStringList{QStringLiteral("gépel"), QStringLiteral("akar")};
    }
    void wholeRun()
    {
        QFETCH(QString, choice);
        QFETCH(bool, plus);
        QFETCH(int, items);
        QFETCH(QStringList, neverShown);
        click(choice.toLatin1().constData());
        if (plus)
            click("Command9");
        click("Command1");
        QStringList shown;
        int asked = 0;
        while (messages->boxes.empty() && asked < 100) {
            shown << window->run().drill().verb();
            answerRight();
            if (QTest::currentTestFailed())
                return;
            ++asked;
        }
        QCOMPARE(asked, items);
        for (const QString& verb : neverShown)
            QVERIFY2(!shown.contains(verb), qPrintable(verb));
        QCOMPARE(int(messages->boxes.size()), 1);
        QCOMPARE(messages->last().text, accomplished);
        QCOMPARE(messages->last().style, MessageStyle::Critical);
        QCOMPARE(messages->last().caption, titleText());
        QCOMPARE(messages->beeps, 0);
        // Finished: Restart has the focus, Next is off, the log and the counter still show.
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Restart"));
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(logEntries(), items);
        QCOMPARE(label("Label1")->text(), QString::number(items));
        QCOMPARE(label("Label1")->isHidden(), !plus);
        QVERIFY(!get<PictureBox>("Image7")->picture());
        QVERIFY(!get("Picture1")->isHidden());
        // Solution does nothing now.
        messages->clear();
        click("Command4");
        QVERIFY(messages->boxes.empty());

        // Restart (Enter on the focused button): the same sub-exercise and bank again, every
        // verb back.
        button("Command1")->setFocus();
        enter();
        QCOMPARE(log(), QString());
        QCOMPARE(label("Label1")->text(), QString());
        QVERIFY(!button("Command1")->isEnabled());
        QCOMPARE(answerAllRight(), items);
    }

    // The order a learner can see at the end of a run, the last answer sent with the mouse on
    // Next: while the end box is open, the answer is logged and counted, the answer box stands
    // emptied with the focus, the last person's picture still shows and Start is still off;
    // after the box, the picture goes, Restart comes on with the focus and Next goes off.
    void theEndOfARunInItsOrder()
    {
        FixedDraws draws({0.0});
        click("Command14"); // 1d: 17 items
        click("Command1");
        for (int item = 1; item < 17; ++item)
            answerRight();
        QTest::keyClicks(answerBox(), keysFor(window->run().drill().solution().mid(
                                          window->run().drill().verb().size())));
        struct Seen {
            qsizetype logged;
            QString count;
            QString answer;
            QWidget* focus;
            bool picture;
            bool nextOn;
            bool startOn;
            QString start;
        };
        std::optional<Seen> seen;
        messages->whileOpen = [&](const RecordedMessage&) {
            seen = Seen{log().count(u"; "_s),
                        label("Label1")->text(),
                        answerBox()->text(),
                        QApplication::focusWidget(),
                        get<PictureBox>("Image7")->picture() != nullptr,
                        button("Command2")->isEnabled(),
                        button("Command1")->isEnabled(),
                        button("Command1")->text()};
        };
        click("Command2");
        QVERIFY(seen);
        QCOMPARE(messages->last().text, accomplished);
        QCOMPARE(seen->logged, 17);
        QCOMPARE(seen->count, u"17"_s);
        QCOMPARE(seen->answer, QString());
        QCOMPARE(seen->focus, answerBox());
        QVERIFY(seen->picture);
        QVERIFY(seen->nextOn);
        QVERIFY(!seen->startOn);
        QCOMPARE(seen->start, u"&Start"_s);

        QVERIFY(!get<PictureBox>("Image7")->picture());
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), u"&Restart"_s);
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QVERIFY(!button("Command2")->isEnabled());
    }

    void solutionAndHelp()
    {
        click("Command4"); // before Start: nothing
        QVERIFY(messages->boxes.empty());
        FixedDraws draws({0.0});
        click("Command1");
        click("Command4");
        QCOMPARE(messages->last().text, QStringLiteral("The correct solution is: ismerem"));
        QCOMPARE(messages->last().style, MessageStyle::Exclamation);
        QCOMPARE(messages->last().caption, titleText());
        QCOMPARE(QApplication::focusWidget(), answerBox());
        // Typing the solution seen counts as a first-attempt success.
        QTest::keyClicks(answerBox(), QStringLiteral("em"));
        enter();
        QCOMPARE(log(), QStringLiteral("ismerem; "));

        click("Command12");
        QCOMPARE(messages->last().style, MessageStyle::Information);
        QCOMPARE(
            messages->last().text,
            QStringLiteral("Click the \"Start\" button and put your solution in the gap. "
                           "Then press the \"Enter\" key. Go on.\r\n\r\nIf you want to see how to "
                           "type the special Hungarian characters (á, é etc.) on an English "
                           "keyboard, click the \"Char\" button. If you want that information "
                           "to desappear, click again."));
        QCOMPARE(QApplication::focusWidget(), answerBox());
        QCOMPARE(messages->beeps, 0);
    }

    void charTogglesTheLegend()
    {
        QLabel* legend = label("Label6");
        click("Command11");
        QVERIFY(!legend->isHidden());
        QCOMPARE(legend->text(), QLatin1Char(' ') + legendText);
        QCOMPARE(QApplication::focusWidget(), answerBox());
        click("Command11");
        QVERIFY(legend->isHidden());
        QCOMPARE(QApplication::focusWidget(), answerBox());
    }

    // Enter before Start and Next while it is off do nothing.
    void nothingToCheckBeforeStart()
    {
        answerBox()->setFocus();
        settle();
        QTest::keyClicks(answerBox(), QStringLiteral("abc"));
        enter();
        QVERIFY(messages->events.empty());
        QCOMPARE(answerBox()->text(), QStringLiteral("abc"));
        QCOMPARE(log(), QString());
    }

    // Plus during a run discards it, shows the counters empty and keeps the person; a wrong
    // answer left pending does not mark the first answer of the next run.
    void plusDuringARun()
    {
        FixedDraws draws({0.0});
        click("Command10"); // 1b
        click("Command1");
        QTest::keyClicks(answerBox(), QStringLiteral("ed"));
        enter();
        typeWrong();
        QCOMPARE(messages->beeps, 1);
        click("Command9");
        QCOMPARE(log(), QString());
        QCOMPARE(answerBox()->text(), QString());
        QCOMPARE(label("Label8")->text(), QString());
        QVERIFY(!get<PictureBox>("Image7")->picture());
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command9")->isHidden());
        QVERIFY(label("Label5")->isHidden());
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        for (const char* counter : {"Label1", "Label9", "Label10", "Label11"})
            QVERIFY2(!label(counter)->isHidden(), counter);
        QCOMPARE(label("Label1")->text(), QString());
        QCOMPARE(label("Label2")->text(),
                 QStringLiteral("1b. Put in the correct suffixes (definite conjugation: te)"));

        click("Command1");
        QCOMPARE(answerBox()->text(), QStringLiteral(" tanul")); // the extended bank
        QCOMPARE(get<PictureBox>("Image7")->picture(), get<PictureBox>("Image2")->picture());
        QTest::keyClicks(answerBox(), QStringLiteral("od"));
        enter();
        QCOMPARE(log(), QStringLiteral("tanulod; "));
        QCOMPARE(label("Label1")->text(), QStringLiteral("1"));

        // A choice goes back to the standard bank with Plus offered again.
        click("Command6");
        QVERIFY(!button("Command9")->isHidden());
        for (const char* counter : {"Label1", "Label9", "Label10", "Label11"})
            QVERIFY2(label(counter)->isHidden(), counter);
        click("Command1");
        QCOMPARE(answerBox()->text(), QStringLiteral(" ismer"));
    }

    // After a mixed run, Plus keeps the heading of 1a-f, whichever person was drawn last.
    void plusAfterAMixedRunKeepsTheMixedHeading()
    {
        FixedDraws draws({0.99});
        click("Command1");
        QVERIFY(window->run().drill().person() == 6);
        click("Command9");
        QCOMPARE(label("Label2")->text(),
                 QStringLiteral("1.  Put in the correct suffixes (definite conjugation: )"));
        click("Command1");
        QVERIFY(!button("Command5")->isEnabled());
    }

    void leavingDuringARun_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Exit") << QStringLiteral("Command3") << menuWindow;
        QTest::newRow("2") << QStringLiteral("Command7") << QStringLiteral("d2");
        QTest::newRow("3") << QStringLiteral("Command15") << QStringLiteral("d3");
        QTest::newRow("4") << QStringLiteral("Command8") << QStringLiteral("d4");
    }
    void leavingDuringARun()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        click("Command1");
        typeWrong();
        messages->clear();
        QPointer<D1Window> guard(window);
        click(name.toLatin1().constData());
        QVERIFY(messages->events.empty());
        QVERIFY(!forms().find(QStringLiteral("d1")));
        QVERIFY(forms().find(shown));
        window = nullptr;
    }

    // Every visit starts afresh in the standard mode.
    void reopeningStartsInTheStandardMode()
    {
        click("Command13");
        click("Command9");
        click("Command3");
        window = qobject_cast<D1Window*>(openWindow(QStringLiteral("d1")));
        QVERIFY(window);
        QVERIFY(!button("Command9")->isHidden());
        QVERIFY(!button("Command5")->isEnabled());
        QCOMPARE(window->run().drill().plusMode(), false);
        click("Command1");
        QCOMPARE(window->run().drill().targetCount(), 21);
    }
};

QTEST_MAIN(D1WindowTest)
#include "test_d1_window.moc"
