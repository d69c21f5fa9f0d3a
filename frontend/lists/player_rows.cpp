/*
 * Turns a player's record and his summed statistics into the row a player list shows. The batting
 * and pitching makers build a row with name, position, bats-throws and id, sum the player's lines
 * for the year and situation into a local total, and pass that to the matching value setter. The
 * setters copy the counts and derive the rates from the same totals, and they can also be called
 * alone on an existing row. No state is kept between calls.
 */
#include "frontend/lists/player_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/kit/list_text.h"
#include "league/player.h"
#include "league/stats.h"

namespace {
// NaN marks a rate that does not exist, as opposed to a real 0; a negative divisor counts as none
// too.
float Ratio(float a, float b) { return b > 0.0f ? a / b : NAN; }

// A row of the player's name, position, bats-throws and id.
PlayerListRow* NewRow(const PlayerRecord* p, int slot) {
  char name[LIST_NAME_CHARS];
  List_FormatPlayerName(p, name);
  PlayerListRow* row = new PlayerListRow(slot, name, PlayerRows_PositionCode(p->position));
  char bt[8];
  // Bats 0 is L, 2 is S and anything else R; throws 0 is L and anything else R. Bats 2 with throws
  // 0 gives "S-L".
  std::snprintf(bt, sizeof bt, "%c-%c", p->bats == 0 ? 'L' : p->bats == 2 ? 'S' : 'R', p->throws == 0 ? 'L' : 'R');
  row->SetText(PLK_BT, bt);
  // The id passes through a float, which holds whole numbers exactly up to 16,777,216.
  row->SetValue(PLK_ID, (float)p->playerId);
  return row;
}
}  // namespace

