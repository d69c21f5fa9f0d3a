// Stored line-ups and rotations of a club's levels, and the rest given to
// tired regulars before a game.
#include <algorithm>

#include "ai/defense_ratings.h"
#include "platform/debug.h"
#include "core/random.h"
#include "league/gm_values.h"
#include "league/player.h"
#include "league/roster_gm.h"
#include "league/roster_gm_internal.h"
#include "league/season.h"
#include "league/team_game.h"

namespace {

const float kTired = 0.004f;
const float kRested = 0.002f;

// Whether the candidate's main role puts him in this line-up.
bool Bats(const RosterCandidate& c, int dh, int hand) {
  int main = c.slots[0];
  if (main >= 1 && main <= 8) return true;
  if (main == SLOT_DH || main == SLOT_BACKUP_DH) return dh != 0;
  if (main >= SLOT_PLATOON_DH && main <= 26) {
    if (main == SLOT_PLATOON_DH && dh == 0) return false;
    // Platoon partners are made with bats 0 and 1, so against either hand exactly one of the two
    // passes: with hand 0 it is the one whose bats is 1.
    return c.player->bats != hand;
  }
  return false;
}

// Takes the batter with the largest key out of order[from..n) into order[from].
void TakeBest(LineupValue* order, int from, int n, float (*key)(const LineupValue&)) {
  int best = from;
  for (int i = from + 1; i < n; ++i)
    if (key(order[i]) > key(order[best])) best = i;
  LineupValue chosen = order[best];
  // Shifting instead of swapping keeps the remaining batters in their order by overall value,
  // which the later spots rely on.
  for (int i = best; i > from; --i) order[i] = order[i - 1];
  order[from] = chosen;
}

float LeadOff(const LineupValue& v) { return v.leadOff; }
float Power(const LineupValue& v) { return v.power; }
float SecondSpot(const LineupValue& v) { return (v.overall + 2.0f * v.leadOff) / 3.0f; }

int LineupSlot(int position) { return position >= POS_C && position <= POS_RF ? position - 1 : SLOT_DH; }

}  // namespace

void Roster_BuildLineup(const Season* season, int club, const RosterCandidate* c, int count, LineupSlotId* out,
                        int level, int dh, int hand) {
  if (out == nullptr) return;
  // Entries that are never filled, after an early return or with too few batters, stay {-1, 0}.
  for (int i = 0; i < 9; ++i) out[i] = LineupSlotId{-1, 0};
  if (season == nullptr || c == nullptr) return;
  int expected = dh != 0 ? 9 : 8;
  LineupValue order[ROSTER_MAX_CANDIDATES];
  int n = 0;
  for (int i = 0; i < count && i < ROSTER_MAX_CANDIDATES; ++i) {
    PlayerRecord* p = c[i].player;
    if (p == nullptr || p->level != level || p->position == POS_P || !Bats(c[i], dh, hand)) continue;
    float v[3];
    Roster_LineupValues(season, club, p, v);
    order[n++] = LineupValue{p, RosterSlot_Position(c[i].slots[0]), v[0], v[1], v[2]};
  }
  // A wrong count is only reported. Surplus batters at the end of the order are dropped, and
  // missing ones leave their entries empty.
  if (n != expected) {
    int firstClub = count > 0 && c[0].player != nullptr ? c[0].player->teamIndex : -1;
    Debug_Print("Bad player count (day %d, game %d, team %d)", season->curDay, season->curGame, firstClub);
  }
  std::stable_sort(order, order + n, LineupValue_Compare);
  // Third the best bat, then lead-off, clean-up and second; the rest by overall.
  if (n > 1) TakeBest(order, 1, n, LeadOff);
  if (n > 2) TakeBest(order, 2, n, Power);
  if (n > 3) TakeBest(order, 3, n, SecondSpot);
  // Maps pick order to batting spot, counted from 0: order[0] bats third, order[1] first, order[2]
  // fourth and order[3] second. From index 4 on, order and spot agree.
  const int spot[4] = {2, 0, 3, 1};
  int used = n < expected ? n : expected;
  for (int i = 0; i < used; ++i) {
    int at = i < 4 ? spot[i] : i;
    out[at] = LineupSlotId{order[i].player->playerId, order[i].position};
  }
  // Without the DH at most eight batters were written, so this entry is still free.
  if (dh == 0) out[8] = LineupSlotId{-1, POS_P};
}

