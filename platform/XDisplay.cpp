/*
 * Gives the units that talk to X directly their atom lookups, the program's connection and
 * requests to the window manager, all over the Qt application's own XCB connection. Where the
 * program runs off X11, ProgramDisplay yields nullptr and AskWindowManager returns false before
 * sending anything.
 */
#include "platform/XDisplay.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstring>

xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name)
{
    TXcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t* ProgramDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool AskWindowManager(QWindow* window, const char* request, const TRequestWords& words)
{
    xcb_connection_t* c = ProgramDisplay();
    if (!c || !window)
        return false;
    const auto id = xcb_window_t(window->winId());
    // The geometry request goes out before the atom lookup waits, and its reply gives the root
    // window the message is sent to.
    const xcb_get_geometry_cookie_t asked = xcb_get_geometry(c, id);
    const xcb_atom_t type = XcbAtom(c, request);
    TXcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, asked, nullptr));
    if (!geometry || type == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t e {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = id;
    e.type = type;
    // The five words fill every 32-bit slot of the message data.
    for (std::size_t i = 0; i < words.size(); ++i)
        e.data.data32[i] = words[i];
    // Only the substructure masks on the root window let the window manager receive the message.
    xcb_send_event(c, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}
