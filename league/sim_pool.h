// QuickSIM's worker processes, and the batches of games they play side by
// side.
//
// A worker is a copy of the program, and a copy may only be forked while
// the program runs one thread and no driver (window, graphics, sound,
// network) has started: a copy forked later carries the drivers' threads
// and locks, held or not, into a process that never sees them let go. So a
// program that opens a window calls SimPool_StartServer first, right after
// its start: that forks the pool server, a copy that stays single-threaded
// and clean and forks each worker on request over a socket, handing the
// worker's pipes back to the caller. Without a server (a program with no
// drivers, such as vrnl-sim) SimPool_Start forks the workers itself.
//
// Either way a worker holds the program as it stood when its copy was made
// (the data files read by then), and everything else a game needs comes
// over its pipe: the game record as its set-up left it, the random
// streams, the calendar words, the statistics lines of the game's players,
// the step limit and the pace cut. It plays the game headless (the game
// core only), answers with the game's report (where a stopped game stood
// among it), the record, the streams, the players' lines, the news items
// and the event log of the game, and waits for the next; at the end of its
// pipe it leaves with Process_Exit.
//
// SimPool_PlayGames sets games up in order in the calling process, hands
// them to the workers (or plays them itself without workers) and posts
// them in order. Every game's
// random streams are seeded from the season's seed word and the game's
// slot, so the games, and so the season, are the same whatever the number
// of workers.
#pragma once
#include <cstdint>

struct ScheduleGame;
struct Season;

enum { SIM_POOL_MAX_WORKERS = 64 };

// Forks the pool server (see above); call it while the program runs one
// thread and before any driver starts. 1 when it runs (or already ran),
// 0 when it could not be forked: from then on (the drivers may be running)
// SimPool_Start starts no worker and the games are played in the caller.
int SimPool_StartServer();
// Stops the pool and then the server: its socket is closed, it is waited for.
void SimPool_StopServer();
// The server's process id, -1 when there is none.
int SimPool_ServerPid();

// Starts the workers (capped at SIM_POOL_MAX_WORKERS), stopping any pool
// already running: the server forks them when there is one, else this
// process does. With 1 or fewer none is started and games are played in
// the calling process. Answers the workers started.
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
  int32_t day;         // the day it is played (curDay while it is set up and posted)
};

// What the caller does around the games; any hook may be null.
struct SimStreamHooks {
  // Before the game is set up (after curDay is set to its day).
  void (*beforeSetUp)(Season* season, const SimBatchGame* game, void* ctx);
  // After it is posted.
  void (*posted)(Season* season, const SimBatchGame* game, void* ctx);
  // After the step limit stopped it (it is not posted).
  void (*stopped)(Season* season, const SimBatchGame* game, void* ctx);
  // After the last game of a day is posted; not 0 stops the run there.
  int (*dayDone)(Season* season, int day, void* ctx);
  void* ctx;
};

// Plays n games of season, listed in the order they are posted (days never
// going back). A game is set up (its streams seeded with
// Random_SeedGame(seasonSeed, slot), for a playoff game the series'
// progress words set, then Season_PrepareQuickSimGame) in list order once
// every earlier game of its clubs is posted and its day is at most one
// after the day of the game being posted; so a club's next game starts as
// soon as its last one is posted, and what is set up when depends only on
// what was posted. The games are played by the workers (or here without
// them), the game watcher seeing each as it is posted, and posted by
// Season_PostGame as soon as its answer is in when its day is the day of
// the first game of the list not yet posted (its clubs' earlier games are
// posted before it is set up, so its post is the same whenever it comes);
// the news each game makes reaches the season in list order, the streams
// are those of the game last in the list posted so far when a day ends
// (dayDone) and when the run ends. A worker that dies is reported on
// standard error (which game, how it ended) and its game is played again
// here. When dayDone stops the run, the games set up and not posted give
// their clubs' starters back (Season_UndoQuickSimSetUp). A game the step
// limit stopped, here or on a worker, ends as Season_QuickSimGame ends
// one: counted among the stopped games with where it stood
// (Sim_TakeGameEnd), reported on standard error, not posted, its slot
// left unplayed and its lines dropped (Season_DropGameLines); its clubs'
// later games go on. Answers the games posted.
int SimPool_PlayGames(Season* season, const SimBatchGame* games, int n, int32_t seasonSeed,
                      const SimStreamHooks* hooks);
