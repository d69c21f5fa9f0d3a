// Throw decisions for a table of base and out situations, the catcher's
// throw on a steal, pickoffs, the release timer and bending long throws.
#include "test_fielder_fixture.h"
#include "core/task_ids.h"

namespace {

class ThrowTest : public FielderTest {
 protected:
  // Fielder f holds the ball at his spot (or at x, z) after a catch.
  void Holds(int f, float x, float z) {
    Put(f, x, z);
    g_FielderAi.playTimer = 2.0f;
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = f;
    g_Ball.fielded = 1;
    g_Ball.battedBall = 1;
    g_Ball.position = Vec3{x, 4.0f, z};
    g_Ball.velocity = Vec3{0.0f, 0.0f, 0.0f};
    Fielder_CatchAttempt(f);
  }

  // The base the planned throw goes to, 0 none.
  static int ThrowBase() {
    if (g_FielderAi.throwReleaseTime == -1.0f) return 0;
    Vec3 p = Fielder_GetRelayPoint();
    static const float kBase[4][2] = {{0, 0}, {0, 90}, {90, 90}, {90, 0}};
    int best = 0;
    float bestD = 1e30f;
    for (int b = 0; b < 4; b++) {
      float dx = p.x - kBase[b][0], dz = p.z - kBase[b][1];
      if (dx * dx + dz * dz < bestD) {
        bestD = dx * dx + dz * dz;
        best = b == 0 ? 4 : b;
      }
    }
    return best;
  }
};

struct RunnerSpec {
  int slot, base, next, forced;
  float x, z;
};

struct ThrowCase {
  const char* name;
  int holder;
  float hx, hz;
  int outs;
  int runners;
  RunnerSpec r[3];
  int expectBase;  // 0: no throw; -b: no throw, the holder runs to base b
};

// Checks a decision: a throw to base `expect`, nothing, or the holder
// carrying the ball to base -expect.
void ExpectDecision(int holder, int expect, int thrownTo) {
  if (expect >= 0) {
    EXPECT_EQ(thrownTo, expect);
  } else {
    EXPECT_EQ(thrownTo, 0);
    FielderAssignment a = Fielder_GetAssignment(holder);
    EXPECT_EQ(a.kind, FIELDER_KIND_FIELD);
    EXPECT_TRUE(FielderTest::NearBase(Vec3{a.x, 0.0f, a.z}, -expect, 0.0f));
  }
  if (expect > 0) {
    int rcv = Fielder_GetThrowReceiver();
    ASSERT_GE(rcv, 0);
    EXPECT_NE(rcv, holder);
    EXPECT_EQ(g_Ball.inWindup, 1);
  }
}

TEST_F(ThrowTest, FieldedBallDecisions) {
  const RunnerSpec batter = {0, 0, 1, 1, 0.0f, 30.0f};
  const RunnerSpec fromFirst = {1, 1, 2, 2, 20.0f, 90.0f};
  const RunnerSpec onThird = {3, 3, 3, 0, 90.0f, 0.0f};
  const ThrowCase cases[] = {
      {"grounder to short, bases empty", 5, 100.0f, 70.0f, 0, 1, {batter}, 1},
      {"double play started at second with one out", 5, 125.0f, 45.0f, 1, 2, {fromFirst, batter}, 2},
      {"two outs: the force with the most margin", 5, 125.0f, 45.0f, 2, 2, {fromFirst, batter}, 2},
      {"shortstop next to second carries the ball there", 5, 100.0f, 70.0f, 1, 2, {fromFirst, batter}, -2},
      {"runner on third holds: the out at first", 5, 100.0f, 70.0f, 0, 2, {onThird, batter}, 1},
      {"outfielder, nobody on: ball back to the nearest base", 7, 230.0f, 220.0f, 0, 0, {}, 2},
      {"infielder, nobody on: he keeps the ball", 5, kSpots[5][0], kSpots[5][1], 0, 0, {}, 0},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    game_->outs = c.outs;
    for (int i = 0; i < c.runners; i++)
      Runner(c.r[i].slot, c.r[i].base, c.r[i].next, c.r[i].forced, c.r[i].x, c.r[i].z);
    Holds(c.holder, c.hx, c.hz);
    if (c.holder == 5) g_FielderAi.assignments[5] = {FIELDER_KIND_FIELD, c.hx, c.hz};
    Fielder_Update(game_);
    ExpectDecision(c.holder, c.expectBase, ThrowBase());
  }
}

TEST_F(ThrowTest, TwoOutsWithTheForceFarAheadStillThrows) {
  game_->outs = 2;
  // The batter-runner is nearly at first: the margin there is below zero,
  // but within half a second the throw is still tried some of the time.
  int tried = 0, runs = 60;
  for (int i = 0; i < runs; i++) {
    Reset();
    game_->outs = 2;
    Random_SetSeed(RANDOM_GAME, 100 + i);
    Runner(0, 0, 1, 1, 0.0f, 70.0f);
    Holds(5, 100.0f, 70.0f);
    RunnerThrowOption o[4];
    int n = 0, nf = 0;
    Fielder_ListRunnerOptions(o, &n, &nf);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(nf, 1);
    Fielder_Update(game_);
    tried += ThrowBase() == 1;
  }
  EXPECT_GT(tried, 0);
}

TEST_F(ThrowTest, RunnerOptionsLeadRunnerFirst) {
  Runner(0, 0, 1, 1, 0.0f, 30.0f);
  Runner(2, 2, 3, 0, 90.0f, 60.0f);
  Holds(6, 240.0f, 90.0f);
  Fielder_AssignCovers();
  RunnerThrowOption o[4];
  int n = 0, nf = 0;
  Fielder_ListRunnerOptions(o, &n, &nf);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(nf, 1);
  EXPECT_EQ(o[0].slot, 2);
  EXPECT_EQ(o[0].targetBase, 3);
  EXPECT_EQ(o[0].forced, 0);
  EXPECT_EQ(o[1].slot, 0);
  EXPECT_EQ(o[1].targetBase, 1);
  EXPECT_LT(o[0].coverTime, 1000.0f);  // somebody covers third
  EXPECT_NEAR(o[0].margin, o[0].runnerTime - std::fmin(o[0].coverTime, o[0].carrierTime), 1e-4f);
}

struct CatcherCase {
  const char* name;
  int first, second, third;  // 0 empty, 1 holding, 2 running
  int battingSide, inning, homeRuns, visitorRuns;
  int expectBase;
};

TEST_F(ThrowTest, CatcherThrowOnSteals) {
  const CatcherCase cases[] = {
      {"steal of second", 2, 0, 0, 1, 3, 0, 0, 2},
      {"steal of third", 0, 2, 0, 1, 3, 0, 0, 3},
      {"runner from third going home: the catcher takes him himself", 0, 0, 2, 1, 3, 0, 0, -4},
      {"steal of second, third held, ninth, fielders one up", 2, 0, 1, 0, 9, 2, 3, 0},
      {"double steal with third held: throw to third", 0, 2, 1, 1, 3, 0, 0, 3},
  };
  for (const CatcherCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    game_->battingSide = c.battingSide;
    game_->battingTeam = &game_->teams[c.battingSide];
    game_->fieldingTeam = &game_->teams[1 - c.battingSide];
    game_->inning = c.inning;
    game_->runs[0] = c.homeRuns;
    game_->runs[1] = c.visitorRuns;
    Fielder_ResetForPitch(game_);
    const int state[4] = {0, c.first, c.second, c.third};
    const float at[4][2] = {{0, 0}, {40, 90}, {90, 50}, {45, 0}};
    const float on[4][2] = {{0, 0}, {0, 90}, {90, 90}, {90, 0}};
    for (int s = 1; s <= 3; s++) {
      if (state[s] == 1) Runner(s, s, s, 0, on[s][0], on[s][1]);
      if (state[s] == 2) Runner(s, s, s + 1, 0, at[s][0], at[s][1]);
    }
    g_Ball.phase = BALL_HELD;
    g_Ball.holder = 1;
    g_Ball.position = Vec3{-5.0f, 4.0f, -5.0f};
    Fielder_StartPickoffPlay(1);
    EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_CATCHER_THROW);
    EXPECT_EQ(Fielder_GetPlayResult(), 18);
    // He first takes the ball out of his glove and comes up out of the
    // crouch: a quarter second on, nothing is thrown yet.
    g_Clock.gameTime += 0.25f;
    Fielder_Update(game_);
    EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_CATCHER_THROW);
    EXPECT_EQ(ThrowBase(), 0);
    g_Clock.gameTime += 0.1f;
    Fielder_Update(game_);
    EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_FIELDED);
    ExpectDecision(1, c.expectBase, ThrowBase());
  }
}

