// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in every window, walked through the accessibility tree as it does:
// each node named by what it shows now, never by an object name; and what it is told when the
// window changes by itself.
#include "accent_keys.h"
#include "accessible.h"
#include "answering.h"
#include "d1_window.h"
#include "d4_window.h"
#include "fixed_draws.h"
#include "fixed_windows.h"
#include "forms.h"
#include "gap_text_window.h"
#include "interface_language.h"
#include "keys.h"
#include "picture.h"
#include "random_source.h"
#include "shared.h"
#include "spoken_events.h"
#include "textbox.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <memory>

using namespace zelmo;
using zelmo::conjugation::D1Window;
using zelmo::direct_object::D4Window;
using namespace zelmo::gap_text;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

namespace {

// In the order of the drill's persons, which count from 1: person 4 is found at index 3, "mi".
// Reordering the list breaks the lookup in everyNodeSaysWhatItShows.
const QStringList pronouns{u"én"_s, u"te"_s, u"ő"_s, u"mi"_s, u"ti"_s, u"ők"_s};

// Carried through the test table as an int and cast back to a Step in the test.
enum class Step { Opened, Started, Right, Wrong, Ended };

// Brings a freshly opened window to the wanted state with real clicks and keys. Started needs
// nothing beyond the click on Command1; Right and Wrong add one answer to it, Ended as many right
// ones as the run takes.
void bringTo(Form* window, Step step)
{
    // Must come before the click, which would start a run. It also lets the menu and the about
    // box, tested in this state alone, pass through untouched.
    if (step == Step::Opened)
        return;
    QTest::mouseClick(control<QAbstractButton>(window, u"Command1"_s), Qt::LeftButton);
    settle();
    if (step == Step::Right)
        answerWith(rightAnswer(window));
    if (step == Step::Wrong)
        answerWith(u"xyz"_s);
    // The right answer is worked out again on each pass, since the previous one moved the run on.
    // The limit of 200 answers keeps a run that does not end from hanging the test.
    for (int asked = 0; step == Step::Ended && running(window) && asked < 200; ++asked)
        answerWith(rightAnswer(window));
}

// The counters of exercise 1 (Label1 and Label9 there) and the captions they are spoken with.
const QHash<QString, QString> counterCaptions{{u"Label1"_s, u"Helyes:"_s},
                                              {u"Label9"_s, u"Hiba:"_s}};

// The controls that hold nothing but material, and say it by their names too, with the parts they
// are made of: the verb above the answer box, exercise 4's cue, the story pieces around the gaps.
bool holdsOnlyMaterial(const QWidget* control)
{
    for (; control && !control->isWindow(); control = control->parentWidget()) {
        const QString name = control->objectName();
        if ((qobject_cast<D1Window*>(control->window()) && name == u"Label8") ||
            (qobject_cast<D4Window*>(control->window()) && name == u"Label3") ||
            name.startsWith(u"Text2("))
            return true;
    }
    return false;
}

// The language a node is heard in: every run of a box's text is the material's, Hungarian; a
// control that holds only material has a Hungarian locale, every other one the interface's.
QString languageFaultOf(QAccessibleInterface* node, const QString& said)
{
    auto* control = qobject_cast<QWidget*>(node->object());
    if (!control || control->isWindow())
        return QString();
    const QLocale::Language expected =
        holdsOnlyMaterial(control) ? QLocale::Hungarian : QLocale().language();
    if (control->locale().language() != expected)
        return said + u": locale "_s + control->locale().name();
    if (!qobject_cast<TextBox*>(control))
        return QString();
    QAccessibleTextInterface* text = node->textInterface();
    if (!text)
        return said + u": no text"_s;
    for (int offset = 0; offset < text->characterCount();) {
        int start = -1;
        int end = -1;
        const QString attributes = text->attributes(offset, &start, &end);
        if (!attributes.split(u';').contains(u"language:hu"_s) || start > offset || end <= offset)
            return said + u": the run at "_s + QString::number(offset) + u" is \""_s + attributes +
                   u'"';
        offset = end;
    }
    return QString();
}

// What a node must say, held against the control it stands for.
QString faultOf(QAccessibleInterface* node, const QStringList& objectNames)
{
    const QString name = node->text(QAccessible::Name);
    QObject* object = node->object();
    const QString said =
        QStringLiteral("%1 \"%2\"").arg(object ? object->objectName() : u"?"_s, name);
    for (const QString& objectName : objectNames)
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            if (node->text(kind).contains(QRegularExpression(
                    u"\\b"_s + QRegularExpression::escape(objectName) + u"\\b"_s)))
                return said + u": speaks an object name"_s;
    const QAccessible::Role role = node->role();
    const bool mustBeNamed = role == QAccessible::PushButton || role == QAccessible::Button ||
                             role == QAccessible::EditableText || role == QAccessible::ComboBox;
    // A piece of a text, which takes no typing, is read by its text, which a name would repeat.
    QAccessibleTextInterface* text = node->textInterface();
    const bool readByText = role == QAccessible::EditableText && node->state().readOnly && text &&
                            !text->text(0, text->characterCount()).trimmed().isEmpty();
    if (mustBeNamed && !readByText && name.trimmed().isEmpty() && object &&
        object->isWidgetType() &&
        static_cast<QWidget*>(object)->isVisibleTo(static_cast<QWidget*>(object)->window()))
        return said + u": no name"_s;
    if (const auto* button = qobject_cast<QAbstractButton*>(object)) {
        if (name != QString(button->text()).remove(u'&'))
            return said + u": not the caption "_s + button->text();
    } else if (const auto* label = qobject_cast<QLabel*>(object)) {
        // A counter is spoken with the caption beside it.
        const QString caption = qobject_cast<D1Window*>(label->window())
                                    ? counterCaptions.value(label->objectName())
                                    : QString();
        const QString expected =
            caption.isEmpty() ? label->text() : (caption + u' ' + label->text()).trimmed();
        if (name != expected)
            return said + u": not \""_s + expected + u'"';
    } else if (const auto* list = qobject_cast<QComboBox*>(object)) {
        if (node->text(QAccessible::Value) != list->currentText())
            return said + u": value is not "_s + list->currentText();
    } else if (const auto* picture = qobject_cast<PictureBox*>(object)) {
        if (picture->meaning().isEmpty() != (role == QAccessible::Whitespace) ||
            name != picture->meaning())
            return said + u": not the meaning of its picture"_s;
    }
    return languageFaultOf(node, said);
}

// Walks depth first and gathers the faults of the whole subtree instead of stopping at the first.
// The count is passed by reference, so one number covers all levels of the recursion.
QStringList faultsBelow(QAccessibleInterface* node, const QStringList& objectNames, int& walked,
                        int depth = 0)
{
    QStringList faults;
    // A missing node is neither a fault nor counted. The root is at depth 0, so at most thirteen
    // levels are visited and a tree that loops back on itself cannot recurse for ever.
    if (!node || depth > 12)
        return faults;
    ++walked;
    if (const QString fault = faultOf(node, objectNames); !fault.isEmpty())
        faults << fault;
    for (int i = 0; i < node->childCount(); ++i)
        faults += faultsBelow(node->child(i), objectNames, walked, depth + 1);
    return faults;
}

// Whether a notification appeared that says this.
bool announced(const SpokenEvents& heard, const QString& text)
{
    return std::any_of(heard.events.begin(), heard.events.end(), [&](const auto& event) {
        return SpokenEvents::announced(event).contains(text);
    });
}

// The controls the focus was reported to come to, in order.
QList<QObject*> focused(const SpokenEvents& heard)
{
    QList<QObject*> controls;
    for (const SpokenEvents::Event& event : heard.events)
        if (event.type == QAccessible::Focus)
            controls << event.source.data();
    return controls;
}

// The notifications that appeared, in order, each by what it says.
QStringList announcements(const SpokenEvents& heard)
{
    QStringList said;
    for (const SpokenEvents::Event& event : heard.events)
        if (const QString words = SpokenEvents::announced(event); !words.isEmpty())
            said << words;
    return said;
}

// A control as a screen reader meets it when the focus arrives: its name, then its text in
// brackets where it has one.
QString metOnFocus(QWidget* control)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    if (!node)
        return QString();
    // An answer box already holding " ismer" gives "Answer for én, first person singular [
    // ismer]", with the leading space of its text kept. A button without a value gives just its
    // name, such as "Start".
    const QString value = node->text(QAccessible::Value);
    return value.isEmpty() ? node->text(QAccessible::Name)
                           : u"%1 [%2]"_s.arg(node->text(QAccessible::Name), value);
}

