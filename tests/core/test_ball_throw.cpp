#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/flow.h"
#include "league/game_log.h"
#include "core/ball_throw.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/play_events.h"
#include "league/player.h"

namespace {

const float kMph = 5280.0f / 3600.0f;

// A game with the visitors fielding under computer control at the pro
// tuning, errors on, nobody on the field; the fielders 0-8 have right-handed
// players of arm strength 10 and a perfect throwing rating.
class BallThrowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedGame_ = g_Game;
    savedClock_ = g_Clock;
    savedBall_ = g_Ball;
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    game_.battingTeam = &game_.teams[0];
    game_.fieldingTeam = &game_.teams[1];
    game_.errorsOn = 1;
    Actor_ClearAll();
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    g_Ball.holder = -1;
    g_Ball.phase = BALL_HELD;
    Runner_ResetAll();
    Actor_ResetTaskMachine();
    Event_Reset();
    GameLog_Discard();  // no event log of an earlier test's game
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    Fielder_SetCoverFielder(-1);
    Fielder_SetThrowReceiver(-1);
    g_Clock.gameTime = 10.0f;
    g_Clock.frameStep = 1.0f / 30.0f;
    Random_SetSeed(RANDOM_GAME, 4242);
    g_Flow.pitcherThrowsLeft = 0;  // a right-handed pitcher, whatever ran before
    for (int i = 0; i < 9; i++) {
      players_[i] = PlayerRecord{};
      players_[i].throws = 1;
      players_[i].armStrength = 10.0f;
      players_[i].gameDefense[1] = 1.0f;
      g_Actors[i].player = &players_[i];
    }
  }
  void TearDown() override {
    g_Game = savedGame_;
    g_Clock = savedClock_;
    g_Ball = savedBall_;
    Fielder_SetCoverFielder(-1);
    Fielder_SetThrowReceiver(-1);
    Actor_ClearAll();
    Runner_ResetAll();
  }

  static void Put(int actor, float x, float z, float heading = 0.0f) {
    g_Actors[actor].active = 1;
    g_Actors[actor].pos = Vec3{x, 0.0f, z};
    g_Actors[actor].anchor = g_Actors[actor].pos;
    g_Actors[actor].heading = heading;
  }
  static void RunnerOn(int slot, int base) {
    g_Runners[slot].active = 1;
    g_Runners[slot].base = base;
  }

  // The throw type a made throw used, read back from where the ball was put
  // (each row has its own release point); -1 when none matches.
  static int MadeType(Vec3 start, Vec3 target, const PlayerRecord* player) {
    Vec3 aim = {target.x, 5.0f, target.z};
    for (int type = 0; type < THROW_TYPE_COUNT; type++) {
      Vec3 r = start;
      Ball_ThrowReleasePoint(&r, aim, type, player);
      if (std::fabs(r.x - g_Ball.position.x) < 1e-3f && std::fabs(r.y - g_Ball.position.y) < 1e-3f &&
          std::fabs(r.z - g_Ball.position.z) < 1e-3f)
        return type;
    }
    return -1;
  }

  // The types of one made throw over several random draws.
  std::vector<int> TypesOver(int f, Vec3 target, int runs) {
    std::vector<int> seen;
    for (int i = 0; i < runs; i++) {
      Random_SetSeed(RANDOM_GAME, 100 + i);
      g_Ball.thrown = thrownBefore_;
      g_Ball.errorKind = 0;
      Ball_PlanThrow(g_Actors[f].pos, target, f, 0, nullptr, nullptr);
      seen.push_back(MadeType(g_Actors[f].pos, target, g_Actors[f].player));
    }
    return seen;
  }

  static GameState game_;
  PlayerRecord players_[9];
  int thrownBefore_ = 0;
  GameState* savedGame_ = nullptr;
  GameClock savedClock_{};
  BallState savedBall_{};
};

GameState BallThrowTest::game_;

int Count(const std::vector<int>& v, int x) {
  int n = 0;
  for (int e : v) n += e == x;
  return n;
}

