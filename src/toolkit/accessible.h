// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "spoken_description.h"

#include <QAccessible>

class QWidget;

// What the controls say to a screen reader: every name is what the control shows now. Qt already
// names a button by its caption without "&" and a label by its text, and announces when they
// change; the toolkit adds what Qt cannot know: a counter spoken with its caption, a picture
// named by its meaning (none for a decoration), and controls whose role is not the one of their
// Qt class. Each such control is an object of a toolkit class (spoken_controls.h, a
// SpokenByItself), which the toolkit's one accessibility factory knows it by. Object names never
// reach the accessibility tree.
namespace zelmo {

// Installs, once, the interfaces the toolkit's controls are spoken through. The toolkit's
// controls call it themselves; a window never needs to.
void useSpokenNames();

// Says `text` to a screen reader at once, wherever the focus is, in words alone: as an
// announcement where Qt sends one, or else as a notification of `window` that has no look of
// its own, in a status bar, shown for announcementShownMs, long enough for a screen reader to
// read it, and then hidden. For what changes in front of the learner without the focus moving,
// where a screen reader would not tell of a changed name.
void announce(QWidget* window, const QString& text);

// `control`, which the focus is about to come to, says `text` with its name as the focus
// arrives: its description is the text until announcementShownMs have passed, then its own.
void tell(QWidget* control, const QString& text);

// `control`, which has the focus, is read again, whole, after a change of its states that a
// screen reader is not told of (a box that became read-only): it is spoken through a new node,
// which takes the focus.
void readAgain(QWidget* control);

// What the controls of `window` tell goes at once, but for the control with the focus, which the
// screen reader is reading: a new step has made it old.
void forgetTold(QWidget* window);

// The description `control` has of its own (what it stands for now besides its name); while it
// tells something, its own description comes back after that. A text box heard from the window's
// words tells the change once the focus has left it (setSpokenDescription).
void describe(QWidget* control, const QString& description,
              DescriptionHeard heard = DescriptionHeard::AsChange);
inline constexpr int announcementShownMs = 2000;

// A control that tells a screen reader itself what it is (a picture box, spoken by the meaning
// of the picture it shows): its role and name, asked again each time, and whether it is pressed.
class SpokenByItself {
public:
    virtual QAccessible::Role spokenRole() const = 0;
    virtual QString spokenName() const = 0;
    virtual bool pressable() const = 0;
    virtual void press() = 0;

protected:
    ~SpokenByItself() = default;
};

// `control`, of a class the toolkit speaks (a SpokenByItself, a ShownChildrenPane, a control of
// spoken_controls.h) is spoken through the toolkit's interface: one that Qt made for it while it
// was being built, before its class was whole, gives way. Such a class calls it as its constructor
// ends.
void speakAsBuilt(QWidget* control);

} // namespace zelmo
