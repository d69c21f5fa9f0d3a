// A small game for the manager's tests: two clubs of 25 (nine starters with
// the pitcher batting ninth, six bench players, a starter, eight relievers
// and a closer), league-average ratings, a tied top of the first inning of a
// nine-inning game, both sides run by the computer.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "ai/manager.h"
#include "core/game_reset.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/tuning.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace mgrtest {

// Indexed by batting slot and, in both clubs, by roster index too. Tests depend on the order: slot
// 2 is the shortstop (6), slot 3 the first baseman (3) and slot 8 the pitcher (1).
inline const int kLineupPositions[9] = {8, 4, 6, 3, 9, 5, 7, 2, 1};

inline void Batter(PlayerRecord* p, int id, int position) {
  std::memset(p, 0, sizeof *p);
  p->playerId = static_cast<int16_t>(id);
  std::snprintf(p->firstName, sizeof p->firstName, "F%d", id);
  std::snprintf(p->lastName, sizeof p->lastName, "L%d", id);
  p->position = static_cast<int8_t>(position);
  p->throws = 1;
  p->bats = 1;
  p->currentValue = 8.0f;
  p->runSpeed = 5.0f;
  p->armStrength = 5.0f;
  p->infieldRange = 6.0f;
  p->outfieldRange = 6.0f;
  p->fieldingSkill = 0.98f;
  // positionSkill is indexed from zero, so position 6 sets entry 5. The other eight entries keep
  // the 0 from memset, which leaves the player skilled at his own position alone.
  if (position >= 1 && position <= 9) p->positionSkill[position - 1] = 1.0f;
  p->sprayRates[0] = 0.4f;
  p->sprayRates[1] = 0.35f;
  p->sprayRates[2] = 0.25f;
  for (int h = 0; h < 2; ++h) {
    p->batVsHand[h] = 0.26f;
    p->obpVsHand[h] = 0.33f;
    p->slgVsHand[h] = 0.41f;
  }
  const float line[BATTING_TOTALS] = {140, 500, 130, 25, 3, 15, 50, 90, 60, 5, 3, 65, 0, 4};
  std::memcpy(p->battingProfile, line, sizeof line);
}

// Batter has to run first because it zeroes the whole record; anything set before it would be
// lost. The pitcher therefore keeps a batter's rates and batting line as well.
inline void Pitcher(PlayerRecord* p, int id, int role, float stamina) {
  Batter(p, id, POS_P);
  p->role = static_cast<uint8_t>(role);
  p->stamina = stamina;
  p->holdRunners = 5.3f;
  p->pitchTypeCount = 1;
  p->pitchSlots[0].pitchType = 1;
  p->pitchSlots[0].share = 1.0f;
  for (int h = 0; h < 2; ++h) {
    p->pitchSlots[0].avgAllowed[h] = 0.26f;
    p->pitchSlots[0].obpAllowed[h] = 0.33f;
    p->pitchSlots[0].slgAllowed[h] = 0.41f;
  }
  const float line[BATTING_TOTALS] = {30, 700, 180, 35, 4, 20, 70, 130, 0, 0, 0, 90, 0, 5};
  std::memcpy(p->pitchingProfile, line, sizeof line);
}

// Ids run from 100 to 124 for side 0 and from 200 to 224 for side 1, so an id names one player
// across both clubs. The lineup and pitcher pointers lead into this TeamGame's own roster, so a
// plain copy of the struct would still point at the old one. Calling it again in mid-test restores
// a fresh club.
inline void Team(TeamGame* t, int side) {
  std::memset(t, 0, sizeof *t);
  t->teamIndex = side;
  int base = 100 * (side + 1);
  for (int k = 0; k < 9; ++k) {
    PlayerRecord* p = &t->roster[k];
    if (kLineupPositions[k] == POS_P) Pitcher(p, base + k, ROLE_STARTER, 6.0f);
    else Batter(p, base + k, kLineupPositions[k]);
    p->playedFlag = PLAYED_IN_GAME;
    p->gamePosition = static_cast<uint8_t>(kLineupPositions[k]);
    p->gameDefense[0] = 6.0f;
    p->gameDefense[1] = 0.98f;
    t->lineup[k].player = p;
    t->lineup[k].position = kLineupPositions[k];
  }
  // 3 + k % 7 gives positions 5, 6, 7, 8, 9 and 3 for k = 9 to 14, so roster[14] is the bench's
  // one first baseman.
  for (int k = 9; k < 15; ++k) Batter(&t->roster[k], base + k, 3 + (k % 7));
  for (int k = 15; k < 24; ++k) Pitcher(&t->roster[k], base + k, ROLE_RELIEVER, 2.0f);
  Pitcher(&t->roster[24], base + 24, ROLE_CLOSER, 1.0f);
  t->roster[8].warmUpLevel = 1.0f;
  t->currentPitcher = &t->roster[8];
  t->startingPitcher = &t->roster[8];
}

class ManagerGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    g = g_Game;
    // Must come before Team, which fills part of this record; it also leaves the bases empty and
    // the score 0-0.
    std::memset(static_cast<void*>(g), 0, sizeof *g);
    Team(&g->teams[0], 0);
    Team(&g->teams[1], 1);
    g->scheduledInnings = 9;
    g->inning = 1;
    g->battingSide = 1;
    g->battingTeam = &g->teams[1];
    g->fieldingTeam = &g->teams[0];
    g->park.hitsFactor = g->park.doublesFactor = g->park.triplesFactor = 1.0f;
    g->park.homeRunsFactor = g->park.walksFactor = g->park.strikeoutsFactor = 1.0f;
    // The tuning table is global and outlives a test, so a switch turned on by one test is cleared
    // here for the next.
    for (TuningRecord& r : g_Tuning) r.autosub = 0;
    StatsDB_FreeAll();
    GameReset_All();
    Random_SetSeed(RANDOM_GAME, 12345);
  }
  void TearDown() override {
    StatsDB_FreeAll();
    Game_FreeRecord();
  }
  TeamGame* Home() { return &g->teams[0]; }
  TeamGame* Visitors() { return &g->teams[1]; }
  // Books outs and runs into the pitcher's line of the game in progress.
  void BookPitching(const PlayerRecord* p, float outs, float runs) {
    PitchingTotals t = {};
    t.v[PIT_OUTS] = outs;
    t.v[PIT_R] = runs;
    ASSERT_EQ(StatsDB_AddPitching(&t, p->playerId, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0), CAPI_RESULT_OK);
  }
  GameState* g = nullptr;
};

}  // namespace mgrtest
