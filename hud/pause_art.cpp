/*
 * Builds the pause menu's sprites and labels once, then shows, moves and recolours them for
 * whichever menu is up. Creation ends with everything blank; the drawing calls then set the text
 * and place the panels they need, and blanking comes before a new menu is drawn. The handles live
 * in one global record, whose created flag tells a second creation to free the first set.
 */
#include "hud/pause_art.h"

#include "engine/api/scene_objects.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"

PauseArt g_PauseArt = {ENGINE_HANDLE_NONE, {}, ENGINE_HANDLE_NONE, {}, nullptr, 0};

namespace {

EngineHandle Group() { return Hud_Group(HUDG_PAUSE_MENU); }

// Drops the handles without destroying anything, so live art must go through PauseArt_Free first.
void Forget() {
  PauseArt* a = &g_PauseArt;
  a->panel = a->highlight = ENGINE_HANDLE_NONE;
  for (int i = 0; i < PAUSE_ITEMS; ++i) {
    a->itemPanels[i] = ENGINE_HANDLE_NONE;
    a->items[i] = nullptr;
  }
  a->title = nullptr;
  a->created = 0;
}

// Gives null when the label cannot be made. The position is provisional, as the drawing calls set
// it again.
HudLabel* Text(int size, float y) {
  HudLabel* label = nullptr;
  if (HUD_LabelCreate(Hud_Groups()->inGameFont, Group(), size, 10.0f, y, 0.7f, 0.7f, 0.7f, &label) != 0)
    return nullptr;
  return label;
}

// Moves and shows in one step, which is how pieces hidden by PauseArt_Blank come back.
void Place(EngineHandle object, int x, int y) {
  if (object == ENGINE_HANDLE_NONE) return;
  OBJ_SetScreenPos(object, static_cast<float>(x), static_cast<float>(y));
  HudArt_Show(object, 1);
}

}  // namespace

void PauseArt_Create() {
  PauseArt* a = &g_PauseArt;
  if (a->created) PauseArt_Free();
  Forget();
  EngineHandle group = Group();
  if (group == ENGINE_HANDLE_NONE || Hud_Groups()->inGameFont == ENGINE_HANDLE_NONE) return;
  // Set before the pieces are made, so a set that was only partly created is still freed by the
  // next call.
  a->created = 1;
  HudArt_Sprite("pause_dueup_blue", group, 0, 10.0f, 0.0f, &a->panel);
  HudArt_Sprite("pause_dueup_black", group, 0, 10.0f, 10.0f, &a->itemPanels[0]);
  // The clones copy item panel 0, so that one has to be made first.
  for (int i = 1; i < PAUSE_ITEMS; ++i)
    HudArt_Clone(a->itemPanels[0], group, 10.0f, 10.0f * i, &a->itemPanels[i]);
  HudArt_Sprite("pause_dueup_highlight", group, 0, 10.0f, 0.0f, &a->highlight);
  for (int i = 0; i < PAUSE_ITEMS; ++i) a->items[i] = Text(PAUSE_TEXT_CHARS, 10.0f * i);
  a->title = Text(PAUSE_TEXT_CHARS, 0.0f);
  OBJ_GroupEnableAlpha(group, 1);
  OBJ_GroupSetAlphaColour(group, 1.0f, 1.0f, 1.0f, 0.9f);
  PauseArt_Blank();
}

void PauseArt_Free() {
  PauseArt* a = &g_PauseArt;
  HUD_FadeClearAll();
  HudArt_Free(&a->panel);
  HudArt_Free(&a->highlight);
  for (int i = 0; i < PAUSE_ITEMS; ++i) {
    HudArt_Free(&a->itemPanels[i]);
    HUD_LabelFree(&a->items[i]);
  }
  HUD_LabelFree(&a->title);
  Forget();
}

void PauseArt_Blank() {
  PauseArt* a = &g_PauseArt;
  for (int i = 0; i < PAUSE_ITEMS; ++i) {
    HUD_LabelClear(a->items[i]);
    HUD_LabelRefresh(a->items[i]);
    HudArt_Show(a->itemPanels[i], 0);
  }
  HudArt_Show(a->highlight, 0);
  HudArt_Show(a->panel, 0);
  HUD_LabelClear(a->title);
  HUD_LabelRefresh(a->title);
}

int PauseArt_X() { return Hud_Width() / 2 - 92; }
int PauseArt_TitleY() { return Hud_Height() / 2 - 123; }
// Rows are 21 pixels apart, and the title sits one row above item 0. On a 640 by 480 display the
// column is at x 228, the title at y 117, item 0 at 138 and item 10 at 348.
int PauseArt_ItemY(int i) { return Hud_Height() / 2 - 102 + 21 * i; }

void PauseArt_DrawTitle(const char* text) {
  PauseArt* a = &g_PauseArt;
  const int x = PauseArt_X(), y = PauseArt_TitleY();
  HUD_LabelSetText(a->title, text);
  HUD_LabelSetPosition(a->title, static_cast<float>(x + 20), static_cast<float>(y));
  HUD_LabelSetColourAlpha(a->title, 0.0f, 1.0f, 1.0f, 1.0f);
  HUD_LabelRefresh(a->title);
  Place(a->panel, x - 6, y - 4);
}

void PauseArt_DrawItem(int index, const char* text, int highlighted, int enabled) {
  if (index < 0 || index >= PAUSE_ITEMS) return;
  PauseArt* a = &g_PauseArt;
  const int x = PauseArt_X(), y = PauseArt_ItemY(index);
  HudLabel* label = a->items[index];
  HUD_LabelSetText(label, text);
  HUD_LabelSetPosition(label, static_cast<float>(x), static_cast<float>(y));
  float grey = enabled ? 0.7f : 0.4f;
  // A disabled item stays at 0.4 even when highlighted, though it still gets the bar.
  if (highlighted && enabled) grey = 1.0f;
  HUD_LabelSetColourAlpha(label, grey, grey, grey, 1.0f);
  HUD_LabelRefresh(label);
  // One bar serves all items. Drawing an item without highlight does not hide it; it stays at the
  // last highlighted row until moved or blanked.
  if (highlighted) Place(a->highlight, x - 6, y - 6);
  Place(a->itemPanels[index], x - 6, y - 4);
}

void PauseArt_FadeIn() {
  EngineHandle group = Group();
  if (group == ENGINE_HANDLE_NONE) return;
  // Alpha goes to zero first so the group does not show at its old strength before the fade takes
  // over. The fade ends at 0.9, the alpha PauseArt_Create sets, so a faded menu ends up looking
  // like one shown directly.
  OBJ_GroupSetAlphaColour(group, 1.0f, 1.0f, 1.0f, 0.0f);
  HUD_FadeStart(group, 1, 1.0f, 1.0f, 1.0f, 0.2f, 1.0f, 1.0f, 1.0f, 0.9f, 500);
}
