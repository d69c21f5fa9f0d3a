// The throw release timer, the catcher's throw on a caught pitch with
// runners going, the pickoff set-up and the tag of a runner.
#include <cmath>

#include "ai/fielder.h"
#include "ai/fielder_internal.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_throw.h"
#include "core/game_state.h"
#include "core/play_events.h"
#include "core/task_ids.h"
#include "hud/api/hud.h"

using namespace fielder;

// Times the moment a throw leaves the hand, picks the base for a computer catcher's throw, and
// sets up pickoffs and tags. Fielder_StartThrowTimer stores a release time in g_FielderAi, and
// Fielder_UpdateThrowTimer has to be polled until Now() reaches it, when it marks the ball as
// thrown. Fielder_StartPickoffPlay enters the catcher-throw state with a fresh hold time;
// Fielder_UpdateCatcherThrow measures its wait from that time and passes the chosen base to
// Fielder_ThrowOrCarry.
void Fielder_StartThrowTimer(int task) {
  g_Ball.inWindup = 1;
  float delay = Ball_TaskReleaseTime(task);
  if (!(delay >= 0.0f)) delay = 0.0f;
  g_FielderAi.throwReleaseTime = Now() + delay;
}

void Fielder_UpdateThrowTimer() {
  FielderAiState& s = g_FielderAi;
  // A release time of -1 means that no throw is pending. The exact compare holds because the same
  // literal is stored below once the ball is out, so one wind-up releases one ball.
  if (s.throwReleaseTime == -1.0f || Now() < s.throwReleaseTime) return;
  g_Ball.phase = BALL_THROWN;
  g_Ball.released = 1;
  g_Ball.visible = 1;
  g_Ball.inWindup = 0;
  s.throwReleaseTime = -1.0f;
  if (g_Ball.pickoffInProgress) {
    HUD_PitcherBoxHide();
    HUD_BatterBoxHide();
    HUD_WindRadarHide();
  }
  Runner_DelayedStealOfHome();
  Event_LogActor(g_Ball.holder, PLAY_EVENT_THROW);
}

namespace {

// The catcher takes the pitch out of his glove and comes up out of his
// crouch before his throw starts; with it a throw to second takes about two
// seconds from the catch to the bag.
const float kCatcherTransfer = 0.3f;

// The catcher's throw with a slack of 0.5 (u - 0.5) + 0.1 s.
float ThrowWithSlack(int base) { return Ball_ThrowTime(BasePoint(base)) + 0.5f * (U() - 0.5f) + 0.1f; }

float RunnerTimeTo(int slot, int base) { return Runner_TimeToBase(slot, base, 0, 1); }

}  // namespace

