// The players' buttons between and after plays, and the second machine of a
// network game: a pause button opens the pause (in a network game a
// synchronised pause of both machines), skip buttons cut the flow's waits
// short, and the Synch state holds the game until both machines have reached
// the same numbered sync point, then enters the state that waited behind it
// with the game clock re-based on both machines alike.
#include <cstdint>

#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/pitch_bat.h"
#include "core/task_ids.h"
#include "core/umpire.h"
#include "hud/api/atbat.h"
#include "core/input.h"
#include "hud/api/pause.h"
#include "net/api/net.h"

namespace {

// A pad of one of these layouts pauses with button 4 as well.
const uint32_t kPauseButtonAlt = PAD_BUTTON4;

// The batter trots to first base on a walk or a hit batter.

// How much of a wait must be left before a skip ends it.
const float kPreAtBatWait = 3.5f;
const float kDerbyPreAtBatWait = 100000.0f;
const float kHalfInningSkipBelow = 9.4f;
const float kGameOverSkipBelow = 7.0f;
const float kDerbyGameOverSkipBelow = 10.0f;


// Each sync point moves the clock on by the same step on both machines.
const float kSynchStep = 0.3f;


TeamGame* SideTeam(int side) {
  if (side < 0 || side > 1) return nullptr;
  return &g_Game->teams[side];
}

int SideIsHuman(int side) {
  TeamGame* t = SideTeam(side);
  return t != nullptr && t->humanControl != 0;
}

// Bit of a side's pad in a pad set; 0 when the side has no valid pad.
uint32_t PadOfSide(int side) {
  TeamGame* t = SideTeam(side);
  if (t == nullptr || t->padIndex < 0 || t->padIndex >= INPUT_PADS) return 0;
  return 1u << t->padIndex;
}

int PadPressedSkip(int pad) { return (g_Pads[pad].pressed & PAD_SKIP_BUTTONS) != 0; }

int AnyPressedSkip(uint32_t pads) {
  for (int p = 0; p < INPUT_PADS; p++) {
    if ((pads & (1u << p)) != 0 && PadPressedSkip(p)) return 1;
  }
  return 0;
}

// The pads whose skip buttons count in a game with two human sides.
uint32_t TwoHumanSkipPads() {
  GameState* g = g_Game;
  uint32_t both = PadOfSide(0) | PadOfSide(1);
  uint32_t batting = PadOfSide(g->battingSide);
  uint32_t fielding = PadOfSide(1 - g->battingSide);
  switch (g->playState) {
    case PS_PRE_AT_BAT:
      return both;
    case PS_PITCH:
      if (g_Ball.phase != BALL_DEAD) return 0;
      switch (g_Ball.deadReason) {
        case BALL_DEAD_FOUL: return fielding;
        case BALL_DEAD_HOME_RUN:
        case BALL_DEAD_BOUNCED_OUT: return batting;
        case BALL_DEAD_HIT_BATTER:
        case BALL_DEAD_WALK: return both;
        default: return 0;
      }
    case PS_SPECIAL:
      switch (g->specialKind) {
        case SK_PRE_GAME:
        case SK_HALF_INNING_OVER:
        case SK_GAME_OVER: return both;
        case SK_NOTICE: return PadOfSide(g_Flow.noticeSide);
        case SK_BRAWL: return batting;
        default: return 0;
      }
    default:
      return 0;
  }
}

uint32_t SkipPads() {
  int humans = g_Game->humanSides;
  if (humans <= 0) return 1u << 0;
  if (humans == 1) return g_Pads[0].side != -1 ? 1u << 0 : 1u << 1;
  return TwoHumanSkipPads();
}

void SkipPreAtBat() {
  GameState* g = g_Game;
  if (Game_IsDerby(g_Game)) {
    if (kDerbyPreAtBatWait - g_Flow.skipGuard > g->countdown) g->countdown = 0.0f;
    return;
  }
  if (!(kPreAtBatWait - g_Flow.skipGuard > g->countdown)) return;
  if (g->humanSides >= 2) {
    // Both players must want to go on.
    uint32_t batting = PadOfSide(g->battingSide);
    uint32_t fielding = PadOfSide(1 - g->battingSide);
    if (AnyPressedSkip(batting)) g_Flow.skipBatting = 1;
    if (AnyPressedSkip(fielding)) g_Flow.skipFielding = 1;
    if (g_Flow.skipBatting == 1 && g_Flow.skipFielding == 1) g->countdown = 0.0f;
  } else {
    g->countdown = 0.0f;
  }
}

void SkipDeadBall() {
  if (g_Ball.phase != BALL_DEAD) return;
  switch (g_Ball.deadReason) {
    case BALL_DEAD_FOUL:
      // A two-strike foul bunt is a strikeout: its wait is not skipped.
      if (!(Batter_LastSwingWasBunt() != 0 && g_Game->strikes == 2)) g_Flow.playEndDelay = 0.0f;
      break;
    case BALL_DEAD_HOME_RUN:
      g_Flow.homeRunShotEnd = 0.0f;
      break;
    case BALL_DEAD_BOUNCED_OUT:
      Runner_SnapToBases();
      g_Flow.playEndDelay = 0.0f;
      break;
    case BALL_DEAD_HIT_BATTER:
    case BALL_DEAD_WALK:
      if (Actor_GetTask(ACTOR_BATTER) == TASK_JOG) {
        Runner_SnapToBases();
        g_Flow.playEndDelay = 0.0f;
      }
      break;
    default:
      break;
  }
}

void SkipSpecial() {
  GameState* g = g_Game;
  switch (g->specialKind) {
    case SK_PRE_GAME:
      g_Flow.preGameDone = 1;
      Announcer_Interrupt();
      break;
    case SK_HALF_INNING_OVER:
      // Not cut sooner, headless or not: the wait carries play (cut at once,
      // it moved the strikeouts a game by +0.37 over 1,600 paired games).
      if (g->countdown < kHalfInningSkipBelow) g->countdown = 0.0f;
      break;
    case SK_GAME_OVER:
      // Nothing is played after the last out: a headless game ends at once.
      if (g->countdown < (Game_IsDerby(g_Game) ? kDerbyGameOverSkipBelow : kGameOverSkipBelow) || Flow_PaceWaitsCut())
        g->countdown = 0.0f;
      break;
    case SK_NOTICE:
      if (SideIsHuman(g_Flow.noticeSide)) {
        g->countdown = 0.0f;
        Notice_EndCurrent();
      }
      break;
    case SK_BRAWL:
      g->countdown = 0.0f;
      break;
    default:
      break;
  }
}

// The first pad (0-3) asking for a pause, -1 when none.
int FindPausePad() {
  for (int p = 0; p < INPUT_PADS; p++) {
    uint32_t pressed = g_Pads[p].pressed;
    if ((pressed & PAD_PAUSE) != 0) return p;
    int layout = g_Pads[p].layout;
    int altLayout = layout == LAYOUT_SIDEWINDER || layout == LAYOUT_GRIP || layout == LAYOUT_XTERMINATOR;
    if (altLayout && (pressed & kPauseButtonAlt) != 0) return p;
  }
  return -1;
}

int PauseAllowed(int pad) {
  GameState* g = g_Game;
  if (g->playState == PS_PAUSE || AtBat_ManageMenuOpen() != 0) return 0;
  int state = g->playState;
  int allowed = state == PS_PRE_AT_BAT || state == PS_MENUS || state == PS_REMOTE_PAUSE;
  // Between wind-up and release only once every runner stands on his base.
  if (state == PS_PRE_PITCH && !Game_IsDerby(g_Game) && Runner_AnyUnsettled() == 0) allowed = 1;
  if (!allowed) return 0;
  if (!Game_IsDerby(g_Game) && g->screenReason != 0) return 0;
  if (g->humanSides > 0 && pad <= 1 && g_Pads[pad].side == -1) return 0;
  return 1;
}

// Takes the pause asked for by the pad: 1 when something was done.
int TakePause(int pad) {
  GameState* g = g_Game;
  if (g->networkGame == 0) {
    g->pauseSource = pad;
    g->nextPlayState = PS_PAUSE;
    return 1;
  }
  if (pad == 0 || pad == 2) {
    // A pad of this machine.
    if (g->playState == PS_REMOTE_PAUSE) {
      if (g->networkMaster != 0) {
        g->pauseSource = 4;
        g->nextPlayState = PS_PAUSE;
        NetSync_SendAction(NET_ACTION_PAUSE, NET_PAUSE_HOST, 0);
      } else {
        NetSync_SendAction(NET_ACTION_PAUSE, NET_PAUSE_REQUEST, 0);
      }
    } else {
      g->pauseSource = pad;
      Flow_GoSynch(PS_PAUSE, SYNC_PAUSE);
    }
    return 1;
  }
  // A pad of the peer.
  if (g->playState == PS_REMOTE_PAUSE) return 0;
  g->pauseSource = pad;
  Flow_GoSynch(PS_REMOTE_PAUSE, SYNC_PAUSE);
  return 1;
}

void RebaseClock() {
  GameClock& c = g_Clock;
  c.synchTime += kSynchStep;
  g_Flow.netFrameNumber = 0;
  g_Flow.netFrameOk = 1;
  c.frameStep = kSynchStep;
  c.pausedTotal = 0.0f;
  c.gameTime = c.synchTime;
  c.prevTime = c.synchTime;
  c.prevPrevTime = c.synchTime - kSynchStep;
  GameClock_SetSeconds(c.synchTime);
}

void SynchPointExtras(int point) {
  GameState* g = g_Game;
  GameClock& c = g_Clock;
  switch (point) {
    case 1:
      // The network game begins: both clocks start from 0.
      c.gameTime = c.prevTime = c.prevPrevTime = 0.0f;
      c.frameStep = 0.0f;
      c.stepHistory[0] = c.stepHistory[1] = c.stepHistory[2] = 0.0f;
      c.pausedTotal = 0.0f;
      c.synchTime = 0.0f;
      c.pauseTime = 0.0f;
      GameClock_SetSeconds(0.0f);
      break;
    case 4:
      c.frameStep = 0.0f;
      break;
    case 5:
      PB_ReleasePitch();
      break;
    case 16:
      c.pauseTime = c.gameTime;
      break;
    case 17:
    case 19:
    case 21:
      // The pause ends: the clock goes on from where the pause began.
      c.frameStep = 0.0f;
      c.gameTime = c.prevTime = c.prevPrevTime = c.pauseTime;
      c.pausedTotal = 0.0f;
      GameClock_SetSeconds(c.pauseTime);
      Pause_Leave();
      break;
    case 18:
      if (g->stateAfterSynch == PS_PAUSE) {
        g->screenReason = 1;
        g->screenSide = g->battingSide;
        g_Flow.leaveForScreen = 1;
        Flow_GivePadToSide(g->battingSide);
      }
      break;
    case 20:
      if (g->stateAfterSynch == PS_PAUSE) {
        // The side that must replace its player opens its line-up screen.
        g->screenSide = g_Flow.noticeSide;
        g_Flow.leaveForScreen = 1;
        Flow_GivePadToSide(g_Flow.noticeSide);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void Flow_SetPaceWaitsCut(int on) { g_Flow.paceWaitsCut = on != 0 ? 1 : 0; }

// Only a game with no window is ever cut: nobody watches its waits.
int Flow_PaceWaitsCut() { return g_Flow.headless && g_Flow.paceWaitsCut ? 1 : 0; }

void Flow_CheckSkip() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  // A game with no window has nobody to watch the waits: it skips each one
  // as soon as a player could.
  if (!g_Flow.headless && !AnyPressedSkip(SkipPads())) return;
  switch (g->playState) {
    case PS_PRE_AT_BAT: SkipPreAtBat(); break;
    case PS_PITCH: SkipDeadBall(); break;
    case PS_SPECIAL: SkipSpecial(); break;
    default: break;
  }
}

void Flow_CheckPause() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  Flow_CheckSkip();
  int pad = FindPausePad();
  if (pad < 0 || !PauseAllowed(pad)) return;
  if (!TakePause(pad)) return;
  g->screenReason = 0;
  Audio_Play(SOUND_TABLE_UMPIRE_CALLS, SOUND_UMPIRE_TIME, SOUND_FLAG_PAN, Umpire_GetPlatePos(), 0.0f);
}

void Flow_SynchState() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  if (Net_AllReady() == 0) {
    NetOverlay_BlinkWaiting(0);
    return;
  }
  NetOverlay_HideWaiting(0);
  int point = Net_GetSyncPoint();
  if (g->networkMaster != 0) NetSync_SendSyncPoint(point, 1);
  if (point == 4) {
    NetSync_CheckFrameQueue();
  } else if (point == 3 || (point >= 7 && point <= 10)) {
    NetSync_CheckFrameQueue2();
  }

  g->nextPlayState = g->stateAfterSynch;

  if (point == 12 || point == 16 || point == 18 || point == 20) {
    // Points after which the machines stop exchanging every frame; the peer's
    // pad must not keep a button from before.
    g->lockstep = 0;
    g_Pads[1].pressed = 0;
    g_Pads[1].held = 0;
  } else {
    g->lockstep = 1;
  }

  RebaseClock();
  SynchPointExtras(point);
}
