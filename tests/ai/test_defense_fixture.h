// A game record with a fielding line-up on a real park, and every shared
// record the defence touches saved and put back around each test.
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
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "core/play_events.h"
#include "hud/api/hud.h"
#include "core/input.h"

class DefenseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    savedGame_ = std::make_unique<GameState>();
    std::memcpy(savedGame_.get(), g_Game, sizeof(GameState));
    std::memcpy(savedActors_, g_Actors, sizeof savedActors_);
    std::memcpy(savedRunners_, g_Runners, sizeof savedRunners_);
    std::memcpy(savedPads_, g_Pads, sizeof savedPads_);
    std::memcpy(savedMarkers_, g_GroundMarkers, sizeof savedMarkers_);
    std::memcpy(savedPending_, g_PendingStarts, sizeof savedPending_);
    savedTuning_[0] = g_Tuning[0];
    savedTuning_[1] = g_Tuning[1];
    savedBall_ = g_Ball;
    savedPark_ = g_Park;
    savedClock_ = g_Clock;
    savedFielder_ = g_FielderAi;
    savedDefense_ = g_Defense;
    savedHuman_ = g_HumanFielding;
    savedInput_ = g_PitchInput;
    savedSeq_ = g_PitchSeq;
    savedWord_ = g_DefenseAlignment;
    savedMode_ = g_CarrierRunning;
    savedSeed_ = Random_GetSeed(RANDOM_GAME);

    std::memset(g_Game, 0, sizeof(GameState));
    std::memset(g_Actors, 0, sizeof savedActors_);
    std::memset(g_Runners, 0, sizeof savedRunners_);
    std::memset(g_PendingStarts, 0, sizeof savedPending_);
    for (int s = 0; s < RUNNER_SLOTS; ++s) g_Runners[s].actor = s + ACTOR_BATTER;
    for (TuningRecord& t : g_Tuning) {
      t.computerSlowestFielderSpeed = t.humanSlowestFielderSpeed = 20.0f;
      t.computerFastestFielderSpeed = t.humanFastestFielderSpeed = 26.0f;
      t.catchRadius = 4.5f;
    }
    g_Game->park.stadiumIndex = 0;
    Ballpark_Setup(g_Game);
    g_Park.driftX = g_Park.driftZ = 0.0f;
    std::memset(&g_Ball, 0, sizeof g_Ball);
    g_Ball.holder = -1;
    g_Ball.phase = BALL_HELD;
    g_Clock.gameTime = 100.0f;
    g_Clock.frameStep = 1.0f / 30.0f;
    Random_SetSeed(RANDOM_GAME, 4711);
    Event_Reset();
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
    std::memcpy(g_Game, savedGame_.get(), sizeof(GameState));
    std::memcpy(g_Actors, savedActors_, sizeof savedActors_);
    std::memcpy(g_Runners, savedRunners_, sizeof savedRunners_);
    std::memcpy(g_Pads, savedPads_, sizeof savedPads_);
    std::memcpy(g_GroundMarkers, savedMarkers_, sizeof savedMarkers_);
    std::memcpy(g_PendingStarts, savedPending_, sizeof savedPending_);
    g_Tuning[0] = savedTuning_[0];
    g_Tuning[1] = savedTuning_[1];
    g_Ball = savedBall_;
    g_Park = savedPark_;
    g_Clock = savedClock_;
    g_FielderAi = savedFielder_;
    g_Defense = savedDefense_;
    g_HumanFielding = savedHuman_;
    g_PitchInput = savedInput_;
    g_PitchSeq = savedSeq_;
    g_DefenseAlignment = savedWord_;
    g_CarrierRunning = savedMode_;
    Random_SetSeed(RANDOM_GAME, savedSeed_);
    Input_ScriptReset();
  }

  // The line-up player of a position (the pitcher for 1).
  static PlayerRecord* Lineup(int position) {
    TeamGame* t = g_Game->fieldingTeam;
    if (position == POS_P) return t->currentPitcher;
    for (const LineupEntry& e : t->lineup)
      if (e.position == position) return e.player;
    return nullptr;
  }

  static void Enter(int state) {
    g_Game->playState = state;
    g_Game->stateChanged = 1;
  }
  static void Stay() { g_Game->stateChanged = 0; }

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
  std::unique_ptr<GameState> savedGame_;
  ActorRecord savedActors_[ACTOR_COUNT];
  RunnerRecord savedRunners_[RUNNER_SLOTS];
  VirtualPad savedPads_[INPUT_PADS];
  GroundMarker savedMarkers_[HUD_GROUND_MARKERS];
  PendingStart savedPending_[ACTOR_COUNT];
  TuningRecord savedTuning_[2];
  BallState savedBall_;
  BallparkGeometry savedPark_;
  GameClock savedClock_;
  FielderAiState savedFielder_;
  DefenseState savedDefense_;
  HumanFieldingState savedHuman_;
  PitchInput savedInput_;
  PitchSeqState savedSeq_;
  int32_t savedWord_ = 0;
  int savedMode_ = 0;
  int32_t savedSeed_ = 1;
};
