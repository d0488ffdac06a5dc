// An X server of the test's own (Xvfb, Debian xvfb) on a display number it picks itself, with a
// window manager (openbox, Debian openbox) when asked, and what a test asks of it over libxcb.
#pragma once

#include <QColor>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace tandoro::test {

class XServer {
public:
    XServer(QSize screen, bool windowManager)
    {
        // The server writes its display number to standard output once it takes clients.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000))
            return;
        if (!QTest::qWaitFor([&] { return m_server.canReadLine() || m_server.state() != QProcess::Running; },
                             20000)
            || !m_server.canReadLine())
            return;
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        m_connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_connection) != 0)
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        if (windowManager) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), m_display);
            m_manager.setProcessEnvironment(env);
            m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            // Ready once it has said what it supports.
            if (!m_manager.waitForStarted(10000)
                || !QTest::qWaitFor([&] { return !Property(m_root, "_NET_SUPPORTED").empty(); }, 20000))
                return;
        }
        m_ready = true;
    }
    ~XServer()
    {
        if (m_connection != nullptr)
            xcb_disconnect(m_connection);
        for (QProcess* process : {&m_manager, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(10000))
                    process->kill();
                process->waitForFinished();
            }
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ready() const { return m_ready; }
    // As DISPLAY names it: ":N".
    const QString& display() const { return m_display; }

    // The 32-bit items of a window's property; none when it is not set.
    std::vector<std::uint32_t> Property(xcb_window_t window, const char* name)
    {
        const auto atom = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
            xcb_intern_atom_reply(
                m_connection,
                xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        if (!atom)
            return {};
        const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr),
            &std::free);
        if (!reply || reply->format != 32)
            return {};
        const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }

    // The first mapped top-level window whose name is the title, looked for among the root's
    // children and theirs (a window manager's frames hold the clients).
    std::optional<xcb_window_t> FindWindow(const QByteArray& title) { return Find(m_root, title, 2); }

    // Where a window's client area lies on the screen.
    QRect Geometry(xcb_window_t window)
    {
        const auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr),
            &std::free);
        const auto at = std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)>(
            xcb_translate_coordinates_reply(
                m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr),
            &std::free);
        if (!geometry || !at)
            return {};
        return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
    }

    // Moves the pointer to a point of the screen, as a head pointer moves it: the window under it
    // hears a move.
    void MovePointer(const QPoint& at)
    {
        xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<std::int16_t>(at.x()),
                         static_cast<std::int16_t>(at.y()));
        xcb_flush(m_connection);
    }

    // The colour the screen shows at a point; black when it cannot be read.
    QColor PixelAt(const QPoint& at)
    {
        const auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                                              static_cast<std::int16_t>(at.x()),
                                              static_cast<std::int16_t>(at.y()), 1, 1, ~0u),
                                nullptr),
            &std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return QColor(Qt::black);
        // A 24-bit screen's pixel: blue, green, red and a pad byte.
        const std::uint8_t* data = xcb_get_image_data(image.get());
        return QColor(data[2], data[1], data[0]);
    }

    // Asks the window manager to close the window, as a taskbar does and as the close box and
    // Alt+F4 do inside the manager (_NET_CLOSE_WINDOW): the manager sends the client its
    // WM_DELETE_WINDOW.
    void AskToClose(xcb_window_t window)
    {
        const char name[] = "_NET_CLOSE_WINDOW";
        const auto atom = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        if (!atom)
            return;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom->atom;
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = 2;  // from a pager or taskbar, which the manager always heeds
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    // A panel of the size given at its place that reserves its strip of the screen, as a
    // desktop's dock does: a dock window with _NET_WM_STRUT_PARTIAL, reserving left pixels at
    // the left edge and top pixels at the top. The window manager then counts the work area
    // without it (_NET_WORKAREA). None when the manager never took the panel.
    std::optional<xcb_window_t> AddDock(const QRect& at, std::uint32_t left, std::uint32_t top)
    {
        const xcb_window_t dock = xcb_generate_id(m_connection);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, dock, m_root, static_cast<std::int16_t>(at.x()),
                          static_cast<std::int16_t>(at.y()), static_cast<std::uint16_t>(at.width()),
                          static_cast<std::uint16_t>(at.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        const xcb_atom_t type = Atom("_NET_WM_WINDOW_TYPE");
        const xcb_atom_t dockType = Atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, dock, type, XCB_ATOM_ATOM, 32, 1, &dockType);
        // left, right, top, bottom, then each strip's start and end along its edge.
        const std::uint32_t bottom = static_cast<std::uint32_t>(screen->height_in_pixels) - 1;
        const std::uint32_t right = static_cast<std::uint32_t>(screen->width_in_pixels) - 1;
        const std::uint32_t strut[12] = {
            left, 0, top, 0, 0, left == 0 ? 0 : bottom, 0, 0, 0, top == 0 ? 0 : right, 0, 0};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, dock, Atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, dock, Atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        // A manager that has just said what it supports may not yet take the windows mapped: mapped
        // again until it manages the panel (WM_STATE).
        const bool managed = QTest::qWaitFor(
            [&] {
                xcb_unmap_window(m_connection, dock);
                xcb_map_window(m_connection, dock);
                xcb_flush(m_connection);
                return QTest::qWaitFor([&] { return !Property(dock, "WM_STATE").empty(); }, 500);
            },
            10000);
        return managed ? std::optional<xcb_window_t>(dock) : std::nullopt;
    }

    // The root's _NET_WORKAREA for the first desktop; empty when the manager has set none.
    QRect WorkArea()
    {
        const std::vector<std::uint32_t> area = Property(m_root, "_NET_WORKAREA");
        if (area.size() < 4)
            return {};
        return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                     static_cast<int>(area[3]));
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        const auto atom = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
            xcb_intern_atom_reply(
                m_connection,
                xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    std::optional<xcb_window_t> Find(xcb_window_t parent, const QByteArray& title, int depth)
    {
        const auto tree = std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr), &std::free);
        if (!tree)
            return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto attributes = std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)>(
                xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr),
                &std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const auto name = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
                xcb_get_property_reply(m_connection,
                                       xcb_get_property(m_connection, 0, children[i], XCB_ATOM_WM_NAME,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                       nullptr),
                &std::free);
            if (name
                && QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                              xcb_get_property_value_length(name.get()))
                    == title)
                return children[i];
            if (depth > 1) {
                if (const std::optional<xcb_window_t> found = Find(children[i], title, depth - 1))
                    return found;
            }
        }
        return std::nullopt;
    }

    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    bool m_ready = false;
};

}  // namespace tandoro::test
