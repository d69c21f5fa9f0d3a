/*
 * Flies the camera about the ballpark from held buttons and tells the caller when the player
 * leaves. PauseView_Step does the arithmetic on a plain copy of the camera, with its input and
 * wall test handed in; Fly fills that copy from the camera rig, steps it and writes it back.
 * Pause_ViewControl and PauseView_StadiumStep add the exit test and return 1 while the view goes
 * on and 0 when it ends. Only the first reopens the pause menu.
 */
#include "hud/pause_view.h"

#include <cmath>

#include "core/mathlib.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "engine/api/camera_rig.h"
#include "engine/api/replay_unit.h"
#include "hud/pause_menu.h"

namespace {

// Buttons by ButtonLayout.
const uint32_t kExit[LAYOUT_COUNT] = {0x20, 0x20, 0x2000000, 0x2000000, 0x2000000, 0x80, 0x2000000, 0x2000000};
// Zero in these tables means the layout has no such button.
const uint32_t kFast[LAYOUT_COUNT] = {0, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
const uint32_t kForward[LAYOUT_COUNT] = {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40};
const uint32_t kBackward[LAYOUT_COUNT] = {0, 0, 0x80, 0x80, 0x20, 0x20, 0x20, 0x20};
const uint32_t kSlide[LAYOUT_COUNT] = {0, 0x80, 0x40, 0x40, 0x200, 0x200, 0x80, 0x200};
const uint32_t kWiden[LAYOUT_COUNT] = {0, 0, 0x100000, 0x100000, 0x100000, 0x100000, 0x100000, 0x100000};
const uint32_t kNarrow[LAYOUT_COUNT] = {0, 0, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000};

constexpr float kDegrees = MATH_PI / 180.0f;

// A table entry counts only when it names a button (layout 0 has no
// backward, slide or zoom buttons).
bool Held(uint32_t held, uint32_t bit) { return bit != 0 && (held & bit) == bit; }

int Clamp(int layout) { return layout >= 0 && layout < LAYOUT_COUNT ? layout : 0; }

// std::fmod keeps the sign, so -10 stays -10 and needs the added turn to become 350; 370 becomes
// 10.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

void Turn(const PauseViewInput* in, float step, PauseViewCamera* cam) {
  // Pitch stops at its limits while yaw wraps. It is measured from the +y axis: 0 looks along +y,
  // 90 is level and 180 looks along -y.
  if (in->held & PAD_UP) cam->pitch = std::fmin(cam->pitch + step, 180.0f);
  if (in->held & PAD_DOWN) cam->pitch = std::fmax(cam->pitch - step, 0.01f);
  if (in->held & PAD_LEFT) cam->yaw = Wrap360(cam->yaw + step);
  if (in->held & PAD_RIGHT) cam->yaw = Wrap360(cam->yaw - step);
}

// Moves sideways at right angles to the yaw and straight up or down, ignoring pitch. At yaw 0,
// left adds s to x and leaves z almost unchanged. It works on the trial position, so the height
// limits and the wall test still apply.
void Slide(const PauseViewInput* in, float s, float* x, float* y, float* z, float yaw) {
  if (in->held & PAD_LEFT) {
    *x += std::sin((yaw + 90.0f) * kDegrees) * s;
    *z += std::cos((yaw + 90.0f) * kDegrees) * s;
  }
  if (in->held & PAD_RIGHT) {
    *x += std::sin((yaw - 90.0f) * kDegrees) * s;
    *z += std::cos((yaw - 90.0f) * kDegrees) * s;
  }
  if (in->held & PAD_UP) *y += s;
  if (in->held & PAD_DOWN) *y -= s;
}

}  // namespace

uint32_t PauseView_ExitButton(int layout) { return kExit[Clamp(layout)]; }

// Turns, moves and zooms the camera by one step scaled with dt, four times as fast while the fast
// button is held. While the slide button is held, the directions slide the camera instead of
// turning it.
void PauseView_Step(const PauseViewInput* in, PauseViewCamera* cam) {
  const int layout = Clamp(in->layout);
  const float fast = Held(in->held, kFast[layout]) ? 4.0f : 1.0f;
  const bool slide = Held(in->held, kSlide[layout]);
  if (!slide) Turn(in, in->dt * 30.0f * fast, cam);
  const float s = in->dt * 20.0f * fast;
  float x = cam->x, y = cam->y, z = cam->z;
  float move = 0.0f;
  if (Held(in->held, kBackward[layout])) move = -s;
  // Tested last, so forward wins when both buttons are held.
  if (Held(in->held, kForward[layout])) move = s;
  if (move != 0.0f) {
    // Splits the move along the line of sight. At pitch 90 and yaw 0, sin(p) and cos(a) are 1, so
    // the whole move goes to z.
    const float p = cam->pitch * kDegrees, a = cam->yaw * kDegrees;
    y += std::cos(p) * move;
    x += std::sin(a) * std::sin(p) * move;
    z += std::cos(a) * std::sin(p) * move;
  }
  if (slide) Slide(in, s, &x, &y, &z, cam->yaw);
  y = std::fmin(std::fmax(y, static_cast<float>(PAUSE_VIEW_Y_MIN)), static_cast<float>(PAUSE_VIEW_Y_MAX));
  // A trial position is taken whole or refused whole, so the camera does not slide along a wall.
  // Turning and zooming still count in a refused step.
  if (in->wallOk == nullptr || in->wallOk(x, y, z) == 1) {
    cam->x = x;
    cam->y = y;
    cam->z = z;
  }
  const float zoom = in->dt * 8.0f * fast;
  if (Held(in->held, kWiden[layout])) cam->fov = std::fmin(cam->fov + zoom, 90.0f);
  if (Held(in->held, kNarrow[layout])) cam->fov = std::fmax(cam->fov - zoom, 5.0f);
}

namespace {
// Moves the rig's camera by one step of the held buttons.
void Fly(uint32_t held, int layout) {
  PauseViewCamera cam = {CameraRig_GetX(), CameraRig_GetY(), CameraRig_GetZ(),
                         CameraRig_GetYaw(), CameraRig_GetPitch(), CameraRig_GetFov()};
  PauseViewInput in = {held, layout, g_Clock.frameStep, Ballpark_WallIntersect};
  PauseView_Step(&in, &cam);
  Camera_SetPitch(cam.pitch);
  Camera_SetYaw(cam.yaw);
  Camera_SetX(cam.x);
  Camera_SetY(cam.y);
  Camera_SetZ(cam.z);
  Camera_SetFov(cam.fov);
}

// The exit of the view: the layout's exit button on pad 0, or the pause key
// on pad 2.
bool ExitPressed(int layout) {
  // ViewStadium gives the keyboard to pad 2 for this test.
  return (g_Pads[0].pressed & PauseView_ExitButton(layout)) != 0 || (g_Pads[2].pressed & PAD_PAUSE) != 0;
}
}  // namespace

int Pause_ViewControl() {
  // The free camera is flown with pad 1 and device 1's layout, and has no exit here.
  if (g_Replay.freeCamera) {
    Fly(g_Pads[1].held, g_InputDevices[1].layout);
    return 1;
  }
  const int device = g_Pause.selectingDevice;
  const int layout = device >= 0 && device < INPUT_MAX_DEVICES ? g_InputDevices[device].layout : g_Pads[0].layout;
  // The exit is read before the camera moves, and the camera still moves in that last step.
  const bool left = ExitPressed(layout);
  Fly(g_Pads[0].held, layout);
  if (!left) return 1;
  Input_Update();
  Input_Update();
  // The cursor is kept, and PauseMenu_Tick clears viewActive when it sees the 0.
  PauseMenu_Open(PauseMenu_Main(), 0);
  PauseMenu_PlaySound(SOUND_MENU_REFUSE);
  return 0;
}

// Uses pad 0's own layout, not the selecting device's, and leaves it to the caller to act on the
// 0.
int PauseView_StadiumStep() {
  const int layout = g_Pads[0].layout;
  const bool left = ExitPressed(layout);
  Fly(g_Pads[0].held, layout);
  return left ? 0 : 1;
}
