#include "backends/sw/span.h"

#include <cmath>

#include "backends/sw/clip.h"

// Small triangles are filled eight pixels at a time with SSE2 (part of
// every x86-64 processor); elsewhere every row takes the plain loops.
#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#define SPAN_EIGHTS 1
#else
#define SPAN_EIGHTS 0
#endif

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
int32_t g_widthShift = 0;  // the texture side's power of two
uint16_t g_key = 0xFFFF, g_flat = 0;
int32_t g_alpha = 255;

// How far off the target a vertex may lie before the triangle is cut: the
// edges then stay well inside 32.32 fixed point.
const float kGuard = 8192.0f;
const double kTwo32 = 4294967296.0;
// The nearest depth below 1 that a vertex keeps (z x 65536 must fit in 16 bits).
const float kFarthestZ = 0.99999994f;

// The largest integer not above value, for |value| below 2^62. With
// rounding set the processor rounds down in one instruction (SSE4.1: the
// caller is compiled for it), else the truncation is corrected (no library
// call); both give the same integer.
inline __attribute__((always_inline)) int64_t Floor64(double value, int rounding) {
  if (rounding) return static_cast<int64_t>(__builtin_floor(value));
  const int64_t t = static_cast<int64_t>(value);
  return t - (static_cast<double>(t) > value);
}

// A fraction of the unit range as 32 fraction bits, rounded; values wrap at 1.
inline __attribute__((always_inline)) uint32_t ToWrap32(double value, int rounding) {
  if (!(std::fabs(value) < 1e9)) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(Floor64(value * kTwo32 + 0.5, rounding)));
}

// A depth gradient or value in units of z x 2^32, bounded.
inline __attribute__((always_inline)) int64_t ToDepth(double value, int rounding) {
  if (!(value == value)) return 0;
  if (value > 1e6) value = 1e6;
  if (value < -1e6) value = -1e6;
  return Floor64(value * kTwo32 + 0.5, rounding);
}

// One edge: x in 32.32 at the current row and its step per row.
struct Edge {
  int64_t x, step;
};

// An edge's columns per row, held where an edge steep enough to pass 32768
// columns a row covers at most one row.
double SlopeOf(const TLVertex* from, const TLVertex* to) {
  const double dy = static_cast<double>(to->y) - from->y;
  double slope = dy > 0 ? (static_cast<double>(to->x) - from->x) / dy : 0.0;
  if (slope > 32768.0) slope = 32768.0;
  if (slope < -32768.0) slope = -32768.0;
  return slope;
}

