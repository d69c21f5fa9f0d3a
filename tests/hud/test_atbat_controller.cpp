// The between-pitch controller: the waits a human side sees, the done flags
// the play flow waits on, and the pitch choice.
#include "hud/atbat_controller.h"

#include <gtest/gtest.h>

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pitch_bat.h"
#include "core/tuning.h"
#include "engine/api/camera_director.h"
#include "engine/api/camera_rig.h"
#include "engine/api/replay.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "hud/hud_stats.h"

namespace {

constexpr float kStep = 0.033f;
constexpr float kTuningWait = 2.0f;

// Runs the controller on a cleared game record, with side 1 a human batting on pad 2 and side 0 a
// computer pitching. Tests change that line-up before EnterMenus, whose tick starts the pitcher's
// wait.
class AtBatControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Game_ClearRecord();
    g_Game->battingSide = 1;
    g_Game->battingTeam = &g_Game->teams[1];
    g_Game->fieldingTeam = &g_Game->teams[0];
    g_Game->gamePace = 1;
    g_Game->humanSides = 1;
    g_Game->teams[1].humanControl = 1;  // a human bats
    g_Game->teams[1].padIndex = 2;
    g_Game->teams[0].padIndex = -1;
    // Element 1 goes with the gamePace of 1 set above, and every record gets it, so the chosen
    // difficulty doesn't matter.
    for (TuningRecord& t : g_Tuning) t.gamePaceCcPitcherTime[1] = kTuningWait;
    g_Clock.frameStep = kStep;
    g_Flow.headless = 0;
    Input_Reset();
    g_AtBat = AtBatGlobals{};
    // Matches the batting side's padIndex, so presses scripted on pad 2 count as hot keys.
    g_AtBat.hotKeyPad = 2;
    AtBatController_Reset();
  }
  void TearDown() override {
    Input_ScriptReset();
    AtBatController_Reset();
    g_Flow.headless = 1;
  }
  // Enters the menus with stateChanged set for one tick only. That tick loads the wait without
  // counting it down, which is why the derby test finds the full kAtBatDerbyWait right after this
  // call.
  static void EnterMenus() {
    g_Game->playState = PS_MENUS;
    g_Game->stateChanged = 1;
    g_Game->bOffenseMenusDone = 0;
    g_Game->bDefenseMenusDone = 0;
    Step();
    g_Game->stateChanged = 0;
  }
  // Input is updated first, so a press scripted beforehand is seen by this very tick.
  static void Step() {
    Input_Update();
    AtBatController_MenusTick();
  }
  static void Steps(float seconds) {
    // Rounds up to whole ticks: 2.0 seconds at 0.033 give 61 ticks, or 2.013 seconds.
    for (float t = 0.0f; t < seconds; t += kStep) Step();
  }
};

TEST_F(AtBatControllerTest, TheDueUpBoxFreezesTheComputerPitcherAndResumesFromFourFifths) {
  EnterMenus();
  Input_ScriptPress(2, PAD_F4);
  Step();
  EXPECT_FLOAT_EQ(g_AtBat.defenseWait, kAtBatFreezeWait - 0.0f) << "frozen on the step the box opens";
  // Six seconds, three times the ordinary wait, pass without the pitcher finishing; the bound of
  // 10 below leaves room for the frozen wait itself to run down.
  Steps(kTuningWait * 3);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);
  EXPECT_GT(g_AtBat.defenseWait, kAtBatFreezeWait - 10.0f);
  Input_ScriptPress(2, PAD_F4);
  Step();
  Step();  // the release step
  float resumed = kTuningWait * kAtBatResumeFactor;
  // The closing press reloads the wait and the release tick takes one step off it, hence the
  // single kStep.
  EXPECT_NEAR(g_AtBat.defenseWait, resumed - kStep, 1e-4f);
  Steps(resumed);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 1);
}

TEST_F(AtBatControllerTest, DefenceDoneMakesTheHumanBatterDoneWithoutAGuess) {
  // Has to come before EnterMenus, since the wait is set on entering.
  for (TuningRecord& t : g_Tuning) t.gamePaceCcPitcherTime[1] = 0.0f;
  EnterMenus();
  Step();
  EXPECT_EQ(g_Game->bDefenseMenusDone, 1);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
  EXPECT_EQ(g_AtBat.pitchGuess, PITCH_GUESS_NONE);
}

