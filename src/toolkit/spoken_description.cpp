// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_description.h"

#include <QAccessible>
#include <QApplication>
#include <QTextEdit>
#include <QVariant>

namespace zelmo {
namespace {

constexpr char descriptionProperty[] = "zelmoSpokenDescription";
constexpr char untoldProperty[] = "zelmoDescriptionUntold";
constexpr char watchedProperty[] = "zelmoDescriptionWatched";

void tellDescriptionChanged(QWidget* box)
{
    box->setProperty(untoldProperty, QVariant());
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// A description held back while the box kept the focus is told after the focus event of the
// control the focus goes to, so that a screen reader keeps it without reading a box it has left.
void tellOnceTheFocusLeaves(QWidget* box)
{
    box->setProperty(untoldProperty, true);
    if (box->property(watchedProperty).isValid())
        return;
    box->setProperty(watchedProperty, true);
    QObject::connect(qApp, &QApplication::focusChanged, box, [box](QWidget* old, QWidget*) {
        if (old != box || !box->property(untoldProperty).isValid())
            return;
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (!box->hasFocus() && box->property(untoldProperty).isValid())
                    tellDescriptionChanged(box);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

QString spokenDescription(const QWidget* control)
{
    if (qobject_cast<const QTextEdit*>(control))
        return control->property(descriptionProperty).toString();
    return control->accessibleDescription();
}

void setSpokenDescription(QWidget* control, const QString& description, DescriptionHeard heard)
{
    // Qt's own setter tells every change at once, the focused box's too.
    if (!qobject_cast<const QTextEdit*>(control)) {
        if (control->accessibleDescription() != description)
            control->setAccessibleDescription(description);
        return;
    }
    if (control->property(descriptionProperty).toString() == description)
        return;
    control->setProperty(descriptionProperty, description);
    if (heard == DescriptionHeard::InWindowsWords && control->hasFocus())
        tellOnceTheFocusLeaves(control);
    else
        tellDescriptionChanged(control);
}

} // namespace zelmo
