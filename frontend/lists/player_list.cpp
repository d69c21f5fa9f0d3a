/*
 * Shows players in a sortable list whose columns are chosen by kind of statistic. A preset maps
 * kinds to column positions, and each row object holds a text for every kind and a number for
 * those that have one. The control asks for cell text when it needs it, so both drawing and
 * sorting go from column to kind and from item data to row. The id sits in the last column,
 * squeezed to width 1, where a double click reads it to open the player's detail screen. Columns
 * must be set before rows are added.
 */
#include "frontend/lists/player_list.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/api/sound.h"
#include "frontend/lists/detail_screen.h"
#include "frontend/widgets/chat_key.h"
#include "frontend/widgets/ui_popup_menu.h"

// The list whose position menu was opened last. A new list, the start of a drag or the list's own
// destruction clears it.
CPlayerListCtrl* ActivePlayerList = nullptr;
// Counts refused right clicks here and refused drops on a line-up's pitcher row.
int g_PlayerListRefusals = 0;

namespace {
// Indexed by kind, so the order must match the PLK_ values. "K" appears twice, once for batting
// and once for pitching.
const char* const kTitles[PLAYER_LIST_KINDS] = {
    "Player", "POS", "G",   "AB",  "H",  "2B", "3B",  "HR",    "BB",       "K",     "RBI",   "SB",
    "CS",     "R",   "Outs", "ER", "W",  "L",  "S",   "CG",    "SHO",      "GS",    "A",     "PO",
    "E",      "Pitch", "Distance", "Score", "Team", "Stadium", "B-T", "AVG", "OBP", "SLG", "K", "OPS",
    "ERA",    "IP",  "BS",  "BK",  "WP", "DP", "FA",  "PB",    "ID"};

const MenuTemplateItem kPositionItems[] = {
    {0, "Positions", 0, MENU_POPUP, 0},  {1, "C", ID_POS_C, MENU_STRING, 0},   {1, "1B", ID_POS_1B, MENU_STRING, 0},
    {1, "2B", ID_POS_2B, MENU_STRING, 0}, {1, "3B", ID_POS_3B, MENU_STRING, 0}, {1, "SS", ID_POS_SS, MENU_STRING, 0},
    {1, "LF", ID_POS_LF, MENU_STRING, 0}, {1, "CF", ID_POS_CF, MENU_STRING, 0}, {1, "RF", ID_POS_RF, MENU_STRING, 0},
    {1, "DH", ID_POS_DH, MENU_STRING, 0},
};

// The refusal click of the menus (sample 3 of the front end's table).
void PlayRefusal() {
  g_PlayerListRefusals++;
  Audio_Play(0, 3, 0, nullptr, 0.0f);
}

// Compares without regard to the case of A to Z; other bytes compare by value. When one text
// starts the other, the shorter comes first: "Lee" before "Leeds".
int FoldCompare(const std::string& a, const std::string& b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; i++) {
    int x = (unsigned char)a[i], y = (unsigned char)b[i];
    if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
    if (x != y) return x - y;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The printf form of the kinds shown from their value ("" for the rest).
const char* ValueFormat(int kind) {
  // An empty format tells PlayerList_FormatCell to show the stored text instead.
  switch (kind) {
    case PLK_AVG: case PLK_OBP: case PLK_SLG: case PLK_OPS: case PLK_FA: return "%.3f";
    case PLK_ERA: return "%.2f";
    case PLK_IP: return "%.1f";
    default: return "";
  }
}
}  // namespace

// Both menus share one table. The count of 9 stops before the last entry, "DH", which the count of
// 10 takes in.
const MenuResource kPositionMenu138 = {138, kPositionItems, 9};
const MenuResource kPositionMenu141 = {141, kPositionItems, 10};

const char* PlayerList_KindTitle(int kind) { return kind >= 0 && kind < PLAYER_LIST_KINDS ? kTitles[kind] : ""; }

// These kinds have no number: SetValue ignores them and sorting compares their texts.
int PlayerList_IsTextKind(int kind) {
  return kind == PLK_PLAYER || kind == PLK_POS || kind == PLK_TEAM || kind == PLK_STADIUM || kind == PLK_BT;
}

// The id starts at -1, meaning no player, and OnDblClk ignores such a row. The other numbers start
// at 0.
PlayerListRow::PlayerListRow(int slotIndex, const char* name, const char* pos) : slot(slotIndex) {
  SetText(PLK_PLAYER, name);
  SetText(PLK_POS, pos);
  for (int k = 0; k < PLAYER_LIST_KINDS; k++)
    if (!PlayerList_IsTextKind(k)) SetValue(k, k == PLK_ID ? -1.0f : 0.0f);
}

// Keeps the number for sorting and a whole-number text for display. Kinds with their own format,
// such as the averages, are formatted from the number and do not use this text.
void PlayerListRow::SetValue(int kind, float v) {
  if (kind < 0 || kind >= PLAYER_LIST_KINDS || PlayerList_IsTextKind(kind)) return;
  char t[32];
  if (kind == PLK_ID) {
    id = (int)v;
    std::snprintf(t, sizeof t, "%i", id);
  } else {
    value[kind] = v;
    // NaN stands for a rate whose divisor was 0.
    if (std::isnan(v)) std::snprintf(t, sizeof t, "%s", " --");
    else std::snprintf(t, sizeof t, "%.0f", (double)v);
  }
  text[kind] = t;
}

void PlayerListRow::SetText(int kind, const char* t) {
  // Changes the text alone: a numeric kind still sorts by its value. Null becomes an empty text.
  if (kind >= 0 && kind < PLAYER_LIST_KINDS) text[kind] = t != nullptr ? t : "";
}

void PlayerList_FormatCell(const PlayerListRow* row, int kind, char* out, int size) {
  if (size <= 0) return;
  out[0] = '\0';
  if (row == nullptr || kind < 0 || kind >= PLAYER_LIST_KINDS) return;
  const char* format = ValueFormat(kind);
  if (format[0] == '\0') {
    std::snprintf(out, (size_t)size, "%s", row->text[kind].c_str());
    return;
  }
  char t[48];
  // A rate of nothing (its divisor 0) shows as a dash.
  if (std::isnan(row->value[kind])) {
    std::snprintf(out, (size_t)size, "%s", " --");
    return;
  }
  // For example, 0.3 gives "0.300" and is shown as " .300", while 1.0 stays "1.000".
  std::snprintf(t, sizeof t, format, (double)row->value[kind]);
  // ERA keeps its leading zero; the rates show " .300".
  if (kind != PLK_ERA && t[0] == '0') t[0] = ' ';
  std::snprintf(out, (size_t)size, "%s", t);
}

// Numbers compare by value, so 10 sorts above 9, which it would not as text.
int PlayerList_CompareRows(const PlayerListRow* a, const PlayerListRow* b, int kind) {
  if (kind < 0 || kind >= PLAYER_LIST_KINDS) return 0;
  if (PlayerList_IsTextKind(kind)) return FoldCompare(a->text[kind], b->text[kind]);
  if (kind == PLK_ID) return a->id < b->id ? -1 : a->id > b->id ? 1 : 0;
  const float x = a->value[kind], y = b->value[kind];
  // A rate of nothing sorts below every number.
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) == std::isnan(y) ? 0 : std::isnan(x) ? -1 : 1;
  return x < y ? -1 : x > y ? 1 : 0;
}

