#pragma once
// What the units that talk to the X display directly share: replies freed
// with their owner, atoms looked up by name, the program's own connection,
// and requests to the window manager.

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

class QWindow;

struct TXcbFree {
    void operator()(void* p) const { std::free(p); }
};
template<class T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// The atom of that name; XCB_ATOM_NONE when the display does not answer.
xcb_atom_t XcbAtom(xcb_connection_t*, const char* name);

// The program's own connection to its display; nullptr where it runs on
// another platform (offscreen, say).
xcb_connection_t* ProgramDisplay();

// Sends the window manager a request about the window, as the desktop
// conventions have it: a message of that name with its five words, to the
// root window. False where there is no display or no such request.
using TRequestWords = std::array<std::uint32_t, 5>;
bool AskWindowManager(QWindow*, const char* request, const TRequestWords& words);
