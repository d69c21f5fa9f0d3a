/*
 * Builds the list of displays and gives each one the same table of screen sizes. For each device
 * DisplayList_Build copies the fixed table, sorts it, then filters it in place, which also picks
 * the 640x480 entry as the starting mode. The sort has to come first, since the filter keeps the
 * first entry of a repeated size.
 */
#include "backends/common/display_modes.h"

#include <cstdio>
#include <cstring>

#include "platform/video.h"

namespace {
// What each display offers: the sizes the game can run in, at 16 bits.
const DisplayModeRecord kFixedModes[] = {
    {512, 384, 16, 60}, {640, 480, 16, 60}, {800, 600, 16, 60},
    {1024, 768, 16, 60}, {1280, 1024, 16, 60}, {1600, 1200, 16, 60},
};

int Before(const DisplayModeRecord& a, const DisplayModeRecord& b) {
  if (a.width != b.width) return a.width < b.width;
  if (a.height != b.height) return a.height < b.height;
  if (a.bitsPerPixel != b.bitsPerPixel) return a.bitsPerPixel < b.bitsPerPixel;
  return a.refresh < b.refresh;
}

// 1 when the mode is kept; seen[] remembers the sizes kept once.
int Keep(const DisplayModeRecord& m, int seen[4]) {
  // Tested before seen[] is touched, so a 640x480 mode at 8 bits, which sorts ahead of the 16-bit
  // one, does not use up that size's single place.
  if (m.bitsPerPixel != 16) return 0;
  static const int32_t kOnce[4][2] = {{512, 384}, {640, 480}, {800, 600}, {1024, 768}};
  for (int i = 0; i < 4; ++i) {
    if (m.width == kOnce[i][0] && m.height == kOnce[i][1]) {
      if (seen[i]) return 0;
      seen[i] = 1;
      return 1;
    }
  }
  // These two sizes bypass seen[], so entries differing only in refresh all stay.
  return (m.width == 1280 && m.height == 1024) || (m.width == 1600 && m.height == 1200);
}
}  // namespace

void DisplayModes_Sort(DisplayModeRecord* modes, int32_t count) {
  for (int32_t i = 1; i < count; ++i) {
    const DisplayModeRecord m = modes[i];
    int32_t j = i;
    // Before is strict, so equal modes stop the shift and keep their order.
    for (; j > 0 && Before(m, modes[j - 1]); --j) modes[j] = modes[j - 1];
    modes[j] = m;
  }
}

void DisplayModes_Filter(DisplayModeRecord* modes, int32_t* count, int32_t* picked) {
  int seen[4] = {0, 0, 0, 0};
  int32_t kept = 0;
  *picked = -1;
  for (int32_t i = 0; i < *count; ++i) {
    if (!Keep(modes[i], seen)) continue;
    // The position is counted among kept modes: if 512x384 at 8 and at 16 bits come first, 640x480
    // is found at i = 2 but picked becomes 1.
    if (modes[i].width == 640 && modes[i].height == 480) *picked = kept;
    // kept never passes i, so no entry is overwritten before it is read.
    modes[kept++] = modes[i];
  }
  *count = kept;
}

int DisplayList_Build(DisplayList* list) {
  std::memset(list, 0, sizeof *list);
  list->deviceCount = Video_GetDisplayCount(BACKEND_MAX_DEVICES);
  const int memoryOnly = list->deviceCount == 0;
  if (memoryOnly) list->deviceCount = 1;
  for (int32_t d = 0; d < list->deviceCount; ++d) {
    DisplayDevice* dev = &list->devices[d];
    if (memoryOnly) {
      std::snprintf(dev->description, sizeof dev->description, "Memory display");
    } else {
      Video_GetDisplayName(d, dev->description, sizeof dev->description);
      if (dev->description[0] == '\0') std::snprintf(dev->description, sizeof dev->description, "Display %d", d + 1);
    }
    dev->modeCount = static_cast<int32_t>(sizeof kFixedModes / sizeof kFixedModes[0]);
    std::memcpy(dev->modes, kFixedModes, sizeof kFixedModes);
    if (dev->modeCount == 0) return 1;
    DisplayModes_Sort(dev->modes, dev->modeCount);
    DisplayModes_Filter(dev->modes, &dev->modeCount, &dev->picked);
  }
  return 0;
}
