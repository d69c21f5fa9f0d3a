// Pitching changes: the pull score of a pitcher, the reliever list, the
// decision to change or to move the bullpen, bringing a reliever in and the
// change itself with its double switch.
#include <algorithm>

#include "ai/manager_internal.h"
#include "ai/pitcher_wear.h"
#include "core/game_copy.h"
#include "platform/debug.h"

namespace {

// Scores how badly a pitcher needs replacing, compares the score with thresholds blurred by random
// draws, and then changes him, gets a reliever warming or sends warming ones down.
// Manager_ConsiderPull is the entry: the fielding side gets a real decision, the batting side a
// forecast on a scratch copy of its next half inning. Both rest on Manager_PullScore, which weighs
// the man on the mound against the relievers ranked by Manager_ListRelievers. The two warmUpSlots
// of a team are the state shared between these steps; a reliever is taken from a slot, and the
// slot is cleared only after the change.
int Pull_Dh(const GameState* g) { return g->dhRule == 1; }

// Innings the bullpen still has to cover.
float Pull_RemainingInnings(const GameState* g) {
  int scheduled = Mgr_Scheduled(g);
  float outs = 0.333f * static_cast<float>(g->outs);
  // Extra innings have no scheduled end, so two innings less the outs made are assumed.
  if (g->inning > scheduled) return 2.0f - outs;
  float r = static_cast<float>(scheduled + 1 - g->inning) - outs;
  // A close game can run on, so from the next-to-last inning at least two innings are planned for:
  // the 9th of 9 with nobody out gives 2 instead of 1.
  if (g->inning >= scheduled - 1 && Mgr_ScoreDiff(g) <= 2) r = std::max(r, 2.0f - outs);
  return r;
}

// The half inning's part of the score: how hard the pitcher is being hit now.
float Pull_HalfInningTerm(const GameState* g, const PlayerRecord* p, const PitchingTotals* t) {
  // Without totals the whole term is 0, streak and two-out credit included. Pull_BattingSide
  // passes null because its half inning has not begun.
  if (t == nullptr) return 0.0f;
  const float* v = t->v;
  float h = 0.02f * (v[PIT_H] + v[PIT_2B] + 2.0f * v[PIT_3B] + 3.0f * v[PIT_HR] + v[PIT_BB]) + 0.5f * v[PIT_R];
  float faced = v[PIT_H] + v[PIT_BB] + v[PIT_OUTS];
  // A share of 0.4 reaching base is neutral: three on and one out give 2 * (0.75 - 0.4) = 0.7. The
  // test on faced avoids dividing by zero for a pitcher who has just come in.
  if (faced > 0.0f) h += 2.0f * ((v[PIT_H] + v[PIT_BB]) / faced - 0.4f);
  int k = p->reachedStreak;
  // A streak counts from the third batter on, in full when the game is late and close, else by
  // half: a streak of 4 adds 4 or 2.
  if (k > 2) {
    if (Mgr_ScoreDiff(g) <= 4 && g->inning >= Mgr_Scheduled(g) - 2) h += static_cast<float>(k);
    else h += 0.5f * static_cast<float>(k);
  }
  if (g->outs == 2) h -= 1.0f;
  return h;
}

// Negative values hold the pitcher in, positive ones push him out. A starter's protection fades
// with the outs he has made, so 10 outs give -5 and 22 give 0.
float Pull_RoleTerm(const PlayerRecord* p, float gameOuts, float remaining) {
  switch (p->role) {
    case ROLE_STARTER:
      if (gameOuts <= 3.0f) return -18.0f;
      if (gameOuts <= 9.0f) return -8.0f;
      if (gameOuts <= 15.0f) return -5.0f;
      if (gameOuts <= 18.0f) return -3.0f;
      if (gameOuts <= 21.0f) return -2.0f;
      return 0.0f;
    case ROLE_RELIEVER:
      if (gameOuts < 3.0f) return -4.0f;
      // Past one inning, a reliever is pushed once he has made more outs than are still to be
      // covered: 4 outs with one inning left give 1, since 3 < 4.
      return 3.0f * remaining < gameOuts ? 1.0f : 0.0f;
    case ROLE_CLOSER:
      return gameOuts > 3.0f ? 1.0f : -3.0f;
    default:
      return 0.0f;
  }
}

float Pull_PitchCountTerm(const PlayerRecord* p) {
  // Tested from the highest limit down, so only one step applies: 125 pitches add 3, not 3 + 1.
  if (p->pitchCount >= 150) return 6.0f;
  if (p->pitchCount >= 140) return 5.0f;
  if (p->pitchCount >= 120) return 3.0f;
  if (p->pitchCount >= 100) return 1.0f;
  return 0.0f;
}

// Batters before the side's pitcher's batting slot comes up (9 when he has none).
int Pull_BattersToPitcher(const TeamGame* t) {
  for (int i = 0; i < 9; ++i) {
    // The remainder of a negative number is negative in C++, hence the second + 9. With the
    // pitcher in slot 1 and slot 7 batting, -6 becomes 3.
    if (t->lineup[i].position == POS_P) return ((i - t->battingSlot) % 9 + 9) % 9;
  }
  return 9;
}

// Lower is better. The value is used to sort the relievers and is also set against the current
// pitcher's run rate in Manager_PullScore, so both must stay on the same scale of runs per 27
// batters or outs.
float Pull_RelieverCost(const GameState* g, PlayerRecord* p, float winExpectancy) {
  int scheduled = Mgr_Scheduled(g);
  const TeamGame* batting = Mgr_TeamC(g, Mgr_BatSide(g));
  float cost = 27.0f * Manager_ExpectedRunRate(g, p, batting, Manager_LookAheadCount(g)) + 0.5f * Mgr_Draw();
  // In an open game good pitchers are cheap. Once the batting side's chance is below 0.12 or above
  // 0.9 the order is turned round, so the better arms are saved: a base cost of 2 becomes 4 and
  // one of 4 becomes 2. Fatigue then weighs 150 more on top of the 60 added at the end.
  if (winExpectancy >= 0.12f && winExpectancy <= 0.9f) cost -= 0.1f * p->currentValue;
  else cost = 6.0f - cost + 150.0f * p->fatigue;
  int lead = Mgr_Lead(g, Mgr_FieldSide(g));
  if (p->role == ROLE_STARTER) {
    cost += 20.0f;
  } else if (p->role == ROLE_RELIEVER) {
    // Compares the innings he can give with those left after this one. Stamina 1 in the 6th of 9
    // gives 2 / 3, a discount of 0.25. The floor of 1 keeps the divisor positive in the last and
    // in extra innings.
    float ratio = (p->stamina + 1.0f) / static_cast<float>(std::max(1, scheduled - g->inning));
    if (ratio >= 1.0f) cost -= 0.5f;
    else if (ratio >= 0.66f) cost -= 0.25f;
    else if (ratio < 0.5f && ratio >= 0.33f) cost += 0.25f;
    else if (ratio < 0.33f) cost += 0.5f;
    if (scheduled - g->inning <= 2) {
      const PlayerRecord* batter = Game_GetCurrentBatter(g);
      // The condition covers both tests, so a missing batter gets the same-hand discount.
      cost += batter != nullptr && batter->bats != p->throws ? 0.5f : -0.5f;
    }
  } else if (p->role == ROLE_CLOSER) {
    if (g->inning >= scheduled) {
      // A closer's cost is overwritten here, not adjusted, dropping the run rate and value terms:
      // 0 puts him near the front for a lead of 1 to 3, 10 keeps him back. Fatigue is still added
      // below.
      if (lead >= 1 && lead <= 3) cost = 0.0f;
      else if (lead == 0) cost -= 0.5f;
      else cost = 10.0f;
    } else if (g->inning == scheduled - 1) {
      if (lead >= 0 && lead <= 3) cost -= 0.5f;
      else cost = 10.0f;
    } else {
      cost = 10.0f;
    }
  }
  return cost + 60.0f * p->fatigue;
}

// With warm-up switched off any pitcher in a slot will do; otherwise he must have reached level 1.
int Slot_Ready(const GameState* g, const PlayerRecord* p) {
  return p != nullptr && (g->pitcherWarmUpOn == 0 || p->warmUpLevel >= 1.0f);
}

// The bullpen part of a pull decision for a side about to pitch the next
// half inning: warm a reliever up when the batting side's pitcher is due to
// bat soon and would be pinch-hit for.
void Pull_PinchHitLookAhead(GameState* g, int side) {
  if (Pull_Dh(g)) return;
  TeamGame* t = Mgr_Team(g, side);
  // Looks only at batters sure to come up even if each one before them makes an out: with one out,
  // the current batter and the next.
  for (int k = 0; k <= 2 - g->outs; ++k) {
    int slot = (t->battingSlot + k) % 9;
    if (t->lineup[slot].position != POS_P) continue;
    GameState* copy = Game_NewScratchCopy(g);
    if (copy == nullptr) return;
    // The k batters ahead are taken as outs, and the pinch-hit question is put to the copy so that
    // the live game keeps its outs and lineup. Only the answer is used after the copy is freed.
    copy->outs += k;
    PlayerRecord* batter = Mgr_Team(copy, side)->lineup[slot].player;
    int pinch = batter != nullptr && Manager_PinchHitForPitcher(copy, &batter);
    Game_FreeScratchCopy(copy);
    if (pinch) Manager_WarmUp(g, side);
  }
}

void Pull_SendDownAll(GameState* g, TeamGame* t) {
  for (int s = 0; s < 2; ++s) Mgr_SendDown(g, t, s);
}

void Pull_SendDownTired(GameState* g, TeamGame* t, float base) {
  for (int s = 0; s < 2; ++s) {
    PlayerRecord* p = t->warmUpSlots[s];
    // The level at which a warming pitcher is sent down varies around base with each draw. The
    // callers pass 6 or 7, far above the level of 1 that makes him ready, so he gets ample time to
    // be used first.
    if (p != nullptr && p->warmUpLevel >= Mgr_Draw() - 0.5f + base) Mgr_SendDown(g, t, s);
  }
}

int Pull_FieldingSideNoWarmUps(GameState* g, int side, PlayerRecord** pitcher, const PitchingTotals* totals,
                               int mayPull) {
  float s = Manager_PullScore(g, *pitcher, side, totals);
  if (!(Mgr_Draw() - 0.5f + s > 3.0f) || mayPull != 1) return 0;
  // Here the slots serve only as a short-lived choice: Manager_BringInReliever fills them through
  // Manager_WarmUp and clears the one it uses.
  int changed = Manager_BringInReliever(g, side, pitcher);
  TeamGame* t = Mgr_Team(g, side);
  // Whoever was not chosen goes back to the unused pitchers, or Manager_ListRelievers might not
  // offer him again. The reliever brought in is spared because his slot is already null. The
  // reference is needed to clear the slot itself.
  for (PlayerRecord*& slot : t->warmUpSlots) {
    if (slot == nullptr) continue;
    slot->warmUpLevel = 1.0f;
    slot->playedFlag = PLAYED_NOT_YET;
    slot = nullptr;
  }
  return changed;
}

int Pull_FieldingSide(GameState* g, int side, PlayerRecord** pitcher, const PitchingTotals* totals, int mayPull,
                      int pullOnly) {
  TeamGame* t = Mgr_Team(g, side);
  float s = Manager_PullScore(g, *pitcher, side, totals);
  // Each test makes its own draw, so a score near 2.8 can miss the change here and still start a
  // warm-up below. The same happens when mayPull forbids the change.
  if (Mgr_Draw() - 0.5f + s > 2.8f && mayPull == 1) {
    if (Manager_BringInReliever(g, side, pitcher) == 1) {
      Pull_SendDownAll(g, t);
      return 1;
    }
    // The change was wanted but nobody was ready. Warming starts only if both slots are empty, and
    // the current pitcher stays in for now.
    if (t->warmUpSlots[0] == nullptr && t->warmUpSlots[1] == nullptr && pullOnly == 0) Manager_WarmUp(g, side);
  } else if (Mgr_Draw() - 0.5f + s > 2.5f) {
    if (pullOnly != 1) Manager_WarmUp(g, side);
  } else if (Mgr_Draw() - 0.5f + s < -5.0f && *pitcher != nullptr && (*pitcher)->playedFlag == PLAYED_IN_GAME &&
             pullOnly == 0) {
    Pull_SendDownAll(g, t);
  }
  if (t->currentPitcher == nullptr || t->currentPitcher->playedFlag != PLAYED_IN_GAME || pullOnly != 0) return 0;
  Pull_SendDownTired(g, t, 6.0f);
  return 0;
}

int Pull_BattingSide(GameState* g, int side, PlayerRecord** pitcher) {
  TeamGame* t = Mgr_Team(g, side);
  GameState* copy = Game_NewScratchCopy(g);
  if (copy == nullptr) return 0;
  // Builds the start of this side's next half inning in the field: clean count, empty bases and no
  // pitcher answerable for runners.
  copy->outs = copy->balls = copy->strikes = 0;
  copy->runnerOn1 = copy->runnerOn2 = copy->runnerOn3 = nullptr;
  copy->respPitcher1 = copy->respPitcher2 = copy->respPitcher3 = nullptr;
  // Must come before the swap, as it asks who bats now: after side 0 has batted the next half
  // belongs to a new inning.
  if (Mgr_BatSide(copy) == 0) copy->inning += 1;
  // The swap makes this side the fielding one, which Manager_ListRelievers needs, since it takes
  // its team from the game and not from an argument.
  Mgr_SwapSides(copy);
  PlayerRecord* own = Mgr_Team(copy, side)->currentPitcher;
  float s = own != nullptr ? Manager_PullScore(copy, own, side, nullptr) : 0.0f;
  Game_FreeScratchCopy(copy);
  if (t->warmUpSlots[0] == nullptr && t->warmUpSlots[1] == nullptr) {
    // The score comes from the copy, but the warm-up acts on the live game. This path returns 0
    // throughout: a batting side prepares a change without making it.
    if (Mgr_Draw() - 0.5f + s > 2.8f) Manager_WarmUp(g, side);
    Pull_PinchHitLookAhead(g, side);
  } else if (Mgr_Draw() - 0.5f + s < -5.0f && *pitcher != nullptr && (*pitcher)->playedFlag == PLAYED_IN_GAME &&
             !Pull_Dh(g)) {
    Pull_PinchHitLookAhead(g, side);
  }
  if (t->currentPitcher == nullptr || t->currentPitcher->playedFlag != PLAYED_IN_GAME) return 0;
  Pull_SendDownTired(g, t, 7.0f);
  return 0;
}

}  // namespace

