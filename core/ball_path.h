// The run of a batted ball once it comes down: its hops off the grass and
// its roll, stepped as the flight step moves it, so that the fielder AI and
// the targeting judge alike where a fielder can glove it.
#pragma once

#include "core/mathlib.h"

// A point of the ball's predicted path: ground position, height and the
// seconds from now it is there.
struct BallPathPoint {
  float x, z, y, t;
};

// The most points a path holds (ten seconds of steps at 30 a second), and
// the step the prediction takes: a fixed one, so that what the fielders
// and the targeting judge does not hang on how fast the frames come.
constexpr int BALL_PATH_MAX = 300;
constexpr float BALL_PATH_STEP = 1.0f / 30.0f;

// Steps a ball at pos with velocity vel, t0 seconds from now, by dt on a
// surface with the given bounce and friction, until it stops, leaves the
// walls or max points are written. The first point is pos itself. Returns
// the number of points written.
int BallPath_Predict(Vec3 pos, Vec3 vel, float t0, float bounce, float friction, float dt, BallPathPoint* out,
                     int max);
// The velocity with which a ball that comes down after falling from the
// top of its flight meets the ground: ground speed across along the heading
// (degrees from the z axis toward x) and vertical speed fall (below 0).
Vec3 BallPath_LandingVelocity(float heading, float across, float fall);
