// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPointer>
#include <vector>

// What a screen reader is sent: while a recorder lives, accessibility is switched on as when a
// screen reader runs, and every accessibility event the program sends is recorded instead of
// going to the desktop.
namespace zelmo::testing {

class SpokenEvents {
public:
    SpokenEvents();
    ~SpokenEvents();
    SpokenEvents(const SpokenEvents&) = delete;
    SpokenEvents& operator=(const SpokenEvents&) = delete;

    struct Event {
        QAccessible::Event type;
        QPointer<QObject> source;
        QString name; // the source's name as the event is sent
        // What a text event says changed: the text removed and the text inserted.
        QString removed;
        QString inserted;
    };

    void clear() { events.clear(); }
    // The words an event announces to a screen reader, wherever the focus is: those of a
    // notification that appears, or of an announcement; none for any other event.
    static QString announced(const Event& event);
    // Whether an event of this type was sent for this object.
    bool sent(QAccessible::Event type, const QObject* source) const;

    std::vector<Event> events;
};

} // namespace zelmo::testing