inline __attribute__((always_inline)) Edge EdgeAt(const TLVertex* from, double slope, int32_t row, int rounding) {
  const double x = from->x + slope * (row + 0.5 - from->y) + 0.5;
  return {Floor64(x * kTwo32, rounding), Floor64(slope * kTwo32, rounding)};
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

// u and v side by side: the same operations in the same order on each,
// two at a time.
typedef double Pair __attribute__((vector_size(16)));

struct PlanePair {
  Pair atOrigin, dx, dy;
};

inline __attribute__((always_inline)) PlanePair TexturePlanesOf(const TLVertex* t, const TLVertex* m, const TLVertex* b,
                                                                double inverse) {
  const Pair vt = {t->u, t->v}, vm = {m->u, m->v}, vb = {b->u, b->v};
  const Pair d1 = vm - vt, d2 = vb - vm;
  PlanePair p;
  p.dx = (d1 * (static_cast<double>(b->y) - m->y) - d2 * (static_cast<double>(m->y) - t->y)) * inverse;
  p.dy = (d2 * (static_cast<double>(m->x) - t->x) - d1 * (static_cast<double>(b->x) - m->x)) * inverse;
  p.atOrigin = vt + p.dx * (0.5 - t->x) + p.dy * (0.5 - t->y);
  return p;
}

struct Gradients {
  uint32_t u0, ux, uy, v0, vx, vy;  // wrapping 32-fraction-bit values
  int64_t z0, zx, zy;               // depth in units of z x 2^32
};

// The texture as the span loops read it, copied into locals once per half
// triangle.
struct Sampler {
  const uint16_t* texels;
  uint32_t colShift, colMask, rowShift, rowMask;
};

inline Sampler CurrentSampler() { return {g_texels, g_colShift, g_colMask, g_rowShift, g_rowMask}; }

// The texel at (u, v). For a texture side of 1 << shift with shift a
// constant above 0 the column and row come out of u and v by constant
// shifts (the texel the masks pick); shift 0 reads the sampler's shifts.
inline __attribute__((always_inline)) uint16_t TexelAt(const Sampler& s, int shift, uint32_t u, uint32_t v) {
  if (shift > 0) return s.texels[(u >> (32 - shift)) + ((v >> (32 - shift)) << shift)];
  return s.texels[((u >> s.colShift) & s.colMask) + ((v >> s.rowShift) & s.rowMask)];
}

// A row's depth when part of it lies outside 0..2^32 - 1: both ends held
// inside, the step spread between them, so that the 16 bits never wrap.
__attribute__((noinline)) void ClampedDepth(int64_t start, int64_t end, int32_t n, uint32_t* z, uint32_t* dz) {
  const int64_t kMax = 0xFFFFFFFFll;
  start = start < 0 ? 0 : (start > kMax ? kMax : start);
  end = end < 0 ? 0 : (end > kMax ? kMax : end);
  *z = static_cast<uint32_t>(start);
  *dz = n > 1 ? static_cast<uint32_t>((end - start) / (n - 1)) : 0;
}

// The pixels of one row, left to right. mode, blend and shift are
// constants in every copy FillHalf makes, so each copy is one plain loop.
// A textured row branches on its depth test: neighbouring pixels of one
// triangle pass and fail together, which the branch follows, and a failing
// pixel then costs neither its texel nor its blend. The flat row stores
// what was there where the test fails, so that it becomes vector code.
inline __attribute__((always_inline)) void Span(int mode, int blend, int shift, const Sampler& s,
                                               uint16_t* cp, uint16_t* dp, int32_t n, uint32_t u, uint32_t v,
                                               uint32_t z, uint32_t du, uint32_t dv, uint32_t dz) {
  const int32_t alpha = g_alpha;
  const uint16_t flat = g_flat, key = g_key;
  for (int32_t i = 0; i < n; ++i, u += du, v += dv, z += dz) {
    if (mode == SPAN_TEXTURED_DEPTH) {
      const uint16_t d = static_cast<uint16_t>(z >> 16);
      if (d < dp[i]) {
        const uint16_t texel = TexelAt(s, shift, u, v);
        dp[i] = d;
        cp[i] = blend ? Span_Blend565(texel, cp[i], alpha) : texel;
      }
      continue;
    }
    if (mode == SPAN_FLAT_DEPTH) {
      const uint32_t d = z >> 16, old = dp[i], here = cp[i];
      const uint32_t c = blend ? Span_Blend565(flat, static_cast<uint16_t>(here), alpha) : flat;
      const uint32_t pass = 0u - (d < old);  // all ones where the pixel is nearer
      dp[i] = static_cast<uint16_t>(old ^ ((old ^ d) & pass));
      cp[i] = static_cast<uint16_t>(here ^ ((here ^ c) & pass));
      continue;
    }
    const uint16_t texel = mode == SPAN_FLAT ? flat : TexelAt(s, shift, u, v);
    const uint16_t c = blend ? Span_Blend565(texel, cp[i], alpha) : texel;
    if (mode == SPAN_TEXTURED_KEYED) {
      cp[i] = texel != key ? c : cp[i];
    } else {
      cp[i] = c;
    }
  }
}

// The rows y0..y1 - 1 of one half triangle, its edges given at row y0.
struct HalfRows {
  Edge left, right;
  int32_t y0, y1;
};

#if SPAN_EIGHTS
inline __attribute__((always_inline)) int LongSpan(int mode, int blend, int shift, int wide, const Gradients& g,
                                                  uint16_t* cp, uint16_t* dp, int32_t n, int32_t room, uint32_t u,
                                                  uint32_t v, uint32_t z);
#endif

inline __attribute__((always_inline)) void Rows(const HalfRows& h, const Gradients& g, int mode, int blend, int shift,
                                               int wide) {
  const int textured = mode == SPAN_TEXTURED_DEPTH || mode == SPAN_TEXTURED || mode == SPAN_TEXTURED_KEYED;
  const int depth = mode == SPAN_FLAT_DEPTH || mode == SPAN_TEXTURED_DEPTH;
  const uint64_t kMax = 0xFFFFFFFFull;
  const Sampler s = CurrentSampler();
  const int32_t width = g_width, pitch = g_pitch;
  Edge left = h.left, right = h.right;
  uint16_t* colourRow = g_colour + static_cast<int64_t>(h.y0) * pitch;
  uint16_t* depthRow = g_depth + static_cast<int64_t>(h.y0) * width;
  // Each row's values at column 0 (the u and v sums wrap).
  uint32_t uRow = g.u0 + g.uy * static_cast<uint32_t>(h.y0), vRow = g.v0 + g.vy * static_cast<uint32_t>(h.y0);
  int64_t zRow = g.z0 + g.zy * h.y0;
  for (int32_t y = h.y0; y < h.y1; ++y) {
    int64_t xl = left.x >> 32, xr = right.x >> 32;
    if (xl < 0) xl = 0;
    if (xr > width) xr = width;
    if (xr > xl) {
      const int32_t x = static_cast<int32_t>(xl), n = static_cast<int32_t>(xr - xl);
      uint32_t u = 0, v = 0, z = 0, dz = 0;
      if (textured) {
        u = uRow + g.ux * static_cast<uint32_t>(x);
        v = vRow + g.vx * static_cast<uint32_t>(x);
      }
      if (depth) {
        const int64_t start = zRow + g.zx * x, end = start + g.zx * (n - 1);
        if (static_cast<uint64_t>(start) <= kMax && static_cast<uint64_t>(end) <= kMax) {
          z = static_cast<uint32_t>(start);
          dz = static_cast<uint32_t>(g.zx);
        } else {
          ClampedDepth(start, end, n, &z, &dz);
        }
      }
#if SPAN_EIGHTS
      // A long row eight pixels at a time, where its depth needs no clamping
      // (the flat rows but the depth-tested opaque one vectorise as they are).
      const int lanes = textured ? shift > 0 : mode == SPAN_FLAT_DEPTH && !blend;
      const int eights = n >= 16 && lanes && (!depth || dz == static_cast<uint32_t>(g.zx));
      if (!eights || !LongSpan(mode, blend, shift, wide, g, colourRow + x, depthRow + x, n, width - x, u, v, z))
#endif
        Span(mode, blend, shift, s, colourRow + x, depthRow + x, n, u, v, z, g.ux, g.vx, dz);
    }
    left.x += left.step, right.x += right.step;
    colourRow += pitch, depthRow += width;
    uRow += g.uy, vRow += g.vy, zRow += g.zy;
  }
}

#if SPAN_EIGHTS
// Eight neighbouring pixels of a row: their u, v and depth, lane i holding
// the values at the first pixel's column + i. The sums wrap at 2^32 as the
// plain loops' do, so that each lane holds what they would reach there.
// Eight 32-bit lanes as one value: one register where the fill is compiled
// for AVX2 (wide). The SSE2 fill keeps each in two halves of its own: GCC
// keeps a value of eight lanes in memory where no register holds it.
typedef uint32_t Eight32 __attribute__((vector_size(32)));
typedef int32_t EightSigned __attribute__((vector_size(32)));

// Each fill uses the lanes of its own kind only (apart, as one record of
// both would be too large for GCC to keep in registers).
struct Lanes {
  Eight32 u, v, z;                        // wide
};

struct LaneHalves {
  __m128i uLo, uHi, vLo, vHi, zLo, zHi;   // SSE2
};

// The lanes' steps down a row or along it.
struct LaneSteps {
  Eight32 u, v, z;     // wide
};

struct HalfSteps {
  __m128i du, dv, dz;  // SSE2
};

inline __attribute__((always_inline)) void Ramp(Eight32* lanes, uint32_t start, uint32_t step) {
  const Eight32 index = {0, 1, 2, 3, 4, 5, 6, 7};
  *lanes = start + step * index;
}

inline __attribute__((always_inline)) void RampHalves(__m128i* lo, __m128i* hi, uint32_t start, uint32_t step) {
  *lo = _mm_setr_epi32(static_cast<int>(start), static_cast<int>(start + step), static_cast<int>(start + 2 * step),
                       static_cast<int>(start + 3 * step));
  *hi = _mm_add_epi32(*lo, _mm_set1_epi32(static_cast<int>(4 * step)));
}

inline __attribute__((always_inline)) void StartLanes(Lanes* l, LaneHalves* h, const Gradients& g, uint32_t u,
                                                      uint32_t v, uint32_t z, int wide) {
  // The depth lanes carry their top bit flipped (see FlippedDepth).
  const uint32_t zx = static_cast<uint32_t>(g.zx);
  if (wide) {
    Ramp(&l->u, u, g.ux), Ramp(&l->v, v, g.vx), Ramp(&l->z, z + 0x80000000u, zx);
  } else {
    RampHalves(&h->uLo, &h->uHi, u, g.ux), RampHalves(&h->vLo, &h->vHi, v, g.vx);
    RampHalves(&h->zLo, &h->zHi, z + 0x80000000u, zx);
  }
}

// The lanes at column x of row y.
inline __attribute__((always_inline)) void LanesAt(Lanes* l, LaneHalves* h, const Gradients& g, int32_t x, int32_t y,
                                                   int wide) {
  const uint32_t cx = static_cast<uint32_t>(x), cy = static_cast<uint32_t>(y);
  const uint32_t u = g.u0 + g.uy * cy + g.ux * cx, v = g.v0 + g.vy * cy + g.vx * cx;
  const uint32_t z = static_cast<uint32_t>(g.z0) + static_cast<uint32_t>(g.zy) * cy + static_cast<uint32_t>(g.zx) * cx;
  StartLanes(l, h, g, u, v, z, wide);
}

// One value in every lane, in one instruction: GCC builds a vector of a
// scalar by inserting the lanes one at a time into the value there before
// (and warns of it at -O2). Only the AVX2 fill calls it.
__attribute__((target("avx2"))) inline void Broadcast(Eight32* lanes, uint32_t value) {
  *lanes = reinterpret_cast<Eight32>(_mm256_set1_epi32(static_cast<int>(value)));
}

inline __attribute__((always_inline)) void StepsOf(LaneSteps* s, HalfSteps* h, uint32_t du, uint32_t dv, uint32_t dz,
                                                   int wide) {
  if (wide) {
    Broadcast(&s->u, du), Broadcast(&s->v, dv), Broadcast(&s->z, dz);
  } else {
    h->du = _mm_set1_epi32(static_cast<int>(du)), h->dv = _mm_set1_epi32(static_cast<int>(dv));
    h->dz = _mm_set1_epi32(static_cast<int>(dz));
  }
}

inline __attribute__((always_inline)) void Advance(Lanes* l, LaneHalves* h, const LaneSteps& s, const HalfSteps& hs,
                                                   int wide) {
  if (wide) {
    l->u += s.u, l->v += s.v, l->z += s.z;
  } else {
    h->uLo = _mm_add_epi32(h->uLo, hs.du), h->uHi = _mm_add_epi32(h->uHi, hs.du);
    h->vLo = _mm_add_epi32(h->vLo, hs.dv), h->vHi = _mm_add_epi32(h->vHi, hs.dv);
    h->zLo = _mm_add_epi32(h->zLo, hs.dz), h->zHi = _mm_add_epi32(h->zHi, hs.dz);
  }
}

// The first and last four lanes.
inline __attribute__((always_inline)) __m128i LowFour(const Eight32& e) {
  return reinterpret_cast<__m128i>(__builtin_shufflevector(e, e, 0, 1, 2, 3));
}

inline __attribute__((always_inline)) __m128i HighFour(const Eight32& e) {
  return reinterpret_cast<__m128i>(__builtin_shufflevector(e, e, 4, 5, 6, 7));
}

// Eight texels at once (AVX2): each lane reads the 32 bits at its texel,
// the texel and the one after it (the texture memory keeps one texel more
// than the texture), and keeps the low half.
__attribute__((target("avx2"))) inline __m128i GatheredTexels(const uint16_t* texels, const Eight32& index) {
  const __m256i pairs = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), reinterpret_cast<__m256i>(index), 2);
  const __m256i low = _mm256_and_si256(pairs, _mm256_set1_epi32(0xFFFF));
  return _mm_packus_epi32(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
}

