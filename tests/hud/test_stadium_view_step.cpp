// The stadium view a front-end screen's VIEW opens: pad 0's held buttons
// fly the rig's camera as in the pause menu's view, and its exit button, or
// the pause key on pad 2, leaves it without opening any menu.
#include <gtest/gtest.h>

#include "core/game_clock.h"
#include "core/input.h"
#include "engine/api/camera_rig.h"
#include "engine/api/replay_unit.h"
#include "hud/pause_menu.h"
#include "hud/pause_view.h"

namespace {

class StadiumViewStep : public testing::Test {
 protected:
  void SetUp() override {
    Input_Reset();
    CameraRig_SetDefaults();
    g_Pause = PauseState{0, 0, 0, 0, -1, nullptr};
    savedStep_ = g_Clock.frameStep;
    g_Clock.frameStep = 0.5f;
    g_Pads[0].layout = LAYOUT_KEYBOARD;
  }
  void TearDown() override {
    Input_Reset();
    CameraRig_SetDefaults();
    g_Clock.frameStep = savedStep_;
  }
  float savedStep_ = 0.0f;
};

TEST_F(StadiumViewStep, HeldButtonsFlyTheCameraAndTheExitLeavesWithoutAMenu) {
  struct Case {
    int pad;
    uint32_t held, pressed;
    int goesOn;
    bool turned;
  };
  const Case cases[] = {
      {0, PAD_LEFT, 0, 1, true},           // turning
      {0, 0, 0, 1, false},                 // nothing held: the camera stays
      {0, 0, PAD_PAUSE, 0, false},         // the keyboard layout's exit on pad 0
      {2, 0, PAD_PAUSE, 0, false},         // Esc on pad 2
      {2, 0, PAD_BUTTON1, 1, false},       // another key on pad 2 does not leave
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pad " << c.pad << " held " << c.held << " pressed " << c.pressed);
    CameraRig_SetDefaults();
    for (int p = 0; p < 3; ++p) g_Pads[p].held = g_Pads[p].pressed = 0;
    g_Pads[c.pad].held = c.held;
    g_Pads[c.pad].pressed = c.pressed;
    const float yaw = CameraRig_GetYaw();
    EXPECT_EQ(PauseView_StadiumStep(), c.goesOn);
    EXPECT_EQ(CameraRig_GetYaw() != yaw, c.turned);
    EXPECT_EQ(g_Pause.open, nullptr);  // no pause menu follows the view
  }
}

}  // namespace
