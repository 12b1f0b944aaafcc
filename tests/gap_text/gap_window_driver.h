// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accent_keys.h"
#include "gap_text_window.h"
#include "keys.h"
#include "shared.h"
#include "textbox.h"
#include "window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

// Drives a gap-text window as a learner does: mouse clicks, keys, the subject list, Enter and
// Tab, all through real Qt events; every step lets the event loop deliver what it queued.
namespace zelmo::testing {

using namespace zelmo::gap_text;

class GapDriver {
public:
    explicit GapDriver(const QString& name)
        : window(qobject_cast<GapTextWindow*>(openWindow(name)))
    {
    }

    GapTextWindow* const window;

    const GapTextRun& run() const { return window->run(); }
    TextBox* gap(int index) const
    {
        return control<TextBox>(window, QStringLiteral("Text1(%1)").arg(index));
    }
    TextBox* piece(int index) const
    {
        return control<TextBox>(window, QStringLiteral("Text2(%1)").arg(index));
    }
    QPushButton* button(const QString& name) const { return control<QPushButton>(window, name); }
    QComboBox* subjects() const { return control<QComboBox>(window, QStringLiteral("Combo1")); }
    QLabel* legend() const { return control<QLabel>(window, QStringLiteral("Label3")); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    int gapCount() const { return int(run().material().gaps.size()); }
    QString expected(int gap) const
    {
        const GapMaterial& material = run().material();
        return material.subjects[std::size_t(run().subjectIndex())].forms.at(gap);
    }

    void click(const QString& name)
    {
        QTest::mouseClick(button(name), Qt::LeftButton);
        settle();
    }
    void start() { click(QStringLiteral("Command1")); }
    void clickGap(int index)
    {
        QWidget* area = gap(index)->viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
        settle();
    }
    // Keys typed into the control that has the focus.
    void type(const QString& keys)
    {
        QTest::keyClicks(focus(), keys);
        settle();
    }
    // The focused gap's text replaced by what the keys type.
    void retype(const QString& keys)
    {
        QTest::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus(), Qt::Key_Delete);
        type(keys);
    }
    // The focused gap's text replaced by a paste.
    void paste(const QString& text)
    {
        QTest::keyClick(focus(), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    void enter()
    {
        QTest::keyClick(focus(), Qt::Key_Return);
        settle();
    }
    void tab()
    {
        QTest::keyClick(focus(), Qt::Key_Tab);
        settle();
    }
    // The subject chosen from the open list with the keyboard, as the learner may do it.
    void choose(const QString& item)
    {
        QComboBox* list = subjects();
        const int target = list->findText(item);
        QVERIFY2(target >= 0, qPrintable(item));
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const int from = view->currentIndex().row();
        for (int row = from; row < target; ++row)
            QTest::keyClick(view, Qt::Key_Down);
        for (int row = from; row > target; --row)
            QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        settle();
        // The offscreen platform leaves no window active when a popup closes; a desktop gives
        // the activation back to the window, the focus where the window last had it.
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        settle();
    }
    // Answers the focused gap with its expected form and Enter.
    void answerFocused()
    {
        const int index = run().gapIndex();
        retype(keysFor(expected(index)));
        enter();
    }

    bool locked(int index) const { return gap(index)->locked(); }
    bool shownLocked(int index) const
    {
        return locked(index) && gap(index)->backColor() == QColor(255, 0, 0) &&
               gap(index)->foreColor() == QColor(255, 255, 255);
    }
    bool shownOpen(int index) const
    {
        return gap(index)->backColor() == QColor(255, 192, 187) &&
               gap(index)->foreColor() == QColor(0, 0, 0);
    }
};

inline QString wrongBox() { return QStringLiteral("box:") + shared().wrongText; }

} // namespace zelmo::testing
