// Asking an X11 window manager for a window's frame, over Qt's own connection to the server.
#include "toolkit/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace tandoro {

namespace {

// libxcb's replies are malloc'd.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The four cardinals left, right, top, bottom of _NET_FRAME_EXTENTS, once the window has them.
std::optional<QMargins> FrameExtentsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32
        || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                    static_cast<int>(sides[3]));
}

// Whether the window manager running on the root window lists the request among what it does.
bool TakesTheRequest(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported,
                     xcb_atom_t request)
{
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

}  // namespace

std::optional<QMargins> RequestFrameExtents(QWidget& window, std::chrono::milliseconds deadline)
{
    const auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Asked together, answered in one round trip; start-up waits for it.
    const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(connection, id);
    const xcb_intern_atom_cookie_t supportedAsked = AskAtom(connection, "_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t requestAsked = AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t extentsAsked = AskAtom(connection, "_NET_FRAME_EXTENTS");
    const auto tree = Own(xcb_query_tree_reply(connection, treeAsked, nullptr));
    const xcb_atom_t supported = AtomOf(connection, supportedAsked);
    const xcb_atom_t request = AtomOf(connection, requestAsked);
    const xcb_atom_t extents = AtomOf(connection, extentsAsked);
    if (!tree || supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !TakesTheRequest(connection, tree->root, supported, request))
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The answer is a property on the window; Qt's event thread takes the events, so the
    // property itself is looked at, a round trip each time, until it is there.
    const auto end = std::chrono::steady_clock::now() + deadline;
    std::optional<QMargins> frame = FrameExtentsOf(connection, id, extents);
    while (!frame && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame = FrameExtentsOf(connection, id, extents);
    }
    if (!frame)
        return std::nullopt;
    // The window manager counts the screen's pixels; Qt's geometry is in the window's own.
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(frame->left() / ratio), qRound(frame->top() / ratio),
                    qRound(frame->right() / ratio), qRound(frame->bottom() / ratio));
}

}  // namespace tandoro
