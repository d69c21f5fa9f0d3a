// The home run derby board (distance, best three, pitches, home runs,
// contestant and score) and the four ground markers the game switches on
// (under the ball, on a stored point, under two actors).
#pragma once
#include "engine/api/object.h"

struct HudLabel;

struct HudDerbyBoard {
  // blue short, black short (the distance), four best bars, two bottom left,
  // two bottom right (under the player and the score)
  EngineHandle bars[10];
  HudLabel *distanceTitle, *distance, *bestTitle, *best[3], *pitches, *homeRuns, *player, *score;
};
extern HudDerbyBoard g_HudDerby;

void HudDerby_Forget();
void HudDerby_Create();
void HudDerby_Fill();
void HudDerby_Destroy();
void HudDerby_Show();
void HudDerby_Hide();

// The engine objects of the four markers (the ballpark scene's), -1 none.
void HudMarkers_SetObjects(const EngineHandle objects[4]);
void HudMarkers_Update();
void HudMarkers_Clear();
