#include "app/frontend_host.h"

#include "app/attract.h"
#include "app/derby_best.h"
#include "app/engine_frame.h"
#include "app/game_app.h"
#include "app/prefs.h"
#include "app/shell.h"
#include "core/game_clock.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"

namespace {
int InFrontEnd() { return g_Shell.appState == APP_STATE_FRONTEND ? 1 : 0; }

void Activate() {
  if (!g_Shell.appExiting) g_Shell.appSuspended = 0;
}

void Deactivate() {
  if (g_Shell.appExiting) return;
  g_Shell.appSuspended = 1;
  g_Shell.appResumePending = 1;
  // The game stands still while the window is away; the first frame after
  // reactivation starts its clock again.
  if (g_Shell.appState == APP_STATE_GAME) GameClock_Stop();
}

void Close() {
  g_Shell.appSuspended = 1;
  g_Shell.appExiting = 1;
  Engine_ShutDown();
}

void StartGame() {
  // A game whose files are damaged would not play: it is refused (the
  // check has shown what is wrong) and the front end stays.
  if (!Engine_CheckGameFiles()) return;
  Prefs_Save();
  Frontend_Leave(FRONTEND_LEAVE_GAME);
  GameEngineStart();
  g_Shell.appState = APP_STATE_GAME;
  g_Shell.logicCommand = 0;
}

int PausePhase() { return g_Shell.savedPausePhase; }

int TakeRateLogGame() {
  if (g_Shell.rateLogSwitch == 0 || g_Shell.appState != APP_STATE_FRONTEND) return 0;
  g_Shell.rateLogSwitch = 0;
  return 1;
}

void ForgetGameStep() { g_Shell.logicStepResult = 0; }

const FrontendHost kHost = {
    InFrontEnd,     Activate,          Deactivate,      Close,          StartGame,
    GameEngineRestartFromPause,        PausePhase,      TakeRateLogGame, ForgetGameStep,
    Prefs_Load,     Prefs_SetDefaults, Prefs_Save,      Derby_LoadBest, App_PumpMessages,
    Attract_Arm,    Attract_Disarm,    Attract_StopDemo, Attract_IsArmed, Attract_IsRunning,
    Attract_RestartIdle,
};
}  // namespace

void App_InstallFrontendHost() { FrontendHost_Install(&kHost); }
