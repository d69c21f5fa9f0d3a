/*
 * Runs the modal screen that places an incoming pitcher in the batting order. OnInitDialog looks
 * him up in the roster by name and fills a one-row list with him and a second list with the nine
 * lineup slots. The list controls carry out the drop itself; OnMouseNotice sees the button
 * released over the order and swaps Cancel for OK. OnOK then hands the rows back to the game and
 * records which kind of switch was made.
 */
#include "frontend/screens/double_switch_dialog.h"

#include <cstdio>

#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/year_caption.h"
#include "frontend/lists/player_rows.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/lineup_rows.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/widgets/ui_static.h"
#include "league/stats.h"

namespace {
constexpr uint32_t kStop = UI_WS_TABSTOP;
// The slot labels need consecutive ids, since OnInitDialog reaches them as DUE_UP_FIRST_LABEL + i.
// Their y values are a starting point: they are moved beside the rows later.
const UiDialogItem kItems[] = {
    {UI_KIND_REPORT_LIST, DOUBLE_SWITCH_ID_PITCHER, nullptr, 11, 20, 276, 36, kStop, 0},
    {UI_KIND_REPORT_LIST, DOUBLE_SWITCH_ID_ORDER, nullptr, 34, 67, 253, 114, kStop, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 0, "1", 2, 78, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 1, "2", 2, 87, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 2, "3", 2, 96, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 3, "4", 2, 104, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 4, "5", 2, 113, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 5, "6", 2, 122, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 6, "7", 2, 131, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 7, "8", 2, 140, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_STATIC, DUE_UP_FIRST_LABEL + 8, "9", 2, 149, 30, 8, UI_SS_CENTER | UI_SS_SINGLELINE, 0},
    {UI_KIND_BITMAP_BUTTON, IDCANCEL, "Cancel", 94, 194, 50, 14, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", 153, 194, 50, 14, kStop | UI_WS_DISABLED, 0},
};
}  // namespace

const UiDialogTemplate kDoubleSwitchTemplate = {
    DOUBLE_SWITCH_TEMPLATE, "double switch 1115", 0, 0, 297, 220, "MS Sans Serif", 8, UI_DS_CENTER, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

CDoubleSwitch_Dialog::CDoubleSwitch_Dialog(CUiWnd* parent, TeamGame* team, int inGame, const char* pitcherName)
    : CUiDialog(&kDoubleSwitchTemplate, parent), m_team(team), m_inGame(inGame) {
  // A copy, so the caller's buffer may go away. A null name becomes empty, and a name longer than
  // 63 characters is cut.
  std::snprintf(m_pitcherName, sizeof m_pitcherName, "%s", pitcherName != nullptr ? pitcherName : "");
  Bind(IDOK, &ok);
  Bind(IDCANCEL, &cancel);
  Bind(DOUBLE_SWITCH_ID_PITCHER, &pitcherList);
  Bind(DOUBLE_SWITCH_ID_ORDER, &orderList);
}

// A null game, or a team that is not the game's second record, counts as side 0.
int CDoubleSwitch_Dialog::Side() const { return g_Game != nullptr && m_team == &g_Game->teams[1] ? 1 : 0; }

bool CDoubleSwitch_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CDoubleSwitch_Dialog");
  SetBackgroundBitmap(DOUBLE_SWITCH_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  m_statsYear = Lineup_StatsYear();
  pitcherList.SetUseStatHeader(false);
  orderList.SetUseStatHeader(false);
  pitcherList.SetPitchingColumns();
  orderList.SetBattingColumns();
  pitcherList.DeleteAllItems();
  const int index = m_team != nullptr ? Team_FindPlayerByName(m_team, m_pitcherName) : -1;
  if (index >= 0)
    pitcherList.AddRow(LineupRows_Pitching(&m_team->roster[index], 0, "", STATS_SPLIT_ANY, m_statsYear));
  for (int i = 0; i < 9 && m_team != nullptr; ++i) {
    const LineupEntry& e = m_team->lineup[i];
    const char* pos = PlayerRows_PositionCode(e.position);
    // An empty slot still gets a row, so row i stays batting slot i for the labels.
    orderList.AddRow(e.player == nullptr ? LineupRows_Empty(i, pos)
                                         : LineupRows_Batting(e.player, i, pos, STATS_SPLIT_ANY, m_statsYear));
  }
  for (CPlayerListCtrl* l : {&pitcherList, &orderList}) {
    l->SetOwnerDraw(true);
    l->AutoSizeColumns(-1);
    l->m_side = Side();
  }
  pitcherList.m_role = 2;
  pitcherList.SetDropTarget(0, &orderList, m_inGame == 1 ? DropPitcherSwitchInGame : DropPitcherSwitch);
  pitcherList.SetDropTarget(1, nullptr, -1);
  orderList.m_role = 1;
  orderList.EnableDrag(false);
  Lineup_WhiteLabels(this, DUE_UP_FIRST_LABEL);
  // Each slot label beside its row, whatever height the list's rows have.
  for (int i = 0; i < 9; ++i) {
    CUiWnd* label = GetDlgItem(DUE_UP_FIRST_LABEL + i);
    if (label == nullptr || i >= orderList.GetItemCount()) continue;
    const UiPoint row = ScreenToClient(orderList.RowPoint(i, 0));
    const UiRect r = label->GetRect();
    // RowPoint's y is taken as the row's middle, so the label starts half its height above: y 120
    // with height 13 gives top 114.
    label->MoveWindow(r.left, row.y - r.Height() / 2, r.Width(), r.Height());
  }
  // For side 1 the label set is mirrored: m_labelSet 1 is passed as 0, and 0 as 1.
  Lineup_FormatDueUp(this, Side(), Side() == 0 ? m_labelSet : 1 - m_labelSet);
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&cancel, 10);
  ok.EnableWindow(false);
  return true;
}

void CDoubleSwitch_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

void CDoubleSwitch_Dialog::OnMouseNotice(int message) {
  // Only a release over the order counts. After it the pitcher's own list is emptied, and since
  // Cancel has no code to undo the drop, it is disabled as OK comes on.
  if (message != UI_WM_LBUTTONUP || DropTargetWnd != &orderList) return;
  pitcherList.DeleteAllItems();
  ok.EnableWindow(true);
  cancel.EnableWindow(false);
}

void CDoubleSwitch_Dialog::OnOK() {
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDOK);
  g_DoubleSwitchMode = m_inGame == 1 ? DOUBLE_SWITCH_IN_GAME : DOUBLE_SWITCH_BEFORE_GAME;
  // The order is read after EndDialog, so the list must keep its rows until DoModal has returned.
  Lineup_ReadFromList(&orderList, Side());
}
