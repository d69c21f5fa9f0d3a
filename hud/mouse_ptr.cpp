/*
 * Tracks one mouse pointer and sends its moves and clicks to rectangular regions. Region lists
 * form a stack, and only the top list is tested, so a newly pushed menu covers the ones below
 * until it is popped. A move stores the position and reports a newly entered region; a click
 * carries no position and uses the stored one, so moves must be fed in first. A single fallback
 * rectangle gets clicks only while the stack is empty, but gets moves in either case. Drawing is
 * separate: it puts the sprite where the last move left the pointer.
 */
#include "hud/api/mouse_ptr.h"

#include <new>

#include "engine/api/scene_objects.h"

namespace {

struct PointerState {
  ClickRegionList* top;
  int serial;
  int x, y;
  int visible;
  int hovered;
  // Held by pointer and read on later moves and clicks, so the caller's rectangle must stay alive
  // until it is cleared or replaced.
  const ClickRect* fallback;
  ClickFallbackCallback fallbackCallback;
  int showBlocked;
};

PointerState s_ptr = {nullptr, 0, 0, 0, 0, -1, nullptr, nullptr, 0};
EngineHandle s_sprite = ENGINE_HANDLE_NONE;

// All four edges count as inside: left 10 and right 20 cover 11 columns. Where two rectangles
// share an edge, the earlier one in the list wins a click.
bool Inside(const ClickRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// The first rectangle of the list holding the point, -1 when none.
int HitIn(const ClickRegionList* list, int x, int y, int skip) {
  for (int i = 0; i < list->count; i++) {
    if (i == skip) continue;
    if (Inside(list->rects[i], x, y)) return i;
  }
  return -1;
}

void FreeStack() {
  while (s_ptr.top != nullptr) {
    ClickRegionList* node = s_ptr.top;
    s_ptr.top = node->next;
    delete node;
  }
}

}  // namespace

void MousePtr_ResetState() {
  FreeStack();
  // The serial counter is left running, so lists pushed after a reset do not reuse earlier
  // numbers.
  s_ptr.hovered = -1;
  s_ptr.x = 0;
  s_ptr.y = 0;
  s_ptr.visible = 0;
  s_ptr.fallback = nullptr;
  s_ptr.fallbackCallback = nullptr;
  s_ptr.showBlocked = 0;
}

int MousePtr_Create(EngineHandle parent) {
  EngineHandle sprite = ENGINE_HANDLE_NONE;
  if (OBJ_CreateSprite("MousePtr", parent, 0, 0, nullptr, &sprite) != 0) return 0;
  s_sprite = sprite;
  return 1;
}

void MousePtr_Destroy() {
  if (s_sprite != ENGINE_HANDLE_NONE) OBJ_Destroy(s_sprite);
  s_sprite = ENGINE_HANDLE_NONE;
}

void MousePtr_Draw() {
  if (!s_ptr.visible || s_sprite == ENGINE_HANDLE_NONE) return;
  // The arrow's tip is 3 pixels into its picture.
  OBJ_SetScreenPos(s_sprite, static_cast<float>(s_ptr.x - 3), static_cast<float>(s_ptr.y - 3));
  OBJ_Show(s_sprite, 1);
}

void MousePtr_Hide() {
  // Draw never hides the sprite, it just returns when the pointer is not visible, so the hiding
  // has to happen here.
  if (s_sprite != ENGINE_HANDLE_NONE) OBJ_Show(s_sprite, 0);
  s_ptr.visible = 0;
}

int ClickRegion_Push(int count, const ClickRect* rects, ClickRegionCallback callback) {
  ClickRegionList* node = new (std::nothrow) ClickRegionList;
  if (node == nullptr) return 0;
  node->serial = s_ptr.serial++;
  // A null array or a count below 1 gives an empty list: it hits nothing but still takes clicks
  // away from the fallback.
  node->count = rects != nullptr && count > 0 ? count : 0;
  // The array is not copied and popping does not free it; it must outlive the node.
  node->rects = rects;
  node->callback = callback;
  node->next = s_ptr.top;
  s_ptr.top = node;
  return 1;
}

int ClickRegion_Pop() {
  ClickRegionList* node = s_ptr.top;
  if (node == nullptr) return CLICK_STACK_EMPTY;
  s_ptr.top = node->next;
  delete node;
  if (s_ptr.top == nullptr) {
    MousePtr_Hide();
    s_ptr.hovered = -1;
  }
  return CLICK_POPPED;
}

const ClickRegionList* ClickRegion_Top() { return s_ptr.top; }

void MousePtr_SetFallbackRegion(const ClickRect* rect, ClickFallbackCallback callback) {
  s_ptr.fallback = rect;
  s_ptr.fallbackCallback = callback;
}

void MousePtr_ClearFallbackRegion() {
  s_ptr.fallback = nullptr;
  s_ptr.fallbackCallback = nullptr;
}

void MousePtr_SetShowBlocked(int blocked) { s_ptr.showBlocked = blocked != 0; }

uint32_t MousePtr_Pack(int x, int y) {
  // Masking keeps a negative x out of the y half: x -3, y 5 packs to 0x0005FFFD, and Move reads -3
  // and 5 back.
  return (static_cast<uint32_t>(x) & 0xFFFFu) | ((static_cast<uint32_t>(y) & 0xFFFFu) << 16);
}

void MousePtr_Move(uint32_t packed) {
  // Signed 16-bit halves, as the window system packs them.
  int x = static_cast<int16_t>(packed & 0xFFFFu);
  int y = static_cast<int16_t>(packed >> 16);
  if (s_ptr.top != nullptr) {
    if (!s_ptr.showBlocked) s_ptr.visible = 1;
    s_ptr.x = x;
    s_ptr.y = y;
    // Leaving every region keeps the hovered one; coming back calls nothing.
    int hit = HitIn(s_ptr.top, x, y, s_ptr.hovered);
    if (hit >= 0) {
      s_ptr.hovered = hit;
      if (s_ptr.top->callback != nullptr) s_ptr.top->callback(hit, CLICK_ENTERED);
    }
  }
  if (s_ptr.fallback != nullptr) {
    s_ptr.visible = 1;
    s_ptr.x = x;
    s_ptr.y = y;
    if (Inside(*s_ptr.fallback, x, y) && s_ptr.fallbackCallback != nullptr) s_ptr.fallbackCallback(CLICK_ENTERED);
  }
}

void MousePtr_MoveInWindow(const WindowTransform* t, int windowX, int windowY) {
  int x = windowX;
  int y = windowY;
  // Without a transform the window coordinates are taken as picture coordinates unchanged.
  if (t != nullptr) Window_ToPicture(t, windowX, windowY, &x, &y);
  MousePtr_Move(MousePtr_Pack(x, y));
}

int MousePtr_Click(int button) {
  int kind = button == MOUSE_BUTTON_RIGHT ? CLICK_RIGHT : CLICK_LEFT;
  if (s_ptr.top != nullptr) {
    // The skip of -1 matches no index, so the hovered region can be clicked too.
    int hit = HitIn(s_ptr.top, s_ptr.x, s_ptr.y, -1);
    if (hit >= 0 && s_ptr.top->callback != nullptr) s_ptr.top->callback(hit, kind);
    // Returned even when no region was hit: any list on the stack keeps the click from the
    // fallback.
    return CLICK_LIST;
  }
  if (s_ptr.fallback != nullptr && Inside(*s_ptr.fallback, s_ptr.x, s_ptr.y) && s_ptr.fallbackCallback != nullptr)
    s_ptr.fallbackCallback(kind);
  return CLICK_FALLBACK;
}

int MousePtr_X() { return s_ptr.x; }
int MousePtr_Y() { return s_ptr.y; }
int MousePtr_IsVisible() { return s_ptr.visible; }
int MousePtr_Hovered() { return s_ptr.hovered; }
