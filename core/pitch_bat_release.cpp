// The release of a pitch (what the ball, the batter and the statistics are
// handed when PrePitch becomes Pitch) and the pitcher's pickoff throw.
#include <algorithm>

#include "ai/fielder.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/ball_throw.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_bat_internal.h"
#include "core/pitch_select.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"
#include "core/input.h"
#include "league/game_log.h"
#include "league/player.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/debug.h"

namespace {

enum { LOG_PITCH = 1, LOG_BALK = 10, LOG_PICKOFF = 12 };

// Time from PB_ReleasePitch to the ball leaving the hand, in game-clock units. The release sound
// gets the same delay, so a changed value moves both together.
const float kReleaseDelayWindup = 1.367f;
const float kReleaseDelayStretch = 0.833f;
// A pitch at the batter is kept this far beyond the edge at which it hits him.
const float kHitBatterMargin = 0.4f;

// The words of the ball record that every new pitch or pickoff starts from.
void ClearPlayFlags() {
  g_Ball.pickoffInProgress = 0;
  g_Ball.released = 0;
  g_Ball.battedBall = 0;
  g_Ball.reachedCatcher = 0;
  g_Ball.touchedGround = 0;
  g_Ball.fielded = 0;
  g_Ball.rolling = 0;
  g_Ball.foulBall = 0;
  g_Ball.foulAtContact = 0;
  g_Ball.pastWallLine = 0;
  g_Ball.infieldFlyCalled = 0;
  g_Ball.thrown = 0;
  g_Ball.balk = 0;
}

// The side not at bat: 0 gives 1, and a nonzero batting side gives 0.
int FieldingSide(const GameState* g) { return g->battingSide == 0 ? 1 : 0; }

// Keeps the delivery within 0 to 3, with 0 for a null pitcher or a value out of range.
// PB_ReleasePitch builds a task number from the result, so a stray value must not get through.
int Delivery(const PlayerRecord* p) {
  int d = p != nullptr ? p->delivery : 0;
  return (d >= 0 && d <= 3) ? d : 0;
}

// The plan's last pitch is a hit batter: the pitch goes at the batter.
int PlannedHitBatter() {
  // The plan's fields count only while a plan is active, so this test comes first.
  if (!PB_PlanActive()) return 0;
  return g_AtBatPlan.currentPitch == g_AtBatPlan.lastPitch && g_AtBatPlan.result == PR_HIT_BY_PITCH;
}

// A computer pitcher has aimed it there already; a human's pitch is moved.
void AimAtBatter() {
  int code = PBI_BatterHand() == 1 ? LOC_AT_RIGHT_BATTER : LOC_AT_LEFT_BATTER;
  // Leaving here keeps the height already chosen for that spot, such as the one a bean ball call
  // drew.
  if (g_PitchSeq.locationCode == code) return;
  g_PitchLocations[code].height = 2.5f + PBI_Uniform();
  PBI_SetPitch(g_PitchSeq.pitchType, code);
}

// The pitch placement may scatter a pitch at the batter back off him.
void KeepOnBatter(float* loc) {
  // A batter of hand 1 stands on the positive x side, so his pitch is held at or beyond +edge; the
  // other batter's is held at or beyond -edge. Only x is touched, and a pitch already further in
  // stays where it is.
  float edge = BALL_HIT_BATTER_OFFSET + kHitBatterMargin;
  if (PBI_BatterHand() == 1) loc[0] = std::max(loc[0], edge);
  else loc[0] = std::min(loc[0], -edge);
}

// Called once the target, speed and quality of the pitch are settled, because it copies them as
// they are at that moment.
void FillPitchInput(const GameState* g, const PlayerRecord* pitcher, int cpuBats) {
  g_PitchInput.pitchType = g_PitchSeq.pitchType;
  g_PitchInput.targetX = g_PitchSeq.targetX;
  g_PitchInput.targetHeight = g_PitchSeq.targetHeight;
  g_PitchInput.speed = g_PitchSeq.pitchSpeed;
  // The cast drops the fraction, so a quality of 5.9 is handed over as 5.
  g_PitchInput.quality = static_cast<int32_t>(g_PitchSeq.pitchQuality);
  g_PitchInput.fromStretch = g_PitchSeq.fromStretch;
  g_PitchInput.pitcherLeft = PB_GetPitcherLeftHanded();
  g_PitchInput.delivery = Delivery(pitcher);
  g_PitchInput.cpuBats = cpuBats;
  g_PitchInput.humanPitches = PBI_CpuPitches(g) ? 0 : 1;
  g_PitchInput.humanBatter = cpuBats ? 0 : 1;

  g_PBSwing.pitchType = g_PitchSeq.pitchType;
  g_PBSwing.locationX = g_PitchSeq.targetX;
  g_PBSwing.locationY = g_PitchSeq.targetHeight;
  g_PBSwing.handIndex = PBI_BatterHand();
  g_PBSwing.guessedPitchType = g_AtBat.pitchGuess;
  for (int i = 0; i < PB_RATES; ++i) {
    g_PBSwing.batterRates[i] = g_PitchModel.batterRates[i];
    g_PBSwing.pitcherRates[i] = g_PitchModel.pitcherRates[i];
  }
}

// One balk on the pitcher's line of the game in progress.
void BookBalk(const PlayerRecord* pitcher) {
  if (pitcher == nullptr) return;
  // The delta starts at zero so that the balk is the one figure it adds.
  PitchingTotals delta = {};
  delta.v[PIT_19] = 1.0f;  // balks
  StatsDB_AddPitching(&delta, pitcher->playerId, STATS_PLAYERS, PBI_BatterHand(), STATS_YEAR_GAME, 0);
}

}  // namespace

