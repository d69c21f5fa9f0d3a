// The moves at each half-inning start and each new batter: pitcher wear,
// pinch hitters (for the pitcher, for quality), the pull decision and pinch
// runners.
#include <algorithm>

#include "ai/manager_internal.h"
#include "ai/pitcher_wear.h"
#include "core/game_copy.h"
#include "core/pitch_bat.h"
#include "platform/debug.h"

namespace {

int Moves_OtherHand(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  if (batter->bats == 2) return 1;
  int throws = pitcher != nullptr ? pitcher->throws : 1;
  return batter->bats != throws;
}

// Replaces the player in a batting slot; the slot keeps its position.
void Moves_TakeSlot(TeamGame* t, int slot, PlayerRecord* p) {
  if (slot >= 0 && slot < 9) t->lineup[slot].player = p;
}

void Moves_WearPitcher(GameState* g, PlayerRecord* p) {
  if (p == nullptr) return;
  PitchingTotals game;
  Mgr_GameTotals(p, &game);
  float pitches = 3.4f * (game.v[PIT_OUTS] + game.v[PIT_H] + game.v[PIT_BB]);
  pitches = std::max(pitches, static_cast<float>(p->pitchCount));
  float stamina = p->stamina;
  if (pitches > 14.0f * (stamina + 3.0f)) {
    Pitcher_ApplyWear(p);
    Pitcher_ApplyWear(p);
  } else if (pitches > 14.0f * stamina) {
    Pitcher_ApplyWear(p);
  } else if (pitches > 14.0f * (stamina - 1.0f)) {
    if (Mgr_Draw() < 0.33f) Pitcher_ApplyWear(p);
  }
  (void)g;
}

// The pinch-hit table for the pitcher's slot: the score t of pinch hitting.
float PinchHit_PitcherScore(const GameState* g, float s, float delta, const PlayerRecord* ownPitcher) {
  int lead = Mgr_Lead(g, Mgr_BatSide(g));
  int r = Mgr_RunnersOn(g);
  int n = Game_InningsLeft(g);
  float v = ownPitcher != nullptr ? ownPitcher->currentValue : 0.0f;
  int late = g->inning - Mgr_Scheduled(g) + 5;
  float k = static_cast<float>(late * late);
  int scoring = g->runnerOn2 != nullptr || g->runnerOn3 != nullptr;
  if (lead >= 5) return s - 10.0f;
  if (lead == 2 || lead == 3) return n <= 2 ? 100.0f * delta + s : s - 3.0f;
  if (lead == 1) return n <= 2 ? 100.0f * delta + s : s - 1.0f;
  if (lead == 0) {
    if (n > 2 || v > 10.0f) return s + 2.0f;
    return 200.0f * delta + s + (scoring ? 6.0f : 0.0f);
  }
  if (lead == -1 || lead == -2) {
    if (n >= 3 || (n == 2 && v > 10.0f)) return s + 2.0f;
    return 200.0f * delta + k + s + 8.0f;
  }
  if (lead == -3 || lead == -4) {
    if (n > 3) return s + 2.0f;
    return 200.0f * delta + k + static_cast<float>(r) + s + 12.0f + (scoring ? 2.0f : 0.0f);
  }
  // A lead of 4, or a deficit of 5 and more.
  if (n > 3) return s + 2.0f;
  return 200.0f * delta + k + static_cast<float>(r) + s + 20.0f + (scoring ? 5.0f : 0.0f);
}

// The pull score of the batting team's pitcher at the start of his next
// half inning in the field.
float PinchHit_NextHalfPullScore(const GameState* g, int side) {
  GameState* copy = Game_NewScratchCopy(g);
  if (copy == nullptr) return 0.0f;
  if (Mgr_BatSide(copy) == 0) copy->inning += 1;
  Mgr_SwapSides(copy);
  copy->outs = 0;
  copy->runnerOn1 = copy->runnerOn2 = copy->runnerOn3 = nullptr;
  copy->respPitcher1 = copy->respPitcher2 = copy->respPitcher3 = nullptr;
  PlayerRecord* own = Mgr_Team(copy, side)->currentPitcher;
  float s = own != nullptr ? Manager_PullScore(copy, own, side, nullptr) : 0.0f;
  Game_FreeScratchCopy(copy);
  return s;
}

// The best status-0 defender at the position (range + 10 fielding, from 0),
// except `not`; null when none qualifies.
PlayerRecord* Moves_BestDefender(TeamGame* t, int position, const PlayerRecord* except, int inclusiveFielding,
                                 float* value) {
  PlayerRecord* best = nullptr;
  float bestValue = 0.0f;
  for (PlayerRecord& q : t->roster) {
    if (&q == except || q.playedFlag != PLAYED_NOT_YET) continue;
    int ok = inclusiveFielding ? Mgr_CanPlayAtLeast(&q, position) : Mgr_CanPlayRangeAtLeast(&q, position);
    if (!ok) continue;
    float range, fielding;
    Mgr_Ratings(&q, position, &range, &fielding);
    float v = range + 10.0f * fielding;
    if (v > bestValue) {
      bestValue = v;
      best = &q;
    }
  }
  if (value != nullptr) *value = bestValue;
  return best;
}

}  // namespace

