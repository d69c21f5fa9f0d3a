// The human runner control: pad buttons and stick zones turned into runner
// orders (advance, retreat, stop, everybody advance or back, lead steps).
#include "ai/runner.h"
#include "ai/runner_internal.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"

using namespace runner;

namespace {

// Bases as bits: 1 << base (first 0x2 ... home 0x10).
enum : uint32_t { B1 = 1u << 1, B2 = 1u << 2, B3 = 1u << 3, BH = 1u << 4, BALL4 = B1 | B2 | B3 | BH };
// Runners (slots 1-3) as bits.
enum : uint32_t { R1 = 1u << 1, R2 = 1u << 2, R3 = 1u << 3, RALL = R1 | R2 | R3 };

// Each field is a button mask, and 0 means the layout has no such button. One bit may serve
// several fields, as 0x10 does for advance, allAdvance and stepOff in the second row, so the stick
// zone decides which order a press gives.
struct PadButtons {
  uint32_t advance, retreat, allAdvance, allRetreat, stop, stepOff, stepBack;
  // Stick zone that must be held for allRetreat to act; 4 is the centred stick (column 1 + 3 x row
  // 1).
  int allRetreatZone;
};

// Layout 0's all-runner buttons depend on the ball; they are set in
// ButtonsFor.
const PadButtons kButtons[8] = {
    {0x20, 0x10, 0, 0, 0x10, 0x20, 0, 4},
    {0x10, 0x80, 0x10, 0x80, 0x20, 0x10, 0x80, 4},
    {0x10, 0x40, 0x10, 0x40, 0x80, 0x100000, 0x200000, 4},
    {0x40, 0x10, 0x40, 0x10, 0x100, 0x100000, 0x200000, 4},
    {0x10, 0x20, 0x10, 0x20, 0x200, 0x100000, 0x200000, 4},
    {0x10, 0x20, 0x10, 0x20, 0x200, 0x100000, 0x200000, 4},
    {0x10, 0x80, 0x10, 0x80, 0x20, 0x100000, 0x200000, 4},
    {0x10, 0x20, 0x10, 0x20, 0x200, 0x100000, 0x200000, 4},
};

// Zone maps, zones 0-8 (column + 3 x row).
const uint32_t kAdvanceFull[9] = {B2 | B3, B2, B2, B3, 0, 0, B3 | BH, BH, BH};
const uint32_t kAdvanceSmall[9] = {0, B2, 0, B3, 0, 0, 0, BH, 0};
const uint32_t kRetreatFull[9] = {B2 | B3, B2, B1 | B2, B3, 0, B1, B3, 0, B1};
// The centre and zone 7 stay empty because all-retreat is given from them, on a button that can
// also mean retreat.
const uint32_t kRetreatSmall[9] = {0, B2, 0, B3, 0, B1, 0, 0, 0};
const uint32_t kStopFull[9] = {B2 | B3, B2, B1 | B2, B3, BALL4, B1, B3 | BH, BH, B1 | BH};
// Only the centre stops runners: in the two-button layout stop shares 0x10 with retreat, whose map
// is empty there.
const uint32_t kStopSmall[9] = {0, 0, 0, 0, BALL4, 0, 0, 0, 0};
// The lead maps hold runner slots, not bases, although the bits have the same values.
const uint32_t kLeadFull[9] = {R2 | R3, R2, R1 | R2, R3, RALL, R1, R3, 0, R1};
// The corners are used here and the straight zones in kAdvanceSmall, so a button shared by advance
// and stepOff gives one of the two orders, not both.
const uint32_t kLeadSmall[9] = {R2, 0, R1, 0, 0, 0, R3, 0, RALL};

int BattedOrFielded() { return g_Ball.battedBall || g_Ball.fielded; }

// Works on a copy, so the shared table keeps its zeros. The layout must be 0-7, which PadOf has
// checked.
PadButtons ButtonsFor(int layout) {
  PadButtons b = kButtons[layout];
  if (layout == LAYOUT_TWO_BUTTON) {
    // With the ball in play 0x20 means everybody advance from the centre and 0x10 everybody back
    // from zone 7. Before that 0x20 sends everybody back from zone 5, a zone that is empty in both
    // kAdvanceSmall and kLeadSmall.
    if (BattedOrFielded()) {
      b.allAdvance = 0x20;
      b.allRetreat = 0x10;
      b.allRetreatZone = 7;
    } else {
      b.allAdvance = 0;
      b.allRetreat = 0x20;
      b.allRetreatZone = 5;
    }
  }
  return b;
}

int Pressed(const VirtualPad& pad, uint32_t button) { return button != 0 && (pad.pressed & button) != 0; }

// Returns null for a bad pad index or layout, and then leaves *layout unwritten. The range check
// protects the index into kButtons.
const VirtualPad* PadOf(int pad, int* layout) {
  if (pad < 0 || pad >= INPUT_PADS) return nullptr;
  const VirtualPad* p = &g_Pads[pad];
  if (p->layout < 0 || p->layout > 7) return nullptr;
  *layout = p->layout;
  return p;
}

// For each named base, home first, the foremost runner still short of it gets the order. With
// runners on first and second and B2 | B3, the one on second goes to third, then the one on first
// to second.
void Advance(uint32_t bases) {
  static const int kOrder[3] = {4, 3, 2};
  for (int target : kOrder) {
    if (!(bases & (1u << target))) continue;
    for (int slot = RUNNER_SLOTS - 1; slot >= 0; --slot) {
      const RunnerRecord& r = g_Runners[slot];
      if (r.active && r.base < target) {
        Runner_SetTask(slot, RUNNER_TASK_RUN, target, 0.0f);
        break;
      }
    }
  }
}

// Mirror of Advance: lowest base first, and the rearmost runner beyond it is sent back. A runner
// is passed over if his safeBase lies above the target.
void Retreat(uint32_t bases) {
  for (int target = 1; target <= 3; ++target) {
    if (!(bases & (1u << target))) continue;
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      const RunnerRecord& r = g_Runners[slot];
      if (r.active && r.base > target && r.safeBase <= target) {
        Runner_SetTask(slot, RUNNER_TASK_RUN, target, 0.0f);
        break;
      }
    }
  }
}

