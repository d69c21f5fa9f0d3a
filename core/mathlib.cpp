/*
 * Provides the program's angle, distance, vector and matrix arithmetic. Math_InitTrigTables has to
 * run first, since the rotation builders take their sines and cosines from the two tables it
 * fills. An angle passes through TrigIndex to a table entry, and SetRotation3 places the two
 * values read into a 3x3 or 4x4 matrix. The products build their result in a local before storing
 * it, so the output may be one of the inputs. Apart from the tables there is no shared changing
 * state; a remembered heading lives in the caller's memo.
 */
#include "core/mathlib.h"

#include <cmath>
#include <cstring>

float g_SinTable[MATH_TRIG_TABLE_SIZE];
float g_CosTable[MATH_TRIG_TABLE_SIZE];

const Mat3 g_Mat3Identity = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
const Mat4 g_Mat4Identity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

namespace {

// A far-out angle is brought within a turn or so first, so the stepping loops
// that follow end after a few steps (the result of fmodf is exact).
float ReduceFarAngle(float a) {
  // fmod keeps the sign of its first argument, so a negative angle stays negative and the callers
  // still need their step upward.
  if (a > MATH_WRAP_LOOP_LIMIT || a < -MATH_WRAP_LOOP_LIMIT) return std::fmod(a, MATH_TWO_PI);
  return a;
}

// The table entry of an angle: wrapped down first, then up, and truncated
// after the product with 1000 in single precision.
int TrigIndex(float a) {
  // Infinity and NaN have no place in a turn, so they are answered before any wrapping.
  if (!std::isfinite(a)) return 0;
  a = ReduceFarAngle(a);
  while (a > MATH_TWO_PI) a -= MATH_TWO_PI;
  while (a < 0.0f) a += MATH_TWO_PI;
  // An angle of 7.0 wraps to 0.7168145 and reads entry 716. A wrapped angle is at most 2 pi, which
  // gives 6283, so the limits below only guard the array bounds. The negated comparison also turns
  // away a NaN, which could not be converted to an int.
  float scaled = a * 1000.0f;
  if (!(scaled >= 0.0f)) return 0;
  if (scaled >= static_cast<float>(MATH_TRIG_TABLE_SIZE - 1)) return MATH_TRIG_TABLE_SIZE - 1;
  return static_cast<int>(scaled);
}

// Whether a value truncated toward zero to a whole number is negative.
bool TruncatesNegative(float v) { return v <= -1.0f; }

// The bounding-range test of one axis: does the range of a (a1..a2) miss the
// range of b (b1..b2)? d is b1 - b2, as the crossing test uses it.
bool RangesMiss(float a1, float a2, float b1, float b2, float da, float db) {
  // The sign of da or db tells which end of a range is the lower, so the ends need no further
  // sorting. Ranges that only touch do not miss. For a from 0 to 10 and b from 12 to 11, db is 1,
  // and 10 < 11 reports a miss.
  float lo = a1, hi = a2;
  if (da < 0.0f) {
    lo = a2;
    hi = a1;
  }
  if (db > 0.0f) return hi < b2 || b1 < lo;
  return hi < b1 || b2 < lo;
}

// Is t outside the span from 0 to f (either sign of f)?
bool OutsideSpan(float t, float f) {
  // Stands for 0 <= t / f <= 1 without dividing, so f may be 0; then only t = 0 counts as inside.
  if (f > 0.0f) return t < 0.0f || t > f;
  return t > 0.0f || t < f;
}

// One coordinate of the crossing: start + (num + h) / f, with h = +-f/2.
float CrossingCoord(float start, float num, float f) {
  // Adding half of f to the numerator moves the quotient by half a unit, and the sign is chosen to
  // move it away from start. With start 10, num 60 and f 20 the result is 13.5 where the exact
  // crossing is 13; with num -60 it is 6.5 instead of 7. f must not be 0.
  float half = f / 2.0f;
  float h = (TruncatesNegative(num) == TruncatesNegative(f)) ? half : -half;
  return start + (num + h) / f;
}

void SetRotation3(float* m, int stride, int i, int j, float a) {
  float c = Math_CosT(a);
  float s = Math_SinT(a);
  m[i * stride + i] = c;
  m[i * stride + j] = s;
  m[j * stride + i] = -s;
  m[j * stride + j] = c;
}

}  // namespace

