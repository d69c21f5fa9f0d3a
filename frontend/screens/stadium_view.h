// The stadium view as the front end enters and leaves it: a VIEW button
// (game settings, derby set-up, home stadiums) notes the screen to reopen
// in g_StadiumReturnCode and starts the free view of a park; the shell
// flies the camera over the empty park until the player leaves with the
// pad's exit button (Esc on the keyboard), then the front end comes back as
// after a quit game and Frontend_ReturnFromStadiumView reopens the noted
// screen.
#pragma once
#include <cstdint>

// The screen to reopen after the view (g_StadiumReturnCode).
enum StadiumViewReturnValue {
  STADIUM_RETURN_NONE = 0,
  STADIUM_RETURN_SETTINGS = 1,           // the game settings, modal
  STADIUM_RETURN_SETTINGS_NETWORK = 2,   // the game settings of a network set-up
  STADIUM_RETURN_DERBY_SETUP = 3,
  STADIUM_RETURN_HOME_STADIUMS = 4,
};

// The screen the view returns to, STADIUM_RETURN_NONE none.
extern int32_t g_StadiumReturnCode;

// Leaves the front end (its music off) for the free view of the park: the
// game record's park becomes it, the menu bar is greyed and the shell builds
// the empty park and hands the pads to the view. 1 when the view runs; 0
// when it could not (no shell, or the scene failed), the front end staying.
int StadiumView_Start(int park);

// Reopens the screen g_StadiumReturnCode names, after clearing the code:
// the menu music again (unless playing), the menu bar enabled, then by the
// code the settings (front-end mode 2), the derby set-up (mode 1) or the
// home stadiums (mode 3), each modal. 1 when a screen was opened.
int Frontend_ReturnFromStadiumView();

// The derby set-up's run, which its screen installs (null: that code
// reopens nothing but the mode).
extern int (*g_StadiumReturnDerbySetup)();
