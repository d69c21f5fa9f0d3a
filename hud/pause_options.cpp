/*
 * Provides the menus opened from the pause menu, each a table of handlers run by PauseMenu_Run or,
 * for the mouse, by SubClick. Opening one pushes its click regions over the pause menu's, and
 * PauseMenu_BackToPause closes it, pops them and reopens the pause menu, so the two must stay
 * paired. Steps take effect at once in the game's volume levels, the graphics option words or the
 * alignment. Graphics changes also raise g_Pause.gfxChanged, and are applied to the viewport and
 * saved when the menu closes.
 */
#include "hud/pause_options.h"

#include <cstdio>

#include "audio/api/audio_engine.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "engine/api/gfx_options.h"
#include "hud/manage_menu.h"

int32_t g_SoundTableVolume[SOUND_TABLE_COUNT];

namespace {

struct AudioCategory {
  const char* name;
  int tables[5];  // -1 ends the list
};

// A row's position is also its index in the game's volumeLevels and its row in the menu, so the
// order matters. The numbers are sound tables, and one level drives all the tables of its row.
const AudioCategory kCategories[AUDIO_CATEGORIES] = {
    {"Music volume", {1, -1, -1, -1, -1}},
    {"Sfx volume", {0, 8, -1, -1, -1}},
    {"Crowd volume", {9, 10, 13, 14, 26}},
    {"Announcer volume", {18, 19, 20, 21, 22}},
    {"Umpire volume", {17, -1, -1, -1, -1}},
    {"Vendors & Hecklers", {11, 12, 15, 16, -1}},
    {"Stadium Announcer", {24, 25, -1, -1, -1}},
};


// A graphics item: its option word and how many values it takes (the
// viewport's are 25..100 instead).
struct GfxItem {
  const char* format;
  int word;
  // Zero marks the item that is a plain number instead of a list; its labels are then null and
  // must not be read.
  int values;
  const char* const* labels;
};

const char* const kQuality3[] = {"Low", "Medium", "High"};
const char* const kShadows[] = {"Off", "Low", "Medium", "High"};
const char* const kOnOff[] = {"Off", "On"};
const char* const kSky[] = {"Low", "High"};

// The format has to agree with the values field: %s where there are labels, %i for the number.
const GfxItem kGfxItems[6] = {
    {"Player Quality: %s", GFXOPT_PLAYER_DETAIL, 3, kQuality3},
    {"Shadow Quality: %s", GFXOPT_SHADOWS, 4, kShadows},
    {"Shadow Translucency: %s", GFXOPT_TRANSLUCENT_SHADOWS, 2, kOnOff},
    {"Umpires: %s", GFXOPT_UMPIRES, 2, kOnOff},
    {"Sky Quality: %s", GFXOPT_DETAIL, 2, kSky},
    {"View Port Size: %i", GFXOPT_VIEWPORT, 0, nullptr},
};

// Needs a running game; AudioMenu_ApplyCategory and ChangeLevel test for one first.
int32_t* Level(int category) { return &g_Game->volumeLevels[category]; }
int ClampLevel(int v) { return v < 0 ? 0 : v > AUDIO_LEVEL_MAX ? AUDIO_LEVEL_MAX : v; }

void DrawAudioItem(int i) {
  char text[PAUSE_TEXT_CHARS];
  if (i < AUDIO_CATEGORIES)
    std::snprintf(text, sizeof text, "%s = %d", kCategories[i].name, ClampLevel(*Level(i)));
  else
    std::snprintf(text, sizeof text, "Done");
  PauseArt_DrawItem(i, text, g_AudioMenu.cursor == i, 1);
}

// Shared by the four openers. The regions are the first rows of the pause column, as many as the
// menu has items, and the cursor starts on the menu's initial item.
void Open(PauseMenuDesc* menu, ClickRegionCallback click) {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  ClickRegion_Push(menu->count, g_PauseRects, click);
  PauseMenu_Open(menu, 1);
}

// Handlers take no arguments, so these wrappers pass on the row under the cursor.
void LevelDownHere() { AudioMenu_LevelDown(g_AudioMenu.cursor); }
void LevelUpHere() { AudioMenu_LevelUp(g_AudioMenu.cursor); }
void GfxPrevHere() { GraphicsMenu_Step(g_GraphicsMenu.cursor, -1); }
void GfxNextHere() { GraphicsMenu_Step(g_GraphicsMenu.cursor, 1); }

void AudioClose() {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  PauseArt_Blank();
}

// The stepping only marks a change, so however many steps were made, the viewport is applied and
// the file saved once, here.
void GraphicsClose() {
  PauseMenu_PlaySound(SOUND_MENU_REFUSE);
  PauseArt_Blank();
  if (g_Pause.gfxChanged) {
    GfxOpts_ApplyViewport();
    GfxOpts_Save();
    g_Pause.gfxChanged = 0;
  }
}

void QuitClose() {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  PauseArt_Blank();
}

// Requests the quit that fits the game type, hides the menu, then raises quitConfirmed, which
// PauseMenu_Run tests right after the handler returns.
void QuitYes() {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  if (g_Game != nullptr && Game_IsDerby(g_Game))
    g_Flow.derbyQuitRequested = 1;
  else
    g_Flow.quitRequested = 1;
  QuitClose();
  g_Pause.quitConfirmed = 1;
}

// A sub-menu's mouse: entering moves the cursor; a left click selects the
// last item and steps the others down; a right click steps up (never on the
// last item of a menu that has no right there).
void SubClick(PauseMenuDesc* m, int region, int kind, int leftSelectsAll) {
  // An event for a menu that is not the open one is dropped before it can move that menu's cursor.
  if (g_Pause.open != m || region < 0 || region >= m->count) return;
  m->cursor = region;
  const PauseItem* item = &m->items[region];
  PauseHandler h = nullptr;
  if (kind == CLICK_ENTERED) {
    m->build();
    return;
  }
  // The quit menu passes leftSelectsAll because its items have no left handler; without it a click
  // on "Yes, Quit Game" would do nothing.
  if (kind == CLICK_LEFT) h = leftSelectsAll || region == m->count - 1 ? item->select : item->left;
  if (kind == CLICK_RIGHT) h = item->right;
  if (h != nullptr) h();
}
// The whole menu is rebuilt after the change, which reads the alignment word again.
void AlignHere(int step) {
  AlignMenu_ChangeItem(g_AlignPauseMenu.cursor, step);
  AlignPauseMenu_Build();
}
void AlignNextHere() { AlignHere(1); }
void AlignPrevHere() { AlignHere(-1); }

// The rows the sub-menus repeat: an item stepped with left and right, and
// the last item, which goes back to the pause menu.
constexpr PauseItem kLevelItem = {nullptr, PauseMenu_BackToPause, LevelDownHere, LevelUpHere};
constexpr PauseItem kGfxItem = {nullptr, PauseMenu_BackToPause, GfxPrevHere, GfxNextHere};
// Select steps an alignment row forward, whereas on the volume and graphics rows it is null and
// does nothing.
constexpr PauseItem kAlignItem = {AlignNextHere, PauseMenu_BackToPause, AlignPrevHere, AlignNextHere};
constexpr PauseItem kBackItem = {PauseMenu_BackToPause, PauseMenu_BackToPause, nullptr, nullptr};

void AudioClick(int region, int kind) { SubClick(&g_AudioMenu, region, kind, 0); }
void GraphicsClick(int region, int kind) { SubClick(&g_GraphicsMenu, region, kind, 0); }
void QuitClick(int region, int kind) { SubClick(&g_QuitMenu, region, kind, 1); }
void AlignClick(int region, int kind) { SubClick(&g_AlignPauseMenu, region, kind, 0); }

}  // namespace

