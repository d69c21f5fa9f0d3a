// The win-expectancy model: the chance that the batting side wins from the
// inning, outs, bases, score and scheduled length, and with the batter and
// pitcher of the plate appearance.
#include <algorithm>

#include "ai/manager_internal.h"

// Estimates the batting side's chance of winning by spreading the runs it may still score in this
// half inning over a table of end-of-half positions. The table holds the fielding side's chance,
// by half inning and by its lead from -4 to 4, so each lookup is turned round.
// Manager_WinExpectancy values a bare situation, and Manager_WinProbability builds on it by
// averaging the situations after each outcome of the plate appearance, weighted by the matchup's
// odds.
const float g_EndOfHalfTable[18][9] = {
    {0.166f, 0.232f, 0.309f, 0.402f, 0.504f, 0.598f, 0.692f, 0.769f, 0.832f},
    {0.188f, 0.26f, 0.343f, 0.443f, 0.548f, 0.649f, 0.739f, 0.81f, 0.868f},
    {0.15f, 0.213f, 0.299f, 0.392f, 0.499f, 0.608f, 0.705f, 0.784f, 0.849f},
    {0.172f, 0.241f, 0.336f, 0.439f, 0.551f, 0.659f, 0.753f, 0.827f, 0.882f},
    {0.135f, 0.199f, 0.284f, 0.384f, 0.501f, 0.617f, 0.719f, 0.801f, 0.866f},
    {0.155f, 0.228f, 0.319f, 0.434f, 0.553f, 0.67f, 0.771f, 0.845f, 0.899f},
    {0.117f, 0.18f, 0.264f, 0.375f, 0.502f, 0.627f, 0.738f, 0.82f, 0.881f},
    {0.137f, 0.209f, 0.302f, 0.424f, 0.559f, 0.689f, 0.79f, 0.866f, 0.913f},
    {0.099f, 0.156f, 0.24f, 0.357f, 0.5f, 0.643f, 0.757f, 0.842f, 0.902f},
    {0.114f, 0.18f, 0.278f, 0.411f, 0.566f, 0.71f, 0.819f, 0.891f, 0.935f},
    {0.077f, 0.132f, 0.213f, 0.337f, 0.5f, 0.665f, 0.785f, 0.87f, 0.924f},
    {0.093f, 0.155f, 0.251f, 0.39f, 0.574f, 0.744f, 0.852f, 0.915f, 0.954f},
    {0.054f, 0.1f, 0.177f, 0.303f, 0.499f, 0.699f, 0.822f, 0.9f, 0.944f},
    {0.066f, 0.118f, 0.212f, 0.358f, 0.587f, 0.793f, 0.892f, 0.945f, 0.972f},
    {0.033f, 0.066f, 0.129f, 0.251f, 0.501f, 0.749f, 0.87f, 0.933f, 0.967f},
    {0.041f, 0.082f, 0.157f, 0.303f, 0.605f, 0.869f, 0.943f, 0.975f, 0.989f},
    {0.014f, 0.031f, 0.073f, 0.161f, 0.5f, 0.841f, 0.929f, 0.968f, 0.986f},
    {0.017f, 0.038f, 0.087f, 0.199f, 0.639f, 1.0f, 1.0f, 1.0f, 1.0f},
};

