/*
 * Decides step by step whether a pitched ball is hit, and turns a hit pitch into a batted ball or
 * a foul. Ball_SwingTest solves a human swing once, at its start: BallBatContact bisects for the
 * moment the bat line meets the pitch, and the result goes to g_Flow.pitchResult. Later steps then
 * wait until the clock has passed s_ContactTime. Swing_ContactResult leaves heading, result and
 * air flag in the contact plan, which Ball_LaunchBattedBall reads, so the plan must be set before
 * the launch. Bunts and computer swings skip the geometry and are settled when the pitch arrives.
 */
#include "core/ball_contact.h"

#include <cmath>

#include "core/mathlib.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/target.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "core/play_events.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "league/game_stats.h"
#include "net/api/net.h"
#include "platform/debug.h"

namespace {

constexpr float kDegToRad = MATH_PI / 180.0f;
constexpr float kPivotOffset = 2.1213203f;  // 3 ft at 45 degrees
// 1350 degrees per second, which covers the 180 degrees between BALL_SWING_HOLD and BALL_SWING_END
// in 0.1333333 s. The three constants must change together.
constexpr float kSwingRate = 7.4999995f * 180.0f;  // degrees per second
constexpr float kLateHalfOfSwing = 0.2166667f;
// Twenty halvings shrink the 0.1333333 s search window to about a ten-millionth of a second.
constexpr int kSearchRounds = 20;
// The outer swing heights in HumanContact lie one unit from the middle: (3.7083333 - 3.0) *
// 1.4117647 = 1.
constexpr float kZoneUnit = 1.4117647f;  // zone units per foot of height
constexpr int kBatterActor = 9;
constexpr int kPlateUmpireActor = 13;

// League values an empty rate profile falls back on.
constexpr float kLeagueStrikeoutsPerAtBat = 0.172f;
constexpr float kLeagueWalksStrikeoutsPerPa = 0.262f;
constexpr float kLeagueHitsPerBallInPlay = 0.33f;

// Game time of contact for the current swing; -1 means there is none, and Ball_SwingTest tests for
// a value above 0.
float s_ContactTime = -1.0f;

float Draw() { return static_cast<float>(Random_Uniform(0)); }

float RatioOr(float num, float den, float fallback) { return PB_RatioOr(num, den, fallback); }

int BatterOnFirstSide() { return g_PitchInput.batterOnFirstSide != 0 ? 1 : 0; }

// The batting side is human-controlled and bats itself.
int HumanBatsItself(const GameState* game) {
  if (game == nullptr || game->battingTeam == nullptr) return 0;
  const TeamGame* t = game->battingTeam;
  return t->humanControl != 0 && t->controlSettings[CTRL_CPU_BATS] == 0;
}

int BuntShown() { return g_PitchInput.humanBunt != 0 || Batter_LastSwingWasBunt() != 0; }

const PlayerRecord* CurrentBatter(const GameState* game) {
  if (game == nullptr || game->battingTeam == nullptr) return nullptr;
  const TeamGame* t = game->battingTeam;
  int slot = t->battingSlot;
  if (slot < 0 || slot >= 9) return nullptr;
  return t->lineup[slot].player;
}

const PlayerRecord* CurrentPitcher(const GameState* game) {
  if (game == nullptr || game->fieldingTeam == nullptr) return nullptr;
  return game->fieldingTeam->currentPitcher;
}

// Clears heading and air flag so that a miss by geometry leaves no stray values in the contact
// plan.
int Miss(float* spray, int* air) {
  *spray = 0.0f;
  *air = 0;
  return 0;
}

// Chooses the kind of hit from both players' shares of hits.
int HitKind(const GameState* game, const float* bat, const float* pit, int hitAndRun, float power) {
  // Weights for single, double, triple and home run. Power moves weight without changing the
  // total: 0.06 adds 0.02 to each extra-base kind and takes 0.06 from singles. With all park
  // factors at 1, the singles factor is 1 + 1 - 3/3 = 1.
  float p[4];
  PB_HitKindShares(bat, pit, hitAndRun, p);
  const StadiumRecord& park = game->park;
  p[1] = p[1] * park.doublesFactor + power / 3.0f;
  p[2] = p[2] * park.triplesFactor + power / 3.0f;
  p[3] = p[3] * park.homeRunsFactor + power / 3.0f;
  p[0] = p[0] * (park.hitsFactor + 1.0f -
                 (park.triplesFactor + park.homeRunsFactor + park.doublesFactor) / 3.0f) -
         power;
  return PB_PickHitKind(p, Draw());
}

// Steps 3 onward of the contact result of a human swing; spray is the heading.
int HumanContact(const GameState* game, float distance, float spray, int* air) {
  // Returns -1 when the geometry rules out contact, 0 when the draw does, otherwise a foul, out or
  // hit code. The caller passes only -1 through Miss, so a 0 keeps its heading and air flag.
  const TuningRecord& tune = g_Tuning[game->battingSide == 1 ? 1 : 0];
  // Running contact score; every bonus and penalty below adds to it. It feeds the chance of
  // contact in full and the chance of a hit at one tenth.
  float c = tune.baseContact;
  float d = distance;
  if (g_PBSwing.swingDirection == 0) d -= tune.batSideDiff;
  else if (g_PBSwing.swingDirection == 1) d += tune.batSideDiff;
  float e = std::fabs(d - BALL_BAT_SWEET_SPOT);
  // The negated test also rejects a distance that is not a number. A swing far too early or late
  // arrives with distance 1000, about 997 ft off the sweet spot, and is meant to end here.
  if (!(e <= tune.batMaxLength)) return -1;
  // The penalty grows in a straight line from 0 at the good length to 0.5 at the maximum. With
  // limits of 0.5 and 1.5 ft, an error of 1.0 ft costs 0.25. Equal limits cannot divide by zero,
  // because no error passes both tests.
  if (e > tune.batMaxGoodLength)
    c -= 0.5f * (e - tune.batMaxGoodLength) / (tune.batMaxLength - tune.batMaxGoodLength);

  float h0;
  switch (g_PBSwing.swingRow) {
    case 0: h0 = 3.7083333f; break;
    case 1: h0 = 3.0f; break;
    case 2: h0 = 2.2916667f; break;
    default:
      Debug_Print("ERROR! BAD SWING LOCATION VERTICAL (%d)\n", g_PBSwing.swingRow);
      h0 = 3.0f;  // a bad row swings through the middle
      break;
  }
  float x = g_PBSwing.locationX;
  float y = g_PBSwing.locationY;
  // Vertical miss between the swing row and the pitch, in zone units: a middle swing at a pitch
  // 3.5 ft high is off by about 0.71. The limits and the penalty then work as they do for the
  // length.
  float v = std::fabs(h0 - y) * kZoneUnit;
  if (!(v <= tune.batMaxHeightZones)) return -1;
  if (v > tune.batMaxGoodHeightZones)
    c -= 0.5f * (v - tune.batMaxGoodHeightZones) /
         (tune.batMaxHeightZones - tune.batMaxGoodHeightZones);

  float ax = 2.0f * std::fabs(x);
  float ay = kZoneUnit * std::fabs(y - 3.0f);
  // Distance of the pitch from the zone centre, whatever row was swung at. At 2 or more there is
  // no contact; 1.5 is neutral, dead centre adds 0.5 and 1.9 costs 0.4.
  float zone = std::sqrt(ax * ax + ay * ay);
  if (!(zone < 2.0f)) return -1;
  if (zone > 1.5f) c -= zone - 1.5f;
  else c += (1.5f - zone) / 3.0f;

  // Grows from 0 at heading 45 to 0.08 at headings 0 and 90. On one side of 45 it is added to
  // contact and taken from power, on the other side the reverse; handIndex decides which side is
  // which.
  float g = std::fabs(spray - 45.0f) / 45.0f * 0.08f;
  float power;
  int hand = g_PBSwing.handIndex;
  if ((hand == 1 && spray < 45.0f) || (hand == 0 && spray > 45.0f)) {
    c += g;
    power = -g;
  } else {
    c -= g;
    power = g;
  }

  if (g_PBSwing.guessedPitchType != PB_NO_PITCH_GUESS)
    c += g_PBSwing.guessedPitchType == g_PBSwing.pitchType ? tune.guessPitchBonus
                                                         : tune.guessPitchPenalty;

  const float* bat = g_PBSwing.batterRates;
  const float* pit = g_PBSwing.pitcherRates;
  float batK = RatioOr(bat[PB_RATE_K], bat[PB_RATE_AB], kLeagueStrikeoutsPerAtBat);
  float pitWK = RatioOr(pit[PB_RATE_W] + pit[PB_RATE_K], pit[PB_RATE_AB] + pit[PB_RATE_W],
                        kLeagueWalksStrikeoutsPerPa);
  // Both corrections are 0 for league-average players. A batter at 0.072 strikeouts per at-bat
  // gains about 0.092; a pitcher at 0.362 walks and strikeouts per plate appearance takes away
  // 0.21.
  float f1 = (kLeagueStrikeoutsPerAtBat - batK) * 23.041473f * 0.04f;
  float f3 = (pitWK - kLeagueWalksStrikeoutsPerPa) * 30.0f * 0.07f;
  const StadiumRecord& park = game->park;
  float pContact = (f1 + c + 0.43f - f3) * park.strikeoutsFactor * park.hitsFactor;
  // A contact chance of zero or less also removes the foul chance, so such a swing can only miss.
  float pFoul = pContact > 0.0f ? f1 + 0.33f - f3 : 0.0f;

  const PlayerRecord* batter = CurrentBatter(game);
  const PlayerRecord* pitcher = CurrentPitcher(game);
  float batGb = batter ? batter->groundBallRate : 0.56f;
  float pitGb = pitcher ? pitcher->pitcherGroundBallRate : 0.56f;
  int hitAndRun = Manager_GetOffensePlay() == 7;
  float q = PB_Log5(batGb, pitGb, 0.56f) + (hitAndRun ? 0.1f : 0.0f);
  // A draw below this line is a ground ball. Each unit the bat is raised adds 0.2 and each unit
  // the pitch is higher takes 0.6: from a base of 0.56, the top row on a pitch one unit high gives
  // 0.56 + 0.2 - 0.6 = 0.16.
  float airLine = q + 0.2f * (h0 - 3.0f) * kZoneUnit - 0.6f * (y - 3.0f) * kZoneUnit;
  *air = Draw() >= airLine ? 1 : 0;

  // One draw splits three ways. With a contact chance of 0.6 and a foul chance of 0.33, 0.5 is in
  // play, 0.7 is a foul and 0.95 is a miss.
  float u = Draw();
  if (!(u < pContact)) return u < pContact + pFoul ? 2 : 0;

  float pitHits = RatioOr(pit[PB_RATE_H], pit[PB_RATE_AB] - pit[PB_RATE_K], kLeagueHitsPerBallInPlay);
  float batHits = RatioOr(bat[PB_RATE_H], bat[PB_RATE_AB] - bat[PB_RATE_K], kLeagueHitsPerBallInPlay);
  float hitChance = PB_Log5(pitHits, batHits, kLeagueHitsPerBallInPlay) + 0.1f * c;
  if (game->battingTeam && game->battingTeam->controlSettings[CTRL_DIFFICULTY] == 3)
    hitChance -= 0.05f;
  hitChance *= park.hitsFactor;
  // Outs are settled before the kind of hit. A ball in the air takes one more draw: one in ten
  // becomes 9, the rest 7.
  if (Draw() >= hitChance) {
    if (*air == 0) return 8;
    return Draw() < 0.1f ? 9 : 7;
  }
  return HitKind(game, bat, pit, hitAndRun, power);
}

}  // namespace