// Turns the chosen pitch into one in flight. The order matters: aim, scatter, final target, speed,
// then the hand-over to ball and swing, and last the computer batter, who decides on a pitch that
// is already complete.
void PB_ReleasePitch() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  PlayerRecord* pitcher = PBI_Pitcher(g);
  // Settled before the location is looked up, because AimAtBatter may change the location code.
  g_PitchSeq.hitBatterPitch = PlannedHitBatter();
  if (g_PitchSeq.hitBatterPitch) AimAtBatter();

  PitchLocation aim = PB_LocationOf(g_PitchSeq.locationCode);
  float loc[2] = {aim.x, aim.height};
  Manager_UpdateBullpen(g);
  PB_PlacePitch(loc);
  // The clamp has to follow PB_PlacePitch, which may move the pitch off the batter. The model is
  // then given the clamped position, so that it agrees with the target stored below.
  if (g_PitchSeq.hitBatterPitch) {
    KeepOnBatter(loc);
    PB_ModelSetLocation(loc[0], loc[1]);
  }
  g_PitchSeq.targetX = loc[0];
  g_PitchSeq.targetHeight = loc[1];

  Announcer_PitchRemark();
  GameLog_AddEvent(LOG_PITCH);
  g->nextPlayState = PS_PITCH;
  g_PitchInput.swingStartTime = 0.0f;
  // Windup tasks come in pairs by delivery, windup first and stretch second: delivery 2 from the
  // stretch is TASK_WINDUP_OVER + 1 + 4, the sixth of the row.
  Actor_SetNextTask(ACTOR_PITCHER, TASK_WINDUP_OVER + g_PitchSeq.fromStretch + 2 * Delivery(pitcher), 0.0f);

  g_Ball.phase = BALL_PITCHED;
  ClearPlayFlags();

  // A starting value that PB_PitchSpeed can replace through the pointer.
  float quality = 5.0f;
  g_PitchSeq.pitchSpeed = PB_PitchSpeed(g_PitchSeq.fromStretch, &quality);
  g_PitchSeq.pitchQuality = quality;
  float delay = g_PitchSeq.fromStretch ? kReleaseDelayStretch : kReleaseDelayWindup;
  // From the windup at game time 100.0 the ball is due out at 101.367, from the stretch at
  // 100.833.
  g_Ball.releaseTime = g_Clock.gameTime + delay;
  Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_RELEASE, 0, nullptr, delay);

  int cpuBats = PBI_CpuBats(g);
  FillPitchInput(g, pitcher, cpuBats);
  if (cpuBats) {
    int swing = 0;
    // For a computer batter the outcome is fixed here, before the ball is out of the pitcher's
    // hand. With a human at bat this block leaves the pitch result alone.
    int result = PB_CpuBatterDecide(g, &swing);
    if (g_PitchSeq.hitBatterPitch) {
      // The batter takes it: the pitch that hits him ends the at-bat.
      swing = 0;
      result = PR_NONE;
    }
    g_Flow.pitchResult = result;
    g_PBSwing.cpuSwingDecision = swing == 1 ? 1 : 0;
    // A swing decided on with a result of PR_NONE sets cpuSwingDecision but not this flag.
    g_PBSwing.cpuWillSwing = (swing == 1 && result != PR_NONE) ? 1 : 0;
  }

  const TeamGame* field = g->fieldingTeam;
  if (field != nullptr && !PBI_CpuPitches(g) && field->padIndex >= 0 && field->padIndex < INPUT_PADS)
    Input_UnassignDevice(field->padIndex, field->inputDevice);
}

