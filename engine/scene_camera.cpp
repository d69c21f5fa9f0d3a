// Cameras and views: the projection keeps depth 0 at near and 1 at far; the
// viewport maps the visible part of the view to 0..w in x and y.
#include "engine/scene_camera.h"

#include <cstdlib>

#include "engine/scene_backend.h"
#include "engine/scene_handles.h"
#include "engine/scene_tree.h"

namespace {
// Creates cameras and views, links them into their scene's queues and rebuilds their matrices on
// demand. Setters store the new values and raise a dirty flag; Camera_Update and View_Update do
// the arithmetic later and clear it, so they must run before the matrices are read.
void Unlink(SceneQueue* queue, QueueEntry* entry) { SceneQueue_Remove(queue, entry); }
}  // namespace

int Camera_Create(EngineScene* scene, float horizontalFov, float verticalFov, float nearDistance,
                  float farDistance, int rollFree, EngineCamera** out) {
  EngineCamera* camera = static_cast<EngineCamera*>(calloc(1, sizeof(EngineCamera)));
  if (camera == nullptr) return 7;
  camera->classWord = 0;
  camera->scene = scene;
  camera->projectionDirty = 1;
  Vec3 forward = {0.0f, 0.0f, 1.0f};
  Vec3 up = {0.0f, 1.0f, 0.0f};
  // A new camera looks along +z with +y up, and its transform is tied to the scene's frame.
  Transform_Init(&camera->transform, &forward, &up, 1, &scene->frame);
  camera->horizontalFov = horizontalFov;
  camera->verticalFov = verticalFov;
  camera->nearDistance = nearDistance;
  camera->farDistance = farDistance;
  camera->rollFree = rollFree;
  // calloc leaves 0 here, so -1 is stored explicitly as the value before a handle is assigned.
  camera->handle = -1;
  SceneQueue_Append(&scene->cameras, &camera->link);
  *out = camera;
  return 0;
}

int Camera_Destroy(EngineCamera* camera) {
  // The link lies inside the camera, so it must leave the queue before the memory is freed.
  Unlink(&camera->scene->cameras, &camera->link);
  Handle_Remove(camera->handle);
  free(camera);
  return 0;
}

void Camera_SetPosition(EngineCamera* camera, const Vec3* position) {
  Transform_SetPosition(&camera->transform, position);
  camera->projectionDirty = 1;
  NODE_MarkDirtyDown(camera->scene->root);
}

void Camera_SetFov(EngineCamera* camera, float horizontal, float vertical) {
  camera->horizontalFov = horizontal;
  camera->verticalFov = vertical;
  camera->projectionDirty = 1;
}

void Camera_SetOrientation(EngineCamera* camera, const Vec3* forward, const Vec3* up) {
  Transform_SetOrientation(&camera->transform, forward, up);
  // Without roll freedom the caller's up is followed at once by world up, so it does not have the
  // last word.
  if (!camera->rollFree) {
    Vec3 worldUp = {0.0f, 1.0f, 0.0f};
    Transform_SetUp(&camera->transform, &worldUp);
  }
  camera->projectionDirty = 1;
}

void Camera_LookAt(EngineCamera* camera, const Vec3* point) {
  Vec3 forward = *point;
  // The direction keeps the length of the distance, so the point must differ from the camera's
  // position.
  Vec3_Sub(&forward, &camera->transform.position);
  Vec3 up = camera->scene->frame.up;
  Transform_SetOrientation(&camera->transform, &forward, &up);
  camera->projectionDirty = 1;
}

void Camera_Update(EngineCamera* camera) {
  if (!camera->projectionDirty) return;
  Mat4 view;
  Transform_ViewMatrix(&camera->transform, &view);
  float n = camera->nearDistance;
  float f = camera->farDistance;
  Mat4 p;
  Mat4_Identity(&p);
  // The cotangents of the half angles scale x and y separately, so the aspect ratio comes solely
  // from the two angles.
  p.m[0] = Math_CotTable(camera->horizontalFov * 0.5f);
  p.m[5] = Math_CotTable(camera->verticalFov * 0.5f);
  // Near and far must differ. With near 1 and far 101, m[10] is 1.01 and m[14] is -1.01: depth 1
  // gives 0, and depth 101 gives 101, which becomes 1 after the divide by w (the view depth,
  // through m[11]).
  p.m[10] = f / (f - n);
  p.m[11] = 1.0f;
  p.m[14] = -n * f / (f - n);
  p.m[15] = 0.0f;
  Mat4_MultiplyGeneral(&view, &p, &camera->viewProjection);
  camera->projectionDirty = 0;
}

int View_Create(EngineScene* scene, int32_t x, int32_t y, int32_t width, int32_t height, EngineView** out) {
  EngineView* view = static_cast<EngineView*>(calloc(1, sizeof(EngineView)));
  if (view == nullptr) return 7;
  view->classWord = 2;
  view->scene = scene;
  view->handle = -1;
  // This also raises the dirty flag, so the first View_Update replaces the identity matrix set
  // below.
  View_SetRect(view, x, y, width, height);
  Mat4_Identity(&view->viewport);
  SceneQueue_Append(&scene->views, &view->link);
  *out = view;
  return 0;
}

int View_Destroy(EngineView* view) {
  Unlink(&view->scene->views, &view->link);
  Handle_Remove(view->handle);
  free(view);
  return 0;
}

void View_SetRect(EngineView* view, int32_t x, int32_t y, int32_t width, int32_t height) {
  view->x = x;
  view->y = y;
  view->width = width;
  view->height = height;
  view->dirty = 1;
}

void View_Update(EngineView* view) {
  // The target size is read only past this test, so a resized target takes effect once the flag is
  // raised again.
  if (!view->dirty) return;
  int32_t screenW;
  int32_t screenH;
  Engine_ScreenSize(&screenW, &screenH);
  float xl = static_cast<float>(view->x > 0 ? view->x : 0);
  float xr = static_cast<float>(view->x + view->width < screenW ? view->x + view->width : screenW);
  float yt = static_cast<float>(view->y > 0 ? view->y : 0);
  float yb = static_cast<float>(view->y + view->height < screenH ? view->y + view->height : screenH);
  float w = static_cast<float>(view->width);
  float h = static_cast<float>(view->height);
  // The clipped edges are expressed in the view's own -1..1 range. With x -100, width 400 and a
  // 640 wide target, xl is 0 and xr 300, giving nxl -0.5 and nxr 1.
  float nxl = -1.0f + 2.0f * (xl - view->x) / w;
  float nxr = -1.0f + 2.0f * (xr - view->x) / w;
  float nyt = 1.0f - 2.0f * (yt - view->y) / h;
  float nyb = 1.0f - 2.0f * (yb - view->y) / h;
  float dx = nxr - nxl;
  float dy = nyt - nyb;
  Mat4_Identity(&view->viewport);
  // Some part of the view must be visible, since dx and dy are divisors. In the example dx is 1.5,
  // so -0.5 maps to 0 and 1 maps to 1.
  view->viewport.m[0] = 1.0f / dx;
  view->viewport.m[12] = -nxl / dx;
  view->viewport.m[5] = 1.0f / dy;
  view->viewport.m[13] = -nyb / dy;
  view->sx = xr - xl;
  view->ox = xl;
  // This is negative because screen y runs downwards: 0 lands on the bottom edge yb and 1 on the
  // top edge yt.
  view->sy = yt - yb;
  view->oy = yb;
  view->dirty = 0;
}
