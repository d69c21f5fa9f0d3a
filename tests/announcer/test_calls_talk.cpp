// The announcer's summaries, season remarks, pre-pitch situation remarks
// and the derby's calls: fixtures on the fake device with stream 1 seeded
// for the cases whose rules turn on a draw.
#include <cstring>
#include <functional>

#include "announcer/calls_derby.h"
#include "announcer/play_calls.h"
#include "announcer/calls_season.h"
#include "announcer/calls_situation.h"
#include "announcer/calls_summary.h"
#include "announcer/calls_talk.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/season.h"
#include "league/stats.h"
#include "tests/announcer/announcer_fixture.h"
#include "tests/audio/sound_table_writer.h"

namespace {

const int G18 = SOUND_TABLE_ANNOUNCER_GENERIC;
const int T19 = SOUND_TABLE_ANNOUNCER_TEAM_NAMES;
const int D23 = SOUND_TABLE_ANNOUNCER_HRC;

Piece Ph(int n) { return {G18, n}; }
Piece Team(int side, int form) { return {T19, 2 * form + side}; }
Piece Derby(int n) { return {D23, n}; }

class TalkTest : public AnnouncerTest {
 protected:
  void SetUp() override {
    AnnouncerTest::SetUp();
    MakeLineups();
    LoadNameTables();
    savedSeason_ = new Season(g_SeasonMode);
    savedDerby_ = g_Derby;
    savedFlow_ = g_Flow;
    std::vector<TestSample> derby;
    for (int k = 0; k < SOUND_DERBY_PHRASE_COUNT; ++k) derby.push_back(TestConstant(11025, 2205, 1));
    ASSERT_EQ(TestWriteTableId(SOUND_TABLE_ANNOUNCER_HRC, derby), 1);
    Audio_LoadTable(SOUND_TABLE_ANNOUNCER_HRC, nullptr, nullptr, 0);
  }
  void TearDown() override {
    g_SeasonMode = *savedSeason_;
    delete savedSeason_;
    g_Derby = savedDerby_;
    g_Flow = savedFlow_;
    AnnouncerTest::TearDown();
  }
  // The one call queued (an empty call when none was).
  Call Only() {
    const std::vector<Call> q = Queued();
    EXPECT_LE(q.size(), 1u);
    return q.empty() ? Call{} : q[0];
  }
  void AddPitching(const PlayerRecord* p, int index, float value, int year) {
    PitchingTotals t = {};
    t.v[index] = value;
    ASSERT_EQ(StatsDB_AddPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0), CAPI_RESULT_OK);
  }
  void AddBatting(const PlayerRecord* p, int index, float value, int year) {
    BattingTotals t = {};
    t.v[index] = value;
    ASSERT_EQ(StatsDB_AddBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0), CAPI_RESULT_OK);
  }
  // A season of two clubs, 0 home and 1 visitors, in one division.
  void SeasonOfTwo(int games) {
    g_SeasonMode = Season{};
    g_SeasonMode.numTeams = 2;
    g_SeasonMode.options.words[OPT_GAMES_PER_SEASON] = games;
    for (auto& day : g_SeasonMode.schedule)
      for (ScheduleGame& s : day) s = ScheduleGame{-1, -1, 0, 0};
    game_.seasonGame = 1;
    game_.teams[0].teamIndex = 0;
    game_.teams[1].teamIndex = 1;
  }
  // The half inning over with the batting side b: its runs now and when the
  // half began, the other side's runs.
  void HalfOver(int b, int inning, int runsB, int startB, int runsF) {
    game_.battingSide = b;
    game_.battingTeam = &game_.teams[b];
    game_.fieldingTeam = &game_.teams[1 - b];
    game_.inning = inning;
    game_.runs[b] = runsB;
    game_.runs[1 - b] = runsF;
    g_Announcer.inningStartScore[b] = startB;
    g_Announcer.inningStartScore[1 - b] = runsF;
    // Another pitcher began the half inning: the quick-inning rules are off.
    g_Announcer.inningPitcher = Player(1 - b, 10);
    game_.teams[1 - b].battingSlot = 4;
  }
  Season* savedSeason_ = nullptr;
  DerbyState savedDerby_ = {};
  FlowGlobals savedFlow_ = {};
};

