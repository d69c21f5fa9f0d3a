// Earned runs: from the first misplay of a half inning, the rest of the half
// inning is replayed on reconstructed bases on which every misplayed ball got
// the result the fielder should have given it; a run is earned only when a
// runner crosses the plate in the reconstruction before its third out.
// Until the first misplay every run is earned and charged by the recorder.
#pragma once
#include <cstdint>

struct PlayerRecord;

struct EarnedState {
  int32_t active;       // from the first misplay of the half inning
  int32_t settled;      // the current batter's result has been played
  int32_t outs;         // outs of the reconstruction
  int32_t occupied[3];  // first, second, third
  PlayerRecord* responsible[3];
  int32_t handSplit;    // split key of every earned-run booking
  int32_t batterAt = -1;  // the base (0-2) the current batter was put on, -1 none
};

extern EarnedState g_Earned;

// The half-inning reset: every field but handSplit cleared.
void Earned_Reset();
// A new batter: settled 0 and the hand split of batter against pitcher.
void Earned_BeginPlateAppearance();
// Until the first misplay, the reconstruction copies the real bases and outs.
void Earned_SyncBases();
// A run charged as earned while the reconstruction is not running (base 0,
// 1, 2 for the runner who was on first, second, third): he leaves the
// reconstructed bases as he left the real ones, so a misplay later in the
// same play cannot score him a second time.
void Earned_OnRunBeforeMisplay(int base);
// The fielder's misplay: the reconstruction starts (or goes on) and plays
// the result the fielder should have produced, once per batter.
void Earned_OnMisplay();
// base 0, 1, 2 for a runner who was on first, second, third; 3 the batter.
void Earned_OnOut(int base);
// The batter put out: off the base the reconstruction put him on, if any.
void Earned_OnBatterOut();
void Earned_OnWalk();
void Earned_OnSingle();
void Earned_OnDouble();
void Earned_OnTriple();
void Earned_OnHomeRun();
// base reached by a steal: 2 second, 3 third, 4 home.
void Earned_OnStolenBase(int base);
int Earned_IsActive();
int Earned_IsSettled();