// Seven levels and "Done", where the cursor starts, so an immediate select goes back without
// changing a level.
PauseMenuDesc g_AudioMenu = {
    8, 7, 7, AudioMenu_Build, AudioClose,
    {kLevelItem, kLevelItem, kLevelItem, kLevelItem, kLevelItem, kLevelItem, kLevelItem, kBackItem},
};

PauseMenuDesc g_GraphicsMenu = {
    7, 6, 6, GraphicsMenu_Build, GraphicsClose,
    {kGfxItem, kGfxItem, kGfxItem, kGfxItem, kGfxItem, kGfxItem, kBackItem},
};

// The cursor starts on "No, Don't Quit", so pressing select twice on the way in does not quit.
PauseMenuDesc g_QuitMenu = {
    2, 1, 1, QuitMenu_Build, QuitClose,
    {{QuitYes, PauseMenu_BackToPause, nullptr, nullptr}, kBackItem},
};

// Starts on the first row, and borrows AudioClose, which has nothing of its own to save.
PauseMenuDesc g_AlignPauseMenu = {
    9, 0, 0, AlignPauseMenu_Build, AudioClose,
    {kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kBackItem},
};

void AudioMenu_Open() { Open(&g_AudioMenu, AudioClick); }
void GraphicsMenu_Open() {
  // Loaded before the menu is opened, since opening draws the rows from the option words.
  GfxOpts_Load();
  Open(&g_GraphicsMenu, GraphicsClick);
}
void QuitMenu_Open() { Open(&g_QuitMenu, QuitClick); }
void AlignPauseMenu_Open() {
  // Keeps the low 23 bits of the alignment as it was before editing, for the comparison made when
  // the menu is left.
  g_ManageMenu.savedAlignment = ManageMenu_Alignment() & 0x7FFFFFu;
  Open(&g_AlignPauseMenu, AlignClick);
}

// Closes the sub-menu, removes its click regions and shows the pause menu with its cursor where it
// was. The menu being left is noted first, because the alignment menu has one more step.
void PauseMenu_BackToPause() {
  const PauseMenuDesc* leaving = g_Pause.open;
  if (g_Pause.open != nullptr && g_Pause.open->close != nullptr) g_Pause.open->close();
  ClickRegion_Pop();
  // Only the alignment menu saved the word it is compared with.
  if (leaving == &g_AlignPauseMenu) AlignMenu_PlaceIfChanged();
  PauseMenu_Open(PauseMenu_Main(), 0);
}

