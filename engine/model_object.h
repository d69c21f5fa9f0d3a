// Model objects: the geometry behind a drawable of kind model (a player, an
// umpire, the ball, a marker, the sky, a stadium).
//
// An object holds up to four detail levels of triangles (level 0 the most
// detailed), the model's texture list, a box in model space, an optional
// chain of further groups (a stadium is one chain, one object per group of
// its file, every group sharing the head's texture list and drawable) and
// the animation state of a figure: two animation slots, the current frame,
// the slot and frame of the pose last evaluated and the bone matrices of up
// to 40 parts (kept in an AnimModel, core/animation.h, whose part hierarchy
// comes from the current level's groups).
//
// Models are authored z-up; the drawable that owns one turns it into the
// world. The renderer reads the owner's world matrix through `world` (null
// draws in model space).
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"
#include "core/animation.h"
#include "core/capi.h"
#include "core/mathlib.h"

// The texture layer's record of one loaded texture; its first word is the
// back-end's TramHandle.
struct TextureSlot;
// The scene's drawable that places a model.
struct Drawable;

enum {
  MODEL_LEVELS = 4,
  MODEL_NAME_CHARS = 8,
  MODEL_MATERIAL_CHARS = 32,
  MODEL_BOX_CORNERS = 8,
  MODEL_GROUP_FLOATS = 12,  // nine unused, then the pivot x, y, z
  MODEL_GROUP_MESH = 0,
  MODEL_GROUP_TREE = 1,
};

// The three corners of one triangle as the back-end draws them: colour,
// specular and u, v from the file; x, y, z and rhw written on every
// unclipped draw, the colour by lighting.
struct PolygonTemplate {
  TLVertex corner[3];
};

struct ModelPolygon {
  int32_t index[3];  // into the level's vertices; the reverse of the file's order
  int32_t spare;
  PolygonTemplate* tmpl;  // polygon k's template is template k
  float normal[3][3];     // corner normals, for lighting
  int32_t cornerCount;    // always 3
  int32_t texture;        // into the model's texture list (a material before a set is applied), -1 none
};

// One part of a figure: a contiguous range of the level's vertices.
struct ModelGroup {
  int32_t firstVertex;
  int32_t vertexCount;
  float values[MODEL_GROUP_FLOATS];  // the last three: the pivot relative to the parent
  int32_t parent;
  int32_t children[3];  // -1 where there is none
};

struct TreeFace {
  int32_t index[3];
  uint32_t colour[3];  // the renderer uses the first
  float uv[3][2];
  int32_t texture;  // -1 untextured
  int32_t flags;
  TreeFace* next;    // the next face of the node's list
  TreeFace* second;  // carried, not drawn
};

struct TreeNode {
  TreeNode* front;
  TreeNode* back;
  TreeFace* faces;
  TreeFace* second;  // carried, not drawn
  float plane[4];    // nx, ny, nz, d: p is in front when n . p + d > 0
};

struct MaterialName {
  char name[MODEL_MATERIAL_CHARS];
};

// A level is loaded when its vertex array is non-null.
struct ModelDetailLevel {
  float (*vertices)[4];  // x, y, z, w = 1
  PolygonTemplate* templates;
  ModelPolygon* polygons;
  ModelGroup* groups;
  TreeNode* nodes;  // the first is the root
  TreeFace* faces;
  MaterialName* materials;
  int32_t vertexCount;
  int32_t polygonCount;  // the face count for a tree
  int32_t groupCount;
  int32_t spare;
  int32_t nodeCount;
  int32_t materialCount;
};

struct ModelObject {
  Drawable* owner;
  const Mat4* world;  // the owner's world matrix; null is the identity
  ModelDetailLevel levels[MODEL_LEVELS];
  int32_t currentLevel;
  TextureSlot** textures;  // shared by every group of a chain
  int32_t textureCount;
  int32_t textureLoadOption;  // always 0
  float box[MODEL_BOX_CORNERS][4];  // corner i: max x by bit 0, max y by bit 1, max z by bit 2
  char name[MODEL_NAME_CHARS];      // a stadium group's name, not NUL-terminated
  ModelObject* next;                // the next group of a stadium chain
  int32_t groupType;                // MODEL_GROUP_MESH or MODEL_GROUP_TREE
  int32_t shadow;
  int32_t ball;  // read from a file named exactly "ball.mdl"
  // Slots, current slot and frame, the cached pose, the mirrored and
  // root-motion-off flags and the bone matrices.
  AnimModel anim;
};

// Allocates an object and reads it: ".mdl" (any case) level 0 with
// loadTextures, ".std" the stadium chain with its textures. 0 and *out; 7
// out of memory; 1 for another extension; a reader's status (the object is
// freed, *out unchanged).
CAPI_RESULT MODEL_Create(const char* fileName, Drawable* owner, int loadTextures, ModelObject** out);
// A cleared object without geometry (the dust clouds fill level 0): 0 or 7.
CAPI_RESULT MODEL_CreateEmpty(Drawable* owner, ModelObject** out);
// Frees the whole chain and releases the shared textures once. 0.
CAPI_RESULT MODEL_Destroy(ModelObject* model);
// Clears an object as created: no chain, empty slots, cached pose -1, level
// 0, no textures, flags 0, every level empty (nothing is freed).
void MODEL_Clear(ModelObject* model);
// Frees one level's arrays and clears it.
void MODEL_FreeLevel(ModelDetailLevel* level);
// Reads another level from a ".mdl" without textures: 0, or the reader's
// status with the level left empty.
CAPI_RESULT MODEL_LoadDetailLevel(ModelObject* model, const char* fileName, int level);
// Makes a loaded level current: 0, or 1 for a level outside 0..3 or not
// loaded (no change).
CAPI_RESULT MODEL_SetDetail(ModelObject* model, int level);
CAPI_RESULT MODEL_SetAnimation(ModelObject* model, Animation* anim, int slot, int rootMotionOff);
CAPI_RESULT MODEL_SetFrame(ModelObject* model, int32_t frame);
CAPI_RESULT MODEL_SetMirrored(ModelObject* model, int mirrored);
CAPI_RESULT MODEL_SetShadow(ModelObject* model, int shadow);
// Every polygon of every loaded level with texture from gets to. 0.
CAPI_RESULT MODEL_ReplaceTexture(ModelObject* model, int32_t from, int32_t to);
// The box of the current level's group pivots (group 0 left out when there
// are two or more) and vertices.
void MODEL_ComputeBox(ModelObject* model);
// The fixed box of a standing figure: x, y -100..100, z -5..90.
void MODEL_SetFigureBox(ModelObject* model);
// The part hierarchy the pose is built on, from the current level's groups.
void MODEL_SyncSkeleton(ModelObject* model);
// 1 when the level (0..3) has its vertices.
int MODEL_LevelLoaded(const ModelObject* model, int level);
// The bytes the object holds: its record and every loaded level's arrays,
// for each object of a stadium chain (the shared textures not included).
int64_t MODEL_CountBytes(const ModelObject* model);
