// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textbox.h"

#include "accessible.h"
#include "dispatch.h"
#include "event_rules.h"
#include "line_scroll.h"
#include "messages.h"
#include "pasted_text.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>
#include <iterator>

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

// A composition that begins with the mark of a dead key (´ ¨ ˝ ^) or with the sign of Compose
// (·): the input method still waits for the letter that the mark goes onto.
bool isWaitingMark(const QString& composition)
{
    if (composition.isEmpty())
        return false;
    const QChar first = composition.at(0);
    switch (first.category()) {
    case QChar::Symbol_Modifier:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return first == u'\u00B7' || first == u'\u2384'; // middle dot, composition symbol
    }
}

// What a box finished composing as the focus left it. An input method may commit it once more
// when it is told to start afresh (IBus with an m17n engine does), to whatever has the focus by
// then: that copy arrives as the first thing the input method sends, soon.
struct LateCommit {
    QString text;
    QElapsedTimer since;
};
LateCommit lateCommit;
constexpr qint64 lateCommitWithinMs = 1000;

void expectLateCommit(const QString& text)
{
    lateCommit.text = text;
    lateCommit.since.start();
}

// Whether this input method event is the late copy of what a box finished composing; the first
// event that brings text ends the wait either way.
bool isLateCommit(const QInputMethodEvent* event)
{
    if (lateCommit.text.isEmpty() ||
        (event->commitString().isEmpty() && event->preeditString().isEmpty()))
        return false;
    const bool late = event->preeditString().isEmpty() && event->replacementLength() == 0 &&
                      event->commitString() == lateCommit.text &&
                      lateCommit.since.elapsed() < lateCommitWithinMs;
    lateCommit.text.clear();
    return late;
}

TextBox* focusedBox() { return qobject_cast<TextBox*>(QApplication::focusWidget()); }

// The control that a press at `position` in `window` gives the focus to, other than the box
// that has it; null when the focus stays.
QWidget* takesFocusOnPress(QWindow* window, QPointF position, const TextBox* box)
{
    QWidget* top = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->windowHandle() == window)
            top = candidate;
    if (!top)
        return nullptr;
    QWidget* under = top->childAt(position.toPoint());
    if (!under || under == box || box->isAncestorOf(under))
        return nullptr;
    for (QWidget* widget = under; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

// Finishes what the focused box is composing before a key, an access key or a click acts, and
// sends the late copy of a composition nowhere.
class CompositionRules final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::InputMethod:
            return isLateCommit(static_cast<QInputMethodEvent*>(event));
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                settleFocused();
                break;
            default:
                break;
            }
            break;
        case QEvent::Shortcut:
            settleFocused();
            break;
        case QEvent::MouseButtonPress:
            if (watched->isWindowType()) {
                TextBox* box = focusedBox();
                if (box && box->composing() &&
                    takesFocusOnPress(static_cast<QWindow*>(watched),
                                      static_cast<QMouseEvent*>(event)->position(), box))
                    box->settleComposition();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void settleFocused()
    {
        if (TextBox* box = focusedBox())
            box->settleComposition();
    }
};

void installCompositionRules()
{
    static QPointer<CompositionRules> rules;
    if (rules || !qApp)
        return;
    rules = new CompositionRules(qApp);
    qApp->installEventFilter(rules);
}

} // namespace

void TextBox::updateWrapMode()
{
    const QTextOption::WrapMode mode =
        longWord_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

TextBox::TextBox(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font)
    : QTextEdit(parent)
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
    leaveTextEventsToTheBox();
    installCompositionRules();
}

// The line scroll watches the box's viewport and its scroll bar, which the scroll area deletes
// only once the box is no text box any more: it goes first.
TextBox::~TextBox() { delete lineScroll_; }

void TextBox::leaveTextEventsToTheBox()
{
    // Qt's text control tells a screen reader of every change, but with blanks for the text
    // removed: Backspace would be heard as "space". The box tells it instead, with the text
    // (tellTextChanged). The control connects itself again whenever it takes a new text.
    for (QObject* child : children())
        if (child->inherits("QWidgetTextControl"))
            disconnect(document(), &QTextDocument::contentsChange, child, nullptr);
}