// From the catch to the ball's arrival at second: about two seconds, as a
// catcher's pop time is; the covering man is on his way from the catch on.
TEST_F(ThrowTest, CatcherPopTimeToSecondIsAboutTwoSeconds) {
  Fielder_ResetForPitch(game_);
  Runner(1, 1, 2, 0, 30.0f, 90.0f);
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = 1;
  g_Ball.position = Vec3{-3.0f, 3.0f, -3.0f};
  Put(1, -3.0f, -3.0f);
  const float caught = g_Clock.gameTime;
  Fielder_StartPickoffPlay(1);
  Fielder_Update(game_);
  int cover = -1;
  for (int f = 3; f <= 5; f += 2)
    if (KindOf(f) == FIELDER_KIND_COVER && NearBase(TargetOf(f), 2, 0.0f)) cover = f;
  EXPECT_NE(cover, -1) << "a middle infielder covers second at once";
  for (int step = 0; step < 30 && ThrowBase() == 0; ++step) {
    g_Clock.gameTime += g_Clock.frameStep;
    Fielder_Update(game_);
  }
  ASSERT_EQ(ThrowBase(), 2);
  float pop = g_Ball.throwArrival - caught;
  EXPECT_GT(pop, 1.85f);
  EXPECT_LT(pop, 2.25f);
}

