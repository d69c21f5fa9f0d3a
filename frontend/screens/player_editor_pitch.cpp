// The player editor's Pitching page: the batting line allowed, the ratios
// allowed by hand, the season's pitching line, role, delivery, ground-ball
// share, endurance and the repertoire of up to six pitches with their
// shares.
#include <cmath>
#include <cstdio>

#include "frontend/screens/player_editor.h"
#include "frontend/widgets/ui_list_box.h"
#include "league/player.h"
#include "league/stat_columns.h"
#include "league/stats.h"

namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP;
// The four macros differ in style and width alone. BOX takes input and is a tab stop, SHOWN is
// disabled and read-only, QUALITY is three units wider for the share boxes, and LIST takes its own
// width.
#define BOX(id, x, y) {UI_KIND_EDIT, id, nullptr, x, y, 22, 12, kStop, 0}
#define SHOWN(id, x, y) {UI_KIND_EDIT, id, nullptr, x, y, 22, 12, UI_WS_DISABLED | UI_ES_READONLY, 0}
#define QUALITY(id, x, y) {UI_KIND_EDIT, id, nullptr, x, y, 25, 12, kStop, 0}
#define LIST(id, x, y, w) {UI_KIND_COMBO, id, nullptr, x, y, w, 12, kStop, 0}
const UiDialogItem kItems[] = {
    BOX(1240, 28, 16), BOX(1241, 28, 31), BOX(1242, 125, 16), BOX(1243, 175, 16), BOX(1244, 77, 16),
    BOX(1245, 77, 31), BOX(1246, 125, 31),
    BOX(1247, 73, 50), BOX(1248, 122, 50), BOX(1249, 172, 50), BOX(1250, 73, 71), BOX(1251, 122, 71),
    BOX(1252, 172, 71),
    SHOWN(1253, 232, 16), SHOWN(1254, 232, 31), SHOWN(1255, 330, 16), SHOWN(1256, 377, 16), SHOWN(1257, 281, 16),
    SHOWN(1258, 281, 31), SHOWN(1259, 330, 31),
    SHOWN(1260, 277, 50), SHOWN(1261, 326, 50), SHOWN(1262, 376, 50), SHOWN(1263, 277, 71), SHOWN(1264, 326, 71),
    SHOWN(1265, 376, 71),
    BOX(1278, 70, 96), BOX(1283, 70, 111), BOX(1286, 70, 127), BOX(1280, 70, 143), BOX(1281, 160, 96),
    BOX(1282, 160, 111), BOX(1287, 160, 127), BOX(1284, 160, 143), BOX(1285, 251, 96), BOX(1275, 251, 111),
    BOX(1227, 251, 127), SHOWN(EDITOR_ID_ERA, 251, 143),
    LIST(1072, 345, 96, 54), LIST(1073, 345, 111, 54), BOX(1274, 345, 127), BOX(1279, 345, 143),
    LIST(1074, 63, 176, 63), LIST(1075, 63, 192, 63), LIST(1076, 63, 208, 63),
    LIST(1077, 262, 176, 63), LIST(1078, 262, 192, 63), LIST(1079, 262, 208, 63),
    QUALITY(1294, 175, 176), QUALITY(1295, 175, 192), QUALITY(1296, 175, 208),
    QUALITY(1297, 374, 176), QUALITY(1298, 374, 192), QUALITY(1299, 374, 208),
};
#undef BOX
#undef SHOWN
#undef QUALITY
#undef LIST
const UiDialogTemplate kTemplate = {EDITOR_PITCHING_TEMPLATE, "player editor pitching 169", 0, 0, 402, 223,
                                    "MS Sans Serif", 8, 0, "Pitching", kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// The position in this list is what RoleItem and RoleOfItem translate, because the record's role
// numbers do not match it.
const char* const kRoles[] = {"Starter", "Reliever", "Closer"};
// Here the position is itself the stored value: the delivery goes to the list and comes back
// without translation, so reordering these names would change what existing records mean.
const char* const kStyles[] = {"Overhand", "Three Quarters", "Sidearm", "Submariner"};
// The list position is stored as a slot's pitchType, so a new pitch can only be added at the end
// without renaming those already stored.
const char* const kPitchTypes[] = {"Fastball", "Curve", "Slider", "Change Up", "Knuckleball", "Split Finger",
                                   "Sinker", "Forkball", "Screwball"};

// The batting line allowed: box, index into pitchingProfile (the batting
// totals' order).
const struct {
  // The read-only twin of each box has the same id plus 13, as with 1240 and 1253. FillFields
  // relies on that distance here and for the ratio boxes, so a renumbered box must take its twin
  // along.
  int id, index;
} kAllowed[] = {{1240, 1}, {1241, 2}, {1242, 3}, {1243, 4}, {1244, 5}, {1245, 6}, {1246, 7}};
// The season line: box, pitching total (0 outs, 7 earned runs, 11 wins, 12
// losses, 13 saves, 15 complete games, 16 shutouts, 17 games started).
const struct {
  int id, total;
} kTotals[] = {{1278, 0}, {1280, 17}, {1281, 15}, {1282, 16}, {1287, 11}, {1284, 12}, {1285, 13}, {1275, 7}};
// GAMES, RUNS and PICKOFF: the profile's own values, shown and written back
// alike.
const struct {
  int id, index;
  const char* format;
} kProfileBoxes[] = {{1283, 0, "%.0f"}, {1227, 11, "%.0f"}, {1286, 12, "%.3f"}};
// The ratios by hand: box, slot field (0 average, 1 on-base, 2 slugging), hand.
const struct {
  // The row number is also the index into shownMix_, which keeps the figure each ratio box was
  // filled with.
  int id, field, hand;
} kRatios[] = {{1247, 0, 0}, {1248, 1, 0}, {1249, 2, 0}, {1250, 0, 1}, {1251, 1, 1}, {1252, 2, 1}};

// Returns a pointer so that reading the mix and writing a typed ratio share one mapping. Any field
// other than 0 or 1 means slugging.
float* SlotField(PitchSlot& s, int field, int hand) {
  return field == 0 ? &s.avgAllowed[hand] : field == 1 ? &s.obpAllowed[hand] : &s.slgAllowed[hand];
}

// Weights each pitch's ratio by its share. With shares 0.6 and 0.4 and averages .250 and .300 the
// result is 0.15 + 0.12 = .270. Nothing is divided by the total share, so the shares must add up
// to 1 for this to be a true average.
double Mix(PlayerRecord* p, int field, int hand) {
  double v = 0;
  for (PitchSlot& s : p->pitchSlots) v += s.share * *SlotField(s, field, hand);
  return v;
}

// Roles 1 and 2 both show as Starter, and an unknown role gives -1, no choice. The way back cannot
// tell 1 from 2, which is why WriteBack stores a role only when its list was changed.
int RoleItem(int role) { return role == 1 || role == 2 ? 0 : role == 3 ? 1 : role == 4 ? 2 : -1; }
int RoleOfItem(int item) { return item == 1 ? ROLE_RELIEVER : item == 2 ? ROLE_CLOSER : ROLE_STARTER; }

// FillFields shows these sums and WriteBack subtracts them from the typed figures. Both must pass
// the same year and situation, or the difference would be measured against numbers the user never
// saw.
PitchingTotals SumTotals(const PlayerRecord* p, int year, int situation) {
  PitchingTotals t{};
  StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, situation);
  return t;
}

}  // namespace

