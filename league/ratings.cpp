/*
 * Turns a player's statistical profiles and physical figures into nine ratings from 10 to 100, and
 * rescales those same figures in place to suit his age. Ageing picks one row of multipliers,
 * rewrites the pitching and batting profiles, then scales the stored rates by the ratio of new to
 * old profile rates, so that both move together. The display path only reads the record: it forms
 * nine fractions, works in the hidden adjustments and maps each through a banded scale. Ageing
 * multiplies whatever it finds, so a second call on the same record ages it twice.
 */
#include "league/ratings.h"

#include <cmath>

#include "core/random.h"
#include "league/player.h"

namespace {

// Indexes of the statistical profiles (BattingTotals order).
enum { PR_AB = 1, PR_H = 2, PR_2B = 3, PR_3B = 4, PR_HR = 5, PR_BB = 6, PR_K = 7, PR_SB = 9, PR_CS = 10 };

// Columns of the age table.
enum {
  // The order must match the columns of kAgeTable, since these names index a row directly.
  // AGE_COLUMNS stays last so that it equals the column count, 16.
  AGE_P_HITS, AGE_P_WALKS, AGE_P_HOMERS, AGE_P_STRIKEOUTS, AGE_STAMINA, AGE_B_HITS, AGE_B_WALKS,
  AGE_B_STRIKEOUTS, AGE_DOUBLES, AGE_TRIPLES, AGE_HOMERS, AGE_RUN_SPEED, AGE_INFIELD_RANGE,
  AGE_OUTFIELD_RANGE, AGE_FIELDING, AGE_ARM, AGE_COLUMNS
};
// One row for each age from 18 to 44 at shift 0: 44 - 18 + 1 = 27.
enum { AGE_ROWS = 27, AGE_FIRST = 18, AGE_LAST = 44 };

// Multipliers that bring a player's models from his prime to a given age;
// row = age - 18 + ageTableShift, clamped to the table.
const float kAgeTable[AGE_ROWS][AGE_COLUMNS] = {
    {1.35f, 1.467f, 1.286f, 0.85f, 0.851f, 0.851f, 0.647f, 1.0f, 0.83f, 0.831f, 0.416f, 0.85f, 0.875f, 0.931f, 0.982f, 0.995f},  // 0
    {1.328f, 1.431f, 1.086f, 0.854f, 0.883f, 0.881f, 0.687f, 0.997f, 0.861f, 0.878f, 0.541f, 0.878f, 0.977f, 0.953f, 0.984f, 0.996f},  // 1
    {1.292f, 1.34f, 1.055f, 0.859f, 0.894f, 0.914f, 0.723f, 0.976f, 0.898f, 0.912f, 0.629f, 0.914f, 0.977f, 0.964f, 0.985f, 0.996f},  // 2
    {1.219f, 1.2f, 1.03f, 0.87f, 0.919f, 0.934f, 0.771f, 0.956f, 0.92f, 0.937f, 0.716f, 0.979f, 0.979f, 0.985f, 0.987f, 0.997f},  // 3
    {1.163f, 1.167f, 1.018f, 0.875f, 0.944f, 0.952f, 0.81f, 0.941f, 0.933f, 0.964f, 0.781f, 1.0f, 0.994f, 0.987f, 0.988f, 0.997f},  // 4
    {1.109f, 1.137f, 1.017f, 0.897f, 0.976f, 0.971f, 0.863f, 0.922f, 0.957f, 0.983f, 0.845f, 0.993f, 0.994f, 0.998f, 0.99f, 0.998f},  // 5
    {1.058f, 1.098f, 1.0f, 0.92f, 0.981f, 0.993f, 0.897f, 0.913f, 0.973f, 0.995f, 0.889f, 0.99f, 1.0f, 0.998f, 0.991f, 0.998f},  // 6
    {1.046f, 1.051f, 1.0f, 0.944f, 1.0f, 0.996f, 0.938f, 0.898f, 0.983f, 1.0f, 0.932f, 0.982f, 0.993f, 1.0f, 0.993f, 0.999f},  // 7
    {1.021f, 1.035f, 1.036f, 0.975f, 0.995f, 1.0f, 0.96f, 0.893f, 0.991f, 0.952f, 0.978f, 0.973f, 0.983f, 0.997f, 0.994f, 0.999f},  // 8
    {1.008f, 1.034f, 1.044f, 0.991f, 0.989f, 0.997f, 0.984f, 0.881f, 0.997f, 0.907f, 1.0f, 0.95f, 0.982f, 0.995f, 0.996f, 1.0f},  // 9
    {1.0f, 1.033f, 1.051f, 1.0f, 0.974f, 0.992f, 0.999f, 0.878f, 0.999f, 0.871f, 0.985f, 0.918f, 0.96f, 0.983f, 0.997f, 1.0f},  // 10
    {1.0f, 1.018f, 1.082f, 1.0f, 0.963f, 0.988f, 1.0f, 0.866f, 1.0f, 0.842f, 0.981f, 0.885f, 0.965f, 0.978f, 0.999f, 0.999f},  // 11
    {1.005f, 1.02f, 1.085f, 0.995f, 0.934f, 0.982f, 0.997f, 0.864f, 1.0f, 0.814f, 0.964f, 0.863f, 0.945f, 0.966f, 1.0f, 0.998f},  // 12
    {1.011f, 1.0f, 1.087f, 0.989f, 0.924f, 0.979f, 0.993f, 0.859f, 0.985f, 0.778f, 0.942f, 0.838f, 0.927f, 0.957f, 1.0f, 0.997f},  // 13
    {1.017f, 1.021f, 1.125f, 0.973f, 0.919f, 0.932f, 0.991f, 0.853f, 0.969f, 0.742f, 0.916f, 0.801f, 0.923f, 0.937f, 0.999f, 0.996f},  // 14
    {1.028f, 1.031f, 1.155f, 0.962f, 0.917f, 0.927f, 0.984f, 0.851f, 0.942f, 0.7f, 0.876f, 0.788f, 0.902f, 0.92f, 0.999f, 0.995f},  // 15
    {1.045f, 1.033f, 1.167f, 0.945f, 0.913f, 0.922f, 0.978f, 0.844f, 0.918f, 0.669f, 0.835f, 0.741f, 0.878f, 0.91f, 0.998f, 0.994f},  // 16
    {1.05f, 1.037f, 1.173f, 0.94f, 0.909f, 0.899f, 0.963f, 0.84f, 0.911f, 0.638f, 0.811f, 0.727f, 0.847f, 0.903f, 0.998f, 0.993f},  // 17
    {1.066f, 1.045f, 1.179f, 0.924f, 0.907f, 0.884f, 0.945f, 0.836f, 0.892f, 0.616f, 0.787f, 0.68f, 0.812f, 0.885f, 0.997f, 0.992f},  // 18
    {1.1f, 1.055f, 1.188f, 0.88f, 0.897f, 0.869f, 0.942f, 0.826f, 0.883f, 0.591f, 0.768f, 0.647f, 0.765f, 0.874f, 0.997f, 0.991f},  // 19
    {1.2f, 1.076f, 1.197f, 0.8f, 0.893f, 0.856f, 0.935f, 0.824f, 0.864f, 0.554f, 0.759f, 0.644f, 0.757f, 0.857f, 0.996f, 0.99f},  // 20
    {1.22f, 1.084f, 1.221f, 0.78f, 0.876f, 0.838f, 0.928f, 0.822f, 0.835f, 0.517f, 0.744f, 0.634f, 0.68f, 0.851f, 0.996f, 0.989f},  // 21
    {1.24f, 1.092f, 1.239f, 0.76f, 0.87f, 0.828f, 0.907f, 0.82f, 0.802f, 0.485f, 0.725f, 0.621f, 0.599f, 0.839f, 0.995f, 0.988f},  // 22
    {1.26f, 1.095f, 1.253f, 0.74f, 0.848f, 0.815f, 0.861f, 0.818f, 0.76f, 0.441f, 0.689f, 0.598f, 0.56f, 0.828f, 0.995f, 0.987f},  // 23
    {1.285f, 1.101f, 1.256f, 0.715f, 0.843f, 0.797f, 0.815f, 0.816f, 0.701f, 0.398f, 0.615f, 0.572f, 0.303f, 0.816f, 0.994f, 0.986f},  // 24
    {1.3f, 1.17f, 1.297f, 0.7f, 0.791f, 0.775f, 0.786f, 0.814f, 0.622f, 0.358f, 0.5f, 0.546f, 0.3f, 0.805f, 0.994f, 0.985f},  // 25
    {1.35f, 1.253f, 1.302f, 0.65f, 0.776f, 0.752f, 0.724f, 0.812f, 0.548f, 0.267f, 0.365f, 0.52f, 0.296f, 0.793f, 0.993f, 0.984f},  // 26
};

// Upper ends of nine bands of a 0..1 fraction. Ratings_ToScale gives each band ten points whatever
// its width, so a step in the narrow bands near 0 moves a rating further than the same step near
// 1. The values must rise and end at 1, the largest fraction looked up.
const float kBandLimits[9] = {0.05f, 0.1f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.7f, 1.0f};

// The average, on-base and slugging figures of a profile, as the rates
// against each hand are scaled by their ratio between old and new profile.
struct ProfileRates {
  float avg;
  float obp;
  float slg;
};

// Divides by at-bats without a check, so the ageing code passes a profile through ProfileAgeable
// first.
ProfileRates RatesOf(const float* prof) {
  float ab = prof[PR_AB];
  float h = prof[PR_H];
  float w = prof[PR_BB];
  ProfileRates r;
  r.avg = h / ab;
  r.obp = (h + w) / (ab + w);
  // Hits already count every hit once, so the other terms add only extra bases: 100 hits with 20
  // doubles, 2 triples and 10 homers in 400 at-bats give (30 + 4 + 20 + 100) / 400 = 0.385.
  r.slg = (3.0f * prof[PR_HR] + 2.0f * prof[PR_3B] + prof[PR_2B] + h) / ab;
  return r;
}

// A profile the age model can divide by: at-bats and hits above zero, no
// negative walks or extra-base hits, and for a pitcher not all at-bats hits
// (his walks and strikeouts are rates of the outs). The stored rosters always
// satisfy this; any other profile is left as it is.
bool ProfileAgeable(const float* prof, bool pitching) {
  float ab = prof[PR_AB];
  float h = prof[PR_H];
  // The negated comparisons also refuse a NaN, which fails every ordered comparison.
  if (!(ab > 0.0f) || !(h > 0.0f) || !std::isfinite(ab) || !std::isfinite(h)) return false;
  if (pitching && !(ab > h)) return false;
  return prof[PR_BB] >= 0.0f && prof[PR_2B] >= 0.0f && prof[PR_3B] >= 0.0f && prof[PR_HR] >= 0.0f;
}

// Scales one set of average / on-base / slugging figures by new over old and
// keeps on-base and slugging at least 0.001 above the average.
void ScaleRates(float* avg, float* obp, float* slg, const ProfileRates& oldR, const ProfileRates& newR) {
  *avg = *avg * newR.avg / oldR.avg;
  *obp = *obp * newR.obp / oldR.obp;
  *slg = *slg * newR.slg / oldR.slg;
  // Measured from the average just scaled, not the old one, so the margin holds for the new
  // figures.
  float least = *avg + 0.001f;
  if (*obp < least) *obp = least;
  if (*slg < least) *slg = least;
}

// Age 30 with shift 2 gives row 14; age 44 with shift 2 would give 28 and is held at 26, the last
// row.
int AgeRow(const PlayerRecord* p) {
  int row = p->age - AGE_FIRST + p->ageTableShift;
  if (row < 0) row = 0;
  if (row > AGE_ROWS - 1) row = AGE_ROWS - 1;
  return row;
}

// Rewrites the profile for unchanged at-bats. A positive t works against the pitcher: more hits,
// homers and walks, fewer strikeouts.
void AgePitching(PlayerRecord* p, const float* w, float t) {
  float* q = p->pitchingProfile;
  if (!ProfileAgeable(q, true)) return;
  ProfileRates oldR = RatesOf(q);
  float ab = q[PR_AB];
  float h = q[PR_H];
  float hN = (1.0f + t) * w[AGE_P_HITS] * h;
  // The homer share of hits is scaled and then applied to the new hits, so homers carry both age
  // multipliers and the trend factor twice.
  float hrN = (q[PR_HR] / h) * w[AGE_P_HOMERS] * (1.0f + t) * hN;
  // The old doubles and triples are not used. Both follow from the new homers: 17 homers bring 28
  // doubles and 2 triples.
  float dN = 1.6470588f * hrN;
  float tN = 0.11764706f * hrN;
  // Walks and strikeouts are kept as rates per out, so they are multiplied by the new number of
  // outs, ab - hN.
  float bbN = (q[PR_BB] / (ab - h)) * w[AGE_P_WALKS] * (ab - hN) * (1.0f + t);
  float kN = (1.0f - t) * (q[PR_K] / (ab - h)) * w[AGE_P_STRIKEOUTS] * (ab - hN);
  // Entries not written back below stay zero. The old values needed are already in locals, and
  // oldR had to be taken before this point.
  for (int i = 0; i < 14; ++i) q[i] = 0.0f;
  q[PR_AB] = ab;
  q[PR_H] = hN;
  q[PR_2B] = dN;
  q[PR_3B] = tN;
  q[PR_HR] = hrN;
  q[PR_BB] = bbN;
  q[PR_K] = kN;
  ProfileRates newR = RatesOf(q);

  int used = p->pitchTypeCount;
  if (used < 0) used = 0;
  if (used > PLAYER_PITCH_SLOTS) used = PLAYER_PITCH_SLOTS;
  // The pitches share one old-to-new ratio, so their differences from one another survive the
  // ageing.
  for (int s = 0; s < used; ++s) {
    PitchSlot* slot = &p->pitchSlots[s];
    for (int hand = 0; hand < 2; ++hand)
      ScaleRates(&slot->avgAllowed[hand], &slot->obpAllowed[hand], &slot->slgAllowed[hand], oldR, newR);
  }
}

// The mirror of AgePitching: a positive t lowers hits, extra-base hits and walks and raises
// strikeouts. runSpeed must be the aged speed, because steals are worked out afresh from it.
void AgeBatting(PlayerRecord* p, const float* w, float t, float runSpeed) {
  float* b = p->battingProfile;
  if (!ProfileAgeable(b, false)) return;
  ProfileRates oldR = RatesOf(b);
  float u = 1.0f - t;
  float ab = b[PR_AB];
  float h = b[PR_H];
  float hN = (h / ab) * w[AGE_B_HITS] * u * ab;
  float hrN = (b[PR_HR] / h) * w[AGE_HOMERS] * u * hN;
  float dN = (b[PR_2B] / h) * w[AGE_DOUBLES] * u * hN;
  float tN = (b[PR_3B] / h) * w[AGE_TRIPLES] * u * hN;
  float bbN = (b[PR_BB] / ab) * w[AGE_B_WALKS] * u * ab;
  float kN = (1.0f + t) * (b[PR_K] / ab) * w[AGE_B_STRIKEOUTS] * ab;
  // Steal attempts, from the times he stands on first (walks plus singles) and the square of his
  // speed: speed 5 with 150 such times gives 25 * 0.0049 * 150 = 18.4.
  float s = runSpeed * runSpeed * 0.0049f * (bbN + hN - dN - tN - hrN);
  // The success rate grows with speed. Those 18.4 attempts at speed 5 give 25.4 * 0.65 - 3, about
  // 13.5 steals, and the remaining 4.9 become caught stealing.
  float sb = (s + 7.0f) * (0.05f * runSpeed + 0.4f) - 3.0f;
  for (int i = 0; i < 14; ++i) b[i] = 0.0f;
  b[PR_AB] = ab;
  b[PR_H] = hN;
  b[PR_2B] = dN;
  b[PR_3B] = tN;
  b[PR_HR] = hrN;
  b[PR_BB] = bbN;
  b[PR_K] = kN;
  b[PR_SB] = sb;
  b[PR_CS] = s - sb;
  ProfileRates newR = RatesOf(b);
  for (int hand = 0; hand < 2; ++hand)
    ScaleRates(&p->batVsHand[hand], &p->obpVsHand[hand], &p->slgVsHand[hand], oldR, newR);
}

// The ratings read from a profile's rates need its at-bats; without them
// those ratings show the bottom of the scale.
bool HasAtBats(const float* prof) { return prof[PR_AB] != 0.0f; }

}  // namespace

