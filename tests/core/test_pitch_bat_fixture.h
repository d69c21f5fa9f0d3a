// A small game for the pitch/bat sequence tests: two clubs with a pitcher
// (three pitch slots) and a batter each, the visitors batting, the clock
// stepped by hand and random stream 0 seeded. Every global the sequence
// touches is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ai/manager.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "league/game_stats.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "net/api/net.h"

class PitchBatTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 30.0f;

  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    std::memset(g_Game, 0, sizeof(GameState));
    Reset();
    GameState* g = g_Game;
    g->gamePace = 1;
    g->scheduledInnings = 9;
    g->inning = 1;
    g->battingSide = 1;
    g->park.hitsFactor = g->park.doublesFactor = g->park.triplesFactor = 1.0f;
    g->park.homeRunsFactor = g->park.walksFactor = g->park.strikeoutsFactor = 1.0f;
    for (int s = 0; s < 2; ++s) {
      TeamGame& t = g->teams[s];
      t.padIndex = s;
      t.inputDevice = -1;
      MakePitcher(&t.roster[0], static_cast<int16_t>(100 + s));
      MakeBatter(&t.roster[1], static_cast<int16_t>(200 + s));
      t.currentPitcher = &t.roster[0];
      t.battingSlot = 0;
      t.lineup[0].player = &t.roster[1];
      t.lineup[0].position = POS_CF;
    }
    Flow_SetTeamPointers();
    g->playState = g->nextPlayState = PS_MENUS;
    PB_ResetForGame();
    PB_ResetForBatter();
  }
  void TearDown() override {
    Reset();
    Game_FreeRecord();
  }


 public:
  static void Reset() {
    g_Flow = FlowGlobals{};
    g_Clock = GameClock{};
    g_Clock.frameStep = kStep;
    g_Clock.gameTime = 20.0f;
    g_Net = NetGlobals{};
    g_Manager.DefensePlayCall = 0;
    g_Manager.OffensePlayCall = 0;
    Tuning_SetDefaults(&g_Tuning[0], TUNING_PRO);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_PRO);
    Ball_Init();
    Runner_ResetAll();
    Actor_ClearAll();
    Input_Reset();
    HUD_CreateAll();
    AtBat_Reset();
    g_PitchInput = PitchInput{};
    g_AtBatPlan = AtBatPlan{0, {}, -1, 0, -1, 0};
    g_PitchSeq.pitchType = PITCH_FASTBALL;
    g_PitchSeq.locationCode = -1;
    for (int b = 0; b < 4; ++b) g_PitchSeq.pickoffAttempts[b] = 0;
    Random_SetSeed(RANDOM_GAME, 12345);
    StatsDB_FreeAll();
    GameStats_ResetGameWords();  // it keeps players of the last game record
  }

  static void MakePitcher(PlayerRecord* p, int16_t id) {
    std::memset(p, 0, sizeof *p);
    p->playerId = id;
    p->throws = 1;
    p->bats = 1;
    p->armStrength = 8.0f;
    p->holdRunners = 5.0f;
    p->pitcherGroundBallRate = 0.5f;
    float line[7] = {0, 5400, 1400, 270, 30, 150, 500};  // AB, H, 2B, 3B, HR
    for (int i = 1; i <= 5; ++i) p->pitchingProfile[i] = line[i];
    p->pitchingProfile[6] = 500;   // walks
    p->pitchingProfile[7] = 1000;  // strikeouts
    p->pitchTypeCount = 3;
    const uint8_t types[3] = {PITCH_FASTBALL, PITCH_CURVE, PITCH_CHANGE_UP};
    const float shares[3] = {0.6f, 0.25f, 0.15f};
    for (int i = 0; i < 3; ++i) {
      PitchSlot& s = p->pitchSlots[i];
      s.pitchType = types[i];
      s.share = shares[i];
      for (int h = 0; h < 2; ++h) {
        s.avgAllowed[h] = 0.26f;
        s.obpAllowed[h] = 0.33f;
        s.slgAllowed[h] = 0.41f;
      }
    }
  }

  static void MakeBatter(PlayerRecord* p, int16_t id) {
    std::memset(p, 0, sizeof *p);
    p->playerId = id;
    p->throws = 1;
    p->bats = 1;
    p->groundBallRate = 0.45f;
    p->sprayRates[0] = 0.4f;
    p->sprayRates[1] = 0.35f;
    p->sprayRates[2] = 0.25f;
    for (int h = 0; h < 2; ++h) {
      p->batVsHand[h] = 0.27f;
      p->obpVsHand[h] = 0.34f;
      p->slgVsHand[h] = 0.43f;
    }
    float line[8] = {0, 550, 150, 30, 3, 18, 55, 100};
    for (int i = 1; i <= 7; ++i) p->battingProfile[i] = line[i];
  }

  static TeamGame* Fielding() { return g_Game->fieldingTeam; }
  static TeamGame* Batting() { return g_Game->battingTeam; }
  static PlayerRecord* Batter() { return &g_Game->battingTeam->roster[1]; }
  static PlayerRecord* Pitcher() { return g_Game->fieldingTeam->currentPitcher; }

  // Makes the fielding side human, pitching itself with pad 0 of the layout.
  static void HumanPitcher(int layout) {
    TeamGame* t = Fielding();
    t->humanControl = 1;
    t->padIndex = 0;
    g_Pads[0].layout = layout;
  }

  // Enters the play state as the flow's commit does (first step only).
  static void Enter(int state) {
    g_Game->prevPlayState = g_Game->playState;
    g_Game->playState = g_Game->nextPlayState = state;
    g_Game->stateChanged = 1;
  }
  // One game step of the sequence at the current state.
  static void Step() {
    PB_Update();
    g_Game->stateChanged = 0;
    g_Clock.gameTime += g_Clock.frameStep;
  }
  // Steps PrePitch until the sequence moves on; the number of steps, or -1.
  static int RunPrePitch(int maxSteps = 200) {
    for (int i = 0; i < maxSteps; ++i) {
      if (g_Game->nextPlayState != PS_PRE_PITCH) return i;
      Step();
    }
    return g_Game->nextPlayState != PS_PRE_PITCH ? maxSteps : -1;
  }
  static void PutRunner(int slot) {
    PlayerRecord** on[4] = {nullptr, &g_Game->runnerOn1, &g_Game->runnerOn2, &g_Game->runnerOn3};
    *on[slot] = &Batting()->roster[1];
    g_Runners[slot].active = 1;
    g_Runners[slot].base = slot;
    g_Runners[slot].nextBase = slot;
    g_Runners[slot].task = 0;
    Vec3 bag = Actor_BasePoint(slot);
    Actor_SetPos(slot + ACTOR_BATTER, &bag);
  }
  // Moves a runner off his base toward the next one by lead feet.
  static void Lead(int slot, float lead) {
    Vec3 a = Actor_BasePoint(slot), b = Actor_BasePoint(slot + 1);
    float dx = b.x - a.x, dz = b.z - a.z;
    float d = std::sqrt(dx * dx + dz * dz);
    Vec3 p = {a.x + dx / d * lead, 0.0f, a.z + dz / d * lead};
    Actor_SetPos(slot + ACTOR_BATTER, &p);
  }
};
