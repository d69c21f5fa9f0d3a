/*
 * Clips single triangles against the four sides of the view and draws what is left, and walks
 * stadium trees in an order chosen from the eye. A ClipList starts with three of the renderer's
 * shared vertices, passes through the planes in turn, and its remaining corners are projected,
 * merged and handed to the rasteriser as one polygon. The tree walk sorts each face by its
 * corners' outcodes into skipped, drawn whole or clipped. The shared vertices must therefore be
 * transformed, with their outcodes set, before anything here runs.
 */
#include "engine/model_clip.h"

#include <cmath>
#include <cstring>

#include "engine/model_pipeline.h"

namespace {

constexpr float kMergePixels = 0.001f;
constexpr float kPlaneBand = 0.0001f;
constexpr float kShadowLift = 0.00005f;
// The order must run from the highest bit to the lowest, because MODEL_ClipEdge gives a new vertex
// outcode bits only for its own plane and the lower ones.
const int kPlanes[4] = {OUT_BOTTOM, OUT_LEFT, OUT_RIGHT, OUT_TOP};

// Corners of the polygon being clipped, and the vertices clipping makes.
struct ClipList {
  // Corners point either at the renderer's vertices or into made below, so a copied list would
  // still point into the first one. Four planes turn a triangle into at most 7 corners and make at
  // most 8 vertices, rounding aside.
  const ClipVertex* corner[CLIP_MAX_CORNERS];
  int count;
  ClipVertex made[CLIP_MAX_CORNERS];
  int madeCount;
};

// Zero or more is inside, so the view is 0..w in both x and y. Each distance is linear in the
// coordinates, which is what lets MODEL_ClipEdge interpolate by it.
float Distance(int plane, const ClipVertex* v) {
  switch (plane) {
    case OUT_BOTTOM: return v->y;
    case OUT_LEFT: return v->x;
    case OUT_RIGHT: return v->w - v->x;
    default: return v->w - v->y;
  }
}

// One plane of Sutherland-Hodgman: false when nothing is left to draw.
bool ClipPlane(ClipList* list, int plane) {
  int violated = 0;
  for (int i = 0; i < list->count; ++i) violated |= list->corner[i]->outcode & plane;
  if (violated == 0) return true;
  const ClipVertex* out[CLIP_MAX_CORNERS];
  int n = 0;
  for (int i = 0; i < list->count; ++i) {
    const ClipVertex* a = list->corner[i];
    const ClipVertex* b = list->corner[(i + 1) % list->count];
    // An inside corner is kept, and an edge that changes sides adds its crossing. With A and B
    // inside and C outside the result is A, B, the crossing of BC and the crossing of CA.
    bool aIn = (a->outcode & plane) == 0, bIn = (b->outcode & plane) == 0;
    if (aIn && n < CLIP_MAX_CORNERS) out[n++] = a;
    if (aIn != bIn && n < CLIP_MAX_CORNERS && list->madeCount < CLIP_MAX_CORNERS) {
      ClipVertex* v = &list->made[list->madeCount++];
      // The inside end always goes first, so an edge shared by two triangles is cut at the same
      // point whichever way each one walks it.
      if (aIn)
        MODEL_ClipEdge(plane, a, b, v);
      else
        MODEL_ClipEdge(plane, b, a, v);
      out[n++] = v;
    }
  }
  std::memcpy(list->corner, out, sizeof(out[0]) * n);
  list->count = n;
  if (n == 0) return false;
  // A bit left in every corner belongs to a later plane that would remove the whole polygon, so
  // the work stops here.
  int32_t shared = list->corner[0]->outcode;
  for (int i = 1; i < n; ++i) shared &= list->corner[i]->outcode;
  return shared == 0;
}

bool ClipAll(ClipList* list) {
  for (int plane : kPlanes)
    if (!ClipPlane(list, plane)) return false;
  return true;
}

bool Near(const TLVertex* a, const TLVertex* b) {
  return std::fabs(a->x - b->x) < kMergePixels && std::fabs(a->y - b->y) < kMergePixels;
}

// Projects the survivors, merges near ones and draws: 0 or the back-end's.
CAPI_RESULT DrawSurvivors(const ClipList* list, uint32_t colour, float lift, TramHandle handle) {
  TLVertex out[CLIP_MAX_CORNERS];
  int n = 0;
  for (int i = 0; i < list->count; ++i) {
    const ClipVertex* v = list->corner[i];
    TLVertex t{};
    MODEL_ProjectClip(v, &t);
    t.z -= lift;
    t.colour = colour;
    t.u = v->u;
    t.v = v->v;
    // The comparison is with the last corner kept, not the last one seen, so a run of tiny steps
    // cannot be merged away without limit.
    if (n > 0 && Near(&out[n - 1], &t)) continue;
    out[n++] = t;
  }
  // The polygon is closed, so its last corner can also coincide with the first.
  if (n > 1 && Near(&out[n - 1], &out[0])) --n;
  // Fewer than three distinct corners cover no area; that counts as success.
  if (n < 3) return CAPI_RESULT_OK;
  return g_ModelRast->drawPolygon(out, handle, n);
}

// Texture coordinates belong to the polygon's corner, not to the shared vertex, so they are
// written into the vertex here and hold only until the next polygon using it overwrites them.
void StartList(ClipList* list, ClipVertex* vertices, const int32_t index[3], const float (*uv)[2], const int order[3]) {
  list->count = 3;
  list->madeCount = 0;
  for (int k = 0; k < 3; ++k) {
    ClipVertex* v = &vertices[index[order[k]]];
    v->u = uv[order[k]][0];
    v->v = uv[order[k]][1];
    list->corner[k] = v;
  }
}

void TemplateUV(const ModelPolygon* polygon, float uv[3][2]) {
  for (int k = 0; k < 3; ++k) {
    uv[k][0] = polygon->tmpl->corner[k].u;
    uv[k][1] = polygon->tmpl->corner[k].v;
  }
}

const int kForward[3] = {0, 1, 2};
// Tree faces are taken from their last corner back. MODEL_DrawTreeFace does the same with 2 - k,
// so clipped and whole faces keep the same winding.
const int kReversed[3] = {2, 1, 0};

}  // namespace