TEST(BallThrowTable, ReleaseDelayByTask) {
  struct { int task; float delay; } cases[] = {
      {122, 0.333f}, {127, 0.333f}, {132, 0.333f}, {133, 0.333f}, {123, 0.8f},
      {124, 0.467f}, {125, 0.467f}, {126, 1.011f}, {128, 1.0f},   {131, 1.0f},
      {134, 0.267f}, {174, 0.63333f}, {175, 0.66667f}, {176, 0.66667f},
      {150, 0.0f},   {0, 0.0f},     {-1, 0.0f},    {135, 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Ball_TaskReleaseTime(c.task), c.delay) << c.task;
  // Every row's task has its delay (no row plays a task missing from the table).
  for (int t = 0; t < THROW_TYPE_COUNT; t++) EXPECT_GT(Ball_TaskReleaseTime(Ball_ThrowTypeInfo(t)->task), 0.0f) << t;
  EXPECT_EQ(Ball_ThrowTypeInfo(99)->task, 122);
  EXPECT_EQ(Ball_ThrowTypeInfo(-3)->task, 122);
}

TEST_F(BallThrowTest, SpeedByTypeSideAndArm) {
  players_[4].armStrength = 1.0f;
  players_[5].armStrength = 5.5f;
  struct { int type, thrower, human; float mph; } cases[] = {
      {THROW_TOSS, 4, 0, 50.0f},
      {THROW_SHORT, 4, 0, 40.0f},
      {THROW_NORMAL, 4, 0, 59.0f},           // arm 1: the minimum
      {THROW_NORMAL, 6, 0, 65.0f},           // arm 10: the maximum
      {THROW_NORMAL, 5, 0, 62.0f},           // halfway
      {THROW_LONG, 6, 0, 65.0f * 1.05f},
      {THROW_EASY, 6, 0, 65.0f * 0.8f},
      {THROW_NORMAL, 4, 1, 30.0f},           // the human minimum (set below)
  };
  g_Tuning[1].humanMinThrowVelocity = 30.0f;
  g_Tuning[0].computerMinThrowVelocity = 1.0f;  // the batting side's record is not read
  for (const auto& c : cases) {
    game_.teams[1].humanControl = c.human;
    EXPECT_NEAR(Ball_ThrowSpeed(c.type, c.thrower), c.mph * kMph, 1e-3f) << c.type << " " << c.thrower;
  }
}

TEST_F(BallThrowTest, ReleasePointRightAndLeftMirrorAboutTheThrowLine) {
  // Type 3 has release angle 0: straight ahead 5 ft at 4.9 ft.
  Vec3 q = {10.0f, 0.0f, 10.0f};
  Ball_ThrowReleasePoint(&q, Vec3{10.0f, 5.0f, 110.0f}, THROW_SHORT, &players_[0]);
  EXPECT_NEAR(q.x, 10.0f, 1e-4f);
  EXPECT_NEAR(q.z, 15.0f, 1e-4f);
  EXPECT_FLOAT_EQ(q.y, 4.9f);

  PlayerRecord lefty = players_[0];
  lefty.throws = 0;
  for (int type = 0; type < THROW_TYPE_COUNT; type++) {
    // Throw along +z from the origin: the line is x = 0, mirroring flips x.
    Vec3 r = {0, 0, 0}, l = {0, 0, 0};
    Ball_ThrowReleasePoint(&r, Vec3{0.0f, 5.0f, 100.0f}, type, &players_[0]);
    Ball_ThrowReleasePoint(&l, Vec3{0.0f, 5.0f, 100.0f}, type, &lefty);
    const ThrowTypeInfo* row = Ball_ThrowTypeInfo(type);
    EXPECT_NEAR(r.x, std::sin(row->releaseAngle) * row->releaseDistance, 1e-4f) << type;
    EXPECT_NEAR(l.x, -r.x, 1e-4f) << type;
    EXPECT_NEAR(l.z, r.z, 1e-4f) << type;
    EXPECT_FLOAT_EQ(l.y, row->releaseHeight);
  }
  Ball_ThrowReleasePoint(nullptr, Vec3{0, 0, 0}, 0, nullptr);  // ignored
}

// A plan-only throw's time worked out by hand: type 0, speed by arm, release
// 3.8 ft ahead at 7.15 ft, the flatter angle, delay 0.333, minus 0.03.
TEST_F(BallThrowTest, PlanOnlyTimeMatchesTheTrajectory) {
  Put(5, 60.0f, 140.0f, 0.0f);
  Vec3 S = g_Actors[5].pos, T = {0.0f, 0.0f, 90.0f};
  float v = 65.0f * kMph;
  float a = std::atan2(T.x - S.x, T.z - S.z) + 2.0f * 3.14159265f + 0.07f;
  Vec3 R = {S.x + std::sin(a) * 3.8f, 7.15f, S.z + std::cos(a) * 3.8f};
  float d = std::hypot(T.x - R.x, T.z - R.z), dy = 5.0f - 7.15f, g = 32.2f;
  float theta = std::atan((v * v - std::sqrt(v * v * v * v - 2 * g * dy * v * v - g * g * d * d)) / (g * d));
  float expected = d / (v * std::cos(theta)) + 0.333f - 0.03f;
  float t1 = 0, t2 = 0;
  EXPECT_EQ(Ball_PlanThrow(S, T, 5, 1, &t1, &t2), 0);
  EXPECT_NEAR(t1, expected, 1e-4f);
  EXPECT_FLOAT_EQ(t1, t2);
  EXPECT_FLOAT_EQ(Ball_ThrowTimeFrom(S, T, 5), t2);
  g_Ball.holder = 5;
  EXPECT_FLOAT_EQ(Ball_ThrowTime(T), t2);
  // Nothing was made.
  EXPECT_EQ(g_Ball.thrown, 0);
  EXPECT_FLOAT_EQ(g_Ball.position.x, 0.0f);
  // The target's height is ignored.
  EXPECT_FLOAT_EQ(Ball_ThrowTimeFrom(S, Vec3{0.0f, 20.0f, 90.0f}, 5), t2);
}

TEST_F(BallThrowTest, BadThrowerOrHolderAnswersNoThrow) {
  float t1 = 0, t2 = 0;
  EXPECT_EQ(Ball_PlanThrow(Vec3{0, 0, 0}, Vec3{0, 0, 90}, 12, 0, &t1, &t2), 0);
  EXPECT_FLOAT_EQ(t1, 10000.0f);
  EXPECT_FLOAT_EQ(t2, 10000.0f);
  EXPECT_EQ(g_Ball.thrown, 0);
  g_Ball.holder = -1;
  EXPECT_FLOAT_EQ(Ball_ThrowTime(Vec3{0, 0, 90}), 10000.0f);
  EXPECT_EQ(Ball_ThrowTo(Vec3{0, 0, 90}), 0);
  EXPECT_EQ(g_Ball.thrown, 0);
}

// Types by distance; a made throw (runner on, outfielder so no draws).
TEST_F(BallThrowTest, TypeByDistanceBoundaries) {
  RunnerOn(0, 0);
  struct { float dist; int type; } cases[] = {
      {14.9f, THROW_TOSS}, {15.0f, THROW_SHORT}, {29.9f, THROW_SHORT},
      {30.0f, THROW_NORMAL}, {200.0f, THROW_NORMAL}, {200.5f, THROW_LONG},
  };
  for (const auto& c : cases) {
    Put(7, 0.0f, 0.0f, 0.0f);
    Vec3 T = {0.0f, 0.0f, c.dist};
    Ball_PlanThrow(g_Actors[7].pos, T, 7, 0, nullptr, nullptr);
    EXPECT_EQ(MadeType(g_Actors[7].pos, T, &players_[7]), c.type) << c.dist;
  }
}

// Heading rules for an infielder with a runner on: each case goes to its type
// or (on a draw at or above 0.67) to type 0, never to another one.
TEST_F(BallThrowTest, InfielderTypeByWhereTheTargetLies) {
  RunnerOn(0, 0);
  struct { float heading; int throws; int thrown; int type; } cases[] = {
      {350.0f, 1, 0, THROW_FRONT},       // D = -20 after wrapping: in front
      {30.0f, 0, 0, THROW_FRONT},
      {270.0f, 1, 0, THROW_GLOVE_SIDE},  // D = -90: the target on a righty's glove side
      {90.0f, 0, 0, THROW_GLOVE_SIDE},
      {90.0f, 1, 0, THROW_NORMAL},
      {270.0f, 0, 0, THROW_NORMAL},
      {180.0f, 1, 0, THROW_SPIN},
      {180.0f, 1, 1, THROW_NORMAL},      // a throw was made already
  };
  Vec3 T = {50.0f, 0.0f, 100.0f};  // heading 0 from (50, 50)
  for (const auto& c : cases) {
    Put(2, 50.0f, 50.0f, c.heading);
    players_[2].throws = (uint8_t)c.throws;
    thrownBefore_ = c.thrown;
    std::vector<int> seen = TypesOver(2, T, 30);
    EXPECT_EQ(Count(seen, c.type) + (c.type ? Count(seen, THROW_NORMAL) : 0), 30) << c.heading;
    if (c.type != THROW_NORMAL) {
      EXPECT_GT(Count(seen, c.type), 10) << c.heading;
      EXPECT_GT(Count(seen, THROW_NORMAL), 0) << c.heading;
    }
  }
}

TEST_F(BallThrowTest, OutfielderWithRunnerOnAndEasyThrowWithNobodyOn) {
  RunnerOn(0, 0);
  Put(8, 50.0f, 50.0f, 0.0f);
  Vec3 T = {50.0f, 0.0f, 100.0f};
  EXPECT_EQ(Count(TypesOver(8, T, 10), THROW_NORMAL), 10);
  Runner_ResetAll();
  std::vector<int> seen = TypesOver(8, T, 40);
  EXPECT_EQ(Count(seen, THROW_EASY) + Count(seen, THROW_NORMAL), 40);
  EXPECT_GT(Count(seen, THROW_EASY), 20);
  EXPECT_GT(Count(seen, THROW_NORMAL), 0);
}

TEST_F(BallThrowTest, DivingThrowerByTargetSideAndHand) {
  struct { float heading; int throws; int thrower; int type; } cases[] = {
      {180.0f, 1, 4, THROW_DIVE_BEHIND}, {10.0f, 1, 4, THROW_DIVE_FRONT},
      {270.0f, 1, 4, THROW_DIVE_GLOVE},  {270.0f, 0, 4, THROW_DIVE_HAND},
      {90.0f, 1, 4, THROW_DIVE_HAND},    {90.0f, 0, 4, THROW_DIVE_GLOVE},
      {180.0f, 1, 6, THROW_NORMAL},      // an outfielder's dive keeps type 0
  };
  Vec3 T = {50.0f, 0.0f, 100.0f};
  for (const auto& c : cases) {
    Put(c.thrower, 50.0f, 50.0f, c.heading);
    g_Actors[c.thrower].task = TASK_DIVE;
    players_[c.thrower].throws = (uint8_t)c.throws;
    Ball_PlanThrow(g_Actors[c.thrower].pos, T, c.thrower, 0, nullptr, nullptr);
    EXPECT_EQ(MadeType(g_Actors[c.thrower].pos, T, &players_[c.thrower]), c.type) << c.heading << " " << c.throws;
  }
}

// Plan-only throws skip the heading rules (no types 5-12), so their time is
// the type-0 time; at 20 ft they still use type 3.
TEST_F(BallThrowTest, PlanOnlyNeverChoosesHeadingTypes) {
  Put(4, 50.0f, 50.0f, 180.0f);
  g_Actors[4].task = TASK_DIVE;
  Vec3 T = {50.0f, 0.0f, 100.0f};
  float diving = Ball_ThrowTimeFrom(g_Actors[4].pos, T, 4);
  g_Actors[4].task = TASK_NONE;
  g_Actors[4].heading = 0.0f;
  EXPECT_FLOAT_EQ(Ball_ThrowTimeFrom(g_Actors[4].pos, T, 4), diving);  // nobody on: not type 5
  RunnerOn(0, 0);
  EXPECT_FLOAT_EQ(Ball_ThrowTimeFrom(g_Actors[4].pos, T, 4), diving);
  // Type 3 at 40 mph with its 0.467 s delay is slower than type 0 at 20 ft.
  Vec3 near = {50.0f, 0.0f, 70.0f};
  EXPECT_GT(Ball_ThrowTimeFrom(g_Actors[4].pos, near, 4), 20.0f / (65.0f * kMph) + 0.4f);
  EXPECT_EQ(g_Ball.thrown, 0);
}

TEST_F(BallThrowTest, DoublePlayPivotAlsoWhenPlanOnlyButLogsOnlyWhenMade) {
  RunnerOn(1, 1);
  Put(10, 70.0f, 90.0f);
  g_Actors[10].velocity = Vec3{20.0f, 0.0f, 0.0f};
  Put(3, 88.0f, 93.0f, 270.0f);
  Vec3 T = {0.0f, 0.0f, 90.0f};
  int before = Event_Count();
  float planned = Ball_ThrowTimeFrom(g_Actors[3].pos, T, 3);
  EXPECT_EQ(Event_Count(), before);
  Ball_PlanThrow(g_Actors[3].pos, T, 3, 0, nullptr, nullptr);
  EXPECT_EQ(MadeType(g_Actors[3].pos, T, &players_[3]), THROW_PIVOT);
  EXPECT_EQ(Event_Count(), before + 1);
  // Planned with the pivot's 0.267 s delay, not type 0's 0.333.
  g_Actors[10].velocity.x = -1.0f;  // running back: no pivot
  float plain = Ball_ThrowTimeFrom(g_Actors[3].pos, T, 3);
  EXPECT_NEAR(plain - planned, 0.333f - 0.267f, 0.02f);
  // Not toward first base exactly: no pivot.
  g_Actors[10].velocity.x = 20.0f;
  Ball_PlanThrow(g_Actors[3].pos, Vec3{0.0f, 0.0f, 89.0f}, 3, 0, nullptr, nullptr);
  EXPECT_NE(MadeType(g_Actors[3].pos, Vec3{0.0f, 0.0f, 89.0f}, &players_[3]), THROW_PIVOT);
}

TEST_F(BallThrowTest, PickoffUsesItsSpeedReleasePointAndTask) {
  g_Ball.pickoffInProgress = 1;
  struct { int task; Vec3 target; Vec3 release; } cases[] = {
      {175, {90, 0, 90}, {43.78f, 6.8f, 45.78f}},  // second, right-handed pitcher: x - 2
      {174, {0, 0, 90}, {39.78f, 6.8f, 45.78f}},   // first
      {176, {90, 0, 0}, {45.78f, 6.8f, 39.78f}},   // third
      {0, {90, 0, 0}, {45.78f, 6.8f, 39.78f}},     // no pickoff task: toward the nearest base
  };
  Put(0, 60.5f, 60.5f);
  for (const auto& c : cases) {
    g_Actors[0].nextTask = c.task;
    float t1 = 0;
    Ball_PlanThrow(g_Actors[0].pos, c.target, 0, 0, &t1, nullptr);
    EXPECT_NEAR(g_Ball.position.x, c.release.x, 1e-4f) << c.task;
    EXPECT_NEAR(g_Ball.position.y, c.release.y, 1e-4f) << c.task;
    EXPECT_NEAR(g_Ball.position.z, c.release.z, 1e-4f) << c.task;
    const Vec3& v = g_Ball.velocity;
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 88.0f, 1e-3f);
    float d = std::hypot(c.target.x - c.release.x, c.target.z - c.release.z);
    float vh = std::hypot(v.x, v.z);
    EXPECT_NEAR(t1, d / vh + Ball_TaskReleaseTime(c.task) - 0.03f, 1e-4f) << c.task;
  }
  EXPECT_EQ(Ball_PickoffReleasePoint(175, 1, Vec3{}).x, 47.78f);
  EXPECT_EQ(Ball_PickoffReleasePoint(174, 1, Vec3{}).z, 39.78f);  // third
  EXPECT_EQ(Ball_PickoffReleasePoint(176, 1, Vec3{}).z, 45.78f);  // first
  // A plan-only pickoff plans the same.
  g_Actors[0].nextTask = TASK_PICKOFF_FIRST;
  float made = 0;
  Ball_PlanThrow(g_Actors[0].pos, Vec3{0, 0, 90}, 0, 0, &made, nullptr);
  EXPECT_FLOAT_EQ(Ball_ThrowTimeFrom(g_Actors[0].pos, Vec3{0, 0, 90}, 0), made);
}

