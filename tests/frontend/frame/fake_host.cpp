/*
 * Answers the front end's host calls from one global, g_FakeHost, instead of from a running shell.
 * A test sets the answer fields, drives the front end and then reads the counters.
 * FakeHost_Install hands over the table kHost, while FakeHost_Reset clears only the data behind
 * it, so a test can reset between passes without installing again.
 */
#include "tests/frontend/frame/fake_host.h"

#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"

FakeHost g_FakeHost = {};

void FakeHost_Reset() { g_FakeHost = FakeHost{}; }

namespace {
int InFrontEnd() { return g_FakeHost.inGame ? 0 : 1; }
void Activate() {
  // Close is final: once exiting is set, coming back to the window leaves suspended at 1.
  if (!g_FakeHost.exiting) g_FakeHost.suspended = 0;
}
void Deactivate() {
  if (g_FakeHost.exiting) return;
  g_FakeHost.suspended = 1;
  g_FakeHost.resumePending = 1;
}
void Close() {
  g_FakeHost.suspended = 1;
  g_FakeHost.exiting = 1;
  ++g_FakeHost.engineShutDown;
}
void StartGame() {
  // As the shell starts it: the files are checked, the preferences saved,
  // the front end leaves and the engine starts the game.
  ++g_FakeHost.gameFilesChecks;
  // Refusing here leaves prefsSave and gameEngineStart as they were and skips Frontend_Leave.
  if (g_FakeHost.gameFilesDamaged) return;
  ++g_FakeHost.prefsSave;
  Frontend_Leave(FRONTEND_LEAVE_GAME);
  ++g_FakeHost.gameEngineStart;
  // Set last, so that in a start from the front end InFrontEnd still answers 1 while
  // Frontend_Leave runs.
  g_FakeHost.inGame = 1;
}
void RestartFromPause() { ++g_FakeHost.restartFromPause; }
int PausePhase() { return g_FakeHost.pausePhase; }
int GameRunning() { return g_FakeHost.gameRunning; }
int TakeRateLogGame() {
  if (!g_FakeHost.rateLogGame || g_FakeHost.inGame) return 0;
  // The first answer of 1 uses the request up; asked during a game, it answers 0 and the request
  // stays waiting.
  g_FakeHost.rateLogGame = 0;
  return 1;
}
void ForgetGameStep() { ++g_FakeHost.forgetGameStep; }
int LoadPrefs(int) {
  ++g_FakeHost.prefsLoad;
  return g_FakeHost.prefsLoadAnswer;
}
void SetDefaultPrefs() { ++g_FakeHost.prefsSetDefaults; }
void SavePrefs() { ++g_FakeHost.prefsSave; }
int LoadDerbyBest() { return 0; }
int PumpMessages() {
  ++g_FakeHost.pumps;
  return g_FakeHost.pumpEnds;
}
int AttractArm() {
  ++g_FakeHost.attractArm;
  // The call arms nothing by itself: a test that wants the armed state sets attractArmed.
  return g_FakeHost.attractArmed;
}
int AttractDisarm() {
  ++g_FakeHost.attractDisarm;
  g_FakeHost.attractArmed = 0;
  return 0;
}
void AttractStop() {
  ++g_FakeHost.attractStop;
  g_FakeHost.attractRunning = 0;
}
int AttractIsArmed() { return g_FakeHost.attractArmed; }
int AttractIsRunning() { return g_FakeHost.attractRunning; }
void AttractRestartIdle() { ++g_FakeHost.attractRestartIdle; }

void NoteClick() { ++g_FakeHost.clicks; }

const FrontendHost kHost = {
    .InFrontEnd = InFrontEnd,
    .Activate = Activate,
    .Deactivate = Deactivate,
    .Close = Close,
    .StartGame = StartGame,
    .RestartFromPause = RestartFromPause,
    .PausePhase = PausePhase,
    .TakeRateLogGame = TakeRateLogGame,
    .ForgetGameStep = ForgetGameStep,
    .LoadPrefs = LoadPrefs,
    .SetDefaultPrefs = SetDefaultPrefs,
    .SavePrefs = SavePrefs,
    .LoadDerbyBest = LoadDerbyBest,
    .SaveDerbyBest = nullptr,
    .PumpMessages = PumpMessages,
    .AttractArm = AttractArm,
    .AttractDisarm = AttractDisarm,
    .AttractStop = AttractStop,
    .AttractIsArmed = AttractIsArmed,
    .AttractIsRunning = AttractIsRunning,
    .AttractRestartIdle = AttractRestartIdle,
    .NoteClick = NoteClick,
    .EnterStadiumView = nullptr,  // no stadium view: the screen stays up
    .GameRunning = GameRunning,
};
}  // namespace

void FakeHost_Install() { FrontendHost_Install(&kHost); }
