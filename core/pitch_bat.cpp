// The pitch/bat sequence's state, its per-step entry, the resets and the
// queries. See pitch_bat.h; the pitcher's animation, the PrePitch choice,
// the release and the one-pitch plan live in the pitch_bat_*.cpp files.
#include "core/pitch_bat.h"

#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/actor.h"
#include "core/pitch_bat_internal.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/input.h"
#include "core/task_ids.h"
#include "league/team_game.h"
#include "net/api/net.h"
#include "platform/debug.h"

const PitchSeqState kPitchSeqInitial = {
    .fromStretch = 0,
    .prePitchCountdown = 0.0f,
    .cpuWait = 0.0f,
    .pickoffWatch = 0,
    .pickoffsThisPitch = 0,
    .leadThreshold = {0.0f, 15.0f, 18.0f, 16.0f},
    .pickoffSelect = 0,
    .pitchType = PITCH_FASTBALL,
    .locationCode = -1,
    .targetX = 0.0f,
    .targetHeight = 3.0f,
    .pitchSpeed = 0.0f,
    .pitchQuality = 5.0f,
    .fidgetCountdown = 0.0f,
    .nextFidget = 0,
    .lastFidget = 0,
    .pickoffBase = 1,
    .lastPickoffTime = 0.0f,
    .pickoffAttempts = {0, 0, 0, 0},
    .hitBatterPitch = 0,
};
PitchSeqState g_PitchSeq = kPitchSeqInitial;

namespace {

const Vec3 kRubber = {42.78f, 0.0f, 42.78f};
const float kRubberHeading = 225.0f;

// The fielding side's pad, null when it has none.
const VirtualPad* FieldingPad(const GameState* g) {
  const TeamGame* t = g->fieldingTeam;
  if (t == nullptr || t->padIndex < 0 || t->padIndex >= INPUT_PADS) return nullptr;
  return &g_Pads[t->padIndex];
}

}  // namespace

// ---------------------------------------------------------------------------
// Questions the sequence's files share.


int PBI_CpuPitches(const GameState* g) {
  const TeamGame* t = g != nullptr ? g->fieldingTeam : nullptr;
  if (t == nullptr) return 1;
  return t->humanControl == 0 || t->controlSettings[CTRL_CPU_PITCHES] != 0;
}

int PBI_CpuBats(const GameState* g) {
  const TeamGame* t = g != nullptr ? g->battingTeam : nullptr;
  if (t == nullptr) return 1;
  return t->humanControl == 0 || t->controlSettings[CTRL_CPU_BATS] != 0;
}

int PBI_ManageOnly(const TeamGame* t) {
  return t != nullptr && t->humanControl != 0 && t->manageOnly != 0;
}

int PBI_AnyManageOnly(const GameState* g) {
  return g != nullptr && (g->teams[0].manageOnly != 0 || g->teams[1].manageOnly != 0);
}

PlayerRecord* PBI_Pitcher(const GameState* g) {
  const TeamGame* t = g != nullptr ? g->fieldingTeam : nullptr;
  return t != nullptr ? t->currentPitcher : nullptr;
}

PlayerRecord* PBI_Batter(const GameState* g) {
  const TeamGame* t = g != nullptr ? g->battingTeam : nullptr;
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot >= 9) return nullptr;
  return t->lineup[t->battingSlot].player;
}

int PBI_RunnersOn(const GameState* g) {
  return g != nullptr && (g->runnerOn1 != nullptr || g->runnerOn2 != nullptr || g->runnerOn3 != nullptr);
}

float PBI_Uniform() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

int PBI_BatterHand() { return g_PitchModel.handIndex == 0 ? 0 : 1; }

void PBI_PitchChosen() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  if (g->networkGame != 0) {
    // Both machines release together once they meet at the release point.
    g->nextPlayState = PS_SYNCH;
    g->stateAfterSynch = PS_PITCH;
    Debug_Print("End PrePitch, Starting Pitch\n");
    NetSync_EndSyncPoint(SYNC_PITCH_RELEASE);
  } else {
    PB_ReleasePitch();
  }
}

