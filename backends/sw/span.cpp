#include "backends/sw/span.h"

#include <cmath>

#include "backends/sw/clip.h"

namespace {
// The frame.
uint16_t* g_colour = nullptr;
int32_t g_pitch = 0;
uint16_t* g_depth = nullptr;
int32_t g_width = 0, g_height = 0;

// The mode and its texture.
int g_mode = SPAN_FLAT;
const uint16_t* g_texels = nullptr;
uint32_t g_colShift = 31, g_colMask = 0, g_rowShift = 31, g_rowMask = 0;
uint16_t g_key = 0xFFFF, g_flat = 0;
int32_t g_alpha = 255;

// How far off the target a vertex may lie before the triangle is cut: the
// edges then stay well inside 32.32 fixed point.
const float kGuard = 8192.0f;
const double kTwo32 = 4294967296.0;
// The nearest depth below 1 that a vertex keeps (z x 65536 must fit in 16 bits).
const float kFarthestZ = 0.99999994f;

struct Row {
  uint16_t* colour;
  uint16_t* depth;
  int32_t n;             // pixels
  uint32_t u, v, z;      // at the first pixel
  uint32_t du, dv, dz;   // per pixel (wrapping adds)
};

// A fraction of the unit range as 32 fraction bits; values wrap at 1.
uint32_t ToWrap32(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 1e12) return 0;
  const double frac = value - std::floor(value);
  return static_cast<uint32_t>(static_cast<uint64_t>(frac * kTwo32 + 0.5));
}

// A depth gradient or value in units of z x 2^32, bounded.
int64_t ToDepth(double value) {
  if (!std::isfinite(value)) return 0;
  if (value > 1e6) value = 1e6;
  if (value < -1e6) value = -1e6;
  return static_cast<int64_t>(std::llround(value * kTwo32));
}

inline uint16_t Texel(uint32_t u, uint32_t v) {
  return g_texels[((u >> g_colShift) & g_colMask) + ((v >> g_rowShift) & g_rowMask)];
}

inline void Put(uint16_t* p, uint16_t c, int blend) { *p = blend ? Span_Blend565(c, *p, g_alpha) : c; }

// The span loops: one row each, left to right.
inline __attribute__((always_inline)) void FlatDepth(const Row& r, int blend) {
  uint32_t z = r.z;
  for (int32_t i = 0; i < r.n; ++i, z += r.dz) {
    const uint16_t d = static_cast<uint16_t>(z >> 16);
    if (d < r.depth[i]) {
      r.depth[i] = d;
      Put(r.colour + i, g_flat, blend);
    }
  }
}

inline __attribute__((always_inline)) void TexturedDepth(const Row& r, int blend) {
  uint32_t u = r.u, v = r.v, z = r.z;
  for (int32_t i = 0; i < r.n; ++i, u += r.du, v += r.dv, z += r.dz) {
    const uint16_t texel = Texel(u, v);
    const uint16_t d = static_cast<uint16_t>(z >> 16);
    if (d < r.depth[i]) {
      r.depth[i] = d;
      Put(r.colour + i, texel, blend);
    }
  }
}

inline __attribute__((always_inline)) void Flat(const Row& r, int blend) {
  for (int32_t i = 0; i < r.n; ++i) Put(r.colour + i, g_flat, blend);
}

inline __attribute__((always_inline)) void Textured(const Row& r, int blend) {
  uint32_t u = r.u, v = r.v;
  for (int32_t i = 0; i < r.n; ++i, u += r.du, v += r.dv) Put(r.colour + i, Texel(u, v), blend);
}

inline __attribute__((always_inline)) void TexturedKeyed(const Row& r, int blend) {
  uint32_t u = r.u, v = r.v;
  for (int32_t i = 0; i < r.n; ++i, u += r.du, v += r.dv) {
    const uint16_t texel = Texel(u, v);
    if (texel != g_key) Put(r.colour + i, texel, blend);
  }
}

void DrawRow(const Row& r) {
  const int blend = g_alpha < 255;
  switch (g_mode) {
    case SPAN_FLAT_DEPTH: blend ? FlatDepth(r, 1) : FlatDepth(r, 0); break;
    case SPAN_TEXTURED_DEPTH: blend ? TexturedDepth(r, 1) : TexturedDepth(r, 0); break;
    case SPAN_FLAT: blend ? Flat(r, 1) : Flat(r, 0); break;
    case SPAN_TEXTURED: blend ? Textured(r, 1) : Textured(r, 0); break;
    default: blend ? TexturedKeyed(r, 1) : TexturedKeyed(r, 0); break;
  }
}

// One edge: x in 32.32 at the current row and its step per row.
struct Edge {
  int64_t x, step;
};

