/*
 * Checks the scalar, angle, ground-plane, segment, vector and matrix functions against worked
 * values. Three conventions run through the cases: matrices are stored row by row, a vector
 * multiplies from the left as a row, and headings start at +z and turn toward +x. The table
 * functions wrap an angle and read a precomputed entry, so the tests that use them run under a
 * fixture that fills the tables first, while the rest need no setup. Many cases also pass the
 * output as one of the inputs, or use extreme and non-finite values, because callers may rely on
 * both.
 */
#include "core/mathlib.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cmath>
#include <limits>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The sine and cosine tables are global and must be filled before a table function or a rotation
// builder is called. Tests that need them use TEST_F with this fixture; a plain TEST must not
// depend on them.
class MathTest : public ::testing::Test {
 protected:
  void SetUp() override { Math_InitTrigTables(); }
};

// ---------------------------------------------------------------- scalars

TEST(MathScalarTest, MaxMinReturnSecondArgumentOnATie) {
  // +0 and -0 compare equal, so the sign bit shows which argument came back.
  EXPECT_TRUE(std::signbit(Math_MaxF(0.0f, -0.0f)));
  EXPECT_FALSE(std::signbit(Math_MaxF(-0.0f, 0.0f)));
  EXPECT_TRUE(std::signbit(Math_MinF(0.0f, -0.0f)));
  EXPECT_FALSE(std::signbit(Math_MinF(-0.0f, 0.0f)));
  EXPECT_EQ(Math_MaxF(2.0f, -3.0f), 2.0f);
  EXPECT_EQ(Math_MaxF(-3.0f, 2.0f), 2.0f);
  EXPECT_EQ(Math_MinF(2.0f, -3.0f), -3.0f);
  EXPECT_EQ(Math_MinF(-3.0f, 2.0f), -3.0f);
}

// An implementation written as "negate if below zero" would pass the first two checks but leave -0
// and a negative NaN unchanged, since neither compares below zero.
TEST(MathScalarTest, AbsClearsTheSignBitOnly) {
  EXPECT_EQ(Math_AbsF(-2.5f), 2.5f);
  EXPECT_EQ(Math_AbsF(2.5f), 2.5f);
  EXPECT_FALSE(std::signbit(Math_AbsF(-0.0f)));
  EXPECT_EQ(Math_AbsF(-kInf), kInf);
  // NaN never compares equal, so its sign bit is examined instead of its value.
  float n = Math_AbsF(-kNaN);
  EXPECT_TRUE(std::isnan(n));
  EXPECT_FALSE(std::signbit(n));
}

