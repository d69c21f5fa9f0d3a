// The one baseball on the field: its whole state in one record that nearly
// every on-field module reads, the phase word with the dead-ball reasons, the
// per-step update and the per-frame display hand-off.
//
// Until the ball flight is built, the ball only keeps its state: Ball_Init
// puts it in the pitcher's hand, Ball_SetDead makes it dead, and the update
// and display do nothing.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

enum BallPhase {
  BALL_PITCHED = 0,
  BALL_IN_FLIGHT = 1,
  BALL_LOOSE = 2,
  BALL_HELD = 3,
  BALL_THROWN = 4,
  BALL_DEAD = 5,
};

// Meaningful while the phase is BALL_DEAD.
enum BallDeadReason {
  BALL_DEAD_FOUL = 0,
  BALL_DEAD_HOME_RUN = 1,
  BALL_DEAD_BOUNCED_OUT = 2,
  BALL_DEAD_HIT_BATTER = 3,
  BALL_DEAD_WALK = 4,
  BALL_DEAD_BALK = 5,
};

// Values of errorKind.
enum BallErrorKind {
  BALL_ERROR_NONE = 0,
  BALL_ERROR_FIELDING = 1,
  BALL_ERROR_THROWING = 2,
  BALL_ERROR_WILD_PITCH = 3,
  BALL_ERROR_PASSED_BALL = 4,
  BALL_ERROR_BALK = 5,
};

// One inner control point of the pitch curve.
struct BallBreakPoint {
  float fraction, lateral, vertical, x, y, z;
};

// Flags are int32_t 0 or 1. The field order is kept by the ball flight code.
struct BallState {
  int32_t avoidTask;
  int32_t holdRunnerAtThird;
  float hangTimeLeft;
  float plateRatio;
  float infieldBounce;
  float shadowScale;
  float outfieldBounce;
  float hangTime;
  float throwBackTimer;
  float infieldFriction;
  int32_t phase;          // BallPhase
  int32_t previousPhase;  // written only by the play-state machine
  int32_t phaseChanged;   // written only by the play-state machine
  int32_t pickoffInProgress;
  int32_t released;
  int32_t battedBall;
  int32_t reachedCatcher;
  int32_t touchedGround;
  int32_t fielded;
  int32_t rolling;
  int32_t foulBall;
  int32_t foulAtContact;
  int32_t inWindup;
  int32_t pastWallLine;
  int32_t landsInPark;
  int32_t hitWall;
  int32_t infieldFlyCalled;
  int32_t homeRunOffPole;
  int32_t thrown;
  int32_t nearMissSwing;
  int32_t errorKind;      // BallErrorKind
  int32_t badThrow;
  int32_t thrownBack;
  int32_t balk;
  int32_t errorEvent;
  int32_t errorActor;
  int32_t errorCategory;
  int32_t holder;         // actor 0-16, -1 none
  int32_t sizeLevel;      // 0-2
  float scale;
  float radius;           // scale x 0.121 ft
  int32_t visible;
  int32_t deadReason;     // BallDeadReason
  float releaseTime;
  float throwArrival;
  float contactTime;
  Vec3 position;
  Vec3 previousPosition;
  Vec3 velocity;
  Vec3 spin;
  Vec3 spinStep;
  Vec3 landing;
  Vec3 landingWind;
  float landingHeading;
  float landingBeyondFence;
  float pitchProgress;
  float pitchElapsed;
  float pitchCurve[13];   // x0..x3, y0..y3, z0..z3, flight time
  float curveSpeed;
  float curveHeading;
  float curveRate;
  float curveEndHeading;
  BallBreakPoint breakPoints[2];
};

extern BallState g_Ball;

// Game-start reset: every field 0, then held by the pitcher (phase held,
// holder actor 0). The full version also sets the surfaces and size.
void Ball_Init();
// Once per game step: runs the current phase. Does nothing until built.
void Ball_Update();
// Once per game step after Ball_Update: hands the pose to the 3-D model.
// Does nothing until built.
void Ball_Display();
// The ball becomes dead with the reason (BallDeadReason).
void Ball_SetDead(int reason);