// Adds the totals to a stored line rather than replacing it, so callers pass differences. Returns
// 0 on success and 7 when the add fails.
int StatsDB_MergePitching(const float totals[23], int playerId, int selector, int split, int year, int situation) {
  PitchingTotals delta{};
  bool any = false;
  // Copies and tests in one step. The |= does not short-circuit, so the copying goes on after the
  // first non-zero total has been found.
  for (int i = 0; i < PITCHING_TOTALS; ++i) any |= (delta.v[i] = totals[i]) != 0.0f;
  // A difference of nothing but zeros counts as success and leaves the database alone, so an
  // unchanged page adds no line.
  if (!any) return 0;
  return StatsDB_AddPitching(&delta, playerId, selector, split, year, situation) == CAPI_RESULT_OK ? 0 : 7;
}

PlayerEditorPitch::PlayerEditorPitch() : CPlayerEditorPage(&kTemplate, 2, EDITOR_PITCHING_BITMAP) {
  for (int k = 0; k < 6; ++k) Bind(EDITOR_ID_QUALITY_1 + k, &shares[k]);
}

// The base handling runs first, so a 100 set by the page is written after it. The cast gives null
// when the parent is not this page, and the box then behaves as a plain edit.
void CEditorShareEdit::OnKillFocus() {
  CUiEdit::OnKillFocus();
  if (auto* page = dynamic_cast<PlayerEditorPitch*>(GetParent())) page->OnKillFocusPitchMix();
}