int Manager_LookAheadCount(const GameState* g) {
  if (g == nullptr) return 9;
  int scheduled = Mgr_Scheduled(g);
  if (g->inning <= scheduled - 3) return 9;
  if (Mgr_ScoreDiff(g) < 4 || g->inning >= scheduled) return 3 - g->outs;
  // Counts the batters the remaining outs guarantee, up to one trip through the order: the 8th of
  // 9 with one out gives 3 * 2 - 1 = 5.
  return std::min(9, 3 * (scheduled - g->inning + 1) - g->outs);
}

float Manager_ExpectedRunRate(const GameState* g, const PlayerRecord* pitcher, const TeamGame* opponents, int n) {
  if (g == nullptr || pitcher == nullptr || opponents == nullptr) return 0.0f;
  // A look-ahead past the last out still weighs the next batter.
  int count = std::clamp(n, 1, 9);
  float sum = 0.0f;
  int batters = 0;
  for (int k = 0; k < count; ++k) {
    const PlayerRecord* batter = Mgr_Upcoming(opponents, k);
    // Empty places are left out of the divisor as well, so they don't pull the average down.
    if (batter == nullptr) continue;
    float odds[PB_RATES];
    Mgr_Odds(g, pitcher, batter, odds);
    sum += Mgr_RunsPerPA(odds);
    ++batters;
  }
  return batters > 0 ? sum / static_cast<float>(batters) : 0.0f;
}

