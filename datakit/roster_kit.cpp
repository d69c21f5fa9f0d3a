#include "datakit/roster_kit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/capi.h"
#include "core/list.h"
#include "core/random.h"
#include "datakit/kit_files.h"
#include "datakit/names_kit.h"
#include "datakit/schedule_kit.h"
#include "league/gm_values.h"
#include "league/player_tree.h"
#include "league/stats.h"

namespace {
// Pitchers' holds, low: the manager's steal odds take a runner's chance
// from the runner, the catcher's arm and the pitcher's hold, but on the
// field the hold only moves the pick-off throws, so low holds with strong
// catchers' arms (9-10) send the slower runners too and get a share of
// them thrown out (about one steal in four). The hold's mean sets how
// often they go: 1.2 gave 0.87 steals a team game, 2.5 gives 0.72-0.77.
constexpr double kHoldMean = 2.5;
constexpr double kHoldSpread = 1.0;
// The spread of the position players' speeds about their position's mean.
// The manager sends the fast tail most and it is seldom thrown out; a
// narrower spread (1.15 against 1.3) sends more of the middle and gets
// more of them caught for the same steals.
constexpr double kSpeedSpread = 1.15;
// A starting pitcher's stamina lies between these (the record's range
// ends at 8), the better ones higher: from 5.0 the manager's pulls left
// the starters 5.73-5.81 innings a start.
constexpr double kStarterStamina = 6.0;
constexpr double kMostStamina = 8.0;
constexpr double kLeagueWalks = 0.1015;
constexpr double kPlannedWalkShare = 0.935;
// The at-bat plan makes one walk it draws in ten a hit batter.
constexpr double kPlanHitBattersPerWalk = 0.1;
// Of the hit batters the plan draws, the share that are pitched: the rest
// go with the plans that end first (a foul caught, the third out on the
// bases, a pinch hitter, a pitch-out).
constexpr double kPlannedHitBatterKept = 0.98;
// The at-bat plan takes its matchup walks by log5 against its own league
// line of walks: a batter facing pitchers above that line walks more often
// than his profile says, by their ratio, and is hit more often. The
// pitchers walk less than the batters so that the batters' walks are
// played within about 2% of their profiles while the league walks as
// late-90s leagues did.
constexpr double kPlanLeagueWalks = 0.0883333;
constexpr double kPitcherWalks = 0.0907;
// The plan draws a triple's share of the hits the same way, against its
// own line of 2 triples in 147 hits: the pitchers allow triples at that
// line, so that the batters' triples are played as their profiles hold
// them while the league hits the late-90s 0.18 a team game.
constexpr double kLeagueHits = 0.2460;
constexpr double kPitcherTriples = kLeagueHits * 2.0 / 147.0;
constexpr double kHitBattersPerWalk =
    kPlanHitBattersPerWalk * kPlannedWalkShare * kPlannedHitBatterKept * (kPitcherWalks / kPlanLeagueWalks);
}  // namespace

const double kRosterKitPlannedWalkShare = kPlannedWalkShare;
const double kRosterKitPitcherWalks = kPitcherWalks;
const double kRosterKitPitcherTriples = kPitcherTriples;
const double kRosterKitHitBattersPerWalk = kHitBattersPerWalk;

const double kRosterKitLeagueRates[KIT_RATE_COUNT] = {
    kLeagueWalks, 0.1660, kLeagueHits, 0.0478, 0.0046, 0.0288,  // the at-bat model's
    kLeagueWalks * kHitBattersPerWalk,                      // hit batters among the walks
    0.00092,                                                // sacrifice hits (***)
    0.0072,                                                 // sacrifice flies (*)
    0.0188,                                                 // stolen bases (**)
    0.0063,                                                 // caught stealing (**)
};
// The league is a late-90s major league in the upper half of its ranges:
// about 3.5 walks, 6.5 strikeouts, 9.3 hits, 1.84 doubles, 0.18 triples
// and 1.1 home runs a team game (BA .269, OBP .340, SLG .430). The runs
// the game's rules make of that league stay below the late-90s 4.8-5.1 a
// team game (4.66-4.77 over seasons): the sacrifices are far fewer than
// real baseball's and a runner takes fewer extra bases. The at-bat plan
// matches a batter and a pitcher by log5 against its own league line, so
// a rate set above that line (walks, doubles) or below it (strikeouts) is
// played a little further from it than the profiles say: the walks about
// 3-4.5% more, the strikeouts 1-3% fewer.
// (*) The game scores some of the caught flies with a runner on third and
// fewer than two outs; how often that runner is there follows the
// offence, which gives 0.0070-0.0072 a plate appearance over a season.
// (**) The manager's steal odds, played with the kit's runner speeds,
// catchers' arms (9-10) and pitchers' holds (about 2.5), give
// 0.019-0.020 steals and 0.0059-0.0064 times caught a plate appearance
// over a season: 0.72-0.77 steals and 0.23-0.25 times caught a team game.
// The manager goes only when his odds beat the break-even point, so about
// one steal in four is caught, fewer than the late-90s one in three.
// (***) The manager's sacrifice calls give 0.00076-0.00102 a plate
// appearance over a season and 0.00090-0.00118 over runs of 1,200
// exhibitions, which hold only about 85 of them; the comparison allows
// such a rare count three spreads of its own. Almost all of them are the
// pitchers' (the win-expectancy test passes for the other batters only
// late in close games), and the fielders throw out the lead runner on
// many bunts.
// The batters' and pitchers' ground-ball rates centre on 0.51, below the
// at-bat plan's own line of 0.56, so that its log5 puts about 46% of the
// outs in play on the ground: at 0.56 the infield turned 1.15-1.2 double
// plays a team game and too few flies scored a runner from third.
const double kRosterKitLeagueGroundBall = 0.51;
const double kRosterKitErrorsPerMiss = 0.93;
const double kRosterKitLeftPitcherShare = 0.28;
const double kRosterKitLeftBatterShare[2] = {0.30, 0.38};

double RosterKit_PitcherRate(int rate) {
  if (rate == KIT_RATE_WALK) return kRosterKitPitcherWalks;
  if (rate == KIT_RATE_TRIPLE) return kRosterKitPitcherTriples;
  if (rate == KIT_RATE_HIT_BY_PITCH) return kRosterKitPitcherWalks * kRosterKitHitBattersPerWalk;
  return rate >= 0 && rate < KIT_RATE_COUNT ? kRosterKitLeagueRates[rate] : 0.0;
}

double RosterKit_FieldingRating(double fieldingPercentage) {
  double miss = (1.0 - fieldingPercentage) / kRosterKitErrorsPerMiss;
  double root = miss < 0.0 ? 1.0 : (miss > 1.0 ? 0.0 : 1.0 - miss);
  return root * root;
}

double RosterKit_FieldingPercentage(double rating) {
  double r = rating > 0.0 ? (rating < 1.0 ? rating : 1.0) : 0.0;  // also a NaN rating
  return 1.0 - kRosterKitErrorsPerMiss * (1.0 - sqrt(r));
}

