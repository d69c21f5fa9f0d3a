/*
 * Turns button presses into menu commands, moves a menu's cursor, runs the handler of the item
 * under it, and records the resulting picture. Commands come from the merged pad first and then
 * from the tables of the single devices. A menu's build function redraws the whole picture through
 * Menu_DrawTitle and Menu_DrawItem, so a change of cursor or state must come before the build. The
 * picture is kept in g_ManageArt whether or not scene objects exist, and reaches the scene through
 * those entries that have a handle.
 */
#include "hud/ingame_menu.h"

#include <cstdio>

#include "audio/api/sound.h"
#include "core/game_state.h"
#include "engine/api/scene_objects.h"
#include "platform/window.h"

MenuDescriptor* g_CurrentMenu = nullptr;
int32_t g_MenuSelectingDevice = -1;
namespace {

// The three tables are indexed by layout and hold button masks; any one bit of a mask is enough.
// The first layout has an empty back mask, so this table gives it no back command.
const uint32_t kSelect[LAYOUT_COUNT] = {0x10, 0x40, 0x20, 0x20, 0x50, 0x50, 0x40, 0x50};
const uint32_t kBack[LAYOUT_COUNT] = {0, 0x80, 0x10, 0x200, 0x200, 0x200, 0x10, 0x200};
const uint32_t kClose[LAYOUT_COUNT] = {0x20, 0x20, 0xC0, 0x80, 0x20, 0x20, 0xA0, 0x20};

// An unknown layout uses the first row instead of reading outside the tables.
int LayoutIndex(int layout) { return layout >= 0 && layout < LAYOUT_COUNT ? layout : 0; }

// Layouts whose fourth button backs out of a menu.
bool FourthButtonBacks(int layout) {
  return layout == LAYOUT_KEYBOARD || layout == LAYOUT_SIDEWINDER || layout == LAYOUT_GRIP ||
         layout == LAYOUT_XTERMINATOR;
}

// One command comes out of a step: down wins over up, then right, then left, so a diagonal press
// moves the cursor vertically.
int DirectionCommand(uint32_t pressed) {
  if (pressed & PAD_DOWN) return MENU_CMD_DOWN;
  if (pressed & PAD_UP) return MENU_CMD_UP;
  if (pressed & PAD_RIGHT) return MENU_CMD_RIGHT;
  if (pressed & PAD_LEFT) return MENU_CMD_LEFT;
  return MENU_CMD_NONE;
}

// The taken devices' new presses against the tables, in device order.
// closeCommand is what the close table gives; backCommand 0 skips the back
// table.
int DeviceCommand(const VirtualPad* pad, int backCommand, int closeCommand) {
  for (int d = 0; d < INPUT_MAX_DEVICES; ++d) {
    // Both tests must pass: the pad has the device among its own, and the device is taken.
    if (pad->deviceFlags[d] == 0 || g_InputDevices[d].taken == 0) continue;
    const InputDevice& dev = g_InputDevices[d];
    int layout = LayoutIndex(dev.layout);
    // Select is tested before back and close, and the first device with a match ends the search,
    // so later devices' presses in the same step are passed over.
    if (dev.newPresses & kSelect[layout]) {
      g_MenuSelectingDevice = d;
      return MENU_CMD_SELECT;
    }
    if (backCommand != 0 && (dev.newPresses & kBack[layout])) return backCommand;
    if (dev.newPresses & kClose[layout]) return closeCommand;
  }
  return MENU_CMD_NONE;
}

void ShowText(MenuTextArt* t, const char* text, int x, int y, MenuColour c) {
  // The record is filled before the handle is looked at, so the picture is right without a scene.
  // A null text becomes empty, and one longer than 95 characters is cut.
  std::snprintf(t->text, sizeof t->text, "%s", text != nullptr ? text : "");
  t->x = x;
  t->y = y;
  t->colour = c;
  t->shown = 1;
  if (t->handle == ENGINE_HANDLE_NONE) return;
  OBJ_SetScreenPos(t->handle, static_cast<float>(x), static_cast<float>(y));
  OBJ_SetTextColour(t->handle, c.r, c.g, c.b, c.a);
  OBJ_Show(t->handle, 1);
}

void ShowSprite(MenuSpriteArt* s, int x, int y) {
  s->x = x;
  s->y = y;
  s->shown = 1;
  if (s->handle == ENGINE_HANDLE_NONE) return;
  OBJ_SetScreenPos(s->handle, static_cast<float>(x), static_cast<float>(y));
  OBJ_Show(s->handle, 1);
}

void HideText(MenuTextArt* t) {
  // Blanks the buffer too, so a reader of the picture finds no stale text; position and colour
  // stay as they were.
  t->text[0] = '\0';
  t->shown = 0;
  if (t->handle != ENGINE_HANDLE_NONE) OBJ_Show(t->handle, 0);
}

void HideSprite(MenuSpriteArt* s) {
  s->shown = 0;
  if (s->handle != ENGINE_HANDLE_NONE) OBJ_Show(s->handle, 0);
}

}  // namespace

