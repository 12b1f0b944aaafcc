// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_platforms.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QSysInfo>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <xcb/shape.h>
#include <xcb/xcb.h>

// The window system on X11, talking to the server through Qt's own xcb connection for what Qt
// does not offer: which windows are out of sight, a window filled by its background pixel, and
// animation frames kept as pixmaps on the server.
namespace zelmo {
namespace {

// A reply of libxcb, which the caller frees with free().
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> owned(T* reply) { return Reply<T>(reply, &std::free); }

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

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : 0;
}

// Adds events to those that Qt chose to hear of a window.
void addEvents(xcb_connection_t* connection, xcb_window_t window, uint32_t events)
{
    const auto cookie = xcb_get_window_attributes(connection, window);
    if (const auto reply = owned(xcb_get_window_attributes_reply(connection, cookie, nullptr))) {
        if ((reply->your_event_mask & events) == events)
            return;
        const uint32_t mask = reply->your_event_mask | events;
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
}

// The QImage format whose pixels a ZPixmap image of the window takes as they are (and the
// window's depth); none for a visual that no QImage format matches.
struct PixelFormat {
    uint8_t depth = 0;
    QImage::Format format = QImage::Format_Invalid;
};

PixelFormat pixelFormat(xcb_connection_t* connection, xcb_window_t window)
{
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto attributesCookie = xcb_get_window_attributes(connection, window);
    const auto geometry = owned(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const auto attributes =
        owned(xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
    if (!geometry || !attributes)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if ((QSysInfo::ByteOrder == QSysInfo::LittleEndian) !=
        (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST))
        return {};
    // QImage lines are padded to 32 bits, as the server's must be.
    int bitsPerPixel = 0;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == geometry->depth && formats.data->scanline_pad == 32)
            bitsPerPixel = formats.data->bits_per_pixel;
    }
    const xcb_visualtype_t* visual = nullptr;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == attributes->visual)
                    visual = visuals.data;
            }
        }
    }
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return {};
    const auto masks = std::tuple(visual->red_mask, visual->green_mask, visual->blue_mask);
    const uint8_t depth = geometry->depth;
    if (bitsPerPixel == 32 && masks == std::tuple(0xff0000u, 0xff00u, 0xffu)) {
        if (depth == 24)
            return {depth, QImage::Format_RGB32};
        if (depth == 32)
            return {depth, QImage::Format_ARGB32_Premultiplied};
    }
    if (bitsPerPixel == 16 && depth == 16 && masks == std::tuple(0xf800u, 0x7e0u, 0x1fu))
        return {depth, QImage::Format_RGB16};
    if (bitsPerPixel == 16 && depth == 15 && masks == std::tuple(0x7c00u, 0x3e0u, 0x1fu))
        return {depth, QImage::Format_RGB555};
    return {};
}

// Whether a window can be made that takes no pointer input (an input shape).
bool canTakeNoInput(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present;
}

// The frames as pixmaps on the server, one per frame, and a child window of the host's window that
// takes no input and shows the current frame as its background.
class X11Frames final : public QObject, public WindowSystemFrames {
public:
    X11Frames(xcb_connection_t* connection, QWidget* host)
        : connection_(connection)
        , host_(host)
    {
        host_->installEventFilter(this);
    }
    ~X11Frames() override { release(); }

