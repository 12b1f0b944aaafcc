// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatch.h"

#include <QTimer>
#include <deque>
#include <vector>

namespace zelmo {
namespace {

struct PendingGotFocus {
    QPointer<QWidget> control;
    std::function<void()> handler;
};

int depth = 0;
bool flushPosted = false;
std::deque<PendingGotFocus>& pending()
{
    static std::deque<PendingGotFocus> queue;
    return queue;
}

std::vector<QPointer<QObject>>& doomed()
{
    static std::vector<QPointer<QObject>> objects;
    return objects;
}

// Outside every handler, the objects unloaded meanwhile go to the event loop for deletion.
void releaseDoomed()
{
    std::vector<QPointer<QObject>> objects;
    objects.swap(doomed());
    for (const QPointer<QObject>& object : objects) {
        if (object)
            object->deleteLater();
    }
}

void runOne(const std::function<void()>& handler)
{
    ++depth;
    handler();
    --depth;
}

} // namespace

void flushGotFocus()
{
    // Each got-focus handler is an event of its own: focus moves it makes wait for it to return.
    while (depth == 0 && !pending().empty()) {
        PendingGotFocus next = std::move(pending().front());
        pending().pop_front();
        if (next.control)
            runOne(next.handler);
    }
    if (depth == 0)
        releaseDoomed();
}

void runHandler(const std::function<void()>& handler)
{
    if (depth == 0)
        flushGotFocus(); // focus arrivals of earlier events come first
    runOne(handler);
    if (depth == 0)
        flushGotFocus();
}

void deleteAfterHandlers(QObject* object)
{
    if (depth == 0)
        object->deleteLater();
    else
        doomed().push_back(object);
}

void deferGotFocus(QWidget* control, std::function<void()> handler)
{
    pending().push_back({control, std::move(handler)});
    if (depth == 0 && !flushPosted) {
        flushPosted = true;
        QTimer::singleShot(0, [] {
            flushPosted = false;
            flushGotFocus();
        });
    }
}

} // namespace zelmo
