// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d4_window.h"

#include "accent_keys.h"
#include "accessible.h"
#include "controls.h"
#include "d4_background.h"
#include "d4_texts.h"
#include "messages.h"
#include "picture.h"
#include "shared.h"
#include "spoken_language.h"
#include "textbox.h"
#include "units.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace zelmo::direct_object {

namespace {

// Builds the window of exercise 4 and ties its controls to the drill in run_. A click handler
// calls one routine of the drill, and the Outcome it returns goes through showStep, which passes
// it to the frame's present together with two callbacks for what only this window has.
// showSentence then writes the transcript, the cue and the sentence. The event filter notes how
// the focus came to Start, and showSentence reads that note to decide whether a new item has to be
// announced. The constructor makes the controls; load() fills in the task and shows the drill's
// first outcome.
constexpr quint32 windowColor = 0x00808000;
// Colours are written 0x00BBGGRR, blue before red: windowColor has blue and green at 0x80 and no
// red, which is teal.
constexpr quint32 white = 0x00FFFFFF;

QFont serif12() { return historicFont(QStringLiteral("MS Serif"), 12); }

// "Right: " and the phrase a right answer gave.
QString rightAnswerSpoken(const direct_object::Outcome& outcome)
{
    return rightSpoken(direct_object::items[std::size_t(outcome.transcribed->item)].key.toString());
}

} // namespace

ExerciseLayout D4Window::layout()
{
    return {
        .frame = {.widthTwips = 9225,
                  .heightTwips = 5880,
                  .border = Form::Border::Sizable,
                  .backColor = windowColor},
        .font = historicFont(QStringLiteral("MS Sans Serif"), 8.25),
        .start = {QStringLiteral("Command1"), twips(0, 0, 1215, 495)},
        .solution = {QStringLiteral("Command8"), twips(1200, 0, 1215, 495)},
        .solutionCaption = texts::solutionCaption(),
        .help = {QStringLiteral("Command4"), twips(2400, 0, 1215, 495)},
        .exitPlace = twips(3600, 0, 1215, 495),
        .goToLabelPlace = twips(4920, 120, 1935, 375),
        .goToLabelColor = white,
        .goToLabelAlignment = Qt::AlignHCenter,
        .goTo = {.firstTwips = {6840, 0},
                 .sizeTwips = {615, 495},
                 .stepTwips = 600,
                 .ownShown = true,
                 .names = {QStringLiteral("Command5"), QStringLiteral("Command6"),
                           QStringLiteral("Command7"), QStringLiteral("Command10")}},
        .charName = QStringLiteral("Command9"),
        .charPlace = twips(120, 5400, 855, 495),
        .legend = {.name = QStringLiteral("Label5"),
                   .place = twips(960, 5520, 8175, 375),
                   .font = serif12(),
                   .foreColor = 0x00000000,
                   .backColor = white,
                   .text = legendText,
                   .description = legendDescription()},
        .words = {.complete = texts::complete(),
                  .completeStyle = MessageStyle::Critical,
                  .completeBeeps = true,
                  .solutionStyle = MessageStyle::Information},
        .nextBeforeMessage = true,
    };
}

D4Window::D4Window(const Exercise& exercise)
    : ExerciseWindow(exercise, layout())
{
    buildControls();
    orderTabs();
}

