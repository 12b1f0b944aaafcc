// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace zelmo {

class FocusTracker;

// What a step's words belong to: all a window says of where they go. From it, and from the focus
// as a screen reader follows it, the frame alone decides whether the words are heard with a
// control (in its name, its text or what it tells as the focus arrives) or announced.
struct BelongsTo {
    enum class Owner {
        // News of the window: announced, wherever the focus is.
        Window,
        // `control`, which the focus is about to reach (as the window shows): told with it.
        Arrival,
        // `control`, which says them itself, in its name or text, as the focus arrives: announced
        // only where the reader stood in it already as the step began.
        OwnWords,
        // The step, given under its box: announced before the box where the step has one, else
        // told with the control the focus comes to, or with `control`, which the step accepts,
        // read again where it keeps the focus; announced once the step is shown where neither is.
        Step,
    };
    Owner owner = Owner::Window;
    QWidget* control = nullptr;

    static BelongsTo window() { return {}; }
    static BelongsTo arrivalAt(QWidget* control) { return {Owner::Arrival, control}; }
    static BelongsTo ownWordsOf(QWidget* control) { return {Owner::OwnWords, control}; }
    static BelongsTo step(QWidget* accepted = nullptr) { return {Owner::Step, accepted}; }
};

// The spoken policy of an exercise window, step by step: where each step's words go, from what
// they belong to and where the focus is and goes.
class SpokenSteps {
public:
    SpokenSteps(QWidget* window, FocusTracker& focus);

    // A step begins, whose focus goes to `destination` (none where it stays), with a box or not:
    // what the controls told of the last step goes.
    void beginStep(QWidget* destination, bool withBox);
    // The box has been shown and the focus is about to move: the step's words are told.
    void focusComing();
    // The step is shown: its words no control told are announced.
    void endStep();

    // `news`, then `words`, heard as `owner` decides; what is announced goes as one announcement.
    void say(const QString& words, BelongsTo owner, const QStringList& news);
    // Whether words of `owner` are announced in this step rather than heard with a control; the
    // step's own words only where they go before its box.
    bool announced(BelongsTo owner) const;

private:
    QWidget* window_;
    FocusTracker& focus_;
    // The step being shown: where the reader stood as it began, where its focus goes, whether its
    // box is still to come, and its own words until they are heard.
    QPointer<QWidget> readerStoodOn_;
    QPointer<QWidget> destination_;
    bool boxAhead_ = false;
    QString stepWords_;
    QPointer<QWidget> accepted_;
    bool stepWordsHeard_ = false;
};

} // namespace zelmo
