// The 17 actors, everyone who moves on the field: actor 0 the pitcher, 1-8
// the fielders (the fielder of position code p is actor p - 1), 9 the batter
// (and batter-runner), 10-12 the runners who started on first, second and
// third, 13-16 the four umpires (13 at the plate). An actor binds a player
// to a model of the scene and holds where he stands, where he goes and which
// animation task he performs.
//
// Until the animation and locomotion layer is built, the records and their
// accessors and task orders are kept, Actor_InitFromLineups binds the
// players, and the task runner, model update and leave-the-field calls do
// nothing.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

struct PlayerRecord;

enum {
  ACTOR_COUNT = 17,
  ACTOR_PITCHER = 0,
  ACTOR_CATCHER = 1,
  ACTOR_BATTER = 9,
  ACTOR_RUNNER_FIRST = 10,
  ACTOR_PLATE_UMPIRE = 13,
};

// Facing kinds used when a move ends.
enum ActorFacing { FACING_NONE = 0, FACING_HOME = 1, FACING_BALL = 2, FACING_RUBBER = 3, FACING_LEAVE = 4 };

// Field order is kept by the actor layer.
struct ActorRecord {
  int32_t active;
  PlayerRecord* player;  // null for umpires and empty slots
  Vec3 anchor;           // ft
  Vec3 pos;              // ft
  Vec3 target;           // ft (x and z used)
  Vec3 velocity;         // ft/s, y stays 0
  float heading;         // degrees in [0, 360]
  int32_t complexion;    // 1, 2 or 3
  int32_t modelKind;
  int32_t model;         // engine handle, -1 none
  int32_t numberTex;
  int32_t skinApplied;
  int32_t faceApplied;
  int32_t extraTexApplied;
  int32_t frame;
  int32_t animDone;
  int32_t animReverse;
  int32_t animHold;
  int32_t hand;          // throwing hand; for the batter the side he bats from
  int32_t taskLock;
  int32_t prevTask;
  int32_t task;
  int32_t nextTask;
  float arrivalTime;
  float param;
  int32_t pendingStart;
  int32_t facing;        // ActorFacing
};

extern ActorRecord g_Actors[ACTOR_COUNT];

// Accessors. An actor number outside 0-16 reads as an empty actor (0, null,
// a zero vector) and is ignored by the setters.
int Actor_GetActive(int actor);
void Actor_SetActive(int actor, int active);
PlayerRecord* Actor_GetPlayer(int actor);
Vec3* Actor_GetPos(int actor);
void Actor_SetPos(int actor, const Vec3* pos);
Vec3* Actor_GetAnchorPos(int actor);
void Actor_SetAnchorPos(int actor, const Vec3* pos);
Vec3* Actor_GetTargetPos(int actor);
void Actor_SetTargetPos(int actor, const Vec3* pos);
float Actor_GetHeading(int actor);
// Wraps into [0, 360]; exactly 360 stays 360.
void Actor_SetHeading(int actor, float heading);
int Actor_GetTask(int actor);
void Actor_SetTask(int actor, int task);
int Actor_GetNextTask(int actor);

// Task orders. The next task is committed at the next model update.
// Queues the task with its parameter (for tasks 128-131 the anchor first
// moves to the current position).
void Actor_SetNextTask(int actor, int task, float param);
// The same, and the task restarts even when it is the current one.
void Actor_SetNextTaskLocked(int actor, int task, float param);
// Drops a delayed start.
void Actor_ClearPendingTask(int actor);
// Orders a task toward (x, z) with the facing kind on arrival: with a delay
// above 0 the order waits (0 returned), else it is queued at once (1).
// Until the locomotion is built, nobody moves and a delayed order waits.
int Actor_StartTask(int actor, int task, float x, float z, int facing, float delay);
void Actor_SetFacing(int actor, int facing);
// The current move ends at this game time.
void Actor_SetArrivalTime(int actor, float time);

// Game start: clears all 17 records (complexion 2, hand 1), binds the
// fielding team's current pitcher to actor 0, the fielders by position code
// to actors 1-8 and the batting team's current batter to actor 9, with their
// complexion and hand. Runners and umpires stay empty. Until the task table
// exists it is not re-read here. gameType is kept for the derby.
void Actor_InitFromLineups(int gameType);
// Puts an actor on the field at pos with heading and the first task queued.
void Actor_Place(int actor, PlayerRecord* player, const Vec3* pos, float heading, int firstTask);

// Per-game reset of the task machine (pending starts, delays, leave times).
// Does nothing until built.
void Actor_ResetTaskMachine();
// Once per game step, after the ball: delayed starts and moves. Does nothing
// until built.
void Actor_RunTasks();
// Once per game step, after the task runner: commits tasks and poses the
// models. Does nothing until built.
void Actor_UpdateModels();
// Walks off the players whose leave time has come. Does nothing until built.
void Actor_LeaveField();
// Gives every player on the field a leave time. Does nothing until built.
void Actor_ScheduleLeaveField();
