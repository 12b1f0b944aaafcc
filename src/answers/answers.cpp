// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answers.h"

namespace zelmo {

bool sameAnswer(const QString& given, const QString& expected)
{
    return given.normalized(QString::NormalizationForm_C) ==
           expected.normalized(QString::NormalizationForm_C);
}

QString shrinkSpaces(const QString& text)
{
    QString shrunk;
    shrunk.reserve(text.size());
    for (const QChar c : text) {
        // Looks at the output built so far, so only the first space of a run is kept: "a   b"
        // becomes "a b". Tabs pass through unchanged.
        if (c == QLatin1Char(' ') && shrunk.endsWith(QLatin1Char(' ')))
            continue;
        shrunk.append(c);
    }
    return shrunk;
}

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    // In a text of spaces alone, first has already reached last, so this loop stops at once and
    // the result is empty.
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace zelmo
