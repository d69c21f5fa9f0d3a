// Orientation, position and scale of every drawable, camera and scene, and
// the world and view matrices made from them. Matrices are row by row and
// used with row vectors.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

struct Transform {
  Mat3 rest;           // rows: forward, up, right as given at creation
  int32_t handedness;  // 0: right = forward x up; 1: right = up x forward
  float scale;
  const Transform* frame;  // the scene's frame; null for the frame itself
  Vec3 position;
  Vec3 forward, up, right;
};

// Builds a transform from forward, up and handedness in frame (null: none).
void Transform_Init(Transform* t, const Vec3* forward, const Vec3* up, int handedness, const Transform* frame);
// Makes up and right perpendicular to forward by the handedness rule and
// normalises all three.
void Transform_ApplyRule(Vec3* forward, Vec3* up, Vec3* right, int handedness);

void Transform_SetPosition(Transform* t, const Vec3* position);
void Transform_SetOrientation(Transform* t, const Vec3* forward, const Vec3* up);
void Transform_SetUp(Transform* t, const Vec3* up);
// Turns by c about the current up axis, then a about right, then b about
// forward.
void Transform_Rotate(Transform* t, float a, float b, float c);
void Transform_SetScale(Transform* t, float scale);

// The drawable's world matrix, and the camera's view matrix (its inverse).
void Transform_WorldMatrix(const Transform* t, Mat4* out);
void Transform_ViewMatrix(const Transform* t, Mat4* out);
