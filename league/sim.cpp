#include "league/sim.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/park_table.h"
#include "core/tuning.h"
#include "core/timer.h"
#include "league/game_rules.h"
#include "league/season.h"
#include "league/team_game.h"
#include "league/game_log.h"
#include "platform/clock.h"
#include "platform/debug.h"

namespace {

int Innings(const GameState* g) { return g->inning; }

SimStepWatcher s_StepWatcher = nullptr;
void* s_StepWatcherContext = nullptr;
SimStepWatcher s_StartWatcher = nullptr;
void* s_StartWatcherContext = nullptr;
SimGameWatcher s_Watcher = nullptr;
void* s_WatcherContext = nullptr;

int s_StepLimit = SIM_MAX_STEPS;
int s_PaceWaitsCut = 1;
int s_StoppedCount = 0;
char s_StoppedWhere[SIM_STOPPED_KEPT][sizeof(SimGameReport{}.where)];

void Sim_DescribeStop(const GameState* g, SimGameReport* r) {
  std::snprintf(r->where, sizeof(r->where),
                "stopped after %d steps: inning %d.%d, %d outs, count %d-%d, visitors %d home %d, play state %d/%d, "
                "ball phase %d",
                r->steps, g->inning, g->battingSide, g->outs, g->balls, g->strikes, g->runs[1], g->runs[0],
                g->playState, g->specialKind, g_Ball.phase);
}

// The park of the season's club (team index): the one of its club's index,
// -1 when that club has none.
int HomeParkOf(const Season* season, int team) {
  int club = season->teams[team].clubIndex;
  return club >= 0 && club < PARK_HOME_PARKS ? club : -1;
}

}  // namespace

void Sim_ExhibitionPairing(long seed, int n, int teams, int* home, int* visitors) {
  *home = *visitors = 0;
  if (teams < 2) return;
  // A mix of the seed and the game number (splitmix64's finaliser).
  uint64_t z = (uint64_t)seed * 0x9E3779B97F4A7C15ull + (uint64_t)(n + 1) * 0xD1B54A32D192ED03ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  *home = (int)(z % (uint64_t)teams);
  int other = (int)((z / (uint64_t)teams) % (uint64_t)(teams - 1));
  *visitors = other >= *home ? other + 1 : other;
}

void Sim_SetStepLimit(int steps) { s_StepLimit = steps > 0 ? steps : SIM_MAX_STEPS; }

int Sim_StepLimit() { return s_StepLimit; }

void Sim_SetPaceWaitsCut(int on) { s_PaceWaitsCut = on != 0 ? 1 : 0; }

int Sim_PaceWaitsCut() { return s_PaceWaitsCut; }

int Sim_SetupExhibition(Season* season, int home, int visitors) {
  GameState* g = g_Game;
  if (g == nullptr || season == nullptr || home < 0 || visitors < 0 || home >= season->numTeams ||
      visitors >= season->numTeams)
    return 0;
  // The caller that picks the clubs names them; the line-ups are built for
  // the park's rule, so the rule comes first.
  g->teams[0].teamIndex = season->teams[home].clubIndex;
  g->teams[1].teamIndex = season->teams[visitors].clubIndex;
  // The home club plays at its own park, as in its season; a club without
  // one leaves the park the record holds.
  if (HomeParkOf(season, home) >= 0) g->park.stadiumIndex = HomeParkOf(season, home);
  // Nobody sets the game up on a screen here: the roster set's own game
  // options (innings, errors, injuries, wind, pace...) stand for the
  // player's choice.
  TeamGame_CopyGameOptions(g, &season->options);
  Game_ApplyDHRule();
  int teams[2] = {home, visitors};
  // What the set-up screens would choose: both sides run by the computer,
  // nobody warming up yet, each club's own control settings.
  for (int side = 0; side < 2; ++side) {
    TeamGame& t = g->teams[side];
    t.humanControl = 0;
    t.remoteSide = 0;
    t.manageOnly = 0;
    t.padIndex = side;
    t.inputDevice = -1;
    t.warmUpSlots[0] = nullptr;
    t.warmUpSlots[1] = nullptr;
    std::memcpy(t.controlSettings, season->teams[teams[side]].controlSettings, sizeof(t.controlSettings));
  }
  if (!Season_SetupGame(g, season, teams, GAME_KIND_EXHIBITION)) return 0;
  g->teams[0].teamIndex = season->teams[home].clubIndex;
  g->teams[1].teamIndex = season->teams[visitors].clubIndex;
  return 1;
}

int Sim_CheckGameFiles() {
  LoadError_Clear();
  if (!Actor_CheckGameFiles()) return 0;
  // Every section of "tune.txt" is checked, whatever the clubs' levels.
  TuningRecord scratch;
  for (int level = TUNING_ROOKIE; level <= TUNING_MVP; ++level) Tuning_ReadFile(&scratch, level);
  return LoadError_IsSet() ? 0 : 1;
}