// Each angle is computed from its index rather than by repeated adding, so rounding errors do not
// build up along the table. The 6300 entries reach 6.299, a little past a full turn, so the entry
// for 2 pi exists. If a rotation were built before this ran, its two turning axes would collapse
// to zero.
void Math_InitTrigTables() {
  for (int i = 0; i < MATH_TRIG_TABLE_SIZE; ++i) {
    float a = static_cast<float>(i) * 0.001f;
    g_SinTable[i] = std::sin(a);
    g_CosTable[i] = std::cos(a);
  }
}

float Math_MaxF(float a, float b) { return a > b ? a : b; }

float Math_MinF(float a, float b) { return a < b ? a : b; }

float Math_AbsF(float a) {
  // The copy to an integer and back reads the float's bits without breaking the aliasing rules.
  // Clearing the top bit also turns -0 into 0.
  uint32_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  bits &= 0x7FFFFFFFu;
  std::memcpy(&a, &bits, sizeof a);
  return a;
}

float Math_DivF(float a, float b) { return a / b; }

// Steps up before down, the reverse of TrigIndex. An angle of -1 gives 5.2831855 and 7 gives
// 0.7168145. A tiny negative angle can round to 2 pi itself, which is left as it is.
float Math_WrapAngle(float a) {
  if (!std::isfinite(a)) return 0.0f;
  a = ReduceFarAngle(a);
  while (a < 0.0f) a += MATH_TWO_PI;
  while (a > MATH_TWO_PI) a -= MATH_TWO_PI;
  return a;
}

int Math_TrigIndex(float a) { return TrigIndex(a); }

float Math_SinT(float a) { return g_SinTable[TrigIndex(a)]; }

float Math_CosT(float a) { return g_CosTable[TrigIndex(a)]; }

float Math_CotTable(float a) {
  int i = TrigIndex(a);
  float s = g_SinTable[i];
  // Only entry 0 has a sine of exactly 0 once the tables are filled, and it gives about 10000000.
  // Near pi the nearest entries have small sines that are not 0, so the ordinary division is used
  // there.
  if (s == 0.0f) return g_CosTable[i] / MATH_COT_MIN_SINE;
  return g_CosTable[i] / s;
}

float Math_HeadingDeg(Vec3 from, Vec3 to) {
  // x comes first in atan2 because headings start at +z and turn toward +x. A target straight
  // along -x gives -90, which becomes 270 below. Two equal points give 0.
  float deg = std::atan2(to.x - from.x, to.z - from.z) * MATH_DEG_PER_RAD;
  if (deg < 0.0f) deg += 360.0f;
  // A hair below 0 rounds up to 360 when 360 is added; that is heading 0.
  if (deg >= 360.0f) deg = 0.0f;
  return deg;
}

// The memo belongs to the caller and must start with valid at 0, or its first contents would be
// taken for an answer.
float Math_HeadingDegKept(MathHeadingMemo* memo, Vec3 from, Vec3 to) {
  float dx = to.x - from.x, dz = to.z - from.z;
  uint32_t bx, bz;
  // The differences are compared as bits, not as floats. That keeps 0 and -0 apart, for which
  // atan2 can give headings 180 degrees from each other, and lets a NaN match itself instead of
  // being recomputed each time.
  std::memcpy(&bx, &dx, sizeof bx);
  std::memcpy(&bz, &dz, sizeof bz);
  if (!memo->valid || memo->dx != bx || memo->dz != bz) *memo = MathHeadingMemo{bx, bz, 1, Math_HeadingDeg(from, to)};
  return memo->deg;
}

// The ground distance is never negative, so atan2 stays within -90 to 90 and the result within 0
// to 180. A target 10 away and 10 higher gives 90 - 45 = 45.
float Math_ElevationDeg(Vec3 from, Vec3 to) {
  return 90.0f + std::atan2(from.y - to.y, Math_GroundDistance(from, to)) * MATH_DEG_PER_RAD;
}

