// The display facts the scene reads.
#include "engine/scene_backend.h"

#include "engine/backend_table.h"

namespace {
// Takes the display facts from the bound back-end, or fixed fallbacks when there is none, and
// keeps the one border record that all callers share.
SceneFrameBorder s_border = {};

uint32_t Channel(float value, int shift) {
  // The mask does not clamp: 0.5 gives 127, but 1.01 gives 257, which wraps to 1.
  return (static_cast<uint32_t>(static_cast<int32_t>(value * 255.0f)) & 0xFFu) << shift;
}

const RenderTargetDesc* Target() {
  return g_BackEnd.RAST_GetRenderTargetDesc != nullptr ? g_BackEnd.RAST_GetRenderTargetDesc() : nullptr;
}
}  // namespace

void Engine_ScreenSize(int32_t* width, int32_t* height) {
  const RenderTargetDesc* desc = Target();
  *width = desc != nullptr ? desc->width : 640;
  *height = desc != nullptr ? desc->height : 480;
}

int32_t Engine_DrawOrder() {
  const RenderTargetDesc* desc = Target();
  return desc != nullptr ? desc->order : 1;
}

SceneFrameBorder* Engine_FrameBorder() { return &s_border; }

uint32_t Engine_PackColour(float red, float green, float blue, float alpha) {
  return Channel(alpha, 24) | Channel(red, 16) | Channel(green, 8) | Channel(blue, 0);
}
