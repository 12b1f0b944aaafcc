// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "direct_object_drill.h"

#include "entry/answers.h"
#include "entry/random_source.h"

#include <algorithm>

namespace zelmo::direct_object {
namespace {

template <typename Column> void fill(TextList& list, Column column)
{
    for (int i = 0; i < itemCount; ++i)
        list[i] = column(items[i]).toString();
}

} // namespace

void Drill::elejelista()
{
    fill(startTexts, [](const Item& item) { return item.start; });
}

void Drill::veglista()
{
    fill(endTexts, [](const Item& item) { return item.end; });
}

void Drill::kulcslista()
{
    fill(keyTexts, [](const Item& item) { return item.key; });
}

void Drill::kerdlista()
{
    fill(cueTexts, [](const Item& item) { return item.cue; });
}

void Drill::randa(int low, int high)
{
    low = std::max(low, 0);
    high = std::min(high, itemCount - 1);
    int unasked = 0;
    for (int i = low; i <= high; ++i)
        unasked += cueTexts[i].isEmpty() ? 0 : 1;
    if (unasked == 0)
        return;
    // The n-th unasked item: the same chances as drawing from all of them until an unasked one
    // comes, in one draw.
    int n = randomIndex(unasked);
    for (int i = low; i <= high; ++i) {
        if (cueTexts[i].isEmpty())
            continue;
        if (n-- == 0) {
            itemIndex = i;
            return;
        }
    }
}

void Drill::beginRun()
{
    solvedCount = 0;
    kerdlista();
    if (plusMode == 0) {
        runLimit = baseSetLast;
        itemIndex = 0;
    } else {
        runLimit = itemCount - 1;
        randa(0, itemCount - 1);
    }
}

bool Drill::isRight(const QString& answer) const
{
    return hasItem() && sameAnswer(trimSpaces(answer), keyTexts[itemIndex]);
}

QString Drill::transcriptLine() const
{
    if (!hasItem())
        return QString();
    return startTexts[itemIndex] + keyTexts[itemIndex] + endTexts[itemIndex] + lineBreak;
}

QString Drill::closingLine() const
{
    if (!hasItem())
        return QString();
    return startTexts[itemIndex] + QLatin1Char(' ') + keyTexts[itemIndex] + endTexts[itemIndex] +
           lineBreak;
}

void Drill::moveOn()
{
    ++solvedCount;
    if (plusMode == 0) {
        ++itemIndex;
    } else {
        if (hasItem())
            cueTexts[itemIndex].clear();
        randa(0, itemCount - 1);
    }
}

void Drill::switchSet()
{
    plusMode = plusMode == 0 ? 1 : 0;
    runLimit = 0;
    solvedCount = 0;
}

QString capitalizeFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    const bool pair =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    const char32_t first =
        pair ? QChar::surrogateToUcs4(text.at(0), text.at(1)) : text.at(0).unicode();
    const char32_t upper = QChar::toUpper(first);
    if (upper == first)
        return text;
    return QString::fromUcs4(&upper, 1) + text.mid(pair ? 2 : 1);
}

} // namespace zelmo::direct_object
