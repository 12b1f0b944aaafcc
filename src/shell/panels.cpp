// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels.h"

#include "animation_clock.h"
#include "controls.h"
#include "pictures.h"
#include "units.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace zelmo {

// Draws the raised caption panel and the animated picture button. A clock advances the button's
// frame number, and the new frame is either shown by the window system or painted by Qt after
// update(). paintEvent draws the current frame and then hands the window system a full set of
// frames if the button's look has changed. Both routes draw through paintFace, so their pictures
// match.
Panel3D::Panel3D(QWidget* parent, const QString& name, const QString& caption,
                 const QRect& geometry, const QFont& font, quint32 foreColor, quint32 backColor)
    : RoledFrame(QAccessible::Grouping, parent)
    , label_(new QLabel(caption, this))
{
    setObjectName(name);
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, vbColor(backColor));
    setPalette(colors);
    setAutoFillBackground(true);
    label_->setObjectName(name + QStringLiteral("_caption"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setFont(font);
    setLabelColors(label_, foreColor, backColor, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label_);
    // An empty caption hides the label, leaving a bare panel.
    label_->setVisible(!caption.isEmpty());
}

AniButton::AniButton(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& geometry, const QFont& font, quint32 backColor, int firstFrame)
    : QPushButton(caption, parent)
    , frame_(firstFrame % buttonFrameCount) // a fifth button starts again at the first frame
    , frames_(windowSystem().framesFor(this))
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
    setAutoDefault(false);
    setButtonColor(this, vbColor(backColor));
    useAccessKeyRule(this);
    AnimationClock::instance().start(this, 400, [this] {
        // The remainder wraps the last frame back to 0, keeping frame_ within the frame count.
        frame_ = (frame_ + 1) % buttonFrameCount;
        // Where the window system shows the frames, the button needs no painting for a step.
        if (!frames_ || !frames_->show(frame_))
            update();
    });
}

QRect AniButton::pictureArea() const
{
    // The picture is a square as high as the face inside a 4 pixel margin. A 100 by 40 button has
    // an inside of 92 by 32, so the picture is 32 by 32 at (4, 4).
    const QRect inside = rect().adjusted(4, 4, -4, -4);
    return {inside.left(), inside.top(), inside.height(), inside.height()};
}

void AniButton::paintFace(QPainter& painter, const QStyleOptionButton& option, int frame)
{
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    const QRect inside = rect().adjusted(4, 4, -4, -4);
    const QRect picture = pictureArea();
    painter.setRenderHint(QPainter::Antialiasing);
    buttonFrame(frame).paint(painter, QRectF(picture));
    // QRect::right() is the last pixel inside, so in a 100 by 40 button the picture ends at 35 and
    // the caption starts at 37, 58 pixels wide.
    const QRect captionArea(picture.right() + 2, inside.top(), inside.width() - picture.width() - 2,
                            picture.height());
    style()->drawItemText(&painter, captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
}

void AniButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the bare button; paintFace puts the caption beside the picture itself,
    // and leaving the text here would draw it twice.
    option.text.clear();
    {
        // The block ends the painter on the widget before the frames are handed over.
        QStylePainter painter(this);
        paintFace(painter, option, frame_);
    }
    showFramesByWindowSystem(option);
}

void AniButton::showFramesByWindowSystem(const QStyleOptionButton& option)
{
    if (!frames_)
        return;
    // Whatever alters the drawn face goes into the key: state, palette, font, text and size. While
    // it is unchanged, the frames already handed over stay valid and only the current one is
    // chosen.
    const Look look{option.state, palette().cacheKey(), font().key(), text(), size()};
    if (frames_->active() && look == framesLook_) {
        frames_->show(frame_);
        return;
    }
    const bool shown = frames_->setFrames(buttonFrameCount, pictureArea(),
                                          [this, &option](QPainter& painter, int frame) {
                                              paintFace(painter, option, frame);
                                          }) &&
                       frames_->show(frame_);
    // After a failure the stored look is reset, so that the next paint does not take the frames
    // for current and tries again.
    framesLook_ = shown ? look : Look{};
}

} // namespace zelmo
