// Where the front end's screens go: centred in the 640x480 screen by the
// difference of sizes, or placed in a parent's client area by flags. Both
// move a window by its own top-left corner, so they centre exactly a window
// that starts at the screen's (or its parent's) origin.
#pragma once

enum {
  KIT_SCREEN_W = 640,
  KIT_SCREEN_H = 480,
  // Ui_CenterInParent's placement flags.
  PLACE_CENTRE_X = 1,  // with PLACE_X: centred, else right-aligned
  PLACE_X = 2,
  PLACE_CENTRE_Y = 4,  // with PLACE_Y: centred, else bottom-aligned
  PLACE_Y = 8,
};

struct KitRect {
  int left, top, right, bottom;
};

// The top-left corner Ui_CenterWindow moves a window of outer rectangle w
// to: moved by half of (640, 480) less its size, halves toward zero.
void Ui_CenteredOrigin(const KitRect* w, int* x, int* y);
// The top-left corner Ui_CenterInParent moves a window of screen rectangle w
// to, for the parent's client rectangle c (shifted by w's top-left corner):
// with PLACE_X, x = c.left + (c.width - w.width) / 2 when PLACE_CENTRE_X is
// set, else c.right - w.width; without it x stays; y alike with PLACE_Y and
// PLACE_CENTRE_Y.
void Ui_PlacedOrigin(const KitRect* w, const KitRect* c, int flags, int* x, int* y);
