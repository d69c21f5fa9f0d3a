// The graphics back-ends found at start-up and the display devices and
// modes of the bound one, as the preferences' video page lists them. The
// back-ends are the usable ones in their list order (the software one
// first); devices and modes are asked of the bound back-end, so with
// nothing bound there are none.
//
// The other rooms (the front end, the shell) call these directly and link
// the engine; the game does not.
#pragma once
#include <cstdint>

enum { GFX_DEVICE_NAME_CHARS = 128 };

// The usable back-ends: how many, the description of entry i ("" outside)
// and its flags (BACKEND_FLAG_*; 0 outside).
int GfxDevices_BackEndCount();
const char* GfxDevices_BackEndName(int i);
uint32_t GfxDevices_BackEndFlags(int i);
// 1 when entry i is the software back-end (flag 0x80).
int GfxDevices_IsSoftware(int i);

// The bound back-end's display devices (0 with nothing bound) and the name
// of one into text (GFX_DEVICE_NAME_CHARS): 1 when it answered.
int GfxDevices_DeviceCount();
int GfxDevices_DeviceName(int device, char* text);
// The display modes of a device (0 with nothing bound) and the size of one:
// 1 when it answered.
int GfxDevices_ModeCount(int device);
int GfxDevices_ModeSize(int device, int mode, int32_t* width, int32_t* height);
