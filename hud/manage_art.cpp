/*
 * Makes and frees the scene objects behind g_ManageArt, which the menu drawing fills and shows.
 * ManageArt_Create runs once a scene has its groups and fonts, and Menu_FreeManageArt before that
 * scene goes; s_created links the two, so that a free without a creation does nothing. An object
 * that could not be made keeps ENGINE_HANDLE_NONE, and drawing then records its state without
 * touching the scene.
 */
#include "hud/manage_art.h"

#include "engine/api/scene_objects.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"
#include "hud/ingame_menu.h"

namespace {

int s_created = 0;

bool Ready() {
  const HudOverlayGroups* g = Hud_Groups();
  return g->inGameFont != ENGINE_HANDLE_NONE && g->group[HUDG_MANAGE_MENU] != ENGINE_HANDLE_NONE;
}

EngineHandle Sprite(const char* name, EngineHandle parent) {
  EngineHandle out = ENGINE_HANDLE_NONE;
  int32_t rect[4] = {0, 0, 0, 0};
  // The engine call reports success as 0.
  if (OBJ_CreateSprite(name, parent, MANAGE_ART_PRIORITY, 0, rect, &out) != 0) return ENGINE_HANDLE_NONE;
  return out;
}

EngineHandle Clone(EngineHandle from, EngineHandle parent) {
  EngineHandle out = ENGINE_HANDLE_NONE;
  if (HudArt_Clone(from, parent, 0, 0, &out) != 0) return ENGINE_HANDLE_NONE;
  // A clone starts hidden and appears when the menu drawing shows it.
  OBJ_Show(out, 0);
  return out;
}

// The engine draws the text's own buffer, so the menu writes it in place.
void Text(MenuTextArt* t, EngineHandle font, EngineHandle parent, float x, float y) {
  // Emptied before creation, as the object draws from this buffer. The buffer must therefore
  // outlive the object and not move, which it does inside the global g_ManageArt.
  t->text[0] = '\0';
  t->handle = ENGINE_HANDLE_NONE;
  EngineHandle out = ENGINE_HANDLE_NONE;
  if (OBJ_CreateText(t->text, x, y, font, parent, MANAGE_ART_PRIORITY, 0, &out) == 0) t->handle = out;
}

void Free(EngineHandle* h) { HudArt_Free(h); }

}  // namespace

void ManageArt_Create() {
  // The scene's load has made the groups and fonts when it made any.
  Hud_UseBallparkGroups();
  // Objects left from a former scene went with it.
  g_ManageArt = Menu_BlankArt();
  // Handles and flag are reset before the readiness test, so a scene without the font or group
  // does not keep those of the last one.
  s_created = 0;
  if (!Ready()) return;
  const HudOverlayGroups* g = Hud_Groups();
  EngineHandle group = g->group[HUDG_MANAGE_MENU];
  MenuArt& art = g_ManageArt;
  art.backing[0].handle = Sprite("pause_dueup_blue", group);
  art.backing[1].handle = Clone(art.backing[0].handle, group);
  art.panels[0].handle = Sprite("pause_dueup_black", group);
  // Clones need panel 0, so it is made first. The picture has one item slot more than is created
  // here; that slot keeps no handle.
  for (int i = 1; i < MANAGE_ART_ITEMS; ++i) art.panels[i].handle = Clone(art.panels[0].handle, group);
  art.highlight.handle = Sprite("pause_dueup_highlight", group);
  for (int i = 0; i < MANAGE_ART_ITEMS; ++i) Text(&art.items[i], g->inGameFont, group, 10, 10.0f * i);
  Text(&art.title, g->inGameFont, group, 10, 0);
  OBJ_GroupEnableAlpha(group, 1);
  OBJ_GroupSetAlphaColour(group, 1, 1, 1, 0.9f);
  // Records that creation ran to its end, not that each object succeeded.
  s_created = 1;
}

void Menu_FreeManageArt() {
  if (!Ready() || !s_created) return;
  // Fades are ended before the objects they may be changing are destroyed.
  HUD_FadeClearAll();
  MenuArt& art = g_ManageArt;
  Free(&art.title.handle);
  for (int i = 0; i < MENU_MAX_ITEMS; ++i) {
    Free(&art.items[i].handle);
    Free(&art.panels[i].handle);
  }
  Free(&art.backing[0].handle);
  Free(&art.backing[1].handle);
  Free(&art.highlight.handle);
  s_created = 0;
}

void ManageArt_FadeIn() {
  EngineHandle group = Hud_Group(HUDG_MANAGE_MENU);
  if (group == ENGINE_HANDLE_NONE) return;
  OBJ_GroupSetAlphaColour(group, 1, 1, 1, 0);
  // The fade ends at the same 0.9 alpha that ManageArt_Create gives the group.
  HUD_FadeStart(group, 1, 1, 1, 1, 0.2f, 1, 1, 1, 0.9f, MANAGE_FADE_MS);
}

int ManageArt_Created() { return s_created; }
