#include "datakit/overlay_art_kit.h"

#include <cmath>
#include <cstdio>

#include "datakit/bmp_writer.h"
#include "datakit/kit_files.h"
#include "datakit/kit_text.h"

namespace {

// One palette for every overlay picture: 0 magenta (keyed out), a few
// solid colours, then ramps of 16 from dark to light and one text ramp.
enum {
  KEY = 0,
  INK_BLACK = 1,
  INK_WHITE = 2,
  MARK = 3,  // scratch index: a shape painted in it is shaded afterwards
  RAMP = 16,
  NAVY = 16,
  COAL = 32,
  GOLD = 48,
  GREEN = 64,
  RED = 80,
  GREY = 96,
  TEXT_ON_NAVY = 112,  // white text on the Replay badge
  TEXT_STEPS = 8,
};

// A picture whose sides are not powers of two is resampled for the
// back-end's texture and sampled again when drawn, nearest pixel both ways,
// which can drop any single row or column: rims and rules are two pixels.
enum { RIM_PIXELS = 2 };

void SetPalette(KitCanvas* c) {
  KitCanvas_SetColour(c, KEY, KitColour{255, 0, 255});
  KitCanvas_SetColour(c, INK_BLACK, KitColour{0, 0, 0});
  KitCanvas_SetColour(c, INK_WHITE, KitColour{255, 255, 255});
  KitCanvas_SetColour(c, MARK, KitColour{255, 0, 254});
  KitCanvas_SetRamp(c, NAVY, RAMP, KitColour{6, 12, 36}, KitColour{120, 160, 240});
  KitCanvas_SetRamp(c, COAL, RAMP, KitColour{4, 5, 8}, KitColour{118, 122, 134});
  KitCanvas_SetRamp(c, GOLD, RAMP, KitColour{70, 44, 0}, KitColour{255, 232, 130});
  KitCanvas_SetRamp(c, GREEN, RAMP, KitColour{0, 40, 8}, KitColour{150, 255, 150});
  KitCanvas_SetRamp(c, RED, RAMP, KitColour{60, 0, 0}, KitColour{255, 130, 120});
  KitCanvas_SetRamp(c, GREY, RAMP, KitColour{36, 36, 40}, KitColour{255, 255, 255});
  KitText_SetRamp(c, TEXT_ON_NAVY, TEXT_STEPS, KitColour{40, 60, 130}, KitColour{255, 255, 255});
}

// Every pixel of the scratch index becomes its row's step of the ramp:
// entry first + from at the top to first + to at the bottom, in bands (no
// dither, so a stretched picture stays smooth).
void ShadeMarked(KitCanvas* c, int first, int from, int to) {
  for (int y = 0; y < c->height; ++y) {
    const int step = c->height > 1 ? from + ((to - from) * y * 2 + (c->height - 1)) / (2 * (c->height - 1)) : from;
    for (int x = 0; x < c->width; ++x)
      if (KitCanvas_GetPixel(c, x, y) == MARK) KitCanvas_SetPixel(c, x, y, (uint8_t)(first + step));
  }
}

// The same with an ordered dither between neighbouring steps, for a large
// picture drawn at its own size, where bands would show.
void ShadeMarkedDithered(KitCanvas* c, int first, int from, int to) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < c->height; ++y) {
    // Position along the ramp in sixteenths of a step, from the top.
    const int span = (from > to ? from - to : to - from) * 16;
    const int pos = c->height > 1 ? y * span / (c->height - 1) : 0;
    for (int x = 0; x < c->width; ++x) {
      if (KitCanvas_GetPixel(c, x, y) != MARK) continue;
      const int along = pos / 16 + (pos % 16 > kBayer[y & 3][x & 3] ? 1 : 0);
      KitCanvas_SetPixel(c, x, y, (uint8_t)(first + (from > to ? from - along : from + along)));
    }
  }
}

// A rounded panel shaded top to bottom with a one-pixel rim; x and w may
// reach past the picture's edges so that a piece of a longer bar keeps
// square ends where it meets the next piece.
void PanelFill(KitCanvas* c, int x, int w, int radius, int first, int from, int to) {
  KitCanvas_FillRoundRect(c, x, 0, w, c->height, radius, MARK);
  ShadeMarked(c, first, from, to);
}

void Panel(KitCanvas* c, int x, int w, int radius, int first, int from, int to, uint8_t rim) {
  PanelFill(c, x, w, radius, first, from, to);
  KitCanvas_FrameRoundRect(c, x, 0, w, c->height, radius, RIM_PIXELS, rim);
}

