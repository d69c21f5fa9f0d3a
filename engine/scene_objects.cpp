// The object interface over the handle table.
#include "engine/api/scene_objects.h"

#include <cstdlib>

#include "core/animation.h"
#include "engine/model_scene.h"
#include "engine/scene_camera.h"
#include "engine/scene_font.h"
#include "engine/scene_handles.h"
#include "engine/scene_models.h"
#include "engine/scene_render.h"
#include "engine/scene_sprites.h"
#include "engine/scene_tree.h"

namespace {
// These five lookups pair each handle kind with its record type. Handle_Get returns null for any
// other kind, and that test is what makes the cast from void* valid, so a record must be added
// under the kind its lookup names.
EngineScene* SceneOf(EngineHandle h) { return static_cast<EngineScene*>(Handle_Get(h, HANDLE_KIND_SCENE)); }
ObjectNode* NodeOf(EngineHandle h) { return static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE)); }
EngineCamera* CameraOf(EngineHandle h) { return static_cast<EngineCamera*>(Handle_Get(h, HANDLE_KIND_CAMERA)); }
EngineView* ViewOf(EngineHandle h) { return static_cast<EngineView*>(Handle_Get(h, HANDLE_KIND_VIEW)); }
Font* FontOf(EngineHandle h) { return static_cast<Font*>(Handle_Get(h, HANDLE_KIND_FONT)); }

// Null covers both a handle that is no live node and a node without a drawable, so the setters
// below answer 1 in either case.
Drawable* DrawableOf(EngineHandle h) {
  ObjectNode* node = NodeOf(h);
  return node != nullptr ? node->drawable : nullptr;
}

// The kind object of a leaf of that kind, null otherwise.
void* KindOf(EngineHandle h, int32_t kind) {
  Drawable* d = DrawableOf(h);
  return d != nullptr && d->kind == kind ? d->object : nullptr;
}

ModelObject* ModelOf(EngineHandle h) { return static_cast<ModelObject*>(KindOf(h, DRAWABLE_MODEL)); }

// The animation record a model call works on: the game's own figure
// models first, then the scene's model objects.
AnimModel* AnimOf(EngineHandle h) {
  // A hit here ends the search, so the mirroring, animation and frame calls work the same for both
  // sorts of model. ModelOf knows only the scene's own, which is why texture and detail calls
  // answer 1 for a handle that is not in the table.
  AnimModel* figure = Anim_GetModel(h);
  if (figure != nullptr) return figure;
  ModelObject* model = ModelOf(h);
  if (model == nullptr || SceneModel_Ops()->Anim == nullptr) return nullptr;
  return SceneModel_Ops()->Anim(model);
}

// Gives the node a handle; a full table undoes the node.
int Publish(ObjectNode* node, EngineHandle* out) {
  EngineHandle h = Handle_Add(HANDLE_KIND_NODE, node);
  if (h == ENGINE_HANDLE_NONE) {
    NODE_Destroy(node);
    return 7;
  }
  node->handle = h;
  *out = h;
  return 0;
}

// A new leaf under the parent group; the caller makes it its kind.
int NewLeaf(EngineHandle parent, int priority, int visible, ObjectNode** out) {
  ObjectNode* group = NodeOf(parent);
  if (group == nullptr || group->children == nullptr) return 1;
  return NODE_CreateLeaf(group->scene, group, visible, priority, out);
}

// Ends a creation: the leaf is published, or destroyed again on failure.
int FinishLeaf(ObjectNode* leaf, int status, EngineHandle* out) {
  if (status != 0) {
    NODE_Destroy(leaf);
    return status;
  }
  return Publish(leaf, out);
}

// ---- the calls the game makes through its seam ----

int Show(EngineHandle h, int shown) {
  ObjectNode* node = NodeOf(h);
  if (node == nullptr) return 1;
  NODE_SetVisible(node, shown);
  return 0;
}

int SetPosition(EngineHandle h, const Vec3* position) {
  Drawable* d = DrawableOf(h);
  if (d == nullptr || position == nullptr) return 1;
  DRAWABLE_SetPosition(d, position);
  return 0;
}

