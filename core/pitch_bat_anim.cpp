// The pitcher actor between pitches: his task at each play-state entry, the
// looks toward the runners while he stands set, the idle fidgets and the
// reaction after the pitch.
#include <algorithm>

#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_bat_internal.h"
#include "core/task_ids.h"
#include "league/player.h"

namespace {

// Fidgets 0-4 belong to the set position, 5-9 to the windup.
const int kFidgetTask[10] = {
    TASK_PITCHER_FIDGET + 7, TASK_PITCHER_FIDGET + 9, TASK_PITCHER_FIDGET + 5, TASK_PITCHER_FIDGET + 1,
    TASK_PITCHER_FIDGET + 3, TASK_PITCHER_FIDGET + 6, TASK_PITCHER_FIDGET + 8, TASK_PITCHER_FIDGET + 4,
    TASK_PITCHER_FIDGET, TASK_PITCHER_FIDGET + 2};

const float kLookChance = 0.04f;
const float kAfterBallChance = 0.5f;

void EnterPreAtBat() {
  Actor_SetNextTask(ACTOR_PITCHER, TASK_PITCHER_IDLE, 0.0f);
  g_Ball.visible = 0;
}

void EnterMenus(const GameState* g) {
  g_PitchSeq.fromStretch = (!Game_IsDerby(g) && PBI_RunnersOn(g)) ? 1 : 0;
  Actor_SetNextTask(ACTOR_PITCHER, TASK_MOUND_WALK + g_PitchSeq.fromStretch, 0.0f);
  g_Ball.holder = ACTOR_PITCHER;
  g_Ball.phase = BALL_HELD;
  g_Ball.visible = 0;
  PB_ChooseFidget();
}

void EnterPrePitch() {
  Actor_SetNextTask(ACTOR_PITCHER, TASK_SET_WINDUP + g_PitchSeq.fromStretch, 0.0f);
  g_PitchSeq.prePitchCountdown = g_PitchSeq.fromStretch ? 1.0f : 0.2f;
  g_PitchSeq.pickoffSelect = 0;
}

// From the set position the pitcher now and then looks a runner back.
void MaybeLookAtRunner(const GameState* g) {
  if (!g_PitchSeq.fromStretch || !Actor_GetAnimDone(ACTOR_PITCHER)) return;
  if (g->nextPlayState == PS_PITCH || PBI_Uniform() >= kLookChance) return;
  int task;
  if (g->runnerOn3 == nullptr) {
    task = g->runnerOn2 != nullptr ? TASK_LOOK_SECOND : TASK_LOOK_FIRST;
  } else if (g->runnerOn2 != nullptr || g->runnerOn1 == nullptr || PBI_Uniform() >= 0.5f) {
    task = TASK_LOOK_THIRD;
  } else {
    task = TASK_LOOK_FIRST;
  }
  // First and third lie on the other side for a left-hander.
  if (PB_GetPitcherLeftHanded()) {
    if (task == TASK_LOOK_FIRST) task = TASK_LOOK_THIRD;
    else if (task == TASK_LOOK_THIRD) task = TASK_LOOK_FIRST;
  }
  Actor_SetAnchorToPos(ACTOR_PITCHER);
  Actor_SetNextTaskLocked(ACTOR_PITCHER, task, 0.0f);
}

void RunFidgets() {
  if (g_PitchSeq.fidgetCountdown <= 0.0f) return;
  g_PitchSeq.fidgetCountdown -= g_Clock.frameStep;
  if (g_PitchSeq.fidgetCountdown > 0.0f) return;
  int f = g_PitchSeq.nextFidget;
  if (f < 0 || f > 9) f = 0;
  Actor_SetNextTask(ACTOR_PITCHER, kFidgetTask[f], 0.0f);
  g_PitchSeq.lastFidget = f;
  PB_ChooseFidget();
}

// A ball that just missed the zone gets the pitcher's disappointed reaction.
void EnterPostPitch() {
  int task = TASK_AFTER_PITCH;
  if (g_Flow.pitchResult == 1 && PBI_Uniform() < kAfterBallChance) {
    float x = g_PitchSeq.targetX, h = g_PitchSeq.targetHeight;
    if (x > -0.875f && x < 0.875f && h > 1.8333f && h < 4.1667f) task = TASK_AFTER_PITCH_BALL;
  }
  Actor_SetNextTask(ACTOR_PITCHER, task, 0.0f);
}

}  // namespace

void PB_PitcherAnimate() {
  const GameState* g = g_Game;
  if (g == nullptr) return;
  int state = g->playState;
  int entered = g->stateChanged == 1;
  switch (state) {
    case PS_PRE_AT_BAT:
      if (entered) EnterPreAtBat();
      RunFidgets();
      break;
    case PS_MENUS:
      if (entered) EnterMenus(g);
      RunFidgets();
      break;
    case PS_PRE_PITCH:
      if (entered) EnterPrePitch();
      else MaybeLookAtRunner(g);
      break;
    case PS_POST_PITCH:
      if (entered) EnterPostPitch();
      break;
    default:
      break;
  }
}

void PB_ChooseFidget() {
  const PlayerRecord* p = PBI_Pitcher(g_Game);
  float tired = 0.0f;
  if (p != nullptr && p->fatigue > 0.0f) tired = std::min(0.95f, 10.0f * p->fatigue + 0.25f);
  int base = g_PitchSeq.fromStretch ? 0 : 5;
  int f;
  if (PBI_Uniform() < tired) {
    f = PBI_Uniform() < 0.5f ? 0 : 1;
  } else {
    float u = PBI_Uniform();
    f = u < 0.33f ? 2 : (u < 0.67f ? 3 : 4);
  }
  g_PitchSeq.nextFidget = base + f;
  g_PitchSeq.fidgetCountdown = 6.0f + 2.0f * PBI_Uniform();
}
