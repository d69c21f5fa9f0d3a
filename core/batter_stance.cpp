// The batter in his box between swings: placement, stance, taking the
// pitch, ritual, idle habits and the strikeout reaction.
#include <cstdint>
#include <cstdlib>

#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/batter_internal.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/task_ids.h"
#include "league/player.h"

using namespace batter;

namespace {

constexpr float kIdleSoundDelay = 2.0f;

// Stance, ritual and batting side of the current batter. A switch hitter
// bats right against a left-handed pitcher and left otherwise.
void LoadBatter() {
  // Without a current batter the defaults stand: stance 0, no ritual, batting right.
  const PlayerRecord* p = CurrentBatter();
  int stance = 0, ritual = 0, bats = 1;
  if (p != nullptr) {
    if (p->battingStance < BATTER_STANCES) stance = p->battingStance;
    if (p->battingRitual == 1 || p->battingRitual == 2) ritual = p->battingRitual;
    bats = p->bats;
  }
  // A code of 2 is settled by the pitcher's throwing hand, and a missing pitcher leaves the batter
  // left-handed. Any other nonzero code becomes 1, so below only 0 means left.
  if (bats == 2) {
    const PlayerRecord* pitcher = CurrentPitcher();
    bats = (pitcher != nullptr && pitcher->throws == 0) ? 1 : 0;
  } else if (bats != 0) {
    bats = 1;
  }
  g_Batter.stance = stance;
  g_Batter.hasRitual = ritual != 0;
  // Ritual bytes 1 and 2 become kinds 0 and 1, which Ritual uses as a task offset.
  g_Batter.ritualKind = ritual != 0 ? ritual - 1 : 0;
  g_Batter.leftHanded = bats == 0;
  g_PitchInput.batterOnFirstSide = g_Batter.leftHanded;
  g_PitchInput.batterStance = stance;
}

// Clearing g_BatterStarted lets the pad be read in Pitch again. Swings and bunts still wait while
// the actor's current or next task is 1-5.
void PlaceBatter() {
  Vec3 box = Batter_BoxPosition(g_Batter.stance, g_Batter.leftHanded);
  Actor_Place(kActor, CurrentBatter(), &box, BATTER_HEADING, g_Batter.stance + 1);
  g_PitchInput.swinging = 0;
  g_Batter.bunting = 0;
  g_BatterStarted = 0;
}

void BackToReady() {
  if (!InRange(Actor_GetTask(kActor), 11, 15)) return;
  // Stances 1 and 3 return by running the take backward, the others by queueing their ready task.
  if (g_Batter.stance == 1 || g_Batter.stance == 3) {
    Actor_SetAnimReverse(kActor, 1);
  } else {
    Actor_SetNextTask(kActor, g_Batter.stance + 6, 0.0f);
  }
}

void OnEntries() {
  int preAtBat = StateBegan(PS_PRE_AT_BAT), menus = StateBegan(PS_MENUS);
  if (preAtBat || menus) {
    // Cleared here because Batter_Stance stops right after OnEntries while this flag is set.
    g_Ball.battedBall = 0;
    LoadBatter();
    g_Batter.strikeoutReactionDone = 0;
    g_Batter.lastSwingWasBunt = 0;
  }
  // Menus entered from PreAtBat keeps the timers drawn there. A timer of 0 is due at once.
  int fromPreAtBat = g_Game->prevPlayState == PS_PRE_AT_BAT;
  if (preAtBat || (menus && !fromPreAtBat)) {
    g_Batter.fidgetTimer[0] = Draw() < 0.33f ? 0.0f : 0.5f + 4.0f * Draw();
    g_Batter.fidgetTimer[1] = Draw() < 0.33f ? 0.0f : 2.0f + 7.0f * Draw();
  }
  // After a pitch that was put in play and not foul from the bat, the
  // batter comes back to his box; a re-place request is made once.
  int afterPlay = menus && g_Game->prevPlayState == PS_PITCH && g_Ball.foulAtContact == 0;
  int replace = g_Batter.replace && !g_Batter.replaceDone;
  if (preAtBat || afterPlay || replace) {
    PlaceBatter();
    // Also marked when another reason placed him, so a pending request does not place him a second
    // time.
    if (g_Batter.replace) g_Batter.replaceDone = 1;
  } else if (preAtBat || menus) {
    BackToReady();
  }
  // Cleared after the placement above, so a request still open on the PrePitch entry step is met
  // first.
  if (StateBegan(PS_PRE_PITCH)) {
    g_Batter.replace = 0;
    g_Batter.replaceDone = 0;
  }
}

// In Pitch a batter at rest takes the pitch. 1 when he did.
int TakePitch(int task) {
  if (CurrentPlayState() != PS_PITCH) return 0;
  if (!InRange(task, TASK_BAT_READY, TASK_BAT_READY + 4) && !InRange(task, TASK_RITUAL_A, TASK_KNOCK_SPIKES)) return 0;
  Actor_SetNextTask(kActor, g_Batter.stance + 11, 0.0f);
  Audio_Stop(SOUND_TABLE_GAME_SFX, SOUND_GAME_IDLE);
  return 1;
}

void Ritual(int task) {
  if (!g_Batter.hasRitual || g_PitchInput.swinging || g_Batter.bunting) return;
  if (!Actor_GetAnimDone(kActor) || CurrentPlayState() == PS_SYNCH || Strikes() >= 3) return;
  // Stances 1 and 3 may rest in their take task, since BackToReady queues no ready task for them.
  if (!InRange(task, TASK_BAT_READY, TASK_BAT_READY + 4) && task != TASK_BAT_TAKE + 1 && task != TASK_BAT_TAKE + 3)
    return;
  // Each ritual kind is a block with one task per stance: kind 1 with stance 2 gives TASK_RITUAL_A
  // + TASK_STANCE_KINDS + 2.
  Actor_SetNextTask(kActor, TASK_RITUAL_A + TASK_STANCE_KINDS * g_Batter.ritualKind + g_Batter.stance, 0.0f);
}

void IdleHabits(int task) {
  int state = CurrentPlayState();
  if (state != PS_PRE_AT_BAT && state != PS_MENUS) return;
  float* t = g_Batter.fidgetTimer;
  if (Strikes() < 3 && !InRange(task, TASK_STEP_OUT, TASK_KNOCK_SPIKES) && !g_PitchInput.swinging &&
      !g_Batter.bunting) {
    int stance = g_Batter.stance;
    // The second habit starts only while the first timer is still running; when both are due, the
    // first goes ahead.
    if (t[0] > 0.0f && t[1] <= 0.0f) {
      t[1] = 5.0f + 15.0f * Draw();
      Actor_SetNextTask(kActor, stance + 78, 0.0f);
      Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_IDLE, 0, nullptr, kIdleSoundDelay);
    } else if (t[0] <= 0.0f) {
      if (task == stance + 73 || Draw() < 0.5f) {
        t[0] = Draw() < 0.5f ? 0.0f : 4.0f + 6.0f * Draw();
        Actor_SetNextTask(kActor, stance + 73, 0.0f);
      } else {
        t[0] = 4.0f + 6.0f * Draw();
        // The factor just under 3 keeps the truncated offset in 0-2; a draw of 0.5 gives 1.
        Actor_SetNextTask(kActor, TASK_LOOK_COACH + static_cast<int>(2.99999f * Draw()), 0.0f);
      }
    }
  }
  // The timers run down even while a habit is blocked, so an overdue one starts on the first step
  // that allows it.
  t[0] -= Step();
  t[1] -= Step();
}

