// The batted or thrown ball in flight: the landing prediction handed to the
// fielders, the hook or slice of a batted ball, one flight step under gravity
// (out of sight behind the wall, home runs and two-base awards, the first
// landing with its fair/foul call, bounces and rolling), the ball meeting the
// wall, and every step's catch test with bobbles, fielding errors and the
// force and tag outs of the fielder who gets the ball.
#pragma once

#include "core/mathlib.h"

constexpr float BALL_GRAVITY = 32.2f;          // ft/s^2
constexpr float BALL_MAX_BOUNCE_HEIGHT = 10.0f;  // ft
constexpr float BALL_STOP_SPEED_SQ = 16.0f;     // a roll slower than 4 ft/s stops
constexpr float BALL_BAD_THROW_BOUNCE = 0.7142857f;
constexpr float BALL_BAD_THROW_FRICTION = 1.4f;
constexpr float BALL_BOBBLE_BUSY = 1.0f;        // s a bobbler cannot catch

// Ball_CatchTest answers.
enum { BALL_CATCH_CAUGHT = 0, BALL_CATCH_MISSED = 1, BALL_CATCH_BOBBLED = 2 };

// Where the fielders expect to meet the ball, shared with the fielder AI;
// insideWalls is 1 while that point lies inside the walls.
struct BallCatchPoint {
  float x, y, z;
  int insideWalls;
};
extern BallCatchPoint g_CatchPoint;

// Sets landing, landingWind, hangTime, the catch point and the fielders'
// ball target; returns the hang time. Called at contact.
float Ball_PredictLanding();
// The bend c of a fair ball flying along the heading toward its landing
// for hang seconds: it leaves along heading + c and comes down (and runs on)
// along heading - c, away from centre field.
float Ball_CurveBend(float heading, float hang);
// The hook or slice of a batted ball; after Ball_PredictLanding.
void Ball_SetupCurve();
// One flight step of dt seconds.
void Ball_Fly(float dt);
// The ball meets the wall (called when the wall test reports it below the
// wall top); returns rolling.
int Ball_HitWall();
// The home-run award; offPole 1 when decided by a foul pole.
void Ball_AwardHomeRun(int offPole);
// The two-base award: the ball bounced out of the field.
void Ball_AwardTwoBases();

// Every step's catch test of fielders 0-8.
void Ball_CheckCatches();
// BALL_CATCH_ answer for fielder actor i.
int Ball_CatchTest(int i);
// 1 when the fielder bobbles the ball (or may not catch yet), else 0.
int Ball_FieldingErrorTest(int i);
// Fielder i takes the ball.
void Ball_Catch(int i);
// The force and tag outs of the holder; 1 when an out was made.
int Ball_CheckPutOut();
