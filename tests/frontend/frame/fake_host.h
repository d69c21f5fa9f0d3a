// The test program's stand-ins for the shell modules the front end calls
// (app/shell_calls.h): each call is counted, and the answers can be set.
#pragma once

struct FakeShellCalls {
  int engineShutDown, gameFilesChecks, gameEngineStart, restartFromPause;
  int prefsLoad, prefsSetDefaults, prefsSave, saveSeason, pumps;
  int attractArm, attractDisarm, attractStop, attractRestartIdle;
  // Answers.
  int prefsLoadAnswer;
  int gameFilesDamaged;  // 1: the game-file check refuses
  int attractArmed, attractRunning;
};

extern FakeShellCalls g_FakeShell;

// Every count and answer back to 0.
void FakeShell_Reset();
