// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d1_window.h"

#include "entry/accent_keys.h"
#include "person_pictures.h"
#include "shell/shared.h"
#include "shell/toolkit/accessible.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/messages.h"
#include "shell/toolkit/picture.h"
#include "shell/toolkit/textbox.h"
#include "shell/toolkit/units.h"

#include <QLabel>
#include <QPushButton>

namespace zelmo {
namespace {

constexpr quint32 windowBack = 0x00808000;
constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 darkGrey = 0x00404040;

const QString headingText = QStringLiteral("Put in the correct suffixes (definite conjugation: ");

const QString helpText =
    QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then press the "
                   "\"Enter\" key. Go on.\r\n\r\nIf you want to see how to type the special "
                   "Hungarian characters (á, é etc.) on an English keyboard, click the \"Char\" "
                   "button. If you want that information to desappear, click again.");

QFont sansSerif(qreal points) { return historicFont(QStringLiteral("MS Sans Serif"), points); }

} // namespace

ExerciseLayout D1Window::layout()
{
    return {
        .number = 1,
        .frame = {.widthTwips = 9195,
                  .heightTwips = 5895,
                  .border = Form::Border::Sizable,
                  .backColor = windowBack},
        .font = sansSerif(8.25),
        .exitPlace = twips(2880, 0, 855, 495),
        .goToLabelPlace = twips(3720, 120, 2055, 375),
        .goToLabelColor = 0x00000000,
        .goToLabelAlignment = Qt::AlignLeft,
        .goTo = {{QStringLiteral("Command7"), QStringLiteral("&2"), twips(7800, 480, 495, 495),
                  QStringLiteral("d2")},
                 {QStringLiteral("Command15"), QStringLiteral("&3"), twips(8280, 480, 495, 495),
                  QStringLiteral("d3")},
                 {QStringLiteral("Command8"), QStringLiteral("&4"), twips(8760, 480, 495, 495),
                  QStringLiteral("d4")}},
        .charName = QStringLiteral("Command11"),
        .charPlace = twips(120, 5280, 735, 495),
        .legend = {.name = QStringLiteral("Label6"),
                   .place = twips(960, 5400, 8175, 375),
                   .font = sansSerif(12),
                   .foreColor = 0x00004080,
                   .backColor = white,
                   .text = QStringLiteral(" ") + legendText},
    };
}

D1Window::D1Window()
    : ExerciseWindow(layout())
{
    buildControls();
}

