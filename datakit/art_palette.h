// The one palette of the front-end pictures: grass greens and navy blues
// with dirt, sky, gold and red, a grey ramp, and the text ramps each label
// of the art is drawn with (paper to ink, for the colour the label sits on).
#pragma once
#include "datakit/kit_canvas.h"

enum {
  ART_BLACK = 0,
  ART_WHITE = 1,
  ART_CREAM = 2,
  ART_CHALK = 3,
  ART_STITCH = 4,
  ART_RAMP = 16,  // entries in each shade ramp, darkest first
  ART_NAVY = 16,
  ART_GRASS = 32,
  ART_DIRT = 48,
  ART_SKY = 64,
  ART_GOLD = 80,
  ART_RED = 96,
  ART_GREY = 112,
  ART_TEXT_RAMP = 8,  // entries in each text ramp
  ART_T_WHITE_ON_BUTTON = 128,
  ART_T_NAVY_ON_LIT = 136,
  ART_T_GOLD_ON_NAVY = 144,
  ART_T_WHITE_ON_GRASS = 152,
  ART_T_NAVY_ON_CREAM = 160,
  ART_T_SHADOW_ON_NAVY = 168,
  ART_T_WHITE_ON_NAVY = 176,
  ART_T_SKY_ON_BUTTON = 184,
  ART_T_BLUE_ON_LIT = 192,
  ART_T_WHITE_ON_RED = 200,
  ART_T_GREY_ON_NAVY = 208,
  ART_T_GOLD_ON_BLACK = 216,
  ART_T_WHITE_ON_BLACK = 224,
  ART_T_WHITE_ON_PRESSED = 232,
  ART_T_GREY_ON_DISABLED = 240,
  ART_T_WHITE_ON_PANEL = 248,
};

// The shade of a ramp: ART_NAVY + k, k 0 (darkest) to 15.
// Colours the button and title pieces sit on (the text ramps' papers).
enum {
  ART_BUTTON_FILL = ART_NAVY + 7,
  ART_LIT_FILL = ART_GOLD + 13,
  ART_BAND = ART_NAVY + 2,
  ART_PRESSED_FILL = ART_NAVY + 4,
  ART_DISABLED_FILL = ART_GREY + 6,
  ART_PANEL_FILL = ART_NAVY + 5,
};

// Fills the canvas palette with the art's colours.
void ArtPalette_Set(KitCanvas* c);
