/*
 * Stands in for the rasterizer under the model renderer. FakeRast_Install passes
 * MODEL_SetRastCalls a table of local functions that log each call and fill triangles into a
 * picture, both kept in s_fake, where FakeRast_Count and FakeRast_Covered look for them. Install
 * or clear before drawing, since the picture has no pixels until FakeRast_Clear sizes it.
 * FakeRast_LookAt builds a view for the renderer, and FakeRast_ScreenBox projects a model's box
 * with the view then in force.
 */
#include "tests/engine/model_fake_rast.h"

#include <algorithm>
#include <cmath>

#include "engine/model_object.h"

namespace {

FakeRast s_fake;

// Twice the signed area of a, b and (x, y); the sign tells which side of the line the point is on.
// For a (0, 0), b (4, 0) and the point (0, 3) it is 4 * 3 = 12.
float Edge(const TLVertex& a, const TLVertex& b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Paints the pixels whose centres lie in or on the triangle. Both windings are filled: the cull
// calls are logged but drop nothing here.
void FillTriangle(const TLVertex& a, const TLVertex& b, const TLVertex& c, uint32_t colour) {
  float area = Edge(a, b, c.x, c.y);
  // Infinite or NaN corners must stop here, as casting such values to int below is undefined.
  if (area == 0.0f || !std::isfinite(area)) return;
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int x1 = std::min(FAKE_WIDTH - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int y1 = std::min(FAKE_HEIGHT - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y <= y1; ++y) {
    uint32_t* row = &s_fake.picture[static_cast<size_t>(y) * FAKE_WIDTH];
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float e0 = Edge(b, c, px, py), e1 = Edge(c, a, px, py), e2 = Edge(a, b, px, py);
      if (area > 0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0) : (e0 <= 0 && e1 <= 0 && e2 <= 0)) row[x] = colour;
    }
  }
}

uint32_t ColourOf(const TLVertex& v, int32_t handle) {
  return handle >= 0 ? FakeRast_TextureColour(handle) : v.colour;
}

void Log(FakeRastKind kind, int32_t value, int32_t count, const TLVertex* v, int32_t n) {
  if (!s_fake.record) return;
  FakeRastCall call{kind, value, count, {}};
  if (v != nullptr) call.vertices.assign(v, v + n);
  s_fake.calls.push_back(std::move(call));
}

int32_t Ground(int32_t on) {
  Log(FAKE_GROUND, on, 0, nullptr, 0);
  return 0;
}
int32_t CullCW() {
  Log(FAKE_CULL_CW, 0, 0, nullptr, 0);
  return 0;
}
int32_t CullCCW() {
  Log(FAKE_CULL_CCW, 0, 0, nullptr, 0);
  return 0;
}
int32_t Triangles(TLVertex* v, TramHandle handle, int32_t count) {
  Log(FAKE_TRIANGLES, handle, count, v, 3 * count);
  for (int32_t t = 0; t < count; ++t) FillTriangle(v[3 * t], v[3 * t + 1], v[3 * t + 2], ColourOf(v[3 * t], handle));
  return 0;
}
int32_t Polygon(TLVertex* v, TramHandle handle, int32_t count) {
  Log(FAKE_POLYGON, handle, count, v, count);
  // Fans out from corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than three
  // fill nothing but are still logged.
  for (int32_t i = 1; i + 1 < count; ++i) FillTriangle(v[0], v[i], v[i + 1], ColourOf(v[0], handle));
  return s_fake.polygonResult;
}

const ModelRastCalls kCalls = {Ground, CullCW, CullCCW, Triangles, Polygon};

Vec3 Sub(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Unit(Vec3 v) {
  float l = std::sqrt(Dot(v, v));
  return Vec3{v.x / l, v.y / l, v.z / l};
}

}  // namespace

FakeRast* FakeRast_Install() {
  MODEL_SetRastCalls(&kCalls);
  FakeRast_Clear();
  return &s_fake;
}

// Also sets record and polygonResult back, so a test changes them after this call.
void FakeRast_Clear() {
  s_fake.calls.clear();
  s_fake.picture.assign(static_cast<size_t>(FAKE_WIDTH) * FAKE_HEIGHT, 0u);
  s_fake.record = true;
  s_fake.polygonResult = 0;
}

// The top byte is 0xFF, so a textured pixel is never 0 and counts as covered. Handle 0 gives
// 0xFF252525 and handle 1 gives 0xFF4A4A4A.
uint32_t FakeRast_TextureColour(int32_t handle) { return 0xFF000000u | (0x010101u * static_cast<uint32_t>(handle + 1) * 37u); }

int FakeRast_Count(FakeRastKind kind) {
  return static_cast<int>(std::count_if(s_fake.calls.begin(), s_fake.calls.end(),
                                        [kind](const FakeRastCall& c) { return c.kind == kind; }));
}

int FakeRast_Covered(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min<int>(FAKE_HEIGHT, y1); ++y)
    for (int x = std::max(0, x0); x < std::min<int>(FAKE_WIDTH, x1); ++x)
      n += s_fake.picture[static_cast<size_t>(y) * FAKE_WIDTH + x] != 0;
  return n;
}

