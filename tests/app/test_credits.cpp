// The credits sequence: the parade records, the fly-over path, the text
// scroll, and the whole sequence started through its test hook on the
// kit's data, ended by a button and back in the front end.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/credits.h"
#include "app/engine_frame.h"
#include "app/shell.h"
#include "core/actor.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/timer.h"
#include "engine/api/camera_rig.h"
#include "engine/camscript.h"
#include "engine/api/ballpark_scene.h"
#include "platform/clock.h"
#include "tests/support/run_data_link.h"
#include "tests/support/tempdir.h"

namespace {

class CreditsParade : public ::testing::Test {
 protected:
  void SetUp() override {
    ownsGame_ = g_Game == nullptr;
    if (ownsGame_) {
      ASSERT_EQ(Game_AllocRecord(), 0);
    }
    std::memset(static_cast<void*>(&g_Credits), 0, sizeof g_Credits);
    Actor_ClearAll();
    g_Clock.frameStep = kStep;
  }
  void TearDown() override {
    Actor_ClearAll();
    g_Clock = GameClock{};
    if (ownsGame_) Game_FreeRecord();
  }
  bool ownsGame_ = false;
  // Steps the parade for the seconds, on steps of 1/8 s (exact in floats).
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) Credits_ActorsStep();
  }
  static constexpr float kStep = 0.125f;
};

TEST_F(CreditsParade, ResetPutsBothTeamsFirstPlayersBesideThePlate) {
  struct Case {
    int variant;
    float homeTimer, visitorsTimer;
  } cases[] = {{0, 5.0f, 10.0f}, {1, 0.0f, 5.0f}};
  for (const Case& c : cases) {
    Credits_ResetActors(c.variant);
    const float timers[2] = {c.homeTimer, c.visitorsTimer};
    for (int t = 0; t < 2; ++t) {
      const CreditsActor& r = g_CreditsActors[t];
      EXPECT_EQ(r.state, CREDITS_WAITING);
      EXPECT_FLOAT_EQ(r.timer, timers[t]) << c.variant;
      EXPECT_EQ(r.team, t);
      EXPECT_EQ(r.rosterIndex, 0);
      EXPECT_EQ(r.actor, t == 0 ? 0 : 2);
      EXPECT_EQ(Actor_GetPlayer(r.actor), &g_Game->teams[t].roster[0]);
      EXPECT_FLOAT_EQ(Actor_GetPos(r.actor)->x, 20.0f);
      EXPECT_FLOAT_EQ(Actor_GetPos(r.actor)->z, -20.0f);
      EXPECT_FLOAT_EQ(Actor_GetHeading(r.actor), 315.0f);
    }
    EXPECT_EQ(Actor_GetActive(2), 0);
  }
}

// The home record's first walk-out: 5 s waiting, 2 s in, 3 s at the plate,
// 2 s out, then the next player waits beside the plate.
TEST_F(CreditsParade, AWalkOutGoesToThePlateAndOffTheOtherSide) {
  Credits_ResetActors(0);
  const CreditsActor& home = g_CreditsActors[0];
  struct Mark {
    float at;
    int state;
    float x, z;
    float heading;
    int active;
  } marks[] = {
      {4.875f, CREDITS_WAITING, 20, -20, 315, 1}, {5.0f, CREDITS_WALKING_IN, 20, -20, 315, 1},
      {6.0f, CREDITS_WALKING_IN, 10, -10, 315, 1}, {7.0f, CREDITS_AT_PLATE, 0, 0, 225, 1},
      {9.875f, CREDITS_AT_PLATE, 0, 0, 225, 1},    {10.0f, CREDITS_WALKING_OUT, 0, 0, 315, 1},
      {11.0f, CREDITS_WALKING_OUT, -10, 10, 315, 1}, {12.0f, CREDITS_WAITING, 20, -20, 315, 0},
  };
  float now = 0.0f;
  for (const Mark& m : marks) {
    Run(m.at - now);
    now = m.at;
    EXPECT_EQ(home.state, m.state) << m.at;
    EXPECT_NEAR(Actor_GetPos(0)->x, m.x, 1e-3) << m.at;
    EXPECT_NEAR(Actor_GetPos(0)->z, m.z, 1e-3) << m.at;
    EXPECT_NEAR(Actor_GetAnchorPos(0)->x, m.x, 1e-3) << m.at;
    EXPECT_FLOAT_EQ(Actor_GetHeading(0), m.heading) << m.at;
    EXPECT_EQ(Actor_GetActive(0), m.active) << m.at;
  }
  EXPECT_EQ(home.rosterIndex, 1);
  EXPECT_EQ(Actor_GetPlayer(0), &g_Game->teams[0].roster[1]);
  EXPECT_EQ(g_Credits.paradeCount, 1);
}