void D4Window::buildControls()
{
    QWidget* area = client();
    const QFont formFont = font();

    // The picture lies under every control and fills the window.
    background_ = new PictureBox(area, QStringLiteral("background"), QRect());
    background_->setPicture(&d4Background());
    background_->lower();
    area->installEventFilter(this);

    const LabelLook onWindow{.foreColor = white, .backColor = windowColor, .transparent = true};
    taskLabel_ = makeLabel(area, QStringLiteral("Label2"), QString(), twips(240, 600, 5535, 375),
                           historicFont(QStringLiteral("Arial"), 12), onWindow);

    transcriptBox_ =
        new TextBox(area, QStringLiteral("Text4"), twips(240, 960, 8775, 2295), serif12());
    transcriptBox_->setAccessibleName(texts::transcriptName());
    speakTextIn(transcriptBox_, materialLanguage);
    transcriptBox_->setTextAlignment(Qt::AlignHCenter);
    transcriptBox_->setVerticalScrollBar(true);
    transcriptBox_->setBackColor(vbColor(0x00C0FFC0));

    cueLabel_ = makeLabel(area, QStringLiteral("Label3"), QString(), twips(3240, 3480, 3135, 375),
                          serif12(),
                          {.foreColor = white,
                           .backColor = windowColor,
                           .transparent = true,
                           .alignment = Qt::AlignHCenter | Qt::AlignTop});
    speakWhollyIn(cueLabel_, materialLanguage);

    beginningBox_ =
        new TextBox(area, QStringLiteral("Text2"), twips(120, 3960, 3135, 405), formFont);
    beginningBox_->setAccessibleName(texts::beginningName());
    speakTextIn(beginningBox_, materialLanguage);
    beginningBox_->setTextAlignment(Qt::AlignRight);
    // The sentence around the answer is material: read and reviewed, never typed into.
    beginningBox_->setLocked(true);
    answerBox_ = new TextBox(area, QStringLiteral("Text1"), twips(3240, 3960, 3135, 405), formFont);
    answerBox_->setSpokenName(answerName());
    speakTextIn(answerBox_, materialLanguage);
    answerBox_->setTextAlignment(Qt::AlignHCenter);
    endingBox_ = new TextBox(area, QStringLiteral("Text3"), twips(6360, 3960, 2775, 405), formFont);
    endingBox_->setAccessibleName(texts::endingName());
    speakTextIn(endingBox_, materialLanguage);
    endingBox_->setLocked(true);

    nextButton_ = makeButton(area, QStringLiteral("Command2"), nextCaption(),
                             twips(4080, 4440, 1215, 495), formFont);
    nextButton_->setEnabled(false);
    setDefaultButton(nextButton_);
    setNextButton(nextButton_);

    plusHint_ = makeLabel(area, QStringLiteral("Label1"), texts::plusHint(),
                          twips(3120, 4920, 5055, 615), buttonFont(),
                          {.foreColor = 0x00C0FFFF,
                           .backColor = 0x00400000,
                           .border = true,
                           .alignment = Qt::AlignCenter});
    plusButton_ = makeButton(area, QStringLiteral("Plus"), plusCaption(),
                             twips(8160, 4920, 975, 495), formFont);

    // It puts the focus into the answer box, and the box or its words say the sentence: its
    // access key leaves the focus where it is, so that the focus does not leave the box only to
    // come back, which a screen reader hears as a move or not at all.
    pressInPlaceByAccessKey(startButton());
    onClick(startButton(), [this] { presentStep(run_.start()); });
    onClick(nextButton_,
            [this] { presentStep(run_.next(answerBox_->text(), beginningBox_->text())); });
    onClick(solutionButton(), [this] { presentStep(run_.solution()); });
    onClick(helpButton(), [this] { presentStep(run_.help()); });
    // Its words say what it did: its access key leaves the focus where it is.
    pressInPlaceByAccessKey(plusButton_);
    onClick(plusButton_, [this] { presentStep(run_.plus()); });
    answerBox_->onKeyPress([](char16_t& keyAscii) { mapAccentKey(keyAscii); });
    answerBox_->onGotFocus([this] { answerBox_->moveCaretToEnd(); });
    beginningBox_->onGotFocus([this] { beginningBox_->moveCaretToEnd(); });
    transcriptBox_->onChange([this] { transcriptBox_->moveCaretToEnd(); });
}

void D4Window::orderTabs()
{
    // The sentence, Next, then the buttons as they stand from the top left. The ending and the
    // transcript are reached with the mouse.
    endingBox_->setFocusPolicy(Qt::ClickFocus);
    transcriptBox_->setFocusPolicy(Qt::ClickFocus);
    std::vector<QWidget*> chain{beginningBox_,    answerBox_,   nextButton_, startButton(),
                                solutionButton(), helpButton(), exitButton()};
    chain.insert(chain.end(), goToButtons().begin(), goToButtons().end());
    chain.insert(chain.end(), {plusButton_, charButton()});
    setTabChain(chain);
}

bool D4Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client() && event->type() == QEvent::Resize)
        background_->setGeometry(client()->rect());
    return ExerciseWindow::eventFilter(watched, event);
}

void D4Window::load()
{
    ExerciseWindow::load();
    taskLabel_->setText(texts::task(number()));
    presentStep(run_.load());
    // The focus comes to Start as the window shows: it says the task and the set in force.
    say(texts::opening(number(), run_.itemSet()), BelongsTo::arrivalAt(startButton()));
}

// Both arguments are ignored: the answer box is the one entry here, and its focus handler puts the
// caret at the end.
void D4Window::focusEntry(int, bool) { answerBox_->setFocus(); }

