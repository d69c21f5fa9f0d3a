// The box score's batting and pitching tables and the pitchers' notes.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/game_start.h"
#include "core/game_state.h"
#include "league/box_score.h"
#include "league/box_score_internal.h"
#include "league/game_log_internal.h"
#include "league/game_stats.h"

// ---- statistic lookups ----

BattingTotals Box_GameBatting(const PlayerRecord* p) {
  // Zero-initialised totals make a null player read as all zeros, which Box_SeasonBatting relies
  // on when it starts from this result.
  BattingTotals t{};
  if (p != nullptr) StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  return t;
}

// Sums the pitcher's line under STATS_YEAR_GAME, the key for this game alone; a null pitcher gives
// zeros.
PitchingTotals Box_GamePitching(const PlayerRecord* p) {
  PitchingTotals t{};
  if (p != nullptr) StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  return t;
}

// In an exhibition the season key is the game itself: its totals once.
BattingTotals Box_SeasonBatting(const PlayerRecord* p) {
  BattingTotals t = Box_GameBatting(p);
  if (p == nullptr || g_Box.exhibition) return t;
  BattingTotals s{};
  // The season-year key is read on its own and added to the game's totals: 40 hits there and 2 in
  // this game come out as 42.
  StatsDB_SumBatting(&s, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, g_Box.seasonYear, 0);
  BattingTotals_Add(&t, &s);
  return t;
}

// Builds on Box_GamePitching in the same way, so the pitching table's ERA and win-loss marks take
// in the game being printed.
PitchingTotals Box_SeasonPitching(const PlayerRecord* p) {
  PitchingTotals t = Box_GamePitching(p);
  if (p == nullptr || g_Box.exhibition) return t;
  PitchingTotals s{};
  StatsDB_SumPitching(&s, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, g_Box.seasonYear, 0);
  PitchingTotals_Add(&t, &s);
  return t;
}

// Adds up errors at whatever position they were made. An exhibition returns the game figure before
// the season lookup, so the game is not counted twice.
float Box_SeasonErrors(const PlayerRecord* p) {
  if (p == nullptr) return 0.0f;
  FieldingTotals game{};
  StatsDB_SumFielding(&game, p->playerId, STATS_PLAYERS, STATS_YEAR_GAME, STATS_POSITION_ANY, 0);
  if (g_Box.exhibition) return game.v[FLD_E];
  FieldingTotals season{};
  StatsDB_SumFielding(&season, p->playerId, STATS_PLAYERS, g_Box.seasonYear, STATS_POSITION_ANY, 0);
  return game.v[FLD_E] + season.v[FLD_E];
}

// ---- lists ----

namespace {

bool Listed(const PlayerRecord& p) {
  return p.playedFlag == PLAYED_IN_GAME || p.playedFlag == PLAYED_REMOVED || p.playedFlag == PLAYED_INJURED;
}

// Insertion sort of roster indexes by ascending key. The key array is indexed by roster slot, not
// by list position, so it needs an entry for each index in the list. The strict comparison leaves
// equal keys in roster order.
void SortByKey(int* idx, int n, const float* key) {
  for (int i = 1; i < n; ++i) {
    int v = idx[i];
    int j = i - 1;
    while (j >= 0 && key[idx[j]] > key[v]) {
      idx[j + 1] = idx[j];
      --j;
    }
    idx[j + 1] = v;
  }
}

}  // namespace

// Fills out with roster indexes in batting order and returns how many there are; out needs room
// for TEAM_ROSTER entries. With keys 3.0, 4.0 and 3.5 the 3.5 player lands between the other two,
// directly below the hitter whose slot he shares. When dhRule is 1, players at POS_P are left out.
int Box_ListBatters(const GameState* g, const TeamGame* team, int* out) {
  float key[TEAM_ROSTER];
  int n = 0;
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    const PlayerRecord& p = team->roster[i];
    key[i] = p.battingOrderKey;
    if (!Listed(p) || (g->dhRule == 1 && p.position == POS_P)) continue;
    out[n++] = i;
  }
  SortByKey(out, n, key);
  return n;
}

