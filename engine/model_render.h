// The model renderer: one model object (or a whole stadium chain) into
// pre-transformed triangles for the bound back-end.
//
// Per object: the current level's vertices go to clip space (posed and
// skinned for an animated figure), the object is rejected when its eight box
// corners all lie beyond one edge of the view, the ball and the figures are
// lit, the figures' shadows are flattened onto the ground, polygons crossing
// an edge are clipped and drawn one by one, and the rest reach the back-end
// in runs of consecutive templates sharing one texture. Stadium tree groups
// are walked back to front from the eye.
//
// Clip space: a point inside the view has 0 <= x <= w and 0 <= y <= w. There
// is no near or far plane. Outcode bits: 8 y < 0, 4 x < 0, 2 w - x < 0,
// 1 w - y < 0 (a negative zero counts as negative).
//
// The renderer holds no more than MODEL_MAX_VERTICES clip vertices per
// level and MODEL_MAX_SHADOW_TRIANGLES shadow triangles per batch: a level
// with more vertices draws the polygons whose corners fit, a longer shadow
// is drawn in several batches.
//
// One transform path serves every processor (the processor's SIMD flag
// chooses nothing): its vertex loops are written lane by lane over the four
// clip coordinates so the compiler turns each into packed multiply-adds.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"
#include "core/capi.h"
#include "core/mathlib.h"

struct ModelObject;

enum {
  MODEL_MAX_VERTICES = 2048,
  MODEL_MAX_SHADOW_TRIANGLES = 1000,
  MODEL_MIN_BOX_TESTED = 17,   // smaller levels are clipped polygon by polygon
  MODEL_SHADOW_GROUPS = 24,    // a level 0 with more groups casts by shadow quality
  MODEL_MIRROR_PAIRS = 28,
  MODEL_NO_MIRROR_TEXTURE = 9999,
};

// The back-end calls the renderer makes (bound from the back-end library, or
// a test's fake).
struct ModelRastCalls {
  RAST_DrawingGround_Fn drawingGround;
  RAST_SetCullCW_Fn setCullCW;
  RAST_SetCullCCW_Fn setCullCCW;
  RAST_DrawTriangles_Fn drawTriangles;
  RAST_DrawPolygon_Fn drawPolygon;
};
void MODEL_SetRastCalls(const ModelRastCalls* calls);

// The words of the graphics options the renderer and the model reader read.
struct ModelOptions {
  int32_t shadowQuality;       // word 2: 3 full, 2 reduced, 0 none
  int32_t translucentShadows;  // word 3: 1 translucent
  int32_t modelShading;        // word 8: 0 flat grey, 2 lit
};
extern ModelOptions g_ModelOptions;
// The defaults of a missing options file: 3, 1, 2.
void MODEL_SetDefaultOptions();

// What a rendered view hands the renderer: the camera's view-projection, the
// view's viewport matrix and its (sx, ox, sy, oy), and the camera's position.
struct ModelView {
  Mat4 viewProjection;
  Mat4 viewport;
  float sx, ox, sy, oy;
  Vec3 eye;
};

// The (from, to) texture pairs of mirrored figures; pairs 0..3 are read.
// Pairs not filled hold MODEL_NO_MIRROR_TEXTURE.
extern int32_t MirrorTexturePairs[MODEL_MIRROR_PAIRS][2];
void MODEL_ClearMirrorPairs();

// Rebuilds the render state for a view: 0.
CAPI_RESULT MODEL_BeginView(const ModelView* view);
// Draws one object or stadium chain: 0, or the first non-zero result of a
// clipped polygon's draw.
CAPI_RESULT MODEL_Draw(ModelObject* model);
// A world point to screen x, y: 0.
CAPI_RESULT MODEL_ProjectPoint(const float point[3], float out[2]);
// A world point to screen x, y, depth z/w and 1/w: 0.
CAPI_RESULT MODEL_ProjectVertex(const float point[3], float out[4]);
