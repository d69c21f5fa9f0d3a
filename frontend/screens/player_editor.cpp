/*
 * Runs the modal sheet that shows one player's record, and holds the code its pages share together
 * with the whole General page. Opening it stores the player and the sheet in globals, and each
 * page fills its boxes from the record when it is initialised and remembers the text it showed.
 * Typing is clamped as it happens, and OK makes the sheet bring up each page in turn and copy the
 * changed boxes into the record. Printing reads the boxes rather than the record, so edits not yet
 * confirmed are printed too. The filling flag has to be raised around changes made by the code
 * itself, or they would be handled like typing.
 */
#include "frontend/screens/player_editor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/kit/kit_window.h"
#include "frontend/kit/print_job.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_list_box.h"
#include "league/player.h"

// Set only while PlayerEditor_Open runs its modal loop. The pages test it for null, so they also
// work without a sheet.
CPlayerEditor_Sheet* PlayerEditor_OpenSheet = nullptr;
int32_t PlayerEditor_EditEnabled = 0;
int32_t PlayerEditor_Changed = 0;

namespace {

// Borrowed, not owned: filling and writing back both go through this pointer, so the record has to
// outlive the modal sheet.
PlayerRecord* s_player = nullptr;


constexpr uint32_t kStop = UI_WS_TABSTOP;
#define EDIT(id, x, y, w) {UI_KIND_EDIT, id, nullptr, x, y, w, 12, kStop, 0}
#define LIST(id, x, y) {UI_KIND_COMBO, id, nullptr, x, y, 81, 12, kStop, 0}
const UiDialogItem kGeneralItems[] = {
    EDIT(1210, 101, 19, 81), EDIT(1211, 101, 35, 81), EDIT(1212, 101, 51, 81), LIST(1073, 101, 67),
    EDIT(1213, 101, 83, 81), LIST(1071, 101, 99), LIST(1070, 101, 115), LIST(1069, 101, 131),
    LIST(1226, 101, 148), EDIT(1225, 101, 163, 81), LIST(1228, 101, 179),
    EDIT(1214, 305, 18, 25), EDIT(1217, 305, 34, 25), EDIT(1220, 305, 50, 25), EDIT(1215, 305, 66, 25),
    EDIT(1216, 305, 82, 25), EDIT(1218, 305, 98, 25), EDIT(1219, 305, 113, 25), EDIT(1221, 305, 130, 25),
    EDIT(1222, 305, 146, 25), EDIT(1223, 305, 163, 25), EDIT(1224, 305, 179, 25),
    {UI_KIND_BITMAP_BUTTON, EDITOR_ID_PRINT, "PRINT", 173, 205, 57, 15, kStop, 0},
};
#undef EDIT
#undef LIST
const UiDialogTemplate kGeneralTemplate = {EDITOR_GENERAL_TEMPLATE, "player editor general 166", 0, 0, 402, 223,
                                           "MS Sans Serif", 8, 0, "General", kGeneralItems,
                                           (int)(sizeof(kGeneralItems) / sizeof(kGeneralItems[0]))};

// The order of the strings in these lists is data, because the selected index is what goes into
// the record. Throws, facial hair, stance and bats store the index itself; complexion and position
// store the index plus one, so "Catcher" is item 1 and is stored as 2.
const char* const kThrows[] = {"Left", "Right"};
const char* const kComplexion[] = {"Light", "Medium", "Dark"};
const char* const kFacialHair[] = {"No", "Yes"};
const char* const kStance[] = {"Normal", "Open", "Crouched", "Wide", "Closed"};
const char* const kBats[] = {"Left", "Right", "Switch"};
const char* const kPositions[] = {"Pitcher",      "Catcher",        "First Baseman", "Second Baseman", "Third Baseman",
                                  "Shortstop",    "Left Fielder",   "Center Fielder", "Right Fielder", "DH"};

// The familiarity boxes and the positions (1-9) whose skill each shows.
const struct {
  // The position counts from 1 while positionSkill counts from 0, so box 1215 with position 3
  // shows positionSkill[2].
  int id, position;
} kFamiliarity[] = {{1215, 3}, {1216, 4}, {1218, 5}, {1219, 6}, {1221, 7}, {1222, 8}, {1223, 9}, {1224, 2}};

// Only appends, so it must run once per list; an id that is absent or is not a list is passed
// over.
void Fill(CUiWnd* page, int id, const char* const* items, int count) {
  if (auto* combo = dynamic_cast<CUiComboBox*>(page->GetDlgItem(id)))
    for (int i = 0; i < count; ++i) combo->AddString(items[i]);
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void PlayerEditor_SetPlayer(PlayerRecord* player) { s_player = player; }
PlayerRecord* PlayerEditor_GetPlayer() { return s_player; }

// The sheet pointer and the player must both be set before DoModal, since the pages read them
// while they are initialised and while commands arrive. The pointer is cleared once the sheet is
// deleted, so no later call can reach it.
int PlayerEditor_Open(CUiWnd* parent, PlayerRecord* player) {
  CPlayerEditor_Sheet* sheet = new CPlayerEditor_Sheet(parent);
  PlayerEditor_OpenSheet = sheet;
  PlayerEditor_SetPlayer(player);
  FrontendScreen_NoteOpened("CPlayerEditor_Sheet");
  const int answer = sheet->DoModal();
  delete sheet;
  PlayerEditor_OpenSheet = nullptr;
  return answer;
}

double PlayerEditor_TextValue(const char* text) {
  if (text == nullptr) return 0.0;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  // Text such as "inf", "nan" or an overflowing "1e999" also counts as 0, so callers get a finite
  // number whatever was typed; "12abc" gives 12.
  return end == text || !std::isfinite(v) ? 0.0 : v;
}

int PlayerEditor_TextInt(const char* text) {
  if (text == nullptr) return 0;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text) return 0;
  // Where long is wider than int the value is limited before the cast; the lower limit is
  // -2147483647, one above the smallest int.
  return v > 2147483647L ? 2147483647 : v < -2147483647L ? -2147483647 : (int)v;
}

void PlayerEditor_ClampEdit(double min, double max, int integer, CUiWnd* box) {
  if (box == nullptr) return;
  const double v = PlayerEditor_TextValue(box->GetWindowText());
  // Text within range is not rewritten, which lets a half-typed "0." stand. Unreadable text counts
  // as 0, so it stays in a 0-1 box but becomes "18" in a box that runs from 18 to 44.
  if (v >= min && v <= max) return;
  box->SetWindowText(Format(integer ? "%.0f" : "%.2f", v > max ? max : min).c_str());
}

namespace {
// A missing box counts as 0, and SetWhole ignores one, so the balances below need no null checks
// of their own.
double BoxValue(CUiWnd* w) { return w != nullptr ? PlayerEditor_TextValue(w->GetWindowText()) : 0.0; }
void SetWhole(CUiWnd* w, double v) {
  if (w != nullptr) w->SetWindowText(Format("%.0f", v).c_str());
}
}  // namespace

// With a total of 100, an anchor of 60 and others of 10 and 45, the sum is 115 and the surplus 15.
// The first box gives up its 10 and becomes 0, the second gives the remaining 5 and becomes 40,
// and 60 + 0 + 40 is 100 again. With others of 10 and 20 the sum is 90, and the first box rises to
// 20.
void PlayerEditor_BalanceSwing(double total, CUiWnd* anchor, CUiWnd* first, CUiWnd* second) {
  const double a = BoxValue(anchor);
  double b = BoxValue(first), c = BoxValue(second);
  const double s = a + b + c;
  if (a == total) {
    b = c = 0;
  } else if (s > total) {
    double e = s - total;
    if (b <= e) {
      e -= b;
      b = 0;
    } else {
      b -= e;
      e = 0;
    }
    c = c <= e ? 0 : c - e;
  } else if (s < total) {
    b += total - s;
  }
  SetWhole(first, b);
  SetWhole(second, c);
}

// The surplus is taken in array order, so the order of the others decides which shares shrink
// first. An anchor of 50 with 40, 30, 0, 0, 0 sums to 120; the first share drops to 20, which uses
// up the surplus, and the 30 stays.
void PlayerEditor_BalancePitchMix(double total, CUiWnd* anchor, CUiWnd* const others[5]) {
  const double a = BoxValue(anchor);
  double o[5], s = a;
  for (int i = 0; i < 5; ++i) s += (o[i] = BoxValue(others[i]));
  if (a == total) {
    for (double& v : o) v = 0;
  } else if (s > total) {
    double e = s - total;
    for (double& v : o) {
      if (v <= e) {
        e -= v;
        v = 0;
      } else {
        v -= e;
        e = 0;
      }
    }
  } else if (s < total) {
    for (int i = 0; i < 5; ++i)
      if (others[i] != nullptr && (others[i]->GetStyle() & UI_WS_DISABLED) == 0) {
        o[i] += total - s;
        break;
      }
  }
  for (int i = 0; i < 5; ++i) SetWhole(others[i], o[i]);
}

// ---------------------------------------------------------------------------
// What the pages share.

CPlayerEditorPage::CPlayerEditorPage(const UiDialogTemplate* tmpl, int index, int bitmap)
    : CUiPropertyPage(tmpl), index_(index), bitmap_(bitmap) {}

// The fields are filled before they are disabled, so a viewer shows the same values as an editor.
// A page with lists must add their items before calling this, because FillFields selects among
// them.
bool CPlayerEditorPage::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  SetBackgroundBitmap(bitmap_);
  FillFields();
  DisableFields();
  return true;
}

