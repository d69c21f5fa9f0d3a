// The handle table: slot index in the low 12 bits, generation above.
#include "engine/scene_handles.h"

namespace {
// A free slot keeps its generation, so the next record placed in it gets a different handle value
// from the last one.
struct HandleSlot {
  void* record;
  int32_t kind;        // 0 free
  int32_t generation;  // 1..HANDLE_GENERATIONS, bumped when freed
};

HandleSlot s_slots[HANDLE_SLOTS];
int s_live = 0;

// The handle is split back into its two parts: 8195 is (2 << 12) | 3, so slot 3 must be in use and
// at generation 2.
HandleSlot* Find(EngineHandle handle) {
  if (handle <= 0) return nullptr;
  int32_t index = handle & (HANDLE_SLOTS - 1);
  int32_t generation = handle >> 12;
  HandleSlot* slot = &s_slots[index];
  if (slot->kind == 0 || slot->generation != generation) return nullptr;
  return slot;
}
}  // namespace

EngineHandle Handle_Add(HandleKind kind, void* record) {
  // Slot 0 is never used, so no handle is 0.
  for (int i = 1; i < HANDLE_SLOTS; ++i) {
    HandleSlot* slot = &s_slots[i];
    if (slot->kind != 0) continue;
    // The table starts zeroed, so a first use lifts the generation to 1, which Handle_Remove then
    // keeps in range.
    if (slot->generation == 0) slot->generation = 1;
    slot->kind = kind;
    slot->record = record;
    ++s_live;
    return (slot->generation << 12) | i;
  }
  return ENGINE_HANDLE_NONE;
}

void* Handle_Get(EngineHandle handle, HandleKind kind) {
  HandleSlot* slot = Find(handle);
  return slot != nullptr && slot->kind == kind ? slot->record : nullptr;
}

int32_t Handle_Kind(EngineHandle handle) {
  HandleSlot* slot = Find(handle);
  return slot != nullptr ? slot->kind : 0;
}

void Handle_Remove(EngineHandle handle) {
  HandleSlot* slot = Find(handle);
  if (slot == nullptr) return;
  slot->kind = 0;
  slot->record = nullptr;
  // Counts from 1 to HANDLE_GENERATIONS and round again: 5 gives 6, and 1023 gives 1023 % 1023 + 1
  // = 1, so 0 is skipped.
  slot->generation = slot->generation % HANDLE_GENERATIONS + 1;
  --s_live;
}

int Handle_Count() { return s_live; }

EngineHandle Handle_OfRecord(const void* record) {
  if (record == nullptr) return ENGINE_HANDLE_NONE;
  for (int i = 1; i < HANDLE_SLOTS; ++i) {
    if (s_slots[i].kind != 0 && s_slots[i].record == record) return (s_slots[i].generation << 12) | i;
  }
  return ENGINE_HANDLE_NONE;
}
