// A player's worth to his club in a roster slot, the club's strength and the
// values the line-up builder orders batters by.
#include "league/gm_values.h"
#include "league/gm_values_internal.h"
#include "league/player.h"
#include "league/season.h"

namespace {

// Adjusts the cached slot values to a club's situation and builds club strength and line-up keys
// on the result. Roster_SlotValue is the centre: it refreshes a stale cache, so it writes to the
// player even though the season is const, then applies penalties and bonuses in a fixed order.
// Roster_BestSlotValue and Roster_TeamStrength call it per slot or per player, and
// Roster_LineupValues adds figures from the batting projection.
const int kStaleDays = 10;

int ClubMode(const Season* season, int club) {
  if (club < 0 || club >= SEASON_MAX_TEAMS) return 0;
  return season->teams[club].organisationMode;
}

// Slots whose holder is kept in reserve: a young talent is worth more
// playing every day somewhere than sitting there.
bool IsReserveSlot(int slot) {
  return (slot >= 10 && slot <= 17) || slot == SLOT_PINCH_LEFT || slot == SLOT_PINCH_RIGHT ||
         slot == SLOT_PINCH_RUNNER || slot == SLOT_LEFT_RELIEF || slot == SLOT_RIGHT_RELIEF;
}

// Points taken off for being the wrong age. At level 0 mode 0 penalises youth, mode 1 age, and
// other modes both ends: age 34 costs 1.2 in mode 1 and nothing in mode 2. Level 3 has no penalty.
float AgePenalty(int mode, int level, int age) {
  float a = static_cast<float>(age);
  if (level == 0) {
    if (mode == 0) return age < 25 ? 0.3f * (25.0f - a) : 0.0f;
    if (mode == 1) return age > 30 ? 0.3f * (a - 30.0f) : 0.0f;
    float penalty = 0.0f;
    if (age < 24) penalty += 0.3f * (24.0f - a);
    if (age >= 36) penalty += 0.3f * (a - 35.0f);
    return penalty;
  }
  if (level == 1) {
    float penalty = 0.0f;
    if (age < 20) penalty += 20.0f - a;
    if (age >= 31) penalty += 3.0f * (a - 30.0f);
    return penalty;
  }
  if (level == 2 && age >= 28) return 3.0f * (a - 27.0f);
  return 0.0f;
}

// The slot a player holds now, as the club's strength counts him.
int CurrentSlot(const PlayerRecord* p) {
  if (p->position == POS_P) return p->role == ROLE_STARTER ? SLOT_STARTER : p->role == ROLE_CLOSER ? SLOT_CLOSER : SLOT_SETUP;
  // The one difference from RosterSlot_ForPlayer: without a position he counts as DH whatever his
  // role.
  if (p->position == POS_NONE) return SLOT_DH;
  return RosterSlot_ForPlayer(p->position, p->role);
}

}  // namespace

float Roster_SlotValue(const Season* season, int club, PlayerRecord* p, int slot, float b, int level) {
  if (season == nullptr || p == nullptr) return -1000.0f;
  // Values computed on day 20 serve through day 30 and are redone on day 31.
  if (p->slotValueDay + kStaleDays < season->curDay) Roster_ComputeSlotValues(season, p);
  bool known = slot >= 0 && slot < SLOT_COUNT;
  float v = known ? p->slotValues[slot] / 10.0f : SLOT_VALUE_UNUSABLE;
  int position = RosterSlot_Position(slot);
  if (position >= POS_C && position <= POS_RF && level == 0 && p->marginalFielder[position - POS_C] != 0) v -= 60.0f;
  if (IsReserveSlot(slot) && (level == 0 || level == 1)) v -= 0.4f * p->potentialValue;
  // Must come before the bonuses, or a high potential could lift an unusable slot back into use.
  if (v <= SLOT_VALUE_UNUSABLE) return v;

  if (slot == RosterSlot_ForPlayer(p->position, p->role)) v += 0.5f * b;
  if (p->level == 0) v += b;
  int mode = ClubMode(season, club);
  if (level == 0) {
    // With current value 6 and potential 10, mode 0 adds 1.8, mode 1 adds 3.6 and other modes 2.8;
    // in the minors it is 7.
    if (mode == 0)
      v += 0.3f * p->currentValue;
    else if (mode == 1)
      v += 0.1f * p->currentValue + 0.3f * p->potentialValue;
    else
      v += 0.3f * p->currentValue + 0.1f * p->potentialValue;
  } else {
    v += 0.7f * p->potentialValue;
  }
  v -= AgePenalty(mode, level, p->age);
  if (p->rookieFlag == 1 && level != 3) v -= 100.0f;
  if (p->injuryDays > 0 && level == 0) v -= 100.0f;
  return v;
}

float Roster_BestSlotValue(const Season* season, int club, PlayerRecord* p, int level) {
  if (season == nullptr || p == nullptr) return -1000.0f;
  int16_t injury = p->injuryDays;
  // The injury is hidden in the record itself, so it has to be put back before returning.
  p->injuryDays = 0;
  float best = Roster_SlotValue(season, club, p, 0, 0.0f, level);
  for (int s = 1; s < SLOT_COUNT; ++s) {
    float v = Roster_SlotValue(season, club, p, s, 0.0f, level);
    if (v > best) best = v;
  }
  p->injuryDays = injury;
  return best;
}

float Roster_TeamStrength(const Season* season, int club) {
  if (season == nullptr || club < 0 || club >= SEASON_MAX_TEAMS) return 0.0f;
  const SeasonTeam* team = &season->teams[club];
  float strength = 0.0f;
  for (PlayerRecord* p : team->slots) {
    if (p == nullptr || p->level < 0 || p->level > 3) continue;
    float v = Roster_SlotValue(season, club, p, CurrentSlot(p), 0.0f, p->level);
    if (p->level == 0) {
      // A negative major leaguer counts only a fifth, so -10 costs 2 points rather than sinking
      // the club.
      strength += v > 0.0f ? v : v / 5.0f;
    } else {
      // In the minors potential counts again, and a negative result is ignored: v 3 with potential
      // 6 adds 3.
      float minor = (v + p->potentialValue) / 3.0f;
      if (minor > 0.0f) strength += minor;
    }
  }
  return strength;
}

void Roster_LineupValues(const Season* season, int club, PlayerRecord* p, float out[3]) {
  if (out == nullptr) return;
  out[0] = out[1] = out[2] = 0.0f;
  if (season == nullptr || p == nullptr) return;
  out[0] = Roster_SlotValue(season, club, p, SLOT_DH, 0.0f, 0);
  BattingTotals t;
  Roster_ProjectBatting(season, &t, p);
  const float* v = t.v;
  // e is the batting average above .200. At .300, with 30 home runs and 90 runs batted in, power
  // is 15 + 15 + 5 = 35; 40 steals then give a lead-off value of 20 + 10 - 6 - 9 = 15.
  float e = (v[BAT_AB] > 0.0f ? v[BAT_H] / v[BAT_AB] : 0.0f) - 0.2f;
  out[1] = v[BAT_HR] * 0.5f + v[BAT_RBI] / 6.0f + 50.0f * e;
  out[2] = v[BAT_SB] * 0.5f + 100.0f * e - 0.2f * v[BAT_HR] - 0.1f * v[BAT_RBI];
}