void CPlayerEditorPage::DisableFields() {
  if (PlayerEditor_EditEnabled == 1) return;
  // The scan covers the same 2048 ids that shown_ can remember, and IsEditable decides which of
  // them are touched.
  for (int id = 1000; id < 1000 + 2048; ++id)
    if (IsEditable(id))
      if (CUiWnd* w = GetDlgItem(id)) w->EnableWindow(false);
}

void CPlayerEditorPage::OnOK() {
  if (PlayerEditor_EditEnabled == 1) {
    // The sheet gives every shown page its OK: the pages are written once.
    CPlayerEditor_Sheet* sheet = PlayerEditor_OpenSheet;
    if (sheet != nullptr && !sheet->wroteBack) {
      // Raised before the pages are written, so that the OK of each further page finds it set and
      // skips the write.
      sheet->wroteBack = 1;
      sheet->ApplyAllPages();
    } else if (sheet == nullptr) {
      WriteBack();
    }
    // Set on every OK while editing is on, even when no box differs from what was shown.
    PlayerEditor_Changed = 1;
  }
  CUiPropertyPage::OnOK();
}

// Handles a box's change notice only when the page is not filling itself, is the active one, and
// has a range for that id. Each of these notices returns 1 whether or not it led to a clamp, and
// other commands go to the base page.
int CPlayerEditorPage::OnCommand(int id, int code, CUiWnd* from) {
  if (code == UI_EN_CHANGE) {
    double min, max;
    int integer;
    const CPlayerEditor_Sheet* sheet = PlayerEditor_OpenSheet;
    if (filling == 1 || (sheet != nullptr && sheet->GetActiveIndex() != index_) || !RangeOf(id, &min, &max, &integer))
      return 1;
    // The box with the focus is the one being typed in.
    CUiWnd* focus = Ui_GetFocus();
    if (focus == nullptr || focus->GetParent() != this) return 1;
    PlayerEditor_ClampEdit(min, max, integer, focus);
    // Runs after every accepted change, not only when the number had to be corrected, because a
    // valid number can upset a balance too.
    AfterClamp(focus);
    return 1;
  }
  return CUiPropertyPage::OnCommand(id, code, from);
}

