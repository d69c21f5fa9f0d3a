/*
 * Fills perspective-correct textured triangles row by row. It derives screen-wide planes for u/w,
 * v/w and 1/w from the vertices, then rounds the corners, or cuts a far-reaching triangle into a
 * fan, and walks the rows between the edges. Each row is drawn in blocks of 64 pixels that start
 * from exact texture coordinates. The planes are taken before rounding and cutting, so the pieces
 * of a cut triangle sample the texture alike.
 */
#include "backends/sw/ground.h"

#include <cmath>

#include "backends/sw/clip.h"
#include "backends/sw/span.h"
#include "backends/sw/sw_buffers.h"

namespace {
const float kGuard = 8192.0f;
const double kFix24 = 16777216.0;

struct GroundPlane {
  double at0, dx, dy;  // value at (0, 0) and its screen derivatives
};

// Solves for the plane through the three vertex values; det is twice the signed area. Values 0, 5,
// 0 at (0,0), (10,0), (0,10) give det 100, dx 0.5 and dy 0. A triangle without area keeps zero
// slopes and the value of a, which avoids a division by 0.
GroundPlane PlaneOf(const TLVertex* a, const TLVertex* b, const TLVertex* c, double va, double vb, double vc) {
  const double x1 = b->x - a->x, y1 = b->y - a->y, x2 = c->x - a->x, y2 = c->y - a->y;
  const double det = x1 * y2 - x2 * y1;
  GroundPlane p = {va, 0.0, 0.0};
  if (det != 0) {
    p.dx = ((vb - va) * y2 - (vc - va) * y1) / det;
    p.dy = ((vc - va) * x1 - (vb - va) * x2) / det;
  }
  p.at0 = va - p.dx * a->x - p.dy * a->y;
  return p;
}

// A texture coordinate in 24 fraction bits, bounded so that nothing overflows.
int64_t ToFix24(double value) {
  // This test comes first because a NaN would pass both bounds below and reach the integer cast,
  // where its result is undefined. At the bound, 1e9 times 2^24 is about 1.7e16, well inside 64
  // bits.
  if (!std::isfinite(value)) return 0;
  if (value > 1e9) value = 1e9;
  if (value < -1e9) value = -1e9;
  return static_cast<int64_t>(value * kFix24);
}

float RoundHalf(float value) { return static_cast<float>(static_cast<int64_t>(value + 0.5f)); }

struct GroundSpan {
  GroundPlane uw, vw, w;
  const TramSlot* texture;
  int alpha;
};

void ExactAt(const GroundSpan& s, double x, double y, int64_t* u, int64_t* v) {
  const double w = s.w.at0 + s.w.dx * x + s.w.dy * y;
  const double uw = s.uw.at0 + s.uw.dx * x + s.uw.dy * y;
  const double vw = s.vw.at0 + s.vw.dx * x + s.vw.dy * y;
  *u = w != 0 ? ToFix24(uw / w) : 0;
  *v = w != 0 ? ToFix24(vw / w) : 0;
}

// The pixels x..end - 1 of a row, u and v stepping from their values at x.
// keyed and blend are constants in each copy DrawSpan makes.
inline __attribute__((always_inline)) void Pixels(int keyed, int blend, const GroundSpan& s, uint16_t* row, int32_t x,
                                                 int32_t end, int64_t u, int64_t v, int64_t du, int64_t dv) {
  const TramSlot* t = s.texture;
  const int32_t n = t->widthShift;
  const int64_t mask = (int64_t{1} << n) - 1, width = t->width;
  const uint16_t* texels = t->texels;
  const uint16_t key = static_cast<uint16_t>(t->key);
  const int alpha = s.alpha;
  for (; x < end; ++x, u += du, v += dv) {
    // The shift leaves whole texels and the mask wraps them, so the texture repeats in both
    // directions. With a shift of 6, u 1.25 becomes 80 and wraps to 16, and u -0.25 becomes -16
    // and wraps to 48.
    const int64_t col = (u >> (24 - n)) & mask, line = (v >> (24 - n)) & mask;
    const uint16_t texel = texels[line * width + col];
    if (keyed && texel == key) continue;
    row[x] = blend ? Span_Blend565(texel, row[x], alpha) : texel;
  }
}

// A row of the ground: the exact texture coordinates every 64 pixels, the
// first 64 pixels' step between them.
void DrawSpan(const GroundSpan& s, uint16_t* row, int32_t x0, int32_t x1, int32_t y) {
  const int keyed = s.texture->key != 0xFFFF, blend = s.alpha < 255;
  int64_t u, v, uEnd, vEnd;
  ExactAt(s, x0, y, &u, &v);
  ExactAt(s, x0 + 64.0, y, &uEnd, &vEnd);
  const int64_t du = (uEnd - u) >> 6, dv = (vEnd - v) >> 6;
  for (int32_t x = x0; x < x1; x += 64) {
    // Restarting from the exact value keeps the error of the first block's step from building up
    // along the row.
    if (x > x0) ExactAt(s, x, y, &u, &v);
    const int32_t end = x1 - x < 64 ? x1 : x + 64;
    if (keyed) {
      blend ? Pixels(1, 1, s, row, x, end, u, v, du, dv) : Pixels(1, 0, s, row, x, end, u, v, du, dv);
    } else {
      blend ? Pixels(0, 1, s, row, x, end, u, v, du, dv) : Pixels(0, 0, s, row, x, end, u, v, du, dv);
    }
  }
}

int32_t EdgeX(const TLVertex* from, const TLVertex* to, int32_t y) {
  const double dy = static_cast<double>(to->y) - from->y;
  const double x = dy != 0 ? from->x + (to->x - from->x) * (y - from->y) / dy : from->x;
  return static_cast<int32_t>(std::floor(x + 0.5));
}

// The triangle with integer vertices near the target.
void Fill(const TLVertex* a, const TLVertex* b, const TLVertex* c, const GroundSpan& s) {
  const SwBuffers* f = Sw_Buffers();
  const TLVertex* v[3] = {a, b, c};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2 - i; ++j)
      if (v[j + 1]->y < v[j]->y) {
        const TLVertex* swap = v[j];
        v[j] = v[j + 1];
        v[j + 1] = swap;
      }
  const int32_t yt = static_cast<int32_t>(v[0]->y), ym = static_cast<int32_t>(v[1]->y), yb = static_cast<int32_t>(v[2]->y);
  // The bottom row is left out, as is the right column of a row, so triangles that share an edge
  // do not draw its pixels twice.
  const int32_t from = yt < 0 ? 0 : yt, to = yb < f->height ? yb : f->height;
  for (int32_t y = from; y < to; ++y) {
    int32_t xa = EdgeX(v[0], v[2], y);
    // The edge from top to bottom vertex bounds every row; the other side changes edge at the
    // middle vertex. Either may be the left one, hence the swap.
    int32_t xb = y < ym ? EdgeX(v[0], v[1], y) : EdgeX(v[1], v[2], y);
    if (xb < xa) {
      const int32_t swap = xa;
      xa = xb;
      xb = swap;
    }
    if (xa < 0) xa = 0;
    if (xb > f->width) xb = f->width;
    if (xb > xa) DrawSpan(s, f->colour + static_cast<int64_t>(y) * f->pitchPixels, xa, xb, y);
  }
}
}  // namespace

