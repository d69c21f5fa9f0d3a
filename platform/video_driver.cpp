/*
 * Serves one constant table of stateless stubs, so the same calling code runs without a window.
 */
#include "platform/video_driver.h"

namespace {

int NullOpen(const char*) { return 1; }

int NullPollEvent(VideoEvent*) { return 0; }

void NullPresent(const uint8_t*, int) {}

void NullClose() {}

const VideoDriver kNull = {"null", NullOpen, NullPollEvent, NullPresent, NullClose};

}  // namespace

const VideoDriver* VideoDriver_Null() { return &kNull; }