// An outfielder deep in right throws to first base over the cover man.
class BallRelayTest : public BallThrowTest {
 protected:
  void SetUp() override {
    BallThrowTest::SetUp();
    RunnerOn(0, 0);
    Put(8, 300.0f, 250.0f, 0.0f);
    Put(3, 150.0f, 170.0f);
    Fielder_SetCoverFielder(3);
  }
  int Plan(Vec3 T, float* t1, float* t2) {
    return Ball_PlanThrow(g_Actors[8].pos, T, 8, 1, t1, t2);
  }
};

TEST_F(BallRelayTest, RelayTimeAddsTheRelayMansThrow) {
  float t1 = 0, t2 = 0;
  Vec3 T = {0.0f, 0.0f, 90.0f};
  ASSERT_EQ(Plan(T, &t1, &t2), 1);
  float relayMan = Ball_ThrowTimeFrom(Vec3{150.0f, 5.0f, 170.0f}, T, 3);
  EXPECT_NEAR(t2, t1 + 0.4505f + relayMan, 1e-4f);
  EXPECT_LT(t1, t2);
  // Made: the arrival is at the relay man, aimed at him, and never astray.
  players_[8].gameDefense[1] = 0.0f;
  g_Ball.holder = 8;
  EXPECT_EQ(Ball_ThrowTo(T), 1);
  EXPECT_NEAR(g_Ball.throwArrival, 10.0f + t1, 1e-4f);
  EXPECT_EQ(g_Ball.badThrow, 0);
  Vec3 relay = Fielder_GetRelayPoint();
  EXPECT_FLOAT_EQ(relay.x, 150.0f);
  EXPECT_FLOAT_EQ(relay.y, 5.0f);
  EXPECT_FLOAT_EQ(relay.z, 170.0f);
}

