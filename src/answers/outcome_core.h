// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// What every step of an exercise's run says, in the run's own terms. The words, captions and
// access keys that show it belong to the window (ExerciseWindow::present applies an OutcomeCore).
namespace zelmo {

// Where a run stands, as the Start button shows it: Ready and Complete leave Start on (reading
// "Start" and "Restart"), Running turns it off.
enum class Phase { Ready, Running, Complete };

// The message box a step raises, if any: which one, and the form it names.
struct Message {
    enum class Kind {
        None,
        Wrong,    // the answer is wrong: the beep and the shared wrong-answer text
        Solution, // the expected form of the item on screen, in `form`
        Complete, // the run has come to its end
        Help,     // what the exercise asks for
    };
    Kind kind = Kind::None;
    QString form;

    static Message wrong() { return {Kind::Wrong, {}}; }
    static Message solution(const QString& expected) { return {Kind::Solution, expected}; }
    static Message complete() { return {Kind::Complete, {}}; }
    static Message help() { return {Kind::Help, {}}; }

    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const Message&, const Message&) = default;
};

// Where the keyboard goes after a step.
enum class Focus {
    Stay,
    Start,       // the Start button
    Entry,       // the answer box; in a gap text the gap `OutcomeCore::entry`
    EntryAfresh, // the answer box entered anew from another control, so that its got-focus runs
};

// The fields every outcome has. An outcome derives from it and adds what is its exercise's own.
struct OutcomeCore {
    Message message;
    std::optional<Phase> phase;      // unchanged when empty
    std::optional<bool> nextEnabled; // Next, the default button; unchanged when empty
    Focus focus = Focus::Stay;
    int entry = 0; // with Focus::Entry: which gap; 0 where the exercise has one answer box

    bool focusesEntry(int index) const { return focus == Focus::Entry && entry == index; }
    friend bool operator==(const OutcomeCore&, const OutcomeCore&) = default;
};

// An outcome with the box it raises.
template <typename Outcome> Outcome withMessage(Outcome outcome, Message message)
{
    outcome.message = std::move(message);
    return outcome;
}

// An outcome that only moves the focus.
template <typename Outcome> Outcome focusOnly(Focus where, int entry = 0)
{
    Outcome outcome;
    outcome.focus = where;
    outcome.entry = entry;
    return outcome;
}

} // namespace zelmo