// Paints the colour on every pixel of the row range that is not keyed out.
void Stripe(KitCanvas* c, int y0, int rows, uint8_t colour) {
  for (int y = y0; y < y0 + rows; ++y)
    for (int x = 0; x < c->width; ++x)
      if (KitCanvas_GetPixel(c, x, y) != KEY) KitCanvas_SetPixel(c, x, y, colour);
}

// The 44-pixel bar of the cards and small boxes: 0 left end, 1 middle,
// 2 right end; it is lit along its top and a gold rule runs along its
// foot, below the second line of text, unbroken from piece to piece.
void PaintStatBar(KitCanvas* c, int piece) {
  const int over = 24;
  const int x = piece == 0 ? 0 : -over;
  const int w = piece == 1 ? c->width + 2 * over : c->width + over;
  PanelFill(c, x, w, 9, NAVY, 11, 3);
  Stripe(c, 2, 1, NAVY + 15);
  Stripe(c, c->height - 4, 2, GOLD + 12);
  KitCanvas_FrameRoundRect(c, x, 0, w, c->height, 9, RIM_PIXELS, NAVY + 14);
}

// Caption (blue) and value (black) bars of the derby board.
void PaintDerbyBar(KitCanvas* c, int blue) {
  if (blue) {
    Panel(c, 0, c->width, 4, NAVY, 12, 5, NAVY + 15);
  } else {
    Panel(c, 0, c->width, 4, COAL, 5, 1, COAL + 9);
  }
}

void PaintSmallBlackBox(KitCanvas* c, int) {
  KitCanvas_FillRect(c, 0, 0, c->width, c->height, MARK);
  ShadeMarked(c, COAL, 5, 1);
  KitCanvas_FrameRect(c, 0, 0, c->width, c->height, RIM_PIXELS, COAL + 10);
}

// The menu and due-up pieces: 0 title panel, 1 item row, 2 cursor frame.
void PaintMenuPiece(KitCanvas* c, int piece) {
  if (piece == 0) {
    PanelFill(c, 0, c->width, 5, NAVY, 11, 4);
    Stripe(c, c->height - 4, 2, GOLD + 11);
    KitCanvas_FrameRoundRect(c, 0, 0, c->width, c->height, 5, RIM_PIXELS, NAVY + 15);
  } else if (piece == 1) {
    KitCanvas_FillRect(c, 0, 0, c->width, c->height, MARK);
    ShadeMarked(c, COAL, 6, 2);
    KitCanvas_FillRect(c, 0, 0, c->width, 1, COAL + 9);
    KitCanvas_FillRect(c, 0, c->height - 1, c->width, 1, INK_BLACK);
  } else {
    KitCanvas_FrameRoundRect(c, 0, 0, c->width, c->height, 5, 1, GOLD + 3);
    KitCanvas_FrameRoundRect(c, 1, 1, c->width - 2, c->height - 2, 4, 3, GOLD + 14);
    KitCanvas_FrameRoundRect(c, 4, 4, c->width - 8, c->height - 8, 2, 1, GOLD + 6);
  }
}

// The corner scoreboard: a rounded panel holding the diamond whose bases
// sit where the blips are centred (a blip's corner plus four pixels).
void PaintRadarBase(KitCanvas* c, int) {
  Panel(c, 0, c->width, 9, NAVY, 10, 3, NAVY + 14);
  const float diamond[8] = {49.5f, 4.5f, 95.5f, 49.5f, 49.5f, 94.5f, 3.5f, 49.5f};
  KitCanvas_FillPolygon(c, diamond, 4, GREEN + 4);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    for (int dx = 0; dx < RIM_PIXELS; ++dx)
      KitCanvas_Line(c, (int)diamond[2 * i] + dx, (int)diamond[2 * i + 1], (int)diamond[2 * j] + dx,
                     (int)diamond[2 * j + 1], 1, GOLD + 8);
  }
  for (int i = 0; i < 4; ++i) {
    const int bx = (int)diamond[2 * i] - 2, by = (int)diamond[2 * i + 1] - 2;
    KitCanvas_FillRect(c, bx - 1, by - 1, 7, 7, INK_BLACK);
    KitCanvas_FillRect(c, bx, by, 5, 5, INK_WHITE);
  }
}

