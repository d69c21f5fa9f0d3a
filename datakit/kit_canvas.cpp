/*
 * Paints shapes into an 8-bit indexed picture, mostly by cutting each shape into horizontal runs.
 * Span and KitCanvas_SetPixel do the clipping, so the shape code above them works in unclipped
 * coordinates and may run past any edge. KitCanvas_Init has to come first, since it sets the size
 * and the pixel storage that the others index. Painting writes palette indexes only; colours are
 * set separately, before or after the shapes.
 */
#include "datakit/kit_canvas.h"

#include <cmath>

namespace {

// The 4x4 ordered-dither thresholds, in sixteenths.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int Inside(const KitCanvas* c, int x, int y) { return x >= 0 && y >= 0 && x < c->width && y < c->height; }

void Span(KitCanvas* c, int y, int x0, int x1, uint8_t colour) {  // x0..x1 inclusive
  if (y < 0 || y >= c->height) return;
  // A run wholly outside ends up with x0 beyond x1 and paints nothing: on a picture 10 wide,
  // 12..15 becomes 12..9.
  if (x0 < 0) x0 = 0;
  if (x1 >= c->width) x1 = c->width - 1;
  for (int x = x0; x <= x1; ++x) c->pixels[(size_t)y * c->width + x] = colour;
}

// Half the width of a rounded rectangle's row dy rows from its top or
// bottom edge, cut back by the corner circle.
int CornerInset(int r, int dy) {
  // The result is the number of pixels left out at each end of the row, measured at the row's
  // centre. With r = 4, rows 0 to 3 give 2, 1, 0, 0.
  if (dy >= r) return 0;
  double d = r - dy - 0.5;
  return r - (int)std::floor(std::sqrt((double)r * r - d * d) + 0.5);
}

}  // namespace

int KitCanvas_Init(KitCanvas* c, int width, int height, uint8_t colour) {
  // Checked before anything is changed, so a refused size leaves the canvas as it was.
  if (width < 1 || height < 1 || width > KIT_CANVAS_MAX_SIDE || height > KIT_CANVAS_MAX_SIDE) return 0;
  c->width = width;
  c->height = height;
  c->pixels.assign((size_t)width * height, colour);
  for (KitColour& p : c->palette) p = {0, 0, 0};
  return 1;
}

void KitCanvas_SetColour(KitCanvas* c, int index, KitColour colour) {
  if (index >= 0 && index < KIT_PALETTE_COLOURS) c->palette[index] = colour;
}

void KitCanvas_SetRamp(KitCanvas* c, int first, int count, KitColour from, KitColour to) {
  for (int k = 0; k < count; ++k) {
    // A ramp of one entry would divide by zero; with d = 1 it simply gets the "from" colour.
    int d = count > 1 ? count - 1 : 1;
    KitColour m = {(uint8_t)(from.r + (to.r - from.r) * k / d), (uint8_t)(from.g + (to.g - from.g) * k / d),
                   (uint8_t)(from.b + (to.b - from.b) * k / d)};
    KitCanvas_SetColour(c, first + k, m);
  }
}

void KitCanvas_SetPixel(KitCanvas* c, int x, int y, uint8_t colour) {
  if (Inside(c, x, y)) c->pixels[(size_t)y * c->width + x] = colour;
}

uint8_t KitCanvas_GetPixel(const KitCanvas* c, int x, int y) {
  return Inside(c, x, y) ? c->pixels[(size_t)y * c->width + x] : 0;
}

void KitCanvas_FillRect(KitCanvas* c, int x, int y, int w, int h, uint8_t colour) {
  for (int row = y; row < y + h; ++row) Span(c, row, x, x + w - 1, colour);
}

void KitCanvas_FrameRect(KitCanvas* c, int x, int y, int w, int h, int thickness, uint8_t colour) {
  KitCanvas_FillRect(c, x, y, w, thickness, colour);
  KitCanvas_FillRect(c, x, y + h - thickness, w, thickness, colour);
  KitCanvas_FillRect(c, x, y, thickness, h, colour);
  KitCanvas_FillRect(c, x + w - thickness, y, thickness, h, colour);
}

void KitCanvas_VerticalRamp(KitCanvas* c, int x, int y, int w, int h, int first, int count) {
  if (h <= 0 || count <= 0) return;
  // The fraction between two ramp entries picks how many pixels of a 4x4 tile take the next one.
  // With h = 5 and count = 3, row 1 has pos = 8, and the 8 thresholds below 8 move up to entry 1.
  // The tile is tied to canvas coordinates, so ramps side by side keep one pattern.
  for (int row = 0; row < h; ++row) {
    // Position along the ramp in sixteenths of a step.
    int pos = h > 1 ? row * (count - 1) * 16 / (h - 1) : 0;
    for (int col = 0; col < w; ++col) {
      int px = x + col, py = y + row;
      int step = pos / 16 + ((pos % 16) > kBayer[py & 3][px & 3] ? 1 : 0);
      if (step > count - 1) step = count - 1;
      KitCanvas_SetPixel(c, px, py, (uint8_t)(first + step));
    }
  }
}

void KitCanvas_FillRoundRect(KitCanvas* c, int x, int y, int w, int h, int r, uint8_t colour) {
  // The radius is held to half of each side, so that opposite corners cannot overlap.
  if (r * 2 > w) r = w / 2;
  if (r * 2 > h) r = h / 2;
  for (int row = 0; row < h; ++row) {
    // Distance to the nearer of the top and bottom edges, which lets one corner formula serve
    // both: 5 rows give 0, 1, 2, 1, 0.
    int dy = row < h - 1 - row ? row : h - 1 - row;
    int inset = CornerInset(r, dy);
    Span(c, y + row, x + inset, x + w - 1 - inset, colour);
  }
}

