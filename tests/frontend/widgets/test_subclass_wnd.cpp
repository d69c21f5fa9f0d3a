// The hook chains of windows: the newest hook hears a message first and
// passes it down to the older ones and the window's own procedure;
// unhooking from the middle, the newest or the last; a window's end
// unhooking every hook before its own procedure hears UI_WM_NCDESTROY; the
// message being handled as default handling inside a hook sees it; and
// the two misuses the chain now survives.
#include <gtest/gtest.h>

#include <string>

#include "frontend/widgets/subclass_wnd.h"
#include "tests/frontend/widgets/widgets_fixture.h"

namespace {
std::string g_trace;

class CTraceWnd : public CUiWnd {
 public:
  int64_t DefWindowProc(int message, int64_t wParam, int64_t lParam) override {
    if (message == UI_WM_USER + 1 || message == UI_WM_NCDESTROY) g_trace += message == UI_WM_NCDESTROY ? "own-end;" : "own;";
    if (message == UI_WM_USER + 2) return wParam * 10;
    return CUiWnd::DefWindowProc(message, wParam, lParam);
  }
};

class CTraceHook : public CSubclassWnd {
 public:
  explicit CTraceHook(const char* name, bool swallow = false) : name_(name), swallow_(swallow) {}
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override {
    if (message == UI_WM_USER + 1) {
      g_trace += name_ + ";";
      if (swallow_) return 5;
    }
    if (message == UI_WM_USER + 3) {
      // Default handling from inside the hook works on this message.
      const UiCurrentMessage* m = Ui_GetCurrentMessage();
      seen = m->message == message && m->wParam == wParam ? 1 : 0;
    }
    if (message == UI_WM_NCDESTROY) g_trace += name_ + "-end;";
    return CSubclassWnd::WindowProc(message, wParam, lParam);
  }
  int seen = -1;

 private:
  std::string name_;
  bool swallow_;
};

class UiHooks : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    g_trace.clear();
    wnd.CreateEx(nullptr, 1, Ui_MakeRect(0, 0, 10, 10), UI_WS_VISIBLE, "");
  }
  void TearDown() override {
    wnd.DestroyWindow();
    WidgetsTest::TearDown();
  }
  CTraceWnd wnd;
};

TEST_F(UiHooks, TheNewestHookHearsFirstThenTheOlderThenTheWindow) {
  CTraceHook older("older"), newer("newer");
  older.HookWindow(&wnd);
  newer.HookWindow(&wnd);
  EXPECT_EQ(wnd.GetWndProc(), &CSubclassWnd::SharedWndProc);
  EXPECT_EQ(newer.m_pNextHook, &older);
  EXPECT_EQ(newer.m_pfnSavedWndProc, older.m_pfnSavedWndProc);
  wnd.SendMessage(UI_WM_USER + 1);
  EXPECT_EQ(g_trace, "newer;older;own;");
  EXPECT_EQ(wnd.SendMessage(UI_WM_USER + 2, 4), 40);  // the window's answer comes back up
  newer.HookWindow(nullptr);
  older.HookWindow(nullptr);
}

TEST_F(UiHooks, AHookThatHandlesAMessageKeepsItFromTheOthers) {
  CTraceHook older("older"), newer("newer", true);
  older.HookWindow(&wnd);
  newer.HookWindow(&wnd);
  EXPECT_EQ(wnd.SendMessage(UI_WM_USER + 1), 5);
  EXPECT_EQ(g_trace, "newer;");
  newer.HookWindow(nullptr);
  older.HookWindow(nullptr);
}

TEST_F(UiHooks, UnhookingTheOlderKeepsTheNewerAndUnhookingTheLastPutsTheProcedureBack) {
  CTraceHook older("older"), newer("newer");
  const UiWndProc own = wnd.GetWndProc();
  older.HookWindow(&wnd);
  newer.HookWindow(&wnd);
  older.HookWindow(nullptr);
  EXPECT_EQ(older.m_pHookedWnd, nullptr);
  EXPECT_EQ(older.m_pfnSavedWndProc, nullptr);
  EXPECT_EQ(SubclassHookMap_Find(&wnd), &newer);
  EXPECT_EQ(newer.m_pNextHook, nullptr);
  EXPECT_EQ(wnd.GetWndProc(), &CSubclassWnd::SharedWndProc);
  wnd.SendMessage(UI_WM_USER + 1);
  EXPECT_EQ(g_trace, "newer;own;");
  newer.HookWindow(nullptr);
  EXPECT_EQ(wnd.GetWndProc(), own);
  EXPECT_EQ(SubclassHookMap_Find(&wnd), nullptr);
  EXPECT_EQ(SubclassHookMap_Count(), 0);
}