MenuArt Menu_BlankArt() {
  // Zeroing is not enough for the handles, since "no object" is ENGINE_HANDLE_NONE and not 0. A
  // new entry in MenuArt needs its own line here.
  MenuArt art = {};
  art.title.handle = ENGINE_HANDLE_NONE;
  for (int i = 0; i < MENU_MAX_ITEMS; ++i) {
    art.items[i].handle = ENGINE_HANDLE_NONE;
    art.panels[i].handle = ENGINE_HANDLE_NONE;
  }
  art.backing[0].handle = ENGINE_HANDLE_NONE;
  art.backing[1].handle = ENGINE_HANDLE_NONE;
  art.highlight.handle = ENGINE_HANDLE_NONE;
  return art;
}

MenuArt g_ManageArt = Menu_BlankArt();

uint32_t Menu_SelectButtons(int layout) { return kSelect[LayoutIndex(layout)]; }
uint32_t Menu_BackButtons(int layout) { return kBack[LayoutIndex(layout)]; }
uint32_t Menu_CloseButtons(int layout) { return kClose[LayoutIndex(layout)]; }

int Menu_CommandFromPad(const VirtualPad* pad) {
  if (pad == nullptr) return MENU_CMD_NONE;
  int direction = DirectionCommand(pad->pressed);
  if (direction != MENU_CMD_NONE) return direction;
  // The pad's own back buttons are tested before the device tables, so they win when both match.
  if (pad->pressed & PAD_EXTRA1) return MENU_CMD_BACK;
  if (FourthButtonBacks(pad->layout) && (pad->pressed & PAD_BUTTON4)) return MENU_CMD_BACK;
  return DeviceCommand(pad, MENU_CMD_BACK_BUTTON, MENU_CMD_CLOSE);
}

int PauseMenu_CommandFromPad(const VirtualPad* pad) {
  if (pad == nullptr) return MENU_CMD_NONE;
  int direction = DirectionCommand(pad->pressed);
  if (direction != MENU_CMD_NONE) return direction;
  if (pad->pressed & PAD_PAUSE) return MENU_CMD_CLOSE;
  if (FourthButtonBacks(pad->layout) && (pad->pressed & PAD_BUTTON4)) return MENU_CMD_CLOSE;
  // The back table is skipped here, and a button of the close table comes out as
  // MENU_CMD_BACK_BUTTON. MENU_CMD_CLOSE stays reserved for the pause and fourth buttons tested
  // above.
  return DeviceCommand(pad, 0, MENU_CMD_BACK_BUTTON);
}

int Menu_CursorAfter(const MenuDescriptor* menu, int command) {
  if (menu == nullptr || menu->itemCount <= 0) return 0;
  int cur = menu->currentItem;
  // A cursor outside the items is treated as the first one before it is moved.
  if (cur < 0 || cur >= menu->itemCount) cur = 0;
  if (command != MENU_CMD_UP && command != MENU_CMD_DOWN) return cur;
  int step = command == MENU_CMD_UP ? -1 : 1;
  if (menu->twoColumns && menu->itemCount == 10) {
    int column = cur / 5;
    // Adding 5 keeps the remainder from going negative. Up from item 5 gives row (0 - 1 + 5) % 5 =
    // 4, hence item 9; down from item 4 gives item 0.
    int row = (cur % 5 + step + 5) % 5;
    return column * 5 + row;
  }
  // One column wraps over the whole list: in a menu of nine, up from item 0 gives (0 - 1 + 9) % 9
  // = 8.
  return (cur + step + menu->itemCount) % menu->itemCount;
}

