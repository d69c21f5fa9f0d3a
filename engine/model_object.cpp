/*
 * Creates, configures, measures and frees model objects. MODEL_Create picks the reader by file
 * extension and hands the object back only once reading has succeeded; MODEL_Destroy takes down a
 * whole chain. Most setters just store state that drawing reads later, but a change to the current
 * level also has to pass through MODEL_SyncSkeleton, so that the animation state has the hierarchy
 * and pivots of the level being drawn.
 */
#include "engine/model_object.h"

#include <cstring>
#include <strings.h>

#include "engine/model_mdl.h"
#include "engine/model_std.h"
#include "engine/model_texture.h"

namespace {

constexpr float kFloatMax = 3.4028235e38f;

// The length test keeps n - 4 from wrapping around on a short name. ext has to be four characters
// long, dot included; case is ignored, so "A.MDL" matches ".mdl".
bool HasExtension(const char* fileName, const char* ext) {
  size_t n = std::strlen(fileName);
  return n >= 4 && strcasecmp(fileName + n - 4, ext) == 0;
}

// Runs after the reader, when the chain is complete: every object gets the owner, while a ball
// flag set during reading survives only on the head.
void FinishCreate(ModelObject* model, Drawable* owner) {
  for (ModelObject* g = model; g != nullptr; g = g->next) {
    g->owner = owner;
    g->anim.mirrored = 0;
    g->shadow = 0;
    if (g != model) g->ball = 0;
  }
}

// A NaN coordinate fails both comparisons and leaves the bounds as they were.
void Box_Take(float lo[3], float hi[3], float x, float y, float z) {
  const float p[3] = {x, y, z};
  for (int a = 0; a < 3; ++a) {
    if (p[a] < lo[a]) lo[a] = p[a];
    if (p[a] > hi[a]) hi[a] = p[a];
  }
}

void Box_SetCorners(ModelObject* model, const float lo[3], const float hi[3]) {
  // The bits of i choose the side on each axis: corner 5 (binary 101) is high x, low y, high z.
  for (int i = 0; i < MODEL_BOX_CORNERS; ++i) {
    model->box[i][0] = (i & 1) ? hi[0] : lo[0];
    model->box[i][1] = (i & 2) ? hi[1] : lo[1];
    model->box[i][2] = (i & 4) ? hi[2] : lo[2];
    model->box[i][3] = 1.0f;
  }
}

}  // namespace

void MODEL_Clear(ModelObject* model) {
  std::memset(model, 0, sizeof *model);
  // Has to follow the memset, which would wipe whatever it sets in the animation state.
  MODEL_Init(&model->anim);
}

// The polygons' tmpl pointers lead into templates, so these arrays have to go together. Zeroing
// the record makes the level count as not loaded and keeps a second call from freeing the same
// blocks again.
void MODEL_FreeLevel(ModelDetailLevel* level) {
  Mem_Free(level->vertices);
  Mem_Free(level->templates);
  Mem_Free(level->polygons);
  Mem_Free(level->groups);
  Mem_Free(level->faces);
  Mem_Free(level->nodes);
  Mem_Free(level->materials);
  std::memset(level, 0, sizeof *level);
}

int MODEL_LevelLoaded(const ModelObject* model, int level) {
  return level >= 0 && level < MODEL_LEVELS && model->levels[level].vertices != nullptr;
}

namespace {
// polygonCount sizes three arrays of which a level may hold only some (a tree has faces), so each
// array is counted by its own pointer and not by the count alone.
int64_t LevelBytes(const ModelDetailLevel& l) {
  int64_t bytes = 0;
  if (l.vertices != nullptr) bytes += (int64_t)l.vertexCount * (int64_t)sizeof *l.vertices;
  if (l.templates != nullptr) bytes += (int64_t)l.polygonCount * (int64_t)sizeof *l.templates;
  if (l.polygons != nullptr) bytes += (int64_t)l.polygonCount * (int64_t)sizeof *l.polygons;
  if (l.faces != nullptr) bytes += (int64_t)l.polygonCount * (int64_t)sizeof *l.faces;
  if (l.groups != nullptr) bytes += (int64_t)l.groupCount * (int64_t)sizeof *l.groups;
  if (l.nodes != nullptr) bytes += (int64_t)l.nodeCount * (int64_t)sizeof *l.nodes;
  if (l.materials != nullptr) bytes += (int64_t)l.materialCount * (int64_t)sizeof *l.materials;
  return bytes;
}
}  // namespace