QWidget* D4Window::entryControl(int) const { return answerBox_; }

namespace {

// A right answer that comes with a box (the warning about capitals, the end of the run) is heard
// before the box; when the box closes, the answer box is read again, with the next item.
bool rightBeforeBox(const direct_object::Outcome& outcome)
{
    return outcome.transcribed && (outcome.capitalWarning || bool(outcome.message));
}

} // namespace

void D4Window::presentStep(const direct_object::Outcome& outcome)
{
    if (!outcome.capitalWarning) {
        presentSentence(outcome);
        return;
    }
    // The warning about capitals comes before the step's own box: the answer put right and heard,
    // the warning, and the rest of the step once the warning has closed.
    warnBeforeStep(
        outcome, texts::capitalWarning(), [&] { showAnswer(outcome); },
        [this, outcome] { presentSentence(outcome); });
}

void D4Window::presentSentence(const direct_object::Outcome& outcome)
{
    OwnStages own;
    own.underMessage = [&] {
        if (!outcome.capitalWarning)
            showAnswer(outcome);
        showSentence(outcome);
    };
    own.goingOff = [this, outcome] {
        if (outcome.switchedTo)
            say(texts::setSpoken(*outcome.switchedTo), BelongsTo::window());
    };
    present(outcome, std::move(own));
}

void D4Window::sayItem(const direct_object::Outcome& outcome, const direct_object::Item& item,
                       bool rightWentBeforeBox)
{
    // The item belongs to the answer box, which says it in its name where the focus comes to
    // it; after a right answer it is news, with the answer. Where the right answer went before
    // a box, the answer box is read again as the box closes.
    QString words = texts::spokenItem(item);
    BelongsTo owner = BelongsTo::ownWordsOf(answerBox_);
    QStringList news;
    if (outcome.transcribed) {
        words = nextSpoken(words);
        owner = BelongsTo::window();
        news << rightAnswerSpoken(outcome);
    }
    const bool said = !rightWentBeforeBox;
    answerBox_->setSpokenName(answerNameFor(texts::spokenItem(item)),
                              said && announced(owner) ? TextBox::Heard::InWindowsWords
                                                       : TextBox::Heard::AsChange);
    if (said)
        say(words, owner, news);
}

void D4Window::showAnswer(const direct_object::Outcome& outcome)
{
    using direct_object::items;
    if (outcome.tidiedAnswer && *outcome.tidiedAnswer != answerBox_->text()) {
        // The whole text selected and overwritten, so the caret stands after it.
        answerBox_->selectAll();
        answerBox_->setSelText(*outcome.tidiedAnswer);
    }
    if (rightBeforeBox(outcome))
        say(rightAnswerSpoken(outcome), BelongsTo::window());
}

void D4Window::showSentence(const direct_object::Outcome& outcome)
{
    using direct_object::items;
    if (outcome.nextDefault == true)
        setDefaultButton(nextButton_);
    if (outcome.switchedTo) {
        // The hint offers the extended set while the base set is chosen.
        plusHint_->setVisible(*outcome.switchedTo == direct_object::ItemSet::Base);
        plusButton_->setText(texts::plusCaptionAfter(*outcome.switchedTo));
    }
    if (outcome.transcriptCleared)
        transcriptBox_->setText(QString());
    if (outcome.transcribed) {
        // At the end of what the box holds, whatever the learner has typed into it.
        QTextCursor end = transcriptBox_->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(texts::transcriptLine(items[std::size_t(outcome.transcribed->item)],
                                             outcome.transcribed->closing));
    }
    if (outcome.answerCleared)
        answerBox_->setText(QString(), TextBox::Heard::InWindowsWords);
    if (outcome.sentence) {
        const direct_object::Item& item = items[std::size_t(outcome.sentence->item)];
        cueLabel_->setText(item.cue.toString());
        beginningBox_->setText(item.start.toString());
        endingBox_->setText(texts::shownEnding(item, outcome.sentence->firstOfRun));
        sayItem(outcome, item, rightBeforeBox(outcome));
    }
    if (outcome.sentenceCleared) {
        cueLabel_->setText(QString());
        beginningBox_->setText(QString());
        endingBox_->setText(QString());
        answerBox_->setSpokenName(answerName());
    }
    if (outcome.nextDefault == false)
        setDefaultButton(nullptr);
}

} // namespace zelmo::direct_object
