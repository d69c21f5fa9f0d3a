/*
 * Cuts a convex polygon against the left, right, top and bottom borders in turn, each pass feeding
 * its vertices to the next. A vertex on a border counts as inside, and an edge that crosses one
 * gains a new vertex there. Two separate tests tell a caller whether a triangle can be drawn at
 * all and whether it needs cutting.
 */
#include "backends/sw/clip.h"

#include <cmath>
#include <cstdint>

namespace {
// Which side of one of the four borders: the signed distance inside.
float Inside(const TLVertex& v, int border, float edge) {
  switch (border) {
    case 0: return v.x - edge;  // left
    case 1: return edge - v.x;  // right
    case 2: return v.y - edge;  // top
    default: return edge - v.y; // bottom
  }
}

// t runs from 0 at p to 1 at q; fields not computed here keep p's values. With u 0 and rhw 1 at p,
// u 1 and rhw 0.5 at q, and t 0.5, the perspective form gives 0.25 / 0.75 = 1/3, the linear one
// 0.5.
TLVertex Between(const TLVertex& p, const TLVertex& q, float t, int perspective) {
  TLVertex r = p;
  r.x = p.x + (q.x - p.x) * t;
  r.y = p.y + (q.y - p.y) * t;
  r.z = p.z + (q.z - p.z) * t;
  r.rhw = p.rhw + (q.rhw - p.rhw) * t;
  if (perspective && r.rhw != 0.0f) {
    const float uw = p.u * p.rhw + (q.u * q.rhw - p.u * p.rhw) * t;
    const float vw = p.v * p.rhw + (q.v * q.rhw - p.v * p.rhw) * t;
    r.u = uw / r.rhw;
    r.v = vw / r.rhw;
  } else {
    r.u = p.u + (q.u - p.u) * t;
    r.v = p.v + (q.v - p.v) * t;
  }
  return r;
}

int ClipOne(const TLVertex* in, int count, int border, float edge, int perspective, TLVertex* out) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const TLVertex& p = in[i];
    const TLVertex& q = in[(i + 1) % count];
    const float dp = Inside(p, border, edge), dq = Inside(q, border, edge);
    if (dp >= 0) out[n++] = p;
    // One distance is negative and the other is not, so dp - dq is never 0: dp -2 and dq 6 give t
    // 0.25.
    if ((dp >= 0) != (dq >= 0) && n < CLIP_MAX_VERTICES) out[n++] = Between(p, q, dp / (dp - dq), perspective);
    if (n >= CLIP_MAX_VERTICES) break;
  }
  return n;
}
}  // namespace

// A border adds at most one vertex to a convex polygon, so 8 grow to 12 at most. The input is
// copied first, so out may be the same array as in.
int Clip_Polygon(const TLVertex* in, int count, float left, float top, float right, float bottom, int perspective,
                 TLVertex* out) {
  TLVertex a[CLIP_MAX_VERTICES], b[CLIP_MAX_VERTICES];
  for (int i = 0; i < count; ++i) a[i] = in[i];
  int n = ClipOne(a, count, 0, left, perspective, b);
  n = ClipOne(b, n, 1, right, perspective, a);
  n = ClipOne(a, n, 2, top, perspective, b);
  n = ClipOne(b, n, 3, bottom, perspective, out);
  return n;
}

int Clip_Finite(const TLVertex* a, const TLVertex* b, const TLVertex* c) {
  return std::isfinite(a->x) && std::isfinite(a->y) && std::isfinite(b->x) && std::isfinite(b->y) &&
         std::isfinite(c->x) && std::isfinite(c->y);
}

int Clip_Inside(const TLVertex* a, const TLVertex* b, const TLVertex* c, float left, float top, float right, float bottom) {
  // Every comparison made at once, none skipped: a batch of triangles
  // inside is the common case. A coordinate that is not a number fails its
  // comparisons.
  typedef float Four __attribute__((vector_size(16)));
  typedef int32_t FourInts __attribute__((vector_size(16)));
  const Four ab = {a->x, a->y, b->x, b->y}, cc = {c->x, c->y, c->x, c->y};
  const Four low = {left, top, left, top}, high = {right, bottom, right, bottom};
  const FourInts inside = (ab >= low) & (ab <= high) & (cc >= low) & (cc <= high);
  return (inside[0] & inside[1] & inside[2] & inside[3]) != 0;
}