void CPlayerEditorPage::Show(int id, const char* format, double value) { ShowText(id, Format(format, value).c_str()); }

void CPlayerEditorPage::ShowText(int id, const char* text) {
  if (CUiWnd* w = GetDlgItem(id)) {
    w->SetWindowText(text);
    // The text is read back from the box rather than copied from the argument, so any alteration
    // the control makes to it does not later look like an edit.
    if (id >= 1000 && id < 1000 + 2048) shown_[id - 1000] = w->GetWindowText();
  }
}

void CPlayerEditorPage::ShowChoice(int id, int item) {
  if (auto* combo = dynamic_cast<CUiComboBox*>(GetDlgItem(id))) {
    // A value outside the list leaves it without a selection. The -1 is remembered, so Changed
    // stays false until the user picks something, and the odd value in the record survives OK.
    combo->SetCurSel(item >= 0 && item < combo->GetCount() ? item : -1);
    if (id >= 1000 && id < 1000 + 2048) shown_[id - 1000] = std::to_string(combo->GetCurSel());
  }
}

// Lists are compared by index and boxes by exact text. Typing a value and then restoring the
// original text therefore counts as no change, while "0.5" in place of "0.500" counts as one.
bool CPlayerEditorPage::Changed(int id) const {
  if (id < 1000 || id >= 1000 + 2048) return false;
  if (auto* combo = dynamic_cast<CUiComboBox*>(GetDlgItem(id))) return std::to_string(combo->GetCurSel()) != shown_[id - 1000];
  const CUiWnd* w = GetDlgItem(id);
  return w != nullptr && shown_[id - 1000] != w->GetWindowText();
}

