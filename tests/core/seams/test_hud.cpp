/*
 * Checks the overlay calls on two levels. HudTest looks at the record the game keeps in g_Hud and
 * g_GroundMarkers: which overlays are up, the call text with its remaining time, the message box
 * and the markers. HudSeamTest then installs a HudOps module and checks that each call changes
 * that record in all modes, but is passed on to the module only in a shown game with a filled
 * entry. HUD_CreateAll is the common starting point, since it clears the record that the tests
 * share.
 */
#include "hud/api/hud.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/flow.h"
#include "core/game_clock.h"
#include "seam_calls.h"

namespace {

// Starts each test from a cleared record. The clock is put back afterwards because some tests set
// its frame step; the HUD record itself is left for the next SetUp to clear.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override { HUD_CreateAll(); }
  void TearDown() override { g_Clock = GameClock{}; }
};

// Pins the order of the texts, as a text is looked up by its position. A list longer than
// HUD_CALL_TEXTS would not compile, and a shorter one leaves null pointers at the end that fail
// the comparison.
TEST_F(HudTest, CallTextTable) {
  const char* const expected[HUD_CALL_TEXTS] = {
      "BALL",        "STRIKE",       "FOUL",        "SAFE",       "OUT",
      "STRIKEOUT",   "HIT BY PITCH", "HOME RUN",    "INFIELD FLY", "PLAY BALL",
      "BATTER UP",   "EJECTION",     "GRAND SLAM",  "GROUND RULE DOUBLE", "INJURY",
      "WILD PITCH",  "PASSED BALL",  "WILD THROW",  "BOBBLE",     "BALK",
      "REMOTE PAUSE", "REMOTE LINEUP CHANGE", "FOUL TIP"};
  for (int n = 0; n < HUD_CALL_TEXTS; n++) {
    ASSERT_NE(HUD_CallTextString(n), nullptr) << n;
    EXPECT_STREQ(HUD_CallTextString(n), expected[n]) << n;
  }
  // Ties the named constants to their places, counted from 0: OUT stands at 4 and REMOTE LINEUP
  // CHANGE at 21.
  EXPECT_STREQ(HUD_CallTextString(CALL_OUT), "OUT");
  EXPECT_STREQ(HUD_CallTextString(CALL_REMOTE_LINEUP_CHANGE), "REMOTE LINEUP CHANGE");
  // One step outside the table at either end gives null instead of a text.
  EXPECT_EQ(HUD_CallTextString(-1), nullptr);
  EXPECT_EQ(HUD_CallTextString(HUD_CALL_TEXTS), nullptr);
}

TEST_F(HudTest, CallTextShowsForItsTimeThenClears) {
  g_Clock.frameStep = 0.05f;
  HUD_CallTextShow(CALL_OUT, 1.25f);
  int steps = 0;
  // The bound of 1000 keeps a text that never clears from hanging the test.
  while (g_Hud.callText.index == CALL_OUT && steps < 1000) {
    HUD_UpdateAll();
    steps++;
  }
  EXPECT_EQ(g_Hud.callText.index, HUD_CALL_NONE);
  // 1.25 s at 0.05 s a step is 25 steps. Neither the step nor its running sum is exact in floating
  // point, so one step more or less is allowed.
  EXPECT_NEAR(steps, 25, 1);

  // -1 and numbers outside the table clear a text being shown.
  for (int clear : {-1, static_cast<int>(HUD_CALL_TEXTS), 500}) {
    // The time is long enough that the update cannot run it out, so the clearing below is due to
    // the second show call.
    HUD_CallTextShow(CALL_BALK, 100000.0f);
    HUD_UpdateAll();
    EXPECT_EQ(g_Hud.callText.index, CALL_BALK);
    HUD_CallTextShow(clear, 5.0f);
    EXPECT_EQ(g_Hud.callText.index, HUD_CALL_NONE) << clear;
  }
}

