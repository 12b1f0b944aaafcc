// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#if ZELMO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif
#if ZELMO_HAVE_XCB_SHAPE
#include <xcb/shape.h>
#endif

namespace zelmo {

void setTopmost(QWidget* window, bool topmost)
{
    // Changing the flag through QWidget would hide the window; the QWindow changes it in place,
    // and on X11 this becomes the _NET_WM_STATE_ABOVE state of the window. A window that has no
    // native window yet takes the flag when it is created: changing it on a native window that
    // is not shown yet makes Qt's X11 backend destroy and create that window again at its show.
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

bool isTopmost(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle())
        return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

namespace {

std::vector<std::function<void(QWidget*)>>& coveredHandlers()
{
    static std::vector<std::function<void(QWidget*)>> handlers;
    return handlers;
}

#if ZELMO_HAVE_XCB

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X window that the widget's window has now. QWidget::winId() can be one that is gone: it
// is not told when the QWindow's platform window is made again.
xcb_window_t hostWindow(const QWidget* widget)
{
    const QWindow* handle = widget->window()->windowHandle();
    return handle && handle->handle() ? xcb_window_t(handle->winId()) : 0;
}

// The X11 windows that other windows cover whole, from the visibility notifications the server
// sends for the windows that asked for them.
class CoverWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    static CoverWatch& instance()
    {
        static auto* watch = new CoverWatch; // lives as long as the application
        return *watch;
    }

    void watch(xcb_connection_t* connection, xcb_window_t window, QWidget* widget)
    {
        // Qt may give the widget's QWindow a new X window when it maps it (on X11 a changed
        // stays-on-top hint makes the window again); that one is watched once it is exposed.
        widget->windowHandle()->installEventFilter(this);
        if (!watched_.emplace(window, widget).second)
            return;
        // Qt chose the window's event mask; visibility changes are added to it.
        const auto cookie = xcb_get_window_attributes(connection, window);
        if (xcb_get_window_attributes_reply_t* reply =
                xcb_get_window_attributes_reply(connection, cookie, nullptr)) {
            const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
            std::free(reply);
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(connection);
        }
    }

    bool covered(xcb_window_t window) const { return covered_.contains(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
            const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
            const bool now = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
            const bool before = covered_.contains(visibility->window);
            if (now != before) {
                if (now)
                    covered_.insert(visibility->window);
                else
                    covered_.erase(visibility->window);
                const auto watched = watched_.find(visibility->window);
                if (watched != watched_.end() && watched->second) {
                    for (const auto& handler : coveredHandlers())
                        handler(watched->second);
                }
            }
        } else if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
            watched_.erase(destroyed->window);
            covered_.erase(destroyed->window);
        }
        return false;
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->windowHandle() == watched) {
                    if (const xcb_window_t id = hostWindow(widget); id && x11Connection())
                        watch(x11Connection(), id, widget);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

    CoverWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

    std::map<xcb_window_t, QPointer<QWidget>> watched_;
    std::set<xcb_window_t> covered_;
};

#endif

} // namespace

bool isCovered(const QWidget* window)
{
#if ZELMO_HAVE_XCB
    if (window->testAttribute(Qt::WA_WState_Created) && x11Connection())
        return CoverWatch::instance().covered(hostWindow(window));
#else
    Q_UNUSED(window);
#endif
    return false;
}

void onCoveredChanged(std::function<void(QWidget* window)> handler)
{
    coveredHandlers().push_back(std::move(handler));
}

void watchCovered(QWidget* window)
{
#if ZELMO_HAVE_XCB
    if (xcb_connection_t* connection = x11Connection()) {
        window->winId();
        if (const xcb_window_t id = hostWindow(window))
            CoverWatch::instance().watch(connection, id, window);
    }
#else
    Q_UNUSED(window);
#endif
}

bool paintByWindowSystem(QWidget* window, const QColor& color)
{
#if ZELMO_HAVE_XCB
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const auto cookie =
        xcb_alloc_color(connection, screen->default_colormap, uint16_t(color.red() * 257),
                        uint16_t(color.green() * 257), uint16_t(color.blue() * 257));
    xcb_alloc_color_reply_t* reply = xcb_alloc_color_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const uint32_t pixel = reply->pixel;
    std::free(reply);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
    // Nothing of the window is painted by the program from now on; the widgets' buffer is never
    // drawn into.
    window->setUpdatesEnabled(false);
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(color);
    return false;
#endif
}

#if ZELMO_HAVE_XCB

// The server side of the frames: a pixmap per frame and the child window that shows one of them.
struct WindowSystemFrames::Native {
    xcb_connection_t* connection = nullptr;
    xcb_window_t parent = 0; // the X window of the host's window
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    uint8_t depth = 0;
    std::vector<xcb_pixmap_t> pixmaps;
    QSize size;   // of every frame, device pixels
    QRect placed; // the child window's geometry in the parent, device pixels
    QRect place;  // in the host, its own coordinates
    bool mapped = false;
    int shown = -1;

