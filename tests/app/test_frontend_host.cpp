// The shell as the front end's host: the window's comings and goings, as
// the main window hands them over, move the shell's words and the clock.
#include <gtest/gtest.h>

#include "app/frontend_host.h"
#include "app/shell.h"
#include "core/game_clock.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "platform/events.h"

namespace {

class FrontendHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell_Reset();
    Frontend_Reset();
    App_InstallFrontendHost();
  }
  void TearDown() override {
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

}  // namespace