float Ball_SwingAngle(float t) {
  if (!(t > BALL_SWING_HOLD)) return 90.0f;  // also a time that is not a number
  float a = 90.0f - (t - BALL_SWING_HOLD) * kSwingRate;
  return a < -90.0f ? -90.0f : a;
}

Vec3 Ball_BatPivot(int firstBaseSide) {
  if (firstBaseSide) return Vec3{-kPivotOffset, 0.0f, kPivotOffset};
  return Vec3{kPivotOffset, 0.0f, -kPivotOffset};
}

float Ball_BatHeading(float angle, int firstBaseSide) {
  // Both sides sweep from heading 225 to 45, but in opposite directions. At angle 0 the third-base
  // side gives 315 and the first-base side 135, and each of these points from its pivot straight
  // at home plate.
  float h = firstBaseSide ? -angle - 135.0f : angle + 45.0f;
  h = std::fmod(-h, 360.0f);
  // fmod keeps the sign of its first argument, so a negative remainder is moved into 0-360.
  if (h < 0.0f) h += 360.0f;
  return h;
}

void Ball_BatSweep(float t, const Vec3* pivot, float* across, float* along) {
  int first = BatterOnFirstSide();
  Vec3 p = pivot ? *pivot : Ball_BatPivot(first);
  // The swing angle counts from the current game time, while the pitch curve below counts from the
  // release, so t is shifted by a different clock for each.
  float h = Ball_BatHeading(Ball_SwingAngle(t - g_Clock.gameTime), first) * kDegToRad;
  Vec3 b{0.0f, 0.0f, 0.0f};
  Ball_PitchPosition(t - g_Ball.releaseClock, &b);
  float dz = b.z - p.z;
  float dx = b.x - p.x;
  float s = std::sin(h);
  float c = std::cos(h);
  // A rotation of the pivot-to-ball vector on the ground; height plays no part. With the ball over
  // home plate and the bat at angle 0, across is 0 and along is 3 ft, the sweet spot.
  if (across) *across = dz * s - dx * c;
  if (along) *along = dz * c + dx * s;
}

