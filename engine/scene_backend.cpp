// The back-end binding and the display facts the scene reads.
#include "engine/scene_backend.h"

namespace {
const BackEndTable s_empty = {};
const BackEndTable* s_table = &s_empty;
int s_active = 0;
SceneFrameBorder s_border = {};

uint32_t Channel(float value, int shift) {
  return (static_cast<uint32_t>(static_cast<int32_t>(value * 255.0f)) & 0xFFu) << shift;
}
}  // namespace

const BackEndTable* Engine_BackEnd() { return s_table; }

void Engine_SetBackEnd(const BackEndTable* table) { s_table = table != nullptr ? table : &s_empty; }

int Engine_GraphicsActive() { return s_active; }

void Engine_SetGraphicsActive(int active) { s_active = active; }

void Engine_ScreenSize(int32_t* width, int32_t* height) {
  *width = 640;
  *height = 480;
  if (s_table->RAST_GetRenderTargetDesc == nullptr) return;
  const RenderTargetDesc* desc = s_table->RAST_GetRenderTargetDesc();
  if (desc == nullptr) return;
  *width = desc->width;
  *height = desc->height;
}

int32_t Engine_DrawOrder() {
  if (s_table->RAST_GetRenderTargetDesc == nullptr) return 1;
  const RenderTargetDesc* desc = s_table->RAST_GetRenderTargetDesc();
  return desc != nullptr ? desc->order : 1;
}

SceneFrameBorder* Engine_FrameBorder() { return &s_border; }

uint32_t Engine_PackColour(float red, float green, float blue, float alpha) {
  return Channel(alpha, 24) | Channel(red, 16) | Channel(green, 8) | Channel(blue, 0);
}
