/*
 * Carries a model's vertices into clip space, then projects its triangles to the screen and hands
 * them to the rasteriser in runs that share a texture. MODEL_TransformVertices has to run first
 * for each model: it fills the shared clip arrays, counts and light that the emit functions read,
 * from matrices the caller has put into g_ModelRender. Model and shadow triangles go through one
 * open batch, and the last run is drawn only when MODEL_FlushBatch is called.
 */
#include "engine/model_pipeline.h"

#include <cmath>
#include <cstring>

#include "engine/model_texture.h"

ModelRenderState g_ModelRender;
// Indexed like the level's own vertices and overwritten by the next model, so a model's polygons
// have to be emitted before another is transformed.
ClipVertex g_ClipVertices[MODEL_MAX_VERTICES];
ClipVertex g_ShadowVertices[MODEL_MAX_VERTICES];
const ModelRastCalls* g_ModelRast = nullptr;

namespace {

TLVertex s_shadowTriangles[MODEL_MAX_SHADOW_TRIANGLES * 3];

// The light's horizontal direction (Lx, 0, Lz) before normalising.
constexpr float kLightX = -0.2f;
constexpr float kLightZ = -0.3f;

const Mat4& WorldOf(const ModelObject* model) { return model->world != nullptr ? *model->world : g_Mat4Identity; }

// The upper-left 3x3 of m, transposed.
Mat3 Transposed3(const Mat4* m) {
  Mat3 t;
  // Row 0, column 1 of m lands in row 1, column 0. The translation is left out, since a direction
  // has no position; for a pure rotation the transpose is also the inverse.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t.m[j * 3 + i] = m->m[i * 4 + j];
  return t;
}

Vec3 Normalised(Vec3 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A zero vector is returned unchanged, as dividing by its length would give NaN.
  if (len > 0.0f) {
    v.x /= len;
    v.y /= len;
    v.z /= len;
  }
  return v;
}

// The light carried into the space of m by m's transpose.
Vec3 LightInto(const Mat4* m) {
  // (-0.2, 0, -0.3) becomes about (-0.555, 0, -0.832). Normalising again after the transform
  // removes any scale in m, which LitColour would otherwise take for brightness.
  Vec3 horizontal = Normalised(Vec3{kLightX, 0.0f, kLightZ});
  Mat3 t = Transposed3(m);
  Vec3 out;
  Mat3_TransformVec(&t, &horizontal, &out);
  return Normalised(out);
}

// Row 0 negated: the mirror matrix diag(-1, 1, 1, 1) times m.
Mat4 Mirrored(const Mat4& m) {
  Mat4 out = m;
  // Vertices multiply as rows, so row 0 is what x is scaled by: negating it flips x before the
  // rest of m applies.
  for (int j = 0; j < 4; ++j) out.m[j] = -out.m[j];
  return out;
}

// Vertices first .. first + count - 1 by m into out, with their outcodes.
// Each output lane is its own multiply-add chain over the matrix columns,
// which the compiler packs into vector instructions; this one loop is the
// transform of every processor.
void TransformRange(const float (*__restrict in)[4], int32_t first, int32_t count, const Mat4* m,
                    ClipVertex* __restrict out) {
  const float* __restrict k = m->m;
  for (int32_t i = first; i < first + count; ++i) {
    const float x = in[i][0], y = in[i][1], z = in[i][2];
    float c[4];
    // w is taken as 1 without reading in[i][3], hence the bare k[12 + j] for the translation.
    for (int j = 0; j < 4; ++j) c[j] = x * k[j] + y * k[4 + j] + z * k[8 + j] + k[12 + j];
    ClipVertex* v = &out[i];
    v->x = c[0];
    v->y = c[1];
    v->z = c[2];
    v->w = c[3];
    v->outcode = MODEL_Outcode(c[0], c[1], c[3], OUT_BOTTOM | OUT_LEFT | OUT_RIGHT | OUT_TOP);
  }
}

// Vertices past the limit are not transformed; MODEL_PolygonFits tells whether a polygon uses one.
int32_t Bounded(int32_t count) { return count < MODEL_MAX_VERTICES ? count : MODEL_MAX_VERTICES; }

// A group's range cut to the vertices the clip arrays hold.
void GroupRange(const ModelGroup* g, int32_t held, int32_t* first, int32_t* count) {
  *first = g->firstVertex;
  *count = g->vertexCount;
  if (*first < 0 || *first >= held || *count <= 0) {
    *count = 0;
    return;
  }
  // Subtracting avoids the overflow first + count could have. With 100 held, a range of 20 from 90
  // is cut to 10.
  if (*count > held - *first) *count = held - *first;
}

const Mat4 kZero = {};

// A group past the bone array gets the zero matrix, so nothing is read beyond the last bone.
const Mat4* Bone(const ModelObject* model, int32_t g) {
  return g < ANIM_MAX_BONES ? &model->anim.bones[g] : &kZero;
}

// Needs the bones MODEL_EvaluatePose has just written. Each group is moved by its own bone and
// then by a matrix common to the figure; the mirror goes into both world and v, so light, body and
// shadow flip together.
void SkinVertices(ModelObject* model) {
  ModelRenderState* s = &g_ModelRender;
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  bool mirrored = model->anim.mirrored == 1;
  Mat4 world = mirrored ? Mirrored(WorldOf(model)) : WorldOf(model);
  s->lighting = g_ModelOptions.modelShading == 2;
  if (s->lighting) {
    Mat4 b;
    // One light serves the whole figure, taken into the space of bone 0.
    Mat4_Multiply(&model->anim.bones[0], &world, &b);
    s->light = LightInto(&b);
  }
  Mat4 v = mirrored ? Mirrored(s->object) : s->object;
  s->clipCount = Bounded(level->vertexCount);
  for (int32_t g = 0; g < level->groupCount; ++g) {
    int32_t first, count;
    GroupRange(&level->groups[g], s->clipCount, &first, &count);
    if (count == 0) continue;
    Mat4 m;
    Mat4_MultiplyB(Bone(model, g), &v, &m);
    TransformRange(level->vertices, first, count, &m, g_ClipVertices);
  }
  // Reset before the early return, or the count of the previous model's shadow would remain.
  s->shadowCount = 0;
  if (model->shadow != 1 || !MODEL_LevelLoaded(model, s->shadowLevel)) return;
  const ModelDetailLevel* shadow = &model->levels[s->shadowLevel];
  Mat4 toGround;
  Mat4 tmp;
  Mat4_MultiplyB(&world, &s->shadowProjection, &tmp);
  Mat4_MultiplyB(&tmp, &s->viewProjection, &toGround);
  s->shadowCount = Bounded(shadow->vertexCount);
  // The shadow may come from another level than the body but uses the same bones by group number,
  // so both levels have to number their parts alike.
  for (int32_t g = 0; g < shadow->groupCount; ++g) {
    int32_t first, count;
    GroupRange(&shadow->groups[g], s->shadowCount, &first, &count);
    if (count == 0) continue;
    Mat4 m;
    Mat4_MultiplyB(Bone(model, g), &toGround, &m);
    TransformRange(shadow->vertices, first, count, &m, g_ShadowVertices);
  }
}

bool NextInRun(const TextureBatch* b, const PolygonTemplate* t) {
  // Corners lie three to a triangle in one array, so a run of 2 goes on only at first + 6. A
  // skipped polygon leaves a gap and ends the run.
  return b->first + 3 * b->count == &t->corner[0];
}

uint32_t LitColour(const Vec3* light, const float* n) {
  float d = light->x * n[0] + light->y * n[1] + light->z * n[2];
  // Away from the light (or no number at all): 160; normals longer than
  // one stop at white.
  uint32_t c = 160u;
  if (d > 0.0f) c = d >= 1.0f ? 255u : 160u + static_cast<uint32_t>(95.0f * d);
  // The multiplications copy the grey level into red, green and blue: d = 0.5 gives 160 + 47 =
  // 207, colour 0xFFCFCFCF.
  return 0xFF000000u | c * 0x10000u | c * 0x100u | c;
}

}  // namespace

