// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_keys.h"

#include "pasted_text.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <iterator>

namespace zelmo {

// Sorts key events for a text box by key, modifiers and text alone, keeping no state.
// TextBox::keyPressEvent first drops the chords that the box does not take itself, then Enter and
// Tab, and asks typedText what is left to type. insertsText then decides whether Qt's own handling
// may insert the text or the box must do it.
bool isModifierOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// Qt reports Shift+Tab as a key of its own, Key_Backtab.
bool isTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// Key_Return is the main key, Key_Enter the keypad's.
bool isEnterOrTab(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || isTab(key); }

bool isChord(const QKeyEvent* event)
{
    // Shift is left out, so a capital is no chord, and so are the keypad and AltGr modifiers.
    constexpr Qt::KeyboardModifiers chordKeys =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers held = event->modifiers() & chordKeys;
#ifdef Q_OS_WIN
    const QString text = event->text();
    // On Windows AltGr+Q on a Hungarian keyboard arrives as Ctrl+Alt with "\" and must type. The
    // comparison is exact: with Meta held too, the key stays a chord.
    if (held == (Qt::AltModifier | Qt::ControlModifier) && !text.isEmpty() && text.at(0).isPrint())
        return false;
#endif
    // Pressing Ctrl itself may already carry the Ctrl modifier, and must not count as a chord with
    // itself.
    return held != Qt::NoModifier && !isModifierOnly(event->key());
}

bool boxTakesChord(const QKeyEvent* event)
{
    using Key = QKeySequence::StandardKey;
    static constexpr Key keys[] = {
        Key::Undo,
        Key::Redo,
        Key::Cut,
        Key::Copy,
        Key::Paste,
        Key::SelectAll,
        Key::Delete,
        Key::Backspace,
        Key::DeleteEndOfWord,
        Key::DeleteStartOfWord,
        Key::DeleteEndOfLine,
        Key::DeleteCompleteLine,
        Key::MoveToNextChar,
        Key::MoveToPreviousChar,
        Key::MoveToNextWord,
        Key::MoveToPreviousWord,
        Key::MoveToNextLine,
        Key::MoveToPreviousLine,
        Key::MoveToNextPage,
        Key::MoveToPreviousPage,
        Key::MoveToStartOfLine,
        Key::MoveToEndOfLine,
        Key::MoveToStartOfBlock,
        Key::MoveToEndOfBlock,
        Key::MoveToStartOfDocument,
        Key::MoveToEndOfDocument,
        Key::SelectNextChar,
        Key::SelectPreviousChar,
        Key::SelectNextWord,
        Key::SelectPreviousWord,
        Key::SelectNextLine,
        Key::SelectPreviousLine,
        Key::SelectNextPage,
        Key::SelectPreviousPage,
        Key::SelectStartOfLine,
        Key::SelectEndOfLine,
        Key::SelectStartOfBlock,
        Key::SelectEndOfBlock,
        Key::SelectStartOfDocument,
        Key::SelectEndOfDocument,
    };
    // matches() compares the event with the platform's own bindings, so the same chord may be the
    // box's on one system and not on another.
    return std::any_of(std::begin(keys), std::end(keys),
                       [event](Key key) { return event->matches(key); });
}

bool isShortcut(Qt::KeyboardModifiers modifiers)
{
    // The whole set is compared, not a mask: Ctrl+Shift+V is a shortcut, Ctrl+Alt+V is not.
    return modifiers == Qt::ControlModifier ||
           modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool insertsText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    // Format characters are asked about before the shortcut test, because some keyboards type a
    // joiner with Ctrl+Shift.
    if (first.category() == QChar::Other_Format)
        return true;
    if (isShortcut(event->modifiers()))
        return false;
    // Private-use characters do not count as printable, nor does half of a surrogate pair, so both
    // are named. U+1F600 arrives as D83D DE00; the size is tested before the second half is read.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

QString typedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return QString();
    // The same exception for format characters as in insertsText; the two must agree, or a joiner
    // would be lost here before the box could insert it.
    if (text.at(0).category() != QChar::Other_Format && isShortcut(event->modifiers()))
        return QString();
    return inOneLine(text);
}

// Only the simple capital is taken, one character for one: U+0151 gives 0x150, while a digit,
// having no capital, stays itself.
int keyForCharacter(char32_t character) { return int(QChar::toUpper(character)); }

} // namespace zelmo
