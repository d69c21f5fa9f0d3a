// The LOGIC step of the application shell: every 33 ms the "LOGIC" timer
// calls Logic_OnTimer, which runs one game step (or one replay frame)
// while the application state is the game, and turns the step's result
// into the shell's words (g_Shell of app/shell.h): the application state,
// why the game ended, the next step's command and the pending teardown.
#pragma once
#include <cstdint>

#include "core/timer.h"

// Creates "SYSTIME" (count-up from 0, no callback) and "LOGIC" (33 ms
// count-down that calls Logic_OnTimer); a "LOGIC" that exists already is
// reset instead. Once at engine start-up, after Timer_InitAll.
void Engine_CreateLogicTimers();

// The "LOGIC" timer's callback (its arguments are not used): reloads
// "LOGIC" to 33 ms, and unless a teardown is pending pauses it, runs one
// step in the game state, applies the stored step result and resumes it.
void Logic_OnTimer(TimerSlot* slot, int32_t value, uint32_t mode);
// How often the "LOGIC" timer has fired since the program began (wraps).
uint32_t Logic_TimerFires();

// What the shell does with a step result (FlowTickResult of core/flow.h);
// results outside the table change nothing.
void Logic_ApplyResult(int result);

// The milestone movie after a season or playoff game; movies play nothing,
// so only the one-time codes of the league are consumed.
void Movie_Request(int number, float minSeconds, int flag);
