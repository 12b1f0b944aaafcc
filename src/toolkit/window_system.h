// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// What goes through the window system: keeping a window above the others, whether a window is out
// of sight, and letting the window system paint a flat window or the frames of an animated
// picture, so that the program neither paints nor keeps them. The program is built with an
// implementation for each window system it can show windows on (X11 through xcb where it is built
// with libxcb, plain Qt for every other platform, Wayland and offscreen among them); the one for
// the platform the application runs on answers.
namespace zelmo {

// Makes the window topmost or releases it, without moving, resizing or hiding it.
void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);

// The frames of an animated picture, shown by the window system over a place of a widget (the
// host), so that a step costs the program neither painting nor a round trip to the server.
class WindowSystemFrames {
public:
    virtual ~WindowSystemFrames() = default;

    // What draws frame `frame` of the host: the host's whole face, in its own coordinates, as its
    // paintEvent draws it.
    using Painter = std::function<void(QPainter& painter, int frame)>;
    // Paints `count` frames and shows them over `place` (in the host's coordinates), at the
    // window's device pixel ratio and exactly as the host would show them. False where the window
    // system cannot: nothing is shown, and the host paints its frames itself.
    virtual bool setFrames(int count, const QRect& place, const Painter& paint) = 0;
    // Shows frame `frame`; false when no frames are shown (the host went to another window, say),
    // and the host paints the frame itself.
    virtual bool show(int frame) = 0;
    // Whether the frames set are shown, as set for the host where it is now.
    virtual bool active() const = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Whether the window is out of sight, as far as the window system tells beyond Qt's own
    // minimised and exposed states: covered whole by other windows, or hidden by the window
    // manager (on another desktop, say). Elsewhere a window is never out of sight.
    virtual bool isOutOfSight(const QWidget* window) const = 0;
    // Asks the window system to tell when that changes for the window (created now if need be).
    virtual void watchSight(QWidget* window) = 0;
    // The handler runs for a window whose sight changed.
    void onSightChanged(std::function<void(QWidget* window)> handler);

    // Lets the window system fill the window with one colour and keeps the program from painting
    // it, so that no buffer of the window's size is kept in the program. False where that is not
    // available; the window then paints itself as before.
    virtual bool paintFlat(QWidget* window, const QColor& color) = 0;

    // Frames for an animated picture on `host`, or null where the window system cannot show them.
    virtual std::unique_ptr<WindowSystemFrames> framesFor(QWidget* host) = 0;

    // Keeps the keyboard focus off a window that is never a place to type into: when the window
    // manager offers it the focus (as it does when the window that had the focus goes), the
    // window that `instead` names is activated in its place; while that names none, the window
    // takes the focus itself. Nothing changes where the window system offers no focus.
    virtual void passFocusOn(QWidget* window, std::function<QWidget*()> instead) = 0;

protected:
    void sightChanged(QWidget* window) const;

private:
    std::vector<std::function<void(QWidget*)>> sightHandlers_;
};

// The window system the application runs on.
WindowSystem& windowSystem();

// Whether no part of `window` shows on `screen` past the windows stacked above it (the rectangles
// they cover, all in the screen's coordinates): a window that lies off the screen is covered too.
bool coveredWhole(const QRect& window, const QRect& screen, const std::vector<QRect>& above);

} // namespace zelmo
