// The play-state machine of a game: the commit of the next state once per
// step, the handlers of the states that are not the live ball, the entry
// actions, the end-of-play and next-batter logic, the half-inning start, the
// special situations and the game-over rule.
#include "core/flow.h"

#include <cstdint>

#include "ai/defense.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/derby.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "league/box_score.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "net/api/net.h"

FlowGlobals g_Flow;

namespace {

// Waits of the flow, in game seconds.
const float kOpenEndedWait = 100000.0f;
const float kPreAtBatWait = 3.5f;
const float kPreGameWait = 2.0f;
const float kHalfInningOverWait = 10.0f;
const float kGameOverWait = 12.0f;
const float kGameOverLineScore = 10.0f;
const float kBrawlWait = 10.0f;
const float kDerbyBatterUpText = 5.0f;
const float kDerbySkipGuard = 2.0f;

// HalfInningOver: line score and due-up card delays by game pace.
const float kLineScoreDelay[3] = {1.5f, 1.2f, 0.5f};
const float kDueUpDelay[3] = {3.5f, 2.4f, 1.0f};

// The defensive alignment word at every new batter: the infield fields go
// back to their defaults first, then the outfield fields.
const uint32_t kInfieldKeepMask = 0xFF922FFFu;
const uint32_t kInfieldDefault = 0x122000u;
const uint32_t kOutfieldKeepMask = 0xFFFFF222u;
const uint32_t kOutfieldDefault = 0x222u;

// The pitcher's rubber and the brawl.
const float kRubber = 42.78f;
const float kBrawlBatterStop = kRubber - 4.0f;
const float kBrawlSpread = 20.0f;
const float kBrawlDelay = 0.7f;
const float kBrawlResendSpread = 14.0f;
const float kBrawlResendDelay = 0.4f;
enum { ACTOR_LAST_FIELDER = 8, ACTOR_LAST_RUNNER = 12 };

// The plate umpire's call that opens the game.

// The played flags a substitution writes into a game copy.
enum { PLAYED_FLAG_EJECTED = 5, PLAYED_FLAG_INJURED = 7 };

const int kRegulationInnings = 9;

int Flow_IsNetwork() { return g_Game->networkGame != 0; }

TeamGame* Flow_Team(int side) { return &g_Game->teams[side == 0 ? 0 : 1]; }

PlayerRecord* Flow_CurrentBatter() {
  TeamGame* t = g_Game->battingTeam;
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot >= 9) return nullptr;
  return t->lineup[t->battingSlot].player;
}

PlayerRecord* Flow_FieldingPitcher() {
  TeamGame* t = g_Game->fieldingTeam;
  return t != nullptr ? t->currentPitcher : nullptr;
}

int Flow_AnySideManageOnly() {
  return g_Game->teams[0].manageOnly != 0 || g_Game->teams[1].manageOnly != 0;
}

int Flow_CountIsNew() { return g_Game->balls == 0 && g_Game->strikes == 0; }

int Flow_PaceIndex() {
  int pace = g_Game->gamePace;
  return (pace >= 0 && pace <= 2) ? pace : 1;
}

// A network game keeps some pad bits to this machine (pads 0 and 2 are the
// local ones): the play bits during play, every bit in the menus.
void Flow_SetNetworkMasks(uint32_t mask) {
  if (!Flow_IsNetwork()) return;
  Input_SetLocalMask(0, mask);
  Input_SetLocalMask(2, mask);
}

// With nobody at the controls any device may skip the waits.
void Flow_AttachAllWithoutHumans() {
  if (g_Game->humanSides == 0) Input_AttachAllDevices(0);
}

void Flow_ClearCallText() { HUD_CallTextShow(HUD_CALL_NONE, 0.0f); }

// The next state, straight or through a sync point in a network game.
void Flow_GoNext(int state, int syncPoint) {
  if (Flow_IsNetwork()) {
    Flow_GoSynch(state, syncPoint);
  } else {
    g_Game->nextPlayState = state;
  }
}

// 1 when the next state already goes to Special, directly or behind a
// pending sync point.
int Flow_SpecialPending() {
  if (g_Game->nextPlayState == PS_SPECIAL) return 1;
  return g_Game->nextPlayState == PS_SYNCH && g_Game->stateAfterSynch == PS_SPECIAL;
}

// 1 when a pause is already on its way (the pause request of this machine
// or of the peer).
int Flow_PausePending() {
  if (g_Game->nextPlayState == PS_PAUSE) return 1;
  if (g_Game->nextPlayState != PS_SYNCH) return 0;
  return g_Game->stateAfterSynch == PS_PAUSE || g_Game->stateAfterSynch == PS_REMOTE_PAUSE;
}