    ~Native() { release(); }

    // Frees what the server holds for the frames. The child window may already have gone with
    // its parent: that error is taken and dropped here rather than reported.
    void release()
    {
        if (!connection || !x11Connection())
            return;
        if (window)
            xcb_discard_reply(connection, xcb_destroy_window_checked(connection, window).sequence);
        for (const xcb_pixmap_t pixmap : pixmaps)
            xcb_free_pixmap(connection, pixmap);
        if (gc)
            xcb_free_gc(connection, gc);
        xcb_flush(connection);
        window = 0;
        gc = 0;
        pixmaps.clear();
        mapped = false;
        shown = -1;
    }
};

namespace {

// The depth of the window, when its pixels are 32-bit words of 8-bit red, green and blue (the
// layout of QImage::Format_RGB32 on this machine); 0 otherwise.
uint8_t frameDepth(xcb_connection_t* connection, xcb_window_t window)
{
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto attributesCookie = xcb_get_window_attributes(connection, window);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, geometryCookie, nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr);
    uint8_t depth = 0;
    if (geometry && attributes) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        bool wordPixels = false;
        for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
             xcb_format_next(&formats)) {
            if (formats.data->depth == geometry->depth)
                wordPixels = formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
        }
        const bool hostOrder = (QSysInfo::ByteOrder == QSysInfo::LittleEndian) ==
                               (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST);
        bool rgb = false;
        for (auto screens = xcb_setup_roots_iterator(setup); screens.rem;
             xcb_screen_next(&screens)) {
            for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
                 xcb_depth_next(&depths)) {
                for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                     xcb_visualtype_next(&visuals)) {
                    const xcb_visualtype_t* visual = visuals.data;
                    if (visual->visual_id == attributes->visual)
                        rgb = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                              visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
                              visual->blue_mask == 0xff;
                }
            }
        }
        if (wordPixels && hostOrder && rgb && (geometry->depth == 24 || geometry->depth == 32))
            depth = geometry->depth;
    }
    std::free(geometry);
    std::free(attributes);
    return depth;
}

// Whether a window can be made that takes no pointer input (an input shape).
bool canTakeNoInput(xcb_connection_t* connection)
{
#if ZELMO_HAVE_XCB_SHAPE
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present;
#else
    Q_UNUSED(connection);
    return false;
#endif
}

} // namespace

#else

struct WindowSystemFrames::Native {};

#endif

WindowSystemFrames::WindowSystemFrames(QWidget* host)
    : host_(host)
    , native_(std::make_unique<Native>())
{
    host_->installEventFilter(this);
}

WindowSystemFrames::~WindowSystemFrames() = default;

bool WindowSystemFrames::active() const
{
#if ZELMO_HAVE_XCB
    return native_->window != 0;
#else
    return false;
#endif
}

bool WindowSystemFrames::current()
{
#if ZELMO_HAVE_XCB
    Native& n = *native_;
    if (!n.window)
        return false;
    // Qt may give the host's window a new X window (when it maps a window whose stays-on-top
    // hint changed): the frames' window went with the old one.
    if (!x11Connection() || hostWindow(host_) != n.parent) {
        n.release();
        return false;
    }
    return true;
#else
    return false;
#endif
}

