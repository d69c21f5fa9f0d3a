// The application state machine between the main loop and the rest: the
// engine start-up, one frame by application state, the present step, the
// build and rebuild of a game, the teardown of a game that ended and the
// shutdown. Its words are g_Shell's (app/shell.h).
#pragma once

// Brings up the foundation, the game record (its allocation is checked),
// the volume levels of "audioP.bin", the random streams, the input, the
// display and the "SYSTIME" and "LOGIC" timers; AppState and EndReason 0.
// 1, or 0 (why is on standard error) when the program cannot go on.
int Engine_StartUp();
// One frame by AppState: non-zero means quit the program.
int Engine_Frame();
// What a front-end frame does with the step's answer (FrontendStepResult):
// the shell's state moves by it; 1 when the program is to end (the step
// answered quit, or a close arrived while it pumped events).
int Engine_AfterFrontendStep(int result);
// One game-state frame without the teardown: meter, timers, render,
// timers, present.
void Engine_FrameTickNoEnd();
// The present step: 1 when nothing was presented (suspended, or the first
// frame after reactivation, which restarts the game clock in a game) or
// the page flip succeeded, 0 when it failed.
int App_CheckResume();
// The files every game reads: the animation list and its keyframe files,
// the actor task file and "tune.txt". 1 when they are sound; else 0, after
// a message box has shown the first damaged file and what is wrong with it.
int Engine_CheckGameFiles();
// Builds and starts the prepared game (once until it is torn down).
void GameEngineStart();
// Rebuilds the scene of a suspended game; nothing unless suspended.
void GameEngineRestartFromPause();
// The teardown due after a game, a suspension or the stadium view, by
// EndReason; nothing when there is nothing to take down.
void Engine_TearDownGame();
// Takes everything down, once per process: a second call does nothing.
void Engine_ShutDown();
// The frame-rate meter: counts the frame, and on every 30th measures the
// rate from "SYSTIME" (999 when the average frame took 0 ms).
void Engine_MeterFrame();