    bool setFrames(int count, const QRect& place, const Painter& paint) override;
    bool show(int frame) override;
    bool active() const override { return window_ && placedFor() == placed_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the frames go in the host's window, in its device pixels, for the host as it is now:
    // every pixel that the place touches.
    struct Placement {
        xcb_window_t parent = 0;
        qreal ratio = 0;
        QPointF origin; // of the host in the window, logical pixels
        QRect device;
        bool operator==(const Placement&) const = default;
    };
    Placement placedFor() const;
    void mapAsHostShows();
    void release();

    xcb_connection_t* connection_;
    QWidget* host_;
    QRect place_;
    Placement placed_;
    PixelFormat pixels_;
    xcb_window_t pixelsOf_ = 0; // the window pixels_ was read from
    xcb_window_t window_ = 0;
    xcb_gcontext_t gc_ = 0;
    std::vector<xcb_pixmap_t> pixmaps_;
    bool mapped_ = false;
    int shown_ = -1;
};

X11Frames::Placement X11Frames::placedFor() const
{
    Placement placement;
    placement.parent = hostWindow(host_);
    placement.ratio = host_->devicePixelRatioF();
    placement.origin = QPointF(host_->mapTo(host_->window(), QPoint(0, 0)));
    placement.device = QRectF((placement.origin + QPointF(place_.topLeft())) * placement.ratio,
                              QSizeF(place_.size()) * placement.ratio)
                           .toAlignedRect();
    return placement;
}

// Frees what the server holds for the frames. The child window may already have gone with its
// parent: that error is taken and dropped here rather than reported.
void X11Frames::release()
{
    if (x11Connection() == connection_) {
        if (window_)
            xcb_discard_reply(connection_,
                              xcb_destroy_window_checked(connection_, window_).sequence);
        for (const xcb_pixmap_t pixmap : pixmaps_)
            xcb_free_pixmap(connection_, pixmap);
        if (gc_)
            xcb_free_gc(connection_, gc_);
        xcb_flush(connection_);
    }
    window_ = 0;
    gc_ = 0;
    pixmaps_.clear();
    placed_ = {};
    mapped_ = false;
    shown_ = -1;
}

bool X11Frames::setFrames(int count, const QRect& place, const Painter& paint)
{
    place_ = place;
    const Placement placement = placedFor();
    if (placement.parent != placed_.parent || placement.device.size() != placed_.device.size() ||
        std::size_t(count) != pixmaps_.size())
        release();
    if (x11Connection() != connection_ || count <= 0 || !placement.parent ||
        placement.device.isEmpty() || !canTakeNoInput(connection_))
        return false;
    if (pixelsOf_ != placement.parent) {
        pixels_ = pixelFormat(connection_, placement.parent);
        pixelsOf_ = placement.parent;
    }
    const QSize size = placement.device.size();
    QImage frame(size, pixels_.format);
    const auto largest = std::size_t(xcb_get_maximum_request_length(connection_)) * 4;
    if (pixels_.format == QImage::Format_Invalid || frame.isNull() ||
        std::size_t(frame.sizeInBytes()) + 64 > largest)
        return false;

    if (pixmaps_.empty()) {
        for (int i = 0; i < count; ++i) {
            const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
            xcb_create_pixmap(connection_, pixels_.depth, pixmap, placement.parent,
                              uint16_t(size.width()), uint16_t(size.height()));
            pixmaps_.push_back(pixmap);
        }
        gc_ = xcb_generate_id(connection_);
        const uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, pixmaps_.front(), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    // Each frame is painted the way the host's window paints the host: at the window's ratio,
    // from the host's place in the window, into pixels of the window's own format.
    frame.setDevicePixelRatio(placement.ratio);
    const QPointF offset = placement.origin - QPointF(placement.device.topLeft()) / placement.ratio;
    for (int i = 0; i < count; ++i) {
        frame.fill(host_->palette().color(QPalette::Window));
        QPainter painter(&frame);
        painter.translate(offset);
        paint(painter, i);
        painter.end();
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmaps_[std::size_t(i)], gc_,
                      uint16_t(size.width()), uint16_t(size.height()), 0, 0, 0, pixels_.depth,
                      uint32_t(frame.sizeInBytes()), frame.constBits());
    }

    const QRect& device = placement.device;
    if (!window_) {
        window_ = xcb_generate_id(connection_);
        const uint32_t background = pixmaps_.front();
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, placement.parent,
                          int16_t(device.x()), int16_t(device.y()), uint16_t(device.width()),
                          uint16_t(device.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP, &background);
        // An empty input shape: the pointer is never in this window, so the host's window sees
        // no crossing and every pointer event over the frames is its own.
        xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                             XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0, 0, nullptr);
        mapped_ = false;
    } else if (device.topLeft() != placed_.device.topLeft()) {
        const uint32_t values[] = {uint32_t(device.x()), uint32_t(device.y())};
        xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                             values);
    }
    placed_ = placement;
    shown_ = -1;
    mapAsHostShows();
    return true;
}