CPlayerListCtrl::CPlayerListCtrl() : CSortListCtrl(true, true) {
  // -1 marks a kind without a column.
  for (int& c : columnOfKind_) c = -1;
  ActivePlayerList = nullptr;
}

CPlayerListCtrl::~CPlayerListCtrl() {
  // The list may go away while it is the active one, which would leave the pointer dangling.
  if (ActivePlayerList == this) ActivePlayerList = nullptr;
}

// Gives the kinds consecutive positions, skipping unknown and repeated ones, and puts the id last
// whatever the caller lists. Player and home runs become columns 0 and 1, with the id at 2.
// OnDblClk relies on the id being last.
void CPlayerListCtrl::SetColumns(const int* kinds, int count) {
  for (int& c : columnOfKind_) c = -1;
  int position = 0;
  for (int i = 0; i < count; i++)
    if (kinds[i] >= 0 && kinds[i] < PLAYER_LIST_KINDS && kinds[i] != PLK_ID && columnOfKind_[kinds[i]] < 0)
      columnOfKind_[kinds[i]] = position++;
  columnOfKind_[PLK_ID] = position;
  BuildColumns();
}

void CPlayerListCtrl::BuildColumns() {
  // Walks by position rather than by kind, so the columns are inserted from left to right.
  for (int position = 0; position < PLAYER_LIST_KINDS; position++) {
    const int kind = KindOfColumn(position);
    if (kind >= 0) InsertColumn(position, kTitles[kind], REPORT_LEFT, PLAYER_LIST_COLUMN_WIDTH);
  }
  SetColumnWidth(columnOfKind_[PLK_ID], 1);
}