// The result range is closed at both ends, 0 to 2 pi, so 2 pi itself is a valid result and the
// tables need an entry for it.
TEST(MathScalarTest, WrapAngleKeepsTwoPiAndStepsUpFirst) {
  EXPECT_EQ(Math_WrapAngle(MATH_TWO_PI), MATH_TWO_PI);
  EXPECT_EQ(Math_WrapAngle(1.0f), 1.0f);
  EXPECT_EQ(Math_WrapAngle(0.0f), 0.0f);
  EXPECT_EQ(Math_WrapAngle(-0.0005f), -0.0005f + MATH_TWO_PI);
  // A hair below 0 rounds onto 2 pi and stays there.
  EXPECT_EQ(Math_WrapAngle(-1e-8f), MATH_TWO_PI);
  // Three turns are taken off 19.0996 here, and three are added to -18.5996 on the next line. Each
  // turn may round, hence the tolerance.
  EXPECT_NEAR(Math_WrapAngle(3.0f * MATH_TWO_PI + 0.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(Math_WrapAngle(-3.0f * MATH_TWO_PI + 0.25f), 0.25f, 1e-5f);
}

// A loop that steps by 2 pi would never end for these inputs. Near 3e38 neighbouring floats are
// about 2e31 apart, so adding or subtracting 2 pi changes nothing.
TEST(MathScalarTest, WrapAngleEndsForNonFiniteAndFarAngles) {
  EXPECT_EQ(Math_WrapAngle(kNaN), 0.0f);
  EXPECT_EQ(Math_WrapAngle(kInf), 0.0f);
  EXPECT_EQ(Math_WrapAngle(-kInf), 0.0f);
  // Far beyond where adding 2 pi still changes a float.
  for (float a : {1e8f, -1e8f, 3.0e38f, -3.0e38f, 5000.0f, -5000.0f}) {
    float w = Math_WrapAngle(a);
    EXPECT_GE(w, 0.0f) << a;
    EXPECT_LE(w, MATH_TWO_PI) << a;
  }
  // The far reduction lands where the turns say.
  EXPECT_NEAR(Math_WrapAngle(1000.0f * MATH_TWO_PI + 1.0f), 1.0f, 2e-3f);
}

// ---------------------------------------------------------------- table trigonometry

struct TrigCase {
  // In radians, before wrapping.
  float angle;
  // The wrapped angle times 1000 with the fraction dropped.
  int index;
};

// The entry is truncated, not rounded: 1.5707964 gives 1570.796 and so reads 1570, although 1571
// is nearer. Changing this to rounding would shift results throughout the code that uses the
// tables.
TEST_F(MathTest, TableFunctionsReadTheTruncatedEntry) {
  const TrigCase cases[] = {
      {0.0f, 0},
      {0.0019f, 1},
      {1.5707964f, 1570},
      {3.1415927f, 3141},
      {MATH_TWO_PI, 6283},        // 2 pi is not wrapped to 0
      {-0.0005f, 6282},           // -0.0005 + 2 pi
      {2.0f * MATH_TWO_PI, 6283}, // one step down lands on 2 pi exactly
      {-MATH_TWO_PI, 0},
      {6.2999f, 16},              // above 2 pi: 6.2999 - 2 pi
  };
  for (const TrigCase& c : cases) {
    // Exact comparison is right here, because the function should hand back the table entry
    // itself.
    EXPECT_EQ(Math_SinT(c.angle), g_SinTable[c.index]) << c.angle;
    EXPECT_EQ(Math_CosT(c.angle), g_CosTable[c.index]) << c.angle;
    // Entry 0 has a sine of exactly 0, where the plain quotient does not apply; the cotangent test
    // below covers that entry.
    if (g_SinTable[c.index] != 0.0f) {
      EXPECT_EQ(Math_CotTable(c.angle), g_CosTable[c.index] / g_SinTable[c.index]) << c.angle;
    }
  }
}

TEST_F(MathTest, TablesHoldSineAndCosineOfThousandths) {
  EXPECT_EQ(g_SinTable[0], 0.0f);
  EXPECT_EQ(g_CosTable[0], 1.0f);
  EXPECT_NEAR(g_SinTable[1571], 1.0f, 1e-6f);
  EXPECT_NEAR(g_CosTable[3142], -1.0f, 1e-6f);
  // Entry 6299 lies past 6283, the highest one a wrapped angle reaches, so the tables are longer
  // than one full turn.
  EXPECT_NEAR(g_SinTable[6299], std::sin(6.299), 1e-6);
  EXPECT_NEAR(Math_SinT(0.5236f), 0.5f, 1e-3f);
  // -1.0472 wraps to about 5.23599 and reads entry 5235, whose cosine is about 0.4991. The
  // tolerance of 0.001 covers the angle lost to truncation.
  EXPECT_NEAR(Math_CosT(-1.0472f), 0.5f, 1e-3f);
}

TEST_F(MathTest, CotangentAtZeroSineIsLargeAndFinite) {
  float c = Math_CotTable(0.0f);
  EXPECT_TRUE(std::isfinite(c));
  // With a sine of 0 the divisor becomes MATH_COT_MIN_SINE and the cosine is 1, so the result is
  // its reciprocal.
  EXPECT_EQ(c, 1.0f / MATH_COT_MIN_SINE);
  EXPECT_GT(c, 1e6f);
  // Near pi and 2 pi the sine is tiny but not zero: large, finite, signed.
  EXPECT_LT(Math_CotTable(3.1416f), -1000.0f);
  // 2 pi reads entry 6283, just short of a full turn. The sine there is about -0.000185, which
  // gives a cotangent near -5400.
  EXPECT_LT(Math_CotTable(MATH_TWO_PI), -1000.0f);
  EXPECT_NEAR(Math_CotTable(0.7854f), 1.0f, 2e-3f);
}

// NaN and the infinities wrap to 0, so they read entry 0: sine 0, cosine 1 and the limited
// cotangent.
TEST_F(MathTest, TableFunctionsSurviveBadAngles) {
  for (float a : {kNaN, kInf, -kInf}) {
    EXPECT_EQ(Math_SinT(a), 0.0f) << a;
    EXPECT_EQ(Math_CosT(a), 1.0f) << a;
    EXPECT_EQ(Math_CotTable(a), 1.0f / MATH_COT_MIN_SINE) << a;
  }
  for (float a : {1e30f, -1e30f, 1e8f, -1e8f, 3.4e38f}) {
    float s = Math_SinT(a);
    float c = Math_CosT(a);
    EXPECT_LE(std::fabs(s), 1.0f) << a;
    EXPECT_LE(std::fabs(c), 1.0f) << a;
    // Sine and cosine must come from the same entry even when the angle is too coarse to mean
    // anything; squares that add up to 1 show that they do.
    EXPECT_NEAR(s * s + c * c, 1.0f, 1e-5f) << a;
    EXPECT_TRUE(std::isfinite(Math_CotTable(a))) << a;
  }
  // A far angle reads the entry of its remainder.
  float far = 1000.0f * MATH_TWO_PI + 1.0f;
  // Floats near 6284 are about 0.0005 apart and truncation loses up to 0.001 more, so the
  // tolerance is wider than for small angles.
  EXPECT_NEAR(Math_SinT(far), std::sin(1.0f), 3e-3f);
}

// ---------------------------------------------------------------- ground plane

struct HeadingCase {
  // Only the x and z differences between these points count.
  Vec3 from, to;
  // Expected heading in degrees. The kept-heading test leaves it at 0 and compares two computed
  // values instead.
  float deg;
};

// The x difference takes the sine's place and the z difference the cosine's. Toward -x the raw
// angle is -90, and adding 360 gives the expected 270.
TEST(MathGroundTest, HeadingRunsFromPlusZTowardPlusX) {
  const HeadingCase cases[] = {
      {{0, 0, 0}, {0, 0, 90}, 0.0f},    // home to first base
      {{0, 0, 0}, {90, 0, 0}, 90.0f},   // home to third base
      {{0, 0, 0}, {90, 0, 90}, 45.0f},  // home to second base
      {{0, 0, 0}, {0, 0, -10}, 180.0f},
      {{0, 0, 0}, {-10, 0, 0}, 270.0f},
      {{0, 0, 0}, {-10, 0, 10}, 315.0f},
      {{90, 5, 90}, {90, -3, 0}, 180.0f},  // second to third: y plays no part
      {{0, 0, 90}, {90, 0, 90}, 90.0f},    // first to second
  };
  for (const HeadingCase& c : cases) {
    EXPECT_NEAR(Math_HeadingDeg(c.from, c.to), c.deg, 1e-4f)
        << "to " << c.to.x << "," << c.to.y << "," << c.to.z;
  }
}

// The range is half open here, 0 up to but not including 360, unlike Math_WrapAngle, which may
// return a full turn.
TEST(MathGroundTest, HeadingStaysBelow360) {
  // The tiny negative angle would round up to exactly 360 after adding 360.
  float h = Math_HeadingDeg({0, 0, 0}, {-1e-20f, 0, 1});
  EXPECT_GE(h, 0.0f);
  EXPECT_LT(h, 360.0f);
  // Two equal points have no direction; the defined answer is 0.
  EXPECT_EQ(Math_HeadingDeg({1, 2, 3}, {1, 2, 3}), 0.0f);
}

// A kept heading is the heading of the differences asked now, one after
// another, a zero of either sign told apart (atan2 tells them apart).
TEST(MathGroundTest, AKeptHeadingIsTheHeadingAskedNow) {
  const HeadingCase asks[] = {
      {{0, 0, 0}, {90, 0, 90}, 0.0f}, {{0, 0, 0}, {90, 0, 90}, 0.0f},  // the same twice
      {{10, 0, 10}, {100, 0, 100}, 0.0f},                              // the same differences
      {{0, 0, 0}, {90, 0, 91}, 0.0f},  {{0, 0, 0}, {0, 0, -10}, 0.0f},
      {{0, 0, 0}, {-0.0f, 0, -10}, 0.0f},  // 180 either side of the wrap
      {{0, 0, 0}, {0, 0, -10}, 0.0f},  {{0, 0, 0}, {-10, 0, 0}, 0.0f},
  };
  // The memo starts zeroed and is carried through the whole list, so an answer kept from one case
  // and wrongly reused in the next would show up.
  MathHeadingMemo memo{};
  for (const HeadingCase& c : asks) {
    float kept = Math_HeadingDegKept(&memo, c.from, c.to), now = Math_HeadingDeg(c.from, c.to);
    // Comparing bytes demands the identical float, where EXPECT_EQ would accept +0 for -0.
    EXPECT_EQ(std::memcmp(&kept, &now, sizeof kept), 0) << "to " << c.to.x << "," << c.to.z << ": " << kept << " vs " << now;
  }
}

// The angle is measured from the +y axis: 0 is straight up, 90 level and 180 straight down.
// Falling 10 over 10 of ground gives 90 + 45 = 135.
TEST(MathGroundTest, ElevationMeasuresDownFromStraightUp) {
  EXPECT_NEAR(Math_ElevationDeg({0, 0, 0}, {0, 50, 0}), 0.0f, 1e-4f);
  EXPECT_NEAR(Math_ElevationDeg({0, 0, 0}, {30, 0, 40}), 90.0f, 1e-4f);
  EXPECT_NEAR(Math_ElevationDeg({0, 50, 0}, {0, 0, 0}), 180.0f, 1e-4f);
  EXPECT_NEAR(Math_ElevationDeg({0, 0, 0}, {0, 10, 10}), 45.0f, 1e-4f);
  EXPECT_NEAR(Math_ElevationDeg({0, 10, 0}, {10, 0, 0}), 135.0f, 1e-4f);
}

// From a to b the ground differences are 3 and 4, giving 5, and the 107 of height is ignored.
// Vec3_Distance does count height: differences of 1, 2 and 2 give 3.
TEST(MathGroundTest, DistancesOnTheGroundIgnoreHeight) {
  Vec3 a = {1, 100, 2};
  Vec3 b = {4, -7, 6};
  EXPECT_FLOAT_EQ(Math_GroundDistance(a, b), 5.0f);
  EXPECT_FLOAT_EQ(Math_GroundDistanceSq(a, b), 25.0f);
  EXPECT_FLOAT_EQ(Vec3_GroundDistanceSq(&a, &b), 25.0f);
  Vec3 c = {1, 2, 3};
  Vec3 d = {2, 4, 5};
  EXPECT_FLOAT_EQ(Vec3_Distance(&c, &d), 3.0f);
  EXPECT_FLOAT_EQ(Vec3_Distance(&d, &c), 3.0f);
}

// ---------------------------------------------------------------- segment crossing

struct SegmentCase {
  const char* what;
  // The first segment runs from (x1, y1) to (x2, y2), the second from (x3, y3) to (x4, y4).
  float x1, y1, x2, y2, x3, y3, x4, y4;
  // 0 means no crossing, 1 a crossing point, 2 segments on the same line.
  int32_t result;
  float x, y;  // when result is 1
};

// The true crossing of the first case is (5, 5), and the half unit along the first segment's
// direction makes it 5.5. Reversing that segment gives 4.5, while reversing the second changes
// nothing. Callers therefore get a point that depends on the order of the first segment's ends.
TEST(MathSegmentTest, CrossingsAndRejections) {
  const SegmentCase cases[] = {
      // The point comes out half a unit further along each axis from (x1, y1).
      {"X crossing", 0, 0, 10, 10, 0, 10, 10, 0, 1, 5.5f, 5.5f},
      {"X crossing reversed", 10, 10, 0, 0, 0, 10, 10, 0, 1, 4.5f, 4.5f},
      {"second segment reversed", 0, 0, 10, 10, 10, 0, 0, 10, 1, 5.5f, 5.5f},
      // The half unit is added even along an axis the first segment does not
      // move on (Ay = 0).
      {"T at an end", 0, 5, 10, 5, 4, 0, 4, 5, 1, 4.5f, 5.5f},
      {"wall line", -20, 300, 20, 300, 0, 0, 0, 400, 1, 0.5f, 300.5f},
      // Truncation, not sign: num = -0.729 truncates to 0 while f = -1.62
      // truncates to -1, so h takes the sign opposite to f.
      {"sub-unit products", 0, 0, 0.9f, 0.9f, 0, 0.9f, 0.9f, 0, 1, -0.05f, -0.05f},
      {"x ranges apart", 0, 0, 1, 1, 2, 0, 3, 1, 0, 0, 0},
      {"x ranges apart, second reversed", 0, 0, 1, 1, 3, 0, 2, 1, 0, 0, 0},
      {"y ranges apart", 0, 0, 5, 1, 0, 2, 5, 3, 0, 0, 0},
      {"ranges overlap, no crossing", 0, 0, 10, 10, 6, 0, 10, 3, 0, 0, 0},
      {"parallel apart", 0, 0, 10, 10, 0, 1, 10, 11, 0, 0, 0},
      {"collinear overlapping", 0, 0, 10, 10, 5, 5, 15, 15, 2, 0, 0},
      {"collinear horizontal", 0, 3, 10, 3, 4, 3, 20, 3, 2, 0, 0},
  };
  for (const SegmentCase& c : cases) {
    // These values match no expected point, so a write on a rejected case is noticed.
    float x = -999.0f, y = -999.0f;
    int32_t r = Math_SegmentIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y);
    EXPECT_EQ(r, c.result) << c.what;
    if (c.result == 1) {
      EXPECT_NEAR(x, c.x, 1e-4f) << c.what;
      EXPECT_NEAR(y, c.y, 1e-4f) << c.what;
    } else {
      EXPECT_EQ(x, -999.0f) << c.what << ": nothing written";
      EXPECT_EQ(y, -999.0f) << c.what << ": nothing written";
    }
  }
}

TEST(MathSegmentTest, ProductsBeyondIntegerRangeKeepTheirSign) {
  // num = d * Ax = L^3 = 8e9 is far outside a 32-bit integer; its sign must
  // still count as positive, so the half unit goes forward (1000.5, not 999.5).
  const float L = 2000.0f;
  float x = 0, y = 0;
  ASSERT_EQ(Math_SegmentIntersect(0, 0, L, L, L, 0, 0, L, &x, &y), 1);
  EXPECT_NEAR(x, 1000.5f, 1e-3f);
  EXPECT_NEAR(y, 1000.5f, 1e-3f);
  // Huge coordinates of both signs: no crash, and a point on the diagonal.
  const float H = 1e12f;
  // By the same product, with sides of 2e12, the numerator is about 8e36, still below the largest
  // float of about 3.4e38.
  ASSERT_EQ(Math_SegmentIntersect(-H, -H, H, H, -H, H, H, -H, &x, &y), 1);
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_NEAR(x, y, 1e-3f * H);
}

// A caller that needs only the yes or no may pass null for both outputs and still gets the result
// code.
TEST(MathSegmentTest, NullOutsAreNotWritten) {
  EXPECT_EQ(Math_SegmentIntersect(0, 0, 10, 10, 0, 10, 10, 0, nullptr, nullptr), 1);
}

// ---------------------------------------------------------------- vectors

TEST(MathVectorTest, NormalizeScalesToUnitOrLeavesTinyVectors) {
  Vec3 v = {3, 0, 4};
  // The argument's own address comes back, so calls can be nested.
  EXPECT_EQ(Vec3_Normalize(&v), &v);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_FLOAT_EQ(v.z, 0.8f);

  // The lengths are 0, about 1.4e-10 and about 8.7e-10. Such vectors stay exactly as they were, so
  // the caller cannot assume unit length afterwards.
  for (Vec3 tiny : {Vec3{0, 0, 0}, Vec3{1e-10f, -1e-10f, 0}, Vec3{5e-10f, 5e-10f, 5e-10f}}) {
    Vec3 t = tiny;
    Vec3_Normalize(&t);
    EXPECT_EQ(t.x, tiny.x);
    EXPECT_EQ(t.y, tiny.y);
    EXPECT_EQ(t.z, tiny.z);
  }
  // Just above the threshold it is scaled like any other.
  Vec3 small = {2e-9f, 0, 0};
  Vec3_Normalize(&small);
  EXPECT_FLOAT_EQ(small.x, 1.0f);
}

// 3e30 squared is 9e60, beyond a float, yet the length of 5e30 fits. Squaring in single precision
// would give infinity and turn the result into zeros.
TEST(MathVectorTest, NormalizeLongVectorsWhoseSquaresOverflow) {
  Vec3 v = {3e30f, 0, -4e30f};
  Vec3_Normalize(&v);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_FLOAT_EQ(v.z, -0.8f);
  EXPECT_EQ(Vec3_Normalize(nullptr), nullptr);
}

TEST(MathVectorTest, CrossNegateSubAndSetTriple) {
  Vec3 x, y, z;
  Math_SetTriple(&x, 1, 0, 0);
  Math_SetTriple(&y, 0, 1, 0);
  Vec3_Cross(&x, &y, &z);
  EXPECT_EQ(z.x, 0.0f);
  EXPECT_EQ(z.y, 0.0f);
  EXPECT_EQ(z.z, 1.0f);

  Vec3 a = {1, 2, 3};
  Vec3 b = {-4, 5, 0.5f};
  Vec3 c;
  Vec3_Cross(&a, &b, &c);
  EXPECT_FLOAT_EQ(c.x, 2 * 0.5f - 3 * 5);
  EXPECT_FLOAT_EQ(c.y, 3 * -4 - 1 * 0.5f);
  EXPECT_FLOAT_EQ(c.z, 1 * 5 - 2 * -4);
  Vec3 aliased = a;
  // The output is also the first input. Storing x before y is computed would spoil y, which still
  // needs the old x.
  Vec3_Cross(&aliased, &b, &aliased);
  EXPECT_EQ(aliased.x, c.x);
  EXPECT_EQ(aliased.y, c.y);
  EXPECT_EQ(aliased.z, c.z);

  // The difference replaces the first argument: 1 - (-4) = 5.
  Vec3_Sub(&a, &b);
  EXPECT_EQ(a.x, 5.0f);
  EXPECT_EQ(a.y, -3.0f);
  EXPECT_EQ(a.z, 2.5f);
  Vec3_Negate(&a);
  EXPECT_EQ(a.x, -5.0f);
  EXPECT_EQ(a.y, 3.0f);
  EXPECT_EQ(a.z, -2.5f);
}

// ---------------------------------------------------------------- 3x3 matrices

void ExpectMat3Near(const Mat3& got, const float (&want)[9], float tol, const char* what) {
  // A tolerance of 0 demands equal values, which suits matrices that are only copied or
  // rearranged.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(got.m[i], want[i], tol) << what << " element " << i;
}

// Element (row, column) sits at row * 3 + column, so setting the same three vectors as columns
// gives the transpose of setting them as rows.
TEST(MathMat3Test, RowsAndColumnsInAndOut) {
  Vec3 r0 = {1, 2, 3}, r1 = {4, 5, 6}, r2 = {7, 8, 9};
  Mat3 m;
  Mat3_SetRows(&m, &r0, &r1, &r2);
  ExpectMat3Near(m, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, "rows");
  Mat3 c;
  Mat3_SetColumns(&c, &r0, &r1, &r2);
  ExpectMat3Near(c, {1, 4, 7, 2, 5, 8, 3, 6, 9}, 0, "columns");
  Mat3_Transpose(&m);
  ExpectMat3Near(m, {1, 4, 7, 2, 5, 8, 3, 6, 9}, 0, "transposed");

  Vec3 g0, g1, g2;
  Mat3_GetColumns(&c, &g0, &g1, &g2);
  EXPECT_EQ(g1.x, r1.x);
  EXPECT_EQ(g1.y, r1.y);
  EXPECT_EQ(g2.z, r2.z);
  Mat3_GetRows(&c, &g0, &g1, &g2);
  EXPECT_EQ(g0.y, 4.0f);
  EXPECT_EQ(g2.x, 3.0f);
  EXPECT_EQ(g2.y, 6.0f);
}

TEST_F(MathTest, RotationsPlaceTableSineAndCosine) {
  const float a = 0.6f;
  // The expected values come from the table functions, not std::sin, so that the matrices can be
  // compared exactly.
  const float c = Math_CosT(a), s = Math_SinT(a);
  Mat3 m;
  Mat3_RotationX(&m, a);
  ExpectMat3Near(m, {1, 0, 0, 0, c, s, 0, -s, c}, 0, "about x");
  Mat3_RotationY(&m, a);
  // The last row is where +z goes: (s, 0, c), so a positive angle turns +z toward +x. Swapping the
  // signs of s would reverse every turn about y.
  ExpectMat3Near(m, {c, 0, -s, 0, 1, 0, s, 0, c}, 0, "about y");
  Mat3_RotationZ(&m, a);
  ExpectMat3Near(m, {c, s, 0, -s, c, 0, 0, 0, 1}, 0, "about z");
  Mat4 m4;
  Mat4_RotationZ(&m4, a);
  const float want4[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m4.m[i], want4[i]) << i;
}

TEST_F(MathTest, TurningAboutYByAHeadingPointsPlusZThatWay) {
  // A row vector times the y rotation: +z turns toward +x, as headings do.
  Mat3 m;
  Mat3_RotationY(&m, 1.5708f);
  Vec3 forward = {0, 0, 1};
  Vec3 out;
  Mat3_TransformVec(&m, &forward, &out);
  // Entry 1570 gives a sine just under 1 and a cosine near 0.0008, which is why z needs the looser
  // tolerance.
  EXPECT_NEAR(out.x, 1.0f, 1e-5f);
  EXPECT_NEAR(out.z, 0.0f, 1e-3f);
  Mat3_TransformVec(&m, &forward, &forward);  // in place
  EXPECT_EQ(forward.x, out.x);
  EXPECT_EQ(forward.z, out.z);
}

TEST(MathMat3Test, MultiplyAndScale) {
  const Mat3 a = {{1, 2, 3, 4, 5, 6, 7, 8, 10}};
  const Mat3 b = {{-1, 0.5f, 2, 3, -2, 1, 0, 4, -3}};
  float want[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      // Row i of a times column j of b, summed in double. The first element is 1 * -1 + 2 * 3 + 3
      // * 0 = 5.
      for (int k = 0; k < 3; ++k) sum += double(a.m[i * 3 + k]) * b.m[k * 3 + j];
      want[i * 3 + j] = float(sum);
    }
  Mat3 out;
  Mat3_Multiply(&a, &b, &out);
  ExpectMat3Near(out, want, 1e-5f, "a x b");
  // Writing over an input must not disturb sums that still read it, so both the left and the right
  // operand are tried as the output.
  Mat3 inA = a;
  Mat3_Multiply(&inA, &b, &inA);
  ExpectMat3Near(inA, want, 1e-5f, "out is a");
  Mat3 inB = b;
  Mat3_Multiply(&a, &inB, &inB);
  ExpectMat3Near(inB, want, 1e-5f, "out is b");

  Mat3 s = a;
  Mat3_Scale(&s, -2.0f);
  ExpectMat3Near(s, {-2, -4, -6, -8, -10, -12, -14, -16, -20}, 0, "scaled");
}

// ---------------------------------------------------------------- 4x4 matrices

void Reference4(const Mat4& a, const Mat4& b, Mat4* out) {
  // The plain sum over all four terms, with no assumption about the last column, serves as the
  // standard for each product function.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += double(a.m[i * 4 + k]) * b.m[k * 4 + j];
      out->m[i * 4 + j] = float(sum);
    }
}

