#include "engine/ballpark_frame.h"

#include "engine/backend_table.h"
#include "engine/render_system.h"

int PLOVAGameEngineCreateAll() {
  QP_ActivateGraphics(1);
  return 0;
}

void Scene_RenderFrame() {
  if (g_GraphicsActive == 0 || g_BackEnd.module == nullptr) return;
  const RenderTargetDesc* target = g_BackEnd.RAST_GetRenderTargetDesc();
  if (target == nullptr || target->width <= 0 || target->height <= 0) return;
  const float w = static_cast<float>(target->width), h = static_cast<float>(target->height);
  // A far quad over the whole frame: the clear.
  TLVertex quad[4] = {};
  const float xs[4] = {0.0f, w, w, 0.0f}, ys[4] = {0.0f, 0.0f, h, h};
  for (int i = 0; i < 4; i++) {
    quad[i].x = xs[i];
    quad[i].y = ys[i];
    quad[i].z = 0.999f;
    quad[i].rhw = 1.0f;
    quad[i].colour = BALLPARK_CLEAR_COLOUR;
  }
  g_BackEnd.RAST_BeginScene();
  g_BackEnd.RAST_DrawPolygon(quad, TRAM_NONE, 4);
  g_BackEnd.RAST_EndScene();
}

void Ballpark_Unload() { QP_ActivateGraphics(0); }
