// Projected full-season totals and the per-slot values cached in a player's
// record.
#include <cmath>

#include "ai/defense_ratings.h"
#include "league/gm_values.h"
#include "league/gm_values_internal.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/season.h"

namespace {

// Turns a player's recorded totals into a projected season, and that projection into 36 cached
// roster values. Roster_ComputeSlotValues stamps the record, works on a copy that may be aged, and
// hands it to PitcherSlots or BatterSlots. Those call the two projection functions, grade the
// result with Player_PitchingValue or Player_BattingValue, and adjust it for stamina or fielding.
// The projections blend four years and four levels, step minor-league lines down once per level,
// correct for age and pad thin records. Slot numbers and positions are tied by fixed offsets that
// the two RosterSlot functions and BatterSlots share.
const float kYearWeight[4] = {0.5f, 0.25f, 0.15f, 0.1f};
const int kProjectedYears = 4;
const int kLevels = 4;

// One step of a minor-league batting line toward its major-league worth.
void TranslateBatting(float* t) {
  // Minor-league games are dropped, while at-bats stay as they are, so the lower counts also lower
  // the rates. Run twice for level 2, 20 home runs become 20 * 0.82 * 0.82 = 13.4.
  t[BAT_G] = 0.0f;
  t[BAT_H] *= 0.9055385f * 0.98f;
  t[BAT_2B] *= 0.9055385f;
  t[BAT_3B] *= 0.9055385f * 0.85f;
  const int scaled[] = {BAT_HR, BAT_BB, BAT_RBI, BAT_SB, BAT_R};
  for (int i : scaled) t[i] *= 0.82f;
  t[BAT_K] *= 1.05f;
  t[BAT_CS] *= 1.05f;
}

// Mirrors TranslateBatting from the mound: the hit factors are divided out instead of multiplied
// in, and 1.2195122 is 1 / 0.82. Outs stay fixed, so they remain the base for rates.
void TranslatePitching(float* p) {
  p[PIT_G] = 0.0f;
  p[PIT_H] /= 0.88742775f;
  p[PIT_2B] /= 0.9055385f;
  p[PIT_3B] /= 0.76970774f;
  const int scaled[] = {PIT_HR, PIT_BB, PIT_ER, PIT_R, PIT_SB};
  for (int i : scaled) p[i] *= 1.2195122f;
  p[PIT_K] *= 0.952381f;
  p[PIT_CS] *= 0.952381f;
  p[PIT_W] *= 0.6724f;
  p[PIT_L] *= 1.48721f;
  p[PIT_SV] *= 0.6724f;
  p[PIT_CG] *= 0.82f;
  p[PIT_SHO] *= 0.82f;
}

bool SumBattingAt(BattingTotals* t, const PlayerRecord* p, int year, int situation) {
  *t = BattingTotals{};
  if (year < GM_FIRST_SEASON_YEAR_KEY) return false;
  // A failed query may have touched the totals, so they are cleared again before the caller is
  // told to skip this year and level.
  if (StatsDB_SumBatting(t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation) != CAPI_RESULT_OK) {
    *t = BattingTotals{};
    return false;
  }
  return true;
}

bool SumPitchingAt(PitchingTotals* t, const PlayerRecord* p, int year, int situation) {
  *t = PitchingTotals{};
  if (year < GM_FIRST_SEASON_YEAR_KEY) return false;
  if (StatsDB_SumPitching(t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation) != CAPI_RESULT_OK) {
    *t = PitchingTotals{};
    return false;
  }
  return true;
}

// A slot value in tenths, kept inside the 16-bit field.
int16_t SlotTenths(float value) {
  float tenths = value * 10.0f;
  // Only NaN differs from itself; it becomes the cannot-fill value. The range tests must come
  // before the cast, because converting an out-of-range float to int16_t is undefined. The cast
  // drops the fraction, so 3.27 is stored as 32.
  if (!(tenths == tenths)) return -1000;
  if (tenths > 32767.0f) return 32767;
  if (tenths < -32768.0f) return -32768;
  return static_cast<int16_t>(tenths);
}

// Fills only pitching slots, and only the relief slot of the pitcher's own throwing hand; the rest
// keep the caller's -100.
void PitcherSlots(const Season* season, const PlayerRecord* original, const PlayerRecord* p, float* v) {
  PitchingTotals t;
  Roster_ProjectPitching(season, &t, p, ROLE_STARTER);
  float starter = Player_PitchingValue(&t);
  Roster_ProjectPitching(season, &t, p, ROLE_CLOSER);
  float closer = Player_PitchingValue(&t);
  Roster_ProjectPitching(season, &t, p, ROLE_RELIEVER);
  float relief = Player_PitchingValue(&t);
  float s = p->stamina;

  // Stamina 5 is neutral. A starter worth 6 falls to 4 at stamina 4 and rises to 7 at stamina 7.
  v[SLOT_STARTER] = original->stamina < 5.0f ? starter - 2.0f * (5.0f - s) : starter + 0.5f * (s - 5.0f);
  v[SLOT_CLOSER] = 0.9f * closer;
  // High stamina makes a closer's job a waste: stamina 6 costs 4 points, while exactly 5 costs
  // nothing.
  if (s > 5.0f) v[SLOT_CLOSER] -= s - 2.0f;
  v[p->throws == 0 ? SLOT_LEFT_RELIEF : SLOT_RIGHT_RELIEF] = 0.5f * relief;
  v[SLOT_SETUP] = 0.75f * relief;
  v[SLOT_LONG_RELIEF] = s < 3.0f ? relief - 4.0f * (3.0f - s) : 0.67f * relief;
}

// The requirement is the range a position asks for; the other three weight arm, range and hands
// into one defence score. In each row arm and range add up to 1.
struct FieldingWeights {
  float requirement;
  float arm, range, hands;
};

// Positions 2..9.
const FieldingWeights kFielding[8] = {
    {1.0f, 0.7f, 0.3f, 3.0f}, {1.0f, 0.1f, 0.9f, 3.0f}, {4.0f, 0.1f, 0.9f, 2.0f}, {3.5f, 0.3f, 0.7f, 2.0f},
    {5.0f, 0.3f, 0.7f, 2.0f}, {3.5f, 0.2f, 0.8f, 2.0f}, {5.0f, 0.2f, 0.8f, 2.0f}, {3.5f, 0.3f, 0.7f, 2.0f},
};

// The defensive part of a starter's value at a position.
float DefenseBonus(int position, float d, float q) {
  // d is that weighted score and q a flat penalty, 0 or -40. A shortstop with d 9 and no penalty
  // gets 9 - 8 + 1 = 2.
  switch (position) {
    case POS_C: return (d - 7.5f) * 1.2f + q + 1.5f;
    case POS_1B: return (d - 5.0f) * 0.3f + q;
    case POS_2B: return d - 7.5f + q + 1.0f;
    case POS_3B: return (d - 6.0f) * 0.7f + q + 0.5f;
    case POS_SS:
    case POS_CF: return d - 8.0f + q + 1.0f;
    default: return (d - 6.0f) * 0.4f + q + 0.3f;  // LF, RF
  }
}

// Ratings come from p, the possibly aged copy, but marginalFielder is set in out, the real record,
// since the copy is thrown away.
void BatterSlots(const Season* season, PlayerRecord* out, const PlayerRecord* p, float* v) {
  BattingTotals t;
  Roster_ProjectBatting(season, &t, p);
  float value = Player_BattingValue(&t);
  v[SLOT_DH] = 0.85f * value;
  v[SLOT_BACKUP_DH] = 0.0833f * value;
  for (int pos = POS_C; pos <= POS_RF; ++pos) {
    const FieldingWeights& w = kFielding[pos - POS_C];
    int slot = pos - 1;
    float range = 0, hands = 0, familiarity = 0;
    Player_DefenseRatings(p, pos, &range, &hands, &familiarity);
    float d = w.arm * p->armStrength + w.range * range + w.hands * hands;
    // Range may fall short by up to 1 before a fielder is weak; that narrow band is flagged as
    // marginal instead. At shortstop, range 4.5 is marginal and 3.9 is weak.
    bool weak = range < w.requirement - 1.0f || hands <= 0.85f;
    if (range >= w.requirement - 1.0f && range < w.requirement && hands > 0.85f) out->marginalFielder[pos - POS_C] = 1;
    // A weak fielder who hardly knows the position skips the rest, so his backup slot there stays
    // at -100.
    if (weak && familiarity < 0.5f) {
      v[slot] = value - 100.0f;
      continue;
    }
    float s = value + DefenseBonus(pos, d, weak ? -40.0f : 0.0f);
    // From 0.5 up, missing familiarity costs a little: 0.7 takes off 3 points. Below 0.5 the
    // batting value no longer counts at all, and 0.2 gives -48.
    if (familiarity < 1.0f) s = familiarity >= 0.5f ? s - 10.0f * (1.0f - familiarity) : -60.0f * (1.0f - familiarity);
    v[slot] = s;
    v[slot + 9] = s / 6.0f;
  }
  if (p->bats == 0 || p->bats == 2) v[SLOT_PINCH_LEFT] = 0.1f * value;
  if (p->bats == 1 || p->bats == 2) v[SLOT_PINCH_RIGHT] = 0.1f * value;
  v[SLOT_PINCH_RUNNER] = p->runSpeed / 4.0f;
}

}  // namespace

