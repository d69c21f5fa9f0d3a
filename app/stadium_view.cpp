#include "app/stadium_view.h"

#include "app/engine_frame.h"
#include "app/shell.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "engine/api/camera.h"
#include "engine/ballpark_frame.h"
#include "frontend/frame/frontend_modes.h"
#include "hud/pause_view.h"
#include "platform/debug.h"
#include "platform/input_devices.h"
#include "platform/window.h"

namespace {
// Every device in use flies the camera on pad 0, with the first one's
// buttons; the keyboard's pause key on pad 2 leaves as well.
void GivePadsToTheView() {
  Input_ClearPad(0);
  Input_ClearPad(2);
  int first = -1;
  for (int d = 0; d < INPUT_MAX_DEVICES; ++d) {
    if (!g_InputDevices[d].inUse) continue;
    Input_AssignDevice(0, d);
    if (first < 0) first = d;
    if (g_InputDevices[d].kind == INPUT_KIND_KEYBOARD) Input_AssignDevice(2, d);
  }
  g_Pads[0].layout = first >= 0 ? g_InputDevices[first].layout : LAYOUT_KEYBOARD;
  g_Pads[2].layout = LAYOUT_KEYBOARD;
  Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
}
}  // namespace

int StadiumView_Enter(int park) {
  GameState* g = g_Game;
  if (g == nullptr) return 0;
  g->park.stadiumIndex = park;
  Ballpark_Setup(g);
  g_Shell.appState = APP_STATE_STADIUM_VIEW;
  if (Ballpark_Load() != 0) {
    Debug_Print("stadium view: the scene of park %d could not be built\n", park);
    StadiumView_Leave();
    return 0;
  }
  Camera_SetDefaults();
  GivePadsToTheView();
  Window_SetCursorVisible(0);
  Debug_Print("stadium view: park %d\n", park);
  return 1;
}

void StadiumView_Frame() {
  GameClock_Tick();
  Input_Update();
  const int goesOn = PauseView_StadiumStep();
  Camera_Update();
  Engine_FrameTickNoEnd();
  if (!goesOn) StadiumView_Leave();
}

void StadiumView_Leave() {
  Ballpark_UnloadView();
  Window_SetCursorVisible(1);
  Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
  g_Shell.appState = APP_STATE_FRONTEND;
  // The front end comes back as after a quit game, which reopens the screen
  // the VIEW button noted.
  g_Shell.endReason = END_REASON_QUIT;
  Debug_Print("stadium view: left\n");
}