namespace {

enum {
  RATE_WALK = KIT_RATE_WALK, RATE_STRIKEOUT = KIT_RATE_STRIKEOUT, RATE_HIT = KIT_RATE_HIT,
  RATE_DOUBLE = KIT_RATE_DOUBLE, RATE_TRIPLE = KIT_RATE_TRIPLE, RATE_HOME_RUN = KIT_RATE_HOME_RUN,
  RATE_COUNT = KIT_MODEL_RATES
};

enum { KIT_SEASON_GAMES = 162, KIT_ROTATION = 5 };

struct KitSet {
  const char* folder;
  int year;
  int32_t seed;
};

const KitSet kSets[2] = {
    {"Stats/Rom/Demo", 1999, 19990417},
    {"Stats/Rom/Default1998", 1998, 19980331},
};

// The organisation of every club, slot by slot.
struct KitPlan {
  int8_t position;
  int8_t role;
  int8_t level;
};

// What the kit knows of a player while it builds him; the record is the
// season's.
struct KitDraft {
  PlayerRecord* p;
  int club;
  int league;
  double quality;  // batting quality of a position player, pitching quality of a pitcher
  double defence;  // 0..1 within the position's range of fielding values
  double batPa;    // plate appearances behind the batting profile
  double pitBf;    // batters faced behind the pitching profile
  double batRate[RATE_COUNT];
  double pitRate[RATE_COUNT];
  double stealRate;    // stolen bases per plate appearance
  double caughtShare;  // caught stealing per stolen base
  double fieldPct;     // fielding percentage behind the fielding line
  double groundTrend;  // a pitcher's sinker-ball tendency, standard units
  double platoon;      // size of the hand splits, 1 average
  BattingTotals batLine;
  PitchingTotals pitLine;
  FieldingTotals fieldLine;
  int fieldPosition;  // 0 no fielding line
};

// ---------------------------------------------------------------- draws

double RosterKit_Uniform() { return Random_Uniform(RANDOM_GAME); }

double RosterKit_Gaussian() { return Random_Gaussian(RANDOM_GAME); }

double RosterKit_Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

double RosterKit_Between(double lo, double hi) { return lo + (hi - lo) * RosterKit_Uniform(); }

float RosterKit_Round(double v) { return (float)floor(v + 0.5); }

// ---------------------------------------------------------------- plans

void RosterKit_ClubPlan(KitPlan plan[ROSTER_KIT_CLUB_PLAYERS]) {
  int k = 0;
  for (int pos = POS_C; pos <= POS_DH; ++pos) plan[k++] = {(int8_t)pos, ROLE_STARTER, 0};
  const int8_t bench[4] = {POS_C, POS_SS, POS_CF, POS_1B};
  for (int8_t pos : bench) plan[k++] = {pos, ROLE_BENCH, 0};
  for (int i = 0; i < 5; ++i) plan[k++] = {POS_P, ROLE_STARTER, 0};
  for (int i = 0; i < 6; ++i) plan[k++] = {POS_P, ROLE_RELIEVER, 0};
  plan[k++] = {POS_P, ROLE_CLOSER, 0};
  for (int8_t level = 1; level <= 3; ++level) {
    for (int pos = POS_C; pos <= POS_DH; ++pos) plan[k++] = {(int8_t)pos, ROLE_STARTER, level};
    for (int i = 0; i < 5; ++i) plan[k++] = {POS_P, ROLE_STARTER, level};
    plan[k++] = {POS_P, ROLE_RELIEVER, level};
  }
}

// Per position code (index 0..10): the bat of the position (added to the
// quality), the base run speed, the range (low, high), the fielding
// percentage (low, high) and the arm (low, high). The fielding percentages
// of the infield's left side start where the rating that gives them back
// still lets the manager play the fielder there (0.9). The catchers' arms
// centre near the one the manager's steal odds take as neutral (5): a
// league of strong arms would scare its runners off the steals their
// profiles give them.
struct KitPositionTraits {
  double bat;
  double speed;
  double rangeLow, rangeHigh;
  double fieldLow, fieldHigh;
  double armLow, armHigh;
};

const KitPositionTraits kTraits[11] = {
    {0, 5, 2, 4, 0.973, 0.988, 2, 6},  // none
    {0, 2, 2, 5, 0.948, 0.988, 8, 10},  // P
    {-0.45, 2.8, 2.0, 4.5, 0.983, 0.993, 9.0, 10.0},  // C
    {0.35, 3.5, 2.5, 4.5, 0.983, 0.993, 2, 6},  // 1B
    {-0.2, 6.0, 5.0, 8.5, 0.973, 0.988, 4, 8},  // 2B
    {0.1, 4.5, 4.0, 7.5, 0.963, 0.978, 6, 9.5},  // 3B
    {-0.35, 6.5, 5.5, 9.0, 0.963, 0.980, 6, 9.5},  // SS
    {0.2, 5.2, 4.0, 7.0, 0.973, 0.988, 3, 7},  // LF
    {-0.05, 7.0, 5.5, 9.0, 0.978, 0.993, 5, 8.5},  // CF
    {0.2, 5.0, 4.0, 7.0, 0.973, 0.988, 6, 9.5},  // RF
    {0.45, 3.2, 2.0, 4.0, 0.973, 0.988, 2, 6},  // DH
};

// Familiarity with positions 1..9 by main position (index 0..10): 1.0 at
// the main position, partial where the skills carry over, 0 elsewhere.
const float kFamiliarity[11][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          {1, 0, 0, 0, 0, 0, 0, 0, 0},          {0, 1, 0.3f, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0.3f, 0, 0.4f, 0, 0.3f}, {0, 0, 0.4f, 1, 0.5f, 0.7f, 0, 0, 0}, {0, 0, 0.6f, 0.4f, 1, 0.4f, 0, 0, 0},
    {0, 0, 0.3f, 0.8f, 0.7f, 1, 0, 0, 0}, {0, 0, 0.3f, 0, 0, 0, 1, 0.5f, 0.8f}, {0, 0, 0, 0, 0, 0, 0.9f, 1, 0.9f},
    {0, 0, 0.3f, 0, 0, 0, 0.8f, 0.6f, 1}, {0, 0, 0.7f, 0, 0, 0, 0.5f, 0, 0.4f},
};

// Fielding chances per full game at a position: putouts, assists, double
// plays (pitchers: per inning).
const double kChances[11][3] = {
    {0, 0, 0},       {0.08, 0.18, 0.015}, {6.8, 0.55, 0.08}, {8.6, 0.65, 0.85}, {2.1, 2.9, 0.62}, {0.75, 1.9, 0.18},
    {1.7, 2.9, 0.6}, {1.9, 0.05, 0.01},   {2.6, 0.06, 0.01}, {2.0, 0.08, 0.02}, {0, 0, 0},
};

// Probability of each pitch type code 0..9 in a pitcher's mix.
const double kPitchTypeChance[10] = {0, 0.949, 0.703, 0.666, 0.78, 0.005, 0.125, 0.236, 0.098, 0.007};

// ---------------------------------------------------------------- identity and body

struct KitNames {
  uint8_t* used;  // given x family pairs taken
  int given;
  int family;
};

void RosterKit_DrawName(PlayerRecord* p, KitNames* names) {
  int g = 0, f = 0;
  for (int tries = 0; tries < 64; ++tries) {
    g = (int)(RosterKit_Uniform() * names->given) % names->given;
    f = (int)(RosterKit_Uniform() * names->family) % names->family;
    if (!names->used[g * names->family + f]) break;
  }
  names->used[g * names->family + f] = 1;
  strncpy(p->firstName, NamesKit_GivenName(g), sizeof(p->firstName) - 1);
  strncpy(p->lastName, NamesKit_FamilyName(f), sizeof(p->lastName) - 1);
}

int RosterKit_DrawAge(int level) {
  double age;
  switch (level) {
    case 0:
      age = 29.0 + 3.5 * RosterKit_Gaussian();
      break;
    case 1:
      age = 25.0 + 2.5 * RosterKit_Gaussian();
      break;
    case 2:
      age = 23.5 + 2.0 * RosterKit_Gaussian();
      break;
    default:
      age = 22.0 + 1.2 * RosterKit_Gaussian();
      break;
  }
  return (int)RosterKit_Clamp(floor(age + 0.5), 21, 38);
}

void RosterKit_DrawBody(PlayerRecord* p, int uniformTaken[100]) {
  double n = RosterKit_Gaussian();
  double tall = p->position == POS_P ? 1.0 : 0.0;
  p->heightInches = (int8_t)RosterKit_Clamp(floor(73.4 + tall + 2.2 * n), 66, 82);
  p->weightPounds = (int16_t)RosterKit_Clamp(floor(198.4 + 19.3 * (n + 2.0 * (RosterKit_Uniform() - 0.5))), 150, 280);
  double u = RosterKit_Uniform();
  p->complexion = u < 0.6 ? 1 : (u < 0.8 ? 2 : 3);
  p->facialHair = RosterKit_Uniform() < 0.3 ? 1 : 0;
  u = RosterKit_Uniform();
  p->battingStance = u < 0.1 ? 1 : (u < 0.19 ? 2 : 0);
  u = RosterKit_Uniform();
  p->battingRitual = u < 0.5 ? 0 : (u < 0.75 ? 1 : 2);
  p->appearance = (uint8_t)(RosterKit_Uniform() * 2.99999);
  u = RosterKit_Uniform();
  p->delivery = p->position != POS_P ? 1 : (u < 0.22 ? 0 : (u < 0.96 ? 1 : (u < 0.99 ? 2 : 3)));
  int number = 0;
  for (int tries = 0; tries < 200 && number == 0; ++tries) {
    int candidate = 1 + (int)(RosterKit_Uniform() * 98.99999);
    if (!uniformTaken[candidate]) number = candidate;
  }
  for (int candidate = 1; number == 0 && candidate <= 99; ++candidate) {
    if (!uniformTaken[candidate]) number = candidate;
  }
  uniformTaken[number] = 1;
  p->uniformNumber = (uint8_t)number;
}

// The share of left-handed throwers at a position; catchers and the middle
// and left side of the infield all throw right.
double RosterKit_LeftThrowShare(int position) {
  if (position == POS_P) return 0.28;
  if (position == POS_1B) return 0.30;
  if (position >= POS_LF && position <= POS_RF) return 0.23;
  if (position == POS_DH) return 0.25;
  return 0.0;
}

void RosterKit_DrawHands(PlayerRecord* p) {
  double leftThrow = RosterKit_LeftThrowShare(p->position);
  p->throws = RosterKit_Uniform() < leftThrow ? 0 : 1;
  double u = RosterKit_Uniform();
  if (p->position == POS_P) {
    p->bats = p->throws == 1 ? (u < 0.91 ? 1 : (u < 0.98 ? 0 : 2)) : (u < 0.72 ? 0 : (u < 0.96 ? 1 : 2));
  } else if (p->throws == 1) {
    p->bats = u < 0.66 ? 1 : (u < 0.90 ? 0 : 2);
  } else {
    p->bats = u < 0.85 ? 0 : (u < 0.92 ? 1 : 2);
  }
}

// The nine hidden rating adjustments, trunc(20 n): a pitcher's arm, hit
// prevention, control and stamina; a position player's first six.
void RosterKit_DrawAdjustments(PlayerRecord* p) {
  for (int i = 0; i < 9; ++i) {
    bool pitcherRating = i == 2 || i >= 6;
    bool batterRating = i <= 5;
    bool drawn = p->position == POS_P ? pitcherRating : batterRating;
    p->ratingAdjust[i] = drawn ? (int8_t)RosterKit_Clamp(trunc(20.0 * RosterKit_Gaussian()), -100, 100) : 0;
  }
}

// ---------------------------------------------------------------- statistical models

// A single fastball thrown at the given rates: the mix of a position player.
void RosterKit_SetFastballOnly(PlayerRecord* p) {
  memset(p->pitchSlots, 0, sizeof(p->pitchSlots));
  p->pitchTypeCount = 1;
  p->pitchSlots[0].pitchType = 1;
  p->pitchSlots[0].share = 1.0f;
}

// Passes over the pitch types until one gives two to six pitches; the
// shares lean toward the commoner pitches.
void RosterKit_DrawPitchMix(PlayerRecord* p) {
  memset(p->pitchSlots, 0, sizeof(p->pitchSlots));
  for (int pass = 0; pass < 100; ++pass) {
    int count = 0;
    double total = 0.0;
    uint8_t codes[PLAYER_PITCH_SLOTS];
    double shares[PLAYER_PITCH_SLOTS];
    bool over = false;
    for (int code = 0; code <= 9 && !over; ++code) {
      if (RosterKit_Uniform() >= kPitchTypeChance[code]) continue;
      if (count == PLAYER_PITCH_SLOTS) {
        over = true;
        break;
      }
      codes[count] = (uint8_t)code;
      shares[count] = kPitchTypeChance[code] * 0.6666667 + RosterKit_Uniform();
      total += shares[count];
      count++;
    }
    if (over || count < 2) continue;
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
      p->pitchSlots[i].pitchType = codes[i];
      p->pitchSlots[i].share = (float)(shares[i] / total);
      sum += p->pitchSlots[i].share;
    }
    p->pitchSlots[count - 1].share += 1.0f - sum;  // the float rounding goes to the last pitch
    p->pitchTypeCount = (int8_t)count;
    return;
  }
  // Never reached with the chances above; a plain fastball and change-up.
  p->pitchTypeCount = 2;
  p->pitchSlots[0] = {1, {0, 0, 0}, 0.6f, {0, 0}, {0, 0}, {0, 0}};
  p->pitchSlots[1] = {4, {0, 0, 0}, 0.4f, {0, 0}, {0, 0}, {0, 0}};
}