int RosterSlot_Position(int slot) {
  if (slot == SLOT_DH || slot == SLOT_BACKUP_DH || slot == SLOT_PLATOON_DH) return POS_DH;
  // Each block of eight slots runs from catcher to right field, so slots 1, 10 and 19 all give
  // position 2.
  if (slot >= 1 && slot <= 8) return slot + 1;
  if (slot >= 10 && slot <= 17) return slot - 8;
  if (slot >= 19 && slot <= 26) return slot - 17;
  if (slot >= SLOT_STARTER && slot <= SLOT_LONG_RELIEF) return POS_P;
  return POS_NONE;
}

// For fielders this reverses RosterSlot_Position: position 2 gives slot 1 for a starter and slot
// 10 for any other role. Positions outside pitcher and C..RF land in the DH slots.
int RosterSlot_ForPlayer(int position, int role) {
  if (position == POS_P) return role == ROLE_STARTER ? SLOT_STARTER : role == ROLE_CLOSER ? SLOT_CLOSER : SLOT_SETUP;
  if (position >= POS_C && position <= POS_RF) return role == ROLE_STARTER ? position - 1 : position + 8;
  return role == ROLE_STARTER ? SLOT_DH : SLOT_BACKUP_DH;
}

void Roster_ProjectBatting(const Season* season, BattingTotals* out, const PlayerRecord* p) {
  if (out == nullptr) return;
  *out = BattingTotals{};
  if (season == nullptr || p == nullptr) return;
  float* o = out->v;
  for (int y = 0; y < kProjectedYears; ++y) {
    for (int s = 0; s < kLevels; ++s) {
      BattingTotals t;
      if (!SumBattingAt(&t, p, season->iYear - y, s)) continue;
      // One translation per level below the majors; level 0 gets none. The at-bat test keeps lines
      // without at-bats as they are.
      for (int k = 0; k < s && t.v[BAT_AB] > 0.0f; ++k) TranslateBatting(t.v);
      for (int i = 0; i < BATTING_TOTALS; ++i) o[i] += t.v[i] * kYearWeight[y];
    }
  }
  // The three past years weigh 0.25 + 0.15 + 0.1 = 0.5, which is the share on day 0. The current
  // year's 0.5 grows in with the days played, reaching a share of 1 at day 180 of a 162-game
  // season.
  float share = GmValues_SeasonShare(season);
  for (int i = 0; i < BATTING_TOTALS; ++i) o[i] /= share;

  float age = p->age < 27 ? 1.05f : p->age >= 34 ? 0.95f : 1.0f;
  for (int i = 0; i < BATTING_TOTALS; ++i) {
    // At-bats are the base of the rates, so scaling them too would cancel the age effect.
    // Strikeouts and times caught stealing are divided because fewer are better.
    if (i == BAT_AB) continue;
    if (i == BAT_K || i == BAT_CS)
      o[i] /= age;
    else
      o[i] *= age;
  }

  // A short record is filled up to 300 at-bats at a weak regular's rates.
  if (!(o[BAT_AB] >= 300.0f)) {
    // A negative or NaN count is treated as no at-bats. With 100 at-bats m is 200, which adds 46
    // hits.
    float m = 300.0f - (o[BAT_AB] > 0.0f ? o[BAT_AB] : 0.0f);
    o[BAT_H] += m * 0.23f;
    o[BAT_2B] += m * 0.023f;
    o[BAT_3B] += m * 0.0023f;
    o[BAT_HR] += m * 0.0115f;
    o[BAT_BB] += m * 0.05f;
    o[BAT_K] += m * 0.01f;
    o[BAT_RBI] += m * 0.008f;
    o[BAT_SB] += m * 0.005f;
    o[BAT_CS] += m * 0.005f;
    o[BAT_R] += m * 0.008f;
    o[BAT_AB] = 300.0f;
  }
  float appearances = o[BAT_AB] + o[BAT_BB];
  if (appearances > 0.0f) {
    // With no record at all, 300 at-bats and 15 walks are scaled by 600 / 315, giving about 571
    // at-bats and 131 hits. Games are left out because Player_BattingValue grades them as
    // attendance.
    float scale = 600.0f / appearances;
    for (int i = 0; i < BATTING_TOTALS; ++i)
      if (i != BAT_G) o[i] *= scale;
  }
}

