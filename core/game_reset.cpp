#include "core/game_reset.h"

#include "ai/defense.h"
#include "ai/fielder.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/derby.h"
#include "core/game_clock.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/lineup_flow.h"
#include "core/markers.h"
#include "core/pitch_bat.h"
#include "core/tuning.h"
#include "core/play_events.h"
#include "core/umpire.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats.h"

namespace {

void ResetOnFieldModules(GameState* game) {
  AtBat_Reset();
  Actor_ResetTaskMachine();
  Batter_ResetForGame();
  Runner_ResetAll();
  Defense_ResetAlignment();
  Defense_ClearFlag();
  PB_ResetForGame();
  Umpire_ResetAll();
  Camera_ResetGame();
  Camera_SetDefaults();
  Ball_Init();
  HUD_ClearMarkers();
  Replay_ResetForGame();
  Fielder_ResetForGame();
  Fielder_ResetForPitch(game);
  Announcer_ResetForPitch();
  History_Init();
  GameLog_Init(game);
}

}  // namespace

void GameReset_NewGame() {
  // A game starts in the normal alignment, whatever the last one ended in:
  // the fielders take their spots from it, and the aim of the batted balls
  // from the outfielders' return spots it gives.
  Defense_ResetAlignmentWord();
  Manager_ResetForGame();
  Flow_ResetGlobals();
  GameClock_ResetForGame();
  ResetOnFieldModules(g_Game);
}

void GameReset_All() {
  Actor_ClearAll();
  GameReset_NewGame();
  Event_Reset();
  Earned_Reset();
  GameStats_ResetGameWords();
  PB_SetContactPlan(0.0f, 0, 0);
  Marker_ResetTrail();
  Defense_ResetHumanFielding();
  Derby_Reset();
  Tuning_ResetBoth();
  Game_ClearConditions();
  Flow_ClearLineupSnapshot();
}
