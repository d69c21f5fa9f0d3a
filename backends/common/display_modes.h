// Display devices and their modes, as both graphics back-ends list them.
// The devices are the displays the platform knows (at most 8; one memory
// display when there is no video, so a back-end can still render into its
// buffer). Every device offers the fixed set of sizes the game can use, at
// 16 bits, which the mode filter below then keeps in its order.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

struct DisplayModeRecord {
  int32_t width, height, bitsPerPixel, refresh;
};

struct DisplayDevice {
  char description[BACKEND_DEVICE_TEXT_CHARS];
  DisplayModeRecord modes[BACKEND_MAX_MODES];
  int32_t modeCount;
  int32_t picked;  // -1 none, BACKEND_WINDOWED_MODE after a windowed mode set
};

struct DisplayList {
  DisplayDevice devices[BACKEND_MAX_DEVICES];
  int32_t deviceCount;
};

// Fills the list: the platform's displays (or one memory display), each with
// the fixed modes, filtered. 0, or 1 when a device ends with no mode at all
// before filtering (which does not happen with the fixed set).
int DisplayList_Build(DisplayList* list);

// Keeps, in the table's order, the first 512x384, 640x480, 800x600 and
// 1024x768 mode at 16 bits and every 1280x1024 and 1600x1200 mode at 16
// bits, removing the rest; the table is sorted by width, height, depth and
// refresh beforehand. The new count is written back; the picked mode is the
// position of the kept 640x480 mode, -1 when there is none.
void DisplayModes_Filter(DisplayModeRecord* modes, int32_t* count, int32_t* picked);

// Sorts a mode table in ascending order of width, height, depth, refresh.
void DisplayModes_Sort(DisplayModeRecord* modes, int32_t count);

// Defined by each back-end for the display exports
// (backends/common/display_exports.cpp): its device list, null while the
// device is not initialised, and the device in use.
DisplayList* Backend_DisplayList();
int32_t Backend_CurrentDevice();
