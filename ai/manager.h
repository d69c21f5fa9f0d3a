// The computer manager: the play calls before each pitch (offence and
// defence) and their small access operations, the moves at each new batter
// and half inning (line-up repair, pinch hitters and runners, blowout and
// late-inning defensive substitutions, pitching changes), the bullpen
// warm-ups, injuries and substitutes, the defensive alignment of a computer
// fielding side, and the win-expectancy model every move is judged by.
//
// A side is managed by the computer when its TeamGame has humanControl 0 or
// its tuning "autosub" switch is 1. Every decision draws from random stream 0.
// What-if evaluations run on scratch copies of the game record
// (core/game_copy.h) and never change the real game.
#pragma once
#include <cstdint>

#include "league/stats.h"

struct GameState;
struct TeamGame;
struct PlayerRecord;

// ---------------------------------------------------------------------------
// Play calls and manager state

// Offensive and defensive play-call codes.
enum {
  PLAY_NONE = 0,
  PLAY_SACRIFICE_BUNT = 1,
  PLAY_STEAL_SECOND = 2,
  PLAY_STEAL_THIRD = 3,
  PLAY_STEAL_HOME = 4,
  PLAY_DOUBLE_STEAL = 5,
  PLAY_DELAYED_STEAL_HOME = 6,  // menus only
  PLAY_HIT_AND_RUN = 7,
  PLAY_SQUEEZE = 8,
  PLAY_PITCHOUT = 9,
  PLAY_INTENTIONAL_WALK = 10,
  PLAY_PICKOFF_FIRST = 11,
  PLAY_PICKOFF_SECOND = 12,
  PLAY_PICKOFF_THIRD = 13,
  PLAY_HELD = 14,  // considered and held: decided again before the next pitch
  PLAY_BEAN_BALL = 15,     // menus only
  PLAY_PIPE_IT = 16,       // menus only
  PLAY_PITCH_AROUND = 17,  // menus only
};

struct ManagerState {
  int32_t lastDecisionOuts;  // outs at the last pitch decision; -1 at the start of a half inning
  int32_t bullpenChanged;    // a reliever finished warming up or sat down
  int32_t DefensePlayCall;
  int32_t OffensePlayCall;
};

extern ManagerState g_Manager;
// The manager's per-game word, cleared at every game start.
extern int32_t g_ManagerGameWord;

// The counts of the current half inning that the statistics recorder books
// (outs, hits, doubles, triples, home runs, walks, strikeouts, runs), in the
// PitchingTotals layout the pull decision reads.
PitchingTotals Manager_HalfInningTotals();
// A pitching change starts the new pitcher's count of the half inning: the
// counts above are cleared (the hit batters stay).
void Manager_ClearHalfInningCounts();

// The least range a player needs at a position (codes 0-10) to be put there.
extern const float g_MinRangeByPosition[11];

int Manager_GetOffensePlay();
int Manager_GetDefensePlay();
void Manager_SetOffensePlay(int code);
void Manager_SetDefensePlay(int code);
// An ordered intentional walk: outside one-pitch mode the count's balls become
// 3 and the current pitcher's two 16-bit pitch counters (pitches and balls)
// each grow by the balls added, stopping at their top rather than wrapping.
// Nothing without a game record or with three balls already.
void Manager_IntentionalWalkCount(GameState* game);
// A 16-bit pitch counter grown by added, held at INT16_MAX.
int16_t Manager_AddPitches(int16_t counter, int added);
// The computer pitcher's pickoff: base 1, 2 or 3 stores 11, 12 or 13; any
// other base leaves the call as it was.
void Manager_SetPickoffPlay(int base);
// Start of a half inning: decision outs -1, bullpen flag 0, earned-run state
// reset, both calls none, the half-inning counts cleared (earned runs and hit
// batters kept), then the pitch sequence's per-batter reset.
void Manager_ResetHalfInning();
// The per-game word cleared and the manager's record back to its
// start-of-game value (no decision outs, no bullpen change, no calls).
void Manager_ResetForGame();

// The fielding team's current pitcher; null for a null record.
PlayerRecord* Game_GetFieldingPitcher(const GameState* game);
// The batting team's line-up player at its batting-order index; null when none.
PlayerRecord* Game_GetCurrentBatter(const GameState* game);
// Scheduled innings minus the inning, at least 0.
int Game_InningsLeft(const GameState* game);
// 1 when the computer manages the side (0 home, 1 visitors) of the record.
int Manager_IsComputerSide(const GameState* game, int side);

// ---------------------------------------------------------------------------
// Half-inning and new-batter moves

