// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

class QTextEdit;
class QWidget;

// The language a screen reader speaks a control's words in. Two are spoken: the interface's (the
// program's locale, which every control has unless told otherwise) and the material's. A screen
// reader that switches voices by language reads the text of a box by the language its runs carry
// (the text attribute "language"), and, where the user asks for it, a control's name by the
// control's locale.
namespace zelmo {

// The language the exercise material is in, whatever language the interface speaks.
inline constexpr QLocale::Language materialLanguage = QLocale::Hungarian;

// Every text box is spoken with the language of its text. Installed once; a text box calls it
// before it is built.
void speakTextBoxes();

// The text of `box` is in `language`: every run of it says so to a screen reader. Its name and
// description stay in the language of its locale.
void speakTextIn(QTextEdit* box, QLocale::Language language);

// All that `control` says is in `language`, its name too: its locale is the language's, and the
// text of a box is spoken in it. For a control that holds nothing but material.
void speakWhollyIn(QWidget* control, QLocale::Language language);

// The code a screen reader knows `language` by ("hu", "de", "en").
QString spokenLanguageCode(QLocale::Language language);

} // namespace zelmo
