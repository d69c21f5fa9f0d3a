// Headless games: a prepared game record played to its end by the real game
// core (the same rules, players, manager and scoring as a game on the field)
// on the fixed 33 ms step of the manual clock, with no window and no sound.
//
// vrnl-sim plays its games this way and leaves the game's files; QuickSIM
// (Sim_PlayGame) plays them the same way and keeps only the statistics.
#pragma once
#include <cstdint>

struct GameState;

enum {
  SIM_STEP_MS = 33,
  // A game that has not ended after this many steps (about 4½ hours of game
  // time; a nine-inning game takes some 40,000) is stopped: something is
  // stuck, and the runner says where.
  SIM_MAX_STEPS = 500000,
};

struct SimGameReport {
  int32_t ended;    // 1 when the game reached its end
  int32_t steps;    // game steps played
  int32_t innings;  // innings played
  int32_t runs[2];  // home, visitors
  char where[160];  // a stopped game: where it stood (inning, outs, count, score, play state)
};

struct Season;

// The step limit of the games that follow (SIM_MAX_STEPS unless set; a
// value below 1 puts the default back). For tests of a stopped game.
void Sim_SetStepLimit(int steps);
// The step limit in force.
int Sim_StepLimit();

// Whether the games that follow cut the waits that only pace the picture
// (the flow's pace cut: the wait after the last out); on unless set. The
// cut leaves the game as it was, in fewer steps; off is for measuring that.
void Sim_SetPaceWaitsCut(int on);
int Sim_PaceWaitsCut();

// Prepares g_Game for an exhibition between two clubs of the season (team
// indexes): the clubs named, the designated-hitter rule of the home park
// decided before the line-ups are made, the home club's park, then the
// set-up. 1, or 0 when the game cannot be set up.
int Sim_SetupExhibition(Season* season, int home, int visitors);

// The clubs (team indexes 0..teams-1) of the n-th exhibition (from 0) of
// a run with the given seed, when the caller names neither: a pairing
// drawn from the seed and n alone (not from the game's random streams), so
// that the same seed gives the same games and another seed other pairings.
// home and visitors then differ (both 0 with fewer than two teams).
void Sim_ExhibitionPairing(long seed, int n, int teams, int* home, int* visitors);

// Reads the data files every game needs before any is played: the animation
// list and its keyframe files, the actor task file (all required) and
// "tune.txt" (optional; a missing one gives the defaults). 1 when they are
// sound; 0 with the load error (core/load_error.h) naming the first file that
// is not and what is wrong. Reads nothing random, so the games that follow
// are the same with or without the check.
int Sim_CheckGameFiles();

// Plays g_Game, filled by Season_SetupGame, to its end. With writeFiles 1
// the game writes "BoxScore.txt" in the current directory, otherwise no box
// score. The event log stays open for the caller until Sim_EndGame. Answers
// 1 when the game ended, 0 when it had to be stopped (report says how far
// it got).
int Sim_RunGame(int writeFiles, SimGameReport* report);
// A watcher of Sim_RunGame's steps: called after every game step with the
// step's number (0 first) while the game is played. It may only read the
// game. Null watches nothing; one watcher at a time.
typedef void (*SimStepWatcher)(const GameState* game, int step, void* ctx);
void Sim_SetStepWatcher(SimStepWatcher watcher, void* ctx);
// Watches each game once its park and its start are set up, before its
// first step (the step given is -1); the same rules as the step watcher.
void Sim_SetStartWatcher(SimStepWatcher watcher, void* ctx);
// Writes "EventLog" and "GameSummary.txt" (writeFiles 1) or drops the log,
// and puts the real clock back.
void Sim_EndGame(int writeFiles);

// QuickSIM's game: plays the prepared game without its files. Answers 1
// when it ended; 0 when the step limit stopped it (or without a game): the
// game is then counted among the stopped games and its score is no result.
int Sim_PlayGame(GameState* game);

// The games Sim_PlayGame had to stop (or Sim_TakeGameEnd took as stopped)
// since the run began (or the last Sim_ClearStoppedGames), and where the i-th of the first SIM_STOPPED_KEPT
// stood ("" beyond them).
enum { SIM_STOPPED_KEPT = 16 };
int Sim_StoppedGames();
const char* Sim_StoppedGameWhere(int i);
void Sim_ClearStoppedGames();

// A watcher of QuickSIM games: called by Sim_PlayGame once each game has
// ended (not for a stopped game), while its event log is still open, its pitch counts are on the
// roster copies and its statistics lines are still the game's (before the
// post-game moves them into the season). Null watches nothing; one watcher
// at a time.
typedef void (*SimGameWatcher)(GameState* game, void* ctx);
void Sim_SetGameWatcher(SimGameWatcher watcher, void* ctx);
// The end of a QuickSIM game played elsewhere (by a worker process) and put
// back here as it stood at its end, its event log and statistics lines
// with it: as Sim_PlayGame ends a game, one the step limit stopped
// (report->ended 0) is counted among the stopped games with report->where,
// one that ended is shown to the watcher.
void Sim_TakeGameEnd(GameState* game, const SimGameReport* report);
