// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_table.h"
#include "message_style.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>

// The words of what the exercises show for a step of their runs: the captions of the buttons they
// share, the boxes, and what a screen reader hears of an answer. The line breaks inside a box are
// CR LF. Each is translated as it is asked for, in the interface language of the moment.
namespace zelmo {

struct ExerciseWords {
    Q_DECLARE_TR_FUNCTIONS(ExerciseFrame)
};

// The captions of the buttons the exercises share; "&" marks the access key.
//: Button that starts the exercise, 65 px wide. Keep an access key (&), not on g, j, p, q or y,
//: that no other button of the window has.
inline QString startCaption() { return ExerciseWords::tr("&Start"); }
//: Start once the exercise is done, 65 px wide. Keep an access key (&), not on g, j, p, q or y.
inline QString restartCaption() { return ExerciseWords::tr("&Restart"); }
//: Button of exercises 1 to 3, 73 px wide. Keep an access key (&), not on g, j, p, q or y.
inline QString solutionCaption() { return ExerciseWords::tr("S&olution"); }
//: Button that shows the help of the exercise, 57 px wide. Keep an access key (&), not on g, j, p,
//: q or y.
inline QString helpCaption() { return ExerciseWords::tr("&Help"); }
//: Button that goes back to the menu, 57 px wide. Keep an access key (&), not on g, j, p, q or y.
inline QString exitCaption() { return ExerciseWords::tr("&Exit"); }
//: Button that checks the answer, 73 px wide. Keep an access key (&), not on g, j, p, q or y.
inline QString nextCaption() { return ExerciseWords::tr("&Next"); }
//: Button that switches to the extended list, 49 px wide. Keep an access key (&), not on g, j, p, q
//: or y.
inline QString plusCaption() { return ExerciseWords::tr("&Plus"); }
//: Button that shows the legend of the accented letters, 49 px wide. Keep an access key (&), not on
//: g, j, p, q or y.
inline QString charCaption() { return ExerciseWords::tr("&Char"); }
// The access key of a caption as a screen reader names it: "Alt+S" for "&Start".
inline QString accessKeyOf(const QString& caption)
{
    return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
}

//: Spoken: where the answer of exercises 1 and 4 goes; it stands for %1 in "%1 waits for the
//: answer. Escape returns there.", as the place of a gap does ("Gap 3").
inline QString answerBoxPlace() { return ExerciseWords::tr("The answer box"); }
//: Spoken after a message box that leaves the focus on a button; %1 is "The answer box" or
//: "Gap 3". Escape is the key that returns there.
inline QString wayBackToAnswer(const QString& place)
{
    return ExerciseWords::tr("%1 waits for the answer. Escape returns there.").arg(place);
}

//: Spoken name of On Top when it is not checked; %1 is its caption without "&" ("OnTop, not
//: checked").
inline QString notChecked() { return ExerciseWords::tr("%1, not checked"); }

//: Spoken when Char hides the legend of the accented-letter keys.
inline QString legendHidden() { return ExerciseWords::tr("Legend of the keys hidden."); }
//: Label before the numbered buttons, 129 px wide, one line.
inline QString goToLabel() { return ExerciseWords::tr("Go to exercise:"); }
//: Menu of every exercise window. Keep an access key (&), not on g, j, p, q or y.
inline QString optionsMenu() { return ExerciseWords::tr("&Options"); }
//: Item of the Options menu: the window stays above the others. Keep an access key (&), not on g,
//: j, p, q or y.
inline QString onTopItem() { return ExerciseWords::tr("On&Top"); }

//: The Solution box; %1 is the expected Hungarian form.
inline QString solutionText(const QString& form)
{
    return ExerciseWords::tr("The correct solution is: %1").arg(form);
}

// What the Help button says: where the solution goes, then how to see the accented letters.
inline QString helpText(HelpKind kind)
{
    if (kind == HelpKind::GapText)
        //: Help of exercises 2 and 3. "Start", "Enter" and "Char" name the buttons and the key.
        //: The English keeps "desappear" as first written; a translation spells its words
        //: right, and may name the learner's own keyboard instead of an English one.
        return ExerciseWords::tr(
            "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
            "\"Enter\" key. Go on.\r\n\r\nIf you want to see how to type the special Hungarian "
            "characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you "
            "want that information to desappear, click again.");
    //: Help of exercises 1 and 4. "Start", "Enter" and "Char" name the buttons and the key.
    //: The English keeps "desappear" as first written; a translation spells its words right,
    //: and may name the learner's own keyboard instead of an English one.
    return ExerciseWords::tr(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" "
        "key. Go on.\r\n\r\nIf you want to see how to type the special Hungarian characters (á, "
        "é etc.) on an English keyboard, click the \"Char\" button. If you want that information "
        "to desappear, click again.");
}

// What a screen reader hears of an exercise's answer box and of a step, where the focus does
// not say it: spoken words, with commas and full stops for the pauses, and no mark (colon,
// semicolon, bracket, dash, ellipsis) that a screen reader names at its default punctuation.
//: Spoken name of an empty answer box.
inline QString answerName() { return ExerciseWords::tr("Answer"); }
//: Spoken name of the answer box; %1 is what it asks for (a person, or a sentence with a gap).
inline QString answerNameFor(const QString& item)
{
    return ExerciseWords::tr("Answer for %1").arg(item);
}
//: Spoken after a right answer; %1 is the answer.
inline QString rightSpoken(const QString& answer)
{
    return ExerciseWords::tr("Right, %1.").arg(answer);
}
//: Spoken before the next item; %1 is the item.
inline QString nextSpoken(const QString& item) { return ExerciseWords::tr("Next, %1").arg(item); }

// How an exercise words the boxes of its run that differ from one exercise to the next.
struct MessageWords {
    QString complete; // the run has come to its end
    MessageStyle completeStyle = MessageStyle::Critical;
    bool completeBeeps = false;
    MessageStyle solutionStyle = MessageStyle::Exclamation;
};

} // namespace zelmo