// A gold dot with a dark rim and a white glint.
void PaintBlip(KitCanvas* c, int) {
  const float mid = (c->width - 1) * 0.5f;
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      const float d = std::sqrt((x - mid) * (x - mid) + (y - mid) * (y - mid));
      if (d <= mid + 0.2f) KitCanvas_SetPixel(c, x, y, d <= mid - 0.9f ? GOLD + 13 : INK_BLACK);
    }
  KitCanvas_SetPixel(c, 2, 2, INK_WHITE);
}

// One column of the line score: a header band over the two team rows; the
// left end (piece 0) has its outer corners rounded.
void PaintLineScore(KitCanvas* c, int piece) {
  const int over = 8;
  if (piece == 0) {
    KitCanvas_FillRoundRect(c, 0, 0, c->width + over, c->height, 5, MARK);
  } else {
    KitCanvas_FillRect(c, 0, 0, c->width, c->height, MARK);
  }
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      if (KitCanvas_GetPixel(c, x, y) != MARK) continue;
      const int band = y < 20 ? NAVY + 12 - y / 4 : COAL + 6 - (y - 20) % 22 / 6;
      KitCanvas_SetPixel(c, x, y, (uint8_t)band);
    }
  Stripe(c, 19, 1, GOLD + 10);
  Stripe(c, 41, 1, COAL + 10);
  // A lit left edge and a shaded right one, so the columns read as a grid
  // and the last one closes it.
  for (int y = 0; y < c->height; ++y) {
    if (KitCanvas_GetPixel(c, 0, y) != KEY) KitCanvas_SetPixel(c, 0, y, piece == 0 ? NAVY + 14 : COAL + 11);
    for (int x = c->width - RIM_PIXELS; x < c->width && piece != 0; ++x)
      KitCanvas_SetPixel(c, x, y, (uint8_t)(y < 20 ? NAVY + 3 : COAL + 1));
  }
  if (piece == 0) KitCanvas_FrameRoundRect(c, 0, 0, c->width + over, c->height, 5, 1, NAVY + 14);
}

// The wind dial: a panel for the speed on the left, a compass on the right
// centred where the arrow turns (the arrow's picture centre).
void PaintWindRadar(KitCanvas* c, int) {
  Panel(c, 0, c->width, 7, NAVY, 10, 3, NAVY + 14);
  const int cx = 56, cy = 22, r = 19;
  KitCanvas_FillCircle(c, cx, cy, r, GREY + 12);
  KitCanvas_FillCircle(c, cx, cy, r - RIM_PIXELS, COAL + 5);
  KitCanvas_FillCircle(c, cx, cy, r - 5, COAL + 3);
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265358979 / 4.0;
    const int len = k % 2 == 0 ? 4 : 2;
    const int x0 = cx + (int)std::lround(std::sin(a) * (r - 1)), y0 = cy - (int)std::lround(std::cos(a) * (r - 1));
    const int x1 = cx + (int)std::lround(std::sin(a) * (r - 1 - len)), y1 = cy - (int)std::lround(std::cos(a) * (r - 1 - len));
    KitCanvas_Line(c, x0, y0, x1, y1, RIM_PIXELS, k == 0 ? GOLD + 14 : GREY + 13);
  }
}

// Paints the polygon with a one-pixel outline inside its edge: every filled
// pixel with an unfilled neighbour (up, down, left, right) takes the rim.
void OutlinedPolygon(KitCanvas* c, const float* xy, int count, uint8_t fill, uint8_t rim) {
  KitCanvas_FillPolygon(c, xy, count, MARK);
  KitCanvas tmp = *c;
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      if (KitCanvas_GetPixel(&tmp, x, y) != MARK) continue;
      const int edge = x == 0 || y == 0 || x == c->width - 1 || y == c->height - 1 ||
                       KitCanvas_GetPixel(&tmp, x - 1, y) != MARK || KitCanvas_GetPixel(&tmp, x + 1, y) != MARK ||
                       KitCanvas_GetPixel(&tmp, x, y - 1) != MARK || KitCanvas_GetPixel(&tmp, x, y + 1) != MARK;
      KitCanvas_SetPixel(c, x, y, edge ? rim : fill);
    }
}

