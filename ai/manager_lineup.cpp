// Personnel moves of the fielding side at a half-inning start (line-up
// repair, blowout substitutions, late defensive replacements) and the
// substitute for an injured or ejected player.
#include "ai/manager_internal.h"
#include "platform/debug.h"

namespace {

PlayerRecord* Lineup_WaitingReplacement(TeamGame* t, int position) {
  for (PlayerRecord& q : t->roster) {
    if (q.playedFlag == PLAYED_DEF_REPLACEMENT && q.gamePosition == position) return &q;
  }
  return nullptr;
}

void Lineup_Install(TeamGame* t, int slot, PlayerRecord* in, PlayerRecord* out) {
  if (out != nullptr) out->playedFlag = PLAYED_REMOVED;
  in->playedFlag = PLAYED_IN_GAME;
  t->lineup[slot].player = in;
  Mgr_PutAtPosition(in, t->lineup[slot].position);
}

float Blowout_Chance(const PlayerRecord* p) {
  float q = -1.0f;
  if (p->fatigue >= 0.005f) q = 0.8f;
  else if (p->fatigue >= 0.003f) q = 0.5f;
  else if (p->fatigue >= 0.001f) q = 0.2f;
  return 0.02f * p->currentValue + q;
}

PlayerRecord* Blowout_Candidate(TeamGame* t, int position) {
  PlayerRecord* best = nullptr;
  float bestValue = 0.0f;
  for (PlayerRecord& q : t->roster) {
    if (q.playedFlag != PLAYED_NOT_YET || q.fatigue > 0.002f || q.position == POS_P) continue;
    if (!Mgr_CanPlayAtLeast(&q, position)) continue;
    float range, fielding;
    Mgr_Ratings(&q, position, &range, &fielding);
    float v = 10.0f * fielding + 30.0f * (q.batVsHand[0] + q.batVsHand[1]) + range;
    if (v > bestValue) {
      bestValue = v;
      best = &q;
    }
  }
  return best;
}

// The substitute for a player leaving a batting slot at position p.
PlayerRecord* Replace_Choose(GameState* g, TeamGame* t, int side, int p) {
  const PlayerRecord* opponent = Mgr_Team(g, 1 - side)->currentPitcher;
  PlayerRecord* chosen = nullptr;
  float best = -100.0f;
  for (PlayerRecord& q : t->roster) {
    if (q.playedFlag != PLAYED_NOT_YET) continue;
    float range, fielding;
    Mgr_Ratings(&q, p, &range, &fielding);
    float d = (10.0f * fielding + range) / 3.0f;
    if (!Mgr_CanPlay(&q, p) || p == POS_P) d -= 50.0f;
    float odds[PB_RATES];
    Mgr_Odds(g, opponent, &q, odds);
    float score = 3.0f * Mgr_RunsPerPA(odds) + d - 1000.0f * q.fatigue;
    if (score > best) {
      best = score;
      chosen = &q;
    } else if (chosen == nullptr && q.position != POS_P) {
      chosen = &q;
    }
  }
  return chosen;
}

}  // namespace

void Manager_RepairLineup(GameState* g, PlayerRecord** pitcher) {
  if (g == nullptr || pitcher == nullptr) return;
  int side = Mgr_FieldSide(g);
  TeamGame* t = Mgr_Team(g, side);
  for (int slot = 0; slot < 9; ++slot) {
    PlayerRecord* p = t->lineup[slot].player;
    int position = t->lineup[slot].position;
    if (p == nullptr || p->gamePosition == position) continue;
    p->playedFlag = PLAYED_REMOVED;
    if (position == POS_P) {
      if (Manager_BringInReliever(g, side, pitcher) == 0) {
        Debug_Print("No pitcher warmed up!\n");
        Manager_ForceReliever(g, side, pitcher);
      }
      continue;
    }
    PlayerRecord* sub = Lineup_WaitingReplacement(t, position);
    if (sub == nullptr) {
      Debug_Print("ERROR!  UNABLE TO FIND SUB FOR %s %s AT %d! (%s)\n", p->firstName, p->lastName, position,
                  side == 0 ? "home" : "visitors");
      continue;
    }
    Lineup_Install(t, slot, sub, p);
  }
}

