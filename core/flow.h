// The flow of one game: the game step that the application shell runs every
// 33 ms, and the play-state machine it advances. Other modules move the
// machine only by writing g_Game->nextPlayState (and nextSpecialKind);
// Flow_Step commits it once per step.
#pragma once
#include <cstdint>

// Play states and special kinds kept in the game record.
enum PlayState {
  PS_NONE = -1,
  PS_PRE_AT_BAT = 0,
  PS_MENUS = 1,
  PS_PRE_PITCH = 2,
  PS_PITCH = 3,
  PS_POST_PITCH = 4,
  PS_SPECIAL = 5,
  PS_PAUSE = 6,
  PS_REMOTE_PAUSE = 7,
  PS_SYNCH = 8,
  PS_NET_HOLD = 9,
};

enum SpecialKind { SK_PRE_GAME = 0, SK_HALF_INNING_OVER = 1, SK_GAME_OVER = 2, SK_NOTICE = 3, SK_BRAWL = 4 };

// What a game step reports to the LOGIC callback.
enum FlowTickResult {
  FLOW_CONTINUE = 0,
  FLOW_GAME_OVER = 1,      // in a game of baseball the box score has been written
  FLOW_QUIT = 2,
  FLOW_SUBSTITUTION = 3,   // open the line-up or bullpen screen of screenSide
  FLOW_REPLAY = 4,
  FLOW_NET_WAITING = 5,
  FLOW_NET_BEGINS = 6,
};

// Modes of a step (the shell's LogicCommand).
enum LogicCommand {
  LOGIC_NEW_GAME = 0,
  LOGIC_NORMAL = 1,
  LOGIC_AFTER_SCREEN = 2,
  LOGIC_AFTER_REPLAY = 3,
  LOGIC_NET_WAIT = 4,
};

// Flow globals of the step and of the play-state machine.
struct FlowGlobals {
  // Step flags.
  int32_t resumedStep;
  int32_t netFrameOk;
  int32_t leaveForScreen;
  int32_t replayRequested;
  int32_t quitRequested;
  int32_t derbyQuitRequested;
  int32_t netFrameNumber;
  // Play-state machine.
  int32_t pitchResult;
  float playEndDelay;
  float postPitchWait;
  float homeRunShotEnd;
  int32_t homeRunCelebration;
  int32_t walkOffRun;
  float lineScoreHideDelay;
  int32_t preGameDone;
  int32_t preGameFieldersSent;
  float skipGuard;
  int32_t skipBatting;
  int32_t skipFielding;
  int32_t newHalfInning;
  int32_t lineupChanged;
  // A game played with no window (the headless runner and QuickSIM): the
  // waits that only pace the presentation are cut short.
  int32_t headless;
  // With headless: the waits that carry no play end at once instead of when
  // a player's skip could end them; so far the wait after the last out.
  // Off in a shown game; see Flow_SetPaceWaitsCut.
  int32_t paceWaitsCut;
  // Every runner stood at the last step's look at a held or dead ball.
  int32_t runnersStood;
  // The game leaves no box score, event log or summary (QuickSIM).
  int32_t noGameFiles;
  int32_t lastBatterId;
  int32_t outsAtPitch;
  int32_t runsAtPitch;
  int32_t noticeKind;   // 2 ejection, 3 injury
  int32_t noticeSide;
  int32_t injuredTeam;
  int32_t injuredIndex;
  float lineScoreDelay;
  float dueUpDelay;
  int32_t onePitchStarted;
  int32_t homeRunCall;  // the announcer made a special home-run call this play
  int32_t pitcherThrowsLeft;  // remembered on entering Menus
  // The announcer's last milestone notice: its kind (0 wins, 1 hits, 2 home
  // runs, 3 stolen bases; -1 none) and the player.
  int32_t milestoneKind;
  struct PlayerRecord* milestonePlayer;
};

extern FlowGlobals g_Flow;

// The game step of a game of baseball and of the home-run derby.
int Flow_GameTick(int mode);
int Flow_DerbyTick(int mode);

// The play-state machine: 1 when the game is over, else 0.
int Flow_Step(int mode);
void Flow_EndPlay();
void Flow_NextBatter();
void Flow_StartHalfInning();
int Flow_SpecialState(int mode);
void Flow_EnterPreAtBat();
void Flow_EnterMenus();
void Flow_EnterPrePitch();
void Flow_EnterSpecial();
// Sets battingTeam and fieldingTeam from battingSide.
void Flow_SetTeamPointers();
// The game-over test; see flow.cpp for the rule.
int Game_IsOver();

// Live ball and post-pitch handling.
void Flow_SetPlayEndDelay(int waitForRunners);
void Flow_PitchState();
void Flow_PostPitchState();

// The pace cut of a headless game (g_Flow.paceWaitsCut): on or off for
// the games that follow; a shown game never has it.
void Flow_SetPaceWaitsCut(int on);
int Flow_PaceWaitsCut();

// Pause request, button skips and the network synch state.
void Flow_CheckPause();
void Flow_CheckSkip();
void Flow_SynchState();
// Moves next state to Synch with stateAfterSynch and the sync point.
void Flow_GoSynch(int stateAfter, int syncPoint);
// Gives virtual pad 0 to a side's input device for its substitution screen.
void Flow_GivePadToSide(int side);

// Game start and per-game reset.
void Game_Start();
void Game_ResetScore();
void Game_DrawConditions(int mode, struct GameState* game);
void Flow_ResetGlobals();
// The announcer called a career milestone of the player. The game keeps the
// notice (the milestone camera that would film a hit or home run of kind 1
// or 2 reads it); no camera films it yet.
void Flow_MilestoneNotice(int kind, struct PlayerRecord* player);
