// The pitcher's overlays: the pitcher card (top centre: logo, name and
// throwing hand, the line of the day, the period's ERA, opponents' average,
// wins, losses and saves) and the small pitcher box (bottom left: last name,
// pitch count and strikeouts, and the speed of the last pitch shown from
// shortly after it ends).
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel;

struct HudPitcherCard {
  EngineHandle logo, bars[5];
  HudLabel *name, *today, *eraTitle, *era, *obaTitle, *oba, *wTitle, *w, *lTitle, *l, *svTitle, *sv;
  int32_t wanted, shown, logoTeam;
};

struct HudPitcherBox {
  EngineHandle bars[2];
  HudLabel *name, *pitchesTitle, *pitches, *kTitle, *k, *speed;
  int32_t wanted, delay, display;
};

extern HudPitcherCard g_HudPitcherCard;
extern HudPitcherBox g_HudPitcherBox;

void HudPitcher_Forget();
void HudPitcherCard_Create();
void HudPitcherCard_Destroy();
void HudPitcherCard_Fill();
void HudPitcherCard_Show(int effect);
void HudPitcherCard_Hide(int effect);

void HudPitcherBox_Create();
void HudPitcherBox_Destroy();
void HudPitcherBox_Fill();
void HudPitcherBox_Show();
void HudPitcherBox_Hide();
