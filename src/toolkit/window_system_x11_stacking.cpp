// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_x11_stacking.h"

#include <QRect>
#include <algorithm>
#include <optional>

namespace zelmo::x11 {
namespace {

// A child of the root window that holds a client the window manager stacks (its frame, or the
// client itself), as it stands on the screen.
struct TopLevel {
    xcb_window_t window = 0; // none when the client is gone
    std::vector<QRect> area; // what it covers (its shape, border included), on the root
    bool viewable = false;
    bool opaque = true;  // nothing below shows through it, composited or not
    uint32_t events = 0; // those this program hears of it now
};

// Up from each client to the child of the root that holds it, a level for all at a time; none
// for a client gone meanwhile.
std::vector<xcb_window_t> rootChildren(xcb_connection_t* connection, xcb_window_t root,
                                       std::vector<xcb_window_t> windows)
{
    std::vector<std::size_t> climbing(windows.size());
    for (std::size_t i = 0; i < climbing.size(); ++i)
        climbing[i] = i;
    for (int level = 0; level < 8 && !climbing.empty(); ++level) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        for (const std::size_t i : climbing)
            cookies.push_back(xcb_query_tree(connection, windows[i]));
        std::vector<std::size_t> higher;
        for (std::size_t k = 0; k < climbing.size(); ++k) {
            const std::size_t i = climbing[k];
            const auto reply = owned(xcb_query_tree_reply(connection, cookies[k], nullptr));
            if (!reply)
                windows[i] = 0;
            else if (reply->parent != root && reply->parent != XCB_NONE) {
                windows[i] = reply->parent;
                higher.push_back(i);
            }
        }
        climbing = std::move(higher);
    }
    return windows;
}

// What is asked of a top-level window, all of them asked before any answer is awaited.
struct Asked {
    xcb_get_geometry_cookie_t geometry;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_property_cookie_t opacity;
    std::optional<xcb_shape_get_rectangles_cookie_t> shape;
};

std::vector<std::optional<Asked>> ask(xcb_connection_t* connection,
                                      const std::vector<xcb_window_t>& windows, xcb_atom_t opacity,
                                      bool shaped)
{
    std::vector<std::optional<Asked>> asked;
    for (const xcb_window_t window : windows) {
        if (!window) {
            asked.emplace_back();
            continue;
        }
        asked.push_back(Asked{
            xcb_get_geometry(connection, window), xcb_get_window_attributes(connection, window),
            xcb_get_property(connection, 0, window, opacity, XCB_ATOM_CARDINAL, 0, 1),
            shaped
                ? std::optional(xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_BOUNDING))
                : std::nullopt});
    }
    return asked;
}

std::vector<QRect> areaOf(const xcb_get_geometry_reply_t& geometry,
                          const xcb_shape_get_rectangles_reply_t* shape)
{
    const int border = geometry.border_width;
    if (!shape)
        return {QRect(geometry.x, geometry.y, geometry.width + 2 * border,
                      geometry.height + 2 * border)};
    // In the window's own coordinates, whose origin lies inside its border.
    std::vector<QRect> area;
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(shape);
    for (int k = 0; k < xcb_shape_get_rectangles_rectangles_length(shape); ++k)
        area.emplace_back(geometry.x + border + rectangles[k].x,
                          geometry.y + border + rectangles[k].y, rectangles[k].width,
                          rectangles[k].height);
    return area;
}

// The window as the answers tell; none when it went meanwhile.
TopLevel answered(xcb_connection_t* connection, xcb_window_t window, const Asked& cookies)
{
    const auto geometry = owned(xcb_get_geometry_reply(connection, cookies.geometry, nullptr));
    const auto attributes =
        owned(xcb_get_window_attributes_reply(connection, cookies.attributes, nullptr));
    const auto opacity = owned(xcb_get_property_reply(connection, cookies.opacity, nullptr));
    const auto shape =
        cookies.shape ? owned(xcb_shape_get_rectangles_reply(connection, *cookies.shape, nullptr))
                      : owned<xcb_shape_get_rectangles_reply_t>(nullptr);
    if (!geometry || !attributes)
        return {};
    TopLevel top;
    top.window = window;
    top.area = areaOf(*geometry, shape.get());
    top.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    // A compositing manager shows through a window with an alpha channel, and through one whose
    // opacity is set below full.
    const bool translucent =
        opacity && opacity->format == 32 && xcb_get_property_value_length(opacity.get()) >= 4 &&
        *static_cast<const uint32_t*>(xcb_get_property_value(opacity.get())) != 0xffffffff;
    top.opaque = geometry->depth != 32 && !translucent;
    top.events = attributes->your_event_mask;
    return top;
}