// The batter who struck out for the third out goes off the field at once,
// as a strikeout takes him off in PostPitch.
void Flow_BatterLeavesField() { Actor_SetActive(ACTOR_BATTER, 0); }

void Flow_RemoveFromBattingOrder(TeamGame* t, const PlayerRecord* p) {
  for (int i = 0; i < 9; ++i) {
    if (t->lineup[i].player == p) t->lineup[i].player = nullptr;
  }
}

// ---------------------------------------------------------------------------
// Handlers.

int Flow_PreAtBatState(int) {
  int noticesDone = Notice_ShowStep();
  if (g_Game->countdown > 0.0f || noticesDone != 1) return 0;
  // A pause asked for in this state goes first: Menus follows it later.
  if (!Flow_PausePending()) Flow_GoNext(PS_MENUS, SYNC_PRE_AT_BAT_END);
  g_Flow.newHalfInning = 0;
  g_Flow.lineupChanged = 0;
  return 0;
}

int Flow_MenusState(int) {
  Announcer_PrePitchRemark();
  g_Ball.sizeLevel = 0;
  Notice_ShowStep();
  if (g_Game->bOffenseMenusDone != 1 || g_Game->bDefenseMenusDone != 1) return 0;
  if (Flow_IsNetwork()) {
    // The peer's choices must have arrived as well.
    if (g_Game->peerMenusDone != 0 && Notice_ShowStep() == 1) {
      g_Game->peerMenusDone = 0;
      g_Game->nextPlayState = PS_PRE_PITCH;
      NetSync_CheckFrameQueue();
    }
  } else if (Notice_ShowStep() == 1) {
    g_Game->nextPlayState = PS_PRE_PITCH;
  }
  return 0;
}

int Flow_PitchHandler(int) {
  Flow_PitchState();
  return 0;
}

int Flow_PostPitchHandler(int) {
  Flow_PostPitchState();
  return 0;
}

int Flow_SynchHandler(int) {
  Flow_SynchState();
  return 0;
}

typedef int (*FlowHandler)(int mode);

// By play state 0-8; null where the state has no handler. NetHold (9) and
// values outside the table have none.
const FlowHandler kFlowHandlers[PS_SYNCH + 1] = {
    Flow_PreAtBatState,    // PreAtBat
    Flow_MenusState,       // Menus
    nullptr,               // PrePitch: the pitch/bat sequence moves on to Pitch
    Flow_PitchHandler,     // Pitch
    Flow_PostPitchHandler, // PostPitch
    Flow_SpecialState,     // Special
    nullptr,               // Pause: the pause menu leaves it
    nullptr,               // RemotePause
    Flow_SynchHandler,     // Synch
};

int Flow_RunHandler(int mode) {
  int state = g_Game->playState;
  if (state < 0 || state > PS_SYNCH || kFlowHandlers[state] == nullptr) return 0;
  int r = kFlowHandlers[state](mode);
  // Only the special situations end a game.
  return state == PS_SPECIAL ? r : 0;
}

// ---------------------------------------------------------------------------
// Entry actions.

void Flow_EnterPitch() {
  Flow_SetPlayEndDelay(1);
  g_Flow.lineScoreHideDelay = 0.0f;
}

void Flow_EnterPostPitch() {
  if (g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_HIT_BATTER) {
    g_Flow.postPitchWait = 4.0f;
  } else if (g_Game->strikes == 3) {
    g_Flow.postPitchWait = 3.0f;
  } else {
    g_Flow.postPitchWait = 1.0f;
  }
}

void Flow_EnterRemotePause() {
  Input_SetLocalMask(0, PAD_ALL_BITS);
  Input_SetLocalMask(2, PAD_ALL_BITS);
  int text = g_Game->screenReason == 0 ? CALL_REMOTE_PAUSE : CALL_REMOTE_LINEUP_CHANGE;
  HUD_CallTextShow(text, kOpenEndedWait);
}

void Flow_RunEntry(int state) {
  switch (state) {
    case PS_PRE_AT_BAT: Flow_EnterPreAtBat(); break;
    case PS_MENUS: Flow_EnterMenus(); break;
    case PS_PRE_PITCH: Flow_EnterPrePitch(); break;
    case PS_PITCH: Flow_EnterPitch(); break;
    case PS_POST_PITCH: Flow_EnterPostPitch(); break;
    case PS_SPECIAL: Flow_EnterSpecial(); break;
    case PS_REMOTE_PAUSE: Flow_EnterRemotePause(); break;
    default: break;  // Pause, Synch, NetHold and unknown values: none
  }
}

