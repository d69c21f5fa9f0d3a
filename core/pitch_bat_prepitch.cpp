// The PrePitch decision: a computer pitcher's wait, his watch on the runners
// and the pitch the defensive play call asks for; a human pitcher's buttons
// and stick.
#include <cmath>

#include "ai/manager.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_bat_internal.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/input.h"
#include "league/player.h"
#include "league/team_game.h"

namespace {

// Defensive play calls the pitcher acts on.
enum {
  CALL_PITCHOUT = 9,
  CALL_INTENTIONAL_WALK = 10,
  CALL_PICKOFF_FIRST = 11,
  CALL_PICKOFF_THIRD = 13,
  CALL_BEAN_BALL = 15,
  CALL_PIPE_IT = 16,
  CALL_PITCH_AROUND = 17,
};

const int kRunnerTaskRun = 1;
const float kLeadThreshold[4] = {0.0f, 15.0f, 18.0f, 16.0f};

// Stick zone to location code: [waste][mirrored][zone]; -1 the pitchout.
const int kZoneLocation[2][2][9] = {
    {{2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 3, 2, 7, 6, 5, 10, 9, 8}},
    {{11, 12, 13, 14, -1, 16, 17, 18, 19}, {13, 12, 11, 16, -1, 14, 19, 18, 17}},
};

// Button masks by ButtonLayout: strike-zone pitch, waste pitch, brush-back,
// pickoff (0: the pad has no such button).
struct PitchButtons {
  uint32_t strike, waste, brush, pickoff;
};
const PitchButtons kButtons[8] = {
    {0x10, 0x20, 0, 0},         {0x40, 0x80, 0x10, 0x20},  {0x20, 0x40, 0x10, 0x80},
    {0x20, 0x10, 0x280, 0x40},  {0x40, 0x20, 0x200, 0x10}, {0x40, 0x20, 0x200, 0x10},
    {0x40, 0x80, 0x10, 0x20},   {0x40, 0x20, 0x200, 0x10},
};

// The location code of a waste pitch at the batter: pitchout or intentional
// ball away from him.
int WasteAway() { return PBI_BatterHand() == 0 ? LOC_WASTE_VS_LEFT : LOC_WASTE_VS_RIGHT; }
// The location code at the batter's body.
int AtBatter() { return PBI_BatterHand() == 1 ? LOC_AT_RIGHT_BATTER : LOC_AT_LEFT_BATTER; }

int ValidType(int type) { return type >= PITCH_FASTBALL && type <= PITCH_SCREWBALL; }

// ---------------------------------------------------------------------------
// Computer pitcher.

struct CpuWait {
  int armed;   // the wait of this PrePitch stay has been set
  int chosen;  // the pitch or pickoff of this stay has been decided
};
CpuWait s_Cpu = {0, 0};

void StartWait(const GameState* g) {
  g_PitchSeq.cpuWait = (g_PitchSeq.fromStretch ? 1.0f : 0.2f) + 0.5f * PBI_Uniform();
  g_PitchSeq.pickoffsThisPitch = 0;
  const PlayerRecord* p = PBI_Pitcher(g);
  float hold = p != nullptr ? p->holdRunners : 0.0f;
  g_PitchSeq.pickoffWatch = PBI_Uniform() < 0.75f + 0.025f * hold ? 1 : 0;
  if (g_PitchSeq.pickoffWatch) {
    for (int b = 1; b <= 3; ++b) g_PitchSeq.leadThreshold[b] = kLeadThreshold[b];
  }
  s_Cpu.armed = 1;
  s_Cpu.chosen = 0;
}

// The pitcher decides to throw over to base; only a game outside one-pitch
// mode makes the throw. 1 when the wait ends for it.
int ThrowOver(const GameState* g, int base) {
  if (g->onePitchMode != 0) return 0;
  g_PitchSeq.pickoffsThisPitch += 1;
  Manager_SetPickoffPlay(base);
  g_PitchSeq.cpuWait = 0.0f;
  return 1;
}

// Examines the runners from third to first; stops at the first throw.
void WatchRunners(const GameState* g) {
  const PlayerRecord* p = PBI_Pitcher(g);
  float hold = p != nullptr ? p->holdRunners : 0.0f;
  for (int slot = 3; slot >= 1; --slot) {
    const RunnerRecord& r = g_Runners[slot];
    if (!r.active) continue;
    if (r.task == kRunnerTaskRun || r.nextBase > slot) {
      ThrowOver(g, r.nextBase);
      return;
    }
    int limit = 1 + static_cast<int>(std::fabs(Random_Gaussian(RANDOM_GAME)));
    if (g_PitchSeq.pickoffsThisPitch > limit) continue;
    const Vec3* pos = Actor_GetPos(slot + ACTOR_BATTER);
    Vec3 bag = Actor_BasePoint(r.base);
    float dx = pos->x - bag.x, dz = pos->z - bag.z;
    float lead = std::sqrt(dx * dx + dz * dz);
    if (lead < g_PitchSeq.leadThreshold[slot]) continue;
    if (PBI_Uniform() < 0.1f + 0.01f * hold) {
      ThrowOver(g, slot);
      return;
    }
    // Declined: the same lead will not tempt him again.
    g_PitchSeq.leadThreshold[slot] = lead;
  }
}

// The pitch the defensive play call asks for, or the pickoff it orders.
void DecidePitch(const GameState* g) {
  int call = Manager_GetDefensePlay();
  int type = PITCH_FASTBALL;
  int code = LOC_CENTRE;
  switch (call) {
    case CALL_PITCHOUT:
    case CALL_INTENTIONAL_WALK:
      code = WasteAway();
      break;
    case CALL_PICKOFF_FIRST:
    case CALL_PICKOFF_FIRST + 1:
    case CALL_PICKOFF_THIRD:
      PB_Pickoff(call - CALL_PICKOFF_FIRST + 1);
      return;
    case CALL_BEAN_BALL:
      PB_TargetPitch(&type);
      code = AtBatter();
      g_PitchLocations[code].height = 6.0f * PBI_Uniform();
      break;
    case CALL_PIPE_IT:
      PB_TargetPitch(&type);
      code = LOC_CENTRE;
      break;
    case CALL_PITCH_AROUND:
      code = PB_TargetPitch(&type);
      while (code == LOC_CENTRE) code = 2 + static_cast<int>(8.99999f * PBI_Uniform());
      if (code >= 2 && code <= 10) code += 9;
      break;
    default:
      if (!Game_IsDerby(g)) code = PB_TargetPitch(&type);
      break;
  }
  if (!ValidType(type)) type = PITCH_FASTBALL;
  PBI_SetPitch(type, code);
  PBI_PitchChosen();
}

// ---------------------------------------------------------------------------
// Human pitcher.

// The base a held direction picks: right, up, left are first, second, third
// (mirrored in camera view 2); 0 with no direction held.
int HeldBase(uint32_t held, int mirrored) {
  if (held & PAD_RIGHT) return mirrored ? 3 : 1;
  if (held & PAD_UP) return 2;
  if (held & PAD_LEFT) return mirrored ? 1 : 3;
  return 0;
}

int MirroredView(const GameState* g) {
  const TeamGame* t = g->battingTeam;
  return t != nullptr && t->controlSettings[CTRL_CAMERA_VIEW] == 2 ? 1 : 0;
}

// The human pitcher's pitch type, chosen in the Menus state; a type the
// pitcher cannot name becomes his first pitch, or a fastball.
int HumanPitchType(const GameState* g) {
  if (ValidType(g_PitchSeq.pitchType)) return g_PitchSeq.pitchType;
  const PlayerRecord* p = PBI_Pitcher(g);
  if (p != nullptr && ValidType(p->pitchSlots[0].pitchType)) return p->pitchSlots[0].pitchType;
  return PITCH_FASTBALL;
}

void HumanPitch(int type, int code) {
  PBI_SetPitch(type, code);
  PBI_PitchChosen();
}

void HumanPitchout() { HumanPitch(PITCH_FASTBALL, WasteAway()); }

}  // namespace

