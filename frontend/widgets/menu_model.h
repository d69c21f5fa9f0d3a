// Menus apart from any window: a menu resource as a constant table beside
// its screen, the menu built from it (items with a text, a command id, a
// type and state bits, an item data word, and a pop-up below an item), and
// a pop-up being tracked (the item under the mouse or the arrow keys, and
// the command chosen).
//
// A resource table lists its items in order with their depth: depth 0 items
// are the menu's own (usually pop-ups), depth 1 the items of the pop-up
// above them, and so on; a depth may grow by one at a time only.
//
// Tracking: the pop-up's items stack downwards from its top-left corner,
// MENU_ITEM_HEIGHT each (separators MENU_SEPARATOR_HEIGHT), as wide as the
// widest text needs; a pop-up that would leave the 640x480 picture opens
// to the left of or above the point instead. The arrow keys skip
// separators; Return or a click on an enabled command item chooses it, a
// click on a disabled item or a separator does nothing, Escape or a click
// outside closes the pop-up with no command (0).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum MenuItemType { MENU_STRING = 0, MENU_SEPARATOR = 1, MENU_POPUP = 2, MENU_OWNERDRAW = 4 };
// MENU_HILITE: the item under the mouse or the keys of an open pop-up.
enum MenuItemState { MENU_DISABLED = 1, MENU_CHECKED = 2, MENU_RADIO = 4, MENU_DEFAULT = 8, MENU_HILITE = 16 };
enum {
  MENU_ITEM_HEIGHT = 20, MENU_SEPARATOR_HEIGHT = 8, MENU_TEXT_LEFT = 22, MENU_TEXT_RIGHT = 14,
  MENU_MIN_WIDTH = 60, MENU_TEXT_SIZE = 13,
};

struct MenuTemplateItem {
  int depth;
  const char* text;  // null for a separator
  int id;            // the command sent when the item is chosen
  int type;          // MenuItemType
  int state;         // MenuItemState
};

struct MenuResource {
  int id;
  const MenuTemplateItem* items;
  int count;
};

struct Menu;
struct MenuItem {
  std::string text;
  int id;
  int type;
  int state;
  intptr_t data;  // the owner's word (the menu manager's records)
  Menu* sub;      // the pop-up below a MENU_POPUP item, owned
};

struct Menu {
  std::vector<MenuItem> items;
};

// Builds the menu of a resource: null, with one message naming the
// resource, when its table is empty or its depths do not follow the rule.
Menu* Menu_Load(const MenuResource* resource);
void Menu_Free(Menu* menu);
int Menu_GetItemCount(const Menu* menu);
// The pop-up of the item at pos, or null.
Menu* Menu_GetSubMenu(const Menu* menu, int pos);
// Inserts an item at pos (-1: at the end): 1, or 0 for a bad place.
int Menu_InsertItem(Menu* menu, int pos, int type, int state, int id, const char* text);
// Puts a title above the items: a disabled default item with the text, then
// a separator (the pop-up then opens with the title in heavier letters).
void Menu_InsertTitle(Menu* menu, const char* title);
// Makes the item at pos the default (bold) one, the others not: 1, or 0.
int Menu_SetDefaultItem(Menu* menu, int pos);
// Enables or disables the item with the command id: 1, or 0 when none.
int Menu_EnableItem(Menu* menu, int id, int enable);
// Marks the item with checkId as the radio choice among the items whose ids
// run from firstId to lastId, the others unchecked: 1, or 0 when none.
int Menu_CheckRadioItem(Menu* menu, int firstId, int lastId, int checkId);
// The item with the command id, searching the pop-ups too; null when none.
MenuItem* Menu_FindItem(Menu* menu, int id);

struct PopupTrack {
  Menu* menu;
  int x, y, w, h;  // the pop-up's place in the picture
  int hot;         // the item under the mouse or the keys (MENU_HILITE), -1 none
  int done;        // 1 once closed
  int command;     // with done: the command chosen, 0 none
};

// Opens a pop-up at (x, y); measure gives a text's width in pixels.
void Popup_Start(PopupTrack* t, Menu* menu, int x, int y, int (*measure)(const char* text, void* user),
                 void* user);
// The item at a point of the picture, or -1.
int Popup_ItemAt(const PopupTrack* t, int x, int y);
// The top of the item at pos within the pop-up.
int Popup_ItemTop(const PopupTrack* t, int pos);
void Popup_Hover(PopupTrack* t, int x, int y);
void Popup_Click(PopupTrack* t, int x, int y);
// ListBoxKey up/down/home/end, or the combo's Return and Escape
// (frontend/widgets/combo_model.h).
void Popup_Key(PopupTrack* t, int key);
