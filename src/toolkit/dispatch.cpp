// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dispatch.h"

#include <QTimer>
#include <algorithm>
#include <deque>
#include <vector>

namespace zelmo {
namespace {

struct PendingGotFocus {
    QPointer<QWidget> control;
    std::function<void()> handler;
    bool gotFocus = true; // dropped behind a box and in a retired window
};

// How many handlers run, one inside another (a handler that sets a box's text runs its change
// handler): got-focus handlers wait for the outermost to return.
int depth = 0;
int openBoxes = 0;
bool flushPosted = false;
std::deque<PendingGotFocus>& pending()
{
    static std::deque<PendingGotFocus> queue;
    return queue;
}

std::vector<QPointer<QWidget>>& retired()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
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
        if (next.control && (!next.gotFocus || (!isRetired(next.control) && !messageBoxOpen())))
            runOne(next.handler);
    }
}

void runHandler(const std::function<void()>& handler)
{
    if (depth == 0)
        flushGotFocus(); // focus arrivals of earlier events come first
    runOne(handler);
    if (depth == 0)
        flushGotFocus();
}

void runHandler(const QObject* source, const std::function<void()>& handler)
{
    if (depth == 0)
        flushGotFocus(); // what follows a closed box may come before the check
    // A timer keeps its time behind a box (the splash gives way to the menu while the box of its
    // picture is open); no timer acts on an exercise's run.
    const bool behindBox = messageBoxOpen() && !qobject_cast<const QTimer*>(source);
    if (!behindBox && !isRetired(source))
        runHandler(handler);
}

OpenMessageBox::OpenMessageBox() { ++openBoxes; }

OpenMessageBox::~OpenMessageBox() { --openBoxes; }

bool messageBoxOpen() { return openBoxes > 0; }

void retire(QWidget* window)
{
    if (window && !isRetired(window))
        retired().push_back(window);
}

bool isRetired(const QObject* object)
{
    std::vector<QPointer<QWidget>>& windows = retired();
    std::erase_if(windows, [](const QPointer<QWidget>& window) { return window.isNull(); });
    if (windows.empty())
        return false;
    // Up through the parents: a menu item sits in a popup menu, which is a window of its own.
    for (; object; object = object->parent())
        if (std::any_of(windows.begin(), windows.end(), [object](const QPointer<QWidget>& window) {
                return window.data() == object;
            }))
            return true;
    return false;
}

namespace {

void queue(PendingGotFocus pendingHandler)
{
    pending().push_back(std::move(pendingHandler));
    if (depth == 0 && !flushPosted) {
        flushPosted = true;
        QTimer::singleShot(0, [] {
            flushPosted = false;
            flushGotFocus();
        });
    }
}

} // namespace

void deferGotFocus(QWidget* control, std::function<void()> handler)
{
    queue({control, std::move(handler)});
}

void runBeforeNextHandler(QWidget* window, std::function<void()> handler)
{
    queue({window, std::move(handler), false});
}

} // namespace zelmo