int64_t MODEL_CountBytes(const ModelObject* model) {
  int64_t bytes = 0;
  for (const ModelObject* g = model; g != nullptr; g = g->next) {
    bytes += (int64_t)sizeof *g;
    for (const ModelDetailLevel& level : g->levels) bytes += LevelBytes(level);
  }
  return bytes;
}

CAPI_RESULT MODEL_CreateEmpty(Drawable* owner, ModelObject** out) {
  ModelObject* model = nullptr;
  if (Mem_Alloc(sizeof *model, reinterpret_cast<void**>(&model)) != 0) return CAPI_RESULT_GENERAL;
  MODEL_Clear(model);
  FinishCreate(model, owner);
  *out = model;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_Create(const char* fileName, Drawable* owner, int loadTextures, ModelObject** out) {
  if (fileName == nullptr || out == nullptr) return 1;
  bool mdl = HasExtension(fileName, ".mdl");
  bool std = HasExtension(fileName, ".std");
  if (!mdl && !std) return 1;
  ModelObject* model = nullptr;
  if (Mem_Alloc(sizeof *model, reinterpret_cast<void**>(&model)) != 0) return CAPI_RESULT_GENERAL;
  // Has to come before the reader: when reading fails, MODEL_Destroy follows the level pointers,
  // the chain and the texture list, which must be null or valid by then. loadTextures reaches only
  // the ".mdl" reader.
  MODEL_Clear(model);
  CAPI_RESULT status = mdl ? MDL_Load(fileName, model, loadTextures, 0) : STD_Load(fileName, model, 1);
  if (status != CAPI_RESULT_OK) {
    MODEL_Destroy(model);
    return status;
  }
  FinishCreate(model, owner);
  *out = model;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_Destroy(ModelObject* model) {
  // Taken from the head up front, because the loop frees the head first and the list is needed
  // after the last group is gone.
  TextureSlot** textures = model != nullptr ? model->textures : nullptr;
  int32_t count = model != nullptr ? model->textureCount : 0;
  while (model != nullptr) {
    ModelObject* next = model->next;
    for (ModelDetailLevel& level : model->levels) MODEL_FreeLevel(&level);
    Mem_Free(model);
    model = next;
  }
  TexList_Free(textures, count);
  return CAPI_RESULT_OK;
}

void MODEL_SyncSkeleton(ModelObject* model) {
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  AnimSkeleton sk{};
  // A level without groups gives a skeleton of zero parts.
  int32_t parts = level->groups != nullptr ? level->groupCount : 0;
  if (parts > ANIM_MAX_PARTS) parts = ANIM_MAX_PARTS;
  sk.partCount = parts;
  for (int32_t p = 0; p < parts; ++p) {
    const ModelGroup* g = &level->groups[p];
    sk.parent[p] = g->parent;
    // A child cut off by the part limit becomes -1, "none". With parts at 40, child 42 turns into
    // -1 and child 39 stays.
    for (int c = 0; c < ANIM_MAX_CHILDREN; ++c) sk.children[p][c] = g->children[c] < parts ? g->children[c] : -1;
    sk.pivot[p] = Vec3{g->values[9], g->values[10], g->values[11]};
  }
  MODEL_SetSkeleton(&model->anim, &sk);
}

CAPI_RESULT MODEL_LoadDetailLevel(ModelObject* model, const char* fileName, int level) {
  if (model == nullptr || level < 0 || level >= MODEL_LEVELS) return 1;
  // The old level goes before the new file is opened, so a failed read does not bring it back.
  MODEL_FreeLevel(&model->levels[level]);
  CAPI_RESULT status = MDL_Load(fileName, model, 0, level);
  if (status != CAPI_RESULT_OK) MODEL_FreeLevel(&model->levels[level]);
  // Done after a failure too: the level is then empty and the skeleton drops to zero parts instead
  // of describing freed groups.
  if (level == model->currentLevel) MODEL_SyncSkeleton(model);
  return status;
}

CAPI_RESULT MODEL_SetDetail(ModelObject* model, int level) {
  if (model == nullptr || !MODEL_LevelLoaded(model, level)) return 1;
  model->currentLevel = level;
  MODEL_SyncSkeleton(model);
  // No slot has the number -1, so the pose cached for the previous level's hierarchy stops
  // counting as current.
  model->anim.cachedSlot = -1;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_SetAnimation(ModelObject* model, Animation* anim, int slot, int rootMotionOff) {
  if (model == nullptr || slot < 0 || slot > 1) return 1;
  // The animation is borrowed: MODEL_Destroy does not free it. Null empties the slot, and an empty
  // current slot makes MODEL_TransformVertices treat the model as rigid.
  model->anim.slots[slot] = anim;
  // Ten below the current slot can never equal it (slot 1 gives -9), which marks the cached pose
  // stale.
  model->anim.cachedSlot = model->anim.currentSlot - 10;
  model->anim.rootMotionOff = rootMotionOff;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_SetFrame(ModelObject* model, int32_t frame) {
  if (model == nullptr) return 1;
  model->anim.currentFrame = frame;
  return CAPI_RESULT_OK;
}

// The pipeline compares the flag with exactly 1; another nonzero value draws unmirrored.
CAPI_RESULT MODEL_SetMirrored(ModelObject* model, int mirrored) {
  if (model == nullptr) return 1;
  model->anim.mirrored = mirrored;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_SetShadow(ModelObject* model, int shadow) {
  if (model == nullptr) return 1;
  model->shadow = shadow;
  return CAPI_RESULT_OK;
}

CAPI_RESULT MODEL_ReplaceTexture(ModelObject* model, int32_t from, int32_t to) {
  if (model == nullptr) return 1;
  for (ModelDetailLevel& level : model->levels) {
    if (level.vertices == nullptr) continue;
    // Calls build on each other: 1 to 2 followed by 2 to 3 leaves both groups of polygons at 3, so
    // swapping two textures takes a third, unused index.
    for (int32_t i = 0; i < level.polygonCount; ++i)
      if (level.polygons[i].texture == from) level.polygons[i].texture = to;
  }
  return CAPI_RESULT_OK;
}

void MODEL_ComputeBox(ModelObject* model) {
  const ModelDetailLevel* level = &model->levels[model->currentLevel];
  // Starts inside out so that the first point sets both bounds. With no groups and no vertices the
  // box stays inverted.
  float lo[3] = {kFloatMax, kFloatMax, kFloatMax};
  float hi[3] = {-kFloatMax, -kFloatMax, -kFloatMax};
  if (level->groups != nullptr) {
    for (int32_t g = level->groupCount >= 2 ? 1 : 0; g < level->groupCount; ++g) {
      const float* v = level->groups[g].values;
      Box_Take(lo, hi, v[9], v[10], v[11]);
    }
  }
  if (level->vertices != nullptr) {
    for (int32_t i = 0; i < level->vertexCount; ++i) {
      const float* v = level->vertices[i];
      Box_Take(lo, hi, v[0], v[1], v[2]);
    }
  }
  Box_SetCorners(model, lo, hi);
}

void MODEL_SetFigureBox(ModelObject* model) {
  const float lo[3] = {-100.0f, -100.0f, -5.0f};
  const float hi[3] = {100.0f, 100.0f, 90.0f};
  Box_SetCorners(model, lo, hi);
}