void D1Window::buildControls()
{
    QWidget* area = client();

    Command1 = makeButton(area, QStringLiteral("Command1"), QStringLiteral("&Start"),
                          twips(0, 0, 975, 495), buttonFont());
    onClick(Command1, [this] { start(); });
    Command4 = makeButton(area, QStringLiteral("Command4"), QStringLiteral("S&olution"),
                          twips(960, 0, 1095, 495), buttonFont());
    onClick(Command4, [this] { solution(); });
    Command12 = makeButton(area, QStringLiteral("Command12"), QStringLiteral("&Help"),
                           twips(2040, 0, 855, 495), buttonFont());
    onClick(Command12, [this] { help(); });

    struct ChoiceButton {
        const char* name;
        const char* caption;
        QRect place;
        int person;
        const char16_t* subLabel;
        const char16_t* pronoun;
    };
    const ChoiceButton choiceButtons[] = {
        {"Command6", "&1a", twips(5640, 0, 615, 495), 1, u"1a. ", u"én"},
        {"Command10", "&1b", twips(6240, 0, 615, 495), 2, u"1b. ", u"te"},
        {"Command13", "&1c", twips(6840, 0, 615, 495), 3, u"1c. ", u"ő"},
        {"Command14", "&1d", twips(7440, 0, 615, 495), 4, u"1d. ", u"mi"},
        {"Command16", "&1e", twips(8040, 0, 615, 495), 5, u"1e. ", u"ti"},
        {"Command17", "&1f", twips(8640, 0, 615, 495), 6, u"1f. ", u"ők"},
        {"Command5", "&1a-f", twips(7080, 480, 735, 495), 0, u"1.  ", u""},
    };
    for (const ChoiceButton& made : choiceButtons) {
        QPushButton* button = makeButton(area, QLatin1String(made.name),
                                         QLatin1String(made.caption), made.place, numberFont());
        choices_.push_back({button, made.person, QString::fromUtf16(made.subLabel),
                            QString::fromUtf16(made.pronoun)});
    }
    for (const Choice& choice : choices_)
        onClick(choice.button, [this, choice] { choose(choice); });
    Command5 = choices_.back().button;

    Label2 = makeLabel(area, QStringLiteral("Label2"),
                       QStringLiteral("1. Put in the correct suffixes (definite conjugation)."),
                       twips(120, 720, 7095, 300), sansSerif(12),
                       {.backColor = windowBack, .transparent = true});

    Text3 = new TextBox(area, QStringLiteral("Text3"), twips(120, 1320, 9015, 2295),
                        historicFont(QStringLiteral("MS Serif"), 12));
    Text3->setVerticalScrollBar(true);
    Text3->setLocked(true);
    Text3->setAccessibleName(QStringLiteral("Right answers"));
    // The newest entries of the log stay in view.
    Text3->onChange([this] { Text3->moveCaretToEnd(); });

    Label8 = makeLabel(area, QStringLiteral("Label8"), QString(), twips(3360, 3720, 2895, 375),
                       sansSerif(12), {.foreColor = white, .backColor = darkGrey, .border = true});
    Label5 = makeLabel(area, QStringLiteral("Label5"),
                       QStringLiteral(" If you want to practise with an extended variant  of "
                                      "this exercise, click the \"Plus\" button:"),
                       twips(6360, 3720, 2775, 1095), sansSerif(9.75),
                       {.foreColor = white,
                        .backColor = darkGrey,
                        .border = true,
                        .alignment = Qt::AlignHCenter | Qt::AlignTop});

    Picture1 = new PictureBox(area, QStringLiteral("Picture1"), twips(2520, 3960, 735, 735));
    Picture1->setBackground(Qt::white);
    Picture1->setVisible(false);
    Image7 = new PictureBox(Picture1, QStringLiteral("Image7"), twips(0, 0, 735, 735));

    Text1 = new TextBox(area, QStringLiteral("Text1"), twips(3360, 4200, 2895, 495),
                        historicFont(QStringLiteral("MS Serif"), 13.5));
    Text1->onKeyPress([](char16_t& keyAscii) { mapAccentKey(keyAscii); });
    // The caret goes after the verb, so the ending is typed straight after it.
    Text1->onGotFocus([this] { Text1->moveCaretToEnd(); });

    for (int person = 1; person <= 6; ++person) {
        PictureBox* image = new PictureBox(area, QStringLiteral("Image%1").arg(person),
                                           twips(120 + 480 * (person - 1), 4800, 480, 480));
        image->setPicture(&personPicture(person));
        image->setVisible(false);
        images[static_cast<std::size_t>(person - 1)] = image;
    }

    Command2 = makeButton(area, QStringLiteral("Command2"), QStringLiteral("&Next"),
                          twips(4200, 4800, 1215, 495), buttonFont());
    Command2->setEnabled(false);
    onClick(Command2, [this] { contr(); });
    setDefaultButton(Command2);
    Command9 = makeButton(area, QStringLiteral("Command9"), QStringLiteral("&Plus"),
                          twips(8040, 4800, 735, 495), buttonFont());
    onClick(Command9, [this] { plus(); });

    const LabelLook counterCaption{
        .foreColor = white, .backColor = windowBack, .transparent = true};
    Label10 = makeLabel(area, QStringLiteral("Label10"), QStringLiteral("Helyes:"),
                        twips(5640, 4920, 735, 375), font(), counterCaption);
    Label1 = makeLabel(area, QStringLiteral("Label1"), QString(), twips(6360, 4920, 495, 495),
                       sansSerif(13.5),
                       {.foreColor = 0x00C0FFFF,
                        .backColor = 0x00004040,
                        .border = true,
                        .alignment = Qt::AlignCenter});
    Label11 = makeLabel(area, QStringLiteral("Label11"), QStringLiteral("Hiba:"),
                        twips(6960, 4920, 495, 375), font(), counterCaption);
    Label9 = makeLabel(area, QStringLiteral("Label9"), QString(), twips(7440, 4920, 495, 495),
                       sansSerif(13.5),
                       {.foreColor = 0x00FFFFC0,
                        .backColor = 0x00000080,
                        .border = true,
                        .alignment = Qt::AlignCenter});
    speakAsCounter(Label1, Label10);
    speakAsCounter(Label9, Label11);
    for (QLabel* counter : {Label10, Label1, Label11, Label9})
        counter->setVisible(false);
    speakAnswerBox();

    setTabOrder();
}

