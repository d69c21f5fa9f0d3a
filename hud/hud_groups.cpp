/*
 * Keeps one table of overlay group and font handles for the overlays to look up, and wraps the
 * engine's sprite calls so that a missing picture costs only that picture. The table is filled
 * either from the ballpark scene by Hud_UseBallparkGroups or by handing a table made with
 * Hud_BuildGroups to Hud_UseGroups; building alone does not put it in use. The table in use is a
 * copy, so Hud_FreeGroups on the caller's table does not clear it, and Hud_UseGroups(nullptr) is
 * needed for that.
 */
#include "hud/hud_groups.h"

#include <cstdio>
#include <cstring>

#include "engine/api/ballpark_scene.h"
#include "engine/api/scene_objects.h"

namespace {

// Handles must start as ENGINE_HANDLE_NONE, not zero, because the checks here compare against that
// value and would take a zeroed handle for a real object.
HudOverlayGroups NoGroups() {
  HudOverlayGroups g;
  for (EngineHandle& h : g.group) h = ENGINE_HANDLE_NONE;
  g.inGameFont = g.umpireFont = ENGINE_HANDLE_NONE;
  return g;
}

HudOverlayGroups s_groups = NoGroups();
int s_width = 640, s_height = 480;

// Each missing picture is told once: the names already told.
enum { MISSING_KEPT = 64, MISSING_NAME = 48 };
char s_missing[MISSING_KEPT][MISSING_NAME];
int s_missingCount = 0;

// Names are compared over the 47 characters that are kept, so two names alike that far count as
// one. Once 64 names are kept, a new one is still printed and counted but not remembered, and is
// told again at its next failure.
void ReportMissing(const char* name) {
  // The second bound matters because s_missingCount goes on growing past the array's 64 rows.
  for (int i = 0; i < s_missingCount && i < MISSING_KEPT; ++i)
    if (std::strncmp(s_missing[i], name, MISSING_NAME - 1) == 0) return;
  if (s_missingCount < MISSING_KEPT) std::snprintf(s_missing[s_missingCount], MISSING_NAME, "%s", name);
  s_missingCount++;
  std::fprintf(stderr, "vrnl: overlay art \"%s\" is missing; the overlay is drawn without it\n", name);
}

}  // namespace

const HudOverlayGroups* Hud_Groups() { return &s_groups; }
EngineHandle Hud_Group(int index) {
  return index >= 0 && index < HUDG_COUNT ? s_groups.group[index] : ENGINE_HANDLE_NONE;
}
// Copies the table, so the caller's struct may go out of scope; null puts the empty table back.
void Hud_UseGroups(const HudOverlayGroups* groups) { s_groups = groups != nullptr ? *groups : NoGroups(); }

int Hud_BuildGroups(EngineHandle scene, HudOverlayGroups* out) {
  *out = NoGroups();
  // The root comes first because the other groups are made under it. On failure the groups already
  // made stay in *out, for the caller to give to Hud_FreeGroups.
  if (OBJ_CreateGroup(scene, ENGINE_HANDLE_NONE, 0, 0, 0, 1, &out->group[HUDG_ROOT]) != 0) return 1;
  for (int i = 1; i < HUDG_COUNT; ++i)
    if (OBJ_CreateGroup(scene, out->group[HUDG_ROOT], 0, 0, 0, 1, &out->group[i]) != 0) return 1;
  if (FONT_Load("ingamefont.dsc", &out->inGameFont) != 0) ReportMissing("ingamefont.dsc");
  if (FONT_Load("umpirefont.dsc", &out->umpireFont) != 0) ReportMissing("umpirefont.dsc");
  return 0;
}