void RosterKit_DrawBatter(KitDraft* d) {
  PlayerRecord* p = d->p;
  const KitPositionTraits* tr = &kTraits[p->position];
  const double* league = kRosterKitLeagueRates;
  double t = d->quality + tr->bat;
  double speed = RosterKit_Clamp(tr->speed + kSpeedSpread * RosterKit_Gaussian(), 1.0, 10.0);
  double power = 0.5 * t + 0.6 * RosterKit_Gaussian();
  d->batRate[RATE_HIT] = league[RATE_HIT] * exp(0.06 * (0.7 * t + 0.7 * RosterKit_Gaussian()));
  d->batRate[RATE_WALK] = league[RATE_WALK] * exp(0.25 * (0.5 * t + 0.85 * RosterKit_Gaussian()));
  d->batRate[RATE_HOME_RUN] = league[RATE_HOME_RUN] * exp(0.35 * power);
  d->batRate[RATE_DOUBLE] = league[RATE_DOUBLE] * exp(0.12 * (0.5 * power + 0.8 * RosterKit_Gaussian()));
  d->batRate[RATE_TRIPLE] = league[RATE_TRIPLE] * exp(0.35 * (speed - 5.0) + 0.3 * RosterKit_Gaussian());
  d->batRate[RATE_STRIKEOUT] =
      league[RATE_STRIKEOUT] * exp(0.22 * (0.45 * power + 0.85 * RosterKit_Gaussian()) - 0.06 * t);
  d->stealRate = 0.015 * exp(0.4 * (speed - 5.0));
  d->caughtShare = RosterKit_Clamp(0.5 - 0.07 * (speed - 5.0), 0.2, 0.8);
  d->platoon = RosterKit_Clamp(1.0 + 0.2 * RosterKit_Gaussian(), 0.5, 1.5);
  p->runSpeed = (float)speed;

  // Playing time.
  if (p->level == 0 && p->role == ROLE_STARTER) {
    if (p->position == POS_DH && d->league == 0) {
      d->batPa = RosterKit_Between(260, 340);  // no DH in league 0
    } else {
      d->batPa = RosterKit_Clamp(600.0 + 25.0 * d->quality + 20.0 * RosterKit_Gaussian(), 550, 650);
    }
  } else if (p->level == 0) {
    d->batPa = p->position == POS_C ? RosterKit_Between(180, 260) : RosterKit_Between(150, 320);
  } else {
    d->batPa = RosterKit_Between(420, 560);
  }

  // Fielding: the range of the main kind of position, the other kind lower.
  d->defence = RosterKit_Clamp(0.5 + 0.22 * RosterKit_Gaussian(), 0.0, 1.0);
  double range = tr->rangeLow + (tr->rangeHigh - tr->rangeLow) * d->defence;
  double other = (0.65 + 0.2 * RosterKit_Uniform()) * range;
  bool outfielder = p->position >= POS_LF && p->position <= POS_RF;
  p->outfieldRange = (float)(outfielder ? range : other);
  p->infieldRange = (float)(outfielder ? other : range);
  d->fieldPct = tr->fieldLow + (tr->fieldHigh - tr->fieldLow) * RosterKit_Clamp(0.6 * d->defence + 0.4 * RosterKit_Uniform(), 0, 1);
  p->fieldingSkill = (float)RosterKit_FieldingRating(d->fieldPct);
  p->armStrength = (float)RosterKit_Between(tr->armLow, tr->armHigh);
  for (int i = 0; i < 9; ++i) p->positionSkill[i] = kFamiliarity[p->position][i];
  if (p->role == ROLE_BENCH && p->position == POS_SS) {
    // The utility infielder knows the whole infield.
    p->positionSkill[POS_2B - 1] = 0.9f;
    p->positionSkill[POS_3B - 1] = 0.8f;
    p->positionSkill[POS_1B - 1] = 0.5f;
  }

  // A position player's pitching: league rates, one fastball.
  for (int r = 0; r < RATE_COUNT; ++r) d->pitRate[r] = league[r];
  d->pitBf = 100.0;
  d->groundTrend = 0.0;
  p->stamina = (float)(1.0 + 2.0 * RosterKit_Uniform());
  p->holdRunners = (float)(1.0 + 3.0 * RosterKit_Uniform());
  RosterKit_SetFastballOnly(p);
}

void RosterKit_DrawPitcher(KitDraft* d) {
  PlayerRecord* p = d->p;
  const double* league = kRosterKitLeagueRates;
  double q = d->quality;
  d->groundTrend = RosterKit_Gaussian();
  d->pitRate[RATE_HIT] = league[RATE_HIT] * exp(-0.07 * (0.7 * q + 0.7 * RosterKit_Gaussian()));
  d->pitRate[RATE_WALK] = kRosterKitPitcherWalks * exp(-0.25 * (0.5 * q + 0.85 * RosterKit_Gaussian()));
  d->pitRate[RATE_STRIKEOUT] = league[RATE_STRIKEOUT] * exp(0.25 * (0.6 * q + 0.8 * RosterKit_Gaussian()));
  d->pitRate[RATE_HOME_RUN] =
      league[RATE_HOME_RUN] * exp(-0.22 * (0.5 * q + 0.5 * RosterKit_Gaussian()) - 0.2 * d->groundTrend);
  d->pitRate[RATE_DOUBLE] = league[RATE_DOUBLE] * exp(-0.08 * (0.5 * q + 0.8 * RosterKit_Gaussian()));
  d->pitRate[RATE_TRIPLE] = kRosterKitPitcherTriples * exp(0.3 * RosterKit_Gaussian());
  d->platoon = RosterKit_Clamp(1.0 + 0.2 * RosterKit_Gaussian(), 0.5, 1.5);

  // Innings drawn here; the batters faced follow at his own out rate.
  double innings;
  if (p->level == 0) {
    if (p->role == ROLE_STARTER) {
      innings = RosterKit_Clamp(200.0 + 8.0 * q + 5.0 * RosterKit_Gaussian(), 190, 210);
    } else if (p->role == ROLE_CLOSER) {
      innings = RosterKit_Between(62, 74);
    } else {
      innings = RosterKit_Between(53, 76);
    }
  } else {
    innings = p->role == ROLE_STARTER ? RosterKit_Between(120, 170) : RosterKit_Between(45, 80);
  }
  d->pitBf = 3.0 * innings / (1.0 - d->pitRate[RATE_HIT] - d->pitRate[RATE_WALK]);

  if (p->role == ROLE_STARTER) {
    p->stamina = (float)(kStarterStamina + (kMostStamina - kStarterStamina) *
                                              RosterKit_Clamp(0.5 + 0.15 * q + 0.2 * RosterKit_Gaussian(), 0, 1));
  } else if (p->role == ROLE_CLOSER) {
    p->stamina = (float)RosterKit_Between(1.5, 3.0);
  } else {
    p->stamina = (float)RosterKit_Between(1.0, 4.0);
  }
  p->holdRunners = (float)RosterKit_Clamp(kHoldMean + kHoldSpread * RosterKit_Gaussian(), 1.0, 9.5);
  RosterKit_DrawPitchMix(p);

  // A pitcher's bat: weak, a few dozen at-bats.
  d->batRate[RATE_HIT] = 0.5 * league[RATE_HIT] * exp(0.15 * RosterKit_Clamp(RosterKit_Gaussian(), -2, 2));
  d->batRate[RATE_WALK] = 0.4 * league[RATE_WALK];
  d->batRate[RATE_STRIKEOUT] = 2.2 * league[RATE_STRIKEOUT];
  d->batRate[RATE_DOUBLE] = 0.4 * league[RATE_DOUBLE];
  d->batRate[RATE_TRIPLE] = 0.3 * league[RATE_TRIPLE];
  d->batRate[RATE_HOME_RUN] = 0.2 * league[RATE_HOME_RUN];
  d->batPa = RosterKit_Between(60, 90) / (1.0 - d->batRate[RATE_WALK]);
  d->stealRate = 0.0;
  d->caughtShare = 0.0;
  p->runSpeed = (float)(1.0 + 3.0 * RosterKit_Uniform());

  d->defence = RosterKit_Uniform();
  p->infieldRange = (float)(2.0 + 3.0 * d->defence);
  p->outfieldRange = (float)(2.0 + 2.0 * RosterKit_Uniform());
  d->fieldPct = RosterKit_Between(0.948, 0.988);
  p->fieldingSkill = (float)RosterKit_FieldingRating(d->fieldPct);
  p->armStrength = (float)RosterKit_Between(8.0, 10.0);
  for (int i = 0; i < 9; ++i) p->positionSkill[i] = 0.0f;
  p->positionSkill[0] = 1.0f;
}

double RosterKit_QualityBias(const KitPlan& plan) {
  if (plan.level > 0) return -0.5 - 0.3 * (plan.level - 1);
  if (plan.position == POS_P) {
    if (plan.role == ROLE_CLOSER) return 0.6;
    return plan.role == ROLE_STARTER ? 0.3 : -0.15;
  }
  return plan.role == ROLE_STARTER ? 0.35 : -0.45;
}