// Eight base states for each of 0, 1 and 2 outs, in the order computed by Manager_WinExpectancy;
// moving an entry breaks that index.
const RunExpectancyEntry g_RunExpectancyTable[24] = {
    {0.275f, 0.4439f, 0.49f}, {0.435f, 0.5062f, 0.88f}, {0.633f, 0.4394f, 1.13f}, {0.636f, 0.5749f, 1.5f},
    {0.837f, 0.3878f, 1.37f}, {0.87f, 0.5026f, 1.75f},  {0.86f, 0.565f, 1.98f},   {0.882f, 0.6283f, 2.37f},
    {0.159f, 0.395f, 0.26f},  {0.276f, 0.4705f, 0.52f}, {0.414f, 0.4006f, 0.69f}, {0.425f, 0.5358f, 0.92f},
    {0.667f, 0.3041f, 0.96f}, {0.653f, 0.4412f, 1.17f}, {0.686f, 0.5096f, 1.4f},  {0.678f, 0.5686f, 1.57f},
    {0.067f, 0.3262f, 0.1f},  {0.128f, 0.4301f, 0.23f}, {0.224f, 0.3202f, 0.33f}, {0.231f, 0.478f, 0.44f},
    {0.275f, 0.2774f, 0.38f}, {0.286f, 0.4327f, 0.5f},  {0.277f, 0.5425f, 0.61f}, {0.321f, 0.5766f, 0.76f},
};

namespace {

int Win_Clamp(int d) { return std::clamp(d, -4, 4); }

// The table row of the situation. Innings more than eight before the
// scheduled last one are valued like the earliest row of their half.
int Win_Row(const WinSituation* s) {
  // Counts back from the scheduled end, so shortened games share the late rows. Odd rows are top
  // halves, even rows bottom halves: in the 7th of 9 the top gives row 13 and the bottom row 14.
  // Extra innings stay on the last two rows.
  int i = s->inning - s->scheduledInnings + 9;
  int top = s->battingSide != 0;
  if (i >= 9) return top ? 17 : 16;
  int row = top ? 2 * i - 1 : 2 * i;
  if (row < 0) row = top ? 1 : 0;
  return row;
}

// Leads beyond four runs count as four, and column 4 is a tie. In row 16 a fielding lead of 1
// gives 1 - 0.841 = 0.159 for the batting side.
float Win_AfterHalf(int row, int fieldingLead) { return 1.0f - g_EndOfHalfTable[row][Win_Clamp(fieldingLead) + 4]; }

}  // namespace

WinSituation Manager_SituationOf(const GameState* game) {
  WinSituation s = {};
  if (game == nullptr) return s;
  s.inning = game->inning;
  // The length is copied as the game holds it, and runs[0] belongs to the home side, which bats
  // when battingSide is 0.
  s.scheduledInnings = game->scheduledInnings;
  s.outs = game->outs;
  s.runsHome = game->runs[0];
  s.runsVisitors = game->runs[1];
  s.battingSide = Mgr_BatSide(game);
  s.onFirst = game->runnerOn1 != nullptr;
  s.onSecond = game->runnerOn2 != nullptr;
  s.onThird = game->runnerOn3 != nullptr;
  return s;
}

float Manager_WinExpectancy(const WinSituation* s) {
  if (s == nullptr) return 0.5f;
  int row = Win_Row(s);
  int top = s->battingSide != 0;
  int batting = top ? s->runsVisitors : s->runsHome;
  int fielding = top ? s->runsHome : s->runsVisitors;
  int d = fielding - batting;
  int lastInning = s->inning >= s->scheduledInnings;
  if (s->outs >= 3) {
    // After the bottom of the last inning the score decides. A tie goes on, and row 16 at lead 0
    // gives 0.5.
    if (lastInning && !top) {
      if (s->runsHome > s->runsVisitors) return 1.0f;
      if (s->runsHome < s->runsVisitors) return 0.0f;
      return Win_AfterHalf(row, 0);
    }
    // A home side ahead after the top of the last inning has won without batting.
    if (lastInning && top && s->runsHome > s->runsVisitors) return 0.0f;
    return Win_AfterHalf(row, d);
  }
  // The bases form a number from 0 to 7 and each out adds 8: first and third with one out give 1 +
  // 4 + 8 = 13. Three outs were handled above, so the index stays below 24.
  int e = (s->onFirst != 0) + 2 * (s->onSecond != 0) + 4 * (s->onThird != 0) + 8 * std::max(0, s->outs);
  const RunExpectancyEntry& r = g_RunExpectancyTable[e];
  float chance = 1.0f - r.atLeastOne;
  float sum = chance * Win_AfterHalf(row, d);
  // After the first run each further run has the same chance, so exactly k runs have probability
  // atLeastOne * (1 - further) * further^(k - 1). Every run takes one off the fielding lead. The
  // small remainder beyond 12 runs is dropped.
  chance = r.atLeastOne * (1.0f - r.further);
  for (int k = 1; k <= 12; ++k) {
    sum += chance * Win_AfterHalf(row, d - k);
    chance *= r.further;
  }
  return sum;
}

