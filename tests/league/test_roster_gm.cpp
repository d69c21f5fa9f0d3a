/*
 * Tests the manager that sorts a club's players into levels, lineups and a rotation, signs free
 * agents and judges trades. The fixture builds clubs by hand: a player starts out unusable for
 * every slot and gets a real value just where a test wants him considered. Tests that need roles,
 * levels or stored lineups run Roster_AssignLevels first, because those come from it, and then
 * look at the team, the news list and the player records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "core/capi.h"
#include "core/list.h"
#include "core/random.h"
#include "league/gm_values.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/roster_gm.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"

namespace {

// Given to the season as its current day and to each player as the day of his slot values. The two
// must agree for the values to count as fresh.
const int kDay = 5;

// A club built from players whose cached slot values are set by hand and
// stay fresh, so each test decides exactly what the manager sees.
class RosterGm : public ::testing::Test {
 protected:
  void SetUp() override {
    StatsDB_FreeAll();
    season = std::make_unique<Season>();
    season->iYear = 2001;
    season->curDay = kDay;
    season->numTeams = 30;
    season->options.words[OPT_GAMES_PER_SEASON] = 162;
    season->options.words[OPT_ORGANISATION_MODE] = 2;
    for (auto& team : season->teams) {
      team.usesDH = 1;
      team.tradeThreshold = 1.0f;
      // -1 marks an empty spot in lineups and rotation. Zero would not do, since it is a valid
      // player id.
      for (auto& set : team.lineups)
        for (auto& e : set) e = LineupSlotId{-1, 0};
      for (int32_t& r : team.rotation) r = -1;
    }
    Random_SetSeed(0, 12345);
  }
  void TearDown() override {
    Season_Free(season.get());
    StatsDB_FreeAll();
  }

  // The player takes the club's first empty slot. Club -1 makes a free agent, who is in the player
  // tree but in no club. For bats and throws 0 is left and 1 is right.
  PlayerRecord* Add(int club, int position, int bats = 1, int throws = 1) {
    void* block = nullptr;
    EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    memset(p, 0, sizeof *p);
    p->playerId = static_cast<int16_t>(nextId++);
    p->teamIndex = static_cast<int8_t>(club);
    p->position = static_cast<int8_t>(position);
    p->bats = static_cast<uint8_t>(bats);
    p->throws = static_cast<uint8_t>(throws);
    p->age = 27;
    p->role = position == POS_P ? ROLE_RELIEVER : ROLE_BENCH;
    p->slotValueDay = kDay;
    // In tenths this is -100.0, which keeps the player out of a slot until Set gives him a value
    // for it.
    for (int16_t& v : p->slotValues) v = -1000;
    EXPECT_EQ(CAPI_RESULT_OK, Season_AddPlayer(season.get(), p));
    if (club >= 0) {
      SeasonTeam* team = &season->teams[club];
      for (auto& slot : team->slots) {
        if (slot == nullptr) {
          slot = p;
          break;
        }
      }
    }
    return p;
  }
  // Values are stored in tenths, so 0.5 becomes 5 and 12 becomes 120. The cast cuts off further
  // decimals.
  static void Set(PlayerRecord* p, int slot, float value) { p->slotValues[slot] = static_cast<int16_t>(value * 10); }

  // Slot numbers follow the position: position - 1 is the starting slot and position + 8 the
  // backup, so a first baseman, position 3, uses 2 and 11. As a DH a regular is worth 3, well
  // below the 8 of FullClub's own DH.
  PlayerRecord* Regular(int club, int position, float value, int bats = 1) {
    PlayerRecord* p = Add(club, position, bats);
    Set(p, position - 1, value);
    Set(p, position + 8, 2);
    Set(p, SLOT_DH, 3);
    Set(p, SLOT_BACKUP_DH, 1);
    Set(p, bats == 0 ? SLOT_PINCH_LEFT : SLOT_PINCH_RIGHT, 1);
    return p;
  }
  PlayerRecord* Pitcher(int club, float starter, float closer, float relief, int throws = 1) {
    PlayerRecord* p = Add(club, POS_P, 1, throws);
    Set(p, SLOT_STARTER, starter);
    Set(p, SLOT_CLOSER, closer);
    Set(p, SLOT_SETUP, relief);
    Set(p, throws == 0 ? SLOT_LEFT_RELIEF : SLOT_RIGHT_RELIEF, relief - 1);
    Set(p, SLOT_LONG_RELIEF, relief - 2);
    return p;
  }
  // Eight regulars, a DH, five bench players, twelve pitchers and three
  // players no slot can use: 29 in all.
  void FullClub(int club, float quality = 0) {
    for (int pos = POS_C; pos <= POS_RF; ++pos) Regular(club, pos, 10 + quality, pos % 2);
    PlayerRecord* dh = Add(club, POS_DH);
    Set(dh, SLOT_DH, 8 + quality);
    Set(dh, SLOT_BACKUP_DH, 4);
    // As starters the bench men are worth 4 against the regulars' 10, but as backups 5 against
    // their 2, so the values themselves separate the two groups.
    for (int pos = POS_C; pos <= POS_SS; ++pos) {
      PlayerRecord* b = Add(club, pos);
      Set(b, pos - 1, 4);
      Set(b, pos + 8, 5);
      Set(b, SLOT_DH, 2);
      Set(b, SLOT_BACKUP_DH, 1.5f);
      Set(b, SLOT_PINCH_RIGHT, 1);
      Set(b, SLOT_PINCH_RUNNER, 0.5f);
    }
    for (int i = 0; i < 6; ++i) Pitcher(club, 10 - i + quality, 3, 4, i % 2);
    Pitcher(club, 2, 9 + quality, 5);
    for (int i = 0; i < 5; ++i) Pitcher(club, 1, 2, 5 - 0.5f * i, i % 2);
    for (int i = 0; i < 3; ++i) Add(club, POS_LF);
  }
  int CountAtLevel(int club, int level) {
    int n = 0;
    for (const PlayerRecord* p : season->teams[club].slots)
      if (p != nullptr && p->level == level) ++n;
    return n;
  }
  int CountInClub(int club) {
    int n = 0;
    for (const PlayerRecord* p : season->teams[club].slots)
      if (p != nullptr) ++n;
    return n;
  }

  std::unique_ptr<Season> season;
  int nextId = 1;
};

// Nine distinct players of the club's major league at nine distinct
// positions (the pitcher's spot empty without the DH).
void ExpectLegalLineup(Season* season, int club, const LineupSlotId* set, bool dh) {
  std::set<int> ids, positions;
  for (int i = 0; i < 9; ++i) {
    // Without the DH the ninth spot belongs to the pitcher. It carries his position but no id, so
    // the lineup leaves open who pitches.
    if (!dh && i == 8) {
      EXPECT_EQ(-1, set[i].id);
      EXPECT_EQ(POS_P, set[i].position);
      continue;
    }
    PlayerRecord* p = Season_FindPlayer(season, set[i].id);
    ASSERT_NE(nullptr, p) << "spot " << i;
    EXPECT_EQ(club, p->teamIndex);
    EXPECT_EQ(0, p->level);
    EXPECT_NE(POS_P, p->position);
    ids.insert(set[i].id);
    positions.insert(set[i].position);
  }
  EXPECT_EQ(dh ? 9u : 8u, ids.size());
  std::set<int> expected = {2, 3, 4, 5, 6, 7, 8, 9};
  if (dh) expected.insert(POS_DH);
  EXPECT_EQ(expected, positions);
}

// held lists the slots a candidate has, with -1 for a free place. 10 and 12 are the backup slots
// of positions 2 and 4, and 3 is the starting slot of position 4. 33 goes with 35 alone but is
// refused once 32 is held as well. 36 is one past the last slot.
TEST(RosterCanAddSlot, Combinations) {
  struct Case {
    int32_t held[ROSTER_CANDIDATE_SLOTS];
    int slot;
    int allowed;
  } cases[] = {
      {{-1, -1, -1, -1, -1, -1, -1, -1}, 5, 1},
      {{3, -1, -1, -1, -1, -1, -1, -1}, 12, 0},   // a starter takes nothing more
      {{20, -1, -1, -1, -1, -1, -1, -1}, 11, 0},  // nor a platoon starter
      {{10, -1, -1, -1, -1, -1, -1, -1}, 12, 1},  // backups combine
      {{10, 12, -1, -1, -1, -1, -1, -1}, 27, 1},
      {{10, 27, -1, -1, -1, -1, -1, -1}, 29, 1},
      {{29, -1, -1, -1, -1, -1, -1, -1}, 11, 1},
      {{10, -1, -1, -1, -1, -1, -1, -1}, 3, 0},
      {{10, -1, -1, -1, -1, -1, -1, -1}, 10, 0},  // the same slot twice
      {{32, -1, -1, -1, -1, -1, -1, -1}, 35, 1},
      {{35, -1, -1, -1, -1, -1, -1, -1}, 33, 1},
      {{32, 35, -1, -1, -1, -1, -1, -1}, 33, 0},
      {{30, -1, -1, -1, -1, -1, -1, -1}, 35, 0},
      {{34, -1, -1, -1, -1, -1, -1, -1}, 35, 0},
      {{31, -1, -1, -1, -1, -1, -1, -1}, 32, 0},
      {{-1, -1, -1, -1, -1, -1, -1, -1}, 36, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.allowed, Roster_CanAddSlot(c.held, c.slot)) << c.held[0] << " + " << c.slot;
}

TEST(RosterTemplate, EntriesByLevelAndDH) {
  RosterTemplate t;
  // The second argument asks for the DH and the third is the level. Without him the ninth entry is
  // a backup DH with priority 5. The call for level 2 passes the same 0 and still gets a DH with
  // priority 0.
  Roster_InitTemplate(&t, 0, 0);
  EXPECT_EQ(SLOT_BACKUP_DH, t.entries[8].slot);
  EXPECT_EQ(5, t.entries[8].priority);
  int starters = 0, used = 0;
  for (const RosterTemplateEntry& e : t.entries) {
    if (e.slot >= 0) ++used;
    if (e.slot == SLOT_STARTER) ++starters;
    EXPECT_EQ(nullptr, e.player);
  }
  EXPECT_EQ(39, used);
  EXPECT_EQ(5, starters);
  EXPECT_EQ(SLOT_PINCH_RUNNER, t.entries[38].slot);
  EXPECT_EQ(35, t.entries[38].priority);
  EXPECT_EQ(-1, t.entries[39].slot);
  Roster_InitTemplate(&t, 0, 2);  // the minor levels always use the DH
  EXPECT_EQ(SLOT_DH, t.entries[8].slot);
  EXPECT_EQ(0, t.entries[8].priority);
  EXPECT_EQ(2, t.level);
}

TEST_F(RosterGm, AssignLevelsBuildsLegalLineupsRotationAndReleases) {
  FullClub(3);
  Roster_AssignLevels(season.get(), 3, 0.0f);
  SeasonTeam* team = &season->teams[3];
  // Sets 0 and 1 do without the DH, sets 2 and 3 have him. Within a pair the sets differ by the
  // hand of the opposing pitcher.
  for (int set = 0; set < 4; ++set) ExpectLegalLineup(season.get(), 3, team->lineups[set], set >= 2);
  // The DH's bat is the best: he hits third against either hand.
  EXPECT_EQ(POS_DH, team->lineups[2][2].position);
  EXPECT_EQ(POS_DH, team->lineups[3][2].position);

  std::set<int> rotation;
  for (int32_t id : team->rotation) {
    PlayerRecord* p = Season_FindPlayer(season.get(), id);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(POS_P, p->position);
    EXPECT_EQ(ROLE_STARTER, p->role);
    EXPECT_EQ(0, p->level);
    rotation.insert(id);
  }
  EXPECT_EQ(5u, rotation.size());

  EXPECT_EQ(25, CountAtLevel(3, 0));
  EXPECT_EQ(25, CountInClub(3));
  // Four released: the three no slot can use and one surplus player.
  ASSERT_NE(nullptr, season->news);
  EXPECT_EQ(4, LIST_Count(season->news));
  for (auto* item = static_cast<NewsItem*>(LIST_First(season->news)); item != nullptr;
       item = static_cast<NewsItem*>(LIST_Next(season->news))) {
    // Word 0 is the kind of news, 3 for a release here and 2 for a signing in the free agent test.
    // The day, the club and, in word 4, the player follow. A released man leaves the club but
    // stays in the player tree, where the lookup still finds him.
    EXPECT_EQ(3, item->words[0]);
    EXPECT_EQ(kDay, item->words[1]);
    EXPECT_EQ(3, item->words[2]);
    PlayerRecord* p = Season_FindPlayer(season.get(), item->words[4]);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(-1, p->teamIndex);
  }
  // The needs table names every slot once, largest need first.
  std::set<int> slots;
  for (int i = 0; i < SLOT_COUNT; ++i) {
    slots.insert(team->needs[i].slot);
    if (i > 0) {
      EXPECT_GE(team->needs[i - 1].need, team->needs[i].need);
    }
  }
  EXPECT_EQ(36u, slots.size());
  // FullClub's starters are worth 10 down to 5. The best five are taken, so the last of them is
  // worth 6 and the need is 8.
  EXPECT_NEAR(14 - 6, team->needs[0].need, 1e-4f);  // the weakest of the five starters
}

TEST_F(RosterGm, AssignLevelsWithoutDHAndRoles) {
  FullClub(4);
  season->teams[4].usesDH = 0;
  Roster_AssignLevels(season.get(), 4, 1.0f);
  // Switching the DH off for the club does not drop his lineups: sets 2 and 3 are still built and
  // must be legal.
  for (int set = 0; set < 4; ++set) ExpectLegalLineup(season.get(), 4, season->teams[4].lineups[set], set >= 2);
  for (const PlayerRecord* p : season->teams[4].slots) {
    if (p == nullptr) continue;
    if (p->position == POS_P) {
      EXPECT_TRUE(p->role == ROLE_STARTER || p->role == ROLE_CLOSER || p->role == ROLE_RELIEVER);
    } else {
      EXPECT_TRUE(p->role == ROLE_STARTER || p->role == ROLE_BENCH);
    }
  }
}

// 14 players are too few to organise a level, and nothing may be left half done: nobody leaves,
// the lineups keep the -1 from SetUp and no release is reported. The news list need not even
// exist.
TEST_F(RosterGm, FewCandidatesLeaveTheLevelAlone) {
  for (int pos = POS_C; pos <= POS_RF; ++pos) Regular(5, pos, 10);
  for (int i = 0; i < 6; ++i) Pitcher(5, 8, 3, 4);
  Roster_AssignLevels(season.get(), 5, 0.0f);
  EXPECT_EQ(14, CountInClub(5));
  EXPECT_EQ(14, CountAtLevel(5, 0));
  EXPECT_EQ(-1, season->teams[5].lineups[0][0].id);
  EXPECT_TRUE(season->news == nullptr || LIST_Count(season->news) == 0);
}

TEST_F(RosterGm, OppositeHandedFirstBasemenShareThePosition) {
  FullClub(6);
  // Replace the club's first baseman by two of equal value, one per side.
  for (PlayerRecord* p : season->teams[6].slots)
    if (p != nullptr && p->position == POS_1B && p->slotValues[2] == 100) p->slotValues[2] = 30;
  // The two are worth 12 each and differ in the side they bat from. The old regular now stands at
  // 30 in tenths, below the bench man's 40, so he does not compete with them.
  PlayerRecord* left = Regular(6, POS_1B, 12, 0);
  PlayerRecord* right = Regular(6, POS_1B, 12, 1);
  RosterCandidate c[ROSTER_MAX_CANDIDATES];
  int n = Roster_ListCandidates(season.get(), 6, c, 0);
  RosterTemplate t;
  Roster_InitTemplate(&t, 1, 0);
  Roster_FillTemplate(season.get(), 6, 0, &t, c, n, 0.0f);
  for (int i = 0; i < n; ++i) {
    if (c[i].player == left || c[i].player == right) {
      // Slot 20 is the shared first base, as opposed to 2 for a sole starter. Slot 11, checked
      // below, is the backup.
      EXPECT_EQ(20, c[i].slots[0]);
    }
  }
  for (const RosterTemplateEntry& e : t.entries) {
    if (e.slot == 11) {
      EXPECT_EQ(16, e.priority);
      break;
    }
  }
  // A platoon partner plays against the pitchers of the other hand.
  LineupSlotId vsLeft[9], vsRight[9];
  // This call makes its own choice for the team and does not see c, so the two builds after it
  // still use the slots from the fill above. Their last argument is the pitcher's hand, 0 for
  // left.
  Roster_AssignLevels(season.get(), 6, 0.0f);
  Roster_BuildLineup(season.get(), 6, c, n, vsLeft, 0, 1, 0);
  Roster_BuildLineup(season.get(), 6, c, n, vsRight, 0, 1, 1);
  auto has = [](const LineupSlotId* set, int id) {
    for (int i = 0; i < 9; ++i)
      if (set[i].id == id) return true;
    return false;
  };
  EXPECT_TRUE(has(vsLeft, right->playerId));
  EXPECT_FALSE(has(vsLeft, left->playerId));
  EXPECT_TRUE(has(vsRight, left->playerId));
  ExpectLegalLineup(season.get(), 6, season->teams[6].lineups[2], true);
}

TEST_F(RosterGm, RotationKeepsChosenAndFillsByFreshness) {
  for (int id : {5, 7, 9, 12, 14}) {
    // Sets the id the next player will get, so that the rotations below can be written in known
    // numbers.
    nextId = id;
    PlayerRecord* p = Pitcher(8, 5, 1, 1);
    p->fatigue = id == 14 ? 0.0f : 0.5f;
  }
  SeasonTeam* team = &season->teams[8];
  const int32_t start[5] = {5, 9, -1, 7, -1};
  std::memcpy(team->rotation, start, sizeof start);
  team->rotationIndex = 2;
  const int32_t chosen[5] = {9, 12, 5, 14, 7};
  // 5, 9 and 7 stand in both lists and keep turns 0, 1 and 3, whatever their place in chosen.
  // Turns 2 and 4 are free for 12 and 14, and filling starts from rotationIndex.
  Roster_SetRotation(season.get(), 8, chosen);
  // Turn 2 comes first and takes the freshest (14), turn 4 the other (12).
  const int32_t expected[5] = {5, 9, 14, 7, 12};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(expected[i], team->rotation[i]) << i;

  // Starters no longer chosen leave; missing ones leave the turn empty.
  const int32_t fewer[5] = {12, -1, -1, -1, -1};
  Roster_SetRotation(season.get(), 8, fewer);
  const int32_t after[5] = {-1, -1, -1, -1, 12};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i], team->rotation[i]) << i;
}

// The game works on copies: roster holds the level 0 records by value and the lineup points into
// roster. The fatigue, flags and positions set and checked here are therefore those of the copies,
// not of the season's records.
TEST_F(RosterGm, TiredRegularSitsForAFreshBackup) {
  FullClub(9);
  Roster_AssignLevels(season.get(), 9, 0.0f);
  auto t = std::make_unique<TeamGame>();
  memset(t.get(), 0, sizeof *t);
  int n = 0;
  for (PlayerRecord* p : season->teams[9].slots)
    if (p != nullptr && p->level == 0 && n < TEAM_ROSTER) t->roster[n++] = *p;
  // The memset left 0 in unused places, which is a valid id and could be taken for a player.
  for (int i = n; i < TEAM_ROSTER; ++i) t->roster[i].playerId = -1;
  const LineupSlotId* set = season->teams[9].lineups[3];
  PlayerRecord* catcher = nullptr;
  for (int i = 0; i < 9; ++i) {
    for (PlayerRecord& q : t->roster)
      if (q.playerId == set[i].id) t->lineup[i].player = &q;
    t->lineup[i].position = set[i].position;
    t->lineup[i].player->playedFlag = PLAYED_IN_GAME;
    if (set[i].position == POS_C) catcher = t->lineup[i].player;
  }
  ASSERT_NE(nullptr, catcher);
  catcher->fatigue = 0.5f;  // far past tired: the chance is certain
  Roster_SetGameLineup(season.get(), 9, t.get(), 1);

  // The replacement must come from outside the lineup, or a man would appear twice and the set
  // would shrink. He takes over the catcher's flag, position and starter role, while the catcher
  // counts as not having played.
  std::set<const PlayerRecord*> players;
  for (const LineupEntry& e : t->lineup) players.insert(e.player);
  EXPECT_EQ(9u, players.size());
  EXPECT_EQ(0, players.count(catcher));
  EXPECT_EQ(PLAYED_NOT_YET, catcher->playedFlag);
  EXPECT_EQ(0, catcher->gamePosition);
  for (const LineupEntry& e : t->lineup) {
    if (e.position != POS_C) continue;
    EXPECT_NE(POS_P, e.player->position);
    EXPECT_EQ(PLAYED_IN_GAME, e.player->playedFlag);
    EXPECT_EQ(POS_C, e.player->gamePosition);
    EXPECT_EQ(ROLE_STARTER, e.player->role);
  }
  // Rested regulars stay.
  PlayerRecord* before[9];
  for (int i = 0; i < 9; ++i) before[i] = t->lineup[i].player;
  // The tired catcher is out already and the others have no fatigue, so a second call must change
  // nothing.
  Roster_SetGameLineup(season.get(), 9, t.get(), 1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(before[i], t->lineup[i].player) << i;
}

// Eight regulars and twelve pitchers leave five of 25 places. The agents are worth 0 to 7, so
// numbers 3 to 7 are signed and the rest stay free. The first news item names agent 7, so the best
// comes first.
TEST_F(RosterGm, SignFreeAgentsFillsTheMajorsWithTheBest) {
  for (int pos = POS_C; pos <= POS_RF; ++pos) Regular(10, pos, 10);
  for (int i = 0; i < 12; ++i) Pitcher(10, 5, 3, 4);
  PlayerRecord* agents[8];
  for (int i = 0; i < 8; ++i) agents[i] = Pitcher(-1, static_cast<float>(i), 0, 0);
  Roster_SignFreeAgents(season.get(), 10);
  EXPECT_EQ(25, CountAtLevel(10, 0));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(i >= 3 ? 10 : -1, agents[i]->teamIndex) << i;
  ASSERT_NE(nullptr, season->news);
  EXPECT_EQ(5, LIST_Count(season->news));
  auto* first = static_cast<NewsItem*>(LIST_First(season->news));
  EXPECT_EQ(2, first->words[0]);
  EXPECT_EQ(10, first->words[2]);
  EXPECT_EQ(agents[7]->playerId, first->words[4]);
}

// 17 is a place in the club's slots, not a kind of job. The catcher, worth 20, beats the pitcher,
// worth 1. The second call fails although the pitcher is still free, because the place is filled.
// 120 lies outside the slots.
TEST_F(RosterGm, FindBestFreeSignsIntoTheGivenSlot) {
  PlayerRecord* weak = Pitcher(-1, 1, 0, 0);
  PlayerRecord* strong = Regular(-1, POS_C, 20);
  RosterTemplate t;
  Roster_InitTemplate(&t, 1, 0);
  EXPECT_EQ(strong, Roster_FindBestFree(season.get(), &t, 17, 11));
  EXPECT_EQ(strong, season->teams[11].slots[17]);
  EXPECT_EQ(11, strong->teamIndex);
  EXPECT_EQ(strong, t.entries[0].player);
  EXPECT_EQ(-1, weak->teamIndex);
  EXPECT_EQ(nullptr, Roster_FindBestFree(season.get(), &t, 17, 11));  // the slot is taken
  EXPECT_EQ(nullptr, Roster_FindBestFree(season.get(), &t, 120, 11));
}

// Both clubs are organised first, so that levels and roles exist. Judging a trade must leave
// nothing behind: the teams are compared as bytes, which covers the slot pointers, and the
// players, who sit behind those pointers, by level, role and position.
TEST_F(RosterGm, TradeJudgementLeavesBothRostersAsTheyWere) {
  FullClub(0);
  FullClub(1);
  Roster_AssignLevels(season.get(), 0, 0.0f);
  Roster_AssignLevels(season.get(), 1, 0.0f);
  SeasonTeam before[2] = {season->teams[0], season->teams[1]};
  auto slotOf = [&](int club, int position, int role) {
    for (int i = 0; i < SEASON_TEAM_SLOTS; ++i) {
      const PlayerRecord* p = season->teams[club].slots[i];
      if (p != nullptr && p->position == position && p->role == role) return i;
    }
    return -1;
  };
  // Levels, roles and positions are kept too.
  std::vector<PlayerRecord> copies;
  for (int club = 0; club < 2; ++club)
    for (const PlayerRecord* p : season->teams[club].slots)
      if (p != nullptr) copies.push_back(*p);

  // For the same outgoing bench catcher, club 1 rates club 0's best starter
  // above its weakest reliever; the answer follows the score.
  int benchCatcher = slotOf(1, POS_C, ROLE_BENCH);
  int ace = -1, weakest = -1;
  for (int i = 0; i < SEASON_TEAM_SLOTS; ++i) {
    const PlayerRecord* p = season->teams[0].slots[i];
    if (p == nullptr || p->position != POS_P) continue;
    if (ace < 0 || p->slotValues[SLOT_STARTER] > season->teams[0].slots[ace]->slotValues[SLOT_STARTER]) ace = i;
    if (weakest < 0 || p->slotValues[SLOT_SETUP] < season->teams[0].slots[weakest]->slotValues[SLOT_SETUP]) weakest = i;
  }
  // A proposal names two clubs and then up to three places in the slots of each, with -1 for none.
  // Here club 0 gives a pitcher and club 1 its bench catcher.
  TradeProposal good = {0, 1, {ace, -1, -1}, {benchCatcher, -1, -1}};
  TradeProposal bad = {0, 1, {weakest, -1, -1}, {benchCatcher, -1, -1}};
  float goodScore = 0, badScore = 0;
  int goodAnswer = Trade_IsAcceptable(season.get(), &good, &goodScore);
  int badAnswer = Trade_IsAcceptable(season.get(), &bad, &badScore);
  EXPECT_GT(goodScore, badScore);
  // The answer is 1 when the score is above the tradeThreshold of 1.0 from SetUp. Which way either
  // trade goes is left open.
  EXPECT_EQ(goodScore > 1.0f ? 1 : 0, goodAnswer);
  EXPECT_EQ(badScore > 1.0f ? 1 : 0, badAnswer);

  for (int club = 0; club < 2; ++club) {
    EXPECT_EQ(25, CountInClub(club));
    EXPECT_EQ(0, memcmp(&before[club], &season->teams[club], sizeof before[club])) << club;
  }
  size_t k = 0;
  for (int club = 0; club < 2; ++club)
    for (const PlayerRecord* p : season->teams[club].slots) {
      if (p == nullptr) continue;
      EXPECT_EQ(copies[k].level, p->level);
      EXPECT_EQ(copies[k].role, p->role);
      EXPECT_EQ(copies[k].position, p->position);
      ++k;
    }

  // Refused outright are a club trading with itself, a place outside the slots and a side that
  // gives nobody. The score pointer may be null.
  TradeProposal same = {1, 1, {0, -1, -1}, {1, -1, -1}};
  TradeProposal outOfRange = {0, 1, {120, -1, -1}, {0, -1, -1}};
  TradeProposal empty = {0, 1, {-1, -1, -1}, {119, -1, -1}};
  EXPECT_EQ(0, Trade_IsAcceptable(season.get(), &same, nullptr));
  EXPECT_EQ(0, Trade_IsAcceptable(season.get(), &outOfRange, nullptr));
  EXPECT_EQ(0, Trade_IsAcceptable(season.get(), &empty, nullptr));
  EXPECT_EQ(0, Trade_IsAcceptable(nullptr, &good, nullptr));
}

// Where a call returns nothing, coming back at all is the test. Where there is a result, it must
// be 0 or null.
TEST_F(RosterGm, BadArgumentsDoNothing) {
  Roster_AssignLevels(nullptr, 0, 0);
  Roster_AssignLevels(season.get(), -1, 0);
  Roster_AssignLevels(season.get(), 32, 0);
  Roster_AssignLevelsQuick(season.get(), 99, 0);
  Roster_RebuildNeeds(season.get(), 32);
  Roster_SignFreeAgents(season.get(), -3);
  Roster_SetRotation(season.get(), 40, nullptr);
  Roster_SetGameLineup(season.get(), 0, nullptr, 0);
  EXPECT_EQ(0, Roster_ListCandidates(season.get(), 0, nullptr, 0));
  EXPECT_EQ(nullptr, Roster_FindBestFree(season.get(), nullptr, 0, 0));
  // An empty club is organised into nothing without harm.
  Roster_AssignLevels(season.get(), 0, 0);
  EXPECT_EQ(0, CountInClub(0));
}

}  // namespace
