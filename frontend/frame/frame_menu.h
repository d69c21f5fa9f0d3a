// The main window's menu bar, drawn by the front end itself into its
// picture: a strip across the top with the titles of the current menu
// resource (109 main, 139 season, 140 playoffs) and one pull-down list at a
// time. A click on a title opens or closes its list; F10 or Alt opens the
// first list from the keyboard, the arrows move among titles and items,
// Return chooses and Escape closes. Choosing an item answers its command;
// the window acts on it. A greyed bar is drawn dim and takes no input.
#pragma once

#include "platform/events.h"
#include "platform/presenter.h"

enum {
  FRAME_MENU_BAR_HEIGHT = 20,
  FRAME_MENU_ITEM_HEIGHT = 20,
  FRAME_MENU_SEPARATOR_HEIGHT = 8,
  FRAME_MENU_TEXT_SIZE = 13,
  FRAME_MENU_MAIN = 109,
  FRAME_MENU_SEASON = 139,
  FRAME_MENU_PLAYOFFS = 140,
  // The commands that have handlers.
  MENU_CMD_PREFERENCES = 110,
  MENU_CMD_EXIT = 111,
  MENU_CMD_NEW_GAME = 152,
  MENU_CMD_NEW_DERBY = 157,
  MENU_CMD_DERBY_HALL_OF_FAME = 158,
};

struct FrameMenuItem {
  int command;  // 0 a separator
  const char* text;  // "&" marks the mnemonic letter, which is underlined
};

struct FrameMenuGroup {
  const char* title;
  const FrameMenuItem* items;
  int count;
};

struct FrameMenuResource {
  int id;
  const FrameMenuGroup* groups;
  int count;
};

struct FrameMenuRect {
  int left, top, right, bottom;  // right and bottom exclusive
};

// The resource of that number; null for any other.
const FrameMenuResource* FrameMenu_Resource(int id);

// Shows the resource's bar (0 or an unknown number: no bar) with every list
// closed.
void FrameMenu_Set(int id);
// The same for a bar table of the caller's (null: no bar); the table must
// outlive its use.
void FrameMenu_SetResource(const FrameMenuResource* menu);
// The resource shown, 0 none.
int FrameMenu_Current();
// Greys (0) or enables (1) the bar; greying closes an open list.
void FrameMenu_SetEnabled(int enabled);
int FrameMenu_IsEnabled();
// The open list (-1 none) and its highlighted item (-1 none).
int FrameMenu_OpenGroup();
int FrameMenu_HighlightedItem();
void FrameMenu_Close();

// Where a title and an item of the current bar are drawn: 1, or 0 for a
// bad index.
int FrameMenu_TitleRect(int group, FrameMenuRect* out);
int FrameMenu_ItemRect(int group, int item, FrameMenuRect* out);

// Offers an event to the bar: 1 when the bar took it (it is then not the
// window's to act on), 0 otherwise. A chosen item's command goes into
// *command (0 when none was chosen).
int FrameMenu_HandleEvent(const EventRecord* e, int* command);
// Draws the bar, and the open list, into the picture; nothing without a bar.
void FrameMenu_Draw(Picture* picture);
