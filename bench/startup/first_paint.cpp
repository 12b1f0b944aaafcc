// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace startup {
namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point mainStarted;

double bootTimeMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// Field 22 of /proc/self/stat in milliseconds since boot. The second field (the command name)
// may hold spaces and parentheses, so the count starts after its closing parenthesis.
double processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // fields[0] is field 3 (the state), so field 22 is fields[19].
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const double ticks = fields[19].toDouble(&ok);
    return ok ? ticks * 1000.0 / double(sysconf(_SC_CLK_TCK)) : -1;
}

} // namespace

double msSinceProcessStart() { return bootTimeMs() - processStartMs(); }

void markMain() { mainStarted = Clock::now(); }

double msSinceMain()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - mainStarted).count();
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

FirstPaintProbe::FirstPaintProbe(QStringList windows, std::function<void()> finish)
    : waiting_(std::move(windows))
    , finish_(std::move(finish))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    // A window whose client area is covered by opaque children gets no paint event of its own,
    // so the first paint event of any widget in the window counts.
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // A window drawn off screen while hidden is not painted on the screen.
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        const QString name = window->objectName();
        if (window->isVisible() && waiting_.contains(name) && !seen_.contains(name)) {
            seen_.append(name);
            // The rest of the window is painted after this event, and its contents are flushed to
            // the screen; the zero timer fires after all of that.
            QTimer::singleShot(0, this, [this, name] { painted(name); });
        }
    }
    return QObject::eventFilter(watched, event);
}

TimerProbe::TimerProbe(QString name)
    : name_(std::move(name))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TimerProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && event->type() == QEvent::Timer && watched->objectName() == name_) {
        seen_ = true;
        report("reached", QStringLiteral("timer"));
    }
    return QObject::eventFilter(watched, event);
}

bool stayAfterPaint(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[argc - 1], "--stay") == 0;
}

bool endAtFirstPaint(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[argc - 1], "--first") == 0;
}

void endNow()
{
    std::fflush(stdout);
    std::_Exit(0);
}

void report(const char* kind, const QString& name)
{
    const double sinceStart = msSinceProcessStart();
    const double sinceMain = msSinceMain();
    std::printf("%s %s since_start_ms=%.1f since_main_ms=%.1f maxrss_kib=%ld\n", kind,
                qPrintable(name), sinceStart, sinceMain, peakResidentKiB());
    std::fflush(stdout);
}

void FirstPaintProbe::painted(const QString& window)
{
    report("painted", window);
    waiting_.removeOne(window);
    if (waiting_.isEmpty() && finish_)
        finish_();
}

} // namespace startup
