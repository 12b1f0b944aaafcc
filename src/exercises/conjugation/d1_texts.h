// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill.h"

#include "exercise_texts.h"

#include <QCoreApplication>
#include <QString>
#include <array>

// Every text window d1 shows or speaks of its own, in one place: the captions, the heading, the
// padding of the answer line, the log's entries and the names a screen reader hears.
namespace zelmo::conjugation::texts {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Conjugation)
};

//: Beside the Plus button, 185 px wide, up to four lines. The English keeps the space before
//: it and the two spaces in "variant  of" as they were first written; a translation needs
//: neither.
inline QString plusInvitation()
{
    return Words::tr(" If you want to practise with an extended variant  of this exercise, click "
                     "the \"Plus\" button:");
}
// The counters' captions are Hungarian words the exercise teaches, in every language.
inline const QString rightCaption = QStringLiteral("Helyes:"); // right
inline const QString errorCaption = QStringLiteral("Hiba:");   // error

//: The box that ends a run. "Restart" names the button.
inline QString complete()
{
    return Words::tr("The exercise has been accomplished. If you want to restart it, click the "
                     "\"Restart\" button.");
}

// The heading as built, as the window opens, and for a choice: its sub-exercise, the task, and
// the pronoun of the person chosen. `number` is the exercise's.
//: Heading, 473 px wide, wrapped; %1 is the exercise's number, "1. ".
inline QString builtHeading(int number)
{
    return Words::tr("%1Put in the correct suffixes (definite conjugation).")
        .arg(QStringLiteral("%1. ").arg(number));
}
//: Heading as the window opens, 473 px wide, wrapped; %1 is the exercise's number, "1. ".
inline QString openingHeading(int number)
{
    return Words::tr("%1Put in the correct suffixes (definite conjugation):")
        .arg(QStringLiteral("%1. ").arg(number));
}

// The choice buttons' words, by person: 0 all persons mixed, 1 én ... 6 ők. A sub-exercise is
// the exercise's number and the person's letter: "1a" ... "1f", and "1a-f" for all persons.
struct ChoiceWords {
    const char16_t* letter;
    const char16_t* pronoun; // the heading's last word
};
inline constexpr std::array<ChoiceWords, 7> choices{{
    {u"a-f", u""},
    {u"a", u"én"},
    {u"b", u"te"},
    {u"c", u"ő"},
    {u"d", u"mi"},
    {u"e", u"ti"},
    {u"f", u"ők"},
}};

// The choice button: "&1a".
inline QString choiceCaption(int number, int person)
{
    return QStringLiteral("&%1%2").arg(number).arg(
        QString::fromUtf16(choices[std::size_t(person)].letter));
}

// The heading's first word: "1a. ", and "1.  " for all persons mixed.
inline QString subLabel(int number, int person)
{
    return person == 0 ? QStringLiteral("%1.  ").arg(number)
                       : QStringLiteral("%1%2. ").arg(number).arg(
                             QString::fromUtf16(choices[std::size_t(person)].letter));
}

inline QString heading(int number, int person)
{
    //: Heading after a choice of person, 473 px wide, wrapped; %1 is the sub-exercise, as
    //: "1a. ", %2 the Hungarian pronoun of the person (empty for all persons).
    return Words::tr("%1Put in the correct suffixes (definite conjugation: %2)")
        .arg(subLabel(number, person), QString::fromUtf16(choices[std::size_t(person)].pronoun));
}

// The verb of the item: after one space in the answer box, so that the ending is typed straight
// after it, and after two above the box; nothing for no item.
inline QString inAnswerBox(const QString& verb)
{
    return verb.isEmpty() ? QString() : QStringLiteral(" ") + verb;
}
inline QString aboveAnswerBox(const QString& verb)
{
    return verb.isEmpty() ? QString() : QStringLiteral("  ") + verb;
}

// A right answer in the log: "tanulom; ", or "olvasod*; " after a wrong try.
inline QString logEntry(const RightAnswer& right)
{
    return right.answer + (right.afterWrongTry ? QStringLiteral("*; ") : QStringLiteral("; "));
}

// What a screen reader hears of the controls that show no text of their own.
//: Spoken name of the list of right answers.
inline QString logName() { return Words::tr("Right answers"); }

