/*
 * Checks that the at-bat calls go to an installed AtBatOps table in a shown game, and that the
 * game answers for itself when it is headless, has no table or finds a null entry. The fake
 * controllers write into the shared SeamCalls list, which the tests compare after driving the
 * calls. The fixture builds the game record, tuning and clock step that the menu ticks run on. The
 * menu tests enter the menus first, then tick and read the two done words.
 */
#include "hud/api/atbat.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai/between_pitch.h"
#include "ai/defense.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/tuning.h"
#include "seam_calls.h"
#include "tests/support/menus_entered.h"

namespace {

// A controller that records its calls and decides nothing.
const AtBatOps kRecorder = {
    .MenusTick = [] { SeamCalls_Record("MenusTick"); },
    .ManageMenuOpen = [] { SeamCalls_Record("ManageMenuOpen"); return 1; },
    .Reset = [] { SeamCalls_Record("Reset"); },
    .ApplyOffenseOrders = [] { SeamCalls_Record("ApplyOffenseOrders"); },
    .ApplyDefenseOrders = [] { SeamCalls_Record("ApplyDefenseOrders"); },
    .MousePtrReset = [] { SeamCalls_Record("MousePtrReset"); },
};

// A controller keeping the contract with two computer sides: it leaves
// their decisions to the computer manager.
AtBatOps ComputerSides() {
  AtBatOps ops = {};
  ops.MenusTick = [] {
    SeamCalls_Record("MenusTick");
    Manager_DecideBetweenPitches(ATBAT_OFFENSE);
    Manager_DecideBetweenPitches(ATBAT_DEFENSE);
  };
  return ops;
}

class AtBatSeamTest : public SeamTest {
 protected:
  void SetUp() override {
    // A failed ASSERT here leaves SetUp and skips the test body, so the write through g_Game below
    // does not run on a null record.
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    g_Clock.frameStep = 0.033f;
    AtBat_Reset();
    g_Game->gamePace = 1;
  }
  void TearDown() override {
    // The table goes first, so the reset below cannot reach a fake controller; the record is freed
    // after the reset.
    AtBat_Install(nullptr);
    AtBat_Reset();
    Game_FreeRecord();
    g_Clock = GameClock{};
  }
  static void EnterMenus() { MenusEntered_Set(g_Game); }
};

TEST_F(AtBatSeamTest, EntriesRunOnlyInAShownGame) {
  const std::vector<SeamRow> rows = {
      {"MenusTick", AtBat_MenusTick, {}},
      {"ManageMenuOpen", [] { AtBat_ManageMenuOpen(); }, {}},
      {"Reset", AtBat_Reset, {}},
      {"ApplyOffenseOrders", AtBat_ApplyOffenseOrders, {}},
      {"ApplyDefenseOrders", AtBat_ApplyDefenseOrders, {}},
      {"MousePtrReset", MousePtr_Reset, {}},
  };
  AtBat_Install(&kRecorder);
  SeamRows_ExpectHeardOnlyWhenShown(rows);
  // The stand-in answers 0 headless; the recorder answers 1.
  g_Flow.headless = 1;
  EXPECT_EQ(AtBat_ManageMenuOpen(), 0);
  g_Flow.headless = 0;
  EXPECT_EQ(AtBat_ManageMenuOpen(), 1);
  // Null entries keep the stand-ins in a shown game.
  const AtBatOps none = {};
  AtBat_Install(&none);
  SeamRows_CallAll(rows);
  // The shown ManageMenuOpen above was recorded, so this holds only if the list has been emptied
  // since then.
  EXPECT_TRUE(SeamCalls().empty());
  g_AtBat.manageMenuOpen = 1;
  EXPECT_EQ(AtBat_ManageMenuOpen(), 1) << "the stand-in answers the game's word";
}

TEST_F(AtBatSeamTest, BothSidesGetDoneEitherWay) {
  struct Case {
    const AtBatOps* ops;
    int headless;
    int stepsUntilDone;  // the fielding side done on this step (1 = at once)
    int calls;           // MenusTick entries called
  };
  const AtBatOps none = {};
  const AtBatOps computer = ComputerSides();
  const Case cases[] = {
      {nullptr, 1, 1, 0},          // headless: the computer does not wait
      {nullptr, 0, 31, 0},         // shown, no controller: the pitcher's time
      {&none, 0, 31, 0},           // a null entry is the stand-in
      {&computer, 1, 1, 0},  // headless ignores the controller
      {&computer, 0, 31, 31},
  };
  for (const Case& c : cases) {
    AtBat_Install(c.ops);
    g_Flow.headless = c.headless;
    SeamCalls().clear();
    // An earlier case leaves the done words at 1; entering the menus must take them back to 0, or
    // the loop below would not run.
    EnterMenus();
    int step = 0;
    // The bound ends a wait that never finishes; a step count of 100 then fails the check below.
    while (!g_Game->bDefenseMenusDone && step < 100) {
      AtBat_MenusTick();
      // Cleared by hand, so from the second tick on the menus see no fresh state change.
      g_Game->stateChanged = 0;
      step++;
    }
    EXPECT_EQ(g_Game->bOffenseMenusDone, 1) << "the computer batter waits as long";
    // With a frame step of 0.033 s, 30 steps make 0.99 s and 31 make 1.023 s, so the expected 31
    // is the first step past one second.
    EXPECT_EQ(step, c.stepsUntilDone) << "headless " << c.headless;
    EXPECT_EQ(static_cast<int>(SeamCalls().size()), c.calls) << "headless " << c.headless;
  }
  // A controller that decides nothing leaves the sides waiting.
  AtBat_Install(&kRecorder);
  // The last case left headless at 0, so these ticks go to the recorder, which sets neither done
  // word.
  EnterMenus();
  for (int i = 0; i < 100; i++) AtBat_MenusTick();
  EXPECT_EQ(g_Game->bOffenseMenusDone, 0);
  EXPECT_EQ(g_Game->bDefenseMenusDone, 0);
}

TEST_F(AtBatSeamTest, TheGameKeepsItsWordsWhicheverControllerRuns) {
  for (int headless : {1, 0}) {
    AtBat_Install(&kRecorder);
    g_Flow.headless = headless;
    Menu_SetOrders(ORDER_SWING);
    Menu_SetAlignment(0x311111);
    EXPECT_EQ(Menu_GetOrders(), static_cast<uint32_t>(ORDER_SWING));
    EXPECT_EQ(Menu_GetAlignment(), 0x311111u);
    EXPECT_EQ(g_DefenseAlignment, 0x311111) << "the word the fielders read";
    g_AtBat.pitchGuess = 2;
    g_AtBat.offenseWait = 3.0f;
    g_AtBat.defenseWait = 4.0f;
    AtBat_ClearOffenseWait();
    AtBat_ClearDefenseWait();
    EXPECT_EQ(g_AtBat.offenseWait, 0.0f);
    EXPECT_EQ(g_AtBat.defenseWait, 0.0f);
    // The recorder's Reset only records, so the values checked below come from the game's own part
    // of the reset, headless or shown.
    AtBat_Reset();
    EXPECT_EQ(g_AtBat.pitchGuess, PITCH_GUESS_NONE) << headless;
    EXPECT_EQ(Menu_GetOrders(), 0u) << headless;
    EXPECT_EQ(Menu_GetAlignment(), static_cast<uint32_t>(DEFENSE_ALIGNMENT_INITIAL)) << headless;
  }
}

TEST_F(AtBatSeamTest, NoRecordDoesNotCrash) {
  Game_FreeRecord();
  g_Flow.headless = 1;
  AtBat_MenusTick();
  g_Flow.headless = 0;
  AtBat_MenusTick();
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
}

}  // namespace
