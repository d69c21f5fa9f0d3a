#include "core/game_start.h"

#include "core/game_clock.h"
#include "core/game_reset.h"

#include <cmath>
#include <cstring>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "league/game_stats.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/lineup_flow.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "league/game_rules.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "hud/api/pause.h"
#include "league/game_log.h"
#include "net/api/net.h"

GameConditions g_Conditions;

namespace {

const char* const kPositionAbbrev[] = {"", "p", "c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh"};
const int kPositionCodes = 10;

const float kPreGameCountdown = 2.0f;

// A received tuning value beyond this is no game setting.
const float kTuningLimit = 10000.0f;

// The roster index of a player copy of team, or -1 when the reference does
// not designate one of its 25 copies.
int RosterIndex(const TeamGame& team, const PlayerRecord* player) {
  for (int r = 0; r < TEAM_ROSTER; ++r) {
    if (player == &team.roster[r]) return r;
  }
  return -1;
}

// trunc(U x scale) on random stream 0.
int DrawTrunc(double scale) { return static_cast<int>(Random_Uniform(RANDOM_GAME) * scale); }

void DrawUmpireCrew(int mode) {
  for (int u = 0; u < GAME_UMPIRES; ++u) {
    int k;
    bool taken;
    do {
      k = DrawTrunc(29.99999);
      taken = false;
      for (int v = 0; v < u; ++v) taken = taken || g_Conditions.umpireCrew[v] == k;
    } while (taken);
    g_Conditions.umpireCrew[u] = k;
    if (mode == 0) Umpire_SetLook(u, 1 - DrawTrunc(-2.99999));
  }
}

void FillPositionNotes(GameState* game) {
  for (int side = 0; side < 2; ++side) {
    TeamGame& team = game->teams[side];
    std::memset(g_Conditions.batterLeftOnBase[side], 0, sizeof g_Conditions.batterLeftOnBase[side]);
    std::memset(g_Conditions.positionNotes[side], 0, sizeof g_Conditions.positionNotes[side]);
    for (int slot = 0; slot < 9; ++slot) {
      int r = RosterIndex(team, team.lineup[slot].player);
      if (r < 0) continue;
      Game_AppendPositionNote(g_Conditions.positionNotes[side][r], Game_PositionAbbrev(team.lineup[slot].position));
    }
    // With the designated hitter the pitcher bats nowhere but still played.
    if (game->dhRule == 1) {
      int r = RosterIndex(team, team.currentPitcher);
      if (r >= 0) Game_AppendPositionNote(g_Conditions.positionNotes[side][r], Game_PositionAbbrev(POS_P));
    }
  }
}

void ResetTeamScore(TeamGame& team) {
  team.lineRuns = 0;
  team.lineHits = 0;
  team.lineErrors = 0;
  team.leftOnBase = 0;
  std::memset(team.runsByInning, 0, sizeof team.runsByInning);
  for (PlayerRecord& p : team.roster) {
    p.battingOrderKey = 0.0f;
    p.substitutionOrder = 0;
  }
  // A substitute later takes the key of the player he replaces plus 0.01.
  for (int slot = 0; slot < 9; ++slot) {
    int r = RosterIndex(team, team.lineup[slot].player);
    if (r >= 0) team.roster[r].battingOrderKey = static_cast<float>(slot + 1);
  }
  team.substitutionCount = 0;
}

// The keyboard, when it is one of the devices in use, gets the play keys.
void SetPlayKeyMap() {
  for (const InputDevice& d : g_InputDevices) {
    if (d.inUse != 0 && d.kind == INPUT_KIND_KEYBOARD) {
      Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
      return;
    }
  }
}

}  // namespace

const char* Game_PositionAbbrev(int position) {
  if (position < 0 || position > kPositionCodes) return kPositionAbbrev[0];
  return kPositionAbbrev[position];
}

void Game_AppendPositionNote(char* note, const char* abbrev) {
  if (note == nullptr || abbrev == nullptr) return;
  size_t len = strnlen(note, GAME_NOTE_CHARS);
  if (len >= GAME_NOTE_CHARS) return;  // not a terminated note
  size_t add = std::strlen(abbrev);
  if (len + 1 + add > GAME_NOTE_CHARS - 1) return;
  note[len] = len == 0 ? ' ' : '-';
  std::memcpy(note + len + 1, abbrev, add + 1);
}