// A fraction of 0.2 falls in the band 0.15 to 0.25 (k = 3), halfway up, so it gives (0.5 + 4) * 10
// = 45. Zero or less gives 10, and 1 or more gives 100.
uint8_t Ratings_ToScale(float fraction) {
  float x = fraction;
  if (!(x > 0.0f)) x = 0.0f;  // NaN too
  if (x > 1.0f) x = 1.0f;
  int k = 0;
  if (x > kBandLimits[0]) {
    k = 1;
    while (k < 8 && kBandLimits[k] < x) ++k;
  }
  float lo = k == 0 ? 0.0f : kBandLimits[k - 1];
  float hi = kBandLimits[k];
  float v;
  if (hi == lo)
    v = static_cast<float>(k + 1) * 10.0f;
  else
    v = ((x - lo) / (hi - lo) + static_cast<float>(k + 1)) * 10.0f;
  // Rounds down; the clamped input keeps the value within 10..100, which fits the byte.
  return static_cast<uint8_t>(v);
}

void Ratings_FromProfile(const PlayerRecord* p, DisplayRatings* out) {
  if (out == nullptr) return;
  if (p == nullptr) {
    for (uint8_t& r : out->r) r = 10;
    return;
  }
  float a[9];
  // An adjustment is in hundredths of the fraction: a stored 20 becomes 0.2.
  for (int i = 0; i < 9; ++i) a[i] = static_cast<float>(p->ratingAdjust[i]) * 0.01f;
  const float* b = p->battingProfile;
  const float* q = p->pitchingProfile;
  float f[9] = {};

  // Without at-bats these fractions stay 0 and their adjustments are not added either.
  if (HasAtBats(b)) {
    float ab = b[PR_AB];
    // An average of 0.200 maps to 0 and 0.400 to 1.
    f[0] = (b[PR_H] / ab - 0.2f) * 5.0f + a[0];
    f[1] = ((5.0f * b[PR_HR] + b[PR_3B] + b[PR_2B] + b[PR_H]) / ab - 0.3f) * 1.8181818f + a[1];
    f[5] = ((b[PR_BB] / ab) * 10.320754f - (b[PR_K] / ab) * 5.3106794f + 2.0f) * 0.25f + a[5];
  }
  // Pitchers are measured over arm strengths 8 to 10, others over 1 to 10, so the same arm shows
  // differently by position.
  if (p->position == POS_P)
    f[2] = (p->armStrength - 8.0f) * 0.5f + a[2];
  else
    f[2] = (p->armStrength - 1.0f) * 0.11111111f + a[2];
  f[3] = (p->runSpeed + a[3]) * 0.11111111f;
  float range = p->position < POS_LF ? p->infieldRange : p->outfieldRange;
  // With a fielding skill of 1, ranges 1 to 10 span the whole fraction from 0 to 1.
  f[4] = (3.0f * p->fieldingSkill + range - 4.0f) * 0.11111111f + a[4];
  if (HasAtBats(q)) {
    // Fewer hits and more strikeouts raise it: (hits - strikeouts) per at-bat of 0.25 gives 0, and
    // -0.18 gives 1.
    f[6] = a[6] - ((q[PR_H] - q[PR_K]) / q[PR_AB] - 0.25f) * 2.3255813f;
    // Eight walks per 27 at-bats give 0, half a walk gives 1.
    f[7] = (8.0f - 27.0f * q[PR_BB] / q[PR_AB]) * 0.13333334f + a[7];
  }
  f[8] = a[8] + (p->stamina - 1.0f) * 0.14285715f;

  for (int i = 0; i < 9; ++i) out->r[i] = Ratings_ToScale(f[i]);
}