int Manager_BlowoutSubstitutions(GameState* g) {
  if (g == nullptr) return 0;
  int diff = Mgr_ScoreDiff(g);
  if (diff < 6 || g->inning + diff < 12) return 0;
  TeamGame* t = Mgr_Fielding(g);
  int made = 0;
  for (int slot = 0; slot < 9; ++slot) {
    PlayerRecord* p = t->lineup[slot].player;
    int position = t->lineup[slot].position;
    if (p == nullptr || position == POS_P) continue;
    if (!(Mgr_Draw() < Blowout_Chance(p))) continue;
    PlayerRecord* sub = Blowout_Candidate(t, position);
    if (sub == nullptr) continue;
    Lineup_Install(t, slot, sub, p);
    made = 1;
  }
  return made;
}

void Manager_DefensiveReplacements(GameState* g) {
  if (g == nullptr) return;
  int scheduled = Mgr_Scheduled(g);
  if (g->inning < scheduled - 1 || Mgr_Lead(g, Mgr_FieldSide(g)) < 3) return;
  int count = 9 - 3 * (scheduled - g->inning);
  if (count > 9) count = 9;
  TeamGame* t = Mgr_Fielding(g);
  for (int k = 1; k <= count; ++k) {
    int slot = ((t->battingSlot - k) % 9 + 9) % 9;
    PlayerRecord* p = t->lineup[slot].player;
    int position = t->lineup[slot].position;
    if (p == nullptr || p->currentValue >= 12.0f || position == POS_P || position == POS_1B) continue;
    float minRange = p->gamePosition <= 10 ? g_MinRangeByPosition[p->gamePosition] : 0.0f;
    float threshold = p->gameDefense[1] * 3.0f + p->gameDefense[0] + 1.0f;
    PlayerRecord* choice = p;
    for (PlayerRecord& q : t->roster) {
      if (q.playedFlag != PLAYED_NOT_YET || !(q.fatigue < 0.005f)) continue;
      float range, fielding;
      Mgr_Ratings(&q, position, &range, &fielding);
      if (range < minRange || fielding < 0.9f) continue;
      float value = fielding * 3.0f + range;
      if (value > threshold) {
        choice = &q;
        threshold = value - 100.0f * q.fatigue;
      }
    }
    if (choice != p) Lineup_Install(t, slot, choice, p);
  }
}

void Manager_ReplacePlayer(GameState* g, int side, int rosterIndex) {
  if (g == nullptr || (side != 0 && side != 1) || rosterIndex < 0 || rosterIndex >= TEAM_ROSTER) return;
  TeamGame* t = Mgr_Team(g, side);
  PlayerRecord* x = &t->roster[rosterIndex];
  int slot = Mgr_SlotOf(t, x);
  PlayerRecord* n = nullptr;
  if ((slot >= 0 && t->lineup[slot].position == POS_P) || (x->position == POS_P && slot < 0 && g->dhRule == 1)) {
    int status = x->playedFlag;
    PlayerRecord* pitcher = t->currentPitcher;
    Manager_ForceReliever(g, side, &pitcher);
    // An injured pitcher stays marked injured, not merely removed.
    if (status == PLAYED_INJURED) x->playedFlag = PLAYED_INJURED;
    n = t->currentPitcher != x ? t->currentPitcher : nullptr;
  } else if (slot >= 0) {
    int position = t->lineup[slot].position;
    n = Replace_Choose(g, t, side, position);
    if (n != nullptr) {
      t->lineup[slot].player = n;
      n->playedFlag = PLAYED_IN_GAME;
      Mgr_PutAtPosition(n, position);
    }
  } else {
    // A player without a batting slot leaves nothing to fill.
    Debug_Print("Manager_ReplacePlayer: %s %s holds no batting slot\n", x->firstName, x->lastName);
  }
  if (n == nullptr) return;
  if (g->runnerOn1 == x) g->runnerOn1 = n;
  if (g->runnerOn2 == x) g->runnerOn2 = n;
  if (g->runnerOn3 == x) g->runnerOn3 = n;
  if (t->currentPitcher == x) t->currentPitcher = n;
}
