// The program's one window, MainFrame: the platform window with no caption
// or border (640x480, cursor hidden until the main screen shows), and its
// window procedure over the platform's events. In the front end it shows
// one 640x480 picture, painted from the mode's background, the season-end
// badge, the hovered hot spot's picture and the menu bar, and presented
// whenever 3-D graphics are not drawing over the window. The main screen
// has up to seven clickable hot spots (MainScreenHotSpot rows, set per
// mode by the front-end modes); a click runs the row's command.
#pragma once
#include <cstdint>

#include "core/bitmap.h"
#include "core/sound_ids.h"
#include "platform/events.h"
#include "platform/presenter.h"

enum {
  FRAME_HOT_SPOTS = 7,
  HOT_SPOT_WIDTH = 287,
  HOT_SPOT_HEIGHT = 112,
  HOT_SPOT_HEIGHT_SEASON_HUB = 104,
  SEASON_BADGE_X = 322,
  SEASON_BADGE_Y = 26,
};

// The main-screen commands (also the resource numbers of the hover pictures).
enum {
  HOT_CMD_NEW_GAME = 150,
  HOT_CMD_STANDINGS = 224,
  HOT_CMD_MAIN_MENU = 226,
  HOT_CMD_LEADERS = 228,
  HOT_CMD_ROSTER = 231,
  HOT_CMD_SAVE_SEASON = 232,
  HOT_CMD_SCHEDULE = 233,
  HOT_CMD_NEXT_SEASON = 536,
  HOT_CMD_END_SEASON = 537,
};

struct MainScreenHotSpot {
  int enabled;
  int command;     // 0 none
  Bitmap hover;    // the picture of resource `command` (empty when the command is 0)
  int left, top, right, bottom;  // right = left + 287; bottom = top + 112 (104 in mode 3)
};

// Set by the graphics back-end while 3-D graphics draw over the window;
// the front-end picture is presented only while it is 0.
extern int32_t g_FrameGraphicsActive;

// Opens the window ("Varnel 2000", 640x480, borderless, cursor hidden):
// VIDEO_OK, or the window's error (platform/window.h).
int MainFrame_Create();
// Releases the front end's pictures and closes the window.
void MainFrame_Destroy();

// The window procedure: acts on one event. Answers 1 when the program is
// to end (the window was closed, or a quit arrived), else 0.
int Frame_WindowProc(const EventRecord* e);

// Paints the front-end picture (in the front end with a mode other than
// 0) and presents it; screens call it after closing.
void Frame_RedrawBackground();
// The front-end picture as last painted.
const Picture* Frame_Picture();
// The mode's background, from resource id (a placeholder when missing).
void Frame_SetBackground(int id);
// Releases the background and every hot spot's picture.
void Frame_ReleaseArt();

// Fills a hot-spot row (0-6; others are ignored).
void Frontend_SetHotSpot(int enabled, int row, int command, int left, int top);
const MainScreenHotSpot* Frontend_HotSpot(int row);
// The hover test at a picture point; repaints when the hovered row changes.
void Frontend_HoverHotSpots(int x, int y);
// The hovered row, -1 none; Frontend_ClearHover forgets it without a repaint.
int Frontend_HoveredRow();
void Frontend_ClearHover();
// Draws the hovered row's picture into the picture (and plays the hover sound).
void Frontend_DrawHotSpot(Picture* picture);

// The left-button handler: runs the hovered row's command.
void Frame_OnMainScreenClick();
// A main-screen command (the table of hot-spot commands).
void Frame_RunHotSpotCommand(int command);
// A frame menu command (110 preferences, 111 exit, 152 new game).
void Frame_OnCommand(int command);

// The function that receives every character typed (the network chat
// line): on 1 installs fn, on 0 disables it (the stored function is kept).
typedef void (*FrameCharHook)(const char* utf8);
void App_SetCharHook(int on, FrameCharHook fn);
// The network chat screen of the front end. Without network play it opens
// nothing and leaves the mode as it is.
void Frame_OpenChat();

// Where the mouse last was over the picture (the joystick moves it from there).
void Frame_GetCursor(int* x, int* y);