void BallBatContact(float* angle, float* distance, float* contactTime) {
  float now = g_Clock.gameTime;
  int first = BatterOnFirstSide();
  Vec3 pivot = Ball_BatPivot(first);
  float across = 0.0f, along = 0.0f;

  // "across" changes sign with the side of the plate: the first-base side
  // is the mirror image, so the late and early tests mirror with it, as the
  // search below does.
  float side = first ? -1.0f : 1.0f;
  float t1 = now + BALL_SWING_HOLD;
  Ball_BatSweep(t1, &pivot, &across, &along);
  float pastPlate = g_Ball.plateRatio * g_Ball.pitchCurve[12] + g_Ball.releaseClock;
  // Late means the ball is already behind the plate when the bat starts to turn, or the pitch's
  // plate time is past. Early, tested below, means the ball is still in front when the bat has
  // stopped.
  int late = (along > 0.0f && side * across < 0.0f) || pastPlate <= now;
  int early = 0;
  float t2 = now + BALL_SWING_END;
  if (!late) {
    Ball_BatSweep(t2, &pivot, &across, &along);
    early = along > 0.0f && side * across > 0.0f;
  }
  if (late || early) {
    float a = late ? 90.0f : -90.0f;
    if (angle) *angle = first ? -a : a;
    if (distance) *distance = BALL_MISSED_DISTANCE;
    // s_ContactTime is left alone too, which is why Ball_SwingTest sets it to -1 before the call.
    return;
  }

  // Bisection over the moving part of the swing. The late and early tests have to come first,
  // since the search assumes that the bat passes the ball inside this window.
  float lo = t1, hi = t2, mid = t1;
  int found = 0;
  for (int round = 0; round < kSearchRounds; ++round) {
    mid = (lo + hi) * 0.5f;
    Ball_BatSweep(mid, &pivot, &across, &along);
    if (std::fabs(across) <= BALL_BAT_HALF_WIDTH && along >= 0.0f) {
      found = 1;
      break;
    }
    // With the ball on the far side of the pivot, the sign of across cannot tell which way to go,
    // so the time within the swing decides instead.
    if (along < 0.0f) {
      if (mid >= now + kLateHalfOfSwing) hi = mid;
      else lo = mid;
    } else if ((across > 0.0f && first) || (across < 0.0f && !first)) {
      // The bat has not reached the ball yet, so look later; otherwise it has passed the ball and
      // the search goes earlier.
      lo = mid;
    } else {
      hi = mid;
    }
  }
  // The last midpoint is still used as the contact after this message.
  if (!found) Debug_Print("CRITICAL ERROR!  in BallBatContact\n");
  float a = Ball_SwingAngle(mid - now);
  if (angle) *angle = first ? -a : a;
  if (distance) *distance = along;
  s_ContactTime = mid;
  if (contactTime) *contactTime = mid;
}