// The texels under the lanes, for a side of 1 << shift with shift 1..8:
// every index then fits the 16 bits a lane's low half gives out. wide: the
// caller is compiled for AVX2.
inline __attribute__((always_inline)) __m128i Texels8(const uint16_t* texels, int shift, const Lanes& l,
                                                    const LaneHalves& h, int wide) {
  const int down = 32 - shift;
  if (wide) return GatheredTexels(texels, (l.u >> down) + ((l.v >> down) << shift));
  const __m128i lo = _mm_add_epi32(_mm_srli_epi32(h.uLo, down), _mm_slli_epi32(_mm_srli_epi32(h.vLo, down), shift));
  const __m128i hi = _mm_add_epi32(_mm_srli_epi32(h.uHi, down), _mm_slli_epi32(_mm_srli_epi32(h.vHi, down), shift));
  __m128i t = _mm_cvtsi32_si128(texels[_mm_extract_epi16(lo, 0)]);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(lo, 2)], 1);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(lo, 4)], 2);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(lo, 6)], 3);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(hi, 0)], 4);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(hi, 2)], 5);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(hi, 4)], 6);
  t = _mm_insert_epi16(t, texels[_mm_extract_epi16(hi, 6)], 7);
  return t;
}

// The low 16 bits of eight 32-bit values, in order.
inline __m128i Low16(__m128i lo, __m128i hi) {
  return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(lo, 16), 16), _mm_srai_epi32(_mm_slli_epi32(hi, 16), 16));
}

// Span_Blend565 on four pixels widened to 32 bits; a16 holds the 0..32
// weight in every 16-bit lane.
inline __m128i Blend4(__m128i src, __m128i dst, __m128i a16) {
  const __m128i fields = _mm_set1_epi32(0x07E0F81F);
  const __m128i s = _mm_and_si128(_mm_or_si128(src, _mm_slli_epi32(src, 16)), fields);
  const __m128i d = _mm_and_si128(_mm_or_si128(dst, _mm_slli_epi32(dst, 16)), fields);
  const __m128i diff = _mm_sub_epi32(s, d);
  // diff x weight modulo 2^32 from 16-bit products: the low half's full
  // product plus the high half's low 16 bits moved up.
  const __m128i product = _mm_add_epi32(_mm_mullo_epi16(diff, a16), _mm_slli_epi32(_mm_mulhi_epu16(diff, a16), 16));
  const __m128i r = _mm_and_si128(_mm_add_epi32(d, _mm_srli_epi32(product, 5)), fields);
  return _mm_or_si128(r, _mm_srli_epi32(r, 16));
}