void Game_ResetScore() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  GameStats_ResetGameWords();
  g->battingSide = Game_IsDerby(g) ? 0 : 1;
  g->inning = 1;
  g->outs = 0;
  g->balls = 0;
  g->strikes = 0;
  g->runs[0] = 0;
  g->runs[1] = 0;
  // Nobody is on base before the first batter: the events logged before
  // him must not show how the record's last game ended.
  g->runnersOn = 0;
  g->runnerOn1 = g->runnerOn2 = g->runnerOn3 = nullptr;
  ResetTeamScore(g->teams[0]);
  ResetTeamScore(g->teams[1]);
  Flow_SetTeamPointers();
  for (TeamGame& t : g->teams) t.startingPitcher = t.currentPitcher;
  GameStats_ResetGameWords();
}

void Game_DrawConditions(int mode, GameState* game) {
  DrawUmpireCrew(mode);
  g_Conditions.minutesPerPlateAppearance =
      static_cast<float>(2.16 * (1.0 + Random_Uniform(RANDOM_GAME) * 0.133 - 0.0665));
  g_Conditions.temperature = 68 - DrawTrunc(-18.99999);
  g_Conditions.skyKind = DrawTrunc(3.99999);
  if (game != nullptr) FillPositionNotes(game);
}

void Game_ClearConditions() { g_Conditions = GameConditions{}; }

void Flow_ResetGlobals() {
  // Nothing of the last game's play may carry into this one; only how the
  // game is run (with or without a window, with or without its files) stays.
  FlowGlobals fresh{};
  fresh.headless = g_Flow.headless;
  fresh.paceWaitsCut = g_Flow.paceWaitsCut;
  fresh.noGameFiles = g_Flow.noGameFiles;
  g_Flow = fresh;
  g_Flow.preGameFieldersSent = 0;
  g_Flow.newHalfInning = 1;
  g_Flow.lineupChanged = 0;
  g_Flow.skipBatting = 0;
  g_Flow.skipFielding = 0;
  g_Flow.walkOffRun = 0;
  g_Flow.homeRunCall = 0;
  g_Flow.milestoneKind = -1;
  g_Flow.lastBatterId = -1;
  g_Flow.lineScoreHideDelay = 0.0f;
  Notice_Reset();
}

void Game_Start() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  Game_ResetScore();
  // A network game may have brought both records in its settings exchange.
  if (!(g->networkGame == 1 && NetSync_SettingsExchanged() == 1)) {
    Tuning_ReadFile(&g_Tuning[0], g->teams[0].controlSettings[CTRL_DIFFICULTY]);
    Tuning_ReadFile(&g_Tuning[1], g->teams[1].controlSettings[CTRL_DIFFICULTY]);
  }
  Game_DrawConditions(0, g);
  Game_ApplyDHRule();
  if (g->simulatedGame == 1) return;

  bool noHuman = g->teams[0].humanControl == 0 && g->teams[1].humanControl == 0;
  g->precomputeAtBats = g->onePitchMode == 1 || noHuman ? 1 : 0;
  SetPlayKeyMap();
  PauseMenu_CreateArt();
  Menu_CreateManageArt();
  HUD_CreateAll();
  Actor_InitFromLineups(g->gameType);
  // The on-field modules stamp their records with the game time: the new
  // game's clock must already run from zero before they are reset, or the
  // last game's times would steer this one.
  GameReset_NewGame();

  // The first commit enters Special and runs its PreGame entry action; a
  // network game gets there through Synch once both machines are ready.
  if (g->networkGame == 1) {
    g->nextPlayState = PS_SYNCH;
    g->stateAfterSynch = PS_SPECIAL;
  } else {
    g->nextPlayState = PS_SPECIAL;
  }
  g->playState = PS_NONE;
  g->specialKind = SK_PRE_GAME;
  g->nextSpecialKind = SK_PRE_GAME;
  g->countdown = kPreGameCountdown;
  PB_RollZoneJitter();
  if (Game_IsDerby(g)) Derby_Reset();
}

int Tuning_IsPlausible(const TuningRecord* record) {
  if (record == nullptr) return 0;
  for (int field = 0; field < TUNING_FIELD_COUNT; ++field) {
    if (Tuning_IsIntField(field)) {
      int32_t v = Tuning_GetInt(record, field);
      if (v != 0 && v != 1) return 0;
    } else {
      float v = Tuning_GetFloat(record, field);
      if (!std::isfinite(v) || std::fabs(v) > kTuningLimit) return 0;
    }
  }
  return 1;
}

void Flow_MilestoneNotice(int kind, PlayerRecord* player) {
  g_Flow.milestoneKind = kind;
  g_Flow.milestonePlayer = player;
}
