// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_language.h"

#include "spoken_description.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace zelmo {
namespace {

// Gives every QTextEdit an accessible interface that reports the language of its text. The
// language is kept as a code in a dynamic property of the box and read anew at each question, so
// it may change after a screen reader has met the box. speakTextBoxes installs the factory through
// which Qt obtains the interface, and the other functions set what that interface reads. Nothing
// of the text is cached: offsets are positions in the document's plain text, and each answer comes
// from the box as it stands.
constexpr char languageProperty[] = "zelmoTextLanguage";

// Qt 6.11 tells a screen reader the locale of a widget through the attributes of its interface;
// Qt 6.4 tells none.
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
using WidgetInterface = QAccessibleWidgetV2;
#else
using WidgetInterface = QAccessibleWidget;
#endif

// A text box spoken as Qt speaks a QTextEdit, whose text says in which language it is. Qt's own
// interface for the box cannot be told a language, and cannot be built upon (its class is
// Qt's private), so this one reads the box's document as Qt's does.
class TextInLanguage final : public WidgetInterface,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TextInLanguage(QTextEdit* box)
        : WidgetInterface(box, QAccessible::EditableText)
    {
    }

    // The cast holds because the constructor takes nothing but a QTextEdit.
    QTextEdit* box() const { return static_cast<QTextEdit*>(widget()); }

    // The caller gets a bare void pointer and turns it into the interface it asked for. Each text
    // base lies at its own address inside the object, so the casts must name the base: returning
    // plain `this` would hand out the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        // The interfaces that the base class offers, the attributes with the locale among them,
        // are still found through it.
        return WidgetInterface::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        // The role is EditableText for a locked box too, so only this state tells a reader whether
        // the text can be changed.
        QAccessible::State state = WidgetInterface::state();
        state.selectableText = true;
        state.multiLine = true;
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->toPlainText();
        if (kind == QAccessible::Description)
            return spokenDescription(box());
        return WidgetInterface::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        // A new value replaces the whole text, and a read-only box ignores it. The name and the
        // other kinds go to Qt.
        if (kind != QAccessible::Value)
            WidgetInterface::setText(kind, text);
        else if (!box()->isReadOnly())
            box()->setPlainText(text);
    }

    // The text, one run in the box's language.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The count itself is a valid offset, the caret's place after the last character. With
        // "abc", offset 3 answers the run 0 to 3, and offset 4 answers -1, -1 and no attributes.
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return QStringLiteral("language:") + language() + QLatin1Char(';');
    }

    QString text(int startOffset, int endOffset) const override
    {
        // The end is exclusive: of "alma", 1 and 3 give "lm".
        return plainText().mid(startOffset, endOffset - startOffset);
    }
    // Counts UTF-16 units, with one for each paragraph break, just as QTextCursor counts
    // positions, so offsets and cursor positions can be exchanged freely.
    int characterCount() const override { return int(plainText().size()); }

    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        // textCursor() returns a copy: the caret moves only when the copy is set back.
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(position));
        box()->setTextCursor(cursor);
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = box()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override
    {
        // A text edit has one selection, so adding one replaces the one before it.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        // The caret stays where it was; only the anchor comes to it.
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        // The first position sets the anchor and the second drags the caret from it, so the caret
        // ends at endOffset.
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }

    // A line is a line as the box lays it out, with the line break that ends it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        // An offset of -2 stands for the caret here and in the two methods below; other negative
        // offsets fail in lineAt.
        return lineAt(offset == -2 ? cursorPosition() : offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        int start = 0;
        int end = 0;
        // The character before this line's start belongs to the line before. In "egy\nkét", offset
        // 5 finds start 4, and the line at 3 is "egy\n", 0 to 4. A failed search leaves start at
        // -1, which fails again in the last call.
        lineAt(offset == -2 ? cursorPosition() : offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAt(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        int start = 0;
        int end = 0;
        lineAt(offset == -2 ? cursorPosition() : offset, &start, &end);
        // The end is exclusive, so it is also the first offset of the next line; at the count no
        // character is left to read.
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAt(end, startOffset, endOffset);
    }

    // Where a character stands on the screen: the caret's place before it, as wide as it is.
    QRect characterRect(int offset) const override
    {
        // Unlike in attributes, the count is refused: no character stands there.
        if (offset < 0 || offset >= characterCount())
            return {};
        // A cursor of its own on the document measures the place without moving the user's caret.
        QTextCursor cursor(box()->document());
        cursor.setPosition(offset);
        QRect place = box()->cursorRect(cursor);
        const QChar character = plainText().at(offset);
        // A line break is measured as a space, and a character with no advance, such as a
        // combining mark, still gets one pixel.
        place.setWidth(std::max(1, QFontMetrics(cursor.charFormat().font())
                                       .horizontalAdvance(character == u'\n' ? u' ' : character)));
        // cursorRect answers in the viewport's coordinates, while a screen reader expects the
        // screen's.
        place.moveTopLeft(box()->viewport()->mapToGlobal(place.topLeft()));
        return place;
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(inside))
            return -1;
        // The layout knows nothing of scrolling: with the vertical bar at 40, a point 10 below the
        // viewport's top is at 50 in the document.
        const QPointF inDocument(inside.x() + box()->horizontalScrollBar()->value(),
                                 inside.y() + box()->verticalScrollBar()->value());
        // An exact hit gives -1 where the point is on no text, rather than the nearest position.
        return box()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    }
    void scrollToSubstring(int, int) override {}

    void deleteText(int startOffset, int endOffset) override
    {
        QTextCursor cursor = range(startOffset, endOffset);
        cursor.removeSelectedText();
    }
    void insertText(int offset, const QString& text) override
    {
        // Equal offsets select nothing, so the text goes in without replacing any.
        QTextCursor cursor = range(offset, offset);
        cursor.insertText(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QTextCursor cursor = range(startOffset, endOffset);
        // Inserting over a selection removes it first, so no deletion is needed before.
        cursor.insertText(text);
    }

private:
    // The language the box is told its text is in, or else the one of its locale.
    QString language() const
    {
        // An unset property is an invalid QVariant, which tells a box never given a language from
        // one that was.
        const QVariant told = box()->property(languageProperty);
        return told.isValid() ? told.toString() : spokenLanguageCode(box()->locale().language());
    }
    QString plainText() const { return box()->document()->toPlainText(); }
    // QTextCursor refuses a position outside the document and stays where it was, so offsets are
    // brought in first: with four characters, -3 becomes 0 and 9 becomes 4.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextCursor range(int startOffset, int endOffset) const
    {
        QTextCursor cursor(box()->document());
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        return cursor;
    }
    QString lineAt(int offset, int* startOffset, int* endOffset) const
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        QTextCursor cursor(box()->document());
        cursor.setPosition(offset);
        cursor.movePosition(QTextCursor::StartOfLine);
        *startOffset = cursor.position();
        // EndOfLine stops before a paragraph break, and the one added takes the break in: the
        // first line of "egy\nkét" ends at 3 and is answered as 0 to 4. At the end of the text
        // there is nothing to add.
        cursor.movePosition(QTextCursor::EndOfLine);
        *endOffset = cursor.position() + (cursor.position() < count ? 1 : 0);
        return text(*startOffset, *endOffset);
    }
};

