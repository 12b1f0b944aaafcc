// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessible.h"

#include <QIcon>
#include <QPainter>
#include <QWidget>
#include <functional>

// Pictures are drawn in code at whatever size and scale they are shown, so they stay sharp.
namespace zelmo {

struct Picture {
    std::function<void(QPainter&, const QRectF&)> paint;
    // What the picture shows, as a screen reader says it, in the interface language of the moment;
    // none for a decoration.
    std::function<QString()> meaning = {};
};

// A picture box or image: shows a picture stretched to its size, or nothing. Pictures are compared
// by identity (the same Picture object).
class PictureBox : public QWidget, public SpokenByItself {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const QString& name, const QRect& geometry);

    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture);
    void clearPicture() { setPicture(nullptr); }

    // The meaning of the picture shown, the name a screen reader speaks; empty for none.
    QString meaning() const
    {
        return picture_ && picture_->meaning ? picture_->meaning() : QString();
    }

    // A filled background (a picture box); an image has none.
    void setBackground(const QColor& color);

    // A picture that answers a click also takes the focus, and Space or Enter clicks it, so that
    // it can be used from the keyboard.
    void onClick(std::function<void()> handler);
    bool clickable() const { return bool(click_); }
    void click();

    // Spoken as a button when it answers a click; a picture without a meaning is decoration, a
    // filler that a screen reader passes over.
    QAccessible::Role spokenRole() const override;
    QString spokenName() const override { return meaning(); }
    bool pressable() const override { return clickable(); }
    void press() override { click(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const Picture* picture_ = nullptr;
    QColor background_;
    std::function<void()> click_;
};

// An icon painted by the picture at every size it is asked for, once for each size.
QIcon paintedIcon(const Picture& picture);

} // namespace zelmo