// One step of the learner's, by keys and clicks: "click NAME", "focus NAME", "key K" (a letter,
// "space" or "return", after "alt+" for an access key) on the focused control, "right" or
// "right*N" (the right answer N times), "typed" (the right answer without Enter), "wrong".
void doStep(Form* window, const QString& step)
{
    // Split at the first space: "click Command9" gives the verb "click" and the argument
    // "Command9". A step of one word, such as "wrong", has an empty argument.
    const QString verb = step.section(u' ', 0, 0);
    const QString argument = step.section(u' ', 1);
    if (verb == u"click") {
        QTest::mouseClick(control<QAbstractButton>(window, argument), Qt::LeftButton);
    } else if (verb == u"focus") {
        control(window, argument)->setFocus();
    } else if (verb == u"key") {
        // "alt+s" is cut after its four-character prefix to "s" and sent with Alt held down.
        const bool alt = argument.startsWith(u"alt+");
        const QString key = alt ? argument.mid(4) : argument;
        // Qt's codes for the letter keys equal their capital letters, so "s" is raised to "S" and
        // its character code is Qt::Key_S.
        const Qt::Key code = key == u"space"    ? Qt::Key_Space
                             : key == u"return" ? Qt::Key_Return
                                                : Qt::Key(key.toUpper().at(0).unicode());
        // The key goes to whatever has the focus now. A "focus" or "click" step before it
        // therefore decides which control it works on.
        QTest::keyClick(QApplication::focusWidget(), code, alt ? Qt::AltModifier : Qt::NoModifier);
    } else if (verb.startsWith(u"right")) {
        // "right*16" answers sixteen times, a bare "right" once. The answer is looked up anew each
        // time because the item changes in between.
        const int times = verb.contains(u'*') ? verb.section(u'*', 1).toInt() : 1;
        for (int time = 0; time < times; ++time)
            answerWith(rightAnswer(window));
    } else if (verb == u"typed") {
        // The answer stays in the box without being handed in, so that a following key such as
        // "alt+n" does that instead of Enter.
        typeOver(rightAnswer(window));
    } else if (verb == u"wrong") {
        answerWith(u"xyz"_s);
    } else {
        // QFAIL records the failure and returns from this helper alone; the test that called it
        // goes on with its next line.
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
    settle();
}
} // namespace

class SpokenWindowsTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    void everyNodeSaysWhatItShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("step");
        QTest::newRow("menu") << u"alap"_s << int(Step::Opened);
        QTest::newRow("about box") << u"sobre"_s << int(Step::Opened);
        const struct {
            const char* name;
            Step step;
        } steps[] = {{"opened", Step::Opened},
                     {"after Start", Step::Started},
                     {"after a right answer", Step::Right},
                     {"after a wrong answer", Step::Wrong},
                     {"at the end of a run", Step::Ended}};
        for (const char* window : {"d1", "d2", "d3", "d4"})
            for (const auto& step : steps)
                QTest::addRow("%s %s", window, step.name)
                    << QString::fromLatin1(window) << int(step.step);
        // In German ("@de") the controls are heard in German, the material still in Hungarian.
        for (const char* window : {"d1", "d2", "d3", "d4"})
            QTest::addRow("%s after a right answer in German", window)
                << QString::fromLatin1(window) + u"@de"_s << int(Step::Right);
    }
    void everyNodeSaysWhatItShows()
    {
        QFETCH(QString, window);
        QFETCH(int, step);
        InterfaceLanguage language;
        if (const QString code = window.section(u'@', 1); !code.isEmpty())
            language.use(code);
        Form* shown = openWindow(window.section(u'@', 0, 0));
        QVERIFY(shown);
        bringTo(shown, Step(step));
        QStringList objectNames;
        // A hidden control is no node of the tree: a screen reader meets it once shown.
        for (const QObject* object : shown->findChildren<QObject*>())
            if (object->objectName().contains(QRegularExpression(u"^[A-Za-z]+[0-9]"_s)) &&
                (!object->isWidgetType() ||
                 static_cast<const QWidget*>(object)->isVisibleTo(shown)))
                objectNames << object->objectName();
        QVERIFY(objectNames.size() > 5);
        int walked = 0;
        const QStringList faults =
            faultsBelow(QAccessible::queryAccessibleInterface(shown), objectNames, walked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Every control of the window was reached.
        QVERIFY2(walked > objectNames.size(), qPrintable(QString::number(walked)));

        if (auto* d1 = qobject_cast<D1Window*>(shown)) {
            // The person the item asks for, in the picture and in the answer box.
            const QString person = spokenName(control(shown, u"Image7"_s));
            const bool asking = Step(step) != Step::Opened && Step(step) != Step::Ended;
            QCOMPARE(person.isEmpty(), !asking);
            if (asking) {
                const QString pronoun = pronouns.at(d1->run().drill().person() - 1);
                QVERIFY2(person.startsWith(pronoun + u','), qPrintable(person));
                QVERIFY(spokenName(control(shown, u"Text1"_s)).contains(person));
            }
        }
    }

    // What each event of a run is heard by: the notifications it announces, the control the
    // focus moves to as a screen reader meets it there ("" where the focus stays), and the box
    // it raises, an alert of its own. What the focus says is not announced again.
    void eventsAreHeard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("box");

        // Exercise 1, every draw the first eligible item: ismer, tanít ... for én in the
        // standard bank, tanul, vár ... in the extended one.
        const QString startFirst = u"Answer for én, first person singular [ ismer]"_s;
        QTest::newRow("d1 Start") << u"d1"_s << QStringList{} << u"key space"_s << QStringList{}
                                  << startFirst << QString();
        QTest::newRow("d1 Start, the focus in the answer box")
            << u"d1"_s << QStringList{u"focus Text1"_s} << u"key alt+s"_s
            << QStringList{u"én, first person singular, ismer"_s} << QString() << QString();
        QTest::newRow("d1 right")
            << u"d1"_s << QStringList{u"key space"_s} << u"right"_s
            << QStringList{u"Right, ismerem. Next, én, first person singular, tanít"_s} << QString()
            << QString();
        QTest::newRow("d1 right, Next by its access key")
            << u"d1"_s << QStringList{u"key space"_s, u"typed"_s} << u"key alt+n"_s
            << QStringList{u"Right, ismerem. Next, én, first person singular, tanít"_s} << QString()
            << QString();
        QTest::newRow("d1 Start by its access key from the log")
            << u"d1"_s << QStringList{u"focus Text3"_s} << u"key alt+s"_s << QStringList{}
            << startFirst << QString();
        QTest::newRow("d1 right, counted")
            << u"d1"_s << QStringList{u"click Command9"_s, u"key space"_s} << u"right"_s
            << QStringList{u"Right, tanulom. Helyes 1. Next, én, first person singular, vár"_s}
            << QString() << QString();
        QTest::newRow("d1 right after a wrong try, counted")
            << u"d1"_s << QStringList{u"click Command9"_s, u"key space"_s, u"wrong"_s} << u"right"_s
            << QStringList{u"Right, tanulom. Hiba 1. Next, én, first person singular, tanul"_s}
            << QString() << QString();
        QTest::newRow("d1 the last right answer")
            << u"d1"_s << QStringList{u"click Command14"_s, u"key space"_s, u"right*16"_s}
            << u"right"_s << QStringList{u"Right, mutatjuk."_s} << u"Restart"_s
            << u"The exercise has been accomplished. If you want to restart it, click the "
               u"\"Restart\" button."_s;
        QTest::newRow("d1 wrong")
            << u"d1"_s << QStringList{u"key space"_s} << u"wrong"_s << QStringList{} << QString()
            << u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s;
        const QString plusWords =
            u"The run starts again with the extended verb list, and the log is "
            u"cleared. The counters Helyes and Hiba are shown."_s;
        QTest::newRow("d1 Plus") << u"d1"_s << QStringList{u"focus Command9"_s} << u"key space"_s
                                 << QStringList{plusWords} << u"Start"_s << QString();
        QTest::newRow("d1 Plus, the focus on Start")
            << u"d1"_s << QStringList{} << u"key alt+p"_s << QStringList{plusWords} << QString()
            << QString();
        QTest::newRow("d1 person chosen")
            << u"d1"_s << QStringList{u"focus Command10"_s} << u"key space"_s
            << QStringList{u"Person, te."_s} << u"Start"_s << QString();
        QTest::newRow("d1 person chosen after Plus")
            << u"d1"_s << QStringList{u"click Command9"_s, u"focus Command10"_s} << u"key space"_s
            << QStringList{u"Person, te. Standard verb list again."_s} << u"Start"_s << QString();
        QTest::newRow("d1 all persons chosen")
            << u"d1"_s << QStringList{u"click Command14"_s, u"focus Command5"_s} << u"key space"_s
            << QStringList{u"Person, all persons mixed."_s} << u"Start"_s << QString();

        // The same in German ("@de"): the words are the interface's, the verbs and the persons'
        // pronouns stay Hungarian.
        QTest::newRow("d1 Start in German")
            << u"d1@de"_s << QStringList{} << u"key space"_s << QStringList{}
            << u"Antwort für én, erste Person Singular [ ismer]"_s << QString();
        QTest::newRow("d1 right in German")
            << u"d1@de"_s << QStringList{u"key space"_s} << u"right"_s
            << QStringList{u"Richtig, ismerem. Als Nächstes, én, erste Person Singular, tanít"_s}
            << QString() << QString();
        QTest::newRow("d1 wrong in German")
            << u"d1@de"_s << QStringList{u"key space"_s} << u"wrong"_s << QStringList{} << QString()
            << u"Leider falsch. Versuchen Sie es noch einmal. Achten Sie auch auf die "
               u"Rechtschreibung."_s;
        QTest::newRow("d1 Plus by its German key")
            << u"d1@de"_s << QStringList{} << u"key alt+p"_s
            << QStringList{u"Der Durchgang beginnt neu mit der erweiterten Verbliste, und die "
                           u"Liste der richtigen Antworten ist geleert. Es erscheinen die Zähler "
                           u"Helyes und Hiba."_s}
            << QString() << QString();
        QTest::newRow("d4 Plus by its access key, the focus on Start")
            << u"d4@de"_s << QStringList{} << u"key alt+p"_s
            << QStringList{u"Erweiterte Variante, 24 Sätze in zufälliger Reihenfolge."_s}
            << QString() << QString();
        QTest::newRow("d1 person chosen after Plus in German")
            << u"d1@de"_s << QStringList{u"click Command9"_s, u"focus Command10"_s}
            << u"key space"_s << QStringList{u"Person, te. Es gilt wieder die Standardverbliste."_s}
            << u"Start"_s << QString();
        QTest::newRow("d1 Plus by its Hungarian key")
            << u"d1@hu"_s << QStringList{} << u"key alt+p"_s
            << QStringList{u"A gyakorlás újraindul a bővített igelistával, és a helyes válaszok "
                           u"listája törlődik. Megjelenik a Helyes és a Hiba számláló."_s}
            << QString() << QString();
        // In Hungarian the right answer and the counter are told by words of their own.
        QTest::newRow("d1 right, counted, in Hungarian")
            << u"d1@hu"_s << QStringList{u"click Command9"_s, u"key space"_s} << u"right"_s
            << QStringList{u"Jó válasz, tanulom. Helyes 1. Következik, én, egyes szám első "
                           u"személy, vár"_s}
            << QString() << QString();
    }
    void eventsAreHeard()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, event);
        QFETCH(QStringList, announced);
        QFETCH(QString, focused);
        QFETCH(QString, box);
        const FixedDraws draws({0.0});
        InterfaceLanguage language;
        if (const QString code = window.section(u'@', 1); !code.isEmpty())
            language.use(code);
        Form* shown = openWindow(window.section(u'@', 0, 0));
        QVERIFY(shown);
        for (const QString& step : before)
            doStep(shown, step);
        SpokenEvents heard;
        messages->clear();
        QWidget* focusBefore = QApplication::focusWidget();
        doStep(shown, event);
        QCOMPARE(announcements(heard), announced);
        QWidget* focusAfter = QApplication::focusWidget();
        QCOMPARE(focusAfter == focusBefore ? QString() : metOnFocus(focusAfter), focused);
        if (focusAfter != focusBefore)
            QVERIFY(heard.sent(QAccessible::Focus, focusAfter));
        // Where the focus stays, it is reported nowhere else, but at Start and Next, which an
        // access key presses from the answer box and which hand it straight back (Plus says its
        // words alone).
        if (focusAfter == focusBefore)
            for (const QObject* reported : ::focused(heard))
                QVERIFY2(reported == focusAfter || reported->objectName() == u"Command1" ||
                             reported->objectName() == u"Command2",
                         qPrintable(reported->objectName()));
        QCOMPARE(messages->boxes.empty() ? QString() : messages->last().text, box);
    }

    // Each choice button of exercise 1 is spoken by its caption and described by its person, the
    // one in force (greyed out) as chosen; Start, where the focus comes as the window opens, says
    // the choice in force and the verb list.
    void theChoicesSayTheirPersons()
    {
        Form* d1 = openWindow(u"d1"_s);
        const auto described = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(control(d1, QLatin1String(name)))
                ->text(QAccessible::Description);
        };
        QCOMPARE(described("Command1"),
                 u"Chosen, all persons mixed, with the standard verb list."_s);
        QCOMPARE(described("Command5"), u"all persons mixed, chosen"_s);
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command9"_s), Qt::LeftButton);  // Plus
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command13"_s), Qt::LeftButton); // 1c
        settle();
        QCOMPARE(described("Command13"), u"ő, third person singular, chosen"_s);
        QCOMPARE(described("Command5"), u"all persons mixed"_s);
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command5"_s), Qt::LeftButton); // 1a-f
        settle();
        const std::pair<const char*, QString> persons[] = {
            {"Command6", u"én, first person singular"_s},
            {"Command10", u"te, second person singular"_s},
            {"Command13", u"ő, third person singular"_s},
            {"Command14", u"mi, first person plural"_s},
            {"Command16", u"ti, second person plural"_s},
            {"Command17", u"ők, third person plural"_s},
            {"Command5", u"all persons mixed, chosen"_s}};
        for (const auto& [name, person] : persons)
            QCOMPARE(described(name), person);
    }

    // What the control the focus comes to says as each exercise opens: exercise 1 its choice,
    // the gap texts their subject, how to begin and the way to the list that works there,
    // exercise 4 its task and the set in force.
    void eachExerciseSaysWhatItIsAsItOpens_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("described");
        QTest::newRow("d1") << u"d1"_s << u"Start"_s
                            << u"Chosen, all persons mixed, with the standard verb list."_s;
        QTest::newRow("d2") << u"d2"_s << u"Gap 1, Én most Budapesten gap Egy szép kis lakást"_s
                            << u"Subject, én. Start, Alt+S, begins. Shift+Tab from gap 1 goes to "
                               u"the subject list, and Alt+Down opens it."_s;
        QTest::newRow("d3") << u"d3"_s
                            << u"Gap 1, Laci és Kati gap a barátaikat vacsorára. Laci jól"_s
                            << u"Subject, Laci és Kati. Start, Alt+S, begins. Shift+Tab pressed 3 "
                               u"times from gap 1 goes to the subject list, and Alt+Down opens "
                               u"it."_s;
        QTest::newRow("d4") << u"d4"_s << u"Start"_s
                            << u"4. Put in the right form of the direct object. Base set, 7 "
                               u"sentences in order."_s;
        QTest::newRow("d4 in German")
            << u"d4@de"_s << u"Start"_s
            << u"4. Setzen Sie das direkte Objekt richtig ein. Basisvariante, 7 Sätze der Reihe "
               u"nach."_s;
    }
    void eachExerciseSaysWhatItIsAsItOpens()
    {
        QFETCH(QString, window);
        QFETCH(QString, focused);
        QFETCH(QString, described);
        InterfaceLanguage language;
        if (const QString code = window.section(u'@', 1); !code.isEmpty())
            language.use(code);
        QVERIFY(openWindow(window.section(u'@', 0, 0)));
        QAccessibleInterface* node =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(node->text(QAccessible::Name), focused);
        QCOMPARE(node->text(QAccessible::Description), described);
    }

    // The about box closes as a message box does: by OK, by its access key, and by Escape; the
    // menu stays.
    void theAboutBoxClosesAsABoxDoes_data()
    {
        QTest::addColumn<bool>("byMenuKeys"); // opened with Alt+H and Return, not by the item
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter on OK") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("OK by its access key") << false << int(Qt::Key_O) << int(Qt::AltModifier);
        QTest::newRow("Escape") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
        // Chosen from the menu with the keys, the box is the first control the focus is reported
        // at: the menu window's button the menu came from is not heard before it.
        QTest::newRow("opened by Alt+H, Return; Enter on OK")
            << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void theAboutBoxClosesAsABoxDoes()
    {
        QFETCH(bool, byMenuKeys);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        shared().splashDone = true;
        Form* menu = openWindow(menuWindow);
        if (byMenuKeys) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
            settle();
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            SpokenEvents spoken;
            QTest::keyClick(popup, Qt::Key_Return);
            settle();
            QStringList focusedBefore;
            for (const SpokenEvents::Event& event : spoken.events) {
                const auto* widget = qobject_cast<const QWidget*>(event.source.data());
                if (event.type != QAccessible::Focus || !widget)
                    continue;
                if (widget->window() != menu)
                    break;
                focusedBefore << widget->objectName();
            }
            QCOMPARE(focusedBefore, QStringList());
        } else {
            menu->findChild<QAction*>(u"mnuabout"_s)->trigger();
            settle();
        }
        Form* about = forms().find(aboutWindow);
        QVERIFY(about && about->isVisible());
        QCOMPARE(QApplication::focusWidget(), control(about, u"Command1"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        settle();
        QTRY_VERIFY(!forms().find(aboutWindow));
        QVERIFY(menu->isVisible());
    }

    // A new item is heard once, in the announcement: the answer box, which takes the new verb,
    // sends no change of its text besides (it would be read as a fragment, "anít" for tanít).
    void aNewItemIsHeardOnlyInWords_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("d1") << u"d1"_s;
        QTest::newRow("d4") << u"d4"_s;
    }
    void aNewItemIsHeardOnlyInWords()
    {
        QFETCH(QString, window);
        Form* shown = openWindow(window);
        QTest::mouseClick(control<QAbstractButton>(shown, u"Command1"_s), Qt::LeftButton);
        settle();
        QWidget* answerBox = control(shown, u"Text1"_s);
        typeOver(rightAnswer(shown));
        const QString before =
            QAccessible::queryAccessibleInterface(answerBox)->text(QAccessible::Name);
        SpokenEvents heard;
        QTest::keyClick(answerBox, Qt::Key_Return);
        settle();
        for (const QAccessible::Event type :
             {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated})
            QVERIFY2(!heard.sent(type, answerBox), "the answer box told its new text");
        const QStringList said = announcements(heard);
        QCOMPARE(said.size(), 1);
        QVERIFY(said.front().contains(u"Next, "_s));
        // The box's new name, which the announcement says, is not told as a change while the
        // box keeps the focus (a screen reader would read the box again), but is asked of it...
        QVERIFY2(!heard.sent(QAccessible::NameChanged, answerBox),
                 "the focused answer box told its new name besides the announcement");
        const QString name =
            QAccessible::queryAccessibleInterface(answerBox)->text(QAccessible::Name);
        QVERIFY2(said.front().contains(name.section(u"Answer for "_s, 1)),
                 qPrintable(name + u" / "_s + said.front()));
        // ... and told once the focus has left, so that a reader keeps no old name.
        heard.clear();
        QTest::keyClick(answerBox, Qt::Key_Tab);
        settle();
        QVERIFY(!answerBox->hasFocus());
        QCOMPARE(heard.sent(QAccessible::NameChanged, answerBox), name != before);
    }

    // On Top is heard checked, or not checked in its name, which follows the check mark.
    void onTopSaysWhetherItIsChecked()
    {
        Form* d1 = openWindow(u"d1"_s);
        auto* onTop = d1->findChild<QAction*>(u"mnuOntop"_s);
        QVERIFY(onTop && onTop->isChecked());
        SpokenEvents heard;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(onTop);
        QVERIFY(item->parent() && item->parent()->indexOfChild(item) >= 0);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Name), u"OnTop"_s);
        QVERIFY(item->state().checkable && item->state().checked);
        onTop->trigger();
        settle();
        QVERIFY(!onTop->isChecked());
        QCOMPARE(item->text(QAccessible::Name), u"OnTop, not checked"_s);
        QVERIFY(!item->state().checked);
        QVERIFY(heard.sent(QAccessible::NameChanged, onTop));
    }

    // An announcement is heard as it appears, then goes: a review of the window finds no words
    // said long before.
    void anAnnouncementLeavesNothingBehind()
    {
        Form* d1 = openWindow(u"d1"_s);
        SpokenEvents heard;
        control(d1, u"Text1"_s)->setFocus();
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier); // Start
        settle();
        const QStringList said = announcements(heard);
        QVERIFY2(!said.isEmpty(), "nothing was announced");
        auto* note = d1->findChild<QWidget*>(u"zelmoAnnouncement"_s);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Words alone: nothing of them stands in the window.
        QVERIFY(!note);