TEST_F(TalkTest, ScorePairIndexRunsOneToFortyFive) {
  struct Case {
    int hi, lo, q;
  } cases[] = {{1, 0, 1}, {9, 0, 9}, {2, 1, 10}, {9, 8, 45}, {5, 3, 26}, {3, 2, 18}, {4, 4, 0}, {10, 2, 0}};
  for (const Case& c : cases) EXPECT_EQ(Announcer_ScorePairIndex(c.hi, c.lo), c.q) << c.hi << "-" << c.lo;
  EXPECT_EQ(Announcer_NumberWord(12), 30);
  EXPECT_EQ(Announcer_NumberWord(26), -1);
}

// ---- milestones ----

TEST_F(TalkTest, WinMilestonesAreReachedExactlyByThisGame) {
  struct Case {
    float before, today;
    Call call;
  } cases[] = {
      {199, 1, {Ph(1250), {SOUND_TABLE_LONG_DEMO_NAMES, 9}}},
      {200, 1, {}},  // 201 wins: nothing
      {99, 0, {}},
      {99, 1, {Ph(1251), {SOUND_TABLE_LONG_DEMO_NAMES, 9}}},
      {199, 0, {}},
  };
  PlayerRecord* p = Player(0, 9);
  Name(p, 9);
  for (const Case& c : cases) {
    StatsDB_FreeAll();
    Announcer_ResetQueue();
    g_Flow.milestoneKind = -1;
    AddPitching(p, PIT_W, c.before, 1998);
    if (c.today > 0) AddPitching(p, PIT_W, c.today, STATS_YEAR_GAME);
    Announcer_SnapshotCareerStats();
    EXPECT_EQ(Announcer_MilestoneRemark(MILESTONE_WINS, p), c.call.empty() ? 0 : 1) << c.before;
    EXPECT_EQ(Only(), c.call) << c.before;
    EXPECT_EQ(g_Flow.milestoneKind, c.call.empty() ? -1 : MILESTONE_WINS);
  }
}

TEST_F(TalkTest, HomeRunMilestonesCountTheBallInFlight) {
  struct Case {
    float before, today;
    int phrase;  // -1 none
  } cases[] = {{0, 0, 1252}, {1, 0, -1}, {0, 1, -1}, {299, 0, 1245}, {499, 0, 1243}, {398, 1, 1244}, {300, 0, -1}};
  PlayerRecord* p = Player(1, 3);
  for (const Case& c : cases) {
    StatsDB_FreeAll();
    Announcer_ResetQueue();
    if (c.before > 0) AddBatting(p, BAT_HR, c.before, 1998);
    if (c.today > 0) AddBatting(p, BAT_HR, c.today, STATS_YEAR_GAME);
    Announcer_SnapshotCareerStats();
    Announcer_MilestoneRemark(MILESTONE_HOME_RUNS, p);
    EXPECT_EQ(Only(), c.phrase < 0 ? Call{} : Call{Ph(c.phrase)}) << c.before << "+" << c.today;
  }
}

TEST_F(TalkTest, APlayerMissingFromTheSnapshotGetsNoMilestone) {
  PlayerRecord stranger = *Player(0, 9);
  stranger.playerId = 999;
  AddPitching(&stranger, PIT_W, 1, STATS_YEAR_GAME);
  Announcer_SnapshotCareerStats();
  EXPECT_EQ(Announcer_MilestoneRemark(MILESTONE_WINS, &stranger), 0);
  EXPECT_EQ(Announcer_MilestoneRemark(7, Player(0, 9)), 0);
  EXPECT_TRUE(Queued().empty());
}

// ---- the half inning's close ----

TEST_F(TalkTest, HalfInningRunsNameTheBigInning) {
  struct Case {
    int runs;
    Call call;
  } cases[] = {
      {7, {Ph(239), Team(1, 2)}},  {6, {Ph(239), Team(1, 2)}}, {3, {Ph(242), Team(1, 2)}},
      {10, {Team(1, 0), Ph(252)}}, {2, {Ph(241), Team(1, 2)}},
  };
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    // The visitors batted in the 3rd, from 1-1 to 1 + runs against 1; the
    // entry draw (rule 1) is above 0.75.
    HalfOver(1, 3, 1 + c.runs, 1, 1);
    g_Announcer.inningStartScore[1] = 1;
    SeedFirstDraw(0.8, 1.0);
    Announcer_HalfInningOver();
    EXPECT_EQ(Only(), c.call) << c.runs << " runs";
  }
}

