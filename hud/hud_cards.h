// The player overlays: the batter card (bottom centre: logo, line-up
// number, name, position and batting side) and the small pitcher box
// (bottom left: the pitcher's name, pitch count, and the speed of the last
// pitch shown from shortly after it ends).
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel;

struct HudBatterCard {
  EngineHandle logo, bars[5];
  HudLabel *name, *batsTitle, *bats;
  int32_t wanted, shown, logoTeam;
};

struct HudPitcherBox {
  EngineHandle bars[2];
  HudLabel *name, *pitchesTitle, *pitches, *speed;
  int32_t wanted, delay, display;
};

extern HudBatterCard g_HudBatterCard;
extern HudPitcherBox g_HudPitcherBox;

void HudCards_Forget();
void HudBatterCard_Create();
void HudBatterCard_Destroy();
void HudBatterCard_Fill();
void HudBatterCard_Show(int effect);
void HudBatterCard_Hide(int effect);

void HudPitcherBox_Create();
void HudPitcherBox_Destroy();
void HudPitcherBox_Fill();
void HudPitcherBox_Show();
void HudPitcherBox_Hide();