int Sim_RunGame(int writeFiles, SimGameReport* report) {
  SimGameReport local{};
  SimGameReport* r = report != nullptr ? report : &local;
  *r = SimGameReport{};
  GameState* g = g_Game;
  if (g == nullptr) return 0;

  Clock_UseManual(1000);
  Timer_InitAll();
  Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
  g_Flow.headless = 1;
  Flow_SetPaceWaitsCut(s_PaceWaitsCut);
  g_Flow.noGameFiles = writeFiles ? 0 : 1;
  // The game-launch sequence: the park first (its surfaces, walls, wind and
  // factors), then the game.
  Ballpark_Setup(g);
  Game_Start();
  if (s_StartWatcher != nullptr) s_StartWatcher(g, -1, s_StartWatcherContext);

  int mode = LOGIC_NEW_GAME;
  int result = FLOW_CONTINUE;
  for (r->steps = 0; r->steps < s_StepLimit; r->steps++) {
    Clock_AdvanceMs(SIM_STEP_MS);
    Timer_UpdateAll();
    result = Flow_GameTick(mode);
    if (s_StepWatcher != nullptr) s_StepWatcher(g, r->steps, s_StepWatcherContext);
    if (g->stateChanged == 1)
      Debug_Print("sim %d: state %d/%d inning %d.%d outs %d count %d-%d runs %d-%d ball %d pitch %d\n", r->steps,
                  g->playState, g->specialKind, g->inning, g->battingSide, g->outs, g->balls, g->strikes,
                  g->runs[1], g->runs[0], g_Ball.phase, g_Flow.pitchResult);
    if (result == FLOW_GAME_OVER || result == FLOW_QUIT) break;
    // A computer side never opens a screen, a replay is never asked for:
    // should either happen, the game simply goes on.
    mode = result == FLOW_SUBSTITUTION ? LOGIC_AFTER_SCREEN : LOGIC_NORMAL;
    if (result == FLOW_SUBSTITUTION) g_Flow.leaveForScreen = 0;
  }
  r->ended = result == FLOW_GAME_OVER ? 1 : 0;
  r->innings = Innings(g);
  r->runs[0] = g->runs[0];
  r->runs[1] = g->runs[1];
  if (!r->ended) {
    Sim_DescribeStop(g, r);
    Debug_Print("Sim_RunGame: stopped after %d steps in inning %d\n", r->steps, r->innings);
    Debug_Print("  state %d/%d outs %d count %d-%d ball phase %d holder %d at (%.1f, %.1f, %.1f) carrier %d\n",
                g->playState, g->specialKind, g->outs, g->balls, g->strikes, g_Ball.phase, g_Ball.holder,
                g_Ball.position.x, g_Ball.position.y, g_Ball.position.z, Fielder_GetBallCarrier());
    Debug_Print("  fielder state %d, play result %d\n", Fielder_GetState(), Fielder_GetPlayResult());
    for (int f = 0; f < 9; ++f) {
      const Vec3* p = Actor_GetPos(f);
      FielderAssignment a = Fielder_GetAssignment(f);
      Debug_Print("  fielder %d: at (%.1f, %.1f) task %d next %d, assigned kind %d to (%.1f, %.1f)\n", f,
                  p ? p->x : 0.0f, p ? p->z : 0.0f, Actor_GetTask(f), Actor_GetNextTask(f), a.kind, a.x, a.z);
    }
    for (int slot = 0; slot < RUNNER_SLOTS; ++slot) {
      const RunnerRecord& rr = g_Runners[slot];
      const Vec3* p = Actor_GetPos(slot + ACTOR_BATTER);
      Debug_Print("  runner %d: active %d base %d dest %d next %d task %d at (%.1f, %.1f) actor task %d\n", slot,
                  rr.active, rr.base, rr.destBase, rr.nextBase, rr.task, p ? p->x : 0.0f, p ? p->z : 0.0f,
                  Actor_GetTask(slot + ACTOR_BATTER));
    }
  }
  Debug_Print("Sim_RunGame: %d steps, %d innings\n", r->steps, r->innings);

  g_Flow.headless = 0;
  Flow_SetPaceWaitsCut(0);
  g_Flow.noGameFiles = 0;
  return r->ended;
}

void Sim_EndGame(int writeFiles) {
  if (writeFiles)
    GameLog_WriteSummary();
  else
    GameLog_Discard();
  Timer_ClearAll();
  Clock_UseReal();
}

int Sim_PlayGame(GameState* game) {
  if (game == nullptr) return 0;
  GameState* previous = g_Game;
  g_Game = game;
  SimGameReport report{};
  Sim_RunGame(0, &report);
  Sim_TakeGameEnd(game, &report);
  Sim_EndGame(0);
  g_Game = previous;
  return report.ended;
}

void Sim_TakeGameEnd(GameState* game, const SimGameReport* report) {
  if (game == nullptr || report == nullptr) return;
  if (!report->ended) {
    if (s_StoppedCount < SIM_STOPPED_KEPT)
      std::snprintf(s_StoppedWhere[s_StoppedCount], sizeof(s_StoppedWhere[0]), "%s", report->where);
    s_StoppedCount++;
  } else if (s_Watcher != nullptr) {
    s_Watcher(game, s_WatcherContext);
  }
}

int Sim_StoppedGames() { return s_StoppedCount; }

const char* Sim_StoppedGameWhere(int i) { return i >= 0 && i < s_StoppedCount && i < SIM_STOPPED_KEPT ? s_StoppedWhere[i] : ""; }

void Sim_ClearStoppedGames() { s_StoppedCount = 0; }

void Sim_SetStepWatcher(SimStepWatcher watcher, void* ctx) {
  s_StepWatcher = watcher;
  s_StepWatcherContext = watcher != nullptr ? ctx : nullptr;
}

void Sim_SetStartWatcher(SimStepWatcher watcher, void* ctx) {
  s_StartWatcher = watcher;
  s_StartWatcherContext = watcher != nullptr ? ctx : nullptr;
}

void Sim_SetGameWatcher(SimGameWatcher watcher, void* ctx) {
  s_Watcher = watcher;
  s_WatcherContext = watcher != nullptr ? ctx : nullptr;
}