Edge EdgeAt(const TLVertex* from, const TLVertex* to, int32_t row) {
  const double dy = static_cast<double>(to->y) - from->y;
  double slope = dy > 0 ? (static_cast<double>(to->x) - from->x) / dy : 0.0;
  // An edge steep enough to pass 32768 columns a row covers at most one row.
  if (slope > 32768.0) slope = 32768.0;
  if (slope < -32768.0) slope = -32768.0;
  const double x = from->x + slope * (row + 0.5 - from->y) + 0.5;
  return {static_cast<int64_t>(std::floor(x * kTwo32)), static_cast<int64_t>(std::floor(slope * kTwo32))};
}

struct Plane {
  double atOrigin, dx, dy;  // the value at pixel centre (0.5, 0.5) and its gradients
};

Plane PlaneOf(const TLVertex* t, const TLVertex* m, const TLVertex* b, double vt, double vm, double vb, double inverse) {
  const double d1 = vm - vt, d2 = vb - vm;
  Plane p;
  p.dx = (d1 * (static_cast<double>(b->y) - m->y) - d2 * (static_cast<double>(m->y) - t->y)) * inverse;
  p.dy = (d2 * (static_cast<double>(m->x) - t->x) - d1 * (static_cast<double>(b->x) - m->x)) * inverse;
  p.atOrigin = vt + p.dx * (0.5 - t->x) + p.dy * (0.5 - t->y);
  return p;
}

struct Gradients {
  uint32_t u0, ux, uy, v0, vx, vy;  // wrapping 32-fraction-bit values
  int64_t z0, zx, zy;               // depth in units of z x 2^32
};

// The depth of a row's first pixel and its step, kept inside 0..2^32 - 1
// over the whole row so that the stored 16 bits never wrap.
void RowDepth(const Gradients& g, int32_t x, int32_t y, int32_t n, uint32_t* z, uint32_t* dz) {
  const int64_t kMax = 0xFFFFFFFFll;
  int64_t start = g.z0 + g.zx * x + g.zy * y;
  int64_t end = start + g.zx * (n - 1);
  if (start >= 0 && start <= kMax && end >= 0 && end <= kMax) {
    *z = static_cast<uint32_t>(start);
    *dz = static_cast<uint32_t>(g.zx);
    return;
  }
  start = start < 0 ? 0 : (start > kMax ? kMax : start);
  end = end < 0 ? 0 : (end > kMax ? kMax : end);
  *z = static_cast<uint32_t>(start);
  *dz = n > 1 ? static_cast<uint32_t>((end - start) / (n - 1)) : 0;
}

void FillHalf(Edge left, Edge right, int32_t y0, int32_t y1, const Gradients& g) {
  const int textured = g_mode == SPAN_TEXTURED_DEPTH || g_mode == SPAN_TEXTURED || g_mode == SPAN_TEXTURED_KEYED;
  const int depth = g_mode == SPAN_FLAT_DEPTH || g_mode == SPAN_TEXTURED_DEPTH;
  for (int32_t y = y0; y < y1; ++y, left.x += left.step, right.x += right.step) {
    int64_t xl = left.x >> 32, xr = right.x >> 32;
    if (xl < 0) xl = 0;
    if (xr > g_width) xr = g_width;
    if (xr <= xl) continue;
    Row r;
    const int32_t x = static_cast<int32_t>(xl);
    r.n = static_cast<int32_t>(xr - xl);
    r.colour = g_colour + static_cast<int64_t>(y) * g_pitch + x;
    r.depth = g_depth + static_cast<int64_t>(y) * g_width + x;
    r.u = r.v = r.du = r.dv = r.z = r.dz = 0;
    if (textured) {
      r.u = g.u0 + g.ux * static_cast<uint32_t>(x) + g.uy * static_cast<uint32_t>(y);
      r.v = g.v0 + g.vx * static_cast<uint32_t>(x) + g.vy * static_cast<uint32_t>(y);
      r.du = g.ux;
      r.dv = g.vx;
    }
    if (depth) RowDepth(g, x, y, r.n, &r.z, &r.dz);
    DrawRow(r);
  }
}

int32_t RoundRow(float y) { return static_cast<int32_t>(std::floor(y + 0.5f)); }

