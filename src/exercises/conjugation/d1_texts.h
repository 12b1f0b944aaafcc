// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill.h"

#include "shell/exercise_texts.h"

#include <QString>
#include <array>

// Every text window d1 shows or speaks of its own, in one place: the captions, the heading, the
// padding of the answer line, the log's entries and the names a screen reader hears.
namespace zelmo::conjugation::texts {

inline const QString plusInvitation =
    QStringLiteral(" If you want to practise with an extended variant  of this exercise, click "
                   "the \"Plus\" button:");
inline const QString rightCaption = QStringLiteral("Helyes:"); // right
inline const QString errorCaption = QStringLiteral("Hiba:");   // error

inline const QString complete =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the "
                   "\"Restart\" button.");

// The heading as built, as the window opens, and for a choice: its sub-exercise, the fixed
// words, ": ", its pronoun and ")".
inline const QString headingWords =
    QStringLiteral("Put in the correct suffixes (definite conjugation");
inline const QString builtHeading = QStringLiteral("1. ") + headingWords + QStringLiteral(").");
inline const QString openingHeading = QStringLiteral("1. ") + headingWords + QStringLiteral("):");

// The choice buttons' words, by person: 0 all persons mixed, 1 én ... 6 ők.
struct ChoiceWords {
    const char16_t* caption;
    const char16_t* subLabel; // the heading's first word
    const char16_t* pronoun;  // the heading's last word
};
inline constexpr std::array<ChoiceWords, 7> choices{{
    {u"&1a-f", u"1.  ", u""},
    {u"&1a", u"1a. ", u"én"},
    {u"&1b", u"1b. ", u"te"},
    {u"&1c", u"1c. ", u"ő"},
    {u"&1d", u"1d. ", u"mi"},
    {u"&1e", u"1e. ", u"ti"},
    {u"&1f", u"1f. ", u"ők"},
}};

inline QString heading(int person)
{
    const ChoiceWords& words = choices[std::size_t(person)];
    return QString::fromUtf16(words.subLabel) + headingWords + QStringLiteral(": ") +
           QString::fromUtf16(words.pronoun) + QStringLiteral(")");
}

// The persons as their pictures are spoken: the pronoun, its person and number.
inline constexpr std::array<const char16_t*, 6> persons{
    u"én, first person singular", u"te, second person singular", u"ő, third person singular",
    u"mi, first person plural",   u"ti, second person plural",   u"ők, third person plural"};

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
inline const QString logName = QStringLiteral("Right answers");
inline const QString answerName = QStringLiteral("Answer");
inline const QString answerNameFor = QStringLiteral("Answer for "); // then the person

// What a screen reader is told where the focus does not say it.
inline QString person(int person) { return QString::fromUtf16(persons[std::size_t(person - 1)]); }

// A choice button's description, and what choosing it says: "Person: te".
inline const QString allPersons = QStringLiteral("all persons mixed");
inline QString choiceDescription(int person)
{
    return person == 0 ? allPersons : texts::person(person);
}
inline QString chosen(int person)
{
    return QStringLiteral("Person: ") +
           (person == 0 ? allPersons : QString::fromUtf16(choices[std::size_t(person)].pronoun));
}

// Plus: the verb list it switched to and the counters it shows.
inline const QString plusChosen = QStringLiteral("Extended verb list. Counters shown: ") +
                                  rightCaption.chopped(1) + QStringLiteral(", ") +
                                  errorCaption.chopped(1) + QStringLiteral(".");

// A right answer: "Right: tudja.", with the counter it changed where the counters show:
// "Right: tudja. Helyes: 3."
inline QString right(const QString& answer) { return QStringLiteral("Right: ") + answer + u'.'; }
inline QString counted(const QString& caption, int count)
{
    return caption + u' ' + QString::number(count) + u'.';
}

// A new item: "ő, third person singular: tud"; after a right answer "Next: " comes before it.
inline QString item(int person, const QString& verb)
{
    return texts::person(person) + QStringLiteral(": ") + verb;
}
inline const QString nextItem = QStringLiteral("Next: ");

} // namespace zelmo::conjugation::texts
