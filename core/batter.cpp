#include "core/batter.h"

#include <cstring>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter_internal.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "league/player.h"
#include "league/team_game.h"

BatterState g_Batter;
int32_t g_BatterStarted;

namespace batter {

int InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

int TaskOrNextIn(int lo, int hi) {
  return InRange(Actor_GetTask(kActor), lo, hi) || InRange(Actor_GetNextTask(kActor), lo, hi);
}

float Now() { return g_Clock.gameTime; }
float Step() { return g_Clock.frameStep; }
float Draw() { return static_cast<float>(Random_Uniform(0)); }

int CurrentPlayState() { return g_Game != nullptr ? g_Game->playState : PS_NONE; }

int StateBegan(int state) {
  return g_Game != nullptr && g_Game->stateChanged == 1 && g_Game->playState == state;
}

int Strikes() { return g_Game != nullptr ? g_Game->strikes : 0; }
int Balls() { return g_Game != nullptr ? g_Game->balls : 0; }

int CpuBats() {
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return 1;
  const TeamGame* t = g_Game->battingTeam;
  return t->humanControl == 0 || t->controlSettings[CTRL_CPU_BATS] != 0;
}

int HumanBatsHimself() { return !CpuBats(); }

int MirroredView() {
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return 0;
  return g_Game->battingTeam->controlSettings[CTRL_CAMERA_VIEW] == 2;
}

PlayerRecord* CurrentBatter() {
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return nullptr;
  TeamGame* t = g_Game->battingTeam;
  if (t->battingSlot < 0 || t->battingSlot >= 9) return nullptr;
  return t->lineup[t->battingSlot].player;
}

PlayerRecord* CurrentPitcher() {
  if (g_Game == nullptr || g_Game->fieldingTeam == nullptr) return nullptr;
  return g_Game->fieldingTeam->currentPitcher;
}

void PadChoice(const VirtualPad* pad, int* row, int* direction) {
  int r = BATTER_ROW_MIDDLE, d = BATTER_DIRECTION_STRAIGHT;
  if (pad != nullptr) {
    if (pad->held & PAD_UP) r = BATTER_ROW_TOP;
    else if (pad->held & PAD_DOWN) r = BATTER_ROW_BOTTOM;
    int mirrored = MirroredView();
    if (pad->pressed & PAD_RIGHT) d = mirrored ? 0 : 1;
    else if (pad->pressed & PAD_LEFT) d = mirrored ? 1 : 0;
  }
  // The sides are named from a left-handed batter's stance.
  if (!g_Batter.leftHanded && d != BATTER_DIRECTION_STRAIGHT) d = 1 - d;
  *row = r;
  *direction = d;
}

void SetSwingChoice(int row, int direction) {
  if (!InRange(row, 0, 2)) row = BATTER_ROW_MIDDLE;
  if (!InRange(direction, 0, 2)) direction = BATTER_DIRECTION_STRAIGHT;
  g_Batter.swingRow = row;
  g_Batter.swingDirection = direction;
  g_PBSwing.swingRow = row;
  g_PBSwing.swingDirection = direction;
}

}  // namespace batter

using namespace batter;

namespace {

// Swing and bunt buttons by ButtonLayout.
const uint32_t kSwingButton[8] = {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40};
const uint32_t kBuntButton[8] = {0x20, 0x20, 0x80, 0x80, 0x200, 0x200, 0x20, 0x200};

VirtualPad s_NoPad;  // a pad with nothing pressed, for a side without a valid pad

void ClearCpuMarks() {
  g_Batter.cpuBuntShown = 0;
  g_Batter.cpuButcherStage = 0;
  g_Batter.cpuButcherTime = 0.0f;
  g_Batter.cpuSwingPressed = 0;
}

const VirtualPad* HumanPad() {
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return &s_NoPad;
  int index = g_Game->battingTeam->padIndex;
  if (index < 0 || index >= INPUT_PADS) return &s_NoPad;
  return &g_Pads[index];
}

// The pad is read in the states before the pitch, in Pitch until the batter
// has started for first and after the pitch until ball four, never while
// the ball is dead on a hit batter.
int ReadsPad() {
  GameState* g = g_Game;
  int state = g->playState;
  int live = state == PS_PRE_AT_BAT || state == PS_MENUS || state == PS_PRE_PITCH ||
             (state == PS_PITCH && g_BatterStarted == 0) || (state == PS_POST_PITCH && g->balls < 4);
  if (!live) return 0;
  return !(g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_HIT_BATTER);
}

}  // namespace