TEST_F(TalkTest, ATiedHighScoreAfterTheTopOfTheEighthSaysTheNumber) {
  HalfOver(1, 8, 12, 11, 12);
  g_Announcer.chanceRemarkDone[7] = 1;  // the close-game remark was made
  SeedFirstDraw(0.8, 1.0);
  Announcer_HalfInningOver();
  EXPECT_EQ(Only(), (Call{Ph(194), Ph(177), Ph(30)}));
}

TEST_F(TalkTest, TheHalfInningScorePhraseSaysTheScore) {
  // 5-3 for the visitors after the top of the 3rd, with the lead changing
  // once: the score rule speaks, with its inning phrase first.
  for (int seed = 1; seed <= 40; ++seed) {
    Announcer_ResetQueue();
    HalfOver(1, 3, 5, 4, 3);
    game_.teams[0].runsByInning[0] = 3;
    game_.teams[1].runsByInning[0] = 4;
    game_.teams[1].runsByInning[2] = 1;
    Random_SetSeed(RANDOM_SOUND, seed * 101);
    Announcer_HalfInningOver();
    const Call c = Only();
    ASSERT_FALSE(c.empty());
    if (c.size() == 2 && c[0] == Team(0, 0)) continue;  // "the home club comes up to bat now"
    ASSERT_EQ(c.size(), 2u) << seed;
    EXPECT_EQ(c[0], Ph(189));
    EXPECT_EQ(c[1], Ph(129 + Announcer_ScorePairIndex(5, 3)));
  }
}

// ---- the game's close ----

struct FinalCase {
  int home, visitors, inning, hits;
  float draw;
  Call call;
};

TEST_F(TalkTest, TheFinalScoreRules) {
  const FinalCase cases[] = {
      {2, 3, 9, 8, 0.9f, {Ph(54)}},                 // 3-2, few hits
      {2, 3, 9, 12, 0.9f, {Ph(57)}},                // 3-2, plenty of hits
      {3, 5, 9, 8, 0.2f, {Team(1, 0), Ph(44)}},     // 5-3, entry draw below 0.5
      {3, 5, 9, 8, 0.7f, {Ph(59 + 26)}},            // 5-3 otherwise: 85
      {4, 5, 11, 8, 0.5f, {Ph(58)}},                // extra innings by one
      {3, 5, 10, 8, 0.5f, {Team(1, 0), Ph(48)}},    // extra innings by two
  };
  for (const FinalCase& c : cases) {
    Announcer_ResetQueue();
    game_.runs[0] = c.home;
    game_.runs[1] = c.visitors;
    game_.inning = c.inning;
    game_.battingSide = 0;  // the home club batted last and lost
    game_.teams[0].lineHits = game_.teams[1].lineHits = c.hits;
    std::memset(game_.teams[0].runsByInning, 0, sizeof game_.teams[0].runsByInning);
    std::memset(game_.teams[1].runsByInning, 0, sizeof game_.teams[1].runsByInning);
    game_.teams[1].runsByInning[0] = c.visitors;  // one lead, taken in the first
    game_.teams[0].runsByInning[1] = c.home;
    g_Announcer.inningStartScore[0] = c.home;
    g_Announcer.bestWinChance[0] = 0.7f;
    SeedFirstDraw(c.draw, c.draw + 0.05);
    AnnouncerOp_GameOver();
    EXPECT_EQ(Only(), c.call) << c.visitors << "-" << c.home << " in " << c.inning;
  }
}

