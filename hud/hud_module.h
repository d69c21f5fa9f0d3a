// The overlay set of one game: made by game type when the game starts
// (normal game or home run derby), refilled every logic step, destroyed
// when the game's scene goes; and the module's table of the game's HUD
// calls, which Hud_InstallModule puts into the game's seam at start-up.
#pragma once
#include "engine/api/object.h"

struct HudOps;

void HudSet_CreateAll();
void HudSet_UpdateAll();
void HudSet_DestroyAll();
// After the period or split of the statistics changed (the hot keys between
// pitches call HudStats_NextPeriod / HudStats_NextSplit first): the cards,
// boxes and caption that show statistics are refilled.
void HudSet_StatsChoiceChanged();
// The "Replay" sprite (-1 when its picture is missing).
EngineHandle HudSet_ReplaySprite();

const HudOps* Hud_ModuleOps();
// Installs the overlays as the game's HUD (the program calls it once).
void Hud_InstallModule();
