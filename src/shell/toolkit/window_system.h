// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// What goes through the window system: keeping a window above the others, whether
// other windows cover it, and letting the window system paint a flat window.
namespace zelmo {

// Makes the window topmost or releases it, without moving, resizing or hiding it.
void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);

// Whether other windows cover the whole of the window, as far as the window system tells (on X11
// through visibility notifications; elsewhere a window never counts as covered). The handler runs
// when that changes for a window.
bool isCovered(const QWidget* window);
void onCoveredChanged(std::function<void(QWidget* window)> handler);
// Asks the window system to tell when the window (created now if need be) is covered.
void watchCovered(QWidget* window);

// Lets the window system fill the window with one colour (on X11 the window's background pixel)
// and keeps the program from painting it, so that no buffer of the window's size is kept in the
// program. Returns false where that is not available; the window then paints itself as before.
bool paintByWindowSystem(QWidget* window, const QColor& color);

// The frames of an animated picture, shown over a place of a widget by the window system itself,
// so that a step costs the program neither painting nor a round trip to the server. On X11 each
// frame is a pixmap on the server and the place is a child window of the widget's window that
// takes no input and shows the current frame as its background. Where that is not available
// (offscreen, Wayland) nothing is shown and setFrames/show return false: the widget paints its
// frames itself as before.
class WindowSystemFrames final : public QObject {
public:
    explicit WindowSystemFrames(QWidget* host);
    ~WindowSystemFrames() override;

    // The frames (of one size, in device pixels, as painted on screen) and where in the host they
    // are shown (in the host's coordinates). Returns false if the window system cannot show them.
    bool setFrames(const std::vector<QImage>& frames, const QRect& place);
    // Moves the place (when the host has moved within its window) without changing the frames.
    void setPlace(const QRect& place);
    // Shows frame `index` of those set; false when no frames are shown by the window system.
    bool show(int index);
    // Whether frames are shown by the window system.
    bool active() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the frames' window is there, in the host's present window.
    bool current();
    struct Native;
    QWidget* host_;
    std::unique_ptr<Native> native_;
};

} // namespace zelmo
