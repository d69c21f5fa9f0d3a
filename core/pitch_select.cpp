// The pitch model: pitch choice, placement, speed and the strike zone.
// See pitch_select.h.
#include "core/pitch_select.h"

#include <cmath>

#include "announcer/api/announcer.h"
#include "core/ball.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "league/player.h"
#include "league/team_game.h"
#include "platform/debug.h"

const PitchModelState kPitchModelInitial = {-1, nullptr, nullptr, 1, PITCH_FASTBALL, LOC_CENTRE,
                                {}, {}, 0.0f, 3.0f, 0.0f, 5.0f, 0.0f, {0.0f, 0.0f, 0.0f}, 0.0f};
PitchModelState g_PitchModel = kPitchModelInitial;

void PB_ModelResetForGame() { g_PitchModel = kPitchModelInitial; }

namespace {

const float kHalfPlate = 0.7083333f;
const float kTop = 3.0f + 17.0f / 24.0f;
const float kBottom = 3.0f - 17.0f / 24.0f;
const float kAbove = 3.0f + 31.0f / 24.0f;
const float kBelow = 3.0f - 31.0f / 24.0f;
const float kWide = 11.0f / 12.0f;
const float kTwoPi = 6.2831853f;

struct PitchTypeInfo {
  const char* name;
  float baseMph;
  float spread;
};

const PitchTypeInfo kPitchTypes[PITCH_TYPE_COUNT] = {
    {"", 0.0f, 0.0f},
    {"Fastball", 83.0f, 17.0f},
    {"Curve", 75.0f, 6.0f},
    {"Slider", 80.0f, 10.0f},
    {"Change Up", 72.0f, 7.0f},
    {"Knuckleball", 55.0f, 20.0f},
    {"Split Finger", 80.0f, 10.0f},
    {"Sinker", 79.0f, 10.0f},
    {"Forkball", 80.0f, 10.0f},
    {"Screwball", 75.0f, 6.0f},
};

// Strike need by the count: [balls][strikes].
const float kCountNeed[4][3] = {
    {0.56f, 0.56f, 0.51f},
    {0.65f, 0.63f, 0.62f},
    {0.68f, 0.71f, 0.70f},
    {0.62f, 0.73f, 0.78f},
};

// Rings of locations, from the heart of the zone outward.
const int kRings[5][4] = {
    {6, 6, 6, 6},
    {3, 5, 7, 9},
    {2, 4, 8, 10},
    {12, 14, 16, 18},
    {11, 13, 17, 19},
};

float Draw() { return (float)Random_Uniform(0); }

float Gauss() { return (float)Random_Gaussian(0); }

int ValidPitchType(int type) { return type >= PITCH_FASTBALL && type <= PITCH_SCREWBALL; }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// a / b, or fallback when the quotient has no value.
float RatioOr(float a, float b, float fallback) {
  if (!(b > 0.0f)) return fallback;
  float r = a / b;
  return std::isfinite(r) ? r : fallback;
}

int DerbyGame() { return g_Game != nullptr && Game_IsDerby(g_Game); }

int BattingSide() {
  if (g_Game == nullptr) return 0;
  return g_Game->battingSide == 1 ? 1 : 0;
}

// The slot of the current pitcher that holds the pitch type, -1 none.
int SlotOfType(int type) {
  const PlayerRecord* p = g_PitchModel.pitcher;
  if (p == nullptr) return -1;
  for (int i = 0; i < PLAYER_PITCH_SLOTS; ++i)
    if (p->pitchSlots[i].pitchType == type) return i;
  return -1;
}

// A pitch the pitcher can throw when his mix gives none: his first slot of a
// valid type, otherwise a fastball.
void FallbackPitch(int* slot, int* type) {
  const PlayerRecord* p = g_PitchModel.pitcher;
  if (p != nullptr) {
    for (int i = 0; i < PLAYER_PITCH_SLOTS; ++i) {
      if (ValidPitchType(p->pitchSlots[i].pitchType)) {
        *slot = i;
        *type = p->pitchSlots[i].pitchType;
        return;
      }
    }
  }
  *slot = 0;
  *type = PITCH_FASTBALL;
}

// The ring a precomputed at-bat asks for on this pitch.
int PlannedRing(int outcome) {
  float u = Draw();
  switch (outcome) {
    case PLAN_BALL:
      return u < 0.6f ? 3 : 4;
    case PLAN_SWINGING_STRIKE:
      if (u < 0.25f) return 2;
      if (u < 0.5f) return 1;
      if (u < 0.75f) return 3;
      return 4;
    case PLAN_CALLED_STRIKE:
    case PLAN_FOUL:
    case PLAN_IN_PLAY:
      if (u < 0.4f) return 2;
      if (u < 0.8f) return 1;
      return 0;
    default:
      Debug_Print("ERROR! UNKNOWN VALUE IN PITCH SEQUENCE (%d)\n", outcome);
      return 4;
  }
}

int RingFromNeed(float s) {
  float d = s - Draw();
  if (d >= 0.5f) return 0;
  if (d >= 0.1f) return 1;
  if (d >= -0.05f) return 2;
  if (d >= -0.3f) return 3;
  return 4;
}

// A precomputed hit batter is played as a pitch at the batter.
int PlannedHitBatter() {
  return PB_PlanActive() && PB_PlanOutcome() == PLAN_IN_PLAY &&
         g_AtBatPlan.result == PR_HIT_BY_PITCH;
}

float PitcherControl() {
  const GameState* g = g_Game;
  const TuningRecord& tune = g_Tuning[BattingSide()];
  int cpuPitches = 1;
  if (g != nullptr && g->fieldingTeam != nullptr) {
    const TeamGame* f = g->fieldingTeam;
    cpuPitches = f->humanControl == 0 || f->controlSettings[CTRL_CPU_PITCHES] != 0;
  }
  float control = cpuPitches ? tune.computerPitcherControl : tune.humanPitcherControl;
  // A control of zero or less would scatter the pitch without bound.
  return control > 0.0f ? control : 1.0f;
}

// The call a planned pitch must get: 1 strike, 0 ball, or the call of the
// aimed spot when the batter goes after the pitch (a swing decides it).
int PlannedCall(int outcome, int aimedCall) {
  if (outcome == PLAN_BALL) return 0;
  if (outcome == PLAN_CALLED_STRIKE) return 1;
  return aimedCall;
}

// 1 when a pitch crossing the plate at x reaches the batter's body.
int HitsBatter(float x) {
  return g_PitchModel.handIndex == 1 ? x > BALL_HIT_BATTER_OFFSET : x < -BALL_HIT_BATTER_OFFSET;
}

// Moves a pitch to a spot the zone calls the wanted way: the zone's centre
// for a strike; for a ball, out past the nearer side edge of the widest zone.
void SureOfCall(int strike, float* x, float* h) {
  float sign = g_PitchModel.handIndex == 1 ? 1.0f : -1.0f;
  float c = g_PitchModel.jitter[1] * sign * 0.5f;
  if (strike) {
    *x = c;
    *h = 3.0f + g_PitchModel.jitter[2] * 0.5f;
    return;
  }
  const float widest = kHalfPlate + 1.0f / 6.0f + 0.25f;
  *x = *x >= c ? c + widest : c - widest;
}

void Scatter(float* x, float* h, float e) {
  float a = kTwoPi * Draw();
  *x += Math_SinT(a) * e * 0.5f;
  *h += Math_CosT(a) * e * kHalfPlate;
}

}  // namespace

