// The graphics options: twelve signed 32-bit words kept in "gfxopts.bin"
// (48 bytes, little-endian, no header), read at start-up and written only
// when a preferences screen saves them; and the 3-D viewport sized from the
// viewport percentage, with the black frame around it.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

enum {
  GFXOPT_PLAYER_DETAIL = 0,   // player model detail level (2)
  GFXOPT_UNIFORM_NAMES = 1,   // names and numbers on uniforms (1)
  GFXOPT_SHADOWS = 2,         // shadow quality (3)
  GFXOPT_TRANSLUCENT_SHADOWS = 3,  // 1 translucent black shadows (1)
  GFXOPT_UMPIRES = 4,         // umpires shown (1)
  GFXOPT_LOW_TEXTURES = 5,    // non-zero: smaller composed textures (0)
  GFXOPT_DETAIL = 6,          // a detail level no drawing reads (1)
  GFXOPT_VIEWPORT = 7,        // viewport size in percent of the screen (100)
  GFXOPT_SHADING = 8,         // model shading (2)
  GFXOPT_BACKEND = 9,         // usable back-end index; -1 asks for the chooser (0)
  GFXOPT_DISPLAY_MODE = 10,   // display mode of the game scene, -1 none (-1)
  GFXOPT_DISPLAY_DEVICE = 11, // display device of the game scene, -1 none (-1)
  GFXOPT_WORDS = 12,
  // Where 640x480 stands in the back-ends' mode list (after 512x384): the
  // mode the kit's settings file names.
  GFXOPT_MODE_640X480 = 1,
  GFXOPT_FILE_BYTES = 48,
};

// The viewport percentage is used within these bounds: a larger value
// would put the viewport's corners outside the screen, a smaller one
// shrink the picture to nothing.
enum { GFXOPT_VIEWPORT_MIN = 25, GFXOPT_VIEWPORT_MAX = 100 };

struct GfxOptionWords {
  int32_t words[GFXOPT_WORDS];
};

// The whole record; the actors' share of it (words 0 to 4) is the game's
// g_GfxOptions (engine/api/scene.h), copied there at every load.
extern GfxOptionWords g_GfxOptionWords;

// Every word to its default: 2, 1, 3, 1, 1, 0, 1, 100, 2, 0, -1, -1.
void GfxOpts_SetDefaults(GfxOptionWords* options);
// Reads "gfxopts.bin" through the search directories; a file that cannot be
// opened or holds fewer than 48 bytes gives every default. Words 0 to 4 go
// on to the game's record. Always 0.
int GfxOpts_Load();
// Creates or replaces "gfxopts.bin" with the 48 bytes; nothing is written
// when the file cannot be made. Always 0.
int GfxOpts_Save();
// The record's 48 bytes, and the record from them (size at least 48).
void GfxOpts_Encode(const GfxOptionWords* options, uint8_t out[GFXOPT_FILE_BYTES]);
void GfxOpts_Decode(const uint8_t* bytes, GfxOptionWords* options);

// The 3-D viewport on the screen: the rectangle of the main view and the
// frame's corners (outer top-left, top-right, bottom-right, bottom-left,
// then the inner ones likewise; z 0), with the frame drawn when borderOn.
struct ViewportRect {
  int32_t x, y, width, height;
};
struct ViewportBorder {
  float corners[8][3];
  int32_t borderOn;
};

extern ViewportBorder g_ViewportBorder;
// The main view's handle (-1 none); the ballpark scene sets it when it
// builds the view.
extern int32_t g_MainView;
// The rectangle last computed for the main view.
extern ViewportRect g_MainViewRect;

// The viewport of a screen of width x height for percent p (clamped to
// GFXOPT_VIEWPORT_MIN..MAX): half extents ceil(W/2 * p / 100), centred.
ViewportRect GfxOpts_ViewportFor(int32_t width, int32_t height, int32_t percent);
// Resizes the main view and the frame from word 7 and the display mode in
// use; nothing when no main view exists.
void GfxOpts_ApplyViewport();