float Math_GroundDistance(Vec3 a, Vec3 b) { return std::sqrt(Math_GroundDistanceSq(a, b)); }

float Math_GroundDistanceSq(Vec3 a, Vec3 b) {
  float dx = b.x - a.x;
  float dz = b.z - a.z;
  return dx * dx + dz * dz;
}

// A null pointer gives the same 0 as two points in the same place, so the caller cannot tell the
// two apart.
float Vec3_GroundDistanceSq(const Vec3* a, const Vec3* b) {
  if (a == nullptr || b == nullptr) return 0.0f;
  return Math_GroundDistanceSq(*a, *b);
}

float Vec3_Distance(const Vec3* a, const Vec3* b) {
  if (a == nullptr || b == nullptr) return 0.0f;
  float dx = b->x - a->x;
  float dy = b->y - a->y;
  float dz = b->z - a->z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Rejects by bounding ranges first, then solves for the crossing as fractions d / f along the
// first segment and e / f along the second. For (0, 0)-(10, 10) and (0, 10)-(10, 0), f is -200 and
// both d and e are -100, so each fraction is one half. The point written is (5.5, 5.5), half a
// unit past the exact (5, 5).
int32_t Math_SegmentIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                              float y4, float* outX, float* outY) {
  float ax = x2 - x1;
  float bx = x3 - x4;
  if (RangesMiss(x1, x2, x3, x4, ax, bx)) return 0;
  float ay = y2 - y1;
  float by = y3 - y4;
  if (RangesMiss(y1, y2, y3, y4, ay, by)) return 0;

  float cx = x1 - x3;
  float cy = y1 - y3;
  float d = by * cx - bx * cy;
  float f = ay * bx - ax * by;
  if (OutsideSpan(d, f)) return 0;
  float e = ax * cy - ay * cx;
  if (OutsideSpan(e, f)) return 0;
  // f is 0 for parallel segments, and the span tests above then let through only d and e of 0, so
  // the segments share a line. Because the range tests have passed too, separate pieces of one
  // line have already answered 0. This must come before the divisions by f below.
  if (f == 0.0f) return 2;

  if (outX != nullptr) *outX = CrossingCoord(x1, d * ax, f);
  if (outY != nullptr) *outY = CrossingCoord(y1, d * ay, f);
  return 1;
}

void Math_SetTriple(Vec3* v, float x, float y, float z) {
  if (v == nullptr) return;
  v->x = x;
  v->y = y;
  v->z = z;
}

void Vec3_Negate(Vec3* v) {
  if (v == nullptr) return;
  v->x = -v->x;
  v->y = -v->y;
  v->z = -v->z;
}

void Vec3_Sub(Vec3* a, const Vec3* b) {
  if (a == nullptr || b == nullptr) return;
  a->x -= b->x;
  a->y -= b->y;
  a->z -= b->z;
}

// Changes v in place and returns the same pointer, so a call can be used inside an expression. A
// vector too short to have a direction comes back unchanged, so the result is not certain to have
// length 1.
Vec3* Vec3_Normalize(Vec3* v) {
  if (v == nullptr) return v;
  const float tiny = 1e-9f;
  if (Math_AbsF(v->x) <= tiny && Math_AbsF(v->y) <= tiny && Math_AbsF(v->z) <= tiny) return v;
  float len = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
  if (std::isinf(len)) {
    // The squares overflowed: scale by the largest component first so a long
    // finite vector still becomes a unit one rather than zero.
    float big = Math_MaxF(Math_AbsF(v->x), Math_MaxF(Math_AbsF(v->y), Math_AbsF(v->z)));
    // For (3e20, 4e20, 0) the squares exceed the float range. Dividing by 4e20 gives (0.75, 1, 0)
    // with length 1.25, and the division below then gives (0.6, 0.8, 0).
    if (std::isfinite(big)) {
      v->x /= big;
      v->y /= big;
      v->z /= big;
      len = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    }
  }
  if (len <= tiny) return v;
  v->x /= len;
  v->y /= len;
  v->z /= len;
  return v;
}