TEST_F(BallRelayTest, RelayDistancesOfTheTuningDecide) {
  float t1, t2;
  Vec3 T = {0.0f, 0.0f, 90.0f};
  g_Tuning[1].relayManMinDistThrowToRelay = 200.0f;  // relay man too close
  EXPECT_EQ(Plan(T, &t1, &t2), 0);
  EXPECT_FLOAT_EQ(t1, t2);
  Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
  g_Tuning[1].relayManMinDistRelayToTarget = 200.0f;  // relay man too near the target
  EXPECT_EQ(Plan(T, &t1, &t2), 0);
  Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
  g_Tuning[0].relayManMinDistThrowToRelay = 200.0f;  // the batting side's record is not read
  EXPECT_EQ(Plan(T, &t1, &t2), 1);
  // Near home plate the target distance counts too.
  Put(3, 150.0f, 125.0f);
  Vec3 home = {0.0f, 0.0f, 0.0f};
  EXPECT_EQ(Plan(home, &t1, &t2), 1);  // 390 ft > 250
  g_Tuning[1].relayManMinDistToTarget = 400.0f;
  EXPECT_EQ(Plan(home, &t1, &t2), 0);
}

TEST_F(BallRelayTest, NoRelayOffLineOrWithoutCoverOrWhenReachable) {
  float t1, t2;
  Vec3 T = {0.0f, 0.0f, 90.0f};
  Put(3, 230.0f, 120.0f);  // 80 ft off the line: heading off by more than 22.5
  EXPECT_EQ(Plan(T, &t1, &t2), 0);
  Put(3, 150.0f, 170.0f);
  Fielder_SetCoverFielder(-1);
  EXPECT_EQ(Plan(T, &t1, &t2), 0);
  Fielder_SetCoverFielder(8);  // the thrower himself
  EXPECT_EQ(Plan(T, &t1, &t2), 0);
  // Within reach under the cap: direct.
  Fielder_SetCoverFielder(3);
  Put(8, 180.0f, 150.0f);
  Put(3, 90.0f, 120.0f);
  EXPECT_EQ(Ball_PlanThrow(g_Actors[8].pos, T, 8, 1, &t1, &t2), 0);
}

