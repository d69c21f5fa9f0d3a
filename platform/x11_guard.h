// The window's guard on X11: a window that the X server destroys under the
// program (a window manager's kill, "xdotool windowclose") makes every later
// request on it fail. Xlib's own handler would print the error and exit with
// status 1; the guard notes the loss instead, and the event queue then asks
// the program to end as a close request would, so it shuts down cleanly.
// Other X errors are reported once on standard error and play goes on.
// Nothing is installed on other video drivers.
#pragma once

#include <cstdint>

// Installs the guard for the window with the X id given (0: none; the
// guard then only keeps errors from ending the program).
void XGuard_Install(void* display, uint64_t window);
// Waits for the X server to answer every request sent so far, so that the
// errors they cause reach the guard (before the video driver, closing,
// puts back a handler that would exit).
void XGuard_Flush();
// The guard's own handler is removed and Xlib's restored.
void XGuard_Remove();
// 1 once a request on the guarded window failed because it is gone.
int XGuard_WindowLost();
// 1 the first time it is asked after the loss, then 0: the event queue
// turns that one answer into a quit request.
int XGuard_TakeLoss();
// What a handler answers an X error with: the error's code, the X id the
// request named; the guard's state records a loss of the guarded window.
void XGuard_Note(int errorCode, uint64_t resource);
