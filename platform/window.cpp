#include "platform/window.h"

#include <cmath>
#include <cstring>

#include <SDL_syswm.h>

#include "platform/video.h"
#include "platform/video_sdl.h"
#include "platform/x11_guard.h"

namespace {
SDL_Window* g_window = nullptr;
SDL_Cursor* g_cursor = nullptr;  // the cursor last set, freed with the window
int g_fullScreen = 0;            // 1 while the window covers its display
int g_display = 0;               // the display the window was put on
int g_ownFullScreen = 0;         // 1 when full screen is our own placement

// On X11 the guard keeps a window destroyed under the program from ending
// it through Xlib's error exit.
void GuardWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  XGuard_Install(info.info.x11.display, static_cast<uint64_t>(info.info.x11.window));
}

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

SDL_Window* CreateWindow(const char* title, int width, int height) {
  const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
  // OpenGL first, for the later GL back-end; drivers without GL (dummy) or a
  // machine without a GL library still get a window the presenter can fill.
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        flags | SDL_WINDOW_OPENGL);
  if (window == nullptr)
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  return window;
}
// A display that is there: the one asked for, else the primary.
int UsableDisplay(int display) { return display >= 0 && display < SDL_GetNumVideoDisplays() ? display : 0; }

// 1 when a window manager looks after the window's X display (it names
// itself on the root window); other window systems always have one.
int HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 1;
  Display* x = info.info.x11.display;
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int read = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type, &format,
                                      &count, &after, &data) == Success;
  if (data != nullptr) XFree(data);
  return read && count == 1;
}

// Waits until the X server has done what was asked of the window, so that
// its geometry is what the next frame and any other client see.
void SyncWindowSystem(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    XSync(info.info.x11.display, False);
  SDL_PumpEvents();
}

void CoverDisplay(int display) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
  if (HasWindowManager(g_window)) {
    // The window manager puts a full-screen window on the display it is on.
    SDL_SetWindowPosition(g_window, bounds.x, bounds.y);
    if (SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
      g_ownFullScreen = 0;
      return;
    }
  }
  // No window manager would answer the window system's full-screen request:
  // the borderless window is simply made as large as the display.
  g_ownFullScreen = 1;
  SDL_SetWindowPosition(g_window, bounds.x, bounds.y);
  SDL_SetWindowSize(g_window, bounds.w, bounds.h);
  SDL_RaiseWindow(g_window);
}

void LeaveFullScreen() {
  if (!g_ownFullScreen) SDL_SetWindowFullscreen(g_window, 0);
  g_ownFullScreen = 0;
}

// The drivers that draw into memory have no screen to cover, and their GL
// surface keeps the size it was made with: their window keeps its size.
int HasScreen() {
  const char* driver = Video_DriverName();
  return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void PlaceWindow(int display) {
  if (!HasScreen()) {
    g_display = display;
    return;
  }
  if (g_fullScreen) {
    CoverDisplay(display);
  } else {
    SDL_SetWindowSize(g_window, PICTURE_WIDTH, PICTURE_HEIGHT);
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }
  g_display = display;
  SyncWindowSystem(g_window);
}
}  // namespace

int g_focused = 0;

SDL_Window* Window_Sdl() { return g_window; }

void Window_NoteFocus(int focused) { g_focused = focused != 0; }

int Window_Open(const char* title, int width, int height) {
  if (g_window != nullptr) return VIDEO_OK;
  if (width <= 0 || height <= 0) {
    Video_SetError("cannot open the window", "its size must be above zero");
    return VIDEO_FAILED;
  }
  const int started = Video_Start();
  if (started != VIDEO_OK) return started;
  g_window = CreateWindow(title != nullptr ? title : "", width, height);
  if (g_window == nullptr) {
    Video_SetError("cannot open the window", SDL_GetError());
    Video_Stop();
    return VIDEO_FAILED;
  }
  if (!Presenter_Open(g_window)) {
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    Video_Stop();
    return VIDEO_FAILED;
  }
  MsgBox_InstallWindowBox(g_window);
  GuardWindow(g_window);
  // A window is opened in front; without a window manager no event says so.
  g_focused = 1;
  return VIDEO_OK;
}

void Window_Close() {
  if (g_window == nullptr) return;
  MsgBox_RemoveWindowBox();
  if (g_cursor != nullptr) SDL_FreeCursor(g_cursor);
  g_cursor = nullptr;
  Presenter_Close();
  SDL_DestroyWindow(g_window);
  g_window = nullptr;
  g_fullScreen = 0;
  g_ownFullScreen = 0;
  g_display = 0;
  // Destroying a window that was already gone fails too: the guard hears it.
  XGuard_Flush();
  Video_Stop();
  XGuard_Remove();
}

int Window_IsOpen() { return g_window != nullptr; }

