// Video start-up: chooses SDL's video driver for this machine and starts it.
//   - SDL_VIDEODRIVER set: that driver ("offscreen" and "dummy" need no
//     display; the tests use them);
//   - else WAYLAND_DISPLAY set: Wayland, then X11 through XWayland;
//   - else DISPLAY set: X11;
//   - else there is no display, and the start fails with VIDEO_NO_DISPLAY
//     (the program says so and exits non-zero).
// Window_Open starts the video itself; nothing else needs to call this.
#pragma once

enum {
  VIDEO_OK = 0,
  VIDEO_NO_DISPLAY = 1,  // no display to open a window on
  VIDEO_FAILED = 2,      // a display was named but could not be used
};

// Starts the video (again after Video_Stop). A status above; the text of a
// failure is kept for Video_ErrorText.
int Video_Start();
// Stops the video; nothing when it is not started.
void Video_Stop();
// 1 while started.
int Video_IsStarted();
// The driver in use ("x11", "offscreen"), empty while stopped.
const char* Video_DriverName();
// One line saying why the last start (or window) failed, empty after a
// success. The window layer writes its own failures here too.
const char* Video_ErrorText();

// The display devices SDL knows, at most max of them (0 while the video is
// not started): their count, and the name of device i in out (cut to
// outChars - 1 characters, NUL-terminated; "" for a device that is not
// there). Device 0 is the primary display.
int Video_GetDisplayCount(int max);
void Video_GetDisplayName(int index, char* out, int outChars);
