/*
 * Builds and frees the sprites and texts of the pause menu, all held in g_HudPauseArt.
 * HudPause_CreateArt frees any earlier set, picks the group and font, and has CreatePieces make
 * the parts in a fixed order until one fails. Whatever was made by then stays in the struct, where
 * HudPause_FreeArt finds it.
 */
#include "hud/hud_pause_art.h"

#include <cstdio>

#include "engine/ballpark_scene.h"
#include "engine/scene_objects.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"

// The handles are set before any call, because the first HudPause_CreateArt frees before it makes
// and must find nothing to destroy.
HudPauseArt g_HudPauseArt = [] {
  HudPauseArt a{};
  a.panel = a.highlight = a.title = ENGINE_HANDLE_NONE;
  for (int i = 0; i < HUD_PAUSE_ITEMS; ++i) a.items[i] = a.texts[i] = ENGINE_HANDLE_NONE;
  return a;
}();

namespace {

// Menu pieces draw over the other overlays.
enum { PAUSE_PRIORITY = 10 };

// Resets the handle after destroying, so freeing twice does nothing the second time.
void Free(EngineHandle* h) {
  if (*h != ENGINE_HANDLE_NONE) OBJ_Destroy(*h);
  *h = ENGINE_HANDLE_NONE;
}

// Answers 1 for success, the reverse of OBJ_CreateSprite, whose 0 means success.
int Sprite(const char* name, EngineHandle group, float y, EngineHandle* out) {
  int32_t rect[4] = {10, static_cast<int32_t>(y), 0, 0};
  if (OBJ_CreateSprite(name, group, PAUSE_PRIORITY, 0, rect, out) == 0) return 1;
  *out = ENGINE_HANDLE_NONE;
  std::fprintf(stderr, "vrnl: pause menu art \"%s\" is missing\n", name);
  return 0;
}

int CreatePieces(EngineHandle group, EngineHandle font) {
  HudPauseArt* a = &g_HudPauseArt;
  if (!Sprite("pause_dueup_blue", group, 0, &a->panel)) return 0;
  if (!Sprite("pause_dueup_black", group, 10, &a->items[0])) return 0;
  for (int i = 1; i < HUD_PAUSE_ITEMS; ++i) {
    // The other ten item panels are copies of the first, so items[0] must exist before this loop.
    if (OBJ_Clone(a->items[0], &a->items[i]) != 0) {
      a->items[i] = ENGINE_HANDLE_NONE;
      return 0;
    }
    OBJ_SetParent(a->items[i], group);
  }
  if (!Sprite("pause_dueup_highlight", group, 0, &a->highlight)) return 0;
  for (int i = 0; i < HUD_PAUSE_ITEMS; ++i) {
    std::snprintf(a->itemText[i], sizeof a->itemText[i], "Menu Item %d", i + 1);
    // The text object is given the struct's own buffer, which therefore has to outlive it. Item
    // index 3 starts as "Menu Item 4" at y = 30.
    if (OBJ_CreateText(a->itemText[i], 10, 10.0f * i, font, group, PAUSE_PRIORITY, 0, &a->texts[i]) != 0) {
      a->texts[i] = ENGINE_HANDLE_NONE;
      return 0;
    }
  }
  std::snprintf(a->titleText, sizeof a->titleText, "Title");
  if (OBJ_CreateText(a->titleText, 10, 0, font, group, PAUSE_PRIORITY, 0, &a->title) != 0) {
    a->title = ENGINE_HANDLE_NONE;
    return 0;
  }
  return 1;
}

}  // namespace

void HudPause_CreateArt() {
  HudPause_FreeArt();
  g_HudPauseArt.viewControl = 0;
  // In a game on screen the groups are the ballpark scene's.
  const int shown = Hud_UseBallparkGroups();
  const EngineHandle group = Hud_Group(HUDG_PAUSE_MENU), font = Hud_Groups()->inGameFont;
  if (group == ENGINE_HANDLE_NONE || font == ENGINE_HANDLE_NONE) return;
  const int inFolder = shown && BallparkScene_EnterFolder("Art/Overlays");
  // The result is not used: a partial set is kept, and the group's alpha is set either way.
  CreatePieces(group, font);
  if (inFolder) BallparkScene_EnterFolder("");
  OBJ_GroupEnableAlpha(group, 1);
  OBJ_GroupSetAlphaColour(group, 1, 1, 1, 0.9f);
}

void HudPause_FreeArt() {
  HUD_FadeClearAll();
  HudPauseArt* a = &g_HudPauseArt;
  Free(&a->panel);
  Free(&a->highlight);
  Free(&a->title);
  for (int i = 0; i < HUD_PAUSE_ITEMS; ++i) {
    Free(&a->texts[i]);
    Free(&a->items[i]);
  }
}
