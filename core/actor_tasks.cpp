#include "core/actor_tasks.h"

#include <cmath>
#include <cstdint>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/anim_db.h"
#include "engine/api/object.h"
#include "league/player.h"
#include "platform/debug.h"

namespace {

const float kDegToRad = 0.017453292f;

// The task record of an id; ids outside the table read a neutral record
// (no animation, rate 1, end mode 0) so a stray id never reads past it.
const ActorTask* ActorTask_Get(int task) {
  static const ActorTask kNeutral = {{0}, END_MODE_DEFAULT, 0, 1.0f, 0};
  if (task < 0 || task >= ACTOR_TASK_COUNT) return &kNeutral;
  return &g_ActorTasks[task];
}

int ActorTask_IsActor(int actor) { return actor >= 0 && actor < ACTOR_COUNT; }

// The engine handle of a database index; 0 for an index the database lacks.
uint32_t ActorTask_AnimHandle(int32_t anim) {
  if (anim < 0 || anim >= g_AnimDB.count || anim >= ANIM_DB_MAX_ENTRIES) return 0;
  return g_AnimDB.entries[anim].handle;
}

// The batter's stance kind 0-4 and ritual, from the batter actor's player
// (the batter state takes them from the same bytes at each new batter).
int ActorTask_BatterStance() {
  PlayerRecord* player = g_Actors[ACTOR_BATTER].player;
  if (player == nullptr || player->battingStance > 4) return 0;
  return player->battingStance;
}

// The ritual kind 0 or 1, or -1 when the batter has no ritual.
int ActorTask_BatterRitualKind() {
  PlayerRecord* player = g_Actors[ACTOR_BATTER].player;
  if (player == nullptr || player->battingRitual < 1 || player->battingRitual > 2) return -1;
  return player->battingRitual - 1;
}

// The pitcher works from the stretch: never in the derby, else while any
// runner is on base.
int ActorTask_FromStretch() {
  if (g_Game == nullptr || g_Game->gameType == 1) return 0;
  return g_Game->runnerOn1 != nullptr || g_Game->runnerOn2 != nullptr || g_Game->runnerOn3 != nullptr;
}

// The batter's next task after a swing, step-out or idle.
int ActorTask_AfterBatterAction() {
  int stance = ActorTask_BatterStance();
  int ritual = ActorTask_BatterRitualKind();
  if (ritual >= 0) return 63 + 5 * ritual + stance;
  return stance + 6;
}

int ActorTask_InRange(int task, int low, int high) { return task >= low && task <= high; }

// a + b without passing the int32 range (the time of a runaway animation
// sticks at the limit instead of wrapping).
int32_t ActorTask_AddTime(int32_t a, int32_t b) {
  int64_t sum = (int64_t)a + (int64_t)b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return (int32_t)sum;
}

// The animation time of one step: frame time x 1000 x rate, truncated.
int32_t ActorTask_StepTime(float rate) {
  float s = g_Clock.frameStep * 1000.0f * rate;
  if (!std::isfinite(s)) return 0;
  if (s > 1.0e9f) return 1000000000;
  if (s < -1.0e9f) return -1000000000;
  return (int32_t)s;
}

// The default transition of end mode 0, chosen by the current task.
void ActorTask_DefaultTransition(int actor, ActorRecord* a, int defaultTask) {
  int task = a->task;
  if (task == 198 || task == 207 || task == 208) {
    a->nextTask = 190;
  } else if (task == 205 || task == 206) {
    a->nextTask = 189;
  } else if (task == 200 || task == 203 || task == 204) {
    a->nextTask = Random_Uniform(RANDOM_GAME) < 0.5 ? 206 : 189;
  } else if (ActorTask_InRange(task, 191, 194) || task == 197) {
    a->anchor = a->pos;
    Actor_StartTask(actor, 195, a->target.x, a->target.z, a->facing, 0.0f);
  } else if (task == 163 || task == 167) {
    a->nextTask = 165;
  } else if (task == 164 || task == 168) {
    a->nextTask = 166;
  } else if (task == 113 || task == 115 || task == 117 || task == 119 || task == 141) {
    a->nextTask = 104;
  } else if (task == 121 || task == 139) {
    a->pos.y = 0.0f;
    a->anchor = a->pos;
    a->nextTask = 103;
  } else if (ActorTask_InRange(task, 122, 134) || task == 137 || task == 140) {
    a->anchor = a->pos;
    a->nextTask = 103;
  } else if (ActorTask_InRange(task, 1, 5)) {
    a->nextTask = ActorTask_BatterStance() + 6;
  } else if (ActorTask_InRange(task, 179, 188)) {
    a->nextTask = ActorTask_FromStretch() ? 166 : 165;
  } else if (ActorTask_InRange(task, 16, 45) || ActorTask_InRange(task, 73, 85)) {
    a->nextTask = ActorTask_AfterBatterAction();
  } else if (ActorTask_InRange(task, 49, 53)) {
    a->nextTask = a->frame < 1 ? ActorTask_AfterBatterAction() : 61;
  } else if (ActorTask_InRange(task, 93, 98)) {
    a->anchor = a->pos;
    g_Runners[RUNNER_BATTER_SLOT].forcedBase = 1;
    g_Runners[RUNNER_BATTER_SLOT].awardedBase = 1;
    Runner_SetTask(RUNNER_BATTER_SLOT, 1, 1, 0.0f);
  } else if (task == 153 || task == 209) {
    a->anchor = a->pos;
    a->anchor.y = 0.0f;
    a->nextTask = 204;
  } else if (task == 110) {
    a->nextTask = 109;
  } else if (ActorTask_InRange(task, 210, 213)) {
    a->nextTask = 189;
  } else if (task == 214) {
    a->nextTask = Random_Uniform(RANDOM_GAME) < 0.5 ? 210 : 189;
  } else {
    a->nextTask = defaultTask;
  }
}

// The face of a batter or runner follows the task (effort, celebration,
// disappointment); the model's texture changes only when the index does.
void ActorTask_ApplyFace(int actor, ActorRecord* a) {
  if (actor < ACTOR_BATTER || actor > ACTOR_BATTER + 3) return;
  int facialHair = 0;
  if (a->player != nullptr && a->player->facialHair == 1) facialHair = 1;
  int face = ActorTask_FaceIndex(a->task, facialHair, a->complexion);
  if (face == a->faceApplied) return;
  Actor_ReplaceFace(actor, face);
}

}  // namespace

