// The bound graphics back-end: the loaded library and its 53 entry points,
// through which every drawing call of the engine passes. The library is
// loaded by file name through the platform's gfx driver (the one Drivers_Get
// names) and each entry point is looked up by its decorated name
// ("_GFX_InitDevice@8"), never linked.
//
// Until GFX_LinkDll succeeds, and after GFX_UnlinkDll, every entry is null;
// callers test what they call when nothing may be bound.
#pragma once
#include "backends/backend_interface.h"

struct GfxBackend;

struct BackEndTable : BackEndEntries {
  GfxBackend* module;  // null when nothing is loaded
};

extern BackEndTable g_BackEnd;

// Loads the library and binds the 53 entry points in the binding order:
// 0 when all were found; 1 when the library does not load (module null) or
// at the first missing entry point (what was bound so far, and the library,
// stay until GFX_UnlinkDll).
int GFX_LinkDll(const char* fileName);
// Frees the library and clears the module and every entry.
void GFX_UnlinkDll();
// The number of entries bound by GFX_LinkDll, and the decorated name of the
// index-th in the order they are bound (null outside 0..count-1).
int BackEndTable_EntryCount();
const char* BackEndTable_EntryName(int index);
// Where in a BackEndTable the index-th bound entry lies, in bytes from the
// table's start (0 outside 0..count-1).
int BackEndTable_EntryOffset(int index);