void Window_Raise() {
  if (g_window == nullptr) return;
  SDL_RestoreWindow(g_window);
  SDL_RaiseWindow(g_window);
}

void Window_SetCursorVisible(int visible) {
  if (g_window != nullptr) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window_SetBusyCursor(int busy) {
  if (g_window == nullptr) return;
  SDL_Cursor* cursor = SDL_CreateSystemCursor(busy ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW);
  if (cursor == nullptr) return;
  SDL_SetCursor(cursor);
  if (g_cursor != nullptr) SDL_FreeCursor(g_cursor);
  g_cursor = cursor;
}

void Window_WarpMouse(int pictureX, int pictureY) {
  if (g_window == nullptr) return;
  const WindowTransform t = Window_GetTransform();
  int x, y;
  Window_FromPicture(&t, pictureX, pictureY, &x, &y);
  SDL_WarpMouseInWindow(g_window, x, y);
}

void Window_GetSize(int* width, int* height) {
  int w = 0, h = 0;
  if (g_window != nullptr) SDL_GetWindowSize(g_window, &w, &h);
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
}

int Window_SetFullScreen(int on, int display) {
  if (g_window == nullptr) return 0;
  on = on != 0;
  display = UsableDisplay(display);
  if (on == g_fullScreen && display == g_display) return 1;
  if (g_fullScreen) LeaveFullScreen();
  g_fullScreen = on;
  PlaceWindow(display);
  return 1;
}

int Window_IsFullScreen() { return g_window != nullptr && g_fullScreen; }

void Window_KeepPlacement() {
  if (g_window == nullptr || !HasScreen()) return;
  // SDL makes the window again when a drawing context of another kind is
  // put on it (the OpenGL back-end's start and end), at the window's first
  // place: the placement is put back.
  SDL_Rect want;
  if (g_fullScreen && SDL_GetDisplayBounds(g_display, &want) != 0) return;
  int x, y, w, h;
  SDL_GetWindowPosition(g_window, &x, &y);
  SDL_GetWindowSize(g_window, &w, &h);
  if (g_fullScreen && x == want.x && y == want.y && w == want.w && h == want.h) return;
  if (!g_fullScreen && w == PICTURE_WIDTH && h == PICTURE_HEIGHT) return;
  if (g_fullScreen) LeaveFullScreen();
  PlaceWindow(g_display);
}

int Window_MoveToDisplay(int display) {
  if (g_window == nullptr) return 0;
  display = UsableDisplay(display);
  if (display == g_display) return 1;
  if (g_fullScreen) LeaveFullScreen();
  PlaceWindow(display);
  return 1;
}

int Window_Display() { return g_display; }

WindowTransform Window_MakeTransform(int windowW, int windowH, int pictureW, int pictureH) {
  if (windowW <= 0 || windowH <= 0 || pictureW <= 0 || pictureH <= 0) return {1.0, 0, 0, pictureW, pictureH};
  const double sx = static_cast<double>(windowW) / pictureW;
  const double sy = static_cast<double>(windowH) / pictureH;
  WindowTransform t;
  t.scale = sx < sy ? sx : sy;
  t.width = static_cast<int>(std::lround(pictureW * t.scale));
  t.height = static_cast<int>(std::lround(pictureH * t.scale));
  t.offsetX = (windowW - t.width) / 2;
  t.offsetY = (windowH - t.height) / 2;
  return t;
}

WindowTransform Window_GetTransform() {
  int w, h;
  Window_GetSize(&w, &h);
  return Window_MakeTransform(w, h, PICTURE_WIDTH, PICTURE_HEIGHT);
}

int Window_ToPicture(const WindowTransform* t, int windowX, int windowY, int* pictureX, int* pictureY) {
  const int maxX = static_cast<int>(std::lround(t->width / t->scale)) - 1;
  const int maxY = static_cast<int>(std::lround(t->height / t->scale)) - 1;
  const int x = static_cast<int>(std::floor((windowX - t->offsetX) / t->scale));
  const int y = static_cast<int>(std::floor((windowY - t->offsetY) / t->scale));
  *pictureX = Clamp(x, 0, maxX);
  *pictureY = Clamp(y, 0, maxY);
  return x == *pictureX && y == *pictureY;
}

void Window_FromPicture(const WindowTransform* t, int pictureX, int pictureY, int* windowX, int* windowY) {
  *windowX = t->offsetX + static_cast<int>(std::floor((pictureX + 0.5) * t->scale));
  *windowY = t->offsetY + static_cast<int>(std::floor((pictureY + 0.5) * t->scale));
}

void* Window_NativeHandle() { return g_window; }

void* Window_FocusedHandle() { return g_window != nullptr && g_focused ? g_window : nullptr; }

void Window_InjectFocusEvent(int gained) {
  if (g_window == nullptr) return;
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(g_window);
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}
