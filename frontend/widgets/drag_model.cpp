/*
 * Keeps the program's one drag in g_drag and looks up the lists it may drop on. Drag_Begin resets
 * the session, each Drag_Move records the target, mode, row and marker under the cursor, and
 * Drag_End answers from what the last move recorded.
 */
#include "frontend/widgets/drag_model.h"

namespace {
DragSession g_drag = {0, nullptr, -1, 0, 0, 0, 0, nullptr, -1, -1, nullptr, {0, 0, 0, 0}};

void EraseMarker() {
  g_drag.marker = DragRect{0, 0, 0, 0};
  g_drag.markerWnd = nullptr;
}
}  // namespace

void DropTargets_Clear(DropTargetTable* table) {
  for (int i = 0; i < DROP_TARGETS_MAX; i++) {
    table->target[i] = nullptr;
    table->mode[i] = -1;
  }
}

void DropTargets_Set(DropTargetTable* table, int index, const void* target, int mode) {
  if (index < 0 || index >= DROP_TARGETS_MAX) return;
  table->target[index] = target;
  // An emptied entry ends every lookup, so entries stored after it are hidden.
  table->mode[index] = target != nullptr ? mode : -1;
}

int DropTargets_Find(const DropTargetTable* table, const void* target, int* mode) {
  if (table == nullptr || target == nullptr) return -1;
  for (int i = 0; i < DROP_TARGETS_MAX && table->target[i] != nullptr; i++) {
    if (table->target[i] != target) continue;
    if (mode != nullptr) *mode = table->mode[i];
    return i;
  }
  return -1;
}

DragSession* Drag_Session() { return &g_drag; }

void Drag_Begin(const void* source, int item, int x, int y, int hotX, int hotY) {
  g_drag = DragSession{1, source, item, hotX, hotY, x, y, nullptr, -1, -1, nullptr, {0, 0, 0, 0}};
}

void Drag_Move(const DropTargetTable* table, int x, int y, const void* window, int row, DragRect rowRect) {
  if (!g_drag.active) return;
  g_drag.x = x;
  g_drag.y = y;
  int mode = -1;
  // An unregistered window wipes what the last move found, so a release here is no drop.
  if (DropTargets_Find(table, window, &mode) < 0) {
    g_drag.over = nullptr;
    g_drag.overMode = -1;
    g_drag.dropRow = -1;
    EraseMarker();
    return;
  }
  g_drag.over = window;
  g_drag.overMode = mode;
  g_drag.dropRow = row;
  // Only the marker goes: the target stays recorded, so a release below the last row still counts
  // as a drop.
  if (row < 0 || rowRect.w <= 0 || rowRect.h <= 0) {
    EraseMarker();
    return;
  }
  g_drag.marker = rowRect;
  g_drag.markerWnd = window;
}

int Drag_End(const void** target, int* row, int* mode) {
  // Drag_End leaves over as it was, so active is tested too: a second call answers 0.
  bool dropped = g_drag.active && g_drag.over != nullptr;
  if (target != nullptr) *target = dropped ? g_drag.over : nullptr;
  if (row != nullptr) *row = dropped ? g_drag.dropRow : -1;
  if (mode != nullptr) *mode = dropped ? g_drag.overMode : -1;
  g_drag.active = 0;
  EraseMarker();
  return dropped ? 1 : 0;
}

void Drag_Cancel() {
  g_drag.active = 0;
  g_drag.over = nullptr;
  g_drag.dropRow = -1;
  EraseMarker();
}
