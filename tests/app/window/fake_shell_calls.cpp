/*
 * Defines the shell's functions for the test program, so front end code runs without the real
 * shell. Calls leave their mark in the one global g_FakeShell, where a test also sets answers
 * beforehand. Counts carry over between tests until FakeShell_Reset.
 */
#include "tests/app/window/fake_shell_calls.h"

#include "app/window/shell_calls.h"

FakeShellCalls g_FakeShell = {};

void FakeShell_Reset() { g_FakeShell = FakeShellCalls{}; }

void Engine_ShutDown() { ++g_FakeShell.engineShutDown; }
int Engine_CheckGameFiles() {
  ++g_FakeShell.gameFilesChecks;
  return g_FakeShell.gameFilesDamaged ? 0 : 1;
}
int GameEngineStart() {
  ++g_FakeShell.gameEngineStart;
  return 1;
}
void GameEngineRestartFromPause() { ++g_FakeShell.restartFromPause; }
int Prefs_Load(int) {
  ++g_FakeShell.prefsLoad;
  return g_FakeShell.prefsLoadAnswer;
}
void Prefs_SetDefaults() { ++g_FakeShell.prefsSetDefaults; }
void Prefs_Save() { ++g_FakeShell.prefsSave; }
int Saves_SaveSeason() {
  ++g_FakeShell.saveSeason;
  return 1;
}
int App_PumpMessages() {
  ++g_FakeShell.pumps;
  return 0;
}
// Arming does not set attractArmed: the test decides the answer, while Attract_Disarm clears it.
int Attract_Arm() {
  ++g_FakeShell.attractArm;
  return g_FakeShell.attractArmed;
}
int Attract_Disarm() {
  ++g_FakeShell.attractDisarm;
  g_FakeShell.attractArmed = 0;
  return 0;
}
void Attract_StopDemo() {
  ++g_FakeShell.attractStop;
  g_FakeShell.attractRunning = 0;
}
// These two queries are not counted.
int Attract_IsArmed() { return g_FakeShell.attractArmed; }
int Attract_IsRunning() { return g_FakeShell.attractRunning; }
void Attract_RestartIdle() { ++g_FakeShell.attractRestartIdle; }
