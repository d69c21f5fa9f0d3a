/*
 * Sets up a view, then draws one object or chain per call through the shared g_ModelRender.
 * MODEL_BeginView has to run first: MODEL_Draw multiplies the object's world by the view matrix
 * left there. MODEL_Draw sends a linked chain group by group, a level with nodes to the stadium
 * tree walk and any other level to DrawMesh. There the box test chooses between skipping the
 * object, drawing it whole and testing each polygon's corners.
 */
#include "engine/model_render.h"

#include "engine/model_clip.h"
#include "engine/model_pipeline.h"

ModelOptions g_ModelOptions = {3, 1, 2};
int32_t MirrorTexturePairs[MODEL_MIRROR_PAIRS][2];

namespace {

// Fills the pairs before any scene does.
struct MirrorPairsInit {
  MirrorPairsInit() { MODEL_ClearMirrorPairs(); }
} s_mirrorPairsInit;

// The four outcode bits: an object whose corners all set one is outside.
constexpr int32_t kAllPlanes = OUT_BOTTOM | OUT_LEFT | OUT_RIGHT | OUT_TOP;

// Drops y and slides the point along a fixed slant. After the divide by w = 0.5, x becomes x +
// 0.4y and z becomes z + 0.6y, so a point 2 above the origin lands at (0.8, 0, 1.2).
void BuildShadowProjection(Mat4* m) {
  const float k = 0.5f, lx = -0.2f, lz = -0.3f;
  *m = Mat4{};
  m->m[0] = k;
  m->m[4] = -lx;
  m->m[6] = -lz;
  m->m[10] = k;
  m->m[15] = k;
}

// -1 all corners outside one plane, 0 all inside, 1 crossing.
int BoxTest(const ModelObject* model) {
  // Corner codes 4, 4 and 6 leave all = 4, so one plane has them all outside. Codes 0 and 2 leave
  // all = 0 and any = 2, which is a crossing.
  int32_t all = kAllPlanes, any = 0;
  for (const auto& corner : model->box) {
    Vec3 p{corner[0], corner[1], corner[2]};
    float c[4];
    Mat4_TransformPoint(&g_ModelRender.object, &p, c);
    int32_t code = MODEL_Outcode(c[0], c[1], c[3], kAllPlanes);
    all &= code;
    any |= code;
  }
  if (all != 0) return -1;
  return any == 0 ? 0 : 1;
}

bool ShadowDrawn(const ModelObject* model) {
  return model->shadow == 1 && g_ModelOptions.shadowQuality != 0 && g_ModelRender.shadowCount > 0;
}

// The indices must have passed MODEL_PolygonFits first, as they are used here unchecked; both
// callers rely on || for that order.
int32_t CornerCodes(const ClipVertex* v, const ModelPolygon* p, int32_t* any) {
  int32_t o0 = v[p->index[0]].outcode, o1 = v[p->index[1]].outcode, o2 = v[p->index[2]].outcode;
  *any = o0 | o1 | o2;
  return o0 & o1 & o2;
}

// The shadow level's polygons, clipped or not, as one untextured run.
void DrawShadow(ModelObject* model, bool clip) {
  ModelRenderState* s = &g_ModelRender;
  if (!ShadowDrawn(model)) return;
  ModelDetailLevel* shadow = &model->levels[s->shadowLevel];
  for (int32_t i = 0; i < shadow->polygonCount; ++i) {
    const ModelPolygon* p = &shadow->polygons[i];
    int32_t any = 0;
    if (!MODEL_PolygonFits(p, s->shadowCount) || (clip && CornerCodes(g_ShadowVertices, p, &any) != 0))
      MODEL_FlushBatch();
    else if (any == 0)
      MODEL_EmitShadowPolygon(p);
    else
      MODEL_ClipShadowPolygon(model, p);
  }
  MODEL_FlushBatch();
}

// Transform, the shadow, then the level's polygons in their stored order:
// 0 or the first failing clipped polygon's result.
CAPI_RESULT DrawLevel(ModelObject* model, bool clip) {
  // The transform comes first because it fills the vertices and counts that both the shadow and
  // the polygon loop read.
  MODEL_TransformVertices(model);
  DrawShadow(model, clip);
  ModelRenderState* s = &g_ModelRender;
  ModelDetailLevel* level = &model->levels[model->currentLevel];
  for (int32_t i = 0; i < level->polygonCount; ++i) {
    ModelPolygon* p = &level->polygons[i];
    // Without clipping CornerCodes is not called, so any stays 0 and the polygon is emitted whole.
    int32_t any = 0;
    if (!MODEL_PolygonFits(p, s->clipCount) || (clip && CornerCodes(g_ClipVertices, p, &any) != 0)) {
      // A batch is a first template and a count, so a polygon left out has to end the run.
      MODEL_FlushBatch();
    } else if (any == 0) {
      MODEL_EmitPolygon(model, p);
    } else {
      CAPI_RESULT result = MODEL_ClipPolygon(model, p);
      if (result != CAPI_RESULT_OK) {
        MODEL_FlushBatch();
        return result;
      }
    }
  }
  MODEL_FlushBatch();
  return CAPI_RESULT_OK;
}

// The box test, then the drawing it calls for; small levels clip always.
CAPI_RESULT DrawMesh(ModelObject* model) {
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  if (level->vertexCount < MODEL_MIN_BOX_TESTED) return DrawLevel(model, true);
  int box = BoxTest(model);
  if (box < 0) return CAPI_RESULT_OK;
  return DrawLevel(model, box != 0);
}

CAPI_RESULT DrawGroup(ModelObject* group) {
  if (!MODEL_LevelLoaded(group, group->currentLevel)) return CAPI_RESULT_OK;
  if (group->levels[group->currentLevel].nodes != nullptr) return MODEL_DrawStadiumTree(group);
  return DrawMesh(group);
}

CAPI_RESULT DrawChain(ModelObject* head) {
  CAPI_RESULT result = CAPI_RESULT_OK;
  g_ModelRender.shadowLevel = 3;
  for (ModelObject* g = head; g != nullptr; g = g->next) {
    // Set anew for each group, so a ground group does not pass its flag on to the next one.
    g_ModelRast->drawingGround(g->name[0] == 'g' ? 1 : 0);
    result = DrawGroup(g);
  }
  return result;
}

// With 25 groups at level 0, quality 3 casts from level 0 and quality 2 from level 1; with 24
// groups it is level 3 whatever the quality.
int32_t ShadowLevelOf(const ModelObject* model) {
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  if (model->currentLevel != 0 || level->groupCount <= MODEL_SHADOW_GROUPS) return 3;
  if (g_ModelOptions.shadowQuality == 3) return 0;
  if (g_ModelOptions.shadowQuality == 2) return 1;
  return 3;
}

}  // namespace

