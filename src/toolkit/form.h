// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPushButton>
#include <functional>
#include <optional>

// A window of the program: its controls sit at their stored places on the client area, it has
// load and unload handlers that the window registry runs, and it may have one default button.
namespace zelmo {

class Form : public QMainWindow {
    Q_OBJECT

public:
    enum class Border { None, FixedSingle, Sizable };

    struct Frame {
        int widthTwips = 0; // the stored outer size, caption and menu bar included
        int heightTwips = 0;
        Border border = Border::Sizable;
        bool controlBox = true; // system menu and close button
        bool inTaskBar = true;
        quint32 backColor = 0x00C0C0C0;
        bool maximised = false;
    };

    Form(const QString& name, const Frame& frame);

    // The area under the menu bar on which the controls are placed, in twips converted to pixels.
    QWidget* client() const { return client_; }

    virtual void load() {}
    virtual void unloadHandler() {}

    // Enter presses it wherever the focus is in this window (a focused button takes Enter itself).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;

    // What the close box does (the registry unloads the window); nothing until it is set.
    void onCloseBox(std::function<void()> handler) { closeBox_ = std::move(handler); }

    // Does ahead what the first show would: sizes the window, resolves the fonts and styles of its
    // controls and creates its native window, all hidden.
    void prepareToShow();

    // Shows the window at its stored size (the registry calls this; load handlers may too).
    void showWindow();
    // The outer size in pixels that the window occupies on screen, frame included.
    QSize outerSize() const;

    // The frame the window has or will have: the window manager's, as shown; before it is shown,
    // the one last seen on a window with the same border; none before a window manager has framed
    // one.
    std::optional<QMargins> knownFrame() const;
    // The known frame, or else a usual one.
    QMargins expectedFrame() const;

    // Centred before it was framed: centre once more when its frame is known, if that is another
    // than the one it was centred with.
    void keepCentred()
    {
        centreWhenFramed_ = !shownFrame();
        centredWith_ = expectedFrame();
    }

    bool unloading() const { return unloading_; }
    void markUnloading() { unloading_ = true; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitToControls();
    // The frame the window manager gave the window while it is shown; none before.
    std::optional<QMargins> shownFrame() const;
    void noteFrame();

    Frame frame_;
    QWidget* client_;
    std::function<void()> closeBox_;
    bool unloading_ = false;
    bool fitted_ = false;
    bool centreWhenFramed_ = false;
    QMargins centredWith_;
};

// Moves the window so that it is centred on its screen, keeping its size; a window not shown yet
// is centred once more when the window manager has framed it.
void centerForm(Form* window);

// Runs `work` once, after the window has been painted for the first time and its picture has
// gone to the screen; not at all if the window is unloaded before.
void afterFirstPaint(Form* window, std::function<void()> work);

// Whether the window ever takes the keyboard focus (WindowSystem::passFocusOn).
bool takesFocus(const QWidget* window);

// Where the keyboard belongs among the program's windows shown: an open message box, or else the
// window that was active last, or else any window shown that takes the focus; null if none.
QWidget* windowInFront();

// The window a control sits in, if it is one of the program's windows.
Form* formOf(const QWidget* widget);

} // namespace zelmo