// Every text box is spoken so from the first question, in its locale's language until it is
// told another: a node a screen reader has met never gives way to another.
QAccessibleInterface* textInLanguageFactory(const QString&, QObject* object)
{
    auto* box = qobject_cast<QTextEdit*>(object);
    // Null leaves any other object to Qt's further factories. Qt keeps the interface it is given
    // and deletes it.
    return box ? new TextInLanguage(box) : nullptr;
}

} // namespace

QString spokenLanguageCode(QLocale::Language language) { return QLocale::languageToCode(language); }

void speakTextBoxes()
{
    // A static is initialised once, so every box may call this. Qt keeps the interface it first
    // made for an object, hence the call before a box is built.
    static const bool installed = [] {
        QAccessible::installFactory(textInLanguageFactory);
        return true;
    }();
    (void)installed;
}

void speakTextIn(QTextEdit* box, QLocale::Language language)
{
    speakTextBoxes();
    box->setProperty(languageProperty, spokenLanguageCode(language));
}

void speakWhollyIn(QWidget* control, QLocale::Language language)
{
    control->setLocale(QLocale(language));
    // The property outweighs the locale in language(), so a box told another language earlier
    // would keep it if only its locale changed.
    if (auto* box = qobject_cast<QTextEdit*>(control))
        speakTextIn(box, language);
}

} // namespace zelmo