// An arrow pointing up, scaled into the picture and turned clockwise by
// the angle about the picture's centre.
void Arrow(KitCanvas* c, double degrees, uint8_t fill, uint8_t rim) {
  // Unit arrow around (0, 0), y down: tip, head, notch, shaft.
  const float shape[14] = {0.0f,  -0.44f, 0.40f, 0.02f,  0.15f, 0.02f,  0.15f,
                           0.44f, -0.15f, 0.44f, -0.15f, 0.02f, -0.40f, 0.02f};
  const double a = degrees * 3.14159265358979 / 180.0, cs = std::cos(a), sn = std::sin(a);
  const float mid = c->width * 0.5f, scale = (float)c->width;
  float xy[14];
  for (int i = 0; i < 7; ++i) {
    const float x = shape[2 * i], y = shape[2 * i + 1];
    xy[2 * i] = mid + scale * (float)(x * cs - y * sn);
    xy[2 * i + 1] = mid + scale * (float)(x * sn + y * cs);
  }
  OutlinedPolygon(c, xy, 7, fill, rim);
}

void PaintWindArrow(KitCanvas* c, int) { Arrow(c, 0.0, GOLD + 14, INK_BLACK); }

// Pitch arrows: variant = direction (0 up, clockwise) + 8 for the dim one.
void PaintPitchArrow(KitCanvas* c, int variant) {
  const int dim = variant >= OVERLAY_ARROW_DIRECTIONS;
  const double degrees = 45.0 * (variant % OVERLAY_ARROW_DIRECTIONS);
  if (dim) {
    Arrow(c, degrees, GOLD + 5, GOLD + 1);
  } else {
    Arrow(c, degrees, GREEN + 13, GREEN + 2);
  }
}

// The status frame is open inside (the bar shows through whatever is drawn
// first); the bar is lit along its top.
void PaintStatusFrame(KitCanvas* c, int) {
  KitCanvas_FillRect(c, 0, 0, c->width, c->height, GREY + 11);
  KitCanvas_FillRect(c, 2, 2, c->width - 4, c->height - 4, INK_BLACK);
  KitCanvas_FillRect(c, 3, 3, c->width - 6, c->height - 6, KEY);
}

void PaintStatusBar(KitCanvas* c, int) {
  KitCanvas_FillRect(c, 0, 0, c->width, c->height, MARK);
  ShadeMarked(c, GREEN, 14, 5);
}

// The pointer: an arrow whose tip is the pixel the pointer is placed by.
void PaintPointer(KitCanvas* c, int) {
  const float xy[14] = {3.0f, 3.0f, 3.0f, 22.0f, 7.5f, 17.5f, 11.0f, 25.0f, 14.0f, 23.5f, 10.5f, 16.5f, 16.5f, 16.5f};
  KitCanvas_FillPolygon(c, xy, 7, INK_BLACK);
  const float in[14] = {4.2f, 5.8f, 4.2f, 19.3f, 7.9f, 15.5f, 11.6f, 23.2f, 12.8f, 22.6f, 9.2f, 15.2f, 13.7f, 15.2f};
  KitCanvas_FillPolygon(c, in, 7, INK_WHITE);
  // The fill samples pixel centres; the tip's own pixel is set outright.
  KitCanvas_SetPixel(c, 3, 3, INK_BLACK);
}

void PaintReplay(KitCanvas* c, int) {
  Panel(c, 0, c->width, 9, NAVY, 10, 4, NAVY + 15);
  KitCanvas_FillCircle(c, 16, 16, 8, INK_BLACK);
  KitCanvas_FillCircle(c, 16, 16, 7, RED + 9);
  KitCanvas_FillCircle(c, 15, 15, 4, RED + 13);
  KitCanvas_FillCircle(c, 14, 13, 1, RED + 15);
  // The label's ramp blends from the panel's middle shade.
  KitCanvas tmp;
  KitCanvas_Init(&tmp, 96, 32, MARK);
  SetPalette(&tmp);
  const KitTextStyle style = {KIT_FONT_SANS_BOLD, 18, TEXT_ON_NAVY, TEXT_STEPS};
  KitText_DrawCentred(&tmp, &style, 0, 0, 96, 32, "REPLAY");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 96; ++x) {
      const uint8_t p = KitCanvas_GetPixel(&tmp, x, y);
      if (p != MARK) KitCanvas_SetPixel(c, 28 + x, y, p);
    }
}

void PaintCreditsBack(KitCanvas* c, int) {
  KitCanvas_FillRoundRect(c, 0, 0, c->width, c->height, 12, MARK);
  ShadeMarkedDithered(c, NAVY, 5, 1);
  KitCanvas_FrameRoundRect(c, 0, 0, c->width, c->height, 12, RIM_PIXELS, GOLD + 9);
  KitCanvas_FrameRoundRect(c, 4, 4, c->width - 8, c->height - 8, 9, RIM_PIXELS, NAVY + 8);
}

