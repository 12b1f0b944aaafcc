// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise_frame.h"

#include "accessible.h"
#include "controls.h"
#include "dispatch.h"
#include "fixed_windows.h"
#include "forms.h"
#include "messages.h"
#include "pictures.h"
#include "shared.h"
#include "units.h"
#include "window_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QShortcut>
#include <algorithm>
#include <utility>

namespace zelmo {

// Why the focus last came to a control: the reason comes only with the focus events, which the
// application sends just before it reports the move. Only the moves of one window count, so only
// the focus events of its own controls are looked at, not every event of the application: the
// window and each control in it, those added later too, are followed.
class ExerciseWindow::FocusReasons : public QObject {
public:
    explicit FocusReasons(QWidget* window) { follow(window); }

    // Whether the move being reported came to `now` by an access key; each move is asked once.
    bool takeCameByKey(const QWidget* now)
    {
        const bool came = now && in_.control == now && in_.byKey;
        in_ = {};
        return came;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ChildAdded) {
            follow(static_cast<QChildEvent*>(event)->child());
        } else if (type == QEvent::FocusIn && watched->isWidgetType()) {
            in_ = {watched, static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason};
        }
        return false;
    }

private:
    void follow(QObject* object)
    {
        if (!object->isWidgetType())
            return;
        object->installEventFilter(this);
        for (QWidget* control : object->findChildren<QWidget*>())
            control->installEventFilter(this);
    }

    struct Reason {
        QPointer<QObject> control;
        bool byKey = false;
    };
    Reason in_;
};

namespace {

bool holds(const std::vector<QPointer<QWidget>>& controls, const QWidget* control)
{
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

} // namespace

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
    onTopItem_ = makeMenuItem(mnuOptions, QStringLiteral("mnuOntop"), onTopItem());
    onTopItem_->setCheckable(true);
    speakAsCheckItem(onTopItem_, notChecked());
    onClick(onTopItem_, [this] { toggleOnTop(this, onTopItem_); });

    // After the shared controls, before the exercise's own: the order in which they stand in the
    // window, for the stacking and for a screen reader.
    buildRunButtons(area, layout);

    // Escape: back to where the answer waits, from wherever the focus has gone.
    auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    back->setObjectName(QStringLiteral("zelmoBackToAnswer"));
    connect(back, &QShortcut::activated, this,
            [this] { runHandler(this, [this] { returnToAnswer(); }); });

    focusReasons_ = std::make_unique<FocusReasons>(this);
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* old, QWidget* now) { followFocus(old, now); });
}

// The focus moves while the controls are destroyed: the window follows it no longer.
ExerciseWindow::~ExerciseWindow() { disconnect(focusFollower_); }

void ExerciseWindow::followFocus(QWidget* old, QWidget* now)
{
    const bool cameByKey = focusReasons_->takeCameByKey(now);
    if (now && now == startButton_)
        startTakenFrom_ = cameByKey ? old : nullptr;
    if (now && now->window() == this && !(cameByKey && holds(pressedOnly_, now)))
        heardFocus_ = now;
}

QWidget* ExerciseWindow::heardFocus() const { return heardFocus_; }

void ExerciseWindow::setPressedOnlyByKey(std::vector<QWidget*> pressedOnly)
{
    pressedOnly_.assign(pressedOnly.begin(), pressedOnly.end());
}

QWidget* ExerciseWindow::takeStartTakenFrom() { return std::exchange(startTakenFrom_, nullptr); }

void ExerciseWindow::say(const QString& words, const QWidget* heardWith, const QStringList& news)
{
    QStringList heard = news;
    if (!heardWith && !words.isEmpty())
        heard << words;
    if (!heard.isEmpty())
        announce(this, heard.join(u' '));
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
    int place = 0;
    for (const Exercise& target : exercises()) {
        const bool own = target.number == number_;
        if (own && !row.ownShown)
            continue;
        const std::size_t index = std::size_t(place);
        const QString name = index < row.names.size() ? row.names[index]
                                                      : QStringLiteral("GoTo%1").arg(target.number);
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
            const QString window = target.window;
            onClick(button, [this, window] { goToWindow(window); });
        }
    }
}