inline __m128i Blend8(__m128i src, __m128i dst, __m128i a16) {
  const __m128i zero = _mm_setzero_si128();
  return Low16(Blend4(_mm_unpacklo_epi16(src, zero), _mm_unpacklo_epi16(dst, zero), a16),
               Blend4(_mm_unpackhi_epi16(src, zero), _mm_unpackhi_epi16(dst, zero), a16));
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// What eight pixels draw with: the mode's constants in lanes.
struct EightsMode {
  const uint16_t* texels;
  __m128i key, flat, weight;
};

inline __attribute__((always_inline)) EightsMode CurrentEightsMode() {
  return {g_texels, _mm_set1_epi16(static_cast<int16_t>(g_key)), _mm_set1_epi16(static_cast<int16_t>(g_flat)),
          _mm_set1_epi16(static_cast<int16_t>((g_alpha + 4) >> 3))};
}

// The lanes' 16-bit depths, their top bit flipped so that they compare as
// signed values: the depth lanes hold z + 2^31, whose top bit is z's
// flipped, and keep it so as they step.
inline __attribute__((always_inline)) __m128i FlippedDepth(const Lanes& l, const LaneHalves& h, int wide) {
  if (!wide) return _mm_packs_epi32(_mm_srai_epi32(h.zLo, 16), _mm_srai_epi32(h.zHi, 16));
  const EightSigned high = reinterpret_cast<EightSigned>(l.z) >> 16;
  return _mm_packs_epi32(LowFour(reinterpret_cast<const Eight32&>(high)), HighFour(reinterpret_cast<const Eight32&>(high)));
}

// Eight pixels of one row, those of the mask drawn as the plain loops
// would draw them, the others written back as they were.
inline __attribute__((always_inline)) void Draw8(int mode, int blend, int shift, int wide, const EightsMode& e,
                                                const Lanes& l, const LaneHalves& h, __m128i mask, uint16_t* cp,
                                                uint16_t* dp) {
  const int textured = mode == SPAN_TEXTURED_DEPTH || mode == SPAN_TEXTURED || mode == SPAN_TEXTURED_KEYED;
  const int depth = mode == SPAN_FLAT_DEPTH || mode == SPAN_TEXTURED_DEPTH;
  const __m128i flip16 = _mm_set1_epi16(-32768);
  __m128i d = _mm_setzero_si128(), old = _mm_setzero_si128();
  if (depth) {
    d = FlippedDepth(l, h, wide);
    old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp));
    mask = _mm_and_si128(mask, _mm_cmplt_epi16(d, _mm_xor_si128(old, flip16)));
  }
  const __m128i t = textured ? Texels8(e.texels, shift, l, h, wide) : e.flat;
  if (mode == SPAN_TEXTURED_KEYED) mask = _mm_andnot_si128(_mm_cmpeq_epi16(t, e.key), mask);
  const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cp));
  const __m128i c = blend ? Blend8(t, here, e.weight) : t;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(cp), Select(mask, c, here));
  if (depth) _mm_storeu_si128(reinterpret_cast<__m128i*>(dp), Select(mask, _mm_xor_si128(d, flip16), old));
}

// A row of n >= 16 pixels from u, v and z, room pixels from its first to
// the row's end: whole chunks of eight, then the last pixels as a masked
// chunk where eight fit before the row's end, else by the plain loop.
// Always draws (1).
inline __attribute__((always_inline)) __m128i Columns(int32_t a, int32_t b);

inline __attribute__((always_inline)) int LongSpan(int mode, int blend, int shift, int wide, const Gradients& g,
                                                  uint16_t* cp, uint16_t* dp, int32_t n, int32_t room, uint32_t u,
                                                  uint32_t v, uint32_t z) {
  const uint32_t zx = static_cast<uint32_t>(g.zx);
  const EightsMode e = CurrentEightsMode();
  Lanes l;
  LaneHalves lh;
  StartLanes(&l, &lh, g, u, v, z, wide);
  LaneSteps along;
  HalfSteps alongHalves;
  StepsOf(&along, &alongHalves, 8 * g.ux, 8 * g.vx, 8 * zx, wide);
  const __m128i all = _mm_set1_epi16(-1);
  int32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Draw8(mode, blend, shift, wide, e, l, lh, all, cp + i, dp + i);
    Advance(&l, &lh, along, alongHalves, wide);
  }
  if (i == n) return 1;
  if (i + 8 <= room) {
    Draw8(mode, blend, shift, wide, e, l, lh, Columns(0, n - i), cp + i, dp + i);
    return 1;
  }
  const Sampler s = CurrentSampler();
  const uint32_t at = static_cast<uint32_t>(i);
  Span(mode, blend, shift, s, cp + i, dp + i, n - i, u + g.ux * at, v + g.vx * at, z + zx * at, g.ux, g.vx, zx);
  return 1;
}

// Lane masks: 16-bit lane i of the eight read from kFrom + 8 - a is set
// when i >= a, of those read from kBelow + 8 - b when i < b (a, b 0..8).
alignas(16) const int16_t kFrom[16] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};
alignas(16) const int16_t kBelow[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0};

inline __attribute__((always_inline)) __m128i Columns(int32_t a, int32_t b) {
  return _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kFrom + 8 - a)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(kBelow + 8 - b)));
}

// A half triangle whose columns all lie in eight neighbouring ones drawn as
// one block of eight pixels a row, the lanes stepping down the rows; 0 when
// it is not such a half (or its depth leaves the range the plain loops
// keep without clamping), and nothing drawn.
inline __attribute__((always_inline)) int Block(const HalfRows& h, const Gradients& g, int mode, int blend, int shift,
                                                int wide) {
  const int textured = mode == SPAN_TEXTURED_DEPTH || mode == SPAN_TEXTURED || mode == SPAN_TEXTURED_KEYED;
  const int depth = mode == SPAN_FLAT_DEPTH || mode == SPAN_TEXTURED_DEPTH;
  if (textured && shift == 0) return 0;
  const int32_t width = g_width, pitch = g_pitch, last = h.y1 - 1 - h.y0;
  if (width < 8) return 0;
  // Each edge's columns run one way down the rows: its first and last rows
  // bound them. A half reaching past the left or right border keeps the
  // row loops, which cut each row.
  const int64_t l0 = h.left.x >> 32, l1 = (h.left.x + h.left.step * last) >> 32;
  const int64_t r0 = h.right.x >> 32, r1 = (h.right.x + h.right.step * last) >> 32;
  int64_t lo = l0 < l1 ? l0 : l1, hi = r0 > r1 ? r0 : r1;
  if (lo < 0 || hi > width || hi - lo > 8) return 0;
  if (lo > width - 8) lo = width - 8;
  const int32_t x = static_cast<int32_t>(lo);
  if (depth) {
    // The plain loops' depth at the block's corners, every drawn pixel's between them.
    const int64_t kMax = 0xFFFFFFFFll, kSmall = 1ll << 40;
    if (g.zx > kSmall || g.zx < -kSmall || g.zy > kSmall || g.zy < -kSmall) return 0;
    const int64_t top = g.z0 + g.zy * h.y0 + g.zx * x, bottom = top + g.zy * last;
    const int64_t c[4] = {top, top + g.zx * 7, bottom, bottom + g.zx * 7};
    for (int64_t value : c)
      if (value < 0 || value > kMax) return 0;
  }
  const EightsMode e = CurrentEightsMode();
  Lanes l;
  LaneHalves lh;
  LanesAt(&l, &lh, g, x, h.y0, wide);
  LaneSteps down;
  HalfSteps downHalves;
  StepsOf(&down, &downHalves, g.uy, g.vy, static_cast<uint32_t>(g.zy), wide);
  Edge left = h.left, right = h.right;
  uint16_t* colourRow = g_colour + static_cast<int64_t>(h.y0) * pitch + x;
  uint16_t* depthRow = g_depth + static_cast<int64_t>(h.y0) * width + x;
  for (int32_t rows = h.y1 - h.y0; rows > 0; --rows) {
    const int32_t a = static_cast<int32_t>((left.x >> 32) - x), b = static_cast<int32_t>((right.x >> 32) - x);
    Draw8(mode, blend, shift, wide, e, l, lh, Columns(a, b), colourRow, depthRow);
    Advance(&l, &lh, down, downHalves, wide);
    left.x += left.step, right.x += right.step;
    colourRow += pitch, depthRow += width;
  }
  return 1;
}
#endif

