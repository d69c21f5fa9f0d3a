// The scalar, vector and matrix routines of the whole program.
//
// Frames: single-precision floats; the field lies in the x-z plane with y up;
// headings are degrees measured from +z toward +x, in [0, 360); every
// trigonometric routine takes radians.
//
// Matrices are stored row by row and points are row vectors multiplied on the
// left (p' = p x M), so a Mat4 carries its translation in its last row
// (elements 12, 13, 14) and A x B applies A first, then B.
//
// Argument forms: the Math_ point routines take their points by value (they
// read x, y, z only); the Vec3_, Mat3_ and Mat4_ routines take pointers and
// write their results through them. Where a routine lists an out argument, out
// may be the same object as an input. A null pointer makes a routine do
// nothing (the distances answer 0; a null out of Math_SegmentIntersect is
// simply not written).
//
// Table trigonometry: Math_SinT, Math_CosT and Math_CotTable look the wrapped
// angle up in two tables of 6300 entries (entry i = sin / cos of i * 0.001,
// no interpolation), filled by Math_InitTrigTables during System_Init. Before
// that the tables read 0.
#pragma once
#include <cstdint>

struct Vec3 {
  float x, y, z;
};

// Row by row: element (row i, column j) is m[i * 3 + j].
struct Mat3 {
  float m[9];
};

// Row by row: element (row i, column j) is m[i * 4 + j]; 12, 13, 14 translate.
struct Mat4 {
  float m[16];
};

// Pi once, in double for the code that works in double and in float.
constexpr double MATH_PI_DOUBLE = 3.14159265358979323846;
constexpr float MATH_PI = static_cast<float>(MATH_PI_DOUBLE);
constexpr float MATH_TWO_PI = 6.2831855f;
constexpr float MATH_DEG_PER_RAD = 57.295776f;

enum { MATH_TRIG_TABLE_SIZE = 6300 };

// Angles whose magnitude is above this many radians are first reduced with
// fmod before the 2-pi stepping loops; below it the loops alone run, so the
// ordinary range keeps its step-by-step rounding. Far above it adding 2 pi no
// longer changes a float and the loops would never end.
constexpr float MATH_WRAP_LOOP_LIMIT = 4096.0f;

// Where the table sine is exactly 0 (entry 0) the cotangent divides the
// cosine by this instead, giving a large finite value of the cosine's sign.
constexpr float MATH_COT_MIN_SINE = 1e-7f;

extern float g_SinTable[MATH_TRIG_TABLE_SIZE];
extern float g_CosTable[MATH_TRIG_TABLE_SIZE];
extern const Mat3 g_Mat3Identity;
extern const Mat4 g_Mat4Identity;

// Fills both tables from sinf / cosf of i * 0.001f.
void Math_InitTrigTables();

// Scalars.
float Math_MaxF(float a, float b);  // a when a > b, else b (so b on a tie)
float Math_MinF(float a, float b);  // a when a < b, else b (so b on a tie)
float Math_AbsF(float a);           // sign bit cleared
float Math_DivF(float a, float b);  // a / b
// Into [0, 2 pi]: add 2 pi while below 0, then subtract while above 2 pi
// (2 pi itself stays). A NaN or infinite angle gives 0.
float Math_WrapAngle(float a);
// Table sine / cosine / cosine over sine. The angle is wrapped the other way
// round (subtract 2 pi while above 2 pi, then add while below 0) and the entry
// is the truncation of (angle * 1000); 2 pi reads entry 6283, -0.0005 reads
// 6282. A NaN or infinite angle reads entry 0.
float Math_SinT(float a);
float Math_CosT(float a);
float Math_CotTable(float a);
// The table entry Math_SinT and Math_CosT read for an angle (0 to 6299):
// g_SinTable[Math_TrigIndex(a)] is Math_SinT(a), for a caller that keeps
// the entry of an angle it turns by again and again.
int Math_TrigIndex(float a);