bool WindowSystemFrames::setFrames(const std::vector<QImage>& frames, const QRect& place)
{
#if ZELMO_HAVE_XCB
    Native& n = *native_;
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t parent = hostWindow(host_);
    if (!connection || frames.empty() || !parent || !canTakeNoInput(connection)) {
        n.release();
        return false;
    }
    if (n.connection != connection || n.parent != parent) {
        n.release();
        n.connection = connection;
        n.parent = parent;
        n.depth = frameDepth(connection, parent);
    }
    const QSize size = frames.front().size();
    const auto bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    const auto largest = std::size_t(xcb_get_maximum_request_length(connection)) * 4;
    bool fits = n.depth != 0 && !size.isEmpty() && bytes + 64 <= largest;
    for (const QImage& frame : frames)
        fits = fits && frame.size() == size;
    if (!fits) {
        n.release();
        return false;
    }
    if (n.size != size || n.pixmaps.size() != frames.size()) {
        n.release();
        n.size = size;
    }
    if (n.pixmaps.empty()) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const xcb_pixmap_t pixmap = xcb_generate_id(connection);
            xcb_create_pixmap(connection, n.depth, pixmap, parent, uint16_t(size.width()),
                              uint16_t(size.height()));
            n.pixmaps.push_back(pixmap);
        }
        n.gc = xcb_generate_id(connection);
        const uint32_t noExposures = 0;
        xcb_create_gc(connection, n.gc, n.pixmaps.front(), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    const QImage::Format format =
        n.depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QImage pixels = frames[i].convertToFormat(format);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, n.pixmaps[i], n.gc,
                      uint16_t(size.width()), uint16_t(size.height()), 0, 0, 0, n.depth,
                      uint32_t(pixels.sizeInBytes()), pixels.constBits());
    }
    if (!n.window) {
        n.window = xcb_generate_id(connection);
        const uint32_t background = n.pixmaps.front();
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, n.window, parent, 0, 0,
                          uint16_t(size.width()), uint16_t(size.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP,
                          &background);
        // An empty input shape: the pointer is never in this window, so the host's window sees
        // no crossing and every pointer event over the frames is its own.
#if ZELMO_HAVE_XCB_SHAPE
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                             XCB_CLIP_ORDERING_UNSORTED, n.window, 0, 0, 0, nullptr);
#endif
        n.placed = QRect(QPoint(0, 0), size);
        n.mapped = false;
    }
    n.shown = -1;
    n.place = place;
    setPlace(place);
    return true;
#else
    Q_UNUSED(frames);
    Q_UNUSED(place);
    return false;
#endif
}

void WindowSystemFrames::setPlace(const QRect& place)
{
#if ZELMO_HAVE_XCB
    Native& n = *native_;
    if (!current())
        return;
    n.place = place;
    const qreal ratio = host_->devicePixelRatioF();
    const QPoint origin = host_->mapTo(host_->window(), place.topLeft()) * ratio;
    const QRect placed(origin, n.size);
    if (placed != n.placed) {
        const uint32_t values[] = {uint32_t(placed.x()), uint32_t(placed.y()),
                                   uint32_t(placed.width()), uint32_t(placed.height())};
        xcb_configure_window(n.connection, n.window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        n.placed = placed;
    }
    const bool visible = host_->isVisibleTo(host_->window());
    if (visible != n.mapped) {
        if (visible)
            xcb_map_window(n.connection, n.window);
        else
            xcb_unmap_window(n.connection, n.window);
        n.mapped = visible;
    }
    xcb_flush(n.connection);
#else
    Q_UNUSED(place);
#endif
}

bool WindowSystemFrames::show(int index)
{
#if ZELMO_HAVE_XCB
    Native& n = *native_;
    if (!current() || index < 0 || std::size_t(index) >= n.pixmaps.size())
        return false;
    if (index != n.shown) {
        // The server paints the new background at once; no exposure comes back.
        const uint32_t background = n.pixmaps[std::size_t(index)];
        xcb_change_window_attributes(n.connection, n.window, XCB_CW_BACK_PIXMAP, &background);
        xcb_clear_area(n.connection, 0, n.window, 0, 0, 0, 0);
        xcb_flush(n.connection);
        n.shown = index;
    }
    return true;
#else
    Q_UNUSED(index);
    return false;
#endif
}

bool WindowSystemFrames::eventFilter(QObject* watched, QEvent* event)
{
#if ZELMO_HAVE_XCB
    Native& n = *native_;
    if (n.window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
            if (watched == host_)
                setPlace(n.place);
            break;
        case QEvent::ParentChange:
            if (watched == host_)
                n.release(); // shown again by the host's next paint
            break;
        default:
            break;
        }
    }
#else
    Q_UNUSED(event);
#endif
    return QObject::eventFilter(watched, event);
}

} // namespace zelmo
