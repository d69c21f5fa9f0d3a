#include "app/engine_frame.h"
#include "hud/atbat_controller.h"
#include "hud/manage_art.h"
#include "hud/api/mouse_ptr.h"

#include <cstdio>
#include <string>

#include "app/attract.h"
#include "announcer/announcer_module.h"
#include "audio/audio_control.h"
#include "audio/audio_module.h"
#include "audio/sound_tables.h"
#include "app/audio_levels.h"
#include "app/credits.h"
#include "app/frame_pace.h"
#include "app/game_app.h"
#include "app/logic.h"
#include "app/prefs.h"
#include "app/rate_log.h"
#include "app/shell.h"
#include "app/stadium_view.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/cpu.h"
#include "platform/fs.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/input.h"
#include "core/load_error.h"
#include "core/random.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "frontend/frame/frontend_modes.h"
#include "engine/api/camera.h"
#include "engine/api/gfx_options.h"
#include "platform/drivers.h"
#include "engine/backend_choice.h"
#include "engine/ballpark_frame.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/camera_director.h"
#include "engine/api/replay_unit.h"
#include "engine/scene_frame.h"
#include "engine/api/scene_objects.h"
#include "hud/hud_debug.h"
#include "hud/hud_module.h"
#include "hud/pause_art.h"
#include "hud/pause_menu.h"
#include "hud/api/atbat.h"
#include "hud/api/pause.h"
#include "engine/api/object.h"
#include "engine/api/replay.h"
#include "engine/api/render_system.h"
#include "hud/api/hud.h"
#include "league/game_log.h"
#include "league/sim.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace {
const int kMeterFrames = 30;
const float kFirstRunLogoSeconds = 10.0f;
// The front end's main screen (its mode 1), where the credits' test switch
// starts them.
const int kFrontendMainMode = 1;

// A scene that cannot be built is damaged art, not a reason to end the
// program: the box names the file and what is wrong with it, and the front
// end comes back as after a quit game (the display stays for it and for
// the next game).
void ReturnAfterFailedBuild(const char* caption) {
  // A failed build leaves its fonts loaded; they hold texture slots.
  Ballpark_Unload();
  std::string text = "PLOVAGameEngineCreateAll failed!";
  if (LoadError_IsSet()) text += std::string("\n\n") + LoadError_Text();
  MsgBox_Show(text.c_str(), caption, MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
  g_Shell.appState = APP_STATE_FRONTEND;
  g_Shell.endReason = END_REASON_QUIT;
  g_Shell.gameEndPending = 1;
  g_Shell.buildFailed = 1;
  g_Shell.frontendStepResult = FRONTEND_STEP_STAY;
}

// A shown game's sound tables: the game's set, or the derby's.
void LoadGameSounds() {
  Audio_ResetControllers();
  if (Game_IsDerby(g_Game))
    Audio_LoadDerbyTables();
  else
    Audio_LoadGameTables(g_Game->park.stadiumIndex);
  // The announcer's per-game tables follow the generic announcer table.
  if (!Game_IsDerby(g_Game)) AnnouncerModule_SetupGame();
}

void UnloadGameSounds() {
  if (Game_IsDerby(g_Game))
    Audio_UnloadDerbyTables();
  else
    Audio_UnloadGameTables();
  Audio_ResetControllers();
}

// The game's menus' art and its overlays go while their scene still
// stands; nothing of them waits for the next game.
void FreeGameArt() {
  PauseArt_Free();
  Menu_FreeManageArt();
  HudSet_DestroyAll();
  MousePtr_Destroy();
}

// Everything of a built game goes; the game record stays for the next.
void FullTearDown() {
  g_Shell.gameSceneBuilt = 0;
  UnloadGameSounds();
  FreeGameArt();
  Ballpark_Unload();
  History_Free();
  if (g_Game != nullptr && g_Game->gameType == GAME_TYPE_BASEBALL) GameLog_WriteSummary();
  Window_SetCursorVisible(1);
}

void StartState() {
  if (g_Shell.movieSwitch == 1 && g_Shell.lobbySwitch == 0) {
    Movie_Request(2, File_Exists(PREFS_FILE_NAME) ? 0.0f : kFirstRunLogoSeconds, 1);
  }
  // No movie state ever follows a request, so the front end comes next
  // whichever the switch says.
  g_Shell.appState = APP_STATE_FRONTEND;
}

int FrontendState() {
  if (g_Shell.gameEndPending != 0) {
    Engine_TearDownGame();
    g_Shell.gameEndPending = 0;
    // The LOGIC callback applies the stored result in every state: the
    // front end keeps it at "continue".
    g_Shell.logicStepResult = FLOW_CONTINUE;
  }
  return Engine_AfterFrontendStep(Frontend_Step(g_Shell.endReason));
}
}  // namespace