// Each use defines one method that passes its fixed list of kinds to SetColumns.
#define PRESET(name, ...)                                  \
  void CPlayerListCtrl::name() {                           \
    static const int kinds[] = {__VA_ARGS__};              \
    SetColumns(kinds, (int)(sizeof kinds / sizeof *kinds)); \
  }

PRESET(SetBattingColumns, PLK_PLAYER, PLK_POS, PLK_BT, PLK_AVG, PLK_HR, PLK_SB, PLK_CS, PLK_OBP, PLK_SLG, PLK_AB,
       PLK_H, PLK_2B, PLK_3B, PLK_R, PLK_RBI, PLK_BB, PLK_K_BATTING, PLK_OPS)
PRESET(SetPitchingColumns, PLK_PLAYER, PLK_BT, PLK_W, PLK_L, PLK_ERA, PLK_IP, PLK_K_PITCHING, PLK_BB, PLK_H, PLK_G,
       PLK_GS, PLK_CG, PLK_SHO, PLK_S, PLK_BS, PLK_2B, PLK_3B, PLK_HR, PLK_BK, PLK_WP, PLK_SB, PLK_CS, PLK_AVG,
       PLK_OBP, PLK_SLG)
PRESET(SetBattingLeaderColumns, PLK_PLAYER, PLK_TEAM, PLK_POS, PLK_G, PLK_AVG, PLK_OBP, PLK_SLG, PLK_OPS, PLK_AB,
       PLK_H, PLK_2B, PLK_3B, PLK_HR, PLK_R, PLK_RBI, PLK_BB, PLK_K_BATTING, PLK_SB, PLK_CS)
PRESET(SetPitchingLeaderColumns, PLK_PLAYER, PLK_TEAM, PLK_ERA, PLK_W, PLK_L, PLK_S, PLK_BS, PLK_G, PLK_GS, PLK_CG,
       PLK_SHO, PLK_IP, PLK_K_PITCHING, PLK_BB, PLK_H, PLK_2B, PLK_3B, PLK_HR, PLK_SB, PLK_CS, PLK_BK, PLK_WP, PLK_R,
       PLK_ER, PLK_AVG, PLK_OBP, PLK_SLG)
PRESET(SetFieldingLeaderColumns, PLK_PLAYER, PLK_TEAM, PLK_POS, PLK_G, PLK_PO, PLK_A, PLK_DP, PLK_E, PLK_FA, PLK_PB)
PRESET(SetBattingYearKinds, PLK_PLAYER, PLK_TEAM, PLK_G, PLK_AVG, PLK_OBP, PLK_SLG, PLK_OPS, PLK_AB, PLK_H, PLK_2B,
       PLK_3B, PLK_HR, PLK_R, PLK_RBI, PLK_BB, PLK_K_BATTING, PLK_SB, PLK_CS)