// The tolerance grows with the element: 0.0001 around 0, about 0.05 around 500.
void ExpectMat4Near(const Mat4& got, const Mat4& want, const char* what) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(got.m[i], want.m[i], 1e-4f * (1.0f + std::fabs(want.m[i]))) << what << " element " << i;
}

// Seven matrices in every ordered pair go through three functions, each with a separate output and
// with the output on either input. A shortcut for affine matrices must check the whole last
// column, or the matrices that only look affine give wrong products.
TEST_F(MathTest, Mat4ProductIsTheSameOnEveryRoute) {
  Mat3 rot;
  Mat3_RotationY(&rot, 0.7f);
  Vec3 t = {10, -2, 35};
  Mat4 rigid;
  Mat4_FromMat3(&rigid, &rot, &t);
  const Mat4 affine = {{2, 0.5f, -1, 0, 0.25f, 3, 1, 0, -1, 2, 0.5f, 0, 4, 5, -6, 1}};
  const Mat4 general = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5f, 13, 14, 15, 16}};
  const Mat4 projection = {{1.5f, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1.01f, 1, 0, 0, -0.1f, 0}};
  // Last column (0, 0, 0, 2): zeros above but not an affine matrix.
  const Mat4 scaledW = {{1, 2, 0, 0, 3, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 2}};
  // Last column (0.5, 0, 0, 1): a 1 below but not affine.
  const Mat4 skewW = {{1, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1}};
  const Mat4* mats[] = {&g_Mat4Identity, &rigid, &affine, &general, &projection, &scaledW, &skewW};
  typedef void (*Product)(const Mat4*, const Mat4*, Mat4*);
  const Product routes[] = {Mat4_Multiply, Mat4_MultiplyGeneral, Mat4_MultiplyB};
  const char* names[] = {"Multiply", "MultiplyGeneral", "MultiplyB"};
  for (const Mat4* a : mats) {
    for (const Mat4* b : mats) {
      Mat4 want;
      Reference4(*a, *b, &want);
      for (int r = 0; r < 3; ++r) {
        Mat4 out;
        routes[r](a, b, &out);
        ExpectMat4Near(out, want, names[r]);
        Mat4 inA = *a;
        routes[r](&inA, b, &inA);
        ExpectMat4Near(inA, want, names[r]);
        Mat4 inB = *b;
        routes[r](a, &inB, &inB);
        ExpectMat4Near(inB, want, names[r]);
      }
    }
  }
}

