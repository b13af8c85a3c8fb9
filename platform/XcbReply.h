#pragma once
// What the units that talk to the X display directly share: replies freed
// with their owner, and atoms looked up by name.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

struct TXcbFree {
    void operator()(void* p) const { std::free(p); }
};
template<class T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// The atom of that name; XCB_ATOM_NONE when the display does not answer.
inline xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name)
{
    TXcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}
