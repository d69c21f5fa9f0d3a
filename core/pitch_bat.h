// The pitch/bat sequence: the pitcher's side of every pitch (idle behaviour
// and fidgets, the PrePitch wait, the choice between a pitch and a pickoff
// throw for a computer or a human pitcher, the release that moves PrePitch
// to Pitch, the pickoff throw with its balk chance), the per-batter and
// per-game resets, the contact plan decided at the release, and one-pitch
// mode: the at-bat drawn before its first pitch (g_AtBatPlan), whose leading
// pitches are simulated and whose last one is played on the field.
//
// Per step the game calls PB_Update; the flow calls PB_ResetForBatter before
// every pitch and the one-pitch entries at Menus and PrePitch.
#pragma once
#include <cstdint>

#include "core/pitch_model.h"
#include "core/pitch_select.h"

struct VirtualPad;

// Pitch-sequence state (one instance). Times are seconds, distances feet.
struct PitchSeqState {
  int32_t fromStretch;        // the pitcher works from the set position
  float prePitchCountdown;    // a human pitcher's buttons count once it is <= 0
  float cpuWait;              // computer pitcher's wait in PrePitch
  int32_t pickoffWatch;       // the computer pitcher watches the runners
  int32_t pickoffsThisPitch;
  float leadThreshold[4];     // by base 1-3 (0 unused)
  int32_t pickoffSelect;      // 2-button pad: choosing a pickoff base
  int32_t pitchType;          // PitchType of the current pitch; a human
                              // pitcher's choice is written here in Menus
  int32_t locationCode;       // PitchLocationCode of the current pitch, -1 none
  float targetX, targetHeight;  // aimed, after the release where it goes
  float pitchSpeed;           // ft/s
  float pitchQuality;         // 1-10
  float fidgetCountdown;
  int32_t nextFidget;         // 0-9
  int32_t lastFidget;         // 0-9
  // The pickoff bookkeeping the runners read (they clear the attempts).
  int32_t pickoffBase;        // 1-3, base of the last pickoff throw
  float lastPickoffTime;      // game time of the last pickoff throw
  int32_t pickoffAttempts[4]; // throws to bases 1-3 in this at-bat (0 unused)
  int32_t hitBatterPitch;     // the pitch is the planned hit batter
};
extern PitchSeqState g_PitchSeq;


// Once per game step.
void PB_Update();
// Game start: fidgets, pre-pitch countdown and pickoff-select mode cleared.
void PB_ResetForGame();
// Before every pitch: clears the contact plan, forgets the pitch, takes the
// current pitcher and batter into the pitch model and, when the game
// precomputes its at-bats, draws the plan of a new at-bat.
void PB_ResetForBatter();

// The pitcher actor's tasks by play state, and the choice of his next fidget.
void PB_PitcherAnimate();
void PB_ChooseFidget();

// The PrePitch decision of a computer pitcher (every step) and of a human
// pitcher (his pad's pressed buttons; a null pad does nothing).
void PB_CpuPrePitch();
void PB_HumanPrePitch(const VirtualPad* pad);
// The location code of a stick zone (0-8) for a strike-zone (waste 0) or a
// waste pitch (waste 1), mirrored in camera view 2; -1 for the pitchout
// zone of the waste pitch and for a bad zone.
int PB_ZoneLocation(int zone, int waste, int mirrored);

// The current pitch leaves the pitcher's hand: Pitch becomes the next state.
void PB_ReleasePitch();
// A pickoff throw to base 1-3 (others are ignored).
void PB_Pickoff(int base);

// The contact plan of the current pitch: contact angle, planned result and
// whether the ball goes in the air (1) or on the ground (0). Any pointer may
// be null.
void PB_GetContactPlan(float* angle, int* result, int* air);
// The location code (0-20) of the current pitch; 0 and 1 are the pitchout
// and the intentional ball; -1 before a pitch is chosen.
int PB_GetLocationCode();
// 1 when the pitcher of the current pitch sequence throws left-handed (his
// pickoff throws start from the mirrored side).
int PB_GetPitcherLeftHanded();

// One-pitch mode and the precomputed at-bat.
enum { AT_BAT_PLAN_PITCHES = 13, AT_BAT_PLAN_ATTEMPTS = 8 };
// Planned outcome of one pitch.
enum PlanOutcome {
  PLAN_BALL = 0,
  PLAN_SWINGING_STRIKE = 1,
  PLAN_CALLED_STRIKE = 2,
  PLAN_FOUL = 3,
  PLAN_IN_PLAY = 4,
};
struct AtBatPlan {
  int32_t result;        // 0 strikeout, 1 walk, else the PitchResult in play
  int32_t outcomes[AT_BAT_PLAN_PITCHES];  // PlanOutcome of each pitch
  int32_t lastPitch;     // index of the last planned pitch, -1 cancelled
  int32_t currentPitch;  // next pitch to simulate or play
  int32_t stealPitch;    // pitch chosen for a steal, -1 none
  int32_t pitchAroundApplied;
};
extern AtBatPlan g_AtBatPlan;

// 1 while the game precomputes its at-bats and the plan still has pitches.
int PB_PlanActive();
// The planned outcome of the current pitch, -1 when there is none.
int PB_PlanOutcome();
// The current pitch of the plan is done (played on the field).
void PB_PlanAdvance();
// A pitchout or intentional ball cancels the plan.
void PB_PlanCancel();
// Game start: no plan at all, as when the program started.
void PB_PlanResetForGame();

// Draws a new plan for the current batter and pitcher.
void PB_PrecalcAtBat();
// Reshapes the plan for the pitch-around order and the bunt calls.
void PB_OnePitchModeApplyOrders();
// Simulates the pitches before the one to be played; fills the pitcher box.
void PB_OnePitchModeAtBatStart();
// After an interruption: simulates the remaining pitches up to the last.
void PB_OnePitchModeAtBatContinue();
// Advances n planned pitches without playing them (count, statistics, log).
void PB_SimPitches(int n);

// Swing and outcome words of the current pitch that the bat-ball contact
// reads; the release fills them from the pitch model.
enum { PB_NO_PITCH_GUESS = 13 };
struct PBSwingWords {
  int32_t swingDirection;   // human swing: 0, 1 or 2
  int32_t swingRow;         // human swing height: 0 top, 1 middle, 2 bottom
  int32_t cpuSwingDecision; // computer batter decided to swing
  int32_t cpuWillSwing;
  int32_t guessedPitchType; // PB_NO_PITCH_GUESS when none
  int32_t pitchType;        // actual pitch type
  float locationX;          // actual pitch location: lateral offset, ft
  float locationY;          // and height, ft
  int32_t handIndex;        // 1 the batter bats right, 0 left
  float batterRates[PB_RATES];
  float pitcherRates[PB_RATES];
};
extern PBSwingWords g_PBSwing;

// Replaces the contact plan (written by a human swing's contact result).
void PB_SetContactPlan(float angle, int result, int air);
