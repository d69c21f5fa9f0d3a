// The device and display-mode state both graphics back-ends share, and the
// exports that run on it alone (GFX_InitDevice, GFX_SetMode, GFX_Flip, ...,
// in backends/common/display_device.cpp). What differs between the
// back-ends, their buffers and how a frame is presented, each back-end
// gives through the functions declared at the end.
#pragma once
#include <cstdint>

#include "backends/common/display_modes.h"

struct DisplayState {
  int initialised;
  int modeSet;
  int inactive;
  int formatPicked;  // 1 once a mode set got past picking the texture format
  void* window;
  int32_t current;
  int32_t depthBits;  // the depth the last mode set asked for
  uint32_t modeFlags;  // the back-end's mode flags once a mode was set
  DisplayList displays;
};

// The state (never null; all zero before GFX_InitDevice).
const DisplayState* Display_State();
// The device list GFX_InitDevice built, whether or not it is initialised.
DisplayList* Display_Devices();

// What a back-end says of itself in GFX_QueryDeviceInfo.
struct BackendKind {
  const char* name;
  uint32_t flags;      // BACKEND_FLAG_SOFTWARE or _HARDWARE, and the depth
  uint32_t modeFlags;  // added once a mode was set
};

// Defined by each back-end.
extern const BackendKind g_backendKind;
// Makes the mode's back buffer (and its other buffers) of width x height:
// 1, or 0 with nothing of them left.
int Backend_MakeModeBuffers(int32_t width, int32_t height);
// Frees what Backend_MakeModeBuffers made.
void Backend_FreeModeBuffers();
// Clears a just-made back buffer to black, its depth to the far value.
void Backend_ClearNewBackBuffer();
// Resets the depth buffer to the far value after a presented frame.
void Backend_ClearDepth();
// Shows the back buffer in the window.
void Backend_Present();