TEST_F(TalkTest, TheWinningPitchersTwoHundredthWinIsCalledAtTheClose) {
  // The visitors win 5-3; their pitcher of record reaches 200 wins with it.
  PlayerRecord* p = Player(1, 9);
  Name(p, 34);
  for (int before : {199, 200}) {
    Announcer_ResetQueue();
    StatsDB_FreeAll();
    AddPitching(p, PIT_W, static_cast<float>(before), 1998);
    AddPitching(p, PIT_W, 1, STATS_YEAR_GAME);
    Announcer_SnapshotCareerStats();
    g_PlayStats.winningPitcher = p;
    game_.runs[0] = 3;
    game_.runs[1] = 5;
    game_.inning = 9;
    game_.battingSide = 0;
    SeedFirstDraw(0.7, 0.8);
    AnnouncerOp_GameOver();
    const std::vector<Call> q = Queued();
    ASSERT_EQ(q.size(), before == 199 ? 2u : 1u) << before;
    if (before == 199) {
      EXPECT_EQ(q[0], (Call{Ph(1250), {SOUND_TABLE_LONG_DEMO_NAMES, 34}}));
    }
    EXPECT_EQ(q.back(), Call{Ph(59 + Announcer_ScorePairIndex(5, 3))});
  }
}

TEST_F(TalkTest, ALoserWithNoGamesLeftTakesTheOtherBranch) {
  struct Case {
    int remaining;
    std::vector<int> phrases;
  } cases[] = {{0, {1179}}, {5, {1177, 1178}}, {40, {1179}}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    SeasonOfTwo(162);
    game_.runs[0] = 2;
    game_.runs[1] = 3;
    game_.inning = 9;
    game_.battingSide = 0;
    g_Announcer.race[0] = RaceRecord{};
    g_Announcer.race[1] = RaceRecord{};
    g_Announcer.race[0].couldLoseWildcard = 1;
    g_Announcer.race[0].gamesRemaining = c.remaining;
    g_Announcer.race[1].gamesRemaining = 30;
    SeedFirstDraw(0.9, 1.0);
    AnnouncerOp_GameOver();
    const std::vector<Call> q = Queued();
    ASSERT_EQ(q.size(), c.phrases.size() + 1) << c.remaining;  // and the final score
    for (size_t k = 0; k < c.phrases.size(); ++k) EXPECT_EQ(q[k], Call{Ph(c.phrases[k])}) << c.remaining;
  }
}

// ---- the season ----

TEST_F(TalkTest, AnUnbeatenClubIsRemarkedOnOnceAGame) {
  SeasonOfTwo(162);
  g_SeasonMode.teams[1].wins = 5;
  Announcer_ResetGame();
  game_.gameType = 0;
  game_.battingSide = 1;
  game_.balls = 1;
  game_.strikes = 0;
  game_.playState = PS_POST_PITCH;
  game_.stateChanged = 1;
  AnnouncerOp_Update();
  // A later plate appearance of the same side.
  CallsTalk_FirstPitchThrown();
  std::vector<Call> q = Queued();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0], Call{Ph(1101)});
}

void PlayGame(int day, int slot, int home, int visitors, int homeRuns, int visitorRuns) {
  g_SeasonMode.schedule[day][slot] = ScheduleGame{home, visitors, homeRuns, visitorRuns};
}

TEST_F(TalkTest, RecentRecordCountsElevenDecidedGames) {
  SeasonOfTwo(162);
  // Club 1's last eleven decided games, newest first: nine wins, then two
  // losses; a tie and an older loss lie beyond them.
  g_SeasonMode.curDay = 40;
  int day = 40;
  for (int k = 0; k < 9; ++k) PlayGame(day--, 3, 0, 1, 1, 4);
  PlayGame(day--, 3, 0, 1, 2, 2);  // not decided
  PlayGame(day--, 3, 1, 0, 1, 6);
  PlayGame(day--, 3, 1, 0, 0, 3);
  PlayGame(day--, 3, 1, 0, 0, 3);
  int w = 0, l = 0;
  Announcer_RecentRecord(1, 10, &w, &l);
  EXPECT_EQ(w, 9);
  EXPECT_EQ(l, 2);
  g_SeasonMode.teams[1].wins = 20;
  g_SeasonMode.teams[1].losses = 11;
  game_.battingSide = 1;
  Announcer_TeamRecordRemark();
  EXPECT_EQ(Only(), Call{Ph(1103)});
}

