// The panels between pitches: the due-up card (the next three batters of
// the side due up), the statistics caption (which period and split the
// cards show), the current-baserunners box (name, speed, steals of the
// runner on each base) and the home-run distance box (name, the season's
// home run number, the distance in feet).
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel;

struct HudDueUp {
  EngineHandle panel, rows[3], logo;
  HudLabel *title, *lines[3];
  int32_t wanted, shown;
};

struct HudCaption {
  EngineHandle box;
  HudLabel* label;
  int32_t shown;
};

enum { HUD_RUNNER_CELLS = 5 };
struct HudRunnersBox {
  EngineHandle top, body;
  HudLabel *title, *header[3], *cells[3][HUD_RUNNER_CELLS];
  int32_t wanted, shown;
};

enum { HUD_DISTANCE_CHARS = 64 };
struct HudDistanceBox {
  EngineHandle box;
  HudLabel* lines[3];
  int32_t width, height;  // of the box last shown
};

extern HudDueUp g_HudDueUp;
extern HudCaption g_HudCaption;
extern HudRunnersBox g_HudRunners;
extern HudDistanceBox g_HudDistance;

void HudPanels_Forget();

void HudDueUp_Create();
void HudDueUp_Destroy();
void HudDueUp_Fill();
void HudDueUp_Show(int effect);
void HudDueUp_Hide(int effect);

void HudCaption_Create();
void HudCaption_Destroy();
void HudCaption_Fill();
void HudCaption_Show(int effect);
void HudCaption_Hide(int effect);

void HudRunners_Create();
void HudRunners_Destroy();
void HudRunners_Fill();
// The hot key's show: wanted, filled and faded in.
void HudRunners_Show(int effect);
void HudRunners_Hide(int effect);

void HudDistance_Create();
void HudDistance_Destroy();
void HudDistance_Show();
void HudDistance_Hide();