void Roster_SetRotation(Season* season, int club, const int32_t chosen[5]) {
  SeasonTeam* team = RosterGm_Team(season, club);
  if (team == nullptr || chosen == nullptr) return;
  int32_t left[5];
  for (int i = 0; i < 5; ++i) left[i] = chosen[i];
  // Each match is struck from `left`, so a starter keeps one turn at most, and what remains in
  // `left` are the newcomers for the cleared turns.
  for (int32_t& id : team->rotation) {
    int found = -1;
    for (int i = 0; i < 5; ++i)
      if (id >= 0 && left[i] == id) found = i;
    if (found >= 0)
      left[found] = -1;
    else
      id = -1;
  }
  int start = team->rotationIndex % 5;
  if (start < 0) start += 5;
  // Filling begins at the turn rotationIndex points to and wraps around, so the freshest newcomer
  // gets the first empty turn from there.
  for (int k = 0; k < 5; ++k) {
    int32_t& turn = team->rotation[(start + k) % 5];
    if (turn != -1) continue;
    int best = -1;
    float bestScore = 0.0f;
    for (int i = 0; i < 5; ++i) {
      // A used or empty choice scores 100 and so comes after the real starters. The 0.1 per place
      // favours the earlier choice: fatigue 0.25 in place 0 scores 0.25 and loses to fatigue 0 in
      // place 2, which scores 0.2.
      float score = 100.0f;
      if (left[i] >= 0) {
        const PlayerRecord* p = Season_FindPlayer(season, left[i]);
        score = (p != nullptr ? p->fatigue : 0.0f) + 0.1f * static_cast<float>(i);
      }
      if (best < 0 || score < bestScore) {
        best = i;
        bestScore = score;
      }
    }
    turn = left[best];
    left[best] = -1;
  }
}

void Roster_SetGameLineup(Season* season, int club, TeamGame* t, int hand) {
  if (season == nullptr || t == nullptr) return;
  int substitutions = 0;
  for (LineupEntry& entry : t->lineup) {
    PlayerRecord* regular = entry.player;
    if (regular == nullptr || entry.position == POS_P || regular->position == POS_P) continue;
    if (!(regular->fatigue >= kTired)) continue;
    int slot = LineupSlot(entry.position);
    float v = Roster_SlotValue(season, club, regular, slot, 0.0f, 0);
    PlayerRecord* sub = nullptr;
    float w = 0.0f;
    for (PlayerRecord& q : t->roster) {
      if (q.playerId < 0 || q.position == POS_P || q.playedFlag != PLAYED_NOT_YET || !(q.fatigue <= kRested)) continue;
      float value = Roster_SlotValue(season, club, &q, slot, 0.0f, 0);
      // A player the club would never use there does not stand in.
      if (!(value > SLOT_VALUE_UNUSABLE)) continue;
      if (sub == nullptr || value > w) {
        sub = &q;
        w = value;
      }
    }
    // With v = 6, w = 4 and fatigue 0.01 this gives 0.4 + 0.3 = 0.7, then 1.0 if the regular's
    // bats equals the starter's hand, else 0.6.
    float chance = (10.0f - (v - w)) * 0.05f + 30.0f * regular->fatigue;
    chance += regular->bats == hand ? 0.3f : -0.1f;
    float u = static_cast<float>(Random_Uniform(0));
    if (sub == nullptr || !(u < chance - 0.4f * static_cast<float>(substitutions))) continue;

    float range = 0.0f, fielding = 0.0f;
    Player_DefenseRatings(sub, entry.position, &range, &fielding, nullptr);
    sub->playedFlag = PLAYED_IN_GAME;
    sub->gameDefense[0] = range;
    sub->gameDefense[1] = fielding;
    sub->role = ROLE_STARTER;
    sub->gamePosition = static_cast<uint8_t>(entry.position);
    regular->playedFlag = PLAYED_NOT_YET;
    regular->gamePosition = 0;
    regular->gameDefense[0] = regular->gameDefense[1] = 0.0f;
    entry.player = sub;
    ++substitutions;
  }
}
