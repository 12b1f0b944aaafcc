// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sobre.h"

#include "animation_clock.h"
#include "controls.h"
#include "fixed_windows.h"
#include "forms.h"
#include "messages.h"
#include "panels.h"
#include "picture.h"
#include "pictures.h"
#include "shared.h"
#include "units.h"
#include "window_system.h"

#include <QShortcut>

namespace zelmo {
namespace {

constexpr quint32 aboutBack = 0x00C0C0C0;
constexpr int animationIntervalMs = 700; // the book's animation, a step
const QString crlf = QStringLiteral("\r\n");

// A text of the box as it is shown and as it is said aloud.
struct AboutText {
    QString shown;
    QString said;
};

// The texts of the box, in the interface language. The title's letters are spaced for the eye;
// it is said as the word they spell.
struct AboutTexts {
    AboutText title{QStringLiteral("Z E L M O !"), QStringLiteral("Zelmo!")};
    //: Two lines of the about box, 241 px wide: the subject in Hungarian, then in the interface
    //: language ("Magyar mint idegen nyelv" stays as it is).
    AboutText language{Sobre::tr("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
                       //: The same, as a screen reader says it.
                       Sobre::tr("Magyar mint idegen nyelv, Hungarian as a foreign language.")};
    //: One line of the about box, 265 px wide. Brevanto is the name of the textbook.
    AboutText book{Sobre::tr("On the basis of the book: Brevanto  "),
                   //: The same, as a screen reader says it.
                   Sobre::tr("On the basis of the book Brevanto.")};
    //: Two lines of the about box, 97 px wide.
    AboutText credit{Sobre::tr("Exercises for\nlesson 13"),
                     //: The same, as a screen reader says it.
                     Sobre::tr("Exercises for lesson 13.")};
    //: One line of the about box, 185 px wide, before a small picture that is clicked.
    AboutText moreInformation{Sobre::tr("For more information click here:"),
                              //: The same, as a screen reader says it.
                              Sobre::tr("For more information click here.")};
};

} // namespace

Sobre::Sobre()
    : Form(aboutWindow, {.widthTwips = 5445,
                         .heightTwips = 3405,
                         .border = Border::FixedSingle,
                         .controlBox = false,
                         .inTaskBar = true,
                         .backColor = aboutBack})
{
    //: Title of the about box; the two spaces before it stand in the title bar.
    setWindowTitle(tr("  About Zelmo!"));
    const AboutTexts texts;
    setWindowIcon(zelmoIcon());
    setFont(historicFont(QStringLiteral("MS Sans Serif"), 12));
    setCursor(Qt::WaitCursor);
    QWidget* area = client();

    auto* SSPanel1 = new Panel3D(area, QStringLiteral("SSPanel1"), QString(),
                                 twips(120, 120, 5175, 3135), font(), 0, aboutBack);
    new Panel3D(SSPanel1, QStringLiteral("SSPanel2"), texts.title.shown,
                twips(1200, 480, 2655, 495), historicFont(QStringLiteral("Times New Roman"), 18), 0,
                aboutBack);
    const LabelLook plain{.foreColor = 0, .backColor = aboutBack, .transparent = true};
    LabelLook centred = plain;
    centred.alignment = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(SSPanel1, QStringLiteral("Label5"), texts.language.shown,
              // Wider than stored (3135 twips from 1080), about the same centre, so that the
              // second line fits whole in the substitute face.
              twips(840, 960, 3615, 615),
              historicFont(QStringLiteral("Times New Roman"), 12, false), centred);
    makeLabel(SSPanel1, QStringLiteral("Label1"), texts.book.shown, twips(360, 1680, 3975, 255),
              historicFont(QStringLiteral("Times New Roman"), 9, false, true), plain);
    makeLabel(SSPanel1, QStringLiteral("Label4"), texts.credit.shown, twips(360, 2040, 1455, 615),
              historicFont(QStringLiteral("Times New Roman"), 9, false), plain);
    animationPicture_ =
        new PictureBox(SSPanel1, QStringLiteral("Image1"), twips(4560, 120, 495, 495));
    makeLabel(SSPanel1, QStringLiteral("Label6"), texts.moreInformation.shown,
              twips(1920, 2760, 2775, 255),
              historicFont(QStringLiteral("Times New Roman"), 9.75, false, true), plain);
    informationPicture_ =
        new PictureBox(SSPanel1, QStringLiteral("Image2"), twips(4680, 2640, 360, 360));
    informationPicture_->setPicture(&infoPicture());
    informationPicture_->onClick([] {
        //: Title of the box behind the picture of the about box.
        msgBox(informationText(), MessageStyle::Information, tr("About Zelmo!"));
    });

    okButton_ = makeButton(area, QStringLiteral("Command1"),
                           //: Button that closes the about box, 57 px wide. Keep an access key (&),
                           //: not on g, j, p, q or y.
                           tr("&OK"), twips(360, 2760, 855, 375),
                           historicFont(QStringLiteral("MS Sans Serif"), 9.75));
    setButtonColor(okButton_, vbColor(aboutBack));
    okButton_->setVisible(false);
    okButton_->raise();
    onClick(okButton_, [this] { forms().unload(this); });
    // Escape closes the box as OK does, once OK is there to close it.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setObjectName(QStringLiteral("zelmoCloseAbout"));
    connect(close, &QShortcut::activated, okButton_, [this] {
        if (okButton_->isVisible() && okButton_->isEnabled())
            okButton_->click();
    });

    // The three frames of the animation, kept in hidden pictures as stored. They are never
    // shown, so they sit beside the client area, which is sized to what the box shows.
    static_assert(aboutFrameCount == std::tuple_size_v<decltype(framePictures_)>);
    for (int frame = 0; frame < aboutFrameCount; ++frame) {
        PictureBox* stored = new PictureBox(this, QStringLiteral("Image%1").arg(frame + 3),
                                            twips(240 + 720 * frame, 3000, 615, 495));
        stored->setPicture(&aboutFrame(frame));
        stored->setVisible(false);
        framePictures_[std::size_t(frame)] = stored;
    }

    splashTimer_ = makeTimer(this, QStringLiteral("Timer1"), 800);
    onTick(splashTimer_, [this] {
        splashTimer_->stop();
        forms().handOver(this, menuWindow);
    });
}

void Sobre::load()
{
    centerForm(this);
    setTopmost(this, true);
    animationPicture_->setPicture(framePictures_[0]->picture());
    // OK is there from the first in the about box, and comes only after the splash: shown with
    // the window, a screen reader meets it as the window appears.
    okButton_->setVisible(shared().splashDone);
    showWindow();
    AnimationClock::instance().start(animationPicture_, animationIntervalMs, [this] { animate(); });
    if (!shared().splashDone) {
        setCursor(Qt::WaitCursor);
        informationPicture_->unsetCursor(); // the hourglass over the whole window
        splashTimer_->start();
        // While the splash is up, the background and the menu are built, hidden, so that the
        // timer has only to load and show them.
        afterFirstPaint(this, [] {
            forms().prepare(backgroundWindow);
            forms().prepare(menuWindow);
        });
    } else {
        unsetCursor();
        informationPicture_->setCursor(Qt::PointingHandCursor);
        splashTimer_->stop();
    }
}

void Sobre::unloadHandler()
{
    splashTimer_->stop();
    AnimationClock::instance().stop(animationPicture_);
    shared().splashDone = true;
}

void Sobre::enterAboutMode()
{
    splashTimer_->stop();
    unsetCursor();
    informationPicture_->setCursor(Qt::PointingHandCursor);
    okButton_->setEnabled(true);
    okButton_->setVisible(true);
    okButton_->setFocus();
    // The box's caption stays its name; what it shows is its description, which a screen reader
    // reads as the box comes up.
    setAccessibleDescription(spokenText());
}

QString Sobre::spokenText()
{
    const AboutTexts texts;
    QStringList said;
    for (const AboutText* text :
         {&texts.title, &texts.language, &texts.book, &texts.credit, &texts.moreInformation})
        said << text->said;
    return said.join(QLatin1Char(' '));
}

void Sobre::animate()
{
    const Picture* shown = animationPicture_->picture();
    if (shown == framePictures_[0]->picture())
        animationPicture_->setPicture(framePictures_[1]->picture());
    else if (shown == framePictures_[1]->picture())
        animationPicture_->setPicture(framePictures_[2]->picture());
    else if (shown == framePictures_[2]->picture())
        animationPicture_->setPicture(framePictures_[0]->picture());
}

QString Sobre::informationText()
{
    //: First paragraph of the information box. Brevanto is the name of the textbook.
    const QString origin = tr("This program is the first (trial) version of a component of a "
                              "multimedia software package being developed on the basis of the "
                              "textbook Brevanto, a textbook of Hungarian for foreigners.");
    //: Second paragraph of the information box.
    const QString offer = tr("It offers four exercises on the verb and the direct object for "
                             "lesson 13 of the textbook.");
    //: Last paragraph of the information box; the e-mail address follows on a line of its own.
    //: The English keeps its "us" and "me" and the two spaces at its end as they were first
    //: written; a translation speaks for one side and needs no spaces.
    const QString contact = tr("If you have any remark or suggestion, or you just want to let us "
                               "know you are using the program, please contact me:  ");
    // Each paragraph is indented by five spaces; the address stands alone on the last line.
    const QString indent(5, QLatin1Char(' '));
    return indent + origin + crlf + crlf + indent + offer + crlf + crlf + indent + contact + crlf +
           QString(49, QLatin1Char(' ')) + contactAddress;
}

} // namespace zelmo
