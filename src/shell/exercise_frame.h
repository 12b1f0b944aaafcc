// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise_table.h"
#include "exercise_texts.h"
#include "form.h"
#include "messages.h"
#include "outcome_core.h"
#include "spoken_steps.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPushButton;

// What every exercise window shares: the frame, the caption "titleText: n.", centring and On Top
// at load, the Start, Solution, Help and Exit buttons, "Go to exercise:" with its numbered
// buttons, the "&Char" button with the legend that the exercise gives it, and the way a step of
// the run is shown.
namespace zelmo {

class FocusTracker;

// The row of numbered buttons after "Go to exercise:", one for each exercise offered, in the
// order of the numbers: "&n" opens exercise n's window. The window's own number stands in the row
// disabled, or is left out.
struct GoToRow {
    QPoint firstTwips; // the top left corner of the first button
    QSize sizeTwips;   // of each button
    int stepTwips;     // from one button's left edge to the next one's
    bool ownShown;
    std::vector<QString> names; // object names in the order of the buttons; "GoTo<n>" beyond
};

// A button the frame builds where the exercise has it: its stored name and its place in pixels.
struct FrameButton {
    QString name;
    QRect place;
};

struct LegendLook {
    QString name;
    QRect place;
    QFont font;
    quint32 foreColor;
    quint32 backColor;
    QString text;        // the legend of the accented-letter keys as this exercise shows it
    QString description; // the same legend in words, as a screen reader says it
};

// How an exercise's window lays out what the frame builds. The exercise's number, name and help
// are its row's.
struct ExerciseLayout {
    Form::Frame frame;
    QFont font;
    FrameButton start; // "&Start", "&Restart" once a run has ended
    FrameButton solution;
    QString solutionCaption; // the exercise's, for an access key no other button of it has
    FrameButton help;
    QRect exitPlace;
    QRect goToLabelPlace;
    quint32 goToLabelColor;
    Qt::Alignment goToLabelAlignment; // left as stored, or centred
    GoToRow goTo;
    QString charName;
    QRect charPlace;
    LegendLook legend;
    MessageWords words;
    // Next takes its new state before the step's box is shown, not after the focus has moved.
    bool nextBeforeMessage = false;
};

// What a window shows of a step besides its core, at the three points of ExerciseWindow::present.
// The last two run after the step's box has closed, from the event loop: they hold copies of what
// they show, not references into the call that presented the step.
struct OwnStages {
    std::function<void()> underMessage; // what stands so under the step's box
    std::function<void()> comingOn;     // after the box, before the focus moves
    std::function<void()> goingOff;     // after the focus has moved
};

class ExerciseWindow : public Form {
    Q_OBJECT

public:
    // The window of the table's row `exercise`, laid out by `layout`.
    ExerciseWindow(const Exercise& exercise, const ExerciseLayout& layout);
    ~ExerciseWindow() override;

    // Centres the window, runs the On Top handler once and sets the caption. A window's own load
    // calls this first.
    void load() override;

    // Shows the other window, then unloads this one.
    void goToWindow(const QString& window);

    int number() const { return number_; }

    // The menu has opened this window (exercise 1 then runs with all persons mixed).
    virtual void openedFromMenu() {}

protected:
    // Where the answer goes now, as the step that only moves the keyboard there: after "&Char"
    // the frame shows it. An exercise with one answer box has it there; a gap text says which
    // gap, if one is open.
    virtual OutcomeCore answerEntry() const { return focusOnly<OutcomeCore>(Focus::Entry); }

    // Where an answer waits now, which Escape returns to from any control of the window: the step
    // that moves the keyboard there and how the place is said ("The answer box", "Gap 3"); no name
    // where nothing waits for an answer. An exercise with one answer box has it there while a run
    // goes on.
    struct AnswerPlace {
        OutcomeCore step;
        QString name;
    };
    virtual AnswerPlace answerPlace() const;

    // Whether a run goes on (Start is off until it ends), as the window's run says.
    virtual bool runGoesOn() const = 0;