// Higher means more reason to change. Besides returning the score it stores expectedRunRate in p.
// It assumes that side is in the field, because the reliever list is taken from the fielding team.
float Manager_PullScore(GameState* g, PlayerRecord* p, int side, const PitchingTotals* totals) {
  if (g == nullptr || p == nullptr) return -100.0f;
  side = side == 0 ? 0 : 1;
  int scheduled = Mgr_Scheduled(g);
  int lead = Mgr_Lead(g, side);
  PitchingTotals game;
  Mgr_GameTotals(p, &game);
  float gOuts = game.v[PIT_OUTS], gRuns = game.v[PIT_R];
  float remaining = Pull_RemainingInnings(g);

  float expected = 27.0f * Manager_ExpectedRunRate(g, p, Mgr_Team(g, 1 - side), Manager_LookAheadCount(g));
  expected = std::min(expected, 4.0f);
  p->expectedRunRate = expected;
  // Up to three outs the runs are rated as if a full inning had been pitched, so two runs after
  // one out give 18, capped to 15, and not 54.
  float actual = gOuts > 3.0f ? 27.0f * gRuns / gOuts : 9.0f * gRuns;
  actual = std::min(actual, 15.0f);
  float weight = gOuts + 3.0f + 3.0f * remaining;
  // Trust moves from the forecast to the results as outs add up: with 12 outs made and 4 innings
  // left the forecast weighs 12 and the results 15.
  float blend = weight > 0.0f ? (3.0f * remaining * expected + (gOuts + 3.0f) * actual) / weight : actual;

  float h = Pull_HalfInningTerm(g, p, totals);
  if (gRuns > 0.0f) h += 0.5f * gRuns;
  if (game.v[PIT_H] + game.v[PIT_BB] > 0.0f) h += 0.025f * (game.v[PIT_H] + game.v[PIT_BB]);
  if (!Pull_Dh(g) && g->inning >= scheduled - 4) {
    int d = Pull_BattersToPitcher(Mgr_Team(g, side));
    // A pitcher due to bat soon is held in, which leaves room to pinch-hit for him instead of
    // changing twice.
    if (d <= 2) h -= 2.0f;
    else if (d <= 4) h -= 0.75f;
  }
  float s = h - p->currentValue / 6.0f;
  s += Pull_RoleTerm(p, gOuts, remaining);
  if (lead > 0) s -= 1.0f;
  if (lead <= -7) s -= 3.0f;
  if (p->fatigue > 0.0f) s += 400.0f * p->fatigue;
  s += Pull_PitchCountTerm(p);
  if (g->inning >= scheduled - 3 && Mgr_ScoreDiff(g) <= 3) {
    if (g->runnerOn1 != nullptr && g->respPitcher1 == p) s += 0.5f;
    if (g->runnerOn2 != nullptr && g->respPitcher2 == p) s += 1.5f;
    if (g->runnerOn3 != nullptr && g->respPitcher3 == p) s += 2.5f;
  }

  ReliefCandidate list[TEAM_ROSTER];
  int n = Manager_ListRelievers(g, list);
  // Keeps the score below the change and warm-up thresholds when nobody is left to come in.
  if (n == 0) return -100.0f;
  float covered = 0.0f, worst = 0.0f;
  // Takes relievers from the cheapest up until the innings are covered, and keeps the highest cost
  // among them. With 3 innings left and capacities of 2 and 2, both are needed.
  for (int i = 0; i < n && covered <= remaining; ++i) {
    worst = std::max(worst, list[i].cost);
    covered += list[i].capacity;
  }
  // A bullpen too short for the job makes a change dearer: 6 innings left and 3 covered multiply
  // the cost by 3.15.
  if (covered + 1.0f < remaining) worst = worst * (remaining - covered) * 1.05f;
  float score = 2.0f * (blend - worst) + s;
  if (n == 2) score -= 8.0f;
  if (n == 1) score -= 15.0f;

  // A lead of 1 to 3 in the last inning pushes strongly for a closer. A tie there fails this test
  // and gets the 2 points below.
  if (g->inning >= scheduled && lead >= 1 && lead <= 3 && p->role != ROLE_CLOSER) score += 15.0f;
  else if (g->inning >= scheduled - 1 && lead >= 0 && lead <= 3 && p->role != ROLE_CLOSER) score += 2.0f;
  if (g->pitcherWarmUpOn != 0) {
    for (const PlayerRecord* w : Mgr_Team(g, side)->warmUpSlots) {
      if (w != nullptr && w->warmUpLevel >= 1.0f) score += 3.5f;
    }
  }
  return score;
}

