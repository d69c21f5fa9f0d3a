// The pitching change itself: a plain change, or a double switch that puts
// the new pitcher into a batting slot due up last and a better bat into the
// old pitcher's slot when it is due soon.
#include "ai/manager_internal.h"

namespace {

struct DoubleSwitch {
  int pitcherSlot;      // s_p: the old pitcher's slot, due soon
  int replacedSlot;     // s_r: a slot due up last
  PlayerRecord* entering;
};

// Of the side's next 3 - outs batters, the last slot playing pitcher; -1 none.
int Switch_PitcherSlotDue(const GameState* g, const TeamGame* t) {
  int found = -1;
  for (int k = 0; k < 3 - g->outs; ++k) {
    int slot = (t->battingSlot + k) % 9;
    if (t->lineup[slot].position == POS_P) found = slot;
  }
  return found;
}

float Switch_RunsCreated(const GameState* g, const PlayerRecord* pitcher, const PlayerRecord* batter) {
  float odds[PB_RATES];
  Mgr_Odds(g, pitcher, batter, odds);
  return odds[PB_RATE_RC];
}

// The best bench bat for one of the three slots due up last; 0 when no
// double switch is worth it.
int Switch_Find(const GameState* g, int side, DoubleSwitch* out) {
  if (Mgr_ScoreDiff(g) >= 3 || Game_InningsLeft(g) >= 3 || g->dhRule == 1 || g->inning < Mgr_Scheduled(g) - 2)
    return 0;
  const TeamGame* t = Mgr_TeamC(g, side);
  out->pitcherSlot = Switch_PitcherSlotDue(g, t);
  if (out->pitcherSlot < 0) return 0;
  const PlayerRecord* other = Mgr_TeamC(g, 1 - side)->currentPitcher;
  int found = 0;
  float best = 0.0f;
  for (int back = 1; back <= 3; ++back) {
    int slot = ((t->battingSlot - back) % 9 + 9) % 9;
    const LineupEntry& e = t->lineup[slot];
    if (e.position == POS_P) continue;
    float base = Switch_RunsCreated(g, other, e.player);
    if (e.player != nullptr && e.player->currentValue >= 12.0f && e.player->fatigue <= 0.01f) base += 20.0f;
    for (const PlayerRecord& q : t->roster) {
      if (q.playedFlag != PLAYED_NOT_YET) continue;
      if (!Mgr_CanPlayRangeAtLeast(&q, e.position)) continue;
      float delta = Switch_RunsCreated(g, other, &q) - base;
      if (!found || delta > best) {
        found = 1;
        best = delta;
        out->replacedSlot = slot;
        out->entering = const_cast<PlayerRecord*>(&q);
      }
    }
  }
  return found && best >= -10.0f;
}

}  // namespace

void Manager_ChangePitcher(GameState* g, int side, PlayerRecord** pitcher, PlayerRecord* newPitcher) {
  if (g == nullptr || pitcher == nullptr || newPitcher == nullptr || (side != 0 && side != 1)) return;
  TeamGame* t = Mgr_Team(g, side);
  StatsDB_SetSaveFlags(side, newPitcher);
  PlayerRecord* old = *pitcher;
  DoubleSwitch sw;
  if (Switch_Find(g, side, &sw)) {
    LineupEntry& pitcherEntry = t->lineup[sw.pitcherSlot];
    LineupEntry& replacedEntry = t->lineup[sw.replacedSlot];
    if (old != nullptr) old->playedFlag = PLAYED_REMOVED;
    if (replacedEntry.player != nullptr) replacedEntry.player->playedFlag = PLAYED_REMOVED;
    *pitcher = newPitcher;
    t->currentPitcher = newPitcher;
    newPitcher->playedFlag = PLAYED_IN_GAME;
    int position = replacedEntry.position;
    sw.entering->playedFlag = PLAYED_IN_GAME;
    pitcherEntry.player = sw.entering;
    pitcherEntry.position = position;
    Mgr_PutAtPosition(sw.entering, position);
    replacedEntry.player = newPitcher;
    replacedEntry.position = POS_P;
    Mgr_PutAtPosition(newPitcher, POS_P);
    return;
  }
  if (old != nullptr) old->playedFlag = PLAYED_REMOVED;
  *pitcher = newPitcher;
  t->currentPitcher = newPitcher;
  newPitcher->playedFlag = PLAYED_IN_GAME;
  if (g->dhRule != 1) {
    for (LineupEntry& e : t->lineup) {
      if (e.position == POS_P) e.player = newPitcher;
    }
  }
  Mgr_PutAtPosition(newPitcher, POS_P);
}
