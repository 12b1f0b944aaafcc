// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system_x11_sight.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace zelmo::x11 {

// Keeps four reasons for being out of sight for each watched X window, and calls the handler when
// their combined verdict flips. Watching a window reads its first state and selects its events.
// From then on X events, seen through Qt's native event filter, either set a reason directly or
// queue a restack, which asks the stacking which windows are buried. The atoms are requested here
// but fetched on the first watch, and until then the root window's property changes are not
// selected either. An expose of a watched widget leads back to watching, so that a remade X window
// gets its own entry.
SightWatch::SightWatch(xcb_connection_t* connection, Changed changed)
    : connection_(connection)
    , root_(rootWindow(connection))
    , changed_(std::move(changed))
    , stacking_(connection, root_)
{
    // Asked now, answered when the first window is watched.
    for (const char* name :
         {"_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP",
          "_NET_CLIENT_LIST_STACKING", "_NET_WM_WINDOW_OPACITY"})
        atomCookies_.push_back(xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name));
    // The application object must exist by now.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool SightWatch::outOfSight(const Sight& sight) const
{
    // A desktop unknown on either side counts as the current one. With current desktop 0, a window
    // on 2 is elsewhere, while one on 0 or on 0xffffffff (all desktops) is not.
    const bool elsewhere = sight.desktop && *sight.desktop != allDesktops && currentDesktop_ &&
                           *sight.desktop != *currentDesktop_;
    return sight.covered || sight.buried || sight.hidden || elsewhere;
}

template <typename Change> void SightWatch::update(Sight& sight, Change change)
{
    // Only the combined verdict counts: a window already hidden that also becomes covered causes
    // no call. The handler runs last, when the sight is complete.
    const bool before = outOfSight(sight);
    change(sight);
    if (outOfSight(sight) != before && sight.widget)
        changed_(sight.widget);
}

// A handler may watch another window: they are told once every window is reckoned.
template <typename Change> void SightWatch::updateAll(Change change)
{
    // Matched to the windows by position in the map's order, so the change must keep the same
    // entries.
    std::vector<bool> before;
    for (const auto& [id, sight] : watched_)
        before.push_back(outOfSight(sight));
    change();
    // Guarded pointers, since a handler may delete a widget whose turn is still to come.
    std::vector<QPointer<QWidget>> changed;
    auto was = before.begin();
    for (const auto& [id, sight] : watched_) {
        if (outOfSight(sight) != *was++)
            changed.push_back(sight.widget);
    }
    for (const QPointer<QWidget>& widget : changed) {
        if (widget)
            changed_(widget);
    }
}

void SightWatch::resolveAtoms()
{
    if (atomCookies_.empty())
        return;
    // In the order of the names in the constructor, as answer i goes to atoms[i]. An atom whose
    // request fails stays 0, which the readers below take as a property that is not there.
    xcb_atom_t* atoms[] = {
        &wmState_,      &hiddenState_, &wmDesktop_, &currentDesktopAtom_, &clientListStacking_,
        &windowOpacity_};
    for (std::size_t i = 0; i < atomCookies_.size(); ++i) {
        if (const auto reply = owned(xcb_intern_atom_reply(connection_, atomCookies_[i], nullptr)))
            *atoms[i] = reply->atom;
    }
    // A reply can be fetched only once; the empty list makes later calls return at once.
    atomCookies_.clear();
    // The current desktop is a property of the root window, which tells when it changes.
    if (root_) {
        // Selected before the value is read, so a switch between the two steps still brings an
        // event.
        addEvents(connection_, root_, XCB_EVENT_MASK_PROPERTY_CHANGE);
        currentDesktop_ = cardinal(root_, currentDesktopAtom_);
    }
}

