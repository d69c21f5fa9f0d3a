// Fielder AI: moves the nine fielders while a ball is live. It keeps one
// record for the play (who has or goes for the ball, the play result it is
// playing for, the nine assignments), decides on a ball in play who chases,
// covers, backs up, takes the cut-off spot, dives or jumps, handles catches,
// pick-ups, loose balls, wild pitches and passed balls, and once a fielder
// has the ball decides every frame where to throw it, whether to run it to a
// base or at a runner, or to hold it; it also sets up pickoffs and tags.
//
// Fielders are actor slots 0-8 (position number minus one). Bases are 0
// home, 1 first, 2 second, 3 third, 4 home again. Ground points are (x, z)
// in feet; headings are degrees from +z toward +x.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

struct GameState;

enum { FIELDER_COUNT = 9 };

// Assignment kinds.
enum FielderAssignKind {
  FIELDER_KIND_NONE = 0,         // stay: a ready stance where he stands
  FIELDER_KIND_COVER = 1,        // cover a base
  FIELDER_KIND_CUTOFF = 2,       // cut-off man on the line toward the throw
  FIELDER_KIND_FIELD = 3,        // go for the ball (the ball carrier)
  FIELDER_KIND_BACKUP = 4,       // back up the ball or its chaser
  FIELDER_KIND_DEEP_BACKUP = 5,  // behind the play or at the fence
  FIELDER_KIND_RETURN = 6,       // outfielder walking back after the ball is fielded
};

// States of the fielder AI.
enum FielderAiStateCode {
  FIELDER_STATE_SETUP = 0,
  FIELDER_STATE_IN_PLAY = 1,
  FIELDER_STATE_FIELDED = 2,
  FIELDER_STATE_CATCHER_THROW = 3,
};

struct FielderAssignment {
  int32_t kind;  // FielderAssignKind
  float x, z;    // target; {0, -100, -100} after the reset
};

// Field order is kept.
struct FielderAiState {
  int32_t ballCarrier;     // fielder going for or holding the ball, -1 none
  float playTimer;         // s since the live ball started; 1000 in a catcher's throw play
  int32_t playResult;      // pitch result code the AI plays for
  int32_t computerThrows;  // 1: the computer makes the fielding side's throw decisions
  int32_t throwDone;       // 1: the intercept solver only extrapolates the ball
  int32_t coverFielder;    // cut-off or relay man, -1 none
  float decisionTime;      // game time before which a human may not switch the chase
  int32_t throwReceiver;   // -1 none
  int32_t state;           // FielderAiStateCode
  FielderAssignment assignments[FIELDER_COUNT];
  Vec3 ballTarget;         // target point of the ball's current flight
  float throwReleaseTime;  // game time a planned throw leaves the hand, -1 none
  float readySince[FIELDER_COUNT];  // game time he was last busy
  Vec3 relayPoint;         // where the relay man takes a throw
  int32_t computerFields;  // 1: the computer moves the fielding side's ball carrier
  float aimX, aimZ;        // planned fielding point of the current ball
  int32_t humanSwitched;   // 1 once a human handed the chase to another fielder
  float catcherHoldTime;   // game time the catcher took the pitch of a throw play
  int32_t pathFielder;     // outfielder keeping to a point ahead on the ball's path, -1 none
  float pathX, pathZ;      // that point
};

extern FielderAiState g_FielderAi;

// The human fielding control's flag that its ball carrier is running; the
// locomotion clears it when the carrier arrives.
extern int g_CarrierRunning;

// ---------------------------------------------------------------------------
// State, assignments and predicates.

// Before each pitch (and at game start): everything back to set-up.
void Fielder_ResetForPitch(GameState* game);
// Game start: the fielder AI as it is when the program starts (no play,
// no timers from the last game).
void Fielder_ResetForGame();
// Once per frame while the ball is live.
void Fielder_Update(GameState* game);
// The one way an assignment is given (kind: FielderAssignKind). A bad fielder
// number is ignored.
void Fielder_Assign(int fielder, float x, float z, int kind);
// Follow-up tasks of dives, pick-ups and tags, and the ready-since times.
void Fielder_UpdateTasks();

