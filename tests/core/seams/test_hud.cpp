#include "hud/api/hud.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_clock.h"

namespace {

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override { HUD_CreateAll(); }
  void TearDown() override { g_Clock = GameClock{}; }
};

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
  EXPECT_STREQ(HUD_CallTextString(CALL_OUT), "OUT");
  EXPECT_STREQ(HUD_CallTextString(CALL_REMOTE_LINEUP_CHANGE), "REMOTE LINEUP CHANGE");
  EXPECT_EQ(HUD_CallTextString(-1), nullptr);
  EXPECT_EQ(HUD_CallTextString(HUD_CALL_TEXTS), nullptr);
}

TEST_F(HudTest, CallTextShowsForItsTimeThenClears) {
  g_Clock.frameStep = 0.05f;
  HUD_CallTextShow(CALL_OUT, 1.25f);
  int steps = 0;
  while (g_Hud.callText.index == CALL_OUT && steps < 1000) {
    HUD_UpdateAll();
    steps++;
  }
  EXPECT_EQ(g_Hud.callText.index, HUD_CALL_NONE);
  EXPECT_NEAR(steps, 25, 1);

  // -1 and numbers outside the table clear a text being shown.
  for (int clear : {-1, static_cast<int>(HUD_CALL_TEXTS), 500}) {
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
    for (int o = 0; o < HUD_OVERLAY_COUNT; o++) g_Hud.visible[o] = (o == s.overlay) ? 0 : 1;
    if (s.show != nullptr) {
      s.show();
      EXPECT_EQ(HUD_IsShown(s.overlay), 1) << s.overlay;
    }
    s.hide();
    for (int o = 0; o < HUD_OVERLAY_COUNT; o++) {
      EXPECT_EQ(HUD_IsShown(o), o == s.overlay ? 0 : 1) << "switch " << s.overlay << " overlay " << o;
    }
  }
  EXPECT_EQ(HUD_IsShown(-1), 0);
  EXPECT_EQ(HUD_IsShown(HUD_OVERLAY_COUNT), 0);
}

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
  std::string longLine(200, 'x');
  HUD_MessageShow(0, 3, "INJURY", longLine.c_str(), nullptr, "line three");
  EXPECT_EQ(HUD_IsShown(HUD_MESSAGE_BOX), 1);
  EXPECT_EQ(g_Hud.message.kind, 3);
  EXPECT_STREQ(g_Hud.message.title, "INJURY");
  EXPECT_EQ(std::strlen(g_Hud.message.lines[0]), static_cast<size_t>(HUD_MESSAGE_CHARS - 1));
  EXPECT_STREQ(g_Hud.message.lines[1], "");
  EXPECT_STREQ(g_Hud.message.lines[2], "line three");
  HUD_MessageShow(1, 0, "other box", nullptr, nullptr, nullptr);  // only box 0 exists
  EXPECT_STREQ(g_Hud.message.title, "INJURY");
  HUD_MessageHide(0);
  EXPECT_EQ(HUD_IsShown(HUD_MESSAGE_BOX), 0);
}

TEST_F(HudTest, ClearMarkersHidesAllFour) {
  for (GroundMarker& m : g_GroundMarkers) m.shown = 1;
  HUD_ClearMarkers();
  for (const GroundMarker& m : g_GroundMarkers) EXPECT_EQ(m.shown, 0);
}

}  // namespace
