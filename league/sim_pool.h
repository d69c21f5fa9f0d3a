// QuickSIM's worker processes, and the batches of games they play side by
// side.
//
// The workers are copies of the program forked by SimPool_Start, which a
// program calls early: after its data files are read and before any driver
// (window, graphics, sound, network) has started, while it runs one thread.
// A copy forked later would carry the drivers' threads and handles with it;
// these never touch them. A worker waits on its pipe for a game: the game
// record as its set-up left it, the random streams, the calendar words and
// the statistics lines of the game's players. It plays the game headless
// (the game core only), answers with the record, the streams, the players'
// lines, the news items and the event log of the game, and waits for the
// next; at the end of its pipe it leaves with Process_Exit.
//
// A batch is a list of games of distinct clubs. SimPool_PlayBatch sets each
// up in order in the calling process, hands them to the workers (or plays
// them itself without workers) and posts them in order. Every game's
// random streams are seeded from the season's seed word and the game's
// slot, so the games, and so the season, are the same whatever the number
// of workers.
#pragma once
#include <cstdint>

struct ScheduleGame;
struct Season;

enum { SIM_POOL_MAX_WORKERS = 64, SIM_BATCH_MAX_GAMES = 32 };

// Forks the workers (capped at SIM_POOL_MAX_WORKERS), stopping any pool
// already running. With 1 or fewer nothing is forked and games are played
// in the calling process. Answers the workers started.
int SimPool_Start(int workers);
// Ends the workers: their pipes are closed and each is waited for.
void SimPool_Stop();
// The workers alive (0 without a pool).
int SimPool_Workers();
// The process id of worker i, -1 when there is none.
int SimPool_WorkerPid(int i);

struct SimBatchGame {
  ScheduleGame* game;  // a schedule or playoff series slot of the season
  int32_t playoff;     // 1 for a playoff game
  int32_t slot;        // names the game in the season; seeds its streams
  int32_t series;      // the playoff series, -1 for a regular-season game
  int32_t index;       // the slot of the day, or the game of the series
};

// Called after each game of a batch is posted, with its index in the batch.
typedef void (*SimBatchPosted)(Season* season, const SimBatchGame* game, void* ctx);

// Plays n games (at most SIM_BATCH_MAX_GAMES, of distinct clubs) of season:
// each set up in order by Season_PrepareQuickSimGame after its streams are
// seeded with Random_SeedGame(seasonSeed, slot) (for a playoff game with the
// series' progress words set first), then played, the game watcher seeing
// each as it is posted, and posted by Season_PostGame in order, posted
// called after each. A worker that dies is reported on standard error
// (which game, how it ended) and its game is played again here. Answers the
// games posted; -1 when a game was stopped by the step limit: it is
// reported and neither it nor the games after it are posted.
int SimPool_PlayBatch(Season* season, const SimBatchGame* games, int n, int32_t seasonSeed, SimBatchPosted posted,
                      void* ctx);
