/*
 * Answers questions about the usable back ends, from a stored list, and about the current back
 * end's devices and modes, by calling its function table. A missing entry, a failed call or an
 * index out of range comes back as 0 or an empty string, so callers need no separate error path.
 */
#include "engine/api/gfx_devices.h"

#include <cstring>

#include "engine/backend_choice.h"
#include "engine/backend_table.h"

int GfxDevices_BackEndCount() {
  const int n = g_BackEndList.usableCount;
  // Clamped to the array size, because the index checks below rely on this count.
  return n < 0 ? 0 : n > BACKEND_LIST_ENTRIES ? BACKEND_LIST_ENTRIES : n;
}

const char* GfxDevices_BackEndName(int i) {
  if (i < 0 || i >= GfxDevices_BackEndCount()) return "";
  return g_BackEndList.usableDescriptions[i];
}

uint32_t GfxDevices_BackEndFlags(int i) {
  if (i < 0 || i >= GfxDevices_BackEndCount()) return 0;
  return g_BackEndList.usableFlags[i];
}

int GfxDevices_IsSoftware(int i) { return (GfxDevices_BackEndFlags(i) & BACKEND_FLAG_SOFTWARE) != 0 ? 1 : 0; }

int GfxDevices_DeviceCount() {
  int32_t count = 0;
  if (g_BackEnd.GFX_GetNumberOfDisplayDevices == nullptr || g_BackEnd.GFX_GetNumberOfDisplayDevices(&count) != 0)
    return 0;
  return count < 0 ? 0 : count;
}

// The caller's buffer must hold GFX_DEVICE_NAME_CHARS; a longer name loses its end to the
// terminator.
int GfxDevices_DeviceName(int device, char* text) {
  text[0] = '\0';
  if (g_BackEnd.GFX_GetDisplayDeviceInfo == nullptr) return 0;
  char answer[GFX_DEVICE_NAME_CHARS + 1] = {};
  if (g_BackEnd.GFX_GetDisplayDeviceInfo(device, answer) != 0) return 0;
  std::memcpy(text, answer, GFX_DEVICE_NAME_CHARS);
  text[GFX_DEVICE_NAME_CHARS - 1] = '\0';
  return 1;
}

int GfxDevices_ModeCount(int device) {
  int32_t count = 0;
  if (g_BackEnd.GFX_GetNumberOfDisplayModes == nullptr || g_BackEnd.GFX_GetNumberOfDisplayModes(device, &count) != 0)
    return 0;
  return count < 0 ? 0 : count;
}

int GfxDevices_ModeSize(int device, int mode, int32_t* width, int32_t* height) {
  *width = *height = 0;
  if (g_BackEnd.GFX_GetDisplayModeInfo == nullptr) return 0;
  return g_BackEnd.GFX_GetDisplayModeInfo(device, mode, width, height) == 0 ? 1 : 0;
}
