// Forwarders to the model module, and the projection they fall back on.
#include "engine/scene_models.h"

#include "engine/scene_camera.h"

namespace {
// An all-null table stands in when nothing is installed, so s_ops can be followed without a test
// and callers check only the entry they need.
const SceneModelOps s_none = {};
const SceneModelOps* s_ops = &s_none;
const EngineCamera* s_camera = nullptr;
const EngineView* s_view = nullptr;
}  // namespace

const SceneModelOps* SceneModel_Ops() { return s_ops; }

void SceneModel_Install(const SceneModelOps* ops) { s_ops = ops != nullptr ? ops : &s_none; }

// Keeps the two pointers, not copies. They are stored before the installed call runs, so that call
// can already read them back.
void SceneModel_BeginView(const EngineCamera* camera, const EngineView* view) {
  s_camera = camera;
  s_view = view;
  if (s_ops->BeginView != nullptr) s_ops->BeginView(camera, view);
}

const EngineCamera* SceneModel_Camera() { return s_camera; }
const EngineView* SceneModel_View() { return s_view; }

int SceneModel_ProjectVertex(const Vec3* point, TLVertex* out) {
  if (s_ops->ProjectVertex != nullptr) return s_ops->ProjectVertex(point, out);
  if (s_camera == nullptr || s_view == nullptr) return 1;
  float clip[4];
  Mat4 full;
  // World to clip space, with the view's matrix applied last. After the divide by w, a clip x of 2
  // with w 4 gives 0.5, and with sx 320 and ox 320 lands at x 480.
  Mat4_MultiplyGeneral(&s_camera->viewProjection, &s_view->viewport, &full);
  Mat4_TransformPoint(&full, point, clip);
  float rhw = 1.0f / clip[3];
  *out = TLVertex{};
  out->x = clip[0] * rhw * s_view->sx + s_view->ox;
  out->y = clip[1] * rhw * s_view->sy + s_view->oy;
  out->z = clip[2] * rhw;
  out->rhw = rhw;
  return 0;
}
