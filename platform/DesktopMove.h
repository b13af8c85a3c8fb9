#pragma once
// A window moved or sized by the desktop's window manager, with the pointer
// held on it. The request names the screen point the drag begins at, and
// the manager follows the pointer's way from that point, from where it has
// the window. A caller that asks late (once the pointer has gone some way,
// or once a busy machine gets round to the press) names the point of the
// press: the window takes up the way already gone with the manager's first
// step. (A move of the window's own just before the request is no help:
// the manager may start from the window's place before that move.)

#include "platform/Types.h"

#include <Qt>

class QWindow;

// Asks the window manager to move `window`, or to size it by `edges`, with
// the left button held from `start` (screen coordinates); false when no
// window manager takes such a request (none running, say), and the caller
// follows the pointer itself.
bool StartDesktopMove(QWindow* window, TPoint start);
bool StartDesktopSize(QWindow* window, Qt::Edges edges, TPoint start);
