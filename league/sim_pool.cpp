#include "league/sim_pool.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/game_state.h"
#include "core/list.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/bytes.h"
#include "league/game_log.h"
#include "league/pool_message.h"
#include "league/quicksim.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/season_post.h"
#include "league/sim.h"
#include "league/stats.h"
#include "platform/process.h"

namespace {

typedef PoolBytes Bytes;

struct Worker {
  int pid;
  int toWorker;    // the caller writes games here
  int fromWorker;  // and reads the answers here
  int job;         // the batch game it plays, -1 idle
};

Worker s_Workers[SIM_POOL_MAX_WORKERS];
int s_WorkerCount = 0;

int Pool_WaitWorker(int pid, ProcessEnd* end);

// ---- messages ------------------------------------------------------------

int SendMessage(int fd, const Bytes& b) {
  uint8_t size[4];
  ByteWriter w;
  Bytes_InitWriter(&w, size, sizeof size);
  Bytes_WriteU32(&w, static_cast<uint32_t>(b.size()));
  return Process_WriteAll(fd, size, sizeof size) && Process_WriteAll(fd, b.data(), b.size());
}

int ReceiveMessage(int fd, Bytes* b) {
  uint8_t size[4];
  if (!Process_ReadAll(fd, size, sizeof size)) return 0;
  ByteReader r;
  Bytes_InitReader(&r, size, sizeof size);
  b->resize(Bytes_ReadU32(&r));
  return b->empty() || Process_ReadAll(fd, b->data(), b->size());
}

// The players of the game's two rosters, each once.
int GamePlayers(const GameState* g, int32_t ids[2 * TEAM_ROSTER]) {
  int n = 0;
  for (const TeamGame& t : g->teams) {
    for (const PlayerRecord& p : t.roster) {
      if (p.playerId < 0) continue;
      bool seen = false;
      for (int i = 0; i < n; ++i) seen = seen || ids[i] == p.playerId;
      if (!seen) ids[n++] = p.playerId;
    }
  }
  return n;
}

// The game-year lines of the game's players: per player its id, then its
// batting, pitching and fielding items, each list led by its count.
template <typename Item>
void PutItems(Bytes* b, List* list, void (*write)(PoolBytes*, const Item*)) {
  int32_t count = 0;
  const size_t at = b->size();
  PoolMsg_WriteI32(b, 0);
  for (void* v = LIST_First(list); v != nullptr; v = LIST_Next(list)) {
    const Item* item = static_cast<const Item*>(v);
    if (item->year != STATS_YEAR_GAME) continue;
    write(b, item);
    count++;
  }
  PoolMsg_PatchI32(b, at, count);
  LIST_Destroy(list, 1);
}

void PutLines(Bytes* b, const GameState* g) {
  int32_t ids[2 * TEAM_ROSTER];
  int n = GamePlayers(g, ids);
  PoolMsg_WriteI32(b, n);
  for (int i = 0; i < n; ++i) {
    PoolMsg_WriteI32(b, ids[i]);
    List* list = LIST_Create();
    StatsDB_ListBatting(list, ids[i], STATS_PLAYERS);
    PutItems<BattingItem>(b, list, PoolMsg_WriteBatting);
    list = LIST_Create();
    StatsDB_ListPitching(list, ids[i], STATS_PLAYERS);
    PutItems<PitchingItem>(b, list, PoolMsg_WritePitching);
    list = LIST_Create();
    StatsDB_ListFielding(list, ids[i], STATS_PLAYERS);
    PutItems<FieldingItem>(b, list, PoolMsg_WriteFielding);
  }
}

// Stores the lines read; fresh 1 first drops everything stored under the
// players (a worker's store only ever holds the game in hand).
void GetLines(ByteReader* r, int fresh) {
  int n = Bytes_ReadI32(r);
  for (int i = 0; i < n && !r->failed; ++i) {
    int id = Bytes_ReadI32(r);
    if (fresh) StatsDB_RemoveKey(id, STATS_PLAYERS);
    int count = Bytes_ReadI32(r);
    for (int k = 0; k < count && !r->failed; ++k) {
      BattingItem item;
      PoolMsg_ReadBatting(r, &item);
      if (!r->failed) StatsDB_StoreBatting(&item.t, id, STATS_PLAYERS, item.split, item.year, item.situation);
    }
    count = Bytes_ReadI32(r);
    for (int k = 0; k < count && !r->failed; ++k) {
      PitchingItem item;
      PoolMsg_ReadPitching(r, &item);
      if (!r->failed) StatsDB_StorePitching(&item.t, id, STATS_PLAYERS, item.split, item.year, item.situation);
    }
    count = Bytes_ReadI32(r);
    for (int k = 0; k < count && !r->failed; ++k) {
      FieldingItem item;
      PoolMsg_ReadFielding(r, &item);
      if (!r->failed) StatsDB_StoreFielding(&item.t, id, STATS_PLAYERS, item.year, item.position, item.situation);
    }
  }
}

// What a game is played from: the record as set up, the streams, the
// calendar words the game reads, its players' lines.
void MakeRequest(Bytes* b) {
  b->clear();
  PoolMsg_WriteGame(b, g_Game);
  PoolMsg_WriteRandom(b, &g_Random);
  PoolMsg_WriteI32(b, g_SeasonMode.curDay);
  PoolMsg_WriteI32(b, g_SeasonMode.curGame);
  PoolMsg_WriteI32(b, g_CalendarDay);
  PoolMsg_WritePlayoff(b, &g_PlayoffProgress);
  PoolMsg_WriteI32(b, Sim_StepLimit());
  PoolMsg_WriteI32(b, Sim_PaceWaitsCut());
  PutLines(b, g_Game);
}

int TakeRequest(const Bytes& b, int fresh) {
  ByteReader r;
  Bytes_InitReader(&r, b.data(), b.size());
  PoolMsg_ReadGame(&r, g_Game);
  PoolMsg_ReadRandom(&r, &g_Random);
  g_SeasonMode.curDay = Bytes_ReadI32(&r);
  g_SeasonMode.curGame = Bytes_ReadI32(&r);
  g_CalendarDay = Bytes_ReadI32(&r);
  PoolMsg_ReadPlayoff(&r, &g_PlayoffProgress);
  // A worker plays to the limit of the process that set the game up, not
  // to the one it was forked with.
  Sim_SetStepLimit(Bytes_ReadI32(&r));
  Sim_SetPaceWaitsCut(Bytes_ReadI32(&r));
  GetLines(&r, fresh);
  return !r.failed;
}

// ---- the worker ------------------------------------------------------------

// Plays one game of a request and writes the answer: the game's report
// (ended, steps, where a stopped game stood), the record, the streams, the
// lines, the news items and the event log.
void Worker_PlayOne(const Bytes& request, Bytes* answer) {
  TakeRequest(request, 1);
  List* kept = g_SeasonMode.news;
  g_SeasonMode.news = nullptr;
  SimGameReport report{};
  Sim_RunGame(0, &report);
  answer->clear();
  PoolMsg_WriteReport(answer, &report);
  PoolMsg_WriteGame(answer, g_Game);
  PoolMsg_WriteRandom(answer, &g_Random);
  PutLines(answer, g_Game);
  int32_t news = g_SeasonMode.news != nullptr ? LIST_Count(g_SeasonMode.news) : 0;
  PoolMsg_WriteI32(answer, news);
  for (void* v = news > 0 ? LIST_First(g_SeasonMode.news) : nullptr; v != nullptr; v = LIST_Next(g_SeasonMode.news))
    PoolMsg_WriteNews(answer, static_cast<const NewsItem*>(v));
  if (g_SeasonMode.news != nullptr) LIST_Destroy(g_SeasonMode.news, 1);
  g_SeasonMode.news = kept;
  int count = 0;
  GameLog_GetCount(&count);
  PoolMsg_WriteI32(answer, count);
  for (int i = 0; i < count; ++i) {
    const GameEvent* e = nullptr;
    GameEvent none{};
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) e = &none;
    PoolMsg_WriteEvent(answer, e);
  }
  PoolMsg_WriteI32(answer, GameLog_SummaryLength());
  PoolMsg_WriteRaw(answer, GameLog_SummaryText(), static_cast<size_t>(GameLog_SummaryLength()));
  Sim_EndGame(0);
}

