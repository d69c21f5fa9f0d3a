// The game step of a game of baseball and of the home-run derby. The order
// of the calls is part of the game: the on-field modules read what the
// modules before them wrote in the same step.
#include "ai/defense.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "announcer/api/game_sound.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/pitch_bat.h"
#include "core/umpire.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "hud/api/pause.h"
#include "league/box_score.h"
#include "net/api/net.h"
#include "platform/debug.h"

namespace {

void NewGamePrologue() {
  Input_Update();
  Announcer_BeginGame();
  GameClock_ResetForGame();
  // The crowd's timers and the bed's start are times of the new game's clock.
  GameSound_StartAmbience();
  MousePtr_Reset();
  g_Flow.leaveForScreen = 0;
}

// Back from a substitution screen: the time spent there did not pass in the
// game.
void AfterScreenPrologue() {
  Input_Update();
  // Only a stopped clock has a stand-still to take back; without the stop
  // the screen's time simply counts as one long step.
  int wasStopped = g_Clock.clockStopped;
  g_Clock.clockStopped = 0;
  float d = wasStopped != 0 ? GameClock_Read() - g_Clock.stopReading : 0.0f;
  g_Flow.leaveForScreen = 0;
  g_Flow.resumedStep = 1;
  g_Clock.pausedTotal += d;
  g_Clock.prevTime -= d;
  Camera_EaseToBattingView(0.0f);
  if (g_Game->networkGame == 0) Flow_AnnounceSubstitutions(g_Game);
  HUD_RadarShow();
  HUD_LineScoreShow();
  HUD_WindRadarShow();
  HUD_PitcherBoxShow();
  HUD_BatterBoxShow();
  NetOverlay_Refresh(0);
}

// Back from a replay or a reactivation of the application.
void AfterReplayPrologue() {
  GameState* g = g_Game;
  if (g->playState == PS_PAUSE) {
    g->nextPlayState = PS_PRE_AT_BAT;
    Pause_LeaveShort();
  }
  if (g->playState == PS_MENUS) {
    // Menus is entered again, so its entry actions run once more.
    g->playState = PS_PRE_AT_BAT;
    g->nextPlayState = PS_MENUS;
  }
  Input_AttachDevices();
  Input_Update();
  Input_Update();
  Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
  // The field stands as it stood when the replay began (the replay puts it
  // back): placing the fielders and runners anew here would end their walk
  // back early and change the game that follows.
  HUD_RadarShow();
  HUD_ClearMarkers();
}

// The lockstep exchange of one frame: false when this slave has to wait for
// the master's entry of the frame.
bool LockstepFrame() {
  GameState* g = g_Game;
  g_Flow.netFrameOk = 1;
  int frame = g_Flow.netFrameNumber;
  if (g->networkMaster == 1) {
    NetSync_ApplyPadMessages(frame);
    NetSync_SendMasterFrameEntry(frame, g_Clock.stepHistory[0]);
    return true;
  }
  NetSync_SendPadChanges(frame);
  if (NetSync_SlaveFrame(frame) == 0) {
    g_Flow.netFrameOk = 0;
    return false;
  }
  return true;
}

void HideGameOverlaysForReplay() {
  HUD_LineScoreHide();
  HUD_RadarHide();
  HUD_WindRadarHide();
  HUD_BatterCardHide();
  HUD_RunnersBoxHide();
  HUD_BatterBoxHide();
  HUD_PlayerStatsHide();
  HUD_PitcherCardHide();
  HUD_PitcherBoxHide();
}

void OnFieldUpdates() {
  // A game with no window runs the play and leaves out the sky's drift,
  // which only draws it. The camera and the markers are presentation
  // modules: their seams decide what a headless game runs of them.
  PB_Update();
  Defense_CatcherUpdate();
  Batter_Update();
  Runner_Update();
  Defense_Update(g_Game);
  Umpire_Update();
  Camera_Director();
  Camera_Update();
  Ball_Update();
  Ball_Display();
  Actor_RunTasks();
  Actor_UpdateModels();
  HUD_UpdateMarkers();
  if (!g_Flow.headless) Ballpark_SkyDrift();
}

// The quit asked for in the pause menu is reported once.
int TakeQuit(int32_t* flag, int q) {
  if (*flag == 1) {
    *flag = 0;
    return 1;
  }
  return q;
}

}  // namespace

