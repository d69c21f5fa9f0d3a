// A season QuickSIMmed with whole headless games: the first days of the
// 16-game schedule, then a final series of the playoffs. Every game is
// posted exactly once, the standings add up and agree with the scores the
// season folder keeps, and the clubs' statistics agree with both.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "datakit/anim_kit.h"
#include "datakit/roster_kit.h"
#include "datakit/rookie_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/tune_writer.h"
#include "core/play_events.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/season.h"
#include "league/player_tree.h"
#include "league/season_post.h"
#include "league/sim_pool.h"
#include "league/sim.h"
#include "league/stats.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/platform/display_kit.h"
#include "tests/support/game_kit.h"
#include "tests/support/tempdir.h"

namespace {

int32_t ReadI32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  unsigned char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return bytes;
}

bool IsGame(const ScheduleGame& g) { return g.home != -1 && g.visitors != -1; }

struct StopAt {
  int lastDay;
  int calls;
};

int StopAfter(int day, void* ctx) {
  StopAt* s = static_cast<StopAt*>(ctx);
  s->calls++;
  return day >= s->lastDay ? 1 : 0;
}

class SeasonSim : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(GameKit_Enter(&folder_), 1);
    ASSERT_EQ(Datakit_WriteRookieModels(folder_.kit->path().c_str()), 1);
  }
  static void TearDownTestSuite() { GameKit_Leave(&folder_); }

  void SetUp() override {
    season = new Season{};
    ASSERT_EQ(Season_LoadSlot(season, "Stats/Rom/Demo"), 1);
    // The short schedule, every game unplayed.
    std::vector<unsigned char> sched = ReadFile("Stats/Rom/Sched16.vr");
    ASSERT_EQ(sched.size(), static_cast<size_t>(SEASON_SCHEDULE_BYTES));
    for (int d = 0; d < SEASON_DAYS; d++) {
      for (int s = 0; s < SEASON_GAMES_PER_DAY; s++) {
        const unsigned char* p = &sched[(d * SEASON_GAMES_PER_DAY + s) * 16];
        season->schedule[d][s] = {ReadI32(p), ReadI32(p + 4), -1, -1};
      }
    }
    for (int c = 0; c < season->numTeams; c++) season->teams[c].wins = season->teams[c].losses = 0;
    season->curDay = 0;
    Event_Reset();
    Random_SetSeed(RANDOM_GAME, 2024);
    Random_SetSeed(RANDOM_SOUND, 2025);
  }
  void TearDown() override {
    Season_Free(season);
    delete season;
  }

  // Run r of kWorkerRuns on the first days of the schedule: from the second
  // run on the same season and seed afresh, then the run's workers.
  void StartRun(int r, int days);

  Season* season = nullptr;
  static GameKitFolder folder_;
};

GameKitFolder SeasonSim::folder_;

