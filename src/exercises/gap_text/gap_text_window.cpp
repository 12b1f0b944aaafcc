// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gap_text_window.h"

#include "accent_keys.h"
#include "accessible.h"
#include "controls.h"
#include "gap_field.h"
#include "gap_rules.h"
#include "gap_texts.h"
#include "shared.h"
#include "spoken_controls.h"
#include "spoken_description.h"
#include "spoken_language.h"
#include "textbox.h"
#include "units.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace zelmo::gap_text {

using namespace Qt::StringLiterals;

namespace {

QFont textFont() { return historicFont(u"Times New Roman"_s, 12); }

// The material stores no height for a piece or gap; they all take gapTextBoxHeight.
QRect placeOf(const TextPlace& place)
{
    return twips(place.left, place.top, place.width, gapTextBoxHeight);
}

// A line of width 3 from one point to another, horizontal or vertical, in twips.
void makeLine(QWidget* parent, const QString& name, QPoint from, QPoint to)
{
    auto* line = new RoledFrame(QAccessible::Whitespace, parent); // a decoration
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
}

} // namespace

ExerciseLayout gapWindowLayout(const GapWindowFrame& own)
{
    return {
        .frame = own.frame,
        .font = historicFont(u"MS Sans Serif"_s, 12),
        .start = {u"Command1"_s, twips(0, 0, 1095, 495)},
        .solution = {u"Command4"_s, twips(1080, 0, 1095, 495)},
        .solutionCaption = solutionCaption(),
        .help = {u"Command9"_s, twips(2160, 0, 1095, 495)},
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
                   .description = legendDescription()},
        .words = {.complete = texts::completed(),
                  .completeStyle = MessageStyle::Critical,
                  .completeBeeps = false,
                  .solutionStyle = MessageStyle::Exclamation},
        .nextBeforeMessage = own.nextBeforeMessage,
    };
}

GapTextWindow::GapTextWindow(const Exercise& exercise, const GapWindowData& data)
    : ExerciseWindow(exercise, data.layout)
    , run_(data.material)
    , look_(data.look)
{
    const GapWindowLook& look = data.look;
    const GapMaterial& material = data.material;
    QWidget* area = client();

    // Start opens gap 1: its access key leaves the focus where it is, so that the focus does not
    // leave the gap only to come back, which a screen reader hears as a move or not at all.
    pressInPlaceByAccessKey(startButton());
    onClick(startButton(), [this] { presentStep(run_.start()); });
    onClick(solutionButton(), [this] { presentStep(run_.solution()); });
    onClick(helpButton(), [this] { presentStep(run_.help()); });

    taskLabel_ = makeLabel(area, u"Label2"_s, QString(), twips(240, 600, 5175, 375), font(),
                           {.foreColor = 0x00000000, .backColor = 0x00F0F0F0, .transparent = true});
    subjectList_ =
        makeDropDown(area, u"Combo1"_s, texts::subjectList(), look.comboPlace, font(), 0x0000C000);
    onChoose(subjectList_, [this] {
        const QString item = subjectList_->currentText();
        presentStep(run_.chooseSubject(item),
                    texts::subjectAndBeginning(item, accessKeyOf(startCaption()), pressesToList()));
    });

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
        // The text around the gaps is material: read and reviewed, never typed into. It has no
        // name: a screen reader reads its text, which a name would say again.
        box->setLocked(true);
        speakWhollyIn(box, materialLanguage);
        pieces_.push_back(box);
    }
    for (std::size_t i = 0; i < material.gaps.size(); ++i) {
        auto* gap = new TextBox(area, u"Text1(%1)"_s.arg(i), placeOf(material.gaps[i]), textFont());
        gap->setBorder(true);
        gap->setTextAlignment(Qt::AlignHCenter);
        gap->setForeColor(Qt::black);
        gap->setBackColor(vbColor(look.gapBackColor));
        gap->setText(material.baseForms.value(qsizetype(i)));
        speakTextIn(gap, materialLanguage);
        const int index = int(i);
        gap->onGotFocus([this, index] { presentStep(run_.gapEntered(index, currentGapText())); });
        gap->onClick([this] { run_.gapClickedAt(); });
        gap->onKeyDown([this](int, Qt::KeyboardModifiers) { run_.keyDownInGap(); });
        gap->onKeyPress([](char16_t& keyAscii) { mapAccentKey(keyAscii); });
        gaps_.push_back(gap);
    }

    nameGaps();

    nextButton_ = makeButton(area, u"Command2"_s, nextCaption(), look.nextPlace, buttonFont());
    nextButton_->setEnabled(false);
    setDefaultButton(nextButton_);
    onClick(nextButton_, [this] { presentStep(run_.next(currentGapText())); });
    setNextButton(nextButton_);

    orderTabs();
}

