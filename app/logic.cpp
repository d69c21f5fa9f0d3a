// The LOGIC step. "LOGIC" does not reload by itself: the callback reloads it
// to 33 ms first, so time beyond one step is dropped, never caught up, and
// it stays paused while the step runs so that a step that updates the timers
// itself (replay pacing) cannot start another.
#include "app/logic.h"

#include "core/flow.h"
#include "core/game_state.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"

int32_t g_LogicCommand = LOGIC_NEW_GAME;
AppGameState g_AppGame = {0, FLOW_CONTINUE, -1};

namespace {
const char* const kLogicTimer = "LOGIC";
const int32_t kLogicStepMs = 33;

enum { GAME_TYPE_BASEBALL = 0, GAME_TYPE_DERBY = 1 };

// One game step by game type; another game type has no step.
int RunGameStep(int mode) {
  if (g_Game->gameType == GAME_TYPE_BASEBALL) return Flow_GameTick(mode);
  if (g_Game->gameType == GAME_TYPE_DERBY) return Flow_DerbyTick(mode);
  return FLOW_CONTINUE;
}

void ApplyResult(int result) {
  g_AppGame.lastResult = result;
  switch (result) {
    case FLOW_CONTINUE:
      g_LogicCommand = LOGIC_NORMAL;
      break;
    case FLOW_GAME_OVER:
    case FLOW_QUIT:
      g_AppGame.running = 0;
      break;
    case FLOW_SUBSTITUTION:
      g_AppGame.openScreenSide = g_Game->screenSide;
      break;
    case FLOW_REPLAY:
      Replay_Enter();
      break;
    case FLOW_NET_WAITING:
      g_LogicCommand = LOGIC_NET_WAIT;
      break;
    case FLOW_NET_BEGINS:
      // The waiting steps skipped the new-game prologue (clock reset, the
      // game's sounds and announcer), so the game proper begins with it.
      g_LogicCommand = LOGIC_NEW_GAME;
      break;
    default:
      break;
  }
}

// One replay frame; when the replay has ended, the game step that follows it
// (mode 3). Answers 1 when that step ran and its result is to be applied.
int RunReplayFrame(int* result) {
  int ended = Replay_Tick();
  if (ended == 1) {
    Replay_Exit();
    g_LogicCommand = LOGIC_AFTER_REPLAY;
    *result = RunGameStep(g_LogicCommand);
  }
  CamScript_Tick();
  return ended == 1 ? 1 : 0;
}
}  // namespace

void Engine_CreateLogicTimers() {
  Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
  if (Timer_Create(TIMER_NOTIFY, kLogicStepMs, Logic_OnTimer, kLogicTimer) == CAPI_RESULT_TIMER_TWICE) {
    Timer_Reset(kLogicTimer);
  }
}

void App_BeginGame() {
  g_AppGame.running = 1;
  g_AppGame.lastResult = FLOW_CONTINUE;
  g_AppGame.openScreenSide = -1;
  g_LogicCommand = LOGIC_NEW_GAME;
}

void App_ResumeFromScreen() {
  g_AppGame.openScreenSide = -1;
  g_LogicCommand = LOGIC_AFTER_SCREEN;
}

void Logic_OnTimer(TimerSlot*, int32_t, uint32_t) {
  Timer_Reset(kLogicTimer);
  Timer_Pause(kLogicTimer);
  // No step without a game, after its end, or while a substitution screen
  // is open.
  if (g_Game != nullptr && g_AppGame.running == 1 && g_AppGame.openScreenSide < 0) {
    int result = FLOW_CONTINUE;
    int apply = 1;
    if (g_Game->replayPlaying != 0) {
      apply = RunReplayFrame(&result);
    } else {
      result = RunGameStep(g_LogicCommand);
    }
    if (apply == 1) ApplyResult(result);
  }
  Timer_Resume(kLogicTimer);
}