[[noreturn]] void Worker_Run(int in, int out) {
  // A copy of a program that had not yet made its tables makes them; the
  // game's data files it reads as any game does.
  Math_InitTrigTables();
  if (g_Game == nullptr && Game_AllocRecord() != CAPI_RESULT_OK) Process_Exit(3);
  Bytes request, answer;
  while (ReceiveMessage(in, &request)) {
    Worker_PlayOne(request, &answer);
    if (!SendMessage(out, answer)) break;
  }
  Process_Exit(0);
}

// ---- the batch -------------------------------------------------------------

// A skipped game could not be set up; a stopped one was set up and played
// and the step limit stopped it.
enum { JOB_NOT_SET_UP, JOB_SKIPPED, JOB_WAITING, JOB_SENT, JOB_ANSWERED, JOB_HERE, JOB_POSTED, JOB_STOPPED };

struct Job {
  int state;
  int after[2];  // the earlier games of its two clubs, -1 none
  Bytes request;
  Bytes answer;
  // Posted ahead of its turn: the news its play and post made (the
  // season's, the season mode's), and the streams as its post left them,
  // kept until the games before it in the list are posted too.
  List* news[2];
  RandomStreams streams;
};

void Describe(const SimBatchGame& g, char* out, size_t size) {
  if (g.series >= 0)
    std::snprintf(out, size, "game %d of playoff series %d (clubs %d and %d)", g.index + 1, g.series, g.game->home,
                  g.game->visitors);
  else
    std::snprintf(out, size, "game %d of day %d (clubs %d and %d)", g.index, g.day, g.game->home,
                  g.game->visitors);
}

