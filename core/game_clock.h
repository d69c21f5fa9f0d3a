// The game clock: "SYSTIME" in float seconds minus the time the game stood
// still, with a frame step averaged over the last three steps. Every wait of
// the game core counts down by frameStep, so a slow machine keeps game time.
#pragma once
#include <cstdint>

struct GameClock {
  float gameTime;      // this step: "SYSTIME" seconds minus pausedTotal
  float prevTime;
  float prevPrevTime;
  float frameStep;     // average of the last three step lengths
  float stepHistory[3];  // newest first
  float pausedTotal;
  float stopReading;   // "SYSTIME" seconds when the clock was stopped
  int32_t clockStopped;
  float synchTime;     // game time at the end of the last network synch wait
  float pauseTime;     // network game: game time when the multiplayer pause began
};

extern GameClock g_Clock;

// One clock step.
void GameClock_Tick();
void GameClock_Stop();
void GameClock_Start();
// "SYSTIME" in seconds, without the paused time.
float GameClock_Read();
// Sets "SYSTIME" to the seconds, truncated to whole milliseconds.
void GameClock_SetSeconds(float seconds);
void GameClock_LogSynchStop();
// Mode-0 reset: all values 0 and "SYSTIME" created (or reset) and synced to now.
void GameClock_ResetForGame();

// A network slave's clock follows the master's frame entry: frameStep and
// gameTime as sent, prevTime = gameTime and "SYSTIME" = pausedTotal +
// gameTime. A peer can send anything, so the values are checked first: a
// non-finite or negative value, a frame step above 1 s, or a game time more
// than 1 s behind prevTime or more than 60 s ahead of it is ignored. 1 when
// applied, 0 when ignored (the clock is then untouched).
int GameClock_ApplyPeerFrame(float frameStep, float gameTime);
