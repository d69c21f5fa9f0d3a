/*
 * Checks how the game leaves a pause: which play state comes next, that the pads go back to play
 * settings, and which pause menu entries are heard. The resume functions write their decision into
 * g_Game, directly in a local game and by way of the synch state in a network game. The menu
 * itself is reached through an installed PauseOps table, replaced here by a recorder. Resuming
 * must do the game's part of the work whether or not a menu is there to hear of it.
 */
#include "hud/api/pause.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "net/api/net.h"
#include "seam_calls.h"

namespace {

class PauseResumeTest : public ::testing::Test {
 protected:
  // Several tests call this again for each case, so allocating must also succeed while a record
  // exists. The next state and kind start out equal to the current ones, and screenReason starts
  // nonzero, so whatever a resume changes or leaves alone can be seen.
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Input_Reset();
    g_Game->playState = PS_PAUSE;
    g_Game->nextPlayState = PS_PAUSE;
    g_Game->specialKind = SK_NOTICE;
    g_Game->nextSpecialKind = SK_NOTICE;
    g_Game->screenReason = 2;
  }
  void TearDown() override {
    Game_FreeRecord();
    Input_Reset();
  }
};

TEST_F(PauseResumeTest, AfterLineupsGoesOnByTheOuts) {
  struct Case {
    int outs;
    int next;
    int nextKind;
  };
  // Two outs still lead to the next at bat; the third ends the half inning, which needs the
  // special state together with its kind.
  const Case cases[] = {
      {0, PS_PRE_AT_BAT, SK_NOTICE},
      {2, PS_PRE_AT_BAT, SK_NOTICE},
      {3, PS_SPECIAL, SK_HALF_INNING_OVER},
  };
  for (const Case& c : cases) {
    SetUp();
    // Cleared so that the direction mask checked below can only come from the resume call.
    g_Pads[0].continuousMask = 0;
    g_Game->outs = c.outs;
    Pause_ResumeAfterLineups();
    EXPECT_EQ(g_Game->nextPlayState, c.next) << "outs " << c.outs;
    EXPECT_EQ(g_Game->nextSpecialKind, c.nextKind) << "outs " << c.outs;
    EXPECT_EQ(g_Game->screenReason, 0);
    // The pads were given back for play: directions continuous again.
    EXPECT_EQ(g_Pads[0].continuousMask, static_cast<uint32_t>(PAD_DIRECTIONS));
  }
}

TEST_F(PauseResumeTest, AfterBullpenLeavesTheNextStateAlone) {
  // Three outs would send the lineup resume to the special state; here they must make no
  // difference.
  g_Game->outs = 3;
  g_Game->screenReason = 1;
  Pause_ResumeAfterBullpen();
  EXPECT_EQ(g_Game->nextPlayState, PS_PAUSE);
  EXPECT_EQ(g_Game->nextSpecialKind, SK_NOTICE);
  EXPECT_EQ(g_Game->screenReason, 0);
}

TEST_F(PauseResumeTest, NetworkGamePassesThroughSynch) {
  struct Case {
    void (*resume)();
    int outs;
    int after;
    int syncPoint;
  };
  // The target state moves to stateAfterSynch while nextPlayState becomes PS_SYNCH. Unlike in a
  // local game, the bullpen resume does choose a target here: with just 1 out it still goes to
  // PS_SPECIAL with the half-inning kind, under a sync point of its own.
  const Case cases[] = {
      {Pause_ResumeAfterLineups, 1, PS_PRE_AT_BAT, SYNC_PAUSE_RESUME},
      {Pause_ResumeAfterLineups, 3, PS_SPECIAL, SYNC_PAUSE_RESUME},
      {Pause_ResumeAfterBullpen, 1, PS_SPECIAL, SYNC_BULLPEN_DONE},
  };
  for (const Case& c : cases) {
    SetUp();
    g_Game->networkGame = 1;
    g_Game->outs = c.outs;
    c.resume();
    EXPECT_EQ(g_Game->nextPlayState, PS_SYNCH);
    EXPECT_EQ(g_Game->stateAfterSynch, c.after);
    EXPECT_EQ(Net_GetSyncPoint(), c.syncPoint);
    if (c.after == PS_SPECIAL) {
      EXPECT_EQ(g_Game->nextSpecialKind, SK_HALF_INNING_OVER);
    }
    EXPECT_EQ(g_Game->screenReason, 0);
  }
}