int Hud_UseBallparkGroups() {
  const HudGroupTable& t = g_HudGroups;
  if (t.root == ENGINE_HANDLE_NONE) return 0;
  HudOverlayGroups g = NoGroups();
  g.group[HUDG_ROOT] = t.root;
  // Pairs the two index sets by name, so neither enum has to keep the other's order. A new overlay
  // group needs a row here, or its handle stays ENGINE_HANDLE_NONE in a ballpark game.
  const struct {
    int ours;
    int scene;
  } pairs[] = {{HUDG_RADAR, HUD_GROUP_RADAR},           {HUDG_WIND, HUD_GROUP_WIND},
               {HUDG_LINE_SCORE, HUD_GROUP_LINE_SCORE}, {HUDG_BATTER_CARD, HUD_GROUP_BATTER_CARD},
               {HUDG_BATTER_BOX, HUD_GROUP_BATTER_BOX}, {HUDG_PITCHER_CARD, HUD_GROUP_PITCHER_CARD},
               {HUDG_PITCHER_BOX, HUD_GROUP_PITCHER_BOX}, {HUDG_DUE_UP, HUD_GROUP_DUE_UP},
               {HUDG_BULLPEN, HUD_GROUP_BULLPEN},       {HUDG_DERBY_BOARD, HUD_GROUP_DERBY_BOARD},
               {HUDG_MESSAGE_BOX, HUD_GROUP_MESSAGE_BOX}, {HUDG_DISTANCE_BOX, HUD_GROUP_DISTANCE_BOX},
               {HUDG_PAUSE_MENU, HUD_GROUP_PAUSE_MENU}, {HUDG_MANAGE_MENU, HUD_GROUP_MANAGE_MENU},
               {HUDG_PLAYER_STATS, HUD_GROUP_PLAYER_STATS}, {HUDG_RUNNERS_BOX, HUD_GROUP_RUNNERS_BOX},
               {HUDG_NET_A, HUD_GROUP_NET_CHAT},        {HUDG_NET_B, HUD_GROUP_NET_WAITING}};
  for (const auto& p : pairs) g.group[p.ours] = t.groups[p.scene];
  g.inGameFont = t.inGameFont;
  g.umpireFont = t.umpireFont;
  s_groups = g;
  // The overlays lie over the field: the scene's sky and stadium are made
  // after the HUD groups, so the HUD root moves behind them in the draw.
  EngineHandle sceneRoot = ENGINE_HANDLE_NONE;
  if (SCENE_GetRoot(g_Ballpark.scene, &sceneRoot) == 0) OBJ_SetParent(t.root, sceneRoot);
  return 1;
}

void Hud_FreeGroups(HudOverlayGroups* groups) {
  if (groups->group[HUDG_ROOT] != ENGINE_HANDLE_NONE) OBJ_Destroy(groups->group[HUDG_ROOT]);
  if (groups->inGameFont != ENGINE_HANDLE_NONE) FONT_Release(groups->inGameFont);
  if (groups->umpireFont != ENGINE_HANDLE_NONE) FONT_Release(groups->umpireFont);
  *groups = NoGroups();
}

int Hud_Width() { return s_width; }
int Hud_Height() { return s_height; }
void Hud_SetDisplaySize(int width, int height) {
  s_width = width;
  s_height = height;
}

int HudArt_Sprite(const char* name, EngineHandle parent, int visible, float x, float y, EngineHandle* out) {
  *out = ENGINE_HANDLE_NONE;
  // A parent that was never made is not a missing picture, so this fails without a report.
  if (parent == ENGINE_HANDLE_NONE) return 1;
  int32_t rect[4] = {0, 0, 0, 0};
  if (OBJ_CreateSprite(name, parent, 0, visible, rect, out) != 0) {
    *out = ENGINE_HANDLE_NONE;
    // Any refusal by the engine is reported as a missing picture, whatever its cause.
    ReportMissing(name);
    return 1;
  }
  // Positions are cut to whole pixels, so 20.7 becomes 20.
  rect[0] = static_cast<int32_t>(x);
  rect[1] = static_cast<int32_t>(y);
  OBJ_SetSpriteRect(*out, rect);
  return 0;
}

int HudArt_Clone(EngineHandle from, EngineHandle parent, float x, float y, EngineHandle* out) {
  *out = ENGINE_HANDLE_NONE;
  // Cloning from a sprite that was left out fails silently, since HudArt_Sprite has already
  // reported the picture.
  if (from == ENGINE_HANDLE_NONE || OBJ_Clone(from, out) != 0) {
    *out = ENGINE_HANDLE_NONE;
    return 1;
  }
  OBJ_SetParent(*out, parent);
  OBJ_SetScreenPos(*out, x, y);
  return 0;
}

void HudArt_Tint(EngineHandle object, float r, float g, float b, float a) {
  if (object == ENGINE_HANDLE_NONE) return;
  OBJ_EnableAlpha(object, 1);
  OBJ_SetAlphaColour(object, r, g, b, a);
}

void HudArt_Free(EngineHandle* object) {
  if (*object != ENGINE_HANDLE_NONE) OBJ_Destroy(*object);
  *object = ENGINE_HANDLE_NONE;
}

void HudArt_Show(EngineHandle object, int shown) {
  if (object != ENGINE_HANDLE_NONE) Scene_ObjectOps()->Show(object, shown);
}

int HudArt_MissingCount() { return s_missingCount; }
// Resetting the count is enough: rows at or past it are never read before they are written again.
void HudArt_ResetMissing() { s_missingCount = 0; }
