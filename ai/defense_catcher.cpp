// The catcher around each pitch and the infielders between pitches.
#include "ai/defense.h"
#include "ai/defense_internal.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/play_events.h"
#include "core/task_ids.h"

using namespace defense;

namespace {

// Between pitches: the catcher squats, looks in and gives his signs.
void CatcherMenus() {
  // Signs and squat are timed from the step Menus begins.
  if (FirstFrameOf(PS_MENUS)) g_Defense.signTimer = Now();
  // Read once, so the branches below all judge the same task even after one of them has ordered
  // the next.
  int task = Actor_GetTask(SLOT_CATCHER);
  if (task == TASK_CATCHER_STAND || task == TASK_CATCHER_REST) {
    // The random part is drawn anew each step, so he never squats before half a second and does so
    // at the latest just after a full one. At 0.75 seconds about half the draws let him go.
    if (Now() > g_Defense.signTimer + 0.5f + 0.5f * Uniform()) {
      Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_CATCHER_SQUAT, 0.0f);
    }
  }
  if (task == TASK_CATCHER_SQUAT && Actor_GetAnimDone(SLOT_CATCHER)) {
    Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_CATCHER_SIGNS, 0.0f);
    g_Defense.signTimer = Now();
  }
  // While Menus lasts, the signs start over every five seconds or so.
  if (task == TASK_CATCHER_SIGNS && Now() > g_Defense.signTimer + 5.0f) {
    Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_CATCHER_SIGNS, 0.0f);
    g_Defense.signTimer = Now();
  }
}

// The pitch is on its way: set up for where it is aimed, turn once it has
// gone by.
void CatcherPitch() {
  if (g_Ball.phase != BALL_PITCHED) return;
  // The set-up is chosen once, on the first step of the pitch; later steps only watch for the ball
  // going by.
  if (FirstFrameOf(PS_PITCH)) {
    // Time left until the release plus 0.35: a release 0.5 seconds away gives 0.85.
    float p = (g_Ball.releaseTime - Now()) + 0.35f;
    int code = PB_GetLocationCode();
    if (code == 0) {
      Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_PITCHOUT, p);
      SetCatcherStep(CATCHER_STEP_OUT_VS_LEFT);
    } else if (code == 1) {
      Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_INTENTIONAL_BALL, p);
      SetCatcherStep(CATCHER_STEP_OUT_VS_RIGHT);
    } else if (g_PitchInput.targetX < -1.0f) {
      Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_CATCHER_RIGHT, 0.0f);
      SetCatcherStep(CATCHER_STEP_LEFT);
    } else if (g_PitchInput.targetX > 1.0f) {
      Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_CATCHER_LEFT, 0.0f);
      SetCatcherStep(CATCHER_STEP_RIGHT);
    }
    return;
  }
  // Home plate is the origin and fair ground has both coordinates positive, so a negative one
  // means that the ball is past the plate.
  int behind = g_Ball.position.x < 0.0f || g_Ball.position.z < 0.0f;
  // pitchPassed lets this run once per pitch; Defense_CatcherUpdate clears it on entering the
  // pre-pitch state.
  if (behind && g_Defense.pitchPassed == 0) {
    int steppedOut = g_Defense.catcherStep == CATCHER_STEP_OUT_VS_LEFT ||
                     g_Defense.catcherStep == CATCHER_STEP_OUT_VS_RIGHT;
    // A catcher who stepped out keeps the task he was given for the waste pitch, but the passing
    // ball is still logged.
    if (!steppedOut) {
      Actor_SetAnchorToPos(SLOT_CATCHER);
      Actor_SetNextTask(SLOT_CATCHER, TASK_CATCHER_RECEIVE, 0.0f);
    }
    g_Defense.pitchPassed = 1;
    Event_LogPoint(PLAY_EVENT_PITCH_PAST, &g_Ball.position);
  }
}

// Ball four: once the batter jogs to first the catcher stands up.
void CatcherWalk() {
  if (Actor_GetTask(ACTOR_BATTER) == TASK_JOG) Actor_SetNextTask(SLOT_CATCHER, TASK_RELAXED, 0.0f);
}

// Marks an entry with no order. BuntCharge compares it exactly, which works because the table
// holds copies of this same constant.
const DefenseSpot kNoPoint = {-1000.0f, -1000.0f};

