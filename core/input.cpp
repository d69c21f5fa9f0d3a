/*
 * Merges input devices and scripted presses into virtual pads. Input_Update reads the devices
 * marked taken, then gives each pad the combined state of its flagged devices and its script, from
 * which presses, changes and repeats are worked out. The taken marks follow from the pads'
 * deviceFlags, so a device has to be assigned before it is read. Outside the derby,
 * Input_BindSides should run before Input_AttachDevices, because it sets padIndex to -1 for sides
 * without a human and the latter assigns devices by padIndex.
 */
#include "core/input.h"

#include <cmath>
#include <cstring>

#include "core/game_state.h"
#include "hud/api/atbat.h"
#include "platform/clock.h"

namespace {
// Zero is a real side, so a pad that belongs to nobody needs -1; Input_Reset does the same after
// its memset.
constexpr VirtualPad NoSidePad() {
  VirtualPad pad{};
  pad.side = -1;
  return pad;
}
}  // namespace

VirtualPad g_Pads[INPUT_PADS] = {NoSidePad(), NoSidePad(), NoSidePad(), NoSidePad()};
int32_t g_KeyboardDevice = -1;

namespace {

// The scripted source of each pad: a ring of queued presses, the bits held
// until changed, and whether the last update applied a press (so the next one
// releases it).
struct PadScript {
  uint32_t queue[INPUT_SCRIPT_QUEUE];
  int head;
  int count;
  uint32_t hold;
  int releasing;
};

PadScript s_Script[INPUT_PADS];
float s_RepeatDelay = 1.0f;
float s_RepeatInterval = 0.5f;
uint32_t s_LastUpdateMs = 0;
int s_HaveLastUpdate = 0;

bool ValidPad(int pad) { return pad >= 0 && pad < INPUT_PADS; }
bool ValidDevice(int device) { return device >= 0 && device < INPUT_MAX_DEVICES; }

// A device is taken while any pad has its flag.
void RecomputeTaken() {
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    int taken = 0;
    for (int p = 0; p < INPUT_PADS; p++) {
      if (g_Pads[p].deviceFlags[d]) taken = 1;
    }
    // A pad's leftover flag does not keep a slot taken once the slot is out of use.
    g_InputDevices[d].taken = g_InputDevices[d].inUse ? taken : 0;
  }
}

// Counts the flags afresh, so assigning the same device twice does not count it twice.
void RecountDevices(VirtualPad* pad) {
  int count = 0;
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) count += pad->deviceFlags[d] ? 1 : 0;
  pad->deviceCount = count;
}

// The step's scripted bits of one pad: a queued press is held for one update
// and released on the next.
uint32_t ScriptHeld(int pad) {
  PadScript* s = &s_Script[pad];
  uint32_t bits = s->hold;
  // The empty step separates equal presses: two queued presses of one button give down, up, down,
  // up. Back to back, UpdatePad would see one long hold and report a single press.
  if (s->releasing) {
    s->releasing = 0;
  } else if (s->count > 0) {
    bits |= s->queue[s->head];
    s->head = (s->head + 1) % INPUT_SCRIPT_QUEUE;
    s->count--;
    s->releasing = 1;
  }
  return bits;
}

// Seconds since the previous update; a negative or over-long gap counts as 1 s.
float FrameSeconds() {
  uint32_t now = Clock_GetMs();
  double dt = 1.0;
  // The unsigned difference survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms. The
  // first update after a reset has no predecessor and counts as 1 s.
  if (s_HaveLastUpdate) dt = static_cast<double>(static_cast<int32_t>(now - s_LastUpdateMs)) * 0.001;
  if (dt < 0.0 || dt > 1.0) dt = 1.0;
  s_LastUpdateMs = now;
  s_HaveLastUpdate = 1;
  return static_cast<float>(dt);
}

void UpdatePad(VirtualPad* pad, uint32_t scripted, float dt) {
  uint32_t held = scripted;
  float axisX = 0.0f;
  float axisY = 0.0f;
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    const InputDevice* dev = &g_InputDevices[d];
    if (!pad->deviceFlags[d] || !dev->inUse) continue;
    held |= dev->held;
    // Each axis takes the largest deflection by itself, so X and Y may come from different
    // devices; on a tie the earlier device stays.
    if (std::fabs(dev->axisX) > std::fabs(axisX)) axisX = dev->axisX;
    if (std::fabs(dev->axisY) > std::fabs(axisY)) axisY = dev->axisY;
  }

  int repeatFired = 0;
  if (pad->repeatState != PAD_REPEAT_IDLE) {
    pad->repeatTimer -= dt;
    if (pad->repeatTimer <= 0.0f) {
      // Adding the interval carries the overshoot over: timer 0.1, step 0.2 and interval 0.5 leave
      // 0.4. After a very long step the timer is held at 0, so one update fires at most one
      // repeat.
      pad->repeatTimer += s_RepeatInterval;
      repeatFired = 1;
      if (pad->repeatTimer < 0.0f) pad->repeatTimer = 0.0f;
      if (pad->repeatState == PAD_REPEAT_WAITING) pad->repeatState = PAD_REPEAT_REPEATING;
    }
  }

  uint32_t previous = pad->held;
  uint32_t changed = previous ^ held;
  uint32_t fresh = changed & held;
  uint32_t repeatable = pad->repeatMask & held;
  // Any change among the repeatable bits, even letting go of one of two, restarts the long delay
  // and drops a repeat that fired in this update.
  if (repeatable == 0) {
    pad->repeatState = PAD_REPEAT_IDLE;
  } else if (repeatable == (previous & pad->repeatMask)) {
    if (repeatFired) {
      fresh |= repeatable;
      changed |= repeatable;
    }
  } else {
    pad->repeatState = PAD_REPEAT_WAITING;
    pad->repeatTimer = s_RepeatDelay;
  }

  // Continuous bits count as pressed in every update while held, but do not show in changed.
  pad->pressed = fresh | (pad->continuousMask & held);
  pad->changed = changed;
  pad->held = held;
  pad->axisX = axisX;
  pad->axisY = axisY;
}