void ExerciseWindow::showStepMessage(const Message& message, AfterBox after)
{
    switch (message.kind) {
    case Message::Kind::None:
        break;
    case Message::Kind::Wrong:
        showWrongAnswer(std::move(after));
        break;
    case Message::Kind::Solution:
        msgBox(solutionText(message.form), words_.solutionStyle, titleText(), std::move(after));
        break;
    case Message::Kind::Complete:
        if (words_.completeBeeps)
            beep();
        msgBox(words_.complete, words_.completeStyle, titleText(), std::move(after));
        break;
    case Message::Kind::Help:
        msgBox(helpText(help_), MessageStyle::Information, titleText(), std::move(after));
        break;
    }
}

void ExerciseWindow::present(const OutcomeCore& step, OwnStages own)
{
    forgetTold(this);
    if (own.underMessage)
        own.underMessage();
    if (nextBeforeMessage_ && step.nextEnabled)
        nextButton_->setEnabled(*step.nextEnabled);
    if (!step.message) {
        presentAfterBox(step, own);
        return;
    }
    // The rest once the box has closed. Where the focus moves then, the box gives the window back
    // without a control focused on the way.
    showStepMessage(step.message, {.window = this,
                                   .then = [this, core = step,
                                            own = std::move(own)] { presentAfterBox(core, own); },
                                   .movesFocus = step.focus != Focus::Stay});
}

void ExerciseWindow::presentAfterBox(const OutcomeCore& step, const OwnStages& own)
{
    if (own.comingOn)
        own.comingOn();

    if (step.phase && *step.phase != Phase::Running) {
        startButton_->setEnabled(true);
        startButton_->setText(*step.phase == Phase::Complete ? restartCaption() : startCaption());
    }
    if (!nextBeforeMessage_ && step.nextEnabled == true)
        nextButton_->setEnabled(true);

    switch (step.focus) {
    case Focus::Stay:
        break;
    case Focus::Start:
        startButton_->setFocus();
        break;
    case Focus::Entry:
    case Focus::EntryAfresh:
        focusEntry(step.entry, step.focus == Focus::EntryAfresh);
        break;
    }

    if (!nextBeforeMessage_ && step.nextEnabled == false)
        nextButton_->setEnabled(false);
    if (step.phase == Phase::Running)
        startButton_->setEnabled(false);
    if (own.goingOff)
        own.goingOff();
    sayWayBack(step);
}

ExerciseWindow::AnswerPlace ExerciseWindow::answerPlace() const
{
    if (!runGoesOn())
        return {};
    return {answerEntry(), answerBoxPlace()};
}

void ExerciseWindow::returnToAnswer()
{
    const AnswerPlace place = answerPlace();
    if (!place.name.isEmpty())
        presentFocusMove(place.step);
}

void ExerciseWindow::sayWayBack(const OutcomeCore& step)
{
    if (step.message.kind == Message::Kind::None || step.focus != Focus::Stay)
        return;
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this || !qobject_cast<const QAbstractButton*>(focused))
        return;
    if (const AnswerPlace place = answerPlace(); !place.name.isEmpty())
        say(wayBackToAnswer(place.name), nullptr);
}

void ExerciseWindow::load()
{
    centerForm(this);
    toggleOnTop(this, onTopItem_);
    setWindowTitle(exerciseTitle(number_));
}

void ExerciseWindow::goToWindow(const QString& window) { forms().handOver(this, window); }

void ExerciseWindow::toggleLegend()
{
    const bool shown = legend_->isHidden();
    legend_->setVisible(shown);
    focusAnswerEntry();
    say(shown ? legendWords_ : legendHidden(), nullptr);
}

void ExerciseWindow::focusAnswerEntry() { presentFocusMove(answerEntry()); }

} // namespace zelmo
