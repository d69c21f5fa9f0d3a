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
#include "core/task_ids.h"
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
  if (g_Game == nullptr || Game_IsDerby(g_Game)) return 0;
  return g_Game->runnerOn1 != nullptr || g_Game->runnerOn2 != nullptr || g_Game->runnerOn3 != nullptr;
}

// The batter's next task after a swing, step-out or idle.
int ActorTask_AfterBatterAction() {
  int stance = ActorTask_BatterStance();
  int ritual = ActorTask_BatterRitualKind();
  if (ritual >= 0) return TASK_RITUAL_A + TASK_STANCE_KINDS * ritual + stance;
  return TASK_BAT_READY + stance;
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
  if (task == TASK_SHUFFLE || task == TASK_LEAD_FIDGET_A || task == TASK_LEAD_FIDGET_B) {
    a->nextTask = TASK_LEAD;
  } else if (task == TASK_BASE_FIDGET || task == TASK_DUST_OFF) {
    a->nextTask = TASK_ON_BASE;
  } else if (task == TASK_UP_FROM_DIVE || task == TASK_UP_FROM_HEAD_SLIDE || task == TASK_UP_FROM_FEET_SLIDE) {
    a->nextTask = Random_Uniform(RANDOM_GAME) < 0.5 ? TASK_DUST_OFF : TASK_ON_BASE;
  } else if (ActorTask_InRange(task, TASK_TURN_STRAIGHT, TASK_TURN_RIGHT) || task == TASK_STOP_TURN_BACK) {
    a->anchor = a->pos;
    Actor_StartTask(actor, TASK_RUNNER_RUN, a->target.x, a->target.z, a->facing, 0.0f);
  } else if (task == TASK_MOUND_WALK || task == TASK_SHAKE_OFF) {
    a->nextTask = TASK_PITCHER_SIGN;
  } else if (task == TASK_MOUND_WALK_STRETCH || task == TASK_SHAKE_OFF_STRETCH) {
    a->nextTask = TASK_PITCHER_STRETCH_SIGN;
  } else if (task == TASK_CATCH_LOW || task == TASK_CATCH_CHEST || task == TASK_CATCH_HIGH || task == TASK_CATCH_BASE ||
             task == TASK_TAG_BASE) {
    a->nextTask = TASK_READY_BALL;
  } else if (task == TASK_DIVE_FORWARD_UP || task == TASK_JUMP) {
    a->pos.y = 0.0f;
    a->anchor = a->pos;
    a->nextTask = TASK_CROUCH;
  } else if (ActorTask_InRange(task, TASK_THROW_STANDARD, TASK_THROW_PIVOT) || task == TASK_DIVE_UP ||
             task == TASK_TAG_OPEN) {
    a->anchor = a->pos;
    a->nextTask = TASK_CROUCH;
  } else if (ActorTask_InRange(task, TASK_ENTER_BOX, TASK_ENTER_BOX + 4)) {
    a->nextTask = TASK_BAT_READY + ActorTask_BatterStance();
  } else if (ActorTask_InRange(task, TASK_PITCHER_FIDGET, TASK_PITCHER_FIDGET + 9)) {
    a->nextTask = ActorTask_FromStretch() ? TASK_PITCHER_STRETCH_SIGN : TASK_PITCHER_SIGN;
  } else if (ActorTask_InRange(task, TASK_SWING_N, TASK_AVOID_CLOSE + 2) ||
             ActorTask_InRange(task, TASK_STEP_OUT, TASK_KNOCK_SPIKES)) {
    a->nextTask = ActorTask_AfterBatterAction();
  } else if (ActorTask_InRange(task, TASK_SQUARE, TASK_SQUARE + 4)) {
    a->nextTask = a->frame < 1 ? ActorTask_AfterBatterAction() : TASK_BUNT + 7;
  } else if (ActorTask_InRange(task, TASK_WALK_OFF, TASK_HIT_BY_PITCH)) {
    a->anchor = a->pos;
    g_Runners[RUNNER_BATTER_SLOT].forcedBase = 1;
    g_Runners[RUNNER_BATTER_SLOT].awardedBase = 1;
    Runner_SetTask(RUNNER_BATTER_SLOT, 1, 1, 0.0f);
  } else if (task == TASK_TAG_HOME || task == TASK_TAGGED_HOME) {
    a->anchor = a->pos;
    a->anchor.y = 0.0f;
    a->nextTask = TASK_UP_FROM_FEET_SLIDE;
  } else if (task == TASK_INFIELD_FIDGET) {
    a->nextTask = TASK_INFIELD_SETTLE;
  } else if (ActorTask_InRange(task, TASK_CHEER_FIST, TASK_CHEER_POINT_SKY)) {
    a->nextTask = TASK_ON_BASE;
  } else if (task == TASK_CHEER_JUMP) {
    a->nextTask = Random_Uniform(RANDOM_GAME) < 0.5 ? TASK_CHEER_FIST : TASK_ON_BASE;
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
  if (actor == ACTOR_PITCHER) return TASK_PITCHER_IDLE;
  if (actor >= 1 && actor <= 8) return TASK_READY;
  if (actor == ACTOR_BATTER) return TASK_ENTER_BOX;
  if (actor >= 10 && actor <= 12) return TASK_ON_BASE;
  if (actor >= 13 && actor <= 16) return TASK_UMP_BASE;
  return TASK_NONE;
}

int ActorTask_FaceIndex(int task, int facialHair, int complexion) {
  int k = 0;
  if (task >= TASK_CHEER_FIST && task <= TASK_CREDITS_BOW) k = 3;
  else if ((task >= TASK_AVOID_AT_HIM && task <= TASK_AVOID_AT_HIM + 2) || task == TASK_STRIKEOUT_SHRUG ||
           task == TASK_STRIKEOUT_HIPS)
    k = 2;
  else if (task == TASK_STRIKEOUT_ARGUE || task == TASK_STRIKEOUT_STARE || task == TASK_STRIKEOUT_SPIT) k = 4;
  else if (task >= TASK_AVOID_CLOSE && task <= TASK_AVOID_CLOSE + 2) k = 1;
  return 3 * (facialHair + 2 * k) + complexion;
}

void Actor_CommitTask(int actor) {
  if (!ActorTask_IsActor(actor)) return;
  ActorRecord* a = &g_Actors[actor];
  if (a->nextTask == a->task && a->taskLock != 1) return;
  if (a->param > 0.0f) return;
  a->taskLock = 0;
  if (a->nextTask == TASK_DIVE_FORWARD || a->nextTask == TASK_DIVE) {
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
  Actor_BindTaskModel(actor);
}

void Actor_BindTaskModel(int actor) {
  if (!ActorTask_IsActor(actor)) return;
  const ActorRecord* a = &g_Actors[actor];
  const ActorTask* record = ActorTask_Get(a->task);
  OBJ_SetModelAnim(a->model, ActorTask_AnimHandle(record->anim), 0, record->noRootMotion);
  OBJ_SetModelFrame(a->model, a->frame);
}

// The length of the task's animation: the model's when the actor has one,
// else the list's own, so that a game without a scene keeps the same times.
int32_t ActorTask_AnimLength(const ActorRecord* a) {
  int32_t length = 0;
  if (a->model != ENGINE_HANDLE_NONE) {
    OBJ_GetModelAnimLength(a->model, &length);
    return length;
  }
  return ActorTask_ListLength(a->task);
}

void Actor_AdvanceFrame(int actor) {
  if (!ActorTask_IsActor(actor)) return;
  const ActorRecord* a = &g_Actors[actor];
  Actor_AdvanceFrameOf(actor, ActorTask_AnimLength(a));
}

int32_t ActorTask_ListLength(int task) {
  return ANIM_GetLength(ANIM_FromHandle(ActorTask_AnimHandle(ActorTask_Get(task)->anim)));
}

void Actor_AdvanceFrameOf(int actor, int32_t length) {
  if (!ActorTask_IsActor(actor)) return;
  ActorRecord* a = &g_Actors[actor];
  const ActorTask* record = ActorTask_Get(a->task);
  int32_t last = length - 1;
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
  if (task == TASK_SHUFFLE) {
    Actor_EndOfAnimation(actor, &a->frame, last, TASK_ON_BASE, record->endMode);
  } else if (task == TASK_BAT_TAKE + 1 || task == TASK_BAT_TAKE + 3) {
    a->animDone = 1;
  } else if (ActorTask_InRange(task, TASK_SWING_N, TASK_SWING_X + 8) ||
             ActorTask_InRange(task, TASK_SQUARE, TASK_SQUARE + 4) ||
             ActorTask_InRange(task, TASK_STEP_OUT, TASK_KNOCK_SPIKES)) {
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