void GapTextWindow::orderTabs()
{
    // The gaps come first, so that gap i is stop i; then the buttons, the pieces and the list.
    std::vector<QWidget*> chain(gaps_.begin(), gaps_.end());
    chain.insert(chain.end(), {startButton(), solutionButton()});
    chain.insert(chain.end(), goToButtons().begin(), goToButtons().end());
    chain.insert(chain.end(), {exitButton(), nextButton_, helpButton(), charButton()});
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (int(i) == look_.piecesBeforeList)
            chain.push_back(subjectList_);
        chain.push_back(pieces_[i]);
    }
    if (int(pieces_.size()) <= look_.piecesBeforeList)
        chain.push_back(subjectList_);
    setTabChain(chain);
}

void GapTextWindow::load()
{
    ExerciseWindow::load();
    for (const GapSubject& subject : run_.material().subjects)
        subjectList_->addItem(subject.item);
    subjectList_->setCurrentIndex(run_.material().firstSubject);
    taskLabel_->setText(texts::task(number()));
    // Locked, but in their stored colours and with their stored verbs.
    for (TextBox* gap : gaps_)
        gap->setLocked(true);
    presentStep(run_.load());
    // The focus comes to gap 1 as the window shows: it says who the text is about and how to
    // begin.
    say(texts::subjectAndBeginning(subjectList_->currentText(), accessKeyOf(startCaption()),
                                   pressesToList()),
        BelongsTo::arrivalAt(gaps_.front()));
}

int GapTextWindow::pressesToList() const
{
    // Gap 1 is the first stop; Shift+Tab goes back from it through the pieces after the list.
    return 1 + std::max(0, int(pieces_.size()) - look_.piecesBeforeList);
}

void GapTextWindow::presentFocusMove(const OutcomeCore& step)
{
    // What the gaps say is brought up to date around the move, as for every step.
    GapTextOutcome move;
    static_cast<OutcomeCore&>(move) = step;
    presentStep(move);
}

ExerciseWindow::AnswerPlace GapTextWindow::answerPlace() const
{
    const int gap = run_.openGap();
    if (gap < 0)
        return {};
    return {focusOnly<OutcomeCore>(Focus::Entry, gap), texts::gapPlace(gap)};
}

QWidget* GapTextWindow::entryControl(int entry) const { return gapAt(entry); }

void GapTextWindow::focusEntry(int entry, bool afresh)
{
    Q_UNUSED(afresh); // the gap that gets the focus always comes from another control
    if (TextBox* gap = gapAt(entry))
        gap->setFocus();
}

// Returns null for an index outside the gaps, such as -1, so the run's indexes can be passed in
// unchecked; callers test the result.
TextBox* GapTextWindow::gapAt(int index) const
{
    return index >= 0 && std::size_t(index) < gaps_.size() ? gaps_[std::size_t(index)] : nullptr;
}

QString GapTextWindow::currentGapText() const
{
    const TextBox* gap = gapAt(run_.gapIndex());
    return gap ? gap->text() : QString();
}

void GapTextWindow::presentStep(const GapTextOutcome& step, QString words)
{
    if (words.isEmpty())
        words = wordsOf(step);
    // The stages after the box hold copies: they run once it has closed.
    present(step, {.underMessage =
                       [&] {
                           showPiecesAndGaps(step);
                           say(words, BelongsTo::step(acceptedIn(step)));
                       },
                   .comingOn = [this] { describeControls(); },
                   .goingOff =
                       [this, step] {
                           describeControls();
                           sayOpenedGap(step);
                       }});
}

