// A small field for the runner tests: a game record with both teams, nine
// fielders at their usual spots, runner players with a speed rating, the
// pro tuning, a 33 ms clock and a seeded random stream.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_tasks.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_reset.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "league/player.h"

class RunnerField : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.033f;

  void SetUp() override {
    savedGame_ = g_Game;
    Reset();
  }

  // A fresh field, as every test starts with it.
  void Reset() {
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    game_.battingSide = 0;
    game_.battingTeam = &game_.teams[0];
    game_.fieldingTeam = &game_.teams[1];
    game_.fieldingTeam->currentPitcher = &pitcher_;
    game_.inning = 1;
    game_.scheduledInnings = 9;
    game_.playState = PS_PITCH;
    GameReset_All();
    g_Ball.holder = -1;
    g_Ball.phase = BALL_HELD;
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    g_Clock.gameTime = 10.0f;
    g_Clock.frameStep = kStep;
    Random_SetSeed(RANDOM_GAME, 4242);
    g_BatterStarted = 1;
    for (int i = 0; i < 4; ++i) {
      std::memset(&players_[i], 0, sizeof(players_[i]));
      players_[i].runSpeed = 5.0f;
      players_[i].playerId = static_cast<int16_t>(100 + i);
    }
    for (int i = 0; i < 9; ++i) {
      std::memset(&fielders_[i], 0, sizeof(fielders_[i]));
      fielders_[i].gameDefense[0] = 5.0f;
      fielders_[i].gameDefense[1] = 1.0f;
      fielders_[i].armStrength = 5.0f;
    }
    PlaceFielders();
    for (int i = 0; i < PARK_DUGOUT_POINTS; ++i) {
      g_Park.firstBaseDugout[i] = ParkPoint{-50.0f, 100.0f + 4.0f * i};
      g_Park.thirdBaseDugout[i] = ParkPoint{100.0f + 4.0f * i, -50.0f};
    }
  }

  void TearDown() override {
    g_Game = savedGame_;
    GameReset_All();
  }

  // The fielders at their usual depths.
  void PlaceFielders() {
    static const float kSpots[9][2] = {{42.8f, 42.8f}, {-3.0f, -3.0f}, {15.0f, 100.0f},
                                       {75.0f, 130.0f}, {100.0f, 15.0f}, {130.0f, 75.0f},
                                       {230.0f, 80.0f}, {220.0f, 220.0f}, {80.0f, 230.0f}};
    for (int f = 0; f < 9; ++f) PutActor(f, kSpots[f][0], kSpots[f][1], 103, &fielders_[f]);
  }

  static void PutActor(int actor, float x, float z, int task, PlayerRecord* player) {
    ActorRecord& a = g_Actors[actor];
    a.active = 1;
    a.player = player;
    a.anchor = {x, 0.0f, z};
    a.pos = a.anchor;
    a.target = a.anchor;
    a.task = task;
    a.nextTask = task;
    a.model = -1;
  }

  // A live runner of a slot at (x, z) whose last base is base.
  void PutRunner(int slot, int base, float x, float z, int runnerTask, int actorTask) {
    PutActor(slot + ACTOR_BATTER, x, z, actorTask, &players_[slot]);
    RunnerRecord& r = g_Runners[slot];
    r.active = 1;
    r.actor = slot + ACTOR_BATTER;
    r.base = r.destBase = r.nextBase = r.startBase = base;
    r.safeBase = slot == 0 ? 1 : base;
    r.task = runnerTask;
    r.forcedBase = r.awardedBase = r.prevBase = 0;
  }

  // A runner standing on his base.
  void OnBase(int slot, int base, int runnerTask = RUNNER_TASK_OFF_BASE) {
    Vec3 p = Actor_BasePoint(base);
    PutRunner(slot, base, p.x, p.z, runnerTask, runnerTask == RUNNER_TASK_ON_BASE ? 189 : 190);
  }

  // One game step with the runners, the locomotion and the task commit (no
  // root motion: the actor stands where his anchor is).
  static void StepField(int runners = 1) {
    g_Clock.gameTime += kStep;
    if (runners) Runner_Update();
    Actor_RunTasks();
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      Actor_CommitTask(i);
      g_Actors[i].pos = g_Actors[i].anchor;
    }
    g_Game->stateChanged = 0;
  }

  static void EnterState(int state) {
    g_Game->playState = state;
    g_Game->stateChanged = 1;
  }

  // The next draw of the game stream, leaving the stream where it was.
  static float PeekUniform(int skip = 0) {
    int32_t seed = Random_GetSeed(RANDOM_GAME);
    for (int i = 0; i < skip; ++i) Random_Uniform(RANDOM_GAME);
    float u = static_cast<float>(Random_Uniform(RANDOM_GAME));
    Random_SetSeed(RANDOM_GAME, seed);
    return u;
  }

  // No two active runners hold the same base short of home.
  static void ExpectLegalBases() {
    for (int a = 0; a < RUNNER_SLOTS; ++a) {
      for (int b = a + 1; b < RUNNER_SLOTS; ++b) {
        if (!g_Runners[a].active || !g_Runners[b].active) continue;
        EXPECT_NE(g_Runners[a].base, g_Runners[b].base) << "slots " << a << " and " << b;
      }
    }
  }

  static float Dist(int actor, int base) { return Math_GroundDistance(*Actor_GetPos(actor), Actor_BasePoint(base)); }

  GameState* savedGame_ = nullptr;
  static inline GameState game_{};
  static inline PlayerRecord players_[4]{};
  static inline PlayerRecord fielders_[9]{};
  static inline PlayerRecord pitcher_{};
};