// Throws to base 1, 2 or 3 in place of a pitch; other values are ignored, which also keeps the
// base lookups below in range.
void PB_Pickoff(int base) {
  GameState* g = g_Game;
  if (g == nullptr || base < 1 || base > 3) return;
  PlayerRecord* pitcher = PBI_Pitcher(g);
  int left = PB_GetPitcherLeftHanded();
  int task = TASK_PICKOFF_SECOND;
  // The first and third base tasks swap for a left-hander, who faces the other way; second base
  // has one task for both hands.
  if (base == 1) task = left ? TASK_PICKOFF_THIRD : TASK_PICKOFF_FIRST;
  if (base == 3) task = left ? TASK_PICKOFF_FIRST : TASK_PICKOFF_THIRD;
  Actor_SetNextTask(ACTOR_PITCHER, task, 0.0f);
  Debug_Print("Ball in play from pickoff, no synch\n");

  g->nextPlayState = PS_PITCH;
  g_Flow.pitchResult = PR_PICKOFF;
  g_PitchSeq.pickoffBase = base;
  Ball_SetSizeLevel(BALL_SIZE_MEDIUM);
  g_Ball.phase = BALL_HELD;
  ClearPlayFlags();
  // Set after ClearPlayFlags, which zeroes both of these flags.
  g_Ball.pickoffInProgress = 1;
  g_Ball.fielded = 1;

  const RunnerRecord& r = g_Runners[base];
  float balkChance = g_Tuning[FieldingSide(g)].balksOnPickoffPercent;
  // The random draw comes last in the test, so it is made only with errors on and a runner active
  // at this very base.
  if (g->errorsOn != 0 && r.active && r.base == base && PBI_Uniform() < balkChance) {
    g_Ball.balk = 1;
    g_Ball.errorKind = BALL_ERROR_BALK;
  }

  // The bags on a 90 by 90 square with home at the origin, first along z and third along x. Entry
  // 0 only keeps the index equal to the base number.
  static const Vec3 kBag[4] = {{0, 0, 0}, {0.0f, 0.0f, 90.0f}, {90.0f, 0.0f, 90.0f}, {90.0f, 0.0f, 0.0f}};
  Ball_ThrowTo(kBag[base]);
  Fielder_SetupPickoff(base);
  g_PitchSeq.lastPickoffTime = g_Clock.gameTime;

  if (g_Ball.errorKind == BALL_ERROR_BALK) {
    Announcer_PickoffOnce();
    BookBalk(pitcher);
    GameLog_AddEvent(LOG_BALK, base);
    if (base != 2) Actor_TurnTo(ACTOR_PITCHER, base == 1 ? 180.0f : 270.0f, 0.4f, 2);
  } else {
    Announcer_PickoffRemark(base);
    // A balk takes the other branch, so it is not counted as an attempt, though it does set
    // lastPickoffTime.
    g_PitchSeq.pickoffAttempts[base] += 1;
    GameLog_AddEvent(LOG_PICKOFF, base);
  }
}
