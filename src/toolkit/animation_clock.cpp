// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation_clock.h"

#include "window_system.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace zelmo {
namespace {

// Steps due this close to a wake-up are taken on it, so that pictures that came on screen a
// moment apart share their wake-ups, and a wake-up the system brought forward a little (a coarse
// timer fires within 5 % of its interval) finds its steps due.
qint64 slackFor(int intervalMs) { return std::max(5, intervalMs / 20 + 1); }

bool isShown(const QWidget* picture)
{
    return picture->isVisible() && !picture->window()->isMinimized();
}

bool isOnScreen(const QWidget* picture)
{
    if (!isShown(picture))
        return false;
    const QWindow* handle = picture->window()->windowHandle();
    return handle && handle->isExposed() && !windowSystem().isOutOfSight(picture->window());
}

} // namespace

AnimationClock& AnimationClock::instance()
{
    static AnimationClock* clock = new AnimationClock; // lives as long as the application
    return *clock;
}

AnimationClock::AnimationClock()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimationClock::stepDue);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    now_ = [elapsed] { return elapsed->elapsed(); };
    windowSystem().onSightChanged([this](QWidget*) { refreshSoon(); });
}

void AnimationClock::setTimeSource(std::function<qint64()> now) { now_ = std::move(now); }

void AnimationClock::start(QWidget* picture, int intervalMs, std::function<void()> step)
{
    stop(picture);
    animations_.push_back({picture, intervalMs, std::move(step)});
    watch(picture);
    connect(picture, &QObject::destroyed, this, [this](QObject* gone) {
        std::erase_if(animations_, [gone](const Animation& a) {
            return a.picture.isNull() || a.picture.data() == gone;
        });
        refreshSoon();
    });
    refresh();
}

void AnimationClock::stop(QWidget* picture)
{
    const auto removed = std::erase_if(
        animations_, [picture](const Animation& a) { return a.picture.data() == picture; });
    if (removed) {
        disconnect(picture, &QObject::destroyed, this, nullptr);
        refresh();
    }
}

bool AnimationClock::onScreen(const QWidget* picture) const
{
    for (const Animation& animation : animations_) {
        if (animation.picture.data() == picture)
            return animation.onScreen;
    }
    return false;
}

void AnimationClock::watch(QWidget* picture)
{
    // The picture reports being shown and hidden (with its ancestors), its window being
    // minimised and restored, and the window's native window being exposed or not.
    picture->installEventFilter(this);
    picture->window()->installEventFilter(this);
    if (QWindow* handle = picture->window()->windowHandle()) {
        handle->installEventFilter(this);
        windowSystem().watchSight(picture->window());
    }
}

bool AnimationClock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
    case QEvent::ParentChange:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && widget->isWindow() && widget->windowHandle()) {
            // Installing a filter again only moves it to the front.
            widget->windowHandle()->installEventFilter(this);
            windowSystem().watchSight(widget);
        }
        refreshSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void AnimationClock::refreshSoon()
{
    // The state an event announces is complete only once it has been delivered.
    if (refreshPosted_)
        return;
    refreshPosted_ = true;
    QMetaObject::invokeMethod(this, &AnimationClock::refresh, Qt::QueuedConnection);
}

void AnimationClock::refresh()
{
    refreshPosted_ = false;
    std::erase_if(animations_, [](const Animation& a) { return a.picture.isNull(); });
    const qint64 now = now_();
    for (Animation& animation : animations_) {
        const bool visible = isShown(animation.picture);
        if (visible && !animation.visible)
            animation.due = now + animation.interval;
        animation.visible = visible;
        animation.onScreen = isOnScreen(animation.picture);
    }
    arm();
}

void AnimationClock::stepDue()
{
    const qint64 now = now_();
    // A step may unload its window and so end animations: step a copy of the due ones.
    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> due;
    for (Animation& animation : animations_) {
        if (!animation.onScreen || animation.due > now + slackFor(animation.interval))
            continue;
        animation.due += animation.interval;
        if (animation.due <= now) // back on screen after a while: go on from now
            animation.due = now + animation.interval;
        due.emplace_back(animation.picture, animation.step);
    }
    for (auto& [picture, step] : due) {
        if (picture)
            step();
    }
    arm();
}

void AnimationClock::arm()
{
    qint64 next = -1;
    for (const Animation& animation : animations_) {
        if (animation.onScreen && (next < 0 || animation.due < next))
            next = animation.due;
    }
    if (next < 0) {
        timer_.stop();
        return;
    }
    timer_.start(int(std::max<qint64>(0, next - now_())));
}

} // namespace zelmo