// The half triangle: eight pixels at a time where it is small, else row by row.
inline __attribute__((always_inline)) void Half(const HalfRows& h, const Gradients& g, int mode, int blend, int shift,
                                                int wide) {
#if SPAN_EIGHTS
  if (Block(h, g, mode, blend, shift, wide)) return;
#endif
  Rows(h, g, mode, blend, shift, wide);
}

// A textured mode's rows, the common texture sides (32 to 256) as constants.
inline __attribute__((always_inline)) void TexturedHalf(const HalfRows& h, const Gradients& g, int mode, int blend,
                                                        int wide) {
  switch (g_widthShift) {
    case 5: Half(h, g, mode, blend, 5, wide); break;
    case 6: Half(h, g, mode, blend, 6, wide); break;
    case 7: Half(h, g, mode, blend, 7, wide); break;
    case 8: Half(h, g, mode, blend, 8, wide); break;
    default: Half(h, g, mode, blend, 0, wide); break;
  }
}

inline __attribute__((always_inline)) void FillHalfWith(const HalfRows& h, const Gradients& g, int wide) {
  const int blend = g_alpha < 255;
  switch (g_mode) {
    case SPAN_FLAT_DEPTH: blend ? Half(h, g, SPAN_FLAT_DEPTH, 1, 0, wide) : Half(h, g, SPAN_FLAT_DEPTH, 0, 0, wide); break;
    case SPAN_FLAT: blend ? Half(h, g, SPAN_FLAT, 1, 0, wide) : Half(h, g, SPAN_FLAT, 0, 0, wide); break;
    case SPAN_TEXTURED_DEPTH:
      blend ? TexturedHalf(h, g, SPAN_TEXTURED_DEPTH, 1, wide) : TexturedHalf(h, g, SPAN_TEXTURED_DEPTH, 0, wide);
      break;
    case SPAN_TEXTURED: blend ? TexturedHalf(h, g, SPAN_TEXTURED, 1, wide) : TexturedHalf(h, g, SPAN_TEXTURED, 0, wide); break;
    default: blend ? TexturedHalf(h, g, SPAN_TEXTURED_KEYED, 1, wide) : TexturedHalf(h, g, SPAN_TEXTURED_KEYED, 0, wide); break;
  }
}

// The fill compiled twice as well: with the AVX2 encoding, whose
// three-operand forms spare the copies the SSE2 forms need (the same
// operations on the same lanes), and for every processor.
void FillHalfPlain(const HalfRows& h, const Gradients& g) { FillHalfWith(h, g, 0); }

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void FillHalfWide(const HalfRows& h, const Gradients& g) { FillHalfWith(h, g, 1); }

int HasAvx2() {
  __builtin_cpu_init();  // this runs among the constructors
  return __builtin_cpu_supports("avx2");
}

const int kWide = HasAvx2();

inline void FillHalf(const HalfRows& h, const Gradients& g) { kWide ? FillHalfWide(h, g) : FillHalfPlain(h, g); }
#else
inline void FillHalf(const HalfRows& h, const Gradients& g) { FillHalfPlain(h, g); }
#endif

// A depth held to 0..kFarthestZ; not a number gives 0.
inline float ClampZ(float z) {
  if (!(z > 0.0f)) return 0.0f;
  return z < kFarthestZ ? z : kFarthestZ;
}

inline __attribute__((always_inline)) int32_t RoundRow(float y, int rounding) {
  return static_cast<int32_t>(Floor64(y + 0.5, rounding));
}

// A triangle set up for filling: its two halves' rows and edges, and its
// gradients.
struct Prepared {
  HalfRows top, bottom;  // empty when y1 <= y0
  Gradients g;
};

// Sets the triangle up: 0 when it draws nothing.
inline __attribute__((always_inline)) int PrepareWith(const TLVertex* a, const TLVertex* b, const TLVertex* c,
                                                     Prepared* p, int rounding) {
  const double area = (static_cast<double>(b->x) - a->x) * (static_cast<double>(c->y) - b->y) -
                      (static_cast<double>(b->y) - a->y) * (static_cast<double>(c->x) - b->x);
  if (!(area > 0)) return 0;
  const int rankA = (b->y <= a->y) + (c->y <= a->y);
  const int rankB = (a->y < b->y) + (c->y < b->y);
  const TLVertex* sorted[3];
  sorted[rankA] = a;
  sorted[rankB] = b;
  sorted[3 - rankA - rankB] = c;
  const TLVertex *t = sorted[0], *m = sorted[1], *bt = sorted[2];
  const int32_t yt = RoundRow(t->y, rounding), ym = RoundRow(m->y, rounding), yb = RoundRow(bt->y, rounding);
  if (yt == yb) return 0;
  const double det = (static_cast<double>(m->x) - t->x) * (static_cast<double>(bt->y) - m->y) -
                     (static_cast<double>(m->y) - t->y) * (static_cast<double>(bt->x) - m->x);
  if (det == 0) return 0;
  const double inverse = 1.0 / det;
  // The middle vertex left of the long edge puts the short edges on the left.
  const int midLeft = det > 0 ? 0 : 1;

  Gradients& g = p->g;
  g = {};
  if (g_mode != SPAN_FLAT && g_mode != SPAN_FLAT_DEPTH) {
    const PlanePair uv = TexturePlanesOf(t, m, bt, inverse);
    g.u0 = ToWrap32(uv.atOrigin[0], rounding), g.ux = ToWrap32(uv.dx[0], rounding), g.uy = ToWrap32(uv.dy[0], rounding);
    g.v0 = ToWrap32(uv.atOrigin[1], rounding), g.vx = ToWrap32(uv.dx[1], rounding), g.vy = ToWrap32(uv.dy[1], rounding);
  }
  if (g_mode == SPAN_FLAT_DEPTH || g_mode == SPAN_TEXTURED_DEPTH) {
    const double zt = ClampZ(t->z), zm = ClampZ(m->z), zb = ClampZ(bt->z);
    const Plane pz = PlaneOf(t, m, bt, zt, zm, zb, inverse);
    g.z0 = ToDepth(pz.atOrigin, rounding), g.zx = ToDepth(pz.dx, rounding), g.zy = ToDepth(pz.dy, rounding);
  }

  const double longSlope = SlopeOf(t, bt);
  const int32_t top0 = yt < 0 ? 0 : yt, top1 = ym < g_height ? ym : g_height;
  p->top.y0 = top0, p->top.y1 = top1;
  if (top1 > top0) {
    const Edge lng = EdgeAt(t, longSlope, top0, rounding), shortEdge = EdgeAt(t, SlopeOf(t, m), top0, rounding);
    p->top.left = midLeft ? shortEdge : lng;
    p->top.right = midLeft ? lng : shortEdge;
  }
  const int32_t bot0 = ym < 0 ? 0 : ym, bot1 = yb < g_height ? yb : g_height;
  p->bottom.y0 = bot0, p->bottom.y1 = bot1;
  if (bot1 > bot0) {
    const Edge lng = EdgeAt(t, longSlope, bot0, rounding), shortEdge = EdgeAt(m, SlopeOf(m, bt), bot0, rounding);
    p->bottom.left = midLeft ? shortEdge : lng;
    p->bottom.right = midLeft ? lng : shortEdge;
  }
  return 1;
}