TEST_F(CreditsParade, StopsAtTwentyFourWalkOutsForEitherStart) {
  for (int variant : {0, 1}) {
    g_Credits.paradeCount = 0;
    Credits_ResetActors(variant);
    int most = 0;
    for (int i = 0; i < 8 * 400; ++i) {
      Credits_ActorsStep();
      if (g_Credits.paradeCount >= CREDITS_WALKOUTS - 1) {
        // Nobody sets out once the last walk-out has begun.
        for (const CreditsActor& r : g_CreditsActors)
          EXPECT_FALSE(r.state == CREDITS_WALKING_IN && r.timer == 2.0f) << variant;
      }
      most = std::max(most, g_Credits.paradeCount);
    }
    EXPECT_EQ(g_Credits.paradeCount, CREDITS_WALKOUTS) << variant;
    EXPECT_EQ(most, CREDITS_WALKOUTS) << variant;
    // Both teams took turns: 12 players each.
    EXPECT_EQ(g_CreditsActors[0].rosterIndex + g_CreditsActors[1].rosterIndex, CREDITS_WALKOUTS) << variant;
  }
}

TEST(CreditsPath, ThirteenPointsOverThePark) {
  ASSERT_EQ(CREDITS_PATH_POINTS, 13);
  EXPECT_FLOAT_EQ(CREDITS_PATH[0].x, 140.0f);
  EXPECT_FLOAT_EQ(CREDITS_PATH[9].y, 100.0f);
  EXPECT_FLOAT_EQ(CREDITS_PATH[12].z, 0.0f);
  for (const Vec3& p : CREDITS_PATH) {
    EXPECT_GE(p.y, 20.0f);  // always above the stands' lowest rows
    EXPECT_LE(std::hypot(p.x, p.z), 320.0f);
  }
}

class CreditsText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(static_cast<void*>(&g_Credits), 0, sizeof g_Credits);
    g_Credits.subLineOffset = CREDITS_LINE_PITCH;
    g_Credits.background = ENGINE_HANDLE_NONE;
    g_Credits.textTop = 90.0f;
    g_Credits.textPhase = 1;
  }
  void TearDown() override { g_Clock = GameClock{}; }
  // The y the last scroll step gave credit line `line` (NaN when not shown).
  static float LineY(int line) {
    int i = line - g_Credits.firstLine;
    return i >= 0 && i < CREDITS_VISIBLE_LINES ? g_Credits.lineY[i] : NAN;
  }
};

TEST_F(CreditsText, NothingScrollsOutsideTheFlyOver) {
  g_Credits.textPhase = 0;
  g_Clock.frameStep = 0.5f;
  for (int i = 0; i < 10; ++i) Credits_TextStep();
  EXPECT_EQ(g_Credits.scrollSteps, 0);
  EXPECT_EQ(g_Credits.firstLine, 0);
}

// At 30 steps a second a line rises one pixel a step, also across the
// change of lines, whatever the frame rate.
TEST_F(CreditsText, RisesThirtyPixelsASecond) {
  for (float fps : {30.0f, 60.0f, 144.0f, 17.0f}) {
    SetUp();
    g_Clock.frameStep = 1.0f / fps;
    Credits_TextStep();
    while (g_Credits.scrollSteps == 0) Credits_TextStep();
    const int line = 15;
    const float start = LineY(line);
    const int startSteps = g_Credits.scrollSteps;
    for (int f = 0; f < int(fps * 4.0f + 0.5f); ++f) Credits_TextStep();
    const int steps = g_Credits.scrollSteps - startSteps;
    EXPECT_NEAR(steps, 120, 1) << fps;
    EXPECT_FLOAT_EQ(start - LineY(line), float(steps)) << fps;
  }
}

