// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_drill.h"
#include "direct_object_items.h"

#include "exercise_texts.h"

#include <QCoreApplication>
#include <QString>

// Everything exercise 4 writes on its window besides the sentences themselves: captions, the
// task, the hint, its boxes, and the names its boxes are spoken by. Each line of the transcript
// ends in CR LF.
namespace zelmo::direct_object::texts {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(DirectObject)
};

//: Task of exercise 4, 369 px wide, one line; %1 is the exercise's number.
inline QString task(int number)
{
    return Words::tr("%1. Put in the right form of the direct object.").arg(number);
}
//: Beside the Plus button, 337 px wide, up to two lines. "Plus" names the button.
inline QString plusHint()
{
    return Words::tr("If you want to practise with an extended variant of the selected exercise, "
                     "click the \"Plus\" button.");
}
//: Solution button of exercise 4, 81 px wide. Keep an access key (&), not on g, j, p, q or y, that
//: no other button of the window has.
inline QString solutionCaption() { return Words::tr("So&lution"); }

// Once pressed, Plus names the set it goes to, without an access key.
inline QString plusCaptionAfter(ItemSet chosen)
{
    if (chosen == ItemSet::Extended) {
        //: The Plus button once the extended set is chosen: back to the base set, 65 px wide,
        //: without an access key.
        return Words::tr("Base");
    }
    //: The same button once the base set is chosen again, 65 px wide, without an access key.
    return Words::tr("Plus");
}

//: The box after a right answer whose capital letter the program put right.
inline QString capitalWarning() { return Words::tr("Attention to capital letters!"); }
//: The box that ends a run. "Restart" names the button. The English keeps "the" and
//: "Restart" without a space between them, as they were first written; a translation spaces
//: its words as its language does.
inline QString complete()
{
    return Words::tr("The exercise has been accomplished. If you want to restart it, click "
                     "the\"Restart\" button.");
}

inline const QString lineBreak = QStringLiteral("\r\n");

// The ending of the first sentence of a run stands one space further right.
inline QString shownEnding(const Item& item, bool firstOfRun)
{
    return firstOfRun ? QLatin1Char(' ') + item.end.toString() : item.end.toString();
}

// A sentence answered, in the transcript; the line of the answer that ends a run has one more
// space after the beginning.
inline QString transcriptLine(const Item& item, bool closing)
{
    return item.start.toString() + (closing ? QStringLiteral(" ") : QString()) +
           item.key.toString() + item.end.toString() + lineBreak;
}

// What the boxes are spoken by. The answer box says the whole item: the cue and the sentence
// around the gap.
//: Spoken name of the box of the sentences answered.
inline QString transcriptName() { return Words::tr("Finished sentences"); }
//: Spoken name of the box before the gap.
inline QString beginningName() { return Words::tr("Beginning of the sentence"); }
//: Spoken name of the box after the gap.
inline QString endingName() { return Words::tr("End of the sentence"); }
// The item as it is heard: the cue without its dots, which a screen reader names, then the
// sentence with the word "gap" in the place of the answer and its own punctuation: "az a lány,
// Ismered gap?"
inline QString spokenItem(const Item& item)
{
    //: Spoken name of a sentence of exercise 4: %1 is the Hungarian cue, %2 the sentence's
    //: beginning with the space after it (or nothing where the answer opens the sentence), %3
    //: its end with its own spaces and punctuation; "gap" stands where the answer goes, as in
    //: "az a lány, Ismered gap?" and "Az a busz, gap várom.".
    return Words::tr("%1, %2gap%3")
        .arg(item.cue.toString().remove(QStringLiteral("...")).simplified(), item.start.toString(),
             item.end.toString())
        .trimmed();
}

// What is announced where the focus does not move: the set Plus and Base switch to.
inline QString setSpoken(ItemSet chosen)
{
    if (chosen == ItemSet::Extended) {
        //: Spoken after Plus and as the window opens with the extended set; %n is the number
        //: of sentences.
        return Words::tr("Extended set, %n sentences at random.", nullptr, itemCount);
    }
    //: Spoken after Base and as the window opens with the base set; %n is the number of
    //: sentences.
    return Words::tr("Base set, %n sentences in order.", nullptr, baseSetLast + 1);
}

// Said as the window opens, with Start: the task as it stands above the text, then the set in
// force.
inline QString opening(int number, ItemSet chosen)
{
    return task(number) + QLatin1Char(' ') + setSpoken(chosen);
}

} // namespace zelmo::direct_object::texts
