/*
 * Checks the camera calls in two groups. The first runs Camera_Director without installing a table
 * and follows the flag g_Flow.preGameDone, which ends the pre-game sequence. The second installs a
 * CameraOps table and checks that a shown game hands its calls to that rig, while headless games,
 * null entries and a missing table fall back on a still camera that answers 0. The table rows pair
 * each public call with the entry name and arguments that must turn up in SeamCalls, and the same
 * rows serve several tests.
 */
#include "engine/api/camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/flow.h"
#include "core/game_state.h"
#include "seam_calls.h"

namespace {

// Gives each test a new game record and a default g_Flow, so that no flag set by one test is still
// up in the next. The tests here write the play state straight into the record instead of playing
// a game up to it.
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

// The flag goes up only when three things hold together: the special play state, the pre-game kind
// and the fielders sent. The first row has all three, and each later row breaks one of them.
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
    // The director does not lower the flag, so without this line the 1 from the first case would
    // carry over and fail the cases that expect 0.
    g_Flow.preGameDone = 0;
    g_Game->playState = c.playState;
    g_Game->specialKind = c.specialKind;
    g_Flow.preGameFieldersSent = c.fieldersSent;
    Camera_Director();
    EXPECT_EQ(g_Flow.preGameDone, c.done) << "state " << c.playState << " kind " << c.specialKind
                                          << " sent " << c.fieldersSent;
  }
}

// The flag is sticky: outside the pre-game the director leaves a raised flag at 1, and
// Camera_ResetGame is what lowers it.
TEST_F(CameraDirectorTest, ResetGameClearsTheFlagAndTheDirectorNeverDoes) {
  g_Flow.preGameDone = 1;
  g_Game->playState = PS_PRE_AT_BAT;
  Camera_Director();
  EXPECT_EQ(g_Flow.preGameDone, 1);
  Camera_ResetGame();
  EXPECT_EQ(g_Flow.preGameDone, 0);
}

// A plain TEST with no fixture, so no record is allocated. The ASSERT also checks that earlier
// tests gave theirs back. The fielders are marked as sent, so the missing record is what keeps the
// flag at 0.
TEST(CameraDirectorNoRecord, DoesNothingWithoutAGameRecord) {
  ASSERT_EQ(g_Game, nullptr);
  g_Flow.preGameDone = 0;
  g_Flow.preGameFieldersSent = 1;
  Camera_Director();
  EXPECT_EQ(g_Flow.preGameDone, 0);
  // There is no TearDown here, so the changed flow words are put back by hand.
  g_Flow = FlowGlobals{};
}

}  // namespace

namespace {

// The fake rig: every entry records its call; the getters answer 1 to 5.
const CameraOps kFakeRig = {
    [] { SeamCalls_Record("GetX"); return 1.0f; },
    [] { SeamCalls_Record("GetY"); return 2.0f; },
    [] { SeamCalls_Record("GetZ"); return 3.0f; },
    [] { SeamCalls_Record("GetFov"); return 4.0f; },
    [] { SeamCalls_Record("GetYaw"); return 5.0f; },
    [] { SeamCalls_Record("Director"); },
    [] { SeamCalls_Record("Update"); },
    [] { SeamCalls_Record("ResetGame"); },
    [] { SeamCalls_Record("SetDefaults"); },
    [](float s) { SeamCalls_Record("EaseToBattingView", {s}); },
    [] { SeamCalls_Record("RestoreBattingView"); },
    [] { SeamCalls_Record("PitchLimitOff"); },
    [] { SeamCalls_Record("LookAtOff"); },
    [] { SeamCalls_Record("Freeze"); },
    [] { SeamCalls_Record("Unfreeze"); },
    [] { SeamCalls_Record("FlyBallShot"); },
    [](int side) { SeamCalls_Record("HomeRunShot", {double(side)}); },
    [](int actor) { SeamCalls_Record("CircleShot", {double(actor)}); },
    [] { SeamCalls_Record("FocusBatter"); },
    [] { SeamCalls_Record("BatterCloseUp"); },
    [](int actor) { SeamCalls_Record("PlayerShot", {double(actor)}); },
    [] { SeamCalls_Record("EndOfPlayView"); },
    [] { SeamCalls_Record("BallInPlayView"); },
    [] { SeamCalls_Record("TurnToBall"); },
    [](float s, int base) { SeamCalls_Record("SchedulePresetShot", {s, double(base)}); },
    [](int script) { SeamCalls_Record("ScriptStart", {double(script)}); },
    [] { SeamCalls_Record("ScriptTick"); },
};

// Adds the camera table to the state that has to be undone. TearDown takes the table away because
// it may be a local variable of the test that has just ended.
class CameraSeamTest : public SeamTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g_Flow = FlowGlobals{};
  }
  void TearDown() override {
    Camera_Install(nullptr);
    Game_FreeRecord();
  }
  // The game standing in the pre-game sequence with the fielders sent out.
  static void StandInPreGame() {
    // Meets all the conditions for ending the pre-game and lowers the flag, so a 1 seen afterwards
    // comes from the call under test. Needs an allocated record.
    g_Game->playState = PS_SPECIAL;
    g_Game->specialKind = SK_PRE_GAME;
    g_Flow.preGameFieldersSent = 1;
    g_Flow.preGameDone = 0;
  }
};