void Flow_EnterPreAtBatDerby(PlayerRecord* batter) {
  HUD_CallTextShow(CALL_BATTER_UP, kDerbyBatterUpText);
  GameStats_BeginPlateAppearance();
  PB_ResetForBatter();
  HUD_DerbyBoardHide();
  HUD_WindRadarShow();
  HUD_BatterCardShow();
  g_Game->countdown = kOpenEndedWait;
  g_Flow.skipGuard = kDerbySkipGuard;
  if (batter != nullptr) {
    // A switch hitter takes the side he slugs better from for the whole
    // derby; the derby pitcher then throws against it.
    if (batter->bats == 2) batter->bats = batter->slgVsHand[0] > batter->slgVsHand[1] ? 1 : 0;
    PlayerRecord* pitcher = Flow_FieldingPitcher();
    if (pitcher != nullptr) pitcher->throws = batter->bats == 0 ? 1 : 0;
  }
  Defense_PlaceFielders();
}

void Flow_ResetAlignmentForBatter() {
  uint32_t word = static_cast<uint32_t>(g_DefenseAlignment);
  word = (word & kInfieldKeepMask) | kInfieldDefault;
  g_DefenseAlignment = static_cast<int32_t>(word);
  Defense_SetInfieldAlignment();
  word = (word & kOutfieldKeepMask) | kOutfieldDefault;
  g_DefenseAlignment = static_cast<int32_t>(word);
  Defense_SetOutfieldAlignment();
}

void Flow_EnterPreAtBatGame(PlayerRecord* batter) {
  int id = batter != nullptr ? batter->playerId : -1;
  if (batter != nullptr && id != g_Flow.lastBatterId) {
    g_Flow.lastBatterId = id;
    Flow_SnapshotLineups(g_Game);
    Manager_NewBatter(g_Game);
    Flow_AnnounceSubstitutions(g_Game);
    Announcer_PitchingChange();
    Runner_PlaceForBatter();
    GameStats_BeginPlateAppearance();
    GameLog_AddEvent(EV_NEW_BATTER);
  }
  Flow_ResetAlignmentForBatter();
  Defense_StartPositions();
  Runner_OnEvent(RUNNER_EVENT_NEW_BATTER);
  HUD_LineScoreShow();
  HUD_RadarShow();
  HUD_WindRadarShow();
  HUD_PlayerStatsShow();
  HUD_BatterCardShow();
  HUD_BatterBoxHide();
  HUD_PitcherBoxHide();
  HUD_DueUpHide();
  NetOverlay_Refresh(0);
  int introduce = g_Flow.newHalfInning == 1 || g_Flow.lineupChanged == 1;
  if (introduce) HUD_PitcherCardShow();
  g_Game->countdown = kPreAtBatWait;
  g_Flow.skipGuard = introduce ? 1.0f : 0.5f;
  if (Flow_AnySideManageOnly()) {
    Menu_SetOrders(0);
    Menu_SetAlignment(DEFENSE_ALIGNMENT_INITIAL);
  }
  // Every at-bat starts one-pitch mode afresh, managed or not.
  g_Flow.onePitchStarted = 0;
}

// ---------------------------------------------------------------------------
// The special situations.

void Flow_EnterHalfInningOver() {
  g_Game->countdown = kHalfInningOverWait;
  Actor_LeaveField();
  GameStats_EndAtBat();
  HUD_RadarHide();
  HUD_WindRadarHide();
  HUD_BatterBoxHide();
  HUD_PitcherBoxHide();
  g_Ball.visible = 0;
  int pace = Flow_PaceIndex();
  g_Flow.lineScoreDelay = kLineScoreDelay[pace];
  g_Flow.dueUpDelay = kDueUpDelay[pace];
}

void Flow_EnterGameOver() {
  g_Game->countdown = kGameOverWait;
  Actor_ScheduleLeaveField();
  GameStats_EndGame();
  HUD_WindRadarHide();
  if (Game_IsDerby(g_Game)) {
    HUD_DerbyBoardHide();
    Actor_SetActive(ACTOR_BATTER, 0);
  } else {
    HUD_RadarHide();
    HUD_BatterBoxHide();
    HUD_PitcherBoxHide();
  }
}

float Flow_BrawlPoint(float spread) {
  return kRubber + static_cast<float>(Random_Uniform(0)) * spread - spread * 0.5f;
}