TEST_F(ThrowTest, PickoffCovers) {
  Fielder_SetupPickoff(1);
  EXPECT_EQ(Fielder_GetThrowReceiver(), 2);
  EXPECT_EQ(KindOf(2), FIELDER_KIND_COVER);
  EXPECT_TRUE(NearBase(TargetOf(2), 1, 0.0f));
  EXPECT_EQ(Fielder_GetBallCarrier(), 0);
  EXPECT_EQ(Fielder_GetPlayResult(), 18);
  EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_FIELDED);

  Reset();
  Fielder_SetupPickoff(3);
  EXPECT_EQ(Fielder_GetThrowReceiver(), 4);
  EXPECT_TRUE(NearBase(TargetOf(4), 3, 0.0f));

  Reset();
  Put(5, 95.0f, 85.0f);  // the shortstop is right at second
  Fielder_SetupPickoff(2);
  EXPECT_EQ(Fielder_GetThrowReceiver(), 5);
  Reset();
  Put(3, 88.0f, 92.0f);  // now the second baseman is
  Fielder_SetupPickoff(2);
  EXPECT_EQ(Fielder_GetThrowReceiver(), 3);

  Reset();
  Fielder_SetupPickoff(7);  // no such base: nothing changes
  EXPECT_EQ(Fielder_GetThrowReceiver(), -1);
  EXPECT_EQ(Fielder_GetState(), FIELDER_STATE_SETUP);
}

TEST_F(ThrowTest, ReleaseTimerLetsTheThrowGoAfterTheTaskDelay) {
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = 5;
  Fielder_StartThrowTimer(123);  // 0.8 s to the release
  EXPECT_EQ(g_Ball.inWindup, 1);
  g_Clock.gameTime += 0.5f;
  Fielder_UpdateThrowTimer();
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  g_Clock.gameTime += 0.4f;
  Fielder_UpdateThrowTimer();
  EXPECT_EQ(g_Ball.phase, BALL_THROWN);
  EXPECT_EQ(g_Ball.released, 1);
  EXPECT_EQ(g_Ball.visible, 1);
  EXPECT_EQ(g_Ball.inWindup, 0);
  EXPECT_EQ(g_FielderAi.throwReleaseTime, -1.0f);
}

TEST_F(ThrowTest, LongThrowsBendOnlyPast130FeetAndByAtLeastTheCatchRadius) {
  g_Ball.holder = 7;
  g_Ball.position = Vec3{0.0f, 4.0f, 0.0f};
  int bent120 = 0, bent200 = 0;
  const int runs = 2000;
  float R = g_Tuning[0].catchRadius;
  for (int i = 0; i < runs; i++) {
    Vec3 t{0.0f, 0.0f, 120.0f};
    bent120 += Fielder_ThrowError(&t);
    EXPECT_FLOAT_EQ(t.z, 120.0f);
    Vec3 u{0.0f, 0.0f, 200.0f};
    if (Fielder_ThrowError(&u)) {
      bent200++;
      float moved = std::hypot(u.x, u.z - 200.0f);
      EXPECT_GE(moved, R - 1e-3f);
    }
  }
  EXPECT_EQ(bent120, 0);
  // Arm strength 10: a chance of 0.05.
  EXPECT_GT(bent200, runs * 0.03);
  EXPECT_LT(bent200, runs * 0.07);
}

TEST_F(ThrowTest, TagAtHomeAndOnABase) {
  Put(9, 3.0f, 8.0f, 195);
  Fielder_TagRunner(1, 9);
  EXPECT_EQ(g_Actors[1].nextTask, TASK_TAG_HOME);
  EXPECT_EQ(g_Actors[9].nextTask, TASK_TAGGED_HOME);
  Put(2, 0.0f, 90.0f);
  Put(10, 2.0f, 80.0f, 195);
  Fielder_TagRunner(2, 10);
  EXPECT_EQ(g_Actors[2].nextTask, TASK_TAG_BASE);
  Put(4, 80.0f, 40.0f);
  Put(11, 85.0f, 35.0f, 195);
  Fielder_TagRunner(4, 11);
  EXPECT_EQ(g_Actors[4].nextTask, TASK_TAG_OPEN);
  // A busy fielder does not tag.
  g_Actors[5].task = TASK_THROW_DIVE_GLOVE_SIDE;
  Fielder_TagRunner(5, 11);
  EXPECT_EQ(g_Actors[5].nextTask, TASK_RELAXED);
}

TEST_F(ThrowTest, BallToBaseWithNobodyAbleToCoverThrowsNothing) {
  for (int f = 0; f < 9; f++)
    if (f != 5) g_Actors[f].task = TASK_DIVE;  // everybody else is diving
  Holds(5, 100.0f, 70.0f);
  EXPECT_EQ(Fielder_BallToBase(1), 0);
  EXPECT_EQ(g_FielderAi.throwReleaseTime, -1.0f);
}

}  // namespace
