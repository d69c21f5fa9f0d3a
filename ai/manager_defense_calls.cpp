// The defensive play calls before each pitch (intentional walk, pitchout,
// pickoff) and the defensive alignment of a computer fielding side.
#include <algorithm>
#include <cstdint>

#include "ai/defense.h"
#include "ai/manager_internal.h"
#include "ai/runner.h"
#include "core/game_copy.h"
#include "platform/debug.h"

namespace {

// Alignment word fields.
enum : uint32_t {
  MA_ALIGN_BELOW_HOLD = 0x7fffff,
  MA_OF_BUNCHED = 0x1, MA_OF_SPREAD_NORMAL = 0x2, MA_OF_GUARD_LINES = 0x4,
  MA_OF_CLOSE_IN = 0x8, MA_OF_SHALLOW = 0x10, MA_OF_DEPTH_NORMAL = 0x20, MA_OF_DEEP = 0x40,
  MA_OF_SHIFT_NORMAL = 0x200,
  MA_IF_DOUBLE_PLAY = 0x1000, MA_IF_DEFENCE_NORMAL = 0x2000, MA_IF_GUARD_LINES = 0x4000,
  MA_IF_SHALLOW = 0x8000, MA_IF_DEPTH_NORMAL = 0x10000, MA_IF_BACK = 0x20000,
  MA_IF_SHIFT_NORMAL = 0x100000,
  MA_ALIGN_HOLD_RUNNER = 0x800000,
  MA_ALIGN_BUNT_DEFENCE = 0x1000000,
};

// The copy's batting team's record of a live player (by id).
PlayerRecord* Walk_InCopy(GameState* copy, const PlayerRecord* p) {
  if (p == nullptr) return nullptr;
  for (PlayerRecord& q : Mgr_Batting(copy)->roster) {
    if (q.playerId == p->playerId) return &q;
  }
  return nullptr;
}

// The win probability after the walk, with the next batter and the moves the
// manager would make for him.
float Walk_NextBatterWin(GameState* g, PlayerRecord* batter, int* ok) {
  *ok = 0;
  GameState* c = Game_NewScratchCopy(g);
  if (c == nullptr) return 0.0f;
  Mgr_ApplyWalk(c, Walk_InCopy(c, batter));
  TeamGame* bt = Mgr_Batting(c);
  bt->battingSlot = (bt->battingSlot + 1) % 9;
  PlayerRecord* next = Mgr_Upcoming(bt, 0);
  if (next != nullptr) Mgr_PinchHitChoice(c, &next, 0);
  int field = Mgr_FieldSide(c);
  PlayerRecord* pitcher = Mgr_Team(c, field)->currentPitcher;
  PitchingTotals totals = Manager_HalfInningTotals();
  if (pitcher != nullptr && Manager_ConsiderPull(c, field, &pitcher, &totals, 1, 1) == 1) {
    next = Mgr_Upcoming(bt, 0);
    if (next != nullptr) Mgr_PinchHitChoice(c, &next, 0);
  }
  float w = Manager_WinProbability(c, next, pitcher);
  if (next != nullptr && next->currentValue >= 7.0f) w += next->currentValue * 0.003f;
  Game_FreeScratchCopy(c);
  *ok = next != nullptr;
  return w;
}

uint32_t Align_InfieldDepth(const GameState* g, int d, int left) {
  int first = g->runnerOn1 != nullptr;
  if (left < 2 && d >= -3 && d <= 0 && g->runnerOn3 != nullptr && (g->outs == 0 || (g->outs == 1 && !first)))
    return MA_IF_SHALLOW;
  if (g->outs == 2 || Mgr_RunnersOn(g) == 0 || (d >= 3 && !(g->outs == 1 && first))) return MA_IF_BACK;
  return MA_IF_DEPTH_NORMAL;
}

uint32_t Align_InfieldDefence(const GameState* g, int d, uint32_t depth) {
  if (depth == MA_IF_SHALLOW) return MA_IF_DEFENCE_NORMAL;
  if (g->outs <= 1 && g->runnerOn1 != nullptr) return MA_IF_DOUBLE_PLAY;
  if (g->inning >= Mgr_Scheduled(g) && d >= 3 && g->runnerOn2 == nullptr && g->runnerOn3 == nullptr)
    return MA_IF_GUARD_LINES;
  return MA_IF_DEFENCE_NORMAL;
}

int Align_BuntDefence(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher, int left) {
  if (batter == nullptr || g->outs != 0 || g->strikes >= 2 || g->balls >= 2 || left > 2) return 0;
  if (g->runnerOn1 == nullptr && g->runnerOn2 == nullptr) return 0;
  if (Mgr_ScoreDiff(g) > 2 || !(batter->currentValue < 10.0f || batter->position == POS_P)) return 0;
  return Manager_ConsiderSacrificeBunt(g, batter, pitcher) == PLAY_SACRIFICE_BUNT;
}

uint32_t Align_OutfieldDepth(const GameState* g, const PlayerRecord* batter, const PlayerRecord* pitcher) {
  if (g->inning >= Mgr_Scheduled(g) && g->runs[0] == g->runs[1] && g->outs <= 1 && g->runnerOn3 != nullptr &&
      Mgr_BatSide(g) == 0)
    return MA_OF_CLOSE_IN;
  float slg = Mgr_SlugVs(batter, pitcher);
  if (slg >= 0.6f) return MA_OF_DEEP;
  if (slg > 0.3f) return MA_OF_DEPTH_NORMAL;
  return MA_OF_SHALLOW;
}

uint32_t Align_OutfieldSpread(const PlayerRecord* batter) {
  if (batter == nullptr) return MA_OF_SPREAD_NORMAL;
  float pull = batter->sprayRates[0], opposite = batter->sprayRates[2];
  if (pull <= 0.1f && opposite <= 0.1f) return MA_OF_BUNCHED;
  if (pull >= 0.3f && opposite >= 0.3f) return MA_OF_GUARD_LINES;
  return MA_OF_SPREAD_NORMAL;
}

}  // namespace