// ---------------------------------------------------------------------------

int Mgr_PinchHitChoice(GameState* g, PlayerRecord** batter, int warmUpOnPitcher) {
  if (*batter == nullptr) return 0;
  TeamGame* t = Mgr_Batting(g);
  if ((*batter)->gamePosition == POS_P) {
    if (Manager_PinchHitForPitcher(g, batter) != 1) return 0;
    if (warmUpOnPitcher) Manager_WarmUp(g, Mgr_BatSide(g));
    t->lineupRepairPending = 1;
    return 1;
  }
  if (Manager_PinchHitForQuality(g, batter) != 1) return 0;
  t->lineupRepairPending = 1;
  return 1;
}

void Manager_StartHalfInning() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  int bat = Mgr_BatSide(g), field = Mgr_FieldSide(g);
  PlayerRecord* pb = Mgr_Team(g, bat)->currentPitcher;
  PlayerRecord* pf = Mgr_Team(g, field)->currentPitcher;
  PitchingTotals totals = Manager_HalfInningTotals();
  if (Manager_IsComputerSide(g, bat)) Manager_ConsiderPull(g, bat, &pb, &totals, 1, 0);
  if (!Manager_IsComputerSide(g, field)) return;
  TeamGame* ft = Mgr_Team(g, field);
  if (ft->lineupRepairPending == 1) {
    ft->lineupRepairPending = 0;
    Manager_RepairLineup(g, &pf);
  }
  Manager_ConsiderPull(g, field, &pf, &totals, 1, 0);
  if (Manager_BlowoutSubstitutions(g) == 0) Manager_DefensiveReplacements(g);
}

void Manager_NewBatter(GameState* g) {
  if (g == nullptr) return;
  int bat = Mgr_BatSide(g), field = Mgr_FieldSide(g);
  TeamGame* bt = Mgr_Team(g, bat);
  PlayerRecord* batter = Mgr_Upcoming(bt, 0);
  PlayerRecord* pitcher = Mgr_Team(g, field)->currentPitcher;
  Moves_WearPitcher(g, pitcher);

  int batCpu = Manager_IsComputerSide(g, bat), fieldCpu = Manager_IsComputerSide(g, field);
  int reached = 0;
  if (fieldCpu && pitcher != nullptr) {
    if (g_Manager.lastDecisionOuts == g->outs) {
      reached = 1;
      if (pitcher->reachedStreak < 255) pitcher->reachedStreak += 1;
    } else {
      pitcher->reachedStreak = 0;
    }
  }
  if (batCpu) Mgr_PinchHitChoice(g, &batter, 1);
  if (fieldCpu && pitcher != nullptr) {
    int mayPull = reached == 1 || g_Manager.bullpenChanged == 1;
    PitchingTotals totals = Manager_HalfInningTotals();
    if (Manager_ConsiderPull(g, field, &pitcher, &totals, mayPull, 0) == 1) {
      Manager_ClearHalfInningCounts();
      if (pitcher != nullptr) pitcher->reachedStreak = 0;
      if (batCpu) {
        batter = Mgr_Upcoming(bt, 0);
        Mgr_PinchHitChoice(g, &batter, 1);
      }
    }
  }
  if (batCpu && reached == 1 && Manager_ConsiderPinchRunner(g) == 1) bt->lineupRepairPending = 1;
  g_Manager.bullpenChanged = 0;
  if (batCpu) {
    PitchingTotals totals = Manager_HalfInningTotals();
    Manager_ConsiderPull(g, bat, &pitcher, &totals, 1, 0);
  }
  PB_ResetForBatter();
}

