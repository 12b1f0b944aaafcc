// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class QPushButton;
class QTimer;

// sobre ("about"): the about box, which is also the start-up splash.
namespace zelmo {

class PictureBox;

// The address the information message gives for remarks and suggestions.
inline const QString contactAddress = QStringLiteral("zelmo@example.org");

class Sobre : public Form {
    Q_OBJECT

public:
    Sobre();
    void load() override;
    void unloadHandler() override;

    // About mode: normal pointer, OK shown, no splash timer, and what the box shows described
    // to a screen reader.
    void enterAboutMode();

    // What the box shows, in words, as a screen reader is told it.
    static QString spokenText();

    // The text of the information message behind the small picture.
    static QString informationText();

private:
    void animate();

    QPushButton* command1_; // OK
    PictureBox* image1_;    // the visible animation frame
    PictureBox* image2_;    // the small information picture
    PictureBox* image3_;
    PictureBox* image4_;
    PictureBox* image5_;
    QTimer* timer1_; // splash: 800 ms
    // Timer2, the animation of Image1 every 700 ms, runs on the shared animation clock.
};

} // namespace zelmo
