// The overlay groups and fonts every overlay is made under, and the art
// helpers the overlays share. The groups come from the ballpark scene when
// it provides them, or from Hud_BuildGroups on any scene (the tests' own);
// Hud_Groups answers the table in use, all -1 until one is set. A missing
// picture is reported once by name and its sprite left out (handle -1), so
// the overlay is drawn without that piece of art.
#pragma once
#include "engine/api/object.h"

enum HudGroupIndex {
  HUDG_ROOT = 0, HUDG_RADAR, HUDG_WIND, HUDG_LINE_SCORE, HUDG_BATTER_CARD, HUDG_BATTER_BOX, HUDG_PITCHER_CARD,
  HUDG_PITCHER_BOX, HUDG_DUE_UP, HUDG_BULLPEN, HUDG_DERBY_BOARD, HUDG_MESSAGE_BOX, HUDG_DISTANCE_BOX,
  HUDG_PAUSE_MENU, HUDG_MANAGE_MENU, HUDG_PLAYER_STATS, HUDG_RUNNERS_BOX, HUDG_NET_A, HUDG_NET_B, HUDG_COUNT
};

struct HudOverlayGroups {
  EngineHandle group[HUDG_COUNT];
  EngineHandle inGameFont;  // "ingamefont.dsc"
  EngineHandle umpireFont;  // "umpirefont.dsc"
};

// The table in use (all -1 until set).
const HudOverlayGroups* Hud_Groups();
EngineHandle Hud_Group(int index);
void Hud_UseGroups(const HudOverlayGroups* groups);
// Makes the groups, visible, under a HUD root under the scene's root, and
// loads both fonts from the search directories: 0, 1 when a group could not
// be made (a missing font is reported and left -1).
int Hud_BuildGroups(EngineHandle scene, HudOverlayGroups* out);
// Takes the ballpark scene's HUD groups and fonts when its load made them
// (its root not -1): 1, else 0 and the table in use stays.
int Hud_UseBallparkGroups();
// Destroys the groups and releases the fonts Hud_BuildGroups made.
void Hud_FreeGroups(HudOverlayGroups* groups);

// The display size the overlays place themselves by.
int Hud_Width();
int Hud_Height();
void Hud_SetDisplaySize(int width, int height);

// A sprite of the picture at (x, y) under the parent: 0, or 1 with *out -1
// when the picture is missing (reported) or refused.
int HudArt_Sprite(const char* name, EngineHandle parent, int visible, float x, float y, EngineHandle* out);
// A clone of the sprite moved under the parent at (x, y): 0, or 1 with -1.
int HudArt_Clone(EngineHandle from, EngineHandle parent, float x, float y, EngineHandle* out);
// Tints an object with alpha on.
void HudArt_Tint(EngineHandle object, float r, float g, float b, float a);
// Destroys the object when there is one and sets the handle -1.
void HudArt_Free(EngineHandle* object);
// Shows or hides (no effect on -1).
void HudArt_Show(EngineHandle object, int shown);
// How many missing pictures have been reported since the last reset.
int HudArt_MissingCount();
void HudArt_ResetMissing();
