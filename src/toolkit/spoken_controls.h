// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>

// The toolkit's controls that a screen reader hears otherwise than Qt speaks their Qt class. The
// accessibility factory (accessible.cpp) knows each by its class; a window builds them where it
// would build the Qt control, through the make-functions of controls.h or itself.
namespace zelmo {

// A label that shows a count beside its caption label: spoken as "<caption> <count>" (for example
// "Helyes: 3"), with the count as its value.
class CounterLabel final : public QLabel {
    Q_OBJECT

public:
    CounterLabel(QWidget* parent, const QLabel* caption);

    const QLabel* caption() const { return caption_; }

private:
    QPointer<const QLabel> caption_;
};

// A drop-down list whose only choices are its items: spoken by what it chooses (its accessible
// name, "Subject"), then the chosen item as its value.
class SpokenDropDown final : public QComboBox {
    Q_OBJECT

public:
    explicit SpokenDropDown(QWidget* parent);
};

// A menu item that can be checked: heard checked, by its caption, or not checked, by
// `notChecked`, a sentence with %1 where its caption (without "&") goes.
class CheckItem final : public QAction {
    Q_OBJECT

public:
    CheckItem(const QString& caption, const QString& notChecked, QObject* parent);

    // The name a screen reader speaks, as the check mark stands now.
    QString spokenName() const;

private:
    QString notChecked_;
};

// A frame whose role is not a frame's: one that only groups (a panel), a line that only
// decorates, a status bar or a notification.
class RoledFrame : public QFrame {
    Q_OBJECT

public:
    RoledFrame(QAccessible::Role role, QWidget* parent);

    QAccessible::Role spokenRole() const { return role_; }

private:
    QAccessible::Role role_;
};

} // namespace zelmo