// The read-only twins 1253 to 1265 lie outside these ranges. A new input box must be added here as
// well as to RangeOf and WriteBack.
bool PlayerEditorPitch::IsEditable(int id) const {
  return (id >= 1240 && id <= 1252) || id == 1227 || (id >= 1072 && id <= 1079) || id == 1274 || id == 1275 ||
         (id >= 1278 && id <= 1287) || (id >= EDITOR_ID_QUALITY_1 && id < EDITOR_ID_QUALITY_1 + 6);
}

// On false the minimum and the integer flag have been set to 0 but the maximum is left untouched,
// so a caller may use the maximum only after true.
bool PlayerEditorPitch::RangeOf(int id, double* min, double* max, int* integer) const {
  *min = 0;
  *integer = 0;
  // Averages, on-base figures and the ground-ball share are fractions up to 1. Slugging reaches 4,
  // since a home run in every at-bat counts four bases each. The twins have the same limits as
  // their boxes.
  if (id == 1247 || id == 1248 || id == 1250 || id == 1251 || id == 1274 || id == 1260 || id == 1261 || id == 1263 ||
      id == 1264) {
    *max = 1;
  } else if (id == 1249 || id == 1252 || id == 1262 || id == 1265) {
    *max = 4;
  } else if (id == 1279 || id == 1286) {
    *max = 10;
  } else if ((id >= 1240 && id <= 1246) || (id >= 1253 && id <= 1259) || id == 1227 || id == 1275 || id == 1278 ||
             (id >= 1280 && id <= 1285) || id == 1287) {
    *max = 10000;
    *integer = 1;
  } else if (id >= EDITOR_ID_QUALITY_1 && id < EDITOR_ID_QUALITY_1 + 6) {
    *max = 100;
    *integer = 1;
  } else {
    return false;
  }
  return true;
}

// Fills the lists and sets which share boxes are alive before the base class does its own set-up.
bool PlayerEditorPitch::OnInitDialog() {
  for (int id : {1072, 1073}) {
    if (auto* c = dynamic_cast<CUiComboBox*>(GetDlgItem(id)))
      for (int i = 0; i < (id == 1072 ? 3 : 4); ++i) c->AddString(id == 1072 ? kRoles[i] : kStyles[i]);
  }
  for (int k = 0; k < 6; ++k)
    if (auto* c = dynamic_cast<CUiComboBox*>(GetDlgItem(EDITOR_ID_PITCH_1 + k)))
      for (const char* t : kPitchTypes) c->AddString(t);
  const PlayerRecord* p = PlayerEditor_GetPlayer();
  // The stored count is held to 0 to 6, the number of boxes on the page. Without a player it is 0
  // and all six share boxes are disabled.
  const int n = p != nullptr ? (p->pitchTypeCount < 0 ? 0 : p->pitchTypeCount > 6 ? 6 : p->pitchTypeCount) : 0;
  // A disabled share box stands for a pitch the player does not have: WriteBack skips it, and
  // OnKillFocusPitchMix does not count it.
  for (int k = n; k < 6; ++k)
    if (CUiWnd* w = GetDlgItem(EDITOR_ID_QUALITY_1 + k)) w->EnableWindow(false);
  return CPlayerEditorPage::OnInitDialog();
}

