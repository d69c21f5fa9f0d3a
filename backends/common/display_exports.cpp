// The display-device and display-mode exports, the same in both graphics
// back-ends: they read the device list the back-end built at
// GFX_InitDevice through the two functions each back-end defines.
#include <cstdio>

#include "backends/backend_exports.h"
#include "backends/common/display_modes.h"

namespace {
// Null covers two cases, a device list that does not exist yet and a number outside 0 to
// deviceCount - 1, so callers need only one test.
DisplayDevice* Device(int32_t device) {
  DisplayList* list = Backend_DisplayList();
  if (list == nullptr || device < 0 || device >= list->deviceCount) return nullptr;
  return &list->devices[device];
}
}  // namespace

int32_t GFX_GetNumberOfDisplayDevices(int32_t* count) {
  if (Backend_DisplayList() == nullptr || count == nullptr) return 1;
  *count = Backend_DisplayList()->deviceCount;
  return 0;
}

int32_t GFX_GetDisplayDeviceInfo(int32_t device, char* text) {
  const DisplayDevice* d = Device(device);
  if (d == nullptr || text == nullptr) return 1;
  // No size is passed in, so text must have room for BACKEND_DEVICE_TEXT_CHARS bytes; at most 127
  // characters and the terminator are written.
  std::snprintf(text, BACKEND_DEVICE_TEXT_CHARS, "%.127s", d->description);
  return 0;
}

int32_t GFX_SetPickedDisplayMode(int32_t device, int32_t mode) {
  DisplayDevice* d = Device(device);
  if (d == nullptr) return 1;
  // The number is stored unchecked. A full-screen GFX_SetMode replaces one outside the device's
  // modes with 0, and GFX_QueryDisplayMode ignores one outside the table.
  d->picked = mode;
  return 0;
}

int32_t GFX_GetPickedDisplayMode(int32_t device, int32_t* mode) {
  const DisplayDevice* d = Device(device);
  if (d == nullptr || mode == nullptr) return 1;
  *mode = d->picked;
  return 0;
}

int32_t GFX_GetNumberOfDisplayModes(int32_t device, int32_t* count) {
  const DisplayDevice* d = Device(device);
  if (d == nullptr || count == nullptr) return 1;
  *count = d->modeCount;
  return 0;
}

int32_t GFX_GetDisplayModeInfo(int32_t device, int32_t mode, int32_t* width, int32_t* height) {
  const DisplayDevice* d = Device(device);
  if (d == nullptr || width == nullptr || height == nullptr || mode < 0 || mode >= BACKEND_MAX_MODES) return 1;
  // The windowed slot may be read even beyond modeCount, because a windowed GFX_SetMode writes its
  // 640x480 entry there without counting it.
  if (mode >= d->modeCount && mode != BACKEND_WINDOWED_MODE) return 1;
  *width = d->modes[mode].width;
  *height = d->modes[mode].height;
  return 0;
}

int32_t GFX_QueryDisplayMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) {
  const DisplayDevice* d = Device(Backend_CurrentDevice());
  // Success is returned even with no device or no picked mode, and the outputs then keep what the
  // caller put in them. The limit is the table's size, not modeCount, so that the windowed slot
  // passes.
  if (d == nullptr || d->picked < 0 || d->picked >= BACKEND_MAX_MODES) return 0;
  const DisplayModeRecord& m = d->modes[d->picked];
  if (width != nullptr) *width = m.width;
  if (height != nullptr) *height = m.height;
  if (bitsPerPixel != nullptr) *bitsPerPixel = m.bitsPerPixel;
  return 0;
}