// Lists the pitchers by ascending substitutionOrder. Box_PitchedToNotes adds up outs along this
// list, so its innings come out right only if the order is the order of appearance.
int Box_ListPitchers(const GameState*, const TeamGame* team, int* out) {
  float key[TEAM_ROSTER];
  int n = 0;
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    const PlayerRecord& p = team->roster[i];
    key[i] = static_cast<float>(p.substitutionOrder);
    if (p.position == POS_P && Listed(p)) out[n++] = i;
  }
  SortByKey(out, n, key);
  return n;
}

// Adds the first initial when another listed pitcher on either team has the same last name, as in
// "Smith, A". The pitcher himself is told apart by address, so he must be passed as the record
// inside the game's roster, not as a copy.
void Box_PitcherName(const GameState* g, const PlayerRecord* pitcher, char* out, int size) {
  bool shared = false;
  for (const TeamGame& team : g->teams) {
    int idx[TEAM_ROSTER];
    int n = Box_ListPitchers(g, &team, idx);
    for (int k = 0; k < n; ++k) {
      const PlayerRecord& other = team.roster[idx[k]];
      if (&other != pitcher && std::strncmp(other.lastName, pitcher->lastName, sizeof(other.lastName)) == 0)
        shared = true;
    }
  }
  if (shared && pitcher->firstName[0] != '\0')
    std::snprintf(out, static_cast<size_t>(size), "%s, %c", pitcher->lastName, pitcher->firstName[0]);
  else
    std::snprintf(out, static_cast<size_t>(size), "%s", pitcher->lastName);
}

// Counts the pitcher's EV_NEW_BATTER events, in which playerA is the pitcher and playerB the
// batter. The side given is the pitcher's own, so the events wanted have the other side, 1 - side,
// at bat. Inning 0 counts the whole game.
int Box_BattersFaced(int side, const PlayerRecord* pitcher, int inning) {
  if (pitcher == nullptr) return 0;
  // Starts at -2 because the log writes -1 for a missing player, which must not look like a repeat
  // of the first batter.
  int count = 0, lastBatter = -2;
  bool started = false;
  for (int i = 0; i < g_Box.eventCount; ++i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e->kind != EV_NEW_BATTER || e->battingSide != 1 - side) continue;
    if (inning > 0 && e->inning != inning) continue;
    if (e->playerA != pitcher->playerId) {
      // Once his batters have begun, the next pitcher's first batter ends the count, so the rest
      // of the log need not be read.
      if (started) break;
      continue;
    }
    started = true;
    if (e->playerB == lastBatter) continue;  // the same plate appearance entered again
    lastBatter = e->playerB;
    ++count;
  }
  return count;
}

// ---- batting table ----

void Box_BattingTable(GameState* g, int side) {
  TeamGame& team = g->teams[side];
  Box_Printf("%-26s AB  R  H BI BB SO LO   AVG", GameLog_ClubName(g, side));
  Box_Write("\n\n");
  int idx[TEAM_ROSTER];
  int n = Box_ListBatters(g, &team, idx);
  float sum[6] = {0, 0, 0, 0, 0, 0};
  int lob = 0;
  for (int k = 0; k < n; ++k) {
    PlayerRecord& p = team.roster[idx[k]];
    char name[64];
    // A whole batting order key marks a starter; a fractional one such as 3.5 marks a substitute,
    // who is indented by two blanks.
    bool substitute = p.battingOrderKey != std::floor(p.battingOrderKey);
    std::snprintf(name, sizeof name, "%s%s%s", substitute ? "  " : "", p.lastName,
                  g_Conditions.positionNotes[side][idx[k]]);
    // Cuts name and position notes to the 26 characters of the column, so long notes cannot push
    // the figures to the right.
    name[26] = '\0';
    BattingTotals t = Box_GameBatting(&p);
    int left = g_Conditions.batterLeftOnBase[side][idx[k]];
    Box_Printf("%-26s", name);
    Box_Printf(" %2.0f %2.0f %2.0f %2.0f ", t.v[BAT_AB], t.v[BAT_R], t.v[BAT_H], t.v[BAT_RBI]);
    Box_Printf("%2.0f %2.0f %2i ", t.v[BAT_BB], t.v[BAT_K], left);
    BattingTotals s = Box_SeasonBatting(&p);
    // The average is the season's, this game included. Without an at-bat it prints .000 instead of
    // dividing by zero.
    if (s.v[BAT_AB] <= 0.0f) {
      Box_Write(" .000");
    } else {
      float avg = s.v[BAT_H] / s.v[BAT_AB];
      // Rounds to whole thousandths before choosing the format: 2 for 3 gives 667 and " .667",
      // while 1 for 1 gives 1000 and needs "1.000". Both forms are five characters wide.
      int thousandths = static_cast<int>(std::lround(avg * 1000.0f));
      if (thousandths < 1000) Box_Printf(" .%03i", thousandths);
      else Box_Write("1.000");
    }
    Box_Write("\n");
    const int cols[6] = {BAT_AB, BAT_R, BAT_H, BAT_RBI, BAT_BB, BAT_K};
    for (int c = 0; c < 6; ++c) sum[c] += t.v[cols[c]];
    lob += left;
  }
  Box_Write("\n");
  Box_Printf("%-26s", "TOTALS:");
  Box_Printf(" %2.0f %2.0f %2.0f %2.0f", sum[0], sum[1], sum[2], sum[3]);
  Box_Printf(" %2.0f %2.0f %2i\n", sum[4], sum[5], lob);
  Box_Write("\n\n");
  // Adds this side's at-bats and walks to a running total in g_Box, so printing the table again
  // for the same side adds them again.
  g_Box.plateAppearances += sum[0] + sum[4];
}

