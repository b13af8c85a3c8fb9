#include "platform/FormFrame.h"

#include "platform/XDisplay.h"

#include <QWidget>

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
    xcb_connection_t* c = ProgramDisplay();
    if (!c)
        return;
    const xcb_atom_t type = XcbAtom(c, "_NET_WM_WINDOW_TYPE"), dialog = XcbAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    if (type == XCB_ATOM_NONE || dialog == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), type, XCB_ATOM_ATOM, 32, 1, &dialog);
    xcb_flush(c);
}

void ActivateAsUser(QWidget* window)
{
    // Words: a request on the user's behalf, at the current time.
    window->winId();
    AskWindowManager(window->windowHandle(), "_NET_ACTIVE_WINDOW", { 2, XCB_CURRENT_TIME, 0, 0, 0 });
}
