// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zelmo {

// Leaves out of standard error the one line Qt's accessibility bridge writes for a question that
// every newer screen reader asks and that needs no answer; every other message passes on to the
// handler that was installed before. Installed once; the toolkit's controls call it.
void quietenExpectedBridgeWarnings();

} // namespace zelmo
