// League totals of headless runs. A season's totals are read back from the
// statistics store after the season's games were QuickSIMmed: they must be
// those of the same games summed one by one as they were played, whatever
// else the store holds for the players (last year, the playoffs, the minor
// levels, the clubs' own lines). An exhibition game is counted once and
// leaves no game lines behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "league/sim.h"
#include "app/sim_totals.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "datakit/anim_kit.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/tune_writer.h"
#include "core/play_events.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/path.h"
#include "tests/support/game_kit.h"
#include "tests/support/tempdir.h"

namespace {

bool IsGame(const ScheduleGame& g) { return g.home != -1 && g.visitors != -1; }

struct Field {
  const char* name;
  long SimTotals::*member;
};

const Field kFields[] = {
    {"games", &SimTotals::games}, {"pa", &SimTotals::pa},         {"ab", &SimTotals::ab},
    {"h", &SimTotals::h},         {"2b", &SimTotals::doubles},    {"3b", &SimTotals::triples},
    {"hr", &SimTotals::hr},       {"bb", &SimTotals::bb},         {"hbp", &SimTotals::hbp},
    {"k", &SimTotals::k},         {"r", &SimTotals::r},           {"rbi", &SimTotals::rbi},
    {"sb", &SimTotals::sb},       {"cs", &SimTotals::cs},         {"e", &SimTotals::e},
    {"dp", &SimTotals::dp},       {"sf", &SimTotals::sf},         {"sh", &SimTotals::sh},
    {"ip_outs", &SimTotals::ipOuts}, {"pitches", &SimTotals::pitches},
    {"complete_games", &SimTotals::completeGames},
};

void ExpectSameTotals(const SimTotals& expected, const SimTotals& actual) {
  for (const Field& f : kFields) EXPECT_EQ(expected.*f.member, actual.*f.member) << f.name;
}

// What a season run keeps while its games are played: the store's part is
// read at the end; beside it, every regular-season game summed on its own.
struct Watch {
  SimTotals season;
  SimTotals byGame;
  int regularGames;
  int playoffGames;
};

void WatchBoth(GameState* game, void* ctx) {
  Watch* w = static_cast<Watch*>(ctx);
  SimTotals_WatchSeasonGame(game, &w->season);
  if (game->playoffGame != 0) {
    w->playoffGames++;
    return;
  }
  w->regularGames++;
  SimTotals_AddPlayedGame(&w->byGame, game);
}

struct StopAt {
  int lastDay;
};

int StopAfter(int day, void* ctx) { return day >= static_cast<StopAt*>(ctx)->lastDay ? 1 : 0; }

class SimTotalsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(GameKit_Enter(&folder_), 1); }
  static void TearDownTestSuite() { GameKit_Leave(&folder_); }

  void SetUp() override {
    season = new Season{};
    ASSERT_EQ(Season_LoadSlot(season, "Stats/Rom/Demo"), 1);
    ASSERT_GE(season->numTeams, 2);
    Event_Reset();
    Random_SetSeed(RANDOM_GAME, 77);
    Random_SetSeed(RANDOM_SOUND, 78);
  }
  void TearDown() override {
    Sim_SetGameWatcher(nullptr, nullptr);
    Season_Free(season);
    delete season;
  }

  // Keeps the first `perDay` games of each of the first `days` days of the
  // season's schedule, unplayed, and empties every other slot, so that the
  // run is short. Answers the games kept.
  int ShortenSchedule(int days, int perDay) {
    int kept = 0;
    for (int d = 0; d < SEASON_DAYS; d++) {
      int onDay = 0;
      for (ScheduleGame& g : season->schedule[d]) {
        if (!IsGame(g)) continue;
        if (d < days && onDay < perDay) {
          g.homeRuns = g.visitorRuns = -1;
          onDay++;
          kept++;
        } else {
          g = {-1, -1, -1, -1};
        }
      }
    }
    return kept;
  }

  Season* season = nullptr;
  static GameKitFolder folder_;
};

GameKitFolder SimTotalsTest::folder_;

