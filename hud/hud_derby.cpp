/*
 * Draws the home run derby board and keeps up to four ground markers in place. HudDerby_Create
 * lays out bars and labels under one group, HudDerby_Fill writes the current figures into them,
 * and Show and Hide only switch that group. The markers are separate: HudMarkers_SetObjects stores
 * scene handles that are not freed here, and HudMarkers_Update moves and switches them from
 * g_GroundMarkers.
 */
#include "hud/hud_derby.h"

#include "core/actor.h"
#include "core/ball.h"
#include "core/derby.h"
#include "core/game_state.h"
#include "engine/api/scene_objects.h"
#include "hud/api/hud.h"
#include "hud/hud_colours.h"
#include "hud/hud_format.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"

HudDerbyBoard g_HudDerby;

namespace {

EngineHandle s_markers[HUD_GROUND_MARKERS] = {-1, -1, -1, -1};

HudLabel* Label(int size, float x, float y, const float colour[3]) {
  HudLabel* label = nullptr;
  if (HUD_LabelCreate(Hud_Groups()->inGameFont, Hud_Group(HUDG_DERBY_BOARD), size, x, y, colour[0], colour[1],
                      colour[2], &label) != 0)
    return nullptr;
  return label;
}

enum { DERBY_LABELS = 10 };

// One list of label addresses serves both filling and freeing; a new label must be added here and
// counted in DERBY_LABELS, or it is neither refreshed nor freed.
void Labels(HudLabel** out[DERBY_LABELS]) {
  HudDerbyBoard* d = &g_HudDerby;
  HudLabel** list[DERBY_LABELS] = {&d->distanceTitle, &d->distance, &d->bestTitle, &d->best[0], &d->best[1],
                                   &d->best[2],       &d->pitches,  &d->homeRuns,  &d->player,  &d->score};
  for (int i = 0; i < DERBY_LABELS; ++i) out[i] = list[i];
}

}  // namespace

void HudDerby_Forget() {
  g_HudDerby = HudDerbyBoard{};
  for (EngineHandle& b : g_HudDerby.bars) b = ENGINE_HANDLE_NONE;
}

void HudDerby_Create() {
  HudDerbyBoard* d = &g_HudDerby;
  const float W = static_cast<float>(Hud_Width()), H = static_cast<float>(Hud_Height());
  const EngineHandle group = Hud_Group(HUDG_DERBY_BOARD);
  // The first two sprites are the patterns for later clones, so a refusal here ends the build
  // before any copy or label is made.
  if (HudArt_Sprite("statbar_blue_short", group, 1, 6, 218, &d->bars[0]) != 0) return;
  if (HudArt_Sprite("statbar_black_short", group, 0, 6, 241, &d->bars[1]) != 0) return;
  if (HudArt_Clone(d->bars[0], group, 6, 277, &d->bars[2]) != 0) return;
  for (int i = 0; i < 3; ++i) HudArt_Clone(d->bars[1], group, 6, 300.0f + 20 * i, &d->bars[3 + i]);
  // Bar 1 is left for HudDerby_Fill to switch by the distance, so its copies are shown explicitly.
  for (int i = 3; i < 6; ++i) HudArt_Show(d->bars[i], 1);
  HudArt_Sprite("statbar_blue", group, 1, 6, H - 54, &d->bars[6]);
  HudArt_Sprite("statbar_black", group, 1, 6, H - 31, &d->bars[7]);
  HudArt_Clone(d->bars[0], group, W - 116, H - 54, &d->bars[8]);
  HudArt_Clone(d->bars[1], group, W - 116, H - 31, &d->bars[9]);
  for (int i = 8; i < 10; ++i) HudArt_Show(d->bars[i], 1);
  if ((d->distanceTitle = Label(16, 22, 223, HUD_YELLOW)) == nullptr) return;
  if ((d->distance = Label(16, 30, 244, HUD_GREY)) == nullptr) return;
  if ((d->bestTitle = Label(16, 34, 283, HUD_YELLOW)) == nullptr) return;
  for (int i = 0; i < 3; ++i)
    if ((d->best[i] = Label(16, 30, 303.0f + 20 * i, HUD_GREY)) == nullptr) return;
  if ((d->pitches = Label(24, 14, H - 49, HUD_YELLOW)) == nullptr) return;
  if ((d->homeRuns = Label(24, 18, H - 27, HUD_GREY)) == nullptr) return;
  if ((d->player = Label(24, W - 100, H - 50, HUD_YELLOW)) == nullptr) return;
  d->score = Label(24, W - 106, H - 27, HUD_GREY);
}

