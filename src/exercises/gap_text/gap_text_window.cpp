// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_text_window.h"

#include "entry/accent_keys.h"
#include "entry/gap_field.h"
#include "gap_rules.h"
#include "shell/shared.h"
#include "shell/toolkit/accessible.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/messages.h"
#include "shell/toolkit/textbox.h"
#include "shell/toolkit/units.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace zelmo {

using namespace Qt::StringLiterals;

namespace {

const QString gapKey = u"al"_s; // the gap palette's one scheme

const QString completedText = u"You have completed the exercise. If you want to restart it, "
                              u"click the \"Restart\" button."_s;
const QString solutionText = u"The correct solution is: "_s;
const QString helpText =
    u"Click the \"Start\" button and put your solution in any of the gaps. Then press the "
    u"\"Enter\" key. Go on.\r\n\r\nIf you want to see how to type the special Hungarian "
    u"characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want "
    u"that information to desappear, click again."_s;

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

GapTextWindow::GapTextWindow(const ExerciseLayout& layout, const GapWindowLook& look,
                             const GapMaterial& material)
    : ExerciseWindow(layout)
    , material_(material)
    , look_(look)
    , expectedForm_(qsizetype(material.gaps.size()))
{
    QWidget* area = client();

    start_ = makeButton(area, u"Command1"_s, u"&Start"_s, twips(0, 0, 1095, 495), buttonFont());
    onClick(start_, [this] { start(); });
    QPushButton* solutionButton =
        makeButton(area, u"Command4"_s, u"S&olution"_s, twips(1080, 0, 1095, 495), buttonFont());
    onClick(solutionButton, [this] { solution(); });
    QPushButton* helpButton =
        makeButton(area, u"Command9"_s, u"&Help"_s, twips(2160, 0, 1095, 495), buttonFont());
    onClick(helpButton, [this] { help(); });

    task_ = makeLabel(area, u"Label2"_s, QString(), twips(240, 600, 5175, 375), font(),
                      {.foreColor = 0x00000000, .backColor = 0x00F0F0F0, .transparent = true});
    subjects_ = makeDropDown(area, u"Combo1"_s, u"Subject"_s, look.comboPlace, font(), 0x0000C000);
    onChoose(subjects_, [this] { chooseSubject(); });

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
        gap->onGotFocus([this, index] { gapGotFocus(index); });
        gap->onClick([this] { clickInGap(); });
        gap->onKeyDown([this](int, Qt::KeyboardModifiers) { keyDownInGap(); });
        gap->onKeyPress([](char16_t& keyAscii) { mapAccentKey(keyAscii); });
        gaps_.push_back(gap);
    }

    nameGaps();

    next_ = makeButton(area, u"Command2"_s, u"&Next"_s, look.nextPlace, buttonFont());
    next_->setEnabled(false);
    setDefaultButton(next_);
    onClick(next_, [this] { testGap(); });

    // The gaps come first, so that gap i is stop i; then the buttons, the pieces and the list.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* widget) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    };
    for (TextBox* gap : gaps_)
        chain(gap);
    for (const QString& name :
         {u"Command1"_s, u"Command4"_s, u"Command5"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s,
          u"Command3"_s, u"Command2"_s, u"Command9"_s, u"Command10"_s})
        if (auto* button = area->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly))
            chain(button);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (int(i) == look.piecesBeforeList)
            chain(subjects_);
        chain(pieces_[i]);
    }
    if (int(pieces_.size()) <= look.piecesBeforeList)
        chain(subjects_);
}

void GapTextWindow::load()
{
    ExerciseWindow::load();
    for (const GapSubject& subject : material_.subjects)
        subjects_->addItem(subject.item);
    subjects_->setCurrentIndex(material_.firstSubject);
    subjectIndex_ = material_.firstSubject;
    setGapColors();
    task_->setText(look_.task);
    lastGap_ = int(gaps_.size()) - 1;
    // Locked, but in their stored colours and with their stored verbs.
    for (TextBox* gap : gaps_)
        gap->setLocked(true);
    if (!gaps_.empty())
        gaps_.front()->setFocus();
}

void GapTextWindow::chooseSubject()
{
    const int chosen = subjectOf(material_, subjects_->currentText());
    if (chosen >= 0) {
        subjectIndex_ = chosen;
        writePieces(material_.subjects[std::size_t(chosen)].whenChosen);
    }
    start_->setEnabled(true);
    start_->setFocus();
    Change();
}

void GapTextWindow::Change()
{
    start_->setText(u"&Start"_s);
    next_->setEnabled(false);
    solvedCount_ = 0;
    // Keys typed before the reset are not the learner's answer to anything any more.
    keyTyped_ = 0;
    gapClicked_ = 0;
    for (int i = 0; i <= lastGap_; ++i) {
        TextBox& gap = *gaps_[std::size_t(i)];
        gap.setLocked(true);
        toggleGap(gap, gapKey); // opens it in the open colours ...
        gap.setLocked(true);    // ... which it keeps while locked again
        gap.setText(material_.baseForms.value(i));
    }
}