void AllRetreat() {
  for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
    const RunnerRecord& r = g_Runners[slot];
    if (!r.active || r.base <= 0) continue;
    // A runner on a base gives up one base, but not below first or his safeBase; one between bases
    // returns to the last he reached. On second with safeBase 1 he goes to first, with safeBase 2
    // he stays.
    if (OnAnyBase(slot)) {
      int back = r.base - 1;
      if (back < 1 || back < r.safeBase) continue;
      Runner_SetTask(slot, RUNNER_TASK_RUN, back, 0.0f);
    } else {
      Runner_SetTask(slot, RUNNER_TASK_RUN, r.base, 0.0f);
    }
  }
}

}  // namespace

void Runner_PadBaseControl(int padIndex) {
  int state = StateNow();
  if (!(state == PS_PRE_PITCH || (state == PS_PITCH && !BallDead()))) return;
  int layout = 0;
  const VirtualPad* pad = PadOf(padIndex, &layout);
  if (pad == nullptr) return;
  PadButtons b = ButtonsFor(layout);
  int zone = AtBat_PadZone(pad);
  // An unusable zone counts as the centre, so the nine-entry maps are indexed within range.
  if (zone < 0 || zone > 8) zone = 4;
  int small = layout <= LAYOUT_FOUR_BUTTON;
  int inPlay = BattedOrFielded();

  if (Pressed(*pad, b.advance)) Advance((small ? kAdvanceSmall : kAdvanceFull)[zone]);
  if (Pressed(*pad, b.retreat) && (layout != LAYOUT_TWO_BUTTON || inPlay)) {
    Retreat((small ? kRetreatSmall : kRetreatFull)[zone]);
  }
  if (Pressed(*pad, b.stop) && inPlay) {
    uint32_t bases = (layout == LAYOUT_TWO_BUTTON ? kStopSmall : kStopFull)[zone];
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      const RunnerRecord& r = g_Runners[slot];
      // Stop picks runners by where they are heading, not by where they came from: bit 0x8 stops
      // the one bound for third.
      if (r.active && r.destBase >= 1 && r.destBase <= 4 && (bases & (1u << r.destBase))) {
        Runner_SetTask(slot, RUNNER_TASK_STOP, 0, 0.0f);
      }
    }
  }
  // The advance maps are empty at the centre, so a button shared with advance does not also order
  // a single runner.
  if (Pressed(*pad, b.allAdvance) && zone == 4) {
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      const RunnerRecord& r = g_Runners[slot];
      if (r.active && r.base < 4) Runner_SetTask(slot, RUNNER_TASK_RUN, r.base + 1, 0.0f);
    }
  }
  if (Pressed(*pad, b.allRetreat) && zone == b.allRetreatZone) AllRetreat();
}

void Runner_PadLeadControl(int padIndex) {
  int state = StateNow();
  int allowed = state == PS_PRE_PITCH ||
                (state == PS_PITCH && (g_Ball.phase == BALL_PITCHED || g_Ball.pickoffInProgress));
  if (!allowed) return;
  int layout = 0;
  const VirtualPad* pad = PadOf(padIndex, &layout);
  if (pad == nullptr) return;
  PadButtons b = ButtonsFor(layout);
  int mode = 0;
  if (Pressed(*pad, b.stepOff)) {
    mode = RUNNER_TASK_STEP_OFF;
  } else if (Pressed(*pad, b.stepBack)) {
    mode = RUNNER_TASK_STEP_BACK;
  }
  if (mode == 0) return;
  int zone = AtBat_PadZone(pad);
  if (zone < 0 || zone > 8) zone = 4;
  uint32_t named = (layout <= LAYOUT_FOUR_BUTTON ? kLeadSmall : kLeadFull)[zone];
  for (int slot = 1; slot < RUNNER_SLOTS; ++slot) {
    if (!(named & (1u << slot)) || !g_Runners[slot].active) continue;
    if (mode == RUNNER_TASK_STEP_OFF) {
      // 2025 is 45 ft squared: a runner halfway to the next base takes no further step off.
      // Stepping back has no such limit. Runner_SetTask drops both orders unless he is in his
      // lead.
      if (DistSqTo(ActorOf(slot), BasePoint(slot)) < 2025.0f) Runner_SetTask(slot, RUNNER_TASK_STEP_OFF, 0, 0.0f);
    } else {
      Runner_SetTask(slot, RUNNER_TASK_STEP_BACK, 0, 0.0f);
    }
  }
}
