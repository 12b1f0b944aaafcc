// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "exercises/conjugation/d1_window.h"
#include "exercises/direct_object/d4_window.h"
#include "exercises/suffix_gaps/d3_window.h"
#include "exercises/verb_gaps/d2_window.h"
#include "shell/alap.h"
#include "shell/hatter.h"
#include "shell/pictures.h"
#include "shell/sobre.h"
#include "shell/toolkit/forms.h"
#include "shell/toolkit/units.h"

#include <QApplication>
#include <QLocale>

namespace zelmo {

// Ties the program's windows to the names they are opened by and sets up the application around
// them. prepareApplication() needs the QApplication to exist and registers the windows as its last
// step, after the font substitutes are in place. startProgram() must come after it, since it asks
// the registry for "sobre" by name.
void registerWindows()
{
    // What is registered is a function that makes the window, not a window. The names are also
    // used as targets elsewhere, as by exercise 2's number buttons, so rename both together.
    forms().registerForm(QStringLiteral("sobre"), [] { return new Sobre; });
    forms().registerForm(QStringLiteral("hatter"), [] { return new Hatter; });
    forms().registerForm(QStringLiteral("alap"), [] { return new Alap; });
    forms().registerForm(QStringLiteral("d1"), [] { return new D1Window; });
    forms().registerForm(QStringLiteral("d2"), [] { return new D2Window; });
    forms().registerForm(QStringLiteral("d3"), [] { return new D3Window; });
    forms().registerForm(QStringLiteral("d4"), [] { return new D4Window; });
}

void prepareApplication()
{
    // The program's texts are Hungarian: a screen reader may choose a Hungarian voice.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    QApplication::setApplicationName(QStringLiteral("zelmo"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.example.Zelmo"));
    QApplication::setWindowIcon(zelmoIcon());
    QApplication::setQuitOnLastWindowClosed(false); // the registry ends the program
    installFontSubstitutes();
    registerWindows();
}

void startProgram() { forms().show(QStringLiteral("sobre")); }

} // namespace zelmo