float Ball_GetContactTime() { return s_ContactTime; }

void Ball_SetContactTime(float t) { s_ContactTime = t; }

int Swing_ContactResult(GameState* game, float angle, float distance) {
  float planAngle = 0.0f;
  int planResult = 0, planAir = 0;
  PB_GetContactPlan(&planAngle, &planResult, &planAir);
  // The ball leaves square to the bat, within 2.5 degrees either way: angle 0 aims at 45, and
  // angle 30 with a draw of 0.5 gives 15. The sign flip in BallBatContact makes this hold for both
  // sides of the plate.
  float spray = 45.0f - angle + (5.0f * Draw() - 2.5f);
  if (game == nullptr || !HumanBatsItself(game)) {
    // Only the heading of a computer side's plan is replaced; its result and air flag stay as
    // planned.
    PB_SetContactPlan(spray, planResult, planAir);
    return planResult;
  }
  int air = 0;
  int result = HumanContact(game, distance, spray, &air);
  if (result < 0) result = Miss(&spray, &air);
  PB_SetContactPlan(spray, result, air);
  return result;
}

int Ball_SwingTest() {
  GameState* game = g_Game;
  float now = g_Clock.gameTime;
  int humanBats = HumanBatsItself(game);
  int bunt = BuntShown();

  if (g_PitchInput.swingStartTime != 0.0f && !bunt && humanBats) {
    if (g_Ball.swingTested == 0) {
      // Set before the swing is solved, so the random draws are made once and not again on each
      // later step.
      g_Ball.swingTested = 1;
      // A swing far too early or late leaves no contact time of its own;
      // never let the last pitch's time stand in for it.
      s_ContactTime = -1.0f;
      float angle = 0.0f, distance = 0.0f;
      BallBatContact(&angle, &distance, nullptr);
      int result = (game != nullptr && Game_IsDerby(game))
                       ? PB_HumanSwingContact(game, angle, distance)
                       : Swing_ContactResult(game, angle, distance);
      g_Flow.pitchResult = result;
      // The bat can cross the ball and still miss by the draw; without this reset a later step
      // would report contact.
      if (result == 0) s_ContactTime = -1.0f;
    } else if (s_ContactTime > 0.0f && s_ContactTime < now && g_PitchInput.checkSwing == 0) {
      // Reached only on a step after the one that solved the swing, once the clock has passed the
      // contact time. A check swing holds contact back.
      return 1;
    }
  }

  // The arrival is handled once. A human's full swing does nothing here, because its contact comes
  // from the branch above.
  if (g_PitchInput.timeToPlate <= 0.0f && g_Ball.arrivalTested == 0) {
    g_Ball.arrivalTested = 1;
    if (!humanBats) {
      if (g_PBSwing.cpuSwingDecision == 1 && g_PBSwing.cpuWillSwing == 1) {
        g_PitchInput.contactFlag = 1;
        return 1;
      }
    } else if (bunt) {
      int task = Actor_GetTask(kBatterActor);
      if (task >= TASK_BUNT && task <= TASK_BUNT + 8) {
        int result = PB_HumanBuntResult(game);
        g_Flow.pitchResult = result;
        // A bunt result of 0 is stored as the pitch result but reports no contact.
        if (result != 0) {
          g_PitchInput.contactFlag = 1;
          return 1;
        }
      }
    }
  }
  return 0;
}

