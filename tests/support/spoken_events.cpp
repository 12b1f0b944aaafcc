// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_events.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace zelmo::testing {
namespace {

// Turns Qt's accessibility updates into records on the living SpokenEvents. Qt's update handler is
// a plain function without a context argument, so this pointer leads it to the recorder. The
// constructor sets pointer and handler before it switches accessibility on, and the destructor
// undoes the steps in reverse. A second recorder would take over the pointer, so only one may live
// at a time.
SpokenEvents* recorder = nullptr;

void record(QAccessibleEvent* event)
{
    if (!recorder)
        return;
    // A destroyed object is half torn down when Qt reports it (newer Qt reports it from inside
    // ~QWidget), so nothing of it is read.
    QAccessibleInterface* source =
        event->type() == QAccessible::ObjectDestroyed ? nullptr : event->accessibleInterface();
    SpokenEvents::Event recorded{event->type(),
                                 event->object(),
                                 source ? source->text(QAccessible::Name) : QString(),
                                 {},
                                 {}};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        recorded.name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    if (event->type() == QAccessible::TextInserted) {
        recorded.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextRemoved) {
        recorded.removed = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
    } else if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        recorded.removed = update->textRemoved();
        recorded.inserted = update->textInserted();
    }
    recorder->events.push_back(recorded);
}

// Qt sends accessibility events only while the platform says a screen reader listens; there is
// no public call that says so (QAccessible::setActive only tells the observers).
void setListening(bool listening)
{
    // There is no platform integration before the application object exists, and a platform may
    // offer no accessibility.
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->setActive(listening);
}

} // namespace

SpokenEvents::SpokenEvents()
{
    recorder = this;
    QAccessible::installUpdateHandler(record);
    setListening(true);
}

SpokenEvents::~SpokenEvents()
{
    setListening(false);
    QAccessible::installUpdateHandler(nullptr);
    recorder = nullptr;
}

QString SpokenEvents::announced(const Event& event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event.type == QAccessible::Announcement)
        return event.name;
#endif
    QAccessibleInterface* node = event.type == QAccessible::ObjectShow
                                     ? QAccessible::queryAccessibleInterface(event.source)
                                     : nullptr;
    return node && node->role() == QAccessible::Notification ? event.name : QString();
}

// The stored source turns null when its object dies, so ask while the object still lives.
bool SpokenEvents::sent(QAccessible::Event type, const QObject* source) const
{
    return std::any_of(events.begin(), events.end(), [&](const Event& event) {
        return event.type == type && event.source == source;
    });
}

} // namespace zelmo::testing