int Flow_GameTick(int mode) {
  GameState* g = g_Game;
  if (g == nullptr) {
    Debug_Print("Flow_GameTick: no game record\n");
    return FLOW_QUIT;
  }
  g_Flow.resumedStep = 0;
  switch (mode) {
    case LOGIC_NEW_GAME:
      NewGamePrologue();
      break;
    case LOGIC_AFTER_SCREEN:
      AfterScreenPrologue();
      break;
    case LOGIC_AFTER_REPLAY:
      AfterReplayPrologue();
      break;
    case LOGIC_NET_WAIT:
      g_Flow.netFrameOk = 1;
      if (Net_AllReady() == 1) {
        NetOverlay_HideWaiting(0);
        NetSync_EndSyncPoint(SYNC_GAME_START);
        return FLOW_NET_BEGINS;
      }
      NetOverlay_BlinkWaiting(0);
      return FLOW_NET_WAITING;
    default:
      break;
  }

  if (!g_Flow.headless) Input_Update();
  int r = Flow_Step(mode);
  GameClock_Tick();

  int q = 0;
  // While the peer holds the game, the master's frame has not come or a sync
  // point is pending, nothing on the field moves; sound and announcer go on.
  bool onField = g->playState != PS_NET_HOLD;
  if (onField && g->networkGame == 1 && g->lockstep == 1) onField = LockstepFrame();
  if (onField && g->playState == PS_SYNCH) onField = false;

  if (onField) {
    Replay_RecordFrame();
    if (g_Flow.replayRequested == 1) {
      HideGameOverlaysForReplay();
      return FLOW_REPLAY;
    }
    Flow_CheckPause();
    AtBat_MenusTick();
    q = Pause_Tick();
    q = TakeQuit(&g_Flow.quitRequested, q);
    bool netPaused = g->networkGame == 1 && (g->playState == PS_PAUSE || g->playState == PS_REMOTE_PAUSE);
    if (!netPaused) OnFieldUpdates();
    HUD_UpdateAll();
    g_Flow.netFrameNumber += 1;
  } else {
    q = TakeQuit(&g_Flow.quitRequested, q);
  }

  Audio_Update();
  Announcer_Update();
  if (g->lockstep == 1) NetSync_ApplyHeldInput();

  // The box score is written even when the pause menu asked to quit in the
  // same step: the game is over either way.
  if (r == 1) {
    if (!g_Flow.noGameFiles) BoxScore_Write(g, g->leagueMode);
    return FLOW_GAME_OVER;
  }
  if (q == 1) return FLOW_QUIT;
  if (g_Flow.leaveForScreen == 1) return FLOW_SUBSTITUTION;
  return FLOW_CONTINUE;
}

int Flow_DerbyTick(int mode) {
  if (g_Game == nullptr) {
    Debug_Print("Flow_DerbyTick: no game record\n");
    return FLOW_QUIT;
  }
  if (mode == LOGIC_NEW_GAME) {
    Input_Update();
    Announcer_DerbyUpdate();
    GameClock_ResetForGame();
    GameSound_StartAmbience();
  }
  if (!g_Flow.headless) Input_Update();
  int r = Flow_Step(mode);
  GameClock_Tick();

  Replay_RecordFrame();
  if (g_Flow.replayRequested == 1) {
    HUD_DerbyBoardHide();
    HUD_WindRadarHide();
    return FLOW_REPLAY;
  }
  Flow_CheckPause();
  AtBat_MenusTick();
  int q = Pause_Tick();
  q = TakeQuit(&g_Flow.derbyQuitRequested, q);

  // The catcher stays on the field in the derby.
  Actor_SetActive(ACTOR_CATCHER, 1);
  PB_Update();
  Batter_Update();
  Defense_CatcherUpdate();
  Audio_Update();
  Announcer_Update();
  Camera_Director();
  Camera_Update();
  Ball_Update();
  Ball_Display();
  Actor_RunTasks();
  Actor_UpdateModels();
  HUD_UpdateMarkers();
  Ballpark_SkyDrift();
  HUD_UpdateAll();

  if (r == 1) return FLOW_GAME_OVER;  // a derby has no box score
  if (q == 1) return FLOW_QUIT;
  return FLOW_CONTINUE;
}