void PaintDerbyBlue(KitCanvas* c, int) { PaintDerbyBar(c, 1); }
void PaintDerbyBlack(KitCanvas* c, int) { PaintDerbyBar(c, 0); }

struct Entry {
  OverlayArtPicture picture;
  void (*paint)(KitCanvas*, int);
  int variant;
};

#define ARROWS(letter, base)                                                                             \
  {{letter "arrow0", 16, 16}, PaintPitchArrow, (base) + 0}, {{letter "arrow1", 16, 16}, PaintPitchArrow, (base) + 1}, \
      {{letter "arrow2", 16, 16}, PaintPitchArrow, (base) + 2}, {{letter "arrow3", 16, 16}, PaintPitchArrow, (base) + 3}, \
      {{letter "arrow4", 16, 16}, PaintPitchArrow, (base) + 4}, {{letter "arrow5", 16, 16}, PaintPitchArrow, (base) + 5}, \
      {{letter "arrow6", 16, 16}, PaintPitchArrow, (base) + 6}, {{letter "arrow7", 16, 16}, PaintPitchArrow, (base) + 7}

const Entry kPictures[] = {
    {{"MousePtr", 32, 32}, PaintPointer, 0},
    {{"Replay", 128, 32}, PaintReplay, 0},
    {{"statbar_left", 64, 44}, PaintStatBar, 0},
    {{"statbar_middle", 64, 44}, PaintStatBar, 1},
    {{"statbar_right", 64, 44}, PaintStatBar, 2},
    {{"statbar_blue", 160, 22}, PaintDerbyBlue, 0},
    {{"statbar_black", 160, 22}, PaintDerbyBlack, 0},
    {{"statbar_blue_short", 110, 22}, PaintDerbyBlue, 0},
    {{"statbar_black_short", 110, 22}, PaintDerbyBlack, 0},
    {{"small_black_box", 64, 64}, PaintSmallBlackBox, 0},
    {{"pause_dueup_blue", 185, 22}, PaintMenuPiece, 0},
    {{"pause_dueup_black", 185, 21}, PaintMenuPiece, 1},
    {{"pause_dueup_highlight", 185, 24}, PaintMenuPiece, 2},
    {{"radarbase", 108, 102}, PaintRadarBase, 0},
    {{"runnerblip", 8, 8}, PaintBlip, 0},
    {{"linescoreleftend", 20, 64}, PaintLineScore, 0},
    {{"linescorebox", 20, 64}, PaintLineScore, 1},
    {{"windradar", 76, 44}, PaintWindRadar, 0},
    {{"windarrow", 32, 32}, PaintWindArrow, 0},
    {{"statusbar00", 70, 14}, PaintStatusFrame, 0},
    {{"statusbar01", 64, 8}, PaintStatusBar, 0},
    ARROWS("G", 0),
    ARROWS("Y", OVERLAY_ARROW_DIRECTIONS),
    {{"credits_back", 320, 300}, PaintCreditsBack, 0},
};

#undef ARROWS

const int kCount = (int)(sizeof(kPictures) / sizeof(kPictures[0]));

}  // namespace

int OverlayArt_Count() { return kCount; }

const OverlayArtPicture* OverlayArt_Picture(int index) {
  return index >= 0 && index < kCount ? &kPictures[index].picture : nullptr;
}

int OverlayArt_Paint(int index, KitCanvas* c) {
  if (index < 0 || index >= kCount) return 0;
  const Entry& e = kPictures[index];
  if (!KitCanvas_Init(c, e.picture.width, e.picture.height, KEY)) return 0;
  SetPalette(c);
  if (!KitText_Open()) return 0;
  e.paint(c, e.variant);
  return 1;
}

int Datakit_WriteOverlayArt(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Overlays")) return 0;
  for (int i = 0; i < kCount; ++i) {
    KitCanvas c;
    char relative[256];
    char path[KIT_PATH_CHARS];
    snprintf(relative, sizeof(relative), "Art/Overlays/%s.bmp", kPictures[i].picture.name);
    if (!OverlayArt_Paint(i, &c) || !KitFiles_JoinPath(path, sizeof(path), outDir, relative) || !Bmp_Write(&c, path)) {
      fprintf(stderr, "vrnl-datakit: cannot write %s\n", relative);
      return 0;
    }
  }
  return 1;
}