// One actor runs toward a random point around the mound after a random delay:
// x, z and then the delay are drawn in that order.
void Flow_SendToBrawl(int actor, float spread, float maxDelay) {
  int task = actor <= ACTOR_LAST_FIELDER ? TASK_FIELDER_RUN : TASK_RUNNER_RUN;
  float x = Flow_BrawlPoint(spread);
  float z = Flow_BrawlPoint(spread);
  float delay = static_cast<float>(Random_Uniform(0)) * maxDelay;
  Actor_StartTask(actor, task, x, z, FACING_RUBBER, delay);
}

void Flow_EnterBrawl() {
  g_Game->countdown = kBrawlWait;
  // The hit batter charges the mound and stops just short of the rubber.
  Actor_StartTask(ACTOR_BATTER, TASK_RUNNER_RUN, kBrawlBatterStop, kBrawlBatterStop, FACING_RUBBER, 0.0f);
  Actor_SetNextTask(ACTOR_PITCHER, TASK_READY, 0.0f);
  for (int a = 1; a <= ACTOR_LAST_RUNNER; ++a) {
    if (a == ACTOR_BATTER || !Actor_GetActive(a)) continue;
    Flow_SendToBrawl(a, kBrawlSpread, kBrawlDelay);
  }
}

int Flow_PreGameState() {
  if (g_Game->countdown <= 0.0f && g_Flow.preGameFieldersSent == 0) {
    Defense_ReturnToPositions(TASK_FIELDER_RUN);
    g_Flow.preGameFieldersSent = 1;
  }
  if (g_Flow.preGameDone == 1) {
    Flow_StartHalfInning();
    Flow_GoNext(PS_PRE_AT_BAT, SYNC_PRE_GAME_END);
  }
  return 0;
}

// The side about to take the field must first replace an ejected pitcher.
int Flow_PitcherMustBeReplaced() {
  TeamGame* t = g_Game->battingTeam;
  if (t == nullptr || t->humanControl == 0 || t->currentPitcher == nullptr) return 0;
  return t->currentPitcher->playedFlag == PLAYED_FLAG_EJECTED;
}

// In a network game both machines go to the screen's pause together; the
// side that plays on the other machine leaves this one in RemotePause.
void Flow_SynchToScreen(int side, int syncPoint) {
  if (Flow_Team(side)->remoteSide == 1) {
    g_Game->pauseSource = 1;
    Flow_GoSynch(PS_REMOTE_PAUSE, syncPoint);
  } else {
    g_Game->pauseSource = 0;
    Flow_GoSynch(PS_PAUSE, syncPoint);
  }
}

void Flow_LeaveForScreen(int side) {
  g_Game->screenSide = side;
  g_Flow.leaveForScreen = 1;
  Flow_GivePadToSide(side);
}

int Flow_HalfInningOverState() {
  Actor_LeaveField();
  if (g_Flow.lineScoreDelay > 0.0f) {
    g_Flow.lineScoreDelay -= g_Clock.frameStep;
    if (g_Flow.lineScoreDelay <= 0.0f) HUD_LineScoreShow();
  }
  if (g_Flow.dueUpDelay > 0.0f) {
    g_Flow.dueUpDelay -= g_Clock.frameStep;
    if (g_Flow.dueUpDelay <= 0.0f) HUD_DueUpShow(1);
  }
  if (g_Game->countdown > 0.0f) return 0;
  Camera_PitchLimitOff();
  if (Flow_PitcherMustBeReplaced()) {
    Flow_SnapshotLineups(g_Game);
    g_Game->screenReason = 1;
    if (Flow_IsNetwork()) {
      Flow_SynchToScreen(g_Game->battingSide, SYNC_PITCHER_SCREEN);
    } else {
      Flow_LeaveForScreen(g_Game->battingSide);
    }
    return 0;
  }
  if (g_Game->battingSide == 1) {
    g_Game->battingSide = 0;
  } else {
    g_Game->battingSide = 1;
    g_Game->inning += 1;
  }
  Flow_StartHalfInning();
  Flow_GoNext(PS_PRE_AT_BAT, SYNC_NEXT_HALF_INNING);
  return 0;
}

int Flow_GameOverState() {
  Actor_LeaveField();
  if (g_Game->countdown < kGameOverLineScore && !Game_IsDerby(g_Game)) HUD_LineScoreShow();
  return g_Game->countdown <= 0.0f ? 1 : 0;
}

