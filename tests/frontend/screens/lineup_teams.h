// The two clubs the line-up tests play with, in the game record: 25
// players each named "S<side>Man<i>, Bo" with ids 100 x side + i; 0-8
// position players (C .. RF in turn), 9-12 the bench's outfielders, 13-17
// the rotation (13 pitches now and bats ninth), 18-23 relievers, 24 the
// closer; batting order 0-7 at positions 2-9, the pitcher ninth; both
// clubs the player's.
#pragma once
#include <cstdio>

#include "core/game_state.h"

inline void LineupTest_MakeTeams(GameState* g) {
  for (int side = 0; side < 2; ++side) {
    TeamGame& t = g->teams[side];
    t.teamIndex = side == 0 ? 2 : 28;
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      PlayerRecord& p = t.roster[i];
      std::snprintf(p.lastName, sizeof p.lastName, "S%dMan%d", side, i);
      std::snprintf(p.firstName, sizeof p.firstName, "Bo");
      p.playerId = (int16_t)(100 * side + i);
      p.position = i < 9 ? POS_C + (i % 8) : i < 13 ? POS_LF : POS_P;
      p.role = i < 13 ? ROLE_BENCH : i < 18 ? ROLE_STARTER : i < 24 ? ROLE_RELIEVER : ROLE_CLOSER;
      p.warmUpLevel = 1.0f;
    }
    for (int i = 0; i < 8; ++i) t.lineup[i] = LineupEntry{&t.roster[i], i + 2};
    t.lineup[8] = LineupEntry{&t.roster[13], POS_P};
    for (int r = 0; r < 5; ++r) t.rotation[r] = t.roster[13 + r].playerId;
    t.currentPitcher = &t.roster[13];
    t.humanControl = 1;
  }
}
