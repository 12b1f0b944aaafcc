// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_frame.h"

#include "controls.h"
#include "dispatch.h"
#include "fixed_windows.h"
#include "focus_tracker.h"
#include "forms.h"
#include "messages.h"
#include "pictures.h"
#include "shared.h"
#include "spoken_controls.h"
#include "units.h"
#include "window_system.h"

#include <QShortcut>
#include <algorithm>
#include <utility>

namespace zelmo {

// Builds the controls the exercise windows share and wires those that work alike in each of them.
// The constructor takes places, names and colours from the layout, and the number and help kind
// from the exercise's row. Exit and the numbered buttons meet in goToWindow, which hands over to
// the form registry. Start, Solution and Help are only made here: their clicks are the derived
// window's to connect. The focus tracker and the spoken steps come last, once the shared controls
// exist, and load later places and titles the finished window.
QFont ExerciseWindow::buttonFont() { return historicFont(QStringLiteral("MS Sans Serif"), 9.75); }
QFont ExerciseWindow::numberFont() { return historicFont(QStringLiteral("MS Sans Serif"), 13.5); }

ExerciseWindow::ExerciseWindow(const Exercise& exercise, const ExerciseLayout& layout)
    : Form(exercise.window, layout.frame)
    , number_(exercise.number)
    , help_(exercise.help)
    , words_(layout.words)
    , nextBeforeMessage_(layout.nextBeforeMessage)
{
    setWindowIcon(zelmoIcon());
    setFont(layout.font);
    QWidget* area = client();

    exitButton_ =
        makeButton(area, QStringLiteral("Command3"), exitCaption(), layout.exitPlace, buttonFont());
    onClick(exitButton_, [this] { goToWindow(menuWindow); });

    makeLabel(area, QStringLiteral("Label4"), goToLabel(), layout.goToLabelPlace,
              historicFont(QStringLiteral("Arial"), 12),
              {.foreColor = layout.goToLabelColor,
               .backColor = layout.frame.backColor,
               .transparent = true,
               .alignment = layout.goToLabelAlignment | Qt::AlignTop});
    // Compares each row with number_, which the initializer list has already set.
    buildGoToRow(area, layout.goTo);

    charButton_ = makeButton(area, layout.charName, charCaption(), layout.charPlace, buttonFont());
    onClick(charButton_, [this] { toggleLegend(); });
    legend_ = makeLabel(area, layout.legend.name, layout.legend.text, layout.legend.place,
                        layout.legend.font,
                        {.foreColor = layout.legend.foreColor,
                         .backColor = layout.legend.backColor,
                         .transparent = false,
                         .border = true,
                         .alignment = Qt::AlignCenter});
    // Read as it is shown by a review of the window; said once, in words, as Char shows it.
    legendWords_ = layout.legend.description;
    legend_->setVisible(false);

    QMenu* mnuOptions = makeMenu(this, QStringLiteral("mnuOptions"), optionsMenu());
    onTopItem_ = makeCheckItem(mnuOptions, QStringLiteral("mnuOntop"), onTopItem(), notChecked());
    onClick(onTopItem_, [this] { toggleOnTop(this, onTopItem_); });

    // After the shared controls, before the exercise's own: the order in which they stand in the
    // window, for the stacking and for a screen reader.
    buildRunButtons(area, layout);

    // Escape: back to where the answer waits, from wherever the focus has gone.
    auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    back->setObjectName(QStringLiteral("zelmoBackToAnswer"));
    // A shortcut does not pass through onClick, so it enters runHandler itself. With the window as
    // context, the connection ends with it.
    connect(back, &QShortcut::activated, this,
            [this] { runHandler(this, [this] { returnToAnswer(); }); });

    // The tracker must exist first, because SpokenSteps is built on it; as members they go in
    // reverse, spoken_ before focus_.
    focus_ = std::make_unique<FocusTracker>(this);
    spoken_ = std::make_unique<SpokenSteps>(this, *focus_);
}

// The tracker goes before the controls, so that the focus they drop as they go is not followed.
ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::setPressedOnlyByKey(std::vector<QWidget*> pressedOnly)
{
    // Needs focus_, so a derived window can call this from its own constructor but nothing earlier
    // can.
    focus_->setPressedOnlyByKey(std::move(pressedOnly));
}

void ExerciseWindow::buildRunButtons(QWidget* area, const ExerciseLayout& layout)
{
    startButton_ =
        makeButton(area, layout.start.name, startCaption(), layout.start.place, buttonFont());
    solutionButton_ = makeButton(area, layout.solution.name, layout.solutionCaption,
                                 layout.solution.place, buttonFont());
    helpButton_ =
        makeButton(area, layout.help.name, helpCaption(), layout.help.place, buttonFont());
}

void ExerciseWindow::buildGoToRow(QWidget* area, const GoToRow& row)
{
    // Counts the buttons made, not the exercises passed. With ownShown false, window 2 puts
    // exercises 1, 3 and 4 at places 0, 1 and 2, leaving no hole; with it true, its own disabled
    // button takes place 1.
    int place = 0;
    for (const Exercise& target : exercises()) {
        const bool own = target.number == number_;
        if (own && !row.ownShown)
            continue;
        const std::size_t index = std::size_t(place);
        // The stored names go by place, the fallback by exercise number: with two names in that
        // first case, exercise 4 at place 2 becomes "GoTo4".
        const QString name = index < row.names.size() ? row.names[index]
                                                      : QStringLiteral("GoTo%1").arg(target.number);
        // The offset is added up in twips and converted once per button, so rounding cannot build
        // up along the row.
        const QRect twipsPlace(row.firstTwips + QPoint(place * row.stepTwips, 0), row.sizeTwips);
        QPushButton* button = makeButton(
            area, name, QStringLiteral("&%1").arg(target.number),
            twips(twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height()),
            numberFont());
        // Spoken "2", "3" ... as shown, described by the label before them.
        button->setAccessibleDescription(goToLabel());
        goToButtons_.push_back(button);
        ++place;
        if (own) {
            button->setEnabled(false);
        } else {
            // The click comes long after the loop, so the handler keeps its own copy of the name.
            const QString window = target.window;
            onClick(button, [this, window] { goToWindow(window); });
        }
    }
}

void ExerciseWindow::load()
{
    centerForm(this);
    // The same handler as a click on the item, so calling load twice would toggle twice.
    toggleOnTop(this, onTopItem_);
    setWindowTitle(exerciseTitle(number_));
}

// Unloads this window, so a handler should do nothing with it afterwards.
void ExerciseWindow::goToWindow(const QString& window) { forms().handOver(this, window); }

} // namespace zelmo