PitchLocation g_PitchLocations[PITCH_LOCATIONS] = {
    {2.0f, 6.0f},    {-3.5f, 7.0f},                                     // 0, 1
    {0.5f, kTop},    {0.0f, kTop},    {-0.5f, kTop},                    // 2-4
    {0.5f, 3.0f},    {0.0f, 3.0f},    {-0.5f, 3.0f},                    // 5-7
    {0.5f, kBottom}, {0.0f, kBottom}, {-0.5f, kBottom},                 // 8-10
    {kWide, kAbove}, {0.0f, kAbove},  {-kWide, kAbove},                 // 11-13
    {kWide, 3.0f},   {3.0f, 3.0f},    {-kWide, 3.0f},                   // 14-16
    {kWide, kBelow}, {0.0f, kBelow},  {-kWide, kBelow},                 // 17-19
    {-3.0f, 3.0f},                                                      // 20
};

const char* PB_PitchName(int pitchType) {
  return ValidPitchType(pitchType) ? kPitchTypes[pitchType].name : "";
}

PitchLocation PB_LocationOf(int code) {
  if (code < 0 || code >= PITCH_LOCATIONS) return g_PitchLocations[LOC_CENTRE];
  return g_PitchLocations[code];
}

int PB_HandIndex(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  if (batter == nullptr) return 1;
  if (batter->bats == 0) return 0;
  if (batter->bats == 2) return (pitcher != nullptr && pitcher->throws == 0) ? 1 : 0;
  return 1;
}