int Manager_ConsiderIntentionalWalk(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr || batter == nullptr) return 0;
  int scheduled = Mgr_Scheduled(g);
  int fieldLead = Mgr_Lead(g, Mgr_FieldSide(g));
  int on = Mgr_RunnersOn(g);
  if (Mgr_ScoreDiff(g) > 3 || on == 0) return 0;
  if (!(g->inning < scheduled - 3 || fieldLead <= 0 || fieldLead > on + 1)) return 0;
  // With the bases loaded the walk forces a run home.
  if (on == 3) return 0;
  float w = Manager_WinProbability(g, batter, pitcher);
  if (batter->currentValue >= 10.0f && (g->runnerOn2 != nullptr || g->runnerOn3 != nullptr)) w += 0.005f;
  if (pitcher != nullptr && pitcher->currentValue >= 10.0f) w -= 0.01f;
  int ok = 0;
  float after = Walk_NextBatterWin(g, batter, &ok);
  if (!ok) return 0;
  if (g->runnerOn1 != nullptr) after += 0.01f;
  if (g->inning < scheduled - 3) after += 0.01f;
  return after + 0.005f < w ? PLAY_INTENTIONAL_WALK : 0;
}

int Manager_ConsiderPitchout(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr || batter == nullptr || pitcher == nullptr || Mgr_Simulated(g)) return 0;
  int bat = Mgr_BatSide(g);
  if (g->outs > 1 || (g->inning >= Mgr_Scheduled(g) && Mgr_Lead(g, bat) <= -2)) return 0;
  if (Mgr_ScoreDiff(g) > 3 || g->balls > g->strikes) return 0;
  int first = g->runnerOn1 != nullptr, second = g->runnerOn2 != nullptr, third = g->runnerOn3 != nullptr;
  float kDiff = Mgr_StrikeoutRate(batter->battingProfile) - Mgr_StrikeoutRate(pitcher->pitchingProfile);
  float v;
  if (!first && !second && !third) return 0;
  if (first && !second) {
    float chance = Manager_StealSuccessRate(g, batter, pitcher, 2);
    v = chance <= 0.67f ? kDiff + 0.01f : kDiff + (chance - 0.67f) + 0.08f;
  } else if (second && !third) {
    v = Manager_StealSuccessRate(g, batter, pitcher, 3) - 0.65f;
  } else {
    v = kDiff + 0.05f;
  }
  if (g->balls == g->strikes) v -= 0.65f;
  float w = Manager_WinProbability(g, batter, pitcher);
  if (!(w >= 0.25f && w <= 0.75f && v > 0.0f)) return 0;
  if (Mgr_Draw() < v) {
    Debug_Print("\n(%d-%d) Pitchout   ", g->balls, g->strikes);
    return PLAY_PITCHOUT;
  }
  return PLAY_HELD;
}

