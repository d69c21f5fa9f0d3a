/*
 * Stages the scenes around play (line-up before the game, an injury, a home run) and checks where
 * each one puts the actors and which next task it gives them. The tests share the game record, the
 * park geometry and the flow globals, which the fixture sets up and puts back. Each test writes
 * its dugout or runners first and then calls the scene, because the checks depend on that input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "ai/runner.h"
#include "core/game_reset.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "league/player.h"

namespace {

// A field with every actor active and spread out, the shared records put
// back afterwards.
class FlowSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    // Tests overwrite the dugout points in this global, so the copy must be taken before they run.
    savedPark_ = g_Park;
    Random_SetSeed(RANDOM_GAME, 321);
    std::memset(players_, 0, sizeof(players_));
    // Neighbours stand about 12.2 apart: actor 4 is at (40, 0, 172), actor 3 at (30, 0, 179) and
    // actor 5 at (50, 0, 165). Actor a gets record a, so a runner pointer to players_[10] means
    // actor 10.
    for (int a = 0; a < ACTOR_COUNT; a++) {
      Vec3 at = {10.0f * a, 0.0f, 200.0f - 7.0f * a};
      Actor_Place(a, a < 13 ? &players_[a] : nullptr, &at, 0.0f, 0);
      Actor_SetAnchorToPos(a);
      Actor_SetActive(a, 1);
    }
    g_Game->runnerOn1 = g_Game->runnerOn2 = g_Game->runnerOn3 = nullptr;
  }
  void TearDown() override {
    Game_FreeRecord();
    GameReset_All();
    g_Park = savedPark_;
  }

  BallparkGeometry savedPark_;
  PlayerRecord players_[13];
};

TEST_F(FlowSceneTest, PreGameLineUpFollowsTheFirstBaseDugout) {
  struct Case {
    float x0, z0, x1, z1;
    int along;
  } cases[] = {{-20, 20, -20, 120, 1}, {20, -20, 120, -20, 0}};
  for (const Case& c : cases) {
    g_Park.firstBaseDugout[0] = {c.x0, c.z0};
    g_Park.firstBaseDugout[PARK_DUGOUT_POINTS - 1] = {c.x1, c.z1};
    Flow_PreGameScene();
    EXPECT_EQ(Flow_FirstBaseDugoutAlongLine(), c.along);
    for (int a = 0; a < 9; a++) {
      const Vec3* p = Actor_GetAnchorPos(a);
      // Places are 3 apart with 2 of play, so neighbours keep at least 1 between them: actor 0
      // falls in 10 to 12, actor 8 in 34 to 36.
      float offset = 10.0f + 3.0f * a;
      float along = c.along ? p->z : p->x;
      float across = c.along ? p->x : p->z;
      EXPECT_GE(along, offset) << a;
      EXPECT_LE(along, offset + 2.0f) << a;
      EXPECT_GE(across, -30.0f) << a;
      EXPECT_LE(across, -28.0f) << a;
      EXPECT_FLOAT_EQ(Actor_GetHeading(a), c.along ? 90.0f : 0.0f);
    }
  }
}

TEST_F(FlowSceneTest, ThreeToFiveNearestPlayersComeToTheInjuredMan) {
  int seen[6] = {0};
  for (int n = 0; n < 40; n++) {
    // Without this, a TASK_JOG left from the round before would be counted as a helper again.
    for (int a = 0; a < ACTOR_COUNT; a++) Actor_SetNextTask(a, TASK_NONE, 0.0f);
    Flow_InjuryScene(4);
    EXPECT_EQ(Actor_GetNextTask(4), TASK_HURT_FIELDER);
    int helping = 0;
    for (int a = 0; a <= 12; a++) helping += a != 4 && Actor_GetNextTask(a) == TASK_JOG;
    // These must stop the test, since the count indexes seen, which ends at 5.
    ASSERT_GE(helping, 3);
    ASSERT_LE(helping, 5);
    seen[helping]++;
    // The nearest two (actors 3 and 5 stand next to 4) always come.
    EXPECT_EQ(Actor_GetNextTask(3), TASK_JOG);
    EXPECT_EQ(Actor_GetNextTask(5), TASK_JOG);
  }
  EXPECT_GT(seen[3] + seen[4] + seen[5], 0);
  Flow_InjuryScene(10);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_HURT_BATTER) << "a runner lies down with his own task";
  Flow_InjuryScene(-1);  // bad actor: nothing
  Flow_InjuryScene(ACTOR_COUNT);
}

TEST_F(FlowSceneTest, HomeRunSceneLinesUpTheScorersAndTheNamedPlayersCelebrate) {
  g_Park.firstBaseDugout[0] = {20, -20};
  g_Park.firstBaseDugout[PARK_DUGOUT_POINTS - 1] = {120, -20};
  Flow_PreGameScene();
  g_Game->battingSide = 1;  // visitors bat, dugout along third: side 1
  g_Game->runnerOn1 = &players_[10];
  g_Game->runnerOn3 = &players_[12];
  g_Flow.homeRunCall = 0;
  Flow_HomeRunScene();
  // The runner from third greets the batter; the one from first lines up
  // 5 ft beyond him.
  EXPECT_EQ(Actor_GetNextTask(12), TASK_ON_BASE);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_ON_BASE);
  const Vec3* greet = Actor_GetPos(12);
  const Vec3* next = Actor_GetPos(10);
  EXPECT_NEAR(next->x, greet->x - 5.0f, 1e-4f);
  EXPECT_NEAR(next->z, greet->z, 1e-4f);
  EXPECT_FLOAT_EQ(Actor_GetHeading(12), 110.0f);
  for (int a = 0; a < 9; a++) {
    int t = Actor_GetNextTask(a);
    EXPECT_TRUE(t == 102 || t == 105 || t == 106 || t == 107) << t;
  }

  // A solo home run by the first named player uses his own trot.
  g_Game->runnerOn1 = g_Game->runnerOn3 = nullptr;
  std::snprintf(players_[9].firstName, 16, "%s", g_NamedCelebrants[0][0]);
  std::snprintf(players_[9].lastName, 16, "%s", g_NamedCelebrants[0][1]);
  Flow_HomeRunScene();
  // The trot is called with the batter already on his base task, and its choice shows up as his
  // next task.
  Actor_SetTask(ACTOR_BATTER, TASK_ON_BASE);
  Flow_HomeRunTrot();
  EXPECT_EQ(Actor_GetNextTask(ACTOR_BATTER), TASK_CHEER_POINT_SKY);
}

}  // namespace
