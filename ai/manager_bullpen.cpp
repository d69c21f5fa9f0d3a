// The bullpen and injuries: relievers put into the two warm-up slots, warmed
// and cooled at every pitch, sent down when they have thrown too long; and
// the injuries planned for the game rolled after each play.
#include <cstdio>
#include <cstring>

#include "ai/manager_internal.h"
#include "ai/pitcher_wear.h"
#include "core/flow.h"
#include "core/game_copy.h"
#include "core/lineup_flow.h"
#include "league/season.h"
#include "platform/debug.h"

namespace {

// From the scheduled last inning on with a lead of 1 or 2 the closer gets
// up: 1 when the closer case decided the operation.
int WarmUp_Closer(GameState* g, int side) {
  TeamGame* t = Mgr_Team(g, side);
  // Returning 0 lets Manager_WarmUp go on to its general choice; returning 1 ends it.
  if (g->inning < Mgr_Scheduled(g)) return 0;
  int lead = Mgr_Lead(g, side);
  if (lead < 1 || lead > 2) return 0;
  PlayerRecord* closer = nullptr;
  for (PlayerRecord& p : t->roster) {
    if (p.role != ROLE_CLOSER) continue;
    // A closer already throwing settles the matter, so the slots stay as they are.
    if (p.playedFlag == PLAYED_WARMING_UP) return 1;
    if (p.playedFlag == PLAYED_NOT_YET && closer == nullptr) closer = &p;
  }
  if (closer == nullptr) return 0;
  // Both slots are emptied first, so the closer displaces relievers who were already warming up.
  for (int s = 0; s < 2; ++s) Mgr_SendDown(g, t, s);
  t->warmUpSlots[0] = closer;
  closer->playedFlag = PLAYED_WARMING_UP;
  return 1;
}

void Bullpen_SitDown(GameState* g, int side, int slot) {
  TeamGame* t = Mgr_Team(g, side);
  PlayerRecord* p = t->warmUpSlots[slot];
  p->playedFlag = PLAYED_NOT_YET;
  // The level is left at the ready mark; later updates cool him from there, since he no longer
  // holds a slot.
  p->warmUpLevel = 1.0f;
  t->warmUpSlots[slot] = nullptr;
  Pitcher_ApplyWear(p);
  if (!Mgr_Simulated(g)) {
    char name[40];
    std::snprintf(name, sizeof name, "%.15s %.15s", p->firstName, p->lastName);
    Notice_Post("BULLPEN", name, "is starting to tire", "and sits down", 5.0f, 1);
  }
  const LineupEntry& ninth = t->lineup[8];
  // The ninth slot still belongs to the pitcher but is held by someone not playing that position,
  // with a line-up repair pending. A new pitcher will be needed, so another reliever is sought at
  // once.
  if (t->lineupRepairPending == 1 && ninth.position == POS_P && ninth.player != nullptr &&
      ninth.player->gamePosition != POS_P)
    Manager_WarmUp(g, side);
}

int Bullpen_UpdateSide(GameState* g, int side) {
  TeamGame* t = Mgr_Team(g, side);
  int changed = 0;
  for (PlayerRecord& p : t->roster) {
    // Looked up afresh for each player because Bullpen_SitDown can put a new reliever into a slot
    // during this loop.
    int slot = t->warmUpSlots[0] == &p ? 0 : t->warmUpSlots[1] == &p ? 1 : -1;
    if (slot >= 0) {
      float old = p.warmUpLevel;
      // With draws between 0 and 1, a cold reliever gains 0.10 to 0.15 per update and is ready at
      // 1.0 after about 7 to 10 updates.
      p.warmUpLevel += 0.1f + 0.05f * Mgr_Draw();
      if (p.warmUpLevel >= 7.0f) {
        Bullpen_SitDown(g, side, slot);
        // Reports readiness only on the update that crosses 1.0, not on each one after it.
        changed = 1;
      } else if (old < 1.0f && p.warmUpLevel >= 1.0f) {
        changed = 1;
      }
    } else if (p.warmUpLevel > 0.0f) {
      p.warmUpLevel -= 0.05f + 0.05f * Mgr_Draw();
      if (p.warmUpLevel < 0.0f) p.warmUpLevel = 0.0f;
    }
  }
  return changed;
}

int Injury_Rolls(const GameState* g, const PlayerRecord* p) {
  if (p == nullptr || p->playedFlag == PLAYED_INJURED) return 0;
  // An injuryInning of 0 means none is planned. From the planned inning on, each check is a one in
  // ten chance, so the injury may come later or not at all.
  if (p->injuryInning == 0 || p->injuryInning > g->inning) return 0;
  return Mgr_Draw() < 0.1f;
}

// The first candidate who gets hurt: his side and roster index.
int Injury_Find(GameState* g, int* side, int* index) {
  // Room for nine line-up players, one separate pitcher and three runners.
  PlayerRecord* candidates[13];
  int sides[13];
  int n = 0;
  int field = Mgr_FieldSide(g), bat = Mgr_BatSide(g);
  TeamGame* ft = Mgr_Team(g, field);
  for (const LineupEntry& e : ft->lineup) {
    candidates[n] = e.player;
    sides[n++] = field;
  }
  // Under this rule the pitcher is added on top of the nine line-up entries.
  if (g->dhRule == 1) {
    candidates[n] = ft->currentPitcher;
    sides[n++] = field;
  }
  PlayerRecord* runners[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  for (PlayerRecord* r : runners) {
    candidates[n] = r;
    sides[n++] = bat;
  }
  for (int i = 0; i < n; ++i) {
    // Candidates are tried in order, fielders before runners, and the first successful roll ends
    // the search, so at most one player is hurt per play.
    if (!Injury_Rolls(g, candidates[i])) continue;
    const TeamGame* t = Mgr_Team(g, sides[i]);
    for (int k = 0; k < TEAM_ROSTER; ++k) {
      if (t->roster[k].playerId == candidates[i]->playerId) {
        *side = sides[i];
        *index = k;
        return 1;
      }
    }
    return 0;
  }
  return 0;
}

int Injury_HasSubstitute(const TeamGame* t, const PlayerRecord* hurt) {
  for (const PlayerRecord& p : t->roster) {
    if (&p == hurt || p.playerId == hurt->playerId || p.playedFlag != PLAYED_NOT_YET) continue;
    // A pitcher needs another unused pitcher, and anyone else needs an unused non-pitcher.
    if (hurt->position == POS_P ? p.position == POS_P : p.position != POS_P) return 1;
  }
  return 0;
}

void Injury_AddNews(const GameState* g, const TeamGame* t, const PlayerRecord* p, int days) {
  // Only a game of the season (or its playoffs) belongs in the season's news.
  if (g->seasonGame != 1 && g->playoffGame != 1) return;
  NewsItem item;
  // Words not filled in below stay at -1.
  for (int32_t& w : item.words) w = -1;
  item.words[0] = NEWS_KIND_INJURY;
  item.words[1] = g_SeasonMode.curDay;
  item.words[2] = t->teamIndex;
  item.words[4] = p->playerId;
  float value = static_cast<float>(days);
  // Word 10 carries the bits of a float, not an integer, so a reader must copy them back the same
  // way.
  std::memcpy(&item.words[10], &value, sizeof value);
  Season_AddNews(&g_SeasonMode, &item);
}

}  // namespace

void Manager_WarmUp(GameState* g, int side) {
  if (g == nullptr || (side != 0 && side != 1)) return;
  if (WarmUp_Closer(g, side)) return;
  TeamGame* t = Mgr_Team(g, side);
  // One occupied slot is enough to stop; only the closer case above overrides that.
  if (t->warmUpSlots[0] != nullptr || t->warmUpSlots[1] != nullptr) return;
  GameState* copy = Game_NewScratchCopy(g);
  if (copy == nullptr) return;
  if (side == Mgr_BatSide(copy)) {
    // The relievers are ranked for the fielding side, so a batting side is judged as it will next
    // take the field. When side 0 bats, that is an inning later; when side 1 bats, it is the same
    // inning.
    if (Mgr_BatSide(copy) == 0) copy->inning += 1;
    Mgr_SwapSides(copy);
  } else if (copy->pitcherWarmUpOn == 1) {
    TeamGame* batting = Mgr_Batting(copy);
    // Looks two batters ahead, as a reliever who starts now needs time to get ready: batting slot
    // 8 becomes slot 1.
    batting->battingSlot = (batting->battingSlot + 2) % 9;
  }
  ReliefCandidate list[TEAM_ROSTER];
  int n = Manager_ListRelievers(copy, list);
  // The id is taken before the copy is freed, then matched against the real roster, which is the
  // one to change.
  int id = n > 0 ? list[0].pitcher->playerId : -1;
  Game_FreeScratchCopy(copy);
  for (PlayerRecord& p : t->roster) {
    if (n > 0 && p.playerId == id) {
      t->warmUpSlots[0] = &p;
      p.playedFlag = PLAYED_WARMING_UP;
      return;
    }
  }
  Debug_Print("Didn't get anybody up in bullpen\n");
}

int Manager_UpdateBullpen(GameState* g) {
  if (g == nullptr || g->pitcherWarmUpOn == 0) return 0;
  int changed = Bullpen_UpdateSide(g, 0);
  // Both sides are updated on every call, whatever the first one returned.
  changed |= Bullpen_UpdateSide(g, 1);
  // The flag is only raised here and stays up until a reset clears it.
  if (changed) g_Manager.bullpenChanged = 1;
  return changed;
}

int Manager_CheckInjury(GameState* g, int* injuredTeam, int* injuredIndex) {
  if (g == nullptr || g->injuriesOn == 0 || g->outs > 2) return 0;
  if (g == g_Game && Game_IsOver() == 1) return 0;
  int side = 0, index = 0;
  if (!Injury_Find(g, &side, &index)) return 0;
  TeamGame* t = Mgr_Team(g, side);
  PlayerRecord* p = &t->roster[index];
  // Without a substitute the injury is dropped before anything is written, and a later play may
  // roll it again.
  if (!Injury_HasSubstitute(t, p)) return 0;
  p->playedFlag = PLAYED_INJURED;
  int days = Season_RandomInjuryDays();
  p->injuryDays = static_cast<int16_t>(days);
  p->injuryDaysAtInjury = static_cast<int16_t>(days);
  Injury_AddNews(g, t, p, days);
  if (injuredTeam != nullptr) *injuredTeam = side;
  if (injuredIndex != nullptr) *injuredIndex = index;
  return 1;
}