int SetOrientation(EngineHandle h, const Vec3* forward, const Vec3* up) {
  Drawable* d = DrawableOf(h);
  if (d == nullptr || forward == nullptr || up == nullptr) return 1;
  DRAWABLE_SetOrientation(d, forward, up);
  return 0;
}

int SetRotation(EngineHandle h, float a, float b, float c) {
  Drawable* d = DrawableOf(h);
  if (d == nullptr) return 1;
  DRAWABLE_Rotate(d, a, b, c);
  return 0;
}

int SetScale(EngineHandle h, float scale) {
  Drawable* d = DrawableOf(h);
  if (d == nullptr) return 1;
  DRAWABLE_SetScale(d, scale);
  return 0;
}

int ApplyTextureSet(EngineHandle h, TextureSet* set) {
  ModelObject* model = ModelOf(h);
  if (model == nullptr) return 1;
  // A model module without this entry counts as done, so the caller goes on with the model's
  // present textures. ReplaceModelTexture, OBJ_SetModelShadow and OBJ_ClearModelTextures treat a
  // missing entry the same way.
  return SceneModel_Ops()->ApplyTextureSet != nullptr ? SceneModel_Ops()->ApplyTextureSet(model, set) : 0;
}

int ReplaceModelTexture(EngineHandle h, int from, int to) {
  ModelObject* model = ModelOf(h);
  if (model == nullptr) return 1;
  return SceneModel_Ops()->ReplaceTexture != nullptr ? SceneModel_Ops()->ReplaceTexture(model, from, to) : 0;
}

int SetModelDetail(EngineHandle h, int level) {
  ModelObject* model = ModelOf(h);
  if (model == nullptr) return 1;
  // Here a missing entry is a failure, unlike the texture calls: the caller learns that the level
  // was not changed.
  return SceneModel_Ops()->SetDetail != nullptr ? SceneModel_Ops()->SetDetail(model, level) : 1;
}

int SetModelMirrored(EngineHandle h, int mirrored) {
  AnimModel* anim = AnimOf(h);
  if (anim == nullptr) return 1;
  return MODEL_SetMirrored(anim, mirrored);
}

int SetModelAnim(EngineHandle h, uint32_t animation, int slot, int rootMotionOff) {
  AnimModel* anim = AnimOf(h);
  if (anim == nullptr) return 1;
  return MODEL_SetAnimation(anim, ANIM_FromHandle(animation), slot, rootMotionOff);
}

int SetModelFrame(EngineHandle h, int32_t frame) {
  AnimModel* anim = AnimOf(h);
  if (anim == nullptr) return 1;
  return MODEL_SetFrame(anim, frame);
}

int GetModelAnimLength(EngineHandle h, int32_t* outFrame) {
  AnimModel* anim = AnimOf(h);
  if (anim == nullptr || outFrame == nullptr) return 1;
  *outFrame = 0;
  // Only slots 0 and 1 are read, so any other currentSlot would index past the pair. In that case
  // the length stays 0 and the call still succeeds: a model with no current animation is not an
  // error.
  if (anim->currentSlot >= 0 && anim->currentSlot <= 1) *outFrame = ANIM_GetLength(anim->slots[anim->currentSlot]);
  return 0;
}

int GetModelAnimPos(EngineHandle h, Vec3* out) {
  AnimModel* anim = AnimOf(h);
  if (anim == nullptr || out == nullptr) return 1;
  // Zeroed first, so the answer is the origin if the call leaves the array alone.
  float offset[3] = {0.0f, 0.0f, 0.0f};
  MODEL_GetRootPosition(anim, offset);
  *out = Vec3{offset[0], offset[1], offset[2]};
  return 0;
}

int SetLineColour(EngineHandle h, float red, float green, float blue, float alpha) {
  LineSet* lines = static_cast<LineSet*>(KindOf(h, DRAWABLE_LINES));
  if (lines == nullptr) return 1;
  Lines_SetColour(lines, red, green, blue, alpha);
  return 0;
}

