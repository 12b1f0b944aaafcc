// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace zelmo {

// The focus of one exercise window as a screen reader follows it. An access key that moves the
// focus to a button only to press it, the button handing the focus straight back, makes the
// reader hear no move at all: the tracker follows the focus as the reader hears it.
//
// Why the focus came to a control comes only with the focus events, which the application sends
// just before it reports the move. Only the window's own focus events are looked at, not every
// event of the application: the window and each control in it, those added later too.
class FocusTracker : public QObject {
public:
    // Follows the focus of `window`.
    explicit FocusTracker(QWidget* window);

    // Buttons that an access key moves the focus to only to press them; the reader stays where
    // it was.
    void setPressedOnlyByKey(std::vector<QWidget*> pressedOnly);

    // The control of the window that last had the focus, but not a button pressed only by key.
    QWidget* readerStandsOn() const { return heard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);
    void follow(QWidget* now);
    // Whether the move being reported came to `now` by an access key; each move is asked once.
    bool takeCameByKey(const QWidget* now);

    QWidget* window_;
    // The control the last focus event came to, and whether an access key brought it there.
    QPointer<QObject> arrivedAt_;
    bool arrivedByKey_ = false;
    QPointer<QWidget> heard_;
    std::vector<QPointer<QWidget>> pressedOnly_;
};

} // namespace zelmo