// With a inside and b outside, da - db is above zero and the division is sound. Distances 3 and -1
// give t = 0.75, three quarters of the way from a to b.
void MODEL_ClipEdge(int plane, const ClipVertex* a, const ClipVertex* b, ClipVertex* out) {
  float da = Distance(plane, a), db = Distance(plane, b);
  float t = da / (da - db);
  out->x = a->x + t * (b->x - a->x);
  out->y = a->y + t * (b->y - a->y);
  out->z = a->z + t * (b->z - a->z);
  out->w = a->w + t * (b->w - a->w);
  out->u = a->u + t * (b->u - a->u);
  out->v = a->v + t * (b->v - a->v);
  out->spare = 0;
  // The planes from this one on (8 keeps all four, 1 only itself).
  out->outcode = MODEL_Outcode(out->x, out->y, out->w, (plane << 1) - 1);
}

CAPI_RESULT MODEL_ClipPolygon(ModelObject* model, const ModelPolygon* polygon) {
  MODEL_FlushBatch();
  float uv[3][2];
  TemplateUV(polygon, uv);
  ClipList list;
  StartList(&list, g_ClipVertices, polygon->index, uv, kForward);
  if (!ClipAll(&list)) return CAPI_RESULT_OK;
  TramHandle handle = MODEL_TextureHandle(model, polygon->texture, model->anim.mirrored == 1);
  return DrawSurvivors(&list, polygon->tmpl->corner[0].colour, 0.0f, handle);
}

// Works on the separate shadow vertices, in one colour and without a texture; the template's own
// colours are not used.
CAPI_RESULT MODEL_ClipShadowPolygon(ModelObject*, const ModelPolygon* polygon) {
  MODEL_FlushBatch();
  float uv[3][2];
  TemplateUV(polygon, uv);
  ClipList list;
  StartList(&list, g_ShadowVertices, polygon->index, uv, kForward);
  if (!ClipAll(&list)) return CAPI_RESULT_OK;
  return DrawSurvivors(&list, g_ModelRender.shadowColour, kShadowLift, TRAM_NONE);
}

CAPI_RESULT MODEL_ClipTreeFace(ModelObject* model, const TreeFace* face) {
  ClipList list;
  StartList(&list, g_ClipVertices, face->index, face->uv, kReversed);
  if (!ClipAll(&list)) return CAPI_RESULT_OK;
  return DrawSurvivors(&list, face->colour[0], 0.0f, MODEL_TextureHandle(model, face->texture, 0));
}

