// The handles the game holds for engine records. A handle is a slot of one
// table and the slot's generation: destroying a record ends its handle, so
// a stale handle, a handle of another kind of record or a made-up number
// finds nothing instead of reading freed memory. -1 is no record.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

enum HandleKind : int32_t {
  HANDLE_KIND_SCENE = 1,
  HANDLE_KIND_NODE,
  HANDLE_KIND_CAMERA,
  HANDLE_KIND_VIEW,
  HANDLE_KIND_FONT,
};

enum { HANDLE_SLOTS = 4096, HANDLE_GENERATIONS = 1023 };

// A new handle for the record: ENGINE_HANDLE_NONE when the table is full.
// Handles stay below 0x400000, apart from the game's figure models.
EngineHandle Handle_Add(HandleKind kind, void* record);
// The record of a live handle of that kind, null otherwise.
void* Handle_Get(EngineHandle handle, HandleKind kind);
// The kind of a live handle, 0 for none.
int32_t Handle_Kind(EngineHandle handle);
// Ends the handle (nothing for a handle that is not live).
void Handle_Remove(EngineHandle handle);
// How many handles are live.
int Handle_Count();
// The live handle whose record is this one, ENGINE_HANDLE_NONE for none.
EngineHandle Handle_OfRecord(const void* record);
