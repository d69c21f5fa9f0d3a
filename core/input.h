// Virtual pads and input devices. The game never reads a device: it reads one
// of four VirtualPad records, each merging the input devices bound to it into
// one set of PadButton masks per update (newly pressed, changed, held) plus
// the strongest stick position. A pad can count chosen bits as pressed on
// every update while held (continuous mask), repeat chosen bits after a delay
// while they stay held (repeat mask) and name bits that a network game keeps
// to this machine (local mask).
//
// The devices are those of platform/input_devices.h: each update reads the
// records that are bound to a pad. A headless run has no device in use; its
// pads, and those of the tests, are fed by a scripted source besides:
//   Input_ScriptPress(pad, mask)  queues one press: the next Input_Update
//       holds the bits for that one update (pressed and changed show them),
//       the update after releases them (changed shows them again). Queued
//       presses follow each other with one release update in between.
//   Input_ScriptHold(pad, mask)   keeps the bits held on every update until
//       changed (0 releases), for sticks and buttons that stay down.
//   Input_ScriptReset()           drops every queued press and held bit.
#pragma once
#include <cstdint>

#include "platform/input_devices.h"

enum {
  INPUT_PADS = 4,
  INPUT_SCRIPT_QUEUE = 32,  // queued presses per pad; more are dropped
};

// Repeat states of a pad.
enum { PAD_REPEAT_IDLE = 0, PAD_REPEAT_WAITING = 1, PAD_REPEAT_REPEATING = 2 };

// One virtual pad: 18 words (72 bytes), every word 32 bits.
struct VirtualPad {
  uint32_t pressed;         // newly pressed, plus held continuous bits, plus repeats
  uint32_t changed;         // held state changed this update, plus repeats
  uint32_t held;            // low four bits: the directions
  uint32_t continuousMask;
  uint32_t localMask;       // bits a network game does not send to the peer
  uint32_t repeatMask;
  int32_t repeatState;      // PAD_REPEAT_*
  float repeatTimer;        // seconds left
  float axisX;              // -1 .. 1, from the strongest device
  float axisY;
  int32_t deviceFlags[INPUT_MAX_DEVICES];  // 1 when that device feeds the pad
  int32_t deviceCount;
  int32_t side;             // 0 home, 1 visitors, -1 no side
  int32_t layout;           // ButtonLayout of its device
};

static_assert(sizeof(VirtualPad) == 72, "a virtual pad is 18 words");

extern VirtualPad g_Pads[INPUT_PADS];

// The keyboard's device record, -1 when there is none.
extern int32_t g_KeyboardDevice;

// Every pad cleared (side -1, no masks), every device record out of use
// (close opened devices with Input_Shutdown first),
// repeat delay 1.0 s and interval 0.5 s, the script emptied.
void Input_Reset();

// Once per game step: builds the four pads from their devices and the script.
void Input_Update();

// Which pad serves which side of the game record (a human side's team names
// its pad; derby: pad 0 serves side 0).
void Input_BindSides();
// Binds each human side's device to its pad for play (directions continuous,
// no repeat); with no human side pad 0 gets every device. Updates twice so
// that play starts with clean pressed and changed masks.
void Input_AttachDevices();
// The sides' control as a set-up screen leaves it before anyone chooses:
// asks for the preferred devices, then the derby has one human batter
// (side 0 on pad 0, side 1 the computer's) and the computer-play word 0;
// a baseball game has both sides computer and the word 1.
void Input_DefaultSideControl();
// Gives the pad every device in use (so that any device can skip).
void Input_AttachAllDevices(int pad);

// Clears pressed, held, axes and devices of the pad (masks, side and layout stay).
void Input_ClearPad(int pad);
// Binds a device to a pad; ignored for -1 or a device not in use.
void Input_AssignDevice(int pad, int device);
// Removes a device from a pad and recomputes which devices are taken.
void Input_UnassignDevice(int pad, int device);
void Input_SetContinuousMask(int pad, uint32_t mask);
void Input_SetRepeatMask(int pad, uint32_t mask);  // 15 = the four directions
void Input_SetLocalMask(int pad, uint32_t mask);
// The two repeat times in seconds.
void Input_SetRepeat(float delay, float interval);

// The scripted source (see the top of this header). Bad pad numbers are ignored.
void Input_ScriptPress(int pad, uint32_t mask);
void Input_ScriptHold(int pad, uint32_t mask);
void Input_ScriptReset();

// The stick zone 0-8 of a 3 x 3 grid from the held directions: column 0 left,
// 2 right, else 1; row 0 up, 2 down, else 1; zone = column + 3 * row
// (4 = no direction, also for a null pad).
int AtBat_PadZone(const VirtualPad* pad);
