// The batter's side of the outcome model: the computer batter's swing and
// contact plan at the release, the human bunt and the derby swing.
// See pitch_model.h.
#include <cmath>

#include "ai/manager.h"
#include "core/ball.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/pitch_model.h"
#include "core/pitch_model_internal.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/target.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"
#include "league/player.h"
#include "league/team_game.h"
#include "platform/debug.h"

namespace {

// 17/24 of a foot, half of a 17 inch width. It also scales heights around the 3 foot centre, so
// one unit up or down reaches about 3.71 or 2.29 feet.
const float kHalfPlate = 0.7083333f;
const float kTwoPi = 6.2831853f;
const float kDegToRad = 0.017453292f;
// These league rates are both the fallback for an empty rate line and the value subtracted from
// it, so a player without numbers contributes a correction of exactly zero.
const float kLeagueKPerAb = 0.172f;
const float kLeagueKwPerPa = 0.261f;
const float kLeagueEye = 0.356f;      // walks / (walks + strikeouts)
const float kLeagueKwAllowed = 0.262f;

// Swing score by the count: [balls][strikes].
const float kSwingByCount[4][3] = {
    {0.308f, 0.452f, 0.461f},
    {0.442f, 0.523f, 0.58f},
    {0.424f, 0.608f, 0.659f},
    {0.093f, 0.582f, 0.738f},
};

// Zone margin in inches by the count: [balls][strikes].
const float kMarginByCount[4][3] = {
    {0.0f, 0.5f, 6.0f},
    {0.0f, 0.5f, 6.0f},
    {-0.5f, 0.5f, 6.0f},
    {-2.0f, 0.0f, 4.0f},
};

// Play calls the batter reads.
enum {
  OFF_NONE = 0, OFF_SACRIFICE = 1, OFF_STEAL_FIRST = 2, OFF_STEAL_LAST = 5,
  OFF_HIT_AND_RUN = 7, OFF_SQUEEZE = 8, OFF_ONE_PITCH = 14,
};

// Each draw advances the shared stream, so adding, dropping or reordering calls changes the
// outcomes that follow from the same state.
float Draw() { return (float)Random_Uniform(0); }

float Gauss() { return (float)Random_Gaussian(0); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

struct Plan {
  int result;
  float angle;
  int air;
  int swing;
};

// Spray angle of a ball put in play by the current batter.
float SprayAngle() {
  // Two draws: the first picks a 30 degree third of the 0 to 90 fair range, the second a spot
  // within it. Hand index 0 pulls toward 0, hand index 1 toward 90. With no batter, hand 1 and a
  // first draw of 0.8 (past 0.4 + 0.35), the ball goes to 0 to 30.
  const PlayerRecord* b = g_PitchModel.batter;
  float pull = b != nullptr ? b->sprayRates[0] : 0.4f;
  float middle = b != nullptr ? b->sprayRates[1] : 0.35f;
  int hand = g_PitchModel.handIndex;
  float u = Draw();
  if (u < pull) return hand == 0 ? 30.0f * Draw() : 60.0f + 30.0f * Draw();
  if (u < pull + middle) return 30.0f + 30.0f * Draw();
  return hand == 0 ? 60.0f + 30.0f * Draw() : 30.0f * Draw();
}

// Elliptical distance from the zone's centre: 1 is half a foot sideways or 17/24 foot vertically.
// A pitch at x 0.5 and height 3.7083 gives the root of 2, about 1.41.
float ScaledZoneDistance(float x, float y) {
  float ax = 2.0f * std::fabs(x);
  float ay = std::fabs(y - 3.0f) / kHalfPlate;
  return std::sqrt(ax * ax + ay * ay);
}

float RowHeight(int row) {
  switch (row) {
    case 0: return 3.0f + 17.0f / 24.0f;
    case 2: return 3.0f - 17.0f / 24.0f;
    default: return 3.0f;
  }
}

float GuessTerm(const TuningRecord& tune, int pitchType) {
  int guess = g_AtBat.pitchGuess;
  if (guess == PITCH_NO_GUESS) return 0.0f;
  return guess == pitchType ? tune.guessPitchBonus : tune.guessPitchPenalty;
}

const TuningRecord& BattingTuning(const GameState* game) {
  return g_Tuning[game != nullptr && game->battingSide == 1 ? 1 : 0];
}

// The computer's decisions, the bunt and the derby swing all store their contact plan here. The
// bunt and derby callers pass a null swing, since there is no decision to report.
int Finish(const Plan& p, int* swing) {
  PB_SetContactPlan(p.angle, p.result, p.air);
  if (swing) *swing = p.swing;
  return p.result;
}

// A precomputed at-bat decides this pitch.
Plan PlayPlannedPitch() {
  Plan p = {PR_NONE, 0.0f, 0, 0};
  float g = PM_GroundChance(g_PitchModel.batter, g_PitchModel.pitcher);
  int outcome = PB_PlanOutcome();
  switch (outcome) {
    case PLAN_SWINGING_STRIKE:
      p.swing = 1;
      break;
    case PLAN_FOUL:
      p.swing = 1;
      p.result = PR_FOUL;
      p.air = Draw() <= g ? 1 : 0;
      p.angle = SprayAngle();
      break;
    case PLAN_IN_PLAY:
      p.result = g_AtBatPlan.result;
      if (p.result == PR_HIT_BY_PITCH) {
        // The pitch is aimed at him; he stands in and takes it.
        break;
      }
      p.swing = 1;
      if (p.result == PR_GROUND_OUT) p.air = 0;
      else if (p.result == PR_FLY_OUT || p.result == PR_AIR_OUT) p.air = 1;
      else p.air = Draw() <= g ? 1 : 0;
      p.angle = SprayAngle();
      break;
    default:  // ball, called strike: a take
      break;
  }
  // Advances once per pitch, and only after the switch has read the current outcome.
  PB_PlanAdvance();
  return p;
}

// The kind of hit: 3 single .. 6 home run.
int HitKind(const float* bat, const float* pit, int hitAndRun, const float* park) {
  float p[4];
  PB_HitKindShares(bat, pit, hitAndRun, p);
  p[1] *= park[PARK_DOUBLES];
  p[2] *= park[PARK_TRIPLES];
  p[3] *= park[PARK_HOME_RUNS];
  // Singles take up what the park does to extra bases. With hits 1.0, doubles 1.2, triples 1.0 and
  // home runs 1.1, the mean is 1.1 and singles are scaled by 0.9. The four need not sum to 1, as
  // PB_PickHitKind rescales them.
  p[0] *= park[PARK_HITS] + 1.0f -
          (park[PARK_HOME_RUNS] + park[PARK_TRIPLES] + park[PARK_DOUBLES]) / 3.0f;
  return PB_PickHitKind(p, Draw());
}

}  // namespace

// Works in stages: waste pitch, precomputed plan, swing score, contact, then fair result. The
// swing depends on where the batter thinks the pitch is (xp, yp), while reach and contact use its
// true place (x, y).
int PB_CpuBatterDecide(GameState* game, int* swing) {
  Plan plan = {PR_NONE, 0.0f, 0, 0};
  int code = g_PitchModel.locationCode;
  // A waste pitch is always taken, and the precomputed at-bat is cancelled rather than advanced.
  if (code == LOC_WASTE_VS_LEFT || code == LOC_WASTE_VS_RIGHT) {
    plan.air = 1;
    PB_PlanCancel();
    return Finish(plan, swing);
  }
  int offense = Manager_GetOffensePlay();
  // Outside one-pitch mode, a play call such as a bunt or steal bypasses the plan and is decided
  // live below.
  if (game != nullptr && game->precomputeAtBats == 1 && PB_PlanActive() &&
      (game->onePitchMode != 0 || offense == OFF_NONE || offense == OFF_ONE_PITCH))
    return Finish(PlayPlannedPitch(), swing);

  const float* bat = g_PitchModel.batterRates;
  const float* pit = g_PitchModel.pitcherRates;
  float x = g_PitchModel.x;
  float y = g_PitchModel.height;
  int balls = game != nullptr ? Clamp(game->balls, 0, 3) : 0;
  int strikes = game != nullptr ? Clamp(game->strikes, 0, 2) : 0;
  int difficulty = 0;
  if (game != nullptr && game->fieldingTeam != nullptr)
    difficulty = Clamp(game->fieldingTeam->controlSettings[CTRL_DIFFICULTY], 0, 3);

  float kw = PM_Ratio(bat[PB_RATE_K] + bat[PB_RATE_W], bat[PB_RATE_AB] + bat[PB_RATE_W],
                      kLeagueKwPerPa);
  float eye = PM_Ratio(bat[PB_RATE_W], bat[PB_RATE_W] + bat[PB_RATE_K], kLeagueEye);
  // Patient or strikeout-prone batters swing less. At 0-0 the base is 0.308 - 0.04 = 0.268, and a
  // batter whose kw is 0.05 below the league's gains 0.05 * 24 * 0.05 = 0.06.
  float w = kSwingByCount[balls][strikes] - 0.04f + (kLeagueKwPerPa - kw) * 24.0f * 0.05f;

  // What the batter sees.
  float sight = (difficulty == 3 ? 1.1f : 0.9f) + (eye - kLeagueEye) * 17.0f * 0.03f;
  // Size of the misjudgement, smaller for a better eye. With sight 0.9 a Gaussian of 1 gives 1.11,
  // which is up to 0.56 feet sideways or 0.79 feet vertically.
  float r = sight > 0.0f ? std::fabs(Gauss()) / sight : 0.0f;
  if (!(r >= 0.0f)) r = 0.0f;
  float a = kTwoPi * Draw();
  float xp = x + Math_SinT(a) * r * 0.5f;
  float yp = y + Math_CosT(a) * r * kHalfPlate;

  // The margin is worked out in inches and divided into feet; it widens or narrows all the bands
  // tested below.
  float m = (kMarginByCount[balls][strikes] - (eye - kLeagueEye) * 17.0f * 0.2f +
             (kLeagueKwPerPa - kw) * 24.0f * 0.2f) / 12.0f;
  // With no strikes the bands may shrink but not grow; with two strikes they may grow but not
  // shrink.
  if (strikes == 0 && m > 0.0f) m = 0.0f;
  if (strikes == 2 && m < 0.0f) m = 0.0f;
  float ax = std::fabs(xp), ay = std::fabs(yp - 3.0f);
  // Nested bands around the perceived spot. The 10s outweigh every other term in the score, so
  // with two strikes he protects the inner two bands, and outside all bands he takes, unless a
  // play call or order below replaces the score.
  if (ax <= m + 0.5f && ay <= m + kHalfPlate)
    w += strikes == 0 ? 0.75f : (strikes == 1 ? 0.9f : 10.0f);
  else if (ax <= m + kHalfPlate && ay <= m + 1.0f)
    w += strikes == 0 ? 0.45f : (strikes == 1 ? 0.75f : 10.0f);
  else if (ax < m + 0.9166667f && ay < m + 1.2916666f)
    w -= 0.35f;
  else
    w -= 10.0f;

  // Both stay 0 at difficulty 0, so the pitch history then affects neither the swing, the contact
  // nor the hit chance.
  float e = 0.0f, k = 0.0f;
  if (difficulty > 0 && game != nullptr) {
    e = History_StrikeTendency(game);
    k = difficulty == 1 ? 0.1f : (difficulty == 2 ? 0.3f : 0.5f);
  }
  w += e;

  // Sacrifice, hit and run and squeeze replace the score, so location no longer matters. Steals
  // only lower it, and not with two strikes.
  if (offense == OFF_SACRIFICE || offense == OFF_HIT_AND_RUN) w = 0.95f;
  else if (offense >= OFF_STEAL_FIRST && offense <= OFF_STEAL_LAST && strikes != 2) w -= 0.4f;
  else if (offense == OFF_SQUEEZE) w = 1.0f;

  if (game != nullptr && game->battingTeam != nullptr && game->battingTeam->humanControl != 0 &&
      game->battingTeam->manageOnly != 0) {
    // Orders come last so that they override both the score and the play call. Take wins if both
    // bits are set.
    uint32_t orders = Menu_GetOrders();
    if (orders & ORDER_TAKE) w = 0.0f;
    else if (orders & ORDER_SWING) w = 1.0f;
  }

  if (!(Draw() <= w)) {
    plan.angle = SprayAngle();
    return Finish(plan, swing);
  }
  plan.swing = 1;
  int bunt = offense == OFF_SACRIFICE || offense == OFF_SQUEEZE;
  int hitAndRun = offense == OFF_HIT_AND_RUN;
  const TuningRecord& tune = BattingTuning(game);
  float c = k * e + tune.computerBaseContact + GuessTerm(tune, g_PitchModel.pitchType);
  if (bunt) c += 0.2f;
  if (hitAndRun) c += 0.1f;

  float dist = ScaledZoneDistance(x, y);
  if (!(dist < 2.0f)) return Finish(plan, swing);  // out of reach: a miss
  // Adds up to 0.5 at the centre, nothing at 1.5, and subtracts beyond: a distance of 1.9 costs
  // 0.4.
  if (dist > 1.5f) c -= dist - 1.5f;
  else c += (1.5f - dist) / 3.0f;

  float f1 = (kLeagueKPerAb - PM_Ratio(bat[PB_RATE_K], bat[PB_RATE_AB], kLeagueKPerAb)) *
             23.041473f * 0.04f;
  float pitKw = PM_Ratio(pit[PB_RATE_W] + pit[PB_RATE_K], pit[PB_RATE_AB] + pit[PB_RATE_W],
                         kLeagueKwAllowed);
  float f3 = (pitKw - kLeagueKwAllowed) * 30.0f * 0.04f;
  float fair = f1 + c + 0.43f - f3;
  // One draw is split into fair, foul and miss. For league-average players and c of 0.2, below
  // 0.63 is fair, from there to 0.93 foul, and above that a miss.
  float u = Draw();
  if (!(u < fair)) {
    if (u < fair + f1 + 0.3f - f3) {
      if (bunt) {
        plan.result = PR_BUNT;
        // Angles from 90 to 360 lie outside the fair quarter.
        plan.angle = 90.0f + 270.0f * Draw();
        return Finish(plan, swing);
      }
      plan.result = PR_FOUL;
    }
    plan.angle = SprayAngle();
    return Finish(plan, swing);
  }
  if (bunt) {
    plan.result = PR_BUNT;
    plan.angle = 90.0f * Draw();
    plan.air = Draw() < 0.15f ? 1 : 0;
    return Finish(plan, swing);
  }

  float ground = PM_GroundChance(g_PitchModel.batter, g_PitchModel.pitcher) + 0.2f * c +
                 (hitAndRun ? 0.1f : 0.0f) + (y - 3.0f) / kHalfPlate * 0.5f +
                 (yp - 3.0f) / kHalfPlate * 0.5f;
  plan.air = Draw() >= ground ? 1 : 0;

  float park[PARK_FACTORS];
  PB_GameParkFactors(game, park);
  float batBip = PM_Ratio(bat[PB_RATE_H], bat[PB_RATE_AB] - bat[PB_RATE_K], 0.33f);
  float pitBip = PM_Ratio(pit[PB_RATE_H], pit[PB_RATE_AB] - pit[PB_RATE_K], 0.33f);
  // Hit chance for a ball in play. Two players at 0.33 in a neutral park give 0.33, and difficulty
  // 3 raises it to 0.38 before any history term.
  float h = (PB_Log5(batBip, pitBip, 0.33f) + 0.5f * k * e + (difficulty == 3 ? 0.05f : 0.0f)) *
            park[PARK_HITS];
  if (!(Draw() < h)) {
    if (plan.air == 0) plan.result = PR_GROUND_OUT;
    else plan.result = Draw() < 0.1f ? PR_AIR_OUT : PR_FLY_OUT;
  } else {
    plan.result = HitKind(bat, pit, hitAndRun, park);
  }
  plan.angle = SprayAngle();
  return Finish(plan, swing);
}

int PB_HumanBuntResult(GameState* game) {
  float keptAngle = 0.0f;
  int keptResult = 0, keptAir = 0;
  // Read first because a computer-run side has its plan already stored, and it must be returned
  // unchanged.
  PB_GetContactPlan(&keptAngle, &keptResult, &keptAir);
  if (game == nullptr || game->battingTeam == nullptr || game->battingTeam->humanControl == 0 ||
      game->battingTeam->controlSettings[CTRL_CPU_BATS] != 0)
    return keptResult;

  Plan miss = {PR_NONE, 0.0f, 0, 0};
  float x = g_PitchModel.x;
  float y = g_PitchModel.height;
  float row = RowHeight(g_PBSwing.swingRow);
  int direction = g_PBSwing.swingDirection;
  int hand = g_PitchModel.handIndex;
  float v = std::fabs(row - y) / kHalfPlate;
  if (!(v <= 2.0f)) return Finish(miss, nullptr);

  const TuningRecord& tune = BattingTuning(game);
  // Being one unit off the bat's row costs 0.5; more than two units was already a miss.
  float b = tune.baseContact - v / 2.0f;
  float ax = std::fabs(x);
  if (!(ax <= 2.9166667f)) return Finish(miss, nullptr);
  if (ax > 0.9166667f) b -= (ax - 0.9166667f) / 12.0f;
  b += GuessTerm(tune, g_PitchModel.pitchType);

  const float* bat = g_PitchModel.batterRates;
  const float* pit = g_PitchModel.pitcherRates;
  float f = (kLeagueKPerAb - PM_Ratio(bat[PB_RATE_K], bat[PB_RATE_AB], kLeagueKPerAb)) *
            23.041473f * 0.07f;
  float pitKw = PM_Ratio(pit[PB_RATE_W] + pit[PB_RATE_K], pit[PB_RATE_AB] + pit[PB_RATE_W],
                         kLeagueKwAllowed);
  float g = (pitKw - kLeagueKwAllowed) * 30.0f;
  float foul = 0.2f * b + f + 0.33f - 0.07f * g;
  int sameSide = (direction == 0 && hand == 0) || (direction == 1 && hand == 1);
  Plan p = {PR_BUNT, 0.0f, 0, 0};
  if (Draw() < foul) {
    p.angle = direction == 2 ? 225.0f : (sameSide ? 110.0f : 340.0f);
    return Finish(p, nullptr);
  }
  float park[PARK_FACTORS];
  PB_GameParkFactors(game, park);
  float fair = (f + b + 0.43f - 0.09f * g) * park[PARK_STRIKEOUTS] * park[PARK_HITS];
  if (!(Draw() < foul + fair)) return Finish(miss, nullptr);
  p.angle = direction == 2 ? 45.0f : (sameSide ? 75.0f : 15.0f);
  // A pop-up needs a pitch at or above the bat's row; otherwise no draw is spent.
  p.air = y >= row ? (Draw() < 0.2f ? 1 : 0) : 0;
  return Finish(p, nullptr);
}

// q gathers the quality of contact and is used twice: q + 0.55 is the chance to connect, and q
// then scales the length of the hit.
int PB_HumanSwingContact(GameState* game, float angle, float distance) {
  Plan miss = {PR_NONE, 0.0f, 0, 0};
  float spray = 45.0f - angle;
  float u = distance;
  if (g_PBSwing.swingDirection == 0) u -= 0.75f;
  else if (g_PBSwing.swingDirection == 1) u += 0.75f;

  float q = 0.3f;
  // Contact is measured from 3 feet along the bat. Up to 3 feet off costs nothing, 3.25 lowers q
  // from 0.3 to 0.05, and past 3.5 is a miss.
  float off = std::fabs(u - 3.0f);
  if (!(off <= 3.5f)) return Finish(miss, nullptr);
  if (off > 3.0f) q = 0.3f - (off - 3.0f);

  int row = g_PBSwing.swingRow;
  if (row < 0 || row > 2)  // swung through the middle
    Debug_Print("ERROR! BAD SWING LOCATION VERTICAL (%d)\n", row);
  float x = g_PitchModel.x;
  float y = g_PitchModel.height;
  float v = std::fabs(RowHeight(row) - y) / kHalfPlate;
  if (!(v <= 2.0f)) return Finish(miss, nullptr);
  if (v > 1.5f) q -= v - 1.5f;

  float dist = ScaledZoneDistance(x, y);
  if (!(dist < 3.0f)) return Finish(miss, nullptr);
  if (dist <= 0.5f) q += 0.25f;
  else if (dist >= 2.0f) q -= 0.25f;

  int hand = g_PitchModel.handIndex;
  float turn = std::fabs(45.0f - spray) / 45.0f;
  float z;
  // Hitting to the opposite field makes contact a little likelier but shortens the ball, by 20
  // percent at a full 45 degree turn; pulling does the reverse.
  if ((hand == 1 && spray < 45.0f) || (hand == 0 && spray > 45.0f)) {
    q += turn * 0.05f;
    z = -turn * 0.2f;
  } else {
    q -= turn * 0.05f;
    z = turn * 0.2f;
  }
  const PlayerRecord* b = g_PitchModel.batter;
  float lineAb = b != nullptr ? b->battingProfile[PB_RATE_AB] : 0.0f;
  float lineK = b != nullptr ? b->battingProfile[PB_RATE_K] : 0.0f;
  float lineHr = b != nullptr ? b->battingProfile[PB_RATE_HR] : 0.0f;
  q += (kLeagueKPerAb - PM_Ratio(lineK, lineAb, kLeagueKPerAb)) * 23.041473f * 0.02f;
  if (!(Draw() < q + 0.55f)) return Finish(miss, nullptr);

  float park[PARK_FACTORS];
  PB_GameParkFactors(game, park);
  float hrRate = PM_Ratio(lineHr, lineAb, 17.0f / 547.0f);
  // For a league-average home run rate, neutral park and straight spray, the mean is about 375 * q
  // / 0.55 feet: 375 at q 0.55, about 205 at q 0.3. The Gaussian adds a spread of 50 feet
  // regardless of quality.
  float length = 50.0f * Gauss() + ((park[PARK_HOME_RUNS] - 1.0f) / 6.0f + 1.0f) * (z + 1.0f) *
                                       (hrRate * 6.6666665f * 170.0f + 340.0f) * q * 1.8181818f;
  float time = (6.0f - length * 0.01f) * Draw() + length * 0.01f;
  float rad = spray * kDegToRad;
  float px = Math_SinT(rad) * length;
  float pz = Math_CosT(rad) * length;
  Vec3 velocity{0.0f, 0.0f, 0.0f};
  // The landing point is measured from the origin, so the ball's present position is subtracted
  // before solving for the launch.
  Target_SolveLaunch(px - g_Ball.position.x, 0.0f, pz - g_Ball.position.z, time, &velocity);
  g_Ball.velocity = velocity;
  Plan hit = {PR_LAUNCHED, spray, 1, 1};
  return Finish(hit, nullptr);
}
