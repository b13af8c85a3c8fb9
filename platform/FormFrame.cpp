#include "platform/FormFrame.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

bool toolWindow(TFormBorderStyle style) { return style == bsToolWindow || style == bsSizeToolWin; }

// The title bar's buttons: the close box and the system menu with
// biSystemMenu; a dialog offers neither minimise nor maximise.
Qt::WindowFlags titleButtons(TFormBorderStyle style, TBorderIcons icons)
{
    Qt::WindowFlags f = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!(icons & biSystemMenu))
        return f;
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style == bsDialog)
        return icons & biHelp ? f | Qt::WindowContextHelpButtonHint : f;
    if (icons & biMinimize)
        f |= Qt::WindowMinimizeButtonHint;
    if (icons & biMaximize)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// The X display's connection, where the program runs on one.
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}

TFrameRequest FrameRequest(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle, bool mainWindow, Qt::WindowFlags current)
{
    const Qt::WindowFlags onTop = formStyle == fsStayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
    TFrameRequest r;
    // A floating bar's window draws its own frame; it only becomes a tool window.
    if (toolWindow(style)) {
        r.Flags = (current & ~Qt::WindowType_Mask) | Qt::Tool | onTop;
        return r;
    }
    const bool dialog = style == bsDialog || style == bsNone;
    r.Owned = dialog && !mainWindow;
    r.DialogType = style == bsDialog && mainWindow;
    r.FixedSize = style != bsSizeable;
    r.Flags = (r.Owned ? Qt::Dialog : Qt::Window) | onTop;
    r.Flags |= style == bsNone ? Qt::FramelessWindowHint : titleButtons(style, icons);
    return r;
}

void MarkAsDialog(QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_atom_t type = internAtom(c, "_NET_WM_WINDOW_TYPE"), dialog = internAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    if (type == XCB_ATOM_NONE || dialog == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), type, XCB_ATOM_ATOM, 32, 1, &dialog);
    xcb_flush(c);
}

void ActivateAsUser(QWidget* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const xcb_window_t w = xcb_window_t(window->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const xcb_atom_t active = internAtom(c, "_NET_ACTIVE_WINDOW");
    if (geometry && active != XCB_ATOM_NONE) {
        xcb_client_message_event_t ask {};
        ask.response_type = XCB_CLIENT_MESSAGE;
        ask.format = 32;
        ask.window = w;
        ask.type = active;
        ask.data.data32[0] = 2;  // a request on the user's behalf
        ask.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&ask));
        xcb_flush(c);
    }
    std::free(geometry);
}
