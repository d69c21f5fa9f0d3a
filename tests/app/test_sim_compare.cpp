// The --compare table: the profiles' league against the measured totals,
// the targets scaled by the parks the games were played in, as the at-bat
// plan scales each matchup.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/sim_compare.h"
#include "app/sim_totals.h"

namespace {

// The printed table, and whether every row was within its tolerance.
std::string Print(const SimTargets& t, const SimTotals& m, int* within) {
  char buffer[4096] = {};
  FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
  EXPECT_NE(out, nullptr);
  *within = SimCompare_Print(&t, &m, out);
  std::fclose(out);
  return buffer;
}

// The target column of a row.
double Target(const std::string& table, const char* row) {
  size_t at = table.find(std::string(row) + " ");
  EXPECT_NE(at, std::string::npos) << row;
  if (at == std::string::npos) return -1.0;
  double target = -1.0;
  std::sscanf(table.c_str() + at + std::strlen(row), "%lf", &target);
  return target;
}

// A league whose every count meets its target exactly in neutral parks.
void NeutralLeague(SimTargets* t, SimTotals* m) {
  *t = SimTargets{};
  *m = SimTotals{};
  t->pa = 100000.0;
  m->pa = 100000;
  const double rates[SIM_CMP_COUNT] = {0.24, 0.08, 0.18, 0.045, 0.028, 0.0035, 0.009, 0.001, 0.006, 0.027, 0.0075};
  for (int r = 0; r < SIM_CMP_COUNT; ++r) t->count[r] = rates[r] * t->pa;
  m->h = 24000;
  m->bb = 8000;
  m->k = 18000;
  m->doubles = 4500;
  m->hr = 2800;
  m->triples = 350;
  m->hbp = 900;
  m->sh = 100;
  m->sf = 600;
  m->sb = 2700;
  m->cs = 750;
  t->chances = 50000.0;
  t->errors = 850.0;
  m->po = 40000;
  m->a = 9150;
  m->e = 850;
}

}  // namespace

TEST(SimCompare, TargetsAreScaledByTheGamesParks) {
  SimTargets t;
  SimTotals m;
  NeutralLeague(&t, &m);
  int within = 0;
  std::string neutral = Print(t, m, &within);
  EXPECT_EQ(within, 1) << neutral;
  EXPECT_NEAR(Target(neutral, "hits"), 0.24, 1e-5);

  // Two games in a park that takes 4% of the hits and adds 5% strikeouts,
  // with doubles at 0.8 and home runs at 1.25 of its hits.
  m.parkGames = 2;
  m.park[SIM_PARK_H] = 2 * 0.96;
  m.park[SIM_PARK_2B] = 2 * 0.96 * 0.8;
  m.park[SIM_PARK_3B] = 2 * 0.96;
  m.park[SIM_PARK_HR] = 2 * 0.96 * 1.25;
  m.park[SIM_PARK_BB] = 2 * 1.0;
  m.park[SIM_PARK_K] = 2 * 1.05;
  std::string park = Print(t, m, &within);
  EXPECT_NEAR(Target(park, "hits"), 0.24 * 0.96, 1e-5);
  EXPECT_NEAR(Target(park, "doubles"), 0.045 * 0.96 * 0.8, 1e-5);
  EXPECT_NEAR(Target(park, "home runs"), 0.028 * 0.96 * 1.25, 1e-5);
  EXPECT_NEAR(Target(park, "strikeouts"), 0.18 * 1.05, 1e-5);
  EXPECT_NEAR(Target(park, "walks"), 0.08, 1e-5);
  EXPECT_NEAR(Target(park, "stolen bases"), 0.027, 1e-5);  // no park factor
  EXPECT_EQ(within, 0) << park;  // the neutral counts now miss the park's targets
}

// A rare count is judged by its own spread when that is wider than its
// row's tolerance: sacrifice hits 100 expected (a spread of 10%) may miss
// by up to 30%; a common one (hits, 24,000 expected) keeps its 3%.
TEST(SimCompare, ARareCountIsAllowedThreeSpreadsOfItsOwn) {
  struct Case {
    long sh, h;
    int within;
  } const cases[] = {
      {100, 24000, 1}, {125, 24000, 1}, {71, 24000, 1},  // within 30%
      {69, 24000, 0},  {135, 24000, 0},                  // beyond three spreads
      {100, 23200, 0},                                   // hits 3.3% short
  };
  for (const Case& c : cases) {
    SimTargets t;
    SimTotals m;
    NeutralLeague(&t, &m);
    m.sh = c.sh;
    m.h = c.h;
    int within = 0;
    std::string table = Print(t, m, &within);
    EXPECT_EQ(within, c.within) << c.sh << " " << c.h << "\n" << table;
  }
  // The allowance is printed with the row.
  SimTargets t;
  SimTotals m;
  NeutralLeague(&t, &m);
  int within = 0;
  std::string table = Print(t, m, &within);
  EXPECT_NE(table.find("sacrifice hits        0.00100    0.00100    +0.0%    30%"), std::string::npos) << table;
}

