// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_rules.h"

#include "entry/answers.h"

namespace zelmo {

using namespace Qt::StringLiterals;

int subjectOf(const GapMaterial& material, const QString& item)
{
    for (std::size_t i = 0; i < material.subjects.size(); ++i)
        if (material.subjects[i].item == item)
            return int(i);
    return -1;
}

QString expectedFormOf(const GapMaterial& material, int subject, int gap)
{
    if (subject < 0 || std::size_t(subject) >= material.subjects.size())
        return {};
    const QStringList& forms = material.subjects[std::size_t(subject)].forms;
    return gap >= 0 && gap < forms.size() ? forms.at(gap) : QString();
}

QString replacedBySpace(const QString& text, const QString& find)
{
    if (find == u"  "_s)
        return shrinkSpaces(text);
    if (find.size() < 2)
        return text;
    // From the start each time: the first occurrence becomes one space. Each replacement
    // shortens the text, so this ends.
    QString replaced = text;
    for (qsizetype at = replaced.indexOf(find); at >= 0; at = replaced.indexOf(find))
        replaced.replace(at, find.size(), u' ');
    return replaced;
}

bool isRightForm(const QString& gapText, const QString& expected)
{
    return sameAnswer(trimSpaces(gapText), expected);
}

} // namespace zelmo
