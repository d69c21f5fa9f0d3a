// The line-up rules the line-up, bullpen and double switch screens share:
// the in-game flags, the bench, the positions, the read-back of a batting
// order, the pads, the save flags of a pitcher coming in, and the bars of
// the pitching-info panel.
#include "frontend/screens/lineup_rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "frontend/host.h"
#include "frontend/lists/player_list.h"
#include "frontend/lists/player_rows.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/lineup_rows.h"
#include "league/game_rules.h"
#include "league/stats.h"
#include "tests/frontend/screens/lineup_teams.h"

namespace {

int s_running = 0;
int Running() { return s_running; }

class LineupRules : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    *g_Game = GameState{};
    s_running = 0;
    host_ = FrontendHost{};
    host_.GameRunning = Running;
    FrontendHost_Install(&host_);
    g_DoubleSwitchMode = DOUBLE_SWITCH_NONE;
    LineupTest_MakeTeams(g_Game);
  }
  void TearDown() override {
    FrontendHost_Install(nullptr);
    g_DoubleSwitchMode = DOUBLE_SWITCH_NONE;
    Game_FreeRecord();
  }
  TeamGame& Home() { return g_Game->teams[0]; }
  FrontendHost host_{};
};

// A list of nine batting-order rows {name, position}.
void FillOrder(CPlayerListCtrl* list, const char* const names[9], const char* const pos[9]) {
  list->SetBattingColumns();
  for (int i = 0; i < 9; ++i) list->AddRow(new PlayerListRow(i, names[i], pos[i]));
}

