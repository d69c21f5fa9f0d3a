// The rows the line-up, bullpen and double switch screens show: a batter's
// row (his name with the tired mark, the position text given, bats-throws,
// and his batting line of one split and year), a pitcher's row (his name
// without the mark and his pitching line: IP as whole innings and thirds,
// 7 outs "2.1"; ERA = ER x 27 / outs, 0 without outs; the opponents' rates
// of the lists' one pitcher helper) and the "EMPTY" row of an open
// batting-order slot (id -1, every value 0).
//
// split: 0 vs. left-handers, 1 vs. right-handers, 2 both; year: a season
// year, or the statistics store's year codes (0 the game in progress).
#pragma once

#include "frontend/lists/player_list.h"

struct PlayerRecord;

// "L-R": the bats letter (0 "L", 2 "S", any other "R"), then "-R" for a
// non-zero throws byte, else "-L"; into out (at least 4 bytes).
void LineupRows_BatsThrows(const PlayerRecord* p, char* out);
PlayerListRow* LineupRows_Batting(const PlayerRecord* p, int slot, const char* position, int split, int year);
PlayerListRow* LineupRows_Pitching(const PlayerRecord* p, int slot, const char* position, int split, int year);
PlayerListRow* LineupRows_Empty(int slot, const char* position);
