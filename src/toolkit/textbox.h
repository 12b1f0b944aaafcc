// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>
#include <functional>
#include <optional>

// A text box as the windows use it. Its key-press handler gets the typed character by reference
// and the character it leaves is the one the box inserts (0 inserts nothing). Key-down reports
// every key that goes down, also in a locked box. Got-focus runs after the handler that moved
// the focus has returned, and only when the focus came from another control of the same window.
// Enter and Tab are never keys of a text box: Enter presses the window's default button and Tab
// moves the focus. Nor is a chord with Alt, Ctrl or Meta that no enabled control takes (AltGr is
// no Alt): the box's own editing chords (Ctrl+C, Ctrl+Left, ...) aside, it is no key-down and
// types nothing. What the user types or pastes into a box stops at textBoxBound. Every
// character an input method commits is typed as the key that gives it: key-down, then the
// key-press handler. What an input method is still composing when the focus leaves the box, or
// when Enter, Tab or an access key acts, is finished first, once (settleComposition). A box
// without the focus shows no selection.
class QLabel;

namespace zelmo {

class LineScroll;

// The most the user can put into a text box by typing or pasting, in UTF-16 code units (for
// Hungarian text, characters). A key that would go beyond it inserts nothing and beeps; a paste
// is cut there and beeps. The program's own texts are never cut.
inline constexpr int textBoxBound = 1000;

// Whether the platform beeps for an access key that finds no control, as Windows does. A chord
// with Alt, Ctrl or Meta that no enabled control takes types nothing into a box, and beeps there.
#ifdef Q_OS_WIN
inline constexpr bool accessKeyMissBeeps = true;
#else
inline constexpr bool accessKeyMissBeeps = false;
#endif

class TextBox : public QTextEdit {
    Q_OBJECT

public:
    TextBox(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font);
    ~TextBox() override;

    QString text() const;
    // How a screen reader learns of a new text: told the change, or from the window's own words
    // (a new item it announces), so that the bare change is not heard besides them.
    enum class Heard { AsChange, InWindowsWords };
    void setText(const QString& text, Heard heard = Heard::AsChange);

    // The purpose the window names a box by that is no piece of a text ("Answer for ők, third
    // person plural"). Where the window's own words say the new purpose while the box has the
    // focus (`Heard::InWindowsWords`), a screen reader that asks reads it, but is told of the
    // change only once the focus has left the box: a reader that reads the focused control again
    // whenever its name changes would read it besides the words.
    void setSpokenName(const QString& name, Heard heard = Heard::AsChange);

    bool locked() const { return isReadOnly(); }
    void setLocked(bool locked);

    QColor foreColor() const;
    void setForeColor(const QColor& color);
    QColor backColor() const;
    void setBackColor(const QColor& color);
    qreal fontSize() const { return font().pointSizeF(); }
    void setFontSize(qreal points);

    // Horizontal alignment of every line.
    void setTextAlignment(Qt::Alignment alignment);
    void setBorder(bool border);
    void setVerticalScrollBar(bool shown);

    // Caret and selection in characters from the start of the text.
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& replacement);
    void moveCaretToEnd();

    void onKeyPress(std::function<void(char16_t& keyAscii)> handler)
    {
        keyPress_ = std::move(handler);
    }
    void onKeyDown(std::function<void(int key, Qt::KeyboardModifiers shift)> handler)
    {
        keyDown_ = std::move(handler);
    }
    void onChange(std::function<void()> handler) { change_ = std::move(handler); }
    void onGotFocus(std::function<void()> handler) { gotFocus_ = std::move(handler); }
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

    // Whether an input method shows text in the box that it is still composing.
    bool composing() const { return !composition_.isEmpty(); }
    // Finishes what an input method is composing in the box, before the focus leaves it: a
    // letter or a word is committed once, through the input method, into this box; the mark of
    // a dead key or of Compose still waiting for its letter is dropped, as Escape would. A copy
    // that the input method sends late, once the focus has moved, goes nowhere.
    void settleComposition();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // How the last composition ended: committed (where, as what) or dropped, and whether in
    // this turn of the event loop (as when Qt commits it itself while it moves the focus).
    // Forgotten at the next key, click or composition.
    struct Ended {
        int position = -1;
        QString text;
        bool committed = false;
        bool thisTurn = false;
    };

    // Runs the key-press handler on one typed character; returns what the box is to insert.
    QString mapTyped(const QString& typed);
    // How many code units the box takes before the bound, in place of the selection and of
    // `replaced` more code units; negative when the program's own text is beyond the bound.
    qsizetype roomLeft(qsizetype replaced = 0) const;
    // Runs the key-down handler, unless the key only modifies the next one.
    void reportKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Follows one change of the document, from `position` on, in the kept copy of the text and
    // in the choice of wrap mode, with work that does not grow with the rest of the text.
    void contentsChanged(int position, int removed, int added);
    // Whether the text holds a word too long to break at word boundaries, after `added` code
    // units came at `position`: only the word around them is looked at, unless one was before.
    bool hasLongWordAfter(qsizetype position, qsizetype added) const;
    // Takes the whole text again, after setText or a change the document reported oddly.
    void resynchronise();
    void reportChange();
    void keepTextBehindBox();
    void updateWrapMode();

    // Types each character an input method commits as the key that gives it (key-down, then
    // the key-press handler); returns what the box is to insert.
    QString typeCommitted(const QString& committed);
    // Cuts what an input method commits, in place of `replaced` code units, at the bound, with
    // one beep; never inside a surrogate pair.
    void cutAtBound(QString& inserted, qsizetype replaced);
    // Finishes the composition as the focus is about to leave the box.
    void settleAsFocusLeaves();
    // On the release of a Tab that the input method swallowed while a mark waited for its
    // letter: drops the mark and lets the Tab leave the box; whether it did.
    bool tabSwallowedLeavesTheBox(const QKeyEvent* release);
    // Takes out a dead key's mark that the input method committed as the key that leaves the
    // box swallowed it; whether there was one.
    bool takeBackCommittedMark();
    void endComposition(const Ended& ended);

    LineScroll* lineScroll_;
    std::function<void(char16_t&)> keyPress_;
    std::function<void(int, Qt::KeyboardModifiers)> keyDown_;
    std::function<void()> change_;
    std::function<void()> gotFocus_;
    std::function<void()> click_;
    QString text_;          // the text as the document holds it, kept up to date change by change
    bool longWord_ = false; // whether text_ holds a word too long to break at word boundaries
    QLabel* nameLabel_ = nullptr; // hidden; names the box (its buddy) once it has a spoken name
    bool nameUntold_ = false;     // a new spoken name not yet told, while the box kept the focus
    bool replacingText_ = false;  // inside setText: the change is reported when it returns
    bool programEditing_ = false; // inside setSelText: the program edits, even a locked box
    QString composition_;         // what an input method shows as still being composed
    Ended ended_;
    bool tabPressed_ = false; // a Tab went down in this box since the last one came up
    // The text and the caret from before an edit that came while a message box was open.
    struct Kept {
        QString text;
        int caret = 0;
    };
    std::optional<Kept> kept_;
};

} // namespace zelmo