void HudDerby_Fill() {
  HudDerbyBoard* d = &g_HudDerby;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  HUD_LabelSetText(d->distanceTitle, "DISTANCE");
  // A distance of zero or less hides the bar and empties its label; otherwise it is rounded to
  // whole feet, so 412.6 prints 413.
  if (g_Derby.derbyDistance > 0.0f) {
    HudArt_Show(d->bars[1], 1);
    HUD_LabelPrint(d->distance, "%3d feet", static_cast<int>(g_Derby.derbyDistance + 0.5f));
  } else {
    HudArt_Show(d->bars[1], 0);
    HUD_LabelClear(d->distance);
  }
  HUD_LabelSetText(d->bestTitle, "BEST 3");
  for (int i = 0; i < 3; ++i) HUD_LabelPrint(d->best[i], "%d feet", g->derbyTopThree[i]);
  // In live play the count is raised by one, so currentPitch 3 prints as 4; while a replay plays
  // it prints as 3.
  HUD_LabelPrint(d->pitches, "PITCHES %2d of %2d", g_Derby.currentPitch + (g->replayPlaying ? 0 : 1),
                 g->derbyPitchesPerContestant);
  int c = g_Derby.currentContestant;
  // Keeps the index inside derbyContestants; a number out of range shows the first contestant.
  if (c < 0 || c >= DERBY_CONTESTANTS) c = 0;
  HUD_LabelPrint(d->homeRuns, "HOME RUNS %2d", g->derbyContestants[c].homeRuns);
  HUD_LabelPrint(d->player, "PLAYER %1d", c + 1);
  if (d->score != nullptr) Hud_FormatDerbyScore(d->score->text, static_cast<size_t>(d->score->size),
                                                g->derbyContestants[c].score);
  HudLabel** all[DERBY_LABELS];
  Labels(all);
  for (HudLabel** l : all) HUD_LabelRefresh(*l);
}

void HudDerby_Destroy() {
  for (EngineHandle& b : g_HudDerby.bars) HudArt_Free(&b);
  HudLabel** all[DERBY_LABELS];
  Labels(all);
  for (HudLabel** l : all) HUD_LabelFree(l);
}

void HudDerby_Show() { HudArt_Show(Hud_Group(HUDG_DERBY_BOARD), 1); }
void HudDerby_Hide() { HudArt_Show(Hud_Group(HUDG_DERBY_BOARD), 0); }

void HudMarkers_SetObjects(const EngineHandle objects[4]) {
  for (int i = 0; i < HUD_GROUND_MARKERS; ++i) s_markers[i] = objects != nullptr ? objects[i] : ENGINE_HANDLE_NONE;
}

void HudMarkers_Update() {
  for (int i = 0; i < HUD_GROUND_MARKERS; ++i) {
    const GroundMarker* m = &g_GroundMarkers[i];
    HudArt_Show(s_markers[i], m->shown == 1);
    if (m->shown != 1 || s_markers[i] == ENGINE_HANDLE_NONE) continue;
    Vec3 at = {m->x, 0.0f, m->z};
    // Marker 0 follows the ball, 1 stays on its stored point, 2 and 3 follow their actors. The
    // height is 0 for all four.
    if (i == 0) at = Vec3{g_Ball.position.x, 0.0f, g_Ball.position.z};
    if (i >= 2) {
      // Reached only for a marker that is shown and has an object; its actor must be valid then,
      // as the result is read unchecked.
      const Vec3 p = *Actor_GetPos(m->actor);
      at = Vec3{p.x, 0.0f, p.z};
    }
    Scene_ObjectOps()->SetPosition(s_markers[i], &at);
  }
}

// Hides the objects but leaves g_GroundMarkers alone, so the next update brings back a marker
// still switched on there.
void HudMarkers_Clear() {
  for (int i = 0; i < HUD_GROUND_MARKERS; ++i) HudArt_Show(s_markers[i], 0);
}