void Vec3_Cross(const Vec3* a, const Vec3* b, Vec3* out) {
  if (a == nullptr || b == nullptr || out == nullptr) return;
  // The three components are finished before out is written, since out may be a or b.
  Vec3 r = {a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
  *out = r;
}

// With row vectors, row 0 is where the x axis lands, row 1 the y axis and row 2 the z axis.
// Setting the same three vectors as columns gives the transpose, which for a pure rotation is the
// opposite turn.
void Mat3_SetRows(Mat3* m, const Vec3* r0, const Vec3* r1, const Vec3* r2) {
  if (m == nullptr || r0 == nullptr || r1 == nullptr || r2 == nullptr) return;
  const Vec3* rows[3] = {r0, r1, r2};
  for (int i = 0; i < 3; ++i) {
    m->m[i * 3 + 0] = rows[i]->x;
    m->m[i * 3 + 1] = rows[i]->y;
    m->m[i * 3 + 2] = rows[i]->z;
  }
}

void Mat3_SetColumns(Mat3* m, const Vec3* c0, const Vec3* c1, const Vec3* c2) {
  if (m == nullptr || c0 == nullptr || c1 == nullptr || c2 == nullptr) return;
  const Vec3* cols[3] = {c0, c1, c2};
  for (int j = 0; j < 3; ++j) {
    m->m[0 * 3 + j] = cols[j]->x;
    m->m[1 * 3 + j] = cols[j]->y;
    m->m[2 * 3 + j] = cols[j]->z;
  }
}

// All three outputs are required; if one is null, none is written.
void Mat3_GetRows(const Mat3* m, Vec3* r0, Vec3* r1, Vec3* r2) {
  if (m == nullptr || r0 == nullptr || r1 == nullptr || r2 == nullptr) return;
  Vec3* rows[3] = {r0, r1, r2};
  for (int i = 0; i < 3; ++i) {
    rows[i]->x = m->m[i * 3 + 0];
    rows[i]->y = m->m[i * 3 + 1];
    rows[i]->z = m->m[i * 3 + 2];
  }
}

void Mat3_GetColumns(const Mat3* m, Vec3* c0, Vec3* c1, Vec3* c2) {
  if (m == nullptr || c0 == nullptr || c1 == nullptr || c2 == nullptr) return;
  Vec3* cols[3] = {c0, c1, c2};
  for (int j = 0; j < 3; ++j) {
    cols[j]->x = m->m[0 * 3 + j];
    cols[j]->y = m->m[1 * 3 + j];
    cols[j]->z = m->m[2 * 3 + j];
  }
}

void Mat3_Transpose(Mat3* m) {
  if (m == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    // Starting at i + 1 swaps each pair once. Going over the full range would swap each pair twice
    // and leave the matrix unchanged.
    for (int j = i + 1; j < 3; ++j) {
      float t = m->m[i * 3 + j];
      m->m[i * 3 + j] = m->m[j * 3 + i];
      m->m[j * 3 + i] = t;
    }
  }
}

void Mat3_RotationX(Mat3* m, float a) {
  if (m == nullptr) return;
  *m = g_Mat3Identity;
  SetRotation3(m->m, 3, 1, 2, a);
}

void Mat3_RotationY(Mat3* m, float a) {
  if (m == nullptr) return;
  *m = g_Mat3Identity;
  // About y the sine sits the other way round: m[0][2] = -s, m[2][0] = s.
  SetRotation3(m->m, 3, 2, 0, a);
}

void Mat3_RotationZ(Mat3* m, float a) {
  if (m == nullptr) return;
  *m = g_Mat3Identity;
  SetRotation3(m->m, 3, 0, 1, a);
}

void Mat3_Scale(Mat3* m, float f) {
  if (m == nullptr) return;
  for (float& e : m->m) e *= f;
}

void Mat3_Multiply(const Mat3* a, const Mat3* b, Mat3* out) {
  if (a == nullptr || b == nullptr || out == nullptr) return;
  Mat3 t;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      t.m[i * 3 + j] = a->m[i * 3 + 0] * b->m[0 * 3 + j] + a->m[i * 3 + 1] * b->m[1 * 3 + j] +
                       a->m[i * 3 + 2] * b->m[2 * 3 + j];
    }
  }
  *out = t;
}

