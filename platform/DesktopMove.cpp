#include "platform/DesktopMove.h"

#include "platform/XcbReply.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// The words of the move request (EWMH _NET_WM_MOVERESIZE); a size's
// direction is 0 to 7, clockwise from the top left corner.
constexpr std::uint32_t kMoveByPointer = 8;
constexpr std::uint32_t kCancel = 11;
constexpr std::uint32_t kLeftButton = 1;
constexpr std::uint32_t kFromProgram = 1;

void sendMoveRequest(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t request, std::uint32_t action,
    TPoint at)
{
    xcb_client_message_event_t e {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = request;
    e.data.data32[0] = std::uint32_t(at.X);
    e.data.data32[1] = std::uint32_t(at.Y);
    e.data.data32[2] = action;
    e.data.data32[3] = action == kCancel ? 0 : kLeftButton;
    e.data.data32[4] = kFromProgram;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
}

// The direction word of a size by those edges.
std::uint32_t sizeDirection(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge, right = edges & Qt::RightEdge;
    if (edges & Qt::TopEdge)
        return left ? 0 : right ? 2 : 1;
    if (edges & Qt::BottomEdge)
        return left ? 6 : right ? 4 : 5;
    return left ? 7 : 3;
}

// `direction` a size's, or kMoveByPointer.
bool startDesktopDrag(QWindow* window, std::uint32_t direction, Qt::Edges edges, TPoint start)
{
    // The platform's own request first: it asks only a manager that takes
    // it, hands it the pointer, and gives the program the button's release
    // once the drag is over (without which the program would take the
    // button for held until the next click). But it starts from wherever
    // the pointer is by then.
    if (!window || !(direction == kMoveByPointer ? window->startSystemMove() : window->startSystemResize(edges)))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return true;
    // So that drag is called off, and one begun at `start` takes its place.
    const auto id = xcb_window_t(window->winId());
    const xcb_get_geometry_cookie_t asked = xcb_get_geometry(c, id);
    const xcb_atom_t request = XcbAtom(c, "_NET_WM_MOVERESIZE");
    TXcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, asked, nullptr));
    if (!geometry || request == XCB_ATOM_NONE)
        return true;
    const qreal ratio = window->devicePixelRatio();
    const TPoint native { qRound(start.X * ratio), qRound(start.Y * ratio) };
    sendMoveRequest(c, geometry->root, id, request, kCancel, native);
    sendMoveRequest(c, geometry->root, id, request, direction, native);
    xcb_flush(c);
    return true;
}

}

bool StartDesktopMove(QWindow* window, TPoint start) { return startDesktopDrag(window, kMoveByPointer, {}, start); }

bool StartDesktopSize(QWindow* window, Qt::Edges edges, TPoint start)
{
    return startDesktopDrag(window, sizeDirection(edges), edges, start);
}