TEST_F(HudTest, EachSwitchMovesOnlyItsOverlay) {
  struct Switch {
    void (*show)();
    void (*hide)();
    int overlay;
  };
  const Switch switches[] = {
      {HUD_BatterCardShow, HUD_BatterCardHide, HUD_BATTER_CARD},
      {HUD_PitcherCardShow, HUD_PitcherCardHide, HUD_PITCHER_CARD},
      {HUD_PlayerStatsShow, HUD_PlayerStatsHide, HUD_PLAYER_STATS},
      {nullptr, HUD_RunnersBoxHide, HUD_RUNNERS_BOX},
      {HUD_BatterBoxShow, HUD_BatterBoxHide, HUD_BATTER_BOX},
      {HUD_PitcherBoxShow, HUD_PitcherBoxHide, HUD_PITCHER_BOX},
      {HUD_RadarShow, HUD_RadarHide, HUD_RADAR},
      {HUD_LineScoreShow, HUD_LineScoreHide, HUD_LINE_SCORE},
      {HUD_WindRadarShow, HUD_WindRadarHide, HUD_WIND_RADAR},
      {[] { HUD_DueUpShow(1); }, HUD_DueUpHide, HUD_DUE_UP},
      {HUD_DerbyBoardShow, HUD_DerbyBoardHide, HUD_DERBY_BOARD},
      {HUD_ShowHomeRunDistance, HUD_DistanceBoxHide, HUD_DISTANCE_BOX},
  };
  for (const Switch& s : switches) {
    // Starts with the overlay under test down and the others up. A switch that touches a neighbour
    // then shows as a 0 where a 1 is expected.
    for (int o = 0; o < HUD_OVERLAY_COUNT; o++) g_Hud.visible[o] = (o == s.overlay) ? 0 : 1;
    // The runners box row has no show call, so it checks that the box stays down and the other
    // overlays stay up.
    if (s.show != nullptr) {
      s.show();
      EXPECT_EQ(HUD_IsShown(s.overlay), 1) << s.overlay;
    }
    s.hide();
    for (int o = 0; o < HUD_OVERLAY_COUNT; o++) {
      EXPECT_EQ(HUD_IsShown(o), o == s.overlay ? 0 : 1) << "switch " << s.overlay << " overlay " << o;
    }
  }
  // An overlay number outside the range counts as not shown, though most overlays are up at this
  // point.
  EXPECT_EQ(HUD_IsShown(-1), 0);
  EXPECT_EQ(HUD_IsShown(HUD_OVERLAY_COUNT), 0);
}

// Raises an overlay, a call text and a marker first, so that the cleared values below are the work
// of HUD_CreateAll and not left from SetUp.
TEST_F(HudTest, CreateAllHidesEverything) {
  HUD_RadarShow();
  HUD_CallTextShow(CALL_PLAY_BALL, 2.0f);
  g_GroundMarkers[1].shown = 1;
  HUD_CreateAll();
  for (int o = 0; o < HUD_OVERLAY_COUNT; o++) EXPECT_EQ(HUD_IsShown(o), 0) << o;
  EXPECT_EQ(g_Hud.callText.index, HUD_CALL_NONE);
  EXPECT_EQ(g_GroundMarkers[1].shown, 0);
}

TEST_F(HudTest, MessageBoxKeepsItsTextsCutToTheBuffer) {
  // 200 characters are meant to be more than a line buffer holds, or the cut would not show.
  std::string longLine(200, 'x');
  HUD_MessageShow(0, 3, "INJURY", longLine.c_str(), nullptr, "line three");
  EXPECT_EQ(HUD_IsShown(HUD_MESSAGE_BOX), 1);
  EXPECT_EQ(g_Hud.message.kind, 3);
  EXPECT_STREQ(g_Hud.message.title, "INJURY");
  // One character fewer than the buffer, which leaves room for the terminating null.
  EXPECT_EQ(std::strlen(g_Hud.message.lines[0]), static_cast<size_t>(HUD_MESSAGE_CHARS - 1));
  // The null passed for the second line is kept as an empty string, and the third line stays in
  // its own place.
  EXPECT_STREQ(g_Hud.message.lines[1], "");
  EXPECT_STREQ(g_Hud.message.lines[2], "line three");
  HUD_MessageShow(1, 0, "other box", nullptr, nullptr, nullptr);  // only box 0 exists
  // The call for box 1 left the texts of box 0 alone.
  EXPECT_STREQ(g_Hud.message.title, "INJURY");
  HUD_MessageHide(0);
  EXPECT_EQ(HUD_IsShown(HUD_MESSAGE_BOX), 0);
}

TEST_F(HudTest, ClearMarkersHidesAllFour) {
  for (GroundMarker& m : g_GroundMarkers) m.shown = 1;
  HUD_ClearMarkers();
  for (const GroundMarker& m : g_GroundMarkers) EXPECT_EQ(m.shown, 0);
}

