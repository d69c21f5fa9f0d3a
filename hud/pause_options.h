// The pause sub-menus: "Audio Options" (the seven volume levels),
// "Graphics Options" (six of the graphics option words, saved to
// "gfxopts.bin" once when they changed), "Defensive Alignments" and "Are You
// Sure?" (quitting). Each
// is opened from a pause menu item and returns to the pause menu with back
// or its last item.
#pragma once
#include <cstdint>

#include "core/sound_ids.h"

#include "hud/pause_menu.h"

enum { AUDIO_CATEGORIES = 7, AUDIO_LEVEL_MAX = 9 };

extern PauseMenuDesc g_AudioMenu;
extern PauseMenuDesc g_GraphicsMenu;
extern PauseMenuDesc g_QuitMenu;
// "Defensive Alignments" reached from the pause menu: the manage menus'
// alignment editor drawn in the pause column.
extern PauseMenuDesc g_AlignPauseMenu;

// The base volume of every sound table (hundredths of a decibel, 0 full),
// as the audio menu last set it.
extern int32_t g_SoundTableVolume[SOUND_TABLE_COUNT];

// The openers (pause menu items).
void AudioMenu_Open();
void GraphicsMenu_Open();
void QuitMenu_Open();
void AlignPauseMenu_Open();
// Back to the pause menu from any sub-menu.
void PauseMenu_BackToPause();

// The category's name ("Error" for an index outside 0-6).
const char* AudioMenu_CategoryName(int category);
// Sets the base volume of each of the category's tables from its level (the
// sound engine's tables too, whose playing samples are then refreshed).
void AudioMenu_ApplyCategory(int category);
void AudioMenu_LevelDown(int category);
void AudioMenu_LevelUp(int category);
void AudioMenu_Build();
void GraphicsMenu_Build();
// Steps graphics item 0-5 by -1 or +1, wrapping as the menu shows.
void GraphicsMenu_Step(int item, int by);
void QuitMenu_Build();
void AlignPauseMenu_Build();