// One row per entry: the name to be recorded, the public call and the arguments expected. The fake
// rig is filled by position, so two swapped entries of the same type would still compile; the
// recorded names expose them. CircleShot and PlayerShot, for example, both take one int, but are
// called with 7 and 11.
const std::vector<SeamRow> kCameraRows = {
    {"GetX", [] { Camera_GetX(); }, {}},
    {"GetY", [] { Camera_GetY(); }, {}},
    {"GetZ", [] { Camera_GetZ(); }, {}},
    {"GetFov", [] { Camera_GetFov(); }, {}},
    {"GetYaw", [] { Camera_GetYaw(); }, {}},
    {"Director", Camera_Director, {}},
    {"Update", Camera_Update, {}},
    {"ResetGame", Camera_ResetGame, {}},
    {"SetDefaults", Camera_SetDefaults, {}},
    {"EaseToBattingView", [] { Camera_EaseToBattingView(1.5f); }, {1.5}},
    {"RestoreBattingView", Camera_RestoreBattingView, {}},
    {"PitchLimitOff", Camera_PitchLimitOff, {}},
    {"LookAtOff", Camera_LookAtOff, {}},
    {"Freeze", Camera_Freeze, {}},
    {"Unfreeze", Camera_Unfreeze, {}},
    {"FlyBallShot", Camera_FlyBallShot, {}},
    {"HomeRunShot", [] { Camera_HomeRunShot(1); }, {1}},
    {"CircleShot", [] { Camera_CircleShot(7); }, {7}},
    {"FocusBatter", Camera_FocusBatter, {}},
    {"BatterCloseUp", Camera_BatterCloseUp, {}},
    {"PlayerShot", [] { Camera_PlayerShot(11); }, {11}},
    {"EndOfPlayView", Camera_EndOfPlayView, {}},
    {"BallInPlayView", Camera_BallInPlayView, {}},
    {"TurnToBall", Camera_TurnToBall, {}},
    {"SchedulePresetShot", [] { Camera_SchedulePresetShot(2.5f, 3); }, {2.5, 3}},
    {"ScriptStart", [] { CamScript_Start(CAMSCRIPT_REPLAY_LEFT); }, {CAMSCRIPT_REPLAY_LEFT}},
    {"ScriptTick", CamScript_Tick, {}},
};

// The getters and what the fake rig answers; the still camera at the
// origin answers 0.
struct CameraAnswer {
  const char* name;
  float (*get)();
  float shown;
};

