/*
 * Runs the model renderer on the linked-in software rasterizer: ModelSw_Start brings up device,
 * mode and scene and binds the draw calls, ModelSw_Clear and ModelSw_Covered work directly on the
 * buffer from Sw_Buffers, and ModelSw_Stop unbinds the calls before it ends the scene and leaves
 * the device.
 */
#include "tests/engine/model_sw_target.h"

#include <algorithm>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"
#include "engine/model_render.h"
#include "platform/msgbox.h"

namespace {

int Quiet(const char*, const char*, int, void*) { return MSGBOX_ANSWER_OK; }

const ModelRastCalls kSwCalls = {RAST_DrawingGround, RAST_SetCullCW, RAST_SetCullCCW, RAST_DrawTriangles,
                                 RAST_DrawPolygon};

}  // namespace

int ModelSw_Start() {
  MsgBox_SetPresenter(Quiet, nullptr);
  if (GFX_InitDevice(nullptr, nullptr) != 0) return 1;
  if (GFX_SetMode(16, 0) != 0) {
    // The device is already up, so it must be left before reporting failure.
    GFX_ExitDevice();
    return 1;
  }
  RAST_BeginScene();
  MODEL_SetRastCalls(&kSwCalls);
  ModelSw_Clear();
  return 0;
}

void ModelSw_Stop() {
  MODEL_SetRastCalls(nullptr);
  RAST_EndScene();
  GFX_ExitDevice();
  MsgBox_SetPresenter(nullptr, nullptr);
}

void ModelSw_Clear() {
  const SwBuffers* b = Sw_Buffers();
  // Rows are pitchPixels apart but just width pixels of each are picture, so clear row by row.
  for (int y = 0; y < b->height; ++y) std::fill_n(&b->colour[y * b->pitchPixels], b->width, uint16_t{0});
}

int ModelSw_Covered(int x0, int y0, int x1, int y1) {
  const SwBuffers* b = Sw_Buffers();
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(b->height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(b->width, x1); ++x) n += b->colour[y * b->pitchPixels + x] != 0;
  return n;
}