void ClearSwitches(TeamGame* team, int a, int b) {
  team->controlSettings[a] = 0;
  team->controlSettings[b] = 0;
}

bool SideIsHuman(int side) {
  return g_Game != nullptr && g_Game->teams[side].humanControl != 0;
}

}  // namespace

void Input_Reset() {
  std::memset(g_Pads, 0, sizeof g_Pads);
  for (int p = 0; p < INPUT_PADS; p++) g_Pads[p].side = -1;
  Input_ClearDevices();
  g_KeyboardDevice = -1;
  s_RepeatDelay = 1.0f;
  s_RepeatInterval = 0.5f;
  // Makes the next update ignore the time that passed before the reset.
  s_HaveLastUpdate = 0;
  Input_ScriptReset();
}

void Input_Update() {
  float dt = FrameSeconds();
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    // A record the device layer did not open (filled in by hand) keeps the
    // bits it was given.
    InputDevice* dev = &g_InputDevices[d];
    if (!dev->inUse || !dev->taken) continue;
    if (!Input_ReadDevice(d)) dev->newPresses = 0;
  }
  for (int p = 0; p < INPUT_PADS; p++) UpdatePad(&g_Pads[p], ScriptHeld(p), dt);
}

void Input_BindSides() {
  if (g_Game == nullptr) return;
  if (Game_IsDerby(g_Game)) {
    // The derby: one batter against a computer pitcher.
    g_Pads[0].side = 0;
    g_Pads[1].side = -1;
    ClearSwitches(&g_Game->teams[0], CTRL_DIFFICULTY, CTRL_CPU_BATS);
    ClearSwitches(&g_Game->teams[1], CTRL_DIFFICULTY, CTRL_CPU_PITCHES);
    return;
  }
  g_Pads[0].side = -1;
  g_Pads[1].side = -1;
  // Counted anew on each call; the derby branch returns before this and leaves the old number.
  g_Game->humanSides = 0;
  for (int s = 0; s < 2; s++) {
    TeamGame* team = &g_Game->teams[s];
    if (team->humanControl && ValidPad(team->padIndex)) {
      g_Pads[team->padIndex].side = s;
      g_Game->humanSides++;
      // A manager only: the computer pitches, bats, fields, throws and runs.
      if (team->manageOnly)
        for (int c = CTRL_CPU_PITCHES; c <= CTRL_AUTO_RUNNING; c++) team->controlSettings[c] = 1;
    } else {
      // Input_AttachDevices looks at padIndex and not at humanControl, so a stale index would give
      // this side a device.
      team->padIndex = -1;
      ClearSwitches(team, CTRL_CPU_PITCHES, CTRL_CPU_BATS);
    }
  }
}

void Input_AttachDevices() {
  for (int p = 0; p < INPUT_PADS; p++) {
    Input_ClearPad(p);
    g_Pads[p].layout = LAYOUT_TEN_BUTTON;
    g_Pads[p].continuousMask = PAD_DIRECTIONS;
    g_Pads[p].repeatMask = 0;
  }
  g_KeyboardDevice = -1;
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    if (g_InputDevices[d].inUse && g_InputDevices[d].kind == INPUT_KIND_KEYBOARD) g_KeyboardDevice = d;
  }

  // Without a game record both sides answer false, so the code below this branch can use g_Game
  // freely.
  bool anyHuman = SideIsHuman(0) || SideIsHuman(1);
  if (!anyHuman) {
    Input_AttachAllDevices(0);
    g_Pads[0].layout = LAYOUT_KEYBOARD;
    g_AtBat.hotKeyPad = 0;
    // Input_ClearPad zeroed held, so the first update reports buttons already down as new presses
    // and the second turns them into plain holds. Both updates also run the scripts, so a press
    // queued earlier may be used up here.
    Input_Update();
    Input_Update();
    return;
  }

  bool keyboardUsed = false;
  for (int s = 0; s < 2; s++) {
    const TeamGame* team = &g_Game->teams[s];
    if (!ValidPad(team->padIndex)) continue;
    int device = team->inputDevice;
    Input_AssignDevice(team->padIndex, device);
    // Input_AssignDevice ignores an invalid device, but the pad still needs a layout.
    g_Pads[team->padIndex].layout = ValidDevice(device) ? g_InputDevices[device].layout : LAYOUT_TEN_BUTTON;
    if (ValidDevice(device) && device == g_KeyboardDevice) {
      g_AtBat.hotKeyPad = team->padIndex;
      keyboardUsed = true;
    }
  }
  if (!keyboardUsed) {
    // So that the pause key works in every game.
    for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
      if (g_InputDevices[d].inUse && g_InputDevices[d].kind == INPUT_KIND_KEYBOARD) Input_AssignDevice(2, d);
    }
    g_Pads[2].side = -1;
    g_Pads[2].layout = LAYOUT_KEYBOARD;
    g_AtBat.hotKeyPad = 2;
  }
  Input_Update();
  Input_Update();
}

