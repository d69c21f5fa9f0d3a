// Batted-ball targeting: turns the outcome decided before the ball flies (a
// result code, a spray heading and an air flag) into a launch velocity whose
// flight makes that outcome come true on the field. A fly out comes down
// within reach of its fielder, a ground out rolls at an infielder, a hit finds
// a gap between the fielders' reaches, a home run clears the fence, a foul
// goes into foul ground.
//
// Feet, seconds; headings in degrees from +z toward +x (0 the first-base
// line, 45 centre field, 90 the third-base line). The launch starts from the
// ball's current position; the members write g_Ball.velocity and the launch
// summary that the fielder AI reads back.
#pragma once

#include "core/mathlib.h"

// Written by both launch solvers, read through Target_GetLaunch.
struct LaunchSummary {
  float heading;   // degrees, atan2(vx, vz)
  float speed;     // horizontal, ft/s
  float hangTime;  // s until the ball reaches the ground
  float landingX;  // landing point with the wind drift
  float landingZ;
};

extern LaunchSummary g_Launch;

// Result codes with a targeting member.
enum {
  TARGET_RESULT_FOUL = 2,
  TARGET_RESULT_SINGLE = 3,
  TARGET_RESULT_DOUBLE = 4,
  TARGET_RESULT_TRIPLE = 5,
  TARGET_RESULT_HOME_RUN = 6,
  TARGET_RESULT_FLY_OUT = 7,
  TARGET_RESULT_GROUND_OUT = 8,
  TARGET_RESULT_POP_OUT = 9,
  TARGET_RESULT_SINGLE_B = 10,
  TARGET_RESULT_DOUBLE_B = 11,
  TARGET_RESULT_TRIPLE_B = 12,
  TARGET_RESULT_BUNT = 13,
  TARGET_RESULT_SQUEEZE = 14,
  TARGET_RESULT_LAUNCHED = 21,  // already launched by the caller
};

// Launches the batted ball for the planned result and plays the bat sound.
// A code without a targeting member (0, 1, 19, anything unknown) is traced
// and launched as a foul grounder, so the pitch's velocity never stays on a
// batted ball. Code 21 keeps the velocity the caller has set.
void Target_LaunchBall(float heading, int result, int air);

// The ball rises or falls to the height after time seconds while moving by
// the x and z offsets: vx = x / T, vz = z / T, vy = 16.1 T + (height - y0) / T.
// A time of 0 or less (or not a number) is taken as 0.1 s.
void Target_SolveLaunch(float x, float height, float z, float time, Vec3* out);
// Launch by speed, heading and elevation (degrees).
void Target_LaunchBySpeed(float speed, float heading, float elevation, Vec3* out);
// The launch summary; any pointer may be null.
void Target_GetLaunch(float* hangTime, float* landingX, float* landingZ);
// 1 for an infield fly: the fielder AI's play result is 7 or 9, the hang
// time above 2.5 s and the landing point in [0, 110) on both axes.
int Target_IsInfieldFly();
// The bat sample (table 8) for a launch speed in ft/s.
int Target_BatSoundSample(float speed);

// The members, each taking the spray heading.
void Target_FlyOut(float heading);
void Target_GroundOut(float heading);
void Target_HomeRun(float heading);
void TARGET_POPOUT(float heading);
void TARGET_FOULFLY(float heading);
void TARGET_SINGLEGROUND(float heading);
void TARGET_SINGLEAIR(float heading);
void TARGET_DOUBLEGROUND(float heading);
void TARGET_DOUBLEAIR(float heading);
void TARGET_OFFWALL(float heading);
// A triple (planned results 5 and 12): a liner into the right-field corner
// that comes down just fair; the spray heading is not used.
void Target_Triple(float heading);
void Target_Bunt(float heading, int air);

// Helpers shared by the members, offered for the fielder AI and tests.
// The foul reflection of a heading (0-10 -> +350, 80-90 -> +10, between
// -> +180, others unchanged).
float Target_FoulReflect(float heading);
// The batter's longest fly, 400-540 ft, from the current batter's power.
float Target_LongestFly();
