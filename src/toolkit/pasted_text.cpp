// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pasted_text.h"

#include <QMimeData>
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

// Appends `text` in one line to `kept` until `kept` holds `enough` code units.
void appendInOneLine(QStringView text, QString& kept, qsizetype enough)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size && kept.size() < enough; ++i) {
        const char16_t c = text[i].unicode();
        if (isLineBreakOrTab(c)) {
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i; // CR LF is one line break
            kept.append(u' ');
        } else if (isControl(c)) {
            continue;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
                kept.append(text[i]);
                kept.append(text[++i]);
            }
        } else if (!QChar::isLowSurrogate(c)) {
            kept.append(QChar(c));
        }
    }
}

} // namespace

QString inOneLine(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    appendInOneLine(text, kept, text.size());
    return kept;
}

PastedLine pastedLine(QStringView pasted, qsizetype room)
{
    room = std::max<qsizetype>(room, 0);
    // Beyond the room, two more code units decide where the cut may fall: a surrogate pair or
    // a combining mark just past the room.
    const qsizetype enough = room + 2;
    QString kept;
    kept.reserve(std::min(pasted.size(), enough + 1));
    appendInOneLine(pasted, kept, enough);
    if (kept.size() <= room)
        return {kept, false};
    kept.truncate(lastBoundaryUpTo(kept, room));
    return {kept, true};
}

QString offeredText(const QMimeData& offered)
{
    const QString text = offered.text();
    if (!text.isNull())
        return text;
    if (const QString utf8 = QStringLiteral("UTF8_STRING"); offered.hasFormat(utf8))
        return QString::fromUtf8(offered.data(utf8));
    for (const char* latin1 : {"STRING", "TEXT"})
        if (offered.hasFormat(QLatin1String(latin1)))
            return QString::fromLatin1(offered.data(QLatin1String(latin1)));
    return QString();
}

} // namespace zelmo