// An overlay module that records its calls with their arguments.
const HudOps kRecorder = {
    .CreateAll = [] { SeamCalls_Record("CreateAll"); },
    .UpdateAll = [] { SeamCalls_Record("UpdateAll"); },
    .UpdateMarkers = [] { SeamCalls_Record("UpdateMarkers"); },
    .ClearMarkers = [] { SeamCalls_Record("ClearMarkers"); },
    .CallTextShow = [](int n, float seconds) { SeamCalls_Record("CallTextShow", {double(n), seconds}); },
    // A null line is recorded as "null".
    .MessageShow =
        [](int box, int kind, const char* title, const char* line1, const char* line2, const char* line3) {
          // Only line2 is checked for null, so a test that reaches this entry has to pass real
          // text for the title, line1 and line3.
          SeamCalls_Record("MessageShow", {double(box), double(kind)},
                           {title, line1, line2 == nullptr ? "null" : line2, line3});
        },
    .MessageHide = [](int box) { SeamCalls_Record("MessageHide", {double(box)}); },
    .BatterCardShow = [] { SeamCalls_Record("BatterCardShow"); },
    .BatterCardHide = [] { SeamCalls_Record("BatterCardHide"); },
    .PitcherCardShow = [] { SeamCalls_Record("PitcherCardShow"); },
    .PitcherCardHide = [] { SeamCalls_Record("PitcherCardHide"); },
    .PlayerStatsShow = [] { SeamCalls_Record("PlayerStatsShow"); },
    .PlayerStatsHide = [] { SeamCalls_Record("PlayerStatsHide"); },
    .RunnersBoxHide = [] { SeamCalls_Record("RunnersBoxHide"); },
    .BatterBoxShow = [] { SeamCalls_Record("BatterBoxShow"); },
    .BatterBoxHide = [] { SeamCalls_Record("BatterBoxHide"); },
    .PitcherBoxShow = [] { SeamCalls_Record("PitcherBoxShow"); },
    .PitcherBoxHide = [] { SeamCalls_Record("PitcherBoxHide"); },
    // The record is written before the module hears of the call.
    .RadarShow = [] { SeamCalls_Record(HUD_IsShown(HUD_RADAR) ? "RadarShow" : "RadarShow before the record"); },
    .RadarHide = [] { SeamCalls_Record("RadarHide"); },
    .LineScoreShow = [] { SeamCalls_Record("LineScoreShow"); },
    .LineScoreHide = [] { SeamCalls_Record("LineScoreHide"); },
    .WindRadarShow = [] { SeamCalls_Record("WindRadarShow"); },
    .WindRadarHide = [] { SeamCalls_Record("WindRadarHide"); },
    .DueUpShow = [](int fade) { SeamCalls_Record("DueUpShow", {double(fade)}); },
    .DueUpHide = [] { SeamCalls_Record("DueUpHide"); },
    .DerbyBoardShow = [] { SeamCalls_Record("DerbyBoardShow"); },
    .DerbyBoardHide = [] { SeamCalls_Record("DerbyBoardHide"); },
    .DistanceBoxHide = [] { SeamCalls_Record("DistanceBoxHide"); },
    .PitcherBoxFill = [] { SeamCalls_Record("PitcherBoxFill"); },
    .ShowHomeRunDistance = [] { SeamCalls_Record("ShowHomeRunDistance"); },
    .RunnersBoxShow = [] { SeamCalls_Record("RunnersBoxShow"); },
    .BullpenShow = [] { SeamCalls_Record("BullpenShow"); },
    .BullpenHide = [] { SeamCalls_Record("BullpenHide"); },
};

// Adds a module to the HUD record. TearDown removes it before HUD_CreateAll, so the clean-up is
// not passed on to it, and ends with the base class, which puts the clock back.
class HudSeamTest : public HudTest {
 protected:
  void TearDown() override {
    HUD_Install(nullptr);
    HUD_CreateAll();
    HudTest::TearDown();
  }
  // As a member it is built before SetUp runs and destroyed after TearDown, so it spans the whole
  // test.
  SeamStateSaved seamStateSaved_;
};