TEST_F(SeasonSim, FirstDaysArePostedOnceAndAgreeWithTheScoresFile) {
  // The first days holding six games or more.
  int lastDay = 0, games = 0;
  for (; lastDay < SEASON_DAYS; lastDay++) {
    for (const ScheduleGame& g : season->schedule[lastDay]) games += IsGame(g) ? 1 : 0;
    if (games >= 6) break;
  }
  ASSERT_LT(lastDay, SEASON_DAYS);
  StopAt stop{lastDay, 0};
  EXPECT_EQ(Season_QuickSimAll(season, StopAfter, &stop), games);
  EXPECT_EQ(stop.calls, lastDay + 1) << "one call per day";
  EXPECT_EQ(season->curDay, lastDay);

  // Played through the stop day, untouched after it.
  std::vector<int> played(season->numTeams, 0);
  for (int d = 0; d < SEASON_DAYS; d++) {
    for (const ScheduleGame& g : season->schedule[d]) {
      if (!IsGame(g)) continue;
      if (d <= lastDay) {
        EXPECT_NE(g.homeRuns, g.visitorRuns) << "day " << d;
        EXPECT_GE(g.homeRuns, 0);
        EXPECT_GE(g.visitorRuns, 0);
        played[g.home]++;
        played[g.visitors]++;
      } else {
        EXPECT_EQ(g.homeRuns, -1) << "day " << d;
        EXPECT_EQ(g.visitorRuns, -1);
      }
    }
  }
  int wins = 0, losses = 0;
  for (int c = 0; c < season->numTeams; c++) {
    const SeasonTeam& t = season->teams[c];
    EXPECT_EQ(t.wins + t.losses, played[c]) << "club " << c;
    wins += t.wins;
    losses += t.losses;
  }
  EXPECT_EQ(wins, games);
  EXPECT_EQ(losses, games);

  // Asked again on the same day: nothing is left to post.
  StopAt again{lastDay, 0};
  EXPECT_EQ(Season_QuickSimAll(season, StopAfter, &again), 0);

  // The folder's scores give the same standings, and the clubs' season
  // lines hold the same runs.
  TempDir out;
  ASSERT_EQ(Season_WriteSlot(season, out.path().c_str()), 1);
  std::vector<unsigned char> scores = ReadFile(out.path() + "/Scores.vr");
  std::vector<int> w(season->numTeams, 0), l(season->numTeams, 0), runs(season->numTeams, 0);
  size_t at = 0;
  for (int d = 0; d < SEASON_DAYS; d++) {
    for (const ScheduleGame& g : season->schedule[d]) {
      if (!IsGame(g)) continue;
      ASSERT_LE(at + 8, scores.size());
      int hr = ReadI32(&scores[at]), vr = ReadI32(&scores[at + 4]);
      at += 8;
      EXPECT_EQ(hr, g.homeRuns);
      EXPECT_EQ(vr, g.visitorRuns);
      if (hr == vr) continue;
      (hr > vr ? w[g.home] : w[g.visitors])++;
      (hr > vr ? l[g.visitors] : l[g.home])++;
      runs[g.home] += hr;
      runs[g.visitors] += vr;
    }
  }
  EXPECT_EQ(at, scores.size());
  for (int c = 0; c < season->numTeams; c++) {
    SCOPED_TRACE("club " + std::to_string(c));
    EXPECT_EQ(w[c], season->teams[c].wins);
    EXPECT_EQ(l[c], season->teams[c].losses);
    BattingTotals t{};
    StatsDB_SumBatting(&t, c, STATS_CLUBS, STATS_SPLIT_ANY, season->iYear, 0);
    EXPECT_EQ(static_cast<int>(t.v[BAT_R] + 0.5f), runs[c]);
  }
}

TEST_F(SeasonSim, AFinalIsPlayedToItsChampion) {
  // The regular season is over; the bracket stands at the final.
  for (auto& day : season->schedule)
    for (ScheduleGame& g : day)
      if (IsGame(g)) g.homeRuns = 1, g.visitorRuns = 0;
  for (int i = 0; i < SEASON_SERIES; i++) {
    PlayoffSeries& s = season->series[i];
    for (ScheduleGame& g : s.games) g = {-1, -1, -1, -1};
    s.status = 0;
    s.homeAwayPattern = i < 4 ? 0 : 2;
    s.winnerIdx = i;
  }
  season->series[0].games[0] = {0, 1, 5, 1};
  PlayoffSeries& final = season->series[6];
  final.status = 1;
  final.winnerIdx = -1;
  final.startDay = 180;
  final.feeder[0] = 4;
  final.feeder[1] = 5;
  final.homeAwayPattern = 1;  // five games: three wins decide it
  Season_SetupSeries(season, 6, 4, 5);
  season->curDay = SEASON_DAYS - 1;
  BattingTotals before{};
  StatsDB_SumBatting(&before, 4, STATS_CLUBS, STATS_SPLIT_ANY, STATS_YEAR_PLAYOFFS, 0);
  int posted = Season_QuickSimAll(season, nullptr, nullptr);
  EXPECT_GE(posted, 3);
  EXPECT_LE(posted, 5);
  EXPECT_EQ(final.status, 0);
  ASSERT_TRUE(final.winnerIdx == 4 || final.winnerIdx == 5);
  int winnerWins = 0, games = 0;
  for (const ScheduleGame& g : final.games) {
    if (!IsGame(g) || g.homeRuns == g.visitorRuns) continue;
    games++;
    int winner = g.homeRuns > g.visitorRuns ? g.home : g.visitors;
    if (winner == final.winnerIdx) winnerWins++;
  }
  EXPECT_EQ(games, posted);
  EXPECT_EQ(winnerWins, 3);
  // Playoff games leave the standings alone and count in the playoff year.
  EXPECT_EQ(season->teams[4].wins + season->teams[4].losses, 0);
  BattingTotals t{};
  StatsDB_SumBatting(&t, 4, STATS_CLUBS, STATS_SPLIT_ANY, STATS_YEAR_PLAYOFFS, 0);
  EXPECT_GE(t.v[BAT_AB], before.v[BAT_AB] + 27.0f * games / 2) << "the final's at-bats";
  EXPECT_EQ(g_PlayoffProgress.playoffsRunning, 0) << "the screens' words are put back";
}

}  // namespace

