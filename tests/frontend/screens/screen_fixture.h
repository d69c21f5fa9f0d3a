// What the game screens' tests share: the run folder of the data kit as
// the current folder, the manual clock, a fresh game record, a host that
// counts preference saves and game starts, message boxes noted and
// answered OK, and the script steps the tests drive the screens with.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "league/season.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"

inline UiScriptStep ScreenCheck(UiScriptCheck c) { return {UI_STEP_CHECK, 0, 0, "look", 0, c}; }
inline UiScriptStep ScreenClick(int id) { return {UI_STEP_CLICK_ID, id, 0, nullptr, 0, nullptr}; }
inline UiScriptStep ScreenKey(const char* k) { return {UI_STEP_KEY, 0, 0, k, 0, nullptr}; }

class ScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir((std::string(VRNL_TEST_TOOLS_DIR) + "/../run").c_str()), 0);
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    Frontend_Reset();
    FrontendScreen_ResetLog();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    *g_Game = GameState{};
    saves = starts = 0;
    boxes.clear();
    FrontendHost_Install(&kHost);
    MsgBox_SetPresenter(Answer, nullptr);
  }
  void TearDown() override {
    UiScript_Clear();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
    MsgBox_SetPresenter(nullptr, nullptr);
    FrontendHost_Install(nullptr);
    Frontend_Reset();
    FrontendScreen_ResetLog();
    Season_Free(&g_SeasonMode);
    g_SeasonMode = Season{};
    Game_FreeRecord();
  }
  // Installs the steps and runs a screen of type T modally: its answer.
  template <class T>
  int RunScreen(const std::vector<UiScriptStep>& steps, void* user = nullptr) {
    UiScript_Install(steps.data(), (int)steps.size(), user);
    T screen;
    return screen.DoModal();
  }

  static inline int saves = 0, starts = 0;
  static inline std::vector<std::string> boxes;

 protected:
  // The host every screen test starts with, for a test that adds to it.
  static FrontendHost MakeHost() {
    FrontendHost h{};
    h.SavePrefs = CountSave;
    h.StartGame = CountStart;
    return h;
  }
  static inline const FrontendHost kHost = MakeHost();

 private:
  static void CountSave() { ++saves; }
  static void CountStart() { ++starts; }
  static int Answer(const char* text, const char*, int, void*) {
    boxes.push_back(text);
    return MSGBOX_ANSWER_OK;
  }
};
