// Cameras and views of a scene. A camera carries the perspective
// projection, a view the rectangle of the screen the scene is drawn into,
// clipped to the render target; both are rebuilt lazily when marked dirty.
#pragma once
#include <cstdint>

#include "core/list.h"
#include "engine/scene_transform.h"

struct EngineScene;

struct EngineCamera {
  QueueEntry link;
  int32_t classWord;  // 0
  EngineScene* scene;
  int32_t projectionDirty;
  Transform transform;
  float horizontalFov, verticalFov;  // radians
  float nearDistance, farDistance;
  Mat4 viewProjection;
  int32_t rollFree;
  int32_t handle;
};

struct EngineView {
  QueueEntry link;
  int32_t classWord;  // 2
  EngineScene* scene;
  int32_t dirty;
  int32_t x, y, width, height;
  Mat4 viewport;
  float sx, ox, sy, oy;
  int32_t handle;
};

// A camera appended to the scene's cameras: 0 with *out, 7 without memory.
int Camera_Create(EngineScene* scene, float horizontalFov, float verticalFov, float nearDistance,
                  float farDistance, int rollFree, EngineCamera** out);
// Unlinks and frees it: 0.
int Camera_Destroy(EngineCamera* camera);
// Moves it and marks the scene's whole tree for update.
void Camera_SetPosition(EngineCamera* camera, const Vec3* position);
void Camera_SetFov(EngineCamera* camera, float horizontal, float vertical);
// Forward and up; a camera that is not roll-free keeps world up.
void Camera_SetOrientation(EngineCamera* camera, const Vec3* forward, const Vec3* up);
// Faces the point, up being the scene frame's up.
void Camera_LookAt(EngineCamera* camera, const Vec3* point);
// Rebuilds the view-projection when dirty.
void Camera_Update(EngineCamera* camera);

// A view appended to the scene's views: 0 with *out, 7 without memory.
int View_Create(EngineScene* scene, int32_t x, int32_t y, int32_t width, int32_t height, EngineView** out);
int View_Destroy(EngineView* view);
void View_SetRect(EngineView* view, int32_t x, int32_t y, int32_t width, int32_t height);
// Rebuilds the viewport matrix and (sx, ox, sy, oy) when dirty.
void View_Update(EngineView* view);
