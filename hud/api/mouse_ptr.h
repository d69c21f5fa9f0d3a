// The in-game mouse pointer and click regions. During a game the system
// cursor is hidden and the 3-D screen shows its own pointer sprite,
// "MousePtr". Screens drawn in the scene (the pause menu and its sub-menus,
// the manage-only menus) push a list of rectangles with a callback; the
// topmost list gets the pointer's hover and click events, so that screens
// nest. One fallback rectangle with its own callback serves when no list is
// pushed.
//
// Positions are pixels of the 640x480 picture; MousePtr_MoveInWindow maps a
// window point through the window's transform (windowed or scaled full
// screen) first. Main thread only: the callbacks run inside the call.
//
// The front end and the shell call these directly and link the in-game
// interface; the game does not, as they have no stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "engine/api/object.h"
#include "platform/window.h"

// A rectangle of picture pixels; every bound is inside.
struct ClickRect {
  int32_t left, top, right, bottom;
};

// How a region is met: the pointer came in, or a button was released on it.
enum { CLICK_ENTERED = 0, CLICK_LEFT = 1, CLICK_RIGHT = 2 };
enum { MOUSE_BUTTON_LEFT = 1, MOUSE_BUTTON_RIGHT = 2 };

// ClickRegion_Pop and MousePtr_Click answers.
enum { CLICK_POPPED = 2, CLICK_STACK_EMPTY = 4, CLICK_FALLBACK = 4, CLICK_LIST = 5 };

typedef void (*ClickRegionCallback)(int region, int kind);
typedef void (*ClickFallbackCallback)(int kind);

// One pushed list (a heap node); the rectangles stay the caller's.
struct ClickRegionList {
  int serial;
  int count;
  const ClickRect* rects;
  ClickRegionCallback callback;
  ClickRegionList* next;
};

// Nothing hovered, at (0, 0), every pushed list dropped and freed, hidden,
// no fallback. The game reaches it at each game start through the
// controller's table (hud/api/atbat.h: MousePtrReset).
void MousePtr_ResetState();
// Creates the pointer sprite under the overlay group: 1, or 0 on failure.
// A sprite of a former scene is forgotten, not destroyed.
int MousePtr_Create(EngineHandle parent);
void MousePtr_Destroy();
// Once per game step: places and shows the sprite while the pointer is visible.
void MousePtr_Draw();
void MousePtr_Hide();

// Pushes a list of count rectangles: 1, or 0 when it cannot be allocated.
int ClickRegion_Push(int count, const ClickRect* rects, ClickRegionCallback callback);
// Pops and frees the top list: 2; the last one popped also hides the
// pointer. 4 when nothing was pushed.
int ClickRegion_Pop();
// The top list, null when none.
const ClickRegionList* ClickRegion_Top();

void MousePtr_SetFallbackRegion(const ClickRect* rect, ClickFallbackCallback callback);
void MousePtr_ClearFallbackRegion();

// While set (the pause view control, a replay request) a move over a
// pushed list does not show the pointer.
void MousePtr_SetShowBlocked(int blocked);

// The pointer moved; packed: x in the low 16 bits, y in the high 16 bits.
void MousePtr_Move(uint32_t packed);
// A move reported in window pixels, mapped to the picture by t.
void MousePtr_MoveInWindow(const WindowTransform* t, int windowX, int windowY);
uint32_t MousePtr_Pack(int x, int y);
// A button (MOUSE_BUTTON_*) released, judged where the last move left the
// pointer: 5 when a list is pushed, else 4.
int MousePtr_Click(int button);

// The pointer's state, for the overlay and the tests.
int MousePtr_X();
int MousePtr_Y();
int MousePtr_IsVisible();
int MousePtr_Hovered();
