// The one baseball on the field: its whole state in one record that nearly
// every on-field module reads, the phase word with the dead-ball reasons, the
// per-step update and the per-frame display hand-off.
//
// What happens inside each phase lives in the phase modules (ball_pitch,
// ball_contact, ball_flight, ball_throw, target); this module resets the
// record, dispatches one step by phase, keeps a held ball with its holder,
// throws a home-run ball back, applies the infield fly, drifts a fly with
// the wind and animates the ball's display size.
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
  Vec3 throwTarget;       // where the defence's last throw was aimed (ground x, z)
  int32_t thrower;        // the actor who made it (0-8)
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
  float avoidTime;        // game time the batter starts avoiding; -1 none
  Vec3 wallPoint;         // where the ball crossed the wall line; y its height
  float infieldFlyDelay;  // s after contact until the infield fly test
  float outfieldFriction;
  int32_t swingTested;
  int32_t plateReached;
  float plateTime;        // game time the pitch reaches the plate
  int32_t arrivalTested;
  Vec3 homeRunPoint;      // where a home-run ball left the field
  int32_t deflected;
  int32_t sizeLevelShown; // -1 after the reset
  float releaseClock;     // game time the pitch was released
};

// Display size levels of the ball (BallState.sizeLevel).
enum BallSizeLevel {
  BALL_SIZE_SMALL = 0,   // scale 1.5, shadow 2.5
  BALL_SIZE_MEDIUM = 1,  // scale 2.0, shadow 3.33
  BALL_SIZE_LARGE = 2,   // scale 2.75, shadow 4.58
};

constexpr float BALL_RADIUS_PER_SCALE = 0.121f;  // ft of radius per unit of scale
constexpr float BALL_SIZE_ANIM_STEP = 0.05f;     // scale change per displayed frame
constexpr float BALL_INFIELD_FLY_DELAY = 0.8f;   // s after contact
constexpr float BALL_HIT_BATTER_OFFSET = 2.1f;   // ft off the plate's centre
constexpr float BALL_THROW_BACK_SPEED = 30.0f;   // ft/s
constexpr float BALL_THROW_BACK_MIN_HEIGHT = 10.0f;

// The scene's ball-shown flag, read by the ground markers and the replay
// recorder; written by Ball_Display.
extern int g_BallShown;

extern BallState g_Ball;

// Game-start reset: the surfaces of the game record's park, the wind back to
// its base and varied once, and the ball held by the pitcher at the smallest
// size. Fields the reset does not name are left as they were.
void Ball_Init();
// Once per game step: runs the current phase.
void Ball_Update();
// Once per game step after Ball_Update: the ball-shown flag, the spin of a
// ball on the ground, then Ball_DrawModel.
void Ball_Display();
// Places the ball and shadow models; the size animation steps here. Also
// called by the replay player for recorded frames.
void Ball_DrawModel();
// Jumps to the size level (0-2; others are brought into range) with no
// animation.
void Ball_SetSizeLevel(int level);
// The scene objects of the ball and its shadow (ENGINE_HANDLE_NONE: none).
void Ball_SetModels(int32_t ball, int32_t shadow);
// The scene object of the ball, for the phase modules that pose it.
int32_t Ball_GetModel();
// Ball scale and shadow scale of a size level (brought into 0-2).
float Ball_LevelScale(int level);
float Ball_LevelShadowScale(int level);
// 1 while the display size animates toward the wanted level.
int Ball_SizeAnimating();
// The heading (degrees) a fan throws a home-run ball back on, for the home
// run's landing heading and a uniform draw u in [0, 1].
float Ball_ThrowBackHeading(float landingHeading, float u);
// The home-run throw-back count-down of one step (every phase but held).
void Ball_UpdateThrowBack();
// 1 when the game record's outs and bases allow an infield fly: fewer than
// two outs with runners on first and second, or the bases loaded.
int Ball_InfieldFlySituation();
// Surface tables by surface kind (brought into 0-2).
float Ball_SurfaceBounce(int kind);
float Ball_SurfaceFriction(int kind);
// The ball becomes dead with the reason (BallDeadReason).
void Ball_SetDead(int reason);
