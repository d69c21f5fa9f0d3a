// A field for the fielder AI tests: the visitors bat, the home side fields
// under computer control at the pro tuning with errors off; the nine
// fielders stand at their usual spots in a ready stance, with range 10, a
// perfect glove and arm strength 10; no runner is on.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/game_reset.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/target.h"
#include "core/tuning.h"
#include "league/player.h"

class FielderTest : public ::testing::Test {
 public:
  static constexpr float kSpots[9][2] = {
      {42.78f, 42.78f}, {-5.0f, -5.0f},   {8.44f, 94.97f},  {71.0f, 109.3f},  {94.86f, 15.8f},
      {109.3f, 71.0f},  {238.8f, 86.9f},  {217.8f, 217.8f}, {86.9f, 238.8f},
  };

  void SetUp() override {
    savedGame_ = g_Game;
    Math_InitTrigTables();
    game_ = new GameState();
    Reset();
  }

  // The field as described above; tests of several cases call it between them.
  void Reset() {
    std::memset(game_, 0, sizeof(GameState));
    g_Game = game_;
    game_->battingSide = 1;
    game_->battingTeam = &game_->teams[1];
    game_->fieldingTeam = &game_->teams[0];
    game_->inning = 1;
    game_->scheduledInnings = 9;
    GameReset_All();
    g_Ball.holder = -1;
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Park.windX = g_Park.windZ = 0.0f;
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    g_Clock.gameTime = 100.0f;
    g_Clock.frameStep = 1.0f / 30.0f;
    Random_SetSeed(RANDOM_GAME, 777);
    for (int i = 0; i < 9; i++) {
      PlayerRecord& p = game_->teams[0].roster[i];
      p = PlayerRecord{};
      p.throws = 1;
      p.armStrength = 10.0f;
      p.gameDefense[0] = 10.0f;
      p.gameDefense[1] = 1.0f;
      g_Actors[i].player = &p;
      Put(i, kSpots[i][0], kSpots[i][1]);
    }
    PB_SetContactPlan(0.0f, 0, 0);
    Fielder_ResetForPitch(game_);
  }

  void TearDown() override {
    g_Game = savedGame_;
    GameReset_All();
    delete game_;
  }

  static void Put(int actor, float x, float z, int task = 105) {
    ActorRecord& a = g_Actors[actor];
    a.active = 1;
    a.pos = Vec3{x, 0.0f, z};
    a.anchor = a.pos;
    a.target = a.pos;
    a.task = task;
    a.nextTask = task;
  }

  // A runner of a slot on base (standing there) or on his way from base to
  // next at (x, z).
  static void Runner(int slot, int base, int next, int forced, float x, float z) {
    RunnerRecord& r = g_Runners[slot];
    r.active = 1;
    r.actor = slot + 9;
    r.base = base;
    r.startBase = slot;
    r.nextBase = next;
    r.destBase = next;
    r.forcedBase = forced;
    r.task = next == base ? 3 : 1;
    Put(slot + 9, x, z, next == base ? 189 : 195);
  }

  // A grounder rolling from near home along the heading at speed ft/s.
  static void Grounder(float heading, float speed, float hang = 0.4f) {
    float s = std::sin(heading * 0.017453292f), c = std::cos(heading * 0.017453292f);
    g_Ball.phase = BALL_LOOSE;
    g_Ball.battedBall = 1;
    g_Ball.position = Vec3{3.0f * s, 0.1f, 3.0f * c};
    g_Ball.velocity = Vec3{speed * s, 0.0f, speed * c};
    g_Ball.touchedGround = 1;
    g_Ball.rolling = 1;
    g_Ball.curveEndHeading = heading;
    float land = 20.0f;
    g_Ball.landingWind = Vec3{land * s, 0.0f, land * c};
    g_Launch = LaunchSummary{heading, speed, hang, land * s, land * c};
  }

  // A ball in the air from near home that lands at (x, z) after hang s.
  static void AirBall(float x, float z, float hang) {
    float d = std::sqrt(x * x + z * z);
    float heading = Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, Vec3{x, 0.0f, z});
    g_Ball.phase = BALL_IN_FLIGHT;
    g_Ball.battedBall = 1;
    g_Ball.position = Vec3{0.0f, 3.0f, 0.0f};
    float v = d / hang;
    g_Ball.velocity = Vec3{v * x / d, 16.1f * hang - 3.0f / hang, v * z / d};
    g_Ball.touchedGround = 0;
    g_Ball.rolling = 0;
    g_Ball.curveEndHeading = heading;
    g_Ball.landingWind = Vec3{x, 0.0f, z};
    g_Launch = LaunchSummary{heading, v, hang, x, z};
    Fielder_SetBallTarget(x, z);
  }

  static int KindOf(int f) { return Fielder_GetAssignment(f).kind; }
  static Vec3 TargetOf(int f) {
    FielderAssignment a = Fielder_GetAssignment(f);
    return Vec3{a.x, 0.0f, a.z};
  }
  static int NearBase(Vec3 p, int base, float tol = 1.0f) {
    static const float kBase[5][2] = {{0, 0}, {0, 90}, {90, 90}, {90, 0}, {0, 0}};
    return std::fabs(p.x - kBase[base][0]) <= tol && std::fabs(p.z - kBase[base][1]) <= tol;
  }

  GameState* game_ = nullptr;
  GameState* savedGame_ = nullptr;
};
