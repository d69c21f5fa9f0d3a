/*
 * Replaces Xlib's process-wide error handler with one that returns, so a failed request does not
 * exit the program. XGuard_Install names the window to watch, OnXError passes each error to
 * XGuard_Note, and the atomics carry the outcome to the loss queries. XGuard_Flush belongs before
 * XGuard_Remove, or errors still on their way would meet the restored handler.
 */
#include "platform/x11_guard.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>
#include <cstdio>

namespace {
std::atomic<uint64_t> s_window{0};
std::atomic<int> s_lost{0};
std::atomic<int> s_lossTaken{0};
std::atomic<int> s_otherReported{0};
XErrorHandler s_previous = nullptr;
Display* s_display = nullptr;
int s_installed = 0;

int OnXError(Display*, XErrorEvent* e) {
  XGuard_Note(e->error_code, e->resourceid);
  return 0;
}
}  // namespace

void XGuard_Note(int errorCode, uint64_t resource) {
  const uint64_t window = s_window.load();
  // Any failure on the window itself (BadWindow, BadDrawable, or the GL
  // extension's own drawable error) means it is gone.
  if (window != 0 && resource == window) {
    s_lost.store(1);
    return;
  }
  if (s_otherReported.exchange(1) == 0)
    std::fprintf(stderr, "vrnl: an X request failed (error %d on 0x%llx); play goes on\n", errorCode,
                 static_cast<unsigned long long>(resource));
}

void XGuard_Install(void* display, uint64_t window) {
  s_display = static_cast<Display*>(display);
  s_window.store(window);
  s_lost.store(0);
  s_lossTaken.store(0);
  s_otherReported.store(0);
  // A repeated install only resets the state above; saving the handler again would make OnXError
  // its own predecessor.
  if (s_installed) return;
  s_previous = XSetErrorHandler(OnXError);
  s_installed = 1;
}

void XGuard_Flush() {
  if (s_installed && s_display != nullptr) XSync(s_display, False);
}

void XGuard_Remove() {
  s_window.store(0);
  s_display = nullptr;
  if (!s_installed) return;
  XSetErrorHandler(s_previous);
  s_previous = nullptr;
  s_installed = 0;
}

int XGuard_WindowLost() { return s_lost.load(); }

int XGuard_TakeLoss() {
  if (s_lost.load() == 0) return 0;
  // The exchange gives 0 to one caller only, even when two ask at once.
  return s_lossTaken.exchange(1) == 0 ? 1 : 0;
}