namespace {

std::string PrintPerTeamGame(const SimTotals& m, int* outside) {
  char buffer[4096] = {};
  FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
  EXPECT_NE(out, nullptr);
  *outside = SimCompare_PrintPerTeamGame(&m, out);
  std::fclose(out);
  return buffer;
}

// The measured figure of a per-team-game row and its mark ("" within).
struct Shown {
  double figure;
  std::string mark;
};

Shown Row(const std::string& table, const char* row) {
  Shown s{-1.0, "missing"};
  size_t at = table.find("\n" + std::string(row) + " ");
  EXPECT_NE(at, std::string::npos) << row;
  if (at == std::string::npos) return s;
  size_t end = table.find('\n', at + 1);
  char range[64] = {};
  char mark[16] = {};
  int n = std::sscanf(table.substr(at + 1 + std::strlen(row), end - at - 1 - std::strlen(row)).c_str(), "%lf %63s %15s",
                      &s.figure, range, mark);
  s.mark = n >= 3 ? mark : "";
  return s;
}

}  // namespace

// Ten games (twenty team games) of a small league: each count over the
// team games, the rate lines from their own sums.
TEST(SimCompare, PerTeamGameTableShowsTheLeagueBesideTheMajors) {
  SimTotals m{};
  m.games = 10;
  m.r = 98;        // 4.90 per team game
  m.h = 180;       // 9.00
  m.doubles = 36;  // 1.80
  m.triples = 4;   // 0.20
  m.hr = 21;       // 1.05
  m.bb = 60;       // 3.00: few
  m.k = 130;       // 6.50
  m.sb = 24;       // 1.20: many
  m.cs = 6;        // 0.30
  m.sh = 1;        // 0.05: few
  m.sf = 6;        // 0.30
  m.e = 14;        // 0.70
  m.hbp = 7;
  m.ab = 670;
  m.pa = m.ab + m.bb + m.hbp + m.sf + m.sh;  // 744
  m.pitches = 2790;                          // 3.75 per PA
  m.starts = 20;
  m.starterOuts = 360;      // 6.00 innings a start
  m.starterPitches = 1940;  // 97.0 a start
  int outside = -1;
  std::string table = PrintPerTeamGame(m, &outside);

  struct Case {
    const char* row;
    double figure;
    const char* mark;
  };
  const Case cases[] = {
      {"R", 4.90, ""},           {"H", 9.00, ""},          {"2B", 1.80, ""},        {"3B", 0.20, ""},
      {"HR", 1.05, ""},          {"BB", 3.00, "LOW"},      {"K", 6.50, ""},         {"SB", 1.20, "HIGH"},
      {"CS", 0.30, ""},          {"SH", 0.05, "LOW"},      {"SF", 0.30, ""},        {"E", 0.70, ""},
      {"BA", 0.269, ""},         {"OBP", 0.332, "LOW"},    {"SLG", 0.428, ""},      {"pitches/PA", 3.75, ""},
      {"starter IP", 6.00, ""},  {"starter P", 97.0, ""},
  };
  // BA 180/670 = .2687; OBP 247/743 = .3324, below the range; SLG 287/670 = .4284.
  for (const Case& c : cases) {
    Shown s = Row(table, c.row);
    EXPECT_NEAR(s.figure, c.figure, 0.0051) << c.row << "\n" << table;
    EXPECT_EQ(s.mark, c.mark) << c.row << "\n" << table;
  }
  EXPECT_EQ(outside, 4) << table;  // BB, SB, SH and OBP
  EXPECT_NE(table.find("(10 games, 20 team games)"), std::string::npos) << table;
}

// No games: every figure is 0, and no division by zero reaches the table.
TEST(SimCompare, PerTeamGameTableOfNoGamesShowsZeros) {
  SimTotals m{};
  int outside = -1;
  std::string table = PrintPerTeamGame(m, &outside);
  EXPECT_EQ(Row(table, "R").figure, 0.0) << table;
  EXPECT_EQ(Row(table, "starter P").figure, 0.0) << table;
  EXPECT_EQ(outside, 18) << table;
  EXPECT_EQ(SimCompare_PrintPerTeamGame(nullptr, stdout), 0);
}
