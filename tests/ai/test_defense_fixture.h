// A game record with a fielding line-up on a real park; every per-game
// record is reset before and after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_reset.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "core/play_events.h"
#include "hud/api/hud.h"
#include "core/input.h"

// Shared setup for the defence tests. The helpers write the global records directly, so a test can
// begin in the middle of a play without simulating how it got there.
class DefenseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the spots computed later in SetUp rely on these tables.
    Math_InitTrigTables();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Game_ClearRecord();
    GameReset_All();
    // Slot s always belongs to actor ACTOR_BATTER + s; Runner relies on the same rule when it
    // places one.
    for (int s = 0; s < RUNNER_SLOTS; ++s) g_Runners[s].actor = s + ACTOR_BATTER;
    // Every record gets the same speeds for both kinds of player, so results do not depend on
    // which record is in use.
    for (TuningRecord& t : g_Tuning) {
      t.computerSlowestFielderSpeed = t.humanSlowestFielderSpeed = 20.0f;
      t.computerFastestFielderSpeed = t.humanFastestFielderSpeed = 26.0f;
      t.catchRadius = 4.5f;
    }
    g_Game->park.stadiumIndex = 0;
    Ballpark_Setup(g_Game);
    g_Park.driftX = g_Park.driftZ = 0.0f;
    g_Ball.holder = -1;
    g_Ball.phase = BALL_HELD;
    // The tests' times count from 100, so changing this breaks their expected values.
    g_Clock.gameTime = 100.0f;
    g_Clock.frameStep = 1.0f / 30.0f;
    // A fixed seed makes random delays and choices repeat from run to run.
    Random_SetSeed(RANDOM_GAME, 4711);
    Input_Reset();
    Input_ScriptReset();
    g_CarrierRunning = 0;

    TeamGame* t = &g_Game->teams[0];
    g_Game->fieldingTeam = t;
    g_Game->battingTeam = &g_Game->teams[1];
    g_Game->battingSide = 1;
    for (int r = 0; r < TEAM_ROSTER; ++r) {
      t->roster[r].playerId = 1000 + r;
      t->roster[r].throws = 1;
      t->roster[r].gameDefense[0] = 5.0f;
    }
    // Line-up entry k plays position k + 2 (catcher to right field), the
    // ninth bats as designated hitter; roster 10 pitches.
    for (int k = 0; k < 8; ++k) t->lineup[k] = LineupEntry{&t->roster[k], k + 2};
    t->lineup[8] = LineupEntry{&t->roster[8], POS_DH};
    t->currentPitcher = &t->roster[10];
    t->padIndex = 0;

    // The word must be set before Defense_ResetAlignment turns it into spots, and the spots must
    // exist before Defense_StartPositions uses them.
    g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL;
    Defense_ResetAlignment();
    Defense_ClearFlag();
    g_Game->playState = PS_PRE_AT_BAT;
    Defense_StartPositions();
    for (int f = 0; f <= 8; ++f) g_Actors[f].player = Lineup(f + 1);
    g_Actors[0].player = t->currentPitcher;
    for (int a = 0; a < ACTOR_COUNT; ++a) g_Actors[a].active = 1;
  }

  void TearDown() override {
    GameReset_All();
    Input_Reset();
    Game_FreeRecord();
  }

  // The line-up player of a position (the pitcher for 1).
  static PlayerRecord* Lineup(int position) {
    TeamGame* t = g_Game->fieldingTeam;
    // The pitcher has no line-up entry, so the search below would not find him.
    if (position == POS_P) return t->currentPitcher;
    for (const LineupEntry& e : t->lineup)
      if (e.position == position) return e.player;
    return nullptr;
  }

  // The flag stays set until Stay clears it, so repeated updates all look like the first frame.
  static void Enter(int state) {
    g_Game->playState = state;
    g_Game->stateChanged = 1;
  }
  static void Stay() { g_Game->stateChanged = 0; }

  // Sets position, anchor and target alike, at ground level, so the actor has nowhere left to go.
  static void Put(int actor, float x, float z) {
    Vec3 p = {x, 0.0f, z};
    Actor_SetPos(actor, &p);
    Actor_SetAnchorPos(actor, &p);
    Actor_SetTargetPos(actor, &p);
  }

  static void Runner(int slot, float x, float z, int base, int nextBase, int destBase, int task) {
    RunnerRecord& r = g_Runners[slot];
    r.active = 1;
    r.base = base;
    r.nextBase = nextBase;
    r.destBase = destBase;
    r.task = task;
    Put(ACTOR_BATTER + slot, x, z);
  }

 private:
};
