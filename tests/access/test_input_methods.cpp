// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any way of typing counts: a character an input method commits (a dead key, compose, an input
// method engine, an on-screen keyboard) is taken by every kind of answer box exactly as the key
// press that types the same character: the accented-letter mapping applies, and in a gap the
// key counts as typed.
#include "d1_window.h"
#include "gap_text_window.h"
#include "textbox.h"
#include "window_test.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace zelmo;
using zelmo::conjugation::D1Window;
using namespace zelmo::gap_text;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

enum class Box { Free, Gap, LockedGap };
enum class Way { Keys, Commit };

// The answer box of each kind, with the focus in it, as the learner meets it.
TextBox* openBox(Box kind)
{
    Form* window = openWindow(kind == Box::Free ? u"d1"_s : u"d2"_s);
    if (kind != Box::LockedGap) {
        QTest::mouseClick(control<QPushButton>(window, u"Command1"_s), Qt::LeftButton);
        settle();
    }
    auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
    return box;
}

// Each character as the key of a keyboard that has it: its key goes down with its text.
void pressKeys(QWidget* box, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&c, 1);
        const int key = int(QChar::toUpper(c));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &release);
    }
    settle();
}

void commit(QWidget* box, const QString& text)
{
    // What the input method was composing is replaced by what it commits.
    QInputMethodEvent composing(u"´"_s, {});
    QApplication::sendEvent(box, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QApplication::sendEvent(box, &committed);
    settle();
}

struct Typed {
    QString text;
    int keyTyped;
};

Typed typeInto(Box kind, Way way, const QString& characters)
{
    TextBox* box = openBox(kind);
    if (!box)
        qFatal("no answer box has the focus");
    const QString before = box->text();
    if (way == Way::Keys)
        pressKeys(box, characters);
    else
        commit(box, characters);
    const auto* gaps = qobject_cast<GapTextWindow*>(box->window());
    Typed typed{box->text(), gaps ? gaps->run().keyTyped() : -1};
    // What was typed, as the part added to the box's text.
    typed.text = typed.text.startsWith(before) ? typed.text.mid(before.size())
                                               : u"<"_s + typed.text + u">"_s;
    resetWindows();
    return typed;
}

// What an input method shows as still being composed in a box.
void compose(QWidget* box, const QString& shown)
{
    QInputMethodEvent composing(shown, {});
    QApplication::sendEvent(box, &composing);
}

// What an input method commits to whatever has the focus, as IBus does with a composition it is
// told to drop, once the focus has moved.
void commitToTheFocus(const QString& text)
{
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QApplication::sendEvent(QGuiApplication::focusObject(), &committed);
    settle();
}

enum class Composing { Letter, DeadKey, Compose };
enum class Leave { ClickGap, ClickNext, Tab, Enter, AccessKey, SwallowedTab };

} // namespace

class InputMethodTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void aCommitIsTypedAsItsKeys_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("inserted");
        const struct {
            const char* name;
            Box kind;
            bool takesText;
        } boxes[] = {{"free answer box", Box::Free, true},
                     {"gap", Box::Gap, true},
                     {"locked gap", Box::LockedGap, false}};
        const struct {
            const char* name;
            QString characters;
            QString inserted;
        } commits[] = {
            {"mapped key", u"'"_s, u"á"_s},
            {"mapped shifted key", u"+"_s, u"Ó"_s},
            {"plain letter", u"k"_s, u"k"_s},
            {"Hungarian á", u"á"_s, u"á"_s},
            {"Hungarian ö", u"ö"_s, u"ö"_s},
            {"Hungarian ő", u"ő"_s, u"ő"_s},
            {"Hungarian Ű", u"Ű"_s, u"Ű"_s},
            {"several at once", u"j[0"_s, u"jőö"_s},
            // In one line, as a paste is: a separator or a line break is a space, a control
            // character nothing.
            {"line separator", u"a\u2028b"_s, u"a b"_s},
            {"paragraph separator", u"a\u2029b"_s, u"a b"_s},
            {"next line", u"a\u0085b"_s, u"a b"_s},
            {"line feed and tab as characters", u"a\nb\tc"_s, u"a b c"_s},
            {"control characters", u"a\u0001\u001Bb\u009F"_s, u"ab"_s},
        };
        for (const auto& box : boxes)
            for (const auto& c : commits)
                QTest::addRow("%s, %s", box.name, c.name)
                    << int(box.kind) << c.characters << (box.takesText ? c.inserted : QString());
    }
    void aCommitIsTypedAsItsKeys()
    {
        QFETCH(int, box);
        QFETCH(QString, characters);
        QFETCH(QString, inserted);
        const Typed keys = typeInto(Box(box), Way::Keys, characters);
        const Typed committed = typeInto(Box(box), Way::Commit, characters);
        QCOMPARE(keys.text, inserted);
        QCOMPARE(committed.text, inserted);
        // In a gap, open or locked, the character is a key typed there.
        QCOMPARE(committed.keyTyped, Box(box) == Box::Free ? -1 : 1);
        QCOMPARE(committed.keyTyped, keys.keyTyped);
    }

    void aChordTypesNothing_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text"); // what the key event carries
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("keyDown");
        const struct {
            const char* name;
            Box kind;
            Qt::Key offAccessKey; // the access key of a button that is off in that window
            bool takesText;
        } boxes[] = {{"answer box", Box::Free, Qt::Key_S, true},
                     {"gap", Box::Gap, Qt::Key_2, true},
                     {"locked gap", Box::LockedGap, Qt::Key_2, false}};
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        for (const auto& box : boxes) {
            const QString off = QString(QChar(char16_t(box.offAccessKey))).toLower();
            const struct {
                const char* name;
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                QString text;
                QString inserted;
            } chords[] = {
                {"Alt with the access key of a button that is off", box.offAccessKey, alt, off,
                 QString()},
                {"Alt with a letter no control has", Qt::Key_Q, alt, u"q"_s, QString()},
                {"Alt+Shift", Qt::Key_Q, alt | Qt::ShiftModifier, u"Q"_s, QString()},
                {"Alt with a mapped key", Qt::Key_Apostrophe, alt, u"'"_s, QString()},
                {"Ctrl with a letter", Qt::Key_Q, ctrl, u"\u0011"_s, QString()},
                {"Ctrl+J, a line feed", Qt::Key_J, ctrl, u"\n"_s, QString()},
                {"Ctrl+Alt", Qt::Key_Q, ctrl | alt, u"q"_s, QString()},
                {"Meta", Qt::Key_Q, Qt::MetaModifier, u"q"_s, QString()},
                // AltGr is no Alt: US International's AltGr+a types á.
                {"AltGr+a", Qt::Key_Aacute, Qt::GroupSwitchModifier, u"á"_s, u"á"_s},
            };
            for (const auto& chord : chords) {
                const bool typed = !chord.inserted.isEmpty();
                QTest::addRow("%s, %s", box.name, chord.name)
                    << int(box.kind) << int(chord.key) << int(chord.modifiers) << chord.text
                    << (box.takesText ? chord.inserted : QString()) << typed;
            }
        }
    }
    void aChordTypesNothing()
    {
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, inserted);
        QFETCH(bool, keyDown);
        TextBox* answerBox = openBox(Box(box));
        QVERIFY(answerBox);
        QWidget* window = answerBox->window();
        const QString before = answerBox->text();
        messages->clear();
        QTest::sendKeyEvent(QTest::Click, answerBox, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        settle();
        // No control took it.
        QCOMPARE(QApplication::focusWidget(), answerBox);
        QCOMPARE(QApplication::activeWindow(), window);
        QCOMPARE(answerBox->text(), before + inserted);
        // A chord is no key typed into a gap.
        if (const auto* gaps = qobject_cast<GapTextWindow*>(window))
            QCOMPARE(gaps->run().keyTyped(), keyDown ? 1 : 0);
        const bool accessKey = (Qt::KeyboardModifiers(modifiers) & Qt::AltModifier) && !keyDown;
        QCOMPARE(messages->beeps, accessKey && accessKeyMissBeeps ? 1 : 0);
        QVERIFY(messages->boxes.empty());
    }

    // A letter still being composed when the gap is left lands once, in that gap; a dead key's
    // or Compose's mark still waiting is dropped. Either way the gap is judged on what was typed,
    // and a late copy that the input method sends to the next control goes nowhere.
    void aCompositionLandsOnceWhereItWasTyped_data()
    {
        QTest::addColumn<int>("composing");
        QTest::addColumn<int>("leave");
        QTest::addColumn<QString>("keys");  // typed into gap 1 for "én", whose answer is lakom
        QTest::addColumn<QString>("shown"); // what the input method still composes
        const struct {
            const char* name;
            Composing kind;
            QString keys;
            QString shown;
        } compositions[] = {{"a letter", Composing::Letter, u"lako"_s, u"m"_s},
                            {"a dead key's mark", Composing::DeadKey, u"lakom"_s, u"´"_s},
                            {"Compose", Composing::Compose, u"lakom"_s, u"·"_s}};
        const struct {
            const char* name;
            Leave way;
        } ways[] = {{"click on the next gap", Leave::ClickGap},
                    {"click on Next", Leave::ClickNext},
                    {"Tab", Leave::Tab},
                    {"Enter", Leave::Enter},
                    {"Alt+N", Leave::AccessKey},
                    {"a Tab the input method swallowed", Leave::SwallowedTab}};
        for (const auto& composition : compositions)
            for (const auto& way : ways)
                if (way.way != Leave::SwallowedTab || composition.kind != Composing::Letter)
                    QTest::addRow("%s, %s", composition.name, way.name)
                        << int(composition.kind) << int(way.way) << composition.keys
                        << composition.shown;
    }
    void aCompositionLandsOnceWhereItWasTyped()
    {
        QFETCH(int, composing);
        QFETCH(int, leave);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        auto* window = qobject_cast<GapTextWindow*>(openWindow(u"d2"_s));
        QVERIFY(window);
        QTest::mouseClick(control<QPushButton>(window, u"Command1"_s), Qt::LeftButton);
        settle();
        auto* gap = control<TextBox>(window, u"Text1(0)"_s);
        auto* nextGap = control<TextBox>(window, u"Text1(1)"_s);
        QCOMPARE(QApplication::focusWidget(), gap);
        gap->setSelStart(0);
        gap->setSelLength(int(gap->text().size()));
        QTest::keyClicks(gap, keys);
        compose(gap, shown);
        QVERIFY(gap->composing());
        switch (Leave(leave)) {
        case Leave::ClickGap:
            QTest::mouseClick(nextGap, Qt::LeftButton);
            break;
        case Leave::ClickNext:
            QTest::mouseClick(control<QPushButton>(window, u"Command2"_s), Qt::LeftButton);
            break;
        case Leave::Tab:
            QTest::keyClick(gap, Qt::Key_Tab);
            break;
        case Leave::Enter:
            QTest::keyClick(gap, Qt::Key_Return);
            break;
        case Leave::AccessKey:
            QTest::keyClick(gap, Qt::Key_N, Qt::AltModifier);
            break;
        case Leave::SwallowedTab:
            // The Tab goes down into the input method, which commits a dead key's mark, or
            // ends Compose, as IBus does; only its release reaches the box.
            {
                QInputMethodEvent ended;
                if (Composing(composing) == Composing::DeadKey)
                    ended.setCommitString(shown);
                QApplication::sendEvent(gap, &ended);
            }
            QTest::sendKeyEvent(QTest::Release, gap, Qt::Key_Tab, QString(), Qt::NoModifier);
            break;
        }
        settle();
        QVERIFY(!gap->composing());
        QCOMPARE(gap->text(), u"lakom"_s);
        QCOMPARE(messages->boxes.size(), std::size_t(0)); // no "wrong"
        QCOMPARE(window->run().solvedCount(), 1);         // gap 1 was right
        QCOMPARE(QApplication::focusWidget(), nextGap);
        const QString nextText = nextGap->text();
        commitToTheFocus(shown);
        QCOMPARE(nextGap->text(), nextText);
        QCOMPARE(gap->text(), u"lakom"_s);
        // What is typed after that comes in.
        QTest::keyClick(nextGap, Qt::Key_End);
        commitToTheFocus(u"ek"_s);
        QCOMPARE(nextGap->text(), nextText + u"ek"_s);
    }

    void aTabIntoABoxMovesTheFocusOnce()
    {
        // A mark dropped in gap 1 on an earlier visit: the release of the Tab that brings the
        // focus back (it went down in gap 2) is no Tab the input method swallowed.
        Form* window = openWindow(u"d2"_s);
        QTest::mouseClick(control<QPushButton>(window, u"Command1"_s), Qt::LeftButton);
        settle();
        auto* gap = control<TextBox>(window, u"Text1(0)"_s);
        auto* nextGap = control<TextBox>(window, u"Text1(1)"_s);
        compose(gap, u"´"_s);
        compose(gap, QString()); // the input method drops it
        QTest::mouseClick(nextGap, Qt::LeftButton);
        settle();
        QCOMPARE(QApplication::focusWidget(), nextGap);
        QTest::sendKeyEvent(QTest::Press, nextGap, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        settle();
        QCOMPARE(QApplication::focusWidget(), gap);
        QTest::sendKeyEvent(QTest::Release, gap, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        settle();
        QCOMPARE(QApplication::focusWidget(), gap);
    }

    void aLetterComposedWhenNextIsClickedIsNotTypedIntoTheNextItem()
    {
        auto* window = qobject_cast<D1Window*>(openWindow(u"d1"_s));
        QVERIFY(window);
        QTest::mouseClick(control<QPushButton>(window, u"Command1"_s), Qt::LeftButton);
        settle();
        auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
        QVERIFY(box);
        const QString answer = window->run().drill().solution();
        box->setSelStart(0);
        box->setSelLength(int(box->text().size()));
        QInputMethodEvent typed;
        typed.setCommitString(answer.chopped(1));
        QApplication::sendEvent(box, &typed);
        compose(box, answer.right(1));
        QTest::mouseClick(control<QPushButton>(window, u"Command2"_s), Qt::LeftButton);
        settle();
        QCOMPARE(messages->boxes.size(), std::size_t(0)); // no "wrong"
        QCOMPARE(control<QLabel>(window, u"Label1"_s)->text().trimmed(), u"1"_s);
        QCOMPARE(QApplication::focusWidget(), box);
        const QString nextItem = box->text();
        commitToTheFocus(answer.right(1));
        QCOMPARE(box->text(), nextItem);
    }
};

QTEST_MAIN(InputMethodTest)
#include "test_input_methods.moc"
