// A game record with one batter and one pitcher of league-average lines,
// for the pitch model, outcome model and history tests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_reset.h"
#include "core/ball.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/pitch_model.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/tuning.h"
#include "hud/api/atbat.h"
#include "ai/manager.h"

namespace pmtest {

// 600 plate appearances: 547 at-bats, 147 hits (28 2B, 2 3B, 17 HR),
// 53 walks, 103 strikeouts.
inline void SetLeagueLine(float* line) {
  for (int i = 0; i < 14; ++i) line[i] = 0.0f;
  line[PB_RATE_AB] = 547.0f;
  line[PB_RATE_H] = 147.0f;
  line[PB_RATE_2B] = 28.0f;
  line[PB_RATE_3B] = 2.0f;
  line[PB_RATE_HR] = 17.0f;
  line[PB_RATE_W] = 53.0f;
  line[PB_RATE_K] = 103.0f;
}

// The averages follow from the league line, so rates formed from either agree: on base 147 + 53 =
// 200 times in 600, and total bases 147 + 28 + 2 * 2 + 3 * 17 = 230.
constexpr float kAvg = 147.0f / 547.0f;
constexpr float kObp = 200.0f / 600.0f;
constexpr float kSlg = 230.0f / 547.0f;

inline void MakeBatter(PlayerRecord* b) {
  // Whatever is not set below stays zero, which includes the player's value and fatigue.
  std::memset(b, 0, sizeof(*b));
  b->playerId = 100;
  b->bats = 1;
  b->throws = 1;
  b->position = POS_CF;
  SetLeagueLine(b->battingProfile);
  for (int h = 0; h < 2; ++h) {
    b->batVsHand[h] = kAvg;
    b->obpVsHand[h] = kObp;
    b->slgVsHand[h] = kSlg;
  }
  b->groundBallRate = 0.56f;
  b->sprayRates[0] = 0.4f;
  b->sprayRates[1] = 0.35f;
  b->sprayRates[2] = 0.25f;
}

inline void MakePitcher(PlayerRecord* p, int id) {
  std::memset(p, 0, sizeof(*p));
  p->playerId = (int16_t)id;
  p->throws = 1;
  p->bats = 1;
  p->position = POS_P;
  p->armStrength = 8.3f;
  p->pitcherGroundBallRate = 0.56f;
  SetLeagueLine(p->pitchingProfile);
  p->pitchTypeCount = 1;
  PitchSlot& s = p->pitchSlots[0];
  s.pitchType = PITCH_FASTBALL;
  // A single slot with the whole share means this pitch is the one chosen until a test adds
  // others.
  s.share = 1.0f;
  for (int h = 0; h < 2; ++h) {
    s.avgAllowed[h] = kAvg;
    s.obpAllowed[h] = kObp;
    s.slgAllowed[h] = kSlg;
  }
}

class ModelTest : public ::testing::Test {
 protected:
  // Both point into the rosters of g_Game, so they are valid from SetUp to TearDown, and a test
  // may change the players in place.
  PlayerRecord* batter = nullptr;
  PlayerRecord* pitcher = nullptr;

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, which would otherwise work
    // without a record.
    ASSERT_EQ(Game_AllocRecord(), 0);
    std::memset(g_Game, 0, sizeof(GameState));
    GameReset_All();
    Math_InitTrigTables();
    Random_SetSeed(0, 20240611);
    g_Game->battingSide = 1;
    g_Game->inning = 1;
    g_Game->battingTeam = &g_Game->teams[1];
    g_Game->fieldingTeam = &g_Game->teams[0];
    StadiumRecord& park = g_Game->park;
    park.hitsFactor = park.doublesFactor = park.triplesFactor = 1.0f;
    park.homeRunsFactor = park.walksFactor = park.strikeoutsFactor = 1.0f;
    Tuning_SetDefaults(&g_Tuning[0], TUNING_ROOKIE);
    Tuning_SetDefaults(&g_Tuning[1], TUNING_ROOKIE);
    batter = &g_Game->battingTeam->roster[0];
    pitcher = &g_Game->fieldingTeam->roster[0];
    MakeBatter(batter);
    MakePitcher(pitcher, 1);
    g_Game->battingTeam->lineup[0].player = batter;
    g_Game->battingTeam->battingSlot = 0;
    g_Game->fieldingTeam->currentPitcher = pitcher;
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    std::memset(&g_AtBatPlan, 0, sizeof(g_AtBatPlan));
    // All zeros would describe a plan with one pitch left, number 0; -1 says that there is none.
    g_AtBatPlan.lastPitch = -1;
    g_AtBat.pitchGuess = PITCH_GUESS_NONE;
    g_AtBat.orders = 0;
    Manager_SetOffensePlay(0);
    Manager_SetDefensePlay(0);
    // g_PitchModel is global, so jitter left by another test would shift the zone in this one.
    for (float& j : g_PitchModel.jitter) j = 0.0f;
    History_Init();
    PB_SetContactPlan(0.0f, 0, 0);
    // Comes last because it builds the matchup from the records set above.
    PB_ModelResetForBatter(g_Game);
  }

  void TearDown() override {
    // Frees in the reverse order of SetUp.
    History_Free();
    Game_FreeRecord();
    GameReset_All();
  }

  // Rebuilds the matchup after a change to either player.
  void Reset() { PB_ModelResetForBatter(g_Game); }
};

}  // namespace pmtest
