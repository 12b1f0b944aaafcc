// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "d1_window.h"
#include "d4_window.h"
#include "gap_text_window.h"
#include "keys.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

// Answering any exercise window as the learner does, through real keys.
namespace zelmo::testing {

// The focused box's text replaced by what the keys type.
inline void typeOver(const QString& text)
{
    QWidget* box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keysFor(text));
}

// The same, then Enter.
inline void answerWith(const QString& text)
{
    typeOver(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

// The right answer to what the exercise asks now.
inline QString rightAnswer(Form* window)
{
    if (auto* d1 = qobject_cast<conjugation::D1Window*>(window))
        return d1->run().drill().solution();
    if (auto* d4 = qobject_cast<direct_object::D4Window*>(window))
        return direct_object::items[std::size_t(d4->run().itemIndex())].key.toString();
    auto* gaps = qobject_cast<gap_text::GapTextWindow*>(window);
    const gap_text::GapMaterial& material = gaps->run().material();
    return material.subjects[std::size_t(gaps->run().subjectIndex())].forms.at(
        gaps->run().gapIndex());
}

// Whether a run is asking: its Next button is on.
inline bool running(Form* window)
{
    return control<QAbstractButton>(window, QStringLiteral("Command2"))->isEnabled();
}

} // namespace zelmo::testing