void Batter_Update() {
  if (g_Game == nullptr) return;
  // Leaving the box (walk or hit batter): his tasks are the runner's now.
  if (InRange(Actor_GetNextTask(kActor), 93, 98)) return;

  if (StateBegan(PS_PRE_AT_BAT)) ClearCpuMarks();
  if (StateBegan(PS_MENUS)) {
    g_PBSwing.cpuSwingDecision = 0;
    g_PBSwing.cpuWillSwing = 0;
    g_Batter.cpuCheckSwing = 0;
    ClearCpuMarks();
    g_Batter.noOffer = 1;
  }
  if (g_Runners[RUNNER_BATTER_SLOT].active == 0) Batter_Stance();

  if (ReadsPad()) {
    const VirtualPad* pad = CpuBats() ? Batter_CpuPad() : HumanPad();
    Batter_Swing(pad);
    Batter_Bunt(pad);
  }
  g_PitchInput.humanBunt = g_Batter.bunting && HumanBatsHimself();
}

void Batter_ResetForGame() {
  // The last game's batter must not steer this one.
  g_Batter = BatterState{};
  std::memset(&g_Batter.cpuPad, 0, sizeof(g_Batter.cpuPad));
  g_Batter.cpuPad.side = -1;
  g_Batter.cpuPad.layout = LAYOUT_TEN_BUTTON;
  ClearCpuMarks();
  g_PitchInput.swinging = 0;
  g_Batter.bunting = 0;
  g_Batter.lastSwingWasBunt = 0;
  g_Batter.replace = 0;
  g_Batter.replaceDone = 0;
  g_BatterStarted = 0;
}

int Batter_LastSwingWasBunt() { return g_Batter.lastSwingWasBunt; }

void Batter_NoteBunted() { g_Batter.lastSwingWasBunt = 1; }

void Batter_RequestReplace() {
  g_Batter.replace = 1;
  g_Batter.replaceDone = 0;
}

int Batter_ReplacePending() { return g_Batter.replace; }

int Batter_NoOffer() { return g_Batter.noOffer; }

Vec3 Batter_BoxPosition(int stance, int leftHanded) {
  // (x, z) on the first-base side; the third-base side is the mirror (z, x).
  static const float kBox[BATTER_STANCES][2] = {
      {-2.58f, 1.98f}, {-2.84f, 2.24f}, {-2.65f, 2.05f}, {-2.85f, 2.25f}, {-2.87f, 2.27f}};
  if (!InRange(stance, 0, BATTER_STANCES - 1)) stance = 0;
  Vec3 p = {};
  p.x = leftHanded ? kBox[stance][0] : kBox[stance][1];
  p.y = 0.0f;
  p.z = leftHanded ? kBox[stance][1] : kBox[stance][0];
  return p;
}

uint32_t Batter_SwingButton(int layout) {
  if (!InRange(layout, 0, 7)) return 0;
  return kSwingButton[layout];
}

uint32_t Batter_BuntButton(int layout, int playState) {
  if (!InRange(layout, 0, 7)) return 0;
  // The two-button pad shares this button with the pitcher's waste pitch,
  // which is chosen in Menus.
  if (layout == LAYOUT_TWO_BUTTON && playState == PS_MENUS) return 0;
  return kBuntButton[layout];
}
