// The debug labels of a game whose side at bat has the debug-text switch on:
// the logic steps per second, the frames per second the engine frame
// writes, and the program's version, shown until the first step of play.
#pragma once
#include <cstdint>

struct HudLabel;

struct HudDebugLabels {
  HudLabel *logicRate, *frameRate, *version;
  int32_t steps, lastMs;
};
extern HudDebugLabels g_HudDebug;

// 1 when the switch of the side at bat is on.
int HudDebug_Switch();
void HudDebug_Forget();
// Makes the three labels when the switch is on.
void HudDebug_Create();
void HudDebug_Destroy();
// Per step: after every 30 steps the logic rate from the "SYSTIME" timer.
void HudDebug_CountStep();
// The version text goes at the first step of play.
void HudDebug_BlankVersion();
// The engine frame's measured rate (nothing without the label).
void HudDebug_SetFrameRate(int rate);