void RosterKit_DrawPlayer(KitDraft* d, const KitPlan& plan, int club, int id, double strength, int uniformTaken[100],
                          KitNames* names) {
  PlayerRecord* p = d->p;
  d->club = club;
  d->league = ScheduleKit_ClubLeague(club);
  p->playerId = (int16_t)id;
  p->teamIndex = (int8_t)club;
  p->level = plan.level;
  p->role = (uint8_t)plan.role;
  p->position = plan.position;
  p->nameSample1 = 255;
  p->nameSample2 = 255;
  p->slotValueDay = -32768;
  for (auto& v : p->slotValues) v = -1000;
  RosterKit_DrawName(p, names);
  p->age = (int8_t)RosterKit_DrawAge(plan.level);
  RosterKit_DrawBody(p, uniformTaken);
  RosterKit_DrawHands(p);
  RosterKit_DrawAdjustments(p);
  d->quality = RosterKit_QualityBias(plan) + strength + 0.75 * RosterKit_Gaussian();
  if (p->position == POS_P) {
    RosterKit_DrawPitcher(d);
  } else {
    RosterKit_DrawBatter(d);
  }
}

// Scales the rates of one league's hitters (or pitchers) so that the
// plate-appearance (batters-faced) weighted means of its major leaguers are
// the league rates (the pitchers' own walks and triples,
// RosterKit_PitcherRate); minor leaguers move with the same factors.
void RosterKit_Recentre(KitDraft* drafts, int count, int league, int pitchers) {
  double sum[RATE_COUNT] = {};
  double weight = 0.0;
  for (int i = 0; i < count; ++i) {
    const KitDraft* d = &drafts[i];
    if (d->league != league || d->p->level != 0 || (d->p->position == POS_P) != (pitchers != 0)) continue;
    double w = pitchers ? d->pitBf : d->batPa;
    const double* rate = pitchers ? d->pitRate : d->batRate;
    for (int r = 0; r < RATE_COUNT; ++r) sum[r] += rate[r] * w;
    weight += w;
  }
  if (weight <= 0.0) return;
  double factor[RATE_COUNT];
  for (int r = 0; r < RATE_COUNT; ++r) {
    double want = pitchers ? RosterKit_PitcherRate(r) : kRosterKitLeagueRates[r];
    factor[r] = sum[r] > 0.0 ? want * weight / sum[r] : 1.0;
  }
  for (int i = 0; i < count; ++i) {
    KitDraft* d = &drafts[i];
    if (d->league != league || (d->p->position == POS_P) != (pitchers != 0)) continue;
    double* rate = pitchers ? d->pitRate : d->batRate;
    for (int r = 0; r < RATE_COUNT; ++r) rate[r] *= factor[r];
  }
}

// The league's sacrifices (hits and flies) per plate appearance.
double RosterKit_SacrificeRate() {
  return kRosterKitLeagueRates[KIT_RATE_SACRIFICE_HIT] + kRosterKitLeagueRates[KIT_RATE_SACRIFICE_FLY];
}

// A profile in BattingTotals layout from per-appearance rates. The model's
// walks take in the hit batters (the share the at-bat plan gives); the
// at-bats leave out the walks, the hit batters and the league's
// sacrifices; runs and runs batted in follow from the other counts.
void RosterKit_FillProfile(float profile[BATTING_TOTALS], const double rate[RATE_COUNT], double pa, double steals,
                           double caught) {
  for (int i = 0; i < BATTING_TOTALS; ++i) profile[i] = 0.0f;
  double walks = rate[RATE_WALK] * pa;
  double hitBatters = walks * kRosterKitHitBattersPerWalk;
  double hits = rate[RATE_HIT] * pa, doubles = rate[RATE_DOUBLE] * pa, triples = rate[RATE_TRIPLE] * pa;
  double homeRuns = rate[RATE_HOME_RUN] * pa;
  profile[BAT_AB] = (float)(pa - walks - RosterKit_SacrificeRate() * pa);
  profile[BAT_H] = (float)hits;
  profile[BAT_2B] = (float)doubles;
  profile[BAT_3B] = (float)triples;
  profile[BAT_HR] = (float)homeRuns;
  profile[BAT_BB] = (float)(walks - hitBatters);
  profile[BAT_HBP] = (float)hitBatters;
  profile[BAT_K] = (float)(rate[RATE_STRIKEOUT] * pa);
  profile[BAT_SB] = (float)steals;
  profile[BAT_CS] = (float)caught;
  profile[BAT_R] = (float)(0.26 * (hits + doubles + 2 * triples + 3 * homeRuns + walks + steals - caught));
  profile[BAT_RBI] = (float)(0.24 * (hits + doubles + 2 * triples + 7 * homeRuns));
}

// The plate appearances behind a profile: at-bats, walks and hit batters,
// and the league's share of sacrifices.
double RosterKit_ProfilePa(const float b[BATTING_TOTALS]) {
  return (b[BAT_AB] + b[BAT_BB] + b[BAT_HBP]) / (1.0 - RosterKit_SacrificeRate());
}

double RosterKit_Iso(const float b[BATTING_TOTALS]) {
  return b[BAT_AB] > 0 ? (b[BAT_2B] + 2.0 * b[BAT_3B] + 3.0 * b[BAT_HR]) / b[BAT_AB] : 0.0;
}

// The average, on-base and slugging rates the at-bat model reads, from the
// per-appearance rates: its plate appearances are walks (hit batters among
// them) and at-bats, the sacrifices among its outs.
void RosterKit_Rates(const double rate[RATE_COUNT], double* avg, double* obp, double* slg) {
  double ab = rate[RATE_WALK] < 1.0 ? 1.0 - rate[RATE_WALK] : 1.0;
  *avg = rate[RATE_HIT] / ab;
  *obp = rate[RATE_HIT] + rate[RATE_WALK];
  *slg = (rate[RATE_HIT] + rate[RATE_DOUBLE] + 2.0 * rate[RATE_TRIPLE] + 3.0 * rate[RATE_HOME_RUN]) / ab;
}

void RosterKit_FinishProfiles(KitDraft* d) {
  PlayerRecord* p = d->p;
  double steals = d->stealRate * d->batPa;
  RosterKit_FillProfile(p->battingProfile, d->batRate, d->batPa, steals, steals * d->caughtShare);
  double sb = kRosterKitLeagueRates[KIT_RATE_STOLEN_BASE] * d->pitBf * exp(-0.15 * (p->holdRunners - kHoldMean));
  double cs = sb * RosterKit_Clamp(0.35 + 0.04 * (p->holdRunners - kHoldMean), 0.15, 0.7);
  RosterKit_FillProfile(p->pitchingProfile, d->pitRate, d->pitBf, sb, cs);

  // Batted balls: power hitters lift the ball; sinker-ballers keep it down.
  if (p->position == POS_P) {
    const double g = kRosterKitLeagueGroundBall;
    p->groundBallRate = (float)RosterKit_Between(g - 0.06, g + 0.06);
    double isoAllowed = RosterKit_Iso(p->pitchingProfile);
    p->pitcherGroundBallRate =
        (float)RosterKit_Clamp(g + 0.07 * d->groundTrend - 0.4 * (isoAllowed - 0.152), 0.33, 0.8);
  } else {
    double iso = RosterKit_Iso(p->battingProfile);
    p->groundBallRate = (float)RosterKit_Clamp(kRosterKitLeagueGroundBall + 0.6 * (0.152 - iso) + 0.05 * RosterKit_Gaussian(), 0.35, 0.78);
    p->pitcherGroundBallRate = (float)kRosterKitLeagueGroundBall;
  }
}

// Scales one league's steals and times caught so that its major-league
// hitters steal and are caught at the league's rates per appearance.
void RosterKit_RecentreSteals(KitDraft* drafts, int count, int league) {
  double steals = 0.0, caught = 0.0, weight = 0.0;
  for (int i = 0; i < count; ++i) {
    const KitDraft* d = &drafts[i];
    if (d->league != league || d->p->level != 0 || d->p->position == POS_P) continue;
    steals += d->stealRate * d->batPa;
    caught += d->stealRate * d->caughtShare * d->batPa;
    weight += d->batPa;
  }
  if (steals <= 0.0 || caught <= 0.0) return;
  double stealFactor = kRosterKitLeagueRates[KIT_RATE_STOLEN_BASE] * weight / steals;
  double caughtFactor = kRosterKitLeagueRates[KIT_RATE_CAUGHT_STEALING] * weight / (caught * stealFactor);
  for (int i = 0; i < count; ++i) {
    KitDraft* d = &drafts[i];
    if (d->league != league || d->p->position == POS_P) continue;
    d->stealRate *= stealFactor;
    d->caughtShare *= caughtFactor;
  }
}

void RosterKit_RecentreGroundBalls(KitDraft* drafts, int count, int league, int pitchers) {
  double sum = 0.0, weight = 0.0;
  for (int i = 0; i < count; ++i) {
    const KitDraft* d = &drafts[i];
    if (d->league != league || d->p->level != 0 || (d->p->position == POS_P) != (pitchers != 0)) continue;
    double w = pitchers ? d->pitBf : d->batPa;
    sum += (pitchers ? d->p->pitcherGroundBallRate : d->p->groundBallRate) * w;
    weight += w;
  }
  if (sum <= 0.0) return;
  double factor = kRosterKitLeagueGroundBall * weight / sum;
  for (int i = 0; i < count; ++i) {
    KitDraft* d = &drafts[i];
    if (d->league != league || (d->p->position == POS_P) != (pitchers != 0)) continue;
    float* rate = pitchers ? &d->p->pitcherGroundBallRate : &d->p->groundBallRate;
    *rate = (float)(*rate * factor);
  }
}

void RosterKit_SetSpray(PlayerRecord* p) {
  double iso = RosterKit_Iso(p->battingProfile);
  double pull = RosterKit_Clamp(0.29 + 0.495 * iso + 0.09 * RosterKit_Gaussian(), 0.2, 0.6);
  double middleShare = RosterKit_Clamp(0.8 - 0.231 * p->groundBallRate + 0.09 * RosterKit_Gaussian(), 0.44, 0.95);
  p->sprayRates[0] = (float)pull;
  p->sprayRates[1] = (float)((1.0 - pull) * middleShare);
  p->sprayRates[2] = 1.0f - p->sprayRates[0] - p->sprayRates[1];
}

// One rate split by hand: the side favoured by `edge` gains edge x (the
// other side's share), the other side loses edge x (this side's share), so
// the share-weighted mean stays the rate.
void RosterKit_SplitRate(double base, double edge, double share0, float out[2]) {
  out[0] = (float)(base + edge * (1.0 - share0));
  out[1] = (float)(base - edge * share0);
}

