// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "spoken_controls.h"
#include "window_system.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <memory>

// The two special controls of the menu and the about box: a bevelled panel with a caption, and a
// push button that shows its caption beside an animated picture.
namespace zelmo {

// The panel only groups: its caption is spoken by the caption label.
class Panel3D : public RoledFrame {
    Q_OBJECT

public:
    Panel3D(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
            const QFont& font, quint32 foreColor, quint32 backColor);

private:
    QLabel* label_;
};

class AniButton : public QPushButton {
    Q_OBJECT

public:
    AniButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
              const QFont& font, quint32 backColor, int firstFrame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pictureArea() const;
    void paintFace(QPainter& painter, const QStyleOptionButton& option, int frame);
    // Hands the frames, as painted on the button in its present look, to the window system.
    void showFramesByWindowSystem(const QStyleOptionButton& option);

    int frame_;
    // The frames shown by the window system; null where it cannot show them.
    std::unique_ptr<WindowSystemFrames> frames_;
    // What the frames handed to the window system were painted with.
    struct Look {
        QStyle::State state;
        qint64 palette = 0;
        QString font;
        QString caption;
        QSize size;
        bool operator==(const Look&) const = default;
    };
    Look framesLook_;
};

} // namespace zelmo