int Fielder_GetBallCarrier();
int Fielder_GetPlayResult();
void Fielder_SetPlayResult(int result);
int Fielder_GetState();
int Fielder_GetCoverFielder();
void Fielder_SetCoverFielder(int actor);
int Fielder_GetThrowReceiver();
void Fielder_SetThrowReceiver(int actor);
Vec3 Fielder_GetRelayPoint();
void Fielder_SetRelayPoint(const Vec3* point);
// The assignment of a fielder (a zero record for a bad number).
FielderAssignment Fielder_GetAssignment(int fielder);
// The statistics tell the fielder AI a throw has been made.
void Fielder_SetThrowDone();
// The ball code stores the target point of the ball's current flight.
void Fielder_SetBallTarget(float x, float z);
// 1 when the play timer is at least `seconds` (the catch code asks 0.6 s).
int Fielder_PlayTimerPast(int fielder, float seconds);
// Game time minus the fielder's ready-since time.
float Fielder_TimeSinceAssign(int fielder);
// 1 when the game time has reached the decision time.
int Fielder_DecisionTimeReached();
// 1 when the fielder is not in a catch, dive, jump, throw or tag task and
// is not busy after a bobble.
int Fielder_IsFree(int fielder);
// Free, or an infielder or battery fielder whose dive has ended.
int Fielder_CanThrow(int fielder);
// 1 in a ready stance (tasks 102-107).
int Fielder_IsReady(int fielder);
void Fielder_SetReadyStance(int fielder);
// Sets the heading, only when the fielder is free.
void Fielder_Face(int fielder, float heading);
// Ground distance from the fielder to his assignment target.
float Fielder_DistanceToTarget(int fielder);

// ---------------------------------------------------------------------------
// Decisions on a ball in play.

// Seconds until the ball reaches the ground point; -10000 when the point is
// behind the ball or the ball has stopped on the ground.
float Fielder_BallTimeToPoint(float x, float z);
// Where the fielder can meet the ball: point, time (weighted arrival when
// reachable, else how late he is; 10000 no candidate) and reachable 0/1.
// Any out pointer may be null.
void Fielder_InterceptPoint(int fielder, float* x, float* z, float* time, int* reachable);
// 1 when answer a (time, reachable) ranks before answer b.
int Fielder_BetterIntercept(float timeA, int reachA, float timeB, int reachB);
// Where outfielder f gets in front of a ball that runs through the outfield
// (still coming down there, on a hop or rolling): the first point of its
// path where it is within his glove's height and he gets there in time.
// When keep is 1 the point (keepX, keepZ) is answered instead while it
// still does. 1 with the point and the ball's time to it, else 0.
int Fielder_PathIntercept(int f, int keep, float keepX, float keepZ, float* x, float* z, float* time);
void Fielder_StartAirBall();
void Fielder_StartInfieldGrounder();
void Fielder_StartBunt();
void Fielder_StartOutfieldChase();
void Fielder_UpdateFlyBall();
void Fielder_UpdateGroundBall();
// 1 when the carrier started a dive.
int Fielder_TryDive(int reachable);
// Places the cut-off man (-1: nothing).
void Fielder_SetCutoff(int fielder);
// The first of the four (-1 = no candidate) whose kind is 0 or 6, else -1.
int Fielder_FirstUnassigned(int a, int b, int c, int d);
void Fielder_AssignCovers();
// The fielder sent to cover base 1-4, or -1.
int Fielder_CoverBase(int base);
void Fielder_CatchAttempt(int fielder);
void Fielder_PickUp(int fielder);
void Fielder_StartLooseBallChase(int fielder);
// After a pitch reaches the catcher: 1 when it gets away (errorKind 3 wild
// pitch or 4 passed ball), else 0.
int Fielder_RollPassedBall();
// The human switch button: the fielder nearest to the ball's landing spot
// takes over the chase. 1 when it was handed over.
int Fielder_SwitchToNearest();
// The fielder 0-8 nearest to the ground point (first on a tie) and his
// ground distance (may be null).
int Field_NearestFielder(float x, float z, float* distance);

// ---------------------------------------------------------------------------
// Throw decisions.

struct RunnerThrowOption {
  int32_t slot;
  int32_t targetBase;
  int32_t base;
  int32_t nextBase;
  float runnerTime;
  int32_t forced;
  float coverTime;   // 1000 when no fielder covers the next base
  float carrierTime;
  float margin;      // runner time minus the faster of cover and carrier
};

void Fielder_UpdateFieldedBall();
void Fielder_UpdateCatcherThrow();
// Options of the active runners, lead runner first; out array of 4.
void Fielder_ListRunnerOptions(RunnerThrowOption* options, int* count, int* forcedCount);
void Fielder_PlayOnRunner(RunnerThrowOption option);
void Fielder_ThrowOrCarry(int base);
// 1 when a throw to base 0-4 was made.
int Fielder_BallToBase(int base);
// May bend a long throw off line: 1 when the target was moved.
int Fielder_ThrowError(Vec3* target);
// Starts the timer that releases the planned throw after the task's delay.
void Fielder_StartThrowTimer(int task);
// Once per step: releases a planned throw when its delay has run out.
void Fielder_UpdateThrowTimer();
// The pitcher throws to base 1-3.
void Fielder_SetupPickoff(int base);
// The catcher holds a caught pitch while runners are going.
void Fielder_StartPickoffPlay(int fielder);
void Fielder_TagRunner(int fielder, int runnerActor);
