// "Customize Header": several free columns added arrive in reverse, the
// last shown column removed disables OK, Move Up and Down only for one
// selected column and never past the ends, double clicks add and remove,
// Reset changes nothing; the values travel with their columns.
#include "frontend/lists/customize_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "tests/frontend/widgets/widgets_fixture.h"

namespace {

std::vector<std::string> Texts(const CUiListBox& list) {
  std::vector<std::string> out;
  char t[64];
  for (int i = 0; i < list.GetCount(); i++) {
    list.GetText(i, t, sizeof t);
    out.push_back(t);
  }
  return out;
}

// The control is used without a null check, so the id must belong to the dialog.
bool Enabled(CCustomizeHeader_Dialog* d, int id) { return d->GetDlgItem(id)->IsWindowEnabled(); }

// Each test's body runs inside the open dialog, then OK or Cancel ends it.
typedef void (*Body)(CCustomizeHeader_Dialog* d);
// The script step below is given neither the body nor the dialog, so both travel through these
// globals. Body is a plain function pointer, so the lambdas passed to Run cannot capture anything.
Body g_body = nullptr;
CCustomizeHeader_Dialog* g_dialog = nullptr;

int RunBody(void*, const Picture*, char*, int) {
  g_body(g_dialog);
  // The step reports success whatever the body found; the body's own EXPECT lines record its
  // failures.
  return 1;
}

class CustomizeHeader : public WidgetsTest {
 protected:
  // The first "shown" columns start in the shown list and the rest in the free list. With 2, AVG
  // and HR are shown, while RBI, OBP and SLG are free.
  void Run(Body body, int shown) {
    static const char* const kColumns[] = {"AVG", "HR", "RBI", "OBP", "SLG"};
    static const intptr_t kValues[] = {31, 7, 10, 32, 33};
    CCustomizeHeader_Dialog d(kColumns, kValues, 5, shown, nullptr);
    g_dialog = &d;
    g_body = body;
    // The body runs while the dialog is open, then Escape closes it so that the scripted run can
    // end.
    UiScriptStep steps[] = {{UI_STEP_CHECK, 0, 0, "body", 0, RunBody}, {UI_STEP_KEY, 0, 0, "Escape", 0, nullptr}};
    RunScripted(&d, steps, 2);
    EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
    g_dialog = nullptr;
  }
};

TEST_F(CustomizeHeader, SeveralFreeColumnsAddedArriveInReverseWithTheirValues) {
  Run([](CCustomizeHeader_Dialog* d) {
    // Free: RBI, OBP, SLG; shown: AVG, HR.
    d->freeList.SetSel(0, 1);
    d->freeList.SetSel(2, 1);
    // Rows 0 and 2 are RBI and SLG. SLG lands first, at shown row 2 with its value 33, and RBI
    // follows at row 3 with 10.
    d->OnAdd();
    EXPECT_EQ(Texts(d->freeList), (std::vector<std::string>{"OBP"}));
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"AVG", "HR", "SLG", "RBI"}));
    EXPECT_EQ(d->shownList.GetItemData(2), 33);
    EXPECT_EQ(d->shownList.GetItemData(3), 10);
    EXPECT_FALSE(Enabled(d, IDC_HEADER_ADD)) << "nothing selected in the free list";
    EXPECT_TRUE(Enabled(d, IDOK));
    d->OnAdd();  // no selection: nothing
    EXPECT_EQ(d->shownList.GetCount(), 4);
    // The dialog opened with two shown columns, so a count still at 4 proves that Reset does not
    // bring back the opening layout.
    d->OnCommand(IDC_HEADER_RESET, UI_BN_CLICKED, nullptr);
    EXPECT_EQ(d->shownList.GetCount(), 4);
  }, 2);
}

TEST_F(CustomizeHeader, RemovingTheLastShownColumnDisablesOk) {
  Run([](CCustomizeHeader_Dialog* d) {
    EXPECT_TRUE(Enabled(d, IDOK));
    d->shownList.SetSel(0, 1);
    d->OnRemove();
    EXPECT_EQ(d->shownList.GetCount(), 0);
    EXPECT_FALSE(Enabled(d, IDOK));
    EXPECT_FALSE(Enabled(d, IDC_HEADER_REMOVE));
    // A removed column goes to the end of the free list, not back to its old place.
    EXPECT_EQ(Texts(d->freeList).back(), "AVG");
  }, 1);
}

TEST_F(CustomizeHeader, OneSelectedShownColumnMovesButNotPastTheEnds) {
  Run([](CCustomizeHeader_Dialog* d) {
    // Shown: AVG, HR, RBI.
    d->shownList.SetSel(0, 1);
    d->shownList.SetCaretIndex(0);
    d->UpdateShownButtons();
    EXPECT_FALSE(Enabled(d, IDC_HEADER_UP));
    EXPECT_TRUE(Enabled(d, IDC_HEADER_DOWN));
    // The handler is called directly, past the disabled button, so it has to check the end of the
    // list itself.
    d->OnMoveUp();
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"AVG", "HR", "RBI"}));
    d->OnMoveDown();
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"HR", "AVG", "RBI"}));
    EXPECT_EQ(d->shownList.GetItemData(1), 31);
    // Nothing is selected again between the moves, so the selection must follow AVG from row 1 to
    // row 2.
    d->OnMoveDown();
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"HR", "RBI", "AVG"}));
    EXPECT_FALSE(Enabled(d, IDC_HEADER_DOWN));
    d->OnMoveDown();
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"HR", "RBI", "AVG"}));
    // Two selected: neither moves.
    d->shownList.SetSel(0, 1);
    // AVG is still selected at row 2, so adding row 0 makes two selected rows.
    d->UpdateShownButtons();
    EXPECT_FALSE(Enabled(d, IDC_HEADER_UP));
    EXPECT_FALSE(Enabled(d, IDC_HEADER_DOWN));
    d->OnMoveUp();
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"HR", "RBI", "AVG"}));
  }, 3);
}

TEST_F(CustomizeHeader, DoubleClicksAddAndRemove) {
  Run([](CCustomizeHeader_Dialog* d) {
    d->freeList.SetSel(0, 1);
    d->OnCommand(IDC_HEADER_FREE, UI_CBN_DBLCLK, &d->freeList);
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"AVG", "HR"}));
    // Index -1 clears the whole selection. Without this, a column left selected by the add would
    // be removed together with AVG.
    d->shownList.SetSel(-1, 0);
    d->shownList.SetSel(0, 1);
    d->OnCommand(IDC_HEADER_SHOWN, UI_CBN_DBLCLK, &d->shownList);
    EXPECT_EQ(Texts(d->shownList), (std::vector<std::string>{"HR"}));
  }, 1);
}

}  // namespace