// A worker whose pipe broke: it is ended (when it is not already) and
// waited for, and its game goes back to this process.
void Worker_Lost(int w, const SimBatchGame* games, Job* jobs) {
  Worker& k = s_Workers[w];
  Process_Close(k.toWorker);
  Process_Close(k.fromWorker);
  Process_Kill(k.pid);
  ProcessEnd end{};
  char how[96] = "it could not be reached";
  if (Pool_WaitWorker(k.pid, &end)) {
    if (end.signal != 0)
      std::snprintf(how, sizeof how, "signal %d, %s", end.signal, Process_SignalName(end.signal));
    else
      std::snprintf(how, sizeof how, "it exited with %d", end.code);
  }
  char what[128] = "no game";
  if (k.job >= 0) {
    Describe(games[k.job], what, sizeof what);
    jobs[k.job].state = JOB_HERE;
  }
  std::fprintf(stderr, "QuickSIM: worker process %d ended (%s) playing %s; the game is played again here\n", k.pid,
               how, what);
  s_Workers[w] = s_Workers[--s_WorkerCount];
}

// Hands the waiting games from `from` up to `end`, earliest first, to the
// idle workers.
void Batch_Dispatch(const SimBatchGame* games, Job* jobs, int from, int end) {
  int next = from;
  for (int w = 0; w < s_WorkerCount; ++w) {
    if (s_Workers[w].job >= 0) continue;
    while (next < end && jobs[next].state != JOB_WAITING) ++next;
    if (next >= end) return;
    s_Workers[w].job = next;
    if (!SendMessage(s_Workers[w].toWorker, jobs[next].request)) {
      Worker_Lost(w, games, jobs);
      --w;
      continue;
    }
    jobs[next].state = JOB_SENT;
    ++next;
  }
}