TEST_F(TalkTest, NothingOutsideTheSeasonOrInThePlayoffs) {
  for (int playoff = 0; playoff < 2; ++playoff) {
    Announcer_ResetQueue();
    SeasonOfTwo(162);
    game_.seasonGame = playoff;  // 0: an exhibition; 1 with the playoff flag
    game_.playoffGame = playoff;
    g_SeasonMode.teams[1].wins = 6;
    g_SeasonMode.teams[0].wins = 150;  // a club that has clinched
    Announcer_ResetGame();
    for (const RaceRecord& r : g_Announcer.race) {
      EXPECT_EQ(r.divisionAhead, -1);
      EXPECT_EQ(r.clinchedDivision, 0);
      EXPECT_EQ(r.gamesRemaining, 162);
    }
    Announcer_ResetQueue();
    game_.battingSide = 1;
    game_.balls = 1;
    game_.playState = PS_POST_PITCH;
    game_.stateChanged = 1;
    AnnouncerOp_Update();
    EXPECT_TRUE(Queued().empty()) << playoff;
  }
}

TEST_F(TalkTest, TheRaceStatusFindsClinchingAndLosingToday) {
  struct Case {
    int w0, l0, w1, l1;
    int clinch0, couldClinch0, couldLose1, lost1;
  } cases[] = {
      {100, 61, 90, 71, 1, 0, 0, 1},  // ten ahead with one game left each: settled
      {95, 60, 88, 67, 0, 1, 1, 0},   // seven ahead with seven left: today decides
      {90, 65, 80, 75, 1, 0, 0, 1},   // ten ahead with seven left: settled
      {80, 70, 78, 72, 0, 0, 0, 0},   // two ahead with twelve left: open
  };
  for (const Case& c : cases) {
    SeasonOfTwo(162);
    g_SeasonMode.teams[0].wins = c.w0;
    g_SeasonMode.teams[0].losses = c.l0;
    g_SeasonMode.teams[1].wins = c.w1;
    g_SeasonMode.teams[1].losses = c.l1;
    Announcer_ClearRace();
    Announcer_RaceStatus(0, 0);
    Announcer_RaceStatus(1, 1);
    const RaceRecord& a = g_Announcer.race[0];
    const RaceRecord& b = g_Announcer.race[1];
    EXPECT_EQ(a.clinchedDivision, c.clinch0) << c.w0;
    EXPECT_EQ(a.couldClinchDivision, c.couldClinch0) << c.w0;
    EXPECT_EQ(a.divisionAhead, 0);
    EXPECT_EQ(b.divisionAhead, 1);
    EXPECT_EQ(b.couldLoseDivision, c.couldLose1) << c.w0;
    EXPECT_EQ(b.lostDivision, c.lost1) << c.w0;
    EXPECT_EQ(a.gamesRemaining, 162 - c.w0 - c.l0);
  }
}

// ---- before the pitch ----

TEST_F(TalkTest, APickoffRemarkSilencesEveryPrePitchRule) {
  struct Setup {
    const char* what;
    void (*make)(GameState*, AnnouncerState*);
  } setups[] = {
      {"grand slam", [](GameState*, AnnouncerState* a) { a->grandSlamNote = 1; }},
      {"back from injury", [](GameState* g, AnnouncerState*) { g->teams[1].roster[0].injuryDaysAtInjury = 12; }},
      {"hundred pitches", [](GameState* g, AnnouncerState*) { g->teams[0].roster[9].pitchCount = 100; }},
      {"three and oh", [](GameState* g, AnnouncerState*) { g->balls = 3; }},
  };
  for (const Setup& s : setups)
    for (int noted = 0; noted < 2; ++noted) {
      Announcer_ResetQueue();
      Announcer_NewBatter();
      game_.balls = 0;
      game_.teams[1].roster[0].injuryDaysAtInjury = 0;
      game_.teams[0].roster[9].pitchCount = 30;
      g_Announcer.grandSlamNote = 0;
      s.make(&game_, &g_Announcer);
      g_Announcer.pickoffNoted = noted;
      SeedFirstDraw(0.1, 0.2);
      Announcer_PrePitchSituation();
      EXPECT_EQ(Queued().empty(), noted == 1) << s.what << (noted ? " with" : " without") << " the pickoff remark";
    }
}

