// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

// Building the controls of a window at their stored places, and wiring their handlers so that
// every handler runs under the window rules of dispatch.h.
namespace zelmo {

class CheckItem;
class CounterLabel;
class Form;

struct LabelLook {
    quint32 foreColor = 0x00000000;
    quint32 backColor = 0x00C0C0C0;
    bool transparent = false;
    bool border = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
};

// A command button; the caption's "&" marks its access key. A screen reader speaks the
// caption without it, as it stands now.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QFont& font);

// Access keys press their button at once and give it the focus, as a click does. When a
// window's menu has the same access key, the button wins; when several buttons share one, the
// key moves the focus among them. makeButton applies this; other buttons call it themselves.
void useAccessKeyRule(QAbstractButton* button);

// The access key of `button` presses it where the focus is, without giving it the focus: for a
// button whose press says what it did and puts the focus where it belongs, so that a screen
// reader hears the words alone and not the focus passing through the button.
void pressInPlaceByAccessKey(QAbstractButton* button);

// The face colour of a button.
void setButtonColor(QAbstractButton* button, const QColor& color);

// A label: caption, colours, border and alignment as stored. It is spoken by its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QRect& geometry, const QFont& font, const LabelLook& look);
void setLabelColors(QLabel* label, quint32 foreColor, quint32 backColor, bool transparent);

// A label that shows a count beside its caption label, made as makeLabel makes one, with no text
// yet: spoken as "<caption> <count>", with the count as its value.
CounterLabel* makeCounter(QWidget* parent, const QString& name, const QLabel* caption,
                          const QRect& geometry, const QFont& font, const LabelLook& look);

// A drop-down list whose only choices are its items. It is spoken by what it chooses, with the
// chosen item as its value.
QComboBox* makeDropDown(QWidget* parent, const QString& name, const QString& chooses,
                        const QRect& geometry, const QFont& font, quint32 backColor);

// A top-level menu of the window with its items.
QMenu* makeMenu(Form* form, const QString& name, const QString& caption);
QAction* makeMenuItem(QMenu* menu, const QString& name, const QString& caption);

// A menu item that can be checked, heard "not checked" by `notChecked`, a sentence with %1 where
// its caption (without "&") goes.
CheckItem* makeCheckItem(QMenu* menu, const QString& name, const QString& caption,
                         const QString& notChecked);

// For an item that opens a window which takes the focus: chosen from the menu, by a key or a
// click, it leaves the focus nowhere as the menu closes, where the menu bar would give it back to
// the control it came from only for the window to take it, so that a screen reader hears the
// window alone. Closed without a choice, the menu gives the focus back as ever.
void leaveFocusToOpenedWindow(QAction* item);

// Click of a button or menu item; choice of an item of a drop-down list; tick of a timer.
void onClick(QAbstractButton* button, std::function<void()> handler);
void onClick(QAction* item, std::function<void()> handler);
void onChoose(QComboBox* list, std::function<void()> handler);
void onTick(QTimer* timer, std::function<void()> handler);

QTimer* makeTimer(QObject* parent, const QString& name, int intervalMs);

// The tab order of a window: each control follows the one before it. Every control must be
// there (asserted in debug builds); a control missing in a release build is skipped.
void setTabChain(const std::vector<QWidget*>& controls);

} // namespace zelmo