void Ball_LaunchBattedBall() {
  GameState* game = g_Game;
  Ball_ReturnPitcherDevice();
  if (game != nullptr && game->fieldingTeam != nullptr && game->networkGame) NetSync_CheckFrameQueue2();
  float now = g_Clock.gameTime;
  float step = g_Clock.frameStep;

  // The launch starts from where the ball was before this step, and the step is then flown by hand
  // below, so no flight time is lost.
  g_Ball.position = g_Ball.previousPosition;
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.battedBall = 1;
  g_Ball.sizeLevel = BALL_SIZE_LARGE;
  g_Ball.hitWall = 0;
  g_Ball.contactTime = now;
  g_Ball.infieldFlyDelay = BALL_INFIELD_FLY_DELAY;
  g_Ball.holdRunnerAtThird = 1;
  g_Ball.deflected = 0;
  GameStats_NotePitch();
  History_Record(game, g_PBSwing.pitchType, 1);
  for (int i = 0; i < RUNNER_SLOTS; ++i) g_Runners[i].stealing = 0;
  GameStats_ClearPlayFlags();
  if (g_Ball.position.y < g_Ball.radius) g_Ball.position.y = g_Ball.radius;

  float spray = 0.0f;
  int result = 0, air = 0;
  PB_GetContactPlan(&spray, &result, &air);
  if (result == PR_BUNT || result == PR_SQUEEZE) Batter_NoteBunted();
  Target_LaunchBall(spray, result, air);

  // The path of this step now starts at the launch point, which may have been raised to the ball's
  // radius.
  g_Ball.previousPosition = g_Ball.position;
  if (!g_Ball.rolling) {
    float vy0 = g_Ball.velocity.y;
    g_Ball.velocity.y = vy0 - BALL_GRAVITY * step;
    g_Ball.position.y += vy0 * step - 0.5f * BALL_GRAVITY * step * step;
  }
  g_Ball.position.x += g_Ball.velocity.x * step;
  g_Ball.position.z += g_Ball.velocity.z * step;

  // The prediction fills the landing points and hang time that the lines below read.
  // Ball_SetupCurve must follow it, since it turns the velocity away from the straight line the
  // prediction assumes.
  g_Ball.hangTimeLeft = Ball_PredictLanding();
  const Vec3& land = g_Ball.landingWind;
  g_Ball.landsInPark = Ballpark_WallIntersect(land.x, 0.0f, land.z) ? 1 : 0;
  Vec3 home{0.0f, 0.0f, 0.0f};
  g_Ball.landingHeading = Math_HeadingDeg(home, land);
  g_Ball.landingBeyondFence =
      Math_GroundDistance(home, land) - Ballpark_FenceDistance(g_Ball.landingHeading);
  Ball_SetupCurve();

  int derby = game != nullptr && Game_IsDerby(game);
  if (!derby) {
    Runner_ClearStealFlags();
    if (Ball_IsFoulAtContact(g_Ball.landingHeading, g_Ball.hangTimeLeft, g_Ball.landsInPark,
                             g_Ball.landingBeyondFence, BuntShown())) {
      // Must be set before Ball_CallFoul, which skips the umpire's signal for a foul known at
      // contact.
      g_Ball.foulAtContact = 1;
      g_Ball.sizeLevel = BALL_SIZE_SMALL;
      Ball_CallFoul();
    } else {
      // The landing spot of a ball hit in the air stands on the ground
      // until the next pitch, for the fielder the player steers there.
      if (!g_Ball.rolling) g_GroundMarkers[HUD_MARKER_LANDING] = GroundMarker{1, 0, land.x, 0.0f, land.z};
      Runner_InitBatterRunner();
      Runner_ComputeForces();
      Runner_OnEvent(0);
      HUD_LineScoreHide();
      HUD_BatterBoxHide();
      HUD_PitcherBoxHide();
      HUD_WindRadarHide();
    }
  }
  Announcer_RecordContact();
  Event_LogPoint(PLAY_EVENT_CONTACT, &g_Ball.position);
  Event_LogMarker();
}

