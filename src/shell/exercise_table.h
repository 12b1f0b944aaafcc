// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

// The exercises the program offers. The program hands its table over once at start; the menu,
// the registry, every "Go to exercise:" row, the window captions and the help texts read it.
namespace zelmo {

class Form;

// What the Help button explains: one gap to fill, or a text of gaps.
enum class HelpKind { OneGap, GapText };

// An exercise's line on the menu: its animated button "&n" and the label beside it.
struct MenuEntry {
    QString buttonName; // objectName, as "AniButton1"
    QRect buttonPlace;  // in pixels
    QString labelName;
    QString text;     // in English, marked for translation in context "ExerciseTable"
    QRect labelPlace; // in pixels
};

// A row of the table: all the program knows of an exercise. Its window is built from its row and
// takes its number, its name and its help from there.
struct Exercise {
    int number;     // its access key on the menu and in the go-to rows, and ": n." of its caption
    QString window; // its window's name in the registry, as "d1"
    MenuEntry menu;
    HelpKind help;
    std::function<Form*(const Exercise& row)> make;
};

// What the menu shows beside the button: the text in the interface language.
QString menuText(const MenuEntry& entry);

// Takes the table, in the order of the numbers, and registers each exercise's window by name: the
// registry builds it with the row's factory, from the row.
void offerExercises(std::vector<Exercise> table);

// The table as offered; empty before.
const std::vector<Exercise>& exercises();

} // namespace zelmo