// A record the game holds in one of its queues: when it is one of the
// scene's, the scene destroys and frees it (0: the caller must not free
// it); anything else is not the scene's and may be released (1).
int DestroyRecord(QueueEntry* record) {
  // The search compares addresses and does not read through the pointer, so records that belong to
  // other modules can be asked about too.
  EngineHandle h = Handle_OfRecord(record);
  if (h == ENGINE_HANDLE_NONE) return 1;
  // The status is dropped on purpose of the contract above: once the record is in the table it is
  // the scene's, and the caller must not free it even when the destroy is refused, as it is for a
  // scene's root.
  OBJ_DestroyAny(h);
  return 0;
}

// Object_Install is handed the address of this table, so it has static storage and outlives the
// install. An entry of ObjectOps that is not named here is null.
const ObjectOps kOps = {
    .Show = Show,
    .SetPosition = SetPosition,
    .SetOrientation = SetOrientation,
    .SetRotation = SetRotation,
    .SetScale = SetScale,
    .ApplyTextureSet = ApplyTextureSet,
    .ReplaceModelTexture = ReplaceModelTexture,
    .SetModelDetail = SetModelDetail,
    .SetModelMirrored = SetModelMirrored,
    .SetModelAnim = SetModelAnim,
    .SetModelFrame = SetModelFrame,
    .GetModelAnimLength = GetModelAnimLength,
    .GetModelAnimPos = GetModelAnimPos,
    .SetLineColour = SetLineColour,
    .DestroyHandle = DestroyRecord,
};
}  // namespace

void Scene_InstallObjectOps() {
  Object_Install(&kOps);
  Model_InstallSceneOps();
}

const ObjectOps* Scene_ObjectOps() { return &kOps; }

// A scene takes two slots, one for itself and one for its root group. With a single free slot left
// the scene gets it and the root gets ENGINE_HANDLE_NONE; both are then given back, the record is
// destroyed and the call answers 7.
int SCENE_Create(const Vec3* forward, const Vec3* up, int handedness, EngineHandle* out) {
  EngineScene* scene = nullptr;
  int status = Scene_CreateRecord(forward, up, handedness, &scene);
  if (status != 0) return status;
  EngineHandle h = Handle_Add(HANDLE_KIND_SCENE, scene);
  EngineHandle root = Handle_Add(HANDLE_KIND_NODE, scene->root);
  if (h == ENGINE_HANDLE_NONE || root == ENGINE_HANDLE_NONE) {
    // One of the two may be ENGINE_HANDLE_NONE. Handle_Remove ignores it, since -1 fails the
    // lookup, so no test is needed here.
    Handle_Remove(h);
    Handle_Remove(root);
    Scene_DestroyRecord(scene);
    return 7;
  }
  scene->handle = h;
  scene->root->handle = root;
  *out = h;
  return 0;
}

int SCENE_Destroy(EngineHandle h) {
  EngineScene* scene = SceneOf(h);
  return scene != nullptr ? Scene_DestroyRecord(scene) : 1;
}

int SCENE_Update(EngineHandle h) {
  EngineScene* scene = SceneOf(h);
  return scene != nullptr ? Scene_UpdateRecord(scene) : 1;
}

int SCENE_Render(EngineHandle h) {
  EngineScene* scene = SceneOf(h);
  return scene != nullptr ? Scene_RenderRecord(scene) : 1;
}

// The root's handle serves as a parent for the leaf creators, which do not accept
// ENGINE_HANDLE_NONE. OBJ_Destroy and OBJ_SetParent refuse it as the object to act on.
int SCENE_GetRoot(EngineHandle h, EngineHandle* out) {
  EngineScene* scene = SceneOf(h);
  if (scene == nullptr) return 1;
  *out = scene->root->handle;
  return 0;
}