int Ball_IsFoulAtContact(float landingHeading, float hangTime, int landsInPark,
                         float beyondFence, int bunt) {
  if (bunt) return 0;
  // Fair headings run from 0 to 90, so this leaves 30 degrees beside each line undecided; such
  // balls are judged later. Heading 200 with a hang time of 0.8 s is foul now, heading 100 is not.
  if (!(landingHeading > 120.0f && landingHeading < 330.0f)) return 0;
  return hangTime < 1.0f || (!landsInPark && beyondFence > 5.0f);
}

void Ball_CallFoul() {
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_FOUL;
  g_Ball.foulBall = 1;
  g_Flow.pitchResult = 2;
  g_Derby.derbySwingResult = 2;
  Flow_SetPlayEndDelay(0);
  Runner_OnEvent(6);
  Announcer_FlagContact();
  GameStats_MarkBatterNoHit();
  if (!g_Ball.foulAtContact) Umpire_SignalBattedBall();
  const Vec3* plate = Actor_GetPos(kPlateUmpireActor);
  // A foul bunt with two strikes is a strikeout in baseball, so the text and the umpire's voice
  // announce that instead of a foul.
  int twoStrikeBunt = BuntShown() && g_Game != nullptr && g_Game->strikes == 2;
  if (twoStrikeBunt) {
    HUD_CallTextShow(CALL_STRIKEOUT, 1.75f);
    Audio_Play(SOUND_TABLE_UMPIRE_CALLS, SOUND_UMPIRE_STRIKE_THREE, 0, plate, 0.0f);
  } else {
    HUD_CallTextShow(CALL_FOUL, 2.0f);
    Audio_Play(SOUND_TABLE_UMPIRE_CALLS, SOUND_UMPIRE_FOUL_B, 0, plate, 0.0f);
  }
}
