/*
 * Checks the season-mode roster operations: taking a player out of rotations and line-ups,
 * swapping two players, and moving one to an inactive list. The fixture works on the global
 * g_SeasonMode, which it frees and refills with empty entries before a test and frees again
 * afterwards. Tests put players in with Add, call an operation, then read the records, slots,
 * line-ups and rotations back. Message boxes go to CaptureBox, so their text lands in boxes_ where
 * a test can compare it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/capi.h"
#include "league/club_names.h"
#include "league/player_tree.h"
#include "league/roster_ops.h"
#include "league/season.h"
#include "platform/msgbox.h"

namespace {

// user is the address of the vector given to MsgBox_SetPresenter. The text is copied into a
// string, so it outlives the buffer the operation built it in.
int CaptureBox(const char* text, const char*, int, void* user) {
  static_cast<std::vector<std::string>*>(user)->push_back(text);
  return MSGBOX_ANSWER_OK;
}

void FillRotation(int32_t* rotation, std::vector<int> ids) {
  // Short lists are padded with -1, the empty mark: {7, 9, 4} becomes 7, 9, 4, -1, -1. Ids past
  // ROSTER_ROTATION_SIZE are dropped.
  for (int i = 0; i < ROSTER_ROTATION_SIZE; i++) rotation[i] = i < static_cast<int>(ids.size()) ? ids[i] : -1;
}

std::vector<int> Rotation(const int32_t* rotation) { return std::vector<int>(rotation, rotation + ROSTER_ROTATION_SIZE); }

// The operations always work on the season-mode instance: each test gets it
// cleared, with every line-up entry and rotation empty.
class RosterOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // Reset leaves zeros, and 0 can be a real player id (the full-club test adds one), so empty
    // entries have to be set to -1 by hand.
    for (auto& team : g_SeasonMode.teams) {
      for (auto& lineup : team.lineups)
        for (auto& e : lineup) e = {-1, 0};
      for (auto& lineup : team.minorLineups)
        for (auto& e : lineup) e = {-1, 0};
      FillRotation(team.rotation, {});
      for (auto& r : team.minorRotations) FillRotation(r, {});
    }
    MsgBox_SetPresenter(&CaptureBox, &boxes_);
  }
  void TearDown() override {
    // The presenter holds the address of boxes_, which dies with the fixture, so it is taken away
    // here.
    MsgBox_SetPresenter(nullptr, nullptr);
    Reset();
  }
  static void Reset() {
    // Season_Free needs the pointers that the memset wipes, so it has to run first.
    Season_Free(&g_SeasonMode);
    std::memset(&g_SeasonMode, 0, sizeof g_SeasonMode);
  }

  // A player in the given slot of the club.
  PlayerRecord* Add(int id, int club, int slot, int level, int position, const char* first, const char* last) {
    void* block = nullptr;
    EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    std::memset(p, 0, sizeof *p);
    p->playerId = static_cast<int16_t>(id);
    p->teamIndex = static_cast<int8_t>(club);
    p->level = static_cast<int8_t>(level);
    p->position = static_cast<int8_t>(position);
    p->role = ROLE_STARTER;
    std::snprintf(p->firstName, sizeof p->firstName, "%s", first);
    std::snprintf(p->lastName, sizeof p->lastName, "%s", last);
    EXPECT_EQ(CAPI_RESULT_OK, Season_AddPlayer(&g_SeasonMode, p));
    // The slot is a second reference to the record, beside the one Season_AddPlayer made. It
    // replaces whatever the slot held before.
    g_SeasonMode.teams[club].slots[slot] = p;
    return p;
  }

  std::vector<std::string> boxes_;
};

TEST(RosterRotation, RemovalClosesTheGap) {
  struct Case {
    std::vector<int> before;
    int id;
    std::vector<int> after;
  } cases[] = {
      {{7, 9, 4, -1, -1}, 9, {7, 4, -1, -1, -1}},
      {{7, 9, 4, -1, -1}, 5, {7, 9, 4, -1, -1}},   // not there
      {{1, 2, 3, 4, 5}, 5, {1, 2, 3, 4, -1}},      // fifth of a full rotation
      {{1, 2, 3, 4, 5}, 1, {2, 3, 4, 5, -1}},
      {{3, 3, -1, -1, -1}, 3, {3, -1, -1, -1, -1}},  // only the first
      {{-1, -1, -1, -1, -1}, 3, {-1, -1, -1, -1, -1}},
      // An id behind a gap must not cost the starter in front of the gap.
      {{7, -1, 9, -1, -1}, 9, {7, -1, -1, -1, -1}},
      {{7, 9, -1, -1, -1}, -1, {7, 9, -1, -1, -1}},
  };
  // In the first row 9 sits at index 1, so 4 moves from index 2 to 1 and -1 fills the end. The
  // last row asks for -1 and checks that the empty mark is not taken for a player.
  for (const Case& c : cases) {
    int32_t r[ROSTER_ROTATION_SIZE];
    FillRotation(r, c.before);
    Roster_RemoveFromRotation(r, c.id);
    EXPECT_EQ(c.after, Rotation(r)) << "removing " << c.id;
  }
  // A null rotation has to be tolerated; returning from the call is the whole check.
  Roster_RemoveFromRotation(nullptr, 3);
}

TEST_F(RosterOpsTest, SeasonRotationRemovalCoversEveryLevel) {
  SeasonTeam& t = g_SeasonMode.teams[4];
  FillRotation(t.rotation, {7, 9, 4});
  FillRotation(t.minorRotations[0], {9, 1});
  FillRotation(t.minorRotations[1], {2, 9});
  // One call takes one copy out of a rotation, so 9, 9, 3 becomes 9, 3 and not 3 alone.
  FillRotation(t.minorRotations[2], {9, 9, 3});
  FillRotation(g_SeasonMode.teams[5].rotation, {9});
  removePlayerInSeasonTeamsRotation(9, 4);
  EXPECT_EQ((std::vector<int>{7, 4, -1, -1, -1}), Rotation(t.rotation));
  EXPECT_EQ((std::vector<int>{1, -1, -1, -1, -1}), Rotation(t.minorRotations[0]));
  EXPECT_EQ((std::vector<int>{2, -1, -1, -1, -1}), Rotation(t.minorRotations[1]));
  EXPECT_EQ((std::vector<int>{9, 3, -1, -1, -1}), Rotation(t.minorRotations[2]));
  EXPECT_EQ((std::vector<int>{9, -1, -1, -1, -1}), Rotation(g_SeasonMode.teams[5].rotation));  // other club

  // Minor levels count from 1, so level 3 is minorRotations[2], and levels 0 and 4 below fall
  // outside the range.
  removePlayerInLevelRotation(3, 4, 3);
  EXPECT_EQ((std::vector<int>{9, -1, -1, -1, -1}), Rotation(t.minorRotations[2]));
  // Levels and clubs outside the season change nothing and do not crash.
  removePlayerInLevelRotation(9, 4, 0);
  removePlayerInLevelRotation(9, 4, 4);
  removePlayerInSeasonTeamsRotation(9, -1);
  removePlayerInSeasonTeamsRotation(9, SEASON_MAX_TEAMS);
  EXPECT_EQ((std::vector<int>{9, -1, -1, -1, -1}), Rotation(t.minorRotations[2]));
}

TEST_F(RosterOpsTest, LineupRemovalClearsMajorAndMinorLineups) {
  SeasonTeam& t = g_SeasonMode.teams[2];
  t.lineups[0][3] = {12, POS_SS};
  t.lineups[3][8] = {12, POS_DH};
  t.lineups[1][0] = {13, POS_C};
  t.minorLineups[2][5] = {12, POS_SS};
  // The same id in another club's line-up shows that the search stays within the club asked for.
  g_SeasonMode.teams[3].lineups[0][0] = {12, POS_SS};
  removePlayerInTeamsLineup_Season(12, 2);
  EXPECT_EQ(-1, t.lineups[0][3].id);
  EXPECT_EQ(-1, t.lineups[3][8].id);
  EXPECT_EQ(-1, t.minorLineups[2][5].id);
  EXPECT_EQ(13, t.lineups[1][0].id);
  EXPECT_EQ(12, g_SeasonMode.teams[3].lineups[0][0].id);
  removePlayerInTeamsLineup_Season(12, 99);
}

TEST_F(RosterOpsTest, SwapExchangesClubsLevelsSlotsAndRoles) {
  PlayerRecord* ace = Add(21, 1, 10, 0, POS_P, "Walt", "Hurley");
  PlayerRecord* fly = Add(57, 6, 44, 2, POS_CF, "Dex", "Orrin");
  SeasonTeam& p = g_SeasonMode.teams[1];
  SeasonTeam& q = g_SeasonMode.teams[6];
  FillRotation(p.rotation, {30, 21, 31});
  FillRotation(p.minorRotations[0], {21});
  p.lineups[2][8] = {21, POS_P};
  p.minorLineups[0][0] = {21, POS_P};
  q.lineups[0][1] = {57, POS_CF};
  q.lineups[3][1] = {57, POS_CF};
  q.minorLineups[1][4] = {57, POS_CF};

  // The arguments are id, slot and club of the first player, the same three for the second, then 1
  // to show the report.
  Roster_SwapPlayers(21, 10, 1, 57, 44, 6, 1);

  // Level, club and slot change hands: the pitcher goes from level 0 to 2, the fielder from 2 to
  // 0. Neither keeps the ROLE_STARTER that Add gave him; the pitcher becomes a reliever and the
  // fielder a bench player.
  EXPECT_EQ(2, ace->level);
  EXPECT_EQ(ROLE_RELIEVER, ace->role);
  EXPECT_EQ(6, ace->teamIndex);
  EXPECT_EQ(0, fly->level);
  EXPECT_EQ(ROLE_BENCH, fly->role);
  EXPECT_EQ(1, fly->teamIndex);
  EXPECT_EQ(fly, p.slots[10]);
  EXPECT_EQ(ace, q.slots[44]);
  EXPECT_EQ(-1, p.lineups[2][8].id);
  EXPECT_EQ(-1, q.lineups[0][1].id);
  EXPECT_EQ(-1, q.lineups[3][1].id);
  EXPECT_EQ((std::vector<int>{30, 31, -1, -1, -1}), Rotation(p.rotation));
  EXPECT_EQ(-1, p.minorRotations[0][0]);
  // The minor-level line-ups are left to the general manager.
  EXPECT_EQ(21, p.minorLineups[0][0].id);
  EXPECT_EQ(57, q.minorLineups[1][4].id);

  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(std::string("Swapped player Walt Hurley from ") + g_ClubNameTable[1] + " with Dex Orrin from " +
                g_ClubNameTable[6] + ".",
            boxes_[0]);
}

TEST_F(RosterOpsTest, SwapWithoutReportShowsNothing) {
  PlayerRecord* a = Add(1, 0, 0, 1, POS_2B, "Al", "Ames");
  PlayerRecord* b = Add(2, 3, 5, 3, POS_3B, "Bo", "Bell");
  Roster_SwapPlayers(1, 0, 0, 2, 5, 3, 0);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(3, a->teamIndex);
  EXPECT_EQ(3, a->level);
  EXPECT_EQ(1, b->level);
}

TEST_F(RosterOpsTest, SwapWithUnknownPlayerOrBadSlotChangesNothing) {
  PlayerRecord* a = Add(1, 0, 0, 1, POS_2B, "Al", "Ames");
  g_SeasonMode.teams[0].lineups[0][0] = {1, POS_2B};
  // The four calls use an id nobody has, a slot one past the end, a negative slot and a club one
  // past the end. The refusal has to come before any line-up is cleared, which the entry checked
  // below would show.
  Roster_SwapPlayers(1, 0, 0, 99, 5, 3, 1);
  Roster_SwapPlayers(1, 0, 0, 1, SEASON_TEAM_SLOTS, 3, 1);
  Roster_SwapPlayers(1, -1, 0, 1, 0, 3, 1);
  Roster_SwapPlayers(1, 0, SEASON_MAX_TEAMS, 1, 0, 3, 1);
  EXPECT_EQ(1, a->level);
  EXPECT_EQ(0, a->teamIndex);
  EXPECT_EQ(a, g_SeasonMode.teams[0].slots[0]);
  EXPECT_EQ(1, g_SeasonMode.teams[0].lineups[0][0].id);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(RosterOpsTest, MoveToInactiveTakesTheFirstEmptySlot) {
  // Occupies slot 0 of club 9, so that the first empty slot there is 1.
  PlayerRecord* filler = Add(3, 9, 0, 0, POS_C, "Cy", "Cole");
  PlayerRecord* p = Add(40, 2, 17, 0, POS_P, "Ned", "Voss");
  SeasonTeam& from = g_SeasonMode.teams[2];
  FillRotation(from.rotation, {40, 41});
  FillRotation(from.minorRotations[2], {40});
  from.lineups[1][8] = {40, POS_P};
  from.minorLineups[0][8] = {40, POS_P};

  Roster_MoveToInactive(40, 17, 2, 9);

  EXPECT_EQ(ROSTER_INACTIVE_LEVEL, p->level);
  EXPECT_EQ(9, p->teamIndex);
  EXPECT_EQ(filler, g_SeasonMode.teams[9].slots[0]);
  EXPECT_EQ(p, g_SeasonMode.teams[9].slots[1]);
  EXPECT_EQ(nullptr, from.slots[17]);
  EXPECT_EQ(-1, from.lineups[1][8].id);
  EXPECT_EQ(40, from.minorLineups[0][8].id);
  EXPECT_EQ((std::vector<int>{41, -1, -1, -1, -1}), Rotation(from.rotation));
  EXPECT_EQ(-1, from.minorRotations[2][0]);
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ(std::string("Moved player Ned Voss from ") + g_ClubNameTable[2] + " to " + g_ClubNameTable[9] +
                "'s Inactive list.",
            boxes_[0]);
}

TEST_F(RosterOpsTest, MoveToInactiveIntoFullClubChangesNothing) {
  // Id 500 keeps clear of the ids from 0 up that fill club 9 below.
  PlayerRecord* p = Add(500, 2, 17, 1, POS_P, "Ned", "Voss");
  SeasonTeam& from = g_SeasonMode.teams[2];
  FillRotation(from.rotation, {500});
  from.lineups[0][8] = {500, POS_P};
  for (int i = 0; i < SEASON_TEAM_SLOTS; i++) Add(i, 9, i, 0, POS_LF, "F", "Iller");

  Roster_MoveToInactive(500, 17, 2, 9);

  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ("No room left to move player.", boxes_[0]);
  // Room has to be found before anything is taken apart. Otherwise the player would already be out
  // of his rotation and line-up with no slot to go to.
  EXPECT_EQ(1, p->level);
  EXPECT_EQ(2, p->teamIndex);
  EXPECT_EQ(p, from.slots[17]);
  EXPECT_EQ(500, from.rotation[0]);
  EXPECT_EQ(500, from.lineups[0][8].id);
  for (int i = 0; i < SEASON_TEAM_SLOTS; i++) ASSERT_EQ(i, g_SeasonMode.teams[9].slots[i]->playerId);
}

TEST_F(RosterOpsTest, MoveWithinOneClubKeepsThePlayer) {
  PlayerRecord* p = Add(8, 4, 30, 0, POS_RF, "Sam", "Ruiz");
  // The given slot is the club's first empty one: the player lands there.
  g_SeasonMode.teams[4].slots[30] = nullptr;
  Roster_MoveToInactive(8, 30, 4, 4);
  EXPECT_EQ(p, g_SeasonMode.teams[4].slots[0]);
  EXPECT_EQ(ROSTER_INACTIVE_LEVEL, p->level);

  // Old and new slot are now the same one. If the old slot were cleared after the player was
  // placed, he would vanish from the club.
  g_SeasonMode.teams[4].slots[0] = nullptr;
  Roster_MoveToInactive(8, 0, 4, 4);
  EXPECT_EQ(p, g_SeasonMode.teams[4].slots[0]);
}

TEST_F(RosterOpsTest, LongNamesStayInsideTheirFields) {
  PlayerRecord* a = Add(1, 0, 0, 0, POS_C, "", "");
  Add(2, 1, 0, 0, POS_C, "Bo", "Bell");
  std::memset(a->firstName, 'F', sizeof a->firstName);  // no terminator in the record
  std::memset(a->lastName, 'L', sizeof a->lastName);
  Roster_SwapPlayers(1, 0, 0, 2, 0, 1, 1);
  ASSERT_EQ(1u, boxes_.size());
  // A find result of 0 means the message starts with this text. Both names fill their 16 bytes
  // without a terminator, so the message must be built with a length limit; a plain string read
  // would run on past the field.
  EXPECT_EQ(0u, boxes_[0].find("Swapped player " + std::string(16, 'F') + " " + std::string(16, 'L') + " from "));
}

}  // namespace
