// Scene objects addressed by handles: the game places, shows, dresses and
// poses the objects of the 3-D scene through these calls and never reads an
// engine record. Every operation answers a status word, 0 for success, which
// the game ignores. The scene engine installs its entry points with
// Object_Install when it starts.
//
// Until then, and in every headless game, the game's stand-ins answer
// (core/seams/object.cpp): every operation accepts its arguments, changes
// nothing and answers 0; the queries write their neutral values (frame 0,
// offset (0, 0, 0)) and every record may be released. The exceptions are the
// game's own figure models (core/animation.h, Anim_CreateModel), which time
// every actor's task and carry his root motion: the model calls below keep
// their animation, frame and mirroring and answer from them; on any other
// handle they change nothing, like the other calls.
#pragma once
#include <cstdint>

#include "core/list.h"
#include "core/mathlib.h"

// 32-bit handle of an engine record; ENGINE_HANDLE_NONE (-1) means none.
typedef int32_t EngineHandle;
enum : int32_t { ENGINE_HANDLE_NONE = -1 };

// A list of textures that dresses a model (uniforms, umpires); defined by the
// texture module of the scene engine.
struct TextureSet;

// Sets the visible flag (shown 0 or 1); an object already so is left alone.
int OBJ_Show(EngineHandle handle, int shown);
// Places the object in the field frame (feet).
int OBJ_SetPosition(EngineHandle handle, const Vec3* position);
// Orientation from a forward and an up vector.
int OBJ_SetOrientation(EngineHandle handle, const Vec3* forward, const Vec3* up);
// Rotation from three angles in radians.
int OBJ_SetRotation(EngineHandle handle, float a, float b, float c);
// Uniform scale.
int OBJ_SetScale(EngineHandle handle, float scale);
// Binds the set's textures to the model at all its detail levels.
int TEXSET_ApplyToModel(EngineHandle model, TextureSet* set);
// Every polygon of the model's four detail levels that shows oldTexture
// gets newTexture; 0.
int OBJ_ReplaceModelTexture(EngineHandle model, int oldTexture, int newTexture);
// Selects the detail level drawn (0 to 3); 1 and no change for a level
// outside 0 to 3 or one the model lacks, else 0.
int OBJ_SetModelDetail(EngineHandle model, int level);
// 1 draws the model mirrored (left and right exchanged), 0 normally.
int OBJ_SetModelMirrored(EngineHandle model, int mirrored);
// Puts the animation (an animation handle, e.g. of g_AnimDB) into the
// model's slot (0 or 1) and stores the root-motion-off flag.
int OBJ_SetModelAnim(EngineHandle model, uint32_t animation, int slot, int rootMotionOff);
// Sets the current animation frame (the key frame numbers of the animation).
int OBJ_SetModelFrame(EngineHandle model, int32_t frame);
// The frame number of the last key of the current animation in *outFrame;
// 0 when there is none (53 * (key count - 1) otherwise).
int OBJ_GetModelAnimLength(EngineHandle model, int32_t* outFrame);
// The animation's root offset at the current frame, in feet, in *out;
// x = -0.09 * root x (negated again while mirrored), y = 0.09 * root z,
// z = 0.09 * root y; (0, 0, 0) with root motion off or no animation.
int OBJ_GetModelAnimPos(EngineHandle model, Vec3* out);
// The colour of a line drawing, components 0 to 1.
int OBJ_SetLineColour(EngineHandle line, float red, float green, float blue, float alpha);
// Destroys one scene record (its first field a queue link, its second the
// class word: 0 camera, 1 object node, 2 view). Non-zero when the caller
// may release the record's block; headless, every record may be released.
int OBJ_DestroyHandle(QueueEntry* record);

// The scene engine's implementations. An entry left null keeps the stand-in.
// The game times its actors' tasks by the model calls and moves them by the
// root offset, so the scene's SetModelAnim, SetModelFrame, SetModelMirrored,
// GetModelAnimLength and GetModelAnimPos must answer the frame, the length
// and the root offset from the same keyframe data and rules as the stand-in
// (core/animation.h: ANIM_GetLength, MODEL_GetRootPosition); handed the
// handle of one of the game's own figure models (Anim_GetModel finds it),
// they work on that record as the stand-in does. A shown game then moves
// its actors as a headless one does.
struct ObjectOps {
  int (*Show)(EngineHandle handle, int shown);
  int (*SetPosition)(EngineHandle handle, const Vec3* position);
  int (*SetOrientation)(EngineHandle handle, const Vec3* forward, const Vec3* up);
  int (*SetRotation)(EngineHandle handle, float a, float b, float c);
  int (*SetScale)(EngineHandle handle, float scale);
  int (*ApplyTextureSet)(EngineHandle model, TextureSet* set);
  int (*ReplaceModelTexture)(EngineHandle model, int oldTexture, int newTexture);
  int (*SetModelDetail)(EngineHandle model, int level);
  int (*SetModelMirrored)(EngineHandle model, int mirrored);
  int (*SetModelAnim)(EngineHandle model, uint32_t animation, int slot, int rootMotionOff);
  int (*SetModelFrame)(EngineHandle model, int32_t frame);
  int (*GetModelAnimLength)(EngineHandle model, int32_t* outFrame);
  int (*GetModelAnimPos)(EngineHandle model, Vec3* out);
  int (*SetLineColour)(EngineHandle line, float red, float green, float blue, float alpha);
  int (*DestroyHandle)(QueueEntry* record);
};

// Installs the scene engine's table (null puts the stand-ins back). The
// table must outlive its installation.
void Object_Install(const ObjectOps* ops);