double CPlayerEditorPage::Value(int id) const {
  const CUiWnd* w = GetDlgItem(id);
  return w != nullptr ? PlayerEditor_TextValue(w->GetWindowText()) : 0.0;
}

// No selection is returned as 0, the first item, so a caller that must tell the two apart has to
// ask Changed first.
int CPlayerEditorPage::Choice(int id) const {
  auto* combo = dynamic_cast<CUiComboBox*>(GetDlgItem(id));
  const int sel = combo != nullptr ? combo->GetCurSel() : -1;
  return sel < 0 ? 0 : sel;
}

std::string CPlayerEditorPage::Text(int id) const {
  const CUiWnd* w = GetDlgItem(id);
  return w != nullptr ? w->GetWindowText() : "";
}

void CPlayerEditorPage::AppendBox(std::string* text, const char* label, int id, const char* empty) const {
  *text += label;
  const std::string t = Text(id);
  *text += t.empty() ? empty : t;
}

void CPlayerEditorPage::AppendChoice(std::string* text, const char* label, int id) const {
  *text += label;
  auto* combo = dynamic_cast<CUiComboBox*>(GetDlgItem(id));
  // Starts empty, so a list that is missing or has no selection falls through to "N/A".
  char item[64] = "";
  if (combo != nullptr && combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), item, sizeof item);
  *text += item[0] != 0 ? item : "N/A";
}

