// The batter's swing, checked swing and bunt, read from a pad.
#include <cstdint>

#include "audio/api/sound.h"
#include "core/game_state.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/batter_internal.h"
#include "core/pitch_bat.h"
#include "core/task_ids.h"

using namespace batter;

namespace {

constexpr float kSwingSoundDelay = 0.3f;
constexpr float kReadyBlend = 0.5f;

// The first swing task of the batter's stance.
int SwingBase(int stance) {
  if (stance == 2) return 25;
  if (stance == 4) return 34;
  return 16;
}

int BallInFlight() { return g_Ball.phase == BALL_IN_FLIGHT || g_Ball.phase == BALL_LOOSE; }

void EndSwingIfOver() {
  if (!g_PitchInput.swinging || TaskOrNextIn(16, 42)) return;
  g_PitchInput.swinging = 0;
  // A swing that ran past the commit time without being let go was offered
  // at the pitch, even when no step found it held at that moment.
  if (!g_Batter.swingStopped && g_PitchInput.swingStartTime != 0.0f &&
      Now() - g_PitchInput.swingStartTime > BATTER_COMMIT_TIME)
    g_PitchInput.swingFlag = 1;
  g_Batter.fidgetTimer[0] = 5.0f + 10.0f * Draw();
  g_Batter.fidgetTimer[1] = 5.0f + 10.0f * Draw();
}

void CheckOrCommit(const VirtualPad* pad, uint32_t button) {
  if (g_Batter.swingStopped) return;
  if (Now() - g_PitchInput.swingStartTime > BATTER_COMMIT_TIME) {
    g_PitchInput.swingFlag = 1;
    return;
  }
  if ((pad->held & button) != 0 || BallInFlight()) return;
  // Let go in time: the bat comes back the way it went.
  g_PitchInput.checkSwing = 1;
  g_Batter.swingStopped = 1;
  Actor_SetAnimReverse(kActor, 1);
  g_PitchInput.swingStartTime = 0.0f;
  Audio_Stop(SOUND_TABLE_GAME_SFX, SOUND_GAME_SWING);
}

void StartSwing(const VirtualPad* pad) {
  g_PitchInput.swinging = 1;
  g_PitchInput.checkSwing = 0;
  g_Batter.swingStopped = 0;
  g_Batter.lastSwingWasBunt = 0;
  if (g_Ball.phase == BALL_PITCHED) g_Batter.noOffer = 0;
  Audio_Stop(SOUND_TABLE_GAME_SFX, SOUND_GAME_IDLE);
  int row = 0, direction = 0;
  if (HumanBatsHimself()) {
    PadChoice(pad, &row, &direction);
    SetSwingChoice(row, direction);
  }
  Actor_SetNextTask(kActor, SwingBase(g_Batter.stance) + Batter_SwingZone(pad), 0.0f);
  g_PitchInput.swingStartTime = Now();
  // The computer batter who decided to swing never checks it: the swing is
  // offered from its start, and no duck away from the pitch cuts it short.
  if (!HumanBatsHimself() && g_PBSwing.cpuSwingDecision == 1) g_PitchInput.swingFlag = 1;
  Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_SWING, 0, nullptr, kSwingSoundDelay);
}

}  // namespace

int Batter_SwingZone(const VirtualPad* pad) {
  int row = g_Batter.swingRow, direction = g_Batter.swingDirection;
  if (HumanBatsHimself()) PadChoice(pad, &row, &direction);
  if (!InRange(row, 0, 2)) row = BATTER_ROW_MIDDLE;
  if (direction == 0) return row + 6;
  if (direction == 1) return row;
  return row + 3;
}

void Batter_Swing(const VirtualPad* pad) {
  if (pad == nullptr) return;
  EndSwingIfOver();
  if (TaskOrNextIn(1, 5)) return;

  uint32_t button = Batter_SwingButton(pad->layout);
  if (g_PitchInput.swinging) {
    if (Actor_GetAnimDone(kActor) && !InRange(Actor_GetNextTask(kActor), 6, 10))
      Actor_SetNextTask(kActor, g_Batter.stance + 6, kReadyBlend);
    CheckOrCommit(pad, button);
  }
  if (button != 0 && (pad->pressed & button) != 0 && !g_PitchInput.swinging && !g_Batter.bunting &&
      Strikes() < 3)
    StartSwing(pad);
}

void Batter_Bunt(const VirtualPad* pad) {
  if (pad == nullptr) return;
  if (TaskOrNextIn(1, 5)) return;
  if (g_Batter.bunting && !TaskOrNextIn(49, 62)) g_Batter.bunting = 0;

  int task = Actor_GetTask(kActor);
  uint32_t button = Batter_BuntButton(pad->layout, CurrentPlayState());
  int pressed = button != 0 && (pad->pressed & button) != 0;
  int held = button != 0 && (pad->held & button) != 0;

  if (pressed && !g_PitchInput.swinging && !g_Batter.bunting && !Game_IsDerby(g_Game) && Strikes() < 3) {
    // On the two-button pad a bunt needs the stick centred.
    if (pad->layout == LAYOUT_TWO_BUTTON && (pad->held & PAD_DIRECTIONS) != 0) return;
    Actor_SetFrame(kActor, 0);
    Actor_SetAnimReverse(kActor, 0);
    Actor_SetAnimHold(kActor, 0);
    Actor_SetNextTask(kActor, g_Batter.stance + 49, 0.0f);
    g_Batter.bunting = 1;
    g_Batter.lastSwingWasBunt = 1;
    g_PitchInput.swingFlag = 0;
    g_Batter.noOffer = 0;
    return;
  }
  if (!g_Batter.bunting) return;

  if (pressed && InRange(task, TASK_SQUARE, TASK_SQUARE + 4) && Actor_GetAnimReverse(kActor))
    Actor_SetAnimReverse(kActor, 0);
  if (InRange(task, TASK_BUNT, TASK_BUNT + 8) && HumanBatsHimself()) {
    int row = 0, direction = 0;
    PadChoice(pad, &row, &direction);
    SetSwingChoice(row, direction);
    Actor_SetNextTask(kActor, TASK_BUNT + 3 * direction + row, 0.0f);
  }
  if (!held) {
    if (InRange(task, TASK_BUNT, TASK_BUNT + 8)) {
      // Pull the bat back: the squaring-around plays from its end backward.
      Actor_SetAnimHold(kActor, 1);
      Actor_SetNextTask(kActor, g_Batter.stance + 49, 0.0f);
    } else {
      Actor_SetAnimReverse(kActor, 1);
    }
  }
}
