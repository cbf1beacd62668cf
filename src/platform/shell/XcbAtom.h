#pragma once
// An X atom by its name, on an XCB connection (X11 builds only).

#if !defined(Q_OS_WIN) && defined(ZARVEL_HAVE_XCB)
#include <xcb/xcb.h>

namespace shell {

// XCB_ATOM_NONE when the server gives none; with `onlyIfExists` an atom no
// client has made yet is not made either.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name, bool onlyIfExists);

}  // namespace shell
#endif
