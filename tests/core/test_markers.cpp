/*
 * Tests three kinds of marker that share g_Markers: the trail of ball marks, the landing spot and
 * the strike zone outline. The trail tests log play events at chosen replay frames, let
 * Marker_ResetTrail take the start and end from the log, then step the frame and update, which
 * adds marks or takes them back. The landing tests combine the player's switch with a hold, and
 * the zone tests point g_Game at a record of their own. Marker_ForgetObjects keeps the switches,
 * so the fixtures clear those by hand.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_state.h"
#include "core/markers.h"
#include "core/play_events.h"
#include "engine/api/replay.h"

namespace {

// The replay's frame counter stands in for playback; the play log is built
// with the events the trail keys on.
class MarkerTrailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker_ForgetObjects();
    // Made-up handles fill the slots with no scene loaded. They are set after Marker_ForgetObjects
    // so that it cannot wipe them.
    for (int i = 0; i < MARKER_TRAIL_COUNT; ++i) g_Markers.trail[i] = 700 + i;
    Event_Reset();
  }
  void TearDown() override {
    Event_Reset();
    Replay_SetFrame(0);
    Marker_ForgetObjects();
  }
  // An event takes its frame from the replay counter, so the counter is set before logging. The
  // point itself plays no part in these tests.
  static void LogAt(int frame, int type) {
    Replay_SetFrame(frame);
    Vec3 p = {0.0f, 0.0f, 0.0f};
    Event_LogPoint(type, &p);
  }
  // Updates once however far the frame moves, which is why a jump ahead adds a single mark.
  static void PlayTo(int frame) {
    Replay_SetFrame(frame);
    Marker_UpdateTrail();
  }
  // Counts the marks themselves, as a check on g_Markers.shownCount, which is kept separately.
  static int ShownMarks() {
    int n = 0;
    for (const MarkerTrailMark& m : g_Markers.marks) n += m.shown;
    return n;
  }
};

TEST_F(MarkerTrailTest, ResetFindsStartAndTheFirstLaterEnd) {
  LogAt(3, PLAY_EVENT_PITCH_PAST);  // an end before the start does not count
  LogAt(10, PLAY_EVENT_PITCH_RELEASE);
  LogAt(12, PLAY_EVENT_FLY_CAUGHT);
  LogAt(25, PLAY_EVENT_CONTACT);
  LogAt(30, PLAY_EVENT_PITCH_PAST);
  Marker_ResetTrail();
  EXPECT_EQ(g_Markers.trailStart, 10);
  // The catch at 12 comes after the start but is not an end. Of contact at 25 and the passed pitch
  // at 30, the earlier one wins.
  EXPECT_EQ(g_Markers.trailEnd, 25);
  EXPECT_EQ(g_Markers.trailActive, 1);
  EXPECT_EQ(g_Markers.lastMarked, -1);
  EXPECT_EQ(g_Markers.currentFrame, -1);

  Event_Reset();
  LogAt(4, PLAY_EVENT_PITCH_RELEASE);
  Marker_ResetTrail();
  EXPECT_EQ(g_Markers.trailStart, 4);
  // A start with no end after it leaves -1, as does an empty log for both; nothing remains from
  // the reset before.
  EXPECT_EQ(g_Markers.trailEnd, -1);
  Event_Reset();
  Marker_ResetTrail();
  EXPECT_EQ(g_Markers.trailStart, -1);
  EXPECT_EQ(g_Markers.trailEnd, -1);
}

TEST_F(MarkerTrailTest, ForwardMarksOneFramePerMarkerAtMostThirtyAndRewindTakesThemBack) {
  LogAt(5, PLAY_EVENT_PITCH_RELEASE);
  LogAt(100, PLAY_EVENT_PITCH_PAST);
  Marker_ResetTrail();
  PlayTo(4);  // before the start: nothing
  EXPECT_EQ(g_Markers.shownCount, 0);
  EXPECT_EQ(g_Markers.currentFrame, 4);
  // Forty updates for thirty markers: frames 5 to 34 use them up, and 35 to 44 find none left and
  // do not move lastMarked.
  for (int f = 5; f < 45; ++f) PlayTo(f);
  EXPECT_EQ(g_Markers.shownCount, MARKER_TRAIL_COUNT);
  EXPECT_EQ(g_Markers.lastMarked, 34);  // the 30th marker went at frame 34
  EXPECT_EQ(ShownMarks(), MARKER_TRAIL_COUNT);

  // Back by three frames from the last one marked: the last three go.
  PlayTo(31);
  // The count goes back from lastMarked, not from the frame last played: 34 - 31 = 3 markers go
  // and 30 - 3 = 27 stay, although playback had reached 44.
  EXPECT_EQ(g_Markers.shownCount, 27);
  EXPECT_EQ(g_Markers.lastMarked, 31);
  EXPECT_EQ(ShownMarks(), 27);
  // Forward again marks on from there.
  PlayTo(32);
  EXPECT_EQ(g_Markers.shownCount, 28);

  // Back to the start frame leaves its own marker; before the start the
  // trail is left as it is.
  PlayTo(5);
  // 28 markers less 32 - 5 = 27 leaves one, the marker of the start frame.
  EXPECT_EQ(g_Markers.shownCount, 1);
  PlayTo(2);
  EXPECT_EQ(g_Markers.shownCount, 1);
}

TEST_F(MarkerTrailTest, RewindWithFewerMarkersThanFramesStopsAtNone) {
  LogAt(0, PLAY_EVENT_PITCH_RELEASE);
  LogAt(100, PLAY_EVENT_PITCH_PAST);
  Marker_ResetTrail();
  PlayTo(1);
  PlayTo(50);  // a jump ahead marks once
  EXPECT_EQ(g_Markers.shownCount, 2);
  PlayTo(40);
  // Going from 50 back to 40 asks for ten markers when only two are shown, so the count stops at 0
  // instead of turning negative. lastMarked moves to 40 all the same.
  EXPECT_EQ(g_Markers.shownCount, 0);
  EXPECT_EQ(g_Markers.lastMarked, 40);
}

TEST_F(MarkerTrailTest, NothingPastTheEndAndNothingOnceHidden) {
  LogAt(5, PLAY_EVENT_PITCH_RELEASE);
  LogAt(8, PLAY_EVENT_CONTACT);
  Marker_ResetTrail();
  for (int f = 5; f <= 20; ++f) PlayTo(f);
  EXPECT_EQ(g_Markers.shownCount, 4);  // frames 5 to 8
  EXPECT_EQ(g_Markers.lastMarked, 8);
  Marker_HideTrail();
  EXPECT_EQ(g_Markers.trailActive, 0);
  EXPECT_EQ(ShownMarks(), 0);
  PlayTo(6);
  // While active, the trail followed the frame to 20, well past its end at 8. Once hidden it
  // ignores the update, so 6 is not taken over.
  EXPECT_EQ(g_Markers.currentFrame, 20);  // an inactive trail follows no frame
}

TEST_F(MarkerTrailTest, MarkersTakeTheBallOfTheFrame) {
  LogAt(0, PLAY_EVENT_PITCH_RELEASE);
  LogAt(10, PLAY_EVENT_PITCH_PAST);
  Marker_ResetTrail();
  PlayTo(1);
  Vec3 ball, forward, up;
  // Read with the replay still at frame 1, where the mark was placed, so the values can be
  // compared exactly.
  Replay_GetBallPosition(&ball);
  Replay_GetBallOrientation(&forward, &up);
  const MarkerTrailMark& m = g_Markers.marks[0];
  EXPECT_EQ(m.pos.x, ball.x);
  EXPECT_EQ(m.pos.y, ball.y);
  EXPECT_EQ(m.forward.y, forward.y);
  EXPECT_EQ(m.up.z, up.z);
}

// ---------------------------------------------------------------------------
// Landing spot.

class MarkerLandingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker_ForgetObjects();
    // Cleared directly, because Marker_ForgetObjects leaves the player's switch as it is.
    g_Markers.landingSwitch = 0;
    Marker_SetLandingHold(0);
  }
  void TearDown() override {
    g_Markers.landingSwitch = 0;
    Marker_SetLandingHold(0);
    Marker_ForgetObjects();
  }
};

TEST_F(MarkerLandingTest, SwitchAndHoldDecideWhetherTheMarkersStay) {
  // The replay shows them and hides them at its end.
  Marker_SetLandingHold(1);
  Marker_ShowLanding();
  // Shown by the hold alone, with the switch off; once the hold is released, Marker_HideLanding
  // can take the markers away.
  EXPECT_EQ(g_Markers.landingShown, 1);
  Marker_SetLandingHold(0);
  Marker_HideLanding();
  EXPECT_EQ(g_Markers.landingShown, 0);

  // With the switch on the end of a replay leaves them shown.
  Marker_ToggleLanding();
  EXPECT_EQ(g_Markers.landingSwitch, 1);
  EXPECT_EQ(g_Markers.landingShown, 1);
  Marker_SetLandingHold(1);
  Marker_ShowLanding();
  Marker_SetLandingHold(0);
  Marker_HideLanding();
  EXPECT_EQ(g_Markers.landingShown, 1);

  // Switching off while a camera script holds them keeps them.
  Marker_SetLandingHold(1);
  Marker_ToggleLanding();
  EXPECT_EQ(g_Markers.landingSwitch, 0);
  // The switch is now off but the hold keeps the markers up. Releasing the hold does not hide them
  // by itself; the two toggles below, on and off again, do.
  EXPECT_EQ(g_Markers.landingShown, 1);
  Marker_SetLandingHold(0);
  Marker_ToggleLanding();
  Marker_ToggleLanding();
  EXPECT_EQ(g_Markers.landingShown, 0);
}

TEST_F(MarkerLandingTest, ForgettingTheSceneKeepsThePlayersSwitches) {
  Marker_ToggleLanding();
  Marker_ToggleStrikeZone();
  // Any value other than ENGINE_HANDLE_NONE would do, so that the reset shows.
  g_Markers.landing[2] = 42;
  Marker_ForgetObjects();
  EXPECT_EQ(g_Markers.landingSwitch, 1);
  EXPECT_EQ(g_Markers.zoneSwitch, 1);
  EXPECT_EQ(g_Markers.landing[2], ENGINE_HANDLE_NONE);
  EXPECT_EQ(g_Markers.landingShown, 0);
  // This fixture's TearDown clears only the landing switch, so the zone switch has to be put back
  // here.
  g_Markers.zoneSwitch = 0;
}

// ---------------------------------------------------------------------------
// Strike zone.

class MarkerZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_Game;
    // The record is static and shared by the tests of this fixture, so what an earlier test wrote
    // must be cleared first.
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    game_.battingTeam = &game_.teams[1];
    game_.fieldingTeam = &game_.teams[0];
    game_.teams[1].lineup[2].player = &game_.teams[1].roster[2];
    game_.teams[1].battingSlot = 2;
    game_.teams[0].currentPitcher = &game_.teams[0].roster[0];
    Marker_ForgetObjects();
    g_Markers.zoneSwitch = 0;
    Marker_SetZoneShape(0.0f, 0.0f, 0.0f);
  }
  void TearDown() override {
    g_Markers.zoneSwitch = 0;
    Marker_SetZoneShape(0.0f, 0.0f, 0.0f);
    Marker_ForgetObjects();
    // Puts the previous record back, also after the test that sets g_Game to null.
    g_Game = saved_;
  }
  // Fixed to roster entry 2, the batter of SetUp; it does not follow battingSlot when a test
  // changes it.
  PlayerRecord& Batter() { return game_.teams[1].roster[2]; }
  PlayerRecord& Pitcher() { return game_.teams[0].roster[0]; }

  GameState* saved_ = nullptr;
  static GameState game_;
};
GameState MarkerZoneTest::game_;

TEST_F(MarkerZoneTest, WithoutVariationTheOutlineIsTheTemplate) {
  Marker_ComputeStrikeZone();
  for (int i = 0; i < MARKER_ZONE_POINTS; ++i) {
    EXPECT_EQ(g_Markers.zonePoints[i].x, g_StrikeZoneTemplate[i].x) << i;
    EXPECT_EQ(g_Markers.zonePoints[i].y, g_StrikeZoneTemplate[i].y) << i;
    EXPECT_EQ(g_Markers.zonePoints[i].z, g_StrikeZoneTemplate[i].z) << i;
  }
  // From 2 ft to 4 ft above the pentagon (0.5, 1.5), (0, 1), (0, 0), (1, 0), (1.5, 0.5).
  EXPECT_EQ(g_StrikeZoneTemplate[0].y, 4.0f);
  // Within a face, points 0 and 1 are at the top and 2 and 3 at the bottom. With faces counted
  // from 1 the index is (face - 1) x 4 + point, so face 3, point 1 is index 9.
  EXPECT_EQ(g_StrikeZoneTemplate[2].y, 2.0f);
  EXPECT_EQ(g_StrikeZoneTemplate[13].x, 1.5f);
}

TEST_F(MarkerZoneTest, AllowanceGrowsTheOutlineAwayFromItsCentre) {
  Marker_SetZoneShape(1.0f, 0.0f, 0.0f);
  Marker_ComputeStrikeZone();
  const float a = 0.35355f;
  // Face 3, point 1: (1, 4, 0) -> (1 + a, 4 + a, 0 - a); point 3: (0, 2, 0).
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[9].x, 1.0f + a);
  // Heights move apart as well: the top edge goes from 4 to 4.35355 and the bottom edge from 2 to
  // 1.64645.
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[9].y, 4.0f + a);
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[9].z, -a);
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[11].x, -a);
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[11].y, 2.0f - a);
  // Face 1, point 0: (0.5, 4, 1.5) -> (0.5 - a, 4 + a, 1.5 + a).
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[0].x, 0.5f - a);
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[0].z, 1.5f + a);
}

TEST_F(MarkerZoneTest, JitterShiftsByTheBattersSide) {
  // b = s x 0.35355 x jitterX with s -1 for a right-handed batter; c = 0.5 x jitterY.
  const struct { int bats, pitcherThrows; float s; } cases[] = {
      {1, 1, -1.0f}, {0, 1, 1.0f}, {2, 0, -1.0f}, {2, 1, 1.0f}};
  Marker_SetZoneShape(0.0f, 2.0f, 0.4f);
  // For bats 2 the pitcher decides the side: throws 0 gives -1, as for a right-handed batter, and
  // throws 1 gives +1.
  for (const auto& c : cases) {
    Batter().bats = static_cast<uint8_t>(c.bats);
    Pitcher().throws = static_cast<uint8_t>(c.pitcherThrows);
    Marker_ComputeStrikeZone();
    // With jitterX 2, b is -0.7071 or +0.7071, so x goes from 1 to 0.2929 or 1.7071 while z moves
    // by the same amount the other way. The height is 4 + 0.5 x 0.4 = 4.2 on both sides.
    float b = c.s * 0.35355f * 2.0f;
    EXPECT_FLOAT_EQ(g_Markers.zonePoints[9].x, 1.0f + b) << c.bats << c.pitcherThrows;
    EXPECT_FLOAT_EQ(g_Markers.zonePoints[9].z, 0.0f - b) << c.bats << c.pitcherThrows;
    EXPECT_FLOAT_EQ(g_Markers.zonePoints[9].y, 4.2f) << c.bats << c.pitcherThrows;
  }
}

TEST_F(MarkerZoneTest, SwitchingOffAndOnRecomputesForTheNewBatter) {
  Marker_SetZoneShape(0.0f, 1.0f, 0.0f);
  Batter().bats = 1;
  Marker_ToggleStrikeZone();
  EXPECT_EQ(g_Markers.zoneSwitch, 1);
  EXPECT_EQ(g_Markers.zoneShown, 1);
  float right = g_Markers.zonePoints[0].x;

  // A new batter, left-handed: the outline stays until it is switched again.
  game_.teams[1].lineup[3].player = &game_.teams[1].roster[3];
  game_.teams[1].roster[3].bats = 0;
  game_.teams[1].battingSlot = 3;
  // Changing the batter alone recomputes nothing, so the outline still has the right-handed x of
  // 0.14645. Switching off and on again gives 0.85355 for the left-handed one.
  EXPECT_EQ(g_Markers.zonePoints[0].x, right);
  Marker_ToggleStrikeZone();
  EXPECT_EQ(g_Markers.zoneShown, 0);
  Marker_ToggleStrikeZone();
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[0].x, 0.5f + 0.35355f);
  EXPECT_FLOAT_EQ(right, 0.5f - 0.35355f);
}

TEST_F(MarkerZoneTest, NoBatterOrNoGameCountsAsTheLeftSide) {
  Marker_SetZoneShape(0.0f, 1.0f, 0.0f);
  // battingSlot still points at slot 2, which is now empty. The sign is then +1, the same as for a
  // left-handed batter: 0.5 + 0.35355.
  game_.teams[1].lineup[2].player = nullptr;
  Marker_ComputeStrikeZone();
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[0].x, 0.5f + 0.35355f);
  g_Game = nullptr;
  Marker_ComputeStrikeZone();
  EXPECT_FLOAT_EQ(g_Markers.zonePoints[0].x, 0.5f + 0.35355f);
}

}  // namespace
