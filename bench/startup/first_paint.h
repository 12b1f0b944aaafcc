// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Start-up figures of a Qt program, taken from inside it: the time from the start of the process
// until each named top-level window has been painted for the first time, and the peak resident
// memory at that moment.
namespace startup {

// Milliseconds since the process was created (the start time the kernel keeps for it,
// /proc/self/stat field 22, against CLOCK_BOOTTIME), so that exec, dynamic loading and static
// initialisation count too. The kernel keeps that start time in clock ticks (10 ms).
double msSinceProcessStart();

// Milliseconds since markMain(), called first thing in main().
void markMain();
double msSinceMain();

// ru_maxrss of the process in KiB.
long peakResidentKiB();

// Prints one line "KIND NAME since_start_ms=... since_main_ms=... maxrss_kib=..." to standard
// output with the figures of this moment.
void report(const char* kind, const QString& name);

// Watches the paint events of the whole application. When a window (top-level widget) whose
// objectName is one of `windows` has been painted for the first time (its widgets painted and
// its contents flushed to the screen), reports "painted NAME"; once every named window has been
// painted it runs `finish`.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QStringList windows, std::function<void()> finish);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void painted(const QString& window);

    QStringList waiting_;
    QStringList seen_;
    std::function<void()> finish_;
};

// Reports "reached timer" when the first tick of a timer called `name` is delivered, before its
// handler runs.
class TimerProbe : public QObject {
public:
    explicit TimerProbe(QString name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name_;
    bool seen_ = false;
};

// Whether the program was asked to stay (its last argument "--stay"): it then keeps running idle
// after the last first paint, until it is ended from outside.
bool stayAfterPaint(int argc, char** argv);

// Whether the program was asked to end at once when its first window has been painted (its last
// argument "--first"), without tearing anything down, so that a profiler run (callgrind) counts
// the work from the start of the process to the first paint and nothing else.
bool endAtFirstPaint(int argc, char** argv);

// Ends the process at once with status 0 (no destructors, no exit handlers).
[[noreturn]] void endNow();

} // namespace startup
