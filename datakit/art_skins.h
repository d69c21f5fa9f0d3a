// The skins of the front end's push buttons (frontend/kit/skin_table.h):
// each bitmap of the 25 styles at its style's size, in the look of its
// state: normal a navy face with a gold rim, pressed darker and sunk by a
// pixel with a shadow along its top and left, focused lit gold with navy
// lettering, disabled grey. A bitmap that several states of a style share
// is painted in the first of them. The styles that stand for one command
// carry its word (OK, MAIN MENU, BACK, SWAP HOME AND AWAY, VIEW, INFO, TEAM
// SETTINGS, HOME BULLPEN, VISITOR BULLPEN, PLAY BALL!, CANCEL, DISCONNECT,
// OPEN CUSTOM, PRINT, DOUBLE SWITCH, PREFERENCES, BOX SCORE, SEND); the
// others are plain faces.
#pragma once
#include "datakit/kit_canvas.h"

// The word a style's bitmaps carry, or null for a plain face.
const char* ArtSkins_Label(int style);
// Paints skin bitmap id into c at its style's size: 1, or 0 for an id no
// style names.
int ArtSkins_Paint(int id, KitCanvas* c);