// Waits for one answer of a busy worker.
void Batch_Collect(const SimBatchGame* games, Job* jobs) {
  int fds[SIM_POOL_MAX_WORKERS], who[SIM_POOL_MAX_WORKERS];
  int busy = 0;
  for (int w = 0; w < s_WorkerCount; ++w) {
    if (s_Workers[w].job < 0) continue;
    fds[busy] = s_Workers[w].fromWorker;
    who[busy++] = w;
  }
  if (busy == 0) return;
  int i = Process_WaitReadable(fds, busy, -1);
  if (i < 0) return;
  int w = who[i];
  Job& job = jobs[s_Workers[w].job];
  if (!ReceiveMessage(s_Workers[w].fromWorker, &job.answer)) {
    Worker_Lost(w, games, jobs);
    return;
  }
  job.state = JOB_ANSWERED;
  s_Workers[w].job = -1;
}

// Plays a game from its request in this process: the answer of a worker
// that this process made itself.
int Batch_PlayHere(const Job& job) {
  TakeRequest(job.request, 0);
  return Sim_PlayGame(g_Game);
}

// Puts a worker's game back into this process as it stood at its end and
// ends it here as Sim_PlayGame would (the watcher sees it, or it is counted
// as stopped). 1 when it ended, 0 when it was stopped, -1 for an answer cut
// short.
int Batch_TakeAnswer(const Job& job) {
  ByteReader r;
  Bytes_InitReader(&r, job.answer.data(), job.answer.size());
  SimGameReport report{};
  PoolMsg_ReadReport(&r, &report);
  PoolMsg_ReadGame(&r, g_Game);
  PoolMsg_ReadRandom(&r, &g_Random);
  GetLines(&r, 0);
  int news = Bytes_ReadI32(&r);
  for (int i = 0; i < news && !r.failed; ++i) {
    NewsItem item;
    PoolMsg_ReadNews(&r, &item);
    if (!r.failed) Season_AddNews(&g_SeasonMode, &item);
  }
  int count = Bytes_ReadI32(&r);
  std::vector<GameEvent> events(count > 0 && count <= GAME_LOG_MAX_EVENTS ? count : 0);
  for (GameEvent& e : events) PoolMsg_ReadEvent(&r, &e);
  int length = Bytes_ReadI32(&r);
  std::vector<char> summary(length > 0 && length < GAME_LOG_SUMMARY_BYTES ? length : 0);
  if (!summary.empty()) Bytes_ReadRaw(&r, summary.data(), summary.size());
  if (r.failed) return -1;
  GameLog_Restore(g_Game, events.data(), static_cast<int>(events.size()), summary.data(),
                  static_cast<int>(summary.size()));
  Sim_TakeGameEnd(g_Game, &report);
  GameLog_Discard();
  return report.ended ? 1 : 0;
}

int Batch_Day(int day) { return day < 0 ? 0 : (day >= SEASON_DAYS ? SEASON_DAYS - 1 : day); }

// The season's place words at game g: its series and day in it for a
// playoff game, else its game of the day.
void Batch_SetPlace(Season* season, const SimBatchGame& g) {
  if (g.series >= 0) {
    season->curSeries = g.series;
    g_PlayoffProgress.seriesIndex = g.series;
    g_PlayoffProgress.dayInSeries = g.index;
  } else {
    season->curGame = g.index;
  }
}

// The set-up of game g, the record then ready to be sent.
int Batch_Prepare(Season* season, const SimBatchGame& g, int32_t seasonSeed, const SimStreamHooks* hooks) {
  season->curDay = Batch_Day(g.day);
  if (hooks != nullptr && hooks->beforeSetUp != nullptr) hooks->beforeSetUp(season, &g, hooks->ctx);
  Batch_SetPlace(season, g);
  Random_SeedGame(seasonSeed, g.slot);
  return Season_PrepareQuickSimGame(season, g.game, g.playoff);
}

}  // namespace

