// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_text_window.h"

#include "entry/accent_keys.h"
#include "entry/gap_field.h"
#include "gap_rules.h"
#include "gap_texts.h"
#include "shell/shared.h"
#include "shell/toolkit/accessible.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/textbox.h"
#include "shell/toolkit/units.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace zelmo {

using namespace Qt::StringLiterals;

namespace {

const QString gapKey = u"al"_s; // "al": the key of the gap palette's one scheme

QFont textFont() { return historicFont(u"Times New Roman"_s, 12); }

QRect placeOf(const TextPlace& place)
{
    return twips(place.left, place.top, place.width, gapTextBoxHeight);
}

// A line of width 3 from one point to another, horizontal or vertical, in twips.
void makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    const QPoint a(px(from.x()), px(from.y()));
    const QPoint b(px(to.x()), px(to.y()));
    const QRect drawn = QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
    line->setGeometry(drawn.intersected(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    line->setAutoFillBackground(true);
    QPalette colors = line->palette();
    colors.setColor(QPalette::Window, Qt::black);
    line->setPalette(colors);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->lower();
    speakWithRole(line, QAccessible::Whitespace); // a decoration
}

} // namespace

ExerciseLayout gapWindowLayout(const GapWindowFrame& own)
{
    return {
        .number = own.number,
        .frame = own.frame,
        .font = historicFont(u"MS Sans Serif"_s, 12),
        .exitPlace = twips(3240, 0, 1095, 495),
        .goToLabelPlace = twips(4800, 120, 1935, 375),
        .goToLabelColor = 0x00000000,
        .goToLabelAlignment = own.goToLabelAlignment,
        .goTo = {.firstTwips = {own.firstGoToLeft, 0},
                 .sizeTwips = {615, 495},
                 .stepTwips = 600,
                 .ownShown = true,
                 .names = {u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s}},
        .charName = u"Command10"_s,
        .charPlace = twips(240, 4920, 735, 495),
        .legend = {.name = u"Label3"_s,
                   .place = twips(240, 5400, 8895, 375),
                   .font = own.legendFont,
                   .foreColor = 0x00C0FFFF,
                   .backColor = 0x00404040,
                   .text = legendText,
                   .description = legendDescription},
        .words = {.complete = gapTexts::completed,
                  .completeStyle = MessageStyle::Critical,
                  .completeBeeps = false,
                  .solutionStyle = MessageStyle::Exclamation},
        .nextBeforeMessage = own.nextBeforeMessage,
    };
}

GapTextWindow::GapTextWindow(const ExerciseLayout& layout, const GapWindowLook& look,
                             const GapMaterial& material)
    : ExerciseWindow(layout)
    , run_(material)
    , look_(look)
{
    QWidget* area = client();

    startButton_ =
        makeButton(area, u"Command1"_s, startCaption, twips(0, 0, 1095, 495), buttonFont());
    onClick(startButton_, [this] { presentStep(run_.start()); });
    QPushButton* solutionButton = makeButton(area, u"Command4"_s, gapTexts::solutionCaption,
                                             twips(1080, 0, 1095, 495), buttonFont());
    onClick(solutionButton, [this] { presentStep(run_.solution()); });
    QPushButton* helpButton = makeButton(area, u"Command9"_s, gapTexts::helpCaption,
                                         twips(2160, 0, 1095, 495), buttonFont());
    onClick(helpButton, [this] { presentStep(run_.help()); });

    taskLabel_ = makeLabel(area, u"Label2"_s, QString(), twips(240, 600, 5175, 375), font(),
                           {.foreColor = 0x00000000, .backColor = 0x00F0F0F0, .transparent = true});
    subjectList_ =
        makeDropDown(area, u"Combo1"_s, gapTexts::subjectList, look.comboPlace, font(), 0x0000C000);
    onChoose(subjectList_,
             [this] { presentStep(run_.chooseSubject(subjectList_->currentText())); });

    const FrameLines& f = look.frame;
    makeLine(area, u"Line1"_s, {f.left, f.top}, {f.right, f.top});
    makeLine(area, u"Line2"_s, {f.right, f.top}, {f.right, f.bottom});
    makeLine(area, u"Line3"_s, {f.left, f.bottom}, {f.right, f.bottom});
    makeLine(area, u"Line4"_s, {f.left, f.top}, {f.left, f.bottom});

    for (std::size_t i = 0; i < material.pieces.size(); ++i) {
        const Piece& stored = material.pieces[i];
        auto* box = new TextBox(area, u"Text2(%1)"_s.arg(i), placeOf(stored.place), textFont());
        box->setBorder(false);
        box->setBackColor(vbColor(0x00F0F0F0));
        box->setTextAlignment(stored.alignment == PieceAlignment::Left ? Qt::AlignLeft
                                                                       : Qt::AlignHCenter);
        box->setText(stored.text);
        box->setLocked(look.piecesLocked);
        box->setNamedByText(true);
        pieces_.push_back(box);
    }
    for (std::size_t i = 0; i < material.gaps.size(); ++i) {
        auto* gap = new TextBox(area, u"Text1(%1)"_s.arg(i), placeOf(material.gaps[i]), textFont());
        gap->setBorder(true);
        gap->setTextAlignment(Qt::AlignHCenter);
        gap->setForeColor(Qt::black);
        gap->setBackColor(vbColor(look.gapBackColor));
        gap->setText(material.baseForms.value(qsizetype(i)));
        const int index = int(i);
        gap->onGotFocus([this, index] { presentStep(run_.gapEntered(index, currentGapText())); });
        gap->onClick([this] { run_.gapClickedAt(); });
        gap->onKeyDown([this](int, Qt::KeyboardModifiers) { run_.keyDownInGap(); });
        gap->onKeyPress([](char16_t& keyAscii) { mapAccentKey(keyAscii); });
        gaps_.push_back(gap);
    }

    nameGaps();

    nextButton_ =
        makeButton(area, u"Command2"_s, gapTexts::nextCaption, look.nextPlace, buttonFont());
    nextButton_->setEnabled(false);
    setDefaultButton(nextButton_);
    onClick(nextButton_, [this] { presentStep(run_.next(currentGapText())); });
    setStepButtons(startButton_, nextButton_);

    // The gaps come first, so that gap i is stop i; then the buttons, the pieces and the list.
    std::vector<QWidget*> chain(gaps_.begin(), gaps_.end());
    chain.insert(chain.end(), {startButton_, solutionButton});
    chain.insert(chain.end(), goToButtons().begin(), goToButtons().end());
    chain.insert(chain.end(), {exitButton(), nextButton_, helpButton, charButton()});
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (int(i) == look.piecesBeforeList)
            chain.push_back(subjectList_);
        chain.push_back(pieces_[i]);
    }
    if (int(pieces_.size()) <= look.piecesBeforeList)
        chain.push_back(subjectList_);
    setTabChain(chain);
}