// ---- pitching table ----

namespace {

// Appends " (W, 5-3)" style: the mark, then in a season or playoff game the
// season figures.
void AddMark(char* marks, int size, const char* mark, int a, int b, bool pair) {
  char piece[48];
  if (g_Box.exhibition) std::snprintf(piece, sizeof piece, " (%s)", mark);
  else if (pair) std::snprintf(piece, sizeof piece, " (%s, %i-%i)", mark, a, b);
  else std::snprintf(piece, sizeof piece, " (%s, %i)", mark, a);
  // The bound leaves room for the terminator; a mark that does not fit is cut. Size is the whole
  // buffer, not the space left.
  std::strncat(marks, piece, static_cast<size_t>(size) - std::strlen(marks) - 1);
}

void InningsText(int outs, char* out, int size) {
  // The float constant lies slightly above one third, so exact multiples do not truncate one
  // short: 27 outs give 9, not 8. With 17 outs w is 5 and t is 2, printed "5 2/3"; with 2 outs the
  // whole number is replaced by a blank.
  int w = static_cast<int>(static_cast<float>(outs) * 0.33333334f);
  int t = outs - 3 * w;
  if (w == 0 && t != 0) std::snprintf(out, static_cast<size_t>(size), " ");
  else std::snprintf(out, static_cast<size_t>(size), "%i", w);
  if (t == 1) std::strncat(out, " 1/3", static_cast<size_t>(size) - std::strlen(out) - 1);
  if (t == 2) std::strncat(out, " 2/3", static_cast<size_t>(size) - std::strlen(out) - 1);
}

}  // namespace

void Box_PitchingTable(GameState* g, int side) {
  TeamGame& team = g->teams[side];
  Box_Printf("%-24s   IP     H  R ER BB SO HR   ERA", GameLog_ClubName(g, side));
  Box_Write("\n\n");
  int idx[TEAM_ROSTER];
  int n = Box_ListPitchers(g, &team, idx);
  for (int k = 0; k < n; ++k) {
    PlayerRecord& p = team.roster[idx[k]];
    PitchingTotals t = Box_GamePitching(&p);
    PitchingTotals s = Box_SeasonPitching(&p);
    char column[128];
    Box_PitcherName(g, &p, column, sizeof column);
    char marks[96] = "";
    // Marks wait for the end of the game. One pitcher can collect several, for example a blown
    // save and then the win.
    if (g_Box.gameOver) {
      int wins = static_cast<int>(s.v[PIT_W]), losses = static_cast<int>(s.v[PIT_L]);
      if (&p == g_PlayStats.winningPitcher) AddMark(marks, sizeof marks, "W", wins, losses, true);
      if (&p == g_PlayStats.losingPitcher) AddMark(marks, sizeof marks, "L", wins, losses, true);
      if (&p == g_PlayStats.savePitcher) AddMark(marks, sizeof marks, "S", static_cast<int>(s.v[PIT_SV]), 0, false);
      // The game's total decides whether the mark appears, but the number printed in it is the
      // season's.
      if (t.v[PIT_BS] > 0.0f) AddMark(marks, sizeof marks, "BS", static_cast<int>(s.v[PIT_BS]), 0, false);
    }
    std::strncat(column, marks, sizeof column - std::strlen(column) - 1);
    Box_Printf("%-26s", column);
    int outs = static_cast<int>(t.v[PIT_OUTS]);
    char ip[32];
    InningsText(outs, ip, sizeof ip);
    Box_Printf("%-6s", ip);
    Box_Printf(" %2.0f %2.0f %2.0f %2.0f %2.0f %2.0f ", t.v[PIT_H], t.v[PIT_R], t.v[PIT_ER], t.v[PIT_BB],
               t.v[PIT_K], t.v[PIT_HR]);
    // Earned runs per nine innings, that is 27 outs: 3 earned runs in 18 outs give 4.50. With no
    // outs there is nothing to divide by, so 99.99 stands for runs allowed and 0.00 for none.
    if (s.v[PIT_OUTS] > 0.0f) Box_Printf("%5.2f", s.v[PIT_ER] * 27.0f / s.v[PIT_OUTS]);
    else Box_Write(s.v[PIT_ER] > 0.0f ? "99.99" : " 0.00");
    Box_Write("\n");
  }
  Box_Write("\n\n");
}