// The human side's player leaves the game before its line-up screen opens.
void Flow_TakeOutNoticedPlayer() {
  if (g_Flow.noticeKind == 3) {
    int team = g_Flow.injuredTeam;
    int index = g_Flow.injuredIndex;
    if (team < 0 || team > 1 || index < 0 || index >= TEAM_ROSTER) return;
    TeamGame* t = &g_Game->teams[team];
    PlayerRecord* p = &t->roster[index];
    p->playedFlag = PLAYED_FLAG_INJURED;
    Flow_RemoveFromBattingOrder(t, p);
    if (t->currentPitcher == p) t->currentPitcher = nullptr;
  } else if (g_Flow.noticeKind == 2) {
    TeamGame* t = Flow_Team(g_Flow.noticeSide);
    PlayerRecord* p = t->currentPitcher;
    if (p == nullptr) return;
    if (g_Game->dhRule != 1) Flow_RemoveFromBattingOrder(t, p);
    p->playedFlag = PLAYED_FLAG_EJECTED;
    t->currentPitcher = nullptr;
  }
}

void Flow_ManagerReplacesNoticedPlayer() {
  if (g_Flow.noticeKind == 3) {
    if (g_Flow.injuredTeam >= 0 && g_Flow.injuredTeam <= 1 && g_Flow.injuredIndex >= 0 &&
        g_Flow.injuredIndex < TEAM_ROSTER) {
      Manager_ReplacePlayer(g_Game, g_Flow.injuredTeam, g_Flow.injuredIndex);
    }
  } else if (g_Flow.noticeKind == 2) {
    int side = g_Flow.noticeSide == 0 ? 0 : 1;
    TeamGame* t = Flow_Team(side);
    if (t->currentPitcher != nullptr) {
      // The id is taken first: the replacement changes the current pitcher.
      int id = t->currentPitcher->playerId;
      for (int i = 0; i < TEAM_ROSTER; ++i) {
        if (t->roster[i].playerId == id) Manager_ReplacePlayer(g_Game, side, i);
      }
    }
  }
  Flow_AnnounceSubstitutions(g_Game);
  Announcer_PitchingChange();
  if (g_Game->outs < 3) {
    Flow_GoNext(PS_PRE_AT_BAT, SYNC_NEXT_BATTER);
  } else {
    Flow_GoNext(PS_SPECIAL, SYNC_THREE_OUTS);
    g_Game->nextSpecialKind = SK_HALF_INNING_OVER;
  }
}

int Flow_NoticeState(int mode) {
  // Back from the line-up screen: its resume operation chose the next state.
  if (mode == LOGIC_AFTER_SCREEN) return 0;
  int noticesDone = Notice_ShowStep();
  if (noticesDone != 1 && g_Game->countdown > 0.0f) return 0;
  int side = g_Flow.noticeSide == 0 ? 0 : 1;
  if (Flow_Team(side)->humanControl != 0 && g_Tuning[side].autosub == 0) {
    Flow_SnapshotLineups(g_Game);
    g_Game->screenReason = g_Flow.noticeKind;
    if (Flow_IsNetwork()) {
      Flow_SynchToScreen(side, SYNC_PLAYER_SCREEN);
    } else {
      Flow_LeaveForScreen(side);
    }
    Flow_TakeOutNoticedPlayer();
    return 0;
  }
  Flow_ManagerReplacesNoticedPlayer();
  return 0;
}