// A pause menu that records its calls; its player always quits.
const PauseOps kRecorder = {
    .Tick = [] { SeamCalls_Record("Tick"); return 1; },
    .Leave = [] { SeamCalls_Record("Leave"); },
    .LeaveShort = [] { SeamCalls_Record("LeaveShort"); },
    .CreateArt = [] { SeamCalls_Record("CreateArt"); },
    .CreateManageArt = [] { SeamCalls_Record("CreateManageArt"); },
};

class PauseSeamTest : public PauseResumeTest {
 protected:
  // Uninstalls the recorder before the base class frees the game record.
  void TearDown() override {
    Pause_Install(nullptr);
    PauseResumeTest::TearDown();
  }
  // As a member it is constructed before SetUp runs and destroyed after TearDown has finished.
  SeamStateSaved seamStateSaved_;
};

TEST_F(PauseSeamTest, EntriesRunOnlyInAShownGame) {
  const std::vector<SeamRow> rows = {
      {"Tick", [] { Pause_Tick(); }, {}},
      {"Leave", Pause_Leave, {}},
      {"LeaveShort", Pause_LeaveShort, {}},
      {"CreateArt", PauseMenu_CreateArt, {}},
      {"CreateManageArt", Menu_CreateManageArt, {}},
  };
  Pause_Install(&kRecorder);
  SeamRows_ExpectHeardOnlyWhenShown(rows);
  // The stand-in answers 0 headless; the recorder answers 1.
  g_Flow.headless = 1;
  EXPECT_EQ(Pause_Tick(), 0);
  g_Flow.headless = 0;
  EXPECT_EQ(Pause_Tick(), 1);
  // Null entries keep the stand-ins: nobody quits.
  const PauseOps none = {};
  Pause_Install(&none);
  SeamRows_CallAll(rows);
  EXPECT_TRUE(SeamCalls().empty());
  EXPECT_EQ(Pause_Tick(), 0);
  // Leaving without a Leave entry closes the menu the short way.
  PauseOps shortOnly = {};
  // Leave stays null, so Pause_Leave has to fall back to LeaveShort, and the check below expects
  // that call exactly once.
  shortOnly.LeaveShort = kRecorder.LeaveShort;
  Pause_Install(&shortOnly);
  Pause_Leave();
  const std::vector<SeamCall> leaveShort = {{"LeaveShort", {}}};
  EXPECT_EQ(SeamCalls(), leaveShort);
}

TEST_F(PauseSeamTest, TheGameResumesAndGivesThePadsBackEitherWay) {
  struct Case {
    const PauseOps* ops;
    int headless;
    std::vector<SeamCall> calls;
  };
  const PauseOps none = {};
  // Each of the three exits is expected to tell the menu Leave once in a shown game, so one list
  // of calls serves them all. Headless, or with a table of null entries, nothing is heard.
  const Case cases[] = {
      {&kRecorder, 1, {}},
      {&kRecorder, 0, {{"Leave", {}}}},
      {&none, 0, {}},
  };
  for (const Case& c : cases) {
    for (void (*resume)() : {Pause_ResumeAfterLineups, Pause_ResumeAfterBullpen, Pause_Leave}) {
      PauseResumeTest::SetUp();
      Pause_Install(c.ops);
      g_Flow.headless = c.headless;
      SeamCalls().clear();
      g_Pads[0].continuousMask = 0;
      g_Game->outs = 3;
      resume();
      EXPECT_EQ(SeamCalls(), c.calls) << "headless " << c.headless;
      EXPECT_EQ(g_Pads[0].continuousMask, static_cast<uint32_t>(PAD_DIRECTIONS));
      // Pause_Leave closes the menu and gives the pads back but is not held to a next state, so
      // the remaining checks are for the two resumes.
      if (resume == Pause_Leave) continue;
      EXPECT_EQ(g_Game->nextSpecialKind, resume == Pause_ResumeAfterLineups ? SK_HALF_INNING_OVER : SK_NOTICE);
      EXPECT_EQ(g_Game->nextPlayState, resume == Pause_ResumeAfterLineups ? PS_SPECIAL : PS_PAUSE);
      EXPECT_EQ(g_Game->screenReason, 0);
    }
  }
}

TEST(PauseNoRecord, ResumesDoNotCrashWithoutAGame) {
  // Makes sure there is no record, whatever ran before this test.
  Game_FreeRecord();
  Pause_ResumeAfterLineups();
  Pause_ResumeAfterBullpen();
  EXPECT_EQ(Pause_Tick(), 0);
}

}  // namespace
