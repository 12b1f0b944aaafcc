// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

class QInputMethodEvent;
class QWidget;
class QWindow;

// The application-wide side of input-method composition in text boxes: what the focused box is
// composing is finished before a key, an access key or a click acts, and the late copy of a
// composition goes nowhere.
namespace zelmo {

// A composition that begins with the mark of a dead key (´ ¨ ˝ ^) or with the sign of Compose
// (·): the input method still waits for the letter that the mark goes onto.
bool isWaitingMark(const QString& composition);

// What the rules ask of the box with the focus. The text box gives it as it puts the rules in
// force, so that the rules, which it uses, need not know it.
struct FocusedBox {
    // The control with the focus if it is a text box, otherwise null.
    QWidget* (*find)();
    // Whether that box is composing now.
    bool (*composing)(const QWidget* box);
    // Finishes what that box composes.
    void (*settle)(QWidget* box);
};

class CompositionRules final : public QObject {
public:
    // Puts the rules in force for the running application, once; they go with it.
    static void install(FocusedBox focusedBox);

    // What a box finished composing as the focus left it. An input method may commit it once
    // more when it is told to start afresh (IBus with an m17n engine does), to whatever has the
    // focus by then: that copy arrives as the first thing the input method sends, soon.
    static void expectLateCommit(const QString& text);
    // What the input method sends from now on is no late copy: it follows a key or a new end.
    static void forgetLateCommit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CompositionRules(QObject* parent, FocusedBox focusedBox)
        : QObject(parent)
        , focusedBox_(focusedBox)
    {
    }

    static QPointer<CompositionRules>& installed();
    // Whether this input method event is the late copy of what a box finished composing; the
    // first event that brings text ends the wait either way.
    bool isLateCommit(const QInputMethodEvent* event);
    void settleFocused();
    // Settles the focused box before a press at `position` in `window` gives another control
    // the focus.
    void settleBeforePress(QWindow* window, QPointF position);

    FocusedBox focusedBox_;
    QString lateCommit_;
    QElapsedTimer lateCommitSince_;
};

} // namespace zelmo
