// Virtual joysticks: software joysticks that the SDL input driver sees like
// real ones, so that tests and scripted players can plug a pad in, move its
// stick, press its buttons and pull it out again.
#pragma once

// Attaches a joystick with two axes, a direction pad and the given buttons
// under a name:
// its slot (0 up), or -1 when SDL refuses. Attach before the devices are
// opened for them to be found.
int InputVirtual_Attach(const char* name, int buttons);
// The stick: x and y from -32768 (left, up) to 32767 (right, down).
void InputVirtual_SetStick(int slot, int x, int y);
void InputVirtual_SetButton(int slot, int button, int down);
// The direction pad: each direction 1 held, 0 not.
void InputVirtual_SetHat(int slot, int up, int right, int down, int left);
// Pulls the joystick out.
void InputVirtual_Detach(int slot);
