// The pause: the game's "Pause Menu" (eleven items), the derby's shorter
// one (five), the commands pad 0 gives them, the mouse regions over them and
// the ways out of the pause (back to play, through the network handshake, to
// the front end's team screens, to a replay, or quitting). The sub-menus and
// the stadium view are pause_options and pause_view; the art is pause_art.
//
// Every pause menu is a PauseMenuDesc: a fixed table of items, each with a
// handler per command (select, back, left, right; null does nothing), a
// build function that draws the whole menu and a close function that hides
// it. One of them is open at a time.
#pragma once
#include <cstdint>

#include "core/sound_ids.h"
#include "hud/api/mouse_ptr.h"
#include "hud/pause_art.h"

enum PauseCommand {
  PAUSE_CMD_NONE = 0, PAUSE_CMD_LEFT = 1, PAUSE_CMD_RIGHT = 2, PAUSE_CMD_UP = 3, PAUSE_CMD_DOWN = 4,
  PAUSE_CMD_SELECT = 5, PAUSE_CMD_BACK = 6, PAUSE_CMD_CLOSE = 7,
};

// The pause's unpause actions toward the peer (the master's answer and the
// slave's request).
enum { PAUSE_NET_UNPAUSE_HOST = 1, PAUSE_NET_REQUEST_UNPAUSE = 3 };

typedef void (*PauseHandler)();

struct PauseItem {
  PauseHandler select, back, left, right;
};

struct PauseMenuDesc {
  int32_t count;
  int32_t initial;
  int32_t cursor;
  void (*build)();
  void (*close)();
  PauseItem items[PAUSE_ITEMS];
};

struct PauseState {
  int32_t viewActive;       // the stadium view runs instead of the menu
  int32_t gfxChanged;       // graphics options changed since the last save
  int32_t teamOptions;      // the game leaves for the front end's team screens
  int32_t quitConfirmed;    // "Yes, Quit Game" was chosen this step
  int32_t selectingDevice;  // the device whose press gave the last select
  PauseMenuDesc* open;
};

extern PauseState g_Pause;
extern PauseMenuDesc g_PauseMenu;
extern PauseMenuDesc g_DerbyPauseMenu;
// The eleven rectangles of the pause column, filled when a pause starts.
extern ClickRect g_PauseRects[PAUSE_ITEMS];

// Per step in Pause: the stadium view or the menu; 1 when the player quit.
int PauseMenu_Tick();
// The pointer stays hidden while the stadium view runs or a replay is
// requested (it still tracks the mouse); the overlays' step and the pause
// step both keep the block current.
void PauseMenu_BlockPointer();
// One step of the open menu with the command (0: read pad 0): 1 when the
// quit was confirmed.
int PauseMenu_Run(int command);
// The command pad 0 gives the pause menus (0 none), recording the
// selecting device on a select.
int PauseMenu_CommandFromPad();
// Makes the menu the open one (cursor to its initial item when asked),
// draws it, fades the group in and installs the menu key map.
void PauseMenu_Open(PauseMenuDesc* menu, int toInitial);
// The pause menu of the running game type.
PauseMenuDesc* PauseMenu_Main();
void PauseMenu_Build();
void DerbyPauseMenu_Build();
// Whether item i of the game's pause menu is enabled now.
int PauseMenu_ItemEnabled(int item);
// "Return To Game" and the close command from any pause menu.
void PauseMenu_ReturnToGame();
void PauseMenu_CloseAndReturn();
// The pause menus' leave steps: the full one and the short one after a replay.
void PauseMenu_Leave();
void PauseMenu_LeaveShort();
// The pause menu's mouse callback.
void PauseMenu_Click(int region, int kind);
void PauseMenu_PlaySound(int sample);
// The pause art made again for a new scene (and the view flag cleared).
void PauseMenu_MakeArt();

// Installs the pause table in the game.
void Pause_InstallModule();