void GapTextWindow::load()
{
    ExerciseWindow::load();
    for (const GapSubject& subject : run_.material().subjects)
        subjectList_->addItem(subject.item);
    subjectList_->setCurrentIndex(run_.material().firstSubject);
    setGapColors();
    taskLabel_->setText(look_.task);
    // Locked, but in their stored colours and with their stored verbs.
    for (TextBox* gap : gaps_)
        gap->setLocked(true);
    presentStep(run_.load());
}

void GapTextWindow::focusAnswerEntry() { presentStep(run_.answerEntry()); }

void GapTextWindow::focusEntry(int entry, bool afresh)
{
    Q_UNUSED(afresh); // the gap that gets the focus always comes from another control
    if (TextBox* gap = gapAt(entry))
        gap->setFocus();
}

TextBox* GapTextWindow::gapAt(int index) const
{
    return index >= 0 && std::size_t(index) < gaps_.size() ? gaps_[std::size_t(index)] : nullptr;
}

QString GapTextWindow::currentGapText() const
{
    const TextBox* gap = gapAt(run_.gapIndex());
    return gap ? gap->text() : QString();
}

void GapTextWindow::presentStep(const GapOutcome& step)
{
    present(step, {.underMessage = [&] { showPiecesAndGaps(step); },
                   .comingOn = {},
                   .goingOff = [&] { announceOpenedGap(step); }});
}

void GapTextWindow::showPiecesAndGaps(const GapOutcome& step)
{
    for (const PieceText& written : step.pieces)
        if (written.piece >= 0 && std::size_t(written.piece) < pieces_.size())
            pieces_[std::size_t(written.piece)]->setText(written.text);
    if (!step.pieces.empty())
        nameGaps();
    for (const GapOutcome::GapChange& change : step.gaps)
        showGap(change);
}

void GapTextWindow::announceOpenedGap(const GapOutcome& step)
{
    if (step.focus != Focus::Entry)
        return;
    TextBox* gap = gapAt(step.entry);
    const bool opened = std::any_of(
        step.gaps.begin(), step.gaps.end(), [&step](const GapOutcome::GapChange& change) {
            return change.gap == step.entry && change.look == GapOutcome::Look::Open;
        });
    // The gaps open (Start) where the focus may already be: the gap that gets it is announced.
    if (gap && opened)
        announce(this, gap->accessibleName() + QStringLiteral(", ") + gap->text());
}

void GapTextWindow::nameGaps()
{
    QStringList texts;
    for (const TextBox* piece : pieces_)
        texts << piece->text();
    for (std::size_t i = 0; i < gaps_.size(); ++i)
        gaps_[i]->setAccessibleName(gapName(run_.material(), texts, int(i)));
}

void GapTextWindow::showGap(const GapOutcome::GapChange& change)
{
    TextBox* shown = gapAt(change.gap);
    if (!shown)
        return;
    TextBox& gap = *shown;
    if (change.text)
        gap.setText(*change.text);
    if (change.look) {
        switch (*change.look) {
        case GapOutcome::Look::Open:
            if (gap.locked())
                toggleGap(gap, gapKey);
            break;
        case GapOutcome::Look::Solved:
            if (!gap.locked())
                toggleGap(gap, gapKey);
            break;
        case GapOutcome::Look::Waiting:
            gap.setLocked(true);
            toggleGap(gap, gapKey); // opens it in the open colours ...
            gap.setLocked(true);    // ... which it keeps while locked again
            break;
        }
    }
    if (change.caretToEnd)
        gap.moveCaretToEnd();
}

} // namespace zelmo
