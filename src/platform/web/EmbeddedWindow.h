#pragma once
// The window-system side of a page window that one process embeds in a
// window of another: the engine process's page windows live inside native
// windows of the program's views.

#include <QtGlobal>

namespace web::embedding {

// Whether windows of another process can be embedded here.
bool supported();

// Stops window's own key events, so that the keys typed over it reach the
// window it is embedded in: the program takes every key first (its
// shortcuts included) and forwards the page's.
void passKeysToParent(quintptr window);

// Takes window out of the one it is embedded in, unmapped, before that one
// is destroyed, so that its own process still ends it cleanly.
void release(quintptr window);

}  // namespace web::embedding
