// The modal loop driven by scripts: Return and Escape, clicks, Tab order,
// timers, posted messages (the screens' private ones and the platform's),
// the mouse notices, a close under a modal screen, the script running out,
// damaged templates, and modeless dialogs living and dying with their parent.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/widgets/ui_art.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "tests/frontend/widgets/widgets_fixture.h"

namespace {

// A dialog that records what reaches it.
class CRecordingDialog : public CUiDialog {
 public:
  explicit CRecordingDialog(const UiDialogTemplate* t = &kSmallTemplate, CUiWnd* parent = nullptr) : CUiDialog(t, parent) {}
  ~CRecordingDialog() override {
    if (destroyed != nullptr) *destroyed = true;
  }
  bool OnInitDialog() override {
    inits++;
    // Runs only for a period above 0, so a dialog whose timerPeriod is left alone has no timer.
    // The id 1 is what OnTimer later records.
    if (timerPeriod > 0) SetTimer(1, timerPeriod);
    return true;
  }
  void OnTimer(int id) override { timers.push_back(id); }
  void OnMouseNotice(int message) override { notices.push_back(message); }
  // Counts the press and does not pass it on to the base class. Notices are counted apart in
  // OnMouseNotice, which lets a test tell the two routes from each other.
  void OnLButtonDown(int, UiPoint) override { realPresses++; }
  const UiMessageMap* GetMessageMap() const override { return &kMap; }

  static int64_t OnApply(CUiWnd* self, int64_t, int64_t) {
    CRecordingDialog* d = static_cast<CRecordingDialog*>(self);
    d->applies++;
    // Runs a second modal loop inside this handler; the lines after it wait until the nested
    // screen has its answer.
    if (d->nested != nullptr) d->nestedResult = d->nested->DoModal();
    // 77 is an answer none of the other steps give, so a test that gets it knows this handler ran.
    if (d->endOnApply) d->EndDialog(77);
    return 0;
  }
  static int64_t OnPrivate(CUiWnd* self, int64_t w, int64_t l) {
    static_cast<CRecordingDialog*>(self)->privates.push_back({(int)w, (int)l});
    return 0;
  }
  static int64_t OnNetwork(CUiWnd* self, int64_t w, int64_t) {
    static_cast<CRecordingDialog*>(self)->network.push_back((int)w);
    return 0;
  }
  static const UiMessageEntry kEntries[];
  static const UiMessageMap kMap;

