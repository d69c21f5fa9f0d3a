// The application shell's state words and the calls that move them: what
// the main loop, the engine frame, the LOGIC step and the front end's host
// (app/frontend_host.h) share. One program-wide instance of each word, zero at
// start, as the shell's modules of plain functions expect.
#pragma once
#include <cstdint>

// The front-end step's reasons and answers (EndReasonValue,
// FrontendStepResultValue) belong to the step.
#include "frontend/frame/frontend_modes.h"

// What Engine_Frame does each pass.
enum AppStateValue {
  APP_STATE_START = 0,
  APP_STATE_FRONTEND = 1,
  APP_STATE_GAME = 2,
  APP_STATE_STAT_GAME = 3,
  APP_STATE_MOVIE = 5,
  APP_STATE_STADIUM_VIEW = 6,
  APP_STATE_CREDITS = 7,
};

struct ShellWords {
  int32_t appState;         // AppStateValue
  int32_t endReason;        // EndReasonValue
  int32_t logicCommand;     // LogicCommand of core/flow.h
  int32_t logicStepResult;  // FlowTickResult of the last step
  int32_t frontendStepResult;
  int32_t gameEndPending;
  int32_t gameSceneBuilt;
  int32_t gameSceneSuspended;
  int32_t engineShutDownDone;
  int32_t savedPausePhase;
  int32_t endMovieRequested;
  // The window and the program.
  int32_t appSuspended;      // no frames: deactivated, or exit has begun
  int32_t appResumePending;  // the first frame after reactivation presents nothing
  int32_t appExiting;
  int32_t configSwitch;      // "-config" (read by nothing)
  int32_t movieSwitch;       // "-movies" 1, "-nomovies" or neither 0
  int32_t lobbySwitch;       // "-lobby"
  // "-creditstest", for tests: the credits run once the front end first
  // stands at its main screen (cleared when they start).
  int32_t creditsTestSwitch;
  // "-ratelog", for the benchmarks: a game starts once the front end first
  // stands at its main screen (cleared when it starts), and the rate log
  // (app/rate_log.h) writes the steps and frames of every second.
  int32_t rateLogSwitch;
  // A quit was among the events some pumping took out of the queue (a
  // long front-end step pumps too and may not read the answer): the main
  // loop ends at its next pass.
  int32_t quitSeen;
  // The frame-rate meter: frames since the last measurement, the last
  // rate, and the "SYSTIME" reading of that measurement.
  int32_t meterFrames;
  int32_t meterRate;
  int32_t meterLastMs;
};

extern ShellWords g_Shell;

// Back to the words of a program that has just started.
void Shell_Reset();

// 1 once the engine has been shut down (a close arrived, perhaps while a
// long step was pumping events): the game record is gone and the caller
// must not touch it.
int Shell_ShutDownBegun();
