// Scene objects addressed by handles: the game code places, shows and poses
// the objects of the 3-D scene through these calls and never reads an engine
// record. Every operation answers a status word, 0 for success, which the
// game code ignores.
//
// Until the scene engine exists the program runs headless: every operation
// accepts its arguments, changes nothing and answers 0; the queries write
// their neutral values (frame 0, offset (0, 0, 0)). The exceptions are the
// headless figure models of engine/animation.h (Anim_CreateModel): the
// model calls below keep their animation, frame and mirroring and answer
// from them; on any other handle they change nothing as before.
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
