/*
 * Builds heap-allocated list rows from player records: shared text cells and the id first, then
 * one split's totals, summed from the statistics store, go into the number cells. The open-slot
 * row skips the shared step, having no record to read.
 */
#include "frontend/screens/lineup_rows.h"

#include "frontend/kit/list_text.h"
#include "frontend/lists/player_rows.h"
#include "league/player.h"
#include "league/stats.h"

namespace {
PlayerListRow* NewRow(const PlayerRecord* p, int slot, const char* name, const char* position) {
  PlayerListRow* row = new PlayerListRow(slot, name, position);
  char bt[8];
  LineupRows_BatsThrows(p, bt);
  row->SetText(PLK_BT, bt);
  // Kept as a float like the other number cells; a float holds every whole number exactly only up
  // to 16,777,216.
  row->SetValue(PLK_ID, (float)p->playerId);
  return row;
}
}  // namespace

void LineupRows_BatsThrows(const PlayerRecord* p, char* out) {
  out[0] = p->bats == 0 ? 'L' : p->bats == 2 ? 'S' : 'R';
  out[1] = '-';
  out[2] = p->throws != 0 ? 'R' : 'L';
  out[3] = '\0';
}

PlayerListRow* LineupRows_Batting(const PlayerRecord* p, int slot, const char* position, int split, int year) {
  char name[LIST_NAME_CHARS];
  List_FormatPlayerName(p, name);
  PlayerListRow* row = NewRow(p, slot, name, position);
  BattingTotals t = {};
  StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, split, year, STATS_SITUATION_ANY);
  PlayerRows_SetBattingValues(row, &t);
  return row;
}

PlayerListRow* LineupRows_Pitching(const PlayerRecord* p, int slot, const char* position, int split, int year) {
  char name[LIST_NAME_CHARS];
  List_FormatRecordName(p, name);
  PlayerListRow* row = NewRow(p, slot, name, position);
  PitchingTotals t = {};
  StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, split, year, STATS_SITUATION_ANY);
  PlayerRows_SetPitchingValues(row, &t);
  return row;
}

PlayerListRow* LineupRows_Empty(int slot, const char* position) {
  PlayerListRow* row = new PlayerListRow(slot, "EMPTY", position);
  // Team_FindPlayerById answers null for -1, so an open slot's id leads to no player.
  row->SetValue(PLK_ID, -1.0f);
  return row;
}
