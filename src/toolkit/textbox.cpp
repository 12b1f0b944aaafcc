// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textbox.h"

#include "accessible.h"
#include "box_text_events.h"
#include "composition_rules.h"
#include "dispatch.h"
#include "event_rules.h"
#include "line_scroll.h"
#include "messages.h"
#include "pasted_text.h"
#include "spoken_language.h"
#include "text_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QTextCursor>
#include <algorithm>
#include <utility>

namespace zelmo {
namespace {

// Lines break at word boundaries, but a very long unbroken word makes that search slow enough to
// stall the box at every key; such a text breaks anywhere instead.
constexpr qsizetype longestWordWrapped = 200;

bool hasLongWord(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longestWordWrapped)
            return true;
    }
    return false;
}

// Sets the text (QPalette::Text) or background (QPalette::Base) colour of a box. A box without
// the focus shows no selection: the selection it keeps is drawn in the box's own colours until
// the focus comes back.
void setBoxColor(QWidget* box, QPalette::ColorRole role, const QColor& color)
{
    QPalette colors = box->palette();
    colors.setColor(role, color);
    colors.setColor(QPalette::Inactive, QPalette::Highlight, colors.color(QPalette::Base));
    colors.setColor(QPalette::Inactive, QPalette::HighlightedText, colors.color(QPalette::Text));
    box->setPalette(colors);
}

} // namespace

void TextBox::updateWrapMode()
{
    const QTextOption::WrapMode mode =
        longWord_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

// A screen reader may ask of the box while Qt builds it: it is spoken as a text box from then on.
TextBox::TextBox(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font)
    : QTextEdit((speakTextBoxes(), parent))
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    document()->setDocumentMargin(2);
    setBackColor(Qt::white);
    setForeColor(Qt::black);
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::contentsChanged);
    lineScroll_ = new LineScroll(this);
    leaveTextEventsToTheBox(this);
    CompositionRules::install(
        {[]() -> QWidget* { return qobject_cast<TextBox*>(QApplication::focusWidget()); },
         [](const QWidget* box) { return static_cast<const TextBox*>(box)->composing(); },
         [](QWidget* box) { static_cast<TextBox*>(box)->settleComposition(); }});
}

// The line scroll watches the box's viewport and its scroll bar, which the scroll area deletes
// only once the box is no text box any more: it goes first.
TextBox::~TextBox() { delete lineScroll_; }

QString TextBox::text() const { return text_; }

void TextBox::setText(const QString& text, Heard heard)
{
    if (text == text_)
        return;
    // The change handler runs once the box holds the new text with the caret at its start. Run
    // from inside setPlainText, while the document is clearing itself, a handler that moves the
    // caret would leave a freed cursor in the document.
    const QString before = text_;
    replacingText_ = true;
    longWord_ = hasLongWord(text);
    updateWrapMode();
    setPlainText(text);
    leaveTextEventsToTheBox(this);
    setSelStart(0);
    replacingText_ = false;
    resynchronise();
    if (text_ != before) {
        if (heard == Heard::AsChange)
            tellTextChanged(this, 0, before, text_);
        reportChange();
    }
}

void TextBox::setSpokenName(const QString& name, Heard heard)
{
    if (!nameLabel_) {
        // Qt names a box that has no accessible name of its own by the label it is the buddy
        // of: the name is asked of the label, and the box sends no change of its own name.
        nameLabel_ = new QLabel(parentWidget());
        nameLabel_->setTextFormat(Qt::PlainText);
        nameLabel_->hide();
        nameLabel_->setBuddy(this);
        setAccessibleName(QString());
    }
    if (nameLabel_->text() == name)
        return;
    nameLabel_->setText(name);
    if (heard == Heard::InWindowsWords && hasFocus()) {
        nameUntold_ = true;
        return;
    }
    nameUntold_ = false;
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    if (!std::exchange(nameUntold_, false))
        return;
    // Told after the focus event of the control the focus goes to, so that a screen reader
    // learns the name (and keeps it) without reading a box it has left.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QAccessible::isActive() && !hasFocus()) {
                QAccessibleEvent renamed(this, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            } else if (hasFocus()) {
                nameUntold_ = true;
            }
        },
        Qt::QueuedConnection);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    const QRegion shown = event->region() & lineScroll_->shownArea();
    if (shown == event->region()) {
        QTextEdit::paintEvent(event);
        return;
    }
    QPaintEvent whole(shown);
    QTextEdit::paintEvent(&whole);
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // A locked box still takes the focus, shows its caret and lets the keys move it.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
    setFocusPolicy(Qt::StrongFocus);
}

