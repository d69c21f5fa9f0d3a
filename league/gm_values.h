// The general manager's measures of a player: current and potential value
// from his statistics, ratings and age, the value points of a season's
// batting or pitching totals, projected full-season totals, the 36 roster
// roles (slots) with the per-slot values cached in the record, and the
// slot, club-strength and line-up values built on them.
#pragma once

#include "league/stats.h"

struct Season;
struct PlayerRecord;

// Roster roles. 0 DH, 1..8 starters at C..RF, 9 backup DH, 10..17 backups
// at C..RF, 18..26 platoon starters (DH, C..RF), 27/28 pinch hitters
// batting left/right, 29 pinch runner, 30 starting pitcher, 31 closer,
// 32/33 left/right-handed relievers, 34 set-up man, 35 long reliever.
enum {
  SLOT_DH = 0, SLOT_BACKUP_DH = 9, SLOT_PLATOON_DH = 18, SLOT_PINCH_LEFT = 27, SLOT_PINCH_RIGHT = 28,
  SLOT_PINCH_RUNNER = 29, SLOT_STARTER = 30, SLOT_CLOSER = 31, SLOT_LEFT_RELIEF = 32, SLOT_RIGHT_RELIEF = 33,
  SLOT_SETUP = 34, SLOT_LONG_RELIEF = 35, SLOT_COUNT = 36
};
// A slot value this low or lower means "not to be used in that slot".
const float SLOT_VALUE_UNUSABLE = -100.0f;

// The position a slot fills (1..10), 0 for the pinch slots and bad slots.
int RosterSlot_Position(int slot);
// A player's slot from his position and role.
int RosterSlot_ForPlayer(int position, int role);

float Player_BattingValue(const BattingTotals* t);
float Player_PitchingValue(const PitchingTotals* p);
float Player_CurrentValue(const Season* season, const PlayerRecord* p);
float Player_PotentialValue(const Season* season, const PlayerRecord* p);

// Projected major-league totals for 600 plate appearances.
void Roster_ProjectBatting(const Season* season, BattingTotals* out, const PlayerRecord* p);
// Projected major-league totals for a role (1 starter, 3 reliever, 4 closer).
void Roster_ProjectPitching(const Season* season, PitchingTotals* out, const PlayerRecord* p, int role);

// Fills slotValues (tenths, -1000 = cannot fill), slotValueDay and
// marginalFielder (indexed by position code - 2).
void Roster_ComputeSlotValues(const Season* season, PlayerRecord* p);
// The player's worth to the club in a slot at a level with a continuity
// bonus b for his current slot and level; SLOT_VALUE_UNUSABLE or less when he
// is not to be used there. Refreshes the cached slot values when stale.
float Roster_SlotValue(const Season* season, int club, PlayerRecord* p, int slot, float b, int level);
// The best slot value over the 36 slots (b 0), as if the player were healthy.
float Roster_BestSlotValue(const Season* season, int club, PlayerRecord* p, int level);
float Roster_TeamStrength(const Season* season, int club);
// out[0] overall (the DH slot's value), out[1] power, out[2] lead-off.
void Roster_LineupValues(const Season* season, int club, PlayerRecord* p, float out[3]);
