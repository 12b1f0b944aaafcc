// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alap.h"

#include "controls.h"
#include "exercise_frame.h"
#include "exercise_table.h"
#include "fixed_windows.h"
#include "forms.h"
#include "panels.h"
#include "pictures.h"
#include "shared.h"
#include "sobre.h"
#include "units.h"
#include "window_system.h"

namespace zelmo {
namespace {

// Builds the main menu from the exercise table and offers the way out of the program. The
// constructor makes a numbered button and a label for each row, and a click hands over to the
// exercise's window by its registry name. When the menu loads, it brings up the grey background,
// places itself on top and completes the title in the shared state, from which the exercises take
// their captions and box titles.
constexpr quint32 menuBack = 0x00C0C0C0;
constexpr quint32 aniButtonBack = 0x00E0E0E0;

} // namespace

Alap::Alap()
    : Form(menuWindow, {.widthTwips = 5985,
                        .heightTwips = 6915,
                        .border = Border::FixedSingle,
                        .controlBox = true,
                        .inTaskBar = true,
                        .backColor = menuBack})
{
    setWindowIcon(zelmoIcon());
    setFont(historicFont(QStringLiteral("MS Sans Serif"), 8.25));
    QWidget* area = client();

    new Panel3D(area, QStringLiteral("Panel3D1"),
                //: Heading of the menu, one line of 341 px (two lines are 2 px too high).
                tr("Choose an exercise and click on the icon"), twips(360, 240, 5295, 750),
                historicFont(QStringLiteral("Times New Roman"), 14.25), 0x00808000, menuBack);

    const QFont buttonFont = historicFont(QStringLiteral("MS Sans Serif"), 13.5);
    const QFont labelFont = historicFont(QStringLiteral("Times New Roman"), 12);
    const LabelLook labelLook{.foreColor = 0, .backColor = menuBack, .transparent = true};
    int firstFrame = 0;
    for (const Exercise& exercise : exercises()) {
        const MenuEntry& entry = exercise.menu;
        auto* button =
            new AniButton(area, entry.buttonName, QStringLiteral("&%1").arg(exercise.number),
                          entry.buttonPlace, buttonFont, aniButtonBack, firstFrame++);
        QLabel* label = makeLabel(area, entry.labelName, menuText(entry), entry.labelPlace,
                                  labelFont, labelLook);
        button->setAccessibleDescription(label->text());
        const QString window = exercise.window;
        onClick(button, [this, window] { openExercise(window); });
    }

    endButton_ = makeButton(area, QStringLiteral("Command1"),
                            //: Button that ends the program, 81 px wide. Keep an access key (&),
                            //: not on g, j, p, q or y.
                            tr("&End"), twips(2400, 5760, 1215, 495),
                            historicFont(QStringLiteral("MS Sans Serif"), 12));
    setButtonColor(endButton_, endButton_->palette().color(QPalette::Base)); // the window colour
    onClick(endButton_, [] {
        forms().unload(backgroundWindow);
        forms().endProgram();
    });

    QMenu* mnuHelp =
        makeMenu(this, QStringLiteral("mnuHelp"),
                 //: Menu of the main menu window. Keep an access key (&), not on g, j, p, q or y.
                 tr("&Help"));
    aboutItem_ = makeMenuItem(mnuHelp, QStringLiteral("mnuabout"),
                              //: Item of the Help menu: shows the about box. Keep an access key
                              //: (&), not on g, j, p, q or y.
                              tr("&About..."));
    // The about box takes the focus: chosen from the menu, the item does not give it back to
    // the menu window's control on the way.
    leaveFocusToOpenedWindow(aboutItem_);
    onClick(aboutItem_, [this] { openAbout(); });
}

void Alap::load()
{
    forms().show(backgroundWindow);
    centerForm(this);
    setTopmost(this, true);
    setTexts();
    setWindowTitle(titleText());
}

void Alap::openExercise(const QString& window)
{
    // Exercise 1 opens with all persons mixed.
    forms().handOver(this, window, [](Form* shown) {
        // The cast gives null for a window that is not an exercise, and the call is then left out.
        if (auto* exercise = qobject_cast<ExerciseWindow*>(shown))
            exercise->openedFromMenu();
    });
}

void Alap::openAbout()
{
    if (auto* about = qobject_cast<Sobre*>(forms().show(aboutWindow)))
        about->enterAboutMode();
}

} // namespace zelmo
