// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_rules.h"

#include "entry/answers.h"

#include <algorithm>
#include <vector>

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

QString gapName(const GapMaterial& material, const QStringList& pieceTexts, int gap)
{
    struct Box {
        TextPlace place;
        int piece; // -1 for a gap
        int gap;
    };
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < material.pieces.size(); ++i)
        boxes.push_back({material.pieces[i].place, int(i), -1});
    for (std::size_t i = 0; i < material.gaps.size(); ++i)
        boxes.push_back({material.gaps[i], -1, int(i)});
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
    });
    const auto shown = [&pieceTexts](const Box& box) {
        return box.piece < 0 ? QStringLiteral("…") : pieceTexts.value(box.piece).simplified();
    };
    const auto at =
        std::find_if(boxes.begin(), boxes.end(), [gap](const Box& box) { return box.gap == gap; });
    QStringList spoken;
    if (at != boxes.end()) {
        if (at != boxes.begin())
            spoken << shown(*(at - 1));
        spoken << QStringLiteral("…");
        if (at + 1 != boxes.end())
            spoken << shown(*(at + 1));
    }
    return QStringLiteral("Gap %1: ").arg(gap + 1) + spoken.join(QLatin1Char(' '));
}

} // namespace zelmo
