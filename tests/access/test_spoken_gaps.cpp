// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears in the gap texts of exercises 2 and 3: the subject list by what it
// chooses, and what each step of a run says.
#include "gap_text/gap_window_driver.h"
#include "gap_text/gap_windows.h"
#include "support/spoken_events.h"

#include <QAbstractItemView>

using namespace zelmo;
using namespace zelmo::testing;
using namespace Qt::StringLiterals;

class SpokenGapsTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    // The list is named by what it chooses, its chosen item is its value, and what drops down is
    // its one child.
    void theListSaysWhatItChooses_data() { addGapWindowRows(); }
    void theListSaysWhatItChooses()
    {
        QFETCH(QString, window);
        GapDriver d(window);
        QComboBox* list = d.subjects();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(spoken->role(), QAccessible::ComboBox);
        QCOMPARE(spoken->text(QAccessible::Name), u"Subject"_s);
        QCOMPARE(spoken->text(QAccessible::Value), list->currentText());
        QCOMPARE(spoken->childCount(), 1);
        QCOMPARE(spoken->child(0)->object(), list->view());
        QCOMPARE(spoken->indexOfChild(spoken->child(0)), 0);
        QCOMPARE(spoken->child(0)->parent()->object(), list);
        d.choose(list->itemText(list->count() - 1));
        QCOMPARE(spoken->text(QAccessible::Value), list->itemText(list->count() - 1));
        QCOMPARE(spoken->text(QAccessible::Name), u"Subject"_s);
    }
};

QTEST_MAIN(SpokenGapsTest)
#include "test_spoken_gaps.moc"
