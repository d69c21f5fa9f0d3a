// TEMPORARY: stands in for the front-end modes and the main window until
// they land; deleted then.
#include <string_view>

#include "app/engine_frame.h"
#include "app/frontend_modes.h"
#include "app/main_frame.h"
#include "app/shell.h"
#include "engine/render_system.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/window.h"

// Only the start-up reason paints the picture; with any other reason the picture is shown as it
// stands.
int Frontend_Step(int reason) {
  if (reason == END_REASON_STARTUP) Picture_Fill(Display_FrontPicture(), Picture_Rgb(0, 96, 32));
  Presenter_ShowPicture(Display_FrontPicture());
  return FRONTEND_STEP_STAY;
}

void Frontend_Leave(int) {}

// With -1, MilestoneAfterGame requests no movie.
int Season_GetMilestoneCode() { return -1; }

void Frame_WindowProc(const EventRecord* e) {
  int close = e->kind == EVENT_CLOSE || (e->kind == EVENT_KEY_DOWN && std::string_view(e->keyName) == "Escape");
  if (!close) return;
  g_Shell.appSuspended = 1;
  g_Shell.appExiting = 1;
  Engine_ShutDown();
  Window_Close();
  // Queued after the shutdown, so that App_PumpMessages, still polling when this returns, can take
  // the quit and end the main loop.
  EventRecord quit = {};
  quit.kind = EVENT_QUIT;
  Events_Inject(&quit);
}
