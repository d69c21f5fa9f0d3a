// The player editor's Batting page: the profile the batting model rates a
// player by, beside his actual statistics (read-only).
#include <cstdio>

#include "frontend/screens/player_editor.h"
#include "league/player.h"
#include "league/stat_columns.h"
#include "league/stats.h"

namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP;
#define BOX(id, x, y) {UI_KIND_EDIT, id, nullptr, x, y, 22, 12, kStop, 0}
// These boxes are disabled by the template itself and have no tab stop, so they stay closed even
// when editing is on.
#define SHOWN(id, x, y) {UI_KIND_EDIT, id, nullptr, x, y, 22, 12, UI_WS_DISABLED | UI_ES_READONLY, 0}
const UiDialogItem kItems[] = {
    BOX(1240, 27, 16), BOX(1241, 27, 33), BOX(1242, 124, 16), BOX(1243, 172, 16), BOX(1244, 76, 16),
    BOX(1245, 76, 33), BOX(1246, 124, 33),
    BOX(1247, 43, 67), BOX(1248, 106, 67), BOX(1249, 168, 67), BOX(1250, 43, 105), BOX(1251, 106, 105),
    BOX(1252, 168, 105),
    SHOWN(1253, 232, 16), SHOWN(1254, 232, 33), SHOWN(1255, 329, 16), SHOWN(1256, 378, 16), SHOWN(1257, 281, 16),
    SHOWN(1258, 281, 33), SHOWN(1259, 329, 33),
    SHOWN(1260, 249, 67), SHOWN(1261, 311, 67), SHOWN(1262, 373, 67), SHOWN(1263, 249, 105), SHOWN(1264, 311, 105),
    SHOWN(1265, 373, 105),
    BOX(1270, 101, 149), BOX(1271, 233, 149), BOX(1272, 366, 149), BOX(1269, 101, 165), BOX(1273, 233, 165),
    BOX(1266, 101, 206), BOX(1267, 234, 206), BOX(1268, 366, 206),
};
#undef BOX
#undef SHOWN
const UiDialogTemplate kTemplate = {EDITOR_BATTING_TEMPLATE, "player editor batting 167", 0, 0, 402, 223,
                                    "MS Sans Serif", 8, 0, "Batting", kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// The profile's counts: box, index into battingProfile (the batting totals'
// order: 1 at-bats, 2 hits, 3 doubles, 4 triples, 5 home runs, 6 walks, 7
// strikeouts, 8 runs batted in, 9 stolen bases, 10 caught stealing, 11 runs).
const struct {
  // The total is an index, not a value: box 1244 with total 5 shows battingProfile[5], the home
  // runs.
  int id, total;
} kProfile[] = {{1240, 1}, {1241, 2}, {1242, 3}, {1244, 5}, {1245, 6}, {1246, 7}, {1243, 4}};
// STOLEN BASES, CAUGHT STEALING, RUNS and RBIs: the profile's own values,
// shown and written back alike.
const struct {
  int id, total;
} kRunning[] = {{1271, 9}, {1272, 10}, {1269, 11}, {1273, 8}};

// Returns the address of the field so that one mapping serves both filling and writing. Index 0 is
// against left-handers and 1 against right-handers. Other ids give null, and the callers
// dereference without a test, so they must stay within 1247-1252.
float* RatioField(PlayerRecord* p, int id) {
  switch (id) {
    case 1247: return &p->batVsHand[0];
    case 1248: return &p->obpVsHand[0];
    case 1249: return &p->slgVsHand[0];
    case 1250: return &p->batVsHand[1];
    case 1251: return &p->obpVsHand[1];
    case 1252: return &p->slgVsHand[1];
    default: return nullptr;
  }
}

}  // namespace

// The 1 is this page's place in the sheet and must match the order of its AddPage calls.
CPlayerEditorBat::CPlayerEditorBat() : CPlayerEditorPage(&kTemplate, 1, EDITOR_BATTING_BITMAP) {}

// Leaves out 1253-1265, the boxes with the actual figures, which the template has already
// disabled.
bool CPlayerEditorBat::IsEditable(int id) const { return (id >= 1240 && id <= 1252) || (id >= 1266 && id <= 1273); }

// Slugging runs to 4 because a home run in every at-bat gives four bases each. Counts and swing
// shares are whole numbers, so 120 typed as a swing share becomes "100", while 1.5 typed as an
// average becomes "1.00".
bool CPlayerEditorBat::RangeOf(int id, double* min, double* max, int* integer) const {
  *min = 0;
  *integer = 0;
  if (id == 1247 || id == 1248 || id == 1250 || id == 1251 || id == 1270 || id == 1260 || id == 1261 || id == 1263 ||
      id == 1264) {
    *max = 1;
  } else if (id == 1249 || id == 1252 || id == 1262 || id == 1265) {
    *max = 4;
  } else if ((id >= 1240 && id <= 1246) || (id >= 1253 && id <= 1259) || id == 1269 || (id >= 1271 && id <= 1273)) {
    *max = 10000;
    *integer = 1;
  } else if (id >= EDITOR_ID_PULL && id <= EDITOR_ID_PULL + 2) {
    *max = 100;
    *integer = 1;
  } else {
    return false;
  }
  return true;
}