// The triangle inside the guard band, each row and span cut to the target.
void Raster(const TLVertex* a, const TLVertex* b, const TLVertex* c) {
  const double area = (static_cast<double>(b->x) - a->x) * (static_cast<double>(c->y) - b->y) -
                      (static_cast<double>(b->y) - a->y) * (static_cast<double>(c->x) - b->x);
  if (!(area > 0)) return;
  const int rankA = (b->y <= a->y) + (c->y <= a->y);
  const int rankB = (a->y < b->y) + (c->y < b->y);
  const TLVertex* sorted[3];
  sorted[rankA] = a;
  sorted[rankB] = b;
  sorted[3 - rankA - rankB] = c;
  const TLVertex *t = sorted[0], *m = sorted[1], *bt = sorted[2];
  const int32_t yt = RoundRow(t->y), ym = RoundRow(m->y), yb = RoundRow(bt->y);
  if (yt == yb) return;
  const double det = (static_cast<double>(m->x) - t->x) * (static_cast<double>(bt->y) - m->y) -
                     (static_cast<double>(m->y) - t->y) * (static_cast<double>(bt->x) - m->x);
  if (det == 0) return;
  const double inverse = 1.0 / det;
  // The middle vertex left of the long edge puts the short edges on the left.
  const int midLeft = det > 0 ? 0 : 1;

  Gradients g = {};
  if (g_mode != SPAN_FLAT && g_mode != SPAN_FLAT_DEPTH) {
    const Plane pu = PlaneOf(t, m, bt, t->u, m->u, bt->u, inverse);
    const Plane pv = PlaneOf(t, m, bt, t->v, m->v, bt->v, inverse);
    g.u0 = ToWrap32(pu.atOrigin), g.ux = ToWrap32(pu.dx), g.uy = ToWrap32(pu.dy);
    g.v0 = ToWrap32(pv.atOrigin), g.vx = ToWrap32(pv.dx), g.vy = ToWrap32(pv.dy);
  }
  if (g_mode == SPAN_FLAT_DEPTH || g_mode == SPAN_TEXTURED_DEPTH) {
    const double zt = std::fmin(std::fmax(t->z, 0.0f), kFarthestZ);
    const double zm = std::fmin(std::fmax(m->z, 0.0f), kFarthestZ);
    const double zb = std::fmin(std::fmax(bt->z, 0.0f), kFarthestZ);
    const Plane pz = PlaneOf(t, m, bt, zt, zm, zb, inverse);
    g.z0 = ToDepth(pz.atOrigin), g.zx = ToDepth(pz.dx), g.zy = ToDepth(pz.dy);
  }

  const int32_t top0 = yt < 0 ? 0 : yt, top1 = ym < g_height ? ym : g_height;
  if (top1 > top0) {
    const Edge lng = EdgeAt(t, bt, top0), shortEdge = EdgeAt(t, m, top0);
    midLeft ? FillHalf(shortEdge, lng, top0, top1, g) : FillHalf(lng, shortEdge, top0, top1, g);
  }
  const int32_t bot0 = ym < 0 ? 0 : ym, bot1 = yb < g_height ? yb : g_height;
  if (bot1 > bot0) {
    const Edge lng = EdgeAt(t, bt, bot0), shortEdge = EdgeAt(m, bt, bot0);
    midLeft ? FillHalf(shortEdge, lng, bot0, bot1, g) : FillHalf(lng, shortEdge, bot0, bot1, g);
  }
}
}  // namespace

uint16_t Span_Blend565(uint16_t src, uint16_t dst, int32_t alpha) {
  const uint32_t a = static_cast<uint32_t>(alpha + 4) >> 3;  // 0..32
  const uint32_t s = (src | static_cast<uint32_t>(src) << 16) & 0x07E0F81Fu;
  const uint32_t d = (dst | static_cast<uint32_t>(dst) << 16) & 0x07E0F81Fu;
  const uint32_t r = (d + (((s - d) * a) >> 5)) & 0x07E0F81Fu;
  return static_cast<uint16_t>(r | r >> 16);
}

void Span_SetFrame(uint16_t* colour, int32_t pitchPixels, uint16_t* depth, int32_t width, int32_t height) {
  g_colour = colour;
  g_pitch = pitchPixels;
  g_depth = depth;
  g_width = width;
  g_height = height;
}

void Span_SetMode(int mode, const uint16_t* texels, int32_t widthShift, uint16_t key, uint16_t flat) {
  g_mode = mode;
  g_texels = texels;
  g_key = key;
  g_flat = flat;
  const uint32_t n = static_cast<uint32_t>(widthShift);
  if (n == 0) {
    g_colShift = 31, g_colMask = 0, g_rowShift = 31, g_rowMask = 0;
  } else {
    g_colShift = 32 - n;
    g_colMask = (1u << n) - 1;
    g_rowShift = 32 - 2 * n;
    g_rowMask = ((1u << n) - 1) << n;
  }
}

void Span_SetAlpha(int32_t alpha) { g_alpha = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha); }

void Span_DrawTriangle(const TLVertex* a, const TLVertex* b, const TLVertex* c) {
  if (g_colour == nullptr || !Clip_Finite(a, b, c)) return;
  if (g_texels == nullptr && g_mode != SPAN_FLAT && g_mode != SPAN_FLAT_DEPTH) return;
  const float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
  if (Clip_Inside(a, b, c, -kGuard, -kGuard, w + kGuard, h + kGuard)) {
    Raster(a, b, c);
    return;
  }
  const TLVertex in[3] = {*a, *b, *c};
  TLVertex out[CLIP_MAX_VERTICES];
  const int n = Clip_Polygon(in, 3, -1.0f, -1.0f, w + 1.0f, h + 1.0f, 0, out);
  for (int k = 1; k + 1 < n; ++k) Raster(&out[0], &out[k], &out[k + 1]);
}