  int inits = 0, applies = 0, realPresses = 0, timerPeriod = 0;
  bool endOnApply = true;
  CUiDialog* nested = nullptr;
  int nestedResult = 0;
  bool* destroyed = nullptr;
  std::vector<int> timers, notices, network;
  std::vector<std::pair<int, int>> privates;
};

// A row gives the message, the control id, the notice code and the handler; the messages that are
// not commands have id 0 and code -1. The private message one higher, UI_WM_PRIVATE_FIRST + 4, has
// no row, which one of the tests relies on. The row of zeros ends the list.
const UiMessageEntry CRecordingDialog::kEntries[] = {
    {UI_WM_COMMAND, IDC_APPLY, UI_BN_CLICKED, &CRecordingDialog::OnApply},
    {UI_WM_PRIVATE_FIRST + 3, 0, -1, &CRecordingDialog::OnPrivate},
    {UI_WM_USER + 109, 0, -1, &CRecordingDialog::OnNetwork},
    {0, 0, 0, nullptr},
};
// Links this class's rows to the map of CUiWnd, the next one in the chain.
const UiMessageMap CRecordingDialog::kMap = {&CUiWnd::kMessageMap, CRecordingDialog::kEntries};

UiScriptStep Key(const char* name) { return {UI_STEP_KEY, 0, 0, name, 0, nullptr}; }
UiScriptStep ClickId(int id) { return {UI_STEP_CLICK_ID, id, 0, nullptr, 0, nullptr}; }
UiScriptStep Wait(int ms) { return {UI_STEP_WAIT, ms, 0, nullptr, 0, nullptr}; }

class UiModalLoop : public WidgetsTest {};

TEST_F(UiModalLoop, KeysAndClicksGiveTheirAnswers) {
  struct Case {
    const char* what;
    std::vector<UiScriptStep> steps;
    int answer;
  };
  // The keyboard cases rest on the order of the tab stops, which is check box, Apply, OK, Cancel,
  // with the focus starting on the check box. One Tab reaches Apply, two reach OK, and Shift+Tab
  // wraps back to Cancel. Return presses the focused button if there is one, and otherwise the
  // default button.
  const Case cases[] = {
      {"Return presses the default button", {Key("Return")}, IDOK},
      {"Escape cancels", {Key("Escape")}, IDCANCEL},
      {"a click on OK", {ClickId(IDOK)}, IDOK},
      {"a click on Cancel", {ClickId(IDCANCEL)}, IDCANCEL},
      {"a click on Apply runs its handler", {ClickId(IDC_APPLY)}, 77},
      {"Return on the focused Apply button clicks it", {Key("Tab"), Key("Return")}, 77},
      {"Shift+Tab from the first stop wraps to Cancel", {Key("Shift+Tab"), Key("Return")}, IDCANCEL},
      {"Space on the focused button clicks it", {Key("Tab"), Key("Tab"), Key("Space")}, IDOK},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so that inits must be exactly 1.
    CRecordingDialog d;
    EXPECT_EQ(RunScripted(&d, c.steps.data(), (int)c.steps.size()), c.answer) << c.what;
    EXPECT_EQ(d.inits, 1) << c.what;
    // Looks for steps that failed, since the right answer could also come about after a step that
    // went wrong.
    EXPECT_EQ(UiScript_Report()->failures, 0) << c.what << ": " << UiScript_Report()->firstFailure;
    EXPECT_FALSE(d.IsWindow()) << c.what;
    UiLoop_Reset();
  }
}

TEST_F(UiModalLoop, ReturnDoesNothingWhileTheDefaultButtonIsDisabled) {
  struct Disabler : CRecordingDialog {
    bool OnInitDialog() override {
      // The controls already exist when OnInitDialog runs, so the button can be disabled before
      // the first key is read.
      GetDlgItem(IDOK)->EnableWindow(false);
      return CRecordingDialog::OnInitDialog();
    }
  } d;
  // If Return still pressed the disabled button the answer would be IDOK; IDCANCEL shows that the
  // screen stayed open for the Escape.
  const UiScriptStep steps[] = {Key("Return"), Key("Escape")};
  EXPECT_EQ(RunScripted(&d, steps, 2), IDCANCEL);
}

TEST_F(UiModalLoop, TheCheckBoxTogglesByClickAndTheFocusFollowsTab) {
  CRecordingDialog d;
  struct Probe {
    CRecordingDialog* d;
  } probe = {&d};
  // The lambda captures nothing, so that it converts to the plain function pointer a step holds.
  // It reaches the dialog through the user pointer, the last argument of RunScripted.
  auto checked = [](void* user, const Picture*, char* why, int size) -> int {
    CUiDialog* dlg = static_cast<Probe*>(user)->d;
    const bool on = dlg->GetDlgItem(IDC_CHECK)->SendMessage(UI_BM_GETCHECK) == UI_BST_CHECKED;
    const bool focused = dlg->GetDlgItem(IDC_CHECK)->HasFocus();
    // Written before the verdict, so that a failed check can say which of the two was wrong.
    snprintf(why, (size_t)size, "checked %d focused %d", on, focused);
    return on && focused;
  };
  // The check has to stand before the Escape, while the dialog and its check box still exist. The
  // click alone must both tick the box and give it the focus.
  const UiScriptStep steps[] = {ClickId(IDC_CHECK), {UI_STEP_CHECK, 0, 0, "box checked", 0, checked}, Key("Escape")};
  EXPECT_EQ(RunScripted(&d, steps, 3, &probe), IDCANCEL);
  EXPECT_EQ(UiScript_Report()->failures, 0) << UiScript_Report()->firstFailure;
}

TEST_F(UiModalLoop, TimersFireOncePerPeriodOfTheWaitAndStopWithTheirWindow) {
  CRecordingDialog d;
  d.timerPeriod = 300;
  const UiScriptStep steps[] = {Wait(1000), Key("Escape")};
  EXPECT_EQ(RunScripted(&d, steps, 2), IDCANCEL);
  // With a period of 300 in a wait of 1000 the timer is due at 300, 600 and 900; the next would be
  // at 1200, after the Escape.
  EXPECT_EQ(d.timers, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Ui_TimerCount(), 0);  // gone with the window
}

// What a timer's handler may do to the run: kill its timer, destroy the
// screen's window, or raise the host's shutdown flag. Each fires once and
// the run then ends as it should.
int g_hostFlag = 0;
// The flag is at namespace scope because a lambda used as a function pointer cannot capture. The
// two other hooks stay null.
const UiHostOps kFlagHost = {[]() { return g_hostFlag; }, nullptr, nullptr};
enum { ON_TIMER_KILL, ON_TIMER_DESTROY, ON_TIMER_SHUT_DOWN };
class CTimerActor : public CRecordingDialog {
 public:
  // A period of 50 would fire about 20 times in the wait of 1000, so a single recorded tick shows
  // that the action stopped the timer.
  explicit CTimerActor(int action) : action_(action) { timerPeriod = 50; }
  void OnTimer(int id) override {
    // Records the tick first, because the action below may destroy the window.
    CRecordingDialog::OnTimer(id);
    if (action_ == ON_TIMER_KILL) KillTimer(id);
    else if (action_ == ON_TIMER_DESTROY) DestroyWindow();
    else g_hostFlag = 1;
  }

