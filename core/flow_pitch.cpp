// The live ball and the post-pitch state: when a play may be closed, how it
// is closed (statistics, injuries, ejections, the bases written back) and
// which state follows it; the home-run shot and celebration; and the pitch
// that ended without a ball in play (walk, hit batter, strikeout, count).
#include <cstdio>
#include <cstring>

#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/lineup_flow.h"
#include "core/ball_pitch.h"
#include "core/pitch_bat.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "league/box_score.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "net/api/net.h"

namespace {

// The open-ended wait that the runners or a later event end.
const float kWaitForRunners = 10000.0f;
// A notice that waits for a button.
const float kNoticeWaitForButton = 100000.0f;
const float kNoticeShort = 5.0f;

const float kHomeRunShot = 4.0f;
const float kHomeRunCelebration = 8.0f;

// The actors among whom an injured player is sought: fielders, batter, runners.
const int kLastPlayerActor = 12;

const int kButtonBrawl = PAD_BUTTON1;

// How long the call texts of an injury and an ejection stay up.
const float kCallInjurySeconds = 3.0f;
const float kCallEjectionSeconds = 5.0f;


int BallDeadBy(int reason) { return g_Ball.phase == BALL_DEAD && g_Ball.deadReason == reason; }

// The next state is already a special situation (directly, or behind a
// network synch).
int NextIsSpecial() {
  if (g_Game->nextPlayState == PS_SPECIAL) return 1;
  return g_Game->nextPlayState == PS_SYNCH && g_Game->stateAfterSynch == PS_SPECIAL;
}

// A state change that a network game makes through a numbered sync point.
void GoState(int state, int syncPoint) {
  if (g_Game->networkGame != 0) {
    Flow_GoSynch(state, syncPoint);
  } else {
    g_Game->nextPlayState = state;
  }
}

// Counts a wait down by the frame step: 1 while it stays above 0.
int CountDown(float* wait) {
  if (*wait <= 0.0f) return 0;
  *wait -= g_Clock.frameStep;
  return *wait > 0.0f ? 1 : 0;
}

TeamGame* SideTeam(int side) {
  if (side < 0 || side > 1) return nullptr;
  return &g_Game->teams[side];
}

// The side is played by a person at this machine.
int SideIsLocalHuman(int side) {
  TeamGame* t = SideTeam(side);
  if (t == nullptr || t->humanControl == 0) return 0;
  return g_Game->networkGame == 0 || t->remoteSide == 0;
}

// "First Last" of a player; empty for none. The names are fixed 16-byte
// fields that need not end in a zero.
void PlayerName(const PlayerRecord* p, char* out, size_t size) {
  out[0] = '\0';
  if (p == nullptr) return;
  int first = static_cast<int>(strnlen(p->firstName, sizeof p->firstName));
  int last = static_cast<int>(strnlen(p->lastName, sizeof p->lastName));
  std::snprintf(out, size, "%.*s %.*s", first, p->firstName, last, p->lastName);
}

PlayerRecord* InjuredPlayer() {
  TeamGame* t = SideTeam(g_Flow.injuredTeam);
  if (t == nullptr || g_Flow.injuredIndex < 0 || g_Flow.injuredIndex >= TEAM_ROSTER) return nullptr;
  return &t->roster[g_Flow.injuredIndex];
}

// The actor (0-12) who plays the player, -1 when none. A player is matched
// by his record or, for a copy, by his id.
int FindActorOf(const PlayerRecord* p) {
  if (p == nullptr) return -1;
  for (int a = 0; a <= kLastPlayerActor; a++) {
    const PlayerRecord* q = Actor_GetPlayer(a);
    if (q == nullptr) continue;
    if (q == p || q->playerId == p->playerId) return a;
  }
  return -1;
}

// Asks for the automatic replay after a play; with no script of its own the
// replay shows the recorded camera (frozen) or, after a home run, lets the
// replay camera direct.
void RequestAutoReplay(int afterPitch) {
  if (Replay_IsWorthAuto(afterPitch) != 1) return;
  g_Flow.replayRequested = 1;
  Replay_SetController(Replay_IsAvailable());
  int script = Replay_ChooseAuto();
  if (script != 0) {
    CamScript_Start(script);
  } else if (afterPitch == 1 && BallDeadBy(BALL_DEAD_HOME_RUN)) {
    Camera_Unfreeze();
  } else {
    Camera_Freeze();
  }
}

// The fly-ball shot, then in a game of baseball the celebration.
void HomeRunStep() {
  if (g_Ball.phase != g_Ball.previousPhase) {
    // The first step of the dead ball: the shot begins.
    g_Flow.homeRunShotEnd = g_Clock.gameTime + kHomeRunShot;
    Camera_FlyBallShot();
    g_Flow.homeRunCelebration = 0;
    return;
  }
  if (g_Clock.gameTime < g_Flow.homeRunShotEnd) {
    if (g_Flow.homeRunCelebration == 1) Flow_HomeRunTrot();
    return;
  }
  // The shot or the celebration is over (or a button skipped it).
  g_Flow.homeRunShotEnd = 0.0f;
  g_Flow.playEndDelay = 0.0f;
  Camera_LookAtOff();
  if (g_Flow.homeRunCelebration == 0) {
    Runner_SnapToBases();
    if (!Game_IsDerby(g_Game)) {
      g_Flow.homeRunShotEnd = g_Clock.gameTime + kHomeRunCelebration;
      g_Flow.homeRunCelebration = 1;
      Flow_SetPlayEndDelay(1);
      Flow_HomeRunScene();
    }
  }
}

void CheckInjury(int* noticeDue) {
  int team = g_Flow.injuredTeam;
  int index = g_Flow.injuredIndex;
  if (Manager_CheckInjury(g_Game, &team, &index) == 0) return;
  g_Flow.injuredTeam = team;
  g_Flow.injuredIndex = index;
  g_Flow.replayRequested = 0;
  int actor = FindActorOf(InjuredPlayer());
  if (actor >= 0 && Actor_GetActive(actor) != 0) Flow_InjuryScene(actor);
  Announcer_DeadBallRemark();
  HUD_CallTextShow(CALL_INJURY, kCallInjurySeconds);
  g_Flow.noticeSide = g_Flow.injuredTeam;
  g_Flow.noticeKind = 3;
  *noticeDue = 1;
}

void CheckEjection(int* noticeDue) {
  if (g_Game->nextPlayState != PS_PITCH || !BallDeadBy(BALL_DEAD_HIT_BATTER)) return;
  if (History_EjectionDue(g_Game) == 1) {
    g_Flow.noticeSide = 1 - g_Game->battingSide;
    g_Flow.noticeKind = 2;
    *noticeDue = 1;
    HUD_CallTextShow(CALL_EJECTION, kCallEjectionSeconds);
    Announcer_EjectionCall(1);
  }
  History_NoteHitBatter(g_Game);
}

// Runners who ended on another base than they started from.
void LogRunnerAdvances() {
  for (int slot = 0; slot < RUNNER_SLOTS; slot++) {
    const RunnerRecord& r = g_Runners[slot];
    if (r.active == 0 || Runner_IsBatterRunner(slot) != 0 || r.base == r.startBase) continue;
    GameLog_AddEvent(EV_RUNNER_ADVANCED, r.base, Runner_GetPlayer(slot));
  }
}

void ChooseNextState() {
  GameState* g = g_Game;
  if (BallDeadBy(BALL_DEAD_FOUL)) {
    GoState(PS_MENUS, SYNC_NEXT_BATTER);
    if (g->strikes < 2) {
      g->strikes += 1;
      GameStats_CrowdReaction();
      GameLog_AddEvent(EV_FOUL_STRIKE);
    } else if (Batter_LastSwingWasBunt() != 0) {
      // A foul bunt with two strikes is strike three.
      g->strikes = 3;
      GameStats_CrowdReaction();
      GameStats_RecordOut(0, OUT_KIND_STRIKEOUT);
      Flow_NextBatter();
      GameLog_AddEvent(EV_BUNT_FOUL_STRIKE_OUT);
    } else {
      GameLog_AddEvent(EV_FOUL);
    }
  } else if (g_Flow.pitchResult == PITCH_RESULT_LIVE) {
    if (g->strikes >= 3) {
      Flow_NextBatter();
    } else if (!NextIsSpecial()) {
      GoState(PS_MENUS, SYNC_AFTER_PICKOFF);
    }
  } else if (g_Ball.errorKind == BALL_ERROR_WILD_PITCH || g_Ball.errorKind == BALL_ERROR_PASSED_BALL) {
    // A wild pitch or passed ball that ends the at-bat brings up the next
    // batter through PreAtBat like any other; otherwise the count goes on.
    if (g->strikes >= 3 || g->balls >= 4) {
      Flow_NextBatter();
    } else if (!NextIsSpecial()) {
      GoState(PS_MENUS, SYNC_AFTER_WILD_PITCH);
    }
  } else {
    Flow_NextBatter();
  }
}

void PostNotice() {
  int side = g_Flow.noticeSide;
  int localHuman = SideIsLocalHuman(side);
  const char* title;
  const char* verb;
  char name[NOTICE_TEXT * 2];
  if (g_Flow.noticeKind == 3) {
    title = "INJURY";
    verb = "hurt";
    PlayerName(InjuredPlayer(), name, sizeof name);
  } else {
    title = "EJECTION";
    verb = "ejected";
    TeamGame* fielding = SideTeam(1 - g_Game->battingSide);
    PlayerName(fielding != nullptr ? fielding->currentPitcher : nullptr, name, sizeof name);
  }
  const char* prompt = localHuman ? "Press Button" : "";
  float time = (localHuman || g_Game->networkGame != 0) ? kNoticeWaitForButton : kNoticeShort;
  Notice_Post(title, name, verb, prompt, time, 1);
}

// Closes the play: the ball is dead or held and every runner has stopped.
void ClosePlay() {
  GameState* g = g_Game;
  int foul = BallDeadBy(BALL_DEAD_FOUL);
  g_Flow.runnersStood = 0;
  Replay_StopRecording();
  if (foul) Runner_ReturnAll();

  int outsMade = g->outs - g_Flow.outsAtPitch;
  if (outsMade == 2) {
    GameLog_AddEvent(EV_DOUBLE_PLAY);
    GameStats_CreditDoublePlay();
  } else if (outsMade == 3) {
    GameLog_AddEvent(EV_TRIPLE_PLAY);
  }

  HUD_DistanceBoxHide();
  RequestAutoReplay(1);

  int noticeDue = 0;
  if (!foul) {
    GameStats_EndPlay();
    CheckInjury(&noticeDue);
  }
  CheckEjection(&noticeDue);

  LogRunnerAdvances();
  BoxScore_AddLeftOnBase(g, g->runnersOn, g_Flow.outsAtPitch, g_Flow.runsAtPitch);
  Runner_WriteBases();

  ChooseNextState();
  // The statistics were scored before the bases were written back, so the
  // earned-run reconstruction follows the bases (and a foul bunt's third
  // strike) only now, while no misplay has started it.
  Earned_SyncBases();
  Flow_EndPlay();

  if (noticeDue) {
    GoState(PS_SPECIAL, SYNC_NOTICE);
    g->nextSpecialKind = SK_NOTICE;
    PostNotice();
  }
}

}  // namespace