// Only ROLE_STARTER is told apart; every other role shares the 120-out floor. Unlike batting, a
// line already above its floor is not scaled to a common length.
void Roster_ProjectPitching(const Season* season, PitchingTotals* out, const PlayerRecord* p, int role) {
  if (out == nullptr) return;
  *out = PitchingTotals{};
  if (season == nullptr || p == nullptr) return;
  float* o = out->v;
  for (int y = 0; y < kProjectedYears; ++y) {
    for (int s = 0; s < kLevels; ++s) {
      PitchingTotals t;
      if (!SumPitchingAt(&t, p, season->iYear - y, s)) continue;
      for (int k = 0; k < s && t.v[PIT_OUTS] > 0.0f; ++k) TranslatePitching(t.v);
      for (int i = 0; i < PITCHING_TOTALS; ++i) o[i] += t.v[i] * kYearWeight[y];
    }
  }
  float share = GmValues_SeasonShare(season);
  for (int i = 0; i < PITCHING_TOTALS; ++i) o[i] /= share;

  // A factor below 1 helps a pitcher: bad counts are multiplied by it and good ones divided. Outs
  // and games are untouched.
  float g = p->age < 28 ? 0.95f : p->age >= 35 ? 1.02f : 1.0f;
  const int worse[] = {PIT_H, PIT_2B, PIT_3B, PIT_HR, PIT_BB, PIT_ER, PIT_R, PIT_SB, PIT_L};
  const int better[] = {PIT_K, PIT_CS, PIT_SV, PIT_CG, PIT_SHO, PIT_W};
  for (int i : worse) o[i] *= g;
  for (int i : better) o[i] /= g;

  float limit = role == ROLE_STARTER ? 450.0f : 120.0f;
  float outs = o[PIT_OUTS];
  if (!(outs >= limit)) {
    float m = limit - (outs > 0.0f ? outs : 0.0f);
    o[PIT_H] += 0.43f * m;
    o[PIT_2B] += 0.1075f * m;
    o[PIT_3B] += 0.0129f * m;
    o[PIT_HR] += 0.0516f * m;
    o[PIT_BB] += 0.25f * m;
    o[PIT_K] += 0.09f * m;
    o[PIT_SB] += 0.005f * m;
    o[PIT_CS] += 0.005f * m;
    // These sums need the hits, walks and steals just padded above, so this must follow them. A
    // starter without any record gets about 92 earned runs from the formula.
    float bases = 2.0f * (o[PIT_H] + o[PIT_3B]) + 3.0f * o[PIT_HR] + o[PIT_SB] + o[PIT_BB] + o[PIT_2B];
    float chances = 3.0f * (0.6667f * o[PIT_BB] + 0.3333f * o[PIT_SB] + limit + o[PIT_CS] + o[PIT_H]);
    o[PIT_ER] += (m / 27.0f) * 4.43f * (7.692308f * bases / chances - 1.0f);
    o[PIT_R] += 1.1f * o[PIT_ER];
    // e is earned runs per 27 outs, and 19.6249 is 4.43 squared, so an e of 4.43 gives q = 0.5.
    // One decision is added per 21 padded outs: 210 of them at q 0.5 add 5 wins and 5 losses.
    float e = 27.0f * o[PIT_ER] / limit;
    float q = 19.6249f / (e * e + 19.6249f);
    o[PIT_W] += q * m / 21.0f;
    o[PIT_L] += (1.0f - q) * m / 21.0f;
    // A pitcher without a recorded out keeps his (empty) saves rather than
    // dividing by zero.
    if (role == ROLE_STARTER)
      o[PIT_SV] = 0.0f;
    else if (outs > 0.0f)
      o[PIT_SV] = o[PIT_SV] * m / outs;
    o[PIT_G] += role == ROLE_STARTER ? m / 21.0f : m / 9.0f;
    o[PIT_OUTS] = limit;
  }
}

void Roster_ComputeSlotValues(const Season* season, PlayerRecord* p) {
  if (season == nullptr || p == nullptr) return;
  p->slotValueDay = static_cast<int16_t>(season->curDay);
  // BatterSlots only ever sets these flags, so old ones must be cleared first.
  for (int32_t& m : p->marginalFielder) m = 0;
  // Ageing is applied to a copy so that refreshing the cache never alters the stored ratings.
  PlayerRecord copy = *p;
  if (season->options.words[OPT_AGING] == 1) Player_AgeRatings(&copy);

  float v[SLOT_COUNT];
  // Slots that the chosen function does not write stay unusable, such as the batting slots of a
  // pitcher.
  for (float& x : v) x = -100.0f;  // -1000 in tenths
  if (p->position == POS_P)
    PitcherSlots(season, p, &copy, v);
  else
    BatterSlots(season, p, &copy, v);
  for (int s = 0; s < SLOT_COUNT; ++s) p->slotValues[s] = SlotTenths(v[s]);
}