#else
        QVERIFY(note && note->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name),
                 said.constLast());
        // Within a status bar, a notification is read by its words alone.
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->parent()->role(),
                 QAccessible::StatusBar);
        QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), announcementShownMs + 3000);
        QVERIFY(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name).isEmpty());
#endif
    }

    void changesAreAnnounced()
    {
        SpokenEvents heard;
        Form* d1 = openWindow(u"d1"_s);
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command9"_s), Qt::LeftButton); // Plus
        settle();
        heard.clear();
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command1"_s), Qt::LeftButton);
        settle();
        // A new item: the verb and the answer box that asks for it; the person picture, hidden
        // until now, comes with its frame, named by the person.
        for (const char* name : {"Label8", "Text1"})
            QVERIFY2(heard.sent(QAccessible::NameChanged, control(d1, QLatin1String(name))), name);
        QVERIFY(heard.sent(QAccessible::ObjectCreated, control(d1, u"Picture1"_s)));
        QVERIFY(!heard.sent(QAccessible::NameChanged, control(d1, u"Image7"_s)));
        QVERIFY(!spokenName(control(d1, u"Image7"_s)).isEmpty());
        QVERIFY(heard.sent(QAccessible::NameChanged, control(d1, u"Command1"_s)) ||
                !control<QAbstractButton>(d1, u"Command1"_s)->isEnabled());

        // The focus comes to the answer box straight, through no other control.
        QCOMPARE(focused(heard), QList<QObject*>{control(d1, u"Text1"_s)});

        heard.clear();
        answerWith(rightAnswer(d1));
        // The next item comes while the focus stays in the answer box, which is not read again.
        QCOMPARE(focused(heard), QList<QObject*>{});
        QLabel* right = control<QLabel>(d1, u"Label1"_s);
        QVERIFY(heard.sent(QAccessible::NameChanged, right));
        const auto counted = std::find_if(
            heard.events.begin(), heard.events.end(),
            [right](const SpokenEvents::Event& event) { return event.source == right; });
        QCOMPARE(counted->name, u"Helyes: 1"_s);
        // The answer box, which keeps the focus, has the counters as its description (told once
        // the focus has left it: countersAreHeardOnceInWords).
        QCOMPARE(QAccessible::queryAccessibleInterface(control(d1, u"Text1"_s))
                     ->text(QAccessible::Description),
                 u"Helyes: 1"_s);

        QWidget* legend = control(d1, u"Label6"_s);
        QAccessibleInterface* const pane = QAccessible::queryAccessibleInterface(legend->parent());
        // Hidden, it is no child of its pane: a screen reader never meets it hidden.
        const QAccessible::Id hiddenLegend =
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(legend));
        QCOMPARE(pane->indexOfChild(QAccessible::queryAccessibleInterface(legend)), -1);
        heard.clear();
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command11"_s), Qt::LeftButton); // Char
        settle();
        QVERIFY(heard.sent(QAccessible::ObjectShow, legend));
        // Shown, it comes as a new child, a node no reader has asked before (one that asked when
        // it said something while hidden would keep it invisible): a review finds it visible.
        QVERIFY(heard.sent(QAccessible::ObjectCreated, legend));
        QAccessibleInterface* const shownLegend = QAccessible::queryAccessibleInterface(legend);
        QVERIFY(QAccessible::uniqueId(shownLegend) != hiddenLegend);
        QVERIFY(pane->indexOfChild(shownLegend) >= 0);
        QCOMPARE(pane->child(pane->indexOfChild(shownLegend)), shownLegend);
        // Shown, it is a text of the window, named by what it shows; it is heard once, in words:
        // each letter with the name of its key. Its hiding is heard too.
        QCOMPARE(QAccessible::queryAccessibleInterface(legend)->role(), QAccessible::StaticText);
        QCOMPARE(spokenName(legend), control<QLabel>(d1, u"Label6"_s)->text());
        QCOMPARE(announcements(heard), QStringList{legendDescription()});
        heard.clear();
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command11"_s), Qt::LeftButton);
        settle();
        QVERIFY(heard.sent(QAccessible::ObjectHide, legend));
        QCOMPARE(announcements(heard), QStringList{legendHidden()});
        // Hidden again, it goes from its pane, and its node still answers a late question.
        QCOMPARE(pane->indexOfChild(shownLegend), -1);
        QCOMPARE(QAccessible::queryAccessibleInterface(legend), shownLegend);
        QVERIFY(shownLegend->isValid());
    }

    // The counters a right answer changes are heard once, in the announcement: the answer box,
    // which keeps the focus and has them as its description, tells the new description only once
    // the focus has left it (a screen reader reads the focused box's new description aloud).
    void countersAreHeardOnceInWords()
    {
        Form* d1 = openWindow(u"d1"_s);
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command9"_s), Qt::LeftButton); // Plus
        settle();
        QTest::mouseClick(control<QAbstractButton>(d1, u"Command1"_s), Qt::LeftButton);
        settle();
        QWidget* answerBox = control(d1, u"Text1"_s);
        SpokenEvents heard;
        answerWith(rightAnswer(d1));
        QVERIFY(answerBox->hasFocus());
        const QString counted = u"Helyes: 1"_s;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(answerBox);
        QCOMPARE(spoken->text(QAccessible::Description), counted);
        const QStringList said = announcements(heard);
        // Said once, in the step's words (typed letters may be said before them).
        const QString words = QString(counted).remove(u':');
        QVERIFY2(std::count_if(said.begin(), said.end(),
                               [&](const QString& one) { return one.contains(words); }) == 1,
                 qPrintable(said.join(u" | "_s)));
        QVERIFY2(!heard.sent(QAccessible::DescriptionChanged, answerBox),
                 "the focused answer box told the counters besides the announcement");
        heard.clear();
        QTest::keyClick(answerBox, Qt::Key_Tab);
        settle();
        QVERIFY(!answerBox->hasFocus());
        const auto told = std::count_if(heard.events.begin(), heard.events.end(),
                                        [answerBox](const SpokenEvents::Event& event) {
                                            return event.type == QAccessible::DescriptionChanged &&
                                                   event.source == answerBox;
                                        });
        QCOMPARE(told, 1);
        QCOMPARE(spoken->text(QAccessible::Description), counted);
    }

    void captionsThatChangeAreAnnounced()
    {
        SpokenEvents heard;
        Form* d4 = openWindow(u"d4"_s);
        auto* plus = control<QAbstractButton>(d4, u"Plus"_s);
        QTest::mouseClick(plus, Qt::LeftButton);
        settle();
        QCOMPARE(spokenName(plus), u"Base"_s);
        QVERIFY(heard.sent(QAccessible::NameChanged, plus));
        heard.clear();
        QTest::mouseClick(control<QAbstractButton>(d4, u"Command1"_s), Qt::LeftButton);
        settle();
        // A new item: the cue, and the answer box that says the whole sentence.
        QVERIFY(heard.sent(QAccessible::NameChanged, control(d4, u"Label3"_s)));
        QVERIFY(heard.sent(QAccessible::NameChanged, control(d4, u"Text1"_s)));
        // The cue is said without the dots it shows, which a screen reader would name.
        const auto said = [](const QString& shown) {
            return QString(shown).remove(u"..."_s).simplified();
        };
        const QString cue = control<QLabel>(d4, u"Label3"_s)->text().trimmed();
        QVERIFY(spokenName(control(d4, u"Text1"_s)).contains(said(cue)));

        // The next item comes with the focus staying in the answer box: it is announced.
        heard.clear();
        answerWith(rightAnswer(d4));
        const QString next = control<QLabel>(d4, u"Label3"_s)->text().trimmed();
        QVERIFY(next != cue);
        QVERIFY(announced(heard, said(next)));
    }

    // What exercise 4 is heard to say at each step: the notifications, the focus arriving in the
    // answer box and the boxes, in the order they come; then the answer box's name, which is
    // read again when a box closes. Every draw of the extended set takes the first item unasked.
    void exercise4IsHeard_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QString>("answerName");
        const QString first = u"az a lány, Ismered gap?"_s;
        const QString second = u"ez a bor, Nem szeretem gap."_s;
        QTest::newRow("Start") << QStringList{} << u"start"_s
                               << QStringList{u"focus: Answer for "_s + first}
                               << u"Answer for "_s + first;
        // The access key presses Start where the focus is: the answer box keeps it, and the item
        // is announced, once, with no move of the focus besides.
        QTest::newRow("Start by its access key in the answer box")
            << QStringList{u"into the answer"_s} << u"alt+s"_s << QStringList{first}
            << u"Answer for "_s + first;
        // Solution's access key, with no question open, leaves the focus on Solution: the answer
        // box is entered from there, and the item is heard with it once as well.
        QTest::newRow("Start by its access key after Solution's from the answer box")
            << QStringList{u"into the answer"_s, u"alt+l"_s} << u"alt+s"_s
            << QStringList{u"focus: Answer for "_s + first} << u"Answer for "_s + first;
        QTest::newRow("right") << QStringList{u"start"_s} << u"answer azt a l'nyt"_s
                               << QStringList{u"Right, azt a lányt. Next, "_s + second}
                               << u"Answer for "_s + second;
        QTest::newRow("wrong")
            << QStringList{u"start"_s} << u"answer azt"_s
            << QStringList{u"box: Sorry, it's wrong. Try again. Pay attention to the spelling too."_s}
            << u"Answer for "_s + first;
        // The box about capitals comes before the next sentence; the answer box names it when the
        // box closes and the focus is back.
        QTest::newRow("capitals, then right")
            << QStringList{u"start"_s, u"right*4"_s} << u"answer azt a kab'tot"_s
            << QStringList{u"Right, Azt a kabátot."_s, u"box: Attention to capital letters!"_s}
            << u"Answer for ez a levél, Kinek küldöd gap?"_s;
        QTest::newRow("the last right answer")
            << QStringList{u"start"_s, u"right*6"_s} << u"answer Azt a buszt"_s
            << QStringList{u"Right, Azt a buszt."_s,
                           u"box: The exercise has been accomplished. If you want to restart "
                           u"it, click the\"Restart\" button."_s}
            << u"Answer"_s;
        QTest::newRow("Plus") << QStringList{} << u"plus"_s
                              << QStringList{u"Extended set, 24 sentences at random."_s}
                              << u"Answer"_s;
        QTest::newRow("Base") << QStringList{u"plus"_s} << u"plus"_s
                              << QStringList{u"Base set, 7 sentences in order."_s} << u"Answer"_s;
        QTest::newRow("right in the extended set")
            << QStringList{u"plus"_s, u"start"_s} << u"answer azt a l'nyt"_s
            << QStringList{u"Right, azt a lányt. Next, "_s + second} << u"Answer for "_s + second;
    }
    void exercise4IsHeard()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        QFETCH(QStringList, heard);
        QFETCH(QString, answerName);
        setRandomGenerator([] { return 0.0; });
        const auto restore = qScopeGuard([] { setRandomGenerator({}); });
        Form* d4 = openWindow(u"d4"_s);
        QWidget* answerBox = control(d4, u"Text1"_s);
        const auto play = [&](const QString& event) {
            if (event == u"start") {
                QTest::mouseClick(control(d4, u"Command1"_s), Qt::LeftButton);
            } else if (event == u"plus") {
                QTest::mouseClick(control(d4, u"Plus"_s), Qt::LeftButton);
            } else if (event == u"into the answer") {
                QTest::mouseClick(static_cast<TextBox*>(answerBox)->viewport(), Qt::LeftButton);
            } else if (event == u"alt+s" || event == u"alt+l") {
                QTest::keyClick(QApplication::focusWidget(),
                                event == u"alt+s" ? Qt::Key_S : Qt::Key_L, Qt::AltModifier);
            } else if (event.startsWith(u"answer ")) {
                QTest::keyClicks(answerBox, event.mid(7));
                QTest::keyClick(answerBox, Qt::Key_Return);
            } else if (event == u"enter") {
                QTest::keyClick(answerBox, Qt::Key_Return);
            } else if (event.startsWith(u"right*")) {
                for (int i = 0; i < event.mid(6).toInt(); ++i)
                    answerWith(rightAnswer(d4));
            }
            settle();
        };
        for (const QString& event : before)
            play(event);
        // An answer is typed before the recording begins: only what Enter brings is heard here.
        if (step.startsWith(u"answer ")) {
            QTest::keyClicks(answerBox, step.mid(7));
            step = u"enter"_s;
        }
        SpokenEvents spoken;
        QStringList said;
        const auto hear = [&] {
            for (const SpokenEvents::Event& event : spoken.events) {
                if (const QString words = SpokenEvents::announced(event); !words.isEmpty())
                    said << words;
                else if (event.type == QAccessible::Focus && event.source == answerBox)
                    said << u"focus: "_s + event.name;
            }
            spoken.clear();
        };
        messages->whileOpen = [&](const RecordedMessage& box) {
            hear();
            said << u"box: "_s + box.text;
        };
        play(step);
        hear();
        QCOMPARE(said.join(u" | "_s), heard.join(u" | "_s));
        QCOMPARE(spokenName(answerBox), answerName);
    }

    void theOpenedGapsAreAnnounced()
    {
        SpokenEvents heard;
        Form* d2 = openWindow(u"d2"_s);
        QVERIFY(QApplication::focusWidget() == control(d2, u"Text1(0)"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        settle();
        QVERIFY(announced(heard, u"Gap 1, "_s));
    }

    // What a key sends a screen reader in an answer box: a mapped key is heard as the letter it
    // types, at once; Backspace and Delete carry the characters they remove.
    void aKeyIsHeardAsWhatItTypes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key"); // 0: the key text committed by an input method
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("announced"); // none: no announcement
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("removed"); // "end": the box's last character before the key
        for (const char* window : {"d1", "d2"}) {
            QTest::addRow("%s, key mapped", window)
                << QString::fromLatin1(window) << int(Qt::Key_Apostrophe) << u"'"_s << u"á"_s
                << u"á"_s << QString();
            QTest::addRow("%s, shifted key mapped", window)
                << QString::fromLatin1(window) << int(Qt::Key_QuoteDbl) << u"\""_s << u"Á"_s
                << u"Á"_s << QString();
            QTest::addRow("%s, key mapped, committed by an input method", window)
                << QString::fromLatin1(window) << 0 << u"'"_s << u"á"_s << u"á"_s << QString();
            QTest::addRow("%s, a letter", window) << QString::fromLatin1(window) << int(Qt::Key_K)
                                                  << u"k"_s << QString() << u"k"_s << QString();
            QTest::addRow("%s, Backspace", window)
                << QString::fromLatin1(window) << int(Qt::Key_Backspace) << u"\b"_s << QString()
                << QString() << u"end"_s;
        }
    }
    void aKeyIsHeardAsWhatItTypes()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(QString, announced);
        QFETCH(QString, inserted);
        QFETCH(QString, removed);
        SpokenEvents heard;
        Form* shown = openWindow(window);
        QTest::mouseClick(control<QAbstractButton>(shown, u"Command1"_s), Qt::LeftButton);
        settle();
        auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
        QVERIFY(box);
        box->moveCaretToEnd();
        if (removed == u"end")
            removed = box->text().right(1);
        QVERIFY(!box->text().isEmpty());
        heard.clear();
        if (key == 0) {
            QInputMethodEvent commit;
            commit.setCommitString(keyText);
            QApplication::sendEvent(box, &commit);
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), keyText, Qt::NoModifier);
        }
        QStringList notes;
        QStringList changes;
        for (const SpokenEvents::Event& event : heard.events) {
            if (const QString words = SpokenEvents::announced(event); !words.isEmpty())
                notes << words;
            if (event.source == box &&
                (event.type == QAccessible::TextInserted ||
                 event.type == QAccessible::TextRemoved || event.type == QAccessible::TextUpdated))
                changes << u"-"_s + event.removed + u"+"_s + event.inserted;
        }
        QCOMPARE(notes, announced.isEmpty() ? QStringList() : QStringList{announced});
        QCOMPARE(changes, QStringList{u"-"_s + removed + u"+"_s + inserted});
    }

    void deleteCarriesTheCharacterItRemoves()
    {
        SpokenEvents heard;
        Form* d4 = openWindow(u"d4"_s);
        QTest::mouseClick(control<QAbstractButton>(d4, u"Command1"_s), Qt::LeftButton);
        settle();
        auto* box = qobject_cast<TextBox*>(QApplication::focusWidget());
        QVERIFY(box);
        // The 0 key types "ö" here, so the box ends in "könyv".
        QTest::keyClicks(box, u"k0nyv"_s);
        // Four characters from the end is just after the "k", so Delete has the "ö" in front of
        // it, whatever the box held before the word.
        box->setSelStart(box->text().size() - 4);
        heard.clear();
        QTest::keyClick(box, Qt::Key_Delete);
        const auto removal =
            std::find_if(heard.events.begin(), heard.events.end(), [&](const auto& event) {
                return event.source == box && event.type == QAccessible::TextRemoved;
            });
        QVERIFY(removal != heard.events.end());
        QCOMPARE(removal->removed, u"ö"_s);
        // A selection replaced by a key says what went and what came.
        box->setSelStart(0);
        box->setSelLength(box->text().size());
        // Kept before the key is pressed, since afterwards the box holds just the "x".
        const QString replaced = box->text();
        heard.clear();
        QTest::keyClick(box, 'x');
        // A replacement is looked for as one TextUpdated event holding both the old and the new
        // text, not as a removal followed by an insertion.
        const auto update =
            std::find_if(heard.events.begin(), heard.events.end(), [&](const auto& event) {
                return event.source == box && event.type == QAccessible::TextUpdated;
            });
        QVERIFY(update != heard.events.end());
        QCOMPARE(update->removed, replaced);
        QCOMPARE(update->inserted, u"x"_s);
    }

    // The bridge's line about an application bus of its own, which newer screen readers ask
    // for and do without, and its line about the one event they listen for that it never sends,
    // stay off standard error; its other messages still go there.
    void theBridgeWritesNoLineAboutAnOwnBus_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("written");
        QTest::newRow("own bus") << u"AtSpiAdaptor::applicationInterface does not implement "
                                    u"\"GetApplicationBusAddress\" "
                                    u"\"/org/a11y/atspi/accessible/root\""_s
                                 << false;
        QTest::newRow("window destroyed")
            << u"Subscription string not handled: \"Window:Destroy:\""_s << false;
        QTest::newRow("another subscription")
            << u"Subscription string not handled: \"Window:Create:\""_s << true;
        QTest::newRow("another") << u"AtSpiAdaptor::applicationInterface does not implement "
                                    u"\"GetToolkitName\" \"/org/a11y/atspi/accessible/root\""_s
                                 << true;
    }
    void theBridgeWritesNoLineAboutAnOwnBus()
    {
        QFETCH(QString, line);
        QFETCH(bool, written);
        useSpokenNames();
        static const QLoggingCategory bridge("qt.accessibility.atspi");
        if (written)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        else
            QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(line)));
        qCWarning(bridge).noquote() << line;
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SpokenWindowsTest)
#include "test_spoken_windows.moc"