void Flow_SetPlayEndDelay(int waitForRunners) {
  if (waitForRunners == 1) {
    g_Flow.playEndDelay = kWaitForRunners;
    return;
  }
  if (g_Game == nullptr) return;
  int dead = g_Ball.phase == BALL_DEAD;
  if (Game_IsDerby(g_Game)) {
    g_Flow.playEndDelay = dead ? 2.0f : 2.5f;
    return;
  }
  float delay;
  if (g_Game->outs == 3) {
    delay = 2.0f;
  } else if (g_Ball.pickoffInProgress != 0) {
    delay = 1.5f;
  } else if (!dead) {
    delay = 3.0f;
  } else {
    switch (g_Ball.deadReason) {
      case BALL_DEAD_BOUNCED_OUT: delay = 5.0f; break;
      case BALL_DEAD_WALK:
      case BALL_DEAD_BALK: delay = 1.5f; break;
      default: delay = 2.0f; break;  // foul, home run, hit batter
    }
  }
  static const float kPace[3] = {1.8f, 1.0f, 0.5f};
  int pace = g_Game->gamePace;
  g_Flow.playEndDelay = delay * ((pace >= 0 && pace <= 2) ? kPace[pace] : 1.0f);
}

void Flow_PitchState() {
  GameState* g = g_Game;
  if (g == nullptr) return;

  if (g_Flow.lineScoreHideDelay > 0.0f && CountDown(&g_Flow.lineScoreHideDelay) == 0) {
    g_Flow.lineScoreHideDelay = 0.0f;
    HUD_LineScoreHide();
  }
  if (g->outs == 3) Actor_LeaveField();
  if (BallDeadBy(BALL_DEAD_HOME_RUN)) HomeRunStep();

  if (Game_IsDerby(g_Game)) {
    if (CountDown(&g_Flow.playEndDelay)) return;
    Replay_StopRecording();
    Derby_ScorePitch();
    return;
  }

  if (g_Flow.walkOffRun == 1) {
    // The winning run closes the play at once, whatever the ball does.
    Replay_StopRecording();
    GameStats_EndPlay();
    BoxScore_AddLeftOnBase(g, g->runnersOn, g_Flow.outsAtPitch, g_Flow.runsAtPitch);
    Flow_NextBatter();
    Flow_EndPlay();
    return;
  }

  int held = g_Ball.phase == BALL_HELD && g_Ball.fielded != 0;
  // The third out ends the play wherever the ball is: the fielders leave
  // the field and nobody goes after a ball still loose.
  int retired = g->outs >= 3 && Runner_CountLive() == 0;
  if (g_Ball.phase != BALL_DEAD && !held && !retired) {
    g_Flow.runnersStood = 0;
    return;
  }
  // With the ball held or dead and every runner standing, what is left of
  // the delay only shows the play; a game with no window goes on at once.
  // Not before the runners have had a step to see the ball held: a runner
  // who tagged up on a caught fly stands on his base at the catch and only
  // sets off on the next step.
  int stood = Runner_CountLive() == 0;
  if (g_Flow.headless && stood && g_Flow.runnersStood && g_Flow.playEndDelay < kWaitForRunners)
    g_Flow.playEndDelay = 0.0f;
  g_Flow.runnersStood = stood;
  if (CountDown(&g_Flow.playEndDelay)) return;

  if (g->outs < 3 && Runner_CountLive() > 0 && !BallDeadBy(BALL_DEAD_FOUL)) {
    Flow_SetPlayEndDelay(1);
    return;
  }
  ClosePlay();
}