void D1Window::setTabOrder()
{
    // The buttons as they stand from the top left, the log, the answer box, then the buttons
    // below it.
    const char* const chain[] = {"Command1",  "Command4",  "Command12", "Command3",  "Command6",
                                 "Command10", "Command13", "Command14", "Command16", "Command17",
                                 "Command5",  "Command7",  "Command15", "Command8",  "Text3",
                                 "Text1",     "Command2",  "Command9",  "Command11"};
    QWidget* area = client();
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        QWidget::setTabOrder(area->findChild<QWidget*>(QLatin1String(chain[i])),
                             area->findChild<QWidget*>(QLatin1String(chain[i + 1])));
}

void D1Window::load()
{
    ExerciseWindow::load();
    setHeading(QStringLiteral("1. Put in the correct suffixes (definite conjugation):"));
    drill_.correctCount = 0;
    drill_.itemIndex = 0;
    showWindow();
    Command5->setEnabled(false);
    // Enter on the opened window starts the run.
    Command1->setFocus();
}

void D1Window::focusAnswerEntry()
{
    if (!Text1->isHidden())
        Text1->setFocus();
}

bool D1Window::mixedMode() const { return !Command5->isEnabled(); }

void D1Window::setHeading(const QString& text)
{
    // The heading keeps its width and grows or shrinks to its wrapped text.
    Label2->setText(text);
    Label2->resize(Label2->width(), Label2->heightForWidth(Label2->width()));
}

void D1Window::speakAnswerBox()
{
    // The answer box says the form it asks for: the person of the picture; with the counters
    // shown, their standing as its description.
    const QString person = Image7->meaning();
    Text1->setAccessibleName(person.isEmpty() ? QStringLiteral("Answer")
                                              : QStringLiteral("Answer for ") + person);
    const QString counts =
        Label1->isHidden()
            ? QString()
            : QAccessible::queryAccessibleInterface(Label1)->text(QAccessible::Name) +
                  QStringLiteral(", ") +
                  QAccessible::queryAccessibleInterface(Label9)->text(QAccessible::Name);
    Text1->setAccessibleDescription(counts);
}

void D1Window::appendToLog(const QString& entry)
{
    Text3->moveCaretToEnd();
    Text3->setSelText(entry);
}

// Choice of a sub-exercise: the disabled button marks the choice.
void D1Window::choose(const Choice& choice)
{
    drill_.person = choice.person;
    chosenPerson_ = choice.person;
    Change();
    fals();
    choice.button->setEnabled(false);
    Command2->setEnabled(false);
}

// A new choice: the run is discarded and the window is ready for Start in the standard mode.
void D1Window::Change()
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Start"));
    Command1->setFocus();
    Label5->setVisible(true);
    Command9->setVisible(true);
    Text1->setText(QString());
    Label8->clear();
    for (QLabel* counter : {Label1, Label9, Label10, Label11})
        counter->setVisible(false);
    Label1->clear();
    Label9->clear();
    Image7->clearPicture();
    Text3->setText(QString());
    speakAnswerBox();
    drill_.change();
    // The heading names the sub-exercise chosen; in mixed mode the drill's person is only the
    // person drawn last.
    for (const Choice& choice : choices_) {
        if (choice.person == chosenPerson_) {
            subLabel_ = choice.subLabel;
            pronoun_ = choice.pronoun;
        }
    }
    setHeading(subLabel_ + headingText + pronoun_ + QStringLiteral(")"));
}