TextBox* GapTextWindow::acceptedIn(const GapTextOutcome& step) const
{
    for (const GapTextOutcome::GapChange& change : step.gaps)
        if (change.look == GapTextOutcome::Look::Solved)
            return gapAt(change.gap);
    return nullptr;
}

void GapTextWindow::showPiecesAndGaps(const GapTextOutcome& step)
{
    for (const PieceText& written : step.pieces)
        if (written.piece >= 0 && std::size_t(written.piece) < pieces_.size())
            pieces_[std::size_t(written.piece)]->setText(written.text);
    if (!step.pieces.empty())
        nameGaps();
    for (const GapTextOutcome::GapChange& change : step.gaps)
        showGap(change);
}

QString GapTextWindow::wordsOf(const GapTextOutcome& step) const
{
    const QStringList& forms = run_.expectedForm();
    QStringList words;
    for (const GapTextOutcome::GapChange& change : step.gaps)
        if (change.look == GapTextOutcome::Look::Solved)
            words << texts::gapRight(change.gap, forms.value(change.gap));
    if (step.alreadyRight)
        words << texts::gapAlreadyRight(*step.alreadyRight, forms.value(*step.alreadyRight));
    return words.join(u' ');
}

void GapTextWindow::describeControls()
{
    for (TextBox* gap : gaps_)
        describe(gap, descriptionOf(gap));
    describe(startButton(), descriptionOf(startButton()));
}

QString GapTextWindow::descriptionOf(const QWidget* control) const
{
    const auto at = std::find(gaps_.begin(), gaps_.end(), control);
    if (at == gaps_.end())
        return {};
    switch (run_.lookOf(int(at - gaps_.begin()))) {
    case GapTextOutcome::Look::Waiting:
        return texts::notStarted();
    case GapTextOutcome::Look::Solved:
        return texts::right();
    case GapTextOutcome::Look::Open:
        break;
    }
    return {};
}

void GapTextWindow::sayOpenedGap(const GapTextOutcome& step)
{
    if (step.focus != Focus::Entry)
        return;
    TextBox* gap = gapAt(step.entry);
    const bool opened = std::any_of(
        step.gaps.begin(), step.gaps.end(), [&step](const GapTextOutcome::GapChange& change) {
            return change.gap == step.entry && change.look == GapTextOutcome::Look::Open;
        });
    // Start opens the gaps and gives the focus to the first, which says it is open; where the
    // focus stays in it (Start pressed by its access key from there), the words are announced.
    if (gap && opened)
        say(texts::gapOpened(gap->accessibleName(), gap->text()), BelongsTo::ownWordsOf(gap));
}

void GapTextWindow::nameGaps()
{
    const GapNameWords names = texts::gapNameWords();
    QStringList texts;
    for (const TextBox* piece : pieces_)
        texts << piece->text();
    for (std::size_t i = 0; i < gaps_.size(); ++i)
        gaps_[i]->setAccessibleName(gapName(run_.material(), texts, int(i), names));
}

void GapTextWindow::showGap(const GapTextOutcome::GapChange& change)
{
    TextBox* shown = gapAt(change.gap);
    if (!shown)
        return;
    TextBox& gap = *shown;
    if (change.text)
        gap.setText(*change.text);
    if (change.look) {
        switch (*change.look) {
        case GapTextOutcome::Look::Open:
            if (gap.locked())
                toggleGap(gap);
            break;
        case GapTextOutcome::Look::Solved:
            if (!gap.locked())
                toggleGap(gap);
            break;
        case GapTextOutcome::Look::Waiting:
            gap.setLocked(true);
            toggleGap(gap);      // opens it in the open colours ...
            gap.setLocked(true); // ... which it keeps while locked again
            break;
        }
    }
    if (change.caretToEnd)
        gap.moveCaretToEnd();
}

} // namespace zelmo::gap_text