void TextBox::tellTextChanged(int position, QString removed, QString inserted)
{
    if (!QAccessible::isActive() || removed == inserted)
        return;
    // The document may report a whole line as changed (an input method's commit does): only
    // what differs is told, never half a surrogate pair.
    qsizetype same = 0;
    while (same < removed.size() && same < inserted.size() && removed[same] == inserted[same])
        ++same;
    if (same > 0 && removed.at(same - 1).isHighSurrogate())
        --same;
    removed.remove(0, same);
    inserted.remove(0, same);
    position += int(same);
    qsizetype tail = 0;
    while (tail < removed.size() && tail < inserted.size() &&
           removed[removed.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
        ++tail;
    if (tail > 0 && removed.at(removed.size() - tail).isLowSurrogate())
        --tail;
    removed.chop(tail);
    inserted.chop(tail);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, position, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

QString TextBox::text() const { return text_; }

void TextBox::setText(const QString& text)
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
    leaveTextEventsToTheBox();
    setSelStart(0);
    replacingText_ = false;
    resynchronise();
    if (text_ != before) {
        tellTextChanged(0, before, text_);
        reportChange();
    }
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
    cursor.insertText(replacement);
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

namespace {

// Shift, Ctrl, Alt and the like, pressed alone: they only change what the next key types, so
// that using an access key from a box counts as no key typed in it, as a click would.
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

// A key with Alt, Ctrl or Meta held is a chord: it never types. AltGr is not Alt: X11 and
// Wayland report it as a modifier of its own, and Windows as Ctrl+Alt with the character the
// key types.
bool isChord(const QKeyEvent* event)
{
    constexpr Qt::KeyboardModifiers chordKeys =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers held = event->modifiers() & chordKeys;
#ifdef Q_OS_WIN
    const QString text = event->text();
    if (held == (Qt::AltModifier | Qt::ControlModifier) && !text.isEmpty() && text.at(0).isPrint())
        return false;
#endif
    return held != Qt::NoModifier && !isModifierOnly(event->key());
}

// The chords a text box takes itself: undoing, the clipboard, moving the caret, selecting and
// deleting by words or lines.
bool boxTakes(const QKeyEvent* event)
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
    return std::any_of(std::begin(keys), std::end(keys),
                       [event](Key key) { return event->matches(key); });
}

// With Ctrl alone (Shift aside) a key is a shortcut; with any other modifiers its character is
// typed.
bool isShortcut(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ControlModifier ||
           modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

// Whether the editor inserts the key's text: a printable character, a format character such as
// a joiner, or a character beyond the first plane, unless Ctrl alone makes the key a shortcut.
bool insertsText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    if (isShortcut(event->modifiers()))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// What the key types into a box, in one line (a line or paragraph separator is a space, as it
// is when pasted); empty for a key that types nothing: an editing key, or Ctrl alone making the
// key a shortcut.
QString typedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return QString();
    if (text.at(0).category() != QChar::Other_Format && isShortcut(event->modifiers()))
        return QString();
    return inOneLine(text);
}

// The key that types this character on a keyboard that has it: Qt names a character key by
// its capital (Key_A for "a", Key_Aacute for "á", 0x150 for "ő").
int keyOf(char32_t character) { return int(QChar::toUpper(character)); }

} // namespace

void TextBox::reportKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (keyDown_ && !isModifierOnly(key))
        runHandler(this, [&] { keyDown_(key, modifiers); });
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    lateCommit.text.clear(); // what the input method sends from now on follows this key
    ended_ = {};
    // A chord that reaches a box was taken by no enabled control: the access key of a button
    // that is off or gone, or no access key at all. Unless the box takes it itself, it is no key
    // of the box: it types nothing and goes down as no key.
    if (isChord(event) && !boxTakes(event)) {
        event->accept();
        if (accessKeyMissBeeps && event->modifiers().testFlag(Qt::AltModifier))
            beep();
        return;
    }
    reportKeyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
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

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Every character an input method commits (a dead key, a compose sequence, an input method
    // engine, an on-screen keyboard) is typed as the key that gives it: it goes down as that
    // key and through the key-press handler, in one line as a key's text is. What is still
    // being composed is shown as the input method gives it.
    const QString composition = std::exchange(composition_, event->preeditString());
    const bool ends = !composition.isEmpty() && composition_.isEmpty();
    if (event->commitString().isEmpty()) {
        if (composing())
            ended_ = {}; // a new composition
        else if (ends)
            endComposition({-1, composition, false}); // dropped
        QTextEdit::inputMethodEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const QString committed = inOneLine(event->commitString());
    QString inserted;
    for (const char32_t character : committed.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        reportKeyDown(keyOf(character), modifiers);
        inserted += QChar::isPrint(character) ? mapTyped(typed) : typed;
    }
    // The characters beyond the bound insert nothing, as keys typed into a full box, and beep
    // once.
    const qsizetype room = std::max<qsizetype>(roomLeft(event->replacementLength()), 0);
    if (!isReadOnly() && inserted.size() > room) {
        const bool pairCut = room > 0 && inserted.at(room - 1).isHighSurrogate();
        inserted.truncate(pairCut ? room - 1 : room);
        beep();
    }
    const int position = selStart() + event->replacementStart();
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(isReadOnly() ? QString() : inserted, event->replacementStart(),
                             event->replacementLength());
    QTextEdit::inputMethodEvent(&replaced);
    event->accept();
    ended_ = {};
    const bool takes = !isReadOnly() && !inserted.isEmpty();
    if (ends)
        endComposition(takes ? Ended{position, inserted, true} : Ended{-1, composition, false});
    if (takes && inserted != committed.left(inserted.size()))
        announce(window(), inserted);
}

void TextBox::endComposition(const Ended& ended)
{
    ended_ = ended;
    ended_.thisTurn = true;
    QMetaObject::invokeMethod(
        this, [this] { ended_.thisTurn = false; }, Qt::QueuedConnection);
}

void TextBox::settleComposition()
{
    if (!composing()) {
        ended_.thisTurn = false; // whatever ended before was not ended by this focus move
        return;
    }
    const QString pending = composition_;
    lateCommit.text.clear();
    if (isWaitingMark(pending)) {
        QGuiApplication::inputMethod()->reset();
        if (composing()) { // no longer shown
            QInputMethodEvent dropped;
            QCoreApplication::sendEvent(this, &dropped);
        }
    } else {
        QGuiApplication::inputMethod()->commit();
        if (composing()) {
            // No input method of the platform took it: the box commits what it shows.
            QInputMethodEvent commit;
            commit.setCommitString(pending);
            QCoreApplication::sendEvent(this, &commit);
        }
    }
    expectLateCommit(pending);
}

bool TextBox::takeBackCommittedMark()
{
    const Ended mark = std::exchange(ended_, {});
    if (!mark.committed || mark.position < 0 || !isWaitingMark(mark.text) ||
        QStringView(text_)
                .sliced(std::min<qsizetype>(mark.position, text_.size()))
                .left(mark.text.size()) != mark.text)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(mark.position);
    cursor.setPosition(mark.position + int(mark.text.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    expectLateCommit(mark.text);
    return true;
}

bool TextBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusAboutToChange:
        if (composing()) {
            settleComposition();
        } else if (ended_.thisTurn && ended_.committed) {
            // Qt has just committed the composition itself, as it moves the focus.
            const QString text = ended_.text;
            if (!takeBackCommittedMark())
                expectLateCommit(text);
        }
        break;
    case QEvent::FocusIn: // what ended before belongs to an earlier visit
    case QEvent::MouseButtonPress:
        ended_ = {};
        tabPressed_ = false;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            tabPressed_ = true;
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            break;
        const bool swallowed = !tabPressed_ && !key->isAutoRepeat();
        tabPressed_ = false;
        // The input method swallowed the Tab that went down here, as IBus does while a dead
        // key or Compose waits for its letter (committing the mark, or holding it unseen): the
        // mark is dropped and the Tab leaves the box after all.
        if (swallowed && hasFocus() &&
            (isWaitingMark(composition_) || isWaitingMark(ended_.text))) {
            const QString mark = composing() ? composition_ : ended_.text;
            if (composing())
                settleComposition();
            else
                QGuiApplication::inputMethod()->reset(); // it may still hold the mark
            takeBackCommittedMark();
            expectLateCommit(mark);
            QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(this, &tab);
            tabPressed_ = false;
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QTextEdit::event(event);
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
    if (messageBoxOpen() && !kept_)
        keepTextBehindBox();
    // The document counts a last paragraph separator that the text does not hold.
    const qsizetype length = document()->characterCount() - 1;
    const qsizetype oldLength = text_.size();
    if (position < 0 || position > oldLength || position > length) {
        const QString before = text_;
        resynchronise();
        tellTextChanged(0, before, text_);
        reportChange();
        return;
    }
    const qsizetype gone = std::min<qsizetype>(removed, oldLength - position);
    const qsizetype come = std::min<qsizetype>(added, length - position);
    if (oldLength - gone + come != length) {
        const QString before = text_;
        resynchronise();
        if (text_ != before) {
            tellTextChanged(0, before, text_);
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
    tellTextChanged(position, text_.sliced(position, gone), inserted);
    text_.replace(position, gone, inserted);

    // Only the word around the change can have become too long; a long word may have gone only
    // when the text had one, and then the whole text is looked at again.
    if (!longWord_) {
        qsizetype start = position;
        const qsizetype reach = longestWordWrapped + 1;
        while (start > 0 && position - start < reach && !text_.at(start - 1).isSpace())
            --start;
        qsizetype end = position + come;
        while (end < text_.size() && end - position - come < reach && !text_.at(end).isSpace())
            ++end;
        longWord_ = hasLongWord(QStringView(text_).sliced(start, end - start));
    } else {
        longWord_ = hasLongWord(text_);
    }
    updateWrapMode();
    reportChange();
}

void TextBox::resynchronise()
{
    text_ = toPlainText();
    longWord_ = hasLongWord(text_);
    updateWrapMode();
}

// An edit that reaches the box while a message box is open (through an accessibility call: the
// keyboard and the mouse go to the box) is taken back as soon as the edit is done.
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
    if (namedByText_)
        setAccessibleName(text_.simplified());
    if (change_)
        runHandler(this, change_);
}

} // namespace zelmo
