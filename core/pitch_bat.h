// The pitch/bat sequence: the pitcher's side of every pitch (idle behaviour,
// the PrePitch wait, pitch or pickoff, the aimed location and the release
// that moves PrePitch to Pitch), the contact plan decided at the release, the
// per-game strike-zone jitter and the one-pitch mode of manage-only play.
//
// Until the sequence is built, the actions do nothing and the queries answer
// "nothing planned": no contact plan and no located pitch.
#pragma once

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