const char* AudioMenu_CategoryName(int category) {
  return category >= 0 && category < AUDIO_CATEGORIES ? kCategories[category].name : "Error";
}

// Writes the level's volume to every table of the category in two forms: the attenuation kept in
// g_SoundTableVolume, and the volume given to the sound engine. Playing sounds are refreshed once,
// after all the tables are set. An index out of range or a missing game changes nothing.
void AudioMenu_ApplyCategory(int category) {
  if (category < 0 || category >= AUDIO_CATEGORIES || g_Game == nullptr) return;
  const int32_t volume = Audio_LevelAttenuation(*Level(category));
  for (int t : kCategories[category].tables) {
    if (t < 0) continue;
    g_SoundTableVolume[t] = volume;
    Audio_SetTableVolume(t, Audio_VolumeFromLevel(*Level(category)));
  }
  Audio_RefreshVolumes();
}

namespace {
void ChangeLevel(int category, int by) {
  if (category < 0 || category >= AUDIO_CATEGORIES || g_Game == nullptr) return;
  int32_t* level = Level(category);
  const int next = ClampLevel(*level + by);
  // At the end of the range there is no sound: level 9 stepped up is clamped back to 9. The volume
  // is still applied and the row redrawn.
  if (next != *level) PauseMenu_PlaySound(SOUND_MENU_MOVE);
  *level = next;
  AudioMenu_ApplyCategory(category);
  DrawAudioItem(category);
}
}  // namespace

void AudioMenu_LevelDown(int category) { ChangeLevel(category, -1); }
void AudioMenu_LevelUp(int category) { ChangeLevel(category, 1); }

void AudioMenu_Build() {
  PauseArt_Blank();
  PauseArt_DrawTitle("Audio Options");
  // Opening or redrawing the menu also applies all seven levels, so the tables agree with the
  // numbers shown.
  for (int i = 0; i < AUDIO_CATEGORIES; ++i) AudioMenu_ApplyCategory(i);
  for (int i = 0; i < 8; ++i) DrawAudioItem(i);
}

void GraphicsMenu_Step(int item, int by) {
  if (item < 0 || item >= 6) return;
  const GfxItem* gi = &kGfxItems[item];
  int32_t* w = &g_GfxOptionWords.words[gi->word];
  // A list wraps at both ends. With three values, "Low" (0) stepped by -1 gives -1 % 3 = -1, plus
  // 3 is 2, "High".
  if (gi->values > 0) {
    *w = ((*w + by) % gi->values + gi->values) % gi->values;
  } else {
    *w += by;
    // The viewport jumps to the other end when it leaves its range: 25 stepped down is 24 and
    // becomes 100, and 100 stepped up is 101 and becomes 25.
    if (*w < GFXOPT_VIEWPORT_MIN) *w = GFXOPT_VIEWPORT_MAX;
    if (*w > GFXOPT_VIEWPORT_MAX) *w = GFXOPT_VIEWPORT_MIN;
  }
  g_Pause.gfxChanged = 1;
  PauseMenu_PlaySound(SOUND_MENU_MOVE);
  GraphicsMenu_Build();
}

void GraphicsMenu_Build() {
  PauseArt_Blank();
  PauseArt_DrawTitle("Graphics Options");
  char text[PAUSE_TEXT_CHARS];
  for (int i = 0; i < 6; ++i) {
    const GfxItem* gi = &kGfxItems[i];
    // A stored value outside the list is shown with the first label, and the word itself is not
    // corrected.
    const int32_t v = g_GfxOptionWords.words[gi->word];
    if (gi->values > 0)
      std::snprintf(text, sizeof text, gi->format, gi->labels[v >= 0 && v < gi->values ? v : 0]);
    else
      std::snprintf(text, sizeof text, gi->format, v);
    PauseArt_DrawItem(i, text, g_GraphicsMenu.cursor == i, 1);
  }
  PauseArt_DrawItem(6, "Done", g_GraphicsMenu.cursor == 6, 1);
}

void AlignPauseMenu_Build() {
  PauseArt_Blank();
  PauseArt_DrawTitle("Defensive Alignments");
  // The word is read again at each build, before the row texts are asked for.
  AlignMenu_ReadWord(ManageMenu_Alignment());
  char text[PAUSE_TEXT_CHARS];
  for (int i = 0; i < 9; ++i) {
    AlignMenu_ItemText(i, text, sizeof text);
    PauseArt_DrawItem(i, text, g_AlignPauseMenu.cursor == i, 1);
  }
}

void QuitMenu_Build() {
  PauseArt_Blank();
  PauseArt_DrawTitle("Are You Sure?");
  PauseArt_DrawItem(0, "Yes, Quit Game", g_QuitMenu.cursor == 0, 1);
  PauseArt_DrawItem(1, "No, Don't Quit", g_QuitMenu.cursor == 1, 1);
}