// The persons as their pictures are spoken: the pronoun, its person and number.
inline QString person(int person)
{
    const QString pronoun = QString::fromUtf16(choices[std::size_t(person)].pronoun);
    switch (person) {
    case 1:
        //: Spoken name of a person's picture; %1 is the Hungarian pronoun.
        return Words::tr("%1, first person singular").arg(pronoun);
    case 2:
        //: Spoken name of a person's picture; %1 is the Hungarian pronoun.
        return Words::tr("%1, second person singular").arg(pronoun);
    case 3:
        //: Spoken name of a person's picture; %1 is the Hungarian pronoun.
        return Words::tr("%1, third person singular").arg(pronoun);
    case 4:
        //: Spoken name of a person's picture; %1 is the Hungarian pronoun.
        return Words::tr("%1, first person plural").arg(pronoun);
    case 5:
        //: Spoken name of a person's picture; %1 is the Hungarian pronoun.
        return Words::tr("%1, second person plural").arg(pronoun);
    default:
        //: Spoken name of a person's picture; %1 is the Hungarian pronoun.
        return Words::tr("%1, third person plural").arg(pronoun);
    }
}

// A choice button's description, and what choosing it says: "Person, te."
//: Spoken description of the button 1a-f.
inline QString allPersons() { return Words::tr("all persons mixed"); }
inline QString choiceDescription(int person)
{
    return person == 0 ? allPersons() : texts::person(person);
}
inline QString chosen(int person)
{
    //: Spoken when a person is chosen; %1 is the Hungarian pronoun, or "all persons mixed".
    return Words::tr("Person, %1.")
        .arg(person == 0 ? allPersons() : QString::fromUtf16(choices[std::size_t(person)].pronoun));
}

// Plus: the run starts again with the extended verb list, the log cleared, and the counters show.
inline QString plusChosen()
{
    //: Spoken after Plus; %1 and %2 are the Hungarian captions of the counters, Helyes and Hiba.
    return Words::tr("The run starts again with the extended verb list, and the log is cleared. "
                     "The counters %1 and %2 are shown.")
        .arg(rightCaption.chopped(1), errorCaption.chopped(1));
}

// A person chosen after Plus brings the standard verb list back: "Person, te. Standard verb list
// again."
inline QString chosenWithStandardListBack(int person)
{
    //: Spoken when a person is chosen while the extended verb list was in force; %1 is the
    //: Hungarian pronoun, or "all persons mixed".
    return Words::tr("Person, %1. Standard verb list again.")
        .arg(person == 0 ? allPersons() : QString::fromUtf16(choices[std::size_t(person)].pronoun));
}

// The choice in force, as the window opens and on the window: "Chosen, te, second person
// singular, with the standard verb list."
inline QString mode(int person, bool extended)
{
    if (extended) {
        //: Spoken as exercise 1 opens, with the extended verb list in force; %1 is the person
        //: chosen, as "te, second person singular", or "all persons mixed".
        return Words::tr("Chosen, %1, with the extended verb list.").arg(choiceDescription(person));
    }
    //: Spoken as exercise 1 opens, with the standard verb list in force; %1 is the person
    //: chosen, as "te, second person singular", or "all persons mixed".
    return Words::tr("Chosen, %1, with the standard verb list.").arg(choiceDescription(person));
}

// The greyed-out button of the choice in force.
inline QString chosenDescription(int person)
{
    //: Spoken description of the person button chosen (greyed out); %1 is its person.
    return Words::tr("%1, chosen").arg(choiceDescription(person));
}

// A counter it changed, where the counters show: "Helyes 3." `caption` is the counter's
// caption as shown, with its colon, which is not said.
inline QString counted(const QString& caption, int count)
{
    //: Spoken after a right answer where the counters show; %1 is the counter's Hungarian
    //: caption, Helyes or Hiba, which stays as it is, %2 its new count: "Helyes 3.".
    return Words::tr("%1 %2.").arg(caption.chopped(1), QString::number(count));
}

// The counters that show a number, as their spoken names ("Helyes: 3"), for the description of
// the answer box: "Helyes: 3, Hiba: 1".
inline QString counters(const QStringList& spoken)
{
    if (spoken.size() < 2)
        return spoken.value(0);
    //: Spoken description of the answer box where both counters show a number; %1 and %2 are
    //: the counters as heard, "Helyes: 3" and "Hiba: 1", which stay as they are.
    return Words::tr("%1, %2").arg(spoken.at(0), spoken.at(1));
}

// A new item: "ő, third person singular, tud".
inline QString item(int person, const QString& verb)
{
    //: Spoken for a new item; %1 is the person, as "ő, third person singular", %2 the
    //: Hungarian verb to put the ending on.
    return Words::tr("%1, %2").arg(texts::person(person), verb);
}

} // namespace zelmo::conjugation::texts