QColor TextBox::foreColor() const { return palette().color(QPalette::Text); }

void TextBox::setForeColor(const QColor& color) { setBoxColor(this, QPalette::Text, color); }

QColor TextBox::backColor() const { return palette().color(QPalette::Base); }

void TextBox::setBackColor(const QColor& color) { setBoxColor(this, QPalette::Base, color); }

void TextBox::setFontSize(qreal points)
{
    QFont changed = font();
    changed.setPointSizeF(points);
    setFont(changed);
}

void TextBox::setTextAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TextBox::setBorder(bool border)
{
    setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setVerticalScrollBar(bool shown)
{
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

int TextBox::selStart() const
{
    const QTextCursor cursor = textCursor();
    return std::min(cursor.anchor(), cursor.position());
}

void TextBox::setSelStart(int position)
{
    QTextCursor cursor = textCursor();
    const int end = document()->characterCount() - 1;
    cursor.setPosition(std::clamp(position, 0, std::max(end, 0)));
    setTextCursor(cursor);
}

int TextBox::selLength() const
{
    const QTextCursor cursor = textCursor();
    return std::abs(cursor.position() - cursor.anchor());
}

void TextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = selStart();
    const int end = document()->characterCount() - 1;
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, start, std::max(end, start)),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextBox::selText() const
{
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return selected;
}

void TextBox::setSelText(const QString& replacement)
{
    QTextCursor cursor = textCursor();
    const bool wasEditing = std::exchange(programEditing_, true);
    cursor.insertText(replacement);
    programEditing_ = wasEditing;
    setTextCursor(cursor);
}

void TextBox::moveCaretToEnd()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QString TextBox::mapTyped(const QString& typed)
{
    if (typed.size() != 1 || !keyPress_)
        return typed;
    char16_t code = typed.at(0).unicode();
    runHandler(this, [&] { keyPress_(code); });
    return code == 0 ? QString() : QString(QChar(code));
}

qsizetype TextBox::roomLeft(qsizetype replaced) const
{
    const qsizetype kept = document()->characterCount() - 1 - selLength() - replaced;
    return textBoxBound - kept;
}

void TextBox::reportKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (keyDown_ && !isModifierOnly(key))
        runHandler(this, [&] { keyDown_(key, modifiers); });
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // What the input method sends from now on follows this key.
    CompositionRules::forgetLateCommit();
    ended_ = {};
    // A chord that reaches a box was taken by no enabled control: the access key of a button
    // that is off or gone, or no access key at all. Unless the box takes it itself, it is no key
    // of the box: it types nothing and goes down as no key.
    if (isChord(event) && !boxTakesChord(event)) {
        event->accept();
        if (accessKeyMissBeeps && event->modifiers().testFlag(Qt::AltModifier))
            beep();
        return;
    }
    reportKeyDown(event->key(), event->modifiers());
    if (isEnterOrTab(event->key())) {
        event->accept(); // no line breaks and no tabs in a text box
        return;
    }
    // A key whose text finds no room inserts nothing and beeps.
    const auto refusedAsFull = [&](const QString& inserted) {
        if (isReadOnly() || inserted.isEmpty() || inserted.size() <= roomLeft())
            return false;
        event->accept();
        beep();
        return true;
    };
    const QString typed = typedText(event);
    if (typed.isEmpty()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // One character goes through the key-press handler; the box inserts what it leaves.
    const QString inserted = typed.size() == 1 && typed.at(0).isPrint() ? mapTyped(typed) : typed;
    if (refusedAsFull(inserted))
        return;
    if (inserted == event->text() && insertsText(event)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!isReadOnly() && !inserted.isEmpty()) {
        insertPlainText(inserted);
        if (inserted != typed)
            announce(window(), inserted); // heard as the letter the key typed, not as the key
    }
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!gotFocus_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    const QWidget* from = lastFocusLost();
    if (!from || from == this || from->window() != window())
        return;
    deferGotFocus(this, [this] {
        if (gotFocus_)
            gotFocus_();
    });
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (click_)
        runHandler(this, click_);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return !offeredText(*source).isEmpty();
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    // Pasted text keeps its characters, as one line of plain text, up to the bound.
    const QString offered = offeredText(*source);
    if (isReadOnly() || offered.isNull())
        return;
    const PastedLine line = pastedLine(offered, roomLeft());
    if (!line.text.isEmpty()) {
        // A long word breaks anywhere from the start, before the box lays it out.
        if (!longWord_ && hasLongWord(line.text)) {
            longWord_ = true;
            updateWrapMode();
        }
        textCursor().insertText(line.text);
    }
    if (line.cut)
        beep();
}

QMimeData* TextBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(selText());
    return data;
}

