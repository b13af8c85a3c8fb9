#pragma once
// A window moved by the desktop's window manager, with the pointer held on
// it. The request names the screen point the move begins at, and the
// manager moves the window by the pointer's way from that point, from where
// it has the window. A caller that lets the pointer go some way before it
// asks names the point of the press: the window takes up the way already
// gone with the manager's first step. (A move of the window's own just
// before the request is no help: the manager may start from the window's
// place before that move.)

#include "platform/Types.h"

class QWindow;

// Asks the window manager to move `window` with the left button held from
// `start` (screen coordinates); false when no window manager takes such a
// request (none running, say), and the caller moves the window itself.
bool StartDesktopMove(QWindow* window, TPoint start);
