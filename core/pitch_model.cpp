// The rate machinery of the at-bat outcome model: rates per 600 plate
// appearances, log5, the matchup odds and the draw of a plate appearance.
// See pitch_model.h.
#include "core/pitch_model.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/game_state.h"
#include "core/pitch_model_internal.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "league/player.h"

namespace {

// A league-average stat line per 600 plate appearances, in the league rates
// the log5 formulas use (.245 hits, .0883 walks, .1717 strikeouts per plate
// appearance; doubles, triples and home runs 28:2:17 of the hits).
const float kLeagueLine[8] = {0.0f, 547.0f, 147.0f, 28.0f, 2.0f, 17.0f, 53.0f, 103.0f};
// The averages follow from kLeagueLine: 147 hits and 53 walks make 200 times on base in 600, and
// 147 + 28 + 2 * 2 + 3 * 17 makes 230 total bases. A changed line needs these changed too.
const float kLeagueAvg = 147.0f / 547.0f;
const float kLeagueObp = 200.0f / 600.0f;
const float kLeagueSlg = 230.0f / 547.0f;
// Strikeouts per at-bat that was not a hit, of that line.
const float kLeagueKPerOut = 103.0f / 400.0f;

// Extra-base shares of a line without extra-base hits.
const float kDefaultDouble = 0.5957447f;
// The three defaults are 28/47, 2/47 and 17/47, the league line's split of its 47 extra-base hits.
const float kDefaultTriple = 0.0425532f;
const float kDefaultHomeRun = 0.3617021f;

// Entries of kLeagueLine divided by 600, so they are per plate appearance. Each must lie strictly
// between 0 and 1, or PB_Log5 returns 0 for it.
const float kLeagueWalks = 0.0883333f;
const float kLeagueStrikeouts = 0.1716667f;
const float kLeagueHits = 0.245f;
const float kLeagueDoubles = 0.0466667f;
const float kLeagueTriples = 0.0033333f;
const float kLeagueHomeRuns = 0.0283333f;

float Draw() { return (float)Random_Uniform(0); }

// A NaN fails the comparison and becomes lo.
float AtLeast(float v, float lo) { return v >= lo ? v : lo; }

// Without a park each factor is a neutral 1.
float Factor(const float* park, int i) { return park != nullptr ? park[i] : 1.0f; }

void Clear(float* out) {
  for (int i = 0; i < PB_RATES; ++i) out[i] = 0.0f;
}

}  // namespace

float PB_RatioOr(float a, float b, float fallback) {
  // Written as a negation so that a NaN denominator takes the fallback along with zero and
  // negative ones. The finite check below catches a bad numerator or an overflow.
  if (!(b > 0.0f)) return fallback;
  float r = a / b;
  return std::isfinite(r) ? r : fallback;
}

float PM_Ratio(float a, float b, float fallback) { return PB_RatioOr(a, b, fallback); }

// Gives the log5 share of singles, doubles, triples and home runs in out[0] to out[3]. The four
// need not add up to 1; PB_PickHitKind scales them before it draws.
void PB_HitKindShares(const float* bat, const float* pit, int hitAndRun, float out[4]) {
  static const float kLeague[4] = {100.0f / 147.0f, 28.0f / 147.0f, 2.0f / 147.0f, 17.0f / 147.0f};
  for (int i = 0; i < 4; ++i) {
    float b, q;
    if (i == 0) {
      b = PB_RatioOr(bat[PB_RATE_H] - bat[PB_RATE_2B] - bat[PB_RATE_3B] - bat[PB_RATE_HR],
                     bat[PB_RATE_H], kLeague[0]);
      q = PB_RatioOr(pit[PB_RATE_H] - pit[PB_RATE_2B] - pit[PB_RATE_3B] - pit[PB_RATE_HR],
                     pit[PB_RATE_H], kLeague[0]);
    } else {
      // Relies on doubles, triples and home runs following hits directly in the rate order.
      b = PB_RatioOr(bat[PB_RATE_H + i], bat[PB_RATE_H], kLeague[i]);
      q = PB_RatioOr(pit[PB_RATE_H + i], pit[PB_RATE_H], kLeague[i]);
    }
    out[i] = PB_Log5(b, q, kLeague[i]);
  }
  // The hit and run trades power for singles: shares of .70, .16, .02 and .12 become 1.40, .08,
  // .01 and .04, which are weights until they are scaled.
  if (hitAndRun) {
    out[3] /= 3.0f;
    out[2] /= 2.0f;
    out[1] /= 2.0f;
    out[0] *= 2.0f;
  }
}