int Manager_PinchHitForPitcher(GameState* g, PlayerRecord** batterRef) {
  if (g == nullptr || batterRef == nullptr || *batterRef == nullptr) return 0;
  ReliefCandidate relievers[TEAM_ROSTER];
  if (Manager_ListRelievers(g, relievers) == 0) return 0;
  int side = Mgr_BatSide(g);
  TeamGame* t = Mgr_Team(g, side);
  PlayerRecord* batter = *batterRef;
  int slot = Mgr_SlotOf(t, batter);
  if (slot < 0) return 0;
  const PlayerRecord* opponent = Game_GetFieldingPitcher(g);
  float wBatter = Manager_WinProbability(g, batter, opponent);
  PlayerRecord* best = nullptr;
  float wBest = 0.0f;
  for (PlayerRecord& q : t->roster) {
    if (q.playedFlag != PLAYED_NOT_YET) continue;
    float w = Manager_WinProbability(g, &q, opponent);
    if (q.positionSkill[POS_P - 1] >= 0.5f) w -= 0.005f;
    w -= 0.1f * q.fatigue;
    if (w > 0.0f && w > wBest) {
      wBest = w;
      best = &q;
    }
  }
  if (best == nullptr) return 0;

  int scheduled = Mgr_Scheduled(g);
  int tied = g->runs[0] == g->runs[1];
  int endOfLine = g->inning >= scheduled && ((side == 0 && !tied) || (side == 1 && g->runs[0] > g->runs[1]));
  if (!endOfLine) {
    float s = PinchHit_NextHalfPullScore(g, side);
    if (s < 3.0f && PinchHit_PitcherScore(g, s, wBest - wBatter, t->currentPitcher) <= 3.0f) return 0;
  }
  if (t->currentPitcher != nullptr) t->currentPitcher->playedFlag = PLAYED_REMOVED;
  batter->playedFlag = PLAYED_REMOVED;
  Moves_TakeSlot(t, slot, best);
  best->playedFlag = PLAYED_PINCH_HITTER;
  best->gamePosition = 0;
  *batterRef = best;
  // The pitcher is out of the game: someone must be ready for the next
  // half inning, so the bullpen starts now if nobody is warming.
  if (g->pitcherWarmUpOn != 0 && t->warmUpSlots[0] == nullptr && t->warmUpSlots[1] == nullptr)
    Manager_WarmUp(g, side);
  Debug_Print("(Pitcher, %.3f/%.3f) Pinch hitting for %s %s: %s %s\n", wBatter, wBest, batter->firstName,
              batter->lastName, best->firstName, best->lastName);
  return 1;
}

int Manager_PinchHitForQuality(GameState* g, PlayerRecord** batterRef) {
  if (g == nullptr || batterRef == nullptr || *batterRef == nullptr) return 0;
  int side = Mgr_BatSide(g);
  TeamGame* t = Mgr_Team(g, side);
  PlayerRecord* batter = *batterRef;
  if (Game_InningsLeft(g) > 2 || Mgr_Lead(g, side) >= 2 || batter->currentValue >= 15.0f) return 0;
  int slot = Mgr_SlotOf(t, batter);
  if (slot < 0) return 0;
  const PlayerRecord* opponent = Game_GetFieldingPitcher(g);
  float wBatter = Manager_WinProbability(g, batter, opponent);
  wBatter += Moves_OtherHand(batter, opponent) ? 0.005f : -0.005f;
  if (slot <= 4) wBatter += 0.02f;
  else if (slot <= 6) wBatter += 0.005f;
  else wBatter -= 0.005f;

  int position = batter->gamePosition;
  PlayerRecord* best = nullptr;
  float wBest = 0.0f;
  int bestFields = 1;
  for (PlayerRecord& q : t->roster) {
    if (q.playedFlag != PLAYED_NOT_YET) continue;
    float w = Manager_WinProbability(g, &q, opponent);
    int fields = 1;
    if (position != POS_DH && (!Mgr_CanPlay(&q, position) || position == POS_P)) {
      w -= 0.01f;
      fields = 0;
    }
    if (q.position == POS_P) w -= 0.015f;
    w += Moves_OtherHand(&q, opponent) ? 0.005f : -0.015f;
    if (w > 0.0f && w > wBest) {
      wBest = w;
      best = &q;
      bestFields = fields;
    }
  }
  if (best == nullptr) return 0;
  PlayerRecord* defender = nullptr;
  float defenderValue = 0.0f;
  if (!bestFields) {
    defender = Moves_BestDefender(t, position, best, 1, &defenderValue);
    if (defender == nullptr) return 0;
  } else {
    float range, fielding;
    Mgr_Ratings(best, position, &range, &fielding);
    defenderValue = range + 10.0f * fielding;
  }
  if (Mgr_Lead(g, side) >= 1) wBest -= 0.015f;
  float current = batter->gameDefense[1] * 10.0f + batter->gameDefense[0];
  int left = Game_InningsLeft(g);
  if (left == 2) wBest -= (current - defenderValue) * 0.005f + 0.01f;
  else if (left == 1) wBest -= (current - defenderValue) * 0.002f + 0.005f;
  if (wBest <= wBatter + 0.015f + 0.01f * Mgr_Draw()) return 0;

  batter->playedFlag = PLAYED_REMOVED;
  Moves_TakeSlot(t, slot, best);
  *batterRef = best;
  if (!bestFields) {
    best->playedFlag = PLAYED_PINCH_HITTER;
    best->gamePosition = 0;
    defender->playedFlag = PLAYED_DEF_REPLACEMENT;
    Mgr_PutAtPosition(defender, position);
  } else {
    best->playedFlag = PLAYED_IN_GAME;
    Mgr_PutAtPosition(best, position);
  }
  Debug_Print("(Quality, %.3f/%.3f) Pinch hitting for %s %s: %s %s\n", wBatter, wBest, batter->firstName,
              batter->lastName, best->firstName, best->lastName);
  return 1;
}

