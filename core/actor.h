// The 17 actors, everyone who moves on the field: actor 0 the pitcher, 1-8
// the fielders (the fielder of position code p is actor p - 1), 9 the batter
// (and batter-runner), 10-12 the runners who started on first, second and
// third, 13-16 the four umpires (13 at the plate). An actor binds a player
// to a model of the scene and holds where he stands, where he goes and which
// animation task he performs.
//
// This module keeps the records and their accessors, binds the players
// before a game and for each placement, dresses the models (uniform, number,
// skin and face textures from the art tables the scene loader fills) and, once
// per game step, commits tasks, applies root motion and pushes the pose to the
// scene with a level of detail chosen from the camera distance. The task
// orders and the locomotion are the runner's (core/actor_runner.h, included
// at the end); the task table and animation time are core/actor_tasks.h's.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/mathlib.h"
#include "engine/api/object.h"

struct PlayerRecord;
struct TeamGame;

enum {
  ACTOR_COUNT = 17,
  ACTOR_PITCHER = 0,
  ACTOR_CATCHER = 1,
  ACTOR_BATTER = 9,
  ACTOR_RUNNER_FIRST = 10,
  ACTOR_RUNNER_THIRD = 12,
  ACTOR_PLATE_UMPIRE = 13,
  ACTOR_LAST_UMPIRE = 16,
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
  int32_t numberTex;     // the number texture now on the model
  int32_t skinApplied;   // skin row (complexion) now on the model; umpires: look
  int32_t faceApplied;   // face index now on the model
  int32_t extraTexApplied;  // complexion of the extra skin texture now on it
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


// ---------------------------------------------------------------------------
// Accessors. An actor number outside 0-16 reads as an empty actor (0, null,
// a zero vector) and is ignored by the setters; a write through a pointer
// returned for such a number lands in a scratch record.

// Every actor record back as the program started: nobody on the field and
// no model (the undrawn models the actors were given go back to the pool).
void Actor_ClearAll();
// Actors whose player lies in the block (a game record about to be freed)
// keep their place but no longer name him.
void Actor_ForgetPlayersIn(const void* block, size_t bytes);
int Actor_GetActive(int actor);
void Actor_SetActive(int actor, int active);
PlayerRecord* Actor_GetPlayer(int actor);
Vec3* Actor_GetPos(int actor);
void Actor_SetPos(int actor, const Vec3* pos);
Vec3* Actor_GetAnchorPos(int actor);
void Actor_SetAnchorPos(int actor, const Vec3* pos);
Vec3* Actor_GetTargetPos(int actor);
void Actor_SetTargetPos(int actor, const Vec3* pos);
Vec3* Actor_GetVelocity(int actor);
float Actor_GetHeading(int actor);
// 360 added while below 0, 360 subtracted while above 360: exactly 360 (and
// any multiple of it above 0) stays 360. A NaN or infinite heading is ignored.
void Actor_SetHeading(int actor, float heading);
int Actor_GetComplexion(int actor);
void Actor_SetComplexion(int actor, int complexion);
int Actor_GetAnimDone(int actor);
void Actor_SetAnimDone(int actor, int done);
int Actor_GetAnimReverse(int actor);
void Actor_SetAnimReverse(int actor, int reverse);
void Actor_SetAnimHold(int actor, int hold);
// The player's bats byte (0, 1, 2) for actor 9, his throws byte for any other
// actor; 1 (right) for an actor without a player.
int Actor_GetHand(int actor);
int Actor_GetThrowHand(int actor);
void Actor_SetThrowHand(int actor, int hand);
int Actor_GetPrevTask(int actor);
// Set changes the task directly, without a commit.
int Actor_GetTask(int actor);
void Actor_SetTask(int actor, int task);
int Actor_GetNextTask(int actor);
int Actor_GetFrame(int actor);
void Actor_SetFrame(int actor, int frame);
void Actor_ResetPosToAnchor(int actor);  // pos := anchor
void Actor_SetAnchorToPos(int actor);    // anchor := pos

// ---------------------------------------------------------------------------
// Binding and appearance.

// Game start: clears all 17 records (complexion 2, hand 1), binds the
// fielding team's current pitcher to actor 0, the fielders by position code
// (actor + 1) to actors 1-8 and the batting team's current batter to actor
// 9, with their complexion and hand, then re-reads the task table. Runners
// and umpires stay empty. A position missing from the line-up is traced
// ("Error - no match for position.\n") and its fielder gets a stand-in: the
// first roster copy of the fielding team that is on none of the other
// actors and has not played yet, else the first one on none of them, else
// the first roster copy; so every fielder has a player. gameType is unused
// (the game record's gameType decides the derby uniforms).
void Actor_InitFromLineups(int gameType);
// Loads the animation list "Art/Animations/RawAnimDB.vr" once (it stays for
// the program; without it every animated task ends at once) and gives every
// actor without a model an undrawn one, so that animations time the tasks
// and move the actors in a game with no scene as in one with a scene.
void Actor_LoadAnimations();
// The files every game on the field needs, read as a game start reads them:
// the animation list with its keyframe files (loaded once, as
// Actor_LoadAnimations does) and the actor task file. 1 when both are sound;
// 0 with the load error (core/load_error.h) naming the file that is not.
int Actor_CheckGameFiles();
// The stand-in player for a fielding position missing from team t's line-up
// (see Actor_InitFromLineups), or null when t is null or has no roster copy
// with a player id.
PlayerRecord* Actor_ChooseStandInFielder(TeamGame* t);
// Puts an actor on the field at pos (null: keeps the anchor) with heading
// and the first task queued, binds the player (or none) and dresses the model.
void Actor_Place(int actor, PlayerRecord* player, const Vec3* pos, float heading, int firstTask);
// The credits scene's variant, for actors 0 and 2 only (others are ignored):
// always the home uniforms, the number of the player's slot among the 50 of
// both team records whatever the number option, skin and face only when the
// complexion changes, no extra skin texture.
void Actor_PlaceCreditsPlayer(int actor, PlayerRecord* player, const Vec3* pos, float heading, int task);
// After the scene built the models: re-derives complexion and hand of every
// actor from its player, dresses every model and gives it the animation and
// frame of its current task.
void Actor_ApplyAllAppearances();
// Replaces the face texture now on the actor's model (faceApplied) by face
// index f (0-30) and records it; an index outside the table is ignored.
void Actor_ReplaceFace(int actor, int faceIndex);

// Which uniform set an actor's model was last given (for the scene and tests).
enum ActorUniform { ACTOR_UNIFORM_KEPT = 0, ACTOR_UNIFORM_HOME = 1, ACTOR_UNIFORM_VISITORS = 2, ACTOR_UNIFORM_UMPIRES = 3 };
int Actor_GetUniform(int actor);

// ---------------------------------------------------------------------------
// Model update.

// The level of detail for a scaled camera distance d under the player-quality
// option: 0 when d < 30 and quality 2; else 1 when d < 60 and quality >= 1;
// else 2 when d < 170; else 3.
int Actor_DetailForDistance(float d, int quality);
// Once per game step, after the task runner: visibility, level of detail,
// task commit, root motion, animation frame and pose of every actor, seen
// from the camera.
void Actor_UpdateModels();
// The same seen from a given camera position and horizontal field of view.
void Actor_UpdateModelsFromView(const Vec3* camera, float fov);
// The replay's update, after it restored every actor: no commit, no advance,
// no root motion; distances measured to pos; the catcher and plate umpire
// are hidden up to and including 8.
void Actor_UpdateModelsAll();
void Actor_UpdateModelsAllFromView(const Vec3* camera, float fov);
// After the replay put the records back: every model plays its actor's task
// animation again at the actor's frame, root motion and mirroring as the
// game step sets them, so the next step's root motion reads what it read
// before the playback.
void Actor_RebindModels();
// pos := anchor + the model's root offset turned by the heading (task 139
// also lifts pos.y by the offset's y - 2.719755).
void Actor_ApplyRootMotion(int actor);
// Mirroring, position (the anchor), orientation and the slide dust.
void Actor_PushPose(int actor);

// What the last update did to each actor's model: shown 0/1, the detail
// level given (-1 none yet) and the mirrored flag.
int Actor_GetModelShown(int actor);
int Actor_GetModelDetail(int actor);
int Actor_GetModelMirrored(int actor);

#include "core/actor_runner.h"
