// The stadium view: the players fly the camera around the ballpark from the
// pause menu (and the replay's free camera uses the same controls). Held
// buttons turn, move, slide and zoom the camera at rates per second of game
// time; the camera stays between 1 and 200 feet up and is only moved to
// points the ballpark's wall test accepts.
#pragma once
#include <cstdint>

struct PauseViewCamera {
  float x, y, z;
  float yaw;    // degrees, heading from +z toward +x, 0..360
  float pitch;  // degrees from straight up
  float fov;    // degrees
};

// What drives one step: the held bits, the device's ButtonLayout, the
// frame time and the wall test (1 when the point is an acceptable place).
struct PauseViewInput {
  uint32_t held;
  int32_t layout;
  float dt;
  int (*wallOk)(float x, float y, float z);
};

enum { PAUSE_VIEW_Y_MIN = 1, PAUSE_VIEW_Y_MAX = 200 };

// Moves the camera record by one step of the controls.
void PauseView_Step(const PauseViewInput* in, PauseViewCamera* cam);
// The exit button of a layout (newly pressed ends the view).
uint32_t PauseView_ExitButton(int layout);
// One step of the stadium view on the camera rig: 1 while it goes on, 0
// when the player left it (the pause menu is then shown again).
int Pause_ViewControl();
// One step of the stadium view a front-end screen's VIEW opens: pad 0 flies
// the camera as in the pause menu's view, and its exit button (or the pause
// key on pad 2, Esc) leaves: 1 while it goes on, 0 when the player left
// (no menu follows; the caller gives the window back to the front end).
int PauseView_StadiumStep();