int Manager_ConsiderPinchRunner(GameState* g) {
  if (g == nullptr) return 0;
  int side = Mgr_BatSide(g);
  TeamGame* t = Mgr_Team(g, side);
  int a = g->runs[side], f = g->runs[1 - side];
  if (g->inning < Mgr_Scheduled(g) - 1 || a > f || f > a + 2) return 0;
  if (g->runnerOn1 == nullptr && g->runnerOn2 == nullptr) return 0;
  PlayerRecord** word = nullptr;
  if (g->runnerOn2 != nullptr && g->runnerOn3 == nullptr) word = &g->runnerOn2;
  else if (g->runnerOn1 != nullptr && g->runnerOn2 == nullptr && g->runnerOn3 == nullptr) word = &g->runnerOn1;
  if (word == nullptr || (f - a != 0 && f - a != 1)) return 0;
  PlayerRecord* runner = *word;

  float h = std::max(4.0f, runner->runSpeed + 0.75f + Mgr_Draw());
  if (runner->currentValue >= 10.0f) h += 1.0f;
  PlayerRecord* fast = nullptr;
  float fastest = h;
  for (PlayerRecord& q : t->roster) {
    if (q.playedFlag != PLAYED_NOT_YET || !(q.runSpeed > fastest)) continue;
    fastest = q.runSpeed;
    fast = &q;
  }
  if (fast == nullptr) return 0;
  int runnerSlot = Mgr_SlotOf(t, runner);

  if (runner->playedFlag == PLAYED_PINCH_HITTER || runner->playedFlag == PLAYED_PINCH_RUNNER) {
    runner->playedFlag = PLAYED_REMOVED;
    fast->playedFlag = PLAYED_IN_GAME;
    fast->gamePosition = 0;
  } else if (runner->gamePosition != POS_P) {
    int position = runner->gamePosition;
    if (Mgr_CanPlayRangeAtLeast(fast, position)) {
      runner->playedFlag = PLAYED_REMOVED;
      fast->playedFlag = PLAYED_IN_GAME;
      Mgr_PutAtPosition(fast, position);
    } else {
      PlayerRecord* defender = Moves_BestDefender(t, position, fast, 0, nullptr);
      if (defender == nullptr) return 0;
      runner->playedFlag = PLAYED_REMOVED;
      fast->playedFlag = PLAYED_PINCH_RUNNER;
      fast->gamePosition = 0;
      defender->playedFlag = PLAYED_DEF_REPLACEMENT;
      Mgr_PutAtPosition(defender, position);
      for (int i = 0; i < 9; ++i) {
        if (t->lineup[i].position == position && t->lineup[i].player == runner) runnerSlot = i;
      }
    }
  } else {
    float s = Manager_PullScore(g, t->currentPitcher, side, nullptr);
    if ((a == f || s <= -30.0f) && !(s > Mgr_Draw())) return 0;
    runner->playedFlag = PLAYED_REMOVED;
    if (t->currentPitcher != nullptr) t->currentPitcher->playedFlag = PLAYED_REMOVED;
    fast->playedFlag = PLAYED_PINCH_RUNNER;
    fast->gamePosition = 0;
    Manager_WarmUp(g, side);
  }
  *word = fast;
  Moves_TakeSlot(t, runnerSlot, fast);
  Debug_Print("%s %s comes in to run for %s %s\n", fast->firstName, fast->lastName, runner->firstName,
              runner->lastName);
  return 1;
}
