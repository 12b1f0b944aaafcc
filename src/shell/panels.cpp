// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels.h"

#include "pictures.h"
#include "toolkit/accessible.h"
#include "toolkit/animation_clock.h"
#include "toolkit/controls.h"
#include "toolkit/units.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace zelmo {

Panel3D::Panel3D(QWidget* parent, const QString& name, const QString& caption,
                 const QRect& geometry, const QFont& font, quint32 foreColor, quint32 backColor)
    : QFrame(parent)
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
    label_->setVisible(!caption.isEmpty());
    // The panel only groups: its caption is spoken by the caption label.
    speakWithRole(this, QAccessible::Grouping);
}

AniButton::AniButton(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& geometry, const QFont& font, quint32 backColor, int firstFrame)
    : QPushButton(caption, parent)
    , frame_(firstFrame)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(font);
    setAutoDefault(false);
    setButtonColor(this, vbColor(backColor));
    useAccessKeyRule(this);
    AnimationClock::instance().start(this, 400, [this] {
        frame_ = (frame_ + 1) % buttonFrameCount;
        update();
    });
}

void AniButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect inside = rect().adjusted(4, 4, -4, -4);
    const int side = inside.height();
    const QRect pictureArea(inside.left(), inside.top(), side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    buttonFrame(frame_).paint(painter, QRectF(pictureArea));
    const QRect captionArea(pictureArea.right() + 2, inside.top(), inside.width() - side - 2, side);
    style()->drawItemText(&painter, captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
}

} // namespace zelmo