void Ground_DrawTriangle(TLVertex* a, TLVertex* b, TLVertex* c, const TramSlot* texture, int alpha) {
  const SwBuffers* f = Sw_Buffers();
  if (f->colour == nullptr || texture == nullptr || !Clip_Finite(a, b, c)) return;
  GroundSpan s;
  s.uw = PlaneOf(a, b, c, a->u * a->rhw, b->u * b->rhw, c->u * c->rhw);
  s.vw = PlaneOf(a, b, c, a->v * a->rhw, b->v * b->rhw, c->v * c->rhw);
  s.w = PlaneOf(a, b, c, a->rhw, b->rhw, c->rhw);
  s.texture = texture;
  s.alpha = alpha;
  const float w = static_cast<float>(f->width), h = static_cast<float>(f->height);
  if (Clip_Inside(a, b, c, -kGuard, -kGuard, w + kGuard, h + kGuard)) {
    TLVertex* v[3] = {a, b, c};
    for (TLVertex* p : v) p->x = RoundHalf(p->x), p->y = RoundHalf(p->y);
    Fill(a, b, c, s);
    return;
  }
  const TLVertex in[3] = {*a, *b, *c};
  TLVertex out[CLIP_MAX_VERTICES];
  // The margin of one pixel keeps the cut edges off the visible area. Fill reads just x and y of
  // the new vertices, since the texture comes from the planes. Fewer than three vertices left draw
  // nothing.
  const int n = Clip_Polygon(in, 3, -1.0f, -1.0f, w + 1.0f, h + 1.0f, 1, out);
  for (int i = 0; i < n; ++i) out[i].x = RoundHalf(out[i].x), out[i].y = RoundHalf(out[i].y);
  for (int k = 1; k + 1 < n; ++k) Fill(&out[0], &out[k], &out[k + 1], s);
}
