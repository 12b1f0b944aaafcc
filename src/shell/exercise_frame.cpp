// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_frame.h"

#include "pictures.h"
#include "shared.h"
#include "toolkit/accessible.h"
#include "toolkit/controls.h"
#include "toolkit/forms.h"
#include "toolkit/units.h"
#include "toolkit/window_system.h"

namespace zelmo {

std::vector<GoToButton> numberedGoTo(int ownNumber, int firstLeftTwips,
                                     const std::array<QString, 4>& names)
{
    std::vector<GoToButton> row;
    for (int number = 1; number <= 4; ++number) {
        const int left = firstLeftTwips + (number - 1) * 600;
        row.push_back({names[std::size_t(number - 1)], QStringLiteral("&%1").arg(number),
                       twips(left, 0, 615, 495),
                       number == ownNumber ? QString() : QStringLiteral("d%1").arg(number)});
    }
    return row;
}

QFont ExerciseWindow::buttonFont() { return historicFont(QStringLiteral("MS Sans Serif"), 9.75); }
QFont ExerciseWindow::numberFont() { return historicFont(QStringLiteral("MS Sans Serif"), 13.5); }

ExerciseWindow::ExerciseWindow(const ExerciseLayout& layout)
    : Form(QStringLiteral("d%1").arg(layout.number), layout.frame)
    , number_(layout.number)
{
    setWindowIcon(zelmoIcon());
    setFont(layout.font);
    QWidget* area = client();

    exit_ = makeButton(area, QStringLiteral("Command3"), QStringLiteral("&Exit"), layout.exitPlace,
                       buttonFont());
    onClick(exit_, [this] { goToWindow(QStringLiteral("alap")); });

    const QString goToText = QStringLiteral("Go to exercise:");
    makeLabel(area, QStringLiteral("Label4"), goToText, layout.goToLabelPlace,
              historicFont(QStringLiteral("Arial"), 12),
              {.foreColor = layout.goToLabelColor,
               .backColor = layout.frame.backColor,
               .transparent = true,
               .alignment = layout.goToLabelAlignment | Qt::AlignTop});
    for (const GoToButton& target : layout.goTo) {
        QPushButton* button =
            makeButton(area, target.name, target.caption, target.place, numberFont());
        // Spoken "2", "3" ... as shown, described by the label before them.
        button->setAccessibleDescription(goToText);
        goTo_.push_back(button);
        if (target.window.isEmpty()) {
            button->setEnabled(false);
        } else {
            const QString window = target.window;
            onClick(button, [this, window] { goToWindow(window); });
        }
    }

    char_ =
        makeButton(area, layout.charName, QStringLiteral("&Char"), layout.charPlace, buttonFont());
    onClick(char_, [this] { toggleLegend(); });
    legend_ = makeLabel(area, layout.legend.name, layout.legend.text, layout.legend.place,
                        layout.legend.font,
                        {.foreColor = layout.legend.foreColor,
                         .backColor = layout.legend.backColor,
                         .transparent = false,
                         .border = true,
                         .alignment = Qt::AlignCenter});
    // Spoken by its text as soon as it appears.
    speakWithRole(legend_, QAccessible::Notification);
    legend_->setVisible(false);

    QMenu* mnuOptions = makeMenu(this, QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    mnuOntop_ = makeMenuItem(mnuOptions, QStringLiteral("mnuOntop"), QStringLiteral("On&Top"));
    mnuOntop_->setCheckable(true);
    onClick(mnuOntop_, [this] { toggleOnTop(this, mnuOntop_); });
}

void ExerciseWindow::load()
{
    centerForm(this);
    toggleOnTop(this, mnuOntop_);
    setWindowTitle(shared().titleText + QStringLiteral(": %1.").arg(number_));
}

void ExerciseWindow::goToWindow(const QString& window)
{
    forms().show(window);
    forms().unload(this);
}

void ExerciseWindow::toggleLegend()
{
    legend_->setVisible(legend_->isHidden());
    focusAnswerEntry();
}

} // namespace zelmo