// At every half-inning start (after the reset and the bullpen), on g_Game.
void Manager_StartHalfInning();
// Once for each new batter.
void Manager_NewBatter(GameState* game);
// Pinch hitting for the batter who plays pitcher / for quality: 1 when a
// pinch hitter came in; *batter then holds him.
int Manager_PinchHitForPitcher(GameState* game, PlayerRecord** batter);
int Manager_PinchHitForQuality(GameState* game, PlayerRecord** batter);
// 1 when a pinch runner came in.
int Manager_ConsiderPinchRunner(GameState* game);
// Refills the fielding side's batting slots whose player no longer plays the
// slot's position; *pitcher is the side's pitcher (updated by a change).
void Manager_RepairLineup(GameState* game, PlayerRecord** pitcher);
// 1 when at least one blowout substitution was made.
int Manager_BlowoutSubstitutions(GameState* game);
void Manager_DefensiveReplacements(GameState* game);
// Substitutes for the player of a side's roster index (injury, ejection).
void Manager_ReplacePlayer(GameState* game, int side, int rosterIndex);

// ---------------------------------------------------------------------------
// Pitch-by-pitch play calls and the defensive alignment

// On entry of the between-pitch menus: the play calls of computer sides.
void Manager_EachPitch(GameState* game);
int Manager_ChooseOffensePlay(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ChooseDefensePlay(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ChooseSteal(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderStealSecond(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderStealThird(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderStealHome(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderHitAndRun(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderSqueeze(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderSacrificeBunt(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderIntentionalWalk(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderPitchout(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
int Manager_ConsiderPickoff(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher);
// The chance that a steal of base 2, 3 or 4 (home) succeeds; 0 for any
// other base or when the base's runner is missing.
float Manager_StealSuccessRate(GameState* game, PlayerRecord* batter, PlayerRecord* pitcher, int base);
// Sets the alignment word of a computer fielding side for the next pitch.
void Manager_DefensivePrePitch(GameState* game);

// ---------------------------------------------------------------------------
// Bullpen and injuries

// Puts a reliever of the side into the bullpen when the situation asks.
void Manager_WarmUp(GameState* game, int side);
// Advances the warm-ups: 1 when a reliever finished or sat down.
int Manager_UpdateBullpen(GameState* game);
// Rolls the injuries planned for the game after a play: 1 when a player was
// injured, with his side and roster index in the out-values (left alone
// otherwise; either may be null).
int Manager_CheckInjury(GameState* game, int* injuredTeam, int* injuredIndex);

// ---------------------------------------------------------------------------
// Win expectancy

// The situation record of the win-expectancy model.
struct WinSituation {
  int32_t inning;
  int32_t scheduledInnings;
  int32_t outs;
  int32_t runsHome;
  int32_t runsVisitors;
  int32_t battingSide;
  int32_t onFirst;
  int32_t onSecond;
  int32_t onThird;
};

// The run-scoring chances of the rest of a half inning by e = first + 2
// second + 4 third + 8 outs: A the chance of at least one more run, B the
// chance of each further run, and the expected runs.
struct RunExpectancyEntry {
  float atLeastOne;
  float further;
  float expectedRuns;
};
extern const RunExpectancyEntry g_RunExpectancyTable[24];
// Entry [row][lead + 4]: the chance that the side in the field wins when the
// half inning ends with it leading by lead (-4..+4).
extern const float g_EndOfHalfTable[18][9];

// The situation of a game record (runner flags from its runner words).
WinSituation Manager_SituationOf(const GameState* game);
// The chance that the batting side wins.
float Manager_WinExpectancy(const WinSituation* s);
// The chance that the batting side wins with this batter facing this pitcher
// now (the six outcomes of the plate appearance weighed by their rates).
float Manager_WinProbability(const GameState* game, const PlayerRecord* batter, const PlayerRecord* pitcher);

// ---------------------------------------------------------------------------
// Pitching changes

struct ReliefCandidate {
  PlayerRecord* pitcher;
  float cost;      // lower is better
  float capacity;  // innings: stamina + 1
};

// Batters looked ahead by the run-rate estimates.
int Manager_LookAheadCount(const GameState* game);
// How urgently the pitcher should leave (higher: take him out); -100 when no
// reliever is available. Stores his expectedRunRate. totals may be null.
float Manager_PullScore(GameState* game, PlayerRecord* pitcher, int side, const PitchingTotals* totals);
// Mean runs created per plate appearance of the next n batters of the
// opposing team against the pitcher.
float Manager_ExpectedRunRate(const GameState* game, const PlayerRecord* pitcher, const TeamGame* opponents, int n);
// Turns the pull score into a change or bullpen moves: 1 when a new pitcher
// came in (*pitcher then holds him).
int Manager_ConsiderPull(GameState* game, int side, PlayerRecord** pitcher, const PitchingTotals* totals,
                         int mayPull, int pullOnly);
// The fielding team's available relievers, cheapest first (at most 25).
int Manager_ListRelievers(GameState* game, ReliefCandidate out[25]);
// 1 when a warmed reliever came in.
int Manager_BringInReliever(GameState* game, int side, PlayerRecord** pitcher);
// Brings in a warm-up slot's pitcher even when not ready (none: no change).
void Manager_ForceReliever(GameState* game, int side, PlayerRecord** pitcher);
// Makes the change (a double switch when it pays).
void Manager_ChangePitcher(GameState* game, int side, PlayerRecord** pitcher, PlayerRecord* newPitcher);