 private:
  int action_;
};

TEST_F(UiModalLoop, ATimersHandlerCanKillItDestroyTheScreenOrEndTheProgram) {
  const struct Case {
    const char* what;
    int action;
  } cases[] = {{"killed", ON_TIMER_KILL}, {"destroyed", ON_TIMER_DESTROY}, {"shut down", ON_TIMER_SHUT_DOWN}};
  for (const Case& c : cases) {
    // The shut-down case leaves the flag at 1, which would end any run after it, so it is cleared
    // before each case and once more after the loop.
    g_hostFlag = 0;
    UiLoop_InstallHost(&kFlagHost);
    CTimerActor d(c.action);
    const UiScriptStep steps[] = {Wait(1000), Key("Escape")};
    // All three give IDCANCEL by different ways: with the timer killed the script goes on to its
    // Escape, while a destroyed window or a raised flag ends the run during the wait.
    EXPECT_EQ(RunScripted(&d, steps, 2), IDCANCEL) << c.what;
    EXPECT_EQ(d.timers.size(), 1u) << c.what;
    // The loop must have unwound fully, even when its window vanished from under it.
    EXPECT_EQ(UiLoop_Depth(), 0) << c.what;
    EXPECT_EQ(UiScript_Report()->cancelledOpen, 0) << c.what;
    UiLoop_Reset();
  }
  g_hostFlag = 0;
}

TEST_F(UiModalLoop, PostedMessagesArriveAfterTheStepThatPostedThem) {
  CRecordingDialog d;
  // In a post step the numbers are the message, wParam and lParam, with the unused name between
  // the last two: this one carries 5 and 6. The second message has no entry in the map, so it must
  // leave privates at one element. Both come before the Escape, which would end the screen.
  const UiScriptStep steps[] = {{UI_STEP_POST, UI_WM_PRIVATE_FIRST + 3, 5, nullptr, 6, nullptr},
                                {UI_STEP_POST, UI_WM_PRIVATE_FIRST + 4, 0, nullptr, 0, nullptr},
                                Key("Escape")};
  EXPECT_EQ(RunScripted(&d, steps, 3), IDCANCEL);
  ASSERT_EQ(d.privates.size(), 1u);
  EXPECT_EQ(d.privates[0], std::make_pair(5, 6));
}

TEST_F(UiModalLoop, ThePlatformsPostedCodesReachAScreenThatMapsThemAndTheRestWaitForTheMainLoop) {
  CRecordingDialog d;
  // Posted before any screen is open, so both wait in the queue until the loop runs. A platform
  // code n reaches a screen as UI_WM_USER + n.
  Events_Post(109, 42, 0);  // the dialog maps user + 109
  Events_Post(104, 1, 2);   // no one maps user + 104
  const UiScriptStep steps[] = {Key("Escape")};
  EXPECT_EQ(RunScripted(&d, steps, 1), IDCANCEL);
  // The handler keeps only the first value, 42.
  EXPECT_EQ(d.network, std::vector<int>{42});
  // Empties the queue to see what the loop left there: 104 must still be in it, and 109 must not,
  // since it was delivered.
  std::vector<int> codes;
  EventRecord e;
  while (Events_Poll(&e))
    if (e.kind == EVENT_POSTED) codes.push_back(e.code);
  EXPECT_EQ(codes, std::vector<int>{104});
}

TEST_F(UiModalLoop, MouseNoticesAreToldFromRealPresses) {
  CRecordingDialog d;
  const UiRect r = Ui_TemplateRect(&kSmallTemplate);  // the face's top-right corner has no control
  // The two posted messages carry -1 for both values and arrive in OnMouseNotice. The click at a
  // real point arrives in OnLButtonDown instead, so there are two notices and one press.
  const UiScriptStep steps[] = {{UI_STEP_POST, UI_WM_LBUTTONDOWN, -1, nullptr, -1, nullptr},
                                {UI_STEP_POST, UI_WM_LBUTTONUP, -1, nullptr, -1, nullptr},
                                {UI_STEP_CLICK, r.right - 3, r.top + 3, nullptr, 0, nullptr},
                                Key("Escape")};
  EXPECT_EQ(RunScripted(&d, steps, 4), IDCANCEL);
  EXPECT_EQ(d.notices, (std::vector<int>{UI_WM_LBUTTONDOWN, UI_WM_LBUTTONUP}));
  EXPECT_EQ(d.realPresses, 1);
}

TEST_F(UiModalLoop, ACloseUnderNestedScreensEndsThemAllAndStaysQueued) {
  CRecordingDialog inner;
  CRecordingDialog outer;
  outer.nested = &inner;
  // With this left true the outer screen would end with 77 as soon as the nested one returned, and
  // the test could not see the close end it.
  outer.endOnApply = false;
  // The close is read by the inner loop, as the outer one is still inside its Apply handler.
  const UiScriptStep steps[] = {ClickId(IDC_APPLY), {UI_STEP_CLOSE, 0, 0, nullptr, 0, nullptr}};
  EXPECT_EQ(RunScripted(&outer, steps, 2), IDCANCEL);
  EXPECT_EQ(outer.nestedResult, IDCANCEL);
  EXPECT_EQ(UiScript_Report()->cancelledOpen, 0);
  EXPECT_TRUE(UiLoop_ShutdownRequested());
  // Reading the queue here proves that the loops noticed the close without taking it, so the main
  // loop can still see it.
  EventRecord e;
  bool closeQueued = false;
  while (Events_Poll(&e)) closeQueued |= e.kind == EVENT_CLOSE;
  EXPECT_TRUE(closeQueued);
  // A screen opened after the close answers at once.
  CRecordingDialog late;
  // The loop above has emptied the queue, so this answer does not depend on the close event still
  // lying there.
  EXPECT_EQ(late.DoModal(), IDCANCEL);
  // The screen is refused before OnInitDialog, unlike one that opens and is then cancelled.
  EXPECT_EQ(late.inits, 0);
}

TEST_F(UiModalLoop, AScriptThatRunsOutCancelsTheScreen) {
  CRecordingDialog d;
  const UiScriptStep steps[] = {Wait(10)};
  EXPECT_EQ(RunScripted(&d, steps, 1), IDCANCEL);
  // Sets this IDCANCEL apart from one given by Escape, which leaves the count at 0.
  EXPECT_EQ(UiScript_Report()->cancelledOpen, 1);
}

TEST_F(UiModalLoop, WithoutWindowOrScriptAScreenIsCancelledAfterItsInit) {
  CRecordingDialog d;
  testing::internal::CaptureStderr();
  // Called directly and not through RunScripted, so no script is installed and nothing could ever
  // answer. The dialog still runs its OnInitDialog once, then cancels itself and names its
  // template on stderr.
  EXPECT_EQ(d.DoModal(), IDCANCEL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("small test dialog 900"), std::string::npos);
  EXPECT_EQ(d.inits, 1);
}

TEST_F(UiModalLoop, AClickOnAControlOfTheScreenUnderneathDoesNothing) {
  CRecordingDialog under;
  ASSERT_TRUE(under.Create(&kSmallTemplate, nullptr));
  // Puts the lower dialog in the corner, clear of the upper one, whose template places it at
  // 250,200. The click on Apply then falls outside the upper dialog.
  under.MoveWindow(0, 0, under.GetRect().Width(), under.GetRect().Height());
  // Static, as is the template that points to it, so both outlive the dialog that uses them.
  static const UiDialogItem item[] = {{UI_KIND_BUTTON, IDOK, "OK", 10, 10, 50, 14, UI_WS_TABSTOP, 0}};
  static const UiDialogTemplate far = {901, "far dialog 901", 250, 200, 100, 60, "MS Sans Serif", 8, 0, "", item, 1};
  CRecordingDialog top(&far);
  // Taken after the move, since the click needs the button's final place on the screen.
  const UiRect apply = under.GetDlgItem(IDC_APPLY)->GetWindowRect();
  const UiScriptStep steps[] = {{UI_STEP_CLICK, apply.left + 3, apply.top + 3, nullptr, 0, nullptr}, Key("Escape")};
  EXPECT_EQ(RunScripted(&top, steps, 2), IDCANCEL);
  EXPECT_EQ(under.applies, 0);
  under.m_modeless = 0;  // a stack object: not deleted with its window
  under.DestroyWindow();
}

}  // namespace

