// The window and its events. The video driver opens the game's one 640x480
// window, turns the system's events into the game's own event records and
// shows each finished 640x480 picture. The game never asks the system for a
// window itself; it calls the driver chosen at start-up (platform/drivers.h).
//
// The null driver has no window: opening succeeds with nothing to see, no
// event ever arrives and every picture is discarded.
#pragma once
#include <cstdint>

enum { VIDEO_WIDTH = 640, VIDEO_HEIGHT = 480, VIDEO_PIXEL_BYTES = 3 };

enum {
  VIDEO_EVENT_QUIT = 1,        // the window was closed
  VIDEO_EVENT_KEY_DOWN = 2,    // key: the key's scan code
  VIDEO_EVENT_KEY_UP = 3,
  VIDEO_EVENT_MOUSE_MOVE = 4,  // x, y: the position in the 640x480 picture
  VIDEO_EVENT_MOUSE_DOWN = 5,  // x, y and button (1 left, 2 right, 3 middle)
  VIDEO_EVENT_MOUSE_UP = 6,
  VIDEO_EVENT_FOCUS_GAINED = 7,
  VIDEO_EVENT_FOCUS_LOST = 8,
};

struct VideoEvent {
  int32_t kind;  // VIDEO_EVENT_*
  int32_t key;
  int32_t x;
  int32_t y;
  int32_t button;
};

struct VideoDriver {
  const char* name;
  // Opens the 640x480 window with the title: 1, or 0 when it cannot be had.
  int (*Open)(const char* title);
  // 1 with the next waiting event in out, 0 when none waits.
  int (*PollEvent)(VideoEvent* out);
  // Shows a 640x480 picture of 3-byte RGB pixels, rows pitch bytes apart
  // (at least 640 * 3). A null picture shows nothing.
  void (*Present)(const uint8_t* rgb, int pitch);
  // Closes the window; harmless when none is open.
  void (*Close)();
};

// The null driver: "null".
const VideoDriver* VideoDriver_Null();