// Out of reach and no relay: made at the maximum elevation (25 degrees).
TEST_F(BallRelayTest, OutOfReachFliesAtTheCap) {
  Fielder_SetCoverFielder(-1);
  g_Ball.holder = 8;
  EXPECT_EQ(Ball_ThrowTo(Vec3{0.0f, 0.0f, 90.0f}), 0);
  const Vec3& v = g_Ball.velocity;
  EXPECT_NEAR(std::atan2(v.y, std::hypot(v.x, v.z)), 0.4363323f, 1e-5f);
}

TEST(BallThrowTable, ErrorChanceKeepsTheRatingInRange) {
  struct { float r, chance; } cases[] = {
      {1.0f, 0.0f}, {0.25f, 0.5f}, {0.0f, 1.0f}, {-0.5f, 1.0f}, {1.5f, 0.0f}, {NAN, 1.0f},
  };
  for (const auto& c : cases) {
    float p = Ball_ThrowErrorChance(c.r);
    EXPECT_FALSE(std::isnan(p)) << c.r;
    EXPECT_NEAR(p, c.chance, 1e-6f) << c.r;
  }
}

// A rating below 0 always errs (chance 1), and the ball flies 11 ft wide at
// the receiver with a sound velocity.
TEST_F(BallThrowTest, ThrowingErrorWithOutOfRangeRating) {
  RunnerOn(0, 0);
  Put(6, 0.0f, 250.0f);
  players_[6].gameDefense[1] = -2.0f;
  g_Ball.holder = 6;
  Vec3 T = {0.0f, 0.0f, 90.0f};
  Ball_ThrowTo(T);
  EXPECT_EQ(g_Ball.badThrow, 1);
  EXPECT_EQ(g_Ball.errorKind, BALL_ERROR_THROWING);
  EXPECT_EQ(g_Ball.errorEvent, 31);
  EXPECT_EQ(g_Ball.errorActor, 6);
  const Vec3& v = g_Ball.velocity;
  ASSERT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
  float aim = std::atan2(T.x - g_Ball.position.x, T.z - g_Ball.position.z);
  float d = std::hypot(T.x - g_Ball.position.x, T.z - g_Ball.position.z);
  float off = std::remainder(std::atan2(v.x, v.z) - aim, 6.2831853f);
  EXPECT_NEAR(std::fabs(off), std::atan(11.0f / d), 1e-4f);
}

