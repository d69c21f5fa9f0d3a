// The shell as the front end's host: the window's comings and goings, as
// the main window hands them over, move the shell's words and the clock.
#include <gtest/gtest.h>

#include "app/frontend_host.h"
#include "app/shell.h"
#include "core/game_clock.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "platform/events.h"
#include "platform/presenter.h"

namespace {

class FrontendHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell_Reset();
    Frontend_Reset();
    App_InstallFrontendHost();
  }
  void TearDown() override {
    UiLoop_Reset();
    FrontendHost_Install(nullptr);
    Frontend_Reset();
    Shell_Reset();
    g_Clock = GameClock{};
  }
  static void Send(int kind) {
    EventRecord e{};
    e.kind = kind;
    Frame_WindowProc(&e);
  }
};

TEST_F(FrontendHostTest, DeactivationSuspendsAndStopsTheGameClockOnlyInAGame) {
  for (int state : {APP_STATE_FRONTEND, APP_STATE_GAME}) {
    Shell_Reset();
    g_Shell.appState = state;
    g_Clock = GameClock{};
    Send(EVENT_DEACTIVATE);
    EXPECT_EQ(g_Shell.appSuspended, 1);
    EXPECT_EQ(g_Shell.appResumePending, 1);
    EXPECT_EQ(g_Clock.clockStopped, state == APP_STATE_GAME ? 1 : 0);
    Send(EVENT_ACTIVATE);
    EXPECT_EQ(g_Shell.appSuspended, 0);
    EXPECT_EQ(g_Shell.appResumePending, 1);  // the next frame takes it
  }
  // Once exiting, neither activation nor deactivation changes anything.
  g_Shell.appExiting = 1;
  g_Shell.appSuspended = 1;
  Send(EVENT_ACTIVATE);
  EXPECT_EQ(g_Shell.appSuspended, 1);
  g_Shell.appSuspended = 0;
  g_Shell.appResumePending = 0;
  Send(EVENT_DEACTIVATE);
  EXPECT_EQ(g_Shell.appSuspended, 0);
  EXPECT_EQ(g_Shell.appResumePending, 0);
}

// The benchmark's game is asked for once, and only in the front end.
TEST_F(FrontendHostTest, TheRateLogGameIsTakenOnceInTheFrontEnd) {
  g_Shell.rateLogSwitch = 1;
  g_Shell.appState = APP_STATE_GAME;
  EXPECT_EQ(FrontendHost_TakeRateLogGame(), 0);
  g_Shell.appState = APP_STATE_FRONTEND;
  EXPECT_EQ(FrontendHost_TakeRateLogGame(), 1);
  EXPECT_EQ(g_Shell.rateLogSwitch, 0);
  EXPECT_EQ(FrontendHost_TakeRateLogGame(), 0);
}

// The toolkit's screens under the shell: a screen opened while the program
// is ending answers at once, one running ends when the shell starts ending,
// and a screen is painted over the main window's picture.
const UiDialogItem kHostItems[] = {{UI_KIND_BUTTON, IDOK, "OK", 10, 10, 40, 14, UI_WS_TABSTOP, 0}};
const UiDialogTemplate kHostScreen = {950, "host test screen 950", 0, 0, 100, 40, "MS Sans Serif", 8, UI_DS_CENTER, "",
                                      kHostItems, 1};

class CEndsTheProgram : public CUiDialog {
 public:
  CEndsTheProgram() : CUiDialog(&kHostScreen, nullptr) {}
  bool OnInitDialog() override {
    SetTimer(1, 300);
    return true;
  }
  void OnTimer(int) override {
    timers++;
    g_Shell.appExiting = 1;
  }
  int timers = 0;
};

TEST_F(FrontendHostTest, TheToolkitsScreensEndWithTheProgramAndLieOverTheMainWindow) {
  const UiScriptStep wait[] = {{UI_STEP_WAIT, 5000, 0, nullptr, 0, nullptr}, {UI_STEP_KEY, 0, 0, "Return", 0, nullptr}};
  UiScript_Install(wait, 2, nullptr);
  CEndsTheProgram running;
  EXPECT_EQ(running.DoModal(), IDCANCEL);
  EXPECT_EQ(running.timers, 1);
  CUiDialog late(&kHostScreen, nullptr);
  EXPECT_EQ(late.DoModal(), IDCANCEL);
  g_Shell.appExiting = 0;

  // The backdrop is the main window's picture; the screen's face over it.
  CUiDialog shown(&kHostScreen, nullptr);
  ASSERT_TRUE(shown.Create());
  shown.m_modeless = 0;
  UiLoop_Paint();
  const Picture* p = UiLoop_Picture();
  EXPECT_EQ(p->pixels[3 * PICTURE_WIDTH + 3], Frame_Picture()->pixels[3 * PICTURE_WIDTH + 3]);
  const UiRect r = shown.GetWindowRect();
  EXPECT_EQ(p->pixels[(r.top + 2) * PICTURE_WIDTH + r.right - 3] & 0xFFFFFF, UI_COLOUR_FACE);
  shown.DestroyWindow();
}

}  // namespace