int PB_PickHitKind(float p[4], float u) {
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) {
    // The floor keeps each kind possible and replaces a NaN. It also holds the sum above zero for
    // the division. The caller's array is changed in place.
    if (!(p[i] >= 0.002f)) p[i] = 0.002f;
    sum += p[i];
  }
  for (int i = 0; i < 4; ++i) p[i] /= sum;
  // The bands run from the rarest power down. With shares .68, .19, .01 and .12, u = .11 is a home
  // run, .125 a triple, .30 a double, and .32 or more a single.
  if (u < p[3]) return PR_HOME_RUN;
  if (u < p[3] + p[2]) return PR_TRIPLE;
  if (u < p[3] + p[2] + p[1]) return PR_DOUBLE;
  return PR_SINGLE;
}

// Combines a batter's rate b and a pitcher's rate p in a league whose rate is l. If one of them
// equals l, the result is the other one's rate. With b = .300, p = .200 and l = .245 it gives
// about .248.
float PB_Log5(float b, float p, float l) {
  // Both l and 1 - l are divisors below, so a league rate of 0, 1 or NaN ends here with 0.
  if (!(l > 0.0f && l < 1.0f)) return 0.0f;
  float bp = b * p;
  float den = (1.0f - b - p + bp) / (1.0f - l) + bp / l;
  if (!(den != 0.0f) || !std::isfinite(den)) return 0.0f;
  float r = (bp / l) / den;
  return std::isfinite(r) ? r : 0.0f;
}

// Rebuilds a full line of 600 plate appearances from three averages; the line given serves only
// for the strikeout rate and the split of extra-base hits. Walks solve obp = (hits + walks) / 600
// with hits = avg * (600 - walks). An avg of .250 and obp of .325 give 60 walks, 540 at-bats and
// 135 hits. Entries not set here stay zero.
void PB_RatesPer600(const float* line, float avg, float obp, float slg, float* out) {
  if (out == nullptr) return;
  Clear(out);
  float lineAb = line ? line[PB_RATE_AB] : 0.0f;
  float lineH = line ? line[PB_RATE_H] : 0.0f;
  float lineK = line ? line[PB_RATE_K] : 0.0f;

  // An average of 1 leaves no outs to share walks with: no walks.
  float walks = avg < 1.0f ? (obp - avg) * 600.0f / (1.0f - avg) : 0.0f;
  // An on-base figure below the average, or a NaN, counts as no walks.
  if (!(walks >= 0.0f)) walks = 0.0f;
  if (walks > 600.0f) walks = 600.0f;
  float ab = 600.0f - walks;
  float hits = ab * avg;
  float outs = ab - hits;
  // Strikeouts take the line's share of at-bats that were not hits, applied to the outs worked out
  // here. A line without such at-bats uses the league share.
  float strikeouts = outs * PM_Ratio(lineK, lineAb - lineH, kLeagueKPerOut);

  float d = kDefaultDouble, t = kDefaultTriple, h = kDefaultHomeRun;
  if (line != nullptr) {
    float xbh = line[PB_RATE_2B] + line[PB_RATE_3B] + line[PB_RATE_HR];
    // The floor of .005 leaves a player without a triple on his line a small chance of one. The
    // shares may then exceed 1 in total, which the division by weight evens out.
    if (xbh > 0.0f) {
      d = AtLeast(line[PB_RATE_2B] / xbh, 0.005f);
      t = AtLeast(line[PB_RATE_3B] / xbh, 0.005f);
      h = AtLeast(line[PB_RATE_HR] / xbh, 0.005f);
    }
  }
  // Total bases beyond one per hit. With 540 at-bats, 135 hits and a slugging of .420 there are
  // 91.8 extra bases; a slugging below the average gives none.
  float extra = ab * slg - hits;
  if (!(extra >= 0.0f)) extra = 0.0f;
  // A double brings one extra base, a triple two and a home run three. Dividing by this weight
  // makes the hits add up to extra again: the default shares turn 91.8 into about 31.0 doubles,
  // 2.2 triples and 18.8 home runs.
  float weight = d + 2.0f * t + 3.0f * h;
  out[PB_RATE_AB] = ab;
  out[PB_RATE_H] = hits;
  out[PB_RATE_2B] = d * extra / weight;
  out[PB_RATE_3B] = t * extra / weight;
  out[PB_RATE_HR] = h * extra / weight;
  out[PB_RATE_W] = walks;
  out[PB_RATE_K] = strikeouts;
}

