// The actor task runner and locomotion. The game logic moves actors by
// giving them tasks: run task 195 to a point and face home plate on arrival,
// play task 102 now, start task 111 in 0.4 seconds. This module carries such
// orders out: it keeps delayed starts, starts and steps the locomotion tasks
// (constant-speed runs along a straight line, with wall handling for
// fielders and base-touch bookkeeping for runners), decides what an actor
// does when he arrives, turns actors over time, sends the fielders and
// runners off the field at the end of a half inning, and answers run speeds
// and running times for the AI.
//
// Locomotion tasks: 111 (run at the actor's run speed), 195 (a runner's run
// at the run speed), 216 (walk, 6 ft/s), 217 (jog, 12 ft/s); 199, 201 and
// 202 (a runner's dive back and slides) are stepped by the same routine. The
// turning tasks 191 to 194 are stepped by the runner code.
//
// Actor_RunTasks runs once per game step, after the ball and before the
// model update, which then commits the queued task and plays its animation.
// Times are game seconds (g_Clock.gameTime); every countdown runs by the
// step's frame time (g_Clock.frameStep).
#pragma once
#include <cstdint>

#include "core/actor.h"
#include "core/mathlib.h"

// The facing kind an actor takes when a move ends (ActorRecord::facing); the
// values are those of ActorFacing in core/actor.h.
typedef int32_t FacingKind;


enum {
  ACTOR_LEAVE_TIMES = 13,  // fielders 0-8 and actors 9-12
  ACTOR_EXIT_POINTS = 9,   // points along each dugout line
};

// Speeds of the moves that do not depend on the player, in ft/s.
constexpr float ACTOR_WALK_SPEED = 6.0f;
constexpr float ACTOR_JOG_SPEED = 12.0f;
constexpr float ACTOR_NO_PLAYER_SPEED = 20.0f;

// An order that waits for its delay (the delay itself is the actor's param).
struct PendingStart {
  int32_t task;
  float x, z;
  int32_t facing;  // FacingKind
};

// A timed turn.
struct ActorTurn {
  int32_t active;
  float finalHeading;  // degrees, may lie outside [0, 360)
  float rate;          // degrees per second
  float endTime;       // game seconds
};

// The last touch of each base by a runner actor, bases 1-4 (first, second,
// third, home); entry 0 is unused. Read by the ball, umpire and announcer
// code.
struct BaseTouchLog {
  float time[5];     // game time of the last touch, 0 none
  int32_t slot[5];   // runner slot (actor - 9) that made it
};

extern PendingStart g_PendingStarts[ACTOR_COUNT];
extern ActorTurn g_ActorTurns[ACTOR_COUNT];
// Game time at which each fielder (0-8) and each of the actors 9-12 leaves
// the field; 0 means none.
extern float g_ActorLeaveTimes[ACTOR_LEAVE_TIMES];
extern BaseTouchLog g_BaseTouchLog;

// Task orders. A bad actor number is ignored (and answers 0).
// Queues the task with its parameter; for tasks 128-131 the anchor first
// moves to the current position.
void Actor_SetNextTask(int actor, int task, float param);
// The same without the anchor rule, and the task restarts even when it is
// the current one.
void Actor_SetNextTaskLocked(int actor, int task, float param);
// Drops a delayed start (and the delay).
void Actor_ClearPendingTask(int actor);
// Orders a task toward (x, z) with the facing kind on arrival. With a delay
// above 0 the order waits: 0 is returned and the actor's param holds the
// delay. Otherwise the task is queued at once, a locomotion task starts its
// move, and 1 is returned.
int Actor_StartTask(int actor, int task, float x, float z, int facing, float delay);
void Actor_SetFacing(int actor, int facing);
// The current move ends at this game time, whatever the distance left.
void Actor_SetArrivalTime(int actor, float time);

// Starts the move of a locomotion task toward the actor's target: heading,
// velocity and arrival time, the turn at a base for a runner, or the task
// of an actor who is already there.
void Actor_StartMove(int actor, int task);
// One step of a locomotion task (task is the one being stepped).
void Actor_Move(int actor, int task);

// Once per game step, for every active actor: the delayed starts, the step
// of the locomotion and turning tasks and the timed turn.
void Actor_RunTasks();

// Heading toward the point of the actor's facing kind (home plate, the ball,
// the pitcher's rubber); the leave kind makes the actor inactive; kind 0
// does nothing.
void Actor_FaceTarget(int actor);
void Actor_FaceHomePlate(int actor);
// A timed turn to heading over duration seconds. Mode 0 turns through
// decreasing headings, 1 through increasing ones, 2 the shorter way; any
// other mode goes straight from the current heading to the given one.
void Actor_TurnTo(int actor, float heading, float duration, int mode);
// Every timed turn inactive.
void Actor_ClearTurns();

// Run speed in ft/s: the side's slowest and fastest speeds from its tuning
// record (human or computer, runner or fielder), ratings 1 to 10 spread
// linearly between them. Actors 9-12 use the player's run speed rating,
// fielders 0-8 his fielding speed rating. An actor without a player (an
// umpire) answers the fixed 20 ft/s of his moves.
float Actor_GetRunSpeed(int actor);
// Seconds from the actor's position to (x, z) at his run speed.
float Actor_TimeToReach(int actor, float x, float z);
// The base 1-4 the actor's anchor stands on, or 0.
int Actor_BaseAt(int actor);
// The ground point of base 0-4 (0 and 4 both home plate); home for any other
// number.
Vec3 Actor_BasePoint(int base);
// Clears the base-touch times.
void Actor_ClearBaseTouches();

// Gives the fielders and the actors 9-12 their leave times.
void Actor_ScheduleLeaveField();
// Sends the actors whose leave time has come to their dugout's exit points;
// they become inactive on arrival.
void Actor_LeaveField();

// Game start: pending starts, timed turns, leave times and base touches
// cleared.
void Actor_ResetTaskMachine();
