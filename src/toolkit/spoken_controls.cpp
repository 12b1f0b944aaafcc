// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_controls.h"

#include "accessible.h"

namespace zelmo {

CounterLabel::CounterLabel(QWidget* parent, const QLabel* caption)
    : QLabel(parent)
    , caption_(caption)
{
    speakAsBuilt(this);
}

SpokenDropDown::SpokenDropDown(QWidget* parent)
    : QComboBox(parent)
{
    speakAsBuilt(this);
}

CheckItem::CheckItem(const QString& caption, const QString& notChecked, QObject* parent)
    : QAction(caption, parent)
    , notChecked_(notChecked)
{
    // Whole before it goes into a menu, where a screen reader first meets it: no interface of
    // Qt's stands to be replaced.
    useSpokenNames();
    setCheckable(true);
    // The name follows the check mark: a screen reader that keeps names hears it changed.
    connect(this, &QAction::changed, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

QString CheckItem::spokenName() const
{
    const QString caption = QString(text()).remove(u'&');
    return isChecked() ? caption : notChecked_.arg(caption);
}

RoledFrame::RoledFrame(QAccessible::Role role, QWidget* parent)
    : QFrame(parent)
    , role_(role)
{
    speakAsBuilt(this);
}

} // namespace zelmo
