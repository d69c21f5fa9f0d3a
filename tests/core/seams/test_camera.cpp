#include "engine/api/camera.h"

#include <gtest/gtest.h>

#include <string>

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

namespace {

// The fake rig: every entry notes its call; the getters answer 1 to 5.
std::string s_calls;

void Note(const std::string& call) { s_calls += call + ";"; }

const CameraOps kFakeRig = {
    [] { Note("GetX"); return 1.0f; },
    [] { Note("GetY"); return 2.0f; },
    [] { Note("GetZ"); return 3.0f; },
    [] { Note("GetFov"); return 4.0f; },
    [] { Note("GetYaw"); return 5.0f; },
    [] { Note("Director"); },
    [] { Note("Update"); },
    [] { Note("ResetGame"); },
    [] { Note("SetDefaults"); },
    [](float s) { Note("EaseToBattingView " + std::to_string(s)); },
    [] { Note("RestoreBattingView"); },
    [] { Note("PitchLimitOff"); },
    [] { Note("LookAtOff"); },
    [] { Note("Freeze"); },
    [] { Note("Unfreeze"); },
    [] { Note("FlyBallShot"); },
    [](int side) { Note("HomeRunShot " + std::to_string(side)); },
    [](int actor) { Note("CircleShot " + std::to_string(actor)); },
    [] { Note("FocusBatter"); },
    [] { Note("BatterCloseUp"); },
    [](int actor) { Note("PlayerShot " + std::to_string(actor)); },
    [] { Note("EndOfPlayView"); },
    [] { Note("BallInPlayView"); },
    [] { Note("TurnToBall"); },
    [](float s, int base) { Note("SchedulePresetShot " + std::to_string(s) + " " + std::to_string(base)); },
    [](int script) { Note("ScriptStart " + std::to_string(script)); },
    [] { Note("ScriptTick"); },
};

class CameraSeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Flow = FlowGlobals{};
    s_calls.clear();
  }
  void TearDown() override {
    Camera_Install(nullptr);
    Game_FreeRecord();
    g_Flow = FlowGlobals{};
    s_calls.clear();
  }
  // The game standing in the pre-game sequence with the fielders sent out.
  static void StandInPreGame() {
    g_Game->playState = PS_SPECIAL;
    g_Game->specialKind = SK_PRE_GAME;
    g_Flow.preGameFieldersSent = 1;
    g_Flow.preGameDone = 0;
  }
};

struct CameraCall {
  float (*call)();  // the interface call; its answer, 0 for the shot calls
  const char* noted;
  float shownAnswer;
};

const CameraCall kCameraCalls[] = {
    {[] { return Camera_GetX(); }, "GetX;", 1.0f},
    {[] { return Camera_GetY(); }, "GetY;", 2.0f},
    {[] { return Camera_GetZ(); }, "GetZ;", 3.0f},
    {[] { return Camera_GetFov(); }, "GetFov;", 4.0f},
    {[] { return Camera_GetYaw(); }, "GetYaw;", 5.0f},
    {[] { Camera_Director(); return 0.0f; }, "Director;", 0.0f},
    {[] { Camera_Update(); return 0.0f; }, "Update;", 0.0f},
    {[] { Camera_ResetGame(); return 0.0f; }, "ResetGame;", 0.0f},
    {[] { Camera_SetDefaults(); return 0.0f; }, "SetDefaults;", 0.0f},
    {[] { Camera_EaseToBattingView(1.5f); return 0.0f; }, "EaseToBattingView 1.500000;", 0.0f},
    {[] { Camera_RestoreBattingView(); return 0.0f; }, "RestoreBattingView;", 0.0f},
    {[] { Camera_PitchLimitOff(); return 0.0f; }, "PitchLimitOff;", 0.0f},
    {[] { Camera_LookAtOff(); return 0.0f; }, "LookAtOff;", 0.0f},
    {[] { Camera_Freeze(); return 0.0f; }, "Freeze;", 0.0f},
    {[] { Camera_Unfreeze(); return 0.0f; }, "Unfreeze;", 0.0f},
    {[] { Camera_FlyBallShot(); return 0.0f; }, "FlyBallShot;", 0.0f},
    {[] { Camera_HomeRunShot(1); return 0.0f; }, "HomeRunShot 1;", 0.0f},
    {[] { Camera_CircleShot(7); return 0.0f; }, "CircleShot 7;", 0.0f},
    {[] { Camera_FocusBatter(); return 0.0f; }, "FocusBatter;", 0.0f},
    {[] { Camera_BatterCloseUp(); return 0.0f; }, "BatterCloseUp;", 0.0f},
    {[] { Camera_PlayerShot(11); return 0.0f; }, "PlayerShot 11;", 0.0f},
    {[] { Camera_EndOfPlayView(); return 0.0f; }, "EndOfPlayView;", 0.0f},
    {[] { Camera_BallInPlayView(); return 0.0f; }, "BallInPlayView;", 0.0f},
    {[] { Camera_TurnToBall(); return 0.0f; }, "TurnToBall;", 0.0f},
    {[] { Camera_SchedulePresetShot(2.5f, 3); return 0.0f; }, "SchedulePresetShot 2.500000 3;", 0.0f},
    {[] { CamScript_Start(CAMSCRIPT_REPLAY_LEFT); return 0.0f; }, "ScriptStart 1;", 0.0f},
    {[] { CamScript_Tick(); return 0.0f; }, "ScriptTick;", 0.0f},
};

