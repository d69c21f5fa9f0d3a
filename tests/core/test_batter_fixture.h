// A small game around the batter actor for the batter control tests: two
// sides, a batter and a pitcher, the play state moved by hand, and steps
// that run the batter update and commit his queued task as the model
// update would.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ai/manager.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_tasks.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "hud/api/atbat.h"
#include "core/input.h"
#include "league/player.h"
#include "league/team_game.h"

class BatterTest : public ::testing::Test {
 public:
  void SetUp() override {
    savedGame_ = g_Game;
    savedClock_ = g_Clock;
    game_ = std::make_unique<GameState>();
    std::memset(game_.get(), 0, sizeof(GameState));
    g_Game = game_.get();
    g_Game->battingSide = 1;
    g_Game->battingTeam = &g_Game->teams[1];
    g_Game->fieldingTeam = &g_Game->teams[0];
    g_Game->playState = PS_NONE;
    g_Game->nextPlayState = PS_NONE;

    TeamGame* bat = g_Game->battingTeam;
    bat->battingSlot = 0;
    bat->lineup[0].player = &bat->roster[0];
    bat->lineup[0].position = 9;
    Batter()->bats = 0;
    Batter()->position = 9;
    g_Game->fieldingTeam->currentPitcher = &g_Game->fieldingTeam->roster[0];
    Pitcher()->throws = 1;

    Actor_ClearAll();
    std::memset(g_Runners, 0, sizeof(g_Runners));
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    g_Ball.phase = BALL_HELD;
    g_Ball.plateRatio = 1.2f;
    std::memset(&g_PitchInput, 0, sizeof(g_PitchInput));
    std::memset(&g_PBSwing, 0, sizeof(g_PBSwing));
    std::memset(&g_Batter, 0, sizeof(g_Batter));
    Manager_SetOffensePlay(PLAY_NONE);
    Menu_SetOrders(0);
    Input_Reset();
    Input_ScriptReset();
    g_Clock.gameTime = 100.0f;
    g_Clock.frameStep = 0.033f;
    Random_SetSeed(0, 4242);
    Batter_ResetForGame();
  }
  void TearDown() override {
    Manager_SetOffensePlay(PLAY_NONE);
    Menu_SetOrders(0);
    Input_ScriptReset();
    Input_Reset();
    g_Game = savedGame_;
    g_Clock = savedClock_;
  }

  PlayerRecord* Batter() { return &g_Game->teams[1].roster[0]; }
  PlayerRecord* Pitcher() { return &g_Game->teams[0].roster[0]; }

  // The batting side is a human who bats himself, on pad 1 with a layout.
  void HumanBats(int layout) {
    TeamGame* bat = g_Game->battingTeam;
    bat->humanControl = 1;
    bat->controlSettings[CTRL_CPU_BATS] = 0;
    bat->padIndex = 1;
    g_Pads[1].layout = layout;
    Input_SetContinuousMask(1, PAD_DIRECTIONS);
  }

  // The play state the flow has just entered (its entry is seen this step).
  void Enter(int state) {
    g_Game->prevPlayState = g_Game->playState;
    g_Game->playState = state;
    g_Game->nextPlayState = state;
    g_Game->stateChanged = 1;
  }

  // One game step: pads, the batter, the task commit, the clock.
  void StepOnce() {
    Input_Update();
    Batter_Update();
    Actor_CommitTask(ACTOR_BATTER);
    g_Game->stateChanged = 0;
    g_Clock.gameTime += g_Clock.frameStep;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) StepOnce();
  }

  // Puts the batter into his ready pose without the box-entering tasks.
  void Ready() {
    Actor_SetTask(ACTOR_BATTER, g_Batter.stance + 6);
    g_Actors[ACTOR_BATTER].nextTask = g_Batter.stance + 6;
  }

  // A new at-bat: PreAtBat, then Menus, PrePitch and Pitch with the ball
  // pitched and released, the batter ready.
  void ToPitch() {
    Enter(PS_PRE_AT_BAT);
    StepOnce();
    Enter(PS_MENUS);
    StepOnce();
    Enter(PS_PRE_PITCH);
    StepOnce();
    Enter(PS_PITCH);
    g_Ball.phase = BALL_PITCHED;
    g_Ball.released = 1;
    Ready();
  }

  std::unique_ptr<GameState> game_;
  GameState* savedGame_ = nullptr;
  GameClock savedClock_ = {};
};
