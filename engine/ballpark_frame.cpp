#include "engine/ballpark_frame.h"

#include "engine/render_system.h"

int PLOVAGameEngineCreateAll() {
  QP_ActivateGraphics(1);
  return 0;
}

void Ballpark_Unload() { QP_ActivateGraphics(0); }
