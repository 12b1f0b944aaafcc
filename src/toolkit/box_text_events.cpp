// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "box_text_events.h"

#include <QAccessible>
#include <QTextDocument>
#include <QTextEdit>

namespace zelmo {

// Qt internal: the private class name QWidgetTextControl; test_text_events fails when it changes.
// No public API stops these events. This relies on QTextEdit as Qt 6 has it (checked with 6.4):
// its text control is a child of private class QWidgetTextControl, whose one slot on the
// document's contentsChange sends the text events. tests/toolkit/test_text_events.cpp fails when
// a Qt upgrade renames or rearranges it, rather than leaving every change told twice.
QObject* qtTextControlOf(const QTextEdit* box)
{
    for (QObject* child : box->children())
        if (child->inherits("QWidgetTextControl"))
            return child;
    return nullptr;
}

void leaveTextEventsToTheBox(QTextEdit* box)
{
    if (QObject* control = qtTextControlOf(box))
        QObject::disconnect(box->document(), &QTextDocument::contentsChange, control, nullptr);
}

void tellTextChanged(QObject* box, int position, QString removed, QString inserted)
{
    if (!QAccessible::isActive() || removed == inserted)
        return;
    // The document may report a whole line as changed (an input method's commit does): only
    // what differs is told, never half a surrogate pair.
    qsizetype same = 0;
    while (same < removed.size() && same < inserted.size() && removed[same] == inserted[same])
        ++same;
    if (same > 0 && removed.at(same - 1).isHighSurrogate())
        --same;
    removed.remove(0, same);
    inserted.remove(0, same);
    position += int(same);
    qsizetype tail = 0;
    while (tail < removed.size() && tail < inserted.size() &&
           removed[removed.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
        ++tail;
    if (tail > 0 && removed.at(removed.size() - tail).isLowSurrogate())
        --tail;
    removed.chop(tail);
    inserted.chop(tail);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(box, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(box, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(box, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace zelmo
