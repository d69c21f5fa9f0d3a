// The LOGIC step. "LOGIC" does not reload by itself: the callback reloads it
// to 33 ms first, so time beyond one step is dropped, never caught up, and
// it stays paused while the step runs so that a step that updates the timers
// itself (replay pacing) cannot start another.
#include "app/logic.h"

#include "app/rate_log.h"
#include "app/shell.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"

namespace {
const char* const kLogicTimer = "LOGIC";
const int32_t kLogicStepMs = 33;
const float kMilestoneMovieSeconds = 4.0f;


uint32_t s_timerFires = 0;

// One game step by game type; another game type has no step.
int RunGameStep(int command) {
  if (g_Game->gameType == GAME_TYPE_BASEBALL) return Flow_GameTick(command);
  if (g_Game->gameType == GAME_TYPE_DERBY) return Flow_DerbyTick(command);
  return g_Shell.logicStepResult;
}

void RunStep() {
  RateLog_CountStep();
  if (g_Game->simulatedGame == 1) {
    // No statistical step exists: such a game is complete at once.
    g_Shell.appState = APP_STATE_STAT_GAME;
  } else if (g_Game->replayPlaying == 0) {
    g_Shell.logicStepResult = RunGameStep(g_Shell.logicCommand);
  } else {
    if (Replay_Tick() == 1) {
      Replay_Exit();
      g_Shell.logicCommand = LOGIC_AFTER_REPLAY;
      g_Shell.logicStepResult = RunGameStep(LOGIC_AFTER_REPLAY);
    }
    CamScript_Tick();
  }
}

void EndGame(int reason) {
  g_Shell.appState = APP_STATE_FRONTEND;
  g_Shell.endReason = reason;
  g_Shell.gameEndPending = 1;
}

void MilestoneAfterGame() {
  int code = Season_GetMilestoneCode();
  if (code == -1 || g_Shell.endMovieRequested != 0) return;
  Movie_Request(code, kMilestoneMovieSeconds, 1);
  g_Shell.endMovieRequested = 1;
}
}  // namespace

void Movie_Request(int, float, int) {}

void Engine_CreateLogicTimers() {
  Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
  if (Timer_Create(TIMER_NOTIFY, kLogicStepMs, Logic_OnTimer, kLogicTimer) == CAPI_RESULT_TIMER_TWICE) {
    Timer_Reset(kLogicTimer);
  }
}

void Logic_ApplyResult(int result) {
  switch (result) {
    case FLOW_CONTINUE:
      g_Shell.logicCommand = LOGIC_NORMAL;
      break;
    case FLOW_GAME_OVER:
      EndGame(END_REASON_GAME_OVER);
      MilestoneAfterGame();
      break;
    case FLOW_QUIT:
      EndGame(END_REASON_QUIT);
      break;
    case FLOW_SUBSTITUTION:
      g_Shell.savedPausePhase = g_Game != nullptr ? g_Game->screenReason : 0;  // which screen: the pause phase
      EndGame(END_REASON_SUSPENDED);
      break;
    case FLOW_REPLAY:
      Replay_Enter();
      break;
    case FLOW_NET_BEGINS:
      // The waiting steps skipped the new-game prologue (clock reset, the
      // game's sounds and announcer), so the game proper begins with it.
      g_Shell.logicCommand = LOGIC_NEW_GAME;
      break;
    default:
      break;
  }
}

uint32_t Logic_TimerFires() { return s_timerFires; }

void Logic_OnTimer(TimerSlot*, int32_t, uint32_t) {
  ++s_timerFires;
  Timer_Reset(kLogicTimer);
  if (g_Shell.gameEndPending != 0) return;
  Timer_Pause(kLogicTimer);
  if (g_Shell.appState == APP_STATE_GAME && g_Game != nullptr) RunStep();
  if (g_Game != nullptr && (g_Game->simulatedGame == 1 || g_Game->replayPlaying != 0)) {
    Timer_Resume(kLogicTimer);
    return;
  }
  Logic_ApplyResult(g_Shell.logicStepResult);
  Timer_Resume(kLogicTimer);
}
