// The base runners of a play: four runner records, slot 0 the batter-runner
// (actor 9) and slots 1-3 the runners who stood on first, second and third
// when the pitch was made (actors 10-12: a slot's actor is slot + 9). Bases
// are 0 home (the batter's box), 1 first, 2 second, 3 third, 4 home again (a
// run).
//
// Until the runners are built, the records are kept but nobody places or
// moves them: the actions do nothing, no runner is live or unsettled, and
// Runner_ResetAll clears the records.
#pragma once
#include <cstdint>

struct PlayerRecord;

enum { RUNNER_SLOTS = 4, RUNNER_BATTER_SLOT = 0 };

// Runner events the flow sends (others come from the ball and fielders).
enum RunnerEvent {
  RUNNER_EVENT_NEW_BATTER = 1,
  RUNNER_EVENT_NEW_PITCH = 2,
  RUNNER_EVENT_PITCH = 3,
  RUNNER_EVENT_WALK = 10,
  RUNNER_EVENT_HIT_BATTER = 11,
};

// Every field 32 bits; the order is kept by the runner code.
struct RunnerRecord {
  int32_t active;      // 1 while the slot holds a runner on the field
  int32_t actor;       // slot + 9
  int32_t base;        // last base reached, 0-4
  int32_t destBase;
  int32_t nextBase;
  int32_t forcedBase;
  int32_t startBase;   // base held when the pitch was made
  int32_t awardedBase;
  int32_t prevBase;
  int32_t safeBase;
  int32_t task;
  int32_t frameTask;
  int32_t rerun;
  int32_t tagUp;
  int32_t stealing;
  float reachTime;
  float outTime;
  float fidgetTimer;
  float turnEndTime;
  float turnProgress;
  float turnStart[3];
  float turnEnd[3];
  float turnDir[2];
  float holdTimer;
};

extern RunnerRecord g_Runners[RUNNER_SLOTS];

// The player running in a slot (his actor's player); null for a bad slot.
PlayerRecord* Runner_GetPlayer(int slot);
// 1 for the batter-runner's slot.
int Runner_IsBatterRunner(int slot);

// Reacts to a play event (0-12; others are ignored). Does nothing until built.
void Runner_OnEvent(int event);
// Places the runners of the game record's bases before a batter or pitch.
// Does nothing until built.
void Runner_PlaceForBatter();
// Once per game step: runner AI and human runner control. Does nothing
// until built.
void Runner_Update();
// Game start: clears every record (actor = slot + 9).
void Runner_ResetAll();
// After a foul or pickoff: runners back to their start bases. Does nothing
// until built.
void Runner_ReturnAll();
// A dead ball ends the play: runners onto their destination bases. Does
// nothing until built.
void Runner_SnapToBases();
// Writes the occupied bases back into the game record. Does nothing until
// built.
void Runner_WriteBases();
// Gives a slot a runner task with its two arguments. Does nothing until built.
void Runner_SetTask(int slot, int task, int a, float b);
// Active runners not yet settled on a base. Until built: 0.
int Runner_CountLive();
// 1 while a runner still runs, stands far off his base or shares a base.
// Until built: 0.
int Runner_AnyUnsettled();

// Calls the locomotion makes while a runner moves. Until the runner AI is
// built they give the neutral answers: the rounding turn does not move the
// runner, an arrival at a base keeps him live, no other runner is in the
// way and no home steal is on.
void Runner_StartTurn(int quiet, int slot);
void Runner_StepTurn(int mode, int slot);
// 1 while the runner stays live after reaching the base.
int Runner_ReachBase(int actor, int base);
// Distance along the base path to the nearest other active runner (10000
// when there is none) and his slot in *other (-1).
float Runner_NearestOnPath(int slot, int* other);
int Runner_CompareLead(int a, int b, int base);
int Runner_HomeStealCheck(int slot);

// Calls of the ball's catch and put-out code. Until the runner AI is built an
// out only takes the runner off the field (his slot inactive; a bad slot is
// ignored), and the forces and the tag-up do nothing.
void Runner_Out(int slot, int kind);
void Runner_ForceTagUp();
void Runner_ComputeForces();

// The batter becomes a runner at contact. Until built: nothing.
void Runner_InitBatterRunner();

// Clears every runner's steal orders at contact. Until built: nothing.
void Runner_ClearStealFlags();