TEST_F(LineupRules, MarkInGameKeepsTakenOutAndWarmingUpPlayers) {
  TeamGame& t = Home();
  t.roster[0].playedFlag = PLAYED_REMOVED;      // in the order but taken out
  t.roster[1].playedFlag = PLAYED_IN_GAME;      // in the order
  t.roster[10].playedFlag = PLAYED_IN_GAME;     // on the bench now
  t.roster[14].playedFlag = PLAYED_WARMING_UP;  // a reliever warming up
  Lineup_MarkInGame(&t);
  EXPECT_EQ(t.roster[0].playedFlag, PLAYED_REMOVED);
  EXPECT_EQ(t.roster[1].playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(t.roster[2].playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(t.roster[10].playedFlag, PLAYED_NOT_YET);
  EXPECT_EQ(t.roster[13].playedFlag, PLAYED_IN_GAME);  // the current pitcher
  EXPECT_EQ(t.roster[14].playedFlag, PLAYED_WARMING_UP);
}

TEST_F(LineupRules, TheBenchLeavesOutTheOrderThePitcherWithTheDHTheInjuredAndTheUsed) {
  TeamGame& t = Home();
  // The pitcher now is one who could play the field and does not bat.
  t.currentPitcher = &t.roster[14];
  t.roster[14].position = POS_LF;
  t.roster[11].injuryDays = 3;
  struct Case {
    int dh, running;
    int usedFlag;  // of roster 12
    int count;
  } cases[] = {{0, 0, PLAYED_NOT_YET, 5}, {1, 0, PLAYED_NOT_YET, 4}, {0, 1, PLAYED_REMOVED, 3}, {1, 1, PLAYED_NOT_YET, 4}};
  for (const Case& c : cases) {
    g_Game->dhRule = c.dh;
    s_running = c.running;
    t.roster[14].playedFlag = c.running ? PLAYED_IN_GAME : PLAYED_NOT_YET;
    t.roster[12].playedFlag = (uint8_t)c.usedFlag;
    EXPECT_EQ(Lineup_CollectBench(0, BENCH_POSITION_PLAYERS), c.count) << c.dh << c.running;
    bool pitcherListed = false;
    for (int i = 0; i < g_BenchCount; ++i) {
      EXPECT_NE(g_BenchList[i], &t.roster[11]);  // injured
      EXPECT_NE(g_BenchList[i], &t.roster[13]);  // in the batting order
      if (g_BenchList[i] == &t.roster[14]) pitcherListed = true;
    }
    EXPECT_EQ(pitcherListed, c.dh == 0 && c.running == 0) << c.dh << c.running;
  }
}

TEST_F(LineupRules, PositionTextsAndUnknownOnesAreFirstBase) {
  const struct {
    const char* text;
    int code;
  } cases[] = {{"P ", 1}, {"C ", 2}, {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8},
               {"RF", 9}, {"DH", 10}, {"", 3}, {"P", 3}, {"XX", 3}, {nullptr, 3}};
  for (const auto& c : cases) EXPECT_EQ(Position_FromText(c.text), c.code) << (c.text ? c.text : "null");
}

TEST_F(LineupRules, DHRuleByOptionAndHomeClub) {
  const struct {
    int option, home, dh;
  } cases[] = {{0, 3, 1}, {0, 30, 0}, {0, 31, 0}, {1, 30, 1}, {1, 3, 0}, {2, 20, 1}, {7, 3, 0}};
  for (const auto& c : cases) {
    g_Game->dhOption = c.option;
    Home().teamIndex = c.home;
    Game_ApplyDHRule();
    EXPECT_EQ(g_Game->dhRule, c.dh) << c.option << " " << c.home;
  }
}

// Swapped rows keep their players and the positions the rows show; a
// bench player shown in a row enters with that row's position; an "EMPTY"
// row leaves its slot empty.
TEST_F(LineupRules, ReadBackKeepsSwappedRowsTakesNewcomersAndLeavesEmptySlots) {
  const char* names[9] = {"S0Man1, Bo", "S0Man0, Bo", "S0Man10, Bo", "S0Man3, Bo", "EMPTY",
                          "S0Man5, Bo", "S0Man6, Bo", "S0Man7, Bo", "S0Man8, Bo"};
  const char* pos[9] = {"3B", "C ", "SS", "5B", "CF", "LF", "CF", "RF", "P "};
  CPlayerListCtrl list;
  FillOrder(&list, names, pos);
  Lineup_ReadFromList(&list, 0);
  const TeamGame& t = Home();
  EXPECT_EQ(t.lineup[0].player, &t.roster[1]);
  EXPECT_EQ(t.lineup[0].position, POS_3B);
  EXPECT_EQ(t.lineup[1].player, &t.roster[0]);
  EXPECT_EQ(t.lineup[1].position, POS_C);
  EXPECT_EQ(t.lineup[2].player, &t.roster[10]);  // from the bench
  EXPECT_EQ(t.lineup[2].position, POS_SS);
  EXPECT_EQ(t.lineup[3].position, POS_1B);       // an unknown text
  EXPECT_EQ(t.lineup[4].player, nullptr);        // "EMPTY"
  EXPECT_EQ(t.lineup[8].player, &t.roster[8]);
}

// In a double switch confirmed before the game the newcomer enters as the
// pitcher and an "EMPTY" row keeps the slot's player.
TEST_F(LineupRules, ADoubleSwitchNewcomerEntersAsThePitcher) {
  const char* names[9] = {"S0Man0, Bo", "S0Man1, Bo", "S0Man2, Bo", "EMPTY",       "S0Man4, Bo",
                          "S0Man5, Bo", "S0Man6, Bo", "S0Man7, Bo", "S0Man10, Bo"};
  const char* pos[9] = {"2B", "3B", "SS", "LF", "CF", "RF", "1B", "C ", "DH"};
  CPlayerListCtrl list;
  FillOrder(&list, names, pos);
  g_DoubleSwitchMode = DOUBLE_SWITCH_BEFORE_GAME;
  PlayerRecord* slot3 = Home().lineup[3].player;
  Lineup_ReadFromList(&list, 0);
  EXPECT_EQ(Home().lineup[8].player, &Home().roster[10]);
  EXPECT_EQ(Home().lineup[8].position, POS_P);
  EXPECT_EQ(Home().lineup[3].player, slot3);
}

// The bench list's count bounds every walk: a read-back of a name not on
// the team reads no further than the bench holds.
TEST_F(LineupRules, ReadBackOfAStrangerLeavesTheSlotEmpty) {
  const char* names[9] = {"Nobody, Here", "S0Man1, Bo", "S0Man2, Bo", "S0Man3, Bo", "S0Man4, Bo",
                          "S0Man5, Bo", "S0Man6, Bo", "S0Man7, Bo", "S0Man8, Bo"};
  const char* pos[9] = {"2B", "3B", "SS", "LF", "CF", "RF", "1B", "C ", "P "};
  for (PlayerRecord*& p : g_BenchList) p = nullptr;
  CPlayerListCtrl list;
  FillOrder(&list, names, pos);
  Lineup_ReadFromList(&list, 0);
  EXPECT_EQ(Home().lineup[0].player, nullptr);
  EXPECT_EQ(Home().lineup[0].position, POS_2B);
}

TEST_F(LineupRules, PadsFromThePlayerSlots) {
  struct Case {
    PlayerSlot slots[2];
    int homeHuman, visitorsHuman;
    int homeDevice, visitorsDevice, homePad, visitorsPad;
  } cases[] = {
      // A human visitor with no device: device 0 for both records.
      {{{0, 0, 2, 3, 0}, {1, 0, 28, -1, 1}}, 0, 1, 0, 0, -1, 1},
      {{{1, 0, 2, 2, 0}, {1, 0, 28, 1, 1}}, 1, 1, 2, 1, 0, 1},
      // The slots in the other order: the one of side 1 is the visitors'.
      {{{1, 0, 28, 1, 1}, {1, 0, 2, 2, 0}}, 1, 1, 2, 1, 0, 1},
      // No slot of side 1: the visitors have no device; the home team
      // takes slot 0's.
      {{{1, 0, 2, 2, 0}, {0, 0, 28, 4, 0}}, 1, 0, 2, -1, 0, -1},
      // ... and a human visitor then plays on device 0 with the home team.
      {{{1, 0, 2, 2, 0}, {0, 0, 28, 4, 0}}, 1, 1, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    g_PlayerSlots[0] = c.slots[0];
    g_PlayerSlots[1] = c.slots[1];
    Home().humanControl = c.homeHuman;
    g_Game->teams[1].humanControl = c.visitorsHuman;
    Game_AssignPads();
    EXPECT_EQ(Home().inputDevice, c.homeDevice);
    EXPECT_EQ(g_Game->teams[1].inputDevice, c.visitorsDevice);
    EXPECT_EQ(Home().padIndex, c.homePad);
    EXPECT_EQ(g_Game->teams[1].padIndex, c.visitorsPad);
  }
  for (PlayerSlot& s : g_PlayerSlots) s = PlayerSlot{};
}

// A reliever coming in: the save flags by the score and the bases, flag 1,
// position 1, the current pitcher; wear when he is not warmed up.
TEST_F(LineupRules, BringingInAPitcherSetsTheSaveFlags) {
  struct Case {
    int mine, theirs, onBase;
    int save, tying;
  } cases[] = {{5, 3, 2, 1, 1}, {7, 2, 3, 0, 1}, {6, 2, 0, 0, 0}, {2, 2, 3, 0, 0}};
  PlayerRecord runners[3] = {};
  for (const Case& c : cases) {
    g_Game->runs[0] = c.mine;
    g_Game->runs[1] = c.theirs;
    g_Game->runnerOn1 = c.onBase >= 1 ? &runners[0] : nullptr;
    g_Game->runnerOn2 = c.onBase >= 2 ? &runners[1] : nullptr;
    g_Game->runnerOn3 = c.onBase >= 3 ? &runners[2] : nullptr;
    Home().roster[15].warmUpLevel = 1.0f;
    Bullpen_BringInPitcher(15, &Home());
    const PlayerRecord& p = Home().roster[15];
    EXPECT_EQ(p.saveSituation, c.save) << c.mine << "-" << c.theirs;
    EXPECT_EQ(p.tyingRunFlag, c.tying) << c.mine << "-" << c.theirs;
    EXPECT_EQ(p.playedFlag, PLAYED_IN_GAME);
    EXPECT_EQ(p.gamePosition, POS_P);
    EXPECT_EQ(Home().currentPitcher, &p);
  }
}

TEST_F(LineupRules, AColdRelieverTakesWearOnlyWithTheWarmUpOption) {
  for (int option : {1, 0}) {
    PlayerRecord& p = Home().roster[16];
    p.pitchTypeCount = 1;
    p.pitchSlots[0] = PitchSlot{1, {}, 1.0f, {0.25f, 0.25f}, {0.3f, 0.3f}, {0.4f, 0.4f}};
    p.fatigue = 0.0f;
    p.stamina = 6.0f;
    p.warmUpLevel = 0.5f;
    g_Game->pitcherWarmUpOn = option;
    const PlayerRecord before = p;
    Bullpen_BringInPitcher(16, &Home());
    const bool worn = std::memcmp(&before.pitchSlots, &p.pitchSlots, sizeof p.pitchSlots) != 0 ||
                      before.fatigue != p.fatigue || before.stamina != p.stamina;
    EXPECT_EQ(worn, option == 1) << option;
  }
}

TEST_F(LineupRules, PanelBars) {
  const struct {
    float x;
    int level;
  } levels[] = {{1.0f, 10}, {0.5f, 5}, {0.0f, 0}, {-0.3f, 0}, {2.0f, 10}, {0.095f, 0}, {0.96f, 10}};
  for (const auto& c : levels) EXPECT_EQ(Bullpen_BarLevel(c.x), c.level) << c.x;
  PlayerRecord p = {};
  p.stamina = 9.0f;
  EXPECT_EQ(Bullpen_BarLevel(Bullpen_Endurance(&p)), 10);
  EXPECT_EQ(Bullpen_BarLevel(Bullpen_Freshness(&p, 63.0f)), 8);  // f = 0.2
  p.stamina = 4.5f;
  EXPECT_EQ(Bullpen_BarLevel(Bullpen_Endurance(&p)), 5);
  p.stamina = 0.0f;
  EXPECT_EQ(Bullpen_BarLevel(Bullpen_Freshness(&p, 0.0f)), 6);  // 0.4 tired
  // A pitch's four components summing to 1.0 or less: full; 2.2 or more: none.
  const struct {
    float each;
    int level;
  } pitches[] = {{0.25f, 10}, {0.2f, 10}, {0.55f, 0}, {0.7f, 0}, {0.4f, 5}};
  for (const auto& c : pitches) {
    PitchSlot s = {1, {}, 1.0f, {0.0f, 0.0f}, {c.each, c.each}, {c.each, c.each}};
    EXPECT_EQ(Bullpen_BarLevel(Bullpen_PitchShare(&s)), c.level) << c.each;
  }
}

TEST_F(LineupRules, RowsOfNoAtBatsAndThirdsOfInnings) {
  StatsDB_FreeAll();
  const PlayerRecord& p = Home().roster[0];
  PlayerListRow* batting = LineupRows_Batting(&p, 0, "C ", 2, STATS_YEAR_ANY);
  for (int k : {PLK_AVG, PLK_OBP, PLK_SLG, PLK_OPS}) EXPECT_EQ(batting->value[k], 0.0f) << k;
  delete batting;
  PlayerListRow* empty = LineupRows_Empty(3, "SS");
  EXPECT_EQ(empty->id, -1);
  EXPECT_EQ(empty->text[PLK_PLAYER], "EMPTY");
  for (int k : {PLK_G, PLK_AB, PLK_H, PLK_AVG}) EXPECT_EQ(empty->value[k], 0.0f);
  delete empty;
  const struct {
    float outs, ip;
  } thirds[] = {{3, 1.0f}, {8, 2.2f}, {7, 2.1f}, {0, 0.0f}};
  for (const auto& c : thirds) {
    PlayerListRow row(0, "x", "");
    PitchingTotals t = {};
    t.v[PIT_OUTS] = c.outs;
    t.v[PIT_ER] = 1;
    PlayerRows_SetPitchingValues(&row, &t);
    EXPECT_FLOAT_EQ(row.value[PLK_IP], c.ip) << c.outs;
    EXPECT_FLOAT_EQ(row.value[PLK_ERA], c.outs > 0 ? 27.0f / c.outs : 0.0f) << c.outs;
  }
}

TEST_F(LineupRules, DueUpTextsWhileAGameRuns) {
  char texts[9][16];
  Lineup_DueUpTexts(0, texts);
  EXPECT_STREQ(texts[0], "");  // no game: the labels keep their numbers
  s_running = 1;
  Home().battingSlot = 2;
  g_Game->battingSide = 0;
  g_Game->outs = 1;
  g_Game->runnerOn2 = Home().lineup[1].player;
  Lineup_DueUpTexts(0, texts);
  EXPECT_STREQ(texts[1], "2B");
  EXPECT_STREQ(texts[2], " AB");
  g_Game->outs = 3;
  Lineup_DueUpTexts(0, texts);
  EXPECT_STREQ(texts[2], " DUE UP");
  g_Game->outs = 0;
  g_Game->battingSide = 1;
  Lineup_DueUpTexts(0, texts);
  EXPECT_STREQ(texts[2], " DUE UP");
}

}  // namespace
