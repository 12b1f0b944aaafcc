// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_x11_p.h"

#include <QEvent>
#include <QImage>
#include <QSysInfo>
#include <tuple>
#include <vector>

// The frames of an animated picture on X11, painted once into pixmaps on the server and shown as
// the background of a child window, so that a step is one small request.
namespace zelmo::x11 {
namespace {

// The QImage format whose pixels a ZPixmap image of the window takes as they are (and the
// window's depth); none for a visual that no QImage format matches.
struct PixelFormat {
    uint8_t depth = 0;
    QImage::Format format = QImage::Format_Invalid;
};

// The bits a pixel takes in images of that depth, where their lines are padded to 32 bits as
// QImage lines are; 0 where no format says so.
int bitsPerPixel(const xcb_setup_t* setup, uint8_t depth)
{
    int bits = 0;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth && formats.data->scanline_pad == 32)
            bits = formats.data->bits_per_pixel;
    }
    return bits;
}

const xcb_visualtype_t* visualType(const xcb_setup_t* setup, xcb_visualid_t id)
{
    const xcb_visualtype_t* visual = nullptr;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    visual = visuals.data;
            }
        }
    }
    return visual;
}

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
    const int bits = bitsPerPixel(setup, geometry->depth);
    const xcb_visualtype_t* visual = visualType(setup, attributes->visual);
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return {};
    const auto masks = std::tuple(visual->red_mask, visual->green_mask, visual->blue_mask);
    const uint8_t depth = geometry->depth;
    if (bits == 32 && masks == std::tuple(0xff0000u, 0xff00u, 0xffu)) {
        if (depth == 24)
            return {depth, QImage::Format_RGB32};
        if (depth == 32)
            return {depth, QImage::Format_ARGB32_Premultiplied};
    }
    if (bits == 16 && depth == 16 && masks == std::tuple(0xf800u, 0x7e0u, 0x1fu))
        return {depth, QImage::Format_RGB16};
    if (bits == 16 && depth == 15 && masks == std::tuple(0x7c00u, 0x3e0u, 0x1fu))
        return {depth, QImage::Format_RGB555};
    return {};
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
    void makePixmaps(int count, const Placement& placement);
    void paintFrames(QImage& frame, const Placement& placement, const Painter& paint);
    void placeWindow(const Placement& placement);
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
        placement.device.isEmpty() || !shapeExtension(connection_))
        return false;
    if (pixelsOf_ != placement.parent) {
        pixels_ = pixelFormat(connection_, placement.parent);
        pixelsOf_ = placement.parent;
    }
    QImage frame(placement.device.size(), pixels_.format);
    const auto largest = std::size_t(xcb_get_maximum_request_length(connection_)) * 4;
    if (pixels_.format == QImage::Format_Invalid || frame.isNull() ||
        std::size_t(frame.sizeInBytes()) + 64 > largest)
        return false;

    if (pixmaps_.empty())
        makePixmaps(count, placement);
    paintFrames(frame, placement, paint);
    placeWindow(placement);
    placed_ = placement;
    shown_ = -1;
    mapAsHostShows();
    return true;
}

void X11Frames::makePixmaps(int count, const Placement& placement)
{
    const QSize size = placement.device.size();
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

// Each frame is painted the way the host's window paints the host: at the window's ratio, from
// the host's place in the window, into pixels of the window's own format.
void X11Frames::paintFrames(QImage& frame, const Placement& placement, const Painter& paint)
{
    const QSize size = placement.device.size();
    frame.setDevicePixelRatio(placement.ratio);
    const QPointF offset = placement.origin - QPointF(placement.device.topLeft()) / placement.ratio;
    for (std::size_t i = 0; i < pixmaps_.size(); ++i) {
        frame.fill(host_->palette().color(QPalette::Window));
        QPainter painter(&frame);
        painter.translate(offset);
        paint(painter, int(i));
        painter.end();
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmaps_[i], gc_,
                      uint16_t(size.width()), uint16_t(size.height()), 0, 0, 0, pixels_.depth,
                      uint32_t(frame.sizeInBytes()), frame.constBits());
    }
}

// Makes the window that shows the frames, or moves it to the new place.
void X11Frames::placeWindow(const Placement& placement)
{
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

} // namespace

std::unique_ptr<WindowSystemFrames> serverFrames(xcb_connection_t* connection, QWidget* host)
{
    return std::make_unique<X11Frames>(connection, host);
}

} // namespace zelmo::x11