void RosterKit_FloorRates(float avg[2], float obp[2], float slg[2]) {
  for (int h = 0; h < 2; ++h) {
    if (obp[h] < avg[h] + 0.001f) obp[h] = avg[h] + 0.001f;
    if (slg[h] < avg[h] + 0.001f) slg[h] = avg[h] + 0.001f;
  }
}

// A batter does better against the opposite hand: a right-handed batter
// against left-handers [0], a left-handed one against right-handers [1]; a
// switch hitter always bats from the opposite side, so his split is small.
void RosterKit_SetHandSplits(KitDraft* d) {
  PlayerRecord* p = d->p;
  double planned[RATE_COUNT];
  for (int i = 0; i < RATE_COUNT; ++i) planned[i] = d->batRate[i];
  planned[RATE_WALK] *= kRosterKitPlannedWalkShare;
  double avg, obp, slg;
  RosterKit_Rates(planned, &avg, &obp, &slg);
  double sign = p->bats == 1 ? 1.0 : (p->bats == 0 ? -1.0 : 0.2 * RosterKit_Gaussian());
  double e = d->platoon * sign;
  double share0 = kRosterKitLeftPitcherShare;
  RosterKit_SplitRate(avg, 0.024 * e, share0, p->batVsHand);
  RosterKit_SplitRate(obp, 0.034 * e, share0, p->obpVsHand);
  RosterKit_SplitRate(slg, 0.052 * e, share0, p->slgVsHand);
  RosterKit_FloorRates(p->batVsHand, p->obpVsHand, p->slgVsHand);
}

// The rates allowed with each pitch, by batter hand: each pitch is a little
// better or worse than the pitcher's profile, the share-weighted mix being
// the profile; batters on the pitcher's own side do worse.
void RosterKit_SetPitchRates(KitDraft* d) {
  PlayerRecord* p = d->p;
  double avg, obp, slg;
  RosterKit_Rates(d->pitRate, &avg, &obp, &slg);
  int count = p->pitchTypeCount;
  double offset[PLAYER_PITCH_SLOTS] = {};
  if (count > 1) {
    double mean = 0.0;
    for (int k = 0; k < count; ++k) {
      offset[k] = 0.01 * RosterKit_Gaussian();
      mean += p->pitchSlots[k].share * offset[k];
    }
    for (int k = 0; k < count; ++k) offset[k] -= mean;
  }
  double share0 = kRosterKitLeftBatterShare[p->throws ? 1 : 0];
  // Left-handed batters [0] gain against a right-hander and lose against a left-hander.
  double e = d->platoon * (p->throws ? 1.0 : -1.0);
  for (int k = 0; k < count; ++k) {
    PitchSlot* s = &p->pitchSlots[k];
    RosterKit_SplitRate(avg + offset[k], 0.024 * e, share0, s->avgAllowed);
    RosterKit_SplitRate(obp + 0.9 * offset[k], 0.034 * e, share0, s->obpAllowed);
    RosterKit_SplitRate(slg + 1.6 * offset[k], 0.052 * e, share0, s->slgAllowed);
    RosterKit_FloorRates(s->avgAllowed, s->obpAllowed, s->slgAllowed);
  }
}

// ---------------------------------------------------------------- last year's lines

void RosterKit_BattingLine(KitDraft* d) {
  PlayerRecord* p = d->p;
  float* b = p->battingProfile;
  float* t = d->batLine.v;
  memset(&d->batLine, 0, sizeof(d->batLine));
  double pa = RosterKit_ProfilePa(b);
  const int counts[] = {BAT_AB, BAT_H, BAT_2B, BAT_3B, BAT_HR, BAT_K, BAT_SB, BAT_CS, BAT_HBP, BAT_R, BAT_RBI};
  for (int i : counts) t[i] = RosterKit_Round(b[i]);
  t[BAT_BB] = RosterKit_Round(b[BAT_BB] + b[BAT_HBP]) - t[BAT_HBP];
  double perGame = p->role == ROLE_STARTER && !(p->position == POS_DH && d->league == 0) ? 4.15 : 2.9;
  b[BAT_G] = (float)RosterKit_Clamp(pa / perGame, 1, KIT_SEASON_GAMES);
  t[BAT_G] = (float)RosterKit_Clamp(floor(pa / perGame + 0.5), 1, KIT_SEASON_GAMES);
}

void RosterKit_PitchingLine(KitDraft* d) {
  PlayerRecord* p = d->p;
  float* q = p->pitchingProfile;
  float* t = d->pitLine.v;
  memset(&d->pitLine, 0, sizeof(d->pitLine));
  t[PIT_H] = RosterKit_Round(q[BAT_H]);
  t[PIT_2B] = RosterKit_Round(q[BAT_2B]);
  t[PIT_3B] = RosterKit_Round(q[BAT_3B]);
  t[PIT_HR] = RosterKit_Round(q[BAT_HR]);
  t[PIT_K] = RosterKit_Round(q[BAT_K]);
  t[PIT_SB] = RosterKit_Round(q[BAT_SB]);
  t[PIT_CS] = RosterKit_Round(q[BAT_CS]);
  t[PIT_HBP] = RosterKit_Round(q[BAT_HBP]);
  t[PIT_BB] = RosterKit_Round(q[BAT_BB] + q[BAT_HBP]) - t[PIT_HBP];
  // The sacrifices are outs he got.
  double sacrifices = RosterKit_ProfilePa(q) * RosterKit_SacrificeRate();
  t[PIT_OUTS] = RosterKit_Round(q[BAT_AB] - q[BAT_H] + sacrifices);
  double walks = q[BAT_BB] + q[BAT_HBP];
  double totalBases = q[BAT_H] + q[BAT_2B] + 2.0 * q[BAT_3B] + 3.0 * q[BAT_HR];
  double runs = 0.92 * (q[BAT_H] + walks) * totalBases / (q[BAT_AB] + walks);
  q[BAT_R] = (float)runs;
  t[PIT_R] = RosterKit_Round(runs);
  t[PIT_ER] = RosterKit_Round(0.92 * t[PIT_R]);
}

void RosterKit_FieldingLine(KitDraft* d) {
  const PlayerRecord* p = d->p;
  memset(&d->fieldLine, 0, sizeof(d->fieldLine));
  d->fieldPosition = 0;
  if (p->position == POS_DH) return;
  float* f = d->fieldLine.v;
  const double* c = kChances[p->position];
  double games, full;
  if (p->position == POS_P) {
    games = d->pitLine.v[PIT_G];
    full = d->pitLine.v[PIT_OUTS] / 3.0;  // chances of a pitcher are per inning
  } else if (p->role == ROLE_STARTER) {
    games = d->batLine.v[BAT_G];
    full = games;
  } else {
    games = floor(0.75 * d->batLine.v[BAT_G] + 0.5);
    full = 0.5 * games;
  }
  if (games < 1) return;
  double scale = 0.85 + 0.3 * d->defence;
  double putouts = c[0] * full * (p->position == POS_1B || p->position == POS_C ? 1.0 : scale);
  double assists = c[1] * full * scale;
  f[FLD_G] = (float)games;
  f[FLD_PO] = RosterKit_Round(putouts);
  f[FLD_A] = RosterKit_Round(assists);
  f[FLD_DP] = RosterKit_Round(c[2] * full);
  f[FLD_E] = RosterKit_Round((f[FLD_PO] + f[FLD_A]) * (1.0 - d->fieldPct) / d->fieldPct);
  if (p->position == POS_C) {
    f[FLD_SB] = RosterKit_Round(0.55 * full);
    f[FLD_CS] = RosterKit_Round((0.2 + 0.1 * d->defence) * full);
  }
  d->fieldPosition = p->position;
}

// Largest-remainder rounding of wanted[0..n) to whole numbers summing to total.
void RosterKit_Apportion(const double* wanted, int n, int total, int* out) {
  enum { KIT_APPORTION_MAX = 32 };
  if (n > KIT_APPORTION_MAX) n = KIT_APPORTION_MAX;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += wanted[i];
  int given = 0;
  double rest[KIT_APPORTION_MAX];
  for (int i = 0; i < n; ++i) {
    double share = sum > 0.0 ? wanted[i] * total / sum : (double)total / n;
    out[i] = (int)floor(share);
    rest[i] = share - out[i];
    given += out[i];
  }
  while (given < total) {
    int best = 0;
    for (int i = 1; i < n; ++i) {
      if (rest[i] > rest[best]) best = i;
    }
    out[best]++;
    rest[best] = -1.0;
    given++;
  }
}

double RosterKit_WinShare(double runsFor, double runsAgainst) {
  if (runsFor <= 0.0 && runsAgainst <= 0.0) return 0.5;
  double a = pow(runsFor, 1.83), b = pow(runsAgainst, 1.83);
  return a / (a + b);
}

// Last season's wins of every club from the runs its players scored and
// allowed, the league's wins and losses balanced. Each league's runs scored
// are first brought to its runs allowed, so that the DH league does not win
// more for scoring more in its own parks.
void RosterKit_ClubWins(KitDraft* drafts, int clubs, int wins[KIT_CLUBS]) {
  double scored[KIT_CLUBS] = {}, allowed[KIT_CLUBS] = {};
  double leagueScored[2] = {}, leagueAllowed[2] = {};
  for (int c = 0; c < clubs; ++c) {
    for (int k = 0; k < ROSTER_KIT_MAJORS; ++k) {
      const KitDraft* d = &drafts[c * ROSTER_KIT_CLUB_PLAYERS + k];
      if (d->p->position == POS_P) {
        allowed[c] += d->pitLine.v[PIT_R];
      } else {
        scored[c] += d->batLine.v[BAT_R];
      }
    }
    int league = ScheduleKit_ClubLeague(c);
    leagueScored[league] += scored[c];
    leagueAllowed[league] += allowed[c];
  }
  double wanted[KIT_CLUBS];
  for (int c = 0; c < clubs; ++c) {
    int league = ScheduleKit_ClubLeague(c);
    double level = leagueScored[league] > 0 ? leagueAllowed[league] / leagueScored[league] : 1.0;
    wanted[c] = RosterKit_Clamp((double)KIT_SEASON_GAMES * RosterKit_WinShare(scored[c] * level, allowed[c]), 55, 107);
  }
  RosterKit_Apportion(wanted, clubs, clubs * KIT_SEASON_GAMES / 2, wins);
}