int Manager_ConsiderPickoff(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr) return 0;
  float r = Mgr_Draw();
  if (Mgr_SimOrOnePitch(g) || Mgr_ScoreDiff(g) > 4) return 0;
  int first = g->runnerOn1 != nullptr, second = g->runnerOn2 != nullptr, third = g->runnerOn3 != nullptr;
  int target = 0;
  float v = 0.0f;
  if (first && !second) {
    v = Manager_StealSuccessRate(g, batter, pitcher, 2);
    target = 1;
  } else if (second && !third) {
    v = Manager_StealSuccessRate(g, batter, pitcher, 3) - 0.1f;
    target = 2;
  }
  if (target == 0) return 0;
  float throws = static_cast<float>(Runner_GetPickoffThrows(target));
  v = std::max(v * 0.2f, v - 0.2f - 0.2f * Mgr_Draw() - 0.2f * throws);
  if (v > r) return target == 1 ? PLAY_PICKOFF_FIRST : PLAY_PICKOFF_SECOND;
  return v > 0.0f ? PLAY_HELD : 0;
}

int Manager_ChooseDefensePlay(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  int call = Manager_ConsiderIntentionalWalk(g, batter, pitcher);
  if (call == 0 || call == PLAY_HELD) call = Manager_ConsiderPitchout(g, batter, pitcher);
  if (call == 0 || call == PLAY_HELD) call = Manager_ConsiderPickoff(g, batter, pitcher);
  return call;
}

void Manager_DefensivePrePitch(GameState* g) {
  if (g == nullptr || Mgr_Simulated(g)) return;
  PlayerRecord* batter = Game_GetCurrentBatter(g);
  PlayerRecord* pitcher = Game_GetFieldingPitcher(g);
  int d = Mgr_Lead(g, Mgr_FieldSide(g));
  int left = Mgr_Scheduled(g) - g->inning;
  uint32_t word = static_cast<uint32_t>(g_DefenseAlignment) & ~MA_ALIGN_BELOW_HOLD;
  uint32_t depth = Align_InfieldDepth(g, d, left);
  word |= depth | Align_InfieldDefence(g, d, depth);
  if (g->runnerOn1 != nullptr && g->runnerOn2 == nullptr && g->runnerOn1->runSpeed > 2.0f) word |= MA_ALIGN_HOLD_RUNNER;
  if (Align_BuntDefence(g, batter, pitcher, left)) word |= MA_ALIGN_BUNT_DEFENCE;
  word |= Align_OutfieldDepth(g, batter, pitcher) | Align_OutfieldSpread(batter);
  word |= MA_OF_SHIFT_NORMAL | MA_IF_SHIFT_NORMAL;
  g_DefenseAlignment = static_cast<int32_t>(word);
  Defense_SetInfieldAlignment();
  Defense_SetOutfieldAlignment();
}