void MODEL_SetRastCalls(const ModelRastCalls* calls) { g_ModelRast = calls; }

void MODEL_SetDefaultOptions() { g_ModelOptions = ModelOptions{3, 1, 2}; }

void MODEL_ClearMirrorPairs() {
  for (auto& pair : MirrorTexturePairs) pair[0] = pair[1] = MODEL_NO_MIRROR_TEXTURE;
}

CAPI_RESULT MODEL_BeginView(const ModelView* view) {
  ModelRenderState* s = &g_ModelRender;
  Mat4_MultiplyGeneral(&view->viewProjection, &view->viewport, &s->viewProjection);
  s->sx = view->sx;
  s->ox = view->ox;
  s->sy = view->sy;
  s->oy = view->oy;
  BuildShadowProjection(&s->shadowProjection);
  // Black either way; the top byte is the alpha, 95 of 255 when translucent.
  s->shadowColour = g_ModelOptions.translucentShadows == 1 ? 0x5F000000u : 0xFF000000u;
  s->shadowLevel = 3;
  Mat4_Identity(&s->mirror);
  s->mirror.m[0] = -1.0f;
  s->eye = view->eye;
  s->batch = TextureBatch{nullptr, 0, TRAM_NONE};
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_Draw(ModelObject* model) {
  if (model == nullptr || g_ModelRast == nullptr) return CAPI_RESULT_OK;
  ModelRenderState* s = &g_ModelRender;
  const Mat4* world = model->world != nullptr ? model->world : &g_Mat4Identity;
  Mat4_MultiplyGeneral(world, &s->viewProjection, &s->object);
  if (model->next != nullptr) return DrawChain(model);
  s->shadowLevel = ShadowLevelOf(model);
  if (!MODEL_LevelLoaded(model, model->currentLevel)) return CAPI_RESULT_OK;
  if (model->levels[model->currentLevel].nodes != nullptr) return MODEL_DrawStadiumTree(model);
  // Mirroring reverses the triangles' winding, so the culled side is swapped for this object and
  // put back after it.
  if (model->anim.mirrored == 1)
    g_ModelRast->setCullCW();
  else
    g_ModelRast->setCullCCW();
  CAPI_RESULT result = DrawMesh(model);
  g_ModelRast->setCullCCW();
  return result;
}

CAPI_RESULT MODEL_ProjectPoint(const float point[3], float out[2]) {
  float v[4];
  MODEL_ProjectVertex(point, v);
  out[0] = v[0];
  out[1] = v[1];
  return CAPI_RESULT_OK;
}

// Works from the view matrix alone, so the point is in world space. Clip (1, 2, 6, 4) with sx 640,
// sy 480 and no offsets gives x 160, y 240, depth 1.5 and 1/w 0.25.
CAPI_RESULT MODEL_ProjectVertex(const float point[3], float out[4]) {
  const ModelRenderState* s = &g_ModelRender;
  Vec3 p{point[0], point[1], point[2]};
  float c[4];
  Mat4_TransformPoint(&s->viewProjection, &p, c);
  out[0] = c[0] / c[3] * s->sx + s->ox;
  out[1] = c[1] / c[3] * s->sy + s->oy;
  out[2] = c[2] / c[3];
  out[3] = 1.0f / c[3];
  return CAPI_RESULT_OK;
}
