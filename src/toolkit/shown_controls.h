// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zelmo {

// `control` is spoken through a new node, which a screen reader asks afresh: one it has read
// before keeps, at the reader, the states it had then.
void renewNode(QWidget* control);

// While a screen reader listens, a control shown later in a shown window is spoken through a new
// node. Installed once; useSpokenNames calls it.
void watchShownControls();

} // namespace zelmo
