// What the scene engine reads from the render system besides the bound
// back-end (g_BackEnd, engine/backend_table.h) and whether graphics are
// active (g_GraphicsActive, engine/render_system.h): the size of the render
// target, its draw order and the black frame around a reduced viewport.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

// The render target's width and height (640 x 480 without a back-end), and
// its draw-order word (1 without a back-end).
void Engine_ScreenSize(int32_t* width, int32_t* height);
int32_t Engine_DrawOrder();

// The black frame around a reduced viewport: outer top-left, top-right,
// bottom-right, bottom-left, then the inner corners likewise. The frame is
// drawn while borderOn is set and overSavedBackground is 0 (a frame drawn
// over a restored background already holds the frame).
struct SceneFrameBorder {
  float corners[8][3];
  int32_t borderOn;
  int32_t overSavedBackground;
};
SceneFrameBorder* Engine_FrameBorder();

// 0xAARRGGBB from components 0 to 1, each truncate(value x 255).
uint32_t Engine_PackColour(float red, float green, float blue, float alpha);
