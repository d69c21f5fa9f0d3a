/*
 * A driver that satisfies the GfxDriver table while doing nothing, so callers need no special case
 * for it.
 */
#include "platform/gfx_driver.h"

namespace {

GfxBackend* NullLoad(const char*) { return nullptr; }

void NullUnload(GfxBackend*) {}

void* NullFindEntry(GfxBackend*, const char*) { return nullptr; }

const GfxDriver kNull = {"null", NullLoad, NullUnload, NullFindEntry};

}  // namespace

const GfxDriver* GfxDriver_Null() { return &kNull; }