// Hears from now on of the window's moves, mapping, properties and shape. The window manager's
// frames are not this program's: their events are added to whatever it hears of them already
// (its own windows, where there are no frames).
void hear(xcb_connection_t* connection, const TopLevel& top, bool shaped)
{
    const uint32_t mask =
        top.events | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_discard_reply(connection, xcb_change_window_attributes_checked(connection, top.window,
                                                                       XCB_CW_EVENT_MASK, &mask)
                                      .sequence);
    if (shaped)
        xcb_discard_reply(connection,
                          xcb_shape_select_input_checked(connection, top.window, 1).sequence);
}

// The top-level windows that hold the clients, each heard of from now on.
std::vector<TopLevel> topLevels(xcb_connection_t* connection, xcb_window_t root,
                                const std::vector<xcb_window_t>& clients, xcb_atom_t opacity,
                                std::set<xcb_window_t>& heard)
{
    const std::vector<xcb_window_t> windows = rootChildren(connection, root, clients);
    // A frame with rounded corners, or a shaped client, covers its shape only; without the
    // shape extension every window is its rectangle.
    const bool shaped = shapeExtension(connection) != nullptr;
    const std::vector<std::optional<Asked>> asked = ask(connection, windows, opacity, shaped);
    std::vector<TopLevel> tops(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!asked[i])
            continue;
        tops[i] = answered(connection, windows[i], *asked[i]);
        if (tops[i].window && !heard.contains(tops[i].window)) {
            hear(connection, tops[i], shaped);
            heard.insert(tops[i].window);
        }
    }
    xcb_flush(connection);
    return tops;
}

// What the windows stacked above tops[at] cover of the screen; only what is opaque hides it.
std::vector<QRect> coverAbove(const std::vector<TopLevel>& tops, std::size_t at)
{
    std::vector<QRect> above;
    for (std::size_t j = at + 1; j < tops.size(); ++j) {
        if (tops[j].window && tops[j].window != tops[at].window && tops[j].viewable &&
            tops[j].opaque)
            above.insert(above.end(), tops[j].area.begin(), tops[j].area.end());
    }
    return above;
}

// For each of ours among the clients that is viewable: whether the inside of its window, where
// the animations are, is covered whole on the screen.
std::map<xcb_window_t, bool> buriedAmong(xcb_connection_t* connection, xcb_window_t root,
                                         const std::vector<xcb_window_t>& clients,
                                         const std::vector<TopLevel>& tops,
                                         const std::function<bool(xcb_window_t)>& ours)
{
    struct Inside {
        std::size_t at;
        xcb_translate_coordinates_cookie_t place;
        xcb_get_geometry_cookie_t size;
        xcb_get_window_attributes_cookie_t state;
    };
    const auto screenCookie = xcb_get_geometry(connection, root);
    std::vector<Inside> insides;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (ours(clients[i]))
            insides.push_back({i, xcb_translate_coordinates(connection, clients[i], root, 0, 0),
                               xcb_get_geometry(connection, clients[i]),
                               xcb_get_window_attributes(connection, clients[i])});
    }
    const auto screenReply = owned(xcb_get_geometry_reply(connection, screenCookie, nullptr));
    const QRect screen =
        screenReply ? QRect(0, 0, screenReply->width, screenReply->height) : QRect();
    std::map<xcb_window_t, bool> buried;
    for (const Inside& inside : insides) {
        const auto place =
            owned(xcb_translate_coordinates_reply(connection, inside.place, nullptr));
        const auto size = owned(xcb_get_geometry_reply(connection, inside.size, nullptr));
        const auto state =
            owned(xcb_get_window_attributes_reply(connection, inside.state, nullptr));
        if (!place || !size || !state || state->map_state != XCB_MAP_STATE_VIEWABLE ||
            !tops[inside.at].window || screen.isEmpty())
            continue;
        buried[clients[inside.at]] =
            coveredWhole(QRect(place->dst_x, place->dst_y, size->width, size->height), screen,
                         coverAbove(tops, inside.at));
    }
    return buried;
}

} // namespace

std::map<xcb_window_t, bool> Stacking::buried(const std::vector<xcb_window_t>& stacking,
                                              const std::function<bool(xcb_window_t)>& ours,
                                              xcb_atom_t opacity)
{
    // Bottom to top; only the clients from the lowest of ours up can cover one of ours.
    const auto lowest = std::find_if(stacking.begin(), stacking.end(), ours);
    const std::vector<xcb_window_t> clients(lowest, stacking.end());
    const std::vector<TopLevel> tops = topLevels(connection_, root_, clients, opacity, heard_);
    relevant_.clear();
    for (const TopLevel& top : tops) {
        if (top.window)
            relevant_.insert(top.window);
    }
    return buriedAmong(connection_, root_, clients, tops, ours);
}

} // namespace zelmo::x11
