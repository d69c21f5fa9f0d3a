/*
 * Fades overlay colours over time and shows or hides whole groups with those fades. For a faded
 * effect HUD_ShowEffect takes a timed record, sets the starting alpha and starts a fade.
 * HUD_FadeUpdate then has to be called regularly to move the colours, and HUD_TimedHidesEnd to
 * free the timed records and hide what has faded out. A record counts as free while its active
 * field is 0.
 */
#include "hud/hud_fade.h"

#include <cstring>

#include "core/game_clock.h"
#include "engine/api/scene_objects.h"
#include "platform/clock.h"

HudFade g_HudFades[HUD_FADES];
HudTimedHide g_HudTimedHides[HUD_TIMED_HIDES];

namespace {

void Apply(const HudFade* f, const float c[4]) {
  if (f->group == 1)
    OBJ_GroupSetAlphaColour(f->object, c[0], c[1], c[2], c[3]);
  else
    OBJ_SetAlphaColour(f->object, c[0], c[1], c[2], c[3]);
}

int32_t NowMs() { return static_cast<int32_t>(Clock_GetMs()); }

}  // namespace

int HUD_FadeStart(EngineHandle object, int group, float r0, float g0, float b0, float a0, float r1, float g1,
                  float b1, float a1, int32_t durationMs) {
  for (HudFade& f : g_HudFades) {
    if (f.active) continue;
    const float start[4] = {r0, g0, b0, a0}, end[4] = {r1, g1, b1, a1};
    f.active = 1;
    f.object = object;
    f.group = group;
    for (int i = 0; i < 4; ++i) {
      f.delta[i] = end[i] - start[i];
      f.end[i] = end[i];
      f.current[i] = start[i];
    }
    f.startMs = NowMs();
    f.durationMs = durationMs;
    f.endMs = f.startMs + durationMs;
    return 0;
  }
  return -1;
}

void HUD_FadeUpdate() {
  const int32_t now = NowMs();
  for (HudFade& f : g_HudFades) {
    if (!f.active) continue;
    // The clock wraps: compare by difference.
    if (now - f.endMs >= 0 || f.durationMs <= 0) {
      f.active = 0;
      Apply(&f, f.end);
      continue;
    }
    // t is the part still to go, counted back from the end colour. From 0.2 to 0.8 in 200 ms,
    // after 50 ms t is 0.75 and the value is 0.8 - 0.75 * 0.6 = 0.35.
    const float t = 1.0f - static_cast<float>(now - f.startMs) / static_cast<float>(f.durationMs);
    for (int i = 0; i < 4; ++i) f.current[i] = f.end[i] - t * f.delta[i];
    Apply(&f, f.current);
  }
}

void HUD_FadeClearAll() {
  for (HudFade& f : g_HudFades) f.active = 0;
}

void HUD_EffectsReset() {
  HUD_FadeClearAll();
  for (HudTimedHide& t : g_HudTimedHides) t = HudTimedHide{0, 0, 0, 0.0f, ENGINE_HANDLE_NONE};
}

int HUD_ShowEffect(int effect, int hide, EngineHandle object) {
  if (object == ENGINE_HANDLE_NONE) return 0;
  if (effect == HUD_EFFECT_AT_ONCE) {
    Scene_ObjectOps()->Show(object, hide ? 0 : 1);
    return 1;
  }
  HudTimedHide* record = nullptr;
  for (HudTimedHide& t : g_HudTimedHides) {
    if ((t.active && t.object == object) || !t.active) {
      record = &t;
      break;
    }
  }
  if (record == nullptr) return 0;
  const int slow = effect == HUD_EFFECT_SLOW;
  record->active = 1;
  record->effect = effect;
  record->hide = hide ? 1 : 0;
  record->object = object;
  // The slow fade of 500 ms gets 0.7 s of game time before its record ends, the quick one of 200
  // ms gets 0.2 s.
  record->endTime = g_Clock.gameTime + (slow ? 0.7f : 0.2f);
  const int32_t ms = slow ? 500 : 200;
  OBJ_GroupEnableAlpha(object, 1);
  if (hide) {
    OBJ_GroupSetAlphaColour(object, 1, 1, 1, 0.8f);
    Scene_ObjectOps()->Show(object, 1);
    HUD_FadeStart(object, 1, 1, 1, 1, 0.8f, 1, 1, 1, 0.0f, ms);
  } else {
    // Alpha goes to zero before the object is shown, so that it does not flash up at its old
    // alpha.
    OBJ_GroupSetAlphaColour(object, 1, 1, 1, 0.0f);
    Scene_ObjectOps()->Show(object, 1);
    HUD_FadeStart(object, 1, 1, 1, 1, 0.2f, 1, 1, 1, 0.8f, ms);
  }
  return 1;
}

void HUD_TimedHidesEnd(float gameTime) {
  for (HudTimedHide& t : g_HudTimedHides) {
    if (!t.active || t.endTime > gameTime) continue;
    t.active = 0;
    // The record of a show effect only frees its slot here; the object stays up.
    if (t.hide == 1) Scene_ObjectOps()->Show(t.object, 0);
  }
}