// The position must be set beforehand, as it decides which ratings are drawn and how many random
// numbers are taken. Entries not drawn are left at 0.
void Ratings_DrawAdjustments(PlayerRecord* p) {
  if (p == nullptr) return;
  static const int kPitcher[] = {2, 6, 7, 8};
  static const int kOthers[] = {0, 1, 2, 3, 4, 5};
  const int* drawn = p->position == POS_P ? kPitcher : kOthers;
  int count = p->position == POS_P ? 4 : 6;
  for (int8_t& adj : p->ratingAdjust) adj = 0;
  for (int i = 0; i < count; ++i) {
    double v = std::trunc(20.0 * Random_Gaussian(RANDOM_GAME));
    // Held to the int8_t range before the cast, which is undefined for a double outside it. A draw
    // of 0.73 gives 14.6, stored as 14.
    if (v > 127.0) v = 127.0;
    if (v < -128.0) v = -128.0;
    p->ratingAdjust[drawn[i]] = static_cast<int8_t>(v);
  }
}

// Ages outside 18 to 44 leave the record untouched, trend included.
void Player_AgeRatings(PlayerRecord* p) {
  if (p == nullptr || p->age < AGE_FIRST || p->age > AGE_LAST) return;
  const float* w = kAgeTable[AgeRow(p)];
  float t = p->developmentTrend;
  float u = 1.0f - t;

  AgePitching(p, w, t);
  // Stamina takes the age multiplier alone; the trend does not enter.
  p->stamina = p->stamina * w[AGE_STAMINA];

  // Speed ages with the body whether or not the batting model can be aged.
  p->runSpeed = u * w[AGE_RUN_SPEED] * p->runSpeed;
  AgeBatting(p, w, t, p->runSpeed);

  p->fieldingSkill = p->fieldingSkill * u * w[AGE_FIELDING];
  p->infieldRange = p->infieldRange * u * w[AGE_INFIELD_RANGE];
  p->outfieldRange = p->outfieldRange * u * w[AGE_OUTFIELD_RANGE];
  p->armStrength = p->armStrength * u * w[AGE_ARM];
}
