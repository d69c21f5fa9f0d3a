// Dialogs from templates: a damaged template opens nothing and says so once,
// a damaged control is left out; modeless dialogs live inside their parent
// and delete themselves with its window; the message box answered by
// script; and the immediate repaint a self-animating handler asks for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_message_box.h"
#include "platform/msgbox.h"
#include "tests/frontend/widgets/widgets_fixture.h"

namespace {

class UiDialogs : public WidgetsTest {};

// Puts the key's name in the step's fourth slot and leaves its numbers at 0. The callers pass
// string literals, which outlive the run.
UiScriptStep Key(const char* name) { return {UI_STEP_KEY, 0, 0, name, 0, nullptr}; }

TEST_F(UiDialogs, ADamagedTemplateOpensNothingAndIsReportedOnceByName) {
  // One sound button that the broken templates share, so what is wrong with each lies in its own
  // row.
  const UiDialogItem items[] = {{UI_KIND_BUTTON, IDOK, "OK", 0, 0, 10, 10, 0, 0}};
  // Each row spoils one thing: a width of 0, a null list said to hold 3 items, a count of 100000
  // or -1 for a one-item array, and a position or width close to the top of an int. Scaled by the
  // 1.5 pixels per unit of this font, 2147483000 would come to about 3.2 billion, which no int can
  // hold; a count taken at its word would read far past items.
  const UiDialogTemplate broken[] = {
      {1, "no size 1", 0, 0, 0, 50, "MS Sans Serif", 8, 0, "", items, 1},
      {2, "lost items 2", 0, 0, 100, 50, "MS Sans Serif", 8, 0, "", nullptr, 3},
      {3, "huge count 3", 0, 0, 100, 50, "MS Sans Serif", 8, 0, "", items, 100000},
      {4, "negative count 4", 0, 0, 100, 50, "MS Sans Serif", 8, 0, "", items, -1},
      {6, "far away 6", 2147483000, 0, 100, 50, "MS Sans Serif", 8, 0, "", items, 1},
      {7, "too big 7", 0, 0, 2147483000, 50, "MS Sans Serif", 8, 0, "", items, 1},
  };
  for (const UiDialogTemplate& t : broken) {
    CUiDialog d(&t, nullptr);
    testing::internal::CaptureStderr();
    // -1 stands apart from the button ids, so a caller can tell a screen that never opened from
    // one that was answered.
    EXPECT_EQ(d.DoModal(), -1) << t.name;
    // The second try on the same object must fail as the first did but add no second line to the
    // report.
    EXPECT_EQ(d.DoModal(), -1) << t.name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(t.name), std::string::npos) << said;
    // The first and the last place of the name are the same only if it occurs once. The number at
    // the end of each name keeps the rows apart.
    EXPECT_EQ(said.find(t.name), said.rfind(t.name)) << "said twice: " << said;
    EXPECT_FALSE(d.IsWindow());
  }
  // With no template there is no name to look for, so the captured text is dropped and just the
  // two results count: -1 from DoModal, false from Create.
  CUiDialog none(nullptr, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(none.DoModal(), -1);
  EXPECT_FALSE(none.Create(nullptr, nullptr));
  testing::internal::GetCapturedStderr();
}

TEST_F(UiDialogs, ADamagedControlIsLeftOutAndTheScreenOpensWithoutIt) {
  // Eight items of which five must go: the second IDOK, the one without height, the unknown kind,
  // the one at 500,500 in a dialog of 120 by 80, and the one too wide to scale. The ids 20 to 23
  // and IDOK then show up in the report.
  const UiDialogItem items[] = {
      {UI_KIND_BUTTON, IDOK, "OK", 5, 5, 40, 14, UI_WS_TABSTOP, 0},
      {UI_KIND_BUTTON, IDOK, "Twin", 50, 5, 40, 14, 0, 0},  // the same id again
      {UI_KIND_STATIC, 20, "flat", 5, 25, 40, 0, 0, 0},     // no height
      {999, 21, "what", 5, 40, 40, 10, 0, 0},               // unknown kind
      {UI_KIND_STATIC, 22, "away", 500, 500, 40, 10, 0, 0}, // outside the dialog
      {UI_KIND_STATIC, 23, "huge", 5, 5, 2147483000, 10, 0, 0},  // its size out of range
      {UI_KIND_STATIC, UI_ID_STATIC, "one", 5, 55, 40, 10, 0, 0},
      {UI_KIND_STATIC, UI_ID_STATIC, "two", 50, 55, 40, 10, 0, 0},  // unnamed labels may share
  };
  const UiDialogTemplate t = {5, "patchy 5", 0, 0, 120, 80, "MS Sans Serif", 8, 0, "", items, 8};
  CUiDialog d(&t, nullptr);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(d.Create());
  // Create marks the dialog as modeless, and a modeless dialog deletes itself with its window.
  // This one is on the stack, so the mark is cleared before DestroyWindow.
  d.m_modeless = 0;
  const std::string said = testing::internal::GetCapturedStderr();
  // What remains is the first OK button and the two labels that share UI_ID_STATIC.
  EXPECT_EQ(d.Children().size(), 3u);
  // Of two controls with one id the earlier keeps it, so the lookup finds "OK" and not "Twin".
  EXPECT_STREQ(d.GetDlgItem(IDOK)->GetWindowText(), "OK");
  for (const char* id : {"control 1", "control 20", "control 21", "control 22", "control 23"})
    EXPECT_NE(said.find(std::string("patchy 5, ") + id), std::string::npos) << id << " in " << said;
  // One report for each control left out, and none for the pair of labels.
  EXPECT_EQ(Ui_ReportCount(), 5);
  d.DestroyWindow();
}

TEST_F(UiDialogs, AModelessDialogLivesInsideItsParentAndDeletesItselfWithIt) {
  CUiDialog owner(&kSmallTemplate, nullptr);
  ASSERT_TRUE(owner.Create());
  owner.m_modeless = 0;
  // Static because the member functions of a local class cannot use the automatic variables around
  // it. It keeps its value between runs of the test, so it is set again below.
  static bool deleted = false;
  deleted = false;
  struct CChild : CUiDialog {
    CChild() : CUiDialog(&kSmallTemplate, nullptr) {}
    ~CChild() override { deleted = true; }
  };
  // On the heap, since the dialog deletes itself; the test must not delete it or use it once its
  // window is gone.
  CChild* child = new CChild;
  ASSERT_TRUE(child->Create(&kSmallTemplate, &owner));
  EXPECT_EQ(child->m_modeless, 1);
  EXPECT_EQ(child->GetParent(), &owner);
  EXPECT_EQ(child->GetTopLevel(), &owner);
  EXPECT_FALSE(child->Create(&kSmallTemplate, &owner));  // already a window
  // Destroying the parent's window takes the child's with it and runs the child's destructor, so
  // child dangles from here on.
  owner.DestroyWindow();
  EXPECT_TRUE(deleted);
  // Ending a modeless dialog destroys its window and deletes it.
  deleted = false;
  CChild* alone = new CChild;
  ASSERT_TRUE(alone->Create());
  // EndDialog deletes the object before it returns, so only the static flag can be looked at
  // afterwards.
  alone->EndDialog(IDOK);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(Ui_TopLevelWindows().size(), 0u);
}

TEST_F(UiDialogs, AModalDialogOnTheStackIsNotDeletedAndCanRunAgain) {
  CUiDialog d(&kSmallTemplate, nullptr);
  const UiScriptStep steps[] = {Key("Return")};
  // Two runs on one object show that the first leaves nothing behind, neither a window nor an
  // answer, that would stop or end the second.
  EXPECT_EQ(RunScripted(&d, steps, 1), IDOK);
  EXPECT_EQ(RunScripted(&d, steps, 1), IDOK);
  // DoModal, unlike Create, leaves the mark at 0; otherwise closing the window would delete a
  // stack object.
  EXPECT_EQ(d.m_modeless, 0);
}

TEST_F(UiDialogs, TheFocusComesBackWhereItWasAfterANestedScreen) {
  CUiDialog under(&kSmallTemplate, nullptr);
  ASSERT_TRUE(under.Create());
  under.m_modeless = 0;
  CUiWnd* apply = under.GetDlgItem(IDC_APPLY);
  // Apply is not the first tab stop, so finding the focus there at the end cannot come from a
  // dialog simply focusing its first control.
  apply->SetFocus();
  CUiDialog over(&kSmallTemplate, nullptr);
  const UiScriptStep steps[] = {Key("Escape")};
  EXPECT_EQ(RunScripted(&over, steps, 1), IDCANCEL);
  EXPECT_EQ(Ui_GetFocus(), apply);
  under.DestroyWindow();
}

TEST_F(UiDialogs, TheMessageBoxIsAnsweredByTheScript) {
  struct Case {
    const char* what;
    int flags;
    std::vector<UiScriptStep> steps;
    int answer;
  } cases[] = {
      {"Return on OK", UI_MB_OK | UI_MB_ICONINFORMATION, {Key("Return")}, IDOK},
      {"Escape on OK alone", UI_MB_OK, {Key("Escape")}, IDOK},
      {"Return on Yes", UI_MB_YESNO, {Key("Return")}, IDYES},
      {"Escape does nothing on Yes/No, Tab and Return say No", UI_MB_YESNO, {Key("Escape"), Key("Tab"), Key("Return")}, IDNO},
      {"a click on No", UI_MB_YESNO, {{UI_STEP_CLICK_ID, IDNO, 0, nullptr, 0, nullptr}}, IDNO},
      {"Escape on OK/Cancel", UI_MB_OKCANCEL, {Key("Escape")}, IDCANCEL},
      {"a Yes/No box the script leaves open", UI_MB_YESNO, {}, IDNO},
  };
  for (const Case& c : cases) {
    // An empty vector may have a null data pointer, so the last case installs a single short wait
    // instead. The script then runs out with the box still open, and the Yes/No box answers IDNO.
    UiScriptStep none = {UI_STEP_WAIT, 1, 0, nullptr, 0, nullptr};
    UiScript_Install(c.steps.empty() ? &none : c.steps.data(), c.steps.empty() ? 1 : (int)c.steps.size(), nullptr);
    EXPECT_EQ(Ui_MessageBox(nullptr, "Roster files don't match those of opponent", "Varnel 2000", c.flags), c.answer) << c.what;
    UiLoop_Reset();
  }
}

// With no script installed at all a Yes/No box answers IDYES, while one whose script runs out
// answers IDNO. The text goes to stderr, where the test finds it.
TEST_F(UiDialogs, HeadlessWithoutAScriptTheMessageBoxIsThePlatformsDefault) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Ui_MessageBox(nullptr, "You can only move a player to an EMPTY spot.", "Varnel 2000", UI_MB_OK), IDOK);
  EXPECT_EQ(Ui_MessageBox(nullptr, "Quit?", "Varnel 2000", UI_MB_YESNO), IDYES);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("EMPTY spot"), std::string::npos);
}