TEST_F(MathTest, Mat4BuildersAndPointTransform) {
  Vec3 t = {3, 4, 5};
  Mat4 tr;
  Mat4_Translation(&tr, &t);
  Mat4 rz;
  Mat4_RotationZ(&rz, 1.5708f);
  Vec3 p = {1, 0, 0};
  float out[4];
  Mat4_TransformPoint(&tr, &p, out);
  EXPECT_EQ(out[0], 4.0f);
  EXPECT_EQ(out[1], 4.0f);
  EXPECT_EQ(out[2], 5.0f);
  EXPECT_EQ(out[3], 1.0f);

  // Row vectors: p x (A x B) applies A first, then B.
  Mat4 ab;
  // The other order would move first, to (4, 4, 5), and then turn that to about (-4, 4, 5).
  Mat4_Multiply(&rz, &tr, &ab);
  Mat4_TransformPoint(&ab, &p, out);
  EXPECT_NEAR(out[0], 3.0f, 1e-3f);  // (1,0,0) turned to (0,1,0), then moved
  EXPECT_NEAR(out[1], 5.0f, 1e-3f);
  EXPECT_NEAR(out[2], 5.0f, 1e-3f);

  // The fourth component comes through for a projective matrix.
  const Mat4 proj = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 1, 0, 0, -1, 0}};
  Vec3 q = {1, 2, 8};
  Mat4_TransformPoint(&proj, &q, out);
  // z becomes 8 * 2 - 1 = 15 and the fourth component 8. The function does not divide by it; that
  // is left to the caller.
  EXPECT_EQ(out[2], 15.0f);
  EXPECT_EQ(out[3], 8.0f);

  Mat3 r = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  Mat4 m;
  Mat4_FromMat3(&m, &r, &t);
  // The 3x3 rows fill the upper left and the translation goes in the last row, as row vectors
  // require.
  const float want[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 3, 4, 5, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], want[i]) << i;
  Mat4_Identity(&m);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
}

}  // namespace