// The visible range is 0..w on both axes, not -w..w. With w = 4, x = 5 sets OUT_RIGHT and x = 4
// sets nothing; -0.0 counts as outside because the sign bit is tested. Near and far are not
// checked.
int32_t MODEL_Outcode(float x, float y, float w, int32_t mask) {
  int32_t code = 0;
  if (std::signbit(y)) code |= OUT_BOTTOM;
  if (std::signbit(x)) code |= OUT_LEFT;
  if (std::signbit(w - x)) code |= OUT_RIGHT;
  if (std::signbit(w - y)) code |= OUT_TOP;
  return code & mask;
}

void MODEL_TransformVertices(ModelObject* model) {
  ModelRenderState* s = &g_ModelRender;
  AnimModel* anim = &model->anim;
  // Without an animation in the current slot the model is rigid: one matrix moves all vertices, no
  // shadow is made, and only the ball is lit.
  if (anim->slots[anim->currentSlot] != nullptr) {
    MODEL_EvaluatePose(anim);
    SkinVertices(model);
    return;
  }
  s->lighting = model->ball == 1 && g_ModelOptions.modelShading == 2;
  if (s->lighting) s->light = LightInto(&WorldOf(model));
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  s->clipCount = Bounded(level->vertexCount);
  s->shadowCount = 0;
  TransformRange(level->vertices, 0, s->clipCount, &s->object, g_ClipVertices);
}