namespace {

// ---- the pool server ---------------------------------------------------------

// The copy SimPool_StartServer forks: it forks the workers asked for over
// its socket and waits for them when asked how they ended.
int s_ServerPid = -1;
int s_ServerSocket = -1;  // the caller's end
int s_ServerAsked = 0;    // the program wants no fork but the server's

enum { SERVER_START_WORKER = 1, SERVER_WAIT_WORKER = 2 };

struct ServerAsk {
  int32_t what;
  int32_t pid;  // SERVER_WAIT_WORKER: the worker
};

struct ServerAnswer {
  int32_t ok;
  int32_t pid;
  ProcessEnd end;  // SERVER_WAIT_WORKER: how it ended
};

// In a fresh copy of the process: the pipe ends of the pool's workers are
// the parent's, so the copy closes them and forgets the workers.
void CloseWorkerEndsInCopy() {
  for (int k = 0; k < s_WorkerCount; ++k) {
    Process_Close(s_Workers[k].toWorker);
    Process_Close(s_Workers[k].fromWorker);
  }
  s_WorkerCount = 0;
}

// A worker with its two pipes: the caller's ends in *toWorker and
// *fromWorker, the pid answered (0 in the worker, which never returns;
// -1 when none could be made). closeInCopy is closed in the worker.
int Fork_Worker(int* toWorker, int* fromWorker, int closeInCopy) {
  int down[2], up[2];
  if (!Process_Pipe(down)) return -1;
  if (!Process_Pipe(up)) {
    Process_Close(down[0]);
    Process_Close(down[1]);
    return -1;
  }
  int pid = Process_Fork();
  if (pid == 0) {
    // The copy keeps only its own two ends.
    CloseWorkerEndsInCopy();
    Process_Close(closeInCopy);
    Process_Close(down[1]);
    Process_Close(up[0]);
    Worker_Run(down[0], up[1]);
  }
  Process_Close(down[0]);
  Process_Close(up[1]);
  if (pid < 0) {
    Process_Close(down[1]);
    Process_Close(up[0]);
    return -1;
  }
  *toWorker = down[1];
  *fromWorker = up[0];
  return pid;
}

[[noreturn]] void Server_Run(int socket) {
  ServerAsk ask{};
  while (Process_ReadAll(socket, &ask, sizeof ask)) {
    ServerAnswer answer{};
    if (ask.what == SERVER_START_WORKER) {
      int ends[2] = {-1, -1};
      answer.pid = Fork_Worker(&ends[0], &ends[1], socket);
      answer.ok = answer.pid > 0 ? 1 : 0;
      int sent = Process_SendWithFds(socket, &answer, sizeof answer, ends, answer.ok ? 2 : 0);
      // The caller holds the ends now; the worker ends with its pipe.
      Process_Close(ends[0]);
      Process_Close(ends[1]);
      if (!sent) break;
    } else if (ask.what == SERVER_WAIT_WORKER) {
      answer.pid = ask.pid;
      answer.ok = Process_Wait(ask.pid, &answer.end);
      if (!Process_WriteAll(socket, &answer, sizeof answer)) break;
    } else {
      break;
    }
  }
  // Workers still running end with their pipes, whoever waits for them.
  Process_Exit(0);
}

// A worker started by the server: 1 with its pid and the caller's ends.
int Server_StartWorker(Worker* w) {
  ServerAsk ask{SERVER_START_WORKER, 0};
  ServerAnswer answer{};
  int ends[2] = {-1, -1};
  if (!Process_WriteAll(s_ServerSocket, &ask, sizeof ask) ||
      !Process_ReceiveWithFds(s_ServerSocket, &answer, sizeof answer, ends, 2))
    return 0;
  if (!answer.ok || ends[0] < 0 || ends[1] < 0) {
    Process_Close(ends[0]);
    Process_Close(ends[1]);
    return 0;
  }
  *w = Worker{answer.pid, ends[0], ends[1], -1};
  return 1;
}

// Waits for a worker to end, as Process_Wait: the server's child when
// there is a server.
int Pool_WaitWorker(int pid, ProcessEnd* end) {
  if (s_ServerSocket < 0) return Process_Wait(pid, end);
  ServerAsk ask{SERVER_WAIT_WORKER, pid};
  ServerAnswer answer{};
  if (!Process_WriteAll(s_ServerSocket, &ask, sizeof ask) ||
      !Process_ReadAll(s_ServerSocket, &answer, sizeof answer) || !answer.ok)
    return 0;
  if (end != nullptr) *end = answer.end;
  return 1;
}

}  // namespace

