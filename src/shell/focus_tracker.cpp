// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_tracker.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QWidget>
#include <algorithm>

namespace zelmo {

// Works out which control a screen reader is on by pairing two signals. The event filter notes
// where a FocusIn arrived and whether its reason was a shortcut; focusChanged then calls follow,
// which uses that note up and decides whether heard_ moves.
FocusTracker::FocusTracker(QWidget* window)
    : window_(window)
{
    watch(window);
    // Connected to the tracker, which the window destroys before its controls: the focus moves
    // while they go, and nothing follows it then.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusTracker::setPressedOnlyByKey(std::vector<QWidget*> pressedOnly)
{
    pressedOnly_.assign(pressedOnly.begin(), pressedOnly.end());
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded) {
        // The child may be a layout or another plain object; watch passes over those.
        watch(static_cast<QChildEvent*>(event)->child());
    } else if (type == QEvent::FocusIn && watched->isWidgetType()) {
        arrivedAt_ = watched;
        arrivedByKey_ = static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason;
    }
    return false;
}

void FocusTracker::watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QWidget* control : object->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool FocusTracker::takeCameByKey(const QWidget* now)
{
    const bool came = now && arrivedAt_ == now && arrivedByKey_;
    // Cleared even when the note does not match, so a later move cannot inherit an old shortcut
    // reason.
    arrivedAt_ = nullptr;
    arrivedByKey_ = false;
    return came;
}

void FocusTracker::follow(QWidget* now)
{
    const bool cameByKey = takeCameByKey(now);
    const bool pressedOnly =
        cameByKey && std::find(pressedOnly_.begin(), pressedOnly_.end(), now) != pressedOnly_.end();
    // Focus that leaves for another window, or for nothing, keeps the last control heard.
    if (now && now->window() == window_ && !pressedOnly)
        heard_ = now;
}

} // namespace zelmo