void KitCanvas_FrameRoundRect(KitCanvas* c, int x, int y, int w, int h, int r, int thickness, uint8_t colour) {
  if (r * 2 > w) r = w / 2;
  if (r * 2 > h) r = h / 2;
  // The inner corner shares the outer one's centre, so its radius is smaller by the thickness; at
  // 0 the inside corners are square.
  int ri = r - thickness > 0 ? r - thickness : 0;
  for (int row = 0; row < h; ++row) {
    int dy = row < h - 1 - row ? row : h - 1 - row;
    int outer = CornerInset(r, dy);
    // Rows within the top or bottom band have no hollow part and are painted right across.
    if (dy < thickness) {
      Span(c, y + row, x + outer, x + w - 1 - outer, colour);
      continue;
    }
    // With r = 4 and thickness = 1, the row at dy = 1 has outer = 1 and inner = 2, which leaves
    // one pixel on each side.
    int inner = thickness + CornerInset(ri, dy - thickness);
    Span(c, y + row, x + outer, x + inner - 1, colour);
    Span(c, y + row, x + w - inner, x + w - 1 - outer, colour);
  }
}

void KitCanvas_FillCircle(KitCanvas* c, int cx, int cy, int r, uint8_t colour) {
  KitCanvas_FillEllipse(c, cx, cy, r, r, colour);
}

void KitCanvas_FillEllipse(KitCanvas* c, int cx, int cy, int rx, int ry, uint8_t colour) {
  if (rx < 0 || ry < 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    // The extra half keeps t below 1, so the square root stays real, and makes radius 0 a single
    // pixel. For rx = ry = 2 the rows are 3, 5, 5, 5 and 3 pixels wide.
    double t = ry > 0 ? (double)dy / (ry + 0.5) : 0.0;
    double half = (rx + 0.5) * std::sqrt(1.0 - t * t);
    int hw = (int)std::floor(half);
    Span(c, cy + dy, cx - hw, cx + hw, colour);
  }
}

void KitCanvas_Line(KitCanvas* c, int x0, int y0, int x1, int y1, int thickness, uint8_t colour) {
  int dx = x1 - x0, dy = y1 - y0;
  int steps = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
  int r = thickness / 2;
  for (int i = 0; i <= steps; ++i) {
    // Half a step is added with the sign of the distance, because integer division cuts toward
    // zero; this rounds both directions alike. When both ends coincide, steps is 0 and the
    // division is skipped.
    int x = steps ? x0 + (dx * i + (dx >= 0 ? steps / 2 : -steps / 2)) / steps : x0;
    int y = steps ? y0 + (dy * i + (dy >= 0 ? steps / 2 : -steps / 2)) / steps : y0;
    if (thickness <= 1)
      KitCanvas_SetPixel(c, x, y, colour);
    else
      KitCanvas_FillCircle(c, x, y, r, colour);
  }
}

void KitCanvas_FillPolygon(KitCanvas* c, const float* xy, int count, uint8_t colour) {
  if (count < 3) return;
  for (int y = 0; y < c->height; ++y) {
    float sy = y + 0.5f;
    float cross[64];
    int n = 0;
    for (int i = 0; i < count && n < 64; ++i) {
      float ax = xy[2 * i], ay = xy[2 * i + 1];
      int j = (i + 1) % count;
      float bx = xy[2 * j], by = xy[2 * j + 1];
      // Each edge includes its upper end and excludes its lower one, so a corner lying exactly on
      // the sample line is not counted twice where the outline passes through it. Level edges
      // never match, which keeps by - ay from being zero.
      if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) cross[n++] = ax + (sy - ay) * (bx - ax) / (by - ay);
    }
    for (int i = 1; i < n; ++i)  // a handful of crossings: insertion sort
      for (int k = i; k > 0 && cross[k - 1] > cross[k]; --k) {
        float t = cross[k];
        cross[k] = cross[k - 1];
        cross[k - 1] = t;
      }
    // Sorted crossings pair up as enter and leave, which gives the even-odd rule.
    for (int i = 0; i + 1 < n; i += 2) {
      // Takes the pixels whose centres lie from the left crossing up to, but not including, the
      // right one. Crossings 2.0 and 5.0 paint 2, 3 and 4, so shapes sharing an edge do not
      // overlap.
      int x0 = (int)std::ceil(cross[i] - 0.5f), x1 = (int)std::ceil(cross[i + 1] - 0.5f) - 1;
      if (x1 >= x0) Span(c, y, x0, x1, colour);
    }
  }
}

void KitCanvas_CopyScaled(KitCanvas* dst, const KitCanvas* src, int sx, int sy, int sw, int sh) {
  for (int i = 0; i < KIT_PALETTE_COLOURS; ++i) dst->palette[i] = src->palette[i];
  for (int y = 0; y < dst->height; ++y)
    for (int x = 0; x < dst->width; ++x) {
      // dst keeps its own size, so it must be initialised beforehand. Rounding down repeats or
      // drops source pixels: 4 columns stretched to 8 read 0, 0, 1, 1, 2, 2, 3, 3.
      int fx = sx + x * sw / dst->width, fy = sy + y * sh / dst->height;
      dst->pixels[(size_t)y * dst->width + x] = KitCanvas_GetPixel(src, fx, fy);
    }
}

// Index 0 is copied like the rest, so nothing is see-through, and dst keeps its palette; both
// pictures need matching entries for the colours to hold.
void KitCanvas_Paste(KitCanvas* dst, const KitCanvas* src, int x, int y) {
  for (int row = 0; row < src->height; ++row)
    for (int col = 0; col < src->width; ++col)
      KitCanvas_SetPixel(dst, x + col, y + row, src->pixels[(size_t)row * src->width + col]);
}
