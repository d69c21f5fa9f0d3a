// The pause menus' art and drawing: one backing panel, eleven item panels,
// the highlight bar, eleven item texts and a title in the pause menu group,
// made once per game scene. Every pause menu is drawn in one column from the
// screen centre; a build blanks the whole set first, so a shorter menu leaves
// nothing of a longer one behind. Without the in-game font or the group the
// art is simply not made and the drawing calls draw nothing.
#pragma once
#include "engine/api/object.h"
#include "hud/hud_label.h"

enum { PAUSE_ITEMS = 11, PAUSE_TEXT_CHARS = 96 };

struct PauseArt {
  EngineHandle panel;
  EngineHandle itemPanels[PAUSE_ITEMS];
  EngineHandle highlight;
  HudLabel* items[PAUSE_ITEMS];
  HudLabel* title;
  int created;
};

extern PauseArt g_PauseArt;

// Makes the art, hidden (nothing when the font or the group is missing).
void PauseArt_Create();
// Ends every colour fade and destroys what was made.
void PauseArt_Free();
// Every text blanked and every piece hidden.
void PauseArt_Blank();
// The column's x, the title's y and item i's y for the display size.
int PauseArt_X();
int PauseArt_TitleY();
int PauseArt_ItemY(int i);
void PauseArt_DrawTitle(const char* text);
void PauseArt_DrawItem(int index, const char* text, int highlighted, int enabled);
// The group from alpha 0.2 to 0.9 over half a second.
void PauseArt_FadeIn();
