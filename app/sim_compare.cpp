#include "app/sim_compare.h"

#include <cmath>

#include "app/sim_totals.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/stats.h"

namespace {

struct CompareRow {
  const char* name;
  double tolerance;  // relative
};

const CompareRow kRows[SIM_CMP_COUNT] = {
    {"hits", 0.03},          {"walks", 0.05},         {"strikeouts", 0.05},   {"doubles", 0.08},
    {"home runs", 0.08},     {"triples", 0.15},       {"hit batters", 0.15},  {"sacrifice hits", 0.15},
    {"sacrifice flies", 0.15}, {"stolen bases", 0.15}, {"caught stealing", 0.15},
};

const double kErrorTolerance = 0.15;

long Measured(const SimTotals* t, int row) {
  switch (row) {
    case SIM_CMP_H: return t->h;
    case SIM_CMP_BB: return t->bb;
    case SIM_CMP_K: return t->k;
    case SIM_CMP_2B: return t->doubles;
    case SIM_CMP_HR: return t->hr;
    case SIM_CMP_3B: return t->triples;
    case SIM_CMP_HBP: return t->hbp;
    case SIM_CMP_SH: return t->sh;
    case SIM_CMP_SF: return t->sf;
    case SIM_CMP_SB: return t->sb;
    default: return t->cs;
  }
}

// The profile's plate appearances and its counts in the table's order
// (sacrifices from the league rates).
double ProfileRates(const PlayerRecord* p, const double sacrificeRates[2], double rate[SIM_CMP_COUNT]) {
  const float* b = p->battingProfile;
  double pa = b[BAT_AB] + b[BAT_BB] + b[BAT_HBP];
  double scale = 1.0 - sacrificeRates[0] - sacrificeRates[1];
  pa = scale > 0.0 ? pa / scale : pa;
  if (!(pa > 0.0)) return 0.0;
  const int fields[SIM_CMP_COUNT] = {BAT_H, BAT_BB, BAT_K, BAT_2B, BAT_HR, BAT_3B, BAT_HBP, -1, -1, BAT_SB, BAT_CS};
  for (int r = 0; r < SIM_CMP_COUNT; ++r) rate[r] = fields[r] >= 0 ? b[fields[r]] / pa : 0.0;
  rate[SIM_CMP_SH] = sacrificeRates[0];
  rate[SIM_CMP_SF] = sacrificeRates[1];
  return pa;
}

double Relative(double measured, double target) { return target > 0.0 ? measured / target - 1.0 : 0.0; }

// The at-bat plan scales a matchup's odds by the park's factors: the
// profiles' league, played in the games' parks, is scaled the same way.
double ParkFactor(const SimTotals* m, int row) {
  if (m->parkGames <= 0) return 1.0;
  int park;
  switch (row) {
    case SIM_CMP_H: park = SIM_PARK_H; break;
    case SIM_CMP_2B: park = SIM_PARK_2B; break;
    case SIM_CMP_3B: park = SIM_PARK_3B; break;
    case SIM_CMP_HR: park = SIM_PARK_HR; break;
    case SIM_CMP_BB: case SIM_CMP_HBP: park = SIM_PARK_BB; break;
    case SIM_CMP_K: park = SIM_PARK_K; break;
    default: return 1.0;
  }
  double f = m->park[park] / (double)m->parkGames;
  return f > 0.0 ? f : 1.0;
}

}  // namespace

void SimCompare_AddPlayers(SimTargets* t, Season* season, int year, const double sacrificeRates[2],
                           SimFieldingPercentage fieldingPercentage) {
  if (t == nullptr || season == nullptr) return;
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
    BattingTotals b{};
    FieldingTotals f{};
    StatsDB_SumBatting(&b, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0);
    StatsDB_SumFielding(&f, p->playerId, STATS_PLAYERS, year, STATS_POSITION_ANY, 0);
    double pa = b.v[BAT_AB] + b.v[BAT_BB] + b.v[BAT_HBP];
    double rate[SIM_CMP_COUNT] = {};
    if (pa > 0.0 && ProfileRates(p, sacrificeRates, rate) > 0.0) {
      // His sacrifices are not in his lines: his appearances are scaled up
      // by the league's share of them, as the profile's are.
      double scale = 1.0 - sacrificeRates[0] - sacrificeRates[1];
      double full = scale > 0.0 ? pa / scale : pa;
      t->pa += full;
      for (int r = 0; r < SIM_CMP_COUNT; ++r) t->count[r] += rate[r] * full;
    }
    double chances = f.v[FLD_PO] + f.v[FLD_A] + f.v[FLD_E];
    t->chances += chances;
    double pct = fieldingPercentage != nullptr ? fieldingPercentage(p->fieldingSkill) : p->fieldingSkill;
    t->errors += chances * (1.0 - pct);
  }
}

int SimCompare_Print(const SimTargets* t, const SimTotals* m, FILE* out) {
  if (t == nullptr || m == nullptr || out == nullptr) return 0;
  int within = 1;
  std::fprintf(out, "%-18s %10s %10s %8s %6s\n", "per PA", "target", "measured", "diff", "allowed");
  double pa = m->pa > 0 ? (double)m->pa : 1.0;
  for (int r = 0; r < SIM_CMP_COUNT; ++r) {
    double target = t->pa > 0.0 ? t->count[r] / t->pa * ParkFactor(m, r) : 0.0;
    double measured = Measured(m, r) / pa;
    double diff = Relative(measured, target);
    bool ok = std::fabs(diff) <= kRows[r].tolerance;
    within &= ok ? 1 : 0;
    std::fprintf(out, "%-18s %10.5f %10.5f %+7.1f%% %5.0f%% %s\n", kRows[r].name, target, measured, 100.0 * diff,
                 100.0 * kRows[r].tolerance, ok ? "" : "OUT");
  }
  double chances = (double)(m->po + m->a + m->e);
  double target = t->chances > 0.0 ? t->errors / t->chances : 0.0;
  double measured = chances > 0.0 ? m->e / chances : 0.0;
  double diff = Relative(measured, target);
  bool ok = std::fabs(diff) <= kErrorTolerance;
  within &= ok ? 1 : 0;
  std::fprintf(out, "%-18s %10.5f %10.5f %+7.1f%% %5.0f%% %s\n", "errors per chance", target, measured, 100.0 * diff,
               100.0 * kErrorTolerance, ok ? "" : "OUT");
  std::fprintf(out, "(%ld plate appearances measured, %.0f behind the targets)\n", m->pa, t->pa);
  return within;
}
