// Transforms: a rest basis fixed at creation and current vectors that the
// setters turn; the handedness of the scene's frame keeps them orthogonal.
#include "engine/scene_transform.h"

namespace {
// The rule of the transform's frame; a transform without a frame keeps its
// vectors as they are set.
void ApplyFrameRule(Transform* t) {
  if (t->frame == nullptr) return;
  // The frame's handedness decides, not the one stored in the transform itself.
  Transform_ApplyRule(&t->forward, &t->up, &t->right, t->frame->handedness);
}

// The vectors are the columns, so multiplying on the right mixes two of them and leaves the third
// as the axis: Y keeps up, Z keeps right, X keeps forward.
void TurnAbout(Transform* t, void (*rotation)(Mat3*, float), float angle) {
  Mat3 c;
  Mat3 m;
  Mat3 out;
  Mat3_SetColumns(&c, &t->forward, &t->up, &t->right);
  rotation(&m, -angle);
  Mat3_Multiply(&c, &m, &out);
  Mat3_GetColumns(&out, &t->forward, &t->up, &t->right);
  // Restores right angles and unit length, which rounding would wear away over many small turns.
  ApplyFrameRule(t);
}
}  // namespace

// Forward keeps its direction; right comes from forward and up, then up is rebuilt from the other
// two. Forward and up must not be parallel, or their cross product is zero and has no direction.
// With forward (0, 0, 1), up (0, 1, 0) and handedness 0, right is (-1, 0, 0).
void Transform_ApplyRule(Vec3* forward, Vec3* up, Vec3* right, int handedness) {
  if (handedness == 0) {
    Vec3_Cross(forward, up, right);
    Vec3_Cross(right, forward, up);
  } else {
    Vec3_Cross(up, forward, right);
    Vec3_Cross(forward, right, up);
  }
  Vec3_Normalize(forward);
  Vec3_Normalize(up);
  Vec3_Normalize(right);
}

void Transform_Init(Transform* t, const Vec3* forward, const Vec3* up, int handedness, const Transform* frame) {
  Vec3 f = *forward;
  Vec3 u = *up;
  Vec3 r;
  Transform_ApplyRule(&f, &u, &r, handedness);
  Mat3_SetRows(&t->rest, &f, &u, &r);
  t->handedness = handedness;
  t->scale = 1.0f;
  t->frame = frame;
  t->position = Vec3{0.0f, 0.0f, 0.0f};
  // The current vectors start as the frame's axes, not the transform's own, so the world matrix
  // turns the creation basis onto the frame.
  const Mat3* basis = frame != nullptr ? &frame->rest : &t->rest;
  Mat3_GetRows(basis, &t->forward, &t->up, &t->right);
}

void Transform_SetPosition(Transform* t, const Vec3* position) { t->position = *position; }

void Transform_SetOrientation(Transform* t, const Vec3* forward, const Vec3* up) {
  t->forward = *forward;
  t->up = *up;
  ApplyFrameRule(t);
}

void Transform_SetUp(Transform* t, const Vec3* up) {
  t->up = *up;
  ApplyFrameRule(t);
}

void Transform_Rotate(Transform* t, float a, float b, float c) {
  // The order matters: each turn uses the axes left by the one before.
  TurnAbout(t, Mat3_RotationY, c);
  TurnAbout(t, Mat3_RotationZ, a);
  TurnAbout(t, Mat3_RotationX, b);
}

void Transform_SetScale(Transform* t, float scale) { t->scale = scale; }

// The transposed rest basis gives a point's shares along the creation axes, and the current basis
// lays them along the present ones: the creation forward lands on the current forward. Scale
// applies before the position is added.
void Transform_WorldMatrix(const Transform* t, Mat4* out) {
  Mat3 restT = t->rest;
  Mat3_Transpose(&restT);
  Mat3 current;
  Mat3_SetRows(&current, &t->forward, &t->up, &t->right);
  Mat3 rotation;
  Mat3_Multiply(&restT, &current, &rotation);
  Mat3_Scale(&rotation, t->scale);
  Mat4_FromMat3(out, &rotation, &t->position);
}

void Transform_ViewMatrix(const Transform* t, Mat4* out) {
  Mat3 current;
  Mat3_SetColumns(&current, &t->forward, &t->up, &t->right);
  Mat3 rotation;
  Mat3_Multiply(&current, &t->rest, &rotation);
  // Scale must not be zero. The translation below uses the scaled rotation: at scale 2 and
  // position (10, 0, 0), unturned, it is (-5, 0, 0), which brings that point to the origin.
  Mat3_Scale(&rotation, 1.0f / t->scale);
  Vec3 back = t->position;
  Vec3_Negate(&back);
  Vec3 translation;
  Mat3_TransformVec(&rotation, &back, &translation);
  Mat4_FromMat3(out, &rotation, &translation);
}