int Engine_AfterFrontendStep(int result) {
  g_Shell.frontendStepResult = result;
  if (g_Shell.buildFailed != 0) {
    // The game the step started could not be built: its teardown and the
    // return of the front end come with the next step.
    g_Shell.buildFailed = 0;
    g_Shell.appState = APP_STATE_FRONTEND;
    return Shell_ShutDownBegun() ? 1 : 0;
  }
  // A close can arrive while the step pumps events: the shutdown has then
  // run under it, and the program ends.
  if (Shell_ShutDownBegun()) return 1;
  if (result == FRONTEND_STEP_STAY && g_Shell.creditsTestSwitch != 0 && Frontend_GetMode() == kFrontendMainMode) {
    g_Shell.creditsTestSwitch = 0;
    if (Credits_StartForTest() == 1) return 0;
  }
  switch (result) {
    case FRONTEND_STEP_QUIT:
      return 1;
    case FRONTEND_STEP_STAY:
      g_Shell.endReason = END_REASON_FRONTEND;
      break;
    case FRONTEND_STEP_START_GAME:
      if (g_Shell.appState != APP_STATE_STADIUM_VIEW) {
        g_Shell.appState = APP_STATE_GAME;
        g_Shell.logicCommand = LOGIC_NEW_GAME;
      }
      break;
    case FRONTEND_STEP_RESUME_GAME:
      g_Shell.appState = APP_STATE_GAME;
      g_Shell.logicCommand = LOGIC_AFTER_SCREEN;
      break;
    default:
      break;
  }
  return 0;
}

namespace {

// The shown game's modules take over from the game's stand-ins: the scene
// places, dresses and poses the objects, the rig films them, the overlays
// show the game and human sides decide between pitches through the menus.
void InstallPresentation() {
  Scene_InstallObjectOps();
  Camera_InstallRig();
  Replay_InstallModule();
  Hud_InstallModule();
  Pause_InstallModule();
  AtBatController_Install();
}

// Back to the game's stand-ins once the engine is down, so nothing reaches
// a module whose scene is gone.
void UninstallPresentation() {
  Object_Install(nullptr);
  Camera_UninstallRig();
  Replay_Install(nullptr);
  HUD_Install(nullptr);
  Pause_Install(nullptr);
  AtBat_Install(nullptr);
}
}  // namespace

int Engine_StartUp() {
  // The program draws, plays and reads its devices: the real drivers, chosen
  // once here (headless runs choose the null set).
  Drivers_Select(0);
  System_Init();
  g_Shell.appState = APP_STATE_START;
  g_Shell.endReason = END_REASON_STARTUP;
  if (Game_AllocRecord() != CAPI_RESULT_OK) {
    std::fprintf(stderr, "vrnl: not enough memory for the game record\n");
    return 0;
  }
  AudioLevels_Load(g_Game->volumeLevels);
  Attract_Arm();
  Random_SeedFromClock();
  Input_Reset();
  // The devices stay open until the shut-down; a headless run has none.
  Input_OpenDevices();
  Input_RecognisePads();
  InstallPresentation();
  App_FocusMainWindow();
  GfxOpts_Load();
  if (Display_Start(1) != 1) {
    std::fprintf(stderr, "vrnl: the display could not be started\n");
    return 0;
  }
  // The sound device opens after the display; without one the program
  // plays on silent.
  AudioModule_Start(g_Game->volumeLevels);
  AnnouncerModule_Start();
  Engine_CreateLogicTimers();
  return 1;
}

void Engine_MeterFrame() {
  if (g_Game == nullptr || g_Game->battingSide < 0 || g_Game->battingSide > 1) return;
  if (g_Tuning[g_Game->battingSide].debugText != 1) return;
  if (++g_Shell.meterFrames >= kMeterFrames) {
    int32_t now = 0;
    Timer_GetMs("SYSTIME", &now);
    int32_t average = (now - g_Shell.meterLastMs) / kMeterFrames;
    g_Shell.meterRate = average == 0 ? 999 : 1000 / average;
    g_Shell.meterLastMs = now;
    g_Shell.meterFrames = 0;
  }
  // The label shows the last measured rate every frame (nothing without it).
  HudDebug_SetFrameRate(g_Shell.meterRate);
}

void Engine_FrameTickNoEnd() {
  Engine_MeterFrame();
  Timer_UpdateAll();
  Scene_RenderFrame(g_Ballpark.scene);
  Timer_UpdateAll();
  App_CheckResume();
}