void Fielder_UpdateCatcherThrow() {
  FielderAiState& s = g_FielderAi;
  Fielder_AssignCovers();
  // The covers are sent at once; the throw decision waits for the transfer.
  if (s.computerThrows && Now() < s.catcherHoldTime + kCatcherTransfer) return;
  s.state = FIELDER_STATE_FIELDED;
  if (!s.computerThrows) return;

  int active[4] = {0, 0, 0, 0}, running[4] = {0, 0, 0, 0};
  for (int slot = 1; slot <= 3; slot++) {
    const RunnerRecord& r = g_Runners[slot];
    active[slot] = r.active != 0;
    running[slot] = r.active && r.nextBase != r.base;
  }

  // The runner from third is tested first: while he is going, the other runners do not affect the
  // choice.
  if (running[3]) {
    Fielder_ThrowOrCarry(4);
    return;
  }
  if (active[3]) {
    if (running[2]) {
      Fielder_ThrowOrCarry(3);
      return;
    }
    if (!running[1]) return;
    const GameState* g = g_Game;
    if (g != nullptr) {
      int field = g->battingSide == 0 ? 1 : 0;
      int lead = g->runs[field] - g->runs[g->battingSide];
      // From the last scheduled inning on, with the fielding side level or one run ahead, the
      // catcher keeps the ball while a runner holds third and the man on first goes.
      if (g->inning >= g->scheduledInnings && (lead == 0 || lead == 1)) return;
    }
    float toSecond = ThrowWithSlack(2);
    // The runner on third is weighed against a throw to second and one back of the same length.
    // With a throw time of 1.2 s the limit lies between 2.25 and 2.75 s; a runner who can be home
    // within it stops the throw.
    if (RunnerTimeTo(3, 4) <= 2.0f * Ball_ThrowTime(BasePoint(2)) + 0.5f * (U() - 0.5f) + 0.1f) return;
    if (RunnerTimeTo(1, 2) < toSecond) return;
    Fielder_ThrowOrCarry(2);
    return;
  }

  int count = running[1] + running[2];
  if (count == 0) return;
  if (count == 1) {
    Fielder_ThrowOrCarry(running[2] ? 3 : 2);
    return;
  }
  if (RunnerTimeTo(2, 3) >= ThrowWithSlack(3)) {
    Fielder_ThrowOrCarry(3);
    return;
  }
  // The runner from second has already beaten the throw to third here. Second gets the ball if the
  // man from first can be caught there; if he is also ahead, it goes to third after all.
  if (RunnerTimeTo(1, 2) < ThrowWithSlack(2)) Fielder_ThrowOrCarry(3);
  else Fielder_ThrowOrCarry(2);
}

void Fielder_SetupPickoff(int base) {
  if (base < 1 || base > 3) return;
  FielderAiState& s = g_FielderAi;
  s.playResult = 18;
  s.state = FIELDER_STATE_FIELDED;
  SetCarrier(ACTOR_PITCHER);
  s.playTimer = 0.0f;
  Vec3 bp = BasePoint(base);
  int cover;
  if (base == 1) {
    cover = 2;
  } else if (base == 3) {
    cover = 4;
  } else {
    float ss = Dist(Pos(5), bp), second = Dist(Pos(3), bp);
    // The random half unit either way only matters when both men are about equally far from
    // second. At 40 and 40.3 units either can be sent; at 40 and 41 it is fielder 5 every time.
    cover = ss <= second + U() - 0.5f ? 5 : 3;
  }
  s.throwReceiver = cover;
  Fielder_Assign(cover, bp.x, bp.z, FIELDER_KIND_COVER);
}

void Fielder_StartPickoffPlay(int fielder) {
  if (!ValidFielder(fielder)) return;
  FielderAiState& s = g_FielderAi;
  SetCarrier(fielder);
  s.assignments[fielder].kind = FIELDER_KIND_FIELD;
  s.playResult = 18;
  s.playTimer = 1000.0f;
  s.state = FIELDER_STATE_CATCHER_THROW;
  s.catcherHoldTime = Now();
}

void Fielder_TagRunner(int fielder, int runnerActor) {
  if (!Fielder_IsFree(fielder)) return;
  const Vec3* rp = Actor_GetPos(runnerActor);
  if (rp == nullptr || runnerActor < 0 || runnerActor >= ACTOR_COUNT) return;
  Vec3 fp = Pos(fielder);
  Fielder_Face(fielder, Heading(fp, *rp));
  // Only upper bounds are tested, so x = -5, z = 20 still counts as the home area. There the
  // runner gets a task of his own as well; elsewhere only the fielder's task changes.
  if (rp->x <= 10.0f && rp->z <= 30.0f) {
    Actor_SetNextTask(fielder, TASK_TAG_HOME, 0.0f);
    Actor_SetNextTask(runnerActor, TASK_TAGGED_HOME, 0.0f);
    Announcer_FielderRemark2();
  } else {
    Actor_SetNextTask(fielder, Actor_BaseAt(fielder) ? TASK_TAG_BASE : TASK_TAG_OPEN, 0.0f);
  }
}
