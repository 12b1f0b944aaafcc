// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zelmo {

// The message-box styles: the icon beside the single OK button.
enum class MessageStyle { Critical = 16, Exclamation = 48, Information = 64 };

} // namespace zelmo