void PB_ModelResetForBatter(GameState* game) {
  g_PitchModel.slot = -1;
  g_PitchModel.pitcher = nullptr;
  g_PitchModel.batter = nullptr;
  if (game != nullptr) {
    if (game->fieldingTeam != nullptr) g_PitchModel.pitcher = game->fieldingTeam->currentPitcher;
    const TeamGame* b = game->battingTeam;
    if (b != nullptr && b->battingSlot >= 0 && b->battingSlot < 9)
      g_PitchModel.batter = b->lineup[b->battingSlot].player;
  }
  g_PitchModel.handIndex = PB_HandIndex(g_PitchModel.batter, g_PitchModel.pitcher);
  PB_BatterRates(g_PitchModel.batter, g_PitchModel.pitcher, g_PitchModel.batterRates);
  PB_PitcherRates(g_PitchModel.pitcher, g_PitchModel.handIndex, g_PitchModel.pitcherRates);
  g_PitchModel.pitchEffect = 0.0f;
  g_PitchModel.errorRadius = 0.0f;
}

void PB_ModelSetPitch(int pitchType, int locationCode) {
  g_PitchModel.pitchType = pitchType;
  g_PitchModel.locationCode = locationCode;
}

void PB_ModelSetLocation(float x, float height) {
  g_PitchModel.x = x;
  g_PitchModel.height = height;
}

float PB_StrikeNeed(GameState* game) {
  int balls = 0, strikes = 0;
  if (game != nullptr) {
    balls = Clamp(game->balls, 0, 3);
    strikes = Clamp(game->strikes, 0, 2);
  }
  float s = kCountNeed[balls][strikes] + 0.02f;
  const PlayerRecord* p = g_PitchModel.pitcher;
  if (p != nullptr) {
    float k = p->pitchingProfile[PB_RATE_K];
    float bb = p->pitchingProfile[PB_RATE_W];
    s += (RatioOr(k, k + bb, 0.658f) - 0.658f) * 20.0f * 0.021f;
  }
  if (game != nullptr && game->runnerOn1 != nullptr) {
    s += 0.1f;
    if (game->runnerOn2 != nullptr) {
      s += 0.1f;
      if (game->runnerOn3 != nullptr) s += 0.2f;
    }
  }
  if (game != nullptr) s += History_TakeBias(game);
  return s;
}

int PB_TargetPitch(int* pitchType) {
  GameState* game = g_Game;
  float s = PB_StrikeNeed(game);

  float r = Draw() - (s - 0.5f) * 0.5f;
  if (r < 0.0f) r = 0.0f;
  if (r > 0.99f) r = 0.99f;
  const PlayerRecord* p = g_PitchModel.pitcher;
  int slot = 0;
  for (; slot < PLAYER_PITCH_SLOTS; ++slot) {
    float share = p != nullptr ? p->pitchSlots[slot].share : 0.0f;
    if (!(r > share + 0.0001f)) break;
    r -= share;
  }
  int type = PITCH_FASTBALL;
  if (slot >= PLAYER_PITCH_SLOTS) {
    Debug_Print("Bad pitch! (%d)\n", p != nullptr ? (int)p->pitchTypeCount : 0);
    // Location 0 as the failed walk has always given, but with a pitch the
    // pitcher owns, so the break of the pitch has a type to look up.
    FallbackPitch(&slot, &type);
    g_PitchModel.slot = slot;
    if (pitchType) *pitchType = type;
    PB_ModelSetPitch(type, LOC_WASTE_VS_LEFT);
    return LOC_WASTE_VS_LEFT;
  }
  type = p != nullptr ? (int)p->pitchSlots[slot].pitchType : (int)PITCH_NONE;
  if (!ValidPitchType(type)) FallbackPitch(&slot, &type);
  g_PitchModel.slot = slot;
  if (pitchType) *pitchType = type;

  int code;
  if (PlannedHitBatter()) {
    code = g_PitchModel.handIndex == 1 ? LOC_AT_RIGHT_BATTER : LOC_AT_LEFT_BATTER;
    g_PitchLocations[code].height = 2.5f + Draw();
  } else {
    int ring;
    if (PB_PlanActive()) {
      ring = PlannedRing(PB_PlanOutcome());
    } else {
      PB_PitcherSlotRates(g_PitchModel.pitcher, slot, g_PitchModel.handIndex,
                          g_PitchModel.pitcherRates);
      ring = RingFromNeed(s);
    }
    if (ring == 0) {
      code = LOC_CENTRE;
    } else {
      int q = Clamp((int)(3.99999f * Draw()), 0, 3);
      code = kRings[ring][q];
    }
  }
  PB_ModelSetPitch(type, code);
  return code;
}

