// The computer runners' decisions during a live ball: reading a grounder
// from the lead, and running through a base when the defence cannot get the
// ball there in time.
#include <cmath>

#include "ai/fielder.h"
#include "core/task_ids.h"
#include "test_runner_support.h"

namespace {

class RunnerDecide : public RunnerField {
 protected:
  void SetUp() override {
    RunnerField::SetUp();
    ResetPlay();
  }
  // A batted ball in play, nobody chasing or covering yet; the runners
  // judge without optimism, so that the races are plain.
  void ResetPlay() {
    Fielder_ResetForGame();
    g_Ball.battedBall = 1;
    g_Ball.contactTime = g_Clock.gameTime - 1.0f;
    game_.outs = 1;
    for (RunnerAiRecord& a : g_RunnerAi) a.reactionDelay = 0.0f;
  }

  // A grounder rolling from (x, z) toward the second baseman at 90 ft/s.
  static void GrounderAtSecondBaseman(float x, float z) {
    g_Ball.phase = BALL_LOOSE;
    g_Ball.touchedGround = 1;
    g_Ball.rolling = 1;
    g_Ball.position = Vec3{x, 0.0f, z};
    const Vec3* f = Actor_GetPos(3);
    float dx = f->x - x, dz = f->z - z;
    float d = std::sqrt(dx * dx + dz * dz);
    g_Ball.velocity = Vec3{90.0f * dx / d, 0.0f, 90.0f * dz / d};
    g_Ball.landingHeading = Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, g_Ball.position);
  }

  static void MoveFielder(int fielder, float x, float z) {
    g_Actors[fielder].anchor = Vec3{x, 0.0f, z};
    g_Actors[fielder].pos = g_Actors[fielder].anchor;
  }

  // The fielder holds the ball where he stands.
  static void HeldBy(int fielder) {
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = fielder;
    g_Ball.position = *Actor_GetPos(fielder);
    g_Ball.velocity = Vec3{0.0f, 0.0f, 0.0f};
    g_Ball.fielded = 1;
    g_FielderAi.ballCarrier = fielder;
  }
};

// In his lead off second on a grounder the second baseman may cut off, he
// first reads the ball, neither running for third nor turning back; half a
// second after contact, with the fielder about to have it, he goes back.
TEST_F(RunnerDecide, OnAGrounderAnInfielderMayCutOffTheLeadRunnerReadsItFirst) {
  PutRunner(2, 2, 93.0f, 77.0f, RUNNER_TASK_OFF_BASE, 190);
  GrounderAtSecondBaseman(20.0f, 35.0f);
  g_Ball.contactTime = g_Clock.gameTime - 0.2f;
  Runner_DecideAll();
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_OFF_BASE);
  EXPECT_EQ(g_Runners[2].destBase, 2);
  EXPECT_EQ(Actor_GetNextTask(11), TASK_LEAD) << "no run ordered";

  g_Ball.contactTime = g_Clock.gameTime - 0.6f;
  Runner_DecideAll();
  EXPECT_EQ(g_Runners[2].task, RUNNER_TASK_RUN);
  EXPECT_EQ(g_Runners[2].destBase, 2);
}

// On his way to third, he keeps going home when the ball cannot get there
// before him, and pulls up at third when it can. 10 ft short of third he
// needs about 4.1 s to the plate; a fresh throw home from the right
// fielder's spot takes about 4.0 s, from the corner about 5.1 s. A throw
// already being wound up counts from when and where it will be caught.
TEST_F(RunnerDecide, OnHisWayToThirdHeScoresOnlyWhenTheBallCannotBeatHim) {
  struct Case {
    const char* what;
    float x, z;       // where the right fielder holds the ball
    int throwTo;      // base of a throw being wound up, -1 none
    float arrives;    // s until it is caught there
    int base;         // the base the runner then runs for
  };
  const Case cases[] = {
      {"chased into the corner", 60.0f, 330.0f, -1, 0.0f, 4},
      {"fielded at his spot", 80.0f, 230.0f, -1, 0.0f, 3},
      {"from the corner, a throw home already on its way", 60.0f, 330.0f, 4, 3.0f, 3},
      {"from the corner, a throw to second", 60.0f, 330.0f, 2, 2.5f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    ResetPlay();
    PutRunner(2, 2, 90.0f, 10.0f, RUNNER_TASK_RUN, 195);
    g_Runners[2].destBase = g_Runners[2].nextBase = 3;
    MoveFielder(8, c.x, c.z);
    HeldBy(8);
    if (c.throwTo >= 0) {
      const int receiver = c.throwTo == 4 ? 1 : 5;
      Vec3 b = Actor_BasePoint(c.throwTo);
      MoveFielder(receiver, b.x, b.z);
      Vec3 aim{b.x, 5.0f, b.z};
      Fielder_SetRelayPoint(&aim);
      Fielder_SetThrowReceiver(receiver);
      g_Ball.inWindup = 1;
      g_Ball.throwArrival = g_Clock.gameTime + c.arrives;
    }
    EXPECT_EQ(Runner_DecideBase(2, 3), c.base);
    Runner_DecideAll();
    EXPECT_EQ(g_Runners[2].destBase, c.base);
    EXPECT_EQ(g_Runners[2].nextBase, 3) << "he still touches third";
  }

  // A runner still standing on second is not sent two bases.
  Reset();
  ResetPlay();
  OnBase(2, 2);
  MoveFielder(8, 60.0f, 330.0f);
  HeldBy(8);
  EXPECT_LE(Runner_DecideBase(2, 2), 3);
}

// The batter-runner on his way to second keeps going to third when the
// ball, held deep in the corner, cannot get there before him, and pulls up
// at second when it is held at the right fielder's spot.
TEST_F(RunnerDecide, TheBatterBoundForSecondGoesOnToThirdOnlyWhenTheBallCannotBeatHim) {
  struct Case {
    const char* what;
    float x, z;  // where the right fielder holds the ball
    int base;    // the base the batter-runner then runs for
  };
  const Case cases[] = {
      {"chased into the corner", 60.0f, 330.0f, 3},
      {"fielded at his spot", 80.0f, 230.0f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    ResetPlay();
    PutRunner(0, 1, 80.0f, 90.0f, RUNNER_TASK_RUN, 195);
    g_Runners[0].destBase = g_Runners[0].nextBase = 2;
    g_Runners[0].forcedBase = 0;
    MoveFielder(8, c.x, c.z);
    HeldBy(8);
    EXPECT_EQ(Runner_DecideBase(0, 2), c.base);
  }
}

}  // namespace