// A club's staff of major-league pitchers.
struct KitStaff {
  KitDraft* pitcher[ROSTER_KIT_MAJORS];
  int count;
  double runsPerOut;  // the staff's, for comparing its pitchers
};

void RosterKit_GatherStaff(KitDraft* club, KitStaff* staff) {
  staff->count = 0;
  double runs = 0.0, outs = 0.0;
  for (int k = 0; k < ROSTER_KIT_MAJORS; ++k) {
    if (club[k].p->position != POS_P) continue;
    staff->pitcher[staff->count++] = &club[k];
    runs += club[k].pitLine.v[PIT_R];
    outs += club[k].pitLine.v[PIT_OUTS];
  }
  staff->runsPerOut = outs > 0 ? runs / outs : 0.0;
}

// How much better than his staff a pitcher kept the runs down: 0 as good
// as the staff, positive better.
double RosterKit_RunPrevention(const KitStaff* staff, const KitDraft* d) {
  const float* t = d->pitLine.v;
  double rate = t[PIT_OUTS] > 0 ? t[PIT_R] / t[PIT_OUTS] : staff->runsPerOut;
  return staff->runsPerOut > 0 ? (staff->runsPerOut - rate) / staff->runsPerOut : 0.0;
}

// The 162 starts shared by the starters' innings, and the 162 decisions:
// about seven starts in ten end with one for the starter, the rest go to
// the bullpen by innings. Also the games pitched.
void RosterKit_StartsAndDecisions(KitStaff* staff, int decisions[ROSTER_KIT_MAJORS]) {
  int n = staff->count;
  double starterOuts[ROSTER_KIT_MAJORS], bullpenOuts[ROSTER_KIT_MAJORS];
  for (int i = 0; i < n; ++i) {
    bool starter = staff->pitcher[i]->p->role == ROLE_STARTER;
    starterOuts[i] = starter ? staff->pitcher[i]->pitLine.v[PIT_OUTS] : 0.0;
    bullpenOuts[i] = starter ? 0.0 : staff->pitcher[i]->pitLine.v[PIT_OUTS];
  }
  int starts[ROSTER_KIT_MAJORS];
  RosterKit_Apportion(starterOuts, n, KIT_SEASON_GAMES, starts);
  int starterDecisions = 0;
  for (int i = 0; i < n; ++i) {
    const PlayerRecord* p = staff->pitcher[i]->p;
    float* t = staff->pitcher[i]->pitLine.v;
    t[PIT_GS] = (float)starts[i];
    if (p->role == ROLE_STARTER) {
      t[PIT_G] = t[PIT_GS];
      decisions[i] = (int)floor(0.72 * starts[i] + 0.5);
      starterDecisions += decisions[i];
    } else {
      t[PIT_G] = (float)floor(t[PIT_OUTS] / (p->role == ROLE_CLOSER ? 3.2 : 3.4) + 0.5);
      decisions[i] = 0;
    }
    staff->pitcher[i]->p->pitchingProfile[BAT_G] = t[PIT_G];
  }
  int bullpen[ROSTER_KIT_MAJORS];
  RosterKit_Apportion(bullpenOuts, n, KIT_SEASON_GAMES - starterDecisions, bullpen);
  for (int i = 0; i < n; ++i) decisions[i] += bullpen[i];
}

// The club's wins, one at a time, to the pitcher furthest below his
// expected share: the club's winning rate, better for a pitcher who kept
// the runs down. The rest of each pitcher's decisions are losses.
void RosterKit_WinsAndLosses(KitStaff* staff, const int decisions[ROSTER_KIT_MAJORS], int wins) {
  int n = staff->count;
  double expected[ROSTER_KIT_MAJORS];
  int won[ROSTER_KIT_MAJORS] = {};
  for (int i = 0; i < n; ++i) {
    double share = wins / (double)KIT_SEASON_GAMES + 0.4 * RosterKit_RunPrevention(staff, staff->pitcher[i]);
    expected[i] = decisions[i] * RosterKit_Clamp(share, 0.15, 0.85);
  }
  for (int w = 0; w < wins; ++w) {
    int best = -1;
    double gap = -1e9;
    for (int i = 0; i < n; ++i) {
      if (won[i] >= decisions[i]) continue;
      if (expected[i] - won[i] > gap) gap = expected[i] - won[i], best = i;
    }
    if (best < 0) break;
    won[best]++;
  }
  for (int i = 0; i < n; ++i) {
    staff->pitcher[i]->pitLine.v[PIT_W] = (float)won[i];
    staff->pitcher[i]->pitLine.v[PIT_L] = (float)(decisions[i] - won[i]);
  }
}

// Complete games and shutouts for the starters, saves and blown saves for
// the bullpen, most of the saves the closer's.
void RosterKit_FinishesAndSaves(KitStaff* staff, int wins) {
  for (int i = 0; i < staff->count; ++i) {
    const PlayerRecord* p = staff->pitcher[i]->p;
    float* t = staff->pitcher[i]->pitLine.v;
    if (p->role == ROLE_STARTER) {
      double good = RosterKit_Clamp(1.0 + 2.0 * RosterKit_RunPrevention(staff, staff->pitcher[i]), 0.0, 2.0);
      t[PIT_CG] = (float)floor(t[PIT_GS] * 0.04 * good + RosterKit_Uniform() * 1.5);
      t[PIT_SHO] = (float)fmin(t[PIT_CG], floor(t[PIT_CG] * 0.35 + RosterKit_Uniform() * 0.8));
    } else if (p->role == ROLE_CLOSER) {
      t[PIT_SV] = (float)floor(wins * RosterKit_Between(0.3, 0.45) + 0.5);
      t[PIT_BS] = (float)floor(RosterKit_Between(3, 8));
    } else {
      t[PIT_SV] = (float)floor(RosterKit_Between(0, 3));
      t[PIT_BS] = (float)floor(RosterKit_Between(0, 5));
    }
  }
}

// The game counts of a club's pitching lines: starts, games, decisions,
// complete games and shutouts, saves and blown saves.
void RosterKit_ClubPitching(KitDraft* club, int wins) {
  KitStaff staff;
  RosterKit_GatherStaff(club, &staff);
  int decisions[ROSTER_KIT_MAJORS];
  RosterKit_StartsAndDecisions(&staff, decisions);
  RosterKit_WinsAndLosses(&staff, decisions, wins);
  RosterKit_FinishesAndSaves(&staff, wins);
}

// Splits a batting total between left-handed [0] and right-handed [1]
// pitchers with the batter's hand rates; the games and counts without a
// hand rate go by plate appearances.
void RosterKit_SplitBatting(const KitDraft* d, BattingTotals out[2]) {
  const PlayerRecord* p = d->p;
  const float* t = d->batLine.v;
  BattingTotals* s0 = &out[0];
  memset(out, 0, 2 * sizeof(BattingTotals));
  double walksTotal = t[BAT_BB] + t[BAT_HBP];
  double pa = t[BAT_AB] + walksTotal;
  double pa0 = floor(pa * kRosterKitLeftPitcherShare + 0.5);
  double share = pa > 0 ? pa0 / pa : 0.0;
  // The hand rates hold the plan's share of the walks: per plate
  // appearance they give the hits and bases; the walks are all of them.
  double avg = p->batVsHand[0], obp = p->obpVsHand[0], slg = p->slgVsHand[0];
  double plannedWalks = avg < 1.0 ? RosterKit_Clamp((obp - avg) / (1.0 - avg), 0.0, 0.5) : 0.0;
  double walkRate = RosterKit_Clamp(plannedWalks / kRosterKitPlannedWalkShare, 0.0, 0.5);
  double walks0 = floor(pa0 * walkRate + 0.5);
  double ab0 = pa0 - walks0;
  double h0 = floor(pa0 * (1.0 - plannedWalks) * avg + 0.5);
  double extra0 = pa0 * (1.0 - plannedWalks) * slg - h0;
  double xb = t[BAT_2B] + 2.0 * t[BAT_3B] + 3.0 * t[BAT_HR];
  double unit = xb > 0 ? extra0 / xb : 0.0;
  s0->v[BAT_AB] = (float)ab0;
  s0->v[BAT_H] = (float)h0;
  s0->v[BAT_2B] = RosterKit_Round(t[BAT_2B] * unit);
  s0->v[BAT_3B] = RosterKit_Round(t[BAT_3B] * unit);
  s0->v[BAT_HR] = RosterKit_Round(t[BAT_HR] * unit);
  s0->v[BAT_HBP] = RosterKit_Round(walks0 * (walksTotal > 0 ? t[BAT_HBP] / walksTotal : 0.0));
  s0->v[BAT_BB] = (float)walks0 - s0->v[BAT_HBP];
  s0->v[BAT_K] = RosterKit_Round(t[BAT_AB] > 0 ? t[BAT_K] * ab0 / t[BAT_AB] : 0.0);
  const int byShare[5] = {BAT_G, BAT_RBI, BAT_SB, BAT_CS, BAT_R};
  for (int i : byShare) s0->v[i] = RosterKit_Round(t[i] * share);
  bool sound = true;
  for (int i = 0; i < BATTING_TOTALS; ++i) {
    if (s0->v[i] < 0 || s0->v[i] > t[i]) sound = false;
    out[1].v[i] = t[i] - s0->v[i];
  }
  for (int h = 0; h < 2 && sound; ++h) {
    const float* v = out[h].v;
    if (v[BAT_H] > v[BAT_AB] || v[BAT_2B] + v[BAT_3B] + v[BAT_HR] > v[BAT_H] || v[BAT_K] > v[BAT_AB] - v[BAT_H]) {
      sound = false;
    }
  }
  if (!sound) {
    // Plainly by plate appearances, which keeps every ratio of the total.
    for (int i = 0; i < BATTING_TOTALS; ++i) {
      s0->v[i] = (float)floor(t[i] * share);
      out[1].v[i] = t[i] - s0->v[i];
    }
  }
}

