// The front end's screen pictures: the backgrounds of the main screen (124),
// the game set-up (108), the season hub (151), the playoff hub (112) and a
// spare (223); the season-end stage badges (534, 535) the hubs show at
// (322, 26); and the hover pictures of the hot-spot commands, each the lit
// look of the button its hot spot covers on its background.
#pragma once
#include "datakit/kit_canvas.h"

// A hot spot of a background: the rectangle the front end watches and the
// hover picture (287x112, stretched to the rectangle) it shows there.
struct ArtHotSpot {
  int picture;  // the background's resource id
  int hover;    // the hover picture's resource id
  int x, y, w, h;
  const char* label;
  const char* caption;
};

enum { ART_HOVER_W = 287, ART_HOVER_H = 112, ART_BADGE_X = 322, ART_BADGE_Y = 26, ART_BADGE_W = 287, ART_BADGE_H = 80 };

int ArtScreens_HotSpotCount();
const ArtHotSpot* ArtScreens_HotSpot(int index);

// Paints background id (640x480, the buttons of its hot spots drawn in their
// normal look) into c: 1, or 0 for an id that is not a background.
int ArtScreens_PaintBackground(int id, KitCanvas* c);
// Paints hover picture id (ART_HOVER_W x ART_HOVER_H): 1, or 0.
int ArtScreens_PaintHover(int id, KitCanvas* c);
// Paints badge id (ART_BADGE_W x ART_BADGE_H): 1, or 0.
int ArtScreens_PaintBadge(int id, KitCanvas* c);