// Ground plane and points.
// atan2(dx, dz) in degrees, in [0, 360): 0 along +z, 90 along +x.
float Math_HeadingDeg(Vec3 from, Vec3 to);
// Math_HeadingDeg kept in *memo for the last pair of differences (to - from,
// in x and z, bit for bit) it was asked of: for a caller asking every step
// of a heading that mostly holds, such as a flight's.
struct MathHeadingMemo {
  uint32_t dx, dz;
  int valid;
  float deg;
};
float Math_HeadingDegKept(MathHeadingMemo* memo, Vec3 from, Vec3 to);
// 90 + atan2(from.y - to.y, ground distance) in degrees: 90 level, 0 straight
// up, 180 straight down.
float Math_ElevationDeg(Vec3 from, Vec3 to);
float Math_GroundDistance(Vec3 a, Vec3 b);    // in x and z only
float Math_GroundDistanceSq(Vec3 a, Vec3 b);  // in x and z only
float Vec3_GroundDistanceSq(const Vec3* a, const Vec3* b);
float Vec3_Distance(const Vec3* a, const Vec3* b);  // in space

// Do the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) cross? The game
// passes ground coordinates (x and z). 0 no crossing (outs untouched);
// 2 collinear (outs untouched); 1 crossing, with the point written to
// *outX, *outY. The point written lies half a unit further along each axis
// from (x1, y1) than the exact crossing, as the callers expect it.
int32_t Math_SegmentIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                              float y4, float* outX, float* outY);

// Vectors.
void Math_SetTriple(Vec3* v, float x, float y, float z);
void Vec3_Negate(Vec3* v);                // v := -v
void Vec3_Sub(Vec3* a, const Vec3* b);    // a := a - b
// v := v / |v|, unless every component is within 1e-9 of 0 or the length is
// at most 1e-9 (then v is left as it is). Returns v.
Vec3* Vec3_Normalize(Vec3* v);
void Vec3_Cross(const Vec3* a, const Vec3* b, Vec3* out);  // out := a x b

// 3x3 matrices. The rotation builders start from the identity and use the
// table sine and cosine of the angle (radians).
void Mat3_SetRows(Mat3* m, const Vec3* r0, const Vec3* r1, const Vec3* r2);
void Mat3_SetColumns(Mat3* m, const Vec3* c0, const Vec3* c1, const Vec3* c2);
void Mat3_GetRows(const Mat3* m, Vec3* r0, Vec3* r1, Vec3* r2);
void Mat3_GetColumns(const Mat3* m, Vec3* c0, Vec3* c1, Vec3* c2);
void Mat3_Transpose(Mat3* m);
void Mat3_RotationX(Mat3* m, float a);  // rows (1,0,0) (0,c,s) (0,-s,c)
void Mat3_RotationY(Mat3* m, float a);  // rows (c,0,-s) (0,1,0) (s,0,c)
void Mat3_RotationZ(Mat3* m, float a);  // rows (c,s,0) (-s,c,0) (0,0,1)
void Mat3_Scale(Mat3* m, float f);      // every element times f
void Mat3_Multiply(const Mat3* a, const Mat3* b, Mat3* out);    // out := a x b
void Mat3_TransformVec(const Mat3* m, const Vec3* v, Vec3* out);  // out := v x m

// 4x4 matrices.
void Mat4_Identity(Mat4* m);
void Mat4_RotationZ(Mat4* m, float a);                          // as Mat3_RotationZ
void Mat4_Translation(Mat4* m, const Vec3* t);                  // row 3 := (t, 1)
void Mat4_FromMat3(Mat4* m, const Mat3* r, const Vec3* t);      // upper 3x3 := r, row 3 := (t, 1)
// out := a x b. When a's last column is exactly (0, 0, 0, 1) the affine
// product runs, otherwise Mat4_MultiplyGeneral; both give the same product up
// to rounding. There is one portable path on every processor.
void Mat4_Multiply(const Mat4* a, const Mat4* b, Mat4* out);
void Mat4_MultiplyGeneral(const Mat4* a, const Mat4* b, Mat4* out);  // full 4x4 product
// The same product, for callers that issue several products in a row.
void Mat4_MultiplyB(const Mat4* a, const Mat4* b, Mat4* out);
// out (four floats) := (p.x, p.y, p.z, 1) x m, the fourth component included.
void Mat4_TransformPoint(const Mat4* m, const Vec3* p, float out[4]);