TEST_F(UiHooks, UnhookingTheNewestHandsTheMapToTheOlder) {
  CTraceHook older("older"), middle("middle"), newer("newer");
  older.HookWindow(&wnd);
  middle.HookWindow(&wnd);
  newer.HookWindow(&wnd);
  newer.HookWindow(nullptr);
  EXPECT_EQ(SubclassHookMap_Find(&wnd), &middle);
  middle.HookWindow(nullptr);
  EXPECT_EQ(SubclassHookMap_Find(&wnd), &older);
  wnd.SendMessage(UI_WM_USER + 1);
  EXPECT_EQ(g_trace, "older;own;");
  older.HookWindow(nullptr);
}

TEST_F(UiHooks, TheWindowsEndUnhooksEveryHookBeforeItsOwnProcedureHearsIt) {
  CTraceWnd other;
  other.CreateEx(nullptr, 2, Ui_MakeRect(0, 0, 5, 5), UI_WS_VISIBLE, "");
  CTraceHook older("older"), newer("newer");
  older.HookWindow(&other);
  newer.HookWindow(&other);
  other.DestroyWindow();
  EXPECT_EQ(g_trace, "own-end;");  // the hooks were unhooked first and heard nothing
  for (CTraceHook* h : {&older, &newer}) {
    EXPECT_EQ(h->m_pHookedWnd, nullptr);
    EXPECT_EQ(h->m_pfnSavedWndProc, nullptr);
    EXPECT_EQ(h->m_pNextHook, nullptr);
  }
  EXPECT_EQ(SubclassHookMap_Find(&other), nullptr);
  EXPECT_EQ(other.GetWndProc(), &UiWnd_StandardProc);
}

TEST_F(UiHooks, DefaultHandlingInsideAHookSeesThatMessageAndTheRecordComesBack) {
  CTraceHook hook("hook");
  hook.HookWindow(&wnd);
  const UiCurrentMessage before = *Ui_GetCurrentMessage();
  wnd.SendMessage(UI_WM_USER + 3, 9, 8);
  EXPECT_EQ(hook.seen, 1);
  const UiCurrentMessage after = *Ui_GetCurrentMessage();
  EXPECT_EQ(after.wnd, before.wnd);
  EXPECT_EQ(after.message, before.message);
  hook.HookWindow(nullptr);
}

TEST_F(UiHooks, HookingAHookedObjectAgainMovesItInsteadOfLoopingItsChain) {
  CTraceWnd other;
  other.CreateEx(nullptr, 2, Ui_MakeRect(0, 0, 5, 5), UI_WS_VISIBLE, "");
  CTraceHook hook("hook");
  hook.HookWindow(&wnd);
  hook.HookWindow(&wnd);  // twice on one window: still one link
  EXPECT_EQ(hook.m_pNextHook, nullptr);
  wnd.SendMessage(UI_WM_USER + 1);
  EXPECT_EQ(g_trace, "hook;own;");
  hook.HookWindow(&other);  // moved: the first window has its own procedure back
  EXPECT_EQ(wnd.GetWndProc(), &UiWnd_StandardProc);
  EXPECT_EQ(SubclassHookMap_Find(&other), &hook);
  hook.HookWindow(nullptr);
  CTraceHook never("never");
  never.HookWindow(nullptr);  // in no chain: nothing happens
  EXPECT_EQ(SubclassHookMap_Count(), 0);
  other.DestroyWindow();
}

TEST_F(UiHooks, AHookDestroyedWhileHookedLeavesNoDeadLinkInTheChain) {
  CTraceHook older("older");
  older.HookWindow(&wnd);
  {
    CTraceHook middle("middle");
    middle.HookWindow(&wnd);
    CTraceHook newer("newer");
    newer.HookWindow(&wnd);
  }  // newer and middle end here, still hooked
  EXPECT_EQ(SubclassHookMap_Find(&wnd), &older);
  EXPECT_EQ(older.m_pNextHook, nullptr);
  wnd.SendMessage(UI_WM_USER + 1);
  EXPECT_EQ(g_trace, "older;own;");
  older.HookWindow(nullptr);
}

}  // namespace
