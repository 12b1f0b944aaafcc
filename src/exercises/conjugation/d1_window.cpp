// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d1_window.h"

#include "accent_keys.h"
#include "accessible.h"
#include "controls.h"
#include "d1_texts.h"
#include "messages.h"
#include "person_pictures.h"
#include "picture.h"
#include "spoken_controls.h"
#include "spoken_language.h"
#include "textbox.h"
#include "units.h"

#include <QLabel>
#include <QPushButton>

namespace zelmo::conjugation {

namespace {

// Builds the controls of the exercise window, passes clicks to run_ as steps of the exercise and
// shows the Outcome that each step returns. show() splits an outcome into three stages that it
// hands to the frame's present(): what must stand under a message box, what comes on, and what
// goes off. The stages touch only the fields that the outcome sets, so the rest of the screen
// stays as it was. Alongside this, followFocus() keeps heardFocus_, from which show() decides
// whether a new item must be announced or is heard in the answer box's name.
constexpr quint32 windowBack = 0x00808000;
constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 darkGrey = 0x00404040;

QFont sansSerif(qreal points) { return historicFont(QStringLiteral("MS Sans Serif"), points); }

} // namespace

ExerciseLayout D1Window::layout()
{
    return {
        .frame = {.widthTwips = 9195,
                  .heightTwips = 5895,
                  .border = Form::Border::Sizable,
                  .backColor = windowBack},
        .font = sansSerif(8.25),
        .start = {QStringLiteral("Command1"), twips(0, 0, 975, 495)},
        .solution = {QStringLiteral("Command4"), twips(960, 0, 1095, 495)},
        .solutionCaption = solutionCaption(),
        .help = {QStringLiteral("Command12"), twips(2040, 0, 855, 495)},
        .exitPlace = twips(2880, 0, 855, 495),
        .goToLabelPlace = twips(3720, 120, 2055, 375),
        .goToLabelColor = 0x00000000,
        .goToLabelAlignment = Qt::AlignLeft,
        // The row leaves out exercise 1 itself.
        .goTo = {.firstTwips = {7800, 480},
                 .sizeTwips = {495, 495},
                 .stepTwips = 480,
                 .ownShown = false,
                 .names = {QStringLiteral("Command7"), QStringLiteral("Command15"),
                           QStringLiteral("Command8")}},
        .charName = QStringLiteral("Command11"),
        .charPlace = twips(120, 5280, 735, 495),
        .legend = {.name = QStringLiteral("Label6"),
                   .place = twips(960, 5400, 8175, 375),
                   .font = sansSerif(12),
                   .foreColor = 0x00004080,
                   .backColor = white,
                   .text = QStringLiteral(" ") + legendText,
                   .description = legendDescription()},
        .words = {.complete = texts::complete(),
                  .completeStyle = MessageStyle::Critical,
                  .completeBeeps = false,
                  .solutionStyle = MessageStyle::Exclamation},
    };
}

D1Window::D1Window(const Exercise& exercise)
    : ExerciseWindow(exercise, layout())
{
    buildControls();
}

void D1Window::buildControls()
{
    QWidget* area = client();

    onClick(startButton(), [this] { presentStep(run_.start()); });
    onClick(solutionButton(), [this] { presentStep(run_.solution()); });
    onClick(helpButton(), [this] { presentStep(run_.help()); });

    buildChoices(area);

    heading_ = makeLabel(area, QStringLiteral("Label2"), texts::builtHeading(number()),
                         twips(120, 720, 7095, 300), sansSerif(12),
                         {.backColor = windowBack, .transparent = true});

    logBox_ = new TextBox(area, QStringLiteral("Text3"), twips(120, 1320, 9015, 2295),
                          historicFont(QStringLiteral("MS Serif"), 12));
    logBox_->setVerticalScrollBar(true);
    logBox_->setLocked(true);
    logBox_->setAccessibleName(texts::logName());
    speakTextIn(logBox_, materialLanguage);
    // The newest entries of the log stay in view.
    logBox_->onChange([this] { logBox_->moveCaretToEnd(); });

    verbLabel_ =
        makeLabel(area, QStringLiteral("Label8"), QString(), twips(3360, 3720, 2895, 375),
                  sansSerif(12), {.foreColor = white, .backColor = darkGrey, .border = true});
    speakWhollyIn(verbLabel_, materialLanguage);
    plusInvitation_ = makeLabel(area, QStringLiteral("Label5"), texts::plusInvitation(),
                                twips(6360, 3720, 2775, 1095), sansSerif(9.75),
                                {.foreColor = white,
                                 .backColor = darkGrey,
                                 .border = true,
                                 .alignment = Qt::AlignHCenter | Qt::AlignTop});

    pictureFrame_ = new PictureBox(area, QStringLiteral("Picture1"), twips(2520, 3960, 735, 735));
    pictureFrame_->setBackground(Qt::white);
    pictureFrame_->setVisible(false);
    personPicture_ = new PictureBox(pictureFrame_, QStringLiteral("Image7"), twips(0, 0, 735, 735));

    answerBox_ = new TextBox(area, QStringLiteral("Text1"), twips(3360, 4200, 2895, 495),
                             historicFont(QStringLiteral("MS Serif"), 13.5));
    speakTextIn(answerBox_, materialLanguage);
    answerBox_->onKeyPress([](char16_t& keyAscii) { mapAccentKey(keyAscii); });
    // The caret goes after the verb, so the ending is typed straight after it.
    answerBox_->onGotFocus([this] { answerBox_->moveCaretToEnd(); });

    for (int person = 1; person <= 6; ++person) {
        PictureBox* image = new PictureBox(area, QStringLiteral("Image%1").arg(person),
                                           twips(120 + 480 * (person - 1), 4800, 480, 480));
        image->setPicture(&personPicture(person));
        image->setVisible(false);
        pictureStores_[static_cast<std::size_t>(person - 1)] = image;
    }

    nextButton_ = makeButton(area, QStringLiteral("Command2"), nextCaption(),
                             twips(4200, 4800, 1215, 495), buttonFont());
    nextButton_->setEnabled(false);
    onClick(nextButton_, [this] { presentStep(run_.next(answerBox_->text())); });
    setDefaultButton(nextButton_);
    // Pressed by their access keys from the answer box, they hand the focus straight back.
    setPressedOnlyByKey({startButton(), nextButton_});
    setNextButton(nextButton_);
    plusButton_ = makeButton(area, QStringLiteral("Command9"), plusCaption(),
                             twips(8040, 4800, 735, 495), buttonFont());
    // Its words say what it did; the focus goes to Start without passing through it.
    pressInPlaceByAccessKey(plusButton_);
    onClick(plusButton_, [this] {
        presentStep(run_.plus());
        say(texts::plusChosen(), BelongsTo::window());
        showMode();
    });

    buildCounters(area);
    speakAnswerBox(TextBox::Heard::AsChange);

    orderTabs();
}

void D1Window::buildChoices(QWidget* area)
{
    // The choice buttons as they stand, each with its person (0: all persons mixed).
    struct ChoiceButton {
        const char* name;
        QRect place;
        int person;
    };
    const ChoiceButton choiceButtons[] = {
        {"Command6", twips(5640, 0, 615, 495), 1},   {"Command10", twips(6240, 0, 615, 495), 2},
        {"Command13", twips(6840, 0, 615, 495), 3},  {"Command14", twips(7440, 0, 615, 495), 4},
        {"Command16", twips(8040, 0, 615, 495), 5},  {"Command17", twips(8640, 0, 615, 495), 6},
        {"Command5", twips(7080, 480, 735, 495), 0},
    };
    for (const ChoiceButton& made : choiceButtons) {
        QPushButton* button =
            makeButton(area, QLatin1String(made.name), texts::choiceCaption(number(), made.person),
                       made.place, numberFont());
        choices_.push_back({button, made.person});
    }
    for (const Choice& choice : choices_) {
        const int person = choice.person;
        // Spoken "1a" as shown, described by its person.
        describe(choice.button, texts::choiceDescription(person));
        onClick(choice.button, [this, person] {
            const bool wasExtended = extendedList();
            presentStep(run_.choose(person));
            say(wasExtended ? texts::chosenWithStandardListBack(person) : texts::chosen(person),
                BelongsTo::window());
            showMode();
        });
    }
}

void D1Window::buildCounters(QWidget* area)
{
    const LabelLook counterCaption{
        .foreColor = white, .backColor = windowBack, .transparent = true};
    // A count: a number centred in a bordered square after its caption, spoken with it.
    const auto count = [&](const QString& name, const QLabel* caption, int left, quint32 foreColor,
                           quint32 backColor) {
        return makeCounter(area, name, caption, twips(left, 4920, 495, 495), sansSerif(13.5),
                           {.foreColor = foreColor,
                            .backColor = backColor,
                            .border = true,
                            .alignment = Qt::AlignCenter});
    };
    rightCaption_ = makeLabel(area, QStringLiteral("Label10"), texts::rightCaption,
                              twips(5640, 4920, 735, 375), font(), counterCaption);
    rightCount_ = count(QStringLiteral("Label1"), rightCaption_, 6360, 0x00C0FFFF, 0x00004040);
    errorCaption_ = makeLabel(area, QStringLiteral("Label11"), texts::errorCaption,
                              twips(6960, 4920, 495, 375), font(), counterCaption);
    errorCount_ = count(QStringLiteral("Label9"), errorCaption_, 7440, 0x00FFFFC0, 0x00000080);
    for (QLabel* counter : {rightCaption_, rightCount_, errorCaption_, errorCount_})
        counter->setVisible(false);
}

void D1Window::orderTabs()
{
    // The buttons as they stand from the top left, the log, the answer box, then the buttons
    // below it.
    std::vector<QWidget*> chain{startButton(), solutionButton(), helpButton(), exitButton()};
    for (const Choice& choice : choices_)
        chain.push_back(choice.button);
    chain.insert(chain.end(), goToButtons().begin(), goToButtons().end());
    chain.insert(chain.end(), {logBox_, answerBox_, nextButton_, plusButton_, charButton()});
    setTabChain(chain);
}

void D1Window::load()
{
    ExerciseWindow::load();
    showWindow();
    presentStep(run_.load());
    showMode();
    // Start, where the focus comes as the window opens, says the choice in force.
    say(texts::mode(chosen_, extendedList()), BelongsTo::arrivalAt(startButton()));
}

void D1Window::openedFromMenu()
{
    presentStep(run_.allPersons());
    showMode();
    say(texts::mode(chosen_, extendedList()), BelongsTo::arrivalAt(startButton()));
}

bool D1Window::extendedList() const { return run_.extendedList(); }

void D1Window::showMode()
{
    // The choice in force on its greyed-out button; the other buttons say their persons. (A
    // description of the window would be read again each time a box gives the window back.)
    for (const Choice& choice : choices_)
        describe(choice.button, choice.person == chosen_ ? texts::chosenDescription(choice.person)
                                                         : texts::choiceDescription(choice.person));
}

void D1Window::setHeading(const QString& text)
{
    // The heading keeps its width and grows or shrinks to its wrapped text.
    heading_->setText(text);
    // Must follow setText(), because the height is measured from the text the label holds now.
    heading_->resize(heading_->width(), heading_->heightForWidth(heading_->width()));
}

void D1Window::speakAnswerBox(TextBox::Heard heard)
{
    // The answer box says the form it asks for, the person of the picture, and as its
    // description the counters that show a number.
    const QString person = personPicture_->meaning();
    answerBox_->setSpokenName(person.isEmpty() ? answerName() : answerNameFor(person), heard);
    QStringList counts;
    for (QLabel* counter : {rightCount_, errorCount_})
        if (!counter->isHidden() && !counter->text().isEmpty())
            counts << QAccessible::queryAccessibleInterface(counter)->text(QAccessible::Name);
    describe(answerBox_, texts::counters(counts),
             heard == TextBox::Heard::InWindowsWords ? DescriptionHeard::InWindowsWords
                                                     : DescriptionHeard::AsChange);
}

void D1Window::focusEntry(int, bool afresh)
{
    // Coming from another control, the answer box's got-focus puts the caret after the verb.
    // Where the box keeps the focus, the caret goes there at once: the focus passes through no
    // other control, which a screen reader would read on the way.
    if (afresh && answerBox_->hasFocus())
        answerBox_->moveCaretToEnd();
    else
        answerBox_->setFocus();
}

QWidget* D1Window::entryControl(int) const { return answerBox_; }

void D1Window::presentStep(const conjugation::Outcome& outcome)
{
    // The stages after the box hold copies: they run once the box has closed.
    present(outcome, {.underMessage =
                          [&] {
                              showUnderMessage(outcome);
                              // Said before the box that ends the run.
                              if (outcome.message)
                                  sayStep(outcome);
                          },
                      .comingOn = [this, outcome] { showComingOn(outcome); },
                      .goingOff =
                          [this, outcome] {
                              showGoingOff(outcome);
                              if (!outcome.message)
                                  sayStep(outcome);
                          }});
}

BelongsTo D1Window::itemOwner() const
{
    // The answer box says the new item in its name as the focus arrives there.
    return BelongsTo::ownWordsOf(answerBox_);
}

TextBox::Heard D1Window::answerBoxHeard() const
{
    // Where the item is announced, the announcement says the new person and counts too.
    return announced(itemOwner()) ? TextBox::Heard::InWindowsWords : TextBox::Heard::AsChange;
}

void D1Window::sayStep(const conjugation::Outcome& outcome)
{
    // A right answer, with the counter it changed where the counters show, then the new item.
    QStringList news;
    if (outcome.logged)
        news << rightSpoken(outcome.logged->answer);
    if (outcome.correctCount && !rightCount_->isHidden())
        news << texts::counted(texts::rightCaption, *outcome.correctCount);
    if (outcome.errorCount && !errorCount_->isHidden())
        news << texts::counted(texts::errorCaption, *outcome.errorCount);
    QString item;
    if (outcome.verb && !outcome.verb->isEmpty() && outcome.person) {
        item = texts::item(*outcome.person, *outcome.verb);
        if (outcome.logged)
            item = nextSpoken(item);
    }
    say(item, itemOwner(), news);
}

void D1Window::showUnderMessage(const conjugation::Outcome& outcome)
{
    // The answer line, the log and the counters stand so under a box.
    if (outcome.entryFirst)
        answerBox_->setFocus();
    if (outcome.scoresCleared) {
        logBox_->setText(QString());
        rightCount_->setText(QString());
        errorCount_->setText(QString());
    }
    if (outcome.logged) {
        logBox_->moveCaretToEnd();
        logBox_->setSelText(texts::logEntry(*outcome.logged));
    }
    if (outcome.correctCount)
        rightCount_->setText(QString::number(*outcome.correctCount));
    if (outcome.errorCount)
        errorCount_->setText(QString::number(*outcome.errorCount));
    if (outcome.verb) {
        answerBox_->setText(texts::inAnswerBox(*outcome.verb), TextBox::Heard::InWindowsWords);
        verbLabel_->setText(texts::aboveAnswerBox(*outcome.verb));
    }
    if (outcome.correctCount || outcome.errorCount)
        speakAnswerBox(answerBoxHeard());
}

void D1Window::showComingOn(const conjugation::Outcome& outcome)
{
    if (outcome.heading)
        setHeading(outcome.heading->opening ? texts::openingHeading(number())
                                            : texts::heading(number(), outcome.heading->person));
    if (outcome.person) {
        const int person = *outcome.person;
        if (person >= 1 && person <= int(pictureStores_.size()))
            personPicture_->setPicture(pictureStores_[std::size_t(person - 1)]->picture());
        else
            personPicture_->clearPicture();
    }
    if (outcome.frameShown)
        pictureFrame_->setVisible(true);
    if (outcome.countersShown == true)
        for (QLabel* counter : {rightCount_, errorCount_, rightCaption_, errorCaption_})
            counter->setVisible(true);
    if (outcome.plusOffered == true) {
        plusInvitation_->setVisible(true);
        plusButton_->setVisible(true);
    }
    if (outcome.chosen)
        for (const Choice& choice : choices_)
            if (choice.person != *outcome.chosen)
                choice.button->setEnabled(true);
}

void D1Window::showGoingOff(const conjugation::Outcome& outcome)
{
    // The focus has moved before anything it may stand on goes off or away.
    if (outcome.chosen) {
        chosen_ = *outcome.chosen;
        for (const Choice& choice : choices_)
            if (choice.person == *outcome.chosen)
                choice.button->setEnabled(false);
    }
    if (outcome.plusOffered == false) {
        plusInvitation_->setVisible(false);
        plusButton_->setVisible(false);
    }
    if (outcome.countersShown == false)
        for (QLabel* counter : {rightCount_, errorCount_, rightCaption_, errorCaption_})
            counter->setVisible(false);
    if (outcome.person || outcome.countersShown)
        speakAnswerBox(answerBoxHeard());
}

} // namespace zelmo::conjugation