// Relies on both pages using the same ids for these boxes: 1240-1252 for the profile, and the same
// boxes 13 higher for the actual figures, as in 1240 and 1253 for at-bats. The tabs in the labels
// line up the columns.
void CPlayerEditorPage::AppendProfileText(std::string* t, const char* actualHeading) const {
  *t += "PERFORMANCE STATS\n";
  AppendBox(t, "At Bats:\t", 1240);
  AppendBox(t, "\tWalks:\t\t", 1245);
  AppendBox(t, "\tStrikeouts:\t", 1246);
  AppendBox(t, "\nHits:\t\t", 1241);
  AppendBox(t, "\tDoubles:\t", 1242);
  AppendBox(t, "\tTriples:\t", 1243);
  AppendBox(t, "\nHomeruns:\t", 1244);
  AppendBox(t, "\n\nVS. Left\nAVG:\t\t", 1247);
  AppendBox(t, "\tOBP:\t\t", 1248);
  AppendBox(t, "\tSLG:\t\t", 1249);
  AppendBox(t, "\nVS. Right\nAVG:\t\t", 1250);
  AppendBox(t, "\tOBP:\t\t", 1251);
  AppendBox(t, "\tSLG:\t\t", 1252);
  *t += "\n\n";
  *t += actualHeading;
  AppendBox(t, "\nAt Bats:\t", 1253);
  AppendBox(t, "\tWalks:\t\t", 1258);
  AppendBox(t, "\tStrikeouts:\t", 1259);
  AppendBox(t, "\nHits:\t\t", 1254);
  AppendBox(t, "\tDoubles:\t", 1255);
  AppendBox(t, "\tTriples:\t", 1256);
  AppendBox(t, "\nHomeruns:\t", 1257);
  AppendBox(t, "\n\nVS. Left\nAVG:\t\t", 1260);
  AppendBox(t, "\tOBP:\t\t", 1261);
  AppendBox(t, "\tSLG:\t\t", 1262);
  AppendBox(t, "\nVS. Right\nAVG:\t\t", 1263);
  AppendBox(t, "\tOBP:\t\t", 1264);
  AppendBox(t, "\tSLG:\t\t", 1265);
}

// ---------------------------------------------------------------------------
// The General page.

CPlayerEditorGen::CPlayerEditorGen() : CPlayerEditorPage(&kGeneralTemplate, 0, EDITOR_GENERAL_BITMAP) {
  Bind(EDITOR_ID_PRINT, &print);
  Bind(EDITOR_ID_AGE, &age);
}

// The lists get their items before the shared initialisation, since ShowChoice checks a choice
// against the item count and would select nothing in an empty list.
bool CPlayerEditorGen::OnInitDialog() {
  Fill(this, 1073, kThrows, 2);
  Fill(this, 1071, kComplexion, 3);
  Fill(this, 1070, kFacialHair, 2);
  Fill(this, 1069, kStance, 5);
  Fill(this, 1226, kBats, 3);
  Fill(this, 1228, kPositions, 10);
  for (int id : {EDITOR_ID_FIRST_NAME, EDITOR_ID_LAST_NAME})
    if (auto* e = dynamic_cast<CUiEdit*>(GetDlgItem(id))) e->SetLimitText(EDITOR_NAME_CHARS);
  if (auto* e = dynamic_cast<CUiEdit*>(GetDlgItem(EDITOR_ID_AGE))) e->SetLimitText(2);
  CPlayerEditorPage::OnInitDialog();
  Ui_SkinButton(&print, 15);
  return true;
}

// PRINT is not among these ids, so it stays usable when the sheet is only a viewer.
bool CPlayerEditorGen::IsEditable(int id) const {
  return (id >= 1210 && id <= 1226) || id == 1069 || id == 1070 || id == 1071 || id == 1073 || id == 1228;
}

// The names and the age have no range here, so typing in them is never clamped. No box on this
// page is marked integer, so 12 typed as arm strength becomes "10.00".
bool CPlayerEditorGen::RangeOf(int id, double* min, double* max, int* integer) const {
  *integer = 0;
  *min = 0;
  if (id >= 1215 && id <= 1224 && id != 1217) {  // fielding % and the familiarities
    *max = 1;
    return true;
  }
  if (id == 1213 || id == 1214 || id == 1217 || id == 1225) {
    *max = 10;
    return true;
  }
  return false;
}