CAPI_RESULT MODEL_DrawTreeFace(ModelObject* model, const TreeFace* face) {
  TLVertex t[3];
  for (int k = 0; k < 3; ++k) {
    int i = 2 - k;
    t[k] = TLVertex{};
    MODEL_ProjectClip(&g_ClipVertices[face->index[i]], &t[k]);
    t[k].colour = face->colour[0];
    t[k].u = face->uv[i][0];
    t[k].v = face->uv[i][1];
  }
  return g_ModelRast->drawTriangles(t, MODEL_TextureHandle(model, face->texture, 0), 1);
}

CAPI_RESULT MODEL_DrawTreeFaces(const TreeNode* node, float s, ModelObject* model, int clip) {
  if (s >= -kPlaneBand && s <= kPlaneBand) return CAPI_RESULT_OK;
  int32_t held = g_ModelRender.clipCount;
  for (const TreeFace* f = node->faces; f != nullptr; f = f->next) {
    // Only the first clipCount vertices are current, so a face naming a later one is passed over
    // rather than drawn from stale data.
    if (f->index[0] >= held || f->index[1] >= held || f->index[2] >= held) continue;
    CAPI_RESULT result;
    if (!clip) {
      result = MODEL_DrawTreeFace(model, f);
    } else {
      int32_t o0 = g_ClipVertices[f->index[0]].outcode, o1 = g_ClipVertices[f->index[1]].outcode,
              o2 = g_ClipVertices[f->index[2]].outcode;
      // Outcodes 4, 4 and 6 share bit 4, so the face lies wholly beyond the left plane. Outcodes
      // 4, 0 and 0 share none but are not all zero, so that face is clipped.
      if ((o0 & o1 & o2) != 0) continue;
      result = (o0 | o1 | o2) == 0 ? MODEL_DrawTreeFace(model, f) : MODEL_ClipTreeFace(model, f);
    }
    if (result != CAPI_RESULT_OK) return 1;
  }
  return CAPI_RESULT_OK;
}

// Recurses once per tree level and stops at null children. Any failure becomes 1 and is passed
// straight up without drawing the rest.
CAPI_RESULT MODEL_DrawTree(const TreeNode* node, ModelObject* model, const Vec3* eye, int clip) {
  if (node == nullptr) return CAPI_RESULT_OK;
  const float* p = node->plane;
  float s = p[0] * eye->x + p[1] * eye->y + p[2] * eye->z + p[3];
  const TreeNode* first = s > kPlaneBand ? node->back : node->front;
  const TreeNode* last = s > kPlaneBand ? node->front : node->back;
  if (MODEL_DrawTree(first, model, eye, clip) != 0) return 1;
  if (MODEL_DrawTreeFaces(node, s, model, clip) != 0) return 1;
  return MODEL_DrawTree(last, model, eye, clip) != 0 ? 1 : 0;
}

Vec3 MODEL_StadiumEye(const Mat4* world, const Vec3* eye) {
  if (world == nullptr) return *eye;
  const float* m = world->m;
  const float d[3] = {eye->x - m[12], eye->y - m[13], eye->z - m[14]};
  float out[3];
  for (int i = 0; i < 3; ++i) {
    const float* row = m + 4 * i;
    float length2 = row[0] * row[0] + row[1] * row[1] + row[2] * row[2];
    // Dividing by the squared length undoes both the turn and the scale: an axis (2, 0, 0) and an
    // offset of 6 along x give 12 / 4 = 3.
    out[i] = length2 > 0.0f ? (d[0] * row[0] + d[1] * row[1] + d[2] * row[2]) / length2 : 0.0f;
  }
  return Vec3{out[0], out[1], out[2]};
}

CAPI_RESULT MODEL_DrawStadiumTree(ModelObject* model) {
  Vec3 eye = MODEL_StadiumEye(model->world, &g_ModelRender.eye);
  // Must come before the walk, whose faces are drawn from the transformed vertices.
  MODEL_TransformVertices(model);
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  if (level->nodeCount > 0) MODEL_DrawTree(&level->nodes[0], model, &eye, 1);
  return CAPI_RESULT_OK;
}
