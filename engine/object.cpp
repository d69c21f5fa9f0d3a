// Headless scene objects: every operation accepts its arguments and changes
// nothing until the scene engine exists; the queries write neutral values.
#include "engine/object.h"

// The handle is not examined, so a result of 0 does not show that it names an object.
int OBJ_Show(EngineHandle, int) { return 0; }
int OBJ_SetPosition(EngineHandle, const Vec3*) { return 0; }
int OBJ_SetOrientation(EngineHandle, const Vec3*, const Vec3*) { return 0; }
int OBJ_SetRotation(EngineHandle, float, float, float) { return 0; }
int OBJ_SetScale(EngineHandle, float) { return 0; }
int TEXSET_ApplyToModel(EngineHandle, TextureSet*) { return 0; }
int OBJ_ReplaceModelTexture(EngineHandle, int, int) { return 0; }
int OBJ_SetModelDetail(EngineHandle, int) { return 0; }
int OBJ_SetModelMirrored(EngineHandle, int) { return 0; }
int OBJ_SetModelAnim(EngineHandle, uint32_t, int, int) { return 0; }
int OBJ_SetModelFrame(EngineHandle, int32_t) { return 0; }

// The length is written as 0, so a caller that passed a pointer does not go on with an unset
// value; null is accepted.
int OBJ_GetModelAnimLength(EngineHandle, int32_t* outFrame) {
  if (outFrame != nullptr) *outFrame = 0;
  return 0;
}

int OBJ_GetModelAnimPos(EngineHandle, Vec3* out) {
  if (out != nullptr) *out = Vec3{0.0f, 0.0f, 0.0f};
  return 0;
}

int OBJ_SetLineColour(EngineHandle, float, float, float, float) { return 0; }

// Returns 1 where the other operations return 0, and leaves the entry untouched: nothing is
// unlinked or freed here.
int OBJ_DestroyHandle(QueueEntry*) { return 1; }