TEST_F(CameraSeamTest, HeadlessGamesUseTheStandInsAndShownGamesTheRig) {
  Camera_Install(&kFakeRig);
  for (const CameraCall& c : kCameraCalls) {
    SCOPED_TRACE(c.noted);
    g_Flow.headless = 1;
    s_calls.clear();
    EXPECT_EQ(c.call(), 0.0f);  // the still camera at the origin
    EXPECT_EQ(s_calls, "");
    g_Flow.headless = 0;
    EXPECT_EQ(c.call(), c.shownAnswer);
    EXPECT_EQ(s_calls, c.noted);
  }
}

TEST_F(CameraSeamTest, NullEntriesAndNoTableKeepTheStandIns) {
  const CameraOps empty = {};
  const CameraOps* tables[] = {nullptr, &empty};
  for (const CameraOps* table : tables) {
    Camera_Install(table);
    for (const CameraCall& c : kCameraCalls) {
      SCOPED_TRACE(c.noted);
      EXPECT_EQ(c.call(), 0.0f);
    }
    StandInPreGame();
    Camera_Director();
    EXPECT_EQ(g_Flow.preGameDone, 1);
  }
  EXPECT_EQ(s_calls, "");
}

TEST_F(CameraSeamTest, PreGameEndsByTheStandInHeadlessAndByTheDirectorShown) {
  static int s_directorEnds = 0;
  CameraOps rig = kFakeRig;
  rig.Director = [] {
    Note("Director");
    if (s_directorEnds) g_Flow.preGameDone = 1;
  };
  Camera_Install(&rig);
  struct Case {
    int headless;
    int directorEnds;
    int done;
    const char* noted;
  };
  const Case cases[] = {
      {1, 0, 1, ""},            // headless: no shots to wait for
      {0, 0, 0, "Director;"},   // shown: the shots are still running
      {0, 1, 1, "Director;"},   // shown: the director's shots have ended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headless * 10 + c.directorEnds);
    g_Flow.headless = c.headless;
    s_directorEnds = c.directorEnds;
    s_calls.clear();
    StandInPreGame();
    Camera_Director();
    EXPECT_EQ(g_Flow.preGameDone, c.done);
    EXPECT_EQ(s_calls, c.noted);
  }
}

TEST_F(CameraSeamTest, ResetGameClearsThePreGameWordEitherWay) {
  Camera_Install(&kFakeRig);
  for (int headless : {1, 0}) {
    SCOPED_TRACE(headless);
    g_Flow.headless = headless;
    g_Flow.preGameDone = 1;
    s_calls.clear();
    Camera_ResetGame();
    EXPECT_EQ(g_Flow.preGameDone, 0);
    EXPECT_EQ(s_calls, headless ? "" : "ResetGame;");
  }
}

}  // namespace