TEST_F(TalkTest, AfterAGrandSlamTheNextRemarkIsAboutIt) {
  g_Announcer.grandSlamNote = 1;
  SeedFirstDraw(0.6, 0.7);
  Announcer_PrePitchSituation();
  EXPECT_EQ(Only(), Call{Ph(1000)});
  EXPECT_EQ(g_Announcer.grandSlamNote, 0);
  Announcer_ResetQueue();
  Announcer_PrePitchSituation();
  for (const Call& c : Queued()) EXPECT_NE(c, Call{Ph(1000)});
}

TEST_F(TalkTest, ACalledUpPlayerWithoutAShortNameKeepsHisDay) {
  SeasonOfTwo(162);
  g_SeasonMode.curDay = 30;
  PlayerRecord* b = Player(1, 0);
  b->levelChangeDay = 30;
  SeedFirstDraw(0.6, 0.7);
  Announcer_PrePitchSituation();
  for (const Call& c : Queued()) EXPECT_NE(c.back(), Ph(1087));
  EXPECT_EQ(b->levelChangeDay, 30);
  Announcer_ResetQueue();
  Name(b, 3);
  Announcer_PrePitchSituation();
  EXPECT_EQ(Only(), (Call{{SOUND_TABLE_SHORT_DEMO_NAMES, 3}, Ph(1087)}));
  EXPECT_EQ(b->levelChangeDay, 0);
}

TEST_F(TalkTest, TheSecondTimeUpEndsTheEntryOnItsFirstPitch) {
  PlayerRecord* b = Player(1, 0);
  AddBatting(b, BAT_AB, 2, STATS_YEAR_GAME);
  game_.strikes = 1;
  for (int seed = 1; seed <= 20; ++seed) {
    Announcer_ResetQueue();
    Announcer_NewBatter();
    Random_SetSeed(RANDOM_SOUND, seed * 17);
    Announcer_PrePitchSituation();
    // 0 for 2, nothing else: "looking for his first good swing".
    EXPECT_EQ(Only(), Call{Ph(955)}) << seed;
    // Back in the PrePitch state at the same count: the remark is not
    // made again, and the entry still stops there.
    Announcer_ResetQueue();
    Announcer_PrePitchSituation();
    EXPECT_TRUE(Queued().empty()) << seed;
  }
}

// ---- the derby ----

class DerbyTest : public TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    game_.gameType = GAME_TYPE_DERBY;
    game_.derbyPitchesPerContestant = 10;
    g_Derby = DerbyState{};
    CallsTalk_ClearDerbyPicks();
  }
  // The flight record of a ball hit toward bearing, landing at land with
  // the fence at fence.
  static BattedBallNote& Ball(float bearing, float land, float fence, float hang) {
    BattedBallNote& b = g_PlayCalls.facts.batted_ball;
    b = BattedBallNote{};
    b.bearing = bearing;
    b.land_distance = land;
    b.fence_distance = fence;
    b.hang_time = hang;
    return b;
  }
  // The first seed of stream 1 whose draws pass the test, stream 1 seeded with it.
  static int32_t SeedWhere(const std::function<bool()>& draws) {
    int32_t seed = 1;
    for (; seed < 100000; ++seed) {
      Random_SetSeed(RANDOM_SOUND, seed);
      if (draws()) break;
    }
    Random_SetSeed(RANDOM_SOUND, seed);
    return seed;
  }
  // The derby's phrase of the one queued call.
  int Said() {
    const Call c = Only();
    return c.size() == 1 && c[0].first == D23 ? c[0].second : -1;
  }
};

