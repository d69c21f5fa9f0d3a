// The list-like controls in their windows, driven by scripts through the
// modal loop: the combo box's dropped list over the screen and its
// choice, the list box's selection, the report list's clicks, header
// click, keys and owner-drawn rows, a drag from one list onto a row of
// another with its marker, pop-up menus sending their command to the
// top-level window, the property sheet's pages made on first show, and
// the chat-key controls. Pictures are checked by what must be where.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/flow.h"
#include "frontend/widgets/chat_key_controls.h"
#include "frontend/widgets/menu_manager.h"
#include "frontend/widgets/ui_gallery.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_list_demos.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_popup_menu.h"
#include "frontend/widgets/ui_property_sheet.h"
#include "frontend/widgets/ui_report_list.h"
#include "net/api/net.h"
#include "platform/presenter.h"
#include "tests/frontend/widgets/widgets_fixture.h"

namespace {

// The control ids lie below ID_CMD_FIRST, and the dialogs' OnCommand relies on that: an id at or
// above it is taken as a menu command and goes no further, while a lower one reaches the base
// dialog.
enum { IDC_COMBO = 1200, IDC_LIST = 1201, IDC_REPORT = 1202, IDC_OTHER = 1203, ID_CMD_FIRST = 40041 };

// The two report lists are custom items because the dialog binds its own member objects to their
// ids. The combo and the list box are looked up after creation instead. OK is the default button,
// which is why the scripts can end a dialog with Return and expect IDOK.
const UiDialogItem kListItems[] = {
    {UI_KIND_COMBO, IDC_COMBO, nullptr, 10, 10, 100, 12, UI_WS_TABSTOP, 0},
    {UI_KIND_LISTBOX, IDC_LIST, nullptr, 10, 30, 100, 60, UI_WS_TABSTOP | UI_LBS_EXTENDEDSEL, 0},
    {UI_KIND_CUSTOM, IDC_REPORT, nullptr, 120, 10, 160, 100, UI_WS_TABSTOP, 0},
    {UI_KIND_CUSTOM, IDC_OTHER, nullptr, 120, 120, 160, 100, UI_WS_TABSTOP, 0},
    {UI_KIND_BUTTON, IDOK, "OK", 10, 200, 50, 14, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
};
// The closing 5 is the number of entries in kListItems and has to change with that table.
// CMenuDialog uses this template too, but binds just IDC_REPORT.
const UiDialogTemplate kListTemplate = {950, "list controls test 950", 0, 0, 300, 230, "MS Sans Serif", 8, 0, "Lists",
                                        kListItems, 5};

// A report list that records its notices.
class CRecordingList : public CUiReportList {
 public:
  CRecordingList() : CUiReportList(false, true) {}
  void OnClick(int item, int, UiPoint) override { clicks.push_back(item); }
  void OnDblClk(int item, int, UiPoint) override { doubles.push_back(item); }
  void OnRClick(int item, int, UiPoint) override { rights.push_back(item); }
  void OnKeyNote(int key) override { keys.push_back(key); }
  void OnColumnClick(int column) override {
    columns.push_back(column);
    // A click on the column that already carries the mark turns its direction round; a click on
    // another column starts it ascending.
    SetSortMark(column, GetSortColumn() == column ? !IsSortAscending() : true);
  }
  // The rows are kept as a pair of dragged row and target row, so a test can compare a whole drop
  // at once and count how many were reported.
  void OnDrop(CUiReportList* target, int mode, int dragRow, int dropRow) override {
    drops.push_back({dragRow, dropRow});
    dropTarget = target;
    dropMode = mode;
  }
  void DrawItem(CUiPainter& p, const UiReportDrawItem& d) override {
    // A copy is kept from every call, so the vector grows with each paint. Tests search it for a
    // state that was drawn at some time rather than look at the last entry.
    drawn.push_back(d);
    DrawRowPlain(p, d);
  }
  std::vector<int> clicks, doubles, rights, keys, columns;
  std::vector<std::pair<int, int>> drops;
  std::vector<UiReportDrawItem> drawn;
  // The start values differ from what a drop in these tests leaves, which is the other list and
  // mode 2, so a drop that was never reported cannot pass for one.
  CUiReportList* dropTarget = nullptr;
  int dropMode = -1;
};

// The screen most of these tests run. Its members stay readable after the modal loop has ended,
// and that is when the tests compare the recorded notices.
class CListDialog : public CUiDialog {
 public:
  // Binding happens in the constructor, before the modal run makes the controls, so that the
  // template's two custom items become these members.
  CListDialog() : CUiDialog(&kListTemplate, nullptr) {
    Bind(IDC_REPORT, &report);
    Bind(IDC_OTHER, &other);
  }
  bool OnInitDialog() override {
    // The controls exist from here on, not at construction. The casts are unchecked, so the kinds
    // in kListItems must stay a combo box and a list box.
    combo = static_cast<CUiComboBox*>(GetDlgItem(IDC_COMBO));
    list = static_cast<CUiListBox*>(GetDlgItem(IDC_LIST));
    for (const char* t : {"Atlanta", "Boston", "Chicago", "Denver"}) combo->AddString(t);
    for (const char* t : {"one", "two", "three", "four", "five"}) list->AddString(t);
    for (CUiReportList* r : {static_cast<CUiReportList*>(&report), static_cast<CUiReportList*>(&other)}) {
      // The widths 120 and 60 are built into the picture checks: the header is measured 180 wide,
      // and the HR column is expected from x 120 to 180.
      r->InsertColumn(0, "Player", REPORT_LEFT, 120);
      r->InsertColumn(1, "HR", REPORT_RIGHT, 60);
    }
    for (int i = 0; i < 6; i++) {
      char name[32];
      std::snprintf(name, sizeof name, "Player %d", i);
      report.InsertItem(i, name);
      report.SetItemText(i, 1, std::to_string(i * 7).c_str());
      std::snprintf(name, sizeof name, "Other %d", i);
      other.InsertItem(i, name);
    }
    // Slot 0 registers the second list with mode 2, the value OnDrop later hands back, and slot 1
    // is given no list. Nothing is registered for drags that start in the second list, and the
    // test of a drag without a drop depends on that.
    report.SetDropTarget(0, &other, 2);
    report.SetDropTarget(1, nullptr, -1);
    return true;
  }
  int OnCommand(int id, int code, CUiWnd* from) override {
    // The notice is recorded before it is routed, so commands that the base dialog goes on to
    // handle, such as OK, are in the list as well.
    commands.push_back({id, code});
    if (id == IDC_COMBO && code == UI_CBN_SELCHANGE) comboChanges++;
    if (id >= ID_CMD_FIRST) return 1;
    return CUiDialog::OnCommand(id, code, from);
  }
  CRecordingList report, other;
  CUiComboBox* combo = nullptr;
  CUiListBox* list = nullptr;
  std::vector<std::pair<int, int>> commands;
  int comboChanges = 0;
};

// Fills the fields a plain step does not use, with a null check function. Check below does the
// reverse and carries its name in the text field.
UiScriptStep Step(int op, int a = 0, int b = 0, const char* text = nullptr) { return {op, a, b, text, 0, nullptr}; }
UiScriptStep Check(UiScriptCheck check, const char* name) { return {UI_STEP_CHECK, 0, 0, name, 0, check}; }

UiPoint Centre(const UiRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Mouse events queued for the loop, at a picture point.
void Inject(int kind, int button, UiPoint p) { UiListDemo_Mouse(kind, button, p); }
// The event is only queued, so a check that calls Press, Release or Click cannot see the result
// itself. The result has to be looked at in a later step, usually after a wait that lets the loop
// take the events.
void Press(UiPoint p, int button = EVENT_BUTTON_LEFT) { Inject(EVENT_MOUSE_DOWN, button, p); }
void Release(UiPoint p, int button = EVENT_BUTTON_LEFT) { Inject(EVENT_MOUSE_UP, button, p); }
void Click(UiPoint p, int button = EVENT_BUTTON_LEFT) {
  Press(p, button);
  Release(p, button);
}

// Counts the pixels of a colour in a picture rectangle.
int CountColour(const Picture* p, const UiRect& r, UiColour colour) {
  int n = 0;
  // The rectangle is cut to the 640 by 480 picture, so one that lies partly outside reads no
  // foreign memory and one wholly outside counts 0. Right and bottom are exclusive. The mask drops
  // the top byte, so just the 24 colour bits are compared.
  for (int y = std::max(0, r.top); y < std::min(480, r.bottom); y++)
    for (int x = std::max(0, r.left); x < std::min(640, r.right); x++) n += (p->pixels[y * 640 + x] & 0xFFFFFF) == colour;
  return n;
}

class ListControls : public WidgetsTest {
 protected:
  // The test framework builds a new fixture for each test, so this dialog starts with empty
  // records. A test that runs a second dialog makes its own.
  CListDialog d;
};

// The dropped list lies over the screen below the box, holds its items,
// and a click on one chooses it.
int DroppedShown(void* user, const Picture* p, char* why, int size) {
  CListDialog* d = static_cast<CListDialog*>(user);
  // The form used by the checks here: the reason is written into why, and the comma then yields 0,
  // which the script counts as a failure. Returning 1 means passed.
  if (!d->combo->GetDroppedState()) return std::snprintf(why, size, "the list is not dropped"), 0;
  // Both rectangles are in picture coordinates, so they can be compared directly and handed to
  // CountColour.
  const UiRect r = d->combo->DroppedRect();
  if (r.top != d->combo->GetWindowRect().bottom) return std::snprintf(why, size, "not below the box"), 0;
  int white = CountColour(p, r, UI_COLOUR_WINDOW), selected = CountColour(p, r, UI_COLOUR_SELECTION);
  int ink = CountColour(p, r, UI_COLOUR_TEXT);
  // The limits are loose on purpose of the check: at least half the area in the window colour and
  // 20 pixels of text, so a selection bar over one of the four items or another font does not
  // upset it.
  if (white < r.Width() * r.Height() / 2 || ink < 20) return std::snprintf(why, size, "white %d ink %d", white, ink), 0;
  (void)selected;
  return 1;
}

// Two scripts on two dialogs. The first opens the list twice: one Escape closes it and leaves the
// screen up, and after the second opening one Escape closes the list and the next cancels the
// screen. The second script chooses an item with the mouse and leaves through Return.
TEST_F(ListControls, TheComboDropsItsListOverTheScreenAndAClickChooses) {
  UiScriptStep steps[] = {
      Step(UI_STEP_CLICK_ID, IDC_COMBO),
      Check(DroppedShown, "dropped list shown"),
      Step(UI_STEP_KEY, 0, 0, "Escape"),
      Check([](void* u, const Picture*, char* why, int n) -> int {
        CListDialog* d = static_cast<CListDialog*>(u);
        // Both halves matter: the list must be gone and the dialog window must still exist. An
        // Escape that reached the dialog as well would fail the second half.
        return d->combo->GetDroppedState() || !d->IsWindow() ? (std::snprintf(why, n, "Escape ended more than the list"), 0) : 1;
      }, "escape closes only the list"),
      Step(UI_STEP_CLICK_ID, IDC_COMBO),
      Step(UI_STEP_KEY, 0, 0, "Escape"),
      Step(UI_STEP_KEY, 0, 0, "Escape"),
  };
  // Click the third item of the dropped list through a check that knows
  // where it is.
  UiScriptStep pick[] = {
      Step(UI_STEP_CLICK_ID, IDC_COMBO),
      Check(DroppedShown, "dropped list shown"),
      Check([](void* u, const Picture*, char*, int) -> int {
        CListDialog* d = static_cast<CListDialog*>(u);
        const UiRect r = d->combo->DroppedRect();
        const int rowH = Ui_ListRowHeight(d->combo->GetFont());
        // Aims at the middle of row 2, counted from 0, with the rows starting 2 pixels down. With
        // a row height of 14 the point is 2 + 28 + 7 = 37 pixels below the top, inside the third
        // row's span of 30 to 43.
        Click({r.left + 10, r.top + 2 + 2 * rowH + rowH / 2});
        return 1;
      }, "click the third item"),
      Step(UI_STEP_WAIT, 10),
      Step(UI_STEP_KEY, 0, 0, "Return"),
  };
  // The 7 is the number of steps and must follow the array. IDCANCEL comes from the last Escape,
  // sent when no list is open to take it.
  EXPECT_EQ(RunScripted(&d, steps, 7, &d), IDCANCEL);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  // A fresh dialog, so comboChanges counts from 0 and the single click must account for the one
  // change expected below.
  CListDialog again;
  EXPECT_EQ(RunScripted(&again, pick, 5, &again), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(again.comboChanges, 1);
}

// The combo starts with no choice. Down selects Atlanta (0), Down again Boston (1), and typing d
// jumps to Denver (3), which makes the three change notices and the final index 3 checked at the
// end.
TEST_F(ListControls, ComboKeysAndTheListBoxSelectionNotifyTheScreen) {
  UiScriptStep steps[] = {
      Step(UI_STEP_CLICK_ID, IDC_LIST),
      Step(UI_STEP_KEY, 0, 0, "Shift+Down"),
      Step(UI_STEP_KEY, 0, 0, "Tab"),
      Step(UI_STEP_KEY, 0, 0, "Tab"),
      Step(UI_STEP_KEY, 0, 0, "Tab"),
      Step(UI_STEP_KEY, 0, 0, "Tab"),
      Check([](void* u, const Picture*, char* why, int n) -> int {
        CListDialog* d = static_cast<CListDialog*>(u);
        // The focus is set directly, so the keys that follow reach the combo wherever the four
        // Tabs have left the focus.
        d->combo->SetFocus();
        return d->combo->HasFocus() ? 1 : (std::snprintf(why, n, "no focus"), 0);
      }, "focus the combo"),
      Step(UI_STEP_KEY, 0, 0, "Down"),
      Step(UI_STEP_KEY, 0, 0, "Down"),
      Step(UI_STEP_TEXT, 0, 0, "d"),
      Step(UI_STEP_KEY, 0, 0, "Return"),
  };
  EXPECT_EQ(RunScripted(&d, steps, 11, &d), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(d.comboChanges, 3);
  // The controls are read after the modal loop has returned, so the dialog must keep its control
  // objects and their contents beyond the end of the run.
  EXPECT_EQ(d.combo->GetCurSel(), 3);
  int selected[8];
  // The assertion comes first because the next line reads two entries.
  ASSERT_EQ(d.list->GetSelItems(selected, 8), 2) << "Shift+Down extends the selection";
  // The click lands in the middle of the control, and which row lies there depends on the row
  // height. So the test asks for two neighbouring rows and not for fixed numbers.
  EXPECT_EQ(selected[1], selected[0] + 1);
}

// What the report list's clicks, keys and header raise.
TEST_F(ListControls, TheReportListHearsItsClicksKeysAndHeaderAndPaintsItsRows) {
  UiScriptStep steps[] = {
      Check([](void* u, const Picture*, char*, int) -> int {
        CListDialog* dd = static_cast<CListDialog*>(u);
        // Owner drawing sends the rows through DrawItem, which fills the drawn records examined at
        // the end of the test.
        dd->report.SetOwnerDraw(true);
        const UiPoint p = dd->report.RowPoint(2, 20);
        // Two quick clicks at one point are told apart by the list: the first is reported as a
        // click and the second as a double click, so clicks and doubles each hold a single 2.
        Click(p);
        Click(p);
        Click(p, EVENT_BUTTON_RIGHT);
        // Client x 150 lies in the HR column, which runs from 120 to 180, and y 5 lies in the
        // header. The expected column is therefore 1.
        Click(dd->report.ClientToScreen({150, 5}));
        return 1;
      }, "clicks"),
      Step(UI_STEP_WAIT, 600),
      Step(UI_STEP_KEY, 0, 0, "Down"),
      Check([](void* u, const Picture* p, char* why, int n) -> int {
        CListDialog* dd = static_cast<CListDialog*>(u);
        UiRect r;
        // GetItemRect reports failure for a row it cannot place, and r would then hold nothing
        // worth measuring.
        if (!dd->report.GetItemRect(3, REPORT_RECT_BOUNDS, &r)) return std::snprintf(why, n, "row 3 not shown"), 0;
        // Item rectangles are in the list's client coordinates while the picture is in screen
        // coordinates, so the corner is converted and the size kept.
        const UiPoint c = dd->report.ClientToScreen({r.left, r.top});
        const UiRect row = Ui_MakeRect(c.x, c.y, r.Width(), r.Height());
        // The clicks left row 2 current, so the one Down must have moved the selection to row 3.
        int bar = CountColour(p, row, UI_COLOUR_SELECTION);
        if (bar < row.Width() * row.Height() / 2) return std::snprintf(why, n, "row 3 bar %d", bar), 0;
        const UiPoint h = dd->report.ClientToScreen({0, 0});
        const UiRect header = Ui_MakeRect(h.x, h.y, 180, dd->report.HeaderHeight());
        // A third of the area is enough, since the column titles and the edges take up part of the
        // header.
        if (CountColour(p, header, UI_COLOUR_FACE) < header.Width() * header.Height() / 3)
          return std::snprintf(why, n, "no header face"), 0;
        // The HR column is right-aligned: its ink lies in the right half.
        const UiRect hrLeft = Ui_MakeRect(c.x + 122, c.y + 20, 25, 16 * 2);
        // Together with the strip above, this samples the HR column on both sides: x 122 to 147
        // must hold no text and x 150 to 178 must hold some. The strips begin 20 pixels below the
        // top of row 3 to look at the rows after it, away from its selection bar.
        const UiRect hrRight = Ui_MakeRect(c.x + 150, c.y + 20, 28, 16 * 2);
        if (CountColour(p, hrLeft, UI_COLOUR_TEXT) != 0 || CountColour(p, hrRight, UI_COLOUR_TEXT) == 0)
          return std::snprintf(why, n, "HR not at the right"), 0;
        return 1;
      }, "row 3 selected, header, right-aligned column"),
      Step(UI_STEP_KEY, 0, 0, "Return"),
  };
  EXPECT_EQ(RunScripted(&d, steps, 5, &d), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(d.report.clicks, std::vector<int>{2});
  EXPECT_EQ(d.report.doubles, std::vector<int>{2});
  EXPECT_EQ(d.report.rights, std::vector<int>{2});
  EXPECT_EQ(d.report.columns, std::vector<int>{1});
  EXPECT_EQ(d.report.GetSortColumn(), 1);
  // The list must not be empty before its first entry is read. Later entries are left open, since
  // the script presses Return after Down.
  ASSERT_FALSE(d.report.keys.empty());
  EXPECT_EQ(d.report.keys[0], UI_KEY_DOWN);
  // A search from -1 starts before the first row, so it yields the first selected one.
  EXPECT_EQ(d.report.GetNextItem(-1, REPORT_NEXT_SELECTED), 3);
  // The owner-drawn rows were told their states.
  bool sawFocused = false, sawPlain = false;
  // Row 3 must have been drawn at least once selected and focused with the focus in the list, and
  // row 0 at least once with neither state. Other paints, from before the keys or after them, are
  // passed over.
  for (const UiReportDrawItem& di : d.report.drawn) {
    if (di.item == 3 && di.selected && di.focused && di.listFocused) sawFocused = true;
    if (di.item == 0 && !di.selected && !di.focused) sawPlain = true;
  }
  EXPECT_TRUE(sawFocused);
  EXPECT_TRUE(sawPlain);
}

// The keyboard's context menu: the Menu key and Shift+F10 do what a right
// click on the focused row does; F10 alone and a list without a focused or
// selected row open nothing.
TEST_F(ListControls, TheMenuKeyAndShiftF10OpenTheFocusedRowsContextMenu) {
  const struct {
    int focusRow;  // -1: no row focused or selected
    const char* key;
    std::vector<int> rights;
  } cases[] = {
      {4, "Application", {4}}, {1, "Menu", {1}}, {2, "Shift+F10", {2}}, {2, "F10", {}}, {-1, "Application", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // A new dialog for each case, so the records of one key cannot be counted for the next.
    CListDialog dialog;
    // The check is a plain function pointer and can capture nothing, so the loop hands it the row
    // through this static, set before the script runs.
    static int s_row;
    s_row = c.focusRow;
    UiScriptStep steps[] = {
        Check([](void* u, const Picture*, char*, int) -> int {
          CListDialog* dd = static_cast<CListDialog*>(u);
          dd->report.SetFocus();
          // Row -1 addresses all rows: the new state 0 under both mask bits clears selection and
          // focus everywhere. For the cases with focusRow -1 it stays that way, and the key must
          // find no row to act on.
          dd->report.SetItemState(-1, 0, REPORT_SELECTED | REPORT_FOCUSED);
          if (s_row >= 0) dd->report.SetItemState(s_row, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
          return 1;
        }, "focus"),
        Step(UI_STEP_KEY, 0, 0, c.key),
        Step(UI_STEP_KEY, 0, 0, "Return"),
    };
    // Several dialogs run within this one test, so the loop is reset before each of them.
    UiLoop_Reset();
    EXPECT_EQ(RunScripted(&dialog, steps, 3, &dialog), IDOK);
    EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
    EXPECT_EQ(dialog.report.rights, c.rights);
    EXPECT_EQ(dialog.report.clicks, std::vector<int>{}) << "no left click";
    // The key must leave the selection where it was. With focusRow -1 there is no selected row to
    // compare.
    if (c.focusRow >= 0) {
      EXPECT_EQ(dialog.report.GetNextItem(-1, REPORT_NEXT_SELECTED), c.focusRow);
    }
  }
}

// A row dragged onto a row of a registered list: the image follows, the
// marker frames the target row, and the release reports the drop.
int MarkerOnOtherRow(void* user, const Picture*, char* why, int n) {
  CListDialog* d = static_cast<CListDialog*>(user);
  const DragSession* s = Drag_Session();
  if (!d->report.IsDragging()) return std::snprintf(why, n, "no drag"), 0;
  // The list and the row are checked together, because a row number means nothing without the list
  // it belongs to.
  if (s->markerWnd != &d->other || s->dropRow != 1) return std::snprintf(why, n, "marker on %p row %d", s->markerWnd, s->dropRow), 0;
  // The picture passed in may be older than the marker, so the check ignores it, paints now and
  // reads the fresh one.
  UiLoop_Paint();
  const Picture* p = UiLoop_Picture();
  UiRect r;
  d->other.GetItemRect(1, REPORT_RECT_BOUNDS, &r);
  // One pixel in from the left edge and 8 down, a point meant to fall on the left side of the
  // marker's frame.
  const UiPoint c = d->other.ClientToScreen({r.left + 1, r.top + 8});
  // The marker inverts the white row background to black at its frame.
  const UiColour edge = p->pixels[c.y * 640 + c.x] & 0xFFFFFF;
  // Inverting white, 0xFFFFFF, gives 0x000000. A row without the marker would still read white
  // here.
  if (edge != 0x000000) return std::snprintf(why, n, "marker pixel %06x", edge), 0;
  return 1;
}

TEST_F(ListControls, ARowDraggedOntoARegisteredListIsDroppedOnTheRowUnderTheCursor) {
  // Shared between the checks, which cannot capture: the first one sets both points and the
  // release step reads the second.
  static UiPoint from, to;
  UiScriptStep steps[] = {
      Check([](void* u, const Picture*, char*, int) -> int {
        CListDialog* d = static_cast<CListDialog*>(u);
        from = d->report.RowPoint(4, 30);
        to = d->other.RowPoint(1, 40);
        // The button stays down when this step ends, so the drag is still under way while the
        // marker is examined. The release has a step of its own after that.
        Press(from);
        Inject(EVENT_MOUSE_MOVE, 0, {from.x, from.y + 10});
        Inject(EVENT_MOUSE_MOVE, 0, to);
        return 1;
      }, "press and drag"),
      Step(UI_STEP_WAIT, 10),
      Check(MarkerOnOtherRow, "marker on the other list's row 1"),
      Check([](void*, const Picture*, char*, int) -> int {
        Release(to);
        return 1;
      }, "release"),
      Step(UI_STEP_WAIT, 10),
      Step(UI_STEP_KEY, 0, 0, "Return"),
  };
  EXPECT_EQ(RunScripted(&d, steps, 6, &d), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  // Exactly one drop, tested before the first entry is read. The pair below means row 4 of the
  // first list let go on row 1 of the second.
  ASSERT_EQ(d.report.drops.size(), 1u);
  EXPECT_EQ(d.report.drops[0], (std::pair<int, int>{4, 1}));
  EXPECT_EQ(d.report.dropTarget, &d.other);
  EXPECT_EQ(d.report.dropMode, 2);
  // After the release the drag flag, the marker and the mouse capture must all be cleared. A
  // capture left behind would keep drawing later mouse input to this list.
  EXPECT_FALSE(d.report.IsDragging());
  EXPECT_EQ(Drag_Session()->markerWnd, nullptr);
  EXPECT_EQ(Ui_GetCapture(), nullptr);
}

TEST_F(ListControls, ADragOffEveryRegisteredListDropsNothing) {
  static UiPoint from;
  UiScriptStep steps[] = {
      Check([](void* u, const Picture*, char*, int) -> int {
        CListDialog* d = static_cast<CListDialog*>(u);
        from = d->other.RowPoint(0, 30);  // other has no targets
        Press(from);
        // The second list stands below the first in the template, so 120 pixels up from its row 0
        // reaches the first list. That list is there under the cursor but was never registered as
        // a target.
        Inject(EVENT_MOUSE_MOVE, 0, {from.x, from.y - 120});  // over the first list
        Release({from.x, from.y - 120});
        return 1;
      }, "drag to an unregistered list"),
      Step(UI_STEP_WAIT, 10),
      Step(UI_STEP_KEY, 0, 0, "Return"),
  };
  EXPECT_EQ(RunScripted(&d, steps, 3, &d), IDOK);
  EXPECT_TRUE(d.other.drops.empty());
  EXPECT_TRUE(d.report.drops.empty());
  // A drag without a drop must end its session just as a successful one does.
  EXPECT_EQ(Drag_Session()->active, 0);
}

// A pop-up tracked from a right click sends its command to the top-level
// window; the menu manager hooked there sees it open and close.
const MenuTemplateItem kPopupItems[] = {
    {0, "Positions", 0, MENU_POPUP, 0},
    {1, "C", 40045, MENU_STRING, 0},
    {1, "1B", 40043, MENU_STRING, 0},
};
// The 3 counts the Positions entry as well as its two commands. Positions is the pop-up fetched as
// submenu 0, and the entries of level 1 are its contents.
const MenuResource kPopupMenu = {138, kPopupItems, 3};

class CMenuList : public CRecordingList {
 public:
  void OnRClick(int item, int, UiPoint p) override {
    // The menu is loaded for each right click and freed once tracking has returned. Only the
    // loaded menu is freed, since the pop-up is a part of it and is in use until then.
    Menu* menu = Menu_Load(&kPopupMenu);
    Menu* popup = Menu_GetSubMenu(menu, 0);
    // The title goes in above the commands as a disabled entry with a separator below it. That
    // decides the keys in the test: the first Down reaches the title, the second one C.
    Menu_InsertTitle(popup, "Positions");
    // The first two numbers bound the radio group, 40043 to 40045, and the last one names the item
    // that gets the mark.
    Menu_CheckRadioItem(popup, 40043, 40045, 40043);
    rightItem = item;
    // The click arrives in client coordinates and the menu is placed on the screen. The call
    // returns after the pop-up has closed and yields the chosen command, so the rest of the script
    // runs while this handler is still waiting.
    tracked = Ui_TrackPopupMenu(popup, UI_TPM_RIGHTBUTTON, ClientToScreen(p), this);
    Menu_Free(menu);
  }
  int rightItem = -2, tracked = -1;
};

class CMenuDialog : public CUiDialog {
 public:
  CMenuDialog() : CUiDialog(&kListTemplate, nullptr) { Bind(IDC_REPORT, &list); }
  bool OnInitDialog() override {
    list.InsertColumn(0, "Player", REPORT_LEFT, 150);
    for (int i = 0; i < 4; i++) list.InsertItem(i, "row");
    return true;
  }
  int OnCommand(int id, int code, CUiWnd* from) override {
    // Menu commands are recorded and end here. Everything else, OK included, must go on to the
    // base class, or Return could not close the dialog.
    if (id >= ID_CMD_FIRST) {
      commands.push_back(id);
      return 1;
    }
    return CUiDialog::OnCommand(id, code, from);
  }
  CMenuList list;
  std::vector<int> commands;
};

int PopupOpen(void*, const Picture* p, char* why, int n) {
  const PopupTrack* t = Ui_TrackedPopup();
  // The track exists just while a pop-up is open, so this test has to come before its position is
  // read.
  if (t == nullptr) return std::snprintf(why, n, "no pop-up"), 0;
  const UiRect frame = Ui_MakeRect(t->x, t->y, t->w, t->h);
  if (CountColour(p, frame, UI_COLOUR_FACE) < frame.Width() * frame.Height() / 3) return std::snprintf(why, n, "not painted"), 0;
  return 1;
}

TEST_F(ListControls, APopupMenuSendsTheChosenCommandToTheTopLevelWindow) {
  CMenuDialog md;
  static CMenuDialog* s_md;
  // The dialog goes to the checks through a static, which is why the script below is installed
  // with a null user pointer.
  s_md = &md;
  UiScriptStep steps[] = {
      Check([](void*, const Picture*, char*, int) -> int {
        // No release is queued. The press alone must open the pop-up, and the keys that follow are
        // the script's next input to it.
        Press(s_md->list.RowPoint(1, 20), EVENT_BUTTON_RIGHT);
        return 1;
      }, "right click"),
      Step(UI_STEP_WAIT, 10),
      Check(PopupOpen, "pop-up open"),
      Step(UI_STEP_KEY, 0, 0, "Down"),
      Step(UI_STEP_KEY, 0, 0, "Return"),  // the disabled title: nothing
      Check(PopupOpen, "pop-up still open"),
      Step(UI_STEP_KEY, 0, 0, "Down"),
      Step(UI_STEP_KEY, 0, 0, "Return"),
      Step(UI_STEP_WAIT, 10),
      Step(UI_STEP_KEY, 0, 0, "Return"),
  };
  UiScript_Install(steps, 10, nullptr);
  EXPECT_EQ(md.DoModal(), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(md.list.rightItem, 1);
  // The choice shows up twice: as the result of tracking in the list, and as a command in the
  // dialog's own record, which proves that it was sent to the top-level window.
  EXPECT_EQ(md.list.tracked, 40045) << "Down past the separator to C";
  EXPECT_EQ(md.commands, std::vector<int>{40045});
}

TEST_F(ListControls, TheMenuManagerHookedToAWindowReloadsOnAColourChangeAndPassesTheRestOn) {
  CUiWnd frame;
  ASSERT_TRUE(frame.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 640, 480), UI_WS_VISIBLE, "frame"));
  CContextMenuManager manager;
  manager.Install(&frame);
  EXPECT_EQ(SubclassHookMap_Find(&frame), &manager);
  // Reset brings the brush count to 0, so the 1 after the message can come only from the hook
  // having passed the colour change to the manager.
  manager.Reset();
  EXPECT_EQ(manager.BrushBuilt(), 0);
  frame.SendMessage(UI_WM_SYSCOLORCHANGE);
  EXPECT_EQ(manager.BrushBuilt(), 1);
  Menu* menu = Menu_Load(&kPopupMenu);
  // The message carries the submenu as an integer parameter. With owner drawing off, the manager
  // leaves the item's data at 0.
  EXPECT_EQ(frame.SendMessage(UI_WM_INITMENUPOPUP, reinterpret_cast<int64_t>(Menu_GetSubMenu(menu, 0)), 0), 0);
  EXPECT_EQ(Menu_GetSubMenu(menu, 0)->items[0].data, 0) << "owner-draw off: no record";
  Menu_Free(menu);
  // The window is destroyed while the manager is still alive, so that the unhooking can be tested.
  frame.DestroyWindow();
  EXPECT_FALSE(manager.IsHooked()) << "the window's end unhooks it";
}

// Pages initialised on first show, OK and Cancel only.
const UiDialogItem kPageItems[] = {{UI_KIND_STATIC, UI_ID_STATIC, "page", 5, 5, 60, 10, 0, 0}};
const UiDialogTemplate kPageA = {1119, "page batting 1119", 0, 0, 200, 100, "MS Sans Serif", 8, 0, "Batting", kPageItems, 1};
const UiDialogTemplate kPageB = {1120, "page pitching 1120", 0, 0, 200, 120, "MS Sans Serif", 8, 0, "Pitching", kPageItems, 1};
const UiDialogTemplate kPageC = {1121, "page fielding 1121", 0, 0, 200, 100, "MS Sans Serif", 8, 0, "Fielding", kPageItems, 1};

class CCountingPage : public CUiPropertyPage {
 public:
  explicit CCountingPage(const UiDialogTemplate* t) : CUiPropertyPage(t) {}
  bool OnInitDialog() override {
    inits++;
    return false;
  }
  // Just counts, so the sum at the end tells how many pages OK reached.
  void OnOK() override { oks++; }
  int inits = 0, oks = 0;
};

// Set by the sheet test before its script starts, because the checks and ClickTab have no other
// way to reach the sheet.
CUiPropertySheet* s_sheet = nullptr;

// The tab's rectangle is in the sheet's client coordinates. The click is queued, so the page
// changes during the wait that follows, and the 1 says just that the click was sent.
int ClickTab(int index) {
  Click(s_sheet->ClientToScreen(Centre(s_sheet->TabRect(index))));
  return 1;
}

TEST_F(ListControls, ASheetInitialisesEachPageOnItsFirstShowingAndHasNoApply) {
  CUiPropertySheet sheet("Detail Screen", nullptr);
  CCountingPage a(&kPageA), b(&kPageB), c(&kPageC);
  sheet.AddPage(&a);
  sheet.AddPage(&b);
  sheet.AddPage(&c);
  // Page b is the start page, and the tabs then lead to a, b and a. That shows a and b twice each
  // but must initialise them once, and c is never reached.
  sheet.SetActivePage(1);
  s_sheet = &sheet;
  UiScriptStep steps[] = {
      Check([](void*, const Picture*, char*, int) -> int { return ClickTab(0); }, "tab 0"),
      Step(UI_STEP_WAIT, 600),
      Check([](void*, const Picture*, char*, int) -> int { return ClickTab(1); }, "tab 1"),
      Step(UI_STEP_WAIT, 600),
      Check([](void*, const Picture*, char*, int) -> int { return ClickTab(0); }, "tab 0 again"),
      Step(UI_STEP_WAIT, 600),
      Check([](void*, const Picture*, char* why, int n) -> int {
        // Counts the buttons among the sheet's direct children. Exactly two, with both ids found,
        // leaves no room for a third such as Apply.
        int buttons = 0;
        for (CUiWnd* w : s_sheet->Children())
          if (dynamic_cast<CUiButton*>(w) != nullptr) buttons++;
        if (buttons != 2 || s_sheet->GetDlgItem(IDOK) == nullptr || s_sheet->GetDlgItem(IDCANCEL) == nullptr)
          return std::snprintf(why, n, "%d buttons", buttons), 0;
        return 1;
      }, "OK and Cancel only"),
      Step(UI_STEP_CLICK_ID, IDOK),
  };
  UiScript_Install(steps, 8, nullptr);
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
  EXPECT_EQ(a.inits, 1);
  EXPECT_EQ(b.inits, 1) << "the start page, once";
  EXPECT_EQ(c.inits, 0) << "never shown, never initialised";
  EXPECT_EQ(a.oks + b.oks + c.oks, 2) << "OK reaches the pages that were shown";
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
}

// The chat keys never reach the controls' own handling; other keys do.
TEST_F(ListControls, ChatKeyControlsGiveBackspaceAndF12ToTheChatOnly) {
  // The network table takes plain function pointers, so the record has to be static. It is cleared
  // first because it would outlive one run of the test.
  static std::vector<int> calls;
  calls.clear();
  static NetOps session = {};
  session.Notify = [](int message, int64_t, int64_t, int) { calls.push_back(message); return 1; };
  // The -1 stands in the record for a chat toggle, which has no message number of its own.
  session.ToggleChat = [] { calls.push_back(-1); };
  // g_Flow is shared with the other tests in the program, so the old value is kept here and put
  // back at the end.
  const int headless = g_Flow.headless;
  g_Flow.headless = 0;
  Net_Install(&session);
  CUiWnd parent;
  parent.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 300, 200), UI_WS_VISIBLE, "");
  CChatKeyComboBox combo;
  combo.CreateEx(&parent, 5, Ui_MakeRect(10, 10, 120, 20), UI_WS_VISIBLE, "");
  combo.AddString("A");
  combo.AddString("B");
  combo.SendMessage(UI_WM_KEYDOWN, UI_KEY_BACKSPACE, 0);
  // F1 plus 11 is F12. Neither of the two chat keys may change the combo, whose choice stays at
  // -1.
  combo.SendMessage(UI_WM_KEYDOWN, UI_KEY_F1 + 11, 0);
  EXPECT_EQ(combo.GetCurSel(), -1);
  combo.SendMessage(UI_WM_KEYDOWN, UI_KEY_DOWN, 0);
  EXPECT_EQ(combo.GetCurSel(), 0) << "the arrows reach the combo";
  CChatKeyButton button;
  button.CreateEx(&parent, 6, Ui_MakeRect(10, 40, 80, 20), UI_WS_VISIBLE, "Go");
  button.SendMessage(UI_WM_KEYDOWN, UI_KEY_BACKSPACE, 0);
  // The whole order is compared: the combo's Backspace, its F12, then the button's Backspace. The
  // Down in between must add nothing.
  EXPECT_EQ(calls, (std::vector<int>{NET_NOTIFY_CHAT_FOCUS, -1, NET_NOTIFY_CHAT_FOCUS}));
  // Takes the table out again so that later tests do not call into this record.
  Net_Install(nullptr);
  g_Flow.headless = headless;
  parent.DestroyWindow();
}

}  // namespace

namespace {

// The gallery's sections of these controls, looked at where they must be:
// the dropped combo list lies over the screen below its box, the
// owner-drawn rows show the selection bar on the selected and the
// drop-highlighted rows and their own back colour elsewhere, and every
// list box's selected rows carry the bar.
struct GallerySeen {
  CUiGallery* gallery;
  // Counts of controls examined. LookAtGallery also passes on a page that has none of them, so
  // these counts are what prove that something was looked at.
  int dropped = 0, ownerLists = 0, listBoxes = 0;
};

// A strip inside the row, 2 pixels in from the left and 1 from the top and bottom, to keep clear
// of edges. It is always 100 wide, and the row must be one the list currently shows.
UiRect RowInPicture(CUiReportList* list, int row) {
  UiRect r;
  list->GetItemRect(row, REPORT_RECT_BOUNDS, &r);
  const UiPoint c = list->ClientToScreen({r.left, r.top});
  return Ui_MakeRect(c.x + 2, c.y + 1, 100, r.Height() - 2);
}

int LookAtGallery(void* user, const Picture* p, char* why, int n) {
  GallerySeen* seen = static_cast<GallerySeen*>(user);
  for (CUiWnd* w : seen->gallery->Children()) {
    if (CUiComboBox* c = dynamic_cast<CUiComboBox*>(w); c != nullptr && c->GetDroppedState()) {
      const UiRect r = c->DroppedRect();
      if (r.top != c->GetWindowRect().bottom || CountColour(p, r, UI_COLOUR_WINDOW) < r.Width() * r.Height() / 2)
        return std::snprintf(why, n, "the dropped list is not over the screen below its box"), 0;
      seen->dropped++;
    }
    if (CUiReportList* l = dynamic_cast<CUiReportList*>(w); l != nullptr && l->IsOwnerDraw()) {
      for (int row = 0; row < l->GetItemCount(); row++) {
        // A drop-highlighted row is expected to look like a selected one, so either state calls
        // for the bar.
        const bool bar = l->GetItemState(row, REPORT_SELECTED | REPORT_DROPHILITED) != 0;
        const UiRect r = RowInPicture(l, row);
        const int blue = CountColour(p, r, UI_COLOUR_SELECTION), pale = CountColour(p, r, Ui_Rgb(255, 255, 220));
        // Which colour is required depends on the state: blue over half the strip with the bar,
        // the list's pale back colour over half without it. For a strip of 100 by 14 the limit is
        // 700 pixels.
        if (bar ? blue < r.Width() * r.Height() / 2 : pale < r.Width() * r.Height() / 2)
          return std::snprintf(why, n, "owner-drawn row %d: bar %d, back %d", row, blue, pale), 0;
      }
      seen->ownerLists++;
    }
    if (CUiListBox* b = dynamic_cast<CUiListBox*>(w); b != nullptr && b->IsWindowEnabled()) {
      const UiRect box = b->GetWindowRect();
      const int rowH = Ui_ListRowHeight(b->GetFont());
      // Takes the items that fit whole. With a row height of 13 and a box 60 high, i = 3 gives 56
      // and is examined, while i = 4 gives 69 and ends the loop. Positions count from item 0, so
      // the box must not be scrolled.
      for (int i = 0; i < b->GetCount() && (i + 1) * rowH + 4 < box.Height(); i++) {
        const UiRect r = Ui_MakeRect(box.left + 4, box.top + 3 + i * rowH, 20, rowH - 2);
        const bool bar = CountColour(p, r, UI_COLOUR_SELECTION) > r.Width() * r.Height() / 2;
        // Compared in both directions: a selected item without a bar fails, and so does a bar on
        // an item that is not selected.
        if (bar != (b->GetSel(i) == 1)) return std::snprintf(why, n, "list box item %d: bar %d", i, bar), 0;
      }
      seen->listBoxes++;
    }
  }
  return 1;
}

class GalleryLists : public WidgetsTest {};

TEST_F(GalleryLists, TheListControlsShowTheirStatesWhereTheyMustBe) {
  GallerySeen total{nullptr};
  for (int page = 0; page < CUiGallery::PageCount(); page++) {
    CUiGallery gallery(page);
    // One record per page, since it points at that page's gallery. The counts are added to the
    // total after the run.
    GallerySeen seen{&gallery};
    const UiScriptStep steps[] = {{UI_STEP_WAIT, 10, 0, nullptr, 0, nullptr}, Check(LookAtGallery, "list controls")};
    UiScript_Install(steps, 2, &seen);
    gallery.DoModal();
    EXPECT_EQ(UiScript_Report()->failures, 0) << "page " << page << ": " << UiScript_Report()->firstFailure;
    total.dropped += seen.dropped;
    total.ownerLists += seen.ownerLists;
    total.listBoxes += seen.listBoxes;
    UiLoop_Reset();
  }
  // Exact totals over all pages, so adding or removing such a control in the gallery means
  // changing these numbers.
  EXPECT_EQ(total.dropped, 1);
  EXPECT_EQ(total.ownerLists, 1);
  EXPECT_EQ(total.listBoxes, 3);
}

}  // namespace

namespace {

class ScrollTracks : public WidgetsTest {};

// A list whose rows do not all fit shows a track; a click below its thumb
// pages down, above it up, and selects nothing.
TEST_F(ScrollTracks, AClickOnTheTrackPagesAndSelectsNothing) {
  // No modal loop runs here. Messages are sent straight to the controls and handled before
  // SendMessage returns, so results can be checked on the next line.
  CUiWnd parent;
  parent.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 400, 300), UI_WS_VISIBLE, "");
  CUiReportList report;
  report.CreateEx(&parent, 2, Ui_MakeRect(10, 10, 200, 120), UI_WS_VISIBLE, "");
  report.InsertColumn(0, "Player", REPORT_LEFT, 150);
  CUiListBox box;
  box.CreateEx(&parent, 3, Ui_MakeRect(220, 10, 120, 100), UI_WS_VISIBLE, "");
  // With no rows everything fits and there is no track. It has to appear once the 30 rows are in.
  EXPECT_TRUE(report.ScrollTrack().IsEmpty());
  for (int i = 0; i < 30; i++) {
    report.InsertItem(i, "row");
    box.AddString("item");
  }
  const UiRect track = report.ScrollTrack();
  ASSERT_FALSE(track.IsEmpty());
  const int rows = ReportList_RowsShown(report.Model());
  // With the list at its top the thumb is at the upper end, so a point 2 pixels above the track's
  // bottom lies below it.
  report.SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({track.left + 3, track.bottom - 2}));
  report.SendMessage(UI_WM_LBUTTONUP, 0, Ui_MakePointParam({track.left + 3, track.bottom - 2}));
  // A page is one row less than the rows shown, so the last visible row becomes the first. With 6
  // rows shown, top goes from 0 to 5.
  EXPECT_EQ(report.Model()->top, rows - 1);
  EXPECT_EQ(report.GetNextItem(-1, REPORT_NEXT_SELECTED), REPORT_ERR);
  report.SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({track.left + 3, track.top + 1}));
  report.SendMessage(UI_WM_LBUTTONUP, 0, Ui_MakePointParam({track.left + 3, track.top + 1}));
  // One page up undoes the one page down and ends exactly at the first row.
  EXPECT_EQ(report.Model()->top, 0);

  // The list box's track is worked out from its client area, its contents and its font, which give
  // the row height and so whether the items fit.
  const UiRect boxTrack = Ui_ListFieldTrack(box.GetClientRect(), *box.Model(), box.GetFont());
  ASSERT_FALSE(boxTrack.IsEmpty());
  box.SendMessage(UI_WM_LBUTTONDOWN, UI_MK_LBUTTON, Ui_MakePointParam({boxTrack.left + 2, boxTrack.bottom - 2}));
  EXPECT_GT(box.Model()->top, 0);
  EXPECT_EQ(box.GetCurSel(), LISTBOX_ERR);
  parent.DestroyWindow();
}

}  // namespace
