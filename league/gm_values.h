// The general manager's measures of a player: current and potential value
// from his statistics, ratings and age, and the value points of a season's
// batting or pitching totals; and the per-slot values cached in the record.
#pragma once

#include "league/stats.h"

struct Season;
struct PlayerRecord;

float Player_BattingValue(const BattingTotals* t);
float Player_PitchingValue(const PitchingTotals* p);
float Player_CurrentValue(const Season* season, const PlayerRecord* p);
float Player_PotentialValue(const Season* season, const PlayerRecord* p);
// Fills slotValues, slotValueDay and marginalFielder. Until the general
// manager's roster work exists it marks every slot unusable (-1000) and the
// day as the season's current day.
void Roster_ComputeSlotValues(const Season* season, PlayerRecord* p);