// The set-up compiled twice: for the processors that round down in one
// instruction (nearly every x86-64 one) and for the others.
int PreparePlain(const TLVertex* a, const TLVertex* b, const TLVertex* c, Prepared* p) {
  return PrepareWith(a, b, c, p, 0);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("sse4.1"))) int PrepareRounding(const TLVertex* a, const TLVertex* b, const TLVertex* c,
                                                      Prepared* p) {
  return PrepareWith(a, b, c, p, 1);
}

int RoundsDown() {
  __builtin_cpu_init();  // this runs among the constructors
  return __builtin_cpu_supports("sse4.1");
}

const int kRoundsDown = RoundsDown();

inline int Prepare(const TLVertex* a, const TLVertex* b, const TLVertex* c, Prepared* p) {
  return kRoundsDown ? PrepareRounding(a, b, c, p) : PreparePlain(a, b, c, p);
}
#else
inline int Prepare(const TLVertex* a, const TLVertex* b, const TLVertex* c, Prepared* p) {
  return PreparePlain(a, b, c, p);
}
#endif

void Fill(const Prepared& p) {
  if (p.top.y1 > p.top.y0) FillHalf(p.top, p.g);
  if (p.bottom.y1 > p.bottom.y0) FillHalf(p.bottom, p.g);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Four triangles set up at once (AVX2), one a lane: PrepareWith's
// operations in its order on each lane, its tests as lane masks, so that
// every value comes out as the one-at-a-time set-up makes it. Only the
// conversions to integers are left to each lane.
typedef double Doubles __attribute__((vector_size(32)));
typedef int64_t Masks __attribute__((vector_size(32)));

// One vertex role of the four triangles, coordinate by coordinate.
struct FourVertices {
  __m128 x, y, z, u, v;
};

__attribute__((target("avx2"), always_inline)) inline FourVertices LoadFour(const TLVertex* const* p) {
  __m128 r0 = _mm_loadu_ps(&p[0]->x), r1 = _mm_loadu_ps(&p[1]->x), r2 = _mm_loadu_ps(&p[2]->x),
         r3 = _mm_loadu_ps(&p[3]->x);
  _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
  const __m128 uv01 = _mm_unpacklo_ps(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&p[0]->u))),
                                      _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&p[1]->u))));
  const __m128 uv23 = _mm_unpacklo_ps(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&p[2]->u))),
                                      _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&p[3]->u))));
  return {r0, r1, r2, _mm_movelh_ps(uv01, uv23), _mm_movehl_ps(uv23, uv01)};
}

// The lanes of a where isA, else of b where isB, else of c.
__attribute__((target("avx2"), always_inline)) inline __m128 Pick(__m128 isA, __m128 isB, __m128 a, __m128 b, __m128 c) {
  return _mm_blendv_ps(_mm_blendv_ps(c, b, isB), a, isA);
}

// The vertices of rank k (0 the top) of each lane.
__attribute__((target("avx2"), always_inline)) inline FourVertices Ranked(const FourVertices& a, const FourVertices& b,
                                                                          const FourVertices& c, __m128i rankA,
                                                                          __m128i rankB, int k) {
  const __m128 isA = _mm_castsi128_ps(_mm_cmpeq_epi32(rankA, _mm_set1_epi32(k)));
  const __m128 isB = _mm_castsi128_ps(_mm_cmpeq_epi32(rankB, _mm_set1_epi32(k)));
  return {Pick(isA, isB, a.x, b.x, c.x), Pick(isA, isB, a.y, b.y, c.y), Pick(isA, isB, a.z, b.z, c.z),
          Pick(isA, isB, a.u, b.u, c.u), Pick(isA, isB, a.v, b.v, c.v)};
}

__attribute__((target("avx2"), always_inline)) inline Doubles Wide(__m128 f) {
  return reinterpret_cast<Doubles>(_mm256_cvtps_pd(f));
}

__attribute__((target("avx2"), always_inline)) inline Doubles FloorFour(Doubles d) {
  return reinterpret_cast<Doubles>(_mm256_floor_pd(reinterpret_cast<__m256d>(d)));
}

__attribute__((target("avx2"), always_inline)) inline Doubles Where(Masks m, Doubles yes, Doubles no) {
  return reinterpret_cast<Doubles>((m & reinterpret_cast<Masks>(yes)) | (~m & reinterpret_cast<Masks>(no)));
}

// ClampZ on each lane.
__attribute__((target("avx2"), always_inline)) inline __m128 ClampZFour(__m128 z) {
  return _mm_and_ps(_mm_cmpgt_ps(z, _mm_setzero_ps()), _mm_min_ps(z, _mm_set1_ps(kFarthestZ)));
}

// SlopeOf on each lane.
__attribute__((target("avx2"), always_inline)) inline Doubles SlopesOf(Doubles fromX, Doubles fromY, Doubles toX,
                                                                       Doubles toY) {
  const Doubles dy = toY - fromY, zero = {0, 0, 0, 0}, high = {32768.0, 32768.0, 32768.0, 32768.0};
  Doubles slope = Where(dy > zero, (toX - fromX) / dy, zero);
  slope = Where(slope > high, high, slope);
  return Where(slope < -high, -high, slope);
}

// ToWrap32 up to its conversion: the rounded value, 0 where it is out of range.
__attribute__((target("avx2"), always_inline)) inline Doubles WrapFour(Doubles value) {
  const Doubles scale = {kTwo32, kTwo32, kTwo32, kTwo32}, half = {0.5, 0.5, 0.5, 0.5}, range = {1e9, 1e9, 1e9, 1e9};
  const Masks magnitude = reinterpret_cast<Masks>(value) & 0x7FFFFFFFFFFFFFFFll;
  const Doubles zero = {0, 0, 0, 0};
  return Where(reinterpret_cast<Doubles>(magnitude) < range, FloorFour(value * scale + half), zero);
}

// ToDepth up to its conversion.
__attribute__((target("avx2"), always_inline)) inline Doubles DepthFour(Doubles value) {
  const Doubles scale = {kTwo32, kTwo32, kTwo32, kTwo32}, half = {0.5, 0.5, 0.5, 0.5}, bound = {1e6, 1e6, 1e6, 1e6};
  const Doubles zero = {0, 0, 0, 0};
  value = Where(value == value, value, zero);
  value = Where(value > bound, bound, value);
  value = Where(value < -bound, -bound, value);
  return FloorFour(value * scale + half);
}