int OBJ_CreateGroup(EngineHandle sceneHandle, EngineHandle parent, int priority, int sorted, int reserved, int visible,
                    EngineHandle* out) {
  EngineScene* scene = SceneOf(sceneHandle);
  if (scene == nullptr) return 1;
  // No parent means the scene's root. The leaf creators have no such default, because they learn
  // the scene from the parent.
  ObjectNode* group = parent == ENGINE_HANDLE_NONE ? scene->root : NodeOf(parent);
  // The parent must be a group of this same scene; otherwise the new node would hang in one
  // scene's tree and name another as its own.
  if (group == nullptr || group->children == nullptr || group->scene != scene) return 1;
  ObjectNode* node = nullptr;
  int status = NODE_CreateGroup(scene, group, visible, priority, sorted, reserved, &node);
  if (status != 0) return status;
  return Publish(node, out);
}

int OBJ_CreateModel(const char* fileName, int loadTextures, EngineHandle parent, int priority, int visible,
                    EngineHandle* out) {
  // Tested before the leaf is made, so there is nothing to undo when no model module is installed.
  if (SceneModel_Ops()->Create == nullptr) return 1;
  ObjectNode* leaf = nullptr;
  int status = NewLeaf(parent, priority, visible, &leaf);
  if (status != 0) return status;
  ModelObject* model = nullptr;
  // The leaf has to exist first, because the model is created with its drawable as owner. Kind and
  // object are set only on success: after a failure the leaf is destroyed without ever pointing at
  // a model that was not made.
  status = SceneModel_Ops()->Create(fileName, leaf->drawable, loadTextures, &model);
  if (status == 0) {
    leaf->drawable->kind = DRAWABLE_MODEL;
    leaf->drawable->object = model;
  }
  return FinishLeaf(leaf, status, out);
}

int OBJ_CreateText(const char* string, float x, float y, EngineHandle fontHandle, EngineHandle parent, int priority,
                   int visible, EngineHandle* out) {
  // The font is looked up before the leaf is made, so a wrong font handle leaves the tree as it
  // was.
  Font* font = FontOf(fontHandle);
  if (font == nullptr) return 1;
  ObjectNode* leaf = nullptr;
  int status = NewLeaf(parent, priority, visible, &leaf);
  if (status != 0) return status;
  return FinishLeaf(leaf, Text_Create(leaf->drawable, string, x, y, font), out);
}

int OBJ_CreateLines(const float* points, int32_t count, const Vec3* position, int32_t mode, EngineHandle parent,
                    int priority, int visible, EngineHandle* out) {
  // An empty set is allowed: count 0 passes even with null points. A negative count, or a positive
  // one without points, is refused before a leaf exists.
  if (count < 0 || (count > 0 && points == nullptr)) return 1;
  ObjectNode* leaf = nullptr;
  int status = NewLeaf(parent, priority, visible, &leaf);
  if (status != 0) return status;
  return FinishLeaf(leaf, Lines_Create(leaf->drawable, points, count, position, mode), out);
}

int OBJ_CreateDust(const float corners[16], const Vec3* position, EngineHandle parent, int priority, int visible,
                   EngineHandle* out) {
  if (corners == nullptr) return 1;
  ObjectNode* leaf = nullptr;
  int status = NewLeaf(parent, priority, visible, &leaf);
  if (status != 0) return status;
  return FinishLeaf(leaf, Dust_Create(leaf->drawable, corners, position), out);
}

int OBJ_CreateSprite(const char* imageName, EngineHandle parent, int priority, int visible, int32_t rect[4],
                     EngineHandle* out) {
  ObjectNode* leaf = nullptr;
  int status = NewLeaf(parent, priority, visible, &leaf);
  if (status != 0) return status;
  // The rectangle goes through a local array, so the caller's is written only when the sprite was
  // made, and a caller that does not want it may pass null. It is already filled if the handle
  // table then turns out to be full and the call answers 7.
  int32_t got[4] = {0, 0, 0, 0};
  status = Sprite_Create(leaf->drawable, imageName, got);
  if (status == 0 && rect != nullptr) {
    for (int i = 0; i < 4; ++i) rect[i] = got[i];
  }
  return FinishLeaf(leaf, status, out);
}

// Any node handle gets through the lookup, whatever the parameter is called; NODE_Clone decides
// what it can copy. The copy has a handle of its own and must be destroyed separately.
int OBJ_Clone(EngineHandle sprite, EngineHandle* out) {
  ObjectNode* node = NodeOf(sprite);
  if (node == nullptr) return 1;
  ObjectNode* copy = nullptr;
  int status = NODE_Clone(node, &copy);
  if (status != 0) return status;
  return Publish(copy, out);
}