std::optional<uint32_t> SightWatch::cardinal(xcb_window_t window, xcb_atom_t property) const
{
    if (!property)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection_, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    // A missing property has format 0, and one of another type comes back without a value; both
    // give none.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

std::vector<xcb_window_t> SightWatch::windowList(xcb_window_t window, xcb_atom_t property) const
{
    if (!property)
        return {};
    // The length is in 32-bit units, so at most 65536 windows are read. The reply's length is in
    // bytes: 12 bytes are 3 windows.
    const auto cookie =
        xcb_get_property(connection_, 0, window, property, XCB_ATOM_WINDOW, 0, 0x10000);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

bool SightWatch::hasHiddenState(xcb_window_t window) const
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

bool SightWatch::isOutOfSight(const QWidget* window) const
{
    // A widget with no native window yet, or one not watched, is reported as in sight.
    if (!window->testAttribute(Qt::WA_WState_Created) || x11Connection() != connection_)
        return false;
    const auto watched = watched_.find(hostWindow(window));
    return watched != watched_.end() && outOfSight(watched->second);
}

void SightWatch::watchSight(QWidget* window)
{
    if (x11Connection() != connection_)
        return;
    // Makes the native window if there is none yet; watch() needs the widget's window handle.
    window->winId();
    if (const xcb_window_t id = hostWindow(window))
        watch(id, window);
}

void SightWatch::watch(xcb_window_t window, QWidget* widget)
{
    // Qt may give the widget's QWindow a new X window when it maps it (on X11 a changed
    // stays-on-top hint makes the window again); that one is watched once it is exposed.
    widget->windowHandle()->installEventFilter(this);
    // Exposes come repeatedly for the same X window; its entry keeps what is known.
    if (watched_.contains(window))
        return;
    // Must come before the reads below, which find nothing while the atoms are 0.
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

void SightWatch::restackSoon()
{
    // One reckoning for a burst of events (a window dragged, a restacking that moves several).
    if (restackPosted_)
        return;
    restackPosted_ = true;
    // Bound to this object, so the queued call is dropped if the watch is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { restack(); }, Qt::QueuedConnection);
}

void SightWatch::restackIfRelevant(xcb_window_t window)
{
    if (stacking_.canCover(window) || watched_.contains(window))
        restackSoon();
}

void SightWatch::restack()
{
    // Cleared first, so that events from here on can queue another reckoning, even after an early
    // return.
    restackPosted_ = false;
    if (x11Connection() != connection_ || watched_.empty())
        return;
    resolveAtoms();
    // The server is asked before updateAll, whose change then only copies the results.
    const std::map<xcb_window_t, bool> buried = stacking_.buried(
        windowList(root_, clientListStacking_),
        [this](xcb_window_t id) { return watched_.contains(id); }, windowOpacity_);
    updateAll([this, &buried] {
        for (auto& [id, sight] : watched_) {
            // A window left out of the answer, such as one that is not viewable or not in the
            // client list, counts as not buried.
            const auto found = buried.find(id);
            sight.buried = found != buried.end() && found->second;
        }
    });
}

bool SightWatch::eventFilter(QObject* watched, QEvent* event)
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

void SightWatch::propertyChanged(const xcb_property_notify_event_t& property)
{
    // One switch can affect several windows: from desktop 0 to 1, those on 0 go out of sight and
    // those on 1 come back.
    if (property.window == root_ && property.atom == currentDesktopAtom_ && currentDesktopAtom_) {
        updateAll([this] { currentDesktop_ = cardinal(root_, currentDesktopAtom_); });
        return;
    }
    // A new stacking order, or a changed opacity of a window above, can bury or reveal ours.
    if ((property.window == root_ && property.atom == clientListStacking_ && clientListStacking_) ||
        (property.atom == windowOpacity_ && windowOpacity_ &&
         stacking_.canCover(property.window))) {
        restackSoon();
        return;
    }
    const auto watched = watched_.find(property.window);
    if (watched == watched_.end())
        return;
    // The event carries no value, so the property is read again; a deleted one clears the reason.
    if (property.atom == wmState_ && wmState_)
        update(watched->second,
               [this, &property](Sight& sight) { sight.hidden = hasHiddenState(property.window); });
    else if (property.atom == wmDesktop_ && wmDesktop_)
        update(watched->second, [this, &property](Sight& sight) {
            sight.desktop = cardinal(property.window, wmDesktop_);
        });
}

bool SightWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client, as window managers do with configure
    // events: 150 & 0x7f is 22, XCB_CONFIGURE_NOTIFY.
    switch (event->response_type & 0x7f) {
    case XCB_VISIBILITY_NOTIFY: {
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (const auto watched = watched_.find(visibility->window); watched != watched_.end())
            update(watched->second, [visibility](Sight& sight) {
                // A partly obscured window is still in sight.
                sight.covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
            });
        break;
    }
    case XCB_PROPERTY_NOTIFY:
        propertyChanged(*static_cast<const xcb_property_notify_event_t*>(message));
        break;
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
        // Before the erasure, as this looks the window up among the watched ones.
        restackIfRelevant(destroyed->window);
        watched_.erase(destroyed->window);
        // The server may reuse the id; a new window under it must have its events selected afresh.
        stacking_.forget(destroyed->window);
        break;
    }
    default:
        // The server assigns the extension's event numbers at run time, so this cannot be a case
        // label.
        if (const xcb_query_extension_reply_t* shape = shapeExtension(connection_);
            shape && (event->response_type & 0x7f) == shape->first_event + XCB_SHAPE_NOTIFY)
            restackIfRelevant(
                static_cast<const xcb_shape_notify_event_t*>(message)->affected_window);
        break;
    }
    // Qt still handles the event itself.
    return false;
}

} // namespace zelmo::x11
