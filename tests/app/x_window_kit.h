// What a window manager can do to the program's window, done through Xlib
// for the program tests (kept apart: Xlib's macros clash with GoogleTest's).
#pragma once

// Waits up to timeoutMs for a window titled `title` on the display, lets it
// stand half a second, then destroys it: 1 when it was destroyed, else 0.
int XWindowKit_DestroyNamed(const char* display, const char* title, int timeoutMs);