void PB_BatterRates(const PlayerRecord* batter, const PlayerRecord* pitcher, float* out) {
  if (batter == nullptr) {
    PB_RatesPer600(kLeagueLine, kLeagueAvg, kLeagueObp, kLeagueSlg, out);
    return;
  }
  // With no pitcher given, the batter's second set of splits is used.
  int hand = (pitcher != nullptr && pitcher->throws == 0) ? 0 : 1;
  PB_RatesPer600(batter->battingProfile, batter->batVsHand[hand], batter->obpVsHand[hand],
                 batter->slgVsHand[hand], out);
}

void PB_PitcherSlotRates(const PlayerRecord* pitcher, int slot, int hand, float* out) {
  if (pitcher == nullptr) {
    PB_RatesPer600(kLeagueLine, kLeagueAvg, kLeagueObp, kLeagueSlg, out);
    return;
  }
  // A slot out of range falls back to the first pitch.
  if (slot < 0 || slot >= PLAYER_PITCH_SLOTS) slot = 0;
  hand = hand == 0 ? 0 : 1;
  const PitchSlot& s = pitcher->pitchSlots[slot];
  // The averages belong to this one pitch, while the strikeouts and the extra-base split come from
  // the pitcher's whole profile.
  PB_RatesPer600(pitcher->pitchingProfile, s.avgAllowed[hand], s.obpAllowed[hand],
                 s.slgAllowed[hand], out);
}

void PB_PitcherRates(const PlayerRecord* pitcher, int hand, float* out) {
  if (pitcher == nullptr) {
    PB_RatesPer600(kLeagueLine, kLeagueAvg, kLeagueObp, kLeagueSlg, out);
    return;
  }
  hand = hand == 0 ? 0 : 1;
  float avg = 0.0f, obp = 0.0f, slg = 0.0f, shares = 0.0f;
  for (int i = 0; i < PLAYER_PITCH_SLOTS; ++i) {
    const PitchSlot& s = pitcher->pitchSlots[i];
    // A weighted sum that is not divided by the shares, so it is an average only while they add up
    // to 1: shares .6 and .4 with .250 and .300 allowed give .270.
    avg += s.share * s.avgAllowed[hand];
    obp += s.share * s.obpAllowed[hand];
    slg += s.share * s.slgAllowed[hand];
    shares += s.share;
  }
  // A pitcher without a pitch mix has no allowed rates to weigh.
  if (!(shares > 0.0f)) {
    avg = kLeagueAvg;
    obp = kLeagueObp;
    slg = kLeagueSlg;
  }
  PB_RatesPer600(pitcher->pitchingProfile, avg, obp, slg, out);
}

void PB_GameParkFactors(const GameState* game, float* out) {
  if (out == nullptr) return;
  // Neutral values go in first, so a null game still leaves the array usable.
  for (int i = 0; i < PARK_FACTORS; ++i) out[i] = 1.0f;
  if (game == nullptr) return;
  out[PARK_HITS] = game->park.hitsFactor;
  out[PARK_DOUBLES] = game->park.doublesFactor;
  out[PARK_TRIPLES] = game->park.triplesFactor;
  out[PARK_HOME_RUNS] = game->park.homeRunsFactor;
  out[PARK_WALKS] = game->park.walksFactor;
  out[PARK_STRIKEOUTS] = game->park.strikeoutsFactor;
}

void PM_MatchupRates(const PlayerRecord* pitcher, const PlayerRecord* batter, float* bat,
                     float* pit) {
  int hand = PB_HandIndex(batter, pitcher);
  PB_PitcherRates(pitcher, hand, pit);
  PB_BatterRates(batter, pitcher, bat);
}

