// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box's part in input-method composition: what a composition commits is typed as keys,
// and what is still composed when the focus leaves is finished once.
#include "textbox.h"

#include "accessible.h"
#include "composition_rules.h"
#include "messages.h"
#include "pasted_text.h"
#include "text_keys.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QTextCursor>
#include <algorithm>
#include <utility>

namespace zelmo {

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
    const QString committed = inOneLine(event->commitString());
    QString inserted = typeCommitted(committed);
    cutAtBound(inserted, event->replacementLength());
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

QString TextBox::typeCommitted(const QString& committed)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    QString inserted;
    for (const char32_t character : committed.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        reportKeyDown(keyForCharacter(character), modifiers);
        inserted += QChar::isPrint(character) ? mapTyped(typed) : typed;
    }
    return inserted;
}

void TextBox::cutAtBound(QString& inserted, qsizetype replaced)
{
    // The characters beyond the bound insert nothing, as keys typed into a full box, and beep
    // once.
    const qsizetype room = std::max<qsizetype>(roomLeft(replaced), 0);
    if (!isReadOnly() && inserted.size() > room) {
        const bool pairCut = room > 0 && inserted.at(room - 1).isHighSurrogate();
        inserted.truncate(pairCut ? room - 1 : room);
        beep();
    }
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
    CompositionRules::forgetLateCommit();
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
    CompositionRules::expectLateCommit(pending);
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
    CompositionRules::expectLateCommit(mark.text);
    return true;
}

bool TextBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusAboutToChange:
        settleAsFocusLeaves();
        break;
    case QEvent::FocusIn: // what ended before belongs to an earlier visit
    case QEvent::MouseButtonPress:
        ended_ = {};
        tabPressed_ = false;
        break;
    case QEvent::KeyPress:
        if (isTab(static_cast<QKeyEvent*>(event)->key()))
            tabPressed_ = true;
        break;
    case QEvent::KeyRelease:
        if (tabSwallowedLeavesTheBox(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QTextEdit::event(event);
}

void TextBox::settleAsFocusLeaves()
{
    if (composing()) {
        settleComposition();
    } else if (ended_.thisTurn && ended_.committed) {
        // Qt has just committed the composition itself, as it moves the focus.
        const QString text = ended_.text;
        if (!takeBackCommittedMark())
            CompositionRules::expectLateCommit(text);
    }
}

bool TextBox::tabSwallowedLeavesTheBox(const QKeyEvent* release)
{
    if (!isTab(release->key()))
        return false;
    const bool swallowed = !tabPressed_ && !release->isAutoRepeat();
    tabPressed_ = false;
    // The input method swallowed the Tab that went down here, as IBus does while a dead key or
    // Compose waits for its letter (committing the mark, or holding it unseen): the mark is
    // dropped and the Tab leaves the box after all.
    if (!swallowed || !hasFocus() || !(isWaitingMark(composition_) || isWaitingMark(ended_.text)))
        return false;
    const QString mark = composing() ? composition_ : ended_.text;
    if (composing())
        settleComposition();
    else
        QGuiApplication::inputMethod()->reset(); // it may still hold the mark
    takeBackCommittedMark();
    CompositionRules::expectLateCommit(mark);
    QKeyEvent tab(QEvent::KeyPress, release->key(), release->modifiers());
    QCoreApplication::sendEvent(this, &tab);
    tabPressed_ = false;
    return true;
}

} // namespace zelmo
