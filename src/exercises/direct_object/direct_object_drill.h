// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "direct_object_items.h"
#include "shell/run_message.h"

#include <QString>
#include <array>
#include <optional>

// The state of exercise 4 and the steps of its drill, apart from the window that shows them.
namespace zelmo::direct_object {

using TextList = std::array<QString, itemCount>;

// Each line of the transcript ends in a carriage return and a line feed.
inline const QString lineBreak = QStringLiteral("\r\n");

// What one step of exercise 4 changes on the screen, in the order the window applies it: the
// answer box rewritten and the warning about capitals, what comes on, the sentence and the
// transcript, what goes off, the box, Start, the focus.
struct Outcome {
    struct Sentence {
        QString cue;   // Label3
        QString start; // Text2
        QString end;   // Text3
        friend bool operator==(const Sentence&, const Sentence&) = default;
    };
    enum class Focus { Stay, Answer, Start };

    std::optional<QString> tidiedAnswer; // the answer box's text overwritten, caret after it
    RunMessage warning;                  // "Attention to capital letters!"
    std::optional<bool> nextEnabled;     // Command2, Next
    std::optional<bool> nextDefault;     // whether Next is the window's default button
    std::optional<bool> plusHintVisible; // Label1
    std::optional<QString> plusCaption;  // "Plus" or "Base"
    std::optional<Sentence> sentence;
    bool transcriptCleared = false;
    QString transcriptLine; // appended to the transcript when not empty
    bool answerCleared = false;
    RunMessage message;
    std::optional<bool> startEnabled;
    std::optional<QString> startCaption;
    Focus focus = Focus::Stay;
};

class Drill {
public:
    // The four lists, filled from the table at every load of the window.
    TextList startTexts;
    TextList cueTexts; // an emptied cue marks an item already asked in this extended run
    TextList keyTexts;
    TextList endTexts;

    int plusMode = 0;    // 0: the base set; 1: the extended set
    int itemIndex = 0;   // the item on screen; one past the last one asked when a run has ended
    int solvedCount = 0; // right answers of this run, not counting the one that ends it
    int runLimit = 0;    // the solvedCount at which the next right answer ends the run

    // elejelista, veglista, kulcslista, kerdlista: the beginnings, endings, answers and cues
    // ("eleje" the beginning, "vég" the end, "kulcs" the key, "kérdés" the question).
    void elejelista();
    void veglista();
    void kulcslista();
    void kerdlista();

    // Picks an item of low..high that this run has not asked yet, each of them equally likely,
    // and puts it in itemIndex. Leaves itemIndex alone if every one of them has been asked.
    void randa(int low, int high);

    // A new run of the current set: nothing solved, every cue back, the first item chosen.
    void beginRun();

    // True for the item on screen if the answer, without leading and trailing spaces, is its key.
    bool isRight(const QString& answer) const;
    // The next right answer ends the run.
    bool endsRun() const { return solvedCount >= runLimit; }

    // The transcript line of the item on screen: the whole sentence.
    QString transcriptLine() const;
    // The line of the answer that ends a run has one more space after the beginning.
    QString closingLine() const;

    // A right answer that does not end the run: counted, then the next item (in order in the
    // base set; at random among the unasked ones in the extended set, this one marked asked).
    void moveOn();
    // The run is over.
    void finishRun() { ++itemIndex; }

    // Plus: the other set; it begins with the next Start.
    void switchSet();

    bool hasItem() const { return itemIndex >= 0 && itemIndex < itemCount; }

    // The steps of the window, each with what it changes on the screen.
    // Every load of the window: the four lists filled, the base set.
    Outcome load();
    // Command1, Start and Restart.
    Outcome start();
    // Command2 (Enter): the answer box's spaces shrunk, its first letter made a capital where the
    // sentence begins with the answer (`beginning` is what the beginning box holds), then
    // tovabb or rossz.
    Outcome next(const QString& answer, const QString& beginning);
    // Command8 and Command4.
    Outcome solution() const;
    Outcome help() const;
    // Plus: the other set; Start begins it.
    Outcome plus();
    // Where the keyboard goes back to after "&Char".
    Outcome answerEntry() const;

    bool asking() const { return asking_; } // Next is on: a question is open

private:
    // rossz ("wrong"): the wrong-answer message; tovabb ("on"): a right answer accepted, and the
    // next item or the end of the run.
    void rossz(Outcome& outcome) const;
    void tovabb(Outcome& outcome);
    Outcome::Sentence sentence(bool firstOfRun) const;

    bool asking_ = false;
};

// The text with its first character in upper case, if it has an upper-case form (a letter outside
// the Basic Multilingual Plane counts as one character).
QString capitalizeFirst(const QString& text);

} // namespace zelmo::direct_object
