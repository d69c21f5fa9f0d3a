#include "hud/api/pause.h"

#include <gtest/gtest.h>

#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "net/api/net.h"

namespace {

class PauseResumeTest : public ::testing::Test {
 protected:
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
  const Case cases[] = {
      {0, PS_PRE_AT_BAT, SK_NOTICE},
      {2, PS_PRE_AT_BAT, SK_NOTICE},
      {3, PS_SPECIAL, SK_HALF_INNING_OVER},
  };
  for (const Case& c : cases) {
    SetUp();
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
  const Case cases[] = {
      {Pause_ResumeAfterLineups, 1, PS_PRE_AT_BAT, 21},
      {Pause_ResumeAfterLineups, 3, PS_SPECIAL, 21},
      {Pause_ResumeAfterBullpen, 1, PS_SPECIAL, 19},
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

TEST(PauseNoRecord, ResumesDoNotCrashWithoutAGame) {
  Game_FreeRecord();
  Pause_ResumeAfterLineups();
  Pause_ResumeAfterBullpen();
  EXPECT_EQ(Pause_Tick(), 0);
}

}  // namespace
