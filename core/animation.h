// Keyframe animations and the animation state of a figure model.
//
// An animation is a run of keys read from a keyframe file: each key holds a
// root position (model units, z up) and one rotation quaternion per part of
// the figure's skeleton. Key k sits at frame 53 * k; a model's current frame
// is in the same units. A model plays the animation in its current slot: the
// pose at its frame is evaluated into its bone matrices (once per change of
// slot or frame), and the root motion is read back in world feet to move the
// actors.
//
// Keyframe file (little-endian): 2 bytes unused, key count (u8), part count
// (u8), 4 bytes unused; then per key a 20-byte key record (8 bytes unused,
// root x, y, z as f32) followed by part count 16-byte part records (the
// rotation x, y, z, w as f32).
//
// Models here are headless records reached by EngineHandle (Anim_CreateModel);
// animations are reached by a 32-bit animation handle (ANIM_RegisterHandle),
// the handle the animation database hands out and OBJ_SetModelAnim takes.
#pragma once
#include <cstdint>

#include "core/capi.h"
#include "core/mathlib.h"

enum {
  ANIM_FRAMES_PER_KEY = 53,
  ANIM_MAX_BONES = 40,  // bone matrices of a model
  ANIM_MAX_PARTS = 39,  // the zero-filled matrix after the last part must fit
  ANIM_MAX_CHILDREN = 3,
  ANIM_MAX_HANDLES = 1024,  // animations registered at once
  ANIM_MAX_MODELS = 64,     // headless models alive at once
};

struct PartRotation {
  float x, y, z, w;
};

struct AnimationKey {
  int32_t frame;  // 53 * k for the k-th loaded key
  float x, y, z;  // root position, model units
  PartRotation* parts;  // part count rotations
};

struct Animation {
  int32_t keyCount;
  int32_t partCount;
  AnimationKey* keys;
};

// The part hierarchy a model poses: the parent, up to three children (a
// list ends at the first -1) and the pivot (the joint's position relative
// to its parent, model units) of every part. Part 0 is the root.
struct AnimSkeleton {
  int32_t partCount;  // 0 to ANIM_MAX_PARTS
  int32_t parent[ANIM_MAX_PARTS];
  int32_t children[ANIM_MAX_PARTS][ANIM_MAX_CHILDREN];
  Vec3 pivot[ANIM_MAX_PARTS];
};

// The animation state of a figure model.
struct AnimModel {
  Animation* slots[2];  // not owned; null when empty
  int32_t currentSlot;  // 0 or 1 (0 from creation)
  int32_t currentFrame;
  int32_t cachedSlot;   // slot and frame of the pose in bones; -1 forces
  int32_t cachedFrame;  // the next evaluation
  int32_t mirrored;       // 1 = drawn mirrored (also mirrors the root offset)
  int32_t rootMotionOff;  // non-zero keeps the root at x = y = 0
  AnimSkeleton skeleton;
  Mat4 bones[ANIM_MAX_BONES];  // row vectors, translation in the last row
};

// ---- Animations ----

// Allocates an animation and fills it from the file (ANIM_LoadFile): 0 and
// *out, or 1 on any failure with nothing created (*out then null).
int ANIM_Create(const char* fileName, Animation** out, int32_t startKey, int32_t endKey);
// Reads keys startKey .. endKey of the file into anim (-1: first / last).
// A start or end beyond the file's key count is reported in a message box
// ("_LoadAnimation") and the whole file is read instead. 0, or 7 when the
// file is missing, short or malformed (more than ANIM_MAX_PARTS parts, a
// range of no keys) or memory runs out; anim is then left empty. A file of
// another size than the header's key and part counts make, or a key read
// with a root position that is not finite or a rotation that is not a
// finite quaternion of length 0.5 to 2, is refused too, with the load error
// (core/load_error.h) naming the file and what is wrong.
CAPI_RESULT ANIM_LoadFile(const char* fileName, Animation* anim, int32_t startKey, int32_t endKey);
// Frees every key's parts, the keys and the record (null allowed): 0. Every
// headless model that held the animation in a slot gets the slot emptied.
CAPI_RESULT ANIM_Free(Animation* anim);
// Moves the root so the animation ends at the origin: mode 1 in x only,
// any other mode in x and y. 0.
CAPI_RESULT ANIM_NormaliseRoot(Animation* anim, int mode);
// The frame of the last key, 53 * (key count - 1); 0 for null or no keys.
int32_t ANIM_GetLength(const Animation* anim);

// ---- Animation handles ----

// A handle for the animation (never 0): the handle, or 0 when the table is
// full or anim is null. A stale handle (after release) finds nothing.
uint32_t ANIM_RegisterHandle(Animation* anim);
// The animation of a handle, null for 0, unknown or released handles.
Animation* ANIM_FromHandle(uint32_t handle);
void ANIM_ReleaseHandle(uint32_t handle);

// ---- Quaternions ----

// Normalised linear blend of a and b along the shorter arc into out (out
// may be a or b); a when the blend has length 0.
void QUAT_Blend(const PartRotation* a, const PartRotation* b, float t, PartRotation* out);
// The rotation rows of m from q; m's last column is (0, 0, 0, 1) and its
// translation row keeps its x, y, z.
void QUAT_ToMatrix(const PartRotation* q, Mat4* m);

// ---- Models ----

// Clears a model record: empty slots, slot 0, frame 0, cache -1, no
// skeleton, flags 0, identity bones.
void MODEL_Init(AnimModel* model);
// Copies the part hierarchy the pose is built on (null clears it); parts
// beyond ANIM_MAX_PARTS are dropped. Forces the next evaluation.
void MODEL_SetSkeleton(AnimModel* model, const AnimSkeleton* skeleton);
// Puts anim into slot (0 or 1) with the root-motion-off flag and forces
// the next evaluation: 0, or 1 for another slot (no change).
int MODEL_SetAnimation(AnimModel* model, Animation* anim, int slot, int rootMotionOff);
int MODEL_SetFrame(AnimModel* model, int32_t frame);
int MODEL_SetMirrored(AnimModel* model, int mirrored);
// Evaluates the current animation at the current frame into the bones,
// unless the bones already hold that slot and frame. A frame before the
// first key resets the model's frame to 0; one beyond the last key holds
// the last key. Nothing is evaluated without an animation with keys.
void MODEL_EvaluatePose(AnimModel* model);
// The root offset at the current frame in world feet into out[3]: x =
// -0.09 * root x (+0.09 mirrored), y = 0.09 * root z, z = 0.09 * root y;
// (0, 0, 0) with root motion off; out left unchanged without an animation.
// 0.
int MODEL_GetRootPosition(const AnimModel* model, float out[3]);
// The frame of the last key of the animation in the current slot
// (ANIM_GetLength), 0 for null or an empty slot.
int32_t MODEL_GetAnimLength(const AnimModel* model);
// Both at once, for the headless actor update: MODEL_GetRootPosition into
// out, and MODEL_GetAnimLength answered.
int32_t MODEL_GetRootAndLength(const AnimModel* model, float out[3]);

// ---- Headless model handles ----

// A new cleared model: its handle, or ENGINE_HANDLE_NONE (-1) when the pool
// is full or memory runs out. Model handles never collide with small
// handles of other engine records.
int32_t Anim_CreateModel();
// Frees the model of a handle (unknown handles are ignored).
void Anim_DestroyModel(int32_t handle);
// The model of a handle, null when the handle is not a live model.
AnimModel* Anim_GetModel(int32_t handle);
// Frees every model (tests, scene teardown).
void Anim_DestroyAllModels();