int SimPool_StartServer() {
  if (s_ServerSocket >= 0) return 1;
  s_ServerAsked = 1;
  int ends[2];
  if (!Process_SocketPair(ends)) return 0;
  std::fflush(nullptr);
  int pid = Process_Fork();
  if (pid == 0) {
    // The workers of the caller's pool are not the server's to keep open.
    CloseWorkerEndsInCopy();
    Process_Close(ends[0]);
    Server_Run(ends[1]);
  }
  Process_Close(ends[1]);
  if (pid < 0) {
    Process_Close(ends[0]);
    return 0;
  }
  Process_IgnoreBrokenPipe();
  s_ServerPid = pid;
  s_ServerSocket = ends[0];
  return 1;
}

void SimPool_StopServer() {
  SimPool_Stop();
  if (s_ServerSocket < 0) return;
  Process_Close(s_ServerSocket);
  Process_Wait(s_ServerPid, nullptr);
  s_ServerSocket = -1;
  s_ServerPid = -1;
  s_ServerAsked = 0;
}

int SimPool_ServerPid() { return s_ServerPid; }

int SimPool_Start(int workers) {
  SimPool_Stop();
  if (workers <= 1) return 0;
  if (workers > SIM_POOL_MAX_WORKERS) workers = SIM_POOL_MAX_WORKERS;
  // A program that asked for a server forks nothing itself.
  if (s_ServerAsked && s_ServerSocket < 0) return 0;
  Process_IgnoreBrokenPipe();
  std::fflush(nullptr);
  for (int i = 0; i < workers; ++i) {
    Worker w{-1, -1, -1, -1};
    if (s_ServerSocket >= 0) {
      if (!Server_StartWorker(&w)) break;
    } else {
      w.pid = Fork_Worker(&w.toWorker, &w.fromWorker, -1);
      if (w.pid < 0) break;
    }
    s_Workers[s_WorkerCount++] = w;
  }
  return s_WorkerCount;
}

void SimPool_Stop() {
  for (int w = 0; w < s_WorkerCount; ++w) {
    Process_Close(s_Workers[w].toWorker);
    Process_Close(s_Workers[w].fromWorker);
  }
  for (int w = 0; w < s_WorkerCount; ++w) Pool_WaitWorker(s_Workers[w].pid, nullptr);
  s_WorkerCount = 0;
}

int SimPool_Workers() { return s_WorkerCount; }

int SimPool_WorkerPid(int i) { return i >= 0 && i < s_WorkerCount ? s_Workers[i].pid : -1; }