PRESET(SetHomeRunColumns, PLK_PLAYER, PLK_HR)
PRESET(SetPitchDistanceColumns, PLK_PITCH, PLK_DISTANCE)
#undef PRESET

namespace {
void RetitleYearLevel(CPlayerListCtrl* list) {
  // The year tables reuse the player and team columns for year and level. All three presets behind
  // them start with those two kinds, so columns 0 and 1 are the right ones to retitle.
  list->SetColumnTitle(0, "Year");
  list->SetColumnTitle(1, "Level");
}
}  // namespace

void CPlayerListCtrl::SetBattingYearColumns() {
  SetBattingYearKinds();
  RetitleYearLevel(this);
}

void CPlayerListCtrl::SetPitchingYearColumns() {
  SetPitchingLeaderColumns();
  RetitleYearLevel(this);
}

void CPlayerListCtrl::SetFieldingYearColumns() {
  SetFieldingLeaderColumns();
  RetitleYearLevel(this);
}

int CPlayerListCtrl::ColumnOfKind(int kind) const {
  return kind >= 0 && kind < PLAYER_LIST_KINDS ? columnOfKind_[kind] : -1;
}

int CPlayerListCtrl::KindOfColumn(int column) const {
  // Kinds without a column hold -1, so a search for -1 would wrongly match the first of them.
  if (column < 0) return -1;
  for (int k = 0; k < PLAYER_LIST_KINDS; k++)
    if (columnOfKind_[k] == column) return k;
  return -1;
}

// A negative column sizes all of them, any other just that one. Column 0 fits its contents when
// there are rows; the rest fit their titles.
void CPlayerListCtrl::AutoSizeColumns(int column) {
  const int count = GetColumnCount();
  for (int c = column < 0 ? 0 : column; c < (column < 0 ? count : column + 1) && c < count; c++) {
    if (c == 0 && GetItemCount() > 0) {
      SetColumnWidth(0, REPORT_AUTOSIZE);
      SetColumnWidth(0, GetColumnWidth(0) + 10);
      if (GetColumnWidth(0) < 5) SetColumnWidth(0, 5);
    } else {
      // Room for the sort arrow beside the title, so a sorted title is not cut.
      SetColumnWidth(c, REPORT_AUTOSIZE_USEHEADER);
      SetColumnWidth(c, GetColumnWidth(c) + PLAYER_LIST_ARROW_ROOM);
    }
  }
  // The loop may have widened the id column, so it is squeezed again.
  if (columnOfKind_[PLK_ID] >= 0) SetColumnWidth(columnOfKind_[PLK_ID], 1);
  Invalidate();
}

int CPlayerListCtrl::AddRow(PlayerListRow* row) { return InsertRow(GetItemCount(), row); }

// Takes ownership of the row in every case: when the insert fails the row is deleted, so the
// caller must not use it afterwards.
int CPlayerListCtrl::InsertRow(int index, PlayerListRow* row) {
  const int item = InsertItem(index, REPORT_TEXT_CALLBACK);
  if (item < 0) {
    delete row;
    return item;
  }
  // Marks each cell to be asked for through GetCellText instead of storing its text.
  for (int c = 1; c < GetColumnCount(); c++) SetItemText(item, c, REPORT_TEXT_CALLBACK);
  // Converted to the base type first, because the readers turn the integer back into a
  // ReportItemData pointer before casting it down.
  SetItemData(item, reinterpret_cast<intptr_t>(static_cast<ReportItemData*>(row)));
  return item;
}