TEST_F(DerbyTest, ARoofedParkAlwaysOpensWithASecondLine) {
  for (int park : {4, 9, 12, 16, 21})
    for (int seed = 1; seed <= 25; ++seed) {
      Announcer_ResetQueue();
      game_.park.stadiumIndex = park;
      Random_SetSeed(RANDOM_SOUND, seed * 37 + park);
      Announcer_DerbyOpening();
      const Call c = Only();
      ASSERT_EQ(c.size(), 2u) << park;
      EXPECT_EQ(c[0], Derby(0));
      EXPECT_TRUE(c[1] == Derby(1) || c[1] == Derby(4)) << c[1].second;
      EXPECT_EQ(g_Announcer.openingCount, 2);
    }
  Announcer_ResetQueue();
  game_.park.stadiumIndex = 3;
  SeedFirstDraw(0.8, 1.0);
  Announcer_DerbyOpening();
  EXPECT_EQ(Only(), Call{Derby(0)});
}

TEST_F(DerbyTest, TakenPitchesAlternateThenVary) {
  DerbyContestant& d = game_.derbyContestants[0];
  std::vector<int> said;
  for (int k = 0; k < 10; ++k) {
    Announcer_ResetQueue();
    g_Derby.currentPitch = k;
    Random_SetSeed(RANDOM_SOUND, 4000 + k);
    AnnouncerOp_DerbySwingRemark(0);
    said.push_back(Said());
    d.pitches[k].result = DERBY_TAKEN;
  }
  EXPECT_EQ(std::vector<int>(said.begin(), said.begin() + 5), (std::vector<int>{23, 24, 23, 24, 23}));
  for (int k = 5; k < 10; ++k) {
    EXPECT_GE(said[k], 14);
    EXPECT_LE(said[k], 24);
    EXPECT_NE(said[k], said[k - 1]);
  }
}

TEST_F(DerbyTest, ARepeatedPickGivesTheNextNumber) {
  Ball(45, 300, 380, 4);
  // A seed whose draw picks 30, twice.
  const int32_t seed = SeedWhere(
      [] { return 26 + static_cast<int>(100.0f * static_cast<float>(Random_Uniform(RANDOM_SOUND))) % 5 == 30; });
  std::vector<int> said;
  for (int k = 0; k < 2; ++k) {
    Announcer_ResetQueue();
    Random_SetSeed(RANDOM_SOUND, seed);
    Announcer_DerbyContactCall();
    said.push_back(Said());
  }
  EXPECT_EQ(said, (std::vector<int>{30, 31}));
}

TEST_F(DerbyTest, NineHomeRunsOfTenIsTheStreakRemark) {
  // The all-time table has an empty row: its rules cannot speak.
  DerbyContestant& d = game_.derbyContestants[0];
  for (int k = 0; k < 9; ++k) d.pitches[k] = DerbyPitch{DERBY_HOME_RUN, 1, 900, 400};
  g_Derby.currentPitch = 9;
  for (int seed = 1; seed <= 10; ++seed) {
    Announcer_ResetQueue();
    Random_SetSeed(RANDOM_SOUND, seed);
    Announcer_DerbyProgressRemark();
    EXPECT_EQ(Said(), 54);
  }
  // Eight of nine with the last a miss: one pitch left.
  d.pitches[8] = DerbyPitch{DERBY_MISSED, 0, 0, 0};
  Announcer_ResetQueue();
  Announcer_DerbyProgressRemark();
  const int s = Said();
  EXPECT_TRUE(s == 70 || s == 71) << s;
}

TEST_F(DerbyTest, AnEarlyHomeRunCallSilencesTheLaterOne) {
  BattedBallNote& b = Ball(40, 500, 380, 5);
  b.time_beyond_fence = 1;
  g_PlayCalls.clearsFence = 1;
  g_PlayCalls.flyBall = 1;
  // The drive call's entry draw, then its 0.3 chance.
  SeedWhere([] {
    Random_Uniform(RANDOM_SOUND);
    return Random_Uniform(RANDOM_SOUND) < 0.3;
  });
  Announcer_DerbyFlightCall(0, 0);
  EXPECT_EQ(Said(), 43);
  Announcer_ResetQueue();
  Announcer_DerbyFlightCall(1, 0);
  EXPECT_TRUE(Queued().empty());
  // Without the early call the home run is called.
  g_PlayCalls.homeRunCalled = g_PlayCalls.flightCalled = 0;
  Announcer_DerbyFlightCall(1, 0);
  const int s = Said();
  EXPECT_TRUE(s >= 35 && s <= 42) << s;
}

}  // namespace
