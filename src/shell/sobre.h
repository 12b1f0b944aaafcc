// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "form.h"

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

    QPushButton* okButton_;
    PictureBox* animationPicture_;   // the frame of the animation shown
    PictureBox* informationPicture_; // the small picture behind which the information is
    std::array<PictureBox*, 3> framePictures_{}; // the frames of the animation, hidden
    QTimer* splashTimer_;                        // the splash's 800 ms
    // The animation of the book picture, a step every 700 ms, runs on the shared animation clock.
};

} // namespace zelmo