// EdgeAt's x up to its conversion.
__attribute__((target("avx2"), always_inline)) inline Doubles EdgeXFour(Doubles fromX, Doubles fromY, Doubles slope,
                                                                        Doubles row) {
  const Doubles scale = {kTwo32, kTwo32, kTwo32, kTwo32}, half = {0.5, 0.5, 0.5, 0.5};
  return FloorFour((fromX + slope * (row + half - fromY) + half) * scale);
}

// What the lanes hand over, one row of four a value.
struct FourResults {
  alignas(32) double u0[4], ux[4], uy[4], v0[4], vx[4], vy[4], z0[4], zx[4], zy[4];
  alignas(32) double topLong[4], topShort[4], bottomLong[4], bottomShort[4], longStep[4], topStep[4], bottomStep[4];
  alignas(32) int64_t draws[4], midLeft[4];
};

// AVX2 like its callers: a 32-byte vector passed by value to a function
// built without AVX travels another way, which an unoptimised build shows.
__attribute__((target("avx2"), always_inline)) inline void Store(double* to, Doubles d) {
  __builtin_memcpy(to, &d, sizeof d);
}

// Sets up the four triangles (a[i], b[i], c[i]); bit i of the result set
// when triangle i draws, p[i] then prepared as Prepare prepares it.
__attribute__((target("avx2"))) int PrepareFour(const TLVertex* const* a, const TLVertex* const* b,
                                                const TLVertex* const* c, Prepared* p) {
  const FourVertices va = LoadFour(a), vb = LoadFour(b), vc = LoadFour(c);
  const Doubles ax = Wide(va.x), ay = Wide(va.y), bx = Wide(vb.x), by = Wide(vb.y), cx = Wide(vc.x), cy = Wide(vc.y);
  const Doubles zero = {0, 0, 0, 0}, half = {0.5, 0.5, 0.5, 0.5}, one = {1, 1, 1, 1};
  const Doubles area = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
  // Ranks as PrepareWith counts them (the compares give -1 each).
  const __m128i rankA = _mm_sub_epi32(_mm_setzero_si128(), _mm_add_epi32(_mm_castps_si128(_mm_cmple_ps(vb.y, va.y)),
                                                                         _mm_castps_si128(_mm_cmple_ps(vc.y, va.y))));
  const __m128i rankB = _mm_sub_epi32(_mm_setzero_si128(), _mm_add_epi32(_mm_castps_si128(_mm_cmplt_ps(va.y, vb.y)),
                                                                         _mm_castps_si128(_mm_cmplt_ps(vc.y, vb.y))));
  FourVertices top = Ranked(va, vb, vc, rankA, rankB, 0), mid = Ranked(va, vb, vc, rankA, rankB, 1),
               bot = Ranked(va, vb, vc, rankA, rankB, 2);
  const Doubles tx = Wide(top.x), ty = Wide(top.y), mx = Wide(mid.x), my = Wide(mid.y), bx2 = Wide(bot.x),
                by2 = Wide(bot.y);
  const Doubles yt = FloorFour(ty + half), ym = FloorFour(my + half), yb = FloorFour(by2 + half);
  const Doubles det = (mx - tx) * (by2 - my) - (my - ty) * (bx2 - mx);
  const Masks draws = (area > zero) & (yt != yb) & (det != zero);
  const Doubles inverse = one / Where(draws, det, one);
  FourResults r;
  Store(r.u0, zero), Store(r.ux, zero), Store(r.uy, zero), Store(r.v0, zero), Store(r.vx, zero), Store(r.vy, zero);
  Store(r.z0, zero), Store(r.zx, zero), Store(r.zy, zero);
  const Doubles towardX = half - tx, towardY = half - ty;
  if (g_mode != SPAN_FLAT && g_mode != SPAN_FLAT_DEPTH) {
    const Doubles ut = Wide(top.u), um = Wide(mid.u), ub = Wide(bot.u);
    const Doubles vt = Wide(top.v), vm = Wide(mid.v), vbt = Wide(bot.v);
    const Doubles du1 = um - ut, du2 = ub - um, dv1 = vm - vt, dv2 = vbt - vm;
    const Doubles udx = (du1 * (by2 - my) - du2 * (my - ty)) * inverse, udy = (du2 * (mx - tx) - du1 * (bx2 - mx)) * inverse;
    const Doubles vdx = (dv1 * (by2 - my) - dv2 * (my - ty)) * inverse, vdy = (dv2 * (mx - tx) - dv1 * (bx2 - mx)) * inverse;
    Store(r.u0, WrapFour(ut + udx * towardX + udy * towardY)), Store(r.ux, WrapFour(udx)), Store(r.uy, WrapFour(udy));
    Store(r.v0, WrapFour(vt + vdx * towardX + vdy * towardY)), Store(r.vx, WrapFour(vdx)), Store(r.vy, WrapFour(vdy));
  }
  if (g_mode == SPAN_FLAT_DEPTH || g_mode == SPAN_TEXTURED_DEPTH) {
    const Doubles zt = Wide(ClampZFour(top.z)), zm = Wide(ClampZFour(mid.z)), zb = Wide(ClampZFour(bot.z));
    const Doubles d1 = zm - zt, d2 = zb - zm;
    const Doubles zdx = (d1 * (by2 - my) - d2 * (my - ty)) * inverse, zdy = (d2 * (mx - tx) - d1 * (bx2 - mx)) * inverse;
    Store(r.z0, DepthFour(zt + zdx * towardX + zdy * towardY)), Store(r.zx, DepthFour(zdx)), Store(r.zy, DepthFour(zdy));
  }
  const Doubles longSlope = SlopesOf(tx, ty, bx2, by2), topSlope = SlopesOf(tx, ty, mx, my);
  const Doubles bottomSlope = SlopesOf(mx, my, bx2, by2);
  const Doubles top0 = Where(yt < zero, zero, yt), bot0 = Where(ym < zero, zero, ym);
  const Doubles scale = {kTwo32, kTwo32, kTwo32, kTwo32};
  Store(r.topLong, EdgeXFour(tx, ty, longSlope, top0)), Store(r.topShort, EdgeXFour(tx, ty, topSlope, top0));
  Store(r.bottomLong, EdgeXFour(tx, ty, longSlope, bot0)), Store(r.bottomShort, EdgeXFour(mx, my, bottomSlope, bot0));
  Store(r.longStep, FloorFour(longSlope * scale)), Store(r.topStep, FloorFour(topSlope * scale));
  Store(r.bottomStep, FloorFour(bottomSlope * scale));
  const Masks midLeft = ~(det > zero);
  __builtin_memcpy(r.draws, &draws, sizeof draws);
  __builtin_memcpy(r.midLeft, &midLeft, sizeof midLeft);
  const __m128i rows[3] = {_mm256_cvttpd_epi32(reinterpret_cast<__m256d>(yt)), _mm256_cvttpd_epi32(reinterpret_cast<__m256d>(ym)),
                           _mm256_cvttpd_epi32(reinterpret_cast<__m256d>(yb))};
  alignas(16) int32_t rowValues[3][4];
  for (int k = 0; k < 3; ++k) _mm_store_si128(reinterpret_cast<__m128i*>(rowValues[k]), rows[k]);
  int drawn = 0;
  for (int i = 0; i < 4; ++i) {
    if (!r.draws[i]) continue;
    drawn |= 1 << i;
    Gradients& g = p[i].g;
    g.u0 = static_cast<uint32_t>(static_cast<int64_t>(r.u0[i])), g.ux = static_cast<uint32_t>(static_cast<int64_t>(r.ux[i]));
    g.uy = static_cast<uint32_t>(static_cast<int64_t>(r.uy[i])), g.v0 = static_cast<uint32_t>(static_cast<int64_t>(r.v0[i]));
    g.vx = static_cast<uint32_t>(static_cast<int64_t>(r.vx[i])), g.vy = static_cast<uint32_t>(static_cast<int64_t>(r.vy[i]));
    g.z0 = static_cast<int64_t>(r.z0[i]), g.zx = static_cast<int64_t>(r.zx[i]), g.zy = static_cast<int64_t>(r.zy[i]);
    const int32_t ytI = rowValues[0][i], ymI = rowValues[1][i], ybI = rowValues[2][i];
    const Edge longTop = {static_cast<int64_t>(r.topLong[i]), static_cast<int64_t>(r.longStep[i])};
    const Edge shortTop = {static_cast<int64_t>(r.topShort[i]), static_cast<int64_t>(r.topStep[i])};
    const Edge longBottom = {static_cast<int64_t>(r.bottomLong[i]), static_cast<int64_t>(r.longStep[i])};
    const Edge shortBottom = {static_cast<int64_t>(r.bottomShort[i]), static_cast<int64_t>(r.bottomStep[i])};
    const int left = r.midLeft[i] != 0;
    p[i].top.y0 = ytI < 0 ? 0 : ytI, p[i].top.y1 = ymI < g_height ? ymI : g_height;
    p[i].top.left = left ? shortTop : longTop, p[i].top.right = left ? longTop : shortTop;
    p[i].bottom.y0 = ymI < 0 ? 0 : ymI, p[i].bottom.y1 = ybI < g_height ? ybI : g_height;
    p[i].bottom.left = left ? shortBottom : longBottom, p[i].bottom.right = left ? longBottom : shortBottom;
  }
  return drawn;
}
#endif