namespace {

// Each game waits for the last earlier game of each of its clubs.
void Stream_Order(const SimBatchGame* games, int n, std::vector<Job>* jobs) {
  int last[SEASON_MAX_TEAMS];
  for (int& l : last) l = -1;
  for (int i = 0; i < n; ++i) {
    const ScheduleGame& g = *games[i].game;
    const int clubs[2] = {g.home, g.visitors};
    for (int k = 0; k < 2; ++k) {
      int c = clubs[k];
      (*jobs)[i].after[k] = c >= 0 && c < SEASON_MAX_TEAMS ? last[c] : -1;
      // Clubs outside the table wait for every earlier game.
      if (c < 0 || c >= SEASON_MAX_TEAMS) (*jobs)[i].after[k] = i - 1;
    }
    for (int c : clubs)
      if (c >= 0 && c < SEASON_MAX_TEAMS) last[c] = i;
  }
}

bool Stream_Ready(const std::vector<Job>& jobs, int i) {
  for (int a : jobs[i].after)
    if (a >= 0 && jobs[a].state != JOB_POSTED && jobs[a].state != JOB_SKIPPED && jobs[a].state != JOB_STOPPED)
      return false;
  return true;
}

// The news lists a post adds to, set aside while it runs so that what it
// makes is kept with its game.
struct HeldNews {
  List* season;
  List* mode;
};

HeldNews News_Hold(Season* season) {
  HeldNews kept{season->news, nullptr};
  season->news = nullptr;
  if (season != &g_SeasonMode) {
    kept.mode = g_SeasonMode.news;
    g_SeasonMode.news = nullptr;
  }
  return kept;
}

void News_Release(Season* season, const HeldNews& kept, List* made[2]) {
  made[0] = season->news;
  season->news = kept.season;
  made[1] = nullptr;
  if (season != &g_SeasonMode) {
    made[1] = g_SeasonMode.news;
    g_SeasonMode.news = kept.mode;
  }
}

void News_Add(Season* season, List** made) {
  if (*made == nullptr) return;
  for (void* v = LIST_First(*made); v != nullptr; v = LIST_Next(*made)) {
    NewsItem item;
    std::memcpy(item.words, v, SEASON_NEWS_ITEM_BYTES);
    Season_AddNews(season, &item);
  }
  LIST_Destroy(*made, 1);
  *made = nullptr;
}

// Posts a game whose answer is in, or plays it here first: its record, its
// lines and its post (or, stopped, its lines dropped). Its news and the
// streams its post left are kept for Batch_Take.
void Batch_Post(Season* season, GameState* g, const SimBatchGame& game, Job* job, const SimStreamHooks* hooks) {
  HeldNews kept = News_Hold(season);
  int ended = job->state == JOB_ANSWERED ? Batch_TakeAnswer(*job) : -1;
  if (ended < 0) ended = Batch_PlayHere(*job);
  season->curDay = Batch_Day(game.day);
  if (ended) {
    Season_PostGame(g, season, game.game, game.playoff ? 1 : 0);
    job->state = JOB_POSTED;
    job->streams = g_Random;
    if (hooks != nullptr && hooks->posted != nullptr) hooks->posted(season, &game, hooks->ctx);
  } else {
    // No result: the slot stays unplayed, what the players booked goes,
    // and the clubs' next games go on without it.
    Season_DropGameLines(g);
    job->state = JOB_STOPPED;
    if (hooks != nullptr && hooks->stopped != nullptr) hooks->stopped(season, &game, hooks->ctx);
  }
  News_Release(season, kept, job->news);
  Bytes().swap(job->request);
  Bytes().swap(job->answer);
}

// 1 when a worker's answer says its game ended (0 when the step limit
// stopped it or the answer is cut short).
int Answer_Ended(const Job& job) {
  ByteReader r;
  Bytes_InitReader(&r, job.answer.data(), job.answer.size());
  SimGameReport report{};
  PoolMsg_ReadReport(&r, &report);
  return !r.failed && report.ended ? 1 : 0;
}

// Takes a posted game in list order: its news into the season's lists, its
// streams as the run's, and the season's place words at it (the set-ups
// ahead of it move them in whatever order the answers came in).
int Batch_Take(Season* season, const SimBatchGame& game, Job* job, RandomStreams* streams) {
  News_Add(season, &job->news[0]);
  News_Add(&g_SeasonMode, &job->news[1]);
  season->curDay = Batch_Day(game.day);
  Batch_SetPlace(season, game);
  if (job->state == JOB_POSTED) {
    *streams = job->streams;
    g_Random = job->streams;
    return 1;
  }
  if (job->state == JOB_STOPPED) {
    char what[128];
    Describe(game, what, sizeof what);
    std::fprintf(stderr, "QuickSIM: %s was stopped by the step limit; it is not posted\n", what);
  }
  return 0;
}

}  // namespace

