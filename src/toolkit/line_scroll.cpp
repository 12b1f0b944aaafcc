// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_scroll.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelmo {

LineScroll::LineScroll(QTextEdit* box)
    : QObject(box)
    , box_(box)
{
    connect(box, &QTextEdit::cursorPositionChanged, this, &LineScroll::align);
    connect(box->document(), &QTextDocument::contentsChanged, this, &LineScroll::align);
    // Qt scrolls by pixels to keep the caret in view; the box scrolls back to a line.
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, &LineScroll::align);
    connect(box->verticalScrollBar(), &QScrollBar::rangeChanged, this, &LineScroll::align);
    box->viewport()->installEventFilter(this);
}

bool LineScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_->viewport() && event->type() == QEvent::Resize)
        align();
    return false;
}

void LineScroll::align()
{
    if (aligning_)
        return;
    if (box_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        showArea({});
        return;
    }
    QTextDocument* document = box_->document();
    const QAbstractTextDocumentLayout* layout = document->documentLayout();
    const QTextCursor caret = box_->textCursor();
    // The lines as the box lays them out, top and bottom in the document, and the caret's.
    std::vector<std::pair<qreal, qreal>> lines;
    std::size_t caretLine = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        const qreal top = layout->blockBoundingRect(block).top();
        if (block == caret.block()) {
            const QTextLine line = text->lineForTextPosition(caret.positionInBlock());
            caretLine = lines.size() + std::size_t(line.isValid() ? line.lineNumber() : 0);
        }
        for (int i = 0; i < text->lineCount(); ++i) {
            const QRectF line = text->lineAt(i).rect();
            lines.emplace_back(top + line.top(), top + line.bottom());
        }
    }
    if (lines.empty()) {
        showArea({});
        return;
    }
    caretLine = std::min(caretLine, lines.size() - 1);
    const qreal margin = document->documentMargin();
    const QRect viewport = box_->viewport()->rect();
    const qreal room = viewport.height() - 2 * margin;
    const auto fits = [&](std::size_t from, std::size_t to) {
        return lines[to].second - lines[from].first <= room;
    };
    std::size_t first = std::min(std::size_t(std::max(firstLine_, 0)), caretLine);
    while (first < caretLine && !fits(first, caretLine))
        ++first;
    // No room left empty below the last line while lines above it are hidden and would fit.
    while (first > 0 && fits(first - 1, lines.size() - 1))
        --first;
    std::size_t last = first;
    while (last + 1 < lines.size() && fits(first, last + 1))
        ++last;
    firstLine_ = int(first);
    const qreal value = lines[first].first - lines.front().first;

    QScrollBar* bar = box_->verticalScrollBar();
    const int scrolled = int(std::lround(value));
    if (bar->value() != scrolled) {
        aligning_ = true;
        // Qt's range ends where the last line's bottom meets the box's; the last line may stand
        // at the top too, as the caret's line, with room left below it.
        if (scrolled > bar->maximum())
            bar->setMaximum(scrolled);
        bar->setValue(scrolled);
        aligning_ = false;
    }
    // Above the first line shown and below the last, a hidden line's part would show.
    const int top = first == 0 ? viewport.top() : int(std::floor(margin));
    const int bottom = last + 1 == lines.size()
                           ? viewport.bottom()
                           : int(std::ceil(lines[last].second - lines[first].first + margin)) - 1;
    showArea(first == 0 && last + 1 == lines.size()
                 ? QRect()
                 : QRect(viewport.left(), top, viewport.width(), bottom - top + 1));
}

void LineScroll::showArea(const QRect& area)
{
    if (area == shown_)
        return;
    shown_ = area;
    box_->viewport()->update();
}

} // namespace zelmo