TEST_F(CreditsText, PositionsAndFadesOfTheFirstStep) {
  g_Clock.frameStep = 1.0f / 30.0f + 1e-6f;
  Credits_TextStep();
  ASSERT_EQ(g_Credits.scrollSteps, 1);
  for (int i = 0; i < CREDITS_VISIBLE_LINES; ++i)
    EXPECT_FLOAT_EQ(g_Credits.lineY[i], 90.0f + 14.0f * i + 14.0f + 8.0f) << i;
  // The top line starts fully transparent; offset 14 lifts the others by 0.2.
  struct Case {
    int line;
    float alpha;
  } cases[] = {{0, 0.0f + 0.2f}, {4, 1.0f}, {5, 1.0f}, {14, 1.0f}, {15, 0.79f}, {19, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(g_Credits.lineAlpha[c.line], c.alpha, 1e-5) << c.line;
  EXPECT_FLOAT_EQ(Credits_BaseAlpha(0), 0.0f);
  EXPECT_FLOAT_EQ(Credits_BaseAlpha(15), 0.99f);
  EXPECT_FLOAT_EQ(Credits_BaseAlpha(10), 1.0f);
  // Further up the panel the top lines brighten as the offset falls.
  for (int s = 0; s < 14; ++s) Credits_TextStep();
  EXPECT_LT(g_Credits.lineAlpha[0], 0.1f);
  EXPECT_GT(g_Credits.lineAlpha[19], 0.05f);
}

TEST_F(CreditsText, PastTheLastLineTheLoopStartsOverWithTheParade) {
  const bool ownsGame = g_Game == nullptr;
  if (ownsGame) {
    ASSERT_EQ(Game_AllocRecord(), 0);
  }
  g_Credits.firstLine = CREDITS_LAST_FIRST_LINE;
  g_Credits.subLineOffset = 0;
  g_Credits.paradeCount = CREDITS_WALKOUTS;
  g_Credits.pathPrepared = 1;
  g_Clock.frameStep = 0.04f;
  Credits_TextStep();
  EXPECT_EQ(g_Credits.textPhase, 0);
  EXPECT_EQ(g_Credits.firstLine, CREDITS_RESTART_FIRST_LINE);
  EXPECT_EQ(g_Credits.paradeCount, 0);
  EXPECT_EQ(g_Credits.pathPrepared, 0);
  EXPECT_FLOAT_EQ(g_CreditsActors[0].timer, 0.0f);
  EXPECT_FLOAT_EQ(g_CreditsActors[1].timer, 5.0f);
  Actor_ClearAll();
  if (ownsGame) Game_FreeRecord();
}

TEST(CreditsLines, EveryVisibleLineExistsAndEachPassBeginsBlank) {
  ASSERT_GE(Credits_LineCount(), CREDITS_LAST_FIRST_LINE + 1 + CREDITS_VISIBLE_LINES);
  for (int start : {0, int(CREDITS_RESTART_FIRST_LINE)})
    for (int i = 0; i < CREDITS_VISIBLE_LINES; ++i) EXPECT_STREQ(Credits_Line(start + i), "") << start + i;
  EXPECT_STREQ(Credits_Line(-1), "");
  EXPECT_STREQ(Credits_Line(100000), "");
  int headers = 0;
  for (int i = 0; i < Credits_LineCount(); ++i) headers += Credits_Line(i)[0] == '*';
  EXPECT_GT(headers, 10);
}

// The whole sequence on the kit's data and the software back-end: the test
// hook builds the park and enters the credits, the parade and the fly-over
// follow on the manual clock, and a button brings the front end back.
class CreditsSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    RunData_Link(VRNL_TEST_RUN_DIR, dir_.path());
    // A copy, so a save in the sequence never reaches the shared run folder.
    std::filesystem::copy_file(std::filesystem::path(VRNL_TEST_RUN_DIR) / "gfxopts.bin",
                               std::filesystem::path(dir_.path()) / "gfxopts.bin");
    dir_.Enter();
    Clock_UseManual(1000);
    Shell_Reset();
    Timer_InitAll();
    ASSERT_EQ(Engine_StartUp(), 1);
    GameClock_ResetForGame();
  }
  void TearDown() override {
    if (g_Shell.appState == APP_STATE_CREDITS) Credits_End();
    Engine_ShutDown();
    Timer_ClearAll();
    Clock_UseReal();
    Shell_Reset();
    // The hook's game record and the actors bound to its rosters.
    Actor_ClearAll();
    Game_FreeRecord();
  }
  void Frames(int n) {
    for (int i = 0; i < n && g_Shell.appState == APP_STATE_CREDITS; ++i) {
      Clock_AdvanceMs(33);
      Engine_Frame();
    }
  }
  TempDir dir_;
};

TEST_F(CreditsSequence, ParadeFlyOverAndAButtonBackToTheFrontEnd) {
  ASSERT_EQ(Credits_StartForTest(), 1);
  EXPECT_EQ(g_Shell.appState, APP_STATE_CREDITS);
  EXPECT_NE(g_Credits.background, ENGINE_HANDLE_NONE);
  for (HudLabel* label : g_Credits.labels) EXPECT_NE(label, nullptr);
  Frames(30 * 20);
  EXPECT_EQ(g_Credits.textPhase, 0);
  EXPECT_GT(g_Credits.paradeCount, 0);
  EXPECT_EQ(g_CamScript.script, CamScript_Get(CAMSCRIPT_L));
  // The parade ends after 24 walk-outs (some 140 s); then the fly-over.
  Frames(30 * 130);
  EXPECT_EQ(g_Credits.paradeCount, CREDITS_WALKOUTS);
  EXPECT_EQ(g_Credits.textPhase, 1);
  EXPECT_EQ(g_CamScript.script, CamScript_Get(CAMSCRIPT_K));
  EXPECT_EQ(g_CameraRig.pathOn, 1);
  EXPECT_EQ(Actor_GetActive(0), 0);
  EXPECT_EQ(Actor_GetActive(2), 0);
  EXPECT_GT(g_Credits.scrollSteps, 0);
  Input_ScriptPress(0, PAD_BUTTON1);
  Frames(2);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_EQ(g_Shell.endReason, END_REASON_QUIT);
  EXPECT_EQ(g_Shell.logicCommand, 3);
  EXPECT_EQ(g_Credits.background, ENGINE_HANDLE_NONE);
  EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
  // The front end runs on.
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
}

TEST_F(CreditsSequence, AButtonDuringTheParadeEndsAtOnce) {
  ASSERT_EQ(Credits_StartForTest(), 1);
  Frames(30 * 3);
  ASSERT_EQ(g_Shell.appState, APP_STATE_CREDITS);
  Input_ScriptPress(0, PAD_BUTTON2);
  Frames(1);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
}

}  // namespace