namespace {

// The situation after a hit of 1 to 3 bases or a home run (4): runners on
// second and third score on any hit, a runner on first moves up one base on
// a single, two on a double and scores on a triple.
WinSituation Win_AfterHit(WinSituation s, int bases) {
  int* runs = s.battingSide != 0 ? &s.runsVisitors : &s.runsHome;
  // The old bases must be saved before they are cleared. s is a copy, so the caller's situation
  // stays as it was for the other outcomes.
  int on1 = s.onFirst != 0, on2 = s.onSecond != 0, on3 = s.onThird != 0;
  s.onFirst = s.onSecond = s.onThird = 0;
  switch (bases) {
    case 1:
      *runs += on2 + on3;
      s.onFirst = 1;
      s.onSecond = on1;
      break;
    case 2:
      *runs += on2 + on3;
      s.onSecond = 1;
      s.onThird = on1;
      break;
    case 3:
      *runs += on1 + on2 + on3;
      s.onThird = 1;
      break;
    default:
      *runs += on1 + on2 + on3 + 1;
      break;
  }
  return s;
}

WinSituation Win_AfterWalk(WinSituation s) {
  int* runs = s.battingSide != 0 ? &s.runsVisitors : &s.runsHome;
  // Only forced runners move: with first and third taken, second fills and nobody scores, and a
  // runner on second stays there if first is empty.
  if (s.onFirst != 0) {
    if (s.onSecond != 0) {
      // Third must be tested before it is set, or every walk with first and second taken would
      // score a run.
      if (s.onThird != 0) *runs += 1;
      s.onThird = 1;
    }
    s.onSecond = 1;
  }
  s.onFirst = 1;
  return s;
}

}  // namespace

float Manager_WinProbability(const GameState* game, const PlayerRecord* batter, const PlayerRecord* pitcher) {
  if (game == nullptr) return 0.5f;
  WinSituation s = Manager_SituationOf(game);
  if (s.outs >= 3) return Manager_WinExpectancy(&s);
  float r[PB_RATES];
  Mgr_Odds(game, pitcher, batter, r);
  float ab = r[PB_RATE_AB], h = r[PB_RATE_H], d = r[PB_RATE_2B], t = r[PB_RATE_3B], hr = r[PB_RATE_HR];
  float w = r[PB_RATE_W];
  float n = ab + w;
  // Without a matchup to weigh, the situation alone.
  if (!(n > 0.0f)) return Manager_WinExpectancy(&s);
  WinSituation single = Win_AfterHit(s, 1), dbl = Win_AfterHit(s, 2), triple = Win_AfterHit(s, 3);
  WinSituation homer = Win_AfterHit(s, 4), walk = Win_AfterWalk(s), out = s;
  // Runners hold on an out. With two outs this makes three, which sends Manager_WinExpectancy to
  // its end-of-half branch.
  out.outs += 1;
  // Singles are the hits left after the extra-base ones. The six weights add up to ab + w, so
  // dividing by n makes them sum to 1.
  return (h - d - t - hr) / n * Manager_WinExpectancy(&single) + d / n * Manager_WinExpectancy(&dbl) +
         t / n * Manager_WinExpectancy(&triple) + hr / n * Manager_WinExpectancy(&homer) +
         (ab - h) / n * Manager_WinExpectancy(&out) + w / n * Manager_WinExpectancy(&walk);
}
