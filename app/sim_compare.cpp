/*
 * Turns player profiles into expected league rates and sets them against what the games produced.
 * Targets come first: the players' rates, weighted by the plate appearances and chances in their
 * lines, are added to sums that are never cleared here, so the caller starts from zeroed targets.
 * The comparison then divides those sums, applies the park factors and tests each difference
 * against its tolerance. A separate table checks the same totals against fixed ranges and needs no
 * targets.
 */
#include "app/sim_compare.h"

#include <cmath>
#include <cstdlib>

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

// Indexed by the SIM_CMP_ values, so the rows must stay in that enum's order.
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
    // Caught stealing is the fallback, so a row added to the enum without a case here would
    // silently report that count.
    default: return t->cs;
  }
}

// The profile's plate appearances and its counts in the table's order
// (sacrifices from the league rates).
double ProfileRates(const PlayerRecord* p, const double sacrificeRates[2], double rate[SIM_CMP_COUNT]) {
  const float* b = p->battingProfile;
  double pa = b[BAT_AB] + b[BAT_BB] + b[BAT_HBP];
  // The profile's sum lacks sacrifices, so it is only the remaining share of the appearances. With
  // rates of 0.006 and 0.004 the share is 0.99, and 594 counted appearances become 600.
  double scale = 1.0 - sacrificeRates[0] - sacrificeRates[1];
  pa = scale > 0.0 ? pa / scale : pa;
  // An empty profile leaves the rates unwritten; the caller must test the answer before using
  // them.
  if (!(pa > 0.0)) return 0.0;
  // Listed in row order; -1 marks the two sacrifice rows, filled from the league rates below.
  const int fields[SIM_CMP_COUNT] = {BAT_H, BAT_BB, BAT_K, BAT_2B, BAT_HR, BAT_3B, BAT_HBP, -1, -1, BAT_SB, BAT_CS};
  for (int r = 0; r < SIM_CMP_COUNT; ++r) rate[r] = fields[r] >= 0 ? b[fields[r]] / pa : 0.0;
  rate[SIM_CMP_SH] = sacrificeRates[0];
  rate[SIM_CMP_SF] = sacrificeRates[1];
  return pa;
}

// A target of zero gives a difference of 0, so such a row passes whatever was measured.
double Relative(double measured, double target) { return target > 0.0 ? measured / target - 1.0 : 0.0; }

// A row's tolerance, never closer than three spreads of its own count: a
// rare event (a run of exhibitions holds some 90 sacrifice hits, a season
// under 200) strays from its rate by chance alone further than the row's
// tolerance allows a common one.
const double kCountSpreads = 3.0;

double Allowed(double tolerance, double expected) {
  // A count of n strays by about sqrt(n), or 1/sqrt(n) of itself. With 90 expected, 3/sqrt(90) is
  // about 0.32 and replaces a 0.15 tolerance; with 10,000 it is 0.03 and a 0.05 tolerance stands.
  double chance = expected > 0.0 ? kCountSpreads / std::sqrt(expected) : 0.0;
  return chance > tolerance ? chance : tolerance;
}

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
    // Hit batters share the walk factor; sacrifices and steals fall to the default and are not
    // scaled.
    case SIM_CMP_BB: case SIM_CMP_HBP: park = SIM_PARK_BB; break;
    case SIM_CMP_K: park = SIM_PARK_K; break;
    default: return 1.0;
  }
  // The totals hold factors summed over the games, so this is their mean per game; a sum of zero
  // counts as neutral.
  double f = m->park[park] / (double)m->parkGames;
  return f > 0.0 ? f : 1.0;
}

// A row of the per-team-game table and the late-90s majors' range of it.
struct LeagueRow {
  const char* name;
  double low, high;
  int decimals;
};

// The rows up to LG_E are plain counts divided by team games, and those after it are rates with
// their own divisors. A new count has to go before LG_E and into the counts array at the same
// place.
enum {
  LG_R, LG_H, LG_2B, LG_3B, LG_HR, LG_BB, LG_K, LG_SB, LG_CS, LG_SH, LG_SF, LG_E, LG_BA, LG_OBP, LG_SLG,
  LG_PITCHES_PA, LG_STARTER_IP, LG_STARTER_PITCHES, LG_COUNT
};

const LeagueRow kLeagueRows[LG_COUNT] = {
    {"R", 4.80, 5.10, 2},   {"H", 8.90, 9.40, 2},    {"2B", 1.75, 1.90, 2},
    {"3B", 0.17, 0.22, 2},  {"HR", 1.00, 1.15, 2},   {"BB", 3.40, 3.60, 2},
    {"K", 6.40, 6.60, 2},   {"SB", 0.65, 0.80, 2},   {"CS", 0.30, 0.35, 2},
    {"SH", 0.30, 0.40, 2},  {"SF", 0.27, 0.33, 2},   {"E", 0.65, 0.75, 2},
    {"BA", 0.266, 0.271, 3}, {"OBP", 0.335, 0.345, 3}, {"SLG", 0.419, 0.434, 3},
    {"pitches/PA", 3.70, 3.85, 2}, {"starter IP", 5.80, 6.30, 2}, {"starter P", 93.0, 102.0, 1},
};

double Ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// The table's figures from the totals, in its rows' order.
void PerTeamGame(const SimTotals* m, double v[LG_COUNT]) {
  double teamGames = 2.0 * (double)m->games;
  const long counts[LG_E + 1] = {m->r, m->h, m->doubles, m->triples, m->hr, m->bb, m->k, m->sb, m->cs, m->sh, m->sf, m->e};
  for (int r = 0; r <= LG_E; ++r) v[r] = Ratio((double)counts[r], teamGames);
  double singles = (double)(m->h - m->doubles - m->triples - m->hr);
  // Hits include the extra-base hits, so singles are what remains: 9 hits with 2 doubles and 1
  // home run give 6 + 4 + 4 = 14 bases.
  double bases = singles + 2.0 * m->doubles + 3.0 * m->triples + 4.0 * m->hr;
  v[LG_BA] = Ratio((double)m->h, (double)m->ab);
  v[LG_OBP] = Ratio((double)(m->h + m->bb + m->hbp), (double)(m->ab + m->bb + m->hbp + m->sf));
  v[LG_SLG] = Ratio(bases, (double)m->ab);
  v[LG_PITCHES_PA] = Ratio((double)m->pitches, (double)m->pa);
  // Innings are true fractions, not box-score notation: 17 outs in one start give 5.67, not 5.2.
  v[LG_STARTER_IP] = Ratio((double)m->starterOuts / 3.0, (double)m->starts);
  v[LG_STARTER_PITCHES] = Ratio((double)m->starterPitches, (double)m->starts);
}

}  // namespace

int SimCompare_PrintPerTeamGame(const SimTotals* m, FILE* out) {
  if (m == nullptr || out == nullptr) return 0;
  double v[LG_COUNT];
  PerTeamGame(m, v);
  int outside = 0;
  std::fprintf(out, "%-18s %8s %17s\n", "per team game", "measured", "majors 1996-99");
  for (int r = 0; r < LG_COUNT; ++r) {
    const LeagueRow& row = kLeagueRows[r];
    // Compared as printed, so a figure shown on the range's edge is within it.
    char shown[32], range[64];
    std::snprintf(shown, sizeof shown, "%.*f", row.decimals, v[r]);
    std::snprintf(range, sizeof range, "%.*f-%.*f", row.decimals, row.low, row.decimals, row.high);
    // Reading the printed text back applies the rounding: 0.2713 prints as 0.271 and counts as
    // inside a range ending at 0.271.
    double figure = std::atof(shown);
    bool in = figure >= row.low - 1e-9 && figure <= row.high + 1e-9;
    outside += in ? 0 : 1;
    std::fprintf(out, "%-18s %8s %17s %s\n", row.name, shown, range, in ? "" : (figure < row.low ? "LOW" : "HIGH"));
  }
  std::fprintf(out, "(%ld games, %ld team games)\n", m->games, 2 * m->games);
  return outside;
}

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
    // A player with no appearances that year or an empty profile adds nothing to the batting
    // targets, but his fielding below still counts.
    if (pa > 0.0 && ProfileRates(p, sacrificeRates, rate) > 0.0) {
      // His sacrifices are not in his lines: his appearances are scaled up
      // by the league's share of them, as the profile's are.
      double scale = 1.0 - sacrificeRates[0] - sacrificeRates[1];
      double full = scale > 0.0 ? pa / scale : pa;
      t->pa += full;
      // Weighting by the appearances he really had keeps playing time out of the comparison: a
      // 0.250 hit rate over 400 appearances adds 100 expected hits.
      for (int r = 0; r < SIM_CMP_COUNT; ++r) t->count[r] += rate[r] * full;
    }
    double chances = f.v[FLD_PO] + f.v[FLD_A] + f.v[FLD_E];
    t->chances += chances;
    double pct = fieldingPercentage != nullptr ? fieldingPercentage(p->fieldingSkill) : p->fieldingSkill;
    // The expected errors are the share of chances not fielded: 200 chances at 0.980 add 4.
    t->errors += chances * (1.0 - pct);
  }
}

int SimCompare_Print(const SimTargets* t, const SimTotals* m, FILE* out) {
  if (t == nullptr || m == nullptr || out == nullptr) return 0;
  int within = 1;
  std::fprintf(out, "%-18s %10s %10s %8s %6s\n", "per PA", "target", "measured", "diff", "allowed");
  // With no appearances the divisor becomes 1, which avoids dividing by zero.
  double pa = m->pa > 0 ? (double)m->pa : 1.0;
  for (int r = 0; r < SIM_CMP_COUNT; ++r) {
    double target = t->pa > 0.0 ? t->count[r] / t->pa * ParkFactor(m, r) : 0.0;
    double measured = Measured(m, r) / pa;
    double diff = Relative(measured, target);
    // The target rate times the measured appearances is the expected count, so the allowance
    // narrows as more games are played.
    double allowed = Allowed(kRows[r].tolerance, target * pa);
    bool ok = std::fabs(diff) <= allowed;
    within &= ok ? 1 : 0;
    std::fprintf(out, "%-18s %10.5f %10.5f %+7.1f%% %5.0f%% %s\n", kRows[r].name, target, measured, 100.0 * diff,
                 100.0 * allowed, ok ? "" : "OUT");
  }
  // Errors are judged per chance rather than per appearance, with no park factor and a fixed
  // tolerance that small samples do not widen.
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