namespace {

// The first days of the short schedule as the whole regular season, the
// bracket waiting for the clubs the standings will seed.
void KeepFirstDays(Season* season, int days) {
  for (int d = days; d < SEASON_DAYS; d++)
    for (ScheduleGame& g : season->schedule[d]) g = {-1, -1, -1, -1};
  for (PlayoffSeries& s : season->series) {
    s.status = 2;
    s.winnerIdx = -1;
    for (ScheduleGame& g : s.games) g = {-1, -1, 0, 0};
  }
}

const char* const kSeasonFiles[] = {"SeasonFile.vr", "Players.vr", "Stats.vr", "Scores.vr", "Playoffs.vr",
                                    "Retired.vr", "BoxScores.txt"};

// The ways a season is played: in this process, on four workers, on four
// workers one of which is killed before the first game, and on four workers
// of the pool server (started before the season is read) with one killed.
struct WorkerRun {
  const char* name;
  int workers;
  int killOne;
  int server;
};
const WorkerRun kWorkerRuns[] = {{"in this process", 1, 0, 0},
                                 {"four workers", 4, 0, 0},
                                 {"a worker killed", 4, 1, 0},
                                 {"a worker of the server killed", 4, 1, 1}};
const int kWorkerRunCount = static_cast<int>(sizeof kWorkerRuns / sizeof kWorkerRuns[0]);

void StartWorkers(const WorkerRun& run) {
  ASSERT_EQ(SimPool_Start(run.workers), run.workers > 1 ? run.workers : 0);
  if (run.killOne) {
    ASSERT_EQ(Process_Kill(SimPool_WorkerPid(1)), 1);
  }
}

void ExpectSameSeasonFiles(const TempDir& a, const TempDir& b) {
  for (const char* name : kSeasonFiles)
    EXPECT_TRUE(ReadFile(a.path() + "/" + name) == ReadFile(b.path() + "/" + name)) << name << " differs";
}

}  // namespace

void SeasonSim::StartRun(int r, int days) {
  if (r > 0) {
    TearDown();
    // The server holds no season: its workers take everything from their pipes.
    if (kWorkerRuns[r].server) {
      ASSERT_EQ(SimPool_StartServer(), 1);
    }
    SetUp();
  }
  KeepFirstDays(season, days);
  StartWorkers(kWorkerRuns[r]);
}