float PM_PerPa(const float* r, int i, float league) {
  // At-bats plus walks count as the plate appearances; an empty line yields the league rate.
  return PM_Ratio(r[i], r[PB_RATE_AB] + r[PB_RATE_W], league);
}

float PM_GroundChance(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  // The same .56 stands in for a missing player and for the league, so a null on one side gives
  // the other's own rate, and two nulls give .56.
  float b = batter != nullptr ? batter->groundBallRate : 0.56f;
  float p = pitcher != nullptr ? pitcher->pitcherGroundBallRate : 0.56f;
  return PB_Log5(b, p, 0.56f);
}

namespace {

// Everything the odds of a matchup are made from: the batter's profile and
// his rates against the pitcher's hand, the pitcher's profile and pitch mix
// against the batter's side, and the park. The manager weighs the same
// matchups many times a pitch (every reliever against the batters due up),
// and the values change only as the game wears a pitcher down, so the odds
// are kept by what they were made from, never by whose they were.
struct MatchupInputs {
  int32_t batterHand;   // the side of the batter's rates (the pitcher's hand)
  int32_t pitcherHand;  // the side of the pitcher's rates (the batter's)
  float batting[sizeof(PlayerRecord::battingProfile) / sizeof(float)];
  float batterVs[3];    // average, on-base, slugging vs that hand
  float pitching[sizeof(PlayerRecord::pitchingProfile) / sizeof(float)];
  float slots[PLAYER_PITCH_SLOTS][4];  // share, average, on-base, slugging allowed
  // Held after a null park is turned into ones, so no park and a neutral park compare equal.
  float park[PARK_FACTORS];
};

struct MatchupMemo {
  bool valid;
  MatchupInputs in;
  float out[PB_RATES];
};

// One entry per slot. Two pairs that land on the same slot overwrite each other, which costs a new
// calculation but not a wrong answer, as the inputs are compared before use.
enum { kMatchupMemos = 512 };
MatchupMemo s_Matchups[kMatchupMemos];

void GatherMatchup(const PlayerRecord* pitcher, const PlayerRecord* batter, const float* park, MatchupInputs* in) {
  // The records are compared with memcmp, so every byte needs a defined value.
  std::memset(in, 0, sizeof *in);
  // Both hands are reduced to 0 or 1 just as the rate functions do it, so the record holds the
  // splits the calculation will read. Both players must be non-null here.
  in->batterHand = pitcher->throws == 0 ? 0 : 1;
  in->pitcherHand = PB_HandIndex(batter, pitcher) == 0 ? 0 : 1;
  std::memcpy(in->batting, batter->battingProfile, sizeof in->batting);
  in->batterVs[0] = batter->batVsHand[in->batterHand];
  in->batterVs[1] = batter->obpVsHand[in->batterHand];
  in->batterVs[2] = batter->slgVsHand[in->batterHand];
  std::memcpy(in->pitching, pitcher->pitchingProfile, sizeof in->pitching);
  for (int i = 0; i < PLAYER_PITCH_SLOTS; ++i) {
    const PitchSlot& s = pitcher->pitchSlots[i];
    in->slots[i][0] = s.share;
    in->slots[i][1] = s.avgAllowed[in->pitcherHand];
    in->slots[i][2] = s.obpAllowed[in->pitcherHand];
    in->slots[i][3] = s.slgAllowed[in->pitcherHand];
  }
  for (int i = 0; i < PARK_FACTORS; ++i) in->park[i] = Factor(park, i);
}

// By the players' ids: the manager's look-ahead weighs copies of the
// players, at other addresses.
MatchupMemo* MatchupSlot(const PlayerRecord* pitcher, const PlayerRecord* batter) {
  uint32_t h = static_cast<uint32_t>(pitcher->playerId) * 2654435761u ^ static_cast<uint32_t>(batter->playerId);
  // The remainder by 512 keeps just the low nine bits; the shift mixes higher bits of the hash
  // into them.
  return &s_Matchups[(h ^ (h >> 13)) % kMatchupMemos];
}

// Declared ahead because PB_MatchupOdds calls it before its definition below.
void MatchupOdds(const PlayerRecord* pitcher, const PlayerRecord* batter, const float* park, float* out);

}  // namespace

