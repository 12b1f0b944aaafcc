// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QFont>
#include <QRect>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QPushButton;

// What the four exercise windows share: the frame, the caption "titleText: n.", centring and
// On Top at load, the Exit button, "Go to exercise:" with its numbered buttons, and the "&Char"
// button with the legend that the exercise gives it.
namespace zelmo {

struct GoToButton {
    QString name;    // objectName, as "Command7"
    QString caption; // as "&2"
    QRect place;     // in pixels
    QString window;  // the exercise it opens; empty for the window's own number (disabled)
};

// The numbered buttons "&1" to "&4" in one row along the top edge: 615 × 495 twips each, 600
// twips apart from the first one's left edge. Each opens its exercise's window, "d1" to "d4",
// except the window's own number. The names are the object names in the order of the numbers.
std::vector<GoToButton> numberedGoTo(int ownNumber, int firstLeftTwips,
                                     const std::array<QString, 4>& names = {
                                         QStringLiteral("Command5"), QStringLiteral("Command6"),
                                         QStringLiteral("Command7"), QStringLiteral("Command8")});

struct LegendLook {
    QString name;
    QRect place;
    QFont font;
    quint32 foreColor;
    quint32 backColor;
    QString text; // the legend of the accented-letter keys as this exercise shows it
};

struct ExerciseLayout {
    int number; // 1..4: the caption ends in ": n."
    Form::Frame frame;
    QFont font;
    QRect exitPlace;
    QRect goToLabelPlace;
    quint32 goToLabelColor;
    Qt::Alignment goToLabelAlignment; // left as stored, or centred
    std::vector<GoToButton> goTo;
    QString charName;
    QRect charPlace;
    LegendLook legend;
};

class ExerciseWindow : public Form {
    Q_OBJECT

public:
    explicit ExerciseWindow(const ExerciseLayout& layout);

    // Centres the window, runs the On Top handler once and sets the caption. A window's own load
    // calls this first.
    void load() override;

    // Shows the other window, then unloads this one.
    void goToWindow(const QString& window);

    // The menu has opened this window (exercise 1 then runs with all persons mixed).
    virtual void openedFromMenu() {}

protected:
    // After "&Char" the keyboard goes back to the answer entry; each exercise says where.
    virtual void focusAnswerEntry() {}

    // Fonts of the buttons: 9.75 point for the text buttons, 13.5 for the numbered ones.
    static QFont buttonFont();
    static QFont numberFont();

    // The shared buttons, for the window's tab chain: Exit, "&Char" and "Go to exercise:" in
    // the order of the layout.
    QPushButton* exitButton() const { return exit_; }
    QPushButton* charButton() const { return char_; }
    const std::vector<QPushButton*>& goToButtons() const { return goTo_; }

private:
    void toggleLegend();

    int number_;
    QAction* mnuOntop_;
    QPushButton* exit_;
    QPushButton* char_;
    std::vector<QPushButton*> goTo_;
    QLabel* legend_;
};

} // namespace zelmo
