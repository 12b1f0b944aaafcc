// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "alap.h"
#include "d1_window.h"
#include "d2_gap_window.h"
#include "d3_gap_window.h"
#include "d4_window.h"
#include "exercise_table.h"
#include "fixed_windows.h"
#include "forms.h"
#include "hatter.h"
#include "pictures.h"
#include "sobre.h"
#include "units.h"

#include <QApplication>

namespace zelmo {

std::vector<Exercise> exerciseTable()
{
    return {
        {.number = 1,
         .window = QStringLiteral("d1"),
         .menu = {QStringLiteral("AniButton1"), twips(360, 1440, 1215, 630),
                  QStringLiteral("Label1"),
                  //: Beside button 1 of the menu, 257 px wide, two lines. The spaces push the
                  //: part in brackets onto the second line; a translation may break it its own way.
                  QString::fromUtf8(QT_TRANSLATE_NOOP("ExerciseTable",
                                                      "Put in the correct suffixes."
                                                      "                         "
                                                      "(Definite conjugation)")),
                  twips(1800, 1440, 3855, 615)},
         .help = HelpKind::OneGap,
         .make = [](const Exercise& row) { return new conjugation::D1Window(row); }},
        {.number = 2,
         .window = QStringLiteral("d2"),
         .menu = {QStringLiteral("AniButton3"), twips(360, 2280, 1215, 630),
                  QStringLiteral("Label2"),
                  //: Beside button 2 of the menu, 257 px wide, one line.
                  QString::fromUtf8(QT_TRANSLATE_NOOP("ExerciseTable",
                                                      "Fill in the gaps with the proper verbs.")),
                  twips(1800, 2400, 3855, 375)},
         .help = HelpKind::GapText,
         .make =
             [](const Exercise& row) {
                 return new gap_text::GapTextWindow(row, gap_text::verbGapWindow());
             }},
        {.number = 3,
         .window = QStringLiteral("d3"),
         .menu = {QStringLiteral("AniButton4"), twips(360, 3120, 1215, 630),
                  QStringLiteral("Label4"),
                  //: Beside button 3 of the menu, 265 px wide, two lines. The English keeps
                  //: "personal pronouns" as first written, but exercise 3 asks for the verb
                  //: forms for a compound subject ("Laci és én"): the translation says that.
                  QString::fromUtf8(QT_TRANSLATE_NOOP(
                      "ExerciseTable",
                      "Fill in the gaps with the proper form of the personal pronouns.")),
                  twips(1800, 3120, 3975, 735)},
         .help = HelpKind::GapText,
         .make =
             [](const Exercise& row) {
                 return new gap_text::GapTextWindow(row, gap_text::suffixGapWindow());
             }},
        {.number = 4,
         .window = QStringLiteral("d4"),
         .menu = {QStringLiteral("AniPushButton1"), twips(360, 3960, 1215, 630),
                  QStringLiteral("Label3"),
                  //: Beside button 4 of the menu, 209 px wide, one line.
                  QString::fromUtf8(
                      QT_TRANSLATE_NOOP("ExerciseTable", "Fill in the gaps. (Direct object)")),
                  twips(1800, 4080, 3135, 375)},
         .help = HelpKind::OneGap,
         .make = [](const Exercise& row) { return new direct_object::D4Window(row); }},
    };
}

void registerWindows()
{
    forms().registerForm(aboutWindow, [] { return new Sobre; });
    forms().registerForm(backgroundWindow, [] { return new Hatter; });
    forms().registerForm(menuWindow, [] { return new Alap; });
    offerExercises(exerciseTable());
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("zelmo"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("org.example.Zelmo"));
    QApplication::setWindowIcon(zelmoIcon());
    QApplication::setQuitOnLastWindowClosed(false); // the registry ends the program
    installFontSubstitutes();
    registerWindows();
}

void startProgram() { forms().show(aboutWindow); }

} // namespace zelmo
