// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"

class QAction;
class QPushButton;

// alap ("base"): the main menu, from which the four exercises are opened.
namespace zelmo {

class Alap : public Form {
    Q_OBJECT

public:
    Alap();
    void load() override;

private:
    void openExercise(const QString& window);
    void openAbout();

    QPushButton* endButton_;
    QAction* aboutItem_;
};

} // namespace zelmo
