// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_texts.h"
#include "gap_rules.h"

#include <QCoreApplication>
#include <QString>

// The words of the gap windows that their runs do not know: the captions of their own buttons,
// what the subject list is called, the box that ends a run, and what a screen reader is told.
// Start's captions and the Solution and Help boxes are the frame's (shell/exercise_texts.h).
namespace zelmo::gap_text::texts {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(GapText)
};

//: Spoken name of the list that chooses the subject.
inline QString subjectList() { return Words::tr("Subject"); }

//: The box that ends a run of exercise 2 or 3. "Restart" names the button.
inline QString completed()
{
    return Words::tr("You have completed the exercise. If you want to restart it, click the "
                     "\"Restart\" button.");
}

//: Task of exercises 2 and 3, one line: in exercise 3 the subject list covers it after 280 px;
//: %1 is the exercise's number.
inline QString task(int number)
{
    return Words::tr("%1. Put in the missing suffixes.").arg(number);
}

// Heard, not seen: what a gap that is locked says besides its text, and what a step says.
//: Spoken description of a gap that is locked until Start, after its name and text.
inline QString notStarted() { return Words::tr("not started"); }
//: Spoken description of a gap answered right.
inline QString right() { return Words::tr("right"); }
// `gap` counts from 0; the learner hears it from 1, as the gaps' names say it.
inline QString gapRight(int gap, const QString& form)
{
    //: Spoken when a gap is answered right; %1 is its number, %2 the form.
    return Words::tr("Gap %1 right, %2.").arg(QString::number(gap + 1), form);
}
inline QString gapAlreadyRight(int gap, const QString& form)
{
    //: Spoken when the focus comes back to a gap answered right; %1 is its number, %2 the form.
    return Words::tr("Gap %1 already right, %2.").arg(QString::number(gap + 1), form);
}
//: Spoken: the open gap an answer goes to; %1 is its number. It stands for %1 in "%1 waits for
//: the answer. Escape returns there.", as "The answer box" does.
inline QString gapPlace(int gap) { return Words::tr("Gap %1").arg(gap + 1); }

// Said as the window opens, in the first gap, and with Start once a subject is chosen: who the
// text is about, how to begin and how to reach the list, which Shift+Tab pressed `presses` times
// from gap 1 reaches. Spoken words, without marks a screen reader would name.
inline QString subjectAndBeginning(const QString& item, const QString& startKey, int presses)
{
    QString wayToList;
    if (presses == 1) {
        //: Spoken as a gap text opens, after its subject and how to begin.
        wayToList = Words::tr("Shift+Tab from gap 1 goes to the subject list, and Alt+Down opens "
                              "it.");
    } else {
        //: Spoken as a gap text opens, after its subject and how to begin; %1 is how many times
        //: Shift+Tab is pressed (3).
        wayToList = Words::tr("Shift+Tab pressed %1 times from gap 1 goes to the subject list, "
                              "and Alt+Down opens it.")
                        .arg(presses);
    }
    //: Spoken as a gap text opens and after a subject is chosen; %1 is the Hungarian subject, %2
    //: the access key of Start (Alt+S), %3 the way to the subject list.
    return Words::tr("Subject, %1. Start, %2, begins. %3").arg(item, startKey, wayToList);
}
// A gap opened where the focus already is: its name, then what it holds.
inline QString gapOpened(const QString& name, const QString& text)
{
    //: Spoken when Start opens the gap the focus is in; %1 is the gap's spoken name ("Gap 1:
    //: ..."), %2 the Hungarian verb it holds.
    return Words::tr("%1, %2").arg(name, text);
}

// The words a gap's spoken name is made of.
inline GapNameWords gapNameWords()
{
    //: Spoken name of a gap: %1 is its number, %2 the text around it, with "gap" in its place.
    return {.name = Words::tr("Gap %1, %2"),
            //: The word that stands for a gap in the text a gap's spoken name reads.
            .gap = Words::tr("gap")};
}

} // namespace zelmo::gap_text::texts