// Runs each HUD call in four modes and asks two separate questions: did the module hear exactly
// this call, and did the game's own record change. The second answer must be the same in all four
// modes, since the record belongs to the game and not to the module.
TEST_F(HudSeamTest, EveryCallIsRecordedAndPassedOnOnlyInAShownGame) {
  struct Case {
    SeamCall heard;      // the module's call
    void (*call)();
    int overlay;         // the overlay the call switches, -1 none
    int shown;           // its record after the call
    bool (*recorded)();  // the rest of the record, null for nothing more
  };
  // Each row gives the expected call, how to make it and the record it must leave. UpdateMarkers
  // expects marker 2 still up, while ClearMarkers expects it down. The counters such as
  // lineScoreFills are expected at exactly 1, which needs HUD_CreateAll to have set them back to 0
  // before the call.
  const Case cases[] = {
      {{"CreateAll"}, HUD_CreateAll, HUD_RADAR, 0,
       [] { return g_Hud.callText.index == HUD_CALL_NONE && g_GroundMarkers[2].shown == 0; }},
      {{"UpdateAll"}, HUD_UpdateAll, -1, 0, [] { return g_Hud.callText.secondsLeft == 99.5f; }},
      {{"UpdateMarkers"}, HUD_UpdateMarkers, -1, 0, [] { return g_GroundMarkers[2].shown == 1; }},
      {{"ClearMarkers"}, HUD_ClearMarkers, -1, 0, [] { return g_GroundMarkers[2].shown == 0; }},
      {{"CallTextShow", {CALL_OUT, 1.5}}, [] { HUD_CallTextShow(CALL_OUT, 1.5f); }, -1, 0,
       [] { return g_Hud.callText.index == CALL_OUT && g_Hud.callText.secondsLeft == 1.5f; }},
      {{"CallTextShow", {HUD_CALL_NONE, 2}}, [] { HUD_CallTextShow(HUD_CALL_NONE, 2.0f); }, -1, 0,
       [] { return g_Hud.callText.index == HUD_CALL_NONE; }},
      {{"MessageShow", {0, 3}, {"INJURY", "a", "null", "c"}},
       [] { HUD_MessageShow(0, 3, "INJURY", "a", nullptr, "c"); }, HUD_MESSAGE_BOX, 1,
       [] { return g_Hud.message.kind == 3 && std::strcmp(g_Hud.message.title, "INJURY") == 0; }},
      {{"MessageHide", {0}}, [] { HUD_MessageHide(0); }, HUD_MESSAGE_BOX, 0, nullptr},
      {{"BatterCardShow"}, HUD_BatterCardShow, HUD_BATTER_CARD, 1, nullptr},
      {{"BatterCardHide"}, HUD_BatterCardHide, HUD_BATTER_CARD, 0, nullptr},
      {{"PitcherCardShow"}, HUD_PitcherCardShow, HUD_PITCHER_CARD, 1, nullptr},
      {{"PitcherCardHide"}, HUD_PitcherCardHide, HUD_PITCHER_CARD, 0, nullptr},
      {{"PlayerStatsShow"}, HUD_PlayerStatsShow, HUD_PLAYER_STATS, 1, nullptr},
      {{"PlayerStatsHide"}, HUD_PlayerStatsHide, HUD_PLAYER_STATS, 0, nullptr},
      {{"RunnersBoxHide"}, HUD_RunnersBoxHide, HUD_RUNNERS_BOX, 0, nullptr},
      {{"BatterBoxShow"}, HUD_BatterBoxShow, HUD_BATTER_BOX, 1, nullptr},
      {{"BatterBoxHide"}, HUD_BatterBoxHide, HUD_BATTER_BOX, 0, nullptr},
      {{"PitcherBoxShow"}, HUD_PitcherBoxShow, HUD_PITCHER_BOX, 1, nullptr},
      {{"PitcherBoxHide"}, HUD_PitcherBoxHide, HUD_PITCHER_BOX, 0, nullptr},
      {{"RadarShow"}, HUD_RadarShow, HUD_RADAR, 1, nullptr},
      {{"RadarHide"}, HUD_RadarHide, HUD_RADAR, 0, nullptr},
      {{"LineScoreShow"}, HUD_LineScoreShow, HUD_LINE_SCORE, 1, [] { return g_Hud.lineScoreFills == 1; }},
      {{"LineScoreHide"}, HUD_LineScoreHide, HUD_LINE_SCORE, 0, nullptr},
      {{"WindRadarShow"}, HUD_WindRadarShow, HUD_WIND_RADAR, 1, nullptr},
      {{"WindRadarHide"}, HUD_WindRadarHide, HUD_WIND_RADAR, 0, nullptr},
      {{"DueUpShow", {1}}, [] { HUD_DueUpShow(1); }, HUD_DUE_UP, 1, [] { return g_Hud.dueUpFade == 1; }},
      {{"DueUpHide"}, HUD_DueUpHide, HUD_DUE_UP, 0, nullptr},
      {{"DerbyBoardShow"}, HUD_DerbyBoardShow, HUD_DERBY_BOARD, 1, nullptr},
      {{"DerbyBoardHide"}, HUD_DerbyBoardHide, HUD_DERBY_BOARD, 0, nullptr},
      {{"DistanceBoxHide"}, HUD_DistanceBoxHide, HUD_DISTANCE_BOX, 0, nullptr},
      {{"PitcherBoxFill"}, HUD_PitcherBoxFill, -1, 0, [] { return g_Hud.pitcherBoxFills == 1; }},
      {{"ShowHomeRunDistance"}, HUD_ShowHomeRunDistance, HUD_DISTANCE_BOX, 1,
       [] { return g_Hud.homeRunDistanceShows == 1; }},
      {{"RunnersBoxShow"}, HUD_RunnersBoxShow, HUD_RUNNERS_BOX, 1, nullptr},
      {{"BullpenShow"}, HUD_BullpenShow, HUD_BULLPEN, 1, nullptr},
      {{"BullpenHide"}, HUD_BullpenHide, HUD_BULLPEN, 0, nullptr},
  };
  const HudOps none = {};
  struct Mode {
    const HudOps* ops;
    int headless;
    bool passedOn;
  };
  // Only the second mode, a filled table in a shown game, passes calls on. The others take away
  // one condition each: shown, filled entries, or the table itself.
  const Mode modes[] = {{&kRecorder, 1, false}, {&kRecorder, 0, true}, {&none, 0, false}, {nullptr, 0, false}};
  // One update takes the prepared 100 s to 99.5 s. These values are exact in binary floating
  // point, so the UpdateAll row can compare with ==.
  g_Clock.frameStep = 0.5f;
  for (const Mode& m : modes) {
    for (const Case& c : cases) {
      // A record with a call text, a marker and the overlay the other way.
      HUD_Install(nullptr);
      HUD_CreateAll();
      g_Hud.callText = HudCallText{CALL_BALL, 100.0f};
      g_GroundMarkers[2].shown = 1;
      // The overlay starts in the opposite state to the one expected, so a call that does nothing
      // fails: RadarShow, with shown 1, starts from 0.
      if (c.overlay >= 0) g_Hud.visible[c.overlay] = c.shown ? 0 : 1;
      HUD_Install(m.ops);
      g_Flow.headless = m.headless;
      // Cleared last, right before the call, so nothing from the preparation can be counted as
      // heard.
      SeamCalls().clear();

      c.call();

      std::string where = c.heard.name + (m.headless ? " headless" : " shown");
      if (m.passedOn) {
        // Compares the whole list, so a call passed on twice or with other arguments fails as
        // well.
        EXPECT_EQ(SeamCalls(), std::vector<SeamCall>{c.heard}) << where;
      } else {
        EXPECT_TRUE(SeamCalls().empty()) << where;
      }
      // Rows with overlay -1 switch no overlay and rely on their recorded check alone.
      if (c.overlay >= 0) {
        EXPECT_EQ(HUD_IsShown(c.overlay), c.shown) << where;
      }
      if (c.recorded != nullptr) {
        EXPECT_TRUE(c.recorded()) << where;
      }
    }
  }
}

// The module is installed and the game shown, yet nothing may be heard: boxes 1 and 2 are dropped
// before they reach the module, and the two queries are answered from the game's own data.
TEST_F(HudSeamTest, QueriesAndAMissingBoxStayWithTheGame) {
  HUD_Install(&kRecorder);
  g_Flow.headless = 0;
  HUD_MessageShow(1, 0, "other box", nullptr, nullptr, nullptr);
  HUD_MessageHide(2);
  // Box 1 was asked for above, and the visible word of the one real box must not have gone up for
  // it.
  EXPECT_EQ(HUD_IsShown(HUD_MESSAGE_BOX), 0);
  EXPECT_STREQ(HUD_CallTextString(CALL_BALK), "BALK");
  EXPECT_TRUE(SeamCalls().empty());
}

}  // namespace