    // Shows a step that only moves the keyboard. A window that tells a screen reader more of a
    // move than the frame does shows it as one of its own steps.
    virtual void presentFocusMove(const OutcomeCore& step) { present(step); }

    // The exercise's Next, which every step may turn on and off, as it may Start.
    void setNextButton(QPushButton* next) { nextButton_ = next; }

    // Shows a step in one fixed order: what stands under the box, the box, what comes on, Start
    // and Next on, the focus, then Start and Next off and what goes off, so that the focus never
    // falls on a control that is about to go off. Everything after the box is its continuation:
    // where the step shows a box, present returns while the box is open.
    void present(const OutcomeCore& step, OwnStages own = {});
    // A warning box before the step's own: `before` shows what stands under it and gives its
    // words, and `then` (the step itself) runs once it has closed.
    void warnBeforeStep(const OutcomeCore& step, const QString& warning,
                        const std::function<void()>& before, std::function<void()> then);

    // Puts the keyboard into the answer box, or into a gap text's gap `entry`; `afresh` enters it
    // from another control of the window, so that its got-focus handler runs.
    virtual void focusEntry(int entry, bool afresh)
    {
        Q_UNUSED(entry);
        Q_UNUSED(afresh);
    }

    // The control of entry `entry`, where focusEntry puts the keyboard; none where the window
    // has no entry.
    virtual QWidget* entryControl(int entry) const
    {
        Q_UNUSED(entry);
        return nullptr;
    }

    // The spoken policy of every exercise window: a window gives a step's words and what they
    // belong to; the frame decides whether they are heard with a control or announced
    // (BelongsTo, spoken_steps.h). `news` are announced before them, wherever they go.
    void say(const QString& words, BelongsTo owner, const QStringList& news = {});
    // Whether words of `owner` are announced in the step being shown: a control they belong to
    // then hears its own changes in those words (TextBox::Heard::InWindowsWords).
    bool announced(BelongsTo owner) const;

    // Buttons that an access key moves the focus to only to press them, handing it straight
    // back: a screen reader hears no move, and stays where it was.
    void setPressedOnlyByKey(std::vector<QWidget*> pressedOnly);

    // Fonts of the buttons: 9.75 point for the text buttons, 13.5 for the numbered ones.
    static QFont buttonFont();
    static QFont numberFont();

    // The shared buttons, for the window to connect Start, Solution and Help to its run and for
    // its tab chain: those, Exit, "&Char" and "Go to exercise:" in the order of the layout.
    QPushButton* startButton() const { return startButton_; }
    QPushButton* solutionButton() const { return solutionButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    QPushButton* charButton() const { return charButton_; }
    const std::vector<QPushButton*>& goToButtons() const { return goToButtons_; }

private:
    void buildGoToRow(QWidget* area, const GoToRow& row);
    void buildRunButtons(QWidget* area, const ExerciseLayout& layout);
    // The control the step's focus goes to; none where it stays.
    QWidget* destinationOf(const OutcomeCore& step) const;
    void showStepMessage(const Message& message, AfterBox after);
    // The phase of `present` after the step's box, or straight after what stands under it.
    void presentAfterBox(const OutcomeCore& step, const OwnStages& own);
    void toggleLegend();
    void focusAnswerEntry();
    void returnToAnswer();
    // After a box that leaves the focus on a button, says where the answer waits and the key back.
    void sayWayBack(const OutcomeCore& step);

    int number_;
    HelpKind help_;
    MessageWords words_;
    bool nextBeforeMessage_;
    QPushButton* startButton_ = nullptr;
    QPushButton* solutionButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QAction* onTopItem_;
    QPushButton* exitButton_;
    QPushButton* charButton_;
    std::vector<QPushButton*> goToButtons_;
    QLabel* legend_;
    QString legendWords_; // the legend as a screen reader says it

    // The focus as a screen reader follows it, and where each step's words go.
    std::unique_ptr<FocusTracker> focus_;
    std::unique_ptr<SpokenSteps> spoken_;
};

} // namespace zelmo