void Flow_PostPitchState() {
  GameState* g = g_Game;
  if (g == nullptr) return;

  if (g_Flow.postPitchWait > 0.0f) {
    g_Flow.postPitchWait -= g_Clock.frameStep;
    if (g->strikes == 3 && g_Flow.postPitchWait < 0.5f) Actor_SetActive(ACTOR_BATTER, 0);
    return;
  }

  Replay_StopRecording();
  if (Game_IsDerby(g_Game)) {
    Derby_ScorePitch();
    return;
  }

  int batterDone = 0;
  if (g_Flow.pitchResult == PITCH_RESULT_BALL && g->balls == 4) {
    GameStats_RecordWalk();
    GameLog_AddEvent(EV_WALK);
    int code = PB_GetLocationCode();
    if (code == 0 || code == 1) GameLog_AddEvent(EV_INTENTIONAL_WALK);
    g->nextPlayState = PS_PITCH;
    Ball_SetDead(BALL_DEAD_WALK);
    Flow_SetPlayEndDelay(1);
    Runner_OnEvent(RUNNER_EVENT_WALK);
    Announcer_WalkRemark();
    return;
  }
  if (g_Flow.pitchResult == PITCH_RESULT_HIT_BATTER) {
    batterDone = 1;
    TeamGame* batting = SideTeam(g->battingSide);
    int pad = batting != nullptr ? batting->padIndex : -1;
    if (pad >= 0 && pad < INPUT_PADS && (g_Pads[pad].held & kButtonBrawl) != 0) {
      // The benches clear.
      GoState(PS_SPECIAL, SYNC_BRAWL);
      g->nextSpecialKind = SK_BRAWL;
    } else {
      g->nextPlayState = PS_PITCH;
      Ball_SetDead(BALL_DEAD_HIT_BATTER);
      Flow_SetPlayEndDelay(1);
      Runner_OnEvent(RUNNER_EVENT_HIT_BATTER);
    }
    GameLog_AddEvent(EV_HIT_BY_PITCH);
  } else if (g->strikes == 3) {
    batterDone = 1;
    Flow_EndPlay();
  }

  RequestAutoReplay(0);

  if (batterDone == 0) {
    GoState(PS_MENUS, SYNC_NEXT_PITCH);
  } else if (g->strikes == 3) {
    Flow_NextBatter();
    GameStats_EndPlay();
  }
}
