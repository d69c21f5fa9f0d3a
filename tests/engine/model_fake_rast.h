// A recording back-end for the model renderer's tests and benchmarks: every
// call is logged with its vertices, and triangles and polygons are filled
// flat into a 640x480 picture in memory (the texture handle picks the
// colour of textured ones, so draw order shows in the picture), without
// depth. Also a camera for the tests: a look-at view with a perspective
// projection and the viewport of a 640x480 view.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/model_render.h"

enum FakeRastKind { FAKE_GROUND, FAKE_CULL_CW, FAKE_CULL_CCW, FAKE_TRIANGLES, FAKE_POLYGON };

struct FakeRastCall {
  FakeRastKind kind;
  int32_t value;  // ground flag, or the texture handle
  int32_t count;  // triangles or polygon corners
  std::vector<TLVertex> vertices;
};

enum { FAKE_WIDTH = 640, FAKE_HEIGHT = 480 };

struct FakeRast {
  std::vector<FakeRastCall> calls;
  std::vector<uint32_t> picture;  // FAKE_WIDTH x FAKE_HEIGHT, 0 cleared
  bool record = true;             // false: fill only (benchmarks)
  int32_t polygonResult = 0;      // what RAST_DrawPolygon answers
};

// Installs the fake as the renderer's back-end and clears it.
FakeRast* FakeRast_Install();
void FakeRast_Clear();
// The colour a textured draw fills with.
uint32_t FakeRast_TextureColour(int32_t handle);
int FakeRast_Count(FakeRastKind kind);
// Pixels of the picture that are not 0 inside [x0, x1) x [y0, y1).
int FakeRast_Covered(int x0, int y0, int x1, int y1);

struct ModelObject;
// The screen rectangle [x0, x1) x [y0, y1) holding the projected corners of
// the model's box with the current view.
void FakeRast_ScreenBox(const ModelObject* model, int* x0, int* y0, int* x1, int* y1);

// A view of a 640x480 screen from eye toward target (y up), vertical field
// of view in degrees.
ModelView FakeRast_LookAt(Vec3 eye, Vec3 target, float fovDegrees);
