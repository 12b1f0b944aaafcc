// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_items.h"
#include "outcome_core.h"

#include <QString>
#include <bitset>
#include <optional>

// The state of exercise 4 and the steps of its drill, apart from the window that shows them.
namespace zelmo::direct_object {

// The base set asks items 0 to 6 in order; the extended ("Plus") set asks all 24 at random.
enum class ItemSet { Base, Extended };

// The items a run has asked, one bit for each item of the table.
using AskedItems = std::bitset<itemCount>;

// An item of low..high that is not in `asked`, each of them equally likely, in one draw; none
// when every one of them has been asked.
std::optional<int> drawUnasked(const AskedItems& asked, int low, int high);

// Whether the answer, without leading and trailing spaces, is the key of the item (never for a
// number outside the table).
bool isRightFor(int item, const QString& answer);

// The text with its first character in upper case, if it has an upper-case form (a letter outside
// the Basic Multilingual Plane counts as one character).
QString capitalizeFirst(const QString& text);

// What one step of exercise 4 changes besides the core (the box, Start, Next, the focus).
struct Outcome : OutcomeCore {
    // A sentence of the table, shown around the answer box.
    struct Sentence {
        int item = 0;
        bool firstOfRun = false; // shown by Start
        friend bool operator==(const Sentence&, const Sentence&) = default;
    };
    // A sentence answered, added whole to the transcript.
    struct Transcribed {
        int item = 0;
        bool closing = false; // the right answer that ends the run
        friend bool operator==(const Transcribed&, const Transcribed&) = default;
    };

    std::optional<QString> tidiedAnswer; // sp and Upper rewrote the answer box to this
    bool capitalWarning = false;         // Upper had to make the first letter a capital
    std::optional<bool> nextDefault;     // whether Next is the window's default button
    std::optional<ItemSet> switchedTo;   // Plus: the set that the next Start runs
    bool transcriptCleared = false;
    std::optional<Transcribed> transcribed;
    bool answerCleared = false;
    std::optional<Sentence> sentence; // a new sentence on screen
    bool sentenceCleared = false;     // the run is over: no cue, beginning or ending
};

class DirectObjectRun {
public:
    // The steps of the window, each with what it changes on the screen.
    // Every load of the window: the base set, nothing asked, the focus on Start.
    Outcome load();
    // Start and Restart: a new run of the current set.
    Outcome start();
    // Next (Enter): the answer box's spaces shrunk, its first letter made a capital where the
    // sentence begins with the answer (`beginning` is what the beginning box holds), then
    // tovabb or rossz.
    Outcome next(const QString& answer, const QString& beginning);
    // Solution: the key of the item on screen, while a question is open.
    Outcome solution() const;
    // Help.
    Outcome help() const;
    // Plus: the other set; Start begins it.
    Outcome plus();
    // Where the keyboard goes back to after "&Char".
    Outcome answerEntry() const;

    ItemSet itemSet() const { return plusMode_; }
    int itemIndex() const { return itemIndex_; }
    int solvedCount() const { return solvedCount_; }
    int runLimit() const { return runLimit_; }
    bool asked(int item) const { return askedItems_.test(std::size_t(item)); }
    bool asking() const { return asking_; } // a run goes on: a question is open, Next on, Start off

private:
    // kerdlista ("question list"): every item of the table unasked again, all 24 cues present.
    void kerdlista() { askedItems_.reset(); }
    // randa ("random"): an unasked item of low..high into itemIndex; left alone when none is.
    void randa(int low, int high);
    // A new run of the current set: nothing solved, nothing asked, the first item chosen.
    void beginRun();
    // rossz ("wrong"): the wrong-answer message; the item stays for another try.
    void rossz(Outcome& outcome) const;
    // tovabb ("on"): a right answer into the transcript, and the next item or the end of the run.
    void tovabb(Outcome& outcome);
    bool hasItem() const { return itemIndex_ >= 0 && itemIndex_ < itemCount; }

    ItemSet plusMode_ = ItemSet::Base; // the set Plus has chosen; Start runs it
    int itemIndex_ = 0;     // the item on screen; one past the last one asked when a run has ended
    int solvedCount_ = 0;   // right answers of this run, not counting the one that ends it
    int runLimit_ = 0;      // the solvedCount at which the next right answer ends the run
    AskedItems askedItems_; // what this extended run has asked
    bool asking_ = false;   // a question is open: Next is on
    // What Start shows while no run goes on: "Start" until a run has ended, "Restart" after.
    Phase idlePhase_ = Phase::Ready;
};

} // namespace zelmo::direct_object
