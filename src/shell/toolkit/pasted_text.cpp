// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pasted_text.h"

#include <QTextBoundaryFinder>

namespace zelmo {
namespace {

bool isLineBreakOrTab(char16_t c)
{
    switch (c) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085': // next line
    case u'\u2028': // line separator
    case u'\u2029': // paragraph separator
        return true;
    default:
        return false;
    }
}

bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Whether a cut in front of text[at] falls between two characters as the reader sees them. What
// decides it lies before `at` and in the character at `at`, which the caller has read whole.
qsizetype lastBoundaryUpTo(const QString& text, qsizetype at)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(at);
    if (graphemes.isAtBoundary())
        return at;
    const qsizetype previous = graphemes.toPreviousBoundary();
    return previous < 0 ? 0 : previous;
}

} // namespace

PastedLine pastedLine(QStringView pasted, qsizetype room)
{
    room = std::max<qsizetype>(room, 0);
    // Beyond the room, two more code units decide where the cut may fall: a surrogate pair or
    // a combining mark just past the room.
    const qsizetype enough = room + 2;
    QString kept;
    kept.reserve(std::min(pasted.size(), enough + 1));
    const qsizetype size = pasted.size();
    for (qsizetype i = 0; i < size && kept.size() < enough; ++i) {
        const char16_t c = pasted[i].unicode();
        if (isLineBreakOrTab(c)) {
            if (c == u'\r' && i + 1 < size && pasted[i + 1] == u'\n')
                ++i; // CR LF is one line break
            kept.append(u' ');
        } else if (isControl(c)) {
            continue;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < size && QChar::isLowSurrogate(pasted[i + 1].unicode())) {
                kept.append(pasted[i]);
                kept.append(pasted[++i]);
            }
        } else if (!QChar::isLowSurrogate(c)) {
            kept.append(QChar(c));
        }
    }
    if (kept.size() <= room)
        return {kept, false};
    kept.truncate(lastBoundaryUpTo(kept, room));
    return {kept, true};
}

} // namespace zelmo