// Fills out from the fielding team's roster, cheapest first. The entries point into that roster,
// so they are valid only as long as g, which may be a scratch copy.
int Manager_ListRelievers(GameState* g, ReliefCandidate out[25]) {
  if (g == nullptr || out == nullptr) return 0;
  TeamGame* t = Mgr_Fielding(g);
  WinSituation situation = Manager_SituationOf(g);
  float w = Manager_WinExpectancy(&situation);
  int n = 0;
  for (PlayerRecord& p : t->roster) {
    if (p.position != POS_P) continue;
    if (p.playedFlag != PLAYED_NOT_YET && p.playedFlag != PLAYED_WARMING_UP) continue;
    out[n].pitcher = &p;
    out[n].capacity = p.stamina + 1.0f;
    out[n].cost = Pull_RelieverCost(g, &p, w);
    ++n;
  }
  // Equal costs keep roster order.
  std::stable_sort(out, out + n, [](const ReliefCandidate& a, const ReliefCandidate& b) { return a.cost < b.cost; });
  return n;
}

int Manager_ConsiderPull(GameState* g, int side, PlayerRecord** pitcher, const PitchingTotals* totals, int mayPull,
                         int pullOnly) {
  if (g == nullptr || pitcher == nullptr || (side != 0 && side != 1)) return 0;
  int fielding = side == Mgr_FieldSide(g);
  if (g->pitcherWarmUpOn == 0) {
    if (!fielding || *pitcher == nullptr) return 0;
    return Pull_FieldingSideNoWarmUps(g, side, pitcher, totals, mayPull);
  }
  if (fielding) {
    if (*pitcher == nullptr) return 0;
    return Pull_FieldingSide(g, side, pitcher, totals, mayPull, pullOnly);
  }
  return Pull_BattingSide(g, side, pitcher);
}

