// The back-end chooser (screen 101): a small modal screen drawn into the
// front end's 640x480 picture, with the picture of bitmap 105
// ("Art/Frontend/105.bmp") over a list of one row a file found: the usable
// back-ends first, each "description", "version", "16 Bit" or "8 Bit",
// then an "Unknown", "0.0.0", "8 Bit" row for every file that was not
// usable; and the OK and Cancel buttons. The first row starts selected.
//
// Keys: up and down move the selection, Return is OK, Escape is Cancel; a
// click picks a row or presses a button; closing the window is Cancel.
// A scripted answer (tests) ends the screen at once without drawing; with neither script nor window the screen answers OK on the
// first row, as a message box answers its default.
#pragma once
#include <cstdint>

enum { CHOOSER_OK = 1, CHOOSER_CANCEL = 2, CHOOSER_COLUMNS = 3, CHOOSER_MAX_ROWS = 8 };

struct ChooserColumn {
  const char* title;  // "Devices", "Version", "Color"
  int width;          // pixels
  int align;          // 0 left, 1 centred
};

struct ChooserRow {
  char device[64];
  char version[32];
  char colour[8];  // "16 Bit" or "8 Bit"
};

struct ChooserScreen {
  ChooserRow rows[CHOOSER_MAX_ROWS];
  int rowCount;
  int selected;  // -1 none
};

// The list's columns, in order.
const ChooserColumn* Chooser_Column(int index);
// Fills the rows from the last search (one per file found).
void GFX_FillChooserList(ChooserScreen* screen);
// Runs the screen: CHOOSER_OK with *pick the selected row (-1 none), or
// CHOOSER_CANCEL with *pick -1.
int GFX_RunChooser(int* pick);

// Scripts the next run's answer, after those already scripted: CHOOSER_OK
// with the row it picks (-1 none), or CHOOSER_CANCEL. Once scripted, a run
// with no answer left answers Cancel. Chooser_ClearScript ends scripting
// and zeroes the run count.
void Chooser_ScriptAnswer(int answer, int row);
void Chooser_ClearScript();
// The runs since the script was last cleared.
int Chooser_RunCount();
// Draws the screen into the front end's picture (the window shows it).
void Chooser_Draw(const ChooserScreen* screen);