void Input_DefaultSideControl() {
  int first = -1, second = -1;
  SetPreferredInputDevices(&first, &second);
  GameState* g = g_Game;
  if (g == nullptr) return;
  if (Game_IsDerby(g)) {
    // Both pad indexes are set here because the derby branch of Input_BindSides does not touch
    // them.
    g->teams[0].humanControl = 1;
    g->teams[0].padIndex = 0;
    g->teams[1].humanControl = 0;
    g->teams[1].padIndex = -1;
    g->computerPlay = 0;
    return;
  }
  // The pad indexes can stay as they are: Input_BindSides sets them to -1 for sides without a
  // human.
  for (int s = 0; s < 2; s++) g->teams[s].humanControl = 0;
  g->computerPlay = 1;
}

void Input_AttachAllDevices(int pad) {
  if (!ValidPad(pad)) return;
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) {
    if (g_InputDevices[d].inUse) g_Pads[pad].deviceFlags[d] = 1;
  }
  RecountDevices(&g_Pads[pad]);
  RecomputeTaken();
}

void Input_ClearPad(int pad) {
  if (!ValidPad(pad)) return;
  VirtualPad* p = &g_Pads[pad];
  p->pressed = 0;
  p->held = 0;
  p->axisX = 0.0f;
  p->axisY = 0.0f;
  for (int d = 0; d < INPUT_MAX_DEVICES; d++) p->deviceFlags[d] = 0;
  p->deviceCount = 0;
  // Another pad may still use the same devices, so the marks are worked out again instead of
  // cleared. The pad's side, layout, masks and repeat state are kept.
  RecomputeTaken();
}

void Input_AssignDevice(int pad, int device) {
  if (!ValidPad(pad) || !ValidDevice(device) || !g_InputDevices[device].inUse) return;
  g_Pads[pad].deviceFlags[device] = 1;
  RecountDevices(&g_Pads[pad]);
  g_InputDevices[device].taken = 1;
}

void Input_UnassignDevice(int pad, int device) {
  // Unlike assigning, this does not ask for inUse, so the flag of a device that has gone can still
  // be removed.
  if (!ValidPad(pad) || !ValidDevice(device)) return;
  g_Pads[pad].deviceFlags[device] = 0;
  RecountDevices(&g_Pads[pad]);
  RecomputeTaken();
}

void Input_SetContinuousMask(int pad, uint32_t mask) {
  if (ValidPad(pad)) g_Pads[pad].continuousMask = mask;
}

void Input_SetRepeatMask(int pad, uint32_t mask) {
  if (ValidPad(pad)) g_Pads[pad].repeatMask = mask;
}

void Input_SetLocalMask(int pad, uint32_t mask) {
  if (ValidPad(pad)) g_Pads[pad].localMask = mask;
}

void Input_SetRepeat(float delay, float interval) {
  // Seconds, shared by all pads. A timer already running keeps its remaining time.
  s_RepeatDelay = delay;
  s_RepeatInterval = interval;
}

void Input_ScriptPress(int pad, uint32_t mask) {
  if (!ValidPad(pad)) return;
  PadScript* s = &s_Script[pad];
  // A press that finds the queue full is dropped without notice.
  if (s->count >= INPUT_SCRIPT_QUEUE) return;
  s->queue[(s->head + s->count) % INPUT_SCRIPT_QUEUE] = mask;
  s->count++;
}

void Input_ScriptHold(int pad, uint32_t mask) {
  // Replaces the earlier hold instead of adding to it; a mask of 0 lets go.
  if (ValidPad(pad)) s_Script[pad].hold = mask;
}

void Input_ScriptReset() { std::memset(s_Script, 0, sizeof s_Script); }

int AtBat_PadZone(const VirtualPad* pad) {
  if (pad == nullptr) return 4;
  uint32_t held = pad->held;
  // Zones run 0 to 8 by rows from the upper left, 4 being the centre: up and right give 2 + 3 * 0
  // = 2, down and left give 0 + 3 * 2 = 6. With opposite directions held, left and up win.
  int column = (held & PAD_LEFT) ? 0 : (held & PAD_RIGHT) ? 2 : 1;
  int row = (held & PAD_UP) ? 0 : (held & PAD_DOWN) ? 2 : 1;
  return column + 3 * row;
}
