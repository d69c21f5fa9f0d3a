/*
 * Installs rasteriser callbacks that do nothing and return 0, sets one fixed view, and draws a
 * model through them. Call FuzzModel_Begin before FuzzModel_DrawAll, so that the draws reach these
 * callbacks.
 */
#include "tests/fuzz/fuzz_model_support.h"

#include "engine/model_object.h"
#include "engine/model_render.h"

namespace {

int32_t Flag(int32_t) { return 0; }
int32_t None() { return 0; }
int32_t Draw(TLVertex*, TramHandle, int32_t) { return 0; }

// Static storage, so the pointer handed to MODEL_SetRastCalls stays valid after FuzzModel_Begin
// returns.
const ModelRastCalls kSilent = {Flag, None, None, Draw, Draw};

}  // namespace

void FuzzModel_Begin() {
  MODEL_SetRastCalls(&kSilent);
  ModelView v{};
  Mat4_Identity(&v.viewProjection);
  v.viewProjection.m[11] = 1.0f;  // w from z: a perspective of sorts
  v.viewProjection.m[15] = 0.0f;
  v.viewProjection.m[14] = 10.0f;
  Mat4_Identity(&v.viewport);
  v.viewport.m[12] = 0.5f;
  v.viewport.m[13] = 0.5f;
  v.sx = 640.0f, v.sy = -480.0f, v.oy = 480.0f;
  v.eye = Vec3{0.0f, 5.0f, -10.0f};
  MODEL_BeginView(&v);
}

void FuzzModel_DrawAll(ModelObject* model) {
  MODEL_SetShadow(model, 1);
  for (int level = 0; level < MODEL_LEVELS; ++level) {
    // A level that can't be selected is skipped in both its plain and mirrored form.
    if (MODEL_SetDetail(model, level) != 0) continue;
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
      MODEL_SetMirrored(model, mirrored);
      MODEL_Draw(model);
    }
  }
}
