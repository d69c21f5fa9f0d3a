/*
 * Runs short camera scripts one step at a time against a recording rig and checks which axis calls
 * they make. The fixture installs that rig and a fixed frame step, a test starts a script and
 * steps it, and the rig's callbacks append to two shared lists that SetUp empties. What the rig
 * can't show, such as paused, running and ended, is read from g_CamScript.
 */
#include "engine/camscript.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_clock.h"
#include "core/random.h"

namespace {

struct RigCall {
  int axis;
  float value;
};
std::vector<RigCall> s_sets;
std::vector<RigCall> s_moves;

// Filled by position, so the order must follow CamRigOps: the sixth entry records a set, the
// seventh a move without its last two arguments.
const CamRigOps kRecordingRig = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    [](int axis, float v) { s_sets.push_back({axis, v}); },
    [](int axis, float target, float, int) { s_moves.push_back({axis, target}); },
    nullptr,
    nullptr,
    nullptr,
};

class CamScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_sets.clear();
    s_moves.clear();
    CamScript_SetRig(&kRecordingRig);
    // Waits are counted in this step: three make 0.099 s, just short of 0.1 s, and a fourth makes
    // 0.132 s.
    g_Clock.frameStep = 0.033f;
  }
  void TearDown() override {
    CamScript_Stop();
    CamScript_SetRig(nullptr);
    g_Clock = GameClock{};
  }
};

TEST_F(CamScriptTest, AWaitOfNothingRunsTheNextCommandInTheSameTick) {
  const CamCommand script[] = {{26, 0, 0, 0}, {5, 42, 0, 0}, {26, 10, 0, 0}, {6, 7, 0, 0}, {33, 0, 0, 0}};
  CamScript_Start(script);
  CamScript_Step();
  ASSERT_EQ(s_sets.size(), 1u);
  EXPECT_EQ(s_sets[0].axis, CAM_AXIS_X);
  EXPECT_EQ(s_sets[0].value, 42.0f);
  // 0.1 s at 0.033 s a step: the fourth step ends the wait.
  for (int i = 0; i < 3; i++) CamScript_Step();
  EXPECT_EQ(s_sets.size(), 1u);
  CamScript_Step();
  ASSERT_EQ(s_sets.size(), 2u);
  EXPECT_EQ(s_sets[1].axis, CAM_AXIS_Y);
  EXPECT_EQ(g_CamScript.running, 0);
  EXPECT_EQ(g_CamScript.ended, 1);
}

TEST_F(CamScriptTest, RandomBoxZeroPicksOnlyTheSecondOrThirdBox) {
  Random_SetSeed(RANDOM_GAME, 12345);
  for (int op : {11, 15}) {
    for (int i = 0; i < 200; i++) {
      const CamCommand script[] = {{op, 0, 0, 0}, {33, 0, 0, 0}};
      // Without this the sets of earlier rounds would pile up and the count of three below would
      // fail.
      s_sets.clear();
      CamScript_Start(script);
      CamScript_Step();
      ASSERT_EQ(s_sets.size(), 3u);
      // Boxes 0 and 3 reach x below 100; boxes 1 and 2 never do.
      EXPECT_GE(s_sets[0].value, 100.0f);
      EXPECT_LE(s_sets[0].value, 275.0f);
      EXPECT_GE(s_sets[1].value, 10.0f);
      EXPECT_LE(s_sets[1].value, 100.0f);
    }
  }
}

TEST_F(CamScriptTest, RandomRangesGiveWholeNumbersFromAToBelowB) {
  Random_SetSeed(RANDOM_GAME, 99);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 500; i++) {
    int v = CamScript_RandomBetween(10, 15);
    ASSERT_GE(v, 10);
    ASSERT_LE(v, 14);
    // The asserts above keep this index within 0 to 4.
    seen[v - 10]++;
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST_F(CamScriptTest, ThePauseStopsTheScriptForGoodUntilTheNextStart) {
  CamScript_Start(CamScript_Get(CAMSCRIPT_L));
  for (int i = 0; i < 400; i++) CamScript_Step();
  EXPECT_EQ(g_CamScript.paused, 1);
  // A paused script still counts as running, so the running flag alone doesn't tell whether it
  // advances.
  EXPECT_EQ(g_CamScript.running, 1);
  // The yaw move after the pause never starts.
  for (const RigCall& m : s_moves) EXPECT_NE(m.axis, CAM_AXIS_YAW);
  CamScript_Start(CamScript_Get(CAMSCRIPT_K));
  EXPECT_EQ(g_CamScript.paused, 0);
}

TEST_F(CamScriptTest, EveryScriptHoldsKnownOpcodesAndEnds) {
  for (int id = 0; id < CAMSCRIPT_COUNT; id++) {
    SCOPED_TRACE(id);
    const CamCommand* s = CamScript_Get(id);
    ASSERT_NE(s, nullptr);
    int n = 0;
    // The bound of 64 stops the walk when a script has no end command, and the check after the
    // loop then fails.
    while (s[n].op != CAMSCRIPT_OP_END && n < 64) {
      EXPECT_GE(s[n].op, 0);
      EXPECT_LT(s[n].op, CAMSCRIPT_OP_END);
      n++;
    }
    EXPECT_LT(n, 64);
  }
  EXPECT_EQ(CamScript_Get(CAMSCRIPT_COUNT), nullptr);
  EXPECT_EQ(CamScript_Get(-1), nullptr);
}

TEST_F(CamScriptTest, PointCodesNameActorsTheBallAndFourFixedPoints) {
  EXPECT_NE(CamScript_Point(0), nullptr);
  EXPECT_NE(CamScript_Point(17), nullptr);
  const Vec3* p = CamScript_Point(21);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 90.0f);
  EXPECT_EQ(p->y, 50.0f);
  EXPECT_EQ(p->z, 180.0f);
  EXPECT_EQ(CamScript_Point(22), nullptr);
}

}  // namespace
