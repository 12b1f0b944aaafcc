// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace zelmo {

// The description a screen reader reads of `control` beside its name (the counters an answer box
// shows, what a control tells as the focus arrives). A text box keeps it in the toolkit, where its
// interface reads it; any other control in its accessible description.
QString spokenDescription(const QWidget* control);

// How a screen reader learns of a new description: told the change, or from the window's own
// words, which say it while the box keeps the focus. A reader reads a focused control's changed
// description aloud, which would be heard besides the words: a text box then tells the change
// only once the focus has left it, and a reader that asks before reads the new description.
enum class DescriptionHeard { AsChange, InWindowsWords };
void setSpokenDescription(QWidget* control, const QString& description,
                          DescriptionHeard heard = DescriptionHeard::AsChange);

} // namespace zelmo