void PB_PlacePitch(float* location) {
  if (location == nullptr) return;
  if (g_PitchModel.slot < 0) {
    int slot = SlotOfType(g_PitchModel.pitchType);
    if (slot < 0) {
      Debug_Print("m_pPitcher doesn't have pitch\n");
      slot = 0;
    }
    g_PitchModel.slot = slot;
  }
  PB_PitcherSlotRates(g_PitchModel.pitcher, g_PitchModel.slot, g_PitchModel.handIndex,
                      g_PitchModel.pitcherRates);
  const float* rates = g_PitchModel.pitcherRates;

  float e;
  int derby = DerbyGame();
  if (derby) {
    e = 0.5f * Draw();
  } else {
    float walkRate = RatioOr(rates[PB_RATE_W], rates[PB_RATE_AB], 0.097f);
    e = std::fabs(Gauss()) / PitcherControl() - (0.097f - walkRate) * 50.0f * 0.01f;
    if (!(e >= 0.0f)) e = 0.0f;
  }
  int plannedHit = PlannedHitBatter();
  if (plannedHit) e = 0.0f;  // the planned hit batter must reach him
  g_PitchModel.errorRadius = e;
  Announcer_NotePitch(e);

  float x = location[0];
  float h = location[1];
  // What the plan needs of this pitch: a ball, a strike, or (-1) either.
  int wanted = -1;
  if (PB_PlanActive() && !plannedHit) wanted = PlannedCall(PB_PlanOutcome(), PB_IsStrikeAt(x, h));
  g_PitchModel.pitchEffect = 0.0f;
  if (!derby && e >= 1.5f && Draw() < 0.3f) {
    int type = g_PitchModel.pitchType;
    if (type != PITCH_FASTBALL && type != PITCH_CHANGE_UP && type != PITCH_KNUCKLEBALL) {
      float hang = (e - 1.5f) / 3.0f * 0.8f + 0.2f;
      if (hang > 1.0f) hang = 1.0f;
      Ball_PlaceInPitcherHand();
      Vec3 rel = g_Ball.position;
      x += ((rel.x - rel.z) * 0.70710856f + kHalfPlate - x) * hang * 0.33f;
      h += ((rel.y - 2.0f - 1.5f) - h) * hang;
      g_PitchModel.pitchEffect = hang;
    }
  }

  if (wanted >= 0) {
    // Keep the planned ball or strike: scatter from the spot reached so far
    // until the call is the one planned, else fall back on the aimed spot,
    // and when even that is called the other way (a hanging pitch, a zone
    // narrowed or widened past it) on a spot that is sure of its call. A
    // pitch not aimed at the batter must not find him either: a hit batter
    // would end the at-bat the plan still has pitches for.
    int spareBatter = !HitsBatter(x);
    float sx = x, sh = h;
    int kept = 0;
    for (int i = 0; i < 9 && !kept; ++i) {
      Scatter(&sx, &sh, e);
      kept = PB_IsStrikeAt(sx, sh) == wanted && !(spareBatter && HitsBatter(sx));
    }
    if (kept) {
      x = sx;
      h = sh;
    } else if (PB_IsStrikeAt(x, h) != wanted) {
      SureOfCall(wanted, &x, &h);
    }
  } else {
    Scatter(&x, &h, e);
  }
  location[0] = x;
  location[1] = h;
  PB_ModelSetLocation(x, h);
}

