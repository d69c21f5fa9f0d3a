#include "engine/api/camera.h"

#include <gtest/gtest.h>

#include "core/flow.h"
#include "core/game_state.h"

namespace {

class CameraDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Flow = FlowGlobals{};
  }
  void TearDown() override {
    Game_FreeRecord();
    g_Flow = FlowGlobals{};
  }
};

TEST_F(CameraDirectorTest, PreGameEndsOnceTheFieldersAreSent) {
  struct Case {
    int playState;
    int specialKind;
    int fieldersSent;
    int done;
  };
  const Case cases[] = {
      {PS_SPECIAL, SK_PRE_GAME, 1, 1},
      {PS_SPECIAL, SK_PRE_GAME, 0, 0},          // still waiting for the fielders
      {PS_SPECIAL, SK_HALF_INNING_OVER, 1, 0},  // another special state
      {PS_SPECIAL, SK_GAME_OVER, 1, 0},
      {PS_PRE_AT_BAT, SK_PRE_GAME, 1, 0},       // pre-game kind left over in a normal state
      {PS_PITCH, SK_PRE_GAME, 1, 0},
  };
  for (const Case& c : cases) {
    g_Flow.preGameDone = 0;
    g_Game->playState = c.playState;
    g_Game->specialKind = c.specialKind;
    g_Flow.preGameFieldersSent = c.fieldersSent;
    Camera_Director();
    EXPECT_EQ(g_Flow.preGameDone, c.done) << "state " << c.playState << " kind " << c.specialKind
                                          << " sent " << c.fieldersSent;
  }
}

TEST_F(CameraDirectorTest, ResetGameClearsTheFlagAndTheDirectorNeverDoes) {
  g_Flow.preGameDone = 1;
  g_Game->playState = PS_PRE_AT_BAT;
  Camera_Director();
  EXPECT_EQ(g_Flow.preGameDone, 1);
  Camera_ResetGame();
  EXPECT_EQ(g_Flow.preGameDone, 0);
}

TEST(CameraDirectorNoRecord, DoesNothingWithoutAGameRecord) {
  ASSERT_EQ(g_Game, nullptr);
  g_Flow.preGameDone = 0;
  g_Flow.preGameFieldersSent = 1;
  Camera_Director();
  EXPECT_EQ(g_Flow.preGameDone, 0);
  g_Flow = FlowGlobals{};
}

}  // namespace
