#include "core/game_clock.h"

#include <cmath>
#include <cstdint>

#include "core/timer.h"
#include "platform/debug.h"

GameClock g_Clock;

namespace {

const char kSysTime[] = "SYSTIME";

// The single-precision value nearest 1/3: the step average multiplies by it
// rather than dividing by 3, and the last bit of frameStep depends on that.
const float kOneThird = 0.333333343f;

// The largest step and the largest forward jump a peer may send.
const float kPeerMaxFrameStep = 1.0f;
const float kPeerMaxBehind = 1.0f;
const float kPeerMaxAhead = 60.0f;

}  // namespace

float GameClock_Read() {
  float t = 0.0f;
  if (Timer_GetSeconds(kSysTime, &t) != CAPI_RESULT_OK) {
    // Without the timer the clock stands still where it last was.
    return g_Clock.prevTime + g_Clock.pausedTotal;
  }
  return t;
}

void GameClock_Tick() {
  float t = GameClock_Read();
  g_Clock.gameTime = t - g_Clock.pausedTotal;
  float step = g_Clock.gameTime - g_Clock.prevTime;
  g_Clock.stepHistory[2] = g_Clock.stepHistory[1];
  g_Clock.stepHistory[1] = g_Clock.stepHistory[0];
  g_Clock.stepHistory[0] = step;
  float sum = g_Clock.stepHistory[0] + g_Clock.stepHistory[1] + g_Clock.stepHistory[2];
  g_Clock.frameStep = sum * kOneThird;
  g_Clock.prevPrevTime = g_Clock.prevTime;
  g_Clock.prevTime = g_Clock.gameTime;
}

void GameClock_Stop() {
  g_Clock.clockStopped = 1;
  g_Clock.stopReading = GameClock_Read();
}

void GameClock_Start() {
  // A second start would count the same stand-still twice and throw the
  // game time back; only a stopped clock restarts.
  if (g_Clock.clockStopped == 0) {
    Debug_Print("GameClock_Start: the clock is not stopped\n");
    return;
  }
  g_Clock.clockStopped = 0;
  float d = GameClock_Read() - g_Clock.stopReading;
  g_Clock.pausedTotal += d;
  // The next step measures the stopped interval once more, so it enters the
  // three-step average.
  g_Clock.prevTime -= d;
}

void GameClock_SetSeconds(float seconds) {
  if (!std::isfinite(seconds)) {
    Debug_Print("GameClock_SetSeconds: not a number of seconds\n");
    return;
  }
  float ms = seconds * 1000.0f;
  int32_t whole;
  if (ms >= 2147483520.0f) {
    whole = INT32_MAX;
  } else if (ms <= -2147483520.0f) {
    whole = INT32_MIN;
  } else {
    whole = static_cast<int32_t>(ms);  // cuts toward zero
  }
  Timer_SetMs(kSysTime, whole);
}

void GameClock_LogSynchStop() { g_Clock.synchTime = g_Clock.gameTime; }

void GameClock_ResetForGame() {
  g_Clock = GameClock{};
  if (Timer_Create(TIMER_COUNTUP, 0, nullptr, kSysTime) == CAPI_RESULT_TIMER_TWICE) Timer_Reset(kSysTime);
  Timer_SyncToNow(kSysTime);
}

int GameClock_ApplyPeerFrame(float frameStep, float gameTime) {
  if (!std::isfinite(frameStep) || !std::isfinite(gameTime) || frameStep < 0.0f || gameTime < 0.0f ||
      frameStep > kPeerMaxFrameStep || gameTime < g_Clock.prevTime - kPeerMaxBehind ||
      gameTime > g_Clock.prevTime + kPeerMaxAhead) {
    Debug_Print("GameClock_ApplyPeerFrame: frame step %g, game time %g ignored\n", frameStep, gameTime);
    return 0;
  }
  g_Clock.frameStep = frameStep;
  g_Clock.gameTime = gameTime;
  g_Clock.prevTime = gameTime;
  GameClock_SetSeconds(g_Clock.pausedTotal + gameTime);
  return 1;
}
