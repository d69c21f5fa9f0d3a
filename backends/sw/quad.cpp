#include "backends/sw/quad.h"

#include <cmath>

#include "backends/sw/span.h"
#include "backends/sw/sw_buffers.h"

namespace {
// A coordinate truncated toward zero, far values held at a bound.
int32_t Truncate(float value, float bound) {
  if (!(value == value)) return 0;
  if (value > bound) value = bound;
  if (value < -bound) value = -bound;
  return static_cast<int32_t>(value);
}

inline void Put(uint16_t* p, uint16_t c, int alpha) { *p = alpha < 255 ? Span_Blend565(c, *p, alpha) : c; }

struct QuadRows {
  int32_t x0, y0, width, height;  // the whole rectangle on screen
  int32_t left, right;           // visible columns, relative to x0
  int32_t top, bottom;           // visible rows, relative to y0
};

void FillColour(const QuadRows& q, uint16_t colour, int alpha) {
  const SwBuffers* f = Sw_Buffers();
  for (int32_t r = q.top; r < q.bottom; ++r) {
    uint16_t* row = f->colour + static_cast<int64_t>(q.y0 + r) * f->pitchPixels + q.x0;
    for (int32_t c = q.left; c < q.right; ++c) Put(row + c, colour, alpha);
  }
}

// A texel of the texture, its column and row wrapped into the texture.
inline uint16_t TexelAt(const TramSlot* t, int64_t col, int64_t row) {
  const int64_t w = t->width;
  col %= w;
  row %= w;
  if (col < 0) col += w;
  if (row < 0) row += w;
  return t->texels[row * w + col];
}
}  // namespace

void Quad_Draw(const TLVertex* v, const TramSlot* texture, uint16_t colour, int alpha) {
  const SwBuffers* f = Sw_Buffers();
  if (f->colour == nullptr || v == nullptr) return;
  const float kScreenBound = 1 << 20;
  QuadRows q;
  q.x0 = Truncate(v[0].x, kScreenBound);
  q.y0 = Truncate(v[0].y, kScreenBound);
  q.width = Truncate(v[2].x, kScreenBound) - q.x0;
  q.height = Truncate(v[2].y, kScreenBound) - q.y0;
  if (q.width <= 0 || q.height <= 0) return;
  q.left = q.x0 < 0 ? -q.x0 : 0;
  q.top = q.y0 < 0 ? -q.y0 : 0;
  q.right = q.width < f->width - q.x0 ? q.width : f->width - q.x0;
  q.bottom = q.height < f->height - q.y0 ? q.height : f->height - q.y0;
  if (q.right <= q.left || q.bottom <= q.top) return;
  if (texture == nullptr) {
    FillColour(q, colour, alpha);
    return;
  }
  const int32_t size = texture->width;
  int32_t tx0 = 0, ty0 = 0, tw = size, th = size;
  if (!(v[0].u == 0 && v[0].v == 0 && v[2].u == 1 && v[2].v == 1)) {
    const float kTexBound = 1 << 16;
    tx0 = Truncate(size * v[0].u, kTexBound);
    ty0 = Truncate(size * v[0].v, kTexBound);
    tw = Truncate(size * v[2].u, kTexBound) - tx0;
    th = Truncate(size * v[2].v, kTexBound) - ty0;
  }
  const int64_t hstep = (static_cast<int64_t>(tw) * 256) / q.width;
  const int64_t vstep = (static_cast<int64_t>(th) * 256) / q.height;
  const int keyed = texture->key != 0xFFFF;
  const uint16_t key = static_cast<uint16_t>(texture->key);
  // Pairs of pixels: the odd last column of a keyed or stepped row stays undrawn.
  const int pairs = keyed || hstep != 256;
  const int32_t drawn = pairs ? q.width & ~1 : q.width;
  const int32_t right = q.right < drawn ? q.right : drawn;
  for (int32_t r = q.top; r < q.bottom; ++r) {
    uint16_t* row = f->colour + static_cast<int64_t>(q.y0 + r) * f->pitchPixels + q.x0;
    const int64_t srcRow = ty0 + ((r * vstep) >> 8);
    for (int32_t c = q.left; c < right; ++c) {
      // Nearest texel: each pixel one step of 8.8 further (so twice the size
      // repeats each texel twice); pairs only decide the undrawn odd column.
      const int64_t pos = hstep == 256 ? c : (c * hstep) >> 8;
      const uint16_t texel = TexelAt(texture, tx0 + pos, srcRow);
      if (!keyed) {
        Put(row + c, texel, alpha);
      } else if (texel != key) {
        Put(row + c, texel & colour, alpha);
      }
    }
  }
}