int ActorTask_DefaultTask(int actor) {
  if (actor == ACTOR_PITCHER) return 154;
  if (actor >= 1 && actor <= 8) return 102;
  if (actor == ACTOR_BATTER) return 1;
  if (actor >= 10 && actor <= 12) return 189;
  if (actor >= 13 && actor <= 16) return 219;
  return 0;
}

int ActorTask_FaceIndex(int task, int facialHair, int complexion) {
  int k = 0;
  if (task >= 210 && task <= 215) k = 3;
  else if ((task >= 46 && task <= 48) || task == 89 || task == 91) k = 2;
  else if (task == 88 || task == 90 || task == 92) k = 4;
  else if (task >= 43 && task <= 45) k = 1;
  return 3 * (facialHair + 2 * k) + complexion;
}

void Actor_CommitTask(int actor) {
  if (!ActorTask_IsActor(actor)) return;
  ActorRecord* a = &g_Actors[actor];
  if (a->nextTask == a->task && a->taskLock != 1) return;
  if (a->param > 0.0f) return;
  a->taskLock = 0;
  if (a->nextTask == 120 || a->nextTask == 136) {
    float h = a->heading * kDegToRad;
    float x = a->anchor.x + 20.0f * Math_SinT(h);
    float z = a->anchor.z + 20.0f * Math_CosT(h);
    if (Ballpark_WallIntersect(x, 0.0f, z) != 1) {
      a->nextTask = a->task;
      return;
    }
  }
  a->animReverse = 0;
  a->animDone = 0;
  a->prevTask = a->task;
  a->task = a->nextTask;
  a->frame = 0;
  ActorTask_ApplyFace(actor, a);
  const ActorTask* record = ActorTask_Get(a->task);
  OBJ_SetModelAnim(a->model, ActorTask_AnimHandle(record->anim), 0, record->noRootMotion);
  OBJ_SetModelFrame(a->model, a->frame);
}

