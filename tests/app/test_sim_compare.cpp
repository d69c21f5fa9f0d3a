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