TEST_F(SimTotalsTest, SeasonTotalsFromTheStoreAreTheGamesSummedOneByOne) {
  const int days = 3;
  int scheduled = ShortenSchedule(days, 4);
  ASSERT_GE(scheduled, 6);
  ASSERT_EQ(season->curDay, 0);
  // Lines the season's totals must leave alone: a playoff line and a minor
  // level line of this year, beside last year's lines the roster set holds
  // and the clubs' lines every game adds to.
  PlayerRecord* someone = Season_FirstPlayer(season);
  ASSERT_NE(someone, nullptr);
  BattingTotals extra{};
  extra.v[BAT_AB] = 40.0f;
  extra.v[BAT_H] = 30.0f;
  extra.v[BAT_R] = 20.0f;
  ASSERT_EQ(StatsDB_AddBatting(&extra, someone->playerId, STATS_PLAYERS, 1, STATS_YEAR_PLAYOFFS, 0), CAPI_RESULT_OK);
  ASSERT_EQ(StatsDB_AddBatting(&extra, someone->playerId, STATS_PLAYERS, 0, season->iYear, 2), CAPI_RESULT_OK);
  BattingTotals lastYear{};
  StatsDB_SumBatting(&lastYear, someone->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, season->iYear - 1, 0);

  Watch watch{};
  Sim_SetGameWatcher(WatchBoth, &watch);
  StopAt stop{days - 1};
  int posted = Season_QuickSimAll(season, StopAfter, &stop);
  Sim_SetGameWatcher(nullptr, nullptr);
  ASSERT_EQ(posted, scheduled);
  ASSERT_EQ(watch.regularGames, scheduled);
  EXPECT_EQ(watch.playoffGames, 0);

  SimTotals_AddSeason(&watch.season, season);
  {
    SCOPED_TRACE("store against game by game");
    ExpectSameTotals(watch.byGame, watch.season);
  }

  // Against what the schedule and the players' other lines say on their own.
  long runs = 0;
  for (const auto& day : season->schedule)
    for (const ScheduleGame& g : day)
      if (IsGame(g)) runs += g.homeRuns + g.visitorRuns;
  EXPECT_EQ(watch.season.games, scheduled);
  EXPECT_EQ(watch.season.r, runs);
  long allowed = 0, outs = 0;
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
    PitchingTotals t{};
    StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, season->iYear, 0);
    allowed += static_cast<long>(t.v[PIT_R] + 0.5f);
    outs += static_cast<long>(t.v[PIT_OUTS] + 0.5f);
  }
  EXPECT_EQ(watch.season.r, allowed) << "runs scored are runs allowed";
  EXPECT_EQ(watch.season.ipOuts, outs);
  EXPECT_GE(watch.season.ipOuts, 51L * scheduled) << "at least 8½ innings of outs a game";
  EXPECT_GT(watch.season.pitches, 100L * scheduled);
  EXPECT_GT(watch.season.pa, watch.season.ab);
  EXPECT_LE(watch.season.h, watch.season.ab);
  EXPECT_GT(watch.season.h, 0);
  // The others are where they were.
  BattingTotals after{};
  StatsDB_SumBatting(&after, someone->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, season->iYear - 1, 0);
  EXPECT_EQ(after.v[BAT_AB], lastYear.v[BAT_AB]);
  StatsDB_SumBatting(&after, someone->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_PLAYOFFS, 0);
  EXPECT_EQ(after.v[BAT_AB], 40.0f);
}

TEST_F(SimTotalsTest, SeasonTotalsOfNoGamesAreZero) {
  SimTotals t{};
  SimTotals_AddSeason(&t, season);
  for (const Field& f : kFields) EXPECT_EQ(t.*f.member, 0) << f.name;
  // Bad input is ignored.
  SimTotals_AddSeason(nullptr, season);
  SimTotals_AddSeason(&t, nullptr);
  SimTotals_AddGame(&t, nullptr);
  SimTotals_AddGameEvents(nullptr, g_Game);
  SimTotals_WatchSeasonGame(nullptr, &t);
  EXPECT_EQ(t.games, 0);
}

TEST_F(SimTotalsTest, AnExhibitionIsCountedOnceAndItsLinesAreMovedOut) {
  ASSERT_EQ(Sim_SetupExhibition(season, 1, 0), 1);
  SimGameReport report{};
  Sim_RunGame(0, &report);
  SimTotals played{};
  SimTotals_AddPlayedGame(&played, g_Game);
  SimTotals counted{};
  SimTotals_AddGame(&counted, g_Game);
  Sim_EndGame(0);
  ExpectSameTotals(played, counted);
  EXPECT_EQ(counted.games, 1);
  EXPECT_EQ(counted.r, report.runs[0] + report.runs[1]);
  EXPECT_GE(counted.ipOuts, 51);
  // Nothing is left in the game year for the next game to count again.
  SimTotals again{};
  SimTotals_AddPlayedGame(&again, g_Game);
  EXPECT_EQ(again.ab, 0);
  EXPECT_EQ(again.r, 0);
  EXPECT_EQ(again.ipOuts, 0);
}

}  // namespace
