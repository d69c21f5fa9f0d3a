// The computer batter: the synthetic pad he presses each step and the swing
// plan made when the pitch leaves the hand.
#include <cmath>
#include <cstdint>

#include "ai/manager.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/batter_internal.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "hud/api/atbat.h"
#include "league/team_game.h"

using namespace batter;

namespace {

constexpr uint32_t kOrderButcherBoy = 0x100;
constexpr float kButcherPullBack = 1.0f;  // s after the pitched phase begins
constexpr float kHalfZoneWidth = 0.7083333f;
constexpr float kMissWindow = 0.0458325f;  // a swing this far off the plate time misses
constexpr float kEarlyMissSpan = 0.25f;
constexpr float kLateMissSpan = 0.16f;
constexpr float kCheckSwingSpread = 0.2f;
constexpr float kSprayTiming = 0.002037f * 0.5f;  // s per degree of spray off straight

// Chance of a checked swing on a take, by strikes then balls.
const float kCheckSwingChance[3][4] = {
    {0.34f, 0.3f, 0.26f, 0.1f},
    {0.67f, 0.58f, 0.49f, 0.4f},
    {1.0f, 0.9f, 0.8f, 0.7f},
};

int BuntCall(int call) { return call == PLAY_SACRIFICE_BUNT || call == PLAY_SQUEEZE; }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Presses the bunt button and holds it. A press the batter cannot take yet
// (he is still settling into his stance) is made again on the next step,
// until he has squared around.
void SquareAround(VirtualPad* pad, uint32_t bunt) {
  if (!g_Batter.cpuBuntShown) {
    if (g_Batter.bunting) {
      g_Batter.cpuBuntShown = 1;
    } else {
      pad->pressed |= bunt;
    }
  }
  pad->held |= bunt;
}

void BuntCallPad(VirtualPad* pad, int call, int state, uint32_t bunt) {
  int pitched = g_Ball.phase == BALL_PITCHED;
  if (g_PBSwing.cpuSwingDecision == 1) {
    int show = call == PLAY_SQUEEZE ? (pitched && g_Ball.released) : (state == PS_PRE_PITCH || pitched);
    if (show) SquareAround(pad, bunt);
  } else if (call == PLAY_SACRIFICE_BUNT && (state == PS_PRE_PITCH || (pitched && !g_Ball.released))) {
    // Shows bunt before the release, then pulls back.
    SquareAround(pad, bunt);
  }
}

void SwingPad(VirtualPad* pad, int state, uint32_t swing) {
  int phase = g_Ball.phase;
  int window = (phase == BALL_PITCHED && g_Ball.released) || state == PS_POST_PITCH ||
               (state == PS_PITCH && phase != BALL_PITCHED) ||
               (phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_FOUL && g_Ball.foulAtContact);
  int decision = g_PBSwing.cpuSwingDecision == 1;
  if (!window || !(decision || g_Batter.cpuCheckSwing) || Now() < g_Batter.cpuSwingTime) return;
  if (!g_Batter.cpuSwingPressed) {
    pad->pressed |= swing;
    pad->held |= swing;
    // A press the batter cannot take yet (still pulling a bunt back) is
    // made again on the next step.
    if (!g_PitchInput.swinging && !g_Batter.bunting) g_Batter.cpuSwingPressed = 1;
  } else if (decision) {
    pad->held |= swing;
  } else if (Now() < g_PitchInput.swingStartTime + BATTER_CHECK_HOLD_TIME) {
    pad->held |= swing;
  }
}

int ButcherBoyOrdered() {
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return 0;
  return g_Game->battingTeam->manageOnly != 0 && (Menu_GetOrders() & kOrderButcherBoy) != 0;
}

// The butcher boy shows bunt until a second after the pitched phase begins,
// then the swing pad takes over. Returns 1 when it set the pad.
int ButcherBoyPad(VirtualPad* pad, int state, uint32_t bunt) {
  int pitched = g_Ball.phase == BALL_PITCHED;
  if (!(state == PS_PRE_PITCH || (pitched && !g_Ball.released))) return 0;
  uint32_t pressed = 0;
  if (g_Batter.cpuButcherStage == 0) {
    pressed = bunt;
    g_Batter.cpuButcherStage = 1;
  }
  if (pitched && g_Batter.cpuButcherStage == 1) {
    g_Batter.cpuButcherTime = Now() + kButcherPullBack;
    g_Batter.cpuButcherStage = 2;
  }
  if (g_Batter.cpuButcherStage == 2 && Now() >= g_Batter.cpuButcherTime) return 0;
  pad->pressed = pressed;
  pad->held = bunt;
  return 1;
}

// Row 0 or 1 for a low pitch, 2 or 1 for a high one: the wrong height.
int WrongRow(float height) {
  int other = Draw() < 0.5f;
  if (height <= 3.0f) return other ? 0 : 1;
  return other ? 2 : 1;
}

int RightRow(float dy) {
  if (dy < -0.75f) return BATTER_ROW_BOTTOM;
  if (dy < 0.75f) return BATTER_ROW_MIDDLE;
  return BATTER_ROW_TOP;
}

int RandomDirection() { return static_cast<int>(2.99999f * Draw()); }

// The planned ball in play: the swing meets the pitch where the plan
// sends the ball.
void PlanContact(float s0, int buntCall, float dx, float dy, int* row, int* direction) {
  float angle = 0.0f;
  int result = 0, air = 0;
  PB_GetContactPlan(&angle, &result, &air);
  if (!std::isfinite(angle)) angle = 45.0f;
  if (buntCall) {
    *row = dy < -0.75f ? BATTER_ROW_BOTTOM : (dy >= 0.75f ? BATTER_ROW_TOP : BATTER_ROW_MIDDLE);
    int d = angle < 30.0f ? 1 : (angle > 60.0f ? 0 : BATTER_DIRECTION_STRAIGHT);
    if (g_Batter.leftHanded && d != BATTER_DIRECTION_STRAIGHT) d = 1 - d;
    *direction = d;
    return;
  }
  float shift = (45.0f - angle) * kSprayTiming;
  g_Batter.cpuSwingTime = g_Batter.leftHanded ? s0 - shift : s0 + shift;
  float low = air ? -1.0f : -0.75f, high = air ? 0.5f : 0.75f;
  *row = dy < low ? BATTER_ROW_BOTTOM : (dy > high ? BATTER_ROW_TOP : BATTER_ROW_MIDDLE);
  *direction = dx < -0.75f ? 1 : (dx > 0.75f ? 0 : BATTER_DIRECTION_STRAIGHT);
}

// A swing timed to miss: early when there is room before the contact
// window, else late, before the pitch reaches the catcher.
float MissByTiming(float s0, float timeToPlate) {
  float now = Now(), step = Step();
  float earliest = now + 2.0f * step;
  float earlyEnd = s0 - kMissWindow;
  int early = earlyEnd > earliest;
  float late = (g_Ball.plateRatio * timeToPlate + now - 3.0f * step) - (s0 + kMissWindow);
  if (late > kLateMissSpan) late = kLateMissSpan;
  int hasLate = late > 0.0f;
  if (early && (!hasLate || Draw() >= 0.5f)) {
    float lo = earlyEnd - kEarlyMissSpan;
    if (lo < earliest) lo = earliest;
    return lo + Draw() * (earlyEnd - lo);
  }
  // Without a late window the swing goes just past the contact window.
  if (!(late > 0.0f)) late = 0.0f;
  return s0 + kMissWindow + Draw() * late;
}

// The planned swing and miss.
void PlanMiss(float s0, float timeToPlate, int buntCall, float height, float dy, int* row,
              int* direction) {
  if (buntCall) {
    *row = WrongRow(height);
    *direction = RandomDirection();
    return;
  }
  int byHeight = 0, byTiming = 1;
  if (std::fabs(dy) > 0.75f) {
    if (Draw() < 0.5f) {
      byHeight = 1;
      byTiming = 0;
    } else {
      byHeight = Draw() < 0.5f;
    }
  }
  *direction = RandomDirection();
  *row = byHeight ? WrongRow(height) : RightRow(dy);
  g_Batter.cpuSwingTime = byTiming ? MissByTiming(s0, timeToPlate) : s0;
}

}  // namespace