// The answers are all different and none is 0, so a getter joined to the wrong entry, or to the
// still camera, gives a wrong number.
const CameraAnswer kCameraAnswers[] = {
    {"GetX", Camera_GetX, 1.0f},     {"GetY", Camera_GetY, 2.0f},     {"GetZ", Camera_GetZ, 3.0f},
    {"GetFov", Camera_GetFov, 4.0f}, {"GetYaw", Camera_GetYaw, 5.0f},
};

// Dividing the table's size by that of one function pointer counts its entries, which holds while
// CameraOps contains nothing but such pointers. There are 27 rows, so an entry added without a row
// makes this 27 against 28.
TEST_F(CameraSeamTest, EveryEntryHasARow) {
  EXPECT_EQ(kCameraRows.size(), sizeof(CameraOps) / sizeof(void (*)()));
}

TEST_F(CameraSeamTest, HeadlessGamesUseTheStandInsAndShownGamesTheRig) {
  Camera_Install(&kFakeRig);
  SeamRows_ExpectHeardOnlyWhenShown(kCameraRows);
  for (const CameraAnswer& c : kCameraAnswers) {
    SetHeadless(1);
    EXPECT_EQ(c.get(), 0.0f) << c.name;
    SetHeadless(0);
    EXPECT_EQ(c.get(), c.shown) << c.name;
  }
}

TEST_F(CameraSeamTest, NullEntriesAndNoTableKeepTheStandIns) {
  const CameraOps empty = {};
  const CameraOps* tables[] = {nullptr, &empty};
  for (const CameraOps* table : tables) {
    Camera_Install(table);
    SeamRows_CallAll(kCameraRows);
    for (const CameraAnswer& c : kCameraAnswers) EXPECT_EQ(c.get(), 0.0f) << c.name;
    StandInPreGame();
    Camera_Director();
    // Even without a rig the pre-game has to end, or the game would wait for shots that nobody
    // plays.
    EXPECT_EQ(g_Flow.preGameDone, 1);
    EXPECT_TRUE(SeamCalls().empty()) << (table == nullptr ? "no table" : "empty entries");
  }
}

TEST_F(CameraSeamTest, PreGameEndsByTheStandInHeadlessAndByTheDirectorShown) {
  // Static because the lambda below must convert to a plain function pointer, which rules out
  // captures; a static local can be used without one.
  static int s_directorEnds = 0;
  // A copy, so that replacing Director leaves the shared fake rig as it is for other tests.
  CameraOps rig = kFakeRig;
  rig.Director = [] {
    SeamCalls_Record("Director");
    if (s_directorEnds) g_Flow.preGameDone = 1;
  };
  Camera_Install(&rig);
  struct Case {
    int headless;
    int directorEnds;
    int done;
    std::vector<SeamCall> heard;
  };
  const Case cases[] = {
      {1, 0, 1, {}},                // headless: no shots to wait for
      {0, 0, 0, {{"Director"}}},    // shown: the shots are still running
      {0, 1, 1, {{"Director"}}},    // shown: the director's shots have ended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headless * 10 + c.directorEnds);
    SetHeadless(c.headless);
    s_directorEnds = c.directorEnds;
    SeamCalls().clear();
    StandInPreGame();
    Camera_Director();
    EXPECT_EQ(g_Flow.preGameDone, c.done);
    EXPECT_EQ(SeamCalls(), c.heard);
  }
}

TEST_F(CameraSeamTest, ResetGameClearsThePreGameWordEitherWay) {
  Camera_Install(&kFakeRig);
  for (int headless : {1, 0}) {
    SCOPED_TRACE(headless);
    SetHeadless(headless);
    g_Flow.preGameDone = 1;
    SeamCalls().clear();
    Camera_ResetGame();
    // The fake ResetGame only records, so the flag is lowered by Camera_ResetGame itself, before
    // or after it passes the call on.
    EXPECT_EQ(g_Flow.preGameDone, 0);
    std::vector<SeamCall> heard;
    if (!headless) heard.push_back({"ResetGame"});
    EXPECT_EQ(SeamCalls(), heard);
  }
}

}  // namespace