void PBI_SetPitch(int pitchType, int locationCode) {
  g_PitchSeq.pitchType = pitchType;
  g_PitchSeq.locationCode = locationCode;
  PB_ModelSetPitch(pitchType, locationCode);
}

// ---------------------------------------------------------------------------
// Per step and resets.

void PB_Update() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  int state = g->playState;
  if (Game_IsDerby(g) && g->stateChanged == 1 && (state == PS_PRE_AT_BAT || state == PS_MENUS)) {
    Actor_SetPos(ACTOR_PITCHER, &kRubber);
    Actor_SetAnchorPos(ACTOR_PITCHER, &kRubber);
    Actor_SetHeading(ACTOR_PITCHER, kRubberHeading);
    if (state != PS_MENUS) Actor_SetNextTask(ACTOR_PITCHER, TASK_PITCHER_IDLE, 0.0f);
  }
  if (state != PS_PRE_PITCH) PBI_PrePitchLeft();
  if (state == PS_PITCH || g->nextPlayState == PS_PAUSE) return;
  if (state == PS_PRE_PITCH) {
    if (g_PitchSeq.prePitchCountdown > 0.0f) g_PitchSeq.prePitchCountdown -= g_Clock.frameStep;
    if (PBI_CpuPitches(g)) {
      PB_CpuPrePitch();
    } else if (g->stateChanged == 0 && g_PitchSeq.prePitchCountdown <= 0.0f) {
      // Not on the entry step: the countdown is only set below.
      PB_HumanPrePitch(FieldingPad(g));
    }
  }
  PB_PitcherAnimate();
}

void ResetSwingWords();

void PB_ResetForGame() {
  // Nothing of the last game's sequence, plan or pitch may steer this one:
  // the same seed must play the same game.
  g_PitchSeq = kPitchSeqInitial;
  ResetSwingWords();
  PB_ModelResetForGame();
  PB_PlanResetForGame();
  g_PitchSeq.fidgetCountdown = 0.0f;
  g_PitchSeq.nextFidget = 0;
  g_PitchSeq.lastFidget = 0;
  g_PitchSeq.prePitchCountdown = 0.0f;
  g_PitchSeq.pickoffSelect = 0;
  // A plan left over from an earlier game must not steer this one.
  PB_PlanCancel();
}

void PB_ResetForBatter() {
  GameState* g = g_Game;
  PB_SetContactPlan(0.0f, 0, 0);
  PB_ModelResetForBatter(g);
  g_PBSwing.handIndex = PBI_BatterHand();
  for (int i = 0; i < PB_RATES; ++i) g_PBSwing.batterRates[i] = g_PitchModel.batterRates[i];
  if (g == nullptr || g->precomputeAtBats != 1 || Game_IsDerby(g)) return;
  int countNew = g->balls == 0 && g->strikes == 0;
  if (!countNew && g_Flow.lineupChanged != 1) return;
  if (g->onePitchMode == 0 || !PBI_AnyManageOnly(g) || g->playState != PS_MENUS) PB_PrecalcAtBat();
}

// The contact plan, replaced by PB_SetContactPlan.
static float s_PlanAngle = 0.0f;
static int s_PlanResult = 0;
static int s_PlanAir = 0;

void PB_GetContactPlan(float* angle, int* result, int* air) {
  if (angle) *angle = s_PlanAngle;
  if (result) *result = s_PlanResult;
  if (air) *air = s_PlanAir;
}

int PB_GetLocationCode() { return g_PitchSeq.locationCode; }

// The flow notes the pitcher's throwing hand at every Menus entry.
int PB_GetPitcherLeftHanded() { return g_Flow.pitcherThrowsLeft != 0 ? 1 : 0; }

const PBSwingWords kPBSwingInitial = {0, 1, 0, 0, PB_NO_PITCH_GUESS, 1, 0.0f, 3.0f, 1, {}, {}};
PBSwingWords g_PBSwing = kPBSwingInitial;

void ResetSwingWords() { g_PBSwing = kPBSwingInitial; }

void PB_SetContactPlan(float angle, int result, int air) {
  s_PlanAngle = angle;
  s_PlanResult = result;
  s_PlanAir = air;
}

