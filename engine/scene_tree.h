// The retained scene: per scene one tree of object nodes under an unsorted
// root group, with the scene's cameras and views beside it. Leaves hold one
// drawable each (a model, text, line set, dust cloud or sprite); groups
// hold children, visited in insertion order or, for sorted groups, by draw
// priority and camera distance. A change marks the changed node and its
// ancestors, so an update recomputes only what changed.
#pragma once
#include <cstdint>

#include "core/list.h"
#include "engine/scene_transform.h"

struct EngineScene;
struct ObjectNode;

// An intrusive queue through the records' first word.
struct SceneQueue {
  QueueEntry* head;
  QueueEntry* tail;
};
void SceneQueue_Append(SceneQueue* queue, QueueEntry* entry);
void SceneQueue_Remove(SceneQueue* queue, QueueEntry* entry);

enum DrawableKind : int32_t {
  DRAWABLE_NONE = -1,
  DRAWABLE_MODEL = 0,
  DRAWABLE_TEXT = 1,
  DRAWABLE_LINES = 2,
  DRAWABLE_DUST = 3,
  DRAWABLE_SPRITE = 4,
};

// 1 depth test and write, 2 depth fill, 0 or -1 no depth.
enum DrawZMode : int32_t { ZMODE_OFF = 0, ZMODE_NORMAL = 1, ZMODE_FILL = 2 };

struct ChildList {
  SceneQueue queue;
  ObjectNode* sortRoot;  // rebuilt on every update of the group
  int32_t sorted;
  int32_t reserved;
};

struct Drawable {
  int32_t kind;
  void* object;  // owned: ModelObject, TextObject, LineSet, DustCloud, Sprite
  int32_t alphaOn;
  float alpha[4];
  int32_t zMode;
  Transform* transform;
  Mat4 world;
  ObjectNode* owner;
};

enum : int32_t { WALK_ON_PATH = 1, WALK_VISITED = 2, WALK_LOWER_ENTERED = 4 };

struct ObjectNode {
  QueueEntry link;
  int32_t classWord;  // 1
  ChildList* children;
  Drawable* drawable;
  EngineScene* scene;
  ObjectNode* parent;
  ObjectNode* sortParent;
  ObjectNode* sortLeft;
  ObjectNode* sortRight;
  int32_t visible;
  int32_t dirty;
  int32_t priority;
  float distance;
  int32_t walkFlags;
  int32_t handle;  // the node's handle, -1 none
  int32_t doomed;  // destroyed during a walk, freed after it
  ObjectNode* doomedNext;
};

struct EngineScene {
  Transform frame;
  ObjectNode* root;
  SceneQueue cameras;  // EngineCamera, the first one draws
  SceneQueue views;    // EngineView, the first one is drawn
  int32_t handle;
  int32_t walking;          // non-zero while the scene is being drawn
  ObjectNode* doomed;       // nodes destroyed while walking, freed after it
};

int Scene_CreateRecord(const Vec3* forward, const Vec3* up, int handedness, EngineScene** out);
int Scene_DestroyRecord(EngineScene* scene);

int NODE_CreateLeaf(EngineScene* scene, ObjectNode* parent, int visible, int priority, ObjectNode** out);
int NODE_CreateGroup(EngineScene* scene, ObjectNode* parent, int visible, int priority, int sorted,
                     int reserved, ObjectNode** out);
// A copy of a sprite leaf under the same parent: 0 with *out; 1 for others.
int NODE_Clone(ObjectNode* node, ObjectNode** out);
// Destroys the node, everything below it and its drawable. While its scene
// is being drawn the node is unlinked at once and freed after the walk.
int NODE_Destroy(ObjectNode* node);
int NODE_Update(ObjectNode* node);
void NODE_SetVisible(ObjectNode* node, int visible);
void NODE_AddChild(ObjectNode* group, ObjectNode* node);
void NODE_RemoveChild(ObjectNode* group, ObjectNode* node);
void NODE_MarkDirtyUp(ObjectNode* node);
void NODE_MarkDirtyDown(ObjectNode* node);
int NODE_SetZMode(ObjectNode* node, int mode);
int NODE_EnableAlpha(ObjectNode* node, int on);
int NODE_SetAlphaColour(ObjectNode* node, const float colour[4]);
// Frees the nodes destroyed during a walk of the scene.
void NODE_FreeDoomed(EngineScene* scene);

// The visiting order of a group's children: the first and then the next
// child (null at the end). Sorted groups walk their sort tree without a
// stack, descending (back to front) under a non-zero order word.
ObjectNode* NODE_FirstChild(ObjectNode* group);
ObjectNode* NODE_NextChild(ObjectNode* group, ObjectNode* child);

int DRAWABLE_Create(ObjectNode* owner, Drawable** out);
int DRAWABLE_Destroy(Drawable* drawable);
int DRAWABLE_Update(Drawable* drawable);
// Transform setters: each marks the owner and its ancestors for update.
void DRAWABLE_SetPosition(Drawable* drawable, const Vec3* position);
void DRAWABLE_SetOrientation(Drawable* drawable, const Vec3* forward, const Vec3* up);
void DRAWABLE_Rotate(Drawable* drawable, float a, float b, float c);
void DRAWABLE_SetScale(Drawable* drawable, float scale);
