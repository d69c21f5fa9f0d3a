/*
 * Keeps the graphics option words, moves them to and from a small file, and turns the viewport
 * percentage into a centred rectangle with a border around it. Loading fills the words from the
 * file or the defaults, then copies some into the record the actors read. Applying the viewport
 * needs a main view and the current display mode, and hands its results to the scene's own border
 * copy and to the view.
 */
#include "engine/api/gfx_options.h"

#include <cstdio>

#include "core/bytes.h"
#include "core/file.h"
#include "engine/api/scene.h"
#include "engine/api/render_system.h"
#include "engine/scene_backend.h"
#include "engine/scene_frame.h"
#include "engine/api/scene_objects.h"

// The same values as in GfxOpts_SetDefaults; change both lists together.
GfxOptionWords g_GfxOptionWords = {{2, 1, 3, 1, 1, 0, 1, 100, 2, 0, -1, -1}};
ViewportBorder g_ViewportBorder = {};
int32_t g_MainView = -1;
ViewportRect g_MainViewRect = {};

namespace {

const char kFileName[] = "gfxopts.bin";

void SetCorner(int index, float x, float y) {
  g_ViewportBorder.corners[index][0] = x;
  g_ViewportBorder.corners[index][1] = y;
  g_ViewportBorder.corners[index][2] = 0.0f;
}

// ceil(half * p / 100) in integers.
int32_t Extent(int32_t half, int32_t percent) {
  // Adding 99 before dividing rounds up: half 240 at 73 percent is 17520, and 17619 / 100 gives
  // 176. The product is 64-bit so that it cannot overflow.
  return (int32_t)(((int64_t)half * percent + 99) / 100);
}

}  // namespace

void GfxOpts_SetDefaults(GfxOptionWords* options) {
  const GfxOptionWords defaults = {{2, 1, 3, 1, 1, 0, 1, 100, 2, 0, -1, -1}};
  *options = defaults;
}

void GfxOpts_Encode(const GfxOptionWords* options, uint8_t out[GFXOPT_FILE_BYTES]) {
  ByteWriter w;
  Bytes_InitWriter(&w, out, GFXOPT_FILE_BYTES);
  // The word order is the file layout, so reordering the option indexes changes the meaning of
  // saved files.
  for (int i = 0; i < GFXOPT_WORDS; ++i) Bytes_WriteI32(&w, options->words[i]);
}

void GfxOpts_Decode(const uint8_t* bytes, GfxOptionWords* options) {
  ByteReader r;
  Bytes_InitReader(&r, bytes, GFXOPT_FILE_BYTES);
  for (int i = 0; i < GFXOPT_WORDS; ++i) options->words[i] = Bytes_ReadI32(&r);
}

namespace {

// The actors read their words from the game's own record.
void ShareWithGame() {
  g_GfxOptions.playerQuality = g_GfxOptionWords.words[GFXOPT_PLAYER_DETAIL];
  g_GfxOptions.namesAndNumbers = g_GfxOptionWords.words[GFXOPT_UNIFORM_NAMES];
  g_GfxOptions.word2 = g_GfxOptionWords.words[GFXOPT_SHADOWS];
  g_GfxOptions.word3 = g_GfxOptionWords.words[GFXOPT_TRANSLUCENT_SHADOWS];
  g_GfxOptions.umpiresShown = g_GfxOptionWords.words[GFXOPT_UMPIRES];
}

int ReadFile() {
  FILE* f = nullptr;
  uint8_t bytes[GFXOPT_FILE_BYTES];
  if (FILE_Open(kFileName, &f) != 0) {
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    return 0;
  }
  size_t got = FILE_ReadCount(f, bytes, sizeof(bytes));
  FILE_Close(f);
  // A short file is rejected whole, so stored and default words never mix.
  if (got < sizeof(bytes)) {
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    return 0;
  }
  GfxOpts_Decode(bytes, &g_GfxOptionWords);
  return 0;
}

}  // namespace

int GfxOpts_Load() {
  ReadFile();
  // Runs after a fallback to defaults too, so both records agree after each load.
  ShareWithGame();
  return 0;
}

int GfxOpts_Save() {
  uint8_t bytes[GFXOPT_FILE_BYTES];
  GfxOpts_Encode(&g_GfxOptionWords, bytes);
  FILE* f = nullptr;
  if (FILE_OpenWrite(kFileName, &f) != 0) return 0;
  FILE_Write(f, sizeof(bytes), bytes);
  FILE_Close(f);
  return 0;
}

ViewportRect GfxOpts_ViewportFor(int32_t width, int32_t height, int32_t percent) {
  if (percent < GFXOPT_VIEWPORT_MIN) percent = GFXOPT_VIEWPORT_MIN;
  if (percent > GFXOPT_VIEWPORT_MAX) percent = GFXOPT_VIEWPORT_MAX;
  int32_t halfW = width / 2, halfH = height / 2;
  int32_t extentW = Extent(halfW, percent), extentH = Extent(halfH, percent);
  // Built from halves to stay centred: 640 x 480 with extents 240 and 180 gives {80, 60, 480,
  // 360}. Width and height are always even.
  return ViewportRect{halfW - extentW, halfH - extentH, 2 * extentW, 2 * extentH};
}

namespace {

// The render walk draws the frame from its own copy of the corners.
void ShareBorderWithScene() {
  SceneFrameBorder* scene = Engine_FrameBorder();
  for (int i = 0; i < 8; ++i)
    for (int k = 0; k < 3; ++k) scene->corners[i][k] = g_ViewportBorder.corners[i][k];
  scene->borderOn = g_ViewportBorder.borderOn;
}

}  // namespace

void GfxOpts_ApplyViewport() {
  // Done even when there is no main view yet.
  SceneFrame_DropCache();
  if (g_MainView == -1) return;
  const int32_t w = g_CurrentDisplayMode.width, h = g_CurrentDisplayMode.height;
  ViewportRect v = GfxOpts_ViewportFor(w, h, g_GfxOptionWords.words[GFXOPT_VIEWPORT]);
  g_MainViewRect = v;
  // Corners 0-3 are the screen and 4-7 the view, both clockwise from the top left.
  SetCorner(0, 0, 0);
  SetCorner(1, (float)w, 0);
  SetCorner(2, (float)w, (float)h);
  SetCorner(3, 0, (float)h);
  SetCorner(4, (float)v.x, (float)v.y);
  SetCorner(5, (float)(v.x + v.width), (float)v.y);
  SetCorner(6, (float)(v.x + v.width), (float)(v.y + v.height - 1));
  SetCorner(7, (float)v.x, (float)(v.y + v.height - 1));
  g_ViewportBorder.borderOn = v.x != 0 ? 1 : 0;
  ShareBorderWithScene();
  const int32_t rect[4] = {v.x, v.y, v.width, v.height};
  VIEW_SetRect(g_MainView, rect);
}