void CPlayerEditorBat::FillFields() {
  PlayerRecord* p = PlayerEditor_GetPlayer();
  if (p == nullptr) return;
  filling = 1;
  for (const auto& f : kProfile) Show(f.id, "%.0f", p->battingProfile[f.total]);
  for (int id = 1247; id <= 1252; ++id) Show(id, "%.3f", *RatioField(p, id));
  BattingTotals t{};
  // The actual counts follow the year and situation in the shared g_StatFilter, across all splits,
  // so the same player can show different figures when that filter changes.
  StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, g_StatFilter.year, g_StatFilter.situation);
  StatCol_SetSplitFilter(STATS_SPLIT_ANY);
  const int actual[7] = {1253, 1254, 1255, 1256, 1257, 1258, 1259};
  // Entry 0 of the totals is not shown, hence the i + 1: box 1253 gets v[1], the at-bats, and box
  // 1259 gets v[7], the strikeouts.
  for (int i = 0; i < 7; ++i) Show(actual[i], "%.0f", t.v[i + 1]);
  for (int id = 1247; id <= 1252; ++id) Show(id + 13, "%.3f", *RatioField(p, id));
  Show(1270, "%.3f", p->groundBallRate);
  for (const auto& f : kRunning) Show(f.id, "%.0f", p->battingProfile[f.total]);
  // The record holds fractions and the boxes show percentages: 0.35 appears as "35.000", and
  // WriteBack multiplies by 0.01 to return it.
  for (int i = 0; i < 3; ++i) Show(EDITOR_ID_PULL + i, "%.3f", p->sprayRates[i] * 100.0);
  filling = 0;
}

// Lets the two swing boxes not being typed in absorb the difference. With pull typed as 50, middle
// at 40 and opposite at 30, the sum is 120, so middle gives up 20 and the three become 50, 20 and
// 30. Boxes outside the swing group return at once.
void CPlayerEditorBat::AfterClamp(CUiWnd* box) {
  const int id = box->GetDlgCtrlID();
  if (id < EDITOR_ID_PULL || id > EDITOR_ID_PULL + 2) return;
  const int pull = EDITOR_ID_PULL, middle = EDITOR_ID_PULL + 1, opposite = EDITOR_ID_PULL + 2;
  const int first = id == pull ? middle : pull;
  const int second = id == opposite ? middle : opposite;
  // Raised while the other two boxes are rewritten, so that their change notices do not start
  // another clamp and balance.
  filling = 1;
  PlayerEditor_BalanceSwing(100.0, box, GetDlgItem(first), GetDlgItem(second));
  filling = 0;
}

// Copies only boxes whose text differs from what was shown. A swing box rewritten by the balance
// differs as well, so it is stored along with the one the user typed in.
void CPlayerEditorBat::WriteBack() {
  PlayerRecord* p = PlayerEditor_GetPlayer();
  if (p == nullptr) return;
  for (const auto& f : kProfile)
    if (Changed(f.id)) p->battingProfile[f.total] = (float)Value(f.id);
  for (int id = 1247; id <= 1252; ++id)
    if (Changed(id)) *RatioField(p, id) = (float)Value(id);
  for (int i = 0; i < 3; ++i)
    if (Changed(EDITOR_ID_PULL + i)) p->sprayRates[i] = (float)(Value(EDITOR_ID_PULL + i) * 0.01);
  if (Changed(1270)) p->groundBallRate = (float)Value(1270);
  for (const auto& f : kRunning)
    if (Changed(f.id)) p->battingProfile[f.total] = (float)Value(f.id);
  StatCol_SetSplitFilter(STATS_SPLIT_ANY);
}

// Reads the page's boxes, so the page must have been filled first; the sheet shows it before
// calling this. A box that is empty or missing prints as "N/A".
void CPlayerEditorBat::AppendPrintText(std::string* t) {
  *t += "\n---- Batting Info ----\n\n";
  AppendProfileText(t, "ACTUAL (CAREER) STATS");
  AppendBox(t, "\n\nSwing\nPull:\t\t", 1266);
  AppendBox(t, "\tMiddle:\t\t", 1267);
  AppendBox(t, "\tOpposite Field:\t", 1268);
  AppendBox(t, "\n\nGeneral\nGround Ball %:\t", 1270);
  AppendBox(t, "\tStolen Bases:\t", 1271);
  AppendBox(t, "\tCaught Stealing:\t", 1272);
  AppendBox(t, "\nRuns:\t\t", 1269);
  AppendBox(t, "\tRBIs:\t\t", 1273);
  *t += "\n";
}
