#include "tests/app/x_window_kit.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {
// A window the search lists may be gone by the time it is asked about (the
// program makes and drops windows while it starts): that error is no
// failure of the test, so the search's errors are ignored.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

Window FindNamed(Display* d, Window under, const char* title) {
  char* name = nullptr;
  if (XFetchName(d, under, &name) && name != nullptr) {
    const bool match = std::strcmp(name, title) == 0;
    XFree(name);
    if (match) return under;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, under, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) found = FindNamed(d, children[i], title);
  if (children != nullptr) XFree(children);
  return found;
}
}  // namespace

int XWindowKit_DestroyNamed(const char* display, const char* title, int timeoutMs) {
  Display* d = XOpenDisplay(display);
  if (d == nullptr) return 0;
  XErrorHandler previous = XSetErrorHandler(IgnoreError);
  Window w = 0;
  for (int waited = 0; waited < timeoutMs && w == 0; waited += 100) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    w = FindNamed(d, DefaultRootWindow(d), title);
  }
  if (w != 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XDestroyWindow(d, w);
    XSync(d, False);
  }
  XCloseDisplay(d);
  XSetErrorHandler(previous);
  return w != 0 ? 1 : 0;
}
