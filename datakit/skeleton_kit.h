// The one skeleton of every figure on the field (players and umpires): the
// parts the keyframe animations rotate and the later figure models are built
// on, in the order their rotations appear in every key of an animation file.
//
// Model frame: z up, +y forward (the way the figure faces at heading 0),
// +x to the figure's right; one model unit is 0.09 ft. A part's pivot is its
// joint, given relative to its parent's joint; part 0 (the pelvis) is the
// root, placed by the key's root position, which stands at
// SKELETON_ROOT_HEIGHT_FT above the ground in the upright rest pose. In the
// rest pose (every rotation the identity) the figure stands upright with its
// arms hanging at its sides; the bat hangs from the right hand, its barrel
// along the part's -z axis from the grip. Animations in which the figure
// holds no bat lay it back along the right forearm (the part turned half
// round about its x axis).
//
// The parts after the bat follow their parent rigidly: the cap sits on
// the head, the glove on the left hand, the belt round the top of the hips.
//
// No part has more than three children (the pose evaluator composes at most
// three per part), and every parent comes before its children.
#pragma once

#include "core/animation.h"

enum SkeletonPart {
  SKEL_PELVIS = 0,
  SKEL_SPINE,
  SKEL_CHEST,
  SKEL_NECK,
  SKEL_HEAD,
  SKEL_R_CLAVICLE,
  SKEL_R_UPPERARM,
  SKEL_R_FOREARM,
  SKEL_R_HAND,
  SKEL_L_CLAVICLE,
  SKEL_L_UPPERARM,
  SKEL_L_FOREARM,
  SKEL_L_HAND,
  SKEL_R_THIGH,
  SKEL_R_SHIN,
  SKEL_R_FOOT,
  SKEL_R_TOES,
  SKEL_L_THIGH,
  SKEL_L_SHIN,
  SKEL_L_FOOT,
  SKEL_L_TOES,
  SKEL_BAT,
  // Parts that only carry figure pieces of their own (so the detail levels
  // and shadows can treat them apart); every animation leaves them as they
  // are on their parent.
  SKEL_CAP,
  SKEL_GLOVE,
  SKEL_BELT,
  SKEL_PART_COUNT
};

static_assert((int)SKEL_PART_COUNT <= (int)ANIM_MAX_PARTS, "the figure has 40 bone matrices");

// One model unit in feet, and the other way round.
constexpr float SKELETON_FEET_PER_UNIT = 0.09f;
// The root's height in the upright pose: the figure's jump measures its lift
// from here (2.719755 ft).
constexpr float SKELETON_ROOT_HEIGHT_FT = 2.719755f;
constexpr float SKELETON_ROOT_HEIGHT_UNITS = SKELETON_ROOT_HEIGHT_FT / SKELETON_FEET_PER_UNIT;

struct SkeletonPartInfo {
  const char* name;  // lower case, one word
  int parent;        // -1 for the root
  float pivot[3];    // joint relative to the parent's joint, model units
};

// The part record, null outside 0 .. SKEL_PART_COUNT - 1.
const SkeletonPartInfo* Skeleton_GetPart(int part);
// The part of that name, or -1.
int Skeleton_FindPart(const char* name);
// The joint of a part in the rest pose, model units, root at its rest
// height over the origin: 1, or 0 for an unknown part (out untouched).
int Skeleton_RestPosition(int part, float out[3]);
// Fills the engine's part hierarchy (parents, children lists, pivots).
void Skeleton_FillAnimSkeleton(AnimSkeleton* out);
