// The LOGIC step of the application shell: every 33 ms the "LOGIC" timer
// calls Logic_OnTimer, which runs one game step (or one replay frame) and
// turns the step's result into the next application state.
//
// The shell around it (the front end, the scene build, the substitution
// screens) reads AppGameState to learn what the step decided.
#pragma once
#include <cstdint>

#include "core/timer.h"

// The mode word passed to the game step (a LogicCommand of core/flow.h):
// 0 for the first step of a new game, 1 afterwards.
extern int32_t g_LogicCommand;

// What the shell needs to know about the running game.
struct AppGameState {
  int32_t running;         // 1 while steps are to run; 0 after game over or quit
  int32_t lastResult;      // the FlowTickResult of the last step
  int32_t openScreenSide;  // side whose line-up or bullpen screen is to be open, -1 none
};

extern AppGameState g_AppGame;

// Creates "SYSTIME" (count-up from 0, no callback) and "LOGIC" (33 ms
// count-down that calls Logic_OnTimer); a "LOGIC" that exists already is
// reset instead. Once at engine start-up, after Timer_InitAll.
void Engine_CreateLogicTimers();

// Arms the shell for a new game: running, no screen open, mode 0.
void App_BeginGame();
// The substitution screen was closed: the next step resumes with mode 2.
void App_ResumeFromScreen();

// The "LOGIC" timer's callback (its arguments are not used): resets and
// pauses "LOGIC", runs one step while a game is running and no substitution
// screen is open, applies the result, and resumes "LOGIC" on every way out.
void Logic_OnTimer(TimerSlot* slot, int32_t value, uint32_t mode);