int OBJ_SetParent(EngineHandle object, EngineHandle parent) {
  ObjectNode* node = NodeOf(object);
  ObjectNode* group = NodeOf(parent);
  // A node without a parent is a scene's root and cannot be moved, and the new parent has to be a
  // group.
  if (node == nullptr || group == nullptr || group->children == nullptr || node->parent == nullptr) return 1;
  if (group->scene != node->scene) return 1;
  // A group may not go under itself or its own descendants.
  for (ObjectNode* up = group; up != nullptr; up = up->parent) {
    if (up == node) return 1;
  }
  // All checks come before this point, so the node cannot be left without a parent by a refusal
  // halfway. Moving a node to the parent it already has also takes it out and adds it again, so
  // its place among its siblings is chosen afresh.
  NODE_RemoveChild(node->parent, node);
  NODE_AddChild(group, node);
  return 0;
}

int OBJ_Destroy(EngineHandle object) {
  ObjectNode* node = NodeOf(object);
  // A scene's root goes only with its scene.
  if (node == nullptr || node->parent == nullptr) return 1;
  return NODE_Destroy(node);
}

// Picks the destroy call from the handle's kind. Scenes and fonts are not covered and answer 1, as
// a stale handle does; they end through SCENE_Destroy and FONT_Release.
int OBJ_DestroyAny(EngineHandle h) {
  switch (Handle_Kind(h)) {
    case HANDLE_KIND_NODE:
      return OBJ_Destroy(h);
    case HANDLE_KIND_CAMERA:
      return CAMERA_Destroy(h);
    case HANDLE_KIND_VIEW:
      return VIEW_Destroy(h);
    default:
      return 1;
  }
}

int OBJ_GetPosition(EngineHandle object, Vec3* out) {
  Drawable* d = DrawableOf(object);
  if (d == nullptr || out == nullptr) return 1;
  *out = d->transform->position;
  return 0;
}

int OBJ_SetScreenPos(EngineHandle object, float x, float y) {
  Drawable* d = DrawableOf(object);
  if (d == nullptr) return 1;
  // The position setter takes a whole vector, so the present z is passed back in and only x and y
  // change.
  Vec3 at = {x, y, d->transform->position.z};
  DRAWABLE_SetPosition(d, &at);
  return 0;
}

int OBJ_GetOrientation(EngineHandle object, Vec3* forward, Vec3* up) {
  Drawable* d = DrawableOf(object);
  if (d == nullptr || forward == nullptr || up == nullptr) return 1;
  *forward = d->transform->forward;
  *up = d->transform->up;
  return 0;
}

// Only stores the flag. DRAWABLE_Draw reads it together with the colour at the next draw, so the
// two can be set in either order. A node without a drawable answers 1; the group call below goes
// through the node instead.
int OBJ_EnableAlpha(EngineHandle object, int on) {
  Drawable* d = DrawableOf(object);
  if (d == nullptr) return 1;
  d->alphaOn = on;
  return 0;
}

// The colour is kept while alpha is off and has no effect until OBJ_EnableAlpha turns it on.
int OBJ_SetAlphaColour(EngineHandle object, float red, float green, float blue, float alpha) {
  Drawable* d = DrawableOf(object);
  if (d == nullptr) return 1;
  const float colour[4] = {red, green, blue, alpha};
  for (int i = 0; i < 4; ++i) d->alpha[i] = colour[i];
  return 0;
}

int OBJ_GroupEnableAlpha(EngineHandle object, int on) {
  ObjectNode* node = NodeOf(object);
  return node != nullptr ? NODE_EnableAlpha(node, on) : 1;
}

int OBJ_GroupSetAlphaColour(EngineHandle object, float red, float green, float blue, float alpha) {
  ObjectNode* node = NodeOf(object);
  const float colour[4] = {red, green, blue, alpha};
  return node != nullptr ? NODE_SetAlphaColour(node, colour) : 1;
}

