// The data kit's figure animations: every animation the actor tasks name,
// made procedurally on the one skeleton (datakit/skeleton_kit.h), and the
// writer of the animation list "Art/Animations/RawAnimDB.vr" with the
// keyframe files it names.
//
// Timing. A key is written every 53 frames and the game advances an
// animation by 1000 frames per second at rate 1, so a key stands for 53 ms;
// an animation of n keys lasts 53 (n - 1) ms. The poses are sampled from
// smooth curves through designed beats, so a key moment (a pitch's or a
// throw's release, a swing's contact) falls where the game expects it even
// between two keys: AnimKit_EventTime tells when.
//
// Locomotion. The runs, jogs and walks cycle, and the task machine moves the
// actor itself; their tasks switch the root motion off, but the keys still
// carry it so the feet keep pace: one cycle carries the root exactly the
// stride the actor covers in that time at the speed below (a planted foot
// does not slide).
//   run:  10 key intervals (0.530 s) and 12.985 ft at 24.5 ft/s, the middle
//         of the runners' speeds of the default tuning (22 to 27 ft/s); a
//         runner covers 90 ft in about 6.9 cycles. The fielders' run task
//         plays it at rate 26 / 24.5 for the fielders' middle speed.
//   jog:  12 intervals (0.636 s) and 7.632 ft at 12 ft/s.
//   walk: 14 intervals (0.742 s) and 4.452 ft at 6 ft/s.
//
// Files. The animations are packed, family by family, into keyframe files
// of at most 255 keys; every file ends with one spare key so that each
// animation can be named by the loader's start-key rule (a start key s >= 1
// skips s - 1 keys): the animation at keys a .. a + n - 1 of its file is
// listed with start 0 and end n when a is 0, else with start a + 1 and end
// a + n + 1. Names beginning "BSTPUP" (the batter stepping into the box) are
// normalised by the loader to end at the anchor sideways, "PDSGST" (the
// runner diving back to his base) to end at the anchor; no other name begins
// with either of those or with "PBTMND".
#pragma once
#include <cstdint>

#include "datakit/skeleton_kit.h"

enum {
  ANIMKIT_MAX_KEYS = 255,     // keys of one keyframe file (an 8-bit count)
  ANIMKIT_NAME_CHARS = 72,    // names and file names, terminator included
  ANIMKIT_MAX_ANIMATIONS = 256,
};

constexpr float ANIMKIT_SECONDS_PER_KEY = 0.053f;
constexpr float ANIMKIT_RUNNER_SPEED = 24.5f;   // ft/s, the run's stride speed
constexpr float ANIMKIT_FIELDER_SPEED = 26.0f;  // ft/s, the fielders' middle speed
constexpr float ANIMKIT_JOG_SPEED = 12.0f;      // ft/s, the jog task's speed
constexpr float ANIMKIT_WALK_SPEED = 6.0f;      // ft/s, the walk task's speed

// One key as the engine reads it: root position in model units and one
// rotation quaternion (x, y, z, w) per part, in part order. The engine
// multiplies row vectors (p' = p x M), so each quaternion is the inverse of
// the part's rotation into its parent's frame.
struct AnimKitKey {
  float root[3];
  float rot[SKEL_PART_COUNT][4];
};

// Where an animation lands in the files and how the list names it.
struct AnimKitListEntry {
  char name[ANIMKIT_NAME_CHARS];
  char fileName[ANIMKIT_NAME_CHARS];  // relative to "Art/Animations"
  int32_t startKey;                   // as written in the list
  int32_t endKey;
  int32_t firstFileKey;  // the animation's first key in its file (from 0)
  int32_t keyCount;
};

// The catalogue: every animation, in list order (index 0 is the neutral
// stand that a task without a known animation falls back to).
int AnimKit_Count();
const char* AnimKit_Name(int index);  // null outside the catalogue
int AnimKit_Find(const char* name);   // -1 when unknown
int AnimKit_KeyCount(int index);      // 0 outside the catalogue
// Seconds from the start (at rate 1) to the animation's key moment: the
// release of a pitch, a pickoff or a throw, a swing's contact, a catch; -1
// when it has none.
float AnimKit_EventTime(int index);
// 1 when the animation is a cycle: its last key repeats its first, but for
// the root's travel.
int AnimKit_IsCycle(int index);

// Builds the keys of one animation into out (maxKeys room): the key count,
// or 0 for an unknown index or too little room. The same keys every time.
int AnimKit_BuildKeys(int index, AnimKitKey* out, int maxKeys);

// How far a planted ankle (its target on the ground) misses its target in
// the worst key of an animation, ft: near 0 when the feet stay where they
// are put, larger when a pose asks a leg to reach further than it can.
float AnimKit_PlantedFootError(int index);

// The joints of a key in model units as the engine composes them (row
// vectors, each part's pivot turned by its parents, the root at the key's
// root position).
void AnimKit_JointPositions(const AnimKitKey* key, float out[SKEL_PART_COUNT][3]);

// How the catalogue is packed into keyframe files, in list order: the
// number of entries (AnimKit_Count), or 0 when out is too small.
int AnimKit_PlanList(AnimKitListEntry* out, int maxEntries);

// Writes outDir/"Art/Animations/RawAnimDB.vr" and every keyframe file it
// names (each through a temporary file renamed into place): 1, or 0.
int Datakit_WriteAnimations(const char* outDir);