// ---- pitchers' notes ----

void Box_PitchedToNotes(GameState* g) {
  for (int side = 0; side < 2; ++side) {
    TeamGame& team = g->teams[side];
    int idx[TEAM_ROSTER];
    int n = Box_ListPitchers(g, &team, idx);
    int sum = 0;
    for (int k = 0; k < n; ++k) {
      PlayerRecord& p = team.roster[idx[k]];
      // A pitcher still in an unfinished game may yet get an out, so nothing is said of him.
      if (p.playedFlag == PLAYED_IN_GAME && !g_Box.gameOver) continue;
      int outs = static_cast<int>(Box_GamePitching(&p).v[PIT_OUTS]);
      sum += outs;
      // The outs so far place the pitcher's exit: after 18 outs the next batter belongs to the 7th
      // inning.
      int inning = sum / 3 + 1;
      int faced = 0;
      // Two cases earn a note: no out at all, or an inning begun without getting an out in it. A
      // starter who leaves with 18 outs after two batters in the 7th "pitched to 2 batters in the
      // 7th". If the game ended on his last out, no batters are found in the next inning and
      // nothing is printed.
      if (outs == 0) faced = Box_BattersFaced(side, &p, 0);
      else if (sum % 3 == 0) faced = Box_BattersFaced(side, &p, inning);
      char name[64];
      Box_PitcherName(g, &p, name, sizeof name);
      if (faced > 0)
        Box_WrapPrintf("%s pitched to %i batter%s in the %i%s.  ", name, faced, faced > 1 ? "s" : "", inning,
                       GameLog_Ordinal(inning));
    }
  }
  Box_EndParagraph();
}

void Box_PitcherNoteLines(GameState* g) {
  static const char* const kLabels[3] = {"Pitches-Strikes:  ", "Ground balls-Fly balls:  ", "Batters faced:  "};
  for (int kind = 0; kind < 3; ++kind) {
    Box_Wrap(kLabels[kind]);
    // Shared by both sides, so the semicolons run on from one team's pitchers to the other's.
    bool first = true;
    for (int side = 0; side < 2; ++side) {
      TeamGame& team = g->teams[side];
      int idx[TEAM_ROSTER];
      int n = Box_ListPitchers(g, &team, idx);
      for (int k = 0; k < n; ++k) {
        PlayerRecord& p = team.roster[idx[k]];
        if (!first) Box_Wrap("; ");
        first = false;
        char name[64];
        Box_PitcherName(g, &p, name, sizeof name);
        Box_WrapPrintf("%s ", name);
        // Strikes are the pitches that were not balls: 95 pitches with 35 balls print as 95-60.
        if (kind == 0) Box_WrapPrintf("%i-%i", p.pitchCount, p.pitchCount - p.ballCount);
        else if (kind == 1) Box_WrapPrintf("%i-%i", p.groundBalls, p.flyBalls);
        else Box_WrapPrintf("%i", Box_BattersFaced(side, &p, 0));
      }
    }
    Box_Wrap(".  ");
  }
}