// Rating 0.25: a throw goes astray half the time.
TEST_F(BallThrowTest, ThrowingErrorRateFollowsTheRating) {
  RunnerOn(0, 0);
  Put(6, 0.0f, 250.0f);
  players_[6].gameDefense[1] = 0.25f;
  // The rate is judged on several seeds, each set here.
  for (int32_t seed : {4242, 17, 31337}) {
    SCOPED_TRACE(seed);
    Random_SetSeed(RANDOM_GAME, seed);
    g_Ball.holder = 6;
    int errors = 0;
    for (int i = 0; i < 400; i++) {
      g_Ball.errorKind = 0;
      g_Ball.holder = 6;
      Ball_ThrowTo(Vec3{0.0f, 0.0f, 90.0f});
      errors += g_Ball.badThrow;
    }
    EXPECT_GT(errors, 140);
    EXPECT_LT(errors, 260);
  }
}

TEST_F(BallThrowTest, NoThrowingErrorWhenRuledOut) {
  players_[6].gameDefense[1] = -2.0f;  // would always err
  Vec3 T = {0.0f, 0.0f, 90.0f};
  struct { int errorsOn, errorKind, runner; float startZ; } cases[] = {
      {0, 0, 1, 250.0f},   // errors option off
      {1, 1, 1, 250.0f},   // an error already charged
      {1, 0, 0, 250.0f},   // nobody running
      {1, 0, 1, 130.0f},   // 40 ft or less
  };
  for (const auto& c : cases) {
    Runner_ResetAll();
    if (c.runner) RunnerOn(0, 0);
    game_.errorsOn = c.errorsOn;
    g_Ball.errorKind = c.errorKind;
    Put(6, 0.0f, c.startZ);
    g_Ball.holder = 6;
    Ball_ThrowTo(T);
    EXPECT_EQ(g_Ball.badThrow, 0) << c.errorsOn << c.errorKind << c.runner;
    EXPECT_EQ(g_Ball.errorKind, c.errorKind);
  }
  // A perfect rating never errs.
  players_[6].gameDefense[1] = 1.0f;
  game_.errorsOn = 1;
  g_Ball.errorKind = 0;
  RunnerOn(0, 0);
  Put(6, 0.0f, 250.0f);
  for (int i = 0; i < 20; i++) {
    Ball_ThrowTo(T);
    EXPECT_EQ(g_Ball.badThrow, 0);
  }
}