void PlayerEditorPitch::DisableFields() {
  if (PlayerEditor_EditEnabled == 1) return;
  CPlayerEditorPage::DisableFields();
}

// Copies the record into the boxes and writes nothing back. The filling flag is raised around the
// updates and must be lowered on the way out; the return for a missing player comes before it is
// raised.
void PlayerEditorPitch::FillFields() {
  PlayerRecord* p = PlayerEditor_GetPlayer();
  if (p == nullptr) return;
  filling = 1;
  for (const auto& f : kAllowed) {
    Show(f.id, "%.0f", p->pitchingProfile[f.index]);
    Show(f.id + 13, "%.0f", p->pitchingProfile[f.index]);
  }
  for (int i = 0; i < 6; ++i) {
    // Keeps the unrounded mix, while the box shows three decimals.
    shownMix_[i] = Mix(p, kRatios[i].field, kRatios[i].hand);
    Show(kRatios[i].id, "%.3f", shownMix_[i]);
    Show(kRatios[i].id + 13, "%.3f", shownMix_[i]);
  }
  const PitchingTotals t = SumTotals(p, g_StatFilter.year, g_StatFilter.situation);
  StatCol_SetSplitFilter(STATS_SPLIT_ANY);
  for (const auto& f : kTotals) Show(f.id, "%.0f", t.v[f.total]);
  for (const auto& f : kProfileBoxes) Show(f.id, f.format, p->pitchingProfile[f.index]);
  // An ERA needs innings: without an out there is none to show.
  if (t.v[0] > 0)
    Show(EDITOR_ID_ERA, "%.3f", t.v[7] * 9.0 / (t.v[0] * 0.33333334));
  else
    ShowText(EDITOR_ID_ERA, " --");
  ShowChoice(1072, RoleItem(p->role));
  ShowChoice(1073, p->delivery);
  Show(1274, "%.3f", p->pitcherGroundBallRate);
  Show(1279, "%.3f", p->stamina);
  // Slots past the count may still hold old data, so their lists are shown without a choice and
  // their share boxes empty.
  const int n = p->pitchTypeCount < 0 ? 0 : p->pitchTypeCount > 6 ? 6 : p->pitchTypeCount;
  for (int k = 0; k < 6; ++k) {
    ShowChoice(EDITOR_ID_PITCH_1 + k, k < n ? p->pitchSlots[k].pitchType : -1);
    if (k < n)
      Show(EDITOR_ID_QUALITY_1 + k, "%.0f", p->pitchSlots[k].share * 100.0);
    else
      ShowText(EDITOR_ID_QUALITY_1 + k, "");
  }
  filling = 0;
}

// The change is passed on to the base class even after it was handled here, so the page's common
// handling still sees it.
int PlayerEditorPitch::OnCommand(int id, int code, CUiWnd* from) {
  // A pitch list dropped: its share box comes alive.
  if (id >= EDITOR_ID_PITCH_1 && id < EDITOR_ID_PITCH_1 + 6 && code == UI_CBN_SELCHANGE) OnPitchTypeDropDown(id);
  return CPlayerEditorPage::OnCommand(id, code, from);
}

