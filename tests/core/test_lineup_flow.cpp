/*
 * Checks how Flow_AnnounceSubstitutions turns differences between the line-ups and the last
 * snapshot into game events, box score notes, notices and a substitution order, and how
 * Flow_ApplyLineupMessage edits the remote side. The announcing tests change g_Game after SetUp
 * has taken its snapshot, announce, then read g_Conditions, g_Notices, g_Flow and the game log.
 * All of these are globals, so SetUp and TearDown reset state around a test. The test that
 * announces several times takes a new snapshot in between, which makes the earlier change part of
 * the baseline.
 */
#include "core/game_reset.h"
#include "core/lineup_flow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ai/runner.h"
#include "core/flow.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/tuning.h"
#include "league/game_log.h"
#include "league/player.h"
#include "league/team_game.h"

namespace {

// Two clubs of 25 with nine in each line-up; the visitors (team 1) bat, a
// runner stands on second. Team 0 is played by a human on this machine.
class LineupFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // g_Game is dereferenced below, so a failed allocation has to end the set-up here.
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    std::memset(&g_Conditions, 0, sizeof(g_Conditions));
    GameState* g = g_Game;
    for (int side = 0; side < 2; ++side) {
      TeamGame& t = g->teams[side];
      t.teamIndex = side + 3;
      for (int r = 0; r < TEAM_ROSTER; ++r) {
        PlayerRecord& p = t.roster[r];
        // Ids are 100 x (side + 1) + r: team 1 starts at 200, so its roster entry 19 has id 219.
        // The peer message test picks players by these numbers.
        p.playerId = static_cast<int16_t>(100 * (side + 1) + r);
        std::snprintf(p.firstName, sizeof p.firstName, "F%d", r);
        std::snprintf(p.lastName, sizeof p.lastName, "L%d_%d", side, r);
        // Whole-number keys leave room between two starters for a substitute, whose key is the old
        // one plus 0.01.
        p.battingOrderKey = static_cast<float>(r);
      }
      for (int i = 0; i < 9; ++i) {
        t.lineup[i].player = &t.roster[i];
        t.lineup[i].position = i + 1;
      }
      t.currentPitcher = &t.roster[0];
      g_Tuning[side].autosub = 0;
    }
    g->teams[0].humanControl = 1;
    g->battingSide = 1;
    g->battingTeam = &g->teams[1];
    g->fieldingTeam = &g->teams[0];
    // Slot 4 is at bat and the runner on second comes from slot 2, so changing slot 4 makes a
    // pinch hitter and changing slot 2 a pinch runner.
    g->teams[1].battingSlot = 4;
    g->runnerOn2 = &g->teams[1].roster[2];
    Notice_Reset();
    GameLog_Init(g);
    // Taken after line-ups, pitcher and runner are in place, so that only what a test changes
    // later differs from it.
    Flow_SnapshotLineups(g);
  }
  void TearDown() override {
    GameLog_Discard();
    Notice_Reset();
    Game_FreeRecord();
    GameReset_All();
  }

  // Returns the number of logged events of this kind. The latest match goes to last, which is left
  // untouched when there is none, so callers start it at nullptr.
  static int CountEvents(int kind, const GameEvent** last = nullptr) {
    int count = 0, n = 0;
    GameLog_GetCount(&count);
    for (int i = 0; i < count; ++i) {
      const GameEvent* e = nullptr;
      if (GameLog_GetEventPtr(i, &e) == 0 && e != nullptr && e->kind == kind) {
        ++n;
        if (last != nullptr) *last = e;
      }
    }
    return n;
  }
  static int PendingNotices() {
    int n = 0;
    for (const Notice& e : g_Notices.entries) n += e.time > 0.0f;
    return n;
  }
  static std::string NoteOf(int team, int rosterIndex) { return g_Conditions.positionNotes[team][rosterIndex]; }
};

TEST_F(LineupFlowTest, PinchRunnerReplacesTheRunnerOnSecond) {
  GameState* g = g_Game;
  PlayerRecord* old = &g->teams[1].roster[2];
  PlayerRecord* fresh = &g->teams[1].roster[15];
  // Only the line-up slot changes here; runnerOn2 still points at the old player, and the
  // announcement has to move it.
  g->teams[1].lineup[2].player = fresh;
  Flow_AnnounceSubstitutions(g);
  EXPECT_EQ(g->runnerOn2, fresh);
  const GameEvent* e = nullptr;
  ASSERT_EQ(CountEvents(33, &e), 1);
  EXPECT_EQ(e->playerA, fresh->playerId);
  EXPECT_EQ(e->playerB, old->playerId);
  EXPECT_NE(NoteOf(1, 15).find("pr"), std::string::npos);
  // The computer's side: a notice for five seconds, "pinch running for".
  ASSERT_EQ(PendingNotices(), 2);  // "is replacing" and "pinch running for"
  bool found = false;
  // The notice is found by its second line, so the test does not depend on which entry it landed
  // in.
  for (const Notice& n : g_Notices.entries)
    if (n.time > 0.0f && std::strcmp(n.line2, "pinch running for") == 0) {
      found = true;
      EXPECT_FLOAT_EQ(n.time, 5.0f);
      EXPECT_STREQ(n.line3, "F2 L1_2");
    }
  EXPECT_TRUE(found);
  // The old runner's key is 2, so the substitute gets 2.01 and sorts directly behind him, ahead of
  // key 3.
  EXPECT_NEAR(fresh->battingOrderKey, old->battingOrderKey + 0.01f, 1e-6f);
  EXPECT_EQ(fresh->substitutionOrder, 1);
}