// Splits a pitching total between left-handed [0] and right-handed [1]
// batters with the rates his pitch mix allows; the game counts go with the
// right-handed batters, who are the most.
void RosterKit_SplitPitching(const KitDraft* d, PitchingTotals out[2]) {
  const PlayerRecord* p = d->p;
  const float* t = d->pitLine.v;
  memset(out, 0, 2 * sizeof(PitchingTotals));
  PitchingTotals* s0 = &out[0];
  double avg = 0, obp = 0, slg = 0;
  for (int k = 0; k < p->pitchTypeCount; ++k) {
    avg += p->pitchSlots[k].share * p->pitchSlots[k].avgAllowed[0];
    obp += p->pitchSlots[k].share * p->pitchSlots[k].obpAllowed[0];
    slg += p->pitchSlots[k].share * p->pitchSlots[k].slgAllowed[0];
  }
  double walksTotal = t[PIT_BB] + t[PIT_HBP];
  double hits = t[PIT_H];
  double atBats = t[PIT_OUTS] + hits;
  double bf = atBats + walksTotal;
  double bf0 = floor(bf * kRosterKitLeftBatterShare[p->throws ? 1 : 0] + 0.5);
  double share = bf > 0 ? bf0 / bf : 0.0;
  double walkRate = avg < 1.0 ? RosterKit_Clamp((obp - avg) / (1.0 - avg), 0.0, 0.5) : 0.0;
  double walks0 = floor(bf0 * walkRate + 0.5);
  double ab0 = bf0 - walks0;
  double h0 = floor(ab0 * avg + 0.5);
  double xb = t[PIT_2B] + 2.0 * t[PIT_3B] + 3.0 * t[PIT_HR];
  double unit = xb > 0 ? (ab0 * slg - h0) / xb : 0.0;
  s0->v[PIT_H] = (float)h0;
  s0->v[PIT_OUTS] = (float)(ab0 - h0);
  s0->v[PIT_2B] = RosterKit_Round(t[PIT_2B] * unit);
  s0->v[PIT_3B] = RosterKit_Round(t[PIT_3B] * unit);
  s0->v[PIT_HR] = RosterKit_Round(t[PIT_HR] * unit);
  s0->v[PIT_HBP] = RosterKit_Round(walks0 * (walksTotal > 0 ? t[PIT_HBP] / walksTotal : 0.0));
  s0->v[PIT_BB] = (float)walks0 - s0->v[PIT_HBP];
  s0->v[PIT_K] = RosterKit_Round(atBats > 0 ? t[PIT_K] * ab0 / atBats : 0.0);
  double reached = hits + walksTotal;
  double reach0 = h0 + walks0;
  double runShare = reached > 0 ? reach0 / reached : share;
  s0->v[PIT_R] = RosterKit_Round(t[PIT_R] * runShare);
  s0->v[PIT_ER] = RosterKit_Round(t[PIT_ER] * runShare);
  s0->v[PIT_SB] = RosterKit_Round(t[PIT_SB] * share);
  s0->v[PIT_CS] = RosterKit_Round(t[PIT_CS] * share);
  bool sound = true;
  for (int i = 0; i < PITCHING_TOTALS; ++i) {
    if (s0->v[i] < 0 || s0->v[i] > t[i]) sound = false;
    out[1].v[i] = t[i] - s0->v[i];
  }
  for (int h = 0; h < 2 && sound; ++h) {
    const float* v = out[h].v;
    if (v[PIT_2B] + v[PIT_3B] + v[PIT_HR] > v[PIT_H] || v[PIT_ER] > v[PIT_R]) sound = false;
  }
  if (!sound) {
    for (int i = 0; i < PITCHING_TOTALS; ++i) {
      s0->v[i] = (float)floor(t[i] * share);
      out[1].v[i] = t[i] - s0->v[i];
    }
  }
  const int gameCounts[8] = {PIT_W, PIT_L, PIT_SV, PIT_BS, PIT_CG, PIT_SHO, PIT_GS, PIT_G};
  for (int i : gameCounts) {
    s0->v[i] = 0.0f;
    out[1].v[i] = t[i];
  }
}

