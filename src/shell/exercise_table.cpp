// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_table.h"

#include "forms.h"

#include <QCoreApplication>

namespace zelmo {
namespace {

// Holds the one table of exercises: offerExercises replaces it and registers a window factory for
// each row, and exercises() hands out the same object.
std::vector<Exercise>& table()
{
    static std::vector<Exercise> offered;
    return offered;
}

} // namespace

void offerExercises(std::vector<Exercise> exercises)
{
    table() = std::move(exercises);
    // Each factory keeps its own copy of the row, so it never refers into the table's storage.
    for (const Exercise& exercise : table())
        forms().registerForm(exercise.window, [row = exercise] { return row.make(row); });
}

QString menuText(const MenuEntry& entry)
{
    return QCoreApplication::translate("ExerciseTable", entry.text.toUtf8().constData());
}

const std::vector<Exercise>& exercises() { return table(); }

} // namespace zelmo