const PlayerListRow* CPlayerListCtrl::Row(int item) const {
  return dynamic_cast<const PlayerListRow*>(reinterpret_cast<ReportItemData*>(GetItemData(item)));
}

int CPlayerListCtrl::CompareItems(intptr_t a, intptr_t b) {
  const int kind = KindOfColumn(GetSortColumn());
  const PlayerListRow* x = dynamic_cast<const PlayerListRow*>(reinterpret_cast<ReportItemData*>(a));
  const PlayerListRow* y = dynamic_cast<const PlayerListRow*>(reinterpret_cast<ReportItemData*>(b));
  if (kind < 0 || x == nullptr || y == nullptr) return 0;
  const int order = PlayerList_CompareRows(x, y, kind);
  // Negating reverses the order, so rates shown as a dash come first when ascending and last when
  // descending.
  return IsSortAscending() ? order : -order;
}

void CPlayerListCtrl::GetCellText(int, int subItem, intptr_t data, char* out, int size) {
  if (size > 0) out[0] = '\0';
  const PlayerListRow* row = dynamic_cast<const PlayerListRow*>(reinterpret_cast<ReportItemData*>(data));
  if (row == nullptr) return;
  PlayerList_FormatCell(row, KindOfColumn(subItem), out, size);
}

void CPlayerListCtrl::OnRClick(int item, int, UiPoint p) {
  // Only the line-up lists have a position menu; elsewhere a right click is refused with a sound.
  if (m_role != PLAYER_ROLE_LINEUP && m_role != PLAYER_ROLE_LINEUP_DH) {
    PlayRefusal();
    return;
  }
  if (item < 0) return;
  char pos[8];
  GetItemText(item, ColumnOfKind(PLK_POS), pos, sizeof pos);
  // The pitcher's position cannot be changed from the menu, which offers no "P" either.
  if (std::strcmp(pos, "P ") == 0) {
    PlayRefusal();
    return;
  }
  ShowPositionMenu(p);
}

void CPlayerListCtrl::ShowPositionMenu(UiPoint p) {
  const ReportHit hit = HitTest(p);
  // The click must be on a row. That row becomes the only one selected before the menu opens.
  if (hit.where != REPORT_HIT_ITEM) return;
  SetItemState(-1, 0, REPORT_SELECTED | REPORT_FOCUSED);
  SetItemState(hit.item, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
  if (GetNextItem(-1, REPORT_NEXT_SELECTED) < 0) return;
  ActivePlayerList = this;
  Menu* menu = Menu_Load(m_role == PLAYER_ROLE_LINEUP_DH ? &kPositionMenu141 : &kPositionMenu138);
  // The loaded menu is a holder whose first entry is the popup itself.
  Menu* popup = Menu_GetSubMenu(menu, 0);
  Menu_InsertTitle(popup, "Positions");
  Ui_TrackPopupMenu(popup, UI_TPM_RIGHTBUTTON, ClientToScreen(p), this);
  // Freed only after tracking ends, as the popup belongs to this menu.
  Menu_Free(menu);
}

void CPlayerListCtrl::OnDblClk(int item, int subItem, UiPoint p) {
  // Uses the selected row, not the item passed in.
  const int row = GetNextItem(-1, REPORT_NEXT_SELECTED);
  if (row < 0) return;
  char id[32];
  GetItemText(row, GetColumnCount() - 1, id, sizeof id);
  const int playerId = std::atoi(id);
  if (playerId < 0) return;
  // The base class gets the double click only when the detail screen opened and gave an answer
  // other than 0.
  if (DetailScreen_Open(this, playerId) == 0) return;
  CSortListCtrl::OnDblClk(item, subItem, p);
}

void CPlayerListCtrl::OnKeyDown(int key, int repeat) {
  // The chat key comes first, and a key it takes does not reach the list.
  if (ChatKey_OnKeyDown(key, repeat, 0)) return;
  CSortListCtrl::OnKeyDown(key, repeat);
}
