// Scene objects as the game sees them, and their stand-ins: every operation
// accepts its arguments and changes nothing; the queries write neutral
// values. Figure models made by Anim_CreateModel are real records: their
// animation, frame and mirroring are kept and the queries answer from them.
//
// What the game waits on: an actor's task ends when his model's frame passes
// the animation's length, and his root motion is the model's root offset.
// Headless these answers come from the figure models here; with a scene
// installed in a shown game the scene answers, by the contract of
// engine/api/object.h from the same keyframe data, so that a shown game
// times and moves its actors as a headless one does.
#include "engine/api/object.h"

#include "core/animation.h"
#include "core/seams/seam.h"

namespace {
const ObjectOps* s_ops = nullptr;

// The one place that decides between the scene engine and the stand-in.
const ObjectOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void Object_Install(const ObjectOps* ops) { s_ops = ops; }

int OBJ_Show(EngineHandle handle, int shown) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->Show != nullptr) return o->Show(handle, shown);
  return 0;
}

int OBJ_SetPosition(EngineHandle handle, const Vec3* position) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetPosition != nullptr) return o->SetPosition(handle, position);
  return 0;
}

int OBJ_SetOrientation(EngineHandle handle, const Vec3* forward, const Vec3* up) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetOrientation != nullptr) return o->SetOrientation(handle, forward, up);
  return 0;
}

int OBJ_SetRotation(EngineHandle handle, float a, float b, float c) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetRotation != nullptr) return o->SetRotation(handle, a, b, c);
  return 0;
}

int OBJ_SetScale(EngineHandle handle, float scale) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetScale != nullptr) return o->SetScale(handle, scale);
  return 0;
}

int TEXSET_ApplyToModel(EngineHandle model, TextureSet* set) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->ApplyTextureSet != nullptr) return o->ApplyTextureSet(model, set);
  return 0;
}

int OBJ_ReplaceModelTexture(EngineHandle model, int oldTexture, int newTexture) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->ReplaceModelTexture != nullptr) return o->ReplaceModelTexture(model, oldTexture, newTexture);
  return 0;
}

int OBJ_SetModelDetail(EngineHandle model, int level) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetModelDetail != nullptr) return o->SetModelDetail(model, level);
  return 0;
}

int OBJ_SetModelMirrored(EngineHandle model, int mirrored) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetModelMirrored != nullptr) return o->SetModelMirrored(model, mirrored);
  AnimModel* record = Anim_GetModel(model);
  if (record != nullptr) MODEL_SetMirrored(record, mirrored);
  return 0;
}

// An unknown animation handle empties the slot: the model then has no
// animation rather than a stale one.
int OBJ_SetModelAnim(EngineHandle model, uint32_t animation, int slot, int rootMotionOff) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetModelAnim != nullptr) return o->SetModelAnim(model, animation, slot, rootMotionOff);
  AnimModel* record = Anim_GetModel(model);
  if (record == nullptr) return 0;
  return MODEL_SetAnimation(record, ANIM_FromHandle(animation), slot, rootMotionOff);
}

int OBJ_SetModelFrame(EngineHandle model, int32_t frame) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetModelFrame != nullptr) return o->SetModelFrame(model, frame);
  AnimModel* record = Anim_GetModel(model);
  if (record != nullptr) MODEL_SetFrame(record, frame);
  return 0;
}

int OBJ_GetModelAnimLength(EngineHandle model, int32_t* outFrame) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->GetModelAnimLength != nullptr) return o->GetModelAnimLength(model, outFrame);
  if (outFrame == nullptr) return 0;
  *outFrame = MODEL_GetAnimLength(Anim_GetModel(model));
  return 0;
}

int OBJ_GetModelAnimPos(EngineHandle model, Vec3* out) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->GetModelAnimPos != nullptr) return o->GetModelAnimPos(model, out);
  if (out == nullptr) return 0;
  float offset[3] = {0.0f, 0.0f, 0.0f};
  const AnimModel* record = Anim_GetModel(model);
  if (record != nullptr) MODEL_GetRootPosition(record, offset);
  *out = Vec3{offset[0], offset[1], offset[2]};
  return 0;
}

int OBJ_SetLineColour(EngineHandle line, float red, float green, float blue, float alpha) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->SetLineColour != nullptr) return o->SetLineColour(line, red, green, blue, alpha);
  return 0;
}

// Headless, no record belongs to a scene, so every one may be released.
int OBJ_DestroyHandle(QueueEntry* record) {
  const ObjectOps* o = Live();
  if (o != nullptr && o->DestroyHandle != nullptr) return o->DestroyHandle(record);
  return 1;
}