float PB_PitchSpeed(int fromStretch, float* quality) {
  float q, mph;
  if (DerbyGame()) {
    q = 5.0f;
    mph = 80.0f + 5.0f * Draw();
  } else {
    int type = g_PitchModel.pitchType;
    int slot = SlotOfType(type);
    const PlayerRecord* p = g_PitchModel.pitcher;
    if (slot >= 0) {
      const PitchSlot& ps = p->pitchSlots[slot];
      q = (1.0f - (ps.avgAllowed[1] + ps.avgAllowed[0]) * 1.3333334f) * 10.0f;
      if (!(q >= 1.0f)) q = 1.0f;
      if (q > 10.0f) q = 10.0f;
    } else if (g_PitchModel.locationCode == LOC_WASTE_VS_LEFT ||
               g_PitchModel.locationCode == LOC_WASTE_VS_RIGHT) {
      q = 5.0f;
    } else {
      Debug_Print("ERROR: Pitch type %i is NOT known by the current pitcher.\n", type);
      q = 4.0f * Draw();
    }
    float base = 0.0f, spread = 0.0f;
    if (ValidPitchType(type)) {
      base = kPitchTypes[type].baseMph;
      spread = kPitchTypes[type].spread;
    }
    float arm = p != nullptr ? p->armStrength : 8.3f;
    float fatigue = p != nullptr ? p->fatigue : 0.0f;
    mph = base + (arm - 8.3f) * 0.5882354f * spread - fatigue * 16.666668f * 10.0f;
    if (!(mph >= 65.0f)) mph = 65.0f;
    mph += -2.0f + (float)Clamp((int)(3.99999f * Draw()), 0, 3);
    if (fromStretch) mph *= 0.98f;
  }
  g_PitchModel.quality = q;
  if (quality) *quality = q;
  return mph * 5280.0f / 3600.0f;
}

float PB_ZoneAllowance() {
  float p = 0.0f, b = 0.0f;
  const PlayerRecord* pit = g_PitchModel.pitcher;
  if (pit != nullptr) {
    float walks = RatioOr(pit->pitchingProfile[PB_RATE_W], pit->pitchingProfile[PB_RATE_AB], 0.097f);
    p = (0.097f - walks) * 50.0f / 12.0f;
    if (!(p >= 0.0f)) p = 0.0f;
    if (pit->currentValue >= 15.0f) p += 1.0f / 6.0f;
    if (p > 0.25f) p = 0.25f;
  }
  const PlayerRecord* bat = g_PitchModel.batter;
  if (bat != nullptr) {
    float w = bat->battingProfile[PB_RATE_W];
    float eye = RatioOr(w, w + bat->battingProfile[PB_RATE_K], 0.356f);
    b = (eye - 0.356f) * 17.0f * (-1.0f / 12.0f);
    if (!(b <= 0.0f)) b = 0.0f;
    if (bat->currentValue >= 15.0f) b -= 1.0f / 6.0f;
    if (b < -0.25f) b = -0.25f;
  }
  float a = b + g_PitchModel.jitter[0] + p;
  if (a < -1.0f / 3.0f) a = -1.0f / 3.0f;
  if (a > 1.0f / 3.0f) a = 1.0f / 3.0f;
  g_PitchModel.allowance = a;
  return a;
}

int PB_IsStrikeAt(float x, float height) {
  float sign = g_PitchModel.handIndex == 1 ? 1.0f : -1.0f;
  float a = PB_ZoneAllowance() / 2.0f;
  float c = g_PitchModel.jitter[1] * sign * 0.5f;
  float v = g_PitchModel.jitter[2] * 0.5f;
  return 2.0f - a + v <= height && height <= 4.0f + a + v && c - (a + kHalfPlate) <= x &&
         x <= c + a + kHalfPlate;
}

int PB_IsStrike() { return PB_IsStrikeAt(g_PitchModel.x, g_PitchModel.height); }

int PB_CallPitch() {
  int call = PB_IsStrike() ? PR_NONE : PR_BALL;
  float angle = 0.0f;
  int result = 0, air = 0;
  PB_GetContactPlan(&angle, &result, &air);
  PB_SetContactPlan(angle, call, air);
  return call;
}

void PB_RollZoneJitter() {
  int on = g_Game != nullptr && g_Game->zoneVariationOn == 1;
  for (float& j : g_PitchModel.jitter) j = on ? (Draw() - 0.5f) / 3.0f : 0.0f;
}

float PB_GetPitchEffect() { return g_PitchModel.pitchEffect; }
