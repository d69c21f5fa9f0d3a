#include "platform/events.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/video_sdl.h"
#include "platform/window.h"
#include "platform/x11_guard.h"

namespace {
std::mutex g_lock;
std::condition_variable g_queued;
std::deque<EventRecord> g_queue;
enum { KEY_STATES = 512 };
void ReleaseAllKeys();
uint8_t g_keys[KEY_STATES];
// Keys that went down since the last read. The game reads the keys once a
// step; a tap whose key-down and key-up both arrive between two reads would
// otherwise never be seen down at all.
uint8_t g_keysTapped[KEY_STATES];

// The keyboard is read in the foreground only: the keys come from the
// events themselves, and a window that loses the focus hears no key-up.
void TrackKeys(const EventRecord& e) {
  if ((e.kind == EVENT_KEY_DOWN || e.kind == EVENT_KEY_UP) && e.scanCode >= 0 && e.scanCode < KEY_STATES) {
    g_keys[e.scanCode] = e.kind == EVENT_KEY_DOWN ? 1 : 0;
    if (e.kind == EVENT_KEY_DOWN) g_keysTapped[e.scanCode] = 1;
  }
  if (e.kind == EVENT_DEACTIVATE) ReleaseAllKeys();
}

void ReleaseAllKeys() {
  std::memset(g_keys, 0, sizeof g_keys);
  std::memset(g_keysTapped, 0, sizeof g_keysTapped);
}

void Push(const EventRecord& e) {
  std::lock_guard<std::mutex> hold(g_lock);
  TrackKeys(e);
  g_queue.push_back(e);
  g_queued.notify_all();
}

void CopyText(char* out, size_t size, const char* text) {
  std::snprintf(out, size, "%s", text != nullptr ? text : "");
}

// Wakes an Events_Wait asleep in SDL's wait: an event of no meaning of
// ours, which Events_Translate passes over.
void WakeWaiter() {
  if (!Video_IsStarted()) return;
  SDL_Event wake;
  std::memset(&wake, 0, sizeof wake);
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

int IsInput(int kind) { return kind >= EVENT_KEY_DOWN && kind <= EVENT_MOUSE_UP; }

EventRecord Blank(int kind) {
  EventRecord e;
  std::memset(&e, 0, sizeof e);
  e.kind = kind;
  return e;
}

EventRecord MouseAt(int kind, int windowX, int windowY) {
  EventRecord e = Blank(kind);
  const WindowTransform t = Window_GetTransform();
  Window_ToPicture(&t, windowX, windowY, &e.x, &e.y);
  return e;
}

EventRecord KeyEvent(int kind, const SDL_KeyboardEvent& key) {
  EventRecord e = Blank(kind);
  e.scanCode = key.keysym.scancode;
  e.repeat = key.repeat != 0;
  CopyText(e.keyName, sizeof e.keyName, SDL_GetKeyName(key.keysym.sym));
  return e;
}

void TranslateWindowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Window_NoteFocus(1);
      Push(Blank(EVENT_ACTIVATE));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Window_NoteFocus(0);
      Push(Blank(EVENT_DEACTIVATE));
      break;
    case SDL_WINDOWEVENT_CLOSE: Push(Blank(EVENT_CLOSE)); break;
    // The window shown again (mapped, restored, uncovered) gets its picture
    // back at once, whatever the program is doing.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: Presenter_Repaint(); break;
    default: break;
  }
}
}  // namespace

void Events_Translate(const SDL_Event& in) {
  switch (in.type) {
    case SDL_KEYDOWN: Push(KeyEvent(EVENT_KEY_DOWN, in.key)); break;
    case SDL_KEYUP: Push(KeyEvent(EVENT_KEY_UP, in.key)); break;
    case SDL_TEXTINPUT: {
      EventRecord e = Blank(EVENT_TEXT);
      CopyText(e.text, sizeof e.text, in.text.text);
      Push(e);
      break;
    }
    case SDL_MOUSEMOTION: Push(MouseAt(EVENT_MOUSE_MOVE, in.motion.x, in.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      EventRecord e = MouseAt(in.type == SDL_MOUSEBUTTONDOWN ? EVENT_MOUSE_DOWN : EVENT_MOUSE_UP, in.button.x, in.button.y);
      e.button = in.button.button;
      Push(e);
      break;
    }
    case SDL_WINDOWEVENT: TranslateWindowEvent(in.window); break;
    case SDL_QUIT: Push(Blank(EVENT_QUIT)); break;
    default: break;
  }
}

int Events_Poll(EventRecord* out) {
  if (Video_IsStarted()) {
    SDL_Event in;
    while (SDL_PollEvent(&in)) Events_Translate(in);
    // The window was destroyed under the program: it ends as when its
    // window is destroyed after a close.
    if (XGuard_TakeLoss()) Push(Blank(EVENT_QUIT));
  }
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_queue.empty()) {
      *out = Blank(EVENT_NONE);
      return 0;
    }
    *out = g_queue.front();
    g_queue.pop_front();
  }
  if (out->kind == EVENT_RAISE) Window_Raise();
  return 1;
}

int Events_Wait(int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    const int left = now >= end ? 0 : (int)std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1;
    if (Video_IsStarted()) {
      SDL_Event in;
      while (SDL_PollEvent(&in)) Events_Translate(in);
    }
    std::unique_lock<std::mutex> hold(g_lock);
    if (!g_queue.empty()) return 1;
    if (left <= 0) return 0;
    if (Video_IsStarted()) {
      // The window system wakes SDL's own wait, and so does what is posted
      // or injected (WakeWaiter).
      hold.unlock();
      SDL_WaitEventTimeout(nullptr, left);
    } else {
      g_queued.wait_for(hold, std::chrono::milliseconds(left));
    }
  }
}

void Events_Post(int code, int64_t a, int64_t b) {
  EventRecord e = Blank(EVENT_POSTED);
  e.code = code;
  e.a = a;
  e.b = b;
  Push(e);
  WakeWaiter();
}

void Events_Inject(const EventRecord* event) {
  if (event == nullptr) return;
  Push(*event);
  WakeWaiter();
}

void Events_FlushInput() {
  if (Video_IsStarted()) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  }
  std::lock_guard<std::mutex> hold(g_lock);
  std::deque<EventRecord> kept;
  for (const EventRecord& e : g_queue)
    if (!IsInput(e.kind)) kept.push_back(e);
  g_queue.swap(kept);
}

void Events_Clear() {
  if (Video_IsStarted()) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  std::lock_guard<std::mutex> hold(g_lock);
  g_queue.clear();
  ReleaseAllKeys();
}

void Events_ReadKeys(uint8_t* keys, int count) {
  if (keys == nullptr || count <= 0) return;
  std::lock_guard<std::mutex> hold(g_lock);
  for (int k = 0; k < count; k++) keys[k] = k < KEY_STATES ? (g_keys[k] | g_keysTapped[k]) : 0;
  // A tap reads as down once, on the first read after it.
  std::memset(g_keysTapped, 0, sizeof g_keysTapped);
}
