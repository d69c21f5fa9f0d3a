// The test program's stand-ins for the shell modules the front end calls
// (app/shell_calls.h): each call is counted, and the answers can be set.
#pragma once

struct FakeShellCalls {
  int engineShutDown, gameEngineStart, restartFromPause;
  int prefsLoad, prefsSetDefaults, prefsSave, saveSeason, pumps;
  int attractArm, attractDisarm, attractStop, attractRestartIdle;
  // Answers.
  int prefsLoadAnswer;
  int attractArmed, attractRunning;
};

extern FakeShellCalls g_FakeShell;

// Every count and answer back to 0.
void FakeShell_Reset();
