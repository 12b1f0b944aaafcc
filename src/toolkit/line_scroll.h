// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QTextEdit>

namespace zelmo {

// A multi-line box without a scroll bar scrolls by whole lines, as a Windows edit box does: the
// first line it shows stands whole at its top, where the text's first line stands, and the
// caret's line is always among the lines shown; no part of a line that is not shown whole is
// painted. Qt's own scrolling goes by pixels, so that a box one line high would show the lower
// half of one line and the upper half of the next. A box with a scroll bar scrolls as Qt
// scrolls it.
class LineScroll final : public QObject {
public:
    explicit LineScroll(QTextEdit* box);

    // Where the box's viewport shows whole lines: all of it, but for the margins where a part
    // of a hidden line would stand.
    QRect shownArea() const { return shown_.isNull() ? box_->viewport()->rect() : shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void align();
    void showArea(const QRect& area);

    QTextEdit* box_;
    int firstLine_ = 0; // the line shown at the top
    QRect shown_;       // null: the whole viewport
    bool aligning_ = false;
};

} // namespace zelmo