namespace {
// A window that notes its presses: the message and its flags.
class CPressRecorder : public CUiWnd {
 public:
  void OnLButtonDown(int flags, UiPoint) override { presses.push_back({UI_WM_LBUTTONDOWN, flags}); }
  void OnLButtonDblClk(int flags, UiPoint) override { presses.push_back({UI_WM_LBUTTONDBLCLK, flags}); }
  std::vector<std::pair<int, int>> presses;
};

TEST_F(UiModalLoop, DoubleClicksAndHeldModifiersReachTheWindow) {
  CPressRecorder* pad = new CPressRecorder;
  struct Holder : CRecordingDialog {
    CPressRecorder* pad = nullptr;
    bool OnInitDialog() override {
      // The pad needs a parent that is already a window, so it is created here and not in the
      // test's body. It covers 40 by 40 from the dialog's corner, and the clicks at 10,10 fall
      // inside it.
      pad->CreateEx(this, 55, Ui_MakeRect(0, 0, 40, 40), UI_WS_VISIBLE, "");
      return true;
    }
  } h;
  h.pad = pad;
  const UiRect r = Ui_TemplateRect(&kSmallTemplate);
  const int x = r.left + 10, y = r.top + 10;
  // The waits of 1000 keep the later clicks at the same point from being joined into a double
  // click. The Ctrl key is held down around the second click only.
  const UiScriptStep steps[] = {{UI_STEP_DBLCLICK, x, y, nullptr, 0, nullptr},
                                Wait(1000),
                                {UI_STEP_KEY_DOWN, 0, 0, "Left Ctrl", 0, nullptr},
                                {UI_STEP_CLICK, x, y, nullptr, 0, nullptr},
                                {UI_STEP_KEY_UP, 0, 0, "Left Ctrl", 0, nullptr},
                                Wait(1000),
                                {UI_STEP_CLICK, x, y, nullptr, 0, nullptr},
                                Key("Escape")};
  EXPECT_EQ(RunScripted(&h, steps, 8), IDCANCEL);
  // A double click arrives as a plain press followed by a double-click message, not as two
  // presses. UI_MK_CONTROL appears just for the click made while the key was down.
  const std::vector<std::pair<int, int>> expected = {{UI_WM_LBUTTONDOWN, UI_MK_LBUTTON},
                                                     {UI_WM_LBUTTONDBLCLK, UI_MK_LBUTTON},
                                                     {UI_WM_LBUTTONDOWN, UI_MK_LBUTTON | UI_MK_CONTROL},
                                                     {UI_WM_LBUTTONDOWN, UI_MK_LBUTTON}};
  EXPECT_EQ(pad->presses, expected);
  // The pad is a plain window and is not deleted with its parent, so its record can be read after
  // the run and the test frees it.
  delete pad;
}
}  // namespace

namespace {
TEST_F(UiModalLoop, NestedWaitCursorsKeepTheBusyCursorUntilTheLastEnds) {
  EXPECT_EQ(Ui_WaitCursorDepth(), 0);
  {
    // Each object counts one level for as long as its scope lasts, so the depth goes 0, 1, 2 and
    // back, and the busy cursor ends only when the outer object does.
    CUiWaitCursor outer;
    {
      CUiWaitCursor inner;
      EXPECT_EQ(Ui_WaitCursorDepth(), 2);
    }
    EXPECT_EQ(Ui_WaitCursorDepth(), 1);
  }
  EXPECT_EQ(Ui_WaitCursorDepth(), 0);
}
}  // namespace