// Enabling the box is what makes the slot count as a pitch when WriteBack gathers them. The share
// box has the same offset from its first id as the list has.
void PlayerEditorPitch::OnPitchTypeDropDown(int listId) {
  if (PlayerEditor_EditEnabled != 1 || listId < EDITOR_ID_PITCH_1 || listId >= EDITOR_ID_PITCH_1 + 6) return;
  if (CUiWnd* w = GetDlgItem(EDITOR_ID_QUALITY_1 + (listId - EDITOR_ID_PITCH_1))) w->EnableWindow(true);
}

// A lone pitch must be thrown all the time, so its share is forced to 100. With two or more
// enabled boxes nothing is changed here; AfterClamp does the balancing.
void PlayerEditorPitch::OnKillFocusPitchMix() {
  CUiWnd* only = nullptr;
  int enabled = 0;
  for (int k = 0; k < 6; ++k)
    if (CUiWnd* w = GetDlgItem(EDITOR_ID_QUALITY_1 + k); w != nullptr && (w->GetStyle() & UI_WS_DISABLED) == 0) {
      only = w;
      ++enabled;
    }
  if (enabled == 1) only->SetWindowText("100");
}

// Rebalances the other shares towards a total of 100 around the box just edited.
void PlayerEditorPitch::AfterClamp(CUiWnd* box) {
  const int id = box->GetDlgCtrlID();
  // This check also protects the array below: with the id among the six, exactly one box is
  // skipped and the other five fill it.
  if (id < EDITOR_ID_QUALITY_1 || id >= EDITOR_ID_QUALITY_1 + 6) return;
  CUiWnd* others[5];
  int n = 0;
  for (int k = 0; k < 6; ++k)
    if (EDITOR_ID_QUALITY_1 + k != id) others[n++] = GetDlgItem(EDITOR_ID_QUALITY_1 + k);
  // The balancing rewrites other boxes, so it runs under the same flag as FillFields.
  filling = 1;
  PlayerEditor_BalancePitchMix(100.0, box, others);
  filling = 0;
}