int Engine_Frame() {
  switch (g_Shell.appState) {
    case APP_STATE_START:
      StartState();
      return 0;
    case APP_STATE_FRONTEND:
      return FrontendState();
    case APP_STATE_GAME:
      FramePace_WaitForStep();
      FramePace_BeginFrame();
      Engine_FrameTickNoEnd();
      FramePace_EndFrame();
      if (g_Shell.gameEndPending != 0) {
        Engine_TearDownGame();
        g_Shell.gameEndPending = 0;
      }
      return 0;
    case APP_STATE_STADIUM_VIEW:
      StadiumView_Frame();
      return 0;
    case APP_STATE_CREDITS:
      return Credits_Frame();
    default:
      if (g_Shell.appState < 0 || g_Shell.appState > APP_STATE_CREDITS) Debug_Print("Bad game mode\n");
      return 0;
  }
}

int App_CheckResume() {
  if (g_Shell.appSuspended != 0) return 1;
  if (g_Shell.appResumePending != 0) {
    g_Shell.appResumePending = 0;
    if (g_Shell.appState == APP_STATE_GAME) GameClock_Start();
    return 1;
  }
  if (GFX_FlipPage() != 0) return 0;
  RateLog_CountFrame();
  return 1;
}

void Engine_TearDownGame() {
  if (g_Shell.endReason == END_REASON_SUSPENDED) {
    if (g_Shell.gameSceneSuspended != 0) return;
    g_Shell.gameSceneSuspended = 1;
    AnnouncerModule_GameSuspended();
    GameClock_Stop();
    FreeGameArt();
    Ballpark_Unload();
    Window_SetCursorVisible(1);
    return;
  }
  if (g_Shell.gameSceneBuilt != 0) FullTearDown();
}

int Engine_CheckGameFiles() {
  if (Sim_CheckGameFiles()) return 1;
  MsgBox_Show(LoadError_Text(), APP_WINDOW_TITLE, MSGBOX_OK);
  return 0;
}

int GameEngineStart() {
  if (g_Shell.gameSceneBuilt != 0) return 1;
  g_Shell.gameSceneBuilt = 1;
  Attract_Disarm();
  Ballpark_Setup(g_Game);
  if (g_Game->simulatedGame != 1) {
    if (PLOVAGameEngineCreateAll() != 0) {
      g_Shell.gameSceneBuilt = 0;  // nothing of the game stands
      ReturnAfterFailedBuild("GameEngineStart()");
      return 0;
    }
    Input_BindSides();
    Input_AttachDevices();
    LoadGameSounds();
  }
  Game_Start();
  Window_SetCursorVisible(0);
  const int backEnd = g_GfxOptionWords.words[GFXOPT_BACKEND];
  Debug_Print("game: club %d hosts club %d in park %d, drawn by %s\n", (int)g_Game->teams[0].teamIndex,
              (int)g_Game->teams[1].teamIndex, (int)g_Game->park.stadiumIndex,
              backEnd >= 0 && backEnd < BACKEND_LIST_ENTRIES ? g_BackEndList.usableFiles[backEnd] : "none");
  return 1;
}

void GameEngineRestartFromPause() {
  if (g_Shell.gameSceneSuspended == 0) return;
  g_Shell.gameSceneSuspended = 0;
  g_Game->screenReason = g_Shell.savedPausePhase;
  if (PLOVAGameEngineCreateAll() != 0) {
    // The suspended game cannot go on: it ends as a quit game, torn down.
    ReturnAfterFailedBuild("GameEngineRestartFromPause()");
    return;
  }
  Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
  HUD_CreateAll();
  PauseMenu_CreateArt();
  Menu_CreateManageArt();
  // The game goes on from where the screens were asked for: the pause menu
  // drawn again over a pause the player opened (Team Options), else the
  // return from the bullpen or the line-up the game itself sent him to.
  switch (g_Game->screenReason) {
    case 0: PauseMenu_Build(); break;
    case 1: Pause_ResumeAfterBullpen(); break;
    case 2:
    case 3: Pause_ResumeAfterLineups(); break;
    default: break;
  }
  Camera_RestoreBattingView();
  g_Ball.sizeLevelShown = -1;
  g_Pause.teamOptions = 0;
  Window_SetCursorVisible(0);
}

void Engine_ShutDown() {
  if (g_Shell.engineShutDownDone != 0) return;
  g_Shell.engineShutDownDone = 1;
  if (g_Shell.appState == APP_STATE_FRONTEND || g_Shell.appState == APP_STATE_GAME) {
    Frontend_Leave(0);
    // A game that ended in the step before the shut-down is still built:
    // the front end had not yet had its pass to tear it down.
    if (g_Shell.gameSceneBuilt != 0) FullTearDown();
    // Whatever of a scene is still loaded holds texture slots: it goes
    // before the display's texture memory does.
    Ballpark_Unload();
    Display_Stop();
  }
  Input_Shutdown();
  Input_Reset();
  AnnouncerModule_Stop();
  AudioModule_Stop();
  UninstallPresentation();
  StatsDB_FreeAll();
  Game_FreeRecord();
}
