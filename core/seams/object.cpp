// Headless scene objects: every operation accepts its arguments and changes
// nothing until the scene engine exists; the queries write neutral values.
// Figure models made by Anim_CreateModel are real records: their animation,
// frame and mirroring are kept and the queries answer from them.
#include "engine/api/object.h"

#include "core/animation.h"

int OBJ_Show(EngineHandle, int) { return 0; }
int OBJ_SetPosition(EngineHandle, const Vec3*) { return 0; }
int OBJ_SetOrientation(EngineHandle, const Vec3*, const Vec3*) { return 0; }
int OBJ_SetRotation(EngineHandle, float, float, float) { return 0; }
int OBJ_SetScale(EngineHandle, float) { return 0; }
int TEXSET_ApplyToModel(EngineHandle, TextureSet*) { return 0; }
int OBJ_ReplaceModelTexture(EngineHandle, int, int) { return 0; }
int OBJ_SetModelDetail(EngineHandle, int) { return 0; }

int OBJ_SetModelMirrored(EngineHandle model, int mirrored) {
  AnimModel* record = Anim_GetModel(model);
  if (record != nullptr) MODEL_SetMirrored(record, mirrored);
  return 0;
}

// An unknown animation handle empties the slot: the model then has no
// animation rather than a stale one.
int OBJ_SetModelAnim(EngineHandle model, uint32_t animation, int slot, int rootMotionOff) {
  AnimModel* record = Anim_GetModel(model);
  if (record == nullptr) return 0;
  return MODEL_SetAnimation(record, ANIM_FromHandle(animation), slot, rootMotionOff);
}

int OBJ_SetModelFrame(EngineHandle model, int32_t frame) {
  AnimModel* record = Anim_GetModel(model);
  if (record != nullptr) MODEL_SetFrame(record, frame);
  return 0;
}

int OBJ_GetModelAnimLength(EngineHandle model, int32_t* outFrame) {
  if (outFrame == nullptr) return 0;
  *outFrame = 0;
  const AnimModel* record = Anim_GetModel(model);
  if (record != nullptr && record->currentSlot >= 0 && record->currentSlot <= 1) {
    *outFrame = ANIM_GetLength(record->slots[record->currentSlot]);
  }
  return 0;
}

int OBJ_GetModelAnimPos(EngineHandle model, Vec3* out) {
  if (out == nullptr) return 0;
  float offset[3] = {0.0f, 0.0f, 0.0f};
  const AnimModel* record = Anim_GetModel(model);
  if (record != nullptr) MODEL_GetRootPosition(record, offset);
  *out = Vec3{offset[0], offset[1], offset[2]};
  return 0;
}

int OBJ_SetLineColour(EngineHandle, float, float, float, float) { return 0; }

int OBJ_DestroyHandle(QueueEntry*) { return 1; }
