#include "core/game_copy.h"

#include <cstdlib>
#include <cstring>

#include "core/game_state.h"

namespace {

// The copy team's record of the player a source reference designates. A
// reference into the source team's own roster keeps its slot; any other is
// looked up by id.
PlayerRecord* Copy_Find(TeamGame* dstTeam, const TeamGame* srcTeam, const PlayerRecord* ref) {
  if (ref == nullptr) return nullptr;
  const PlayerRecord* first = &srcTeam->roster[0];
  if (ref >= first && ref < first + TEAM_ROSTER) {
    int index = static_cast<int>(ref - first);
    if (dstTeam->roster[index].playerId == ref->playerId) return &dstTeam->roster[index];
  }
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    if (dstTeam->roster[i].playerId == ref->playerId) return &dstTeam->roster[i];
  }
  return nullptr;
}

void Copy_MoveTeam(TeamGame* dst, const TeamGame* src) {
  dst->currentPitcher = Copy_Find(dst, src, src->currentPitcher);
  dst->startingPitcher = Copy_Find(dst, src, src->startingPitcher);
  for (int i = 0; i < 2; ++i) dst->warmUpSlots[i] = Copy_Find(dst, src, src->warmUpSlots[i]);
  for (int i = 0; i < 9; ++i) dst->lineup[i].player = Copy_Find(dst, src, src->lineup[i].player);
}

int Side_Of(const GameState* g) { return g->battingSide == 0 ? 0 : 1; }

}  // namespace

void Game_PointTeamsBySide(GameState* game) {
  if (game == nullptr) return;
  int side = Side_Of(game);
  game->battingTeam = &game->teams[side];
  game->fieldingTeam = &game->teams[1 - side];
}

void Game_CopyRecord(GameState* dst, const GameState* src) {
  if (dst == nullptr || src == nullptr || dst == src) return;
  std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src), sizeof(GameState));
  int bat = Side_Of(src);
  TeamGame* dstBat = &dst->teams[bat];
  TeamGame* dstField = &dst->teams[1 - bat];
  const TeamGame* srcBat = &src->teams[bat];
  const TeamGame* srcField = &src->teams[1 - bat];
  dst->runnerOn1 = Copy_Find(dstBat, srcBat, src->runnerOn1);
  dst->runnerOn2 = Copy_Find(dstBat, srcBat, src->runnerOn2);
  dst->runnerOn3 = Copy_Find(dstBat, srcBat, src->runnerOn3);
  dst->respPitcher1 = Copy_Find(dstField, srcField, src->respPitcher1);
  dst->respPitcher2 = Copy_Find(dstField, srcField, src->respPitcher2);
  dst->respPitcher3 = Copy_Find(dstField, srcField, src->respPitcher3);
  for (int t = 0; t < 2; ++t) Copy_MoveTeam(&dst->teams[t], &src->teams[t]);
  // The copy must never reach the live teams: a what-if move made through
  // these references would otherwise change the real game.
  Game_PointTeamsBySide(dst);
}

GameState* Game_NewScratchCopy(const GameState* src) {
  if (src == nullptr) return nullptr;
  GameState* copy = static_cast<GameState*>(std::malloc(sizeof(GameState)));
  if (copy == nullptr) return nullptr;
  Game_CopyRecord(copy, src);
  return copy;
}

void Game_FreeScratchCopy(GameState* copy) { std::free(copy); }