TEST_F(BallThrowTest, ThrowToSetsTheBallForTheThrowTimer) {
  RunnerOn(0, 0);
  Put(7, 20.0f, 250.0f);
  g_Ball.holder = 7;
  g_Ball.rolling = 1;
  g_Ball.released = 1;
  Vec3 T = {0.0f, 3.0f, 90.0f};
  float t1 = 0;
  Ball_PlanThrow(g_Actors[7].pos, T, 7, 1, &t1, nullptr);
  EXPECT_EQ(Ball_ThrowTo(T), 0);
  EXPECT_NEAR(g_Ball.throwArrival, 10.0f + t1, 1e-4f);
  EXPECT_EQ(g_Ball.thrown, 1);
  EXPECT_EQ(g_Ball.rolling, 0);
  EXPECT_EQ(g_Ball.released, 0);
  EXPECT_FLOAT_EQ(g_Ball.position.y, 7.15f);
  Vec3 relay = Fielder_GetRelayPoint();
  EXPECT_FLOAT_EQ(relay.x, 0.0f);
  EXPECT_FLOAT_EQ(relay.y, 5.0f);
  EXPECT_FLOAT_EQ(relay.z, 90.0f);
  // Display spin from the horizontal speed; the model turned to the throw.
  float vh = std::hypot(g_Ball.velocity.x, g_Ball.velocity.z);
  EXPECT_NEAR(g_Ball.spin.x, 0.8f * vh, 1e-3f);
  float a = std::atan2(g_Ball.velocity.x, g_Ball.velocity.z);
  if (a < 0) a += 6.2831853f;
  EXPECT_NEAR(Ball_ThrowModelRotation().y, a + 3.14159265f, 1e-4f);
}

TEST_F(BallThrowTest, SpinRotationByType) {
  g_Ball.velocity = Vec3{0.0f, 10.0f, 0.0f};
  Ball_ThrowSpin(THROW_TOSS);
  EXPECT_NEAR(Ball_ThrowModelRotation().y, 1.5f * 3.14159265f, 1e-5f);  // no horizontal speed
  EXPECT_FLOAT_EQ(g_Ball.spin.x, 0.0f);
  g_Ball.velocity = Vec3{-10.0f, 0.0f, 0.0f};  // heading 3 pi / 2
  struct { int type; float b, c; } cases[] = {
      {THROW_TOSS, 1.5f, 0.0f}, {THROW_SHORT, 1.5f, 0.5f}, {THROW_DIVE_HAND, 1.5f, 0.5f},
      {THROW_FRONT, 1.5f, 0.5f}, {THROW_GLOVE_SIDE, 1.5f, 0.5f}, {THROW_NORMAL, 2.5f, 0.0f},
      {THROW_DIVE_GLOVE, 2.5f, 0.0f},
  };
  for (const auto& c : cases) {
    Ball_ThrowSpin(c.type);
    EXPECT_NEAR(Ball_ThrowModelRotation().y, c.b * 3.14159265f, 1e-4f) << c.type;
    EXPECT_NEAR(Ball_ThrowModelRotation().z, c.c * 3.14159265f, 1e-4f) << c.type;
    EXPECT_FLOAT_EQ(g_Ball.spin.x, 8.0f);
  }
}

