#include "dispatch.h"

#include <QTimer>
#include <deque>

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

void runOne(const std::function<void()>& handler)
{
    ++depth;
    handler();
    --depth;
}

} // namespace

bool inHandler() { return depth > 0; }

void flushGotFocus()
{
    // Each got-focus handler is an event of its own: focus moves it makes wait for it to return.
    while (depth == 0 && !pending().empty()) {
        PendingGotFocus next = std::move(pending().front());
        pending().pop_front();
        if (next.control)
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
