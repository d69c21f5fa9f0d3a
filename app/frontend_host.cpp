#include "app/frontend_host.h"

#include "app/attract.h"
#include "app/credits.h"
#include "app/derby_best.h"
#include "app/engine_frame.h"
#include "app/game_app.h"
#include "app/prefs.h"
#include "app/shell.h"
#include "app/stadium_view.h"
#include "core/game_clock.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/widgets/ui_loop.h"
#include "platform/presenter.h"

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
  if (!GameEngineStart()) return;  // the box said why; the front end comes back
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

int GameRunning() { return g_Shell.gameSceneBuilt != 0 ? 1 : 0; }

const FrontendHost kHost = {
    .InFrontEnd = InFrontEnd,
    .Activate = Activate,
    .Deactivate = Deactivate,
    .Close = Close,
    .StartGame = StartGame,
    .RestartFromPause = GameEngineRestartFromPause,
    .PausePhase = PausePhase,
    .TakeRateLogGame = TakeRateLogGame,
    .ForgetGameStep = ForgetGameStep,
    .LoadPrefs = Prefs_Load,
    .SetDefaultPrefs = Prefs_SetDefaults,
    .SavePrefs = Prefs_Save,
    .LoadDerbyBest = Derby_LoadBest,
    .SaveDerbyBest = Derby_SaveBest,
    .PumpMessages = App_PumpMessages,
    .AttractArm = Attract_Arm,
    .AttractDisarm = Attract_Disarm,
    .AttractStop = Attract_StopDemo,
    .AttractIsArmed = Attract_IsArmed,
    .AttractIsRunning = Attract_IsRunning,
    .AttractRestartIdle = Attract_RestartIdle,
    .NoteClick = Credits_NoteClick,
    .EnterStadiumView = StadiumView_Enter,
    .GameRunning = GameRunning,
};
// The toolkit's loop ends its screens once the program is ending, shows
// them over the main window's picture, and presents only while no 3-D
// graphics draw over the window.
int ToolkitShutdown() { return g_Shell.appExiting || Shell_ShutDownBegun() ? 1 : 0; }

void ToolkitBackdrop(Picture* picture) { *picture = *Frame_Picture(); }

int ToolkitMayPresent() { return g_FrameGraphicsActive == 0 ? 1 : 0; }

const UiHostOps kToolkitHost = {ToolkitShutdown, ToolkitBackdrop, ToolkitMayPresent};
}  // namespace

void App_InstallFrontendHost() {
  FrontendHost_Install(&kHost);
  LineupRules_InstallScreens();
  UiLoop_InstallHost(&kToolkitHost);
}
