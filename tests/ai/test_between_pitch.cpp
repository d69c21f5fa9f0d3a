#include "ai/between_pitch.h"

#include <gtest/gtest.h>

#include "core/ball_pitch.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"
#include "tests/support/menus_entered.h"

namespace {

class BetweenPitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    History_Init();
    savedHeadless_ = g_Flow.headless;
    g_Flow.headless = 0;  // the pitcher's pause paces a shown game
    g_Clock.frameStep = 0.033f;
    AtBat_Reset();
    g_Game->gamePace = 1;
    g_Game->battingSide = 0;
  }
  void TearDown() override {
    Game_FreeRecord();
    History_Free();
    AtBat_Reset();
    g_Flow.headless = savedHeadless_;
    g_Clock = GameClock{};
  }
  static void EnterMenus() { MenusEntered_Set(g_Game); }
  // One step of the computer deciding for both sides, as the stand-in
  // controller runs it; only the entry step has the changed flag.
  static void Step() {
    Manager_DecideBetweenPitches(ATBAT_OFFENSE);
    Manager_DecideBetweenPitches(ATBAT_DEFENSE);
    g_Game->stateChanged = 0;
  }
  // The number of steps until the fielding side was done (0 when not within
  // maxSteps).
  static int StepsUntilDefenseDone(int maxSteps) {
    for (int step = 1; step <= maxSteps; step++) {
      Step();
      if (g_Game->bDefenseMenusDone) return step;
    }
    return 0;
  }
  int savedHeadless_ = 0;
};

TEST_F(BetweenPitchTest, FieldingSideWaitsThePitcherTimeOfThePace) {
  struct Case {
    int headless;
    int pace;
    int steps;  // first step whose total frame steps reach the tuning time
  };
  // Pro defaults: slow 2.0 s, normal 1.0 s, fast 0.5 s at 0.033 s a step;
  // a headless game does not wait.
  const Case cases[] = {{0, 0, 61}, {0, 1, 31}, {0, 2, 16}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}};
  for (const Case& c : cases) {
    g_Flow.headless = c.headless;
    g_Game->gamePace = c.pace;
    EnterMenus();
    EXPECT_EQ(StepsUntilDefenseDone(200), c.steps) << "headless " << c.headless << " pace " << c.pace;
    EXPECT_EQ(g_Game->bOffenseMenusDone, 1) << "the batting side waits as long";
  }
}

TEST_F(BetweenPitchTest, TimeComesFromTheBattingSidesTuningForBothSides) {
  g_Tuning[0].gamePaceCcPitcherTime[1] = 0.33f;  // home
  g_Tuning[1].gamePaceCcPitcherTime[1] = 3.3f;   // visitors

  g_Game->battingSide = 0;  // home bats, visitors field
  EnterMenus();
  int homeBats = StepsUntilDefenseDone(400);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
  g_Game->battingSide = 1;
  EnterMenus();
  Step();
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0) << "the computer batter waits too";
  int visitorsBat = StepsUntilDefenseDone(400) + 1;
  EXPECT_NEAR(homeBats, 10, 1);
  EXPECT_NEAR(visitorsBat, 100, 1);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
}

TEST_F(BetweenPitchTest, ReenteringMenusRestartsTheWait) {
  EnterMenus();
  EXPECT_EQ(StepsUntilDefenseDone(20), 0);  // 20 of 31 steps
  // Next pitch before the wait ran out: a new full wait.
  EnterMenus();
  EXPECT_EQ(StepsUntilDefenseDone(30), 0);
  EXPECT_EQ(StepsUntilDefenseDone(1), 1);
}

TEST_F(BetweenPitchTest, NothingOutsideMenusAndTheWaitIsNotCarriedOver) {
  const int otherStates[] = {PS_PRE_AT_BAT, PS_PRE_PITCH, PS_PITCH, PS_PAUSE, PS_SYNCH, PS_NONE};
  g_Game->gamePace = 2;
  for (int state : otherStates) {
    g_Game->playState = state;
    g_Game->stateChanged = 1;
    for (int i = 0; i < 100; i++) Step();
    EXPECT_EQ(g_Game->bOffenseMenusDone, 0) << state;
    EXPECT_EQ(g_Game->bDefenseMenusDone, 0) << state;
  }
  // Menus entered without the changed flag (a step that missed the commit)
  // still waits the whole time.
  g_Game->playState = PS_MENUS;
  g_Game->stateChanged = 0;
  EXPECT_EQ(StepsUntilDefenseDone(100), 16);
}

TEST_F(BetweenPitchTest, EachSideDecidesOnlyForItself) {
  g_Tuning[1].guessPitchBonus = 1.0f;
  g_Tuning[1].guessPitchPenalty = -1.0f;
  g_Game->battingSide = 1;
  for (int i = 0; i < 40; i++) History_Record(g_Game, PITCH_SLIDER, 1);
  g_AtBat.pitchGuess = PITCH_CURVE;

  EnterMenus();
  for (int i = 0; i < 40; i++) {
    Manager_DecideBetweenPitches(ATBAT_DEFENSE);
    g_Game->stateChanged = 0;
  }
  EXPECT_EQ(g_Game->bDefenseMenusDone, 1);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
  EXPECT_EQ(g_AtBat.pitchGuess, PITCH_CURVE) << "the fielding side makes no guess";

  // The batting side joining late still arms on its first step in Menus:
  // the guess at once, done after its own wait.
  Manager_DecideBetweenPitches(ATBAT_OFFENSE);
  EXPECT_EQ(g_AtBat.pitchGuess, PITCH_SLIDER);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
  for (int i = 0; i < 40; i++) Manager_DecideBetweenPitches(ATBAT_OFFENSE);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
}

TEST_F(BetweenPitchTest, OnlyAComputerBattingSideGuessesThePitch) {
  struct Case {
    int battingSide;
    int humanControl;
    int guess;
  };
  const Case cases[] = {
      {1, 0, PITCH_SLIDER},
      {1, 1, PITCH_GUESS_NONE},
      {0, 0, PITCH_GUESS_NONE},  // the home side has seen no pitches
  };
  g_Tuning[1].guessPitchBonus = 1.0f;
  g_Tuning[1].guessPitchPenalty = -1.0f;
  g_Game->battingSide = 1;
  for (int i = 0; i < 40; i++) History_Record(g_Game, PITCH_SLIDER, 1);
  for (const Case& c : cases) {
    g_Game->battingSide = c.battingSide;
    g_Game->teams[c.battingSide].humanControl = c.humanControl;
    g_AtBat.pitchGuess = PITCH_CURVE;
    EnterMenus();
    Step();
    EXPECT_EQ(g_AtBat.pitchGuess, c.guess) << "side " << c.battingSide << " human " << c.humanControl;
    Step();  // later steps of the same Menus keep the guess
    EXPECT_EQ(g_AtBat.pitchGuess, c.guess);
    g_Game->teams[c.battingSide].humanControl = 0;
  }
}

TEST_F(BetweenPitchTest, BadInputDoesNotCrash) {
  g_Game->gamePace = 7;
  g_Game->battingSide = -3;
  EnterMenus();
  EXPECT_GT(StepsUntilDefenseDone(400), 0);
  EXPECT_EQ(g_AtBat.pitchGuess, PITCH_GUESS_NONE);

  // Other side numbers decide nothing.
  EnterMenus();
  for (int side : {-1, 2, 99}) Manager_DecideBetweenPitches(side);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);

  Game_FreeRecord();
  Manager_DecideBetweenPitches(ATBAT_OFFENSE);
  Manager_DecideBetweenPitches(ATBAT_DEFENSE);
}

}  // namespace
