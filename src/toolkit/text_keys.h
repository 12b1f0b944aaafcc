// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

// What a key does in a text box, from the key event alone: whether it only modifies the next
// key, whether it is a chord, and what it types.
namespace zelmo {

// Shift, Ctrl, Alt and the like, pressed alone: they only change what the next key types, so
// that using an access key from a box counts as no key typed in it, as a click would.
bool isModifierOnly(int key);

// Tab or Shift+Tab, which move the focus.
bool isTab(int key);
// Enter (either one) or Tab: never keys of a text box.
bool isEnterOrTab(int key);

// A key with Alt, Ctrl or Meta held is a chord: it never types. AltGr is not Alt: X11 and
// Wayland report it as a modifier of its own, and Windows as Ctrl+Alt with the character the
// key types.
bool isChord(const QKeyEvent* event);

// The chords a text box takes itself: undoing, the clipboard, moving the caret, selecting and
// deleting by words or lines.
bool boxTakesChord(const QKeyEvent* event);

// With Ctrl alone (Shift aside) a key is a shortcut; with any other modifiers its character is
// typed.
bool isShortcut(Qt::KeyboardModifiers modifiers);

// Whether the editor inserts the key's text: a printable character, a format character such as
// a joiner, or a character beyond the first plane, unless Ctrl alone makes the key a shortcut.
bool insertsText(const QKeyEvent* event);

// What the key types into a box, in one line (a line or paragraph separator is a space, as it
// is when pasted); empty for a key that types nothing: an editing key, or Ctrl alone making the
// key a shortcut.
QString typedText(const QKeyEvent* event);

// The key that types this character on a keyboard that has it: Qt names a character key by
// its capital (Key_A for "a", Key_Aacute for "á", 0x150 for "ő").
int keyForCharacter(char32_t character);

} // namespace zelmo