VirtualPad* Batter_CpuPad() {
  VirtualPad* pad = &g_Batter.cpuPad;
  pad->pressed = 0;
  pad->held = 0;
  int state = CurrentPlayState();
  if (state == PS_PRE_AT_BAT || state == PS_MENUS || state == PS_NONE) return pad;

  uint32_t swing = Batter_SwingButton(pad->layout);
  uint32_t bunt = Batter_BuntButton(pad->layout, state);
  int call = Manager_GetOffensePlay();
  if (BuntCall(call)) {
    BuntCallPad(pad, call, state, bunt);
    return pad;
  }
  SwingPad(pad, state, swing);
  if (ButcherBoyOrdered()) ButcherBoyPad(pad, state, bunt);
  return pad;
}

void Batter_CpuSwingPlan(float timeToPlate) {
  if (!std::isfinite(timeToPlate)) timeToPlate = 0.0f;
  float s0 = Now() + timeToPlate - BATTER_SWING_LEAD;
  g_Batter.cpuCheckSwing = 0;
  g_Batter.cpuSwingPressed = 0;

  if (g_PBSwing.cpuSwingDecision != 1) {
    // A take; no offer at a pitchout or an intentional ball.
    int location = PB_GetLocationCode();
    if (location == 0 || location == 1) return;
    float chance = kCheckSwingChance[Clamp(Strikes(), 0, 2)][Clamp(Balls(), 0, 3)];
    if (Draw() < chance) {
      g_Batter.cpuCheckSwing = 1;
      g_Batter.cpuSwingTime = s0 - kCheckSwingSpread * Draw();
    }
    return;
  }

  float height = g_PitchInput.targetHeight, x = g_PitchInput.targetX;
  if (!std::isfinite(height)) height = 3.0f;
  if (!std::isfinite(x)) x = 0.0f;
  float dy = height - 3.0f, dx = x / kHalfZoneWidth;
  int buntCall = BuntCall(Manager_GetOffensePlay());
  int row = BATTER_ROW_MIDDLE, direction = BATTER_DIRECTION_STRAIGHT;
  if (g_PBSwing.cpuWillSwing == 1) {
    PlanContact(s0, buntCall, dx, dy, &row, &direction);
  } else {
    PlanMiss(s0, timeToPlate, buntCall, height, dy, &row, &direction);
  }
  SetSwingChoice(row, direction);
}
