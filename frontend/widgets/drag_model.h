// Dragging a row from one report list onto a row of another (or the same),
// apart from any window: the table of lists a source list lets its rows be
// dropped on (each with the owner's move mode), and the one drag of the
// program: its source and row, the cursor, the window under it, the row
// under the cursor there, and the drop marker (the rectangle framed around
// that row).
//
// Lists and windows are named by an opaque key (the window layer passes
// its list objects). Coordinates are those of the 640x480 picture.
#pragma once

enum { DROP_TARGETS_MAX = 10, DROP_MARKER_FRAME = 2 };

// Lookups walk the table from entry 0 and stop at the first empty entry;
// a screen ends its table by emptying the entry after its last (mode -1).
struct DropTargetTable {
  const void* target[DROP_TARGETS_MAX];
  int mode[DROP_TARGETS_MAX];
};

struct DragRect {
  int x, y, w, h;  // w or h 0: empty
};

struct DragSession {
  int active;
  const void* source;  // the list the drag started from
  int item;            // its dragged row
  int hotX, hotY;      // where the cursor holds the drag image
  int x, y;            // the cursor
  const void* over;    // the registered target under the cursor, or null
  int overMode;        // that target's mode, -1 none
  int dropRow;         // its row under the cursor, -1 none
  const void* markerWnd;
  DragRect marker;
};

// Empties every entry.
void DropTargets_Clear(DropTargetTable* table);
// Stores entry index (0-9; others are ignored); a null target ends the table.
void DropTargets_Set(DropTargetTable* table, int index, const void* target, int mode);
// The entry of target: its index with *mode set, or -1 (end reached first,
// not among the 10, or a null target).
int DropTargets_Find(const DropTargetTable* table, const void* target, int* mode);

// The program's drag (one at a time: the source holds the mouse).
DragSession* Drag_Session();
// Starts a drag of item from source, the cursor at (x, y), the image held
// at (hotX, hotY); clears what the last drag left.
void Drag_Begin(const void* source, int item, int x, int y, int hotX, int hotY);
// The cursor moved to (x, y) over window (null: none); when window is a
// list in the source's table, row is its row under the cursor (-1 none)
// with rowRect that row's rectangle. The marker follows: framed around the
// row, or erased off any registered row.
void Drag_Move(const DropTargetTable* table, int x, int y, const void* window, int row, DragRect rowRect);
// The button was released: the drag ends and the marker goes. 1 with the
// registered target it was released over, its mode and its row there (-1
// below the last row: the owner decides what that means), 0 (target null)
// when it was released over no registered target.
int Drag_End(const void** target, int* row, int* mode);
// Ends a drag without a drop (the source lost the mouse).
void Drag_Cancel();