void PB_MatchupOdds(const PlayerRecord* pitcher, const PlayerRecord* batter, const float* park,
                    float* out) {
  if (out == nullptr) return;
  // A missing player has no id or splits to file the odds under, so these go straight to the
  // calculation and are not kept.
  if (pitcher == nullptr || batter == nullptr) {
    MatchupOdds(pitcher, batter, park, out);
    return;
  }
  MatchupInputs in;
  GatherMatchup(pitcher, batter, park, &in);
  MatchupMemo* memo = MatchupSlot(pitcher, batter);
  // A hit needs all inputs equal, not just the ids. Anything new that MatchupOdds reads must also
  // go into MatchupInputs, or old odds would be returned after it changes.
  if (!memo->valid || std::memcmp(&memo->in, &in, sizeof in) != 0) {
    MatchupOdds(pitcher, batter, park, memo->out);
    memo->in = in;
    memo->valid = true;
  }
  std::memcpy(out, memo->out, sizeof memo->out);
}

namespace {

void MatchupOdds(const PlayerRecord* pitcher, const PlayerRecord* batter, const float* park, float* out) {
  float bat[PB_RATES], pit[PB_RATES];
  PM_MatchupRates(pitcher, batter, bat, pit);

  float w = PB_Log5(PM_PerPa(bat, PB_RATE_W, kLeagueWalks), PM_PerPa(pit, PB_RATE_W, kLeagueWalks),
                    kLeagueWalks) * Factor(park, PARK_WALKS);
  // Walks are served first, strikeouts give way to them and hits to both, so the three stay within
  // one plate appearance. With .10 walks, .20 strikeouts and .75 hits, the hits are cut to .70.
  if (w > 1.0f) w = 1.0f;
  float k = PB_Log5(PM_PerPa(bat, PB_RATE_K, kLeagueStrikeouts),
                    PM_PerPa(pit, PB_RATE_K, kLeagueStrikeouts), kLeagueStrikeouts) *
            Factor(park, PARK_STRIKEOUTS);
  if (w + k > 1.0f) k = 1.0f - w;
  float h = PB_Log5(PM_PerPa(bat, PB_RATE_H, kLeagueHits), PM_PerPa(pit, PB_RATE_H, kLeagueHits),
                    kLeagueHits) * Factor(park, PARK_HITS);
  if (h + w + k > 1.0f) h = 1.0f - w - k;
  float d = PB_Log5(PM_PerPa(bat, PB_RATE_2B, kLeagueDoubles),
                    PM_PerPa(pit, PB_RATE_2B, kLeagueDoubles), kLeagueDoubles) *
            Factor(park, PARK_DOUBLES);
  float t = PB_Log5(PM_PerPa(bat, PB_RATE_3B, kLeagueTriples),
                    PM_PerPa(pit, PB_RATE_3B, kLeagueTriples), kLeagueTriples) *
            Factor(park, PARK_TRIPLES);
  float r = PB_Log5(PM_PerPa(bat, PB_RATE_HR, kLeagueHomeRuns),
                    PM_PerPa(pit, PB_RATE_HR, kLeagueHomeRuns), kLeagueHomeRuns) *
            Factor(park, PARK_HOME_RUNS);
  float extra = d + t + r;
  if (extra > 1.0f) {
    d /= extra;
    t /= extra;
    r /= extra;
  }
  Clear(out);
  out[PB_RATE_W] = 600.0f * w;
  out[PB_RATE_K] = 600.0f * k;
  out[PB_RATE_H] = 600.0f * h;
  out[PB_RATE_2B] = 600.0f * d;
  out[PB_RATE_3B] = 600.0f * t;
  out[PB_RATE_HR] = 600.0f * r;
  out[PB_RATE_AB] = 600.0f - out[PB_RATE_W];
  float reach = out[PB_RATE_W] + out[PB_RATE_H];
  // Total bases plus about a quarter of a base per walk. The league line has 200 on base and 230 +
  // .26 * 53 = 243.78 bases, which gives 200 * 243.78 / 600, or about 81.3.
  float advance = 0.26f * out[PB_RATE_W] + out[PB_RATE_H] + out[PB_RATE_2B] +
                  2.0f * out[PB_RATE_3B] + 3.0f * out[PB_RATE_HR];
  out[PB_RATE_RC] = reach * advance / 600.0f;
  out[PB_RATE_RC2] = out[PB_RATE_RC];
}

}  // namespace

