// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_rules.h"

#include "answers.h"

#include <algorithm>
#include <vector>

namespace zelmo::gap_text {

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

namespace {

// A box of the text block in reading order: a piece (by its number) or a gap.
struct Box {
    TextPlace place;
    int piece; // -1 for a gap
    int gap;
};

std::vector<Box> inReadingOrder(const GapMaterial& material)
{
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < material.pieces.size(); ++i)
        boxes.push_back({material.pieces[i].place, int(i), -1});
    for (std::size_t i = 0; i < material.gaps.size(); ++i)
        boxes.push_back({material.gaps[i], -1, int(i)});
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
    });
    return boxes;
}

bool hasLetterOrDigit(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A word divided at the end of a line ends in a hyphen.
bool divided(const QStringList& words) { return !words.isEmpty() && words.back().endsWith(u'-'); }

} // namespace

QString gapName(const GapMaterial& material, const QStringList& pieceTexts, int gap,
                const GapNameWords& names)
{
    const std::vector<Box> boxes = inReadingOrder(material);
    const auto wordsAt = [&](std::size_t at) {
        const Box& box = boxes[at];
        return box.piece < 0
                   ? QStringList{names.gap}
                   : pieceTexts.value(box.piece).simplified().split(u' ', Qt::SkipEmptyParts);
    };
    // What a piece beside the gap says: a word divided at a line end is said whole, a mark that
    // stands on its own (the full stop or comma that follows a gap) is left out, and so are the
    // brackets around a subject, which a screen reader would name.
    const auto said = [&](std::size_t at) {
        QStringList words = wordsAt(at);
        if (boxes[at].piece >= 0) {
            if (divided(words) && at + 1 < boxes.size() && boxes[at + 1].piece >= 0) {
                const QStringList after = wordsAt(at + 1);
                if (!after.isEmpty())
                    words.back() = words.back().chopped(1) + after.front();
            }
            if (at > 0 && boxes[at - 1].piece >= 0 && !words.isEmpty()) {
                const QStringList before = wordsAt(at - 1);
                if (divided(before))
                    words.front() = before.back().chopped(1) + words.front();
            }
        }
        words.removeIf([](const QString& word) { return !hasLetterOrDigit(word); });
        for (QString& word : words)
            word.remove(u'(').remove(u')');
        return words.join(u' ');
    };
    const auto at =
        std::find_if(boxes.begin(), boxes.end(), [gap](const Box& box) { return box.gap == gap; });
    QStringList spoken;
    if (at != boxes.end()) {
        const std::size_t index = std::size_t(at - boxes.begin());
        // The first gap is read from the beginning of the text, so that it says who the subject
        // is; any other gap from the piece before it.
        const bool first =
            std::none_of(boxes.begin(), at, [](const Box& box) { return box.gap >= 0; });
        for (std::size_t before = first ? 0 : index - 1; index > 0 && before < index; ++before)
            spoken << said(before);
        spoken << names.gap;
        if (index + 1 < boxes.size())
            spoken << said(index + 1);
    }
    spoken.removeAll(QString());
    return names.name.arg(QString::number(gap + 1), spoken.join(u' '));
}

} // namespace zelmo::gap_text