void PB_CpuPrePitch() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  if (g->stateChanged == 1 || !s_Cpu.armed) StartWait(g);
  if (s_Cpu.chosen) return;
  if (g_PitchSeq.cpuWait > 0.0f) {
    g_PitchSeq.cpuWait -= g_Clock.frameStep;
    if (g_PitchSeq.pickoffWatch) WatchRunners(g);
    if (g_PitchSeq.cpuWait > 0.0f) return;
  }
  s_Cpu.chosen = 1;
  DecidePitch(g);
}

void PBI_PrePitchLeft() { s_Cpu.armed = 0; }

int PB_ZoneLocation(int zone, int waste, int mirrored) {
  if (zone < 0 || zone > 8) return -1;
  return kZoneLocation[waste ? 1 : 0][mirrored ? 1 : 0][zone];
}

void PB_HumanPrePitch(const VirtualPad* pad) {
  const GameState* g = g_Game;
  if (g == nullptr || pad == nullptr) return;
  int layout = (pad->layout >= 0 && pad->layout <= 7) ? pad->layout : LAYOUT_TWO_BUTTON;
  const PitchButtons& b = kButtons[layout];
  uint32_t pressed = pad->pressed;
  uint32_t held = pad->held;
  int mirrored = MirroredView(g);
  int zone = AtBat_PadZone(pad);

  if (pressed & b.strike) {
    HumanPitch(HumanPitchType(g), PB_ZoneLocation(zone, 0, mirrored));
    return;
  }
  if (b.brush != 0 && (pressed & b.brush)) {
    int code = AtBatter();
    // Up aims at the head, down at the feet.
    float lift = (held & PAD_UP) ? 4.5f : ((held & PAD_DOWN) ? 0.5f : 2.5f);
    float h = PBI_Uniform() + lift;
    g_PitchLocations[code].height = h;
    HumanPitch(HumanPitchType(g), code);
    return;
  }
  if (b.pickoff != 0 && (pressed & b.pickoff)) {
    int base = HeldBase(held, mirrored);
    if (base != 0) {
      PB_Pickoff(base);
      return;
    }
  }
  if (!(pressed & b.waste)) return;
  if (!g_PitchSeq.pickoffSelect) {
    if (zone == 4) {
      // A pad without a pickoff button chooses the base on the next press.
      if (layout == LAYOUT_TWO_BUTTON) g_PitchSeq.pickoffSelect = 1;
      else HumanPitchout();
      return;
    }
    HumanPitch(HumanPitchType(g), PB_ZoneLocation(zone, 1, mirrored));
    return;
  }
  g_PitchSeq.pickoffSelect = 0;
  if (held & PAD_DOWN) {
    HumanPitchout();
    return;
  }
  int base = HeldBase(held, mirrored);
  if (base != 0) PB_Pickoff(base);
}
