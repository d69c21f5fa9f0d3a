#include "hud/api/atbat.h"

#include <gtest/gtest.h>

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/tuning.h"

namespace {

class MenusTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    g_Clock.frameStep = 0.033f;
    AtBat_Reset();
    g_Game->gamePace = 1;
    g_Game->battingSide = 0;
  }
  void TearDown() override {
    Game_FreeRecord();
    g_Clock = GameClock{};
  }
  // What Flow_Step and Flow_EnterMenus leave behind in the step Menus is entered.
  static void EnterMenus() {
    g_Game->playState = PS_MENUS;
    g_Game->stateChanged = 1;
    g_Game->bOffenseMenusDone = 0;
    g_Game->bDefenseMenusDone = 0;
  }
  // Runs the controller as the game step does and answers the number of steps
  // until the fielding side was done (0 when not within maxSteps).
  static int StepsUntilDefenseDone(int maxSteps) {
    for (int step = 1; step <= maxSteps; step++) {
      AtBat_MenusTick();
      g_Game->stateChanged = 0;  // only the entry step has it
      if (g_Game->bDefenseMenusDone) return step;
    }
    return 0;
  }
};

TEST_F(MenusTickTest, FieldingSideWaitsThePitcherTimeOfThePace) {
  struct Case {
    int pace;
    int steps;  // first step whose total frame steps reach the tuning time
  };
  // Pro defaults: slow 2.0 s, normal 1.0 s, fast 0.5 s at 0.033 s a step.
  const Case cases[] = {{0, 61}, {1, 31}, {2, 16}};
  for (const Case& c : cases) {
    g_Game->gamePace = c.pace;
    EnterMenus();
    AtBat_MenusTick();
    g_Game->stateChanged = 0;
    EXPECT_EQ(g_Game->bOffenseMenusDone, 1) << "pace " << c.pace;  // the batting side at once
    EXPECT_EQ(g_Game->bDefenseMenusDone, 0) << "pace " << c.pace;
    EXPECT_EQ(StepsUntilDefenseDone(200) + 1, c.steps) << "pace " << c.pace;
    EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
  }
}

TEST_F(MenusTickTest, TimeComesFromTheFieldingSidesTuning) {
  g_Tuning[0].gamePaceCcPitcherTime[1] = 0.33f;  // home
  g_Tuning[1].gamePaceCcPitcherTime[1] = 3.3f;   // visitors

  g_Game->battingSide = 0;  // home bats, visitors field
  EnterMenus();
  int visitorsPitch = StepsUntilDefenseDone(400);
  g_Game->battingSide = 1;
  EnterMenus();
  int homePitches = StepsUntilDefenseDone(400);
  EXPECT_NEAR(visitorsPitch, 100, 1);
  EXPECT_NEAR(homePitches, 10, 1);
}

TEST_F(MenusTickTest, ReenteringMenusRestartsTheWait) {
  EnterMenus();
  EXPECT_EQ(StepsUntilDefenseDone(20), 0);  // 20 of 31 steps
  // Next pitch before the wait ran out: a new full wait.
  EnterMenus();
  EXPECT_EQ(StepsUntilDefenseDone(30), 0);
  EXPECT_EQ(StepsUntilDefenseDone(1), 1);
}

TEST_F(MenusTickTest, NothingOutsideMenusAndTheWaitIsNotCarriedOver) {
  const int otherStates[] = {PS_PRE_AT_BAT, PS_PRE_PITCH, PS_PITCH, PS_PAUSE, PS_SYNCH, PS_NONE};
  g_Game->gamePace = 2;
  for (int state : otherStates) {
    g_Game->playState = state;
    g_Game->stateChanged = 1;
    for (int i = 0; i < 100; i++) AtBat_MenusTick();
    EXPECT_EQ(g_Game->bOffenseMenusDone, 0) << state;
    EXPECT_EQ(g_Game->bDefenseMenusDone, 0) << state;
  }
  // Menus entered without the changed flag (a step that missed the commit)
  // still waits the whole time.
  g_Game->playState = PS_MENUS;
  g_Game->stateChanged = 0;
  EXPECT_EQ(StepsUntilDefenseDone(100), 16);
}

TEST_F(MenusTickTest, BadPaceAndNoRecordDoNotCrash) {
  g_Game->gamePace = 7;
  g_Game->battingSide = -3;
  EnterMenus();
  EXPECT_GT(StepsUntilDefenseDone(400), 0);
  EXPECT_EQ(g_AtBat.pitchGuess, PITCH_GUESS_NONE);
  Game_FreeRecord();
  AtBat_MenusTick();
}

}  // namespace