void CPlayerEditorGen::FillFields() {
  const PlayerRecord* p = PlayerEditor_GetPlayer();
  if (p == nullptr) return;
  // Keeps the changes made below from being taken for typing; it must be lowered again on the way
  // out, or later edits would go unclamped.
  filling = 1;
  char name[17];
  // The precision limits the copy to 15 characters, matching the limit set on the name boxes.
  std::snprintf(name, sizeof name, "%.15s", p->firstName);
  ShowText(EDITOR_ID_FIRST_NAME, name);
  std::snprintf(name, sizeof name, "%.15s", p->lastName);
  ShowText(EDITOR_ID_LAST_NAME, name);
  Show(EDITOR_ID_AGE, "%.0f", (double)p->age);
  ShowChoice(1073, p->throws);
  Show(1213, "%.3f", p->armStrength);
  // Complexion is stored from 1 and the list counts from 0: a stored 2 selects item 1, "Medium".
  // The position below is shifted in the same way, and WriteBack adds the one back.
  ShowChoice(1071, p->complexion - 1);
  ShowChoice(1070, p->facialHair);
  ShowChoice(1069, p->battingStance);
  ShowChoice(1226, p->bats);
  Show(1225, "%.3f", p->runSpeed);
  ShowChoice(1228, p->position - 1);
  Show(1214, "%f", p->outfieldRange);
  Show(1217, "%f", p->infieldRange);
  Show(1220, "%f", p->fieldingSkill);
  for (const auto& f : kFamiliarity) Show(f.id, "%.3f", p->positionSkill[f.position - 1]);
  filling = 0;
}

// Gaining and losing the focus run the same check, after the edit box has done its own handling;
// under any other parent nothing more happens.
void CEditorAgeEdit::OnSetFocus() {
  CUiEdit::OnSetFocus();
  if (auto* page = dynamic_cast<CPlayerEditorGen*>(GetParent())) page->OnAgeFocus();
}

void CEditorAgeEdit::OnKillFocus() {
  CUiEdit::OnKillFocus();
  if (auto* page = dynamic_cast<CPlayerEditorGen*>(GetParent())) page->OnAgeFocus();
}

// The age is checked on focus changes and not on each key, because typing "25" passes through "2",
// which would at once be turned into "18".
void CPlayerEditorGen::OnAgeFocus() {
  const CPlayerEditor_Sheet* sheet = PlayerEditor_OpenSheet;
  if (filling == 1 || (sheet != nullptr && sheet->GetActiveIndex() != Index())) return;
  PlayerEditor_ClampEdit(18, 44, 1, GetDlgItem(EDITOR_ID_AGE));
}

void CPlayerEditorGen::WriteBack() {
  PlayerRecord* p = PlayerEditor_GetPlayer();
  if (p == nullptr) return;
  // Each field only when its box was changed: what was not edited keeps
  // the record's own value (and precision).
  if (Changed(EDITOR_ID_FIRST_NAME)) std::snprintf(p->firstName, sizeof p->firstName, "%.15s", Text(EDITOR_ID_FIRST_NAME).c_str());
  if (Changed(EDITOR_ID_LAST_NAME)) std::snprintf(p->lastName, sizeof p->lastName, "%.15s", Text(EDITOR_ID_LAST_NAME).c_str());
  // The two-character limit on the box keeps the number well inside int8_t.
  if (Changed(EDITOR_ID_AGE)) p->age = (int8_t)PlayerEditor_TextInt(Text(EDITOR_ID_AGE).c_str());
  if (Changed(1073)) p->throws = (uint8_t)Choice(1073);
  if (Changed(1213)) p->armStrength = (float)Value(1213);
  if (Changed(1071)) p->complexion = (uint8_t)(Choice(1071) + 1);
  if (Changed(1070)) p->facialHair = (uint8_t)Choice(1070);
  if (Changed(1069)) p->battingStance = (uint8_t)Choice(1069);
  if (Changed(1226)) p->bats = (uint8_t)Choice(1226);
  if (Changed(1225)) p->runSpeed = (float)Value(1225);
  if (Changed(1228)) p->position = (int8_t)(Choice(1228) + 1);
  if (Changed(1214)) p->outfieldRange = (float)Value(1214);
  if (Changed(1217)) p->infieldRange = (float)Value(1217);
  if (Changed(1220)) p->fieldingSkill = (float)Value(1220);
  for (const auto& f : kFamiliarity)
    if (Changed(f.id)) p->positionSkill[f.position - 1] = (float)Value(f.id);
}