// The same seed gives the same season, file for file, played in this
// process or on four workers; a worker that dies has its game played again
// here, to the same season.
TEST_F(SeasonSim, TheSameSeedGivesTheSameSeasonWhateverTheWorkers) {
  const int days = 2;
  TempDir out[kWorkerRunCount];
  for (int r = 0; r < kWorkerRunCount; r++) {
    const WorkerRun& run = kWorkerRuns[r];
    SCOPED_TRACE(run.name);
    ASSERT_NO_FATAL_FAILURE(StartRun(r, days));
    testing::internal::CaptureStderr();
    int posted = Season_QuickSimAll(season, nullptr, nullptr);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(SimPool_Workers(), run.workers > 1 ? run.workers - run.killOne : 0);
    SimPool_StopServer();
    EXPECT_GT(posted, 15 * days) << "the regular season and the playoffs";
    EXPECT_GE(season->series[SEASON_SERIES - 1].winnerIdx, 0) << "a champion";
    if (run.killOne) {
      EXPECT_NE(said.find("QuickSIM: worker process"), std::string::npos) << said;
      EXPECT_NE(said.find("Killed"), std::string::npos) << said;
      EXPECT_NE(said.find("played again here"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said.find("QuickSIM"), std::string::npos) << said;
    }
    ASSERT_EQ(Season_WriteSlot(season, out[r].path().c_str()), 1);
    if (r == 0) continue;
    ExpectSameSeasonFiles(out[0], out[r]);
    EXPECT_FALSE(ReadFile(out[r].path() + "/Stats.vr").empty());
  }
}


// The parent of a process, from the system's process table; -1 unknown.
int ParentOf(int pid) {
  FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (f == nullptr) return -1;
  int parent = -1;
  char state = 0;
  // "pid (name) state ppid ...": the name may hold spaces and brackets.
  char line[512] = "";
  if (std::fgets(line, sizeof line, f) != nullptr) {
    const char* close = std::strrchr(line, ')');
    if (close == nullptr || std::sscanf(close + 1, " %c %d", &state, &parent) != 2) parent = -1;
  }
  std::fclose(f);
  return parent;
}

// The windowed program's case: the pool server is forked while the program
// runs one thread, then the window opens (SDL's offscreen driver) and other
// threads start (here threads that allocate without pause, as drivers do)
// and only then are the workers asked for.
// They are the server's children, not copies of this many-threaded
// process, and they play the season this process plays by itself.
TEST_F(SeasonSim, WorkersOfThePoolServerStartSafelyWhileThreadsRun) {
  const int days = 2;
  TempDir out[2];
  KeepFirstDays(season, days);
  ASSERT_GT(Season_QuickSimAll(season, nullptr, nullptr), 0);
  ASSERT_EQ(Season_WriteSlot(season, out[0].path().c_str()), 1);

  TearDown();
  ASSERT_EQ(SimPool_StartServer(), 1);
  SetUp();
  KeepFirstDays(season, days);
  ScopedEnv env;
  env.Set("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(Window_Open("QuickSIM", PICTURE_WIDTH, PICTURE_HEIGHT), VIDEO_OK) << Video_ErrorText();
  std::atomic<int> stop{0};
  std::atomic<long> sink{0};
  std::vector<std::thread> busy;
  for (int i = 0; i < 3; i++)
    busy.emplace_back([&stop, &sink, i] {
      for (size_t n = 1000 + i; stop.load() == 0; n = 1000 + (n * 7919) % 100000) {
        std::string block(n, 'x');
        sink += block[n / 2];
      }
    });
  int started = SimPool_Start(4);
  std::vector<int> parents;
  for (int w = 0; w < started; w++) parents.push_back(ParentOf(SimPool_WorkerPid(w)));
  testing::internal::CaptureStderr();
  int posted = Season_QuickSimAll(season, nullptr, nullptr);
  std::string said = testing::internal::GetCapturedStderr();
  stop.store(1);
  for (std::thread& t : busy) t.join();
  Window_Close();
  EXPECT_EQ(SimPool_Workers(), 4);
  int server = SimPool_ServerPid();
  SimPool_StopServer();
  EXPECT_EQ(SimPool_ServerPid(), -1);
  EXPECT_EQ(ParentOf(server), -1) << "the server was waited for";

  ASSERT_EQ(started, 4);
  for (int parent : parents) EXPECT_EQ(parent, server);
  EXPECT_EQ(said.find("QuickSIM"), std::string::npos) << said;
  EXPECT_GT(posted, 15 * days);
  ASSERT_EQ(Season_WriteSlot(season, out[1].path().c_str()), 1);
  ExpectSameSeasonFiles(out[0], out[1]);
}

// A run stopped after a day, with the next day's games already set up on
// the workers, leaves the season as a run in this process leaves it: the
// games set up and not posted give their starters back.
TEST_F(SeasonSim, AStoppedRunLeavesTheSameSeasonWhateverTheWorkers) {
  TempDir out[2];
  const int workers[2] = {1, 4};
  std::vector<int> rotations[2];
  for (int r = 0; r < 2; r++) {
    SCOPED_TRACE(workers[r]);
    if (r > 0) {
      TearDown();
      SetUp();
    }
    KeepFirstDays(season, 4);
    std::vector<int> before;
    for (int c = 0; c < season->numTeams; c++) before.push_back(season->teams[c].rotationIndex);
    SimPool_Start(workers[r]);
    StopAt stop{1, 0};
    int posted = Season_QuickSimAll(season, StopAfter, &stop);
    SimPool_Stop();
    EXPECT_EQ(stop.calls, 2);
    EXPECT_EQ(season->curDay, 1);
    int games = 0;
    std::vector<int> played(season->numTeams, 0);
    for (int d = 0; d < 2; d++)
      for (const ScheduleGame& g : season->schedule[d])
        if (IsGame(g)) games++, played[g.home]++, played[g.visitors]++;
    EXPECT_EQ(posted, games);
    for (int c = 0; c < season->numTeams; c++) {
      // Each game moves a rotation on by two: the set-up and the post-game.
      EXPECT_EQ(season->teams[c].rotationIndex, ((before[c] % 5) + 2 * played[c]) % 5) << "club " << c;
      rotations[r].push_back(season->teams[c].rotationIndex);
    }
    ASSERT_EQ(Season_WriteSlot(season, out[r].path().c_str()), 1);
  }
  EXPECT_EQ(rotations[0], rotations[1]);
  ExpectSameSeasonFiles(out[0], out[1]);
}

// The end of the season: the clubs get their rookies and the next year
// starts on its first day.
TEST_F(SeasonSim, TheSeasonEndsWithRookiesAndANewYear) {
  int year = season->iYear;
  int players = season->playerCount;
  season->curDay = 40;
  EXPECT_EQ(Season_EndFlow(season), 0);
  EXPECT_EQ(season->iYear, year + 1);
  EXPECT_EQ(season->curDay, 0);
  EXPECT_EQ(season->curGame, 0);
  EXPECT_GT(season->playerCount, players);
  EXPECT_LE(season->playerCount - players, 25 * season->numTeams);
}

// An injury leaves a hole in a club's line-ups or rotation; before the
// club's next QuickSIM game it is reorganised, so that nobody bats in an
// empty slot and every game has its starters.
TEST_F(SeasonSim, AClubWithAHoleInItsLineupsOrRotationIsReorganised) {
  EXPECT_EQ(Season_CheckLineups(season, 0, 1), 0) << "the roster set's clubs are sound";
  SeasonTeam& club = season->teams[0];
  club.lineups[1][3].id = -1;
  EXPECT_EQ(Season_CheckLineups(season, 0, 1), 1);
  EXPECT_NE(club.lineups[1][3].id, -1);
  EXPECT_EQ(Season_CheckLineups(season, 0, 1), 0) << "sound again";

  int starter = club.rotation[2];
  ASSERT_NE(starter, -1);
  PlayerRecord* p = Season_FindPlayer(season, starter);
  ASSERT_NE(p, nullptr);
  p->injuryDays = 12;
  EXPECT_EQ(Season_CheckLineups(season, 1, 0), 1);
  for (int32_t id : club.rotation) EXPECT_NE(id, starter) << "the injured starter has left the rotation";
  EXPECT_EQ(Season_CheckLineups(season, 0, 1), 0);

  // Bad clubs are left alone.
  EXPECT_EQ(Season_CheckLineups(season, -1, season->numTeams), 0);
  EXPECT_EQ(Season_CheckLineups(nullptr, 0, 1), 0);
}

// A game the step limit stops is no result: it is counted and described,
// its slot stays unplayed, the standings and the season's lines do not move
// and no game line is left behind.
TEST_F(SeasonSim, AGameStoppedByTheStepLimitIsCountedAndNotPosted) {
  ScheduleGame* slot = nullptr;
  for (int d = 0; d < SEASON_DAYS && slot == nullptr; d++) {
    for (ScheduleGame& g : season->schedule[d]) {
      if (IsGame(g)) {
        slot = &g;
        break;
      }
    }
  }
  ASSERT_NE(slot, nullptr);
  const ScheduleGame before = *slot;
  Sim_ClearStoppedGames();
  Sim_SetStepLimit(3000);  // a few innings at most
  int posted = Season_QuickSimGame(season, slot, 0);
  Sim_SetStepLimit(0);
  EXPECT_EQ(posted, 0);
  ASSERT_EQ(Sim_StoppedGames(), 1);
  EXPECT_NE(std::string(Sim_StoppedGameWhere(0)).find("inning"), std::string::npos) << Sim_StoppedGameWhere(0);
  EXPECT_EQ(slot->homeRuns, before.homeRuns);
  EXPECT_EQ(slot->visitorRuns, before.visitorRuns);
  for (int c = 0; c < season->numTeams; c++) {
    EXPECT_EQ(season->teams[c].wins, 0);
    EXPECT_EQ(season->teams[c].losses, 0);
  }
  for (const TeamGame& team : g_Game->teams) {
    for (const PlayerRecord& p : team.roster) {
      if (p.playerId < 0) continue;
      BattingTotals game{}, year{};
      StatsDB_SumBatting(&game, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
      StatsDB_SumBatting(&year, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, season->iYear, 0);
      EXPECT_EQ(game.v[BAT_AB] + game.v[BAT_BB], 0.0f) << "player " << p.playerId;
      EXPECT_EQ(year.v[BAT_AB] + year.v[BAT_BB], 0.0f) << "player " << p.playerId;
    }
  }
  Sim_ClearStoppedGames();
}

// A game the step limit stops, on a worker or here, is no result wherever
// it was played: counted with where it stood, reported, not posted, its
// lines dropped, and the season goes on without it; the stopped games and
// the season they leave are the same whatever the workers.
TEST_F(SeasonSim, GamesStoppedByTheStepLimitAreTheSameWhateverTheWorkers) {
  TempDir out[3];
  int stopped[3] = {0, 0, 0};
  std::vector<std::string> where[3];
  for (int r = 0; r < 3; r++) {
    const WorkerRun& run = kWorkerRuns[r];
    SCOPED_TRACE(run.name);
    ASSERT_NO_FATAL_FAILURE(StartRun(r, 1));
    int games = 0;
    for (const ScheduleGame& g : season->schedule[0]) games += IsGame(g) ? 1 : 0;
    ASSERT_GT(games, 0);
    Sim_ClearStoppedGames();
    // Set after the workers were forked: they play to it all the same.
    Sim_SetStepLimit(3000);
    testing::internal::CaptureStderr();
    int posted = Season_QuickSimAll(season, nullptr, nullptr);
    std::string said = testing::internal::GetCapturedStderr();
    Sim_SetStepLimit(0);
    SimPool_Stop();
    EXPECT_EQ(posted, 0);
    stopped[r] = Sim_StoppedGames();
    EXPECT_GE(stopped[r], games) << "the day's games, then the playoff games tried";
    for (int i = 0; i < stopped[r] && i < SIM_STOPPED_KEPT; i++) {
      where[r].push_back(Sim_StoppedGameWhere(i));
      EXPECT_NE(where[r].back().find("inning"), std::string::npos) << where[r].back();
    }
    EXPECT_NE(said.find("was stopped by the step limit; it is not posted"), std::string::npos) << said;
    for (const ScheduleGame& g : season->schedule[0]) {
      if (!IsGame(g)) continue;
      EXPECT_EQ(g.homeRuns, g.visitorRuns) << "the slot stays unplayed";
    }
    for (int c = 0; c < season->numTeams; c++) {
      EXPECT_EQ(season->teams[c].wins + season->teams[c].losses, 0) << "club " << c;
    }
    for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
      BattingTotals game{};
      StatsDB_SumBatting(&game, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
      EXPECT_EQ(game.v[BAT_AB] + game.v[BAT_BB], 0.0f) << "player " << p->playerId;
    }
    ASSERT_EQ(Season_WriteSlot(season, out[r].path().c_str()), 1);
    Sim_ClearStoppedGames();
    if (r == 0) continue;
    EXPECT_EQ(stopped[r], stopped[0]);
    EXPECT_EQ(where[r], where[0]);
    ExpectSameSeasonFiles(out[0], out[r]);
  }
}
