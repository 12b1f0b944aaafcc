// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The two special controls of the menu and the about box: a bevelled panel with a caption, and a
// push button that shows its caption beside an animated picture.
namespace zelmo {

class Panel3D : public QFrame {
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
    int frame_;
};

} // namespace zelmo