int Manager_BringInReliever(GameState* g, int side, PlayerRecord** pitcher) {
  if (g == nullptr || pitcher == nullptr || (side != 0 && side != 1)) return 0;
  if (g->pitcherWarmUpOn == 0) Manager_WarmUp(g, side);
  TeamGame* t = Mgr_Team(g, side);
  PlayerRecord* first = t->warmUpSlots[0];
  PlayerRecord* second = t->warmUpSlots[1];
  int ready0 = Slot_Ready(g, first), ready1 = Slot_Ready(g, second);
  int chosen = -1;
  if (ready0 && ready1) {
    const TeamGame* other = Mgr_TeamC(g, 1 - side);
    int n = Manager_LookAheadCount(g);
    // The strict comparison gives a tie to the first slot.
    chosen = Manager_ExpectedRunRate(g, second, other, n) < Manager_ExpectedRunRate(g, first, other, n) ? 1 : 0;
  } else if (ready0) {
    chosen = 0;
  } else if (ready1) {
    chosen = 1;
  }
  if (chosen < 0) return 0;
  PlayerRecord* reliever = t->warmUpSlots[chosen];
  Manager_ChangePitcher(g, side, pitcher, reliever);
  // Cleared only after the change, so the reliever now pitching no longer counts as warming.
  t->warmUpSlots[chosen] = nullptr;
  return 1;
}

void Manager_ForceReliever(GameState* g, int side, PlayerRecord** pitcher) {
  if (g == nullptr || pitcher == nullptr || (side != 0 && side != 1)) return;
  TeamGame* t = Mgr_Team(g, side);
  if (t->warmUpSlots[0] == nullptr && t->warmUpSlots[1] == nullptr) Manager_WarmUp(g, side);
  PlayerRecord* first = t->warmUpSlots[0];
  PlayerRecord* second = t->warmUpSlots[1];
  int chosen = 0;
  // Takes the warmer of the two, ready or not, with a tie going to the second slot. With both
  // slots empty it picks slot 1, whose null is caught below.
  if (first == nullptr || (second != nullptr && !(first->warmUpLevel > second->warmUpLevel))) chosen = 1;
  PlayerRecord* reliever = t->warmUpSlots[chosen];
  if (reliever == nullptr) {
    Debug_Print("No reliever left to bring in\n");
    return;
  }
  Manager_ChangePitcher(g, side, pitcher, reliever);
  t->warmUpSlots[chosen] = nullptr;
  if (g->pitcherWarmUpOn != 0) Pitcher_ApplyWear(reliever);
}