void Menu_PlaySound(int sample) { Audio_Play(SOUND_TABLE_MENU_SFX, sample, 0, nullptr, 0.0f); }

// A null menu just clears the current one. The close function of the menu that was open is not
// called, so the caller sees to that.
void Menu_Open(MenuDescriptor* menu) {
  g_CurrentMenu = menu;
  if (menu == nullptr) return;
  // Set before the build, which draws the highlight from currentItem.
  menu->currentItem = menu->initialItem;
  if (menu->build != nullptr) menu->build();
}

void Menu_MoveCursor(MenuDescriptor* menu, int command) {
  if (menu == nullptr || (command != MENU_CMD_UP && command != MENU_CMD_DOWN)) return;
  Menu_PlaySound(SOUND_MENU_MOVE);
  menu->currentItem = Menu_CursorAfter(menu, command);
  if (menu->build != nullptr) menu->build();
}

MenuHandler Menu_CallHandler(MenuDescriptor* menu, int command) {
  if (menu == nullptr || menu->currentItem < 0 || menu->currentItem >= menu->itemCount) return nullptr;
  // The handler is picked before it runs because it may change g_CurrentMenu or the cursor.
  // Returning it lets the caller tell which item acted, for example to recognise "Done".
  const MenuItemHandlers& h = menu->items[menu->currentItem];
  MenuHandler f = nullptr;
  if (command == MENU_CMD_SELECT) f = h.select;
  // All three ways back share one handler; a caller that treats them differently must do so before
  // calling.
  if (command == MENU_CMD_BACK_BUTTON || command == MENU_CMD_CLOSE || command == MENU_CMD_BACK) f = h.back;
  if (command == MENU_CMD_LEFT) f = h.left;
  if (command == MENU_CMD_RIGHT) f = h.right;
  if (f != nullptr) f();
  return f;
}

// Builds start with this, so rows of a longer menu do not stay behind a shorter one. It keeps the
// handles, and the next draw shows the same objects again.
void Menu_HideAll(MenuArt* art) {
  if (art == nullptr) return;
  HideText(&art->title);
  for (int i = 0; i < MENU_MAX_ITEMS; ++i) {
    HideText(&art->items[i]);
    HideSprite(&art->panels[i]);
  }
  HideSprite(&art->backing[0]);
  HideSprite(&art->backing[1]);
  HideSprite(&art->highlight);
}

void Menu_DrawTitle(const char* text, int x, int y, int twoColumns) {
  MenuArt* art = &g_ManageArt;
  // With two columns the title moves right and a second backing goes 184 pixels beside the first
  // (from x - 6 to x + 178).
  ShowText(&art->title, text, twoColumns ? x + 80 : x + 10, y, MenuColour{1, 1, 1, 1});
  ShowSprite(&art->backing[0], x - 6, y - 4);
  if (twoColumns) ShowSprite(&art->backing[1], x + 178, y - 4);
}

MenuColour Menu_ItemColour(int selected, int enabled) {
  const GameState* g = g_Game;
  bool sharedScreen = g != nullptr && g->humanSides == 2 && g->networkGame == 0;
  // Selection is tested before enabled, so a selected item is white even when it is disabled. On a
  // shared screen a selected item gets the same grey as an unselected one.
  if (selected && !sharedScreen) return MenuColour{1, 1, 1, 1};
  if (enabled) return MenuColour{0.6f, 0.6f, 0.6f, 1};
  return MenuColour{0.2f, 0.2f, 0.2f, 1};
}

void Menu_DrawItem(int index, const char* text, int x, int y, int highlighted, int selected, int enabled) {
  if (index < 0 || index >= MENU_MAX_ITEMS) return;
  MenuArt* art = &g_ManageArt;
  ShowText(&art->items[index], text, x + 6, y + 6, Menu_ItemColour(selected, enabled));
  ShowSprite(&art->panels[index], x, y + 2);
  // There is a single highlight sprite, so a build should pass highlighted for one item; a second
  // would move it.
  if (highlighted) ShowSprite(&art->highlight, x, y);
}

int Menu_CentreX() { return PICTURE_WIDTH / 2; }
int Menu_CentreY() { return PICTURE_HEIGHT / 2; }