// Stores the boxes that were changed. The order matters twice: the season sums are read before the
// difference is merged, and the ratios go into the slots before the slots are copied for the new
// repertoire.
void PlayerEditorPitch::WriteBack() {
  PlayerRecord* p = PlayerEditor_GetPlayer();
  if (p == nullptr) return;
  for (const auto& f : kAllowed)
    if (Changed(f.id)) p->pitchingProfile[f.index] = (float)Value(f.id);
  // A ratio typed anew is the pitcher's against every pitch, so the mix
  // shows what was typed; one left as shown keeps each pitch's own.
  for (int i = 0; i < 6; ++i)
    if (Changed(kRatios[i].id))
      for (PitchSlot& s : p->pitchSlots) *SlotField(s, kRatios[i].field, kRatios[i].hand) = (float)Value(kRatios[i].id);
  for (const auto& f : kProfileBoxes)
    if (Changed(f.id)) p->pitchingProfile[f.index] = (float)Value(f.id);
  // The season line: what the boxes show is the sum over the years the
  // filter takes; an edit adds the difference to the current line (year 0),
  // so the sum becomes what was typed and no other year changes.
  const PitchingTotals before = SumTotals(p, g_StatFilter.year, g_StatFilter.situation);
  // Totals without a box, and boxes left alone, stay 0. If the shown sum is 12 wins and 15 is
  // typed, the wins entry becomes 3.
  float delta[PITCHING_TOTALS] = {};
  for (const auto& f : kTotals)
    if (Changed(f.id)) delta[f.total] = (float)PlayerEditor_TextInt(Text(f.id).c_str()) - before.v[f.total];
  if (Changed(1072)) p->role = (uint8_t)RoleOfItem(Choice(1072));
  if (Changed(1073)) p->delivery = (uint8_t)Choice(1073);
  if (Changed(1274)) p->pitcherGroundBallRate = (float)Value(1274);
  if (Changed(1279)) p->stamina = (float)Value(1279);
  // The earned-run average over the innings stored before this write; none
  // without an out.
  const double earned = before.v[7] + delta[7];
  p->expectedRunRate = before.v[0] > 0 ? (float)(earned * 9.0 / (before.v[0] * 0.33333334)) : 0.0f;
  StatsDB_MergePitching(delta, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  // The pitches: every slot whose share box is enabled, in slot order, so a
  // pitch added in a later slot is kept.
  PitchSlot slots[PLAYER_PITCH_SLOTS];
  int n = 0;
  bool changed = false;
  for (int k = 0; k < 6; ++k) {
    CUiWnd* q = GetDlgItem(EDITOR_ID_QUALITY_1 + k);
    // Disabled boxes are tested too, before the skip below, so a change in any of the six rows is
    // noticed.
    changed |= Changed(EDITOR_ID_QUALITY_1 + k) || Changed(EDITOR_ID_PITCH_1 + k);
    if (q == nullptr || (q->GetStyle() & UI_WS_DISABLED) != 0) continue;
    // Copies the whole slot, so the ratios by hand move with their pitch. k is the row on the page
    // and n the next free place: with rows 0 and 3 enabled, row 3 ends up in slot 1.
    slots[n] = p->pitchSlots[k];
    slots[n].pitchType = (uint8_t)Choice(EDITOR_ID_PITCH_1 + k);
    // The page shows per cent and the record holds a fraction: 35 becomes 0.35.
    slots[n].share = (float)(Value(EDITOR_ID_QUALITY_1 + k) * 0.01);
    ++n;
  }
  // Gathering into a local array lets this return leave the stored repertoire exactly as it was,
  // without normalising it again. A differing count is enough to write.
  if (!changed && n == p->pitchTypeCount) return;
  for (int k = 0; k < n; ++k) p->pitchSlots[k] = slots[k];
  p->pitchTypeCount = (int8_t)n;
  StatCol_NormalisePitchMix(p);
}

// Reads the text from the boxes, so the printout shows what is on the page, including edits not
// yet written back.
void PlayerEditorPitch::AppendPrintText(std::string* t) {
  *t += "\n---- Pitching Info ----\n\n";
  AppendProfileText(t, "ACTUAL (DISPLAYED) STATS");
  AppendBox(t, "\n\nGENERAL\nOuts Pitched:\t", 1278);
  AppendBox(t, "\tGames:\t\t", 1283);
  AppendBox(t, "\tPickoff:\t", 1286);
  AppendBox(t, "\nGS:\t", 1280);
  AppendBox(t, "\t\tCG:\t\t", 1281);
  AppendBox(t, "\tSHO:\t\t", 1282);
  AppendBox(t, "\nW:\t\t", 1287);
  AppendBox(t, "\tL:\t\t", 1284);
  AppendBox(t, "\tSV:\t\t", 1285);
  AppendBox(t, "\nER:\t\t", 1275);
  AppendBox(t, "\tRuns:\t\t", 1227);
  AppendBox(t, "\tERA:\t\t", EDITOR_ID_ERA);
  AppendChoice(t, "\nRole:\t\t", 1072);
  AppendChoice(t, "\tPitching Style:\t", 1073);
  AppendBox(t, "\nGround Ball %:\t", 1274);
  AppendBox(t, "\tEndurance:\t", 1279);
  *t += "\n\nPITCHES\n";
  // Prints the two columns of the page row by row: pitches 1 and 4, then 2 and 5, then 3 and 6.
  const int order[6] = {0, 3, 1, 4, 2, 5};
  for (int i = 0; i < 6; ++i) {
    const int k = order[i];
    char label[16];
    // Odd steps continue the line after a tab and even ones start a new line, so the labels begin
    // "1.", tab "4.", newline "2.".
    std::snprintf(label, sizeof label, "%s%d.\t", i == 0 ? "" : (i % 2 == 1 ? "\t" : "\n"), k + 1);
    AppendChoice(t, label, EDITOR_ID_PITCH_1 + k);
    AppendBox(t, ":\t", EDITOR_ID_QUALITY_1 + k);
  }
}
