// The manage-only menus' picture in the scene: the backing panel and its
// clone, ten item panels, the highlight bar, ten item texts and the title,
// all under the manage menu group in the in-game font, with draw priority
// 10. The objects' handles go into g_ManageArt, where the menu drawing
// (hud/ingame_menu) places and shows them; the menu's opening fades the
// group in.
#pragma once

enum { MANAGE_ART_PRIORITY = 10, MANAGE_ART_ITEMS = 10, MANAGE_FADE_MS = 500 };

// Creates the objects in the scene just built (handles of a former scene are
// forgotten: its unload destroyed them); nothing unless the in-game font and
// the manage menu group exist.
void ManageArt_Create();
// Ends every colour fade and destroys each object made, before the scene
// goes; nothing unless the font and the group exist.
void Menu_FreeManageArt();
// The group's alpha set to 0, then faded from 0.2 to 0.9 over 500 ms.
void ManageArt_FadeIn();
// 1 when the objects exist.
int ManageArt_Created();
