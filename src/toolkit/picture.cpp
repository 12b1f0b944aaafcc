// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include "dispatch.h"

#include <QAccessible>
#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace zelmo {

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    speakAsBuilt(this);
}

void PictureBox::setPicture(const Picture* picture)
{
    if (picture_ == picture)
        return;
    const QString before = meaning();
    picture_ = picture;
    update();
    // A hidden picture's new meaning is news to nobody: a screen reader meets the picture, named
    // by what it shows then, as it comes. Told while hidden, it would make the reader ask after
    // the node that the picture's showing replaces.
    if (meaning() != before && isVisible()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QAccessible::Role PictureBox::spokenRole() const
{
    if (clickable())
        return QAccessible::Button;
    return meaning().isEmpty() ? QAccessible::Whitespace : QAccessible::Graphic;
}

void PictureBox::click()
{
    if (click_)
        runHandler(this, click_);
}

void PictureBox::setBackground(const QColor& color)
{
    background_ = color;
    update();
}

void PictureBox::onClick(std::function<void()> handler)
{
    click_ = std::move(handler);
    setFocusPolicy(click_ ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    if (picture_ && picture_->paint)
        picture_->paint(painter, QRectF(rect()));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (click_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        runHandler(this, click_);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (click_ && rect().contains(event->position().toPoint()))
        runHandler(this, click_);
}

namespace {

class PaintedIconEngine final : public QIconEngine {
public:
    explicit PaintedIconEngine(Picture picture)
        : picture_(std::move(picture))
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        picture_.paint(*painter, QRectF(rect));
        painter->restore();
    }
    // The picture is drawn once for each size: the window system asks for the same sizes each
    // time a window with the icon is created.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        for (const QImage& drawn : std::as_const(drawn_)) {
            if (drawn.size() == size)
                return QPixmap::fromImage(drawn);
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        drawn_.append(image);
        return QPixmap::fromImage(image);
    }
    QIconEngine* clone() const override { return new PaintedIconEngine(picture_); }

private:
    Picture picture_;
    QList<QImage> drawn_;
};

} // namespace

QIcon paintedIcon(const Picture& picture) { return QIcon(new PaintedIconEngine(picture)); }

} // namespace zelmo
