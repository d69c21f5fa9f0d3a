/*
 * Keeps three on-screen debug labels: a logic rate measured here, a frame rate handed in by the
 * caller and a version line. The labels are made only if the switch is on at creation, and the
 * functions that write to them later do nothing while their label is null.
 */
#include "hud/hud_debug.h"

#include "core/game_state.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "hud/hud_cards.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"

HudDebugLabels g_HudDebug;

namespace {

enum { RATE_STEPS = 30 };

const char kVersion[] = "2.0.46", kBuildDate[] = "Mar  3 1999", kBuildTime[] = "00:47:02";

}  // namespace

int HudDebug_Switch() {
  const GameState* g = g_Game;
  // The side number indexes g_Tuning, so a value other than 0 or 1 ends here with 0.
  if (g == nullptr || g->battingSide < 0 || g->battingSide > 1) return 0;
  return g_Tuning[g->battingSide].debugText == 1;
}

void HudDebug_Forget() { g_HudDebug = HudDebugLabels{}; }

void HudDebug_Create() {
  if (!HudDebug_Switch()) return;
  HudDebugLabels* d = &g_HudDebug;
  const float W = static_cast<float>(Hud_Width()), H = static_cast<float>(Hud_Height());
  const float cyan[3] = {0.0f, 0.9f, 0.9f}, yellow[3] = {0.96f, 0.8f, 0.0f}, orange[3] = {0.8f, 0.5f, 0.0f};
  d->logicRate = Hud_Label(HUDG_ROOT, 32, W / 2 - 48, H - 16, cyan);
  d->frameRate = Hud_Label(HUDG_ROOT, 32, W / 2 + 16, H - 16, yellow);
  d->version = Hud_Label(HUDG_ROOT, 64, W / 2 - 186, 4, orange);
  HUD_LabelPrint(d->version, "Version: %s (%s @ %s)", kVersion, kBuildDate, kBuildTime);
  HUD_LabelRefresh(d->version);
  // Starts the first measuring span, which HudDebug_CountStep closes after 30 steps.
  Timer_GetMs("SYSTIME", &d->lastMs);
}

void HudDebug_Destroy() {
  HUD_LabelFree(&g_HudDebug.logicRate);
  HUD_LabelFree(&g_HudDebug.frameRate);
  HUD_LabelFree(&g_HudDebug.version);
}

void HudDebug_CountStep() {
  HudDebugLabels* d = &g_HudDebug;
  if (d->logicRate == nullptr || !HudDebug_Switch()) return;
  if (++d->steps < RATE_STEPS) return;
  int32_t now = 0;
  Timer_GetMs("SYSTIME", &now);
  const int32_t perStep = (now - d->lastMs) / RATE_STEPS;
  d->lastMs = now;
  d->steps = 0;
  // Whole-number division: 30 steps in 500 ms give 16 ms a step and print 62. A span under 30 ms
  // gives 0, and 999 is printed instead of dividing by zero.
  HUD_LabelPrint(d->logicRate, "%d", perStep == 0 ? 999 : 1000 / perStep);
  HUD_LabelRefresh(d->logicRate);
}

void HudDebug_BlankVersion() {
  if (g_HudDebug.version == nullptr) return;
  HUD_LabelClear(g_HudDebug.version);
  HUD_LabelRefresh(g_HudDebug.version);
}

void HudDebug_SetFrameRate(int rate) {
  if (g_HudDebug.frameRate == nullptr) return;
  HUD_LabelPrint(g_HudDebug.frameRate, "%d", rate);
  HUD_LabelRefresh(g_HudDebug.frameRate);
}
