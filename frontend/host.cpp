/*
 * Passes the front end's requests to the shell through one installed table of function pointers.
 * Each call tests the table and then its own entry, so a host that fills in only PumpMessages gets
 * that call while the others fall back one by one. The fallback is to do nothing or answer 0,
 * except for the front-end test, which answers 1. Calls may therefore come before any host is
 * installed.
 */
#include "frontend/host.h"

namespace {
const FrontendHost* s_host = nullptr;
}  // namespace

// Keeps the pointer, not a copy, so later changes to the host's table take effect at once. A
// second call replaces the first host.
void FrontendHost_Install(const FrontendHost* host) { s_host = host; }

// The fallback has to be 1: with 0 the main frame would neither paint its picture nor offer events
// to the menu, and mouse input would go to the in-game pointer.
int FrontendHost_InFrontEnd() {
  return s_host != nullptr && s_host->InFrontEnd != nullptr ? s_host->InFrontEnd() : 1;
}

void FrontendHost_Activate() {
  if (s_host != nullptr && s_host->Activate != nullptr) s_host->Activate();
}

void FrontendHost_Deactivate() {
  if (s_host != nullptr && s_host->Deactivate != nullptr) s_host->Deactivate();
}

void FrontendHost_Close() {
  if (s_host != nullptr && s_host->Close != nullptr) s_host->Close();
}

void FrontendHost_StartGame() {
  if (s_host != nullptr && s_host->StartGame != nullptr) s_host->StartGame();
}

void FrontendHost_RestartFromPause() {
  if (s_host != nullptr && s_host->RestartFromPause != nullptr) s_host->RestartFromPause();
}

int FrontendHost_GameRunning() {
  return s_host != nullptr && s_host->GameRunning != nullptr ? s_host->GameRunning() : 0;
}

int FrontendHost_PausePhase() {
  return s_host != nullptr && s_host->PausePhase != nullptr ? s_host->PausePhase() : 0;
}

int FrontendHost_TakeRateLogGame() {
  return s_host != nullptr && s_host->TakeRateLogGame != nullptr ? s_host->TakeRateLogGame() : 0;
}

void FrontendHost_ForgetGameStep() {
  if (s_host != nullptr && s_host->ForgetGameStep != nullptr) s_host->ForgetGameStep();
}

int FrontendHost_LoadPrefs(int keepAttract) {
  return s_host != nullptr && s_host->LoadPrefs != nullptr ? s_host->LoadPrefs(keepAttract) : 0;
}

void FrontendHost_SetDefaultPrefs() {
  if (s_host != nullptr && s_host->SetDefaultPrefs != nullptr) s_host->SetDefaultPrefs();
}

void FrontendHost_SavePrefs() {
  if (s_host != nullptr && s_host->SavePrefs != nullptr) s_host->SavePrefs();
}

int FrontendHost_LoadDerbyBest() {
  return s_host != nullptr && s_host->LoadDerbyBest != nullptr ? s_host->LoadDerbyBest() : 0;
}

int FrontendHost_SaveDerbyBest() {
  return s_host != nullptr && s_host->SaveDerbyBest != nullptr ? s_host->SaveDerbyBest() : 0;
}

int FrontendHost_PumpMessages() {
  return s_host != nullptr && s_host->PumpMessages != nullptr ? s_host->PumpMessages() : 0;
}

int FrontendHost_AttractArm() {
  return s_host != nullptr && s_host->AttractArm != nullptr ? s_host->AttractArm() : 0;
}

int FrontendHost_AttractDisarm() {
  return s_host != nullptr && s_host->AttractDisarm != nullptr ? s_host->AttractDisarm() : 0;
}

void FrontendHost_AttractStop() {
  if (s_host != nullptr && s_host->AttractStop != nullptr) s_host->AttractStop();
}

// The fallback 0 makes the main frame's RestartIdle return before it flushes any input.
int FrontendHost_AttractIsArmed() {
  return s_host != nullptr && s_host->AttractIsArmed != nullptr ? s_host->AttractIsArmed() : 0;
}

// Answering 0 lets keys and mouse events through; on 1 the main frame spends the next key, move or
// left press on stopping the demo.
int FrontendHost_AttractIsRunning() {
  return s_host != nullptr && s_host->AttractIsRunning != nullptr ? s_host->AttractIsRunning() : 0;
}

void FrontendHost_NoteClick() {
  if (s_host != nullptr && s_host->NoteClick != nullptr) s_host->NoteClick();
}

void FrontendHost_AttractRestartIdle() {
  if (s_host != nullptr && s_host->AttractRestartIdle != nullptr) s_host->AttractRestartIdle();
}

// The park index is passed on unchecked, so its range is the host's to test.
int FrontendHost_EnterStadiumView(int park) {
  if (s_host != nullptr && s_host->EnterStadiumView != nullptr) return s_host->EnterStadiumView(park);
  return 0;
}
