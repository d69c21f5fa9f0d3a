// The model renderer's shared state and transform stages, used by the
// drawing paths (engine/model_render.cpp) and by clipping and the stadium
// trees (engine/model_clip.cpp). Main thread only; nothing here allocates.
#pragma once
#include <cstdint>

#include "engine/model_object.h"
#include "engine/model_render.h"

// One vertex in clip space with its outcode; u, v are copied in from a
// polygon's template before that polygon is clipped.
struct ClipVertex {
  float x, y, z, w;
  int32_t outcode;
  float u, v;
  int32_t spare;
};
static_assert(sizeof(ClipVertex) == 32, "ClipVertex is 32 bytes");

enum {
  OUT_BOTTOM = 8,  // y < 0
  OUT_LEFT = 4,    // x < 0
  OUT_RIGHT = 2,   // w - x < 0
  OUT_TOP = 1,     // w - y < 0
};

// The open run of triangles: consecutive templates (or shadow triangles)
// sharing one texture.
struct TextureBatch {
  TLVertex* first;  // null when no batch is open
  int32_t count;
  TramHandle handle;
};

struct ModelRenderState {
  Mat4 viewProjection;  // camera view-projection x viewport
  float sx, ox, sy, oy;
  Mat4 object;  // world x view-projection of the object being drawn
  Mat4 shadowProjection;
  uint32_t shadowColour;
  int32_t shadowLevel;
  Mat4 mirror;
  Vec3 eye;
  Vec3 light;  // model space, unit
  int32_t lighting;
  TextureBatch batch;
  int32_t clipCount;    // vertices of the level held in g_ClipVertices
  int32_t shadowCount;  // vertices of the shadow level held in g_ShadowVertices
};

extern ModelRenderState g_ModelRender;
extern ClipVertex g_ClipVertices[MODEL_MAX_VERTICES];
extern ClipVertex g_ShadowVertices[MODEL_MAX_VERTICES];
extern const ModelRastCalls* g_ModelRast;

// The outcode of a clip point for the planes in mask.
int32_t MODEL_Outcode(float x, float y, float w, int32_t mask);
// The level's vertices to clip space (posing and skinning a figure, with
// its shadow vertices and lighting).
void MODEL_TransformVertices(ModelObject* model);
// 1 when every corner of the polygon was transformed (the level fits).
int MODEL_PolygonFits(const ModelPolygon* polygon, int32_t count);
CAPI_RESULT MODEL_EmitPolygon(ModelObject* model, ModelPolygon* polygon);
CAPI_RESULT MODEL_EmitShadowPolygon(const ModelPolygon* polygon);
void MODEL_FlushBatch();
// The back-end texture of a polygon's texture index: -1 untextured or
// outside the list; a mirrored figure's textures pass through the pairs.
TramHandle MODEL_TextureHandle(const ModelObject* model, int32_t index, int mirrorRemap);
// Screen x, y, z/w, rhw of a clip vertex into t (colour, u, v untouched).
void MODEL_ProjectClip(const ClipVertex* v, TLVertex* t);
