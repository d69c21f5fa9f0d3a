/*
 * Checks how two clubs of a season become the two sides of a game, and how one side is stored as a
 * byte image and read back. The tests fill a fresh season with players, run Season_SetupGame or
 * one of its steps, and compare the roster copies inside g_Game with the season records behind
 * them. g_Game, the statistics database, the random generator and the debug sink are shared by the
 * whole process, so the fixture prepares them before a test and releases or detaches what it must
 * afterwards. Setting a game up writes to the copies, while the season's player records have to
 * keep their values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ai/defense_ratings.h"
#include "core/bytes.h"
#include "core/capi.h"
#include "core/game_state.h"
#include "core/list.h"
#include "core/random.h"
#include "league/player_tree.h"
#include "league/ratings.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/debug.h"

namespace {

// The user pointer is the fixture's string. Text is appended, so the messages of several set-ups
// add up until a test clears the string.
void CaptureTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

// Tells a pointer into this side's own roster array from one into the season's records or the
// other side's roster, which could carry the same player id. The upper bound is exclusive.
bool InRoster(const TeamGame* t, const PlayerRecord* p) {
  return p != nullptr && p >= &t->roster[0] && p < &t->roster[TEAM_ROSTER];
}

// Owns the season and the captured trace text. Player blocks are handed to the season as they are
// made, so tests hold plain pointers to them and leave the release to TearDown.
class TeamGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    season = new Season();
    ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
    Game_ClearRecord();
    // A new season is zeroed, and 0 is a usable player id, so the rotation and line-up entries
    // have to be set to -1 before they count as empty.
    for (int c = 0; c < SEASON_MAX_TEAMS; c++) ClearClub(c);
    // A fixed seed makes the drawn starters and injury innings the same on each run.
    Random_SetSeed(RANDOM_GAME, 12345);
    Debug_SetSink(CaptureTrace, &trace);
  }
  void TearDown() override {
    // The sink holds the address of the trace member, which dies with the fixture, so it is
    // detached before anything else is torn down.
    Debug_SetSink(nullptr, nullptr);
    StatsDB_FreeAll();
    // The player list hangs on the season, so the players have to go before the season object
    // does.
    Season_FreePlayers(season);
    delete season;
    Game_FreeRecord();
  }

  // Empties only the rotation and the four line-up sets. The player slots and the rotation index
  // keep their values, so a test that reuses a club must reset those itself.
  void ClearClub(int club) {
    SeasonTeam* s = &season->teams[club];
    for (int& id : s->rotation) id = -1;
    for (auto& set : s->lineups)
      for (LineupSlotId& e : set) e = {-1, 0};
  }

  // A player of the season in the club's next free slot.
  PlayerRecord* Add(int club, int id, int position, int level = 0, int injuryDays = 0) {
    void* block = nullptr;
    EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    // Tests set only the fields they care about, and the rest of the block must hold known values
    // because the set-up copies whole records.
    std::memset(p, 0, sizeof *p);
    std::snprintf(p->lastName, sizeof p->lastName, "Player%d", id);
    p->playerId = static_cast<int16_t>(id);
    p->teamIndex = static_cast<int8_t>(club);
    p->age = 27;
    p->position = static_cast<int8_t>(position);
    p->level = static_cast<int8_t>(level);
    p->injuryDays = static_cast<int16_t>(injuryDays);
    // 1 stands for a right-hander, so clubs face right-handed starters unless a test changes this.
    p->throws = 1;
    p->infieldRange = 6.0f;
    p->outfieldRange = 6.5f;
    p->fieldingSkill = 0.97f;
    // Positions count from 1 and the array from 0, so a catcher (position 2) gets entry 1. The DH
    // code has no entry, and the bound keeps it from writing past the array.
    if (position >= 1 && position <= 9) p->positionSkill[position - 1] = 1.0f;
    p->stamina = 50.0f;
    for (int h = 0; h < 2; h++) {
      p->batVsHand[h] = 0.270f;
      p->obpVsHand[h] = 0.340f;
      p->slgVsHand[h] = 0.420f;
    }
    // The season gets the player before a slot is looked for, so a player who finds the club full
    // is still released with the others.
    EXPECT_EQ(CAPI_RESULT_OK, Season_AddPlayer(season, p));
    SeasonTeam* s = &season->teams[club];
    // Takes the first empty slot, so the order of Add calls is the slot order, and with it the
    // roster order that tests rely on.
    for (PlayerRecord*& slot : s->slots) {
      if (slot == nullptr) {
        slot = p;
        return p;
      }
    }
    ADD_FAILURE() << "club " << club << " is full";
    return p;
  }

  // Five starters (first..first+4), eight fielders (C..RF) and a DH; the
  // rotation holds the starters and the four line-up sets are filled, the
  // sets without DH leaving the pitcher's slot (position 1, id -1) last.
  void BuildClub(int club, int first) {
    // Ids are offsets from first, which lets a test name a player directly. With first = 100 the
    // starters are 100 to 104, the catcher 105, the right fielder 112 and the DH 113.
    SeasonTeam* s = &season->teams[club];
    for (int i = 0; i < 5; i++) {
      Add(club, first + i, POS_P);
      s->rotation[i] = first + i;
    }
    // The catcher is position 2, so the fielders' ids begin at first + 5, right after the five
    // starters.
    for (int pos = POS_C; pos <= POS_RF; pos++) Add(club, first + 3 + pos, pos);
    Add(club, first + 13, POS_DH);
    for (int k = 0; k < 4; k++) {
      // Sets 0 and 1 are for games without a DH, sets 2 and 3 for games with one. Within each pair
      // the opposing pitcher's hand picks the set.
      bool dh = k >= 2;
      // Slot and position move together: slot 0 is the catcher, first + 5, and slot 7 the right
      // fielder, first + 12.
      for (int slot = 0; slot < 8; slot++) s->lineups[k][slot] = {first + 5 + slot, POS_C + slot};
      s->lineups[k][8] = dh ? LineupSlotId{first + 13, POS_DH} : LineupSlotId{-1, POS_P};
    }
  }

  // Index 0 is the home side and index 1 the visitors, in the argument as in g_Game->teams.
  // Returns 1 when the game was set up and 0 when it was refused.
  int Setup(int home, int visitors, int kind) {
    const int teams[2] = {home, visitors};
    return Season_SetupGame(g_Game, season, teams, kind);
  }

  Season* season = nullptr;
  std::string trace;
};

// ---------------------------------------------------------------------------
// The team copy

TEST_F(TeamGameTest, CopiesFirstTwentyFiveHealthyMajorLeaguersInSlotOrder) {
  // The two players who must be skipped hold the first slots, so a skipped player who left a gap
  // would shift 100 away from roster slot 0.
  Add(0, 500, POS_P, 0, 3);  // injured
  Add(0, 501, POS_C, 2);     // minor level 2
  // Thirty eligible players, 100 to 129, compete for 25 places, so 124 is the last one copied.
  // Player 502 lands between 110 and 111 and must not use up a place.
  for (int i = 0; i < 30; i++) {
    Add(0, 100 + i, i % 2 == 0 ? POS_P : POS_SS);
    if (i == 10) Add(0, 502, POS_P, 1);  // minor leaguer between majors
  }
  TeamGame* t = &g_Game->teams[0];
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  for (int i = 0; i < TEAM_ROSTER; i++) EXPECT_EQ(100 + i, t->roster[i].playerId) << "slot " << i;
  // 125 is the first player beyond the limit and 129 the last, so both ends of the cut are checked
  // along with the three ineligible players.
  for (int id : {500, 501, 502, 125, 129}) EXPECT_EQ(-1, Players_IndexOfId(id, t->roster, TEAM_ROSTER)) << id;
}

TEST_F(TeamGameTest, CopyClearsGameFieldsAndLeavesSeasonRecordAlone) {
  PlayerRecord* p = Add(0, 7, POS_P);
  // Each per-game field gets a non-zero value in the season record, because a field that was
  // already zero could not show whether the copy clears it.
  p->playedFlag = PLAYED_REMOVED;
  p->pitchCount = 88;
  p->ballCount = 30;
  p->groundBalls = 4;
  p->flyBalls = 5;
  p->reachedStreak = 2;
  p->warmUpLevel = 3.0f;
  p->expectedRunRate = 4.5f;
  p->saveSituation = 1;
  p->tyingRunFlag = 1;
  p->gamePosition = 1;
  p->gameDefense[0] = 5.0f;
  p->gameDefense[1] = 0.9f;
  p->battingOrderKey = 3.01f;
  p->substitutionOrder = 4;
  TeamGame* t = &g_Game->teams[0];
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  const PlayerRecord& c = t->roster[0];
  EXPECT_EQ(7, c.playerId);
  EXPECT_EQ(0, c.playedFlag);
  EXPECT_EQ(0, c.pitchCount);
  EXPECT_EQ(0, c.ballCount);
  EXPECT_EQ(0, c.groundBalls + c.flyBalls + c.reachedStreak);
  EXPECT_EQ(0.0f, c.warmUpLevel);
  EXPECT_EQ(0.0f, c.expectedRunRate);
  EXPECT_EQ(0, c.saveSituation + c.tyingRunFlag);
  EXPECT_EQ(0, c.gamePosition);
  EXPECT_EQ(0.0f, c.gameDefense[0]);
  EXPECT_EQ(0.0f, c.gameDefense[1]);
  EXPECT_EQ(0.0f, c.battingOrderKey);
  EXPECT_EQ(0, c.substitutionOrder);
  // Clearing has to happen on the copy, after copying. Clearing the source first would give the
  // same copy but lose the season's values.
  EXPECT_EQ(88, p->pitchCount);  // the season's record is not the copy
  EXPECT_EQ(PLAYED_REMOVED, p->playedFlag);
}

TEST_F(TeamGameTest, UnusedSlotsAreClearedAndNeverMatchAnId) {
  BuildClub(0, 0);  // 14 players, ids 0..13: id 0 is a real player
  BuildClub(1, 200);
  for (int i = 0; i < 15; i++) Add(1, 300 + i, POS_LF);  // 29 players: 25 copied
  TeamGame* t = &g_Game->teams[0];
  // Club 1 fills all 25 places first. Club 0 then brings only 14 players, so slots 14 to 24 hold
  // old copies that the second call has to wipe.
  Season_SetupGameTeam(t, season, 1, GAME_KIND_SEASON);
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);  // the same record, fewer players
  PlayerRecord empty;
  // memcmp also compares padding, so the expected record is zeroed as a block before its id is
  // set.
  std::memset(&empty, 0, sizeof empty);
  empty.playerId = -1;
  for (int i = 14; i < TEAM_ROSTER; i++) {
    EXPECT_EQ(0, std::memcmp(&empty, &t->roster[i], sizeof empty)) << "slot " << i << " keeps an old player";
  }
  // Were unused slots left with id 0, they would look like the real player 0. With -1 they match
  // no player, and the lookup of 0 finds roster slot 0.
  EXPECT_EQ(0, Players_IndexOfId(0, t->roster, TEAM_ROSTER));
  EXPECT_EQ(-1, Players_IndexOfId(300, t->roster, TEAM_ROSTER));
}

TEST_F(TeamGameTest, ClubsThirtyAndThirtyOneStampTheirIndexOnCopies) {
  Add(5, 1, POS_P);
  Add(30, 2, POS_P);  // an all-star club borrowing a player
  // Both clubs now point at one and the same record. The copy has to be stamped with 30 while the
  // record itself stays with club 5.
  season->teams[30].slots[1] = season->teams[5].slots[0];
  TeamGame* t = &g_Game->teams[0];
  Season_SetupGameTeam(t, season, 30, GAME_KIND_EXHIBITION);
  EXPECT_EQ(30, t->roster[0].teamIndex);
  EXPECT_EQ(30, t->roster[1].teamIndex);
  EXPECT_EQ(5, season->teams[5].slots[0]->teamIndex);
  // For an ordinary club the copy shows the same index as its record.
  Season_SetupGameTeam(t, season, 5, GAME_KIND_EXHIBITION);
  EXPECT_EQ(5, t->roster[0].teamIndex);
}

TEST_F(TeamGameTest, AgingOptionAgesTheCopiesOnly) {
  PlayerRecord* p = Add(0, 1, POS_SS);
  p->age = 38;
  p->runSpeed = 6.0f;
  // The expected values come from running the age model on a separate copy, so the test follows
  // the model and holds no numbers of its own.
  PlayerRecord expected = *p;
  Player_AgeRatings(&expected);
  // If aging left this player's speed alone, the later comparisons would pass whether or not the
  // option did anything.
  ASSERT_NE(expected.runSpeed, p->runSpeed) << "the fixture must be one the age model changes";
  TeamGame* t = &g_Game->teams[0];
  season->options.words[OPT_AGING] = 0;
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  EXPECT_EQ(6.0f, t->roster[0].runSpeed);
  season->options.words[OPT_AGING] = 1;
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  EXPECT_EQ(expected.runSpeed, t->roster[0].runSpeed);
  EXPECT_EQ(expected.fieldingSkill, t->roster[0].fieldingSkill);
  EXPECT_EQ(6.0f, p->runSpeed);
}

TEST_F(TeamGameTest, SideSettingsComeFromTheSeasonOnlyInSeasonKinds) {
  Add(0, 1, POS_P);
  SeasonTeam* s = &season->teams[0];
  s->userFlag = 1;
  s->wins = 40;
  s->losses = 30;
  s->rotation[0] = 1;
  // The season's values run from 50 to 59 and the side starts with 7 throughout, so entry 9 reads
  // 59 when copied and 7 when kept.
  for (int i = 0; i < 10; i++) s->controlSettings[i] = 50 + i;
  // Only the address matters: the dummy gives the pointer fields a non-null value that a reset
  // must replace.
  PlayerRecord dummy;
  struct Case {
    int kind;
    bool fromSeason;
  } cases[] = {{GAME_KIND_EXHIBITION, false}, {GAME_KIND_SEASON, true}, {GAME_KIND_NETWORK, false},
               {GAME_KIND_PLAYOFFS, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TeamGame* t = new TeamGame();
    // The set-up reads club 0 but must leave this index at 9, so whoever owns the side has to
    // assign it separately.
    t->teamIndex = 9;
    t->padIndex = 3;
    t->humanControl = 0;
    t->warmUpSlots[0] = &dummy;
    t->warmUpSlots[1] = &dummy;
    for (int i = 0; i < 10; i++) t->controlSettings[i] = 7;
    t->lineRuns = t->lineHits = t->lineErrors = t->leftOnBase = 5;
    t->runsByInning[35] = 2;
    t->substitutionCount = 4;
    t->battingSlot = 6;
    t->lineupRepairPending = 1;
    t->currentPitcher = t->startingPitcher = &dummy;
    t->lineup[3] = {&dummy, 4};
    Season_SetupGameTeam(t, season, 0, c.kind);
    EXPECT_EQ(9, t->teamIndex);
    // Wins, losses and the rotation are taken over in all four kinds. Only the pad, the human
    // flag, the warm-up slots and the control settings depend on the kind.
    EXPECT_EQ(40, t->wins);
    EXPECT_EQ(30, t->losses);
    EXPECT_EQ(c.fromSeason ? 0 : 3, t->padIndex);
    EXPECT_EQ(c.fromSeason ? 1 : 0, t->humanControl);
    EXPECT_EQ(c.fromSeason ? nullptr : &dummy, t->warmUpSlots[0]);
    EXPECT_EQ(c.fromSeason ? nullptr : &dummy, t->warmUpSlots[1]);
    EXPECT_EQ(c.fromSeason ? 59 : 7, t->controlSettings[9]);
    // The score line and the in-game state are reset whatever the kind, including the last inning
    // entry, 35.
    EXPECT_EQ(0, t->lineRuns + t->lineHits + t->lineErrors + t->leftOnBase + t->runsByInning[35]);
    EXPECT_EQ(0, t->substitutionCount + t->battingSlot + t->lineupRepairPending);
    EXPECT_EQ(nullptr, t->currentPitcher);
    EXPECT_EQ(nullptr, t->startingPitcher);
    EXPECT_EQ(nullptr, t->lineup[3].player);
    EXPECT_EQ(1, t->rotation[0]);
    EXPECT_EQ(-1, t->rotation[4]);
    delete t;
  }
}

// ---------------------------------------------------------------------------
// Game options and reset

TEST_F(TeamGameTest, SeasonGameCopiesOnlyTheNamedGameOptions) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  season->teams[0].usesDH = 1;
  season->options.words[OPT_DIFFICULTY] = 2;
  // Each option word carries its own index: 1013 in injuriesOn means that word 13 was copied
  // there. A swapped or shifted copy shows at once.
  for (int i = 0; i < 27; i++) season->options.words[OPT_GAME_OPTIONS + i] = 1000 + i;
  // The volume levels and attract words match option words that a season game must not take over,
  // so their own values have to survive.
  for (int i = 0; i < 7; i++) g_Game->volumeLevels[i] = 60 + i;
  for (int i = 0; i < 5; i++) g_Game->attractWords[i] = 70 + i;
  g_Game->simulatedGame = 1;
  g_Game->seasonGame = 1;
  g_Game->playoffGame = 1;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  EXPECT_EQ(1000, g_Game->scheduledInnings);
  // This field ends up as 255 and not 1001, so word 1 is not passed through. dhRule likewise
  // becomes 1 and not 1002.
  EXPECT_EQ(255, g_Game->optionAfterInnings);
  EXPECT_EQ(1, g_Game->dhRule);
  EXPECT_EQ(1003, g_Game->dhOption);
  EXPECT_EQ(1004, g_Game->windOption);
  for (int i = 0; i < 7; i++) EXPECT_EQ(60 + i, g_Game->volumeLevels[i]);
  // Of the three flags raised above, only simulatedGame is cleared. seasonGame and playoffGame
  // stay as the caller left them.
  EXPECT_EQ(0, g_Game->simulatedGame);
  EXPECT_EQ(1013, g_Game->injuriesOn);
  EXPECT_EQ(1014, g_Game->menuOption);
  EXPECT_EQ(1015, g_Game->errorsOn);
  EXPECT_EQ(1016, g_Game->gamePace);
  EXPECT_EQ(1017, g_Game->replayMirror);
  EXPECT_EQ(1018, g_Game->pitcherWarmUpOn);
  EXPECT_EQ(1019, g_Game->onePitchMode);
  EXPECT_EQ(1020, g_Game->zoneVariationOn);
  for (int i = 0; i < 5; i++) EXPECT_EQ(70 + i, g_Game->attractWords[i]);
  EXPECT_EQ(1, g_Game->seasonGame);
  EXPECT_EQ(1, g_Game->playoffGame);
  // The single difficulty of the season goes to both sides' control settings.
  EXPECT_EQ(2, g_Game->teams[0].controlSettings[CTRL_DIFFICULTY]);
  EXPECT_EQ(2, g_Game->teams[1].controlSettings[CTRL_DIFFICULTY]);
}

TEST_F(TeamGameTest, ExhibitionKeepsTheFrontEndOptions) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  // The season holds the same conspicuous option words as in a season game, so an option copied by
  // mistake would replace the small values set below.
  for (int i = 0; i < 27; i++) season->options.words[OPT_GAME_OPTIONS + i] = 1000 + i;
  g_Game->scheduledInnings = 7;
  g_Game->optionAfterInnings = 3;
  // Neither club sets usesDH, so a rule worked out from the clubs would turn this 1 into 0.
  g_Game->dhRule = 1;
  g_Game->teams[0].controlSettings[CTRL_DIFFICULTY] = 3;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_EXHIBITION));
  EXPECT_EQ(7, g_Game->scheduledInnings);
  EXPECT_EQ(3, g_Game->optionAfterInnings);
  EXPECT_EQ(1, g_Game->dhRule);
  EXPECT_EQ(3, g_Game->teams[0].controlSettings[CTRL_DIFFICULTY]);
}

TEST_F(TeamGameTest, ResetsTheGameAndDecidesPrecomputedAtBats) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  struct Case {
    // At-bats are precomputed when neither side has a user, or when one-pitch mode is exactly 1.
    // The last row shows that mode 2 with a user at home does not count.
    int onePitch, homeUser, visitorsUser, precompute;
  } cases[] = {{0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 1, 1, 1}, {2, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.onePitch << c.homeUser << c.visitorsUser);
    season->options.words[OPT_GAME_OPTIONS + 19] = c.onePitch;
    season->teams[0].userFlag = c.homeUser;
    season->teams[1].userFlag = c.visitorsUser;
    // The state of a game in its ninth inning is put in before each case, so that every value
    // checked below has to be written by the set-up.
    g_Game->gameType = 1;
    g_Game->battingSide = 0;
    g_Game->inning = 9;
    g_Game->outs = 2;
    g_Game->balls = 3;
    g_Game->strikes = 2;
    g_Game->runs[0] = 4;
    g_Game->runs[1] = 5;
    // Starts from the opposite of the expected answer, so a set-up that left the flag alone would
    // fail in each row.
    g_Game->precomputeAtBats = 1 - c.precompute;
    ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
    EXPECT_EQ(0, g_Game->gameType);
    // Side 1, the visitors, bats first, and the team pointers must agree with that index.
    EXPECT_EQ(1, g_Game->battingSide);
    EXPECT_EQ(1, g_Game->inning);
    EXPECT_EQ(0, g_Game->outs + g_Game->balls + g_Game->strikes + g_Game->runs[0] + g_Game->runs[1]);
    EXPECT_EQ(&g_Game->teams[1], g_Game->battingTeam);
    EXPECT_EQ(&g_Game->teams[0], g_Game->fieldingTeam);
    EXPECT_EQ(c.precompute, g_Game->precomputeAtBats);
  }
}

// ---------------------------------------------------------------------------
// Starting pitchers

TEST_F(TeamGameTest, RotationSkipsEmptySlotsAndKeepsTheNewIndex) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  SeasonTeam* s = &season->teams[0];
  const int rotation[5] = {-1, -1, 2, -1, -1};
  std::memcpy(s->rotation, rotation, sizeof rotation);
  // Entries 0 and 1 are empty, so the search moves from 0 to 2. The index found is stored in the
  // season and not only used for this game.
  s->rotationIndex = 0;
  s->controlSettings[0] = 0;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  EXPECT_EQ(2, s->rotationIndex);
  TeamGame* t = &g_Game->teams[0];
  ASSERT_TRUE(InRoster(t, t->startingPitcher));
  EXPECT_EQ(2, t->startingPitcher->playerId);
  // Both fields must point at the same roster copy, not at two records of one player.
  EXPECT_EQ(t->startingPitcher, t->currentPitcher);
  EXPECT_EQ(PLAYED_IN_GAME, t->startingPitcher->playedFlag);
  EXPECT_EQ(1.0f, t->startingPitcher->warmUpLevel);
  EXPECT_EQ(POS_P, t->startingPitcher->gamePosition);
  // The cached pair has to equal what the rating function gives for this copy at the pitcher's
  // position, so the expectation is computed and not written down.
  float range = 0, fielding = 0;
  Player_DefenseRatings(t->startingPitcher, POS_P, &range, &fielding, nullptr);
  EXPECT_EQ(range, t->startingPitcher->gameDefense[0]);
  EXPECT_EQ(fielding, t->startingPitcher->gameDefense[1]);
  EXPECT_EQ(std::string::npos, trace.find("EMPTY ROTATION"));
}

TEST_F(TeamGameTest, RotationIndexPicksTheSeasonStarter) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  season->teams[1].rotationIndex = 3;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_PLAYOFFS));
  EXPECT_EQ(103, g_Game->teams[1].startingPitcher->playerId);
  // Setting up a game does not move on to the next starter. The index changes only when empty
  // entries are skipped.
  EXPECT_EQ(3, season->teams[1].rotationIndex);
}

TEST_F(TeamGameTest, EmptyRotationTracesAndStartsTheFirstRosterPitcher) {
  Add(0, 40, POS_C);
  Add(0, 41, POS_P);
  Add(0, 42, POS_P);
  BuildClub(1, 100);
  SeasonTeam* s = &season->teams[0];
  // With five empty entries the search wraps round and gives up after eleven steps: (3 + 11) mod 5
  // = 4, which is the index left behind.
  s->rotationIndex = 3;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  EXPECT_NE(std::string::npos, trace.find("EMPTY ROTATION\n"));
  // Player 40 comes first on the roster but is a catcher, so the fallback goes by position and
  // picks 41.
  EXPECT_EQ(41, g_Game->teams[0].startingPitcher->playerId);
  EXPECT_EQ(4, s->rotationIndex);  // eleven advances end one past the start
}

TEST_F(TeamGameTest, ExhibitionDrawsTheStarterFromTheRotation) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  std::vector<int> seen(5, 0);
  // If the five entries are equally likely, one given entry is missed in 60 draws with odds of
  // about 0.8 to the 60th, or 1.5 in a million. The fixed seed keeps the outcome the same from run
  // to run.
  for (int game = 0; game < 60; game++) {
    ASSERT_EQ(1, Setup(0, 1, GAME_KIND_EXHIBITION));
    // The rotation holds ids 0 to 4 in entries 0 to 4, so the id also serves as the index of the
    // drawn entry.
    int id = g_Game->teams[0].startingPitcher->playerId;
    ASSERT_TRUE(id >= 0 && id < 5) << id;
    seen[id]++;
  }
  for (int i = 0; i < 5; i++) EXPECT_GT(seen[i], 0) << "rotation slot " << i << " never drawn";
}

// A rotation id that names no roster copy falls back like an empty rotation.
TEST_F(TeamGameTest, RotationIdMissingFromTheRosterFallsBack) {
  Add(0, 50, POS_SS);
  Add(0, 51, POS_P);
  Add(0, 52, POS_P, 0, 10);  // injured: in the rotation but not copied
  BuildClub(1, 100);
  SeasonTeam* s = &season->teams[0];
  // The entry is not empty, so the search stops on it at once. The failure comes later, when id 52
  // is looked up among the copies, which is why the index stays 0 and the trace names the id.
  s->rotation[0] = 52;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  EXPECT_EQ(51, g_Game->teams[0].startingPitcher->playerId);
  EXPECT_TRUE(InRoster(&g_Game->teams[0], g_Game->teams[0].currentPitcher));
  EXPECT_NE(std::string::npos, trace.find("52"));
  EXPECT_EQ(0, s->rotationIndex);
}

TEST_F(TeamGameTest, NoPitcherOnTheRosterStartsTheFirstCopy) {
  Add(0, 60, POS_CF);
  Add(0, 61, POS_SS);
  BuildClub(1, 100);
  // Two ways lead here: -1 is an empty rotation, and 999 is an id that belongs to no copy. Both
  // must end in the same fallback.
  for (int r : {-1, 999}) {
    SCOPED_TRACE(r);
    season->teams[0].rotation[0] = r;
    ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
    TeamGame* t = &g_Game->teams[0];
    // The first copy is a center fielder. He still gets the pitcher's position for this game,
    // since a game cannot go on without a pitcher.
    EXPECT_EQ(&t->roster[0], t->startingPitcher);
    EXPECT_EQ(POS_P, t->roster[0].gamePosition);
  }
}

TEST_F(TeamGameTest, EmptyRosterRefusesTheSetUpAndChangesNothing) {
  Add(0, 70, POS_P, 0, 5);  // injured only
  Add(0, 71, POS_P, 3);     // minor leaguer only
  BuildClub(1, 100);
  // Club 1 could play, but its first entry is empty, so choosing its starter would move the index
  // to 1. An index still at 0 shows that both rosters were checked before anything was written.
  season->teams[1].rotationIndex = 0;
  season->teams[1].rotation[0] = -1;
  g_Game->inning = 6;
  g_Game->teams[1].wins = 77;
  // The club without eligible players is tried as home side and as visitors, so the refusal cannot
  // depend on which side is looked at first.
  for (int homeFirst : {1, 0}) {
    SCOPED_TRACE(homeFirst);
    trace.clear();
    EXPECT_EQ(0, homeFirst ? Setup(0, 1, GAME_KIND_SEASON) : Setup(1, 0, GAME_KIND_SEASON));
    EXPECT_FALSE(trace.empty());
    EXPECT_EQ(6, g_Game->inning);
    EXPECT_EQ(77, g_Game->teams[1].wins);
    EXPECT_EQ(0, season->teams[1].rotationIndex);
  }
  // A club number just below or just above the valid range is refused as well.
  EXPECT_EQ(0, Setup(-1, 1, GAME_KIND_SEASON));
  EXPECT_EQ(0, Setup(0, SEASON_MAX_TEAMS, GAME_KIND_SEASON));
  // Club 1 has a usable roster, which leaves the null pointer as the reason for each refusal
  // below.
  const int teams[2] = {1, 1};
  EXPECT_EQ(0, Season_SetupGame(nullptr, season, teams, GAME_KIND_SEASON));
  EXPECT_EQ(0, Season_SetupGame(g_Game, nullptr, teams, GAME_KIND_SEASON));
}

TEST_F(TeamGameTest, RotationIndexOutOfRangeIsWrapped) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  // 7 wraps to 7 mod 5 = 2. For -1 a plain remainder would stay negative, so it has to be brought
  // round to the last entry, 4.
  season->teams[0].rotationIndex = 7;
  season->teams[1].rotationIndex = -1;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  EXPECT_EQ(2, g_Game->teams[0].startingPitcher->playerId);
  EXPECT_EQ(104, g_Game->teams[1].startingPitcher->playerId);
}

// ---------------------------------------------------------------------------
// Line-ups

TEST_F(TeamGameTest, LineupSetFollowsHandAndDh) {
  BuildClub(0, 0);
  SeasonTeam* s = &season->teams[0];
  // The first slot of each set names a different player, 5 to 8, so the id found there tells which
  // set was used. The set number works out as hand + 2 * dh: hand 1 with a DH gives 3, player 8.
  for (int k = 0; k < 4; k++) s->lineups[k][0] = {5 + k, POS_C};
  TeamGame* t = &g_Game->teams[0];
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  struct Case {
    int hand, dh, id;
  } cases[] = {{0, 0, 5}, {1, 0, 6}, {0, 1, 7}, {1, 1, 8}};
  for (const Case& c : cases) {
    Lineup_FromSeason(t, s->lineups, c.hand, c.dh);
    ASSERT_NE(nullptr, t->lineup[0].player);
    EXPECT_EQ(c.id, t->lineup[0].player->playerId) << "hand " << c.hand << " dh " << c.dh;
  }
}

TEST_F(TeamGameTest, WithoutDhThePitcherBatsInThePitcherSlot) {
  BuildClub(0, 0);
  SeasonTeam* s = &season->teams[0];
  TeamGame* t = &g_Game->teams[0];
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  // The team set-up leaves currentPitcher null, so it has to be chosen before the line-up is
  // built. Copy 3 is used so that simply taking the first copy would be noticed.
  t->currentPitcher = &t->roster[3];
  for (int hand : {0, 1}) {
    Lineup_FromSeason(t, s->lineups, hand, 0);
    // The set holds id -1 in this slot. With position 1 and no DH the id is ignored and the
    // current pitcher goes in.
    EXPECT_EQ(&t->roster[3], t->lineup[8].player);
    EXPECT_EQ(POS_P, t->lineup[8].position);
    EXPECT_EQ(PLAYED_IN_GAME, t->roster[3].playedFlag);
    EXPECT_EQ(POS_P, t->roster[3].gamePosition);
  }
  for (int slot = 0; slot < 8; slot++) {
    const LineupEntry& e = t->lineup[slot];
    ASSERT_TRUE(InRoster(t, e.player)) << slot;
    EXPECT_EQ(5 + slot, e.player->playerId);
    EXPECT_EQ(POS_C + slot, e.position);
    // A line-up entry and its player must agree: building the line-up also writes the position,
    // the played flag and the defense ratings into the roster copy.
    EXPECT_EQ(e.position, e.player->gamePosition);
    EXPECT_EQ(PLAYED_IN_GAME, e.player->playedFlag);
    float range = 0, fielding = 0;
    Player_DefenseRatings(e.player, e.position, &range, &fielding, nullptr);
    EXPECT_EQ(range, e.player->gameDefense[0]);
    EXPECT_EQ(fielding, e.player->gameDefense[1]);
  }
}

TEST_F(TeamGameTest, WithDhThePositionOneSlotNamesARealBatter) {
  BuildClub(0, 0);
  SeasonTeam* s = &season->teams[0];
  // With a DH in the game the position code 1 no longer means the current pitcher, so the id is
  // looked up like any other. Player 13 then stands in slots 4 and 8, and no duplicate check steps
  // in.
  s->lineups[3][4] = {13, POS_P};  // the DH listed in the pitcher's slot code
  s->lineups[2][4] = {13, POS_P};
  TeamGame* t = &g_Game->teams[0];
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  t->currentPitcher = &t->roster[0];
  for (int hand : {0, 1}) {
    Lineup_FromSeason(t, s->lineups, hand, 1);
    ASSERT_NE(nullptr, t->lineup[4].player);
    EXPECT_EQ(13, t->lineup[4].player->playerId);
    EXPECT_EQ(POS_P, t->lineup[4].position);
    EXPECT_EQ(13, t->lineup[8].player->playerId);
  }
  // The pitcher must not slip into the batting order through the position 1 slot.
  for (const LineupEntry& e : t->lineup) EXPECT_NE(&t->roster[0], e.player);
}

TEST_F(TeamGameTest, UnknownOrEmptyLineupIdsLeaveTheSlotEmpty) {
  BuildClub(0, 0);
  SeasonTeam* s = &season->teams[0];
  s->lineups[1][2] = {-1, POS_2B};
  s->lineups[1][5] = {4444, POS_LF};
  TeamGame* t = &g_Game->teams[0];
  // The trace text prints this index, and the team set-up does not assign it.
  t->teamIndex = 0;
  Season_SetupGameTeam(t, season, 0, GAME_KIND_SEASON);
  Lineup_FromSeason(t, s->lineups, 1, 0);
  EXPECT_EQ(nullptr, t->lineup[2].player);
  // The position is kept although no player was found, so it stays known which place in the field
  // is open.
  EXPECT_EQ(POS_2B, t->lineup[2].position);
  EXPECT_EQ(nullptr, t->lineup[5].player);
  EXPECT_EQ(POS_LF, t->lineup[5].position);
  EXPECT_EQ(nullptr, t->lineup[8].player);  // no current pitcher yet
  // An empty id and an unknown id leave the same null entry, so only the two message texts tell
  // them apart.
  EXPECT_NE(std::string::npos, trace.find("Team 0, hand 1, dh 0, spot 2, empty spot"));
  EXPECT_NE(std::string::npos, trace.find("Team 0, hand 1, dh 0, spot 5, can't find player"));
}

TEST_F(TeamGameTest, EachSideBatsAgainstTheOtherSidesStarter) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  for (int k = 0; k < 4; k++) {
    // As above, the first slot shows which set was taken: 5 + set at home, 105 + set for the
    // visitors.
    season->teams[0].lineups[k][0] = {5 + k, POS_C};
    season->teams[1].lineups[k][0] = {105 + k, POS_C};
  }
  // The hands are changed in the season's records before the set-up, because the game reads them
  // from copies made then.
  Season_FindPlayer(season, 0)->throws = 0;    // home starter left-handed
  Season_FindPlayer(season, 100)->throws = 1;  // visitors' starter right-handed
  season->options.words[OPT_GAME_OPTIONS + 2] = 0;
  season->teams[0].usesDH = 0;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  // The home side faces a right-hander, so it uses set 1 and player 6. The visitors face the
  // left-hander and use set 0. Both starters must therefore be known before either line-up is
  // built.
  EXPECT_EQ(6, g_Game->teams[0].lineup[0].player->playerId);    // vs right, no DH
  EXPECT_EQ(105, g_Game->teams[1].lineup[0].player->playerId);  // vs left, no DH
  EXPECT_EQ(g_Game->teams[0].currentPitcher, g_Game->teams[0].lineup[8].player);
  // Only the home club's setting changes, yet both sides switch to their DH sets: the rule of the
  // home club governs the game.
  season->teams[0].usesDH = 1;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  EXPECT_EQ(8, g_Game->teams[0].lineup[0].player->playerId);    // vs right, DH
  EXPECT_EQ(107, g_Game->teams[1].lineup[0].player->playerId);  // vs left, DH
  EXPECT_EQ(113, g_Game->teams[1].lineup[8].player->playerId);
}

// ---------------------------------------------------------------------------
// Fatigue, game lines, injuries

TEST_F(TeamGameTest, TiredPitcherLosesStaminaAndAllowsMore) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  PlayerRecord* p = Season_FindPlayer(season, 3);
  p->fatigue = 0.05f;
  p->stamina = 50.0f;
  for (int s = 0; s < PLAYER_PITCH_SLOTS; s++) {
    for (int h = 0; h < 2; h++) {
      // Each pitch slot starts from its own average, so mixing up the slots would show in the
      // results.
      p->pitchSlots[s].avgAllowed[h] = 0.25f + 0.01f * s;
      p->pitchSlots[s].obpAllowed[h] = 0.32f;
      p->pitchSlots[s].slgAllowed[h] = 0.40f;
    }
  }
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  const TeamGame* t = &g_Game->teams[0];
  const PlayerRecord& c = t->roster[Players_IndexOfId(3, t->roster, TEAM_ROSTER)];
  // The factor is 1.03 minus the fatigue, here 0.98, and 50 * 0.98 = 49.
  EXPECT_NEAR(49.0f, c.stamina, 1e-4);
  for (int s = 0; s < PLAYER_PITCH_SLOTS; s++) {
    for (int h = 0; h < 2; h++) {
      // The rates rise by 1, 1.2 and 1.5 times the fatigue: 0.25 + 0.05, 0.32 + 0.06 and 0.40 +
      // 0.075.
      EXPECT_NEAR(0.30f + 0.01f * s, c.pitchSlots[s].avgAllowed[h], 1e-6) << s << h;
      EXPECT_NEAR(0.38f, c.pitchSlots[s].obpAllowed[h], 1e-6);
      EXPECT_NEAR(0.475f, c.pitchSlots[s].slgAllowed[h], 1e-6);
    }
  }
  EXPECT_EQ(50.0f, p->stamina);
  EXPECT_EQ(0.25f, p->pitchSlots[0].avgAllowed[0]);
}

TEST_F(TeamGameTest, PitcherStaminaFactorAndFloor) {
  struct Case {
    // The factor 1.03 - fatigue is capped at 1, so nothing is lost up to 0.03. At 0.13 it is 0.9
    // and 40 becomes 36. At 0.5 the product is 0.53 * 1.5 = 0.795, which the floor lifts to 1.
    float fatigue, stamina, expected;
  } cases[] = {{0.0f, 40.0f, 40.0f}, {0.03f, 40.0f, 40.0f}, {0.13f, 40.0f, 36.0f}, {0.5f, 1.5f, 1.0f}};
  BuildClub(1, 100);
  PlayerRecord* p = Add(0, 1, POS_P);
  for (const Case& c : cases) {
    p->fatigue = c.fatigue;
    p->stamina = c.stamina;
    // The same season record is set up in each case, so stamina must be worked out from it afresh
    // and must not add up from one game to the next.
    ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
    EXPECT_NEAR(c.expected, g_Game->teams[0].roster[0].stamina, 1e-4) << "fatigue " << c.fatigue;
  }
}

TEST_F(TeamGameTest, BatterFatigueLowersRatesAndKeepsTheOrder) {
  struct Case {
    // Rates drop by 1, 1.2 and 1.5 times the fatigue, then the last two are held at least 0.001
    // above the new average. In the third row slugging falls to 0.300 - 0.150 = 0.150 and is
    // lifted to 0.201.
    float f, avg, obp, slg, wantAvg, wantObp, wantSlg;
  } cases[] = {
      {0.05f, 0.300f, 0.360f, 0.450f, 0.250f, 0.300f, 0.375f},
      {0.0f, 0.250f, 0.240f, 0.200f, 0.250f, 0.251f, 0.251f},  // rates raised to avg + 0.001
      {0.10f, 0.300f, 0.400f, 0.300f, 0.200f, 0.280f, 0.201f},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    // The position stays 0, which is not the pitcher's, so the batting rates are the ones to
    // change.
    std::memset(&p, 0, sizeof p);
    p.fatigue = c.f;
    for (int h = 0; h < 2; h++) {
      p.batVsHand[h] = c.avg;
      p.obpVsHand[h] = c.obp;
      p.slgVsHand[h] = c.slg;
    }
    Season_ApplyFatigue(&p);
    for (int h = 0; h < 2; h++) {
      EXPECT_NEAR(c.wantAvg, p.batVsHand[h], 1e-6);
      EXPECT_NEAR(c.wantObp, p.obpVsHand[h], 1e-6);
      EXPECT_NEAR(c.wantSlg, p.slgVsHand[h], 1e-6);
    }
  }
  // A null player is accepted and nothing happens.
  Season_ApplyFatigue(nullptr);
}

TEST_F(TeamGameTest, SetUpEmptiesTheCurrentGameLinesOnly) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  BattingTotals bat = {};
  bat.v[BAT_AB] = 4;
  bat.v[BAT_H] = 2;
  PitchingTotals pit = {};
  pit.v[PIT_OUTS] = 9;
  FieldingTotals fld = {};
  fld.v[FLD_PO] = 3;
  // Lines are stored under both splits, so emptying only one would leave a non-zero sum over all
  // splits.
  for (int split : {0, 1}) {
    ASSERT_EQ(0, StatsDB_StoreBatting(&bat, 6, STATS_PLAYERS, split, STATS_YEAR_GAME, 0));
    ASSERT_EQ(0, StatsDB_StorePitching(&pit, 1, STATS_PLAYERS, split, STATS_YEAR_GAME, 0));
  }
  // The same player's line for a real year must survive, so clearing has to go by the game year
  // and not by the player alone.
  ASSERT_EQ(0, StatsDB_StoreBatting(&bat, 6, STATS_PLAYERS, 1, 1999, 0));
  ASSERT_EQ(0, StatsDB_StoreFielding(&fld, 6, STATS_PLAYERS, STATS_YEAR_GAME, POS_C, 0));
  // Player 6 catches in the set-up's line-up (position 2 at slot 1).
  season->teams[0].lineups[1][1] = {6, POS_C};
  // Which set is used depends on the visitors' pitching hand. Both sets without a DH get the
  // change, so player 6, a first baseman by default, is the catcher either way and his stored
  // catcher line is the one to empty.
  season->teams[0].lineups[0][1] = {6, POS_C};
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  BattingTotals sum;
  ASSERT_EQ(0, StatsDB_SumBatting(&sum, 6, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0));
  EXPECT_EQ(0.0f, sum.v[BAT_AB]);
  ASSERT_EQ(0, StatsDB_SumBatting(&sum, 6, STATS_PLAYERS, STATS_SPLIT_ANY, 1999, 0));
  EXPECT_EQ(4.0f, sum.v[BAT_AB]);
  PitchingTotals psum;
  ASSERT_EQ(0, StatsDB_SumPitching(&psum, 1, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0));
  EXPECT_EQ(0.0f, psum.v[PIT_OUTS]);
  FieldingTotals fsum;
  ASSERT_EQ(0, StatsDB_SumFielding(&fsum, 6, STATS_PLAYERS, STATS_YEAR_GAME, POS_C, 0));
  EXPECT_EQ(0.0f, fsum.v[FLD_PO]);
}

TEST_F(TeamGameTest, InjuryInningsDrawnOnlyWhenInjuriesAreOn) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  for (int id = 0; id < 14; id++) {
    PlayerRecord* p = Season_FindPlayer(season, id);
    p->fatigue = 500.0f;  // a certain injury
    p->injuryInning = 0;
  }
  // Option word 13 is the injury switch. With it off, even a fatigue that makes an injury certain
  // must draw nothing.
  season->options.words[OPT_GAME_OPTIONS + 13] = 0;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  for (int i = 0; i < 14; i++) EXPECT_EQ(0, g_Game->teams[0].roster[i].injuryInning);
  season->options.words[OPT_GAME_OPTIONS + 13] = 1;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  for (int i = 0; i < 14; i++) {
    int inning = g_Game->teams[0].roster[i].injuryInning;
    EXPECT_TRUE(inning >= 1 && inning <= 8) << "copy " << i << ": " << inning;
  }
  int injured = 0;
  // The visitors have no fatigue. A handful of injuries is tolerated, but a set-up that gave most
  // of them an inning would fail.
  for (int i = 0; i < 14; i++) injured += g_Game->teams[1].roster[i].injuryInning != 0;
  EXPECT_LT(injured, 5) << "fresh players are rarely injured";
  EXPECT_EQ(0, Season_FindPlayer(season, 0)->injuryInning);
}

// ---------------------------------------------------------------------------
// A club against itself

TEST_F(TeamGameTest, ClubAgainstItselfRenumbersTheVisitors) {
  // Both sides come from one club, so their ids would be equal and their statistics, which are
  // stored by id, would run together. The visitors therefore get ids raised by 10000, with copies
  // of the stored lines.
  BuildClub(3, 0);
  BattingTotals bat = {};
  bat.v[BAT_AB] = 500;
  bat.v[BAT_HR] = 30;
  PitchingTotals pit = {};
  pit.v[PIT_K] = 150;
  FieldingTotals fld = {};
  fld.v[FLD_A] = 12;
  // The lines differ in year, split and situation, so the copy has to carry over each part of the
  // key and not only the totals.
  ASSERT_EQ(0, StatsDB_StoreBatting(&bat, 7, STATS_PLAYERS, 0, 1998, 0));
  ASSERT_EQ(0, StatsDB_StoreBatting(&bat, 7, STATS_PLAYERS, 1, 1999, 2));
  ASSERT_EQ(0, StatsDB_StorePitching(&pit, 2, STATS_PLAYERS, 1, 1999, 0));
  ASSERT_EQ(0, StatsDB_StoreFielding(&fld, 7, STATS_PLAYERS, 1999, POS_3B, 0));
  // Lines left under a new id by an earlier game must not survive.
  BattingTotals stale = {};
  stale.v[BAT_AB] = 3;
  // 10007 is the raised id of player 7. One old line is for the game year and one for 1998 under
  // the other split, where a copy that only added or replaced lines would leave it behind.
  ASSERT_EQ(0, StatsDB_StoreBatting(&stale, 10007, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0));
  ASSERT_EQ(0, StatsDB_StoreBatting(&stale, 10007, STATS_PLAYERS, 1, 1998, 0));

  ASSERT_EQ(1, Setup(3, 3, GAME_KIND_EXHIBITION));
  const TeamGame* home = &g_Game->teams[0];
  const TeamGame* visitors = &g_Game->teams[1];
  for (int i = 0; i < 14; i++) {
    EXPECT_EQ(home->roster[i].playerId + 10000, visitors->roster[i].playerId) << i;
    EXPECT_LT(home->roster[i].playerId, 14);
  }
  for (int r = 0; r < 5; r++) {
    EXPECT_EQ(r, home->rotation[r]);
    // The rotation must be raised together with the roster, or the visitors' starter would not be
    // found among the copies.
    EXPECT_EQ(10000 + r, visitors->rotation[r]);
  }
  EXPECT_TRUE(InRoster(visitors, visitors->startingPitcher));
  EXPECT_GE(visitors->startingPitcher->playerId, 10000);
  EXPECT_EQ(season->teams[3].rotation[0], 0) << "the season keeps the real ids";

  for (int id = 0; id < 14; id++) {
    SCOPED_TRACE(id);
    List* a = LIST_Create();
    List* b = LIST_Create();
    StatsDB_ListBatting(a, id, STATS_PLAYERS);
    StatsDB_ListBatting(b, id + 10000, STATS_PLAYERS);
    // Equal counts rule out extra lines under the raised id, and the loop below then finds a
    // partner for each original line. Players without lines compare two empty lists.
    ASSERT_EQ(LIST_Count(a), LIST_Count(b));
    for (void* x = LIST_First(a); x != nullptr; x = LIST_Next(a)) {
      const BattingItem* want = static_cast<const BattingItem*>(x);
      bool found = false;
      for (void* y = LIST_First(b); y != nullptr; y = LIST_Next(b)) {
        const BattingItem* got = static_cast<const BattingItem*>(y);
        // The order of the two lists may differ, so lines are paired by year, split and situation
        // before their totals are compared.
        if (got->year == want->year && got->split == want->split && got->situation == want->situation) {
          found = std::memcmp(&got->t, &want->t, sizeof want->t) == 0;
        }
      }
      EXPECT_TRUE(found) << "year " << want->year << " split " << want->split;
    }
    LIST_Destroy(a, 1);
    LIST_Destroy(b, 1);
  }
  PitchingTotals psum;
  ASSERT_EQ(0, StatsDB_SumPitching(&psum, 10002, STATS_PLAYERS, 1, 1999, 0));
  EXPECT_EQ(150.0f, psum.v[PIT_K]);
  FieldingTotals fsum;
  ASSERT_EQ(0, StatsDB_SumFielding(&fsum, 10007, STATS_PLAYERS, 1999, POS_3B, 0));
  EXPECT_EQ(12.0f, fsum.v[FLD_A]);
  BattingTotals bsum;
  ASSERT_EQ(0, StatsDB_SumBatting(&bsum, 10007, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0));
  EXPECT_EQ(0.0f, bsum.v[BAT_AB]);
  ASSERT_EQ(0, StatsDB_SumBatting(&bsum, 10007, STATS_PLAYERS, STATS_SPLIT_ANY, 1998, 0));
  // The sum covers all splits: had the old line under split 1 survived, it would be 503.
  EXPECT_EQ(500.0f, bsum.v[BAT_AB]);
}

TEST_F(TeamGameTest, SeasonKindNeverRenumbers) {
  BuildClub(3, 0);
  // In a season game both sides keep the real ids even when the club is the same.
  ASSERT_EQ(1, Setup(3, 3, GAME_KIND_SEASON));
  for (int i = 0; i < 14; i++) EXPECT_EQ(g_Game->teams[0].roster[i].playerId, g_Game->teams[1].roster[i].playerId);
}

// Raising an id by 10000 must neither leave 16 bits nor land on a player.
TEST_F(TeamGameTest, ClubAgainstItselfRefusesIdsThatCannotBeRaised) {
  // Ids are stored in 16 bits, so 22767 is the highest that can be raised, to 32767, while 22768
  // would overflow. Player 500 would become 10500, which is refused if that id is taken and fine
  // if only 10499 is.
  struct Case {
    int id;
    int otherPlayer;  // another season player's id, -1 none
    int accepted;
  } cases[] = {{22767, -1, 1}, {22768, -1, 0}, {32000, -1, 0}, {500, 10500, 0}, {500, 10499, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.otherPlayer);
    StatsDB_FreeAll();
    Season_FreePlayers(season);
    // The club slots still point at the players just freed, so they are wiped before new ones are
    // added. Wiping also sets the ids to 0, which is why each club is then cleared to -1.
    std::memset(season->teams, 0, sizeof season->teams);
    for (int club = 0; club < SEASON_MAX_TEAMS; club++) ClearClub(club);
    Add(0, 1, POS_P);
    Add(0, c.id, POS_SS);
    // The other player belongs to club 9, which is not playing, so the clash has to be looked for
    // in the whole season and not just on the roster.
    if (c.otherPlayer >= 0) Add(9, c.otherPlayer, POS_LF);
    season->teams[0].rotation[0] = 1;
    season->teams[0].rotationIndex = 0;
    g_Game->inning = 5;
    trace.clear();
    ASSERT_EQ(c.accepted, Setup(0, 0, GAME_KIND_NETWORK));
    if (c.accepted) {
      EXPECT_EQ(c.id + 10000, g_Game->teams[1].roster[1].playerId);
      EXPECT_EQ(10001, g_Game->teams[1].rotation[0]);
    } else {
      // The message names the id as the season knows it. The inning and the rotation index show
      // that the refusal came before any change.
      EXPECT_NE(std::string::npos, trace.find(std::to_string(c.id)));
      EXPECT_EQ(5, g_Game->inning);
      EXPECT_EQ(0, season->teams[0].rotationIndex);
    }
  }
}

// ---------------------------------------------------------------------------
// The byte image

TEST_F(TeamGameTest, ImageRoundTripRebuildsReferencesIntoTheNewRoster) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  // Injuries are switched off so that no inning is drawn for the copies.
  season->options.words[OPT_GAME_OPTIONS + 13] = 0;
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  TeamGame* t = &g_Game->teams[1];
  t->teamIndex = 1;
  for (int i = 0; i < 32; i++) t->reserved4[i] = static_cast<uint8_t>(i + 1);
  t->remoteSide = 1;
  t->manageOnly = 1;
  t->inputDevice = -1;
  t->lineRuns = 4;
  t->lineHits = 9;
  t->lineErrors = 1;
  t->leftOnBase = 6;
  t->runsByInning[0] = 2;
  t->runsByInning[35] = 3;
  t->battingSlot = 7;
  // A pointer into the side's own roster, while warm-up slot 0 stays null, so that both kinds of
  // reference go through the image.
  t->warmUpSlots[1] = &t->roster[4];
  t->lineupRepairPending = 1;
  t->controlSettings[9] = 1;
  t->substitutionCount = 2;
  std::memset(t->reserved17280, 0xAB, sizeof t->reserved17280);  // not part of the image

  // The buffer is larger than the image, so the writer's final position shows the true length and
  // not merely where the buffer ended.
  std::vector<uint8_t> image(TEAM_GAME_BYTES + 8, 0xEE);
  ByteWriter w;
  Bytes_InitWriter(&w, image.data(), image.size());
  ASSERT_EQ(1, TeamGame_Write(&w, t));
  ASSERT_EQ(static_cast<size_t>(TEAM_GAME_BYTES), w.pos);

  ByteReader at;
  auto I32 = [&](size_t offset) {
    Bytes_InitReader(&at, image.data() + offset, 4);
    return Bytes_ReadI32(&at);
  };
  EXPECT_EQ(1, I32(0));
  // The bytes 1, 2, 3, 4 read back as 0x04030201, so integers are stored lowest byte first.
  EXPECT_EQ(0x04030201, I32(4));
  EXPECT_EQ(-1, I32(60));
  // Entry 35 sits at 80 + 140 = 220, the last four bytes before the roster starts at 224.
  EXPECT_EQ(3, I32(80 + 35 * 4));
  std::vector<uint8_t> player(PLAYER_RECORD_BYTES);
  ByteWriter pw;
  Bytes_InitWriter(&pw, player.data(), player.size());
  ASSERT_EQ(1, Player_Write(&pw, &t->roster[2]));
  EXPECT_EQ(0, std::memcmp(player.data(), image.data() + 224 + 2 * PLAYER_RECORD_BYTES, PLAYER_RECORD_BYTES));
  for (int slot = 0; slot < 9; slot++) {
    // Addresses mean nothing outside this process, so the reference field is written as 0 and the
    // player's id goes into a separate table at 17280, four bytes for each slot.
    EXPECT_EQ(0, I32(17124 + 8 * slot)) << "reference of slot " << slot;
    EXPECT_EQ(t->lineup[slot].position, I32(17128 + 8 * slot));
    EXPECT_EQ(t->lineup[slot].player->playerId, I32(17280 + 4 * slot));
  }
  EXPECT_EQ(t->rotation[0], I32(17196));
  EXPECT_EQ(7, I32(17216));
  // These are the four pitcher and warm-up references. Their ids follow the line-up ids from 17316
  // on, with -1 for a null one.
  for (size_t off : {17220, 17224, 17228, 17232}) EXPECT_EQ(0, I32(off));
  EXPECT_EQ(1, I32(17236));
  EXPECT_EQ(1, I32(17240 + 36));
  EXPECT_EQ(t->currentPitcher->playerId, I32(17316));
  EXPECT_EQ(-1, I32(17320));
  EXPECT_EQ(t->roster[4].playerId, I32(17324));
  EXPECT_EQ(t->startingPitcher->playerId, I32(17328));
  // The 0xAB bytes put into the reserved field must not show up here: the writer fills this
  // stretch with zeros.
  for (size_t off = 17332; off < 17428; off++) EXPECT_EQ(0, image[off]) << off;
  EXPECT_EQ(2, I32(17428));

  TeamGame* back = new TeamGame();
  ByteReader r;
  Bytes_InitReader(&r, image.data(), TEAM_GAME_BYTES);
  ASSERT_EQ(1, TeamGame_Read(&r, back));
  EXPECT_EQ(static_cast<size_t>(TEAM_GAME_BYTES), r.pos);
  EXPECT_EQ(0, std::memcmp(t->reserved4, back->reserved4, 32));
  EXPECT_EQ(t->wins, back->wins);
  EXPECT_EQ(t->humanControl, back->humanControl);
  EXPECT_EQ(1, back->remoteSide);
  EXPECT_EQ(-1, back->inputDevice);
  EXPECT_EQ(9, back->lineHits);
  EXPECT_EQ(6, back->leftOnBase);
  EXPECT_EQ(0, std::memcmp(t->runsByInning, back->runsByInning, sizeof t->runsByInning));
  EXPECT_EQ(0, std::memcmp(t->roster, back->roster, sizeof t->roster));
  EXPECT_EQ(0, std::memcmp(t->rotation, back->rotation, sizeof t->rotation));
  EXPECT_EQ(0, std::memcmp(t->controlSettings, back->controlSettings, sizeof t->controlSettings));
  EXPECT_EQ(7, back->battingSlot);
  EXPECT_EQ(1, back->lineupRepairPending);
  EXPECT_EQ(2, back->substitutionCount);
  for (int slot = 0; slot < 9; slot++) {
    ASSERT_TRUE(InRoster(back, back->lineup[slot].player)) << slot;
    // The new record has its own roster, so the index within the roster is compared and not the
    // address.
    EXPECT_EQ(back->lineup[slot].player - back->roster, t->lineup[slot].player - t->roster);
    EXPECT_EQ(t->lineup[slot].position, back->lineup[slot].position);
  }
  ASSERT_TRUE(InRoster(back, back->currentPitcher));
  EXPECT_EQ(back->currentPitcher - back->roster, t->currentPitcher - t->roster);
  EXPECT_EQ(back->startingPitcher, back->currentPitcher);
  EXPECT_EQ(nullptr, back->warmUpSlots[0]);
  EXPECT_EQ(&back->roster[4], back->warmUpSlots[1]);

  // Writing what was read gives the same image.
  std::vector<uint8_t> again(TEAM_GAME_BYTES);
  Bytes_InitWriter(&w, again.data(), again.size());
  ASSERT_EQ(1, TeamGame_Write(&w, back));
  // The record read into began zeroed, so a non-zero field that is written but not read would show
  // up here even if no check above names it.
  EXPECT_EQ(0, std::memcmp(image.data(), again.data(), TEAM_GAME_BYTES));
  delete back;
}

TEST_F(TeamGameTest, ImageIdsNotOnTheRosterGiveNullReferences) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  std::vector<uint8_t> image(TEAM_GAME_BYTES);
  ByteWriter w;
  Bytes_InitWriter(&w, image.data(), image.size());
  ASSERT_EQ(1, TeamGame_Write(&w, &g_Game->teams[0]));
  // A stale address where a reference was, and ids nobody carries.
  for (size_t off : {17124u, 17220u}) std::memset(image.data() + off, 0x5A, 4);
  // Replaces the id of line-up slot 0. The overwritten reference fields must be ignored, because
  // the pointers are rebuilt from the ids.
  Bytes_InitWriter(&w, image.data() + 17280, 4);
  Bytes_WriteI32(&w, 9999);
  // With 14 players on the roster the unused copies carry id -1 too. Looking up -1 must give null
  // and not the first unused copy.
  Bytes_InitWriter(&w, image.data() + 17316, 4);
  Bytes_WriteI32(&w, -1);
  TeamGame* back = new TeamGame();
  ByteReader r;
  Bytes_InitReader(&r, image.data(), image.size());
  ASSERT_EQ(1, TeamGame_Read(&r, back));
  EXPECT_EQ(nullptr, back->lineup[0].player);
  EXPECT_EQ(nullptr, back->currentPitcher);
  // One unknown id affects only its own reference, and the read as a whole still succeeds.
  EXPECT_TRUE(InRoster(back, back->lineup[1].player));
  EXPECT_TRUE(InRoster(back, back->startingPitcher));
  delete back;
}

TEST_F(TeamGameTest, BadImagesLeaveTheRecordAsItWas) {
  BuildClub(0, 0);
  BuildClub(1, 100);
  ASSERT_EQ(1, Setup(0, 1, GAME_KIND_SEASON));
  std::vector<uint8_t> image(TEAM_GAME_BYTES);
  ByteWriter w;
  // One byte too few is enough for the writer to refuse.
  Bytes_InitWriter(&w, image.data(), TEAM_GAME_BYTES - 1);
  EXPECT_EQ(0, TeamGame_Write(&w, &g_Game->teams[0]));
  Bytes_InitWriter(&w, image.data(), image.size());
  ASSERT_EQ(1, TeamGame_Write(&w, &g_Game->teams[0]));

  TeamGame* before = new TeamGame();
  TeamGame* t = new TeamGame();
  // The target holds the visitors while the image holds the home side, so even a partly finished
  // read would alter it. memcpy also carries over padding, which the later memcmp depends on.
  std::memcpy(t, &g_Game->teams[1], sizeof *t);
  std::memcpy(before, t, sizeof *t);
  auto Unchanged = [&] { return std::memcmp(before, t, sizeof *t) == 0; };
  ByteReader r;
  // A read that stored fields as it went would notice the missing byte only at the very end, with
  // the record already changed.
  Bytes_InitReader(&r, image.data(), TEAM_GAME_BYTES - 1);
  EXPECT_EQ(0, TeamGame_Read(&r, t));
  EXPECT_TRUE(Unchanged());

  struct Patch {
    // Offset 17216 is the batting slot, which must lie in 0 to 8. Offset 17128 is the position of
    // line-up slot 0, and 17128 + 64 that of slot 8, so the first and the last entry are both
    // checked.
    size_t offset;
    int32_t value;
  } patches[] = {{17216, 9}, {17216, -1}, {17128, 11}, {17128 + 8 * 8, -3}};
  for (const Patch& p : patches) {
    SCOPED_TRACE(p.offset);
    // Each case starts from the good image again, so exactly one value is wrong at a time.
    std::vector<uint8_t> bad = image;
    Bytes_InitWriter(&w, bad.data() + p.offset, 4);
    Bytes_WriteI32(&w, p.value);
    Bytes_InitReader(&r, bad.data(), bad.size());
    EXPECT_EQ(0, TeamGame_Read(&r, t));
    EXPECT_TRUE(Unchanged());
  }
  EXPECT_EQ(0, TeamGame_Read(nullptr, t));
  EXPECT_EQ(0, TeamGame_Write(nullptr, t));
  delete t;
  delete before;
}

}  // namespace
