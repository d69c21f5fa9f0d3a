/*
 * Puts the player lists, the Detail Screen and the "Customize Header" dialog on screen, and builds
 * the script steps that work them without a user. The run functions for the lists and for the
 * header dialog keep their dialog on the stack and publish it through a global pointer while
 * DoModal runs. A step finds its screen through such a pointer, acts on it with mouse events or
 * direct calls, and answers 0 when the pointer is null. Steps therefore act only while the
 * matching screen is open.
 */
#include "frontend/lists/player_list_demo.h"

#include "frontend/lists/customize_header.h"
#include "frontend/lists/detail_screen.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_list_demos.h"
#include "frontend/widgets/ui_static.h"
#include "platform/events.h"

namespace {
const UiDialogTemplate kTemplate = {9101, "player lists demo", 0, 0, 427, 320, "MS Sans Serif", 8, UI_DS_FULLSCREEN,
                                    "Players", nullptr, 0};

// The three lists are members, so they live exactly as long as the dialog, while the rows struct
// is only pointed to and must outlive OnInitDialog. Columns come before rows there, and rows
// before sorting, because each stage works on what the one before it put in the list.
class CPlayerListDemo : public CUiDialog {
 public:
  explicit CPlayerListDemo(PlayerListDemoRows* rows) : CUiDialog(&kTemplate, nullptr), rows_(rows) {}
  bool OnInitDialog() override {
    const std::string title = rows_->club + ": batting order, bench and pitching staff";
    // The rectangles are left, top, width and height, stacked with 6 pixels between the lists: the
    // order ends at 30 + 196 = 226 and the bench starts at 232, which ends at 342 with the staff
    // from 348 to 472.
    title_.CreateEx(this, 1, Ui_MakeRect(10, 8, 620, 18), UI_WS_VISIBLE, title.c_str());
    lineup.CreateEx(this, 10, Ui_MakeRect(10, 30, 620, 196), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
    bench.CreateEx(this, 11, Ui_MakeRect(10, 232, 620, 110), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
    pitchers.CreateEx(this, 12, Ui_MakeRect(10, 348, 620, 124), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
    lineup.SetBattingColumns();
    bench.SetBattingColumns();
    pitchers.SetPitchingColumns();
    lineup.m_role = PLAYER_ROLE_LINEUP;
    bench.m_role = 2;
    Take(&lineup, &rows_->lineup);
    Take(&bench, &rows_->bench);
    // An open slot shows its name alone.
    const int open = bench.AddRow(new PlayerListRow(bench.GetItemCount(), "EMPTY", ""));
    // Column 0 keeps the name. Everything after it is emptied once AddRow has made the row, the ID
    // column included, so the slot carries no player's id.
    for (int c = 1; c < bench.GetColumnCount(); c++) bench.SetItemText(open, c, "");
    Take(&pitchers, &rows_->pitchers);
    // As the line-up pairs them: swaps within the order, the bench onto it.
    lineup.SetDropTarget(0, &lineup, DropSwap);
    lineup.SetDropTarget(1, &bench, DropReplace);
    lineup.SetDropTarget(2, nullptr, -1);
    bench.SetDropTarget(0, &lineup, DropSwap);
    bench.SetDropTarget(1, nullptr, -1);
    pitchers.EnableDrag(false);
    for (CPlayerListCtrl* l : {&lineup, &bench, &pitchers}) {
      l->SetOwnerDraw(true);
      l->AutoSizeColumns(-1);
    }
    // The column is looked up by kind because its position depends on the preset. Sorting reorders
    // the bench, so row 0, the one DragBenchRow picks up, is decided here and not by the order in
    // which the rows came.
    bench.SortByColumn(bench.ColumnOfKind(PLK_AVG), false);
    pitchers.SortByColumn(pitchers.ColumnOfKind(PLK_ERA), true);
    lineup.SetItemState(0, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
    lineup.SetFocus();
    return false;
  }
  CPlayerListCtrl lineup, bench, pitchers;

 private:
  // AddRow gives each row to the list, which deletes it later. Emptying the vector leaves the
  // caller no pointers to rows it no longer owns.
  static void Take(CPlayerListCtrl* list, std::vector<PlayerListRow*>* rows) {
    for (PlayerListRow* row : *rows) list->AddRow(row);
    rows->clear();
  }
  PlayerListDemoRows* rows_;
  CUiStatic title_;
};

CPlayerListDemo* g_demo = nullptr;

// Presses on the first bench row, moves a short way, then moves to the third row of the order. The
// button stays down, so the drag is still in progress when the step ends; Release finishes it.
int DragBenchRow(void*, const Picture*, char*, int) {
  if (g_demo == nullptr) return 0;
  const UiPoint from = g_demo->bench.RowPoint(0, 40), to = g_demo->lineup.RowPoint(2, 60);
  UiListDemo_Mouse(EVENT_MOUSE_DOWN, EVENT_BUTTON_LEFT, from);
  UiListDemo_Mouse(EVENT_MOUSE_MOVE, 0, {from.x + 20, from.y - 6});
  UiListDemo_Mouse(EVENT_MOUSE_MOVE, 0, to);
  return 1;
}

int Release(void*, const Picture*, char*, int) {
  if (g_demo == nullptr) return 0;
  // The point must match the end of DragBenchRow's path, so that the drop lands on the row already
  // under the pointer.
  UiListDemo_Mouse(EVENT_MOUSE_UP, EVENT_BUTTON_LEFT, g_demo->lineup.RowPoint(2, 60));
  return 1;
}

// A step's function gets no page number, so the page travels through this global. It is set when
// the steps are built and read when they run, so the last call to PlayerListDemo_TabSteps decides
// the tab.
int g_tab = 0;
int ClickTab(void*, const Picture*, char*, int) {
  if (g_DetailScreen == nullptr) return 0;
  const UiRect t = g_DetailScreen->TabRect(g_tab);
  // Aims at the middle of the tab: edges 10 and 50 give x = 30. The rectangle is in client
  // coordinates and the mouse events take screen ones.
  const UiPoint p = g_DetailScreen->ClientToScreen({(t.left + t.right) / 2, (t.top + t.bottom) / 2});
  UiListDemo_Mouse(EVENT_MOUSE_DOWN, EVENT_BUTTON_LEFT, p);
  UiListDemo_Mouse(EVENT_MOUSE_UP, EVENT_BUTTON_LEFT, p);
  return 1;
}

CCustomizeHeader_Dialog* g_header = nullptr;
int AddTwo(void*, const Picture*, char*, int) {
  if (g_header == nullptr) return 0;
  g_header->freeList.SetSel(1, 1);
  g_header->freeList.SetSel(3, 1);
  g_header->OnAdd();
  g_header->shownList.SetSel(-1, 0);
  g_header->shownList.SetSel(2, 1);
  g_header->shownList.SetCaretIndex(2);
  g_header->UpdateShownButtons();
  return 1;
}

// The action itself is the step's check, so its 0 or 1 reports whether there was a screen to act
// on.
UiScriptStep Do(UiScriptCheck check, const char* what) { return {UI_STEP_CHECK, 0, 0, what, 0, check}; }
UiScriptStep Wait(int ms) { return {UI_STEP_WAIT, ms, 0, nullptr, 0, nullptr}; }
}  // namespace

int PlayerListDemo_Run(void* rows) {
  CPlayerListDemo demo(static_cast<PlayerListDemoRows*>(rows));
  // Set before DoModal, since the steps run inside its loop, and cleared before the dialog is
  // destroyed on return.
  g_demo = &demo;
  const int answer = demo.DoModal();
  g_demo = nullptr;
  return answer;
}

std::vector<UiScriptStep> PlayerListDemo_DragSteps() { return {Do(DragBenchRow, "drag a bench player"), Wait(10)}; }

std::vector<UiScriptStep> PlayerListDemo_DropSteps() {
  return {Do(DragBenchRow, "drag a bench player"), Wait(10), Do(Release, "drop him"), Wait(10)};
}

int PlayerListDemo_RunDetail(void* playerId) { return DetailScreen_Open(nullptr, *static_cast<int*>(playerId)); }

std::vector<UiScriptStep> PlayerListDemo_TabSteps(int page) {
  g_tab = page;
  return {Do(ClickTab, "click a tab"), Wait(10)};
}

int PlayerListDemo_RunHeader(void*) {
  static const int kinds[] = {PLK_PLAYER, PLK_POS, PLK_BT, PLK_AVG, PLK_HR, PLK_SB, PLK_CS, PLK_OBP, PLK_SLG, PLK_AB,
                              PLK_H, PLK_2B, PLK_3B, PLK_R, PLK_RBI, PLK_BB, PLK_K_BATTING, PLK_OPS};
  // A compile-time constant, 18 here, so it can size the two parallel arrays. Each title is paired
  // with its kind as the value, and both arrays outlast the modal call.
  const int n = (int)(sizeof kinds / sizeof *kinds);
  const char* titles[n];
  intptr_t values[n];
  for (int i = 0; i < n; i++) {
    titles[i] = PlayerList_KindTitle(kinds[i]);
    values[i] = kinds[i];
  }
  CCustomizeHeader_Dialog dialog(titles, values, n, 8, nullptr);
  g_header = &dialog;
  const int answer = dialog.DoModal();
  g_header = nullptr;
  return answer;
}

std::vector<UiScriptStep> PlayerListDemo_HeaderSteps() { return {Do(AddTwo, "add two columns"), Wait(10)}; }
