// The pitcher panel: the pitcher's name, his pitch choices by pad direction
// (lit arrows and names for the pitches he throws), the energy he has left
// and, with relievers warming up, both sides' bullpens with the warm-up
// level of each reliever.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct HudLabel;
struct PlayerRecord;

enum { HUD_PITCH_NAMES = 9, HUD_ARROWS = 8 };

struct HudBullpenSection {
  EngineHandle panel, body, frames[2], bars[2];
  HudLabel *title, *relievers[2];
};

struct HudBullpen {
  EngineHandle panel, body, green[HUD_ARROWS], yellow[HUD_ARROWS], energyFrame, energyBar;
  HudLabel *name, *pitches[HUD_PITCH_NAMES];
  HudBullpenSection sections[2];  // 0 home, 1 visitors
  int32_t wanted, shown;
};

extern HudBullpen g_HudBullpen;

// The pitch code each pad direction (0 up, then clockwise) stands for.
int Hud_DirectionPitch(int direction);
// 1 when one of the pitcher's pitch slots holds the code.
int Hud_Throws(const PlayerRecord* p, int pitchCode);
// The share of the pitcher's energy used, 0 to 1.
float Hud_EnergyUsed(const PlayerRecord* p);

void HudBullpen_Forget();
// 1, or 0 when a sprite was refused (the panel then lacks the rest).
int HudBullpen_Create();
void HudBullpen_Destroy();
void HudBullpen_Fill();
void HudBullpen_Show(int effect);
void HudBullpen_Hide(int effect);
