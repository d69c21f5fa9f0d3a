// The rookies of a new season: the common last step of every rookie and the
// creation of 25 rookies for each club.
#include "league/rookie.h"

#include <cmath>
#include <cstring>

#include "ai/pitcher_wear.h"
#include "core/random.h"
#include "league/gm_values.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/ratings.h"
#include "league/rookie_internal.h"
#include "league/season.h"
#include "league/stats.h"

namespace {

// Both helpers draw from one shared stream, so adding, dropping or reordering a call changes every
// later draw for the same seed.
double U() { return Random_Uniform(RANDOM_GAME); }
double N() { return Random_Gaussian(RANDOM_GAME); }

// The negated test sends a NaN to lo.
float Clamp(float v, float lo, float hi) {
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

// Limits are applied before the cast, so the conversion to int stays in range.
int ClampInt(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;
  return v > hi ? hi : static_cast<int>(v);
}

// The zero trend makes the trend factors in Player_AgeRatings equal 1. Values and club are only
// placeholders here; CreateForClub fills them in afterwards.
void ResetStatus(PlayerRecord* p) {
  p->teamIndex = -1;
  p->currentValue = 0.0f;
  p->potentialValue = 0.0f;
  p->developmentTrend = 0.0f;
  p->injuryDays = 0;
  p->injuryDaysAtInjury = 0;
  p->reservedSeason = 0;
  p->injuryInning = 0;
  p->levelChangeDay = 0;
  p->level = 3;
  p->role = ROLE_STARTER;
  p->playedFlag = PLAYED_NOT_YET;
  p->fatigue = 0.0f;
  p->rookieFlag = 1;
}

void DrawNames(PlayerRecord* p) {
  Rookie_DrawName(&g_RookieFirstNames, p->firstName);
  Rookie_DrawName(&g_RookieLastNames, p->lastName);
  p->lastName[sizeof p->lastName - 1] = '\0';
  // The draw comes first in the test, so one number is used whatever the name's length. At most 9
  // characters plus 3 make 12 before the terminator.
  if (U() < 0.03 && std::strlen(p->lastName) < 10) std::strcat(p->lastName, " Jr");
}

// Some choices draw a second number only when the first asks for it, so the count of draws varies
// from rookie to rookie.
void DrawLooks(PlayerRecord* p) {
  double a = U();
  // The thresholds are cumulative: 33% are 18, 17% are 19, 13% are 20, 17% are 21 and 20% are 22.
  p->age = a < 0.33 ? 18 : (a < 0.5 ? 19 : (a < 0.63 ? 20 : (a < 0.8 ? 21 : 22)));
  double c = U();
  p->complexion = c < 0.67 ? 1 : (c < 0.71 ? 2 : 3);
  double st = U();
  p->battingStance = st < 0.1 ? 1 : (st < 0.19 ? 2 : 0);
  p->battingRitual = U() < 0.5 ? 0 : (U() < 0.5 ? 1 : 2);
  p->appearance = static_cast<uint8_t>(std::trunc(2.99999 * U()));
  p->facialHair = U() < 0.5 ? 0 : 1;
  // Height and weight share n, so tall rookies tend to be heavy. With n = 1 and a middle second
  // draw he is 75 inches and 217 pounds.
  double n = N();
  p->heightInches = static_cast<int8_t>(ClampInt(std::trunc(73.4 + 2.2 * n), 66, 82));
  p->weightPounds = static_cast<int16_t>(ClampInt(std::trunc(198.4 + 19.3 * (n + 2.0 * (U() - 0.5))), 150, 280));
  p->uniformNumber = static_cast<uint8_t>(1 + static_cast<int>(std::trunc(98.99999 * U())));
}

// The three rates of a line: average, on-base, slugging.
void LineRates(const float* line, float* avg, float* obp, float* slg) {
  // Expects a profile, where at-bats sit at index 1, not a RookieModelRow, where they sit at 0.
  float ab = line[1], h = line[2], bb = line[6];
  *avg = Rookie_Ratio(h, ab);
  *obp = Rookie_Ratio(bb + h, bb + ab);
  *slg = Rookie_Ratio(h + line[3] + 2.0f * line[4] + 3.0f * line[5], ab);
}

// Splits three rates by hand around their means: side h gets the lower
// values of a hitter facing his own kind, side 1 - h the mirror.
void SplitByHand(float avg, float obp, float slg, int h, float e, float outAvg[2], float outObp[2],
                 float outSlg[2]) {
  int o = 1 - h;
  outAvg[h] = avg - 0.012f * e;
  outObp[h] = obp - 0.017f * e;
  if (outObp[h] < outAvg[h]) outObp[h] = outAvg[h];
  outSlg[h] = slg - 0.026f * e;
  if (outSlg[h] < outAvg[h]) outSlg[h] = outAvg[h];
  // Mirrored after the floors above, so both sides still average to the mean: 0.270 with e = 1
  // gives 0.258 and 0.282.
  outAvg[o] = 2.0f * avg - outAvg[h];
  outObp[o] = 2.0f * obp - outObp[h];
  outSlg[o] = 2.0f * slg - outSlg[h];
}

// Needs the batting profile and bats already set. Extra-base power (slugging minus average) lowers
// the ground-ball rate and raises the pull rate.
void DeriveBattingRates(PlayerRecord* p) {
  float avg, obp, slg;
  LineRates(p->battingProfile, &avg, &obp, &slg);
  float iso = slg - avg;
  float g = Clamp(0.715f - iso + 0.08f * static_cast<float>(N()), 0.33f, 0.95f);
  float pull = 0.29f + 0.495f * iso + 0.09f * static_cast<float>(N());
  // With the earlier floor of 0.33 still in force, this leaves g between 0.33 and 0.73.
  g = Clamp(g, 0.12f, 0.73f);
  float v = Clamp(0.8f - 0.231f * g + 0.09f * static_cast<float>(N()), 0.44f, 0.95f);
  p->groundBallRate = g;
  p->sprayRates[0] = pull;
  p->sprayRates[1] = (1.0f - pull) * v;
  // The remainder, so the three shares add up to 1.
  p->sprayRates[2] = (1.0f - pull) - (1.0f - pull) * v;

  if (p->bats == 2) {
    // With bats 2 there is no side of his own kind: one small shift, of either sign, moves all
    // three rates and is mirrored on the other side.
    float d = 0.005f * static_cast<float>(N());
    const float base[3] = {avg, obp, slg};
    float* out[3] = {p->batVsHand, p->obpVsHand, p->slgVsHand};
    for (int k = 0; k < 3; ++k) {
      out[k][0] = base[k] + d;
      out[k][1] = 2.0f * base[k] - out[k][0];
    }
  } else {
    // One draw sizes the gap for all three rates, so they widen or narrow together.
    float e = 1.0f + 0.2f * static_cast<float>(N());
    SplitByHand(avg, obp, slg, p->bats ? 1 : 0, e, p->batVsHand, p->obpVsHand, p->slgVsHand);
  }
}

// Every pitch type in use starts from the same split rates; Pitcher_Rest then works on them, so
// the rates must be filled in before that call.
void DerivePitchingRates(PlayerRecord* p) {
  float avg, obp, slg;
  LineRates(p->pitchingProfile, &avg, &obp, &slg);
  p->pitcherGroundBallRate = Clamp(0.688f - 0.826f * (slg - avg) + 0.09f * static_cast<float>(N()), 0.33f, 0.8f);
  float e = 1.0f + 0.2f * static_cast<float>(N());
  int count = p->pitchTypeCount;
  if (count < 0) count = 0;
  if (count > PLAYER_PITCH_SLOTS) count = PLAYER_PITCH_SLOTS;
  for (int s = 0; s < count; ++s) {
    PitchSlot* slot = &p->pitchSlots[s];
    SplitByHand(avg, obp, slg, p->throws ? 1 : 0, e, slot->avgAllowed, slot->obpAllowed, slot->slgAllowed);
  }
  // The rest spreads the rates over the pitch types; the shares stay those
  // of the drawn mix.
  float shares[PLAYER_PITCH_SLOTS];
  for (int s = 0; s < PLAYER_PITCH_SLOTS; ++s) shares[s] = p->pitchSlots[s].share;
  Pitcher_Rest(p->pitchSlots, count);
  for (int s = 0; s < PLAYER_PITCH_SLOTS; ++s) p->pitchSlots[s].share = shares[s];
}

}  // namespace

// The models, bats, throws, pitch types, position and playerId must be in the record already,
// because the steps below read them.
void Rookie_Finish(PlayerRecord* p) {
  if (p == nullptr) return;
  ResetStatus(p);
  double shift = std::trunc(N());
  // Draws between -1 and 1 truncate to 0, so most rookies follow the age table unshifted. Only the
  // upper end is capped here; AgeRow clamps the resulting row at both ends.
  p->ageTableShift = static_cast<int8_t>(shift > 2.0 ? 2 : shift);
  BattingTotals none;
  std::memset(&none, 0, sizeof none);
  StatsDB_StoreBatting(&none, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  DrawNames(p);
  DrawLooks(p);
  DeriveBattingRates(p);
  DerivePitchingRates(p);
  double d = U();
  p->delivery = d < 0.22 ? 0 : (d < 0.96 ? 1 : 2);
  Ratings_DrawAdjustments(p);
}

namespace {

// Makes rookie i of a club into a zeroed record.
void MakeRookie(PlayerRecord* p, int i, int hitterCount, const RookieModelRow* hitters, int pitcherCount,
                const RookieModelRow* pitchers) {
  // The first eight rookies cover the positions from POS_C on, one each, and the next ten are
  // pitchers.
  bool pitcher = false;
  int position = POS_C + i;
  if (i >= 8 && i < 18) {
    pitcher = true;
  } else if (i >= 18) {
    // Only rookies 18 and 19 draw for this, so a full set of 25 holds 10 to 12 pitchers.
    pitcher = i < 20 && U() < 0.35;
    if (!pitcher) position = POS_C + static_cast<int>(std::trunc(7.99999 * U()));
  }
  if (pitcher) {
    Rookie_MakePitcher(p, pitcherCount, pitchers);
  } else {
    Rookie_MakeBatter(p, position, hitterCount, hitters);
  }
}

// The first empty player slot of a club from k on, or SEASON_TEAM_SLOTS.
int NextFreeSlot(const SeasonTeam* team, int k) {
  while (k < SEASON_TEAM_SLOTS && team->slots[k] != nullptr) k++;
  return k;
}

// Rookies placed before a failure stay with the club; only the one in hand is given up.
CAPI_RESULT CreateForClub(Season* season, int club, int hitterCount, const RookieModelRow* hitters,
                          int pitcherCount, const RookieModelRow* pitchers) {
  SeasonTeam* team = &season->teams[club];
  int k = 0;
  for (int i = 0; i < ROOKIE_PER_CLUB; ++i) {
    k = NextFreeSlot(team, k);
    // A full club takes no more players.
    if (k >= SEASON_TEAM_SLOTS) return CAPI_RESULT_OK;
    // Asked again for each rookie, after the previous one has joined the season. The limit keeps
    // the id within the int16_t field.
    int id = Season_LowestFreePlayerId(season);
    if (id > INT16_MAX) return CAPI_RESULT_GENERAL;
    void* block = nullptr;
    if (Mem_Alloc(sizeof(PlayerRecord), &block) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
    PlayerRecord* p = static_cast<PlayerRecord*>(block);
    std::memset(p, 0, sizeof *p);
    p->playerId = static_cast<int16_t>(id);
    MakeRookie(p, i, hitterCount, hitters, pitcherCount, pitchers);
    // The values depend on the finished models, and Rookie_Finish zeroes them, so they are
    // computed after MakeRookie.
    p->currentValue = Player_CurrentValue(season, p);
    p->potentialValue = Player_PotentialValue(season, p);
    Roster_ComputeSlotValues(season, p);
    p->teamIndex = static_cast<int8_t>(club);
    p->level = 3;
    // The slot and the player count change only after this succeeds, so a refused record can be
    // freed with no slot pointing to it.
    if (Season_AddPlayer(season, p) != CAPI_RESULT_OK) {
      Mem_Free(p);
      return CAPI_RESULT_GENERAL;
    }
    season->playerCount++;
    team->slots[k] = p;
  }
  return CAPI_RESULT_OK;
}

}  // namespace

// Season_EndFlow moves on to the next year whatever this returns, so a failure means a season with
// some or all rookies absent.
CAPI_RESULT Rookie_CreateAll(Season* season) {
  if (season == nullptr) return CAPI_RESULT_BAD_ARGUMENT;
  Rookie_ReadNames();
  RookieModelRow* pitchers = nullptr;
  RookieModelRow* hitters = nullptr;
  int pitcherCount = Rookie_ReadModelPitchers(&pitchers);
  int hitterCount = Rookie_ReadModelHitters(&hitters);
  // Every club needs both kinds of rookie: without a table there is no
  // model to draw from, and no rookie is made.
  CAPI_RESULT result = (pitcherCount > 0 && hitterCount > 0) ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL;
  int clubs = season->numTeams < 0 ? 0 : (season->numTeams > SEASON_MAX_TEAMS ? SEASON_MAX_TEAMS : season->numTeams);
  // Stops at the first club that fails; clubs already served keep their rookies.
  for (int c = 0; c < clubs && result == CAPI_RESULT_OK; ++c) {
    result = CreateForClub(season, c, hitterCount, hitters, pitcherCount, pitchers);
  }
  // Reached on success and failure alike, so the name lists and both tables are released either
  // way.
  Rookie_FreeNames();
  Mem_Free(pitchers);
  Mem_Free(hitters);
  return result;
}
