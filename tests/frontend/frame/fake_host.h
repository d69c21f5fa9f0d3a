// The test program's host in place of the shell (frontend/host.h): each
// call is counted, the shell's words the front end reads are plain fields,
// and the window's comings and goings move them as the shell does.
#pragma once

struct FakeHost {
  int engineShutDown, gameFilesChecks, gameEngineStart, restartFromPause;
  int prefsLoad, prefsSetDefaults, prefsSave, pumps;
  int attractArm, attractDisarm, attractStop, attractRestartIdle;
  int forgetGameStep;
  int clicks;  // mouse button releases noted
  // Answers.
  int prefsLoadAnswer;
  int pumpEnds;          // 1: the pump answers that the program ends
  int gameFilesDamaged;  // 1: the game-file check refuses
  int attractArmed, attractRunning;
  // The shell's words.
  int inGame;        // 0 the front end, 1 a game
  int suspended, resumePending, exiting;
  int pausePhase;
  // 1: a game's scene stands (a suspended game waits).
  int gameRunning;
  int rateLogGame;   // 1: "-ratelog" waits for its game
};

extern FakeHost g_FakeHost;

// Every count, answer and word back to 0.
void FakeHost_Reset();
// Installs the counting host.
void FakeHost_Install();
