// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>

namespace zelmo::testing {

// The two windows of the gap texts, exercises 2 and 3, as the column "window" of a data table.
inline void addGapWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"d2", "d3"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

} // namespace zelmo::testing