int SimPool_PlayGames(Season* season, const SimBatchGame* games, int n, int32_t seasonSeed,
                      const SimStreamHooks* hooks) {
  if (season == nullptr || games == nullptr || g_Game == nullptr || n <= 0) return 0;
  GameState* g = g_Game;
  int32_t savedSeason = g->seasonGame, savedPlayoff = g->playoffGame;
  std::vector<Job> jobs(n);
  for (Job& j : jobs) {
    j.state = JOB_NOT_SET_UP;
    j.news[0] = j.news[1] = nullptr;
  }
  Stream_Order(games, n, &jobs);
  RandomStreams streams = g_Random;
  int count = 0, halted = 0, firstNotSetUp = 0, setUpEnd = 0;
  // Games are posted as soon as their answers are in, those of the day of
  // the next game in the list in any order (every earlier game of their
  // clubs is posted before they are set up), and taken in list order: their
  // news then, the streams and the day's end as if posted one by one.
  int next = 0;
  while (next < n && !halted) {
    // Set up, in order, every game whose clubs' earlier games are posted,
    // up to the day after the next game's: what is set up depends only on
    // what was posted, never on which worker finished first.
    int lastDay = games[next].day + 1;
    for (int j = firstNotSetUp; j < n && games[j].day <= lastDay; ++j) {
      if (jobs[j].state != JOB_NOT_SET_UP || !Stream_Ready(jobs, j)) continue;
      setUpEnd = j + 1 > setUpEnd ? j + 1 : setUpEnd;
      jobs[j].state = Batch_Prepare(season, games[j], seasonSeed, hooks) ? JOB_WAITING : JOB_SKIPPED;
      if (jobs[j].state == JOB_WAITING) MakeRequest(&jobs[j].request);
    }
    while (firstNotSetUp < n && jobs[firstNotSetUp].state != JOB_NOT_SET_UP) ++firstNotSetUp;
    // What was just set up goes to the idle workers at once: the posts and
    // set-ups still to come in this burst are this process's alone.
    Batch_Dispatch(games, jobs.data(), next, setUpEnd);
    Job& job = jobs[next];
    if (job.state == JOB_POSTED || job.state == JOB_STOPPED || job.state == JOB_SKIPPED) {
      if (Batch_Take(season, games[next], &job, &streams)) count++;
      bool dayOver = next + 1 == n || games[next + 1].day != games[next].day;
      if (dayOver && hooks != nullptr && hooks->dayDone != nullptr &&
          hooks->dayDone(season, games[next].day, hooks->ctx))
        halted = 1;
      ++next;
      continue;
    }
    // One answer in for the next game's day is posted, and the loop goes
    // round to set up and hand out the games it frees before the next post.
    // A later day's answers wait, so that a run stopped at the end of a day
    // has posted none of them. A game the step limit stopped waits for its
    // turn, so that the stopped games are counted and told in list order.
    int answered = -1;
    for (int j = next; j < n && games[j].day == games[next].day && answered < 0; ++j)
      if (jobs[j].state == JOB_ANSWERED && (j == next || Answer_Ended(jobs[j]))) answered = j;
    if (answered >= 0) {
      Batch_Post(season, g, games[answered], &jobs[answered], hooks);
      continue;
    }
    if (job.state == JOB_WAITING && s_WorkerCount == 0) job.state = JOB_HERE;
    // Played here: without workers, or its worker was lost.
    if (job.state == JOB_HERE) {
      Batch_Post(season, g, games[next], &job, hooks);
      continue;
    }
    Batch_Collect(games, jobs.data());
  }
  // The games set up but not posted give back the starters their set-up
  // moved on; the ones still out are waited for and dropped.
  for (int j = 0; j < n; ++j) {
    int st = jobs[j].state;
    if (st == JOB_WAITING || st == JOB_SENT || st == JOB_ANSWERED || st == JOB_HERE)
      Season_UndoQuickSimSetUp(season, games[j].game);
  }
  for (;;) {
    int busy = 0;
    for (int w = 0; w < s_WorkerCount; ++w) busy += s_Workers[w].job >= 0 ? 1 : 0;
    if (busy == 0) break;
    Batch_Collect(games, jobs.data());
  }
  g_Random = streams;
  g->seasonGame = savedSeason;
  g->playoffGame = savedPlayoff;
  return count;
}
