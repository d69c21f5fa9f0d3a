#include "engine/render_system.h"

#include "platform/presenter.h"

namespace {
Picture s_front = {};
int s_started = 0;
int s_flips = 0;
}  // namespace

int GfxOpts_Load() { return 0; }

int Display_Start(int) {
  s_started = 1;
  Presenter_ShowPicture(&s_front);
  return 0;
}

void Display_Stop() { s_started = 0; }

int Display_IsStarted() { return s_started; }

int GFX_FlipPage() {
  ++s_flips;
  return Presenter_ShowPicture(&s_front) == 1 ? 0 : 1;
}

int Display_FlipCount() { return s_flips; }

Picture* Display_FrontPicture() { return &s_front; }

int PLOVAGameEngineCreateAll() { return 0; }