ModelView FakeRast_LookAt(Vec3 eye, Vec3 target, float fovDegrees) {
  Vec3 f = Unit(Sub(target, eye));
  // Looking straight up or down makes this cross product zero, and Unit then divides by zero; eye
  // equal to target does the same one step earlier.
  Vec3 r = Unit(Cross(Vec3{0, 1, 0}, f));
  Vec3 u = Cross(f, r);
  Mat4 view{};
  view.m[0] = r.x, view.m[1] = u.x, view.m[2] = f.x;
  view.m[4] = r.y, view.m[5] = u.y, view.m[6] = f.y;
  view.m[8] = r.z, view.m[9] = u.z, view.m[10] = f.z;
  view.m[12] = -Dot(r, eye), view.m[13] = -Dot(u, eye), view.m[14] = -Dot(f, eye), view.m[15] = 1.0f;
  const float n = 1.0f, fa = 10000.0f;
  // Divides by 360 and not 180, as the tangent takes half the angle: 90 degrees give tan(45) = 1.
  float ys = 1.0f / std::tan(fovDegrees * 3.14159265f / 360.0f);
  Mat4 proj{};
  proj.m[0] = ys * float(FAKE_HEIGHT) / float(FAKE_WIDTH);
  proj.m[5] = ys;
  proj.m[10] = fa / (fa - n);
  proj.m[11] = 1.0f;
  proj.m[14] = -n * fa / (fa - n);
  ModelView v{};
  Mat4_MultiplyGeneral(&view, &proj, &v.viewProjection);
  // Clip x, y from -w..w to 0..w.
  v.viewport = Mat4{};
  v.viewport.m[0] = 0.5f;
  v.viewport.m[5] = 0.5f;
  v.viewport.m[10] = 1.0f;
  v.viewport.m[12] = 0.5f;
  v.viewport.m[13] = 0.5f;
  v.viewport.m[15] = 1.0f;
  v.sx = FAKE_WIDTH;
  v.ox = 0.0f;
  v.sy = -static_cast<float>(FAKE_HEIGHT);
  v.oy = FAKE_HEIGHT;
  v.eye = eye;
  return v;
}

// The ends are exclusive, hence the ceil plus 1: x from 10.2 to 20.5 gives 10 and 22. The box
// isn't clipped to the picture; FakeRast_Covered does that.
void FakeRast_ScreenBox(const ModelObject* model, int* x0, int* y0, int* x1, int* y1) {
  float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
  for (const auto& corner : model->box) {
    float p[3] = {corner[0], corner[1], corner[2]}, s[2];
    MODEL_ProjectPoint(p, s);
    for (int a = 0; a < 2; ++a) lo[a] = std::min(lo[a], s[a]), hi[a] = std::max(hi[a], s[a]);
  }
  *x0 = static_cast<int>(std::floor(lo[0]));
  *y0 = static_cast<int>(std::floor(lo[1]));
  *x1 = static_cast<int>(std::ceil(hi[0])) + 1;
  *y1 = static_cast<int>(std::ceil(hi[1])) + 1;
}
