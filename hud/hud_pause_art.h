// The pause menu's pictures and texts, made hidden for each game in the
// pause menu group: the title panel, eleven item panels, the highlight bar,
// and the eleven item texts and the title text drawn from buffers the menu
// writes. The menu places and shows them when it opens.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

enum { HUD_PAUSE_ITEMS = 11, HUD_PAUSE_TEXT_CHARS = 96 };

struct HudPauseArt {
  EngineHandle panel, items[HUD_PAUSE_ITEMS], highlight, texts[HUD_PAUSE_ITEMS], title;
  char itemText[HUD_PAUSE_ITEMS][HUD_PAUSE_TEXT_CHARS];
  char titleText[HUD_PAUSE_TEXT_CHARS];
  int32_t viewControl;  // the menu's view-control flag, cleared with each creation
};
extern HudPauseArt g_HudPauseArt;

// Makes the art (nothing without the in-game font or the pause menu group);
// a refused piece stops the rest. Frees the art of an earlier game first.
void HudPause_CreateArt();
// Ends every fade, then destroys the pieces that exist.
void HudPause_FreeArt();
