/*
 * Puts up sample screens for the report list, popup menu, property sheet and file picker, and
 * supplies the script steps that act on them. A Run function shows its screen modally and returns
 * the answer; the matching Steps function returns input meant to play while that screen is up.
 * Steps that need a position on screen find the live window through g_lists or g_sheet, which are
 * set only around DoModal, and send mouse events through Events_Inject.
 */
#include "frontend/widgets/ui_list_demos.h"

#include <cstdio>
#include <string>

#include "frontend/widgets/ui_file_picker.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_popup_menu.h"
#include "frontend/widgets/ui_property_sheet.h"
#include "frontend/widgets/ui_report_list.h"
#include "frontend/widgets/ui_static.h"
#include "platform/events.h"

namespace {
// The template has no items of its own; OnInitDialog makes the controls at pixel positions.
const UiDialogTemplate kListsTemplate = {9100, "list demo", 0, 0, 427, 296, "MS Sans Serif", 8, UI_DS_FULLSCREEN,
                                         "Lists", nullptr, 0};

// A right click on a row opens the position menu over it.
const MenuTemplateItem kPositionItems[] = {
    {0, "Positions", 0, MENU_POPUP, 0},  {1, "C", 40045, MENU_STRING, 0},  {1, "1B", 40043, MENU_STRING, 0},
    {1, "2B", 32777, MENU_STRING, 0},    {1, "3B", 40041, MENU_STRING, 0}, {1, "SS", 40044, MENU_STRING, 0},
    {1, "LF", 40042, MENU_STRING, 0},    {1, "CF", 32778, MENU_STRING, 0}, {1, "RF", 32779, MENU_STRING, 0},
    {1, "DH", 40046, MENU_STRING, 0},
};
// The 10 is the length of kPositionItems, the popup's own entry included, and has to follow any
// change to that table.
const MenuResource kPositionMenu = {141, kPositionItems, 10};

class CDemoList : public CUiReportList {
 public:
  void OnRClick(int item, int, UiPoint p) override {
    // A right click off the rows opens nothing.
    if (item < 0) return;
    Menu* menu = Menu_Load(&kPositionMenu);
    Menu* popup = Menu_GetSubMenu(menu, 0);
    Menu_InsertTitle(popup, "Positions");
    // The range 32777 to 40046 spans the ids of all nine positions, though they are not
    // consecutive; 40043 puts the mark on 1B.
    Menu_CheckRadioItem(popup, 32777, 40046, 40043);
    Ui_TrackPopupMenu(popup, UI_TPM_RIGHTBUTTON, ClientToScreen(p), this);
    // Freed only after tracking has returned, since popup was taken out of this menu.
    Menu_Free(menu);
  }
};

class CListsDemo : public CUiDialog {
 public:
  CListsDemo() : CUiDialog(&kListsTemplate, nullptr) {}
  bool OnInitDialog() override {
    title_.CreateEx(this, 1, Ui_MakeRect(20, 12, 600, 20), UI_WS_VISIBLE, "Line-up and bench: drag a player onto a row");
    const char* names[] = {"Lattimore, J", "Okafor, D", "Brandt, K", "Quintero, M", "Haldane, R", "Ferris, T",
                           "Ashby, L", "Moreau, P", "Castell, V"};
    const char* positions[] = {"CF", "1B", "SS", "C ", "LF", "3B", "2B", "RF", "P "};
    lineup.CreateEx(this, 10, Ui_MakeRect(20, 40, 290, 220), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
    bench.CreateEx(this, 11, Ui_MakeRect(330, 40, 290, 220), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
    for (CUiReportList* list : {&lineup, &bench}) {
      list->InsertColumn(0, "Player", REPORT_LEFT, 140);
      list->InsertColumn(1, "POS", REPORT_LEFT, 44);
      list->InsertColumn(2, "AVG", REPORT_RIGHT, 54);
      list->InsertColumn(3, "HR", REPORT_RIGHT, 44);
    }
    for (int i = 0; i < 9; i++) {
      char avg[8], hr[8];
      // Row 0 gets .240 and 30 home runs, row 8 gets .312 and 6, so the rows are easy to tell
      // apart and the right-aligned column holds both one- and two-digit numbers.
      std::snprintf(avg, sizeof avg, ".%03d", 240 + 9 * i);
      std::snprintf(hr, sizeof hr, "%d", 30 - 3 * i);
      lineup.InsertItem(i, names[i]);
      lineup.SetItemText(i, 1, positions[i]);
      lineup.SetItemText(i, 2, avg);
      lineup.SetItemText(i, 3, hr);
    }
    const char* benchNames[] = {"Pruitt, E", "Sandoval, G", "EMPTY", "Whitcomb, A"};
    for (int i = 0; i < 4; i++) {
      bench.InsertItem(i, benchNames[i]);
      // Row 2 stands for an open place on the bench: its name reads EMPTY and its other columns
      // stay blank.
      bench.SetItemText(i, 1, i == 2 ? "" : "1B");
      bench.SetItemText(i, 2, i == 2 ? "" : ".251");
    }
    // Rows of the line-up may be dropped on the line-up itself or on the bench, rows of the bench
    // only on the line-up. An entry with a null list follows the last target of each.
    lineup.SetDropTarget(0, &lineup, 0);
    lineup.SetDropTarget(1, &bench, 2);
    lineup.SetDropTarget(2, nullptr, -1);
    bench.SetDropTarget(0, &lineup, 2);
    bench.SetDropTarget(1, nullptr, -1);
    combo_.CreateEx(this, 12, Ui_MakeRect(20, 280, 200, 22), UI_WS_VISIBLE | UI_WS_TABSTOP, "");
    for (const char* c : {"Batting order", "Pitching staff", "Bench"}) combo_.AddString(c);
    combo_.SetCurSel(0);
    lineup.SetItemState(0, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
    lineup.SetFocus();
    return false;
  }
  // Public because the script steps ask these lists for the screen points of their rows.
  CDemoList lineup, bench;

 private:
  CUiStatic title_;
  CUiComboBox combo_;
};

// Null except while UiListDemo_RunLists is in DoModal; the steps test it and inject nothing
// without a dialog.
CListsDemo* g_lists = nullptr;

void Mouse(int kind, int button, UiPoint p) { UiListDemo_Mouse(kind, button, p); }

// Presses on row 2 of the line-up, moves a little way off, then moves to row 1 of the bench. No
// release is sent, so the drag is still under way when the steps end.
int DragRow(void*, const Picture*, char*, int) {
  if (g_lists == nullptr) return 0;
  const UiPoint from = g_lists->lineup.RowPoint(2, 40), to = g_lists->bench.RowPoint(1, 60);
  Mouse(EVENT_MOUSE_DOWN, EVENT_BUTTON_LEFT, from);
  Mouse(EVENT_MOUSE_MOVE, 0, {from.x + 20, from.y + 6});
  Mouse(EVENT_MOUSE_MOVE, 0, to);
  return 1;
}

// Sends the press alone. The menu that CDemoList::OnRClick opens is then walked by the Down keys
// of UiListDemo_MenuSteps.
int RightClickRow(void*, const Picture*, char*, int) {
  if (g_lists == nullptr) return 0;
  Mouse(EVENT_MOUSE_DOWN, EVENT_BUTTON_RIGHT, g_lists->lineup.RowPoint(3, 60));
  return 1;
}

UiScriptStep Do(UiScriptCheck check, const char* what) { return {UI_STEP_CHECK, 0, 0, what, 0, check}; }
UiScriptStep Wait(int ms) { return {UI_STEP_WAIT, ms, 0, nullptr, 0, nullptr}; }
UiScriptStep Key(const char* name) { return {UI_STEP_KEY, 0, 0, name, 0, nullptr}; }

// The sheet's pages.
const UiDialogItem kPageItems[] = {
    {UI_KIND_STATIC, UI_ID_STATIC, "Bats: R   Throws: R", 10, 10, 150, 10, 0, 0},
    {UI_KIND_COMBO, 1370, nullptr, 10, 28, 90, 12, UI_WS_TABSTOP, 0},
    {UI_KIND_REPORT_LIST, 1371, nullptr, 10, 48, 380, 90, UI_WS_TABSTOP, 0},
};
// The three pages share one item table, so CDemoPage finds its combo under 1370 and its list under
// 1371 whichever page it fills.
const UiDialogTemplate kPages[] = {
    {1119, "detail batting 1119", 0, 0, 402, 148, "MS Sans Serif", 8, 0, "Batting", kPageItems, 3},
    {1120, "detail pitching 1120", 0, 0, 402, 148, "MS Sans Serif", 8, 0, "Pitching", kPageItems, 3},
    {1121, "detail fielding 1121", 0, 0, 402, 148, "MS Sans Serif", 8, 0, "Fielding", kPageItems, 3},
};

class CDemoPage : public CUiPropertyPage {
 public:
  // The kind picks a row of titles in OnInitDialog, so it must be 0, 1 or 2.
  CDemoPage(const UiDialogTemplate* t, int kind) : CUiPropertyPage(t), kind_(kind) {}
  bool OnInitDialog() override {
    CUiComboBox* split = static_cast<CUiComboBox*>(GetDlgItem(1370));
    for (const char* s : {"vs. L", "vs. R", "Total"}) split->AddString(s);
    split->SetCurSel(2);
    CUiReportList* years = static_cast<CUiReportList*>(GetDlgItem(1371));
    const char* titles[3][4] = {{"Year", "Level", "AVG", "HR"}, {"Year", "Level", "ERA", "W"}, {"Year", "Level", "PO", "E"}};
    for (int c = 0; c < 4; c++) years->InsertColumn(c, titles[kind_][c], c < 2 ? REPORT_LEFT : REPORT_RIGHT, c == 0 ? 90 : 80);
    const char* levels[] = {"MAJORS", "AAA", "AA"};
    for (int r = 0; r < 3; r++) {
      char year[16], a[32], b[16];
      std::snprintf(year, sizeof year, "%d", 1998 - r);
      // Kind 1 prints two numbers, giving 3.41, 4.48 and 5.55. The other kinds print .270, .281
      // and .292; their format has one conversion, and printf-style calls ignore the argument left
      // over.
      std::snprintf(a, sizeof a, kind_ == 1 ? "%d.%02d" : ".%03d", kind_ == 1 ? 3 + r : 270 + 11 * r, 41 + 7 * r);
      std::snprintf(b, sizeof b, "%d", 12 + 5 * r + kind_);
      years->InsertItem(r, year);
      years->SetItemText(r, 1, levels[r]);
      years->SetItemText(r, 2, a);
      years->SetItemText(r, 3, b);
    }
    return false;
  }

 private:
  int kind_;
};

CUiPropertySheet* g_sheet = nullptr;

// Clicks the middle of the tab at index 1, the pitching page. TabRect is in the sheet's client
// pixels, so the point is converted to screen pixels before it is injected.
int ClickSecondTab(void*, const Picture*, char*, int) {
  if (g_sheet == nullptr) return 0;
  const UiRect t = g_sheet->TabRect(1);
  const UiPoint p = g_sheet->ClientToScreen({(t.left + t.right) / 2, (t.top + t.bottom) / 2});
  Mouse(EVENT_MOUSE_DOWN, EVENT_BUTTON_LEFT, p);
  Mouse(EVENT_MOUSE_UP, EVENT_BUTTON_LEFT, p);
  return 1;
}
}  // namespace

void UiListDemo_Mouse(int kind, int button, UiPoint p) {
  // Zeroed first, so the fields not set below hold no stray values.
  EventRecord e{};
  e.kind = kind;
  e.button = button;
  e.x = p.x;
  e.y = p.y;
  Events_Inject(&e);
}

int UiListDemo_RunLists(void*) {
  CListsDemo demo;
  // The dialog lives on this stack frame, so the pointer is cleared again before the function
  // returns and the dialog goes.
  g_lists = &demo;
  const int answer = demo.DoModal();
  g_lists = nullptr;
  return answer;
}

std::vector<UiScriptStep> UiListDemo_DragSteps() { return {Do(DragRow, "drag a row"), Wait(10)}; }

// The same dialog as the drag demo; only the steps played on it differ.
int UiListDemo_RunMenu(void* unused) { return UiListDemo_RunLists(unused); }

std::vector<UiScriptStep> UiListDemo_MenuSteps() {
  return {Do(RightClickRow, "right-click a row"), Wait(10), Key("Down"), Key("Down"), Key("Down")};
}

int UiListDemo_RunSheet(void*) {
  CUiPropertySheet sheet("Detail Screen", nullptr);
  // The kind given to a page matches its index in kPages, which keeps the column titles in step
  // with the tab. The pages are locals and stay alive until DoModal has returned.
  CDemoPage batting(&kPages[0], 0), pitching(&kPages[1], 1), fielding(&kPages[2], 2);
  sheet.AddPage(&batting);
  sheet.AddPage(&pitching);
  sheet.AddPage(&fielding);
  g_sheet = &sheet;
  const int answer = sheet.DoModal();
  g_sheet = nullptr;
  return answer;
}

std::vector<UiScriptStep> UiListDemo_SheetSteps() { return {Do(ClickSecondTab, "the second tab"), Wait(10)}; }

int UiListDemo_RunPicker(void* folder) {
  // The untyped argument has to point to a C string naming the folder to open.
  CUiFilePicker picker("Open Custom", static_cast<const char*>(folder), "*.ssn", nullptr);
  return picker.Run();
}

std::vector<UiScriptStep> UiListDemo_PickerSteps() { return {Key("Down"), Key("Down")}; }
