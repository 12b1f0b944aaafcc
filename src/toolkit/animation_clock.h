// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// One clock for every animated picture of the program. Each animation steps at its own interval,
// counted from the moment its picture came on screen; the clock wakes the program only when a
// step is due, and only while at least one animated picture is on screen: visible, in a window
// that is neither minimised nor unexposed nor out of sight (covered whole by other windows, or
// hidden by the window manager). Animations of the same interval that come on screen together
// step on the same wake-up.
namespace zelmo {

class AnimationClock : public QObject {
    Q_OBJECT

public:
    static AnimationClock& instance();

    // Steps `step` every intervalMs while `picture` is on screen, until stop() or the picture is
    // destroyed. Starting a picture again restarts its count.
    void start(QWidget* picture, int intervalMs, std::function<void()> step);
    void stop(QWidget* picture);

    // Whether the clock will wake the program for a step.
    bool running() const { return timer_.isActive(); }
    // Whether the picture is counted as on screen.
    bool onScreen(const QWidget* picture) const;

    // Looks at every picture again now rather than after the events that changed them.
    void refresh();

    // The time in ms that the clock steps by; tests put their own here.
    void setTimeSource(std::function<qint64()> now);
    // Runs the steps that are due at the time of the time source.
    void stepDue();

private:
    AnimationClock();
    bool eventFilter(QObject* watched, QEvent* event) override;

    struct Animation {
        QPointer<QWidget> picture;
        int interval = 0;
        std::function<void()> step;
        bool visible = false;  // shown and not minimised: the count runs
        bool onScreen = false; // and in sight: the clock wakes for it
        qint64 due = 0;
    };

    void watch(QWidget* picture);
    void refreshSoon();
    void arm();

    std::vector<Animation> animations_;
    std::function<qint64()> now_;
    QTimer timer_;
    bool refreshPosted_ = false;
};

} // namespace zelmo