void TextBox::contentsChanged(int position, int removed, int added)
{
    if (replacingText_)
        return; // setText takes the whole text when it is done
    // Behind a message box, and in a locked box but for the program's own edits, nothing edits.
    if ((messageBoxOpen() || (isReadOnly() && !programEditing_)) && !kept_)
        keepTextBehindBox();
    // The document counts a last paragraph separator that the text does not hold.
    const qsizetype length = document()->characterCount() - 1;
    const qsizetype oldLength = text_.size();
    if (position < 0 || position > oldLength || position > length) {
        const QString before = text_;
        resynchronise();
        tellTextChanged(this, 0, before, text_);
        reportChange();
        return;
    }
    const qsizetype gone = std::min<qsizetype>(removed, oldLength - position);
    const qsizetype come = std::min<qsizetype>(added, length - position);
    if (oldLength - gone + come != length) {
        const QString before = text_;
        resynchronise();
        if (text_ != before) {
            tellTextChanged(this, 0, before, text_);
            reportChange();
        }
        return;
    }
    QTextCursor range(document());
    range.setPosition(position);
    range.setPosition(int(position + come), QTextCursor::KeepAnchor);
    QString inserted = range.selectedText();
    inserted.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (gone == come && QStringView(text_).sliced(position, gone) == inserted)
        return; // only formats changed
    tellTextChanged(this, position, text_.sliced(position, gone), inserted);
    text_.replace(position, gone, inserted);
    longWord_ = hasLongWordAfter(position, come);
    updateWrapMode();
    reportChange();
}

bool TextBox::hasLongWordAfter(qsizetype position, qsizetype added) const
{
    // Only the word around the change can have become too long; a long word may have gone only
    // when the text had one, and then the whole text is looked at again.
    if (longWord_)
        return hasLongWord(text_);
    qsizetype start = position;
    const qsizetype reach = longestWordWrapped + 1;
    while (start > 0 && position - start < reach && !text_.at(start - 1).isSpace())
        --start;
    qsizetype end = position + added;
    while (end < text_.size() && end - position - added < reach && !text_.at(end).isSpace())
        ++end;
    return hasLongWord(QStringView(text_).sliced(start, end - start));
}

void TextBox::resynchronise()
{
    text_ = toPlainText();
    longWord_ = hasLongWord(text_);
    updateWrapMode();
}

// An edit that reaches the box while a message box is open, or a locked box, through an
// accessibility call (the keyboard and the mouse go to the box, and a locked box takes no
// typing) is taken back as soon as the edit is done.
void TextBox::keepTextBehindBox()
{
    kept_ = Kept{text_, selStart()};
    QMetaObject::invokeMethod(
        this,
        [this] {
            const Kept kept = *kept_;
            kept_.reset();
            if (text_ != kept.text) {
                setText(kept.text);
                setSelStart(kept.caret);
            }
        },
        Qt::QueuedConnection);
}

void TextBox::reportChange()
{
    if (change_)
        runHandler(this, change_);
}

} // namespace zelmo
