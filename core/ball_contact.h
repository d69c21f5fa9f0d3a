// Bat meets ball: the per-step swing test of a pitch in flight, the bat
// geometry that a human swing sweeps through the pitch's curve, the
// statistical contact result of a human swing, the launch of the batted ball
// and the foul call.
//
// The bat turns about a pivot 3 ft from home plate on the batter's side. Its
// angle is 90 degrees for the first 0.1 s of the swing, then falls linearly
// to -90 degrees at 0.2333333 s and stays there. The sweet spot lies 3 ft
// along the bat from the pivot.
#pragma once

#include "core/mathlib.h"

struct GameState;

constexpr float BALL_SWING_HOLD = 0.1f;          // s the bat stays at 90 degrees
constexpr float BALL_SWING_END = 0.2333333f;     // s the bat reaches -90 degrees
constexpr float BALL_BAT_SWEET_SPOT = 3.0f;      // ft along the bat
constexpr float BALL_BAT_HALF_WIDTH = 0.1666667f;  // 2 inches: close enough to the bat line
constexpr float BALL_MISSED_DISTANCE = 1000.0f;  // distance of a swing far too early or late

// The bat angle in degrees at t seconds after the swing started.
float Ball_SwingAngle(float t);
// The pivot of the bat: third-base-side batter (2.1213203, 0, -2.1213203),
// first-base-side batter the mirror image.
Vec3 Ball_BatPivot(int firstBaseSide);
// The compass heading (0-360) of the bat line at swing angle a.
float Ball_BatHeading(float angle, int firstBaseSide);

// Where the pitched ball is at game time t relative to the bat line of a
// swing that started now: distance across the line and along it from pivot.
// Either out pointer may be null.
void Ball_BatSweep(float t, const Vec3* pivot, float* across, float* along);

// Resolves a human swing that starts now: the bat angle at contact (degrees),
// the distance along the bat (ft) and the contact time. A swing too early or
// too late gives +-90 degrees and distance 1000 and leaves the contact time
// alone. Any out pointer may be null.
void BallBatContact(float* angle, float* distance, float* contactTime);

// The contact time of the current swing; -1 when it misses.
float Ball_GetContactTime();
void Ball_SetContactTime(float t);

// The result code (0 miss, 2 foul, 3-6 single to home run, 7 fly out, 8
// ground out, 9 air out) of a human swing meeting the pitch at bat angle
// `angle` and `distance` along the bat; writes the contact plan. A computer
// batting side gets its planned result back unchanged. A pitcher or batter
// without at-bats or hits in his rates is treated as a league-average
// player, so the chances are never undefined.
int Swing_ContactResult(GameState* game, float angle, float distance);

// 1 when the bat meets the ball on this step. Called every step while the
// ball is pitched.
int Ball_SwingTest();

// Contact: the pitch becomes a batted ball launched toward the planned
// target; a ball heading backward into foul ground is called foul at once.
void Ball_LaunchBattedBall();

// 1 when a batted ball is foul at contact: no bunt, its landing heading in
// (120, 330) (backward into foul ground) and either a hang time below 1 s or
// a landing outside the walls more than 5 ft beyond the fence.
int Ball_IsFoulAtContact(float landingHeading, float hangTime, int landsInPark,
                         float beyondFence, int bunt);

// The foul call, also used for a ball that lands or leaves the field foul.
void Ball_CallFoul();