// Where each infielder charges or covers on a bunt, by the occupied bases
// (bit 0 first, bit 1 second, bit 2 third); kNoPoint stays put.
const DefenseSpot kBuntPoints[8][DEFENSE_INFIELDERS] = {
    {kNoPoint, kNoPoint, {32, 7}, kNoPoint},
    {{7, 32}, {0, 90}, {32, 7}, {90, 90}},
    {{7, 32}, {0, 90}, {90, 0}, {90, 90}},
    {{7, 32}, {0, 90}, {90, 0}, {90, 90}},
    {{7, 32}, {0, 90}, {32, 7}, {90, 0}},
    {{7, 32}, {0, 90}, {32, 7}, {90, 90}},
    {{7, 32}, {0, 90}, {32, 7}, {90, 0}},
    {{7, 32}, {0, 90}, {32, 7}, {90, 0}},
};

void BuntCharge(const GameState* g) {
  // Runners on first and third give 1 + 4 = 5: the corner men charge to (7, 32) and (32, 7), the
  // second baseman covers (0, 90) and the shortstop (90, 90).
  int index = (g->runnerOn1 != nullptr ? 1 : 0) + (g->runnerOn2 != nullptr ? 2 : 0) + (g->runnerOn3 != nullptr ? 4 : 0);
  for (int i = 0; i < DEFENSE_INFIELDERS; ++i) {
    DefenseSpot s = kBuntPoints[index][i];
    if (s.x == kNoPoint.x && s.z == kNoPoint.z) continue;
    Actor_StartTask(SLOT_FIRST_BASEMAN + i, TASK_FIELDER_RUN, s.x, s.z, FACING_HOME, 0.0f);
  }
}

void StartFidget() {
  int slot = Uniform() < 0.5f ? SLOT_SHORTSTOP : SLOT_SECOND_BASEMAN;
  Actor_FaceHomePlate(slot);
  Actor_SetNextTask(slot, TASK_INFIELD_FIDGET, 0.0f);
}

}  // namespace

void Defense_CatcherUpdate() {
  GameState* g = Game();
  if (g == nullptr) return;
  switch (g->playState) {
    case PS_MENUS:
      CatcherMenus();
      break;
    case PS_PRE_PITCH:
      if (FirstFrameOf(PS_PRE_PITCH)) {
        Actor_SetNextTaskLocked(SLOT_CATCHER, TASK_CATCHER_TARGET, 0.5f);
        // Without this the catcher would turn and log the passing ball for the first pitch alone.
        g_Defense.pitchPassed = 0;
      }
      break;
    case PS_PITCH:
      CatcherPitch();
      if (g->balls >= 4) CatcherWalk();
      break;
    default:
      break;
  }
}

void Defense_PrePitchMoves() {
  GameState* g = Game();
  if (g == nullptr) return;
  if (g->playState == PS_PRE_PITCH) {
    if (g->stateChanged != 0) {
      // The first fidget comes two to three seconds after the state begins, later ones one to
      // three seconds apart.
      g_Defense.nextFidget = Now() + 2.0f + Uniform();
      for (int slot = SLOT_FIRST_BASEMAN; slot <= SLOT_LAST_FIELDER; ++slot) {
        Actor_FaceHomePlate(slot);
        int middle = slot == SLOT_SECOND_BASEMAN || slot == SLOT_SHORTSTOP;
        const Vec3* a = Actor_GetAnchorPos(slot);
        // The target is the fielder's own anchor, so he settles where he stands; the random delay
        // keeps them from moving as one.
        Actor_StartTask(slot, middle ? TASK_INFIELD_CROUCH : TASK_CROUCH, a->x, a->z, FACING_NONE, Uniform());
      }
    }
    if (Now() > g_Defense.nextFidget) {
      g_Defense.nextFidget = Now() + 1.0f + 2.0f * Uniform();
      StartFidget();
    }
  }
  // phaseChanged limits the charge to the step in which the ball becomes pitched, so the runs are
  // ordered once.
  int pitchStarts = g_Ball.phase == BALL_PITCHED && g_Ball.phaseChanged != 0;
  if (pitchStarts && (static_cast<uint32_t>(g_DefenseAlignment) & ALIGN_BUNT_DEFENSE)) BuntCharge(g);
}
