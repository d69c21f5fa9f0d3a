// A player list's row made from a player's record and his summed lines in
// the statistics store (league/stats.h): name (with the tired mark), his
// position code, bats-throws, and the batting or pitching values of the
// year and situation asked (STATS_YEAR_ANY, STATS_SITUATION_ANY for all).
//
// A pitcher's AVG, OBP and SLG are those of the batters he faced, from the
// opponents' totals his line keeps: at bats taken as outs plus hits (the
// line keeps no sacrifices), batters faced as those plus walks and hit
// batters. A rate whose divisor is 0 shows " --" (a NaN value).
#pragma once

#include "frontend/lists/player_list.h"

struct PlayerRecord;
struct BattingTotals;
struct PitchingTotals;
struct FieldingTotals;

// "P ", "C ", "1B" ... "DH" of a position code 1-10; "" otherwise.
const char* PlayerRows_PositionCode(int position);
// The row of a batter; the caller hands it to a list.
PlayerListRow* PlayerRows_Batting(const PlayerRecord* p, int slot, int year, int situation);
// The row of a pitcher.
PlayerListRow* PlayerRows_Pitching(const PlayerRecord* p, int slot, int year, int situation);
// The values of a batting line: the counts, and AVG, OBP, SLG (0 without
// at bats) and OPS.
void PlayerRows_SetBattingValues(PlayerListRow* row, const BattingTotals* t);
// The values of a pitching line: the counts, IP in thirds (20 outs: 6.2),
// ERA (0 without outs) and the opponents' rates.
void PlayerRows_SetPitchingValues(PlayerListRow* row, const PitchingTotals* t);
// The values of a fielding line: G, PO, A, DP, E, PB and FA (0 without chances).
void PlayerRows_SetFieldingValues(PlayerListRow* row, const FieldingTotals* t);
// The opponents' AVG, OBP and SLG of a pitching line into the row (NaN when
// a divisor is 0).
void PlayerRows_SetOpponentRates(PlayerListRow* row, const PitchingTotals* t);