TEST_F(AtBatControllerTest, WithNoHumanSideThePitcherStillWaitsTheTuningTime) {
  g_Game->teams[1].humanControl = 0;  // attract mode: the computer on both sides
  g_Game->humanSides = 0;
  EnterMenus();
  // 1.901 seconds round up to 58 ticks, or 1.914 seconds, just short of the wait. The four or more
  // ticks that follow bring at least 62, or 2.046 seconds, which is past it.
  Steps(kTuningWait - 3 * kStep);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0) << "the pitcher is not hurried by the batter being ready";
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
  Steps(4 * kStep);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 1);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
}

TEST_F(AtBatControllerTest, AHumanBatterAloneNeverEndsTheDecision) {
  g_Game->teams[0].humanControl = 1;  // both human: the pitcher has to choose
  g_Game->teams[0].padIndex = 0;
  g_Game->humanSides = 2;
  EnterMenus();
  // Twice the wait of a computer pitcher; with a human pitching, time alone sets neither flag.
  Steps(kTuningWait * 2);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
}

TEST_F(AtBatControllerTest, TheDerbyPitcherWaitsOneSecond) {
  g_Game->gameType = 1;
  g_Game->teams[1].humanControl = 1;
  EnterMenus();
  EXPECT_NEAR(g_AtBat.defenseWait, kAtBatDerbyWait, 1e-4f);
  // Rounding up adds less than a tick, so this still ends more than one tick before the wait does,
  // and the three further ticks pass it.
  Steps(kAtBatDerbyWait - 2 * kStep);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);
  Steps(3 * kStep);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 1);
  Input_ScriptPress(2, PAD_F4);  // no box key works in the derby
  // Takes the scripted press in its own tick, so the key is tried in the very step that enters the
  // menus.
  EnterMenus();
  Step();
  EXPECT_EQ(g_BetweenPitch.dueUpShown, 0);
}

TEST_F(AtBatControllerTest, AHumanPitcherChoosesOnlyAPitchHeThrows) {
  // Hands the human player to the fielding side; pad 2 moves along because it is the hot-key pad.
  std::swap(g_Game->teams[0].humanControl, g_Game->teams[1].humanControl);
  g_Game->teams[0].padIndex = 2;
  g_Game->teams[1].padIndex = -1;
  PlayerRecord& pitcher = g_Game->teams[0].roster[0];
  g_Game->teams[0].currentPitcher = &pitcher;
  pitcher.pitchTypeCount = 2;
  pitcher.pitchSlots[0].pitchType = 1;  // fastball
  pitcher.pitchSlots[1].pitchType = 2;  // curve
  g_Pads[2].layout = LAYOUT_KEYBOARD;
  uint32_t select = AtBat_Button(BPA_PITCH_SELECT, LAYOUT_KEYBOARD);
  EnterMenus();
  // Up and left map to pitch 9 in the grid test, and this pitcher has only types 1 and 2, so the
  // select press chooses nothing.
  Input_ScriptHold(2, PAD_UP | PAD_LEFT);  // screwball: not his
  Input_ScriptPress(2, select);
  Step();
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);
  EXPECT_EQ(g_BetweenPitch.humanPitch, 0);
  Input_ScriptHold(2, PAD_RIGHT);  // curve
  // A tick without select between the two presses, so the next one counts as a new press.
  Step();
  Input_ScriptPress(2, select);
  Step();
  Step();
  EXPECT_EQ(g_BetweenPitch.humanPitch, 2);
  EXPECT_EQ(g_PitchSeq.pitchType, 2);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 1);
  EXPECT_EQ(g_Game->bOffenseMenusDone, 1);
}

// Pitch numbers lie on a three by three grid with 1 at the centre, where no direction is held. In
// the last case all four directions are held and the answer is 9, as for up and left alone.
TEST_F(AtBatControllerTest, TheHeldDirectionMapsToThePitchGrid) {
  struct Case {
    uint32_t held;
    int pitch;
  } cases[] = {{PAD_UP | PAD_LEFT, 9}, {PAD_UP, 4}, {PAD_UP | PAD_RIGHT, 5}, {PAD_LEFT, 3}, {0, 1},
               {PAD_RIGHT, 2}, {PAD_DOWN | PAD_LEFT, 7}, {PAD_DOWN, 8}, {PAD_DOWN | PAD_RIGHT, 6},
               {PAD_LEFT | PAD_RIGHT | PAD_UP | PAD_DOWN, 9}};
  for (const Case& c : cases) {
    VirtualPad pad{};
    pad.held = c.held;
    EXPECT_EQ(AtBat_PitchFromPad(&pad), c.pitch) << c.held;
  }
}