int RosterKit_BookLines(const KitDraft* d, int year) {
  const PlayerRecord* p = d->p;
  int id = p->playerId;
  int club = d->club;
  if (p->position == POS_P) {
    PitchingTotals split[2];
    RosterKit_SplitPitching(d, split);
    for (int s = 0; s < 2; ++s) {
      if (StatsDB_AddPitching(&split[s], id, STATS_PLAYERS, s, year, 0) != CAPI_RESULT_OK) return 0;
      if (StatsDB_AddPitching(&split[s], club, STATS_CLUBS, s, year, 0) != CAPI_RESULT_OK) return 0;
    }
  } else {
    BattingTotals split[2];
    RosterKit_SplitBatting(d, split);
    for (int s = 0; s < 2; ++s) {
      if (StatsDB_AddBatting(&split[s], id, STATS_PLAYERS, s, year, 0) != CAPI_RESULT_OK) return 0;
      if (StatsDB_AddBatting(&split[s], club, STATS_CLUBS, s, year, 0) != CAPI_RESULT_OK) return 0;
    }
  }
  if (d->fieldPosition > 0) {
    if (StatsDB_AddFielding(&d->fieldLine, id, STATS_PLAYERS, year, d->fieldPosition, 0) != CAPI_RESULT_OK) return 0;
    if (StatsDB_AddFielding(&d->fieldLine, club, STATS_CLUBS, year, d->fieldPosition, 0) != CAPI_RESULT_OK) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------- line-ups and rotations

double RosterKit_Obp(const PlayerRecord* p, int hand) { return p->obpVsHand[hand]; }

double RosterKit_Slg(const PlayerRecord* p, int hand) { return p->slgVsHand[hand]; }

int RosterKit_PickBest(PlayerRecord* const* batters, int n, const bool* taken, int hand, int measure) {
  int best = -1;
  double bestValue = -1e9;
  for (int i = 0; i < n; ++i) {
    if (taken[i]) continue;
    const PlayerRecord* p = batters[i];
    double v;
    switch (measure) {
      case 0:
        v = RosterKit_Obp(p, hand) + RosterKit_Slg(p, hand);
        break;  // overall
      case 1:
        v = RosterKit_Slg(p, hand);
        break;  // power
      case 2:
        v = RosterKit_Obp(p, hand) + 0.004 * p->runSpeed;
        break;  // lead-off
      default:
        v = RosterKit_Obp(p, hand) + 0.5 * p->batVsHand[hand];
        break;  // second
    }
    if (v > bestValue) bestValue = v, best = i;
  }
  return best;
}

// A batting order: the best on-base man first, the best hitter third, the
// power fourth and fifth, a contact man second, the rest by overall value.
void RosterKit_BattingOrder(PlayerRecord* const* batters, int n, int hand, int order[9]) {
  bool taken[9] = {};
  const int spots[5] = {2, 3, 0, 4, 1};
  const int measures[5] = {0, 1, 2, 1, 3};
  for (int k = 0; k < 9; ++k) order[k] = -1;
  for (int k = 0; k < 5 && k < n; ++k) {
    int pick = RosterKit_PickBest(batters, n, taken, hand, measures[k]);
    order[spots[k]] = pick;
    taken[pick] = true;
  }
  for (int spot = 5; spot < n; ++spot) {
    int pick = RosterKit_PickBest(batters, n, taken, hand, 0);
    order[spot] = pick;
    taken[pick] = true;
  }
}

void RosterKit_StoreLineup(PlayerRecord* const* batters, int n, int hand, LineupSlotId out[9]) {
  int order[9];
  RosterKit_BattingOrder(batters, n, hand, order);
  for (int k = 0; k < 9; ++k) {
    if (k < n && order[k] >= 0) {
      out[k].id = batters[order[k]]->playerId;
      out[k].position = batters[order[k]]->position;
    } else {
      // Without the DH the pitcher bats ninth, whoever starts.
      out[k].id = -1;
      out[k].position = POS_P;
    }
  }
}

void RosterKit_SortStarters(KitDraft** starters, int n) {
  for (int i = 1; i < n; ++i) {
    KitDraft* item = starters[i];
    int j = i;
    while (j > 0 && starters[j - 1]->quality < item->quality) {
      starters[j] = starters[j - 1];
      j--;
    }
    starters[j] = item;
  }
}

// Line-ups and rotation of one level of a club: the starters of the level
// (fielders, then the DH) and its starting pitchers, best first.
void RosterKit_LevelLineups(SeasonTeam* team, KitDraft* club, int level) {
  PlayerRecord* fielders[9];
  PlayerRecord* dhBatters[9];
  KitDraft* starters[KIT_ROTATION];
  int nf = 0, nd = 0, ns = 0;
  for (int k = 0; k < ROSTER_KIT_CLUB_PLAYERS; ++k) {
    PlayerRecord* p = club[k].p;
    if (p->level != level || p->role != ROLE_STARTER) continue;
    if (p->position == POS_P) {
      if (ns < KIT_ROTATION) starters[ns++] = &club[k];
    } else {
      if (p->position != POS_DH && nf < 8) fielders[nf++] = p;
      if (nd < 9) dhBatters[nd++] = p;
    }
  }
  RosterKit_SortStarters(starters, ns);
  int32_t* rotation = level == 0 ? team->rotation : team->minorRotations[level - 1];
  for (int k = 0; k < KIT_ROTATION; ++k) rotation[k] = k < ns ? starters[k]->p->playerId : -1;
  if (level == 0) {
    for (int hand = 0; hand < 2; ++hand) {
      RosterKit_StoreLineup(fielders, nf, hand, team->lineups[hand]);
      RosterKit_StoreLineup(dhBatters, nd, hand, team->lineups[2 + hand]);
    }
  } else {
    RosterKit_StoreLineup(dhBatters, nd, 1, team->minorLineups[level - 1]);
  }
}

void RosterKit_SetupTeam(Season* season, int c, KitDraft* club, int wins) {
  SeasonTeam* team = &season->teams[c];
  team->clubIndex = c;
  team->clubIndex1488 = c;
  for (int k = 0; k < SEASON_TEAM_SLOTS; ++k) team->slots[k] = k < ROSTER_KIT_CLUB_PLAYERS ? club[k].p : nullptr;
  for (int level = 0; level <= 3; ++level) RosterKit_LevelLineups(team, club, level);
  team->rotationIndex = 0;
  team->league = ScheduleKit_ClubLeague(c);
  team->division = ScheduleKit_ClubDivision(c);
  team->usesDH = team->league == 1 ? 1 : 0;  // DH rule 0: league 1 only
  team->carriedRate = (float)(wins / (double)KIT_SEASON_GAMES);
  team->organisationMode = team->carriedRate < 0.5555556f ? 2 : 0;
  team->tradeThreshold = 1.0f;
  for (int s = 0; s < 36; ++s) team->needs[s] = {s, -100.0f};
  team->trades = nullptr;
  const int32_t controls[10] = {1, 0, 0, 0, 0, 0, 0, 2, 1, 0};
  memcpy(team->controlSettings, controls, sizeof(controls));
}

void RosterKit_SetOptions(SeasonOptions* options) {
  memset(options, 0, sizeof(*options));
  int32_t* w = options->words;
  w[OPT_DH_RULE] = 0;
  w[OPT_GAMES_PER_SEASON] = KIT_SEASON_GAMES;
  w[OPT_DIFFICULTY] = 1;
  w[OPT_AGING] = 0;  // the profiles are the players as they are; no age rescaling of the game copies
  w[OPT_ORGANISATION_MODE] = 0;
  w[OPT_32_TEAMS] = 0;
  // The game options from scheduledInnings on.
  int32_t* g = &w[OPT_GAME_OPTIONS];
  g[0] = 9;                                  // innings
  g[1] = 255;                                // front-end option
  g[2] = 0;                                  // DH in this game: set per game from the home club
  g[3] = 0;                                  // DH option, as the DH rule
  g[4] = 1;                                  // wind
  for (int v = 0; v < 7; ++v) g[5 + v] = 7;  // volume levels
  g[12] = 0;                                 // simulated game
  g[13] = 1;                                 // injuries
  g[14] = 0;                                 // menu option
  g[15] = 1;                                 // errors
  g[16] = 1;                                 // normal pace
  g[17] = 3;                                 // replay option
  g[18] = 1;                                 // relievers warm up
  g[19] = 0;                                 // one-pitch mode
  g[20] = 1;                                 // strike zone varies per game
}

void RosterKit_SetSeasonHeader(Season* season, int year) {
  strncpy(season->achVersion, SEASON_VERSION, sizeof(season->achVersion) - 1);
  RosterKit_SetOptions(&season->options);
  season->numTeams = KIT_CLUBS;
  season->numLeagues = 2;
  season->numDivisions = 3;
  snprintf(season->scheduleFile, sizeof(season->scheduleFile), "%sSched%d.vr", "Stats//Rom//", KIT_SEASON_GAMES);
  season->iYear = year;
  season->curDay = 0;
  season->curGame = 0;
  season->curSeries = 0;
  season->playoffStyle = 0;
  season->numPlayoffSeries = 0;
  season->newSeasonWord = 0;
  for (auto& series : season->series) {
    memset(&series, 0, sizeof(series));
    series.status = 2;
    for (auto& game : series.games) game = {-1, -1, 0, 0};
  }
}

}  // namespace

int RosterKit_BuildSeason(Season* season, int year, int32_t seed) {
  if (season == nullptr) return 0;
  RosterKit_SetSeasonHeader(season, year);
  if (!ScheduleKit_Build(KIT_SEASON_GAMES, season->schedule)) return 0;
  if (season->trades == nullptr) season->trades = LIST_Create();
  if (season->news == nullptr) season->news = LIST_Create();
  if (season->trades == nullptr || season->news == nullptr) return 0;

  const int count = (int)KIT_CLUBS * (int)ROSTER_KIT_CLUB_PLAYERS;
  KitDraft* drafts = (KitDraft*)calloc((size_t)count, sizeof(KitDraft));
  KitNames names = {nullptr, NamesKit_GivenCount(), NamesKit_FamilyCount()};
  names.used = (uint8_t*)calloc((size_t)names.given * (size_t)names.family, 1);
  if (drafts == nullptr || names.used == nullptr) {
    free(drafts);
    free(names.used);
    return 0;
  }

  RandomStreams saved = g_Random;
  Random_SetSeed(RANDOM_GAME, seed);
  int ok = 1;
  KitPlan plan[ROSTER_KIT_CLUB_PLAYERS];
  RosterKit_ClubPlan(plan);
  for (int c = 0; c < KIT_CLUBS && ok; ++c) {
    int uniformTaken[100] = {};
    // Some clubs are simply better: one strength shared by the organisation.
    double strength = 0.3 * RosterKit_Gaussian();
    for (int k = 0; k < ROSTER_KIT_CLUB_PLAYERS && ok; ++k) {
      KitDraft* d = &drafts[c * ROSTER_KIT_CLUB_PLAYERS + k];
      void* block = nullptr;
      if (Mem_Alloc(sizeof(PlayerRecord), &block) != CAPI_RESULT_OK) {
        ok = 0;
        break;
      }
      d->p = (PlayerRecord*)block;
      memset(d->p, 0, sizeof(PlayerRecord));
      RosterKit_DrawPlayer(d, plan[k], c, c * ROSTER_KIT_CLUB_PLAYERS + k, strength, uniformTaken, &names);
      if (Season_AddPlayer(season, d->p) != CAPI_RESULT_OK) {
        Mem_Free(d->p);
        d->p = nullptr;
        ok = 0;
        break;
      }
      season->playerCount++;
    }
  }
  if (ok) {
    for (int league = 0; league < 2; ++league) {
      RosterKit_Recentre(drafts, count, league, 0);
      RosterKit_Recentre(drafts, count, league, 1);
      RosterKit_RecentreSteals(drafts, count, league);
    }
    for (int i = 0; i < count; ++i) RosterKit_FinishProfiles(&drafts[i]);
    for (int league = 0; league < 2; ++league) {
      RosterKit_RecentreGroundBalls(drafts, count, league, 0);
      RosterKit_RecentreGroundBalls(drafts, count, league, 1);
    }
    for (int i = 0; i < count; ++i) {
      RosterKit_SetSpray(drafts[i].p);
      RosterKit_SetHandSplits(&drafts[i]);
      RosterKit_SetPitchRates(&drafts[i]);
    }
    // Last season's lines of the major leaguers.
    for (int i = 0; i < count; ++i) {
      KitDraft* d = &drafts[i];
      if (d->p->level != 0) continue;
      if (d->p->position == POS_P) {
        RosterKit_PitchingLine(d);
      } else {
        RosterKit_BattingLine(d);
      }
    }
    int wins[KIT_CLUBS];
    RosterKit_ClubWins(drafts, KIT_CLUBS, wins);
    for (int c = 0; c < KIT_CLUBS; ++c) {
      KitDraft* club = &drafts[c * ROSTER_KIT_CLUB_PLAYERS];
      RosterKit_ClubPitching(club, wins[c]);
      for (int k = 0; k < ROSTER_KIT_MAJORS && ok; ++k) {
        RosterKit_FieldingLine(&club[k]);
        ok = RosterKit_BookLines(&club[k], year - 1);
      }
      RosterKit_SetupTeam(season, c, club, wins[c]);
    }
  }
  g_Random = saved;
  // The general manager's values read the lines just booked.
  for (int i = 0; i < count && ok; ++i) {
    PlayerRecord* p = drafts[i].p;
    p->currentValue = Player_CurrentValue(season, p);
    p->potentialValue = Player_PotentialValue(season, p);
  }
  free(drafts);
  free(names.used);
  return ok;
}

int RosterKit_WithSet(const char* folder, int (*use)(const Season* season, void* context), void* context) {
  const KitSet* set = nullptr;
  for (const KitSet& s : kSets)
    if (strcmp(s.folder, folder) == 0) set = &s;
  if (set == nullptr) return 0;
  // The set is built in the shared statistics store and its player tree
  // walked with the shared cursor; whatever the caller had there comes back.
  StatsNode* savedPlayers = g_StatsPlayers;
  StatsNode* savedClubs = g_StatsClubs;
  PlayerTreeNode* savedCursor = g_PlayerCursor;
  g_StatsPlayers = nullptr;
  g_StatsClubs = nullptr;
  Season* season = (Season*)calloc(1, sizeof(Season));
  int ok = season != nullptr && RosterKit_BuildSeason(season, set->year, set->seed) && use(season, context);
  if (season != nullptr) {
    Season_Free(season);
    free(season);
  }
  StatsDB_FreeAll();
  g_StatsPlayers = savedPlayers;
  g_StatsClubs = savedClubs;
  g_PlayerCursor = savedCursor;
  return ok;
}

namespace {

struct SetTarget {
  const char* outDir;
  const char* folder;
};

int WriteSet(const Season* season, void* context) {
  const SetTarget* to = (const SetTarget*)context;
  char folder[KIT_PATH_CHARS];
  char file[KIT_PATH_CHARS];
  int ok = KitFiles_JoinPath(folder, sizeof(folder), to->outDir, to->folder) &&
           KitFiles_MakeFolders(to->outDir, to->folder) && Season_WriteSlot(season, folder);
  if (ok) ok = KitFiles_JoinPath(file, sizeof(file), folder, "Retired.vr") && KitFiles_EnsureEmptyFile(file);
  if (ok) ok = KitFiles_JoinPath(file, sizeof(file), folder, "BoxScores.txt") && KitFiles_EnsureEmptyFile(file);
  return ok;
}

}  // namespace

int Datakit_WriteRosterSets(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Stats/Rom")) return 0;
  for (const KitSet& set : kSets) {
    SetTarget to = {outDir, set.folder};
    if (!RosterKit_WithSet(set.folder, WriteSet, &to)) return 0;
  }
  return 1;
}