void GapTextWindow::start()
{
    solvedCount_ = 0;
    // A key that went down in a gap before Start answered nothing: the move to gap 0 below must
    // not test a gap.
    keyTyped_ = 0;
    gapClicked_ = 0;
    // Start can only be pressed while every gap is locked, so every gap opens.
    for (int i = 0; i <= lastGap_; ++i) {
        TextBox& gap = *gaps_[std::size_t(i)];
        gap.setText(material_.baseForms.value(i));
        toggleGap(gap, gapKey);
    }
    writePieces(material_.subjects[std::size_t(subjectIndex_)].atStart);
    start_->setEnabled(false);
    next_->setEnabled(true);
    if (!gaps_.empty())
        gaps_.front()->setFocus();
}

void GapTextWindow::gapGotFocus(int index)
{
    clickInGap();
    // Leaving a gap after typing in it tests that gap: gapIndex still names it. As gapClicked is
    // already set, a right answer there leaves the focus in the gap the learner went to.
    if (keyTyped_ == 1)
        testGap();
    // The gap that has arrived is current; a failed test has sent the focus back to the one it
    // tested, whose own arrival follows and makes that one current again.
    gapIndex_ = index;
    gaps_[std::size_t(index)]->moveCaretToEnd();
}

void GapTextWindow::clickInGap()
{
    if (next_->isEnabled())
        gapClicked_ = 1;
}

void GapTextWindow::keyDownInGap()
{
    gapClicked_ = 0;
    keyTyped_ = 1;
}

void GapTextWindow::testGap()
{
    if (!currentGapOpen())
        return;
    sp(u"  "_s);
    const QString& expected = expectedForm_[gapIndex_] =
        expectedFormOf(material_, subjectIndex_, gapIndex_);
    if (isRightForm(gaps_[std::size_t(gapIndex_)]->text(), expected))
        Oke();
    else
        hiba();
    if (keyTyped_ == 1)
        keyTyped_ = 0;
}

void GapTextWindow::sp(const QString& find)
{
    if (gapIndex_ < 0 || gapIndex_ > lastGap_)
        return;
    TextBox& gap = *gaps_[std::size_t(gapIndex_)];
    const QString before = gap.text();
    const QString after = replacedBySpace(before, find);
    if (after == before)
        return;
    gap.setText(after);
    gap.moveCaretToEnd();
}

void GapTextWindow::Oke()
{
    toggleGap(*gaps_[std::size_t(gapIndex_)], gapKey);
    ++solvedCount_;
    if (solvedCount_ == lastGap_ + 1)
        complete();
    else
        dodo();
}

void GapTextWindow::complete()
{
    if (look_.nextOffBeforeCompletion)
        next_->setEnabled(false);
    msgBox(completedText, MessageStyle::Critical, shared().titleText);
    next_->setEnabled(false);
    start_->setEnabled(true);
    start_->setText(u"&Restart"_s);
    start_->setFocus();
}

void GapTextWindow::dodo()
{
    if (gapClicked_ == 1)
        return;
    // Oke calls this only while a gap is open; one round over the gaps finds it.
    for (int step = 0; step <= lastGap_; ++step) {
        gapIndex_ = gapIndex_ < lastGap_ ? gapIndex_ + 1 : 0;
        if (!gaps_[std::size_t(gapIndex_)]->locked()) {
            gaps_[std::size_t(gapIndex_)]->setFocus();
            return;
        }
    }
}

void GapTextWindow::hiba()
{
    showWrongAnswer();
    focusCurrentGap();
}

void GapTextWindow::solution()
{
    if (!currentGapOpen())
        return;
    const QString& expected = expectedForm_[gapIndex_] =
        expectedFormOf(material_, subjectIndex_, gapIndex_);
    msgBox(solutionText + expected, MessageStyle::Exclamation, shared().titleText);
    focusCurrentGap();
}

void GapTextWindow::help()
{
    msgBox(helpText, MessageStyle::Information, shared().titleText);
    if (currentGapOpen())
        focusCurrentGap();
}

void GapTextWindow::focusAnswerEntry()
{
    if (currentGapOpen())
        focusCurrentGap();
}

void GapTextWindow::writePieces(const std::vector<PieceText>& texts)
{
    for (const PieceText& written : texts)
        if (written.piece >= 0 && std::size_t(written.piece) < pieces_.size())
            pieces_[std::size_t(written.piece)]->setText(written.text);
    nameGaps();
}

void GapTextWindow::nameGaps()
{
    QStringList texts;
    for (const TextBox* piece : pieces_)
        texts << piece->text();
    for (std::size_t i = 0; i < gaps_.size(); ++i)
        gaps_[i]->setAccessibleName(gapName(material_, texts, int(i)));
}

bool GapTextWindow::currentGapOpen() const
{
    return gapIndex_ >= 0 && gapIndex_ <= lastGap_ && !gaps_[std::size_t(gapIndex_)]->locked();
}

void GapTextWindow::focusCurrentGap()
{
    if (gapIndex_ >= 0 && gapIndex_ <= lastGap_)
        gaps_[std::size_t(gapIndex_)]->setFocus();
}

} // namespace zelmo
