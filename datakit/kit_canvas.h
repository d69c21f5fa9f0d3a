// The data kit's painter: an 8-bit picture with its 256-colour palette, and
// the shapes the front-end art is drawn with. Every call clips to the
// picture, so a shape partly or wholly outside it paints only what is
// inside. Colours are palette indexes; the palette is filled with
// KitCanvas_SetColour and KitCanvas_SetRamp.
#pragma once
#include <cstdint>
#include <vector>

enum { KIT_PALETTE_COLOURS = 256, KIT_CANVAS_MAX_SIDE = 4096 };

struct KitColour {
  uint8_t r, g, b;
};

struct KitCanvas {
  int width, height;
  std::vector<uint8_t> pixels;  // width * height indexes, top row first
  KitColour palette[KIT_PALETTE_COLOURS];
};

// A picture of width x height (1 to KIT_CANVAS_MAX_SIDE each) filled with
// colour, its palette black: 1, or 0 for a size out of range.
int KitCanvas_Init(KitCanvas* c, int width, int height, uint8_t colour);

void KitCanvas_SetColour(KitCanvas* c, int index, KitColour colour);
// count entries from first, running evenly from "from" to "to" (both ends
// included); entries past 255 are not set.
void KitCanvas_SetRamp(KitCanvas* c, int first, int count, KitColour from, KitColour to);

void KitCanvas_SetPixel(KitCanvas* c, int x, int y, uint8_t colour);
// The index at (x, y); 0 outside the picture.
uint8_t KitCanvas_GetPixel(const KitCanvas* c, int x, int y);

void KitCanvas_FillRect(KitCanvas* c, int x, int y, int w, int h, uint8_t colour);
// The outline of a rectangle, thickness pixels wide inside its edge.
void KitCanvas_FrameRect(KitCanvas* c, int x, int y, int w, int h, int thickness, uint8_t colour);
// A rectangle shaded from top to bottom through count ramp entries from
// first (the top gets first), with an ordered dither between neighbours.
void KitCanvas_VerticalRamp(KitCanvas* c, int x, int y, int w, int h, int first, int count);
// A rectangle whose corners are quarter circles of radius r.
void KitCanvas_FillRoundRect(KitCanvas* c, int x, int y, int w, int h, int r, uint8_t colour);
// A rounded rectangle's outline, thickness pixels wide inside its edge.
void KitCanvas_FrameRoundRect(KitCanvas* c, int x, int y, int w, int h, int r, int thickness, uint8_t colour);
void KitCanvas_FillCircle(KitCanvas* c, int cx, int cy, int r, uint8_t colour);
void KitCanvas_FillEllipse(KitCanvas* c, int cx, int cy, int rx, int ry, uint8_t colour);
// A line thickness pixels wide (a run of filled circles along it).
void KitCanvas_Line(KitCanvas* c, int x0, int y0, int x1, int y1, int thickness, uint8_t colour);
// A polygon of count corners (xy holds x0, y0, x1, y1, ...), filled by the
// even-odd rule at pixel centres; fewer than three corners paint nothing.
void KitCanvas_FillPolygon(KitCanvas* c, const float* xy, int count, uint8_t colour);
// Copies the source rectangle (sx, sy, sw, sh) of src onto the whole of dst,
// stretched by nearest pixel; the palette comes with it.
void KitCanvas_CopyScaled(KitCanvas* dst, const KitCanvas* src, int sx, int sy, int sw, int sh);
// Paints src at (x, y) of dst, pixel for pixel (indexes, not colours).
void KitCanvas_Paste(KitCanvas* dst, const KitCanvas* src, int x, int y);
