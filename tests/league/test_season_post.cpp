/*
 * Checks how a finished game is carried into the season and what the league layer then makes of
 * it. Most tests build a small season, put players into both the season and the global game
 * record, enter stat lines, and let Season_PostGame turn these into scores, standings, news,
 * season totals, fatigue and injuries. Others drive the playoff bracket, standings picks, seeding
 * and the passing of a day directly on that season. The series queries take no season argument, so
 * their fixture works on the global season instead and restores it afterwards. Game record, stats
 * database and random generator are shared globals, so each fixture must leave them as the next
 * test expects.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/capi.h"
#include "core/game_state.h"
#include "core/list.h"
#include "core/random.h"
#include "league/season_context.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/stats.h"
#include "league/team_game.h"

namespace {

constexpr int kYear = 1999;

// Owns one season and the global game record for a test. The home side is club 3 and the visiting
// side club 7, which is why these two indexes recur in the expectations.
class SeasonPostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    season = new Season();
    season->numTeams = 30;
    season->iYear = kYear;
    season->curDay = 17;
    // An id of -1 marks an empty place. The value-initialised season holds 0 there, which could be
    // read as a player's id.
    for (SeasonTeam& t : season->teams) {
      for (int32_t& r : t.rotation) r = -1;
      for (auto& set : t.lineups)
        for (LineupSlotId& e : set) e = {-1, 0};
    }
    // The record has to exist before g_Game is used, and an ASSERT here ends SetUp before the
    // lines below could touch it.
    ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
    Game_ClearRecord();
    // This follows the clearing so that the -1 stands. A roster entry takes part in a game once
    // Add gives it an id.
    for (TeamGame& t : g_Game->teams)
      for (PlayerRecord& p : t.roster) p.playerId = -1;
    g_Game->teams[0].teamIndex = 3;
    g_Game->teams[1].teamIndex = 7;
    g_InjuryNoticePlayer = nullptr;
    // A fixed seed makes any draw taken during posting the same on each run.
    Random_SetSeed(RANDOM_GAME, 4242);
  }
  void TearDown() override {
    StatsDB_FreeAll();
    // Season_Free releases what the season holds but not the struct itself, hence the separate
    // delete. The notice pointer is dropped because it can point at a player record of this
    // season.
    Season_Free(season);
    delete season;
    g_InjuryNoticePlayer = nullptr;
    Game_FreeRecord();
  }

  // A season player of club `club` and his copy in roster slot `slot` of
  // game side `side`.
  PlayerRecord* Add(int side, int slot, int id, int position) {
    void* block = nullptr;
    // The record comes from Mem_Alloc rather than new, and the tests do not free it themselves
    // once Season_AddPlayer has it.
    EXPECT_EQ(CAPI_RESULT_OK, Mem_Alloc(sizeof(PlayerRecord), &block));
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    std::memset(p, 0, sizeof *p);
    p->playerId = static_cast<int16_t>(id);
    p->position = static_cast<int8_t>(position);
    p->teamIndex = static_cast<int8_t>(g_Game->teams[side].teamIndex);
    EXPECT_EQ(CAPI_RESULT_OK, Season_AddPlayer(season, p));
    // This is a copy by value, taken now. Later changes to the returned season record do not reach
    // the roster entry, so tests that need game data such as gamePosition or injuryDays set them
    // on the roster entry.
    g_Game->teams[side].roster[slot] = *p;
    return p;
  }

  // Adds a line with a single non-zero total, so several calls for one player build up his game.
  // Lines under the game year belong to the game being posted, those under an earlier year to his
  // career.
  void Bat(int id, int year, int index, float count) {
    BattingTotals d{};
    d.v[index] = count;
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddBatting(&d, id, STATS_PLAYERS, 1, year, 0));
  }
  void Pitch(int id, int year, int index, float count) {
    PitchingTotals d{};
    d.v[index] = count;
    ASSERT_EQ(CAPI_RESULT_OK, StatsDB_AddPitching(&d, id, STATS_PLAYERS, 1, year, 0));
  }

  // Copies the items out in list order, so the newest is at the back as the milestone test
  // expects. A season without a news list yet gives an empty vector.
  std::vector<NewsItem> News() {
    std::vector<NewsItem> out;
    if (season->news == nullptr) return out;
    for (void* n = LIST_First(season->news); n != nullptr; n = LIST_Next(season->news)) {
      NewsItem item;
      std::memcpy(item.words, n, sizeof item.words);
      out.push_back(item);
    }
    return out;
  }

  // Sets the final score and posts the game. The result lands in the member slot, and playoff 1
  // posts it as a playoff game.
  void Post(int homeRuns, int visitorRuns, int playoff = 0) {
    g_Game->runs[0] = homeRuns;
    g_Game->runs[1] = visitorRuns;
    Season_PostGame(g_Game, season, &slot, playoff);
  }

  Season* season = nullptr;
  // Home club 3, visiting club 7, and -1 runs for a game not yet played; the clubs match those
  // SetUp gives the game record.
  ScheduleGame slot{3, 7, -1, -1};
};

// A level score goes to the visitors: 3-3 is a home loss. A playoff game leaves wins and losses
// alone, yet its score is still written and both rotations still move on.
TEST_F(SeasonPostTest, ScoreStandingsAndRotations) {
  struct Case {
    int home, visitors, playoff;
    int homeWins, homeLosses;
  } cases[] = {{5, 3, 0, 1, 0}, {3, 3, 0, 0, 1}, {2, 4, 0, 0, 1}, {6, 1, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.home << "-" << c.visitors << " playoff " << c.playoff);
    SeasonTeam& h = season->teams[3];
    SeasonTeam& v = season->teams[7];
    h.wins = h.losses = v.wins = v.losses = 0;
    // The last of five rotation places, so the next turn must wrap to 0, while the visitors simply
    // go from 1 to 2.
    h.rotationIndex = 4;
    v.rotationIndex = 1;
    Post(c.home, c.visitors, c.playoff);
    EXPECT_EQ(slot.homeRuns, c.home);
    EXPECT_EQ(slot.visitorRuns, c.visitors);
    EXPECT_EQ(h.wins, c.homeWins);
    EXPECT_EQ(h.losses, c.homeLosses);
    EXPECT_EQ(v.wins, c.homeLosses);
    EXPECT_EQ(v.losses, c.homeWins);
    EXPECT_EQ(h.rotationIndex, 0);
    EXPECT_EQ(v.rotationIndex, 2);
  }
}

// One club index out of range rejects the whole game: club 3 is valid but gets no win either. The
// null calls pass by returning without harm.
TEST_F(SeasonPostTest, BadGameRecordsChangeNothing) {
  g_Game->teams[1].teamIndex = 31;  // beyond the 30 clubs
  Post(4, 2);
  EXPECT_EQ(slot.homeRuns, -1);
  EXPECT_EQ(season->teams[3].wins, 0);
  Season_PostGame(nullptr, season, &slot, 0);
  Season_PostGame(g_Game, nullptr, &slot, 0);
  g_Game->teams[1].teamIndex = 7;
  // The runs are still 4-2 from the Post above, so club 3 gains its first win and club 7 its first
  // loss.
  Season_PostGame(g_Game, season, nullptr, 0);  // no slot: the rest is posted
  EXPECT_EQ(season->teams[3].wins, 1);
  EXPECT_EQ(season->teams[7].losses, 1);
}

// A milestone is news when this game carries the career total over a threshold, and the value
// reported is the new total: 3998 + 3 passes 4000 and reports 4001. Going from 3001 to 3003 passes
// nothing. Counting the game's line twice would turn 2998 + 1 into 3000 and fail the first case.
TEST_F(SeasonPostTest, MilestonesCountTheGameOnce) {
  struct Case {
    int pitching, index;
    float before, game;
    int kind;  // -1 no news
    float value;
  } cases[] = {
      {0, BAT_H, 2998, 1, -1, 0},  // 2,999 hits: not yet
      {0, BAT_H, 2999, 1, NEWS_KIND_HITS_MILESTONE, 3000},
      {0, BAT_H, 3998, 3, NEWS_KIND_HITS_MILESTONE, 4001},
      {0, BAT_H, 3001, 2, -1, 0},  // already past it
      {0, BAT_HR, 499, 2, NEWS_KIND_HOME_RUN_MILESTONE, 501},
      {0, BAT_HR, 99, 2, -1, 0},   // 101 is below the threshold
      {0, BAT_SB, 599, 1, NEWS_KIND_STOLEN_BASE_MILESTONE, 600},
      {1, PIT_W, 199, 1, NEWS_KIND_WINS_MILESTONE, 200},
      {1, PIT_W, 200, 0, -1, 0},   // nothing in this game
  };
  // Each case needs a fresh id, because the stats database keeps the lines of earlier cases.
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << " before " << c.before << " game " << c.game);
    Add(0, 0, id, c.pitching ? POS_P : POS_1B);
    if (c.pitching) {
      // A zero count adds no line, so the last case is a pitcher with 200 career wins and nothing
      // from this game.
      if (c.before > 0) Pitch(id, 1990, c.index, c.before);
      if (c.game > 0) Pitch(id, STATS_YEAR_GAME, c.index, c.game);
    } else {
      if (c.before > 0) Bat(id, 1990, c.index, c.before);
      if (c.game > 0) Bat(id, STATS_YEAR_GAME, c.index, c.game);
    }
    // News from earlier cases stays in the list, so the growth is compared rather than the size.
    size_t had = News().size();
    Post(2, 1);
    std::vector<NewsItem> news = News();
    if (c.kind < 0) {
      EXPECT_EQ(news.size(), had);
    } else {
      ASSERT_EQ(news.size(), had + 1);
      const NewsItem& n = news.back();
      EXPECT_EQ(n.words[NEWS_WORD_KIND], c.kind);
      EXPECT_EQ(n.words[NEWS_WORD_PLAYER], id);
      EXPECT_EQ(n.words[NEWS_WORD_CLUB], 7);
      EXPECT_FLOAT_EQ(News_Value(&n), c.value);
    }
    g_Game->teams[0].roster[0].playerId = -1;
    id++;
  }
}

// One game can give a player several items: player 20 has both three home runs and five hits, but
// no cycle for want of a triple. Player 21's fourth hit is the single, 4 - 1 - 1 - 1 = 1.
TEST_F(SeasonPostTest, ExceptionalGamesMakeNews) {
  Add(1, 0, 20, POS_CF);  // visitors: opponent is the home club 3
  Bat(20, 0, BAT_H, 5);
  Bat(20, 0, BAT_HR, 3);
  Bat(20, 0, BAT_2B, 1);
  Add(1, 1, 21, POS_SS);  // the cycle: 4 hits, one of each
  Bat(21, 0, BAT_H, 4);
  Bat(21, 0, BAT_HR, 1);
  Bat(21, 0, BAT_3B, 1);
  Bat(21, 0, BAT_2B, 1);
  Add(0, 0, 22, POS_P);
  Pitch(22, 0, PIT_K, 15);
  Add(0, 1, 23, POS_LF);  // four hits, three of them doubles: nothing
  Bat(23, 0, BAT_H, 4);
  Bat(23, 0, BAT_2B, 3);
  Post(1, 7);
  // Order does not matter here, but a multiset keeps duplicates, so an item reported twice would
  // fail.
  std::multiset<std::pair<int, int>> got;  // (kind, player)
  for (const NewsItem& n : News()) {
    got.insert({n.words[NEWS_WORD_KIND], n.words[NEWS_WORD_PLAYER]});
    EXPECT_EQ(n.words[NEWS_WORD_DAY], 17);
    // The club word names the opponent: 7 for the home pitcher 22, 3 for the visiting batters.
    EXPECT_EQ(n.words[NEWS_WORD_CLUB], n.words[NEWS_WORD_PLAYER] == 22 ? 7 : 3);
    EXPECT_EQ(n.words[NEWS_WORD_CLUB2], -1);
    float v = News_Value(&n);
    switch (n.words[NEWS_WORD_KIND]) {
      case NEWS_KIND_THREE_HOME_RUNS: EXPECT_FLOAT_EQ(v, 3.0f); break;
      case NEWS_KIND_FIVE_HITS: EXPECT_FLOAT_EQ(v, 5.0f); break;
      case NEWS_KIND_CYCLE: EXPECT_FLOAT_EQ(v, 0.0f); break;
      case NEWS_KIND_FIFTEEN_STRIKEOUTS: EXPECT_FLOAT_EQ(v, 15.0f); break;
      default: ADD_FAILURE() << "unexpected kind " << n.words[NEWS_WORD_KIND];
    }
  }
  std::multiset<std::pair<int, int>> want = {{NEWS_KIND_THREE_HOME_RUNS, 20},
                                             {NEWS_KIND_FIVE_HITS, 20},
                                             {NEWS_KIND_CYCLE, 21},
                                             {NEWS_KIND_FIFTEEN_STRIKEOUTS, 22}};
  EXPECT_EQ(got, want);
}

// Posting moves lines rather than copying them: the game year must be empty afterwards, and the
// same at-bats must show up for both the player and his club.
TEST_F(SeasonPostTest, GameLinesMoveIntoTheSeasonYearOrThePlayoffs) {
  for (int playoff = 0; playoff < 2; playoff++) {
    SCOPED_TRACE(playoff ? "playoff game" : "season game");
    int id = 40 + playoff;
    Add(0, 0, id, POS_1B);
    Bat(id, 0, BAT_AB, 4);
    Bat(id, 0, BAT_H, 2);
    Post(3, 2, playoff);
    int year = playoff ? STATS_YEAR_PLAYOFFS : kYear;
    BattingTotals t{};
    StatsDB_SumBatting(&t, id, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    EXPECT_FLOAT_EQ(t.v[BAT_AB], 0.0f);
    StatsDB_SumBatting(&t, id, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0);
    EXPECT_FLOAT_EQ(t.v[BAT_AB], 4.0f);
    EXPECT_FLOAT_EQ(t.v[BAT_H], 2.0f);
    // The totals struct is reused without clearing because a sum starts afresh; if it added on,
    // the club's 4 at-bats would read 8. The second pass also expects 4, since playoff lines are
    // kept under their own year.
    StatsDB_SumBatting(&t, 3, STATS_CLUBS, STATS_SPLIT_ANY, year, 0);
    EXPECT_FLOAT_EQ(t.v[BAT_AB], 4.0f);
    g_Game->teams[0].roster[0].playerId = -1;
  }
}

// Taking part is judged by the game's lines, not by a flag left from before: the reliever starts
// with the flag set, has no line, and ends with it cleared and his fatigue unchanged.
TEST_F(SeasonPostTest, FatigueOfThoseWhoPlayed) {
  PlayerRecord* reliever = Add(0, 0, 1, POS_P);
  reliever->fatigue = 0.3f;
  reliever->playedFlag = PLAYED_IN_GAME;
  PlayerRecord* starter = Add(0, 1, 2, POS_P);
  // 18 outs, 5 hits and 2 walks make 25 batters faced, and the expected 0.025 is 0.001 for each.
  Pitch(2, 0, PIT_OUTS, 18);
  Pitch(2, 0, PIT_H, 5);
  Pitch(2, 0, PIT_BB, 2);
  PlayerRecord* catcher = Add(0, 2, 3, POS_C);
  g_Game->teams[0].roster[2].gamePosition = POS_C;
  Bat(3, 0, BAT_AB, 2);
  PlayerRecord* fielder = Add(0, 3, 4, POS_3B);
  g_Game->teams[0].roster[3].gamePosition = POS_3B;
  // An at-bat and a walk are two trips to the plate, as many as the catcher's two at-bats, yet the
  // catcher's expected range lies higher.
  Bat(4, 0, BAT_AB, 1);
  Bat(4, 0, BAT_BB, 1);
  PlayerRecord* pinch = Add(0, 4, 5, POS_RF);
  // He gets no gamePosition, so it stays 0 from the memset in Add. His at-bat then costs no
  // fatigue and the flag set here is cleared.
  pinch->playedFlag = PLAYED_IN_GAME;
  Bat(5, 0, BAT_AB, 1);
  Post(4, 3);
  EXPECT_FLOAT_EQ(reliever->fatigue, 0.3f);
  EXPECT_EQ(reliever->playedFlag, PLAYED_NOT_YET);
  EXPECT_NEAR(starter->fatigue, 0.025f, 1e-6);
  EXPECT_EQ(starter->playedFlag, PLAYED_IN_GAME);
  EXPECT_GE(catcher->fatigue, 0.0007f);
  EXPECT_LE(catcher->fatigue, 0.0009f);
  EXPECT_EQ(catcher->playedFlag, PLAYED_IN_GAME);
  EXPECT_GE(fielder->fatigue, 0.0004f);
  EXPECT_LE(fielder->fatigue, 0.0006f);
  EXPECT_FLOAT_EQ(pinch->fatigue, 0.0f);
  EXPECT_EQ(pinch->playedFlag, PLAYED_NOT_YET);
}

// The injury is set on the game's roster copy and must reach the season record. Player 12 then has
// to vanish from the rotation and from each lineup he is in, while healthy player 30 keeps his
// place.
TEST_F(SeasonPostTest, InjuredPlayerLeavesRotationAndLineups) {
  SeasonTeam& home = season->teams[3];
  home.userFlag = 1;
  int32_t rotation[5] = {10, 11, 12, 13, 14};
  std::memcpy(home.rotation, rotation, sizeof rotation);
  home.lineups[0][4] = {12, 1};
  home.lineups[3][8] = {12, 1};
  home.lineups[2][0] = {30, 8};
  PlayerRecord* hurt = Add(0, 0, 12, POS_P);
  g_Game->teams[0].roster[0].injuryDays = 21;
  PlayerRecord* healthy = Add(0, 1, 30, POS_CF);
  SeasonTeam& visitors = season->teams[7];
  // This club has no userFlag, yet its injured starter is taken out of the rotation too.
  visitors.rotation[0] = 50;
  PlayerRecord* away = Add(1, 0, 50, POS_P);
  g_Game->teams[1].roster[0].injuryDays = 3;
  Post(2, 5);
  EXPECT_EQ(hurt->injuryDays, 21);
  EXPECT_EQ(healthy->injuryDays, 0);
  EXPECT_EQ(away->injuryDays, 3);
  int32_t expected[5] = {10, 11, -1, 13, 14};
  EXPECT_EQ(0, std::memcmp(home.rotation, expected, sizeof expected)) << "no closing up";
  EXPECT_EQ(home.lineups[0][4].id, -1);
  EXPECT_EQ(home.lineups[3][8].id, -1);
  EXPECT_EQ(home.lineups[2][0].id, 30);
  EXPECT_EQ(visitors.rotation[0], -1);
  // Only the user's club gets the notice, and it names the season's record.
  EXPECT_EQ(g_InjuryNoticePlayer, hurt);
}

// A day off heals a day of every injury and lets half the fatigue go, so a
// starter is fresh at his next turn and nobody's fatigue grows without end
// over a season.
TEST_F(SeasonPostTest, ADayPassesForEveryPlayer) {
  struct Case {
    int16_t injuryDays;
    float fatigue;
    // Halving alone would leave 0.00005 in the third case, far outside the tolerance of 1e-7, so a
    // small remainder has to be cut to zero.
    int16_t injuryAfter;
    float fatigueAfter;
  } cases[] = {
      {21, 0.0f, 20, 0.0f},     // one day nearer his return
      {1, 0.03f, 0, 0.015f},    // healed, and a start's fatigue wears off
      {0, 0.0001f, 0, 0.0f},    // what is left is gone
      {-2, 0.0f, 0, 0.0f},      // a bad count is no injury
  };
  std::vector<PlayerRecord*> players;
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    PlayerRecord* p = Add(0, static_cast<int>(i), 40 + static_cast<int>(i), POS_P);
    p->injuryDays = cases[i].injuryDays;
    p->fatigue = cases[i].fatigue;
    players.push_back(p);
  }
  Season_PassDay(season);
  for (size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i]->injuryDays, cases[i].injuryAfter) << "case " << i;
    EXPECT_NEAR(players[i]->fatigue, cases[i].fatigueAfter, 1e-7f) << "case " << i;
  }
  // A starter every fifth day begins each turn all but fresh: under a
  // tenth of a start's fatigue, however long the season.
  PlayerRecord* starter = players[1];
  // Five days pass between starts, so fatigue is halved five times: 0.026 / 32 is about 0.0008.
  // Carried over from start to start it settles near 0.026 / 31, still well under the 0.0026
  // limit.
  starter->fatigue = 0.0f;
  for (int day = 0; day < 200; ++day) {
    if (day % 5 == 0) {
      EXPECT_LT(starter->fatigue, 0.0026f) << "day " << day;
      starter->fatigue += 0.026f;
    }
    Season_PassDay(season);
  }
  Season_PassDay(nullptr);
}

TEST_F(SeasonPostTest, SeriesLayoutByPattern) {
  // One letter per day of the series: H is a game at the first club given, A one at the second, a
  // dot a day off. Patterns 0 and 1 hold five games, pattern 2 seven.
  const char* want[3] = {"AA.HHH....", "HH.AA.H...", "HH.AAA.HH."};
  for (int pattern = 0; pattern < 3; pattern++) {
    PlayoffSeries& s = season->series[2];
    s.homeAwayPattern = pattern;
    // The stale clubs show that days off are really reset to -1: an entry left alone would come
    // out as a question mark.
    for (ScheduleGame& g : s.games) g = {5, 5, 0, 0};
    Season_SetupSeries(season, 2, 8, 9);
    std::string got;
    for (const ScheduleGame& g : s.games) {
      if (g.home == -1 && g.visitors == -1)
        got += '.';
      else if (g.home == 8 && g.visitors == 9)
        got += 'H';
      else if (g.home == 9 && g.visitors == 8)
        got += 'A';
      else
        got += '?';
      EXPECT_EQ(g.homeRuns, 0) << "runs are left as they were";
    }
    EXPECT_EQ(got, want[pattern]) << "pattern " << pattern;
  }
  Season_SetupSeries(season, 7, 1, 2);  // no such series
  Season_SetupSeries(nullptr, 0, 1, 2);
}

// Adds a bracket of seven series. The first four are open (status 1) with clubs set; the others
// wait (status 2) for the winners of the two series named in feeder. A decided series has status
// 0.
class PlayoffTest : public SeasonPostTest {
 protected:
  void SetUp() override {
    SeasonPostTest::SetUp();
    // Series 4 takes the winners of 0 and 1, series 5 those of 2 and 3, and series 6 those of 4
    // and 5.
    const int feeders[7][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {2, 3}, {4, 5}};
    for (int i = 0; i < 7; i++) {
      PlayoffSeries& s = season->series[i];
      s.status = i < 4 ? 1 : 2;
      s.homeAwayPattern = i < 4 ? 0 : 2;
      s.winnerIdx = -1;
      s.feeder[0] = feeders[i][0];
      s.feeder[1] = feeders[i][1];
      // Season_SetupSeries leaves runs as they are, so the -1 that marks a game as unplayed must
      // be set before it is called.
      for (ScheduleGame& g : s.games) g = {-1, -1, -1, -1};
    }
    const int clubs[4][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (int i = 0; i < 4; i++) Season_SetupSeries(season, i, clubs[i][0], clubs[i][1]);
  }
  // Posts game k of series s as a win of `winner`.
  void Win(int s, int k, int winner) {
    ScheduleGame& g = season->series[s].games[k];
    g.homeRuns = g.home == winner ? 4 : 2;
    g.visitorRuns = g.home == winner ? 2 : 4;
    // Season_AdvancePlayoffs takes no series argument and works on the current one.
    season->curSeries = s;
    Season_AdvancePlayoffs(season);
  }
};

// Three wins decide a series of five. The next one opens when its second feeder is decided and
// starts two days later: day 104 gives 106.
TEST_F(PlayoffTest, DecidedSeriesOpensTheNextOnceBothFeedersAreDone) {
  season->curDay = 100;
  Win(0, 0, 2);  // games 0, 1 at club 2's park
  Win(0, 1, 2);
  EXPECT_EQ(season->series[0].status, 1);
  Win(0, 3, 2);  // 3-0 after three games
  EXPECT_EQ(season->series[0].status, 0);
  EXPECT_EQ(season->series[0].winnerIdx, 2);
  EXPECT_EQ(season->series[4].status, 2) << "series 1 is still open";

  season->curDay = 104;
  Win(1, 0, 3);
  Win(1, 1, 4);
  Win(1, 3, 3);
  EXPECT_EQ(season->series[1].status, 1) << "2-1 decides nothing";
  Win(1, 4, 3);
  EXPECT_EQ(season->series[1].winnerIdx, 3);
  PlayoffSeries& next = season->series[4];
  EXPECT_EQ(next.status, 1);
  EXPECT_EQ(next.startDay, 106);
  EXPECT_EQ(next.winnerIdx, -1);
  EXPECT_EQ(next.games[0].home, 2);  // the winner of feeder[HOME] first
  EXPECT_EQ(next.games[0].visitors, 3);
  EXPECT_EQ(next.games[3].home, 3);
  EXPECT_EQ(season->series[5].status, 2);
  EXPECT_EQ(season->series[6].status, 2);
}

// A 0-0 score counts as not played, unlike in Season_PostGame, where a level score is a win for
// the visitors. Otherwise club 5 would already have two wins here.
TEST_F(PlayoffTest, UnplayedAndScorelessGamesDecideNothing) {
  PlayoffSeries& s = season->series[2];
  s.games[0].homeRuns = s.games[0].visitorRuns = 0;
  s.games[1].homeRuns = s.games[1].visitorRuns = 0;
  season->curSeries = 2;
  Season_AdvancePlayoffs(season);
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.winnerIdx, -1);
  // The visiting club of the first game wins three at once.
  Win(2, 0, 5);
  Win(2, 1, 5);
  Win(2, 3, 5);
  EXPECT_EQ(s.winnerIdx, 5);
  season->curSeries = 9;  // no such series
  Season_AdvancePlayoffs(season);
  Season_AdvancePlayoffs(nullptr);
}

TEST_F(SeasonPostTest, StandingsPick) {
  int wins[30];
  for (int c = 0; c < 30; c++) {
    // Clubs 0 to 13 form league 1 and 14 to 29 league 0, each split into divisions 0, 1 and 2.
    season->teams[c].league = c < 14 ? 1 : 0;
    season->teams[c].division = c < 5 ? 0 : (c < 10 ? 1 : (c < 14 ? 2 : (c < 19 ? 0 : (c < 25 ? 1 : 2))));
    wins[c] = (c * 7) % 11;
    season->teams[c].wins = wins[c];
  }
  // League 1 division 0: clubs 0..4 with wins 0, 7, 3, 10, 6.
  EXPECT_EQ(Season_PickTeamByStanding(season, 1, 1, 0), 3);
  EXPECT_EQ(Season_PickTeamByStanding(season, 2, 1, 0), 1);
  EXPECT_EQ(Season_PickTeamByStanding(season, 5, 1, 0), 0);
  EXPECT_EQ(Season_PickTeamByStanding(season, 6, 1, 0), -1) << "only five clubs";
  EXPECT_EQ(Season_PickTeamByStanding(season, 0, 2, 3), -1);
  // Equal wins: the lowest index, unless a human club has them too.
  season->teams[4].wins = 10;
  EXPECT_EQ(Season_PickTeamByStanding(season, 1, 1, 0), 3);
  season->teams[4].userFlag = 1;
  EXPECT_EQ(Season_PickTeamByStanding(season, 1, 1, 0), 4);
  // The human club moves ahead in the tie but does not hide the other one: club 3 is now second.
  EXPECT_EQ(Season_PickTeamByStanding(season, 2, 1, 0), 3);
  // Any league and division: no club has more wins than the first pick.
  int best = Season_PickTeamByStanding(season, 1, 2, 3);
  for (int c = 0; c < 30; c++) EXPECT_LE(season->teams[c].wins, season->teams[best].wins);
  EXPECT_EQ(Season_PickTeamByStanding(nullptr, 1, 2, 3), -1);
}

TEST_F(SeasonPostTest, SeedingPutsDivisionWinnersAndWildCardsInTheBracket) {
  for (int c = 0; c < 30; c++) {
    season->teams[c].league = c < 14 ? 1 : 0;
    season->teams[c].division = c < 5 ? 0 : (c < 10 ? 1 : (c < 14 ? 2 : (c < 19 ? 0 : (c < 25 ? 1 : 2))));
    season->teams[c].wins = 50 + c;  // the last club of each division leads it
  }
  // Club 4 leads its division with 95 wins, and club 3's 90 beat the other runners-up in league 1.
  // In league 0 the winners are 18, 24 and 29, and club 28 with 78 wins is the wild card.
  season->teams[4].wins = 95;
  season->teams[3].wins = 90;  // league 1's wild card, second in division 0
  ASSERT_EQ(Season_SeedPlayoffs(season, 190), 1);
  std::set<int> clubs;
  for (int i = 0; i < 4; i++) {
    const PlayoffSeries& s = season->series[i];
    EXPECT_EQ(s.status, 1);
    // As between rounds, play starts two days after the day given.
    EXPECT_EQ(s.startDay, 192);
    clubs.insert(s.games[0].home);
    clubs.insert(s.games[0].visitors);
    // The better record plays the last three games at home.
    EXPECT_GE(season->teams[s.games[3].home].wins, season->teams[s.games[3].visitors].wins);
  }
  EXPECT_EQ(clubs, (std::set<int>{18, 24, 29, 28, 3, 4, 9, 13}));
  for (int i = 4; i < 7; i++) EXPECT_EQ(season->series[i].status, 2);
  EXPECT_EQ(season->series[6].feeder[0], 4);
  EXPECT_EQ(season->series[6].feeder[1], 5);
  // A league with an empty division cannot be seeded.
  for (int c = 10; c < 14; c++) season->teams[c].division = 0;
  EXPECT_EQ(Season_SeedPlayoffs(season, 190), 0);
}

// A player listed twice is found at his first slot, and the null slots before it have to be passed
// over.
TEST_F(SeasonPostTest, IndexOfPlayer) {
  PlayerRecord* p = Add(0, 0, 77, POS_C);
  SeasonTeam& t = season->teams[3];
  t.slots[42] = p;
  t.slots[90] = p;
  EXPECT_EQ(Season_IndexOfPlayer(&t, 77), 42);
  EXPECT_EQ(Season_IndexOfPlayer(&t, 78), -1);
  EXPECT_EQ(Season_IndexOfPlayer(nullptr, 77), -1);
}

// The bands overlap at 10 and at 30 to 39, so a draw there does not tell which band it came from.
TEST(SeasonInjuryDays, DrawsFallInTheFourBands) {
  Random_SetSeed(RANDOM_GAME, 99);
  int one = 0, shortInjury = 0, medium = 0, longInjury = 0;
  for (int i = 0; i < 20000; i++) {
    int d = Season_RandomInjuryDays();
    ASSERT_TRUE(d == 1 || (d >= 2 && d <= 10) || (d >= 10 && d <= 39) || (d >= 30 && d <= 429)) << d;
    if (d == 1) one++;
    else if (d <= 9) shortInjury++;
    else if (d <= 29) medium++;
    else if (d >= 40) longInjury++;
  }
  // 15, 65, 18 and 2 in 100 of the draws, roughly.
  EXPECT_NEAR(one / 20000.0, 0.15, 0.02);
  // The short band has nine values, 2 to 10, but a 10 is counted as medium. That leaves eight
  // ninths of 65 in 100, about 0.58.
  EXPECT_NEAR(shortInjury / 20000.0, 0.65 * 8 / 9, 0.03);
  EXPECT_GT(medium, 2000);
  EXPECT_GT(longInjury, 100);
}

// The queries read the season-mode season and the screens' words.
class SeriesQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = new Season;
    // A bitwise copy shares its pointers with the global season, so the copy is later deleted
    // without Season_Free.
    std::memcpy(saved, &g_SeasonMode, sizeof(Season));
    for (auto& day : g_SeasonMode.schedule)
      for (ScheduleGame& g : day) g = {-1, -1, -1, -1};
    SeasonContext_Reset();
  }
  void TearDown() override {
    std::memcpy(&g_SeasonMode, saved, sizeof(Season));
    delete saved;
    SeasonContext_Reset();
  }
  // Places an unplayed game of club h at home to club v in the given slot of a day.
  void Game(int day, int slot, int h, int v) { g_SeasonMode.schedule[day][slot] = {h, v, -1, -1}; }
  Season* saved = nullptr;
  int mode = LEAGUE_MODE_EXHIBITION;  // the front end's mode the queries are asked in
};

// A series is the run of meetings around the current day, whichever club is at home. Days 0, 1, 2
// and 4 make four games, with day 2 the third. Day 6 stands alone because club 2 played another
// club on day 5, so the result is 0 and the length 1.
TEST_F(SeriesQueryTest, RegularSeasonSeries) {
  Game(0, 0, 1, 2);
  Game(1, 3, 2, 1);
  Game(2, 0, 1, 2);
  Game(3, 1, 5, 6);   // neither plays: passed over
  Game(4, 2, 1, 2);
  Game(5, 0, 2, 9);   // club 2 meets someone else: the series ends
  Game(6, 0, 1, 2);
  g_SeasonMode.curDay = 2;
  g_SeasonMode.curGame = 0;
  int length = 0, number = 0;
  EXPECT_EQ(Season_RegularSeriesInfo(&length, &number), 1);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(number, 3);
  mode = LEAGUE_MODE_SEASON;
  EXPECT_EQ(Season_GetGameContext(mode), 1);
  g_SeasonMode.curDay = 6;
  EXPECT_EQ(Season_RegularSeriesInfo(&length, &number), 0);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(Season_GetGameContext(mode), 0);
  // The schedule is the same, but in exhibition mode there is no series at all: the length is 0,
  // not 1.
  mode = LEAGUE_MODE_EXHIBITION;
  EXPECT_EQ(Season_GetSeriesInfo(mode, &length, &number), 0);
  EXPECT_EQ(length, 0);
  g_SeasonMode.curDay = 500;  // out of range: a single game
  EXPECT_EQ(Season_RegularSeriesInfo(nullptr, nullptr), 0);
}

TEST_F(SeriesQueryTest, PlayoffContext) {
  mode = LEAGUE_MODE_SEASON;
  g_PlayoffProgress.playoffsRunning = 1;
  // The first round gives 3, the second 4 and the final 5; index 7 is beyond the bracket and gives
  // 2.
  const int want[8] = {3, 3, 3, 3, 4, 4, 5, 2};
  for (int s = 0; s < 8; s++) {
    g_PlayoffProgress.seriesIndex = s;
    EXPECT_EQ(Season_GetGameContext(mode), want[s]) << "series " << s;
  }
  mode = LEAGUE_MODE_PLAYOFFS;
  EXPECT_EQ(Season_GetGameContext(mode), 6);

  mode = LEAGUE_MODE_SEASON;
  g_SeasonMode.curSeries = 5;
  PlayoffSeries& s = g_SeasonMode.series[5];
  s.homeAwayPattern = 2;
  // Days off get clubs here too, so a length of 7 or 5 can only come from the pattern, and the 0-0
  // days must not count as played.
  for (ScheduleGame& g : s.games) g = {4, 8, 0, 0};
  s.games[0] = {4, 8, 5, 2};
  s.games[1] = {4, 8, 1, 3};
  // A shutout still counts as played, although one side has 0 runs. It falls on the fourth day, so
  // it is counted once dayInSeries reaches 4.
  s.games[3] = {8, 4, 6, 0};
  g_PlayoffProgress.dayInSeries = 3;  // the first three days: two games played
  int length = 0, played = 0;
  EXPECT_EQ(Season_GetSeriesInfo(mode, &length, &played), 1);
  EXPECT_EQ(length, 7);
  EXPECT_EQ(played, 2);
  s.homeAwayPattern = 1;
  g_PlayoffProgress.dayInSeries = 4;
  EXPECT_EQ(Season_GetSeriesInfo(mode, &length, &played), 1);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(played, 3);
}

}  // namespace