// F3 keeps the free camera view as the batting view, and only that view: the
// moving camera stops where it is and that spot is the batting side's.
TEST_F(AtBatControllerTest, F3KeepsOnlyTheFreeViewAsTheBattingView) {
  struct Case {
    int view;
    int kept;
  } const cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 0}};
  for (const Case& c : cases) {
    // Clears the flag kept by an earlier case, so that view 1 can't affect the result for view 2.
    g_CamDirector = CameraDirectorState{};
    g_Game->teams[1].controlSettings[CTRL_CAMERA_VIEW] = c.view;
    EnterMenus();
    // A two-second move, so it would still be running after the two ticks below unless F3 stopped
    // it.
    Camera_MoveY(40.0f, 2.0f);
    Input_ScriptPress(2, PAD_F3);
    Step();
    Step();
    EXPECT_EQ(g_CamDirector.savedFlag[1], c.kept) << c.view;
    EXPECT_EQ(g_CamDirector.savedFlag[0], 0) << c.view;
    EXPECT_EQ(Camera_IsMoving(CAM_MOVE_Y), c.kept ? 0 : 1) << c.view;
    Camera_StopMoves();
  }
}

// F7 steps the split through its four choices; F6 the statistics period as
// the league mode allows, and not at all in an exhibition.
TEST_F(AtBatControllerTest, F6AndF7StepThePeriodAndTheSplit) {
  struct Case {
    int leagueMode, seasonGame, playoffGame;
    int periods[4];  // after the reset, then after each of three F6 presses
  } const cases[] = {
      {3, 1, 0, {1, 2, 0, 1}},
      {5, 0, 1, {1, 2, 0, 1}},
      {2, 0, 0, {2, 0, 2, 0}},
      {0, 0, 0, {2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    g_Game->leagueMode = c.leagueMode;
    g_Game->seasonGame = c.seasonGame;
    g_Game->playoffGame = c.playoffGame;
    AtBatController_Reset();
    EnterMenus();
    EXPECT_EQ(g_HudStats.period, c.periods[0]) << c.leagueMode;
    for (int press = 1; press < 4; ++press) {
      Input_ScriptPress(2, PAD_F6);
      Step();
      Step();
      EXPECT_EQ(g_HudStats.period, c.periods[press]) << c.leagueMode << " press " << press;
    }
  }
  // Starting from 0, four presses go through 1, 2 and 3 back to 0, and the fifth leaves 1, the
  // value the derby check below expects unchanged.
  const int splits[] = {1, 2, 3, 0, 1};
  for (int split : splits) {
    Input_ScriptPress(2, PAD_F7);
    Step();
    Step();
    EXPECT_EQ(g_HudStats.split, split);
  }
  g_Game->gameType = 1;  // the derby has no statistics keys
  Input_ScriptPress(2, PAD_F7);
  Step();
  Step();
  EXPECT_EQ(g_HudStats.split, 1);
}

// The split key changes the split alone: the period the cards show at the
// start of a playoff game stays the season.
TEST_F(AtBatControllerTest, TheFirstSplitKeyOfAPlayoffGameKeepsTheSeasonPeriod) {
  g_Game->leagueMode = 5;
  g_Game->playoffGame = 1;
  HudStats_ResetForGame();
  AtBatController_Reset();
  EnterMenus();
  Input_ScriptPress(2, PAD_F7);
  Step();
  Step();
  EXPECT_EQ(g_HudStats.split, HUD_SPLIT_VS_LEFT);
  EXPECT_EQ(g_HudStats.period, HUD_PERIOD_SEASON);
}

}  // namespace

namespace {

// Adds nothing to the fixture but gives the overlay tests a group of their own; each calls
// HUD_CreateAll before asking HUD_IsShown.
class AtBatBoxesTest : public AtBatControllerTest {};

TEST_F(AtBatBoxesTest, TheRunnersKeyShowsTheBoxOnlyBeforeTheAtBatOrBetweenPitches) {
  HUD_CreateAll();
  g_Game->playState = PS_PRE_PITCH;
  Input_ScriptPress(2, PAD_F8);
  Step();
  EXPECT_EQ(HUD_IsShown(HUD_RUNNERS_BOX), 0) << "not while the pitch is coming";
  EXPECT_EQ(g_BetweenPitch.runnersShown, 0);
  EnterMenus();
  Input_ScriptPress(2, PAD_F8);
  Step();
  EXPECT_EQ(HUD_IsShown(HUD_RUNNERS_BOX), 1);
  EXPECT_EQ(g_BetweenPitch.runnersShown, 1);
  Step();
  Input_ScriptPress(2, PAD_F8);
  Step();
  EXPECT_EQ(HUD_IsShown(HUD_RUNNERS_BOX), 0);
}

TEST_F(AtBatBoxesTest, TheFieldingBullpenKeyTogglesThePitcherPanelAndANewStateClosesIt) {
  std::swap(g_Game->teams[0].humanControl, g_Game->teams[1].humanControl);
  g_Game->teams[0].padIndex = 2;
  g_Game->teams[1].padIndex = -1;
  g_Pads[2].layout = LAYOUT_KEYBOARD;
  const uint32_t key = AtBat_Button(BPA_BULLPEN_FIELDING, LAYOUT_KEYBOARD);
  HUD_CreateAll();
  EnterMenus();
  const int pitcherBox = HUD_IsShown(HUD_PITCHER_BOX);
  Input_ScriptPress(2, key);
  Step();
  EXPECT_EQ(HUD_IsShown(HUD_BULLPEN), 1);
  EXPECT_EQ(g_BetweenPitch.bullpenShown, 1);
  EXPECT_EQ(HUD_IsShown(HUD_PITCHER_BOX), pitcherBox) << "the small pitcher box is another overlay";
  Step();
  Input_ScriptPress(2, key);
  Step();
  EXPECT_EQ(HUD_IsShown(HUD_BULLPEN), 0);
  Step();
  Input_ScriptPress(2, key);
  Step();
  ASSERT_EQ(HUD_IsShown(HUD_BULLPEN), 1);
  // The panel is open again at this point, so its closing must come from the state change and not
  // from a key.
  g_Game->playState = PS_PRE_PITCH;
  g_Game->stateChanged = 1;
  Step();
  EXPECT_EQ(HUD_IsShown(HUD_BULLPEN), 0) << "the pitch closes the panel";
  EXPECT_EQ(g_BetweenPitch.bullpenShown, 0);
}

}  // namespace

namespace {

// IsEmpty takes no arguments, so a test sets its answer through this variable; 1 stands for
// nothing recorded.
int s_replayEmpty = 1;
int FakeReplayIsEmpty() { return s_replayEmpty; }

class AtBatReplayKeyTest : public AtBatControllerTest {
 protected:
  void SetUp() override {
    AtBatControllerTest::SetUp();
    ops_ = ReplayOps{};
    ops_.IsEmpty = FakeReplayIsEmpty;
    // The table lives in the fixture, so TearDown must install nullptr before the fixture goes
    // away.
    Replay_Install(&ops_);
    s_replayEmpty = 0;
    g_Flow.replayRequested = 0;
  }
  void TearDown() override {
    g_Flow.replayRequested = 0;
    g_Game->networkGame = 0;
    Replay_Install(nullptr);
    s_replayEmpty = 1;
    AtBatControllerTest::TearDown();
  }
  ReplayOps ops_{};
};

// F9 on the keyboard's pad asks for the instant replay in every state the
// hot keys are read in, once a play has been recorded and outside a network
// game; in the pitch itself, before the first recording or over the network
// it asks for nothing.
TEST_F(AtBatReplayKeyTest, F9AsksForTheReplayOnlyWhenOneCanBeShown) {
  // The first four rows vary only the state and expect a request; each of the other three breaks
  // one condition.
  struct Case {
    int state;
    int empty;
    int network;
    int requested;
  } const cases[] = {
      {PS_MENUS, 0, 0, 1},     {PS_PRE_PITCH, 0, 0, 1}, {PS_PRE_AT_BAT, 0, 0, 1}, {PS_POST_PITCH, 0, 0, 1},
      {PS_PITCH, 0, 0, 0},     {PS_MENUS, 1, 0, 0},     {PS_MENUS, 0, 1, 0},
  };
  for (const Case& c : cases) {
    g_Flow.replayRequested = 0;
    s_replayEmpty = c.empty;
    g_Game->networkGame = c.network;
    g_Game->playState = c.state;
    g_Game->stateChanged = 0;
    g_Game->bOffenseMenusDone = 1;
    g_Game->bDefenseMenusDone = 1;
    Input_ScriptPress(2, PAD_F9);
    Step();
    Step();
    EXPECT_EQ(g_Flow.replayRequested, c.requested) << "state " << c.state << " empty " << c.empty << " network " << c.network;
  }
}

}  // namespace