void X11Frames::mapAsHostShows()
{
    const bool visible = host_->isVisibleTo(host_->window());
    if (visible != mapped_) {
        if (visible)
            xcb_map_window(connection_, window_);
        else
            xcb_unmap_window(connection_, window_);
        mapped_ = visible;
    }
    xcb_flush(connection_);
}

bool X11Frames::show(int frame)
{
    if (!window_ || frame < 0 || std::size_t(frame) >= pixmaps_.size())
        return false;
    // Qt may give the host's window a new X window (when it maps a window whose stays-on-top
    // hint changed): the frames' window went with the old one.
    if (x11Connection() != connection_ || hostWindow(host_) != placed_.parent) {
        release();
        return false;
    }
    if (frame != shown_) {
        // The server paints the new background at once; no exposure comes back.
        const uint32_t background = pixmaps_[std::size_t(frame)];
        xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, &background);
        xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
        xcb_flush(connection_);
        shown_ = frame;
    }
    return true;
}

bool X11Frames::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_ && window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            mapAsHostShows();
            break;
        case QEvent::Move:
        case QEvent::ParentChange:
            // Painted for another place: the host's next paint hands the frames again.
            if (!active()) {
                release();
                host_->update();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Which of the program's windows are out of sight: covered whole, or hidden by the window manager
// (_NET_WM_STATE_HIDDEN, or on a desktop other than the current one). An unmapped window is
// unexposed for Qt itself. Covered whole is told by the visibility notifications that the server
// sends for the windows that asked for them, and worked out from the window manager's stacking
// order and the places of the windows above: under a compositing manager the server reports every
// window as unobscured, so there only the stacking tells.
class X11WindowSystem final : public QObject,
                              public QAbstractNativeEventFilter,
                              public WindowSystem {
public:
    explicit X11WindowSystem(xcb_connection_t* connection)
        : connection_(connection)
        , root_(rootWindow(connection))
    {
        // Asked now, answered when the first window is watched.
        for (const char* name :
             {"_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP",
              "_NET_CLIENT_LIST_STACKING", "_NET_WM_WINDOW_OPACITY"})
            atomCookies_.push_back(xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name));
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool isOutOfSight(const QWidget* window) const override;
    void watchSight(QWidget* window) override;
    bool paintFlat(QWidget* window, const QColor& color) override;
    std::unique_ptr<WindowSystemFrames> framesFor(QWidget* host) override
    {
        return std::make_unique<X11Frames>(connection_, host);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

private:
    struct Sight {
        QPointer<QWidget> widget;
        bool covered = false; // fully obscured, as the server says
        bool buried = false;  // covered whole by the windows stacked above it
        bool hidden = false;
        std::optional<uint32_t> desktop;
    };
    static constexpr uint32_t allDesktops = 0xffffffff;

    // A child of the root window that holds a client the window manager stacks (its frame, or
    // the client itself), as it stands on the screen.
    struct TopLevel {
        xcb_window_t window = 0; // none when the client is gone
        std::vector<QRect> area; // what it covers (its shape, border included), on the root
        bool viewable = false;
        bool opaque = true; // nothing below shows through it, composited or not
    };

    bool outOfSight(const Sight& sight) const
    {
        const bool elsewhere = sight.desktop && *sight.desktop != allDesktops && currentDesktop_ &&
                               *sight.desktop != *currentDesktop_;
        return sight.covered || sight.buried || sight.hidden || elsewhere;
    }
    void watch(xcb_window_t window, QWidget* widget);
    void resolveAtoms();
    std::optional<uint32_t> cardinal(xcb_window_t window, xcb_atom_t property) const;
    std::vector<xcb_window_t> windowList(xcb_window_t window, xcb_atom_t property) const;
    bool hasHiddenState(xcb_window_t window) const;
    std::vector<TopLevel> topLevels(const std::vector<xcb_window_t>& clients);
    void restackSoon();
    void restackIfRelevant(xcb_window_t window)
    {
        if (relevant_.contains(window) || watched_.contains(window))
            restackSoon();
    }
    void restack();
    // Runs `change` on the window's sight and tells the handlers if the window went out of
    // sight or came back.
    template <typename Change> void update(Sight& sight, Change change)
    {
        const bool before = outOfSight(sight);
        change(sight);
        if (outOfSight(sight) != before && sight.widget)
            sightChanged(sight.widget);
    }
    // Runs `change` over every window's sight (adding or removing none), then tells the handlers
    // of those that went out of sight or came back. A handler may watch another window: they are
    // told once every window is reckoned.
    template <typename Change> void updateAll(Change change)
    {
        std::vector<bool> before;
        for (const auto& [id, sight] : watched_)
            before.push_back(outOfSight(sight));
        change();
        std::vector<QPointer<QWidget>> changed;
        auto was = before.begin();
        for (const auto& [id, sight] : watched_) {
            if (outOfSight(sight) != *was++)
                changed.push_back(sight.widget);
        }
        for (const QPointer<QWidget>& widget : changed) {
            if (widget)
                sightChanged(widget);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override;

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::vector<xcb_intern_atom_cookie_t> atomCookies_;
    xcb_atom_t wmState_ = 0, hiddenState_ = 0, wmDesktop_ = 0, currentDesktopAtom_ = 0;
    xcb_atom_t clientListStacking_ = 0, windowOpacity_ = 0;
    std::optional<uint32_t> currentDesktop_;
    std::map<xcb_window_t, Sight> watched_;
    // The top-level windows whose moves, mapping and opacity this program hears of, and those
    // among them that can cover one of its watched windows now (stacked above it, or its own).
    std::set<xcb_window_t> heard_;
    std::set<xcb_window_t> relevant_;
    bool restackPosted_ = false;
};

void X11WindowSystem::resolveAtoms()
{
    if (atomCookies_.empty())
        return;
    xcb_atom_t* atoms[] = {
        &wmState_,      &hiddenState_, &wmDesktop_, &currentDesktopAtom_, &clientListStacking_,
        &windowOpacity_};
    for (std::size_t i = 0; i < atomCookies_.size(); ++i) {
        if (const auto reply = owned(xcb_intern_atom_reply(connection_, atomCookies_[i], nullptr)))
            *atoms[i] = reply->atom;
    }
    atomCookies_.clear();
    // The current desktop is a property of the root window, which tells when it changes.
    if (root_) {
        addEvents(connection_, root_, XCB_EVENT_MASK_PROPERTY_CHANGE);
        currentDesktop_ = cardinal(root_, currentDesktopAtom_);
    }
}

std::optional<uint32_t> X11WindowSystem::cardinal(xcb_window_t window, xcb_atom_t property) const
{
    if (!property)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection_, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

std::vector<xcb_window_t> X11WindowSystem::windowList(xcb_window_t window,
                                                      xcb_atom_t property) const
{
    if (!property)
        return {};
    const auto cookie =
        xcb_get_property(connection_, 0, window, property, XCB_ATOM_WINDOW, 0, 0x10000);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

bool X11WindowSystem::hasHiddenState(xcb_window_t window) const
{
    if (!wmState_ || !hiddenState_)
        return false;
    const auto cookie = xcb_get_property(connection_, 0, window, wmState_, XCB_ATOM_ATOM, 0, 32);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(states, states + count, hiddenState_) != states + count;
}

bool X11WindowSystem::isOutOfSight(const QWidget* window) const
{
    if (!window->testAttribute(Qt::WA_WState_Created) || x11Connection() != connection_)
        return false;
    const auto watched = watched_.find(hostWindow(window));
    return watched != watched_.end() && outOfSight(watched->second);
}

void X11WindowSystem::watchSight(QWidget* window)
{
    if (x11Connection() != connection_)
        return;
    window->winId();
    if (const xcb_window_t id = hostWindow(window))
        watch(id, window);
}

void X11WindowSystem::watch(xcb_window_t window, QWidget* widget)
{
    // Qt may give the widget's QWindow a new X window when it maps it (on X11 a changed
    // stays-on-top hint makes the window again); that one is watched once it is exposed.
    widget->windowHandle()->installEventFilter(this);
    if (watched_.contains(window))
        return;
    resolveAtoms();
    Sight& sight = watched_[window];
    sight.widget = widget;
    // A window that the window manager has seen already says where it is.
    sight.hidden = hasHiddenState(window);
    sight.desktop = cardinal(window, wmDesktop_);
    // Qt chose the window's events (its properties, moves and mapping among them); visibility
    // changes are added.
    addEvents(connection_, window, XCB_EVENT_MASK_VISIBILITY_CHANGE);
    restackSoon();
}

void X11WindowSystem::restackSoon()
{
    // One reckoning for a burst of events (a window dragged, a restacking that moves several).
    if (restackPosted_)
        return;
    restackPosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { restack(); }, Qt::QueuedConnection);
}

std::vector<X11WindowSystem::TopLevel>
X11WindowSystem::topLevels(const std::vector<xcb_window_t>& clients)
{
    // Up from each client to the child of the root that holds it, a level for all at a time.
    std::vector<xcb_window_t> windows = clients;
    std::vector<std::size_t> climbing(windows.size());
    for (std::size_t i = 0; i < climbing.size(); ++i)
        climbing[i] = i;
    for (int level = 0; level < 8 && !climbing.empty(); ++level) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        for (const std::size_t i : climbing)
            cookies.push_back(xcb_query_tree(connection_, windows[i]));
        std::vector<std::size_t> higher;
        for (std::size_t k = 0; k < climbing.size(); ++k) {
            const std::size_t i = climbing[k];
            const auto reply = owned(xcb_query_tree_reply(connection_, cookies[k], nullptr));
            if (!reply)
                windows[i] = 0; // gone meanwhile
            else if (reply->parent != root_ && reply->parent != XCB_NONE) {
                windows[i] = reply->parent;
                higher.push_back(i);
            }
        }
        climbing = std::move(higher);
    }

    struct Asked {
        xcb_get_geometry_cookie_t geometry;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t opacity;
        std::optional<xcb_shape_get_rectangles_cookie_t> shape;
    };
    // A frame with rounded corners, or a shaped client, covers its shape only; without the
    // shape extension every window is its rectangle.
    const bool shaped = canTakeNoInput(connection_);
    std::vector<std::optional<Asked>> asked;
    for (const xcb_window_t window : windows) {
        if (!window) {
            asked.emplace_back();
            continue;
        }
        asked.push_back(Asked{
            xcb_get_geometry(connection_, window), xcb_get_window_attributes(connection_, window),
            xcb_get_property(connection_, 0, window, windowOpacity_, XCB_ATOM_CARDINAL, 0, 1),
            shaped ? std::optional(
                         xcb_shape_get_rectangles(connection_, window, XCB_SHAPE_SK_BOUNDING))
                   : std::nullopt});
    }
    std::vector<TopLevel> tops(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!asked[i])
            continue;
        const Asked& cookies = *asked[i];
        const auto geometry = owned(xcb_get_geometry_reply(connection_, cookies.geometry, nullptr));
        const auto attributes =
            owned(xcb_get_window_attributes_reply(connection_, cookies.attributes, nullptr));
        const auto opacity = owned(xcb_get_property_reply(connection_, cookies.opacity, nullptr));
        const auto shape =
            cookies.shape
                ? owned(xcb_shape_get_rectangles_reply(connection_, *cookies.shape, nullptr))
                : owned<xcb_shape_get_rectangles_reply_t>(nullptr);
        if (!geometry || !attributes)
            continue;
        TopLevel& top = tops[i];
        top.window = windows[i];
        const int border = geometry->border_width;
        if (shape) {
            // In the window's own coordinates, whose origin lies inside its border.
            const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(shape.get());
            for (int k = 0; k < xcb_shape_get_rectangles_rectangles_length(shape.get()); ++k)
                top.area.emplace_back(geometry->x + border + rectangles[k].x,
                                      geometry->y + border + rectangles[k].y, rectangles[k].width,
                                      rectangles[k].height);
        } else
            top.area.emplace_back(geometry->x, geometry->y, geometry->width + 2 * border,
                                  geometry->height + 2 * border);
        top.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        // A compositing manager shows through a window with an alpha channel, and through one
        // whose opacity is set below full.
        const bool translucent =
            opacity && opacity->format == 32 && xcb_get_property_value_length(opacity.get()) >= 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(opacity.get())) != 0xffffffff;
        top.opaque = geometry->depth != 32 && !translucent;
        if (!heard_.contains(top.window)) {
            // The window manager's frames are not this program's: their events are added to
            // whatever it hears of them already (its own windows, where there are no frames).
            const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                  XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_discard_reply(connection_, xcb_change_window_attributes_checked(
                                               connection_, top.window, XCB_CW_EVENT_MASK, &mask)
                                               .sequence);
            if (shaped)
                xcb_discard_reply(
                    connection_,
                    xcb_shape_select_input_checked(connection_, top.window, 1).sequence);
            heard_.insert(top.window);
        }
    }
    xcb_flush(connection_);
    return tops;
}

void X11WindowSystem::restack()
{
    restackPosted_ = false;
    if (x11Connection() != connection_ || watched_.empty())
        return;
    resolveAtoms();
    // Bottom to top; only the clients from the lowest of ours up can cover one of ours.
    const std::vector<xcb_window_t> stacking = windowList(root_, clientListStacking_);
    const auto lowest = std::find_if(stacking.begin(), stacking.end(),
                                     [this](xcb_window_t id) { return watched_.contains(id); });
    const std::vector<xcb_window_t> clients(lowest, stacking.end());
    const std::vector<TopLevel> tops = topLevels(clients);
    relevant_.clear();
    for (const TopLevel& top : tops) {
        if (top.window)
            relevant_.insert(top.window);
    }

    // The inside of each of ours, where the animations are, on the screen.
    struct Inside {
        std::size_t at;
        xcb_translate_coordinates_cookie_t place;
        xcb_get_geometry_cookie_t size;
        xcb_get_window_attributes_cookie_t state;
    };
    const auto screenCookie = xcb_get_geometry(connection_, root_);
    std::vector<Inside> insides;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (watched_.contains(clients[i]))
            insides.push_back({i, xcb_translate_coordinates(connection_, clients[i], root_, 0, 0),
                               xcb_get_geometry(connection_, clients[i]),
                               xcb_get_window_attributes(connection_, clients[i])});
    }
    const auto screenReply = owned(xcb_get_geometry_reply(connection_, screenCookie, nullptr));
    const QRect screen =
        screenReply ? QRect(0, 0, screenReply->width, screenReply->height) : QRect();
    std::map<xcb_window_t, bool> buried;
    for (const Inside& inside : insides) {
        const auto place =
            owned(xcb_translate_coordinates_reply(connection_, inside.place, nullptr));
        const auto size = owned(xcb_get_geometry_reply(connection_, inside.size, nullptr));
        const auto state =
            owned(xcb_get_window_attributes_reply(connection_, inside.state, nullptr));
        const TopLevel& own = tops[inside.at];
        if (!place || !size || !state || state->map_state != XCB_MAP_STATE_VIEWABLE ||
            !own.window || screen.isEmpty())
            continue;
        std::vector<QRect> above;
        for (std::size_t j = inside.at + 1; j < tops.size(); ++j) {
            if (tops[j].window && tops[j].window != own.window && tops[j].viewable &&
                tops[j].opaque)
                above.insert(above.end(), tops[j].area.begin(), tops[j].area.end());
        }
        buried[clients[inside.at]] = coveredWhole(
            QRect(place->dst_x, place->dst_y, size->width, size->height), screen, above);
    }
    updateAll([this, &buried] {
        for (auto& [id, sight] : watched_) {
            const auto found = buried.find(id);
            sight.buried = found != buried.end() && found->second;
        }
    });
}

bool X11WindowSystem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == watched) {
                if (const xcb_window_t id = hostWindow(widget); id && x11Connection())
                    watch(id, widget);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool X11WindowSystem::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_VISIBILITY_NOTIFY: {
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (const auto watched = watched_.find(visibility->window); watched != watched_.end())
            update(watched->second, [visibility](Sight& sight) {
                sight.covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
            });
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == root_ && property->atom == currentDesktopAtom_ &&
            currentDesktopAtom_) {
            updateAll([this] { currentDesktop_ = cardinal(root_, currentDesktopAtom_); });
            break;
        }
        if ((property->window == root_ && property->atom == clientListStacking_ &&
             clientListStacking_) ||
            (property->atom == windowOpacity_ && windowOpacity_ &&
             relevant_.contains(property->window))) {
            restackSoon();
            break;
        }
        const auto watched = watched_.find(property->window);
        if (watched == watched_.end())
            break;
        if (property->atom == wmState_ && wmState_)
            update(watched->second, [this, property](Sight& sight) {
                sight.hidden = hasHiddenState(property->window);
            });
        else if (property->atom == wmDesktop_ && wmDesktop_)
            update(watched->second, [this, property](Sight& sight) {
                sight.desktop = cardinal(property->window, wmDesktop_);
            });
        break;
    }
    // A window that can cover one of ours, or one of ours, moved, was mapped or unmapped.
    case XCB_CONFIGURE_NOTIFY:
        restackIfRelevant(static_cast<const xcb_configure_notify_event_t*>(message)->window);
        break;
    case XCB_MAP_NOTIFY:
        restackIfRelevant(static_cast<const xcb_map_notify_event_t*>(message)->window);
        break;
    case XCB_UNMAP_NOTIFY:
        restackIfRelevant(static_cast<const xcb_unmap_notify_event_t*>(message)->window);
        break;
    case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        restackIfRelevant(destroyed->window);
        watched_.erase(destroyed->window);
        heard_.erase(destroyed->window);
        break;
    }
    default:
        if (const xcb_query_extension_reply_t* shape =
                xcb_get_extension_data(connection_, &xcb_shape_id);
            shape && shape->present &&
            (event->response_type & 0x7f) == shape->first_event + XCB_SHAPE_NOTIFY)
            restackIfRelevant(
                static_cast<const xcb_shape_notify_event_t*>(message)->affected_window);
        break;
    }
    return false;
}

bool X11WindowSystem::paintFlat(QWidget* window, const QColor& color)
{
    if (x11Connection() != connection_)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    if (!screen)
        return false;
    const auto cookie =
        xcb_alloc_color(connection_, screen->default_colormap, uint16_t(color.red() * 257),
                        uint16_t(color.green() * 257), uint16_t(color.blue() * 257));
    const auto reply = owned(xcb_alloc_color_reply(connection_, cookie, nullptr));
    if (!reply)
        return false;
    const uint32_t pixel = reply->pixel;
    xcb_change_window_attributes(connection_, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection_, 0, id, 0, 0, 0, 0);
    xcb_flush(connection_);
    // Nothing of the window is painted by the program from now on; the widgets' buffer is never
    // drawn into.
    window->setUpdatesEnabled(false);
    return true;
}

} // namespace

std::unique_ptr<WindowSystem> x11WindowSystem()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return nullptr;
    return std::make_unique<X11WindowSystem>(connection);
}

} // namespace zelmo
