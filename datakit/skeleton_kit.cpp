/*
 * Keeps the rest-pose joint table of the figure and reads everything out of it: a record by index,
 * an index by name, a joint's place in model space, and the engine's hierarchy. Rows are addressed
 * by SkeletonPart value, so a row must stand at the position its enum value gives. The table is
 * constant and no call leaves state behind, so calls may come in any order.
 */
#include "datakit/skeleton_kit.h"

#include <cstring>

namespace {

// Feet to model units, for a table that reads in feet.
constexpr float U(float feet) { return feet / SKELETON_FEET_PER_UNIT; }

// Proportions of a figure about 5 ft 11 in tall: hips 0.02 ft under the
// root, legs of 1.35 + 1.25 ft down to the ankle 0.1 ft over the ground,
// shoulders at 4.74 ft, wrists at 2.74 ft with the arms hanging.
const SkeletonPartInfo kParts[SKEL_PART_COUNT] = {
    {"pelvis", -1, {0, 0, 0}},
    {"spine", SKEL_PELVIS, {0, 0, U(0.30f)}},
    {"chest", SKEL_SPINE, {0, 0, U(0.75f)}},
    {"neck", SKEL_CHEST, {0, U(0.04f), U(1.10f)}},
    {"head", SKEL_NECK, {0, U(0.04f), U(0.33f)}},
    {"r_clavicle", SKEL_CHEST, {U(0.12f), U(0.04f), U(0.95f)}},
    {"r_upperarm", SKEL_R_CLAVICLE, {U(0.58f), U(-0.04f), U(0.02f)}},
    {"r_forearm", SKEL_R_UPPERARM, {0, 0, U(-1.05f)}},
    {"r_hand", SKEL_R_FOREARM, {0, 0, U(-0.95f)}},
    {"l_clavicle", SKEL_CHEST, {U(-0.12f), U(0.04f), U(0.95f)}},
    {"l_upperarm", SKEL_L_CLAVICLE, {U(-0.58f), U(-0.04f), U(0.02f)}},
    {"l_forearm", SKEL_L_UPPERARM, {0, 0, U(-1.05f)}},
    {"l_hand", SKEL_L_FOREARM, {0, 0, U(-0.95f)}},
    {"r_thigh", SKEL_PELVIS, {U(0.32f), 0, U(-0.02f)}},
    {"r_shin", SKEL_R_THIGH, {0, 0, U(-1.35f)}},
    {"r_foot", SKEL_R_SHIN, {0, 0, U(-1.25f)}},
    {"r_toes", SKEL_R_FOOT, {0, U(0.62f), U(-0.07f)}},
    {"l_thigh", SKEL_PELVIS, {U(-0.32f), 0, U(-0.02f)}},
    {"l_shin", SKEL_L_THIGH, {0, 0, U(-1.35f)}},
    {"l_foot", SKEL_L_SHIN, {0, 0, U(-1.25f)}},
    {"l_toes", SKEL_L_FOOT, {0, U(0.62f), U(-0.07f)}},
    {"bat", SKEL_R_HAND, {0, 0, U(-0.28f)}},
    {"cap", SKEL_HEAD, {0, U(0.02f), U(0.30f)}},
    {"glove", SKEL_L_HAND, {0, 0, U(-0.25f)}},
    {"belt", SKEL_SPINE, {0, 0, U(-0.04f)}},
};

}  // namespace

const SkeletonPartInfo* Skeleton_GetPart(int part) {
  if (part < 0 || part >= SKEL_PART_COUNT) return nullptr;
  return &kParts[part];
}

int Skeleton_FindPart(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < SKEL_PART_COUNT; ++i) {
    if (strcmp(kParts[i].name, name) == 0) return i;
  }
  return -1;
}

int Skeleton_RestPosition(int part, float out[3]) {
  if (part < 0 || part >= SKEL_PART_COUNT || out == nullptr) return 0;
  float p[3] = {0, 0, 0};
  // Sums the pivots up to the root, whose own pivot is zero. The right hand gives -0.95 - 1.05 +
  // 0.02 + 0.95 + 0.75 + 0.30 = 0.02 ft, and the root height added below makes 2.74 ft.
  for (int i = part; i > 0; i = kParts[i].parent) {
    for (int k = 0; k < 3; ++k) p[k] += kParts[i].pivot[k];
  }
  p[2] += SKELETON_ROOT_HEIGHT_UNITS;
  for (int k = 0; k < 3; ++k) out[k] = p[k];
  return 1;
}

void Skeleton_FillAnimSkeleton(AnimSkeleton* out) {
  if (out == nullptr) return;
  memset(out, 0, sizeof(*out));
  out->partCount = SKEL_PART_COUNT;
  for (int i = 0; i < SKEL_PART_COUNT; ++i) {
    out->parent[i] = kParts[i].parent;
    // The memset left zeros here, and 0 would read as the pelvis; -1 marks a free slot.
    for (int c = 0; c < ANIM_MAX_CHILDREN; ++c) out->children[i][c] = -1;
    out->pivot[i].x = kParts[i].pivot[0];
    out->pivot[i].y = kParts[i].pivot[1];
    out->pivot[i].z = kParts[i].pivot[2];
  }
  // Starts at 1 because the root's parent, -1, is no index. Children land in ascending order, so
  // the chest lists the neck, then the right and the left clavicle. A child that finds no free
  // slot is left off the list.
  for (int i = 1; i < SKEL_PART_COUNT; ++i) {
    int* list = out->children[kParts[i].parent];
    for (int c = 0; c < ANIM_MAX_CHILDREN; ++c) {
      if (list[c] == -1) {
        list[c] = i;
        break;
      }
    }
  }
}
