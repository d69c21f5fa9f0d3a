// The pitch/bat sequence: the pitcher's side of every pitch (idle behaviour,
// the PrePitch wait, pitch or pickoff, the aimed location and the release
// that moves PrePitch to Pitch), the contact plan decided at the release, the
// per-game strike-zone jitter and the one-pitch mode of manage-only play.
//
// Until the sequence is built, the actions do nothing and the queries answer
// "nothing planned": no contact plan and no located pitch.
#pragma once
#include <cstdint>

// Once per game step. Does nothing until built.
void PB_Update();
// Game-start and per-batter resets. Do nothing until built.
void PB_ResetForGame();
void PB_ResetForBatter();
// The pitch leaves the pitcher's hand. Does nothing until built.
void PB_ReleasePitch();
// Draws this game's strike-zone jitter. Does nothing until built.
void PB_RollZoneJitter();
// The contact plan of the current pitch: contact angle, planned result and
// whether the ball goes in the air (1) or on the ground (0). Any pointer may
// be null. Until built: angle 0, result 0, on the ground.
void PB_GetContactPlan(float* angle, int* result, int* air);
// The location code (0-20) of the current pitch; 0 and 1 are the pitchout
// and the intentional ball. Until built: -1, no pitch located.
int PB_GetLocationCode();
// One-pitch mode: precomputes the at-bat, applies the side's orders, starts
// or continues the at-bat. Do nothing until built.
void PB_PrecalcAtBat();
void PB_OnePitchModeApplyOrders();
void PB_OnePitchModeAtBatStart();
void PB_OnePitchModeAtBatContinue();

// 1 when the pitcher of the current pitch sequence throws left-handed (his
// pickoff throws start from the mirrored side). Until built: 0.
int PB_GetPitcherLeftHanded();

// Swing and outcome words of the current pitch that the bat-ball contact
// reads. The sequence fills them when it is built; until then they stay as
// set (zero, and no guess).
enum { PB_NO_PITCH_GUESS = 13 };
enum { PB_RATES = 12 };  // PitchRates: counts per 600 plate appearances
enum {
  PB_RATE_AB = 1, PB_RATE_H = 2, PB_RATE_2B = 3, PB_RATE_3B = 4,
  PB_RATE_HR = 5, PB_RATE_W = 6, PB_RATE_K = 7,
};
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
// The chance of an event for a batter of rate b against a pitcher of rate p
// in a league of rate l; 0 when the formula has no value (l of 0 or 1).
float PB_Log5(float b, float p, float l);
// The human bunt's result (0 or 13). Until built: 0.
int PB_HumanBuntResult(struct GameState* game);
// The derby swing's contact (21 launched, or 0). Until built: 0.
int PB_HumanSwingContact(struct GameState* game, float angle, float distance);
