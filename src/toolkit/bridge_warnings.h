// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zelmo {

// Leaves out of standard error the lines Qt's accessibility bridge writes where nothing is wrong
// (a question every newer screen reader asks that needs no answer, a key the reader answered
// late); every other message passes on to the handler that was installed before. Installed once; the toolkit's controls call it.
void quietenExpectedBridgeWarnings();

} // namespace zelmo
