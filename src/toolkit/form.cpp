// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "accessible.h"
#include "event_rules.h"
#include "shown_controls.h"
#include "units.h"
#include "window_system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>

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

QPointer<Form>& lastActive()
{
    static QPointer<Form> form;
    return form;
}

// The frame the window manager put around a window of each kind of border, once one was shown:
// the frame the next window of that kind will get.
QHash<Form::Border, QMargins>& framesSeen()
{
    static QHash<Form::Border, QMargins> frames;
    return frames;
}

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
    , client_(new ShownChildrenPane(this))
{
    // Qt may have made a plain interface for the pane while it was being built.
    speakAsBuilt(client_);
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
    }
    raise();
    if (takesFocus(this))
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
    if (!fitted_)
        const_cast<Form*>(this)->fitToControls();
    const QMargins frame = expectedFrame();
    return size().grownBy(frame);
}

bool Form::event(QEvent* event)
{
    const bool done = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (takesFocus(this))
            lastActive() = this;
        noteFrame();
        break;
    default:
        break;
    }
    return done;
}

void Form::noteFrame()
{
    const std::optional<QMargins> frame = shownFrame();
    // A maximised window's frame is no frame of a window of its kind at its own size.
    if (!frame || frame_.maximised)
        return;
    framesSeen().insert(frame_.border, *frame);
    // Centred before the window manager had framed it: once more, where the frame it got differs
    // from the one it was centred with.
    if (centreWhenFramed_) {
        centreWhenFramed_ = false;
        if (*frame != centredWith_)
            centerForm(this);
    }
}

std::optional<QMargins> Form::shownFrame() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (!isVisible() || outer == inner)
        return std::nullopt;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

std::optional<QMargins> Form::knownFrame() const
{
    if (const std::optional<QMargins> shown = shownFrame())
        return shown;
    if (const auto seen = framesSeen().constFind(frame_.border); seen != framesSeen().cend())
        return *seen;
    return std::nullopt;
}

QMargins Form::expectedFrame() const
{
    if (const std::optional<QMargins> known = knownFrame())
        return *known;
    if (frame_.border == Border::None)
        return {};
    // Before any window has been framed, reckon with a usual frame.
    const int border = borderWidth(frame_.border);
    return {border, border + storedCaptionHeight + 6, border, border};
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
    const QPoint framePlace(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
    window->keepCentred();
    // Qt places a created window that the window manager has not framed yet by its inner corner,
    // one not created yet and one framed by its frame's. Where no frame is known (no window
    // manager has framed a window of its kind yet, or there is none) the frame's corner serves.
    const bool placedByInside = window->testAttribute(Qt::WA_WState_Created) &&
                                window->frameGeometry() == window->geometry();
    const std::optional<QMargins> frame = window->knownFrame();
    window->move(placedByInside && frame ? framePlace + QPoint(frame->left(), frame->top())
                                         : framePlace);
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

bool takesFocus(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return !(handle ? handle->flags() : window->windowFlags())
                .testFlag(Qt::WindowDoesNotAcceptFocus);
}

QWidget* windowInFront()
{
    if (QWidget* box = QApplication::activeModalWidget())
        return box;
    if (Form* last = lastActive(); last && last->isVisible() && !last->unloading())
        return last;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(window);
        if (form && form->isVisible() && !form->unloading() && takesFocus(form))
            return form;
    }
    return nullptr;
}

Form* formOf(const QWidget* widget)
{
    return widget ? qobject_cast<Form*>(widget->window()) : nullptr;
}

} // namespace zelmo