TEST_F(LineupFlowTest, HumanChangesMadeHereShowNoNoticeComputerChangesDo) {
  GameState* g = g_Game;
  // The human fielding side brings in a new left fielder: notes and events,
  // no notice.
  g->teams[0].lineup[6].player = &g->teams[0].roster[20];
  Flow_AnnounceSubstitutions(g);
  EXPECT_EQ(CountEvents(35), 1);
  // Slot 6 was set up with position 7, and the new man takes over that position along with the
  // slot.
  EXPECT_NE(NoteOf(0, 20).find(Game_PositionAbbrev(7)), std::string::npos);
  EXPECT_EQ(PendingNotices(), 0);
  // With autosub the computer made it for him: the notice shows.
  Flow_SnapshotLineups(g);
  g_Tuning[0].autosub = 1;
  g->teams[0].lineup[6].player = &g->teams[0].roster[21];
  Flow_AnnounceSubstitutions(g);
  EXPECT_EQ(PendingNotices(), 1);
  // A pinch hitter for the computer's current batter.
  Flow_SnapshotLineups(g);
  g->teams[1].lineup[4].player = &g->teams[1].roster[18];
  Flow_AnnounceSubstitutions(g);
  EXPECT_EQ(CountEvents(32), 1);
  EXPECT_NE(NoteOf(1, 18).find("ph"), std::string::npos);
  EXPECT_EQ(g_Flow.lineupChanged, 1);
}

TEST_F(LineupFlowTest, ASimulatedGameOnlyWritesTheBoxScoreNotes) {
  GameState* g = g_Game;
  g->simulatedGame = 1;
  PlayerRecord* old = g->runnerOn2;
  g->teams[1].lineup[2].player = &g->teams[1].roster[15];
  g->teams[0].currentPitcher = &g->teams[0].roster[12];
  Flow_AnnounceSubstitutions(g);
  EXPECT_NE(NoteOf(1, 15).find("pr"), std::string::npos);
  // The base still holds the old runner although his line-up slot has changed: a simulated game
  // gets the note but no move on the field.
  EXPECT_EQ(g->runnerOn2, old);
  EXPECT_EQ(CountEvents(33) + CountEvents(34), 0);
  EXPECT_EQ(PendingNotices(), 0);
  EXPECT_EQ(g->teams[0].roster[12].substitutionOrder, 1) << "the order is still kept";
}

TEST_F(LineupFlowTest, NewPitcherAndPositionChange) {
  GameState* g = g_Game;
  g->teams[0].currentPitcher = &g->teams[0].roster[12];
  // The player in slot 3 stays and only his position goes from 4 to 10, so this is a position
  // change (event 36) and the note belongs to roster entry 3.
  g->teams[0].lineup[3].position = 10;
  Flow_AnnounceSubstitutions(g);
  EXPECT_EQ(CountEvents(34), 1);
  EXPECT_EQ(CountEvents(36), 1);
  EXPECT_EQ(g_Flow.lineupChanged, 1);
  EXPECT_NE(NoteOf(0, 3).find(Game_PositionAbbrev(10)), std::string::npos);
}

TEST_F(LineupFlowTest, PeerLineupMessagesApplyToTheRemoteSide) {
  GameState* g = g_Game;
  // The messages carry a field and a value but no team, so the side marked remote is the one they
  // change.
  g->teams[1].remoteSide = 1;
  TeamGame& t = g->teams[1];
  struct Case {
    int field, value;
  } cases[] = {{3, 219}, {13, 9}, {21, 222}, {22, -1}, {5, 9999}, {13, 77}, {99, 1}, {-4, 1}};
  // Field 3 sets the player of lineup[2], field 13 its position, and 21 and 22 the two warm-up
  // slots. Value 77 is no position, and 99 and -4 are no fields.
  for (const Case& c : cases) Flow_ApplyLineupMessage(c.field, c.value);
  EXPECT_EQ(t.lineup[2].player, &t.roster[19]);
  EXPECT_EQ(t.lineup[2].position, 9) << "a bad position code is ignored";
  EXPECT_EQ(t.warmUpSlots[0], &t.roster[22]);
  EXPECT_EQ(t.warmUpSlots[1], nullptr);
  EXPECT_EQ(t.lineup[4].player, &t.roster[4]) << "an unknown player id changes nothing";
  Flow_ApplyLineupMessage(20, 0);
  // Id 0 belongs to nobody on the roster and empties the pitcher, whereas the unknown id 9999 left
  // the line-up slot as it was.
  EXPECT_EQ(t.currentPitcher, nullptr);
}

}  // namespace