// The log5 shares of doubles, triples and home runs among the hits.
static void HitShares(const float* bat, const float* pit, const float* league, float* out) {
  // These are shares per hit, whereas MatchupOdds works per plate appearance; the league array
  // passed in must be per hit as well.
  for (int i = 0; i < 3; ++i) {
    int entry = PB_RATE_2B + i;
    float b = PM_Ratio(bat[entry], bat[PB_RATE_H], league[i]);
    float p = PM_Ratio(pit[entry], pit[PB_RATE_H], league[i]);
    out[i] = PB_Log5(b, p, league[i]);
  }
}

// Draws one whole plate appearance. The number of random draws depends on the path: one for a
// strikeout, two for a walk, hit or ground out, three for the other outs. Reordering them changes
// the random sequence that follows.
int PB_DrawAtBatResult(const PlayerRecord* batter, const PlayerRecord* pitcher, const float* park) {
  float bat[PB_RATES], pit[PB_RATES];
  PM_MatchupRates(pitcher, batter, bat, pit);

  struct {
    float walk, strikeout, hit;
  } c;
  c.walk = PB_Log5(PM_PerPa(bat, PB_RATE_W, kLeagueWalks), PM_PerPa(pit, PB_RATE_W, kLeagueWalks),
                   kLeagueWalks) * Factor(park, PARK_WALKS);
  if (c.walk > 1.0f) c.walk = 1.0f;
  c.strikeout = PB_Log5(PM_PerPa(bat, PB_RATE_K, kLeagueStrikeouts),
                        PM_PerPa(pit, PB_RATE_K, kLeagueStrikeouts), kLeagueStrikeouts) *
                Factor(park, PARK_STRIKEOUTS);
  // The same priority as in MatchupOdds: walks, then strikeouts, then hits, each limited to what
  // is left.
  if (c.strikeout > 1.0f - c.walk) c.strikeout = 1.0f - c.walk;
  c.hit = PB_Log5(PM_PerPa(bat, PB_RATE_H, kLeagueHits), PM_PerPa(pit, PB_RATE_H, kLeagueHits),
                  kLeagueHits) * Factor(park, PARK_HITS);
  if (c.hit > 1.0f - c.walk - c.strikeout) c.hit = 1.0f - c.walk - c.strikeout;

  const float league[3] = {28.0f / 147.0f, 2.0f / 147.0f, 17.0f / 147.0f};
  float share[3];
  HitShares(bat, pit, league, share);
  float d = share[0] * Factor(park, PARK_DOUBLES);
  float t = share[1] * Factor(park, PARK_TRIPLES);
  float r = share[2] * Factor(park, PARK_HOME_RUNS);
  float extra = d + t + r;
  // Scaling to a total of 1 leaves no room for singles; below that, singles are the remainder.
  if (extra > 1.0f) {
    d /= extra;
    t /= extra;
    r /= extra;
  }

  float u = Draw();
  // One in ten of the walk band becomes a hit batter, so the walk rate covers both.
  if (u < c.walk) return Draw() < 0.1f ? PR_HIT_BY_PITCH : PR_BALL;
  // The bands lie end to end. With walks .09, hits .25 and strikeouts .17, u = .05 is a walk, .20
  // a hit, .40 a strikeout, and .51 or more an out on a ball in play.
  if (u < c.walk + c.hit) {
    float v = Draw();
    if (v < r) return PR_HOME_RUN;
    if (v < r + t) return PR_TRIPLE;
    if (v < r + t + d) return PR_DOUBLE;
    return PR_SINGLE;
  }
  // PR_NONE is this function's answer for a strikeout.
  if (u < c.walk + c.hit + c.strikeout) return PR_NONE;
  if (Draw() < PM_GroundChance(batter, pitcher)) return PR_GROUND_OUT;
  // Of the outs not on the ground, 15 in 100 are PR_AIR_OUT and the rest PR_FLY_OUT.
  return Draw() < 0.15f ? PR_AIR_OUT : PR_FLY_OUT;
}