int Flow_BrawlState() {
  for (int a = 0; a <= ACTOR_LAST_RUNNER; ++a) {
    int task = Actor_GetTask(a);
    int next = Actor_GetNextTask(a);
    if ((task == TASK_CROUCH && next == TASK_CROUCH) ||
        (task == TASK_LEAD && next == TASK_LEAD)) {
      Flow_SendToBrawl(a, kBrawlResendSpread, kBrawlResendDelay);
    }
  }
  if (g_Game->countdown <= 0.0f) {
    // The benches have cleared: the hit batter takes his base.
    g_Game->nextPlayState = PS_PITCH;
    Ball_SetDead(BALL_DEAD_HIT_BATTER);
    Flow_SetPlayEndDelay(1);
    Runner_OnEvent(RUNNER_EVENT_HIT_BATTER);
    Defense_ReturnToPositions(TASK_FIELDER_RUN);
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The machine.

int Flow_Step(int mode) {
  if (g_Game == nullptr) return 0;
  GameState* g = g_Game;
  // A lockstep frame that has not arrived yet moves nothing.
  if (g->networkGame != 0 && g->lockstep != 0 && g_Flow.netFrameOk == 0) return 0;

  int result = 0;
  if (mode != LOGIC_AFTER_REPLAY) result = Flow_RunHandler(mode);
  // The replay starts first; the next state is committed when it is over.
  if (g_Flow.replayRequested == 1) return 0;

  g->stateChanged = g->nextPlayState != g->playState ? 1 : 0;
  g_Ball.phaseChanged = g_Ball.phase != g_Ball.previousPhase ? 1 : 0;
  if (g->playState != PS_SYNCH) g->prevPlayState = g->playState;
  g_Ball.previousPhase = g_Ball.phase;
  g->playState = g->nextPlayState;
  g->specialChanged = (g->nextSpecialKind != g->specialKind || g->stateChanged == 1) ? 1 : 0;
  g->prevSpecialKind = g->specialKind;
  g->specialKind = g->nextSpecialKind;

  if (g->countdown > 0.0f) g->countdown -= g_Clock.frameStep;
  // A notice that ends with the third out (or its line-up screen's return)
  // moves Special on to HalfInningOver without leaving Special: the new
  // kind still needs its entry, or its wait would be what the notice left.
  int newKind = g->playState == PS_SPECIAL && g->specialChanged == 1;
  if (g->stateChanged == 1 || newKind) Flow_RunEntry(g->playState);
  return result;
}

void Flow_EnterPreAtBat() {
  if (g_Game == nullptr) return;
  Flow_SetNetworkMasks(PAD_NET_LOCAL_DEFAULT);
  Flow_AttachAllWithoutHumans();
  if (g_Flow.lineupChanged == 0) Ballpark_WindGust();
  Camera_PitchLimitOff();
  Flow_ClearCallText();
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = ACTOR_PITCHER;
  g_Flow.skipBatting = 0;
  g_Flow.skipFielding = 0;
  PlayerRecord* batter = Flow_CurrentBatter();
  if (Game_IsDerby(g_Game)) {
    Flow_EnterPreAtBatDerby(batter);
  } else {
    Flow_EnterPreAtBatGame(batter);
  }
}

void Flow_EnterMenus() {
  if (g_Game == nullptr) return;
  Flow_SetNetworkMasks(PAD_ALL_BITS);
  Flow_AttachAllWithoutHumans();
  PlayerRecord* pitcher = Flow_FieldingPitcher();
  g_Flow.pitcherThrowsLeft = (pitcher != nullptr && pitcher->throws == 0) ? 1 : 0;
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = ACTOR_PITCHER;
  g_Ball.badThrow = 0;
  g_Ball.errorKind = BALL_ERROR_NONE;
  g_GroundMarkers[1].shown = 0;
  g_Flow.homeRunCall = 0;
  g_Flow.homeRunCelebration = 0;
  // Back from a pause the call text on screen stays.
  if (g_Game->prevPlayState != PS_PAUSE && g_Game->prevPlayState != PS_REMOTE_PAUSE) Flow_ClearCallText();
  g_Game->bOffenseMenusDone = 0;
  g_Game->bDefenseMenusDone = 0;
  g_Game->peerMenusDone = 0;
  g_Ball.holdRunnerAtThird = 0;

  if (Game_IsDerby(g_Game)) {
    PB_ResetForBatter();
    Flow_ClearCallText();
    HUD_DerbyBoardShow();
    HUD_WindRadarShow();
    HUD_BatterCardHide();
    return;
  }

  g_Game->runnersOn = (g_Game->runnerOn1 != nullptr) + (g_Game->runnerOn2 != nullptr) +
                      (g_Game->runnerOn3 != nullptr);
  Manager_EachPitch(g_Game);
  Runner_PlaceForBatter();
  Runner_OnEvent(RUNNER_EVENT_NEW_PITCH);
  HUD_BatterCardHide();
  HUD_PitcherCardHide();
  HUD_PlayerStatsHide();
  HUD_RunnersBoxHide();
  HUD_BatterBoxShow();
  HUD_PitcherBoxShow();
  HUD_LineScoreShow();
  HUD_WindRadarShow();
  HUD_DueUpHide();
  NetOverlay_Refresh(0);
  if (!Flow_AnySideManageOnly()) {
    if (g_Game->onePitchMode == 1) {
      if (g_Flow.onePitchStarted == 0) {
        g_Flow.onePitchStarted = 1;
        PB_OnePitchModeAtBatStart();
      } else if (!Flow_CountIsNew()) {
        PB_OnePitchModeAtBatContinue();
      }
    }
  } else {
    Menu_SetOrders(Menu_GetOrders() & ORDER_KEEP_BETWEEN_PITCHES);
  }
}

void Flow_EnterPrePitch() {
  if (g_Game == nullptr) return;
  Flow_SetNetworkMasks(PAD_NET_LOCAL_DEFAULT);
  BoxScore_NoteDefence();
  Flow_SetPlayEndDelay(1);
  g_Ball.battedBall = 0;
  g_Ball.reachedCatcher = 0;
  g_Ball.thrownBack = 0;

  if (Game_IsDerby(g_Game)) {
    Derby_ClearDistance();
    GameStats_BeginPitch();
    Replay_SnapshotPlayStart();
    return;
  }

  TeamGame* bat = g_Game->battingTeam;
  TeamGame* field = g_Game->fieldingTeam;
  if (bat != nullptr && bat->humanControl != 0 && bat->manageOnly != 0) AtBat_ApplyOffenseOrders();
  if (field != nullptr && field->humanControl != 0 && field->manageOnly != 0) AtBat_ApplyDefenseOrders();
  if (g_Game->onePitchMode == 1 && Flow_AnySideManageOnly()) {
    if (g_Flow.onePitchStarted == 0) {
      g_Flow.onePitchStarted = 1;
      PB_PrecalcAtBat();
      PB_OnePitchModeApplyOrders();
      PB_OnePitchModeAtBatStart();
    } else if (!Flow_CountIsNew()) {
      PB_OnePitchModeApplyOrders();
      PB_OnePitchModeAtBatContinue();
    }
  }

  Runner_OnEvent(RUNNER_EVENT_PITCH);
  HUD_DueUpHide();
  HUD_BatterCardHide();
  HUD_PitcherCardHide();
  HUD_PlayerStatsHide();
  HUD_RunnersBoxHide();
  g_Flow.outsAtPitch = g_Game->outs;
  g_Flow.runsAtPitch = bat != nullptr ? bat->lineRuns : 0;
  GameStats_BeginPitch();
  Replay_SnapshotPlayStart();
}

void Flow_EnterSpecial() {
  if (g_Game == nullptr) return;
  // A side replacing its pitcher before its half inning keeps the screen.
  if (g_Game->screenReason == 1) return;
  Flow_SetNetworkMasks(PAD_NET_LOCAL_DEFAULT);
  Flow_AttachAllWithoutHumans();
  switch (g_Game->specialKind) {
    case SK_PRE_GAME:
      Flow_PreGameScene();
      g_Game->countdown = kPreGameWait;
      break;
    case SK_HALF_INNING_OVER: Flow_EnterHalfInningOver(); break;
    case SK_GAME_OVER: Flow_EnterGameOver(); break;
    case SK_NOTICE: g_Game->countdown = kOpenEndedWait; break;
    case SK_BRAWL: Flow_EnterBrawl(); break;
    default: break;
  }
}

int Flow_SpecialState(int mode) {
  if (g_Game == nullptr) return 0;
  switch (g_Game->specialKind) {
    case SK_PRE_GAME: return Flow_PreGameState();
    case SK_HALF_INNING_OVER: return Flow_HalfInningOverState();
    case SK_GAME_OVER: return Flow_GameOverState();
    case SK_NOTICE: return Flow_NoticeState(mode);
    case SK_BRAWL: return Flow_BrawlState();
    default: return 0;
  }
}

void Flow_EndPlay() {
  if (g_Game == nullptr) return;
  if (Game_IsOver() == 1) {
    Flow_GoNext(PS_SPECIAL, SYNC_GAME_OVER);
    g_Game->nextSpecialKind = SK_GAME_OVER;
    Actor_ScheduleLeaveField();
    GameLog_AddEvent(EV_END_OF_GAME);
    return;
  }
  if (g_Game->outs >= 3) {
    if (g_Game->strikes == 3) Flow_BatterLeavesField();
    Flow_GoNext(PS_SPECIAL, SYNC_THREE_OUTS);
    g_Game->nextSpecialKind = SK_HALF_INNING_OVER;
    HUD_LineScoreHide();
    GameLog_AddEvent(EV_END_OF_HALF_INNING);
  }
}

void Flow_NextBatter() {
  if (g_Game == nullptr) return;
  Announcer_NextBatter();
  int ballInPlay = g_Game->balls < 4 && g_Game->strikes < 3 && g_Ball.errorKind != BALL_ERROR_WILD_PITCH &&
                   g_Ball.errorKind != BALL_ERROR_PASSED_BALL && g_Ball.errorKind != BALL_ERROR_BALK;
  PlayerRecord* pitcher = Flow_FieldingPitcher();
  if (ballInPlay && pitcher != nullptr) {
    int air = 0;
    PB_GetContactPlan(nullptr, nullptr, &air);
    // The per-game counts are bytes; they stop at their top.
    uint8_t* count = air == 1 ? &pitcher->flyBalls : &pitcher->groundBalls;
    if (*count < UINT8_MAX) *count += 1;
  }
  TeamGame* bat = g_Game->battingTeam;
  if (bat != nullptr) {
    int slot = bat->battingSlot;
    bat->battingSlot = (slot >= 0 && slot < 9) ? (slot + 1) % 9 : 0;
  }
  if (g_Game->outs < 3) {
    g_Game->balls = 0;
    g_Game->strikes = 0;
    if (!Flow_SpecialPending()) Flow_GoNext(PS_PRE_AT_BAT, SYNC_NEXT_BATTER);
  }
}

void Flow_StartHalfInning() {
  if (g_Game == nullptr) return;
  GameState* g = g_Game;
  g->outs = 0;
  g->balls = 0;
  g->strikes = 0;
  g->runnerOn1 = g->runnerOn2 = g->runnerOn3 = nullptr;
  g->respPitcher1 = g->respPitcher2 = g->respPitcher3 = nullptr;
  g_Flow.newHalfInning = 1;
  Flow_SetTeamPointers();

  Camera_RestoreBattingView();
  Announcer_StartAtBat();
  Defense_PlaceFielders();
  Manager_ResetHalfInning();

  if (!Game_IsDerby(g_Game)) {
    for (int i = 0; i < 10; ++i) Manager_UpdateBullpen(g);
    Flow_SnapshotLineups(g);
    Manager_StartHalfInning();
    Flow_AnnounceSubstitutions(g);
    Announcer_PitchingChange();
  }
  if (g->specialKind == SK_PRE_GAME) {
    Audio_Play(SOUND_TABLE_UMPIRE_CALLS, SOUND_UMPIRE_PLAY_BALL, SOUND_FLAG_PAN, Umpire_GetPlatePos(), 0.0f);
  }
}

void Flow_SetTeamPointers() {
  if (g_Game == nullptr) return;
  int bat = g_Game->battingSide == 0 ? 0 : 1;
  g_Game->battingTeam = &g_Game->teams[bat];
  g_Game->fieldingTeam = &g_Game->teams[1 - bat];
}

void Flow_GoSynch(int stateAfter, int syncPoint) {
  if (g_Game == nullptr) return;
  g_Game->nextPlayState = PS_SYNCH;
  g_Game->stateAfterSynch = stateAfter;
  Net_SetSyncPoint(syncPoint);
}

void Flow_GivePadToSide(int side) {
  if (g_Game == nullptr) return;
  Input_ClearPad(0);
  Input_AssignDevice(0, Flow_Team(side)->inputDevice);
  if (g_KeyboardDevice >= 0 && g_KeyboardDevice < INPUT_MAX_DEVICES && g_InputDevices[g_KeyboardDevice].inUse) {
    Input_AssignDevice(0, g_KeyboardDevice);
  }
  Input_SetContinuousMask(0, 0);
  Input_SetRepeatMask(0, PAD_DIRECTIONS);
  Input_Update();
  Input_Update();
}

// The game-over rule. A regulation game lasts scheduledInnings innings (a
// value below 1 counts as 9); the game is over when
//   (a) the top half of an inning at or past the regulation length has just
//       ended with three outs and the home side leads: the home side does not
//       bat in the bottom half;
//   (b) in the bottom half of such an inning the home side leads: a walk-off
//       ends the game at once, at any moment of the half, so the runners may
//       ask right after a run scores;
//   (c) the bottom half of such an inning has ended with three outs and the
//       score is not tied (the visitors lead).
// While the score is tied the game goes into further innings without limit.
// Only inning, battingSide, outs, runs and scheduledInnings are read.
//
// The home-run derby (gameType 1) is never over by this rule: it ends by its
// own scoring, when the last contestant's last pitch has been scored, and its
// live-ball and post-pitch handling never reach the end-of-play test.
int Game_IsOver() {
  if (g_Game == nullptr) return 0;
  const GameState* g = g_Game;
  if (Game_IsDerby(g)) return 0;
  int regulation = g->scheduledInnings >= 1 ? g->scheduledInnings : kRegulationInnings;
  if (g->inning < regulation) return 0;
  int home = g->runs[0];
  int visitors = g->runs[1];
  int halfOver = g->outs >= 3;
  if (g->battingSide == 1) return (halfOver && home > visitors) ? 1 : 0;
  if (home > visitors) return 1;
  return (halfOver && visitors > home) ? 1 : 0;
}