// The triangle inside the guard band, each row and span cut to the target.
void Raster(const TLVertex* a, const TLVertex* b, const TLVertex* c) {
  Prepared p;
  if (Prepare(a, b, c, &p)) Fill(p);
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
  g_widthShift = widthShift;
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

void Span_DrawTriangles(const TLVertex* v, int32_t count, int clockwise) {
  if (g_colour == nullptr || v == nullptr) return;
  if (g_texels == nullptr && g_mode != SPAN_FLAT && g_mode != SPAN_FLAT_DEPTH) return;
  const float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
#if defined(__x86_64__) && defined(__GNUC__)
  // Four triangles inside the guard band are set up together, then filled
  // in their order; a triangle to cut first waits for those before it.
  if (kWide) {
    const TLVertex *a[4], *b[4], *c[4];
    int waiting = 0;
    for (int32_t k = 0; k <= count; ++k) {
      const TLVertex* t = v + 3 * static_cast<int64_t>(k);
      const int last = k == count;
      const int inside = !last && Clip_Inside(clockwise ? t + 2 : t, t + 1, clockwise ? t : t + 2, -kGuard, -kGuard,
                                              w + kGuard, h + kGuard);
      if (inside) {
        a[waiting] = clockwise ? t + 2 : t, b[waiting] = t + 1, c[waiting] = clockwise ? t : t + 2;
        if (++waiting < 4) continue;
      }
      if (waiting > 0) {
        // Lanes past the last triangle waiting repeat the first.
        for (int i = waiting; i < 4; ++i) a[i] = a[0], b[i] = b[0], c[i] = c[0];
        Prepared p[4];
        const int drawn = PrepareFour(a, b, c, p);
#ifdef SPAN_CHECK_FOUR
        for (int i = 0; i < waiting; ++i) {
          Prepared q;
          const int one = PrepareRounding(a[i], b[i], c[i], &q);
          if (one != ((drawn >> i) & 1)) __builtin_trap();
          if (!one) continue;
          if (__builtin_memcmp(&q.g, &p[i].g, sizeof q.g) != 0) __builtin_trap();
          if (q.top.y0 != p[i].top.y0 || q.top.y1 != p[i].top.y1 || q.bottom.y0 != p[i].bottom.y0 ||
              q.bottom.y1 != p[i].bottom.y1) __builtin_trap();
          if (q.top.y1 > q.top.y0 && __builtin_memcmp(&q.top, &p[i].top, sizeof q.top) != 0) __builtin_trap();
          if (q.bottom.y1 > q.bottom.y0 && __builtin_memcmp(&q.bottom, &p[i].bottom, sizeof q.bottom) != 0) __builtin_trap();
        }
#endif
        for (int i = 0; i < waiting; ++i)
          if (drawn & (1 << i)) Fill(p[i]);
        waiting = 0;
      }
      if (inside || last) continue;
      const TLVertex *ta = clockwise ? t + 2 : t, *tc = clockwise ? t : t + 2;
      if (Clip_Finite(ta, t + 1, tc)) Span_DrawTriangle(ta, t + 1, tc);
    }
    return;
  }
#endif
  // Each triangle is set up before the one before it is filled: the set-up's
  // long chain of arithmetic then runs while the previous rows are written.
  Prepared pending[2];
  int have = 0, next = 0;
  for (int32_t k = 0; k < count; ++k) {
    const TLVertex* t = v + 3 * static_cast<int64_t>(k);
    const TLVertex *a = clockwise ? t + 2 : t, *b = t + 1, *c = clockwise ? t : t + 2;
    // Vertices inside the guard band are finite.
    if (!Clip_Inside(a, b, c, -kGuard, -kGuard, w + kGuard, h + kGuard)) {
      if (!Clip_Finite(a, b, c)) continue;
      if (have) Fill(pending[1 - next]), have = 0;
      Span_DrawTriangle(a, b, c);
      continue;
    }
    if (!Prepare(a, b, c, &pending[next])) continue;
    if (have) Fill(pending[1 - next]);
    have = 1;
    next = 1 - next;
  }
  if (have) Fill(pending[1 - next]);
}