// Fly the made throw under gravity from its release point: at the planned
// arrival (the planned time less the release delay, plus the 0.03 s trim) it
// is at the target, 5 ft up.
TEST_F(BallThrowTest, ThrowReachesItsTargetAtThePlannedTime) {
  RunnerOn(0, 0);
  struct { int thrower; Vec3 start; Vec3 target; int pickoff; } cases[] = {
      {5, {60, 0, 140}, {0, 0, 90}, 0},     // shortstop to first
      {4, {80, 0, 70}, {0, 0, 90}, 0},      // across the diamond
      {3, {70, 0, 100}, {90, 0, 90}, 0},    // short throw
      {2, {0, 0, 78}, {0, 0, 90}, 0},       // toss
      {7, {10, 0, 225}, {0, 0, 0}, 0},      // long throw home
      {0, {60.5f, 0, 60.5f}, {0, 0, 90}, 1},  // pickoff at first
  };
  for (const auto& c : cases) {
    g_Ball.pickoffInProgress = c.pickoff;
    g_Actors[0].nextTask = TASK_PICKOFF_FIRST;
    Put(c.thrower, c.start.x, c.start.z, Math_HeadingDeg(c.start, c.target));
    g_Ball.holder = c.thrower;
    Ball_ThrowTo(c.target);
    ASSERT_EQ(g_Ball.badThrow, 0);
    float delay = c.pickoff ? Ball_TaskReleaseTime(174) : -1.0f;
    if (!c.pickoff) {
      // The release delay of the made type: the one whose row put the ball.
      int type = MadeType(c.start, c.target, &players_[c.thrower]);
      ASSERT_GE(type, 0);
      delay = Ball_TaskReleaseTime(Ball_ThrowTypeInfo(type)->task);
    }
    float flight = g_Ball.throwArrival - g_Clock.gameTime - delay + 0.03f;
    Vec3 p = g_Ball.position, v = g_Ball.velocity;
    const float dt = 1.0f / 2000.0f;
    for (float t = 0.0f; t < flight - dt / 2; t += dt) {
      v.y -= 32.2f * dt / 2;
      p.x += v.x * dt;
      p.y += v.y * dt;
      p.z += v.z * dt;
      v.y -= 32.2f * dt / 2;
    }
    EXPECT_NEAR(p.x, c.target.x, 0.3f) << c.thrower;
    EXPECT_NEAR(p.z, c.target.z, 0.3f) << c.thrower;
    EXPECT_NEAR(p.y, 5.0f, 0.3f) << c.thrower;
  }
}

// The arrival: before throwArrival nothing; a wild throw gets loose; a balked
// pickoff awards every runner on base one base, the batter-runner nothing.
TEST_F(BallThrowTest, ArrivalWildThrowAndBalk) {
  Put(2, 0.0f, 88.0f);
  Fielder_SetThrowReceiver(2);
  g_Ball.phase = BALL_THROWN;
  g_Ball.released = 1;
  g_Ball.throwArrival = 10.5f;
  g_Ball.badThrow = 1;
  g_Ball.fielded = 1;
  g_Ball.pickoffInProgress = 1;
  Put(9, 0.0f, 0.0f);
  EXPECT_EQ(Ball_ThrowArrival(), 0);
  EXPECT_EQ(g_Ball.phase, BALL_THROWN);
  g_Clock.gameTime = 10.6f;
  EXPECT_EQ(Ball_ThrowArrival(), 1);
  EXPECT_EQ(g_Ball.phase, BALL_LOOSE);
  EXPECT_EQ(g_Ball.fielded, 0);
  EXPECT_EQ(g_Ball.pickoffInProgress, 0);
  EXPECT_EQ(g_Actors[9].active, 0);

  RunnerOn(0, 0);
  RunnerOn(1, 1);
  RunnerOn(3, 3);
  for (int i = 0; i < RUNNER_SLOTS; i++) g_Runners[i].awardedBase = -7;
  g_Ball.phase = BALL_THROWN;
  g_Ball.released = 1;
  g_Ball.badThrow = 0;
  g_Ball.balk = 1;
  g_Ball.pickoffInProgress = 1;
  EXPECT_EQ(Ball_ThrowArrival(), 1);
  EXPECT_EQ(g_Ball.phase, BALL_DEAD);
  EXPECT_EQ(g_Ball.deadReason, BALL_DEAD_BALK);
  EXPECT_EQ(g_Ball.holder, 2);
  EXPECT_EQ(g_Runners[0].awardedBase, -7);
  EXPECT_EQ(g_Runners[1].awardedBase, 2);
  EXPECT_EQ(g_Runners[2].awardedBase, -7);  // inactive
  EXPECT_EQ(g_Runners[3].awardedBase, 4);

  // A good throw is caught by the receiver.
  g_Ball.phase = BALL_THROWN;
  g_Ball.released = 1;
  g_Ball.balk = 0;
  Put(5, 90.0f, 90.0f);
  Fielder_SetThrowReceiver(5);
  EXPECT_EQ(Ball_ThrowArrival(), 1);
  EXPECT_EQ(g_Ball.holder, 5);
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_EQ(g_Ball.released, 0);
  // Not released, or not thrown: nothing.
  g_Ball.phase = BALL_THROWN;
  EXPECT_EQ(Ball_ThrowArrival(), 0);
}

}  // namespace
