#include "league/gm_values.h"

#include <cmath>

#include "league/gm_values_internal.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/season.h"

namespace {

// Seasons after this one are played over the option's number of games and
// their totals are brought to a 162-game pace before they are valued.
const int kLastFullLengthYear = 1998;
// The pitching value's decision points are counted in steps of 6, 8, 10, ...
// games; a total this large is far beyond any season and only bounds the
// loop for damaged totals.
const float kMostDecisionPoints = 1.0e7f;


// The value points of one year's major- or minor-league totals (any split):
// pitching for a pitcher, batting for everyone else.
float YearValue(const Season* season, const PlayerRecord* p, int year, int situation) {
  bool known = year >= GM_FIRST_SEASON_YEAR_KEY;
  float scale = year > kLastFullLengthYear ? GmValues_GamesScale(season) : 1.0f;
  if (p->position == POS_P) {
    PitchingTotals t = {};
    if (!known || StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation) != CAPI_RESULT_OK)
      t = PitchingTotals{};
    PitchingTotals_Scale(&t, scale);
    return Player_PitchingValue(&t);
  }
  BattingTotals t = {};
  if (!known || StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation) != CAPI_RESULT_OK)
    t = BattingTotals{};
  BattingTotals_Scale(&t, scale);
  return Player_BattingValue(&t);
}

}  // namespace

float GmValues_GamesScale(const Season* season) {
  int games = season->options.words[OPT_GAMES_PER_SEASON];
  if (games <= 0) games = 162;
  return 162.0f / static_cast<float>(games);
}

float GmValues_SeasonDay(const Season* season) {
  return season->curDay > 0 ? static_cast<float>(season->curDay) : 0.0f;
}

float GmValues_SeasonShare(const Season* season) {
  return 0.5f + 0.5f * GmValues_SeasonDay(season) * GmValues_GamesScale(season) / 180.0f;
}

float Player_BattingValue(const BattingTotals* totals) {
  if (totals == nullptr) return 0.0f;
  const float* t = totals->v;
  float games = t[BAT_G];
  float v = 0.0f;
  if (games >= 148.0f)
    v = 2.5f;
  else if (games >= 130.0f)
    v = 2.0f;
  else if (games >= 100.0f)
    v = 1.5f;
  else if (games >= 50.0f)
    v = 1.0f;
  else if (games >= 10.0f)
    v = 0.5f;

  float ab = t[BAT_AB];
  float totalBases = t[BAT_H] + t[BAT_2B] + 2.0f * t[BAT_3B] + 3.0f * t[BAT_HR];
  float avg = 0.0f;
  float slg = 0.0f;
  if (ab > 0.0f) {
    v += t[BAT_BB] / ab * 8.333334f + t[BAT_HR] / ab * 25.641026f;
    avg = t[BAT_H] / ab;
    slg = totalBases / ab;
  }
  v += (slg - 0.26f) * 11.111111f + (avg - 0.235f) * 35.714283f;
  if (t[BAT_SB] > 0.0f) v += 0.22222222f * std::sqrt(t[BAT_SB]);
  if (t[BAT_RBI] > 0.4f * totalBases) v += 1.0f;
  if (t[BAT_H] >= 200.0f) v += 1.0f;

  // A part season counts by the larger share of a full one, in plate
  // appearances or in at-bats.
  if (ab < 550.0f && ab + t[BAT_BB] < 600.0f) {
    float byAppearances = (ab + t[BAT_BB]) / 600.0f;
    float byAtBats = ab / 550.0f;
    v *= byAppearances > byAtBats ? byAppearances : byAtBats;
  }
  if (!(v > 0.0f)) v = 0.0f;
  return v;
}

float Player_PitchingValue(const PitchingTotals* totals) {
  if (totals == nullptr) return 0.0f;
  const float* p = totals->v;
  float v = (p[PIT_OUTS] / 3.0f - 40.0f) * 0.0125f + (p[PIT_G] - 20.0f) * 0.06666667f + 2.0f;

  // Decision points earn 1.5 for each whole step passed, the steps growing
  // 6, 8, 10, ..., and the fraction reached of the step they stop in.
  float d = 2.0f * (p[PIT_W] + p[PIT_SV]) - p[PIT_L];
  if (d > kMostDecisionPoints) d = kMostDecisionPoints;
  float step = 6.0f;
  while (d > step) {
    v += 1.5f;
    d -= step;
    step += 2.0f;
  }
  v += d / step;

  if (p[PIT_W] >= 20.0f) v += 1.0f;
  if (p[PIT_OUTS] > 0.0f) v += p[PIT_OUTS] * 0.014285714f * (5.43f - 27.0f * p[PIT_ER] / p[PIT_OUTS]);
  if (!(v > 0.0f)) v = 0.0f;
  return v * 0.4f;
}

float Player_CurrentValue(const Season* season, const PlayerRecord* p) {
  if (season == nullptr || p == nullptr) return 0.0f;
  float v[5];
  for (int k = 0; k < 5; ++k) v[k] = YearValue(season, p, season->iYear - k, 0);
  float w = GmValues_SeasonDay(season) * GmValues_GamesScale(season) * 0.0055556f * 0.67f;
  return (v[1] * 0.25f + v[2] * 0.2f + v[3] * 0.15f + v[4] * 0.1f + w * v[0]) / (w + 0.7f);
}

float Player_PotentialValue(const Season* season, const PlayerRecord* p) {
  if (season == nullptr || p == nullptr) return 0.0f;
  static const float kLevelWeight[4] = {1.0f, 1.0f, 0.9f, 0.7f};
  float f = GmValues_SeasonDay(season) * GmValues_GamesScale(season) / 180.0f;
  float a[3] = {};
  float weight = 0.0f;
  for (int y = 0; y < 3; ++y) {
    for (int s = 0; s < 4; ++s) {
      a[y] += kLevelWeight[s] * YearValue(season, p, season->iYear - y, s);
      weight += y == 0 ? 0.5f * f : 0.25f;
    }
  }
  float stats = weight > 0.0f ? (a[1] * 0.33f + a[2] * 0.25f + a[0] * f * 0.5f) / weight : 0.0f;

  DisplayRatings r;
  Ratings_FromProfile(p, &r);
  float ratings;
  if (p->position == POS_P)
    ratings = (0.7f * r.r[8] + r.r[2] + r.r[6] + r.r[7]) * 0.016f;
  else
    ratings = (r.r[0] + r.r[1] + 0.2f * r.r[2] + 0.5f * r.r[3] + 0.6f * r.r[4] + 0.6f * r.r[5]) * 0.02f;

  float result = 2.0f * (ratings + stats - 4.0f);
  if (p->age > 24) result *= static_cast<float>(28 - p->age) * 0.25f;
  if (!(result > 0.0f)) result = 0.0f;
  return result;
}
