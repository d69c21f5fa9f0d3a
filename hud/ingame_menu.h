// The in-game menu framework: a menu is a static MenuDescriptor of items,
// each with four handlers (select, back, left, right); a runner turns pad
// presses into a MenuCommand every game step, moves the cursor and calls the
// item's handler. This module offers the descriptor, the command derivation
// of the manage-only and the pause families, the cursor rules, and the
// drawing of titles and items into the menu picture (MenuArt): texts,
// colours, panel and highlight places. The picture is plain data, shown
// through the scene's objects when their handles exist, so that a headless
// test reads what a player would see.
#pragma once
#include <cstdint>

#include "core/input.h"
#include "core/sound_ids.h"
#include "engine/api/object.h"

enum MenuCommand {
  MENU_CMD_NONE = 0,
  MENU_CMD_LEFT = 1,
  MENU_CMD_RIGHT = 2,
  MENU_CMD_UP = 3,
  MENU_CMD_DOWN = 4,
  MENU_CMD_SELECT = 5,
  MENU_CMD_BACK_BUTTON = 6,
  MENU_CMD_CLOSE = 7,
  MENU_CMD_BACK = 8,
};

enum { MENU_MAX_ITEMS = 11, MENU_TEXT_CHARS = 96 };


typedef void (*MenuHandler)();

struct MenuItemHandlers {
  MenuHandler select, back, left, right;
};

struct MenuDescriptor {
  const char* name;
  int32_t itemCount;
  int32_t initialItem;
  int32_t currentItem;
  void (*build)();
  void (*close)();
  int32_t twoColumns;  // ten items in two columns of five: up and down wrap in the column
  MenuItemHandlers items[MENU_MAX_ITEMS];
};

// The menu the runner drives, null when none.
extern MenuDescriptor* g_CurrentMenu;
// The device whose press gave the last select command, -1 before any.
extern int32_t g_MenuSelectingDevice;

// Manage-only family: directions, 0x100 and (layouts 3, 4, 5, 7) 0x80 give
// back, then each device the pad takes by its own layout's select, back
// and close buttons.
int Menu_CommandFromPad(const VirtualPad* pad);
// Pause family (the caller passes pad 0): directions, Esc or (layouts 3, 4,
// 5, 7) 0x80 close, then select and close by each taken device's layout.
int PauseMenu_CommandFromPad(const VirtualPad* pad);
// The three per-layout button tables the commands test.
uint32_t Menu_SelectButtons(int layout);
uint32_t Menu_BackButtons(int layout);
uint32_t Menu_CloseButtons(int layout);

// Where up (MENU_CMD_UP) or down leaves the cursor of the menu.
int Menu_CursorAfter(const MenuDescriptor* menu, int command);
// Makes the menu current with its cursor on its initial item and builds it.
void Menu_Open(MenuDescriptor* menu);
// Up and down: the move sound, the cursor moved, the menu rebuilt. Other
// commands are the caller's.
void Menu_MoveCursor(MenuDescriptor* menu, int command);
// Calls the current item's handler of the command (select, back, left,
// right); the handler that ran, or null.
MenuHandler Menu_CallHandler(MenuDescriptor* menu, int command);
void Menu_PlaySound(int sample);

// The menu picture.
struct MenuColour {
  float r, g, b, a;
};
struct MenuTextArt {
  char text[MENU_TEXT_CHARS];
  int32_t x, y;
  MenuColour colour;
  int32_t shown;
  EngineHandle handle;
};
struct MenuSpriteArt {
  int32_t x, y;
  int32_t shown;
  EngineHandle handle;
};
struct MenuArt {
  MenuTextArt title;
  MenuTextArt items[MENU_MAX_ITEMS];
  MenuSpriteArt panels[MENU_MAX_ITEMS];
  MenuSpriteArt backing[2];
  MenuSpriteArt highlight;
};
extern MenuArt g_ManageArt;

// A picture with nothing shown and no scene objects (every handle -1).
MenuArt Menu_BlankArt();

// Every text blanked and hidden, every panel hidden.
void Menu_HideAll(MenuArt* art);
// Manage-only family drawing (screen pixels from the top left).
void Menu_DrawTitle(const char* text, int x, int y, int twoColumns);
void Menu_DrawItem(int index, const char* text, int x, int y, int highlighted, int selected, int enabled);
// The colour of a manage-only item: white when selected (except for two
// local humans sharing the screen), else 0.6 grey enabled, 0.2 grey not.
MenuColour Menu_ItemColour(int selected, int enabled);
// The screen centre of the current display size.
int Menu_CentreX();
int Menu_CentreY();