// A handler that animates inside itself: three frames presented at once
// while a key waits.
class CAnimator : public CUiDialog {
 public:
  CAnimator() : CUiDialog(&kSmallTemplate, nullptr) {}
  const UiMessageMap* GetMessageMap() const override { return &kMap; }
  // A map entry holds a plain function pointer, so the handler is static and gets its window as
  // self. The cast holds because only this class's map names the handler.
  static int64_t OnApply(CUiWnd* self, int64_t, int64_t) {
    CAnimator* a = static_cast<CAnimator*>(self);
    EventRecord key = {};
    key.kind = EVENT_KEY_DOWN;
    std::snprintf(key.keyName, sizeof key.keyName, "Escape");
    Events_Inject(&key);  // typed while the handler animates
    // The present count runs on over the whole run, so the frames of this handler are the
    // difference from its value here.
    const int before = UiLoop_PresentCount();
    for (int frame = 0; frame < 3; frame++) {
      // The label goes tock, tick, tock, so its text differs from one frame to the next.
      a->GetDlgItem(IDC_LABEL)->SetWindowText(frame % 2 ? "tick" : "tock");
      UiLoop_UpdateNow();
    }
    a->presented = UiLoop_PresentCount() - before;
    // Were the waiting Escape read during one of the repaints, the dialog would already be ending
    // here.
    a->stillOpen = !a->IsEnding();
    return 0;
  }
  static const UiMessageEntry kEntries[];
  static const UiMessageMap kMap;
  int presented = 0;
  bool stillOpen = false;
};
// The row of zeros with a null handler closes the list; a new entry goes before it.
const UiMessageEntry CAnimator::kEntries[] = {{UI_WM_COMMAND, IDC_APPLY, UI_BN_CLICKED, &CAnimator::OnApply}, {0, 0, 0, nullptr}};
const UiMessageMap CAnimator::kMap = {&CUiWnd::kMessageMap, CAnimator::kEntries};

TEST_F(UiDialogs, AnImmediateRepaintTakesNoInput) {
  CAnimator d;
  // The script has no Escape of its own, so the one the handler injected is what closes the
  // dialog.
  const UiScriptStep steps[] = {{UI_STEP_CLICK_ID, IDC_APPLY, 0, nullptr, 0, nullptr}};
  EXPECT_EQ(RunScripted(&d, steps, 1), IDCANCEL);  // the Escape is read after the handler
  EXPECT_EQ(d.presented, 3);
  EXPECT_TRUE(d.stillOpen);
  // A script that runs out also gives IDCANCEL. A count of 0 here proves that the answer came from
  // the key.
  EXPECT_EQ(UiScript_Report()->cancelledOpen, 0);
}

}  // namespace