// The length of the task's animation: the model's when the actor has one,
// else the list's own, so that a game without a scene keeps the same times.
int32_t ActorTask_AnimLength(const ActorRecord* a, const ActorTask* record) {
  int32_t length = 0;
  if (a->model != ENGINE_HANDLE_NONE) {
    OBJ_GetModelAnimLength(a->model, &length);
    return length;
  }
  return ANIM_GetLength(ANIM_FromHandle(ActorTask_AnimHandle(record->anim)));
}

void Actor_AdvanceFrame(int actor) {
  if (!ActorTask_IsActor(actor)) return;
  ActorRecord* a = &g_Actors[actor];
  const ActorTask* record = ActorTask_Get(a->task);
  int32_t last = ActorTask_AnimLength(a, record) - 1;
  int32_t step = ActorTask_StepTime(record->rate);

  if (a->animHold == 1 && a->frame < 1) {
    a->frame = last;
    a->animReverse = 1;
    a->animHold = 0;
  }
  if (a->animDone == 1) {
    a->frame = a->animReverse == 1 ? 0 : last;
    return;
  }
  if (a->animReverse == 0) {
    a->frame = ActorTask_AddTime(a->frame, step);
    if (a->frame >= last)
      Actor_EndOfAnimation(actor, &a->frame, last, ActorTask_DefaultTask(actor), record->endMode);
    return;
  }
  if (a->frame > 0) {
    a->frame = ActorTask_AddTime(a->frame, -step);
    return;
  }
  int task = a->task;
  if (task == 198) {
    Actor_EndOfAnimation(actor, &a->frame, last, 189, record->endMode);
  } else if (task == 12 || task == 14) {
    a->animDone = 1;
  } else if (ActorTask_InRange(task, 16, 42) || ActorTask_InRange(task, 49, 53) ||
             ActorTask_InRange(task, 73, 85)) {
    Actor_EndOfAnimation(actor, &a->frame, last, task, END_MODE_DEFAULT);
  } else {
    a->frame = ActorTask_AddTime(a->frame, step);
    a->animReverse = 0;
  }
}

void Actor_EndOfAnimation(int actor, int32_t* time, int32_t lastFrame, int defaultTask, int endMode) {
  if (!ActorTask_IsActor(actor) || time == nullptr) return;
  ActorRecord* a = &g_Actors[actor];
  switch (endMode) {
    case END_MODE_HOLD:
      *time = lastFrame;
      a->animDone = 1;
      break;
    case END_MODE_PINGPONG:
      if (a->animReverse == 0) {
        a->animReverse = 1;
        *time = lastFrame;
      } else {
        a->animReverse = 0;
        *time = 0;
      }
      break;
    case END_MODE_CYCLE:
      // Wrap into the animation: a step longer than a short animation (or
      // an animation without keys) must not leave the time running away.
      if (lastFrame < 1) {
        *time = 0;
      } else {
        *time -= lastFrame;
        if (*time > lastFrame) *time %= lastFrame;
        if (*time < 0) *time = 0;
      }
      break;
    case END_MODE_STOP:
      if (a->param == 0.0f) a->nextTask = defaultTask;
      break;
    case END_MODE_PREVIOUS:
      a->nextTask = a->prevTask;
      break;
    case END_MODE_DEFAULT:
      ActorTask_DefaultTransition(actor, a, defaultTask);
      break;
    default:
      Debug_Print("Error - actor %i didn't get a default transition for task %i\n", actor, a->task);
      break;
  }
}