// ApplyZMode acts on the stored mode at draw time: -1 and 0 turn the depth buffer off, 1 selects
// the normal mode and 2 the fill mode.
int OBJ_SetZMode(EngineHandle object, int mode) {
  ObjectNode* node = NodeOf(object);
  return node != nullptr ? NODE_SetZMode(node, mode) : 1;
}

int OBJ_SetText(EngineHandle h, const char* string) {
  TextObject* text = static_cast<TextObject*>(KindOf(h, DRAWABLE_TEXT));
  if (text == nullptr) return 1;
  Text_SetString(text, string);
  return 0;
}

// This is the text's own colour, a separate field from the drawable's alpha colour that
// OBJ_SetAlphaColour sets.
int OBJ_SetTextColour(EngineHandle h, float red, float green, float blue, float alpha) {
  TextObject* text = static_cast<TextObject*>(KindOf(h, DRAWABLE_TEXT));
  if (text == nullptr) return 1;
  const float colour[4] = {red, green, blue, alpha};
  for (int i = 0; i < 4; ++i) text->colour[i] = colour[i];
  return 0;
}

int OBJ_GetTextRect(EngineHandle h, float out[4]) {
  TextObject* text = static_cast<TextObject*>(KindOf(h, DRAWABLE_TEXT));
  if (text == nullptr || out == nullptr) return 1;
  // The width is measured again on each call and stored, so it fits the present string; the height
  // is read as it stands. The result is a corner and a size, not two corners: a text at (10, 20),
  // 50 wide and 12 high, gives 10, 20, 50, 12.
  text->width = Text_Width(text);
  out[0] = text->x;
  out[1] = text->y;
  out[2] = text->width;
  out[3] = text->height;
  return 0;
}

int OBJ_SetSpriteRect(EngineHandle h, const int32_t rect[4]) {
  Sprite* sprite = static_cast<Sprite*>(KindOf(h, DRAWABLE_SPRITE));
  if (sprite == nullptr || rect == nullptr) return 1;
  Sprite_SetRect(sprite, rect);
  return 0;
}

int OBJ_SetSpriteRotation(EngineHandle h, float degrees) {
  Sprite* sprite = static_cast<Sprite*>(KindOf(h, DRAWABLE_SPRITE));
  if (sprite == nullptr) return 1;
  Sprite_SetRotation(sprite, degrees);
  return 0;
}

int OBJ_LoadModelDetail(EngineHandle h, const char* fileName, int level) {
  ModelObject* model = ModelOf(h);
  // Without the entry no detail file can be loaded, so the call fails instead of passing as done.
  if (model == nullptr || SceneModel_Ops()->LoadDetail == nullptr) return 1;
  return SceneModel_Ops()->LoadDetail(model, fileName, level);
}

int OBJ_SetModelShadow(EngineHandle h, int on) {
  ModelObject* model = ModelOf(h);
  if (model == nullptr) return 1;
  return SceneModel_Ops()->SetShadow != nullptr ? SceneModel_Ops()->SetShadow(model, on) : 0;
}

int OBJ_ClearModelTextures(EngineHandle h) {
  ModelObject* model = ModelOf(h);
  if (model == nullptr) return 1;
  return SceneModel_Ops()->ClearTextures != nullptr ? SceneModel_Ops()->ClearTextures(model) : 0;
}

// Takes no scene: the camera and view are those of the last SceneModel_BeginView, whichever scene
// was drawn. When the model module has no projection of its own, the call answers 1 until a camera
// and view have been prepared. On success out holds screen x and y with z/w as depth; on failure
// it is left alone.
int OBJ_ProjectPoint(const Vec3* point, Vec3* out) {
  if (point == nullptr || out == nullptr) return 1;
  TLVertex v;
  int status = SceneModel_ProjectVertex(point, &v);
  if (status != 0) return status;
  *out = Vec3{v.x, v.y, v.z};
  return 0;
}

