// The base runners of a play: four runner records, slot 0 the batter-runner
// (actor 9) and slots 1-3 the runners who stood on first, second and third
// when the pitch was made (actors 10-12: a slot's actor is slot + 9). Bases
// are 0 home (the batter's box), 1 first, 2 second, 3 third, 4 home again (a
// run).
//
// The module places the runners before each pitch and writes the bases back
// after a play, turns runner orders (runner tasks) into actor tasks, books
// arrivals, runs and outs, computes forces and running times, reacts to the
// play events the flow, the ball and the fielders send, and once per game
// step runs the computer runner AI (leads, called steals, decisions during a
// live ball) or the human runner control by pad, then the upkeep of every
// runner (fidgets, awards, slides, hold timers, the rounding glide, lead
// steps, out runners jogging off, the batter-runner's start).
#pragma once
#include <cstdint>

#include "core/mathlib.h"

struct PlayerRecord;

enum { RUNNER_SLOTS = 4, RUNNER_BATTER_SLOT = 0 };

// Runner events (the argument of Runner_OnEvent).
enum RunnerEvent {
  RUNNER_EVENT_IN_PLAY = 0,     // bat contact
  RUNNER_EVENT_NEW_BATTER = 1,
  RUNNER_EVENT_NEW_PITCH = 2,
  RUNNER_EVENT_PITCH = 3,       // the pitcher comes set
  RUNNER_EVENT_FLY_CAUGHT = 4,
  RUNNER_EVENT_INFIELD_FLY = 5,
  RUNNER_EVENT_STOPPED = 6,     // foul or otherwise dead during a play
  RUNNER_EVENT_LANDED = 7,
  RUNNER_EVENT_HOME_RUN = 8,
  RUNNER_EVENT_TWO_BASES = 9,   // bounced out of the field
  RUNNER_EVENT_WALK = 10,
  RUNNER_EVENT_HIT_BATTER = 11,
  RUNNER_EVENT_PICKOFF = 12,
};

// Runner tasks (RunnerRecord::task) with their two arguments a and b.
enum RunnerTask {
  RUNNER_TASK_NONE = 0,
  RUNNER_TASK_RUN = 1,        // a target base, b start delay (s)
  RUNNER_TASK_LEAVE = 2,      // a > 0: a timed start; b < 1000: wait b seconds
  RUNNER_TASK_ON_BASE = 3,    // standing on the base, facing home
  RUNNER_TASK_OFF_BASE = 4,   // lead stance
  RUNNER_TASK_STOP = 5,       // stop at the next base (or round it)
  RUNNER_TASK_STEP_OFF = 6,
  RUNNER_TASK_STEP_BACK = 7,
  RUNNER_TASK_DIVE_BACK = 8,  // a base, b actor task parameter
  RUNNER_TASK_SLIDE = 9,      // a actor task 201 or 202, b parameter
};

// Every field 32 bits; the order is kept by the runner code.
struct RunnerRecord {
  int32_t active;      // 1 while the slot holds a runner on the field
  int32_t actor;       // slot + 9
  int32_t base;        // last base reached, 0-4
  int32_t destBase;    // destination of the current run
  int32_t nextBase;    // the base he heads for now (one base at a time)
  int32_t forcedBase;  // 0 when not forced
  int32_t startBase;   // base held when the pitch was made
  int32_t awardedBase; // dead-ball award, 0 none
  int32_t prevBase;    // base held before the last arrival
  int32_t safeBase;    // last base reached while the ball was not live in the air
  int32_t task;        // RunnerTask
  int32_t frameTask;   // task at the start of this step
  int32_t rerun;       // give task 1 toward destBase again next step
  int32_t tagUp;       // must retouch startBase before advancing
  int32_t stealing;    // the current advance started as a steal
  float reachTime;     // game time of the last arrival
  float outTime;
  float fidgetTimer;
  float turnEndTime;   // end of a stop-and-turn-back
  float turnProgress;  // 0-1 of the 8-ft glide
  float turnStart[3];
  float turnEnd[3];
  float turnDir[2];    // sine and cosine of the glide's heading
  float holdTimer;     // s until a runner off his base in task 4 goes back
};

// The computer runner AI's per-slot record.
struct RunnerAiRecord {
  int32_t decidedBase;   // the base the last decision chose
  int32_t goOnContact;   // the fly-ball decision sends him (after tagging up)
  int32_t stealFlag;     // stealing on the current pitch
  float leadDistance;    // ft
  float reactionDelay;   // s
};

// Runner state beside the records.
struct RunnerState {
  float batterStartTimer;  // s until the batter-runner starts for first; -1 none
  float stealStartDelay;   // s after a pickoff throw before computer runners react
  int32_t decisionActed;   // a decision routine already gave the runner an actor task
  // The fielder the runners last judged able to catch the batted ball in
  // the air, -1 none; kept through the last seconds of the flight, when the
  // catchable test no longer judges.
  int32_t flyFielder;
};

extern RunnerRecord g_Runners[RUNNER_SLOTS];
extern RunnerAiRecord g_RunnerAi[RUNNER_SLOTS];
extern RunnerState g_RunnerState;

