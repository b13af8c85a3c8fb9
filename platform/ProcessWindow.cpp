/*
 * Tells whether a process has a visible window on an X display, for a display name given at
 * construction. The connection opens lazily on the first HasWindow, is kept for later calls, and
 * is reopened after an error. HasWindow lists the root's children and their children, then sends
 * every property and attribute request before reading any answer. A window matches when its
 * _NET_WM_PID equals the process id, it is viewable, and its client machine is this host or is not
 * given.
 */
#include "platform/ProcessWindow.h"

#include "platform/XDisplay.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstdlib>
#include <vector>

TDisplayWindows::TDisplayWindows(std::string display)
    : m_display(std::move(display))
{
}

TDisplayWindows::~TDisplayWindows() { disconnect(); }

// Empty when the running GUI uses a platform other than xcb. Without a GUI application, DISPLAY is
// read anyway; an empty result makes connect fail.
std::string TDisplayWindows::DesktopDisplay()
{
    if (qGuiApp && QGuiApplication::platformName() != "xcb")
        return {};
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

bool TDisplayWindows::connect()
{
    // A healthy connection is reused. A broken one is dropped and opened afresh.
    if (m_connection && !xcb_connection_has_error(m_connection))
        return true;
    disconnect();
    if (m_display.empty())
        return false;
    int screenNumber = 0;
    // xcb_connect sets screenNumber from the display name: ":0.1" gives 1, and the loop below
    // steps to that screen.
    m_connection = xcb_connect(m_display.c_str(), &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        disconnect();
        return false;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    // A screen number past the end of the list fails the connection.
    if (!screens.rem) {
        disconnect();
        return false;
    }
    m_root = screens.data->root;
    m_pidAtom = XcbAtom(m_connection, "_NET_WM_PID");
    // Without the pid atom no window could ever match, so the connection is given up.
    if (m_pidAtom == XCB_ATOM_NONE) {
        disconnect();
        return false;
    }
    return true;
}

void TDisplayWindows::disconnect()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    // Nulled so that connect's check and the destructor see no connection.
    m_connection = nullptr;
}

bool TDisplayWindows::HasWindow(pid_t pid)
{
    // A pid of zero or below never matches.
    if (pid <= 0 || !connect())
        return false;
    // The windows to look at: the root's children, and theirs (a window
    // manager's frames hold the programs' own windows).
    std::vector<xcb_window_t> windows;
    TXcbReply<xcb_query_tree_reply_t> top(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!top)
        return false;
    xcb_window_t* children = xcb_query_tree_children(top.get());
    int count = xcb_query_tree_children_length(top.get());
    std::vector<xcb_query_tree_cookie_t> below;
    for (int i = 0; i < count; ++i) {
        windows.push_back(children[i]);
        below.push_back(xcb_query_tree(m_connection, children[i]));
    }
    for (auto cookie : below) {
        TXcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_connection, cookie, nullptr));
        if (!tree)
            continue;
        xcb_window_t* inner = xcb_query_tree_children(tree.get());
        windows.insert(windows.end(), inner, inner + xcb_query_tree_children_length(tree.get()));
    }
    // Asked all at once, answered in order.
    std::vector<xcb_get_property_cookie_t> pids, machines;
    std::vector<xcb_get_window_attributes_cookie_t> states;
    for (xcb_window_t w : windows) {
        pids.push_back(xcb_get_property(m_connection, 0, w, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1));
        machines.push_back(xcb_get_property(m_connection, 0, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 0, 64));
        states.push_back(xcb_get_window_attributes(m_connection, w));
    }
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    bool found = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        TXcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(m_connection, pids[i], nullptr));
        TXcbReply<xcb_get_property_reply_t> machine(xcb_get_property_reply(m_connection, machines[i], nullptr));
        TXcbReply<xcb_get_window_attributes_reply_t> state(xcb_get_window_attributes_reply(m_connection, states[i], nullptr));
        // The three replies are read before this test, so after a match every later reply is still
        // collected and none stays pending on the connection.
        if (found || !property || !state || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
            continue;
        std::uint32_t owner = *static_cast<std::uint32_t*>(xcb_get_property_value(property.get()));
        // A process id counts only on the machine that names it: a window
        // of another machine's client may carry the same number.
        bool here = !machine || machine->format != 8
            || std::string(static_cast<const char*>(xcb_get_property_value(machine.get())),
                   std::size_t(xcb_get_property_value_length(machine.get())))
                == host;
        found = owner == std::uint32_t(pid) && here && state->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    return found;
}