void D1Window::fals()
{
    for (const Choice& choice : choices_)
        choice.button->setEnabled(true);
    for (const char* name : {"Command7", "Command15", "Command8"}) {
        if (auto* goTo = findChild<QPushButton*>(QLatin1String(name)))
            goTo->setEnabled(true);
    }
}

// Plus: the extended verb list for the sub-exercise chosen before, with the counters shown.
void D1Window::plus()
{
    Change();
    drill_.plusMode = 1;
    Label5->setVisible(false);
    Command9->setVisible(false);
    Command2->setEnabled(false);
    Command1->setFocus();
    for (QLabel* counter : {Label1, Label9, Label10, Label11})
        counter->setVisible(true);
    Image7->clearPicture();
    speakAnswerBox();
}

// Start and Restart.
void D1Window::start()
{
    Command2->setEnabled(true);
    Text3->setText(QString());
    Label1->clear();
    Label9->clear();
    drill_.start(mixedMode());
    kovetkezo(0, drill_.highestPosition());
    Picture1->setVisible(true);
    Text1->setFocus();
    Command1->setEnabled(false);
}

void D1Window::solution()
{
    if (!Command2->isEnabled())
        return;
    msgBox(QStringLiteral("The correct solution is: ") + drill_.solution(),
           MessageStyle::Exclamation, shared().titleText);
    Text1->setFocus();
}

void D1Window::help()
{
    msgBox(helpText, MessageStyle::Information, shared().titleText);
    if (!Text1->isHidden())
        Text1->setFocus();
}

// The next item from lowest .. highest, or the end of the run once its target is reached.
void D1Window::kovetkezo(int lowest, int highest)
{
    // The drill draws the item and runs code2, tovek, ragok and alap2 on it.
    if (!drill_.kovetkezo(lowest, highest, mixedMode())) {
        endOfRun();
        return;
    }
    const QString verb = drill_.verb();
    Text1->setText(QStringLiteral(" ") + verb);
    Label8->setText(QStringLiteral("  ") + verb);
    alap2();
    // Coming from another control, the answer box's got-focus puts the caret after the verb.
    Command12->setFocus();
    Text1->setFocus();
}

void D1Window::Randi() { kovetkezo(0, drill_.highestPosition()); }

// alap2 shows the picture of the item's person in the white frame.
void D1Window::alap2()
{
    Image7->setPicture(images[static_cast<std::size_t>(drill_.person - 1)]->picture());
    speakAnswerBox();
}

void D1Window::endOfRun()
{
    msgBox(QStringLiteral("The exercise has been accomplished. If you want to restart it, click "
                          "the \"Restart\" button."),
           MessageStyle::Critical, shared().titleText);
    Command2->setEnabled(false);
    drill_.endRun();
    Image7->clearPicture();
    speakAnswerBox();
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    Command1->setFocus();
}

// Next: checks the answer box.
void D1Window::contr()
{
    if (drill_.contr(Text1->text()))
        tovabb();
    else
        rossz();
}

void D1Window::rossz()
{
    drill_.rossz();
    showWrongAnswer();
}

void D1Window::tovabb()
{
    const bool firstAttempt = drill_.errorFlag == 0;
    appendToLog(drill_.tovabb());
    if (firstAttempt)
        Label1->setText(QString::number(drill_.correctCount));
    else
        Label9->setText(QString::number(drill_.errorCount));
    speakAnswerBox();
    Text1->setText(QString());
    Label8->clear();
    Text1->setFocus();
    Randi();
}

} // namespace zelmo