const char* PlayerRows_PositionCode(int position) {
  // The blank in "P " matters, because the lists recognise a pitcher's row by that exact text.
  // Entry 0 only keeps the index equal to the position code.
  static const char* const kCodes[11] = {"", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  return position >= 1 && position <= 10 ? kCodes[position] : "";
}

void PlayerRows_SetBattingValues(PlayerListRow* row, const BattingTotals* t) {
  const float* v = t->v;
  // Each pair is the row's kind and the index of its total in v.
  const int kinds[][2] = {{PLK_G, BAT_G},   {PLK_AB, BAT_AB},   {PLK_H, BAT_H},   {PLK_2B, BAT_2B},
                          {PLK_3B, BAT_3B}, {PLK_HR, BAT_HR},   {PLK_BB, BAT_BB}, {PLK_K_BATTING, BAT_K},
                          {PLK_RBI, BAT_RBI}, {PLK_SB, BAT_SB}, {PLK_CS, BAT_CS}, {PLK_R, BAT_R}};
  for (const auto& k : kinds) row->SetValue(k[0], v[k[1]]);
  float avg = 0, obp = 0, slg = 0;
  // One test guards all three rates, so a batter with walks but no at bats also keeps an OBP of 0.
  if (v[BAT_AB] > 0) {
    // Hits already count one base for every hit, so only the extra bases are added. Ten hits with
    // two doubles, a triple and a homer make 10 + 2 + 2 + 3 = 17 bases; over 40 at bats that is
    // .425.
    const float bases = v[BAT_H] + v[BAT_2B] + 2 * v[BAT_3B] + 3 * v[BAT_HR];
    avg = std::max(0.0f, v[BAT_H] / v[BAT_AB]);
    obp = std::max(0.0f, (v[BAT_H] + v[BAT_BB] + v[BAT_HBP]) / (v[BAT_AB] + v[BAT_BB] + v[BAT_HBP]));
    slg = std::max(0.0f, bases / v[BAT_AB]);
  }
  row->SetValue(PLK_AVG, avg);
  row->SetValue(PLK_OBP, obp);
  row->SetValue(PLK_SLG, slg);
  row->SetValue(PLK_OPS, obp + slg);
}

void PlayerRows_SetPitchingValues(PlayerListRow* row, const PitchingTotals* t) {
  const float* v = t->v;
  const int kinds[][2] = {{PLK_OUTS, PIT_OUTS}, {PLK_H, PIT_H},   {PLK_2B, PIT_2B},  {PLK_3B, PIT_3B},
                          {PLK_HR, PIT_HR},     {PLK_BB, PIT_BB}, {PLK_K_PITCHING, PIT_K}, {PLK_ER, PIT_ER},
                          {PLK_R, PIT_R},       {PLK_SB, PIT_SB}, {PLK_CS, PIT_CS}, {PLK_W, PIT_W},
                          {PLK_L, PIT_L},       {PLK_S, PIT_SV},  {PLK_BS, PIT_BS}, {PLK_CG, PIT_CG},
                          {PLK_SHO, PIT_SHO},   {PLK_GS, PIT_GS}, {PLK_G, PIT_G}};
  for (const auto& k : kinds) row->SetValue(k[0], v[k[1]]);
  // Innings as whole innings and thirds: 20 outs are "6.2".
  const int outs = std::max(0, (int)v[PIT_OUTS]);
  row->SetValue(PLK_IP, (float)(outs / 3) + 0.1f * (float)(outs % 3));
  // Nine innings are 27 outs, so 8 earned runs in 54 outs give 8 * 27 / 54 = 4.00. It divides by
  // outs, since the IP value, with its thirds written as tenths, is not a true fraction.
  row->SetValue(PLK_ERA, outs > 0 ? std::max(0.0f, v[PIT_ER] * 27.0f / (float)outs) : 0.0f);
  PlayerRows_SetOpponentRates(row, t);
}

void PlayerRows_SetFieldingValues(PlayerListRow* row, const FieldingTotals* t) {
  const float* v = t->v;
  row->SetValue(PLK_G, v[FLD_G]);
  row->SetValue(PLK_PO, v[FLD_PO]);
  row->SetValue(PLK_A, v[FLD_A]);
  row->SetValue(PLK_DP, v[FLD_DP]);
  row->SetValue(PLK_E, v[FLD_E]);
  // Chances are putouts, assists and errors: 200, 90 and 10 give 290 / 300 = .967.
  const float chances = v[FLD_PO] + v[FLD_A] + v[FLD_E];
  row->SetValue(PLK_FA, chances > 0 ? std::max(0.0f, (v[FLD_PO] + v[FLD_A]) / chances) : 0.0f);
}

PlayerListRow* PlayerRows_Batting(const PlayerRecord* p, int slot, int year, int situation) {
  PlayerListRow* row = NewRow(p, slot);
  BattingTotals t = {};
  StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation);
  PlayerRows_SetBattingValues(row, &t);
  return row;
}

void PlayerRows_SetOpponentRates(PlayerListRow* row, const PitchingTotals* t) {
  const float* v = t->v;
  // 54 outs and 18 hits make 72 at bats and an AVG of .250. The divisors differ, so a pitcher who
  // has only walked two batters gets NaN for AVG and SLG but 2 / 2 = 1.000 for OBP.
  const float atBats = v[PIT_OUTS] + v[PIT_H];
  const float bases = v[PIT_H] + v[PIT_2B] + 2 * v[PIT_3B] + 3 * v[PIT_HR];
  row->SetValue(PLK_AVG, Ratio(v[PIT_H], atBats));
  row->SetValue(PLK_OBP, Ratio(v[PIT_H] + v[PIT_BB] + v[PIT_HBP], atBats + v[PIT_BB] + v[PIT_HBP]));
  row->SetValue(PLK_SLG, Ratio(bases, atBats));
}

PlayerListRow* PlayerRows_Pitching(const PlayerRecord* p, int slot, int year, int situation) {
  PlayerListRow* row = NewRow(p, slot);
  PitchingTotals t = {};
  StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation);
  PlayerRows_SetPitchingValues(row, &t);
  return row;
}