// The player running in a slot (his actor's player); null for a bad slot.
PlayerRecord* Runner_GetPlayer(int slot);
// 1 for the batter-runner's slot.
int Runner_IsBatterRunner(int slot);

// ---------------------------------------------------------------------------
// Records, placement and bases.

// Game start: every record cleared (actor = slot + 9), no batter-runner
// timer, base touches cleared.
void Runner_ResetAll();
// Bat contact: slot 0 becomes the batter-runner on home plate.
void Runner_InitBatterRunner();
// Before each batter and pitch: slots 1-3 from the game record's bases;
// slot 0 inactive.
void Runner_PlaceForBatter();
// A play ended: the occupied bases and their responsible pitchers into the
// game record.
void Runner_WriteBases();
// After a foul or pickoff: runners back to their start bases.
void Runner_ReturnAll();
// A dead ball ends the play: runners onto their destinations (or awards).
void Runner_SnapToBases();
// Active runners not yet settled on a base.
int Runner_CountLive();
// 1 while a runner of slots 1-3 runs, stands more than 25 ft from his start
// base or shares a base with another.
int Runner_AnyUnsettled();
// The forced bases of every active runner; returns how many are forced.
int Runner_ComputeForces();
// A caught fly: runners off their start bases must go back (tag up);
// returns how many.
int Runner_ForceTagUp();
// 1 when no runner behind this one stands on or is forced to his base. With
// recompute 1 the forces are recomputed (ignoring the ball in flight).
int Runner_CanHoldBase(int slot, int recompute);
// Runners leading off with nobody running at them go back in 1.4 s.
void Runner_HoldBehind();

// ---------------------------------------------------------------------------
// Runner tasks.

// Gives a slot a runner task with its two arguments (RunnerTask); the only
// way runner tasks change. A bad slot or task is ignored.
void Runner_SetTask(int slot, int task, int a, float b);
// The actor part of a run to target after delay seconds.
void Runner_StartRun(int slot, int actor, int target, float delay);
// The 8-ft glide of a rounding or turning runner: start, and one step (1 when
// it has finished; mode 1 eases in, any other mode eases out).
void Runner_StartTurn(int quiet, int slot);
int Runner_StepTurn(int mode, int slot);

// ---------------------------------------------------------------------------
// Calls of the locomotion and the ball.

// A runner's actor arrived at a base: 1 while he stays live (keeps running
// from there), 0 when the arrival ended his run.
int Runner_ReachBase(int actor, int base);
// The runner of a slot is out with a play-result kind.
void Runner_Out(int slot, int kind);
// Distance along the base path to the nearest other active runner (10000
// when there is none) and his slot in *other (-1).
float Runner_NearestOnPath(int slot, int* other);
// 1 when runner a, heading for base, moves toward runner b.
int Runner_CompareLead(int a, int b, int base);
// 1 when the runner on third, 10 ft from home, may go on to score.
int Runner_HomeStealCheck(int slot);
// Seconds the runner needs to reach base; with withReaction his reaction
// delay is added, with checkBlocked a base he may not take answers 100000.
float Runner_TimeToBase(int slot, int base, int withReaction, int checkBlocked);

// ---------------------------------------------------------------------------
// Play events and the per-step AI.

// Reacts to a play event (RunnerEvent); other numbers are ignored.
void Runner_OnEvent(int event);
// 1 when a fielder can catch the batted ball before it lands; the fielder
// and his time to spare (-100000 when no fielder was tested) in the
// out-values (either may be null).
int Runner_FlyBallCatchable(int* fielder, float* margin);
// Once per game step: runner AI or human control, then every runner's upkeep.
void Runner_Update();
// The computer runners' decisions during a live ball.
void Runner_DecideAll();
// The base the runner of a slot should go to now.
int Runner_DecideBase(int slot, int previous);
// The decision routines the base decision uses. Margins and times are
// seconds; a margin of at least 0 means the runner gets there first.
int Runner_DecideOnCatchableFly(int slot, int fielder);
int Runner_RaceFielder(int slot, int fielder, Vec3 point, float distance, float extra);
int Runner_DecideOnGroundBall(int slot, float speed);
int Runner_EstimateIntercept(int fielder, float speed, float* time, Vec3* point);
int Runner_DecideOnWildThrow(int slot);
int Runner_MarginToBase(int slot, int base, float* margin);
int Runner_PastInfield(Vec3 point, float heading);
// The pickoff throws to base 1-3 in the current plate appearance (the
// pitcher counts them; they start again at 0 with every new batter). 0 for
// any other base.
int Runner_GetPickoffThrows(int base);
// Calls of the fielders: a throw has been released (a delayed steal of home
// may start) and bat contact (the steal orders of the pitch end).
void Runner_DelayedStealOfHome();
void Runner_ClearStealFlags();
// The human runner control with a virtual pad (0-3; others are ignored).
void Runner_PadBaseControl(int pad);
void Runner_PadLeadControl(int pad);

// A fresh decision state for a slot, and a new reaction delay.
void Runner_ResetAi(int slot);
void Runner_RedrawReaction(int slot);
