/*
 * Tests the schedule kit from the club layout up to the written files, each stage checked against
 * the one before. The pair matrices say how often two clubs meet and who hosts, the built calendar
 * must play exactly those games, and the files must hold exactly that calendar. The kit's
 * functions return 1 on success and 0 for input they refuse, such as a season of 50 games.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/bytes.h"
#include "core/random.h"
#include "datakit/schedule_kit.h"
#include "tests/support/tempdir.h"

namespace {

// Of these lengths 81 is odd, so a club cannot split it evenly between home and away.
const int kSeasons[3] = {16, 81, 162};

struct Schedule {
  // Indexed by day, then by slot within the day. The struct lets one allocation hold the whole
  // calendar while range loops still see its days and slots.
  ScheduleGame games[SEASON_DAYS][SEASON_GAMES_PER_DAY];
};

// The relation of two clubs: 2 same division, 1 same league, 0 the other league.
int Relation(int a, int b) {
  // Leagues go first because division numbers repeat in both leagues: equal divisions alone would
  // not make two clubs rivals.
  if (ScheduleKit_ClubLeague(a) != ScheduleKit_ClubLeague(b)) return 0;
  return ScheduleKit_ClubDivision(a) == ScheduleKit_ClubDivision(b) ? 2 : 1;
}

TEST(ScheduleKit, LayoutIsTheSeasonsThirtyClubs) {
  int sizes[2][3] = {};
  for (int c = 0; c < KIT_CLUBS; ++c) sizes[ScheduleKit_ClubLeague(c)][ScheduleKit_ClubDivision(c)]++;
  EXPECT_EQ(sizes[1][0], 5);
  EXPECT_EQ(sizes[1][1], 5);
  EXPECT_EQ(sizes[1][2], 4);
  EXPECT_EQ(sizes[0][0], 5);
  EXPECT_EQ(sizes[0][1], 6);
  EXPECT_EQ(sizes[0][2], 5);
  // Clubs 13 and 14 lie on either side of the league boundary. Club 30 is one past the last and -1
  // one before the first, and both must give -1.
  EXPECT_EQ(ScheduleKit_ClubLeague(13), 1);
  EXPECT_EQ(ScheduleKit_ClubLeague(14), 0);
  EXPECT_EQ(ScheduleKit_ClubDivision(24), 1);
  EXPECT_EQ(ScheduleKit_ClubLeague(30), -1);
  EXPECT_EQ(ScheduleKit_ClubDivision(-1), -1);
}

// Who plays whom: each club its season's games, half at home, and more
// often the closer the rival.
TEST(ScheduleKit, PairGamesGiveEveryClubItsSeason) {
  for (int season : kSeasons) {
    SCOPED_TRACE(season);
    int games[KIT_CLUBS][KIT_CLUBS], home[KIT_CLUBS][KIT_CLUBS];
    // Fatal on failure, since the matrices are uninitialised until the call fills them.
    ASSERT_EQ(ScheduleKit_PairGames(season, games, home), 1);
    double byRelation[3] = {}, pairs[3] = {};
    for (int i = 0; i < KIT_CLUBS; ++i) {
      int total = 0, atHome = 0;
      for (int j = 0; j < KIT_CLUBS; ++j) {
        EXPECT_EQ(games[i][j], games[j][i]);
        EXPECT_EQ(home[i][j] + home[j][i], games[i][j]);
        EXPECT_GE(home[i][j], 0);
        total += games[i][j];
        atHome += home[i][j];
        if (i != j) {
          byRelation[Relation(i, j)] += games[i][j];
          pairs[Relation(i, j)] += 1;
        }
      }
      EXPECT_EQ(games[i][i], 0);
      EXPECT_EQ(total, season);
      // For 81 games the bounds are 40 and 41; for 16 and 162 they meet, so the split must be
      // exact.
      EXPECT_GE(atHome, season / 2);
      EXPECT_LE(atHome, (season + 1) / 2);
    }
    // Averages per pair are compared because the relations cover different numbers of pairs. Every
    // pair is counted from both sides in games and pairs alike, which leaves the average
    // unchanged.
    EXPECT_GT(byRelation[2] / pairs[2], byRelation[1] / pairs[1]);
    EXPECT_GT(byRelation[1] / pairs[1], byRelation[0] / pairs[0]);
  }
  int games[KIT_CLUBS][KIT_CLUBS], home[KIT_CLUBS][KIT_CLUBS];
  EXPECT_EQ(ScheduleKit_PairGames(50, games, home), 0);
}

// The calendar: every club at most once a day, at most 15 games a day, the
// games of the pair matrix exactly, unused slots and unplayed scores -1.
TEST(ScheduleKit, BuiltSchedulesAreSoundCalendars) {
  Schedule* s = static_cast<Schedule*>(malloc(sizeof(Schedule)));
  for (int season : kSeasons) {
    SCOPED_TRACE(season);
    ASSERT_EQ(ScheduleKit_Build(season, s->games), 1);
    int games[KIT_CLUBS][KIT_CLUBS], home[KIT_CLUBS][KIT_CLUBS];
    ASSERT_EQ(ScheduleKit_PairGames(season, games, home), 1);
    int played[KIT_CLUBS][KIT_CLUBS] = {};
    int total[KIT_CLUBS] = {};
    int inSeries = 0, scheduled = 0;
    for (int d = 0; d < SEASON_DAYS; ++d) {
      bool busy[KIT_CLUBS] = {};
      bool emptySeen = false;
      for (int k = 0; k < SEASON_GAMES_PER_DAY; ++k) {
        const ScheduleGame& g = s->games[d][k];
        if (g.home == -1) {
          EXPECT_EQ(g.visitors, -1);
          EXPECT_EQ(g.homeRuns, -1);
          EXPECT_EQ(g.visitorRuns, -1);
          emptySeen = true;
          continue;
        }
        // Once an empty slot is seen, a later game on the same day is a gap and fails.
        EXPECT_FALSE(emptySeen) << "games fill a day's slots from the first";
        // These range checks are fatal because the club numbers index the arrays below.
        ASSERT_GE(g.home, 0);
        ASSERT_LT(g.home, KIT_CLUBS);
        ASSERT_GE(g.visitors, 0);
        ASSERT_LT(g.visitors, KIT_CLUBS);
        EXPECT_NE(g.home, g.visitors);
        EXPECT_EQ(g.homeRuns, -1);
        EXPECT_EQ(g.visitorRuns, -1);
        EXPECT_FALSE(busy[g.home]) << "day " << d;
        EXPECT_FALSE(busy[g.visitors]) << "day " << d;
        busy[g.home] = busy[g.visitors] = true;
        played[g.home][g.visitors]++;
        total[g.home]++;
        total[g.visitors]++;
        scheduled++;
        // A game belongs to a series when the same clubs meet the day before or after.
        bool series = false;
        // The same club must host on both days. In a three-game series all three games count, the
        // first through the day after and the last through the day before.
        for (int dd : {d - 1, d + 1}) {
          if (dd < 0 || dd >= SEASON_DAYS) continue;
          for (const ScheduleGame& o : s->games[dd]) series = series || (o.home == g.home && o.visitors == g.visitors);
        }
        if (series) inSeries++;
      }
    }
    for (int i = 0; i < KIT_CLUBS; ++i) {
      EXPECT_EQ(total[i], season);
      // Both matrices have the host first, so this checks who hosts as well as how often the clubs
      // meet.
      for (int j = 0; j < KIT_CLUBS; ++j) EXPECT_EQ(played[i][j], home[i][j]) << i << " " << j;
    }
    // Each game serves two clubs, hence the halving: 30 clubs at 162 games make 2430.
    EXPECT_EQ(scheduled, KIT_CLUBS * season / 2);
    if (season == 162) {
      // With 2430 games, more than 1944 must belong to a series.
      EXPECT_GT(inSeries, scheduled * 8 / 10);
    }
  }
  // Another length: nothing but empty slots.
  EXPECT_EQ(ScheduleKit_Build(50, s->games), 0);
  for (auto& day : s->games) {
    for (auto& g : day) {
      EXPECT_EQ(g.home, -1);
      EXPECT_EQ(g.homeRuns, -1);
    }
  }
  free(s);
}

// The files: 48,000 bytes of little-endian games in day-major order, the
// same bytes from every run, and the caller's random streams untouched.
TEST(ScheduleKit, WritesTheThreeScheduleFilesDeterministically) {
  TempDir first, second;
  Random_SetSeed(RANDOM_GAME, 4321);
  // Copied after seeding and compared byte for byte after the first write, so a single draw that
  // moved any stream would show.
  RandomStreams before = g_Random;
  ASSERT_EQ(Datakit_WriteSchedules(first.path().c_str()), 1);
  EXPECT_EQ(memcmp(&before, &g_Random, sizeof before), 0);
  ASSERT_EQ(Datakit_WriteSchedules(second.path().c_str()), 1);
  Schedule* s = static_cast<Schedule*>(malloc(sizeof(Schedule)));
  for (int season : kSeasons) {
    std::string name = "Stats/Rom/Sched" + std::to_string(season) + ".vr";
    std::string bytes = TempDir::ReadFile(first / name);
    ASSERT_EQ(bytes.size(), 48000u) << name;
    EXPECT_EQ(bytes, TempDir::ReadFile(second / name)) << name;
    ASSERT_EQ(ScheduleKit_Build(season, s->games), 1);
    ByteReader r;
    Bytes_InitReader(&r, bytes.data(), bytes.size());
    bool same = true;
    for (auto& day : s->games) {
      for (auto& g : day) {
        // The && fixes the order of the reads to that of the file: home, visitors, home runs,
        // visitor runs. After a mismatch nothing more is read, and same stays false.
        same = same && Bytes_ReadI32(&r) == g.home && Bytes_ReadI32(&r) == g.visitors &&
               Bytes_ReadI32(&r) == g.homeRuns && Bytes_ReadI32(&r) == g.visitorRuns;
      }
    }
    EXPECT_TRUE(same) << name;
  }
  free(s);
  EXPECT_EQ(Datakit_WriteSchedules(""), 0);
}

}  // namespace