void Mat3_TransformVec(const Mat3* m, const Vec3* v, Vec3* out) {
  if (m == nullptr || v == nullptr || out == nullptr) return;
  // Elements 0, 3 and 6 form the first column; a row vector is multiplied with columns, not rows.
  const float* e = m->m;
  Vec3 r = {v->x * e[0] + v->y * e[3] + v->z * e[6], v->x * e[1] + v->y * e[4] + v->z * e[7],
            v->x * e[2] + v->y * e[5] + v->z * e[8]};
  *out = r;
}

void Mat4_Identity(Mat4* m) {
  if (m == nullptr) return;
  *m = g_Mat4Identity;
}

void Mat4_RotationZ(Mat4* m, float a) {
  if (m == nullptr) return;
  *m = g_Mat4Identity;
  SetRotation3(m->m, 4, 0, 1, a);
}

void Mat4_Translation(Mat4* m, const Vec3* t) {
  if (m == nullptr || t == nullptr) return;
  *m = g_Mat4Identity;
  m->m[12] = t->x;
  m->m[13] = t->y;
  m->m[14] = t->z;
}

void Mat4_FromMat3(Mat4* m, const Mat3* r, const Vec3* t) {
  if (m == nullptr || r == nullptr || t == nullptr) return;
  // Starting from the identity leaves the last column at (0, 0, 0, 1), so a matrix built here
  // takes the shorter path as the first factor of Mat4_Multiply.
  Mat4 o = g_Mat4Identity;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) o.m[i * 4 + j] = r->m[i * 3 + j];
  }
  o.m[12] = t->x;
  o.m[13] = t->y;
  o.m[14] = t->z;
  *m = o;
}

void Mat4_MultiplyGeneral(const Mat4* a, const Mat4* b, Mat4* out) {
  if (a == nullptr || b == nullptr || out == nullptr) return;
  const float* x = a->m;
  const float* y = b->m;
  Mat4 t;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      t.m[i * 4 + j] = x[i * 4 + 0] * y[0 + j] + x[i * 4 + 1] * y[4 + j] + x[i * 4 + 2] * y[8 + j] +
                       x[i * 4 + 3] * y[12 + j];
    }
  }
  *out = t;
}

void Mat4_Multiply(const Mat4* a, const Mat4* b, Mat4* out) {
  if (a == nullptr || b == nullptr || out == nullptr) return;
  const float* x = a->m;
  // The comparison is exact: a last column off by a rounding error, or holding a NaN, goes to the
  // full product. Only a is tested, so b may be any matrix, and its fourth column is carried
  // through.
  if (!(x[3] == 0.0f && x[7] == 0.0f && x[11] == 0.0f && x[15] == 1.0f)) {
    Mat4_MultiplyGeneral(a, b, out);
    return;
  }
  // Affine a: its last column is (0, 0, 0, 1), so rows 0-2 take only b's
  // upper three rows and row 3 adds b's translation row once.
  const float* y = b->m;
  Mat4 t;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      t.m[i * 4 + j] = x[i * 4 + 0] * y[0 + j] + x[i * 4 + 1] * y[4 + j] + x[i * 4 + 2] * y[8 + j];
    }
  }
  for (int j = 0; j < 4; ++j) {
    // Translating by (1, 2, 3) and then by (10, 0, 0) gives a last row of (11, 2, 3, 1).
    t.m[12 + j] = x[12] * y[0 + j] + x[13] * y[4 + j] + x[14] * y[8 + j] + y[12 + j];
  }
  *out = t;
}

void Mat4_MultiplyB(const Mat4* a, const Mat4* b, Mat4* out) { Mat4_Multiply(a, b, out); }

void Mat4_TransformPoint(const Mat4* m, const Vec3* p, float out[4]) {
  if (m == nullptr || p == nullptr || out == nullptr) return;
  const float* e = m->m;
  // The local array keeps p readable until the end, in case out covers the same memory. The fourth
  // component is returned without dividing by it; for an affine matrix it is 1.
  float r[4];
  for (int j = 0; j < 4; ++j) r[j] = p->x * e[0 + j] + p->y * e[4 + j] + p->z * e[8 + j] + e[12 + j];
  for (int j = 0; j < 4; ++j) out[j] = r[j];
}