int MODEL_PolygonFits(const ModelPolygon* polygon, int32_t count) {
  return polygon->index[0] < count && polygon->index[1] < count && polygon->index[2] < count;
}

TramHandle MODEL_TextureHandle(const ModelObject* model, int32_t index, int mirrorRemap) {
  if (index < 0) return TRAM_NONE;
  int32_t mapped = index;
  if (mirrorRemap) {
    if (index == MirrorTexturePairs[0][0]) mapped = MirrorTexturePairs[0][1];
    else if (index == MirrorTexturePairs[1][0]) mapped = MirrorTexturePairs[1][1];
    else if (index == MirrorTexturePairs[2][0]) mapped = MirrorTexturePairs[2][1];
    // Backs are stored as back s, its mirror, back s + 1, ...: back s's
    // mirror sits as far from pair 3's mirror as back s from back 0.
    else if (index >= MirrorTexturePairs[3][0]) mapped = MirrorTexturePairs[3][1] + (index - MirrorTexturePairs[3][0]);
    // A list too short for the mirrored texture falls back to the unmirrored one.
    if (mapped >= model->textureCount || mapped < 0) mapped = index;
  }
  if (model->textures == nullptr || mapped >= model->textureCount) return TRAM_NONE;
  return TexList_Handle(model->textures[mapped]);
}

// Maps 0..w to ox..ox + sx: x = 2, w = 4, sx = 640, ox = 0 gives 320. w must not be 0, or rhw is
// infinite.
void MODEL_ProjectClip(const ClipVertex* v, TLVertex* t) {
  const ModelRenderState* s = &g_ModelRender;
  float rhw = 1.0f / v->w;
  t->x = v->x * rhw * s->sx + s->ox;
  t->y = v->y * rhw * s->sy + s->oy;
  t->z = v->z * rhw;
  t->rhw = rhw;
}

void MODEL_FlushBatch() {
  TextureBatch* b = &g_ModelRender.batch;
  if (b->first != nullptr && b->count > 0 && g_ModelRast != nullptr)
    g_ModelRast->drawTriangles(b->first, b->handle, b->count);
  // Cleared even when nothing could be drawn, so without a rasteriser the pending triangles are
  // dropped.
  b->first = nullptr;
  b->count = 0;
  b->handle = TRAM_NONE;
}

// Screen positions are written into the polygon's own template and the batch only points there.
// Emitting the same polygon again, or freeing its level, before a flush would change what the
// pending run draws.
CAPI_RESULT MODEL_EmitPolygon(ModelObject* model, ModelPolygon* polygon) {
  ModelRenderState* s = &g_ModelRender;
  PolygonTemplate* t = polygon->tmpl;
  for (int k = 0; k < 3; ++k) {
    TLVertex* c = &t->corner[k];
    MODEL_ProjectClip(&g_ClipVertices[polygon->index[k]], c);
    // Overwrites the colour in the template; unlit drawing keeps whatever colour is there.
    if (s->lighting) c->colour = LitColour(&s->light, polygon->normal[k]);
  }
  TramHandle handle = MODEL_TextureHandle(model, polygon->texture, model->anim.mirrored == 1);
  TextureBatch* b = &s->batch;
  if (b->first != nullptr && b->handle == handle && NextInRun(b, t)) {
    ++b->count;
    return CAPI_RESULT_OK;
  }
  MODEL_FlushBatch();
  b->first = &t->corner[0];
  b->count = 1;
  b->handle = handle;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_EmitShadowPolygon(const ModelPolygon* polygon) {
  ModelRenderState* s = &g_ModelRender;
  TextureBatch* b = &s->batch;
  // A full buffer is drawn and filled again from its start.
  if (b->first != nullptr && b->count >= MODEL_MAX_SHADOW_TRIANGLES) MODEL_FlushBatch();
  // True after a flush and when a textured run is open; that run is drawn before the buffer takes
  // over the batch.
  if (b->first != s_shadowTriangles) {
    MODEL_FlushBatch();
    b->first = s_shadowTriangles;
    b->count = 0;
    b->handle = TRAM_NONE;
  }
  TLVertex* out = &s_shadowTriangles[b->count * 3];
  for (int k = 0; k < 3; ++k) {
    // The buffer is reused, so specular and u, v would otherwise keep old values.
    std::memset(&out[k], 0, sizeof out[k]);
    MODEL_ProjectClip(&g_ShadowVertices[polygon->index[k]], &out[k]);
    // The shadow is flattened onto the ground; the small offset keeps its depth from equalling the
    // ground's.
    out[k].z -= 0.00005f;
    out[k].colour = s->shadowColour;
  }
  ++b->count;
  return CAPI_RESULT_OK;
}