int CAMERA_Create(EngineHandle sceneHandle, float horizontalFov, float verticalFov, float nearDistance,
                  float farDistance, int rollFree, EngineHandle* out) {
  EngineScene* scene = SceneOf(sceneHandle);
  if (scene == nullptr) return 1;
  EngineCamera* camera = nullptr;
  int status = Camera_Create(scene, horizontalFov, verticalFov, nearDistance, farDistance, rollFree, &camera);
  if (status != 0) return status;
  camera->handle = Handle_Add(HANDLE_KIND_CAMERA, camera);
  // The camera cannot be reached by the game without a handle, so it is destroyed again.
  // VIEW_Create undoes its view in the same way.
  if (camera->handle == ENGINE_HANDLE_NONE) {
    Camera_Destroy(camera);
    return 7;
  }
  *out = camera->handle;
  return 0;
}

int CAMERA_Destroy(EngineHandle h) {
  EngineCamera* camera = CameraOf(h);
  return camera != nullptr ? Camera_Destroy(camera) : 1;
}

int CAMERA_SetPosition(EngineHandle h, const Vec3* position) {
  EngineCamera* camera = CameraOf(h);
  if (camera == nullptr || position == nullptr) return 1;
  Camera_SetPosition(camera, position);
  return 0;
}

int CAMERA_SetFov(EngineHandle h, float horizontal, float vertical) {
  EngineCamera* camera = CameraOf(h);
  if (camera == nullptr) return 1;
  Camera_SetFov(camera, horizontal, vertical);
  return 0;
}

int CAMERA_SetOrientation(EngineHandle h, const Vec3* forward, const Vec3* up) {
  EngineCamera* camera = CameraOf(h);
  if (camera == nullptr || forward == nullptr || up == nullptr) return 1;
  Camera_SetOrientation(camera, forward, up);
  return 0;
}

int CAMERA_LookAt(EngineHandle h, const Vec3* point) {
  EngineCamera* camera = CameraOf(h);
  if (camera == nullptr || point == nullptr) return 1;
  Camera_LookAt(camera, point);
  return 0;
}

int VIEW_Create(EngineHandle sceneHandle, const int32_t rect[4], EngineHandle* out) {
  EngineScene* scene = SceneOf(sceneHandle);
  if (scene == nullptr || rect == nullptr) return 1;
  EngineView* view = nullptr;
  // The four numbers go on in the order given, here and in VIEW_SetRect, so both calls read a
  // rectangle the same way.
  int status = View_Create(scene, rect[0], rect[1], rect[2], rect[3], &view);
  if (status != 0) return status;
  view->handle = Handle_Add(HANDLE_KIND_VIEW, view);
  if (view->handle == ENGINE_HANDLE_NONE) {
    View_Destroy(view);
    return 7;
  }
  *out = view->handle;
  return 0;
}

int VIEW_Destroy(EngineHandle h) {
  EngineView* view = ViewOf(h);
  return view != nullptr ? View_Destroy(view) : 1;
}

int VIEW_SetRect(EngineHandle h, const int32_t rect[4]) {
  EngineView* view = ViewOf(h);
  if (view == nullptr || rect == nullptr) return 1;
  View_SetRect(view, rect[0], rect[1], rect[2], rect[3]);
  return 0;
}

// Unlike the other creators, this one clears the result first: after a failed load the caller
// holds ENGINE_HANDLE_NONE, which every lookup turns into null, and not an old value.
int FONT_Load(const char* fileName, EngineHandle* out) {
  *out = ENGINE_HANDLE_NONE;
  Font* font = nullptr;
  int status = Font_Load(fileName, &font);
  if (status != 0) return status;
  font->handle = Handle_Add(HANDLE_KIND_FONT, font);
  if (font->handle == ENGINE_HANDLE_NONE) {
    Font_Release(font);
    return 7;
  }
  *out = font->handle;
  return 0;
}

int FONT_Release(EngineHandle h) {
  Font* font = FontOf(h);
  if (font == nullptr) return 1;
  // The handle ends before the record is released, so it cannot lead to a font that is being
  // freed. It is gone whatever status the release returns, and a second call with it answers 1.
  Handle_Remove(h);
  return Font_Release(font);
}