void CPlayerEditorGen::AppendPrintText(std::string* t) {
  AppendBox(t, "", EDITOR_ID_LAST_NAME, "Last");
  AppendBox(t, ", ", EDITOR_ID_FIRST_NAME, "First");
  *t += "\n\n\n---- General Info ----\n\n";
  AppendBox(t, "AGE:\t\t", EDITOR_ID_AGE);
  AppendChoice(t, "\tCOMPLEXION:\t", 1071);
  AppendChoice(t, "\tBATTING:\t\t", 1226);
  *t += "\n";
  AppendChoice(t, "THROWS:\t\t", 1073);
  AppendChoice(t, "\tFACIAL HAIR:\t", 1070);
  AppendBox(t, "\tBASERUNNING SPEED:\t", 1225);
  *t += "\n";
  AppendBox(t, "ARM STRENGTH:\t", 1213);
  AppendChoice(t, "\tMAIN POSITION:\t", 1228);
  *t += "\n\n";
  *t += "FIELDING/FAMILIARITY\n";
  AppendBox(t, "Outfield Range\t", 1214);
  AppendBox(t, "\tInfield Range\t", 1217);
  AppendBox(t, "\tFielding %\t", 1220);
  *t += "\n";
  AppendBox(t, "First Base\t", 1215);
  AppendBox(t, "\tThird Base\t", 1218);
  AppendBox(t, "\tLeft Field\t", 1221);
  AppendBox(t, "\tRight Field\t", 1223);
  *t += "\n";
  AppendBox(t, "Second Base\t", 1216);
  AppendBox(t, "\tShortstop\t", 1219);
  AppendBox(t, "\tCenter Field\t", 1222);
  AppendBox(t, "\tCatcher\t\t", 1224);
  *t += "\n";
}

std::string CPlayerEditorGen::PrintText() {
  std::string text;
  AppendPrintText(&text);
  // Without an open sheet only this page's text is returned.
  if (PlayerEditor_OpenSheet != nullptr) PlayerEditor_OpenSheet->AppendOtherPagesText(&text);
  return text;
}

void CPlayerEditorGen::OnPrint() {
  // The text is gathered first because doing so flips through the other pages; the sheet is back
  // on General before the job is set up.
  const std::string text = PrintText();
  CTextPrintJob job;
  job.title = EDITOR_CAPTION;
  job.footer = "";
  job.pageFormat = "Page %d of %d";
  job.source = GetDlgItem(EDITOR_ID_AGE);
  job.Print(text.c_str());
}

int CPlayerEditorGen::OnCommand(int id, int code, CUiWnd* from) {
  if (id == EDITOR_ID_PRINT && code == UI_BN_CLICKED) {
    OnPrint();
    return 1;
  }
  return CPlayerEditorPage::OnCommand(id, code, from);
}

// ---------------------------------------------------------------------------
// The sheet.

CPlayerEditor_Sheet::CPlayerEditor_Sheet(CUiWnd* parent) : CUiPropertySheet(EDITOR_CAPTION, parent) {
  AddPage(&general);
  AddPage(&batting);
  AddPage(&pitching);
}

void CPlayerEditor_Sheet::ApplyAllPages() {
  const int active = GetActiveIndex();
  CPlayerEditorPage* pages[3] = {&general, &batting, &pitching};
  for (int i = 0; i < 3; ++i) {
    // A page must be shown before it is written, because WriteBack works from its boxes and from
    // the texts remembered when they were filled.
    ShowPage(i);
    pages[i]->WriteBack();
  }
  ShowPage(active);
}

void CPlayerEditor_Sheet::AppendOtherPagesText(std::string* text) {
  ShowPage(1);
  batting.AppendPrintText(text);
  ShowPage(2);
  pitching.AppendPrintText(text);
  // Ends on General, the page that holds the PRINT button, rather than restoring a saved index.
  ShowPage(0);
}
