// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_drill.h"
#include "direct_object_items.h"

#include "shell/exercise_texts.h"

#include <QString>

// Everything exercise 4 writes on its window besides the sentences themselves: captions, the
// task, the hint, its boxes, and the names its boxes are spoken by. Each line of the transcript
// ends in CR LF.
namespace zelmo::direct_object::texts {

inline const QString task = QStringLiteral("4. Put in the right form of the direct object.");
inline const QString plusHint = QStringLiteral("If you want to practise with an extended variant "
                                               "of the selected exercise, click the \"Plus\" "
                                               "button.");
inline const QString solutionCaption = QStringLiteral("So&lution");

// Once pressed, Plus names the set it goes to, without an access key.
inline QString plusCaptionAfter(ItemSet chosen)
{
    return chosen == ItemSet::Extended ? QStringLiteral("Base") : QStringLiteral("Plus");
}

inline const QString capitalWarning = QStringLiteral("Attention to capital letters!");
// "the\"Restart\"" as stored, without the space.
inline const QString complete = QStringLiteral("The exercise has been accomplished. If you want to "
                                               "restart it, click the\"Restart\" button.");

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
inline const QString transcriptName = QStringLiteral("Finished sentences");
inline const QString beginningName = QStringLiteral("Beginning of the sentence");
inline const QString endingName = QStringLiteral("End of the sentence");
inline const QString answerName = QStringLiteral("Answer");
// The item as it is heard: the cue, then the sentence with the gap.
inline QString spokenItem(const Item& item)
{
    return QStringLiteral("%1: %2 … %3")
        .arg(item.cue.toString().trimmed(), item.start.toString().trimmed(),
             item.end.toString().trimmed());
}
inline QString answerNameFor(const Item& item)
{
    return QStringLiteral("Answer for ") + spokenItem(item);
}

// What is announced where the focus does not move: a right answer with what it was, the next
// item, the set Plus and Base switch to.
inline QString rightSpoken(const Item& answered)
{
    return QStringLiteral("Right: %1.").arg(answered.key.toString());
}
inline QString nextSpoken(const Item& item) { return QStringLiteral("Next: ") + spokenItem(item); }
inline QString setSpoken(ItemSet chosen)
{
    return chosen == ItemSet::Extended
               ? QStringLiteral("Extended set: %1 sentences at random.").arg(itemCount)
               : QStringLiteral("Base set: %1 sentences in order.").arg(baseSetLast + 1);
}

} // namespace zelmo::direct_object::texts
