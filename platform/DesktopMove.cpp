#include "platform/DesktopMove.h"

#include "platform/XDisplay.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// The words of the move request (EWMH _NET_WM_MOVERESIZE); a size's
// direction is 0 to 7, clockwise from the top left corner.
constexpr std::uint32_t kMoveByPointer = 8;
constexpr std::uint32_t kCancel = 11;
constexpr std::uint32_t kLeftButton = 1;
constexpr std::uint32_t kFromProgram = 1;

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
    // So that drag is called off, and one begun at `start` takes its place.
    const qreal ratio = window->devicePixelRatio();
    const auto x = std::uint32_t(qRound(start.X * ratio)), y = std::uint32_t(qRound(start.Y * ratio));
    AskWindowManager(window, "_NET_WM_MOVERESIZE", { x, y, kCancel, 0, kFromProgram });
    AskWindowManager(window, "_NET_WM_MOVERESIZE", { x, y, direction, kLeftButton, kFromProgram });
    return true;
}

}

bool StartDesktopMove(QWindow* window, TPoint start) { return startDesktopDrag(window, kMoveByPointer, {}, start); }

bool StartDesktopSize(QWindow* window, Qt::Edges edges, TPoint start)
{
    return startDesktopDrag(window, sizeDirection(edges), edges, start);
}
