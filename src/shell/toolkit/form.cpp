// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "event_rules.h"
#include "units.h"
#include "window_system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace zelmo {
namespace {

// What the stored outer size spent on decoration, in pixels, on the desktop the windows were
// drawn for: the frame on each side, the caption and one row of menu bar.
int borderWidth(Form::Border border)
{
    switch (border) {
    case Form::Border::None:
        return 0;
    case Form::Border::FixedSingle:
        return 3;
    case Form::Border::Sizable:
        break;
    }
    return 4;
}
constexpr int storedCaptionHeight = 18;
constexpr int storedMenuHeight = 19;
constexpr int controlMargin = 8; // room kept beyond the right and bottom edges of the controls

Qt::WindowFlags flagsFor(const Form::Frame& frame)
{
    Qt::WindowFlags flags = frame.inTaskBar ? Qt::Window : Qt::Tool;
    if (frame.border == Form::Border::None)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame.border == Form::Border::Sizable && frame.controlBox)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

} // namespace

Form::Form(const QString& name, const Frame& frame)
    : QMainWindow(nullptr, flagsFor(frame))
    , frame_(frame)
    , client_(new QWidget(this))
{
    followEventRules(this);
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setObjectName(name + QStringLiteral("_client"));
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, vbColor(frame.backColor));
    client_->setPalette(palette);
    setCentralWidget(client_);
}

void Form::setDefaultButton(QPushButton* button) { setDefaultButtonOf(this, button); }

QPushButton* Form::defaultButton() const { return defaultButtonOf(this); }

void Form::fitToControls()
{
    if (fitted_)
        return;
    fitted_ = true;
    if (frame_.maximised)
        return;
    const int border = borderWidth(frame_.border);
    const bool hasMenu = menuWidget() != nullptr;
    int width = px(frame_.widthTwips) - 2 * border;
    int height = px(frame_.heightTwips) - 2 * border;
    if (frame_.border != Border::None)
        height -= storedCaptionHeight;
    if (hasMenu)
        height -= storedMenuHeight;
    // The stored sizes cut some controls short; every control is shown whole.
    for (const QObject* child : client_->children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child)) {
            width = std::max(width, widget->geometry().right() + 1 + controlMargin);
            height = std::max(height, widget->geometry().bottom() + 1 + controlMargin);
        }
    }
    client_->setMinimumSize(width, height);
    const int menuHeight = hasMenu ? menuWidget()->heightForWidth(width) : 0;
    const QSize size(
        width, height + std::max(menuHeight, hasMenu ? menuWidget()->sizeHint().height() : 0));
    if (frame_.border == Border::Sizable)
        resize(size);
    else
        setFixedSize(size);
}

void Form::prepareToShow()
{
    fitToControls();
    ensurePolished();
    for (QWidget* control : findChildren<QWidget*>())
        control->ensurePolished();
    if (QLayout* frame = layout())
        frame->activate();
    winId();
    // Drawn once off screen, so that the faces are loaded and their glyphs rendered before the
    // first real paint needs them; a window that the window system fills has nothing to draw.
    if (updatesEnabled()) {
        QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
        render(&scratch);
    }
}

void Form::showWindow()
{
    fitToControls();
    if (!isVisible()) {
        if (frame_.maximised)
            showMaximized();
        else
            show();
        if (centreWhenFramed_ && frameGeometry().size() != size()) {
            centreWhenFramed_ = false;
            centerForm(this);
        }
    }
    raise();
    activateWindow();
    // A window that comes up while a message box is open stays behind the box, which keeps the
    // keyboard until it is answered.
    if (QWidget* box = QApplication::activeModalWidget(); box && box != this) {
        if (isTopmost(this))
            setTopmost(box, true);
        box->raise();
        box->activateWindow();
    }
}

QSize Form::outerSize() const
{
    const QRect outer = frameGeometry();
    if (isVisible() && outer.size() != size())
        return outer.size();
    if (!fitted_)
        const_cast<Form*>(this)->fitToControls();
    const QSize inner = size();
    if (frame_.border == Border::None)
        return inner;
    // Before the window manager has framed it, reckon with a usual frame.
    const int border = borderWidth(frame_.border);
    return {inner.width() + 2 * border, inner.height() + 2 * border + storedCaptionHeight + 6};
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    event->ignore();
    if ((frame_.controlBox || frame_.border == Border::None) && closeBox_)
        closeBox_();
}

void centerForm(Form* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->outerSize();
    window->keepCentred();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(Form* window, std::function<void()> work)
        : QObject(window)
        , window_(window)
        , work_(std::move(work))
    {
        window->client()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            watched->removeEventFilter(this);
            // The rest of the window is painted and flushed after this event.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!window_->unloading())
                        work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Form* window_;
    std::function<void()> work_;
    bool painted_ = false;
};

} // namespace

void afterFirstPaint(Form* window, std::function<void()> work)
{
    new FirstPaintWatch(window, std::move(work));
}

Form* formOf(const QWidget* widget)
{
    return widget ? qobject_cast<Form*>(widget->window()) : nullptr;
}

} // namespace zelmo
