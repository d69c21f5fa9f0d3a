// Per-play statistics recording: the pitches, outs, walks, hit batters,
// steals, runs, misplays and ends of play of the game being played, booked
// at once into the players' lines of the current game (players tree, year
// key 0, situation 0), with each side's line-score totals, the pitchers'
// pitch and ball counts, the players' win values, the pitchers of record and
// the end-of-game decisions. It also feeds the game's event log and the
// earned-run reconstruction.
#pragma once
#include <cstdint>

struct PlayerRecord;

enum {
  STATS_RUNNER_SLOTS = 4,
  STATS_MAX_MISPLAYS = 4,
};

// Out kinds passed by the ball and runner code; 20 is the recorder's own
// kind for a runner caught stealing.
enum OutKind {
  OUT_KIND_CAUGHT_FLY = 7,
  OUT_KIND_TAGGED = 15,
  OUT_KIND_FORCED = 16,
  OUT_KIND_STRIKEOUT = 17,
  OUT_KIND_CAUGHT_STEALING = 20,
};

// What a play would have produced without one misplay.
struct MisplayRecord {
  PlayerRecord* fielder;
  int32_t runs;     // the batting side's runs
  int32_t outs;
  int32_t baseSum;  // 1 + 2 + 3 over the bases that would be occupied
  // The ball should have put the batter out (a fly to be caught, a grounder
  // to be thrown out at first): had he reached a base, it was on the misplay.
  int32_t batterOut;
};

struct PlayStatsState {
  PlayerRecord* batter;
  PlayerRecord* pitcher;
  int32_t handSplit;       // the batter's batting side against this pitcher
  float winValueBefore;
  int32_t forceFlag;
  int32_t hitPossible;
  int32_t countsAsAtBat;
  int32_t outKind[STATS_RUNNER_SLOTS];  // slot 0 also 1 for a pitch not put in play
  int32_t pendingRun[STATS_RUNNER_SLOTS];
  int32_t stealAttempt[STATS_RUNNER_SLOTS];
  int32_t hitValue;
  // The bases the batter-runner's hit had earned when a fielder first threw
  // to a base other than the one he was bound for (-1 before): what he takes
  // on that throw, or on a later one, is his advance on the throw.
  int32_t hitEarnedBase;
  int32_t errorOnPlay;
  int32_t misplayCount;
  MisplayRecord misplay[STATS_MAX_MISPLAYS];
  PlayerRecord* winningPitcher;
  PlayerRecord* losingPitcher;
  PlayerRecord* savePitcher;
  // Runs batted in wait for the end of the play: a play that makes two or
  // more outs credits none.
  int32_t rbiWaiting;
  int32_t stoleHome[STATS_RUNNER_SLOTS];  // this pitch's steal of home, by slot
  // The plate appearance's at-bat has been booked (a plate appearance can
  // end several plays; it is one at-bat at most).
  int32_t atBatBooked;
  // The batter-runner was put out in this play after he had reached a base.
  int32_t batterOutOnBases;
};

extern PlayStatsState g_PlayStats;

// Counters of the half inning being played (the manager resets them, the
// announcer reads them).
struct HalfInningCounts {
  float outs, hits, doubles, triples, homeRuns, walks, strikeouts, runs, hitBatters;
};

extern HalfInningCounts g_HalfInning;

// Clears the recorder's per-game words (the pitchers of record, the per-play
// state and the half-inning counters); the game start calls it before and
// after resetting the score.
void GameStats_ResetGameWords();
// Zeroes the half-inning counters.
void GameStats_ResetHalfInning();
// Before every plate appearance and every pitch.
void GameStats_BeginPlateAppearance();
void GameStats_BeginPitch();
// Every pitch at its outcome: a changed pitcher or batter is taken (with a
// new win value), then the pitcher's pitch count grows.
void GameStats_NotePitch();
// Every ball: the pitcher's ball count.
void GameStats_CountBall();
// Clears the per-play statistic flags at contact.
void GameStats_ClearPlayFlags();
// The batter gets no hit from this pitch (it was not put in play).
void GameStats_MarkBatterNoHit();
// The runner of a slot (0 the batter) is out by the out kind.
void GameStats_RecordOut(int slot, int kind);
// A walk (also intentional); a batter hit by the pitch.
void GameStats_RecordWalk();
void GameStats_RecordHitByPitch();
// Steals: the start of an attempt toward targetBase, and a base reached.
void GameStats_NoteStealAttempt(int slot, int targetBase);
void GameStats_RecordStolenBase(int slot, int base);
// A runner crossed the plate: scored now or kept pending a third-out force.
void GameStats_RunnerReachedHome(int slot);
void GameStats_ScoreRun(int slot);
// The fielder's misplay (catching or throwing error).
void GameStats_NoteMisplay(PlayerRecord* fielder);
// 1 when a misplay of this play should have put the batter out.
int GameStats_BatterReachedOnMisplay();
// A fielder throws to a base (4 home), through the cut-off man or not.
void GameStats_NoteThrowToBase(int base);
// The end of every play, of every half inning (the at-bat result) and of the
// game.
void GameStats_EndPlay();
void GameStats_EndAtBat();
void GameStats_EndGame();
// A play that made two outs.
void GameStats_CreditDoublePlay();
// Assists of the play's throws (part of the end of the play).
void GameStats_CreditAssists();
// The win, loss, save, complete games, shutout, games started and games
// played of both sides (part of the end of the game).
void GameStats_Decisions();
// Forwarding calls of the ball's flight and catch code.
void GameStats_CrowdReaction();
void GameStats_BallInPlayRemark();
void GameStats_EndPitch();
