// Colour fades and timed hides of overlay objects, and the three ways an
// overlay group is brought up and taken away. Fades run on the wall clock
// (milliseconds since the program started), so they go on while the game
// clock stands; timed hides run on game time and hide a faded-out group
// once its fade is over. Both live in small fixed tables.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

enum { HUD_FADES = 16, HUD_TIMED_HIDES = 8 };

enum HudEffect { HUD_EFFECT_AT_ONCE = 0, HUD_EFFECT_SLOW = 1, HUD_EFFECT_QUICK = 2 };

struct HudFade {
  int32_t active;
  EngineHandle object;
  int32_t group;
  float delta[4];
  float end[4];
  float current[4];
  int32_t startMs;
  int32_t durationMs;
  int32_t endMs;
};

struct HudTimedHide {
  int32_t active;
  int32_t effect;
  int32_t hide;
  float endTime;  // game seconds
  EngineHandle object;
};

extern HudFade g_HudFades[HUD_FADES];
extern HudTimedHide g_HudTimedHides[HUD_TIMED_HIDES];

// 0, or -1 when every fade record is busy. Applies no colour itself.
int HUD_FadeStart(EngineHandle object, int group, float r0, float g0, float b0, float a0, float r1, float g1,
                  float b1, float a1, int32_t durationMs);
// Advances every running fade to the wall clock's now.
void HUD_FadeUpdate();
// Every fade record free; colours stay as they are.
void HUD_FadeClearAll();
// Both tables free (timed hides with object -1).
void HUD_EffectsReset();
// Shows (hide 0) or hides (hide 1) the object with the effect: 1 done, 0 for
// object -1 or when no timed-hide record is free.
int HUD_ShowEffect(int effect, int hide, EngineHandle object);
// Ends the timed hides due at the game time, hiding their objects.
void HUD_TimedHidesEnd(float gameTime);