// The reaction to strike three; 0 for none.
int StrikeoutTask(int swung) {
  const PlayerRecord* p = CurrentBatter();
  float u = Draw();
  if (p != nullptr && p->position == 1) {
    if (swung) return 0;
    return u < 0.5f ? 86 : 87;
  }
  int scoring = g_Game->runnerOn2 != nullptr || g_Game->runnerOn3 != nullptr;
  int margin = std::abs(g_Game->runs[0] - g_Game->runs[1]);
  // With a runner on second or third and a margin of at most 2, he always reacts. At 5-3 the
  // margin is 2, so a swinging strikeout gives 89 or 91; at 6-3 it may give none.
  if (!scoring || margin > 2) {
    if (!swung) {
      if (u < 0.2f) return 86;
      if (u < 0.4f) return 87;
      if (u < 0.7f) return 92;
      if (u < 0.9f) return 90;
      return 88;
    }
    if (u < 0.33f) return 91;
    if (u < 0.67f) return 89;
    return 0;
  }
  if (!swung) return u < 0.5f ? 92 : 90;
  return u < 0.5f ? 89 : 91;
}

void StrikeoutReaction() {
  // Waiting for the swing to end matters because its end can still set swingFlag, which picks the
  // reaction.
  if (CurrentPlayState() != PS_POST_PITCH || Strikes() < 3 || g_PitchInput.swinging) return;
  if (g_Batter.strikeoutReactionDone) return;
  // Set before the choice, so a result of no reaction is final and not drawn again on the next
  // step.
  g_Batter.strikeoutReactionDone = 1;
  int task = StrikeoutTask(g_PitchInput.swingFlag == 1);
  if (task == TASK_NONE) return;
  Actor_SetNextTask(kActor, task, 0.0f);
  if (task == TASK_STRIKEOUT_ARGUE) Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_GRUNT, 0, nullptr, 1.325f);
  if (task == TASK_STRIKEOUT_SHRUG) Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_GRUNT, 0, nullptr, 0.477f);
}

}  // namespace

void Batter_Stance() {
  if (g_Game == nullptr) return;
  // Runs before the early return, so entries are handled even with a batted ball or a placement
  // task under way.
  OnEntries();
  if (g_Ball.battedBall || TaskOrNextIn(1, 5)) return;
  int task = Actor_GetTask(kActor);
  if (!TakePitch(task)) Ritual(task);
  IdleHabits(task);
  StrikeoutReaction();
}
