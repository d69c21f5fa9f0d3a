/*
 * Runs the menu of a paused game, from the first paused step to the return to play. PauseMenu_Tick
 * advances the overlay fades, then hands a paused step either to the stadium view or to
 * PauseMenu_Run, which sets the menu up when needed, turns pad 0's presses into a command and
 * calls the handler of the item under the cursor. Mouse events reach the same handler tables
 * through PauseMenu_Click. Handlers return nothing: they leave flags in g_Pause and g_Flow for the
 * callers. The leave steps clear g_Pause.open, which makes the next pause set itself up again.
 */
#include "hud/pause_menu.h"

#include <cstdio>

#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/lineup_flow.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/api/replay_unit.h"
#include "engine/api/scene_objects.h"
#include "hud/api/hud.h"
#include "hud/api/pause.h"
#include "hud/hud_fade.h"
#include "hud/hud_groups.h"
#include "hud/manage_art.h"
#include "hud/pause_options.h"
#include "hud/pause_view.h"
#include "net/api/net.h"
#include "platform/debug.h"

// No menu is open at the start, so the first PauseMenu_Run goes through FirstStep. A selecting
// device of -1 means none yet, and the stadium view then falls back to pad 0's layout.
PauseState g_Pause = {0, 0, 0, 0, -1, nullptr};
// The sub-menus push the first rows of this same array for their own items, so a row lies at the
// same place in each menu.
ClickRect g_PauseRects[PAUSE_ITEMS];

namespace {

// The device command tables by button layout, tested on a device's new presses.
const uint32_t kSelectButtons[LAYOUT_COUNT] = {0x10, 0x40, 0x20, 0x20, 0x50, 0x50, 0x40, 0x50};
// These buttons give PAUSE_CMD_BACK, not PAUSE_CMD_CLOSE, and the game's main menu has no back
// handlers to answer it. As in the select table, one matching bit is enough: 0xC0 accepts either
// 0x40 or 0x80.
const uint32_t kCloseButtons[LAYOUT_COUNT] = {0x20, 0x20, 0xC0, 0x80, 0x20, 0x20, 0xA0, 0x20};

// Indexed by the auto replay mode. The count of four is repeated in AutoReplays and
// ReplayLevelShown, and must change with them.
const char* const kAutoNames[4] = {"None", "HRs Only", "Few", "Many"};
// Indexed by gamePace, 0 to 2. GamePace wraps at the same count of three, and PauseMenu_Build
// checks against it.
const char* const kPaceNames[3] = {"Slow", "Normal", "Fast"};

int IsNetwork() { return g_Game != nullptr && g_Game->networkGame != 0; }
int IsMaster() { return g_Game != nullptr && g_Game->networkMaster != 0; }
int LayoutHasEscButton(int layout) {
  return layout == LAYOUT_KEYBOARD || layout == LAYOUT_SIDEWINDER || layout == LAYOUT_GRIP ||
         layout == LAYOUT_XTERMINATOR;
}
// Keeps a layout usable as an index into the button tables; a value out of range is treated as
// layout 0.
int ClampLayout(int layout) { return layout >= 0 && layout < LAYOUT_COUNT ? layout : 0; }

void PopAllRegions() {
  while (ClickRegion_Pop() == CLICK_POPPED) {
  }
}

// Lays out the rows around the screen centre, each 184 wide and 21 high with no gap between them.
// On a 640 by 480 screen row 0 is {222, 132, 406, 153} and row 1 begins at 153, where row 0 ends.
// The size is read at each pause start, so a changed resolution is followed.
void FillRects() {
  const int w = Hud_Width() / 2, h = Hud_Height() / 2;
  for (int i = 0; i < PAUSE_ITEMS; ++i) g_PauseRects[i] = {w - 98, h - 108 + 21 * i, w + 86, h - 87 + 21 * i};
}

// Pad 0 is driven by the devices that may run the menu: every taken device
// with fewer than two human sides, else the pausing side's and the keyboard
// kept for pausing.
void GivePadZeroItsDevices() {
  GameState* g = g_Game;
  int taken[INPUT_MAX_DEVICES];
  // The taken devices are noted before pad 0 is cleared, so the loop below works from the state
  // the pause found.
  for (int d = 0; d < INPUT_MAX_DEVICES; ++d) taken[d] = g_InputDevices[d].inUse && g_InputDevices[d].taken;
  Input_ClearPad(0);
  if (g->humanSides < 2) {
    for (int d = 0; d < INPUT_MAX_DEVICES; ++d)
      if (taken[d]) Input_AssignDevice(0, d);
  } else {
    // A network game uses pad 0 whatever the pause source says. A source outside the pads gives
    // side -1, and then the keyboard is the one device that can still be assigned.
    int pad = g->networkGame ? 0 : g->pauseSource;
    int side = pad >= 0 && pad < INPUT_PADS ? g_Pads[pad].side : -1;
    if (side == 0 || side == 1) Input_AssignDevice(0, g->teams[side].inputDevice);
    if (g_KeyboardDevice != -1) Input_AssignDevice(0, g_KeyboardDevice);
  }
  Input_SetContinuousMask(0, 0);
  Input_SetRepeatMask(0, 15);
  Input_Update();
  Input_Update();
}

// Sets a pause up: regions, input masks, hidden messages, cleared flags, then the menu itself.
// PauseMenu_Run calls it when the play state has just changed or no menu is open. The rectangles
// must be filled before they are pushed, and the number pushed must match the item count of the
// menu that PauseMenu_Main picks.
void FirstStep() {
  GameState* g = g_Game;
  FillRects();
  ClickRegion_Push(Game_IsDerby(g_Game) ? 5 : PAUSE_ITEMS, g_PauseRects, PauseMenu_Click);
  Input_SetLocalMask(0, PAD_ALL_BITS);
  Input_SetLocalMask(2, PAD_ALL_BITS);
  HUD_MessageHide(0);
  HUD_CallTextShow(-1, 0.0f);
  g_Pause.gfxChanged = 0;
  g_Pause.quitConfirmed = 0;
  if (!Game_IsDerby(g_Game)) Flow_SnapshotLineups(g);
  HudArt_Show(Hud_Group(HUDG_PAUSE_MENU), 1);
  PauseMenu_Open(PauseMenu_Main(), 1);
  GivePadZeroItsDevices();
  Debug_Print("pause menu: up\n");
}

// Steps a value round a ring of count values. The second addition is needed because % keeps the
// sign in C++: from 0 by -1 with count 4, -1 % 4 is -1, plus 4 is 3, the last value.
void Step(int* value, int count, int by) { *value = ((*value + by) % count + count) % count; }

// Both machines leave together: the master re-arms the pads and meets the
// slave at the sync point, whose completion runs the leave steps.
void MasterResumes(int next, int syncPoint) {
  GameState* g = g_Game;
  NetSync_SendAction(NET_ACTION_PAUSE, PAUSE_NET_UNPAUSE_HOST, 0);
  // With source 4 the machines do not meet yet: the source becomes 1 and the next state is the
  // remote pause, so the pads, the announcements and the sync point below are skipped.
  if (g->pauseSource == 4) {
    g->pauseSource = 1;
    g->nextPlayState = PS_REMOTE_PAUSE;
    return;
  }
  Flow_SetPadsForState();
  Flow_AnnounceSubstitutions(g);
  Flow_GoSynch(next, syncPoint);
}

// Chooses how the pause ends once the menu is hidden. A changed lineup goes to PS_PRE_AT_BAT,
// otherwise play goes to PS_MENUS. A local game sets the next state and leaves at once; a network
// master goes through MasterResumes; a slave just sends its request and stays paused, with no
// state changed here.
void LeaveAfterClose() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  int next = g_Flow.lineupChanged ? PS_PRE_AT_BAT : PS_MENUS;
  if (g->networkGame) {
    if (!IsMaster()) {
      NetSync_SendAction(NET_ACTION_PAUSE, PAUSE_NET_REQUEST_UNPAUSE, 0);
      return;
    }
    MasterResumes(next, SYNC_PAUSE_END);
    return;
  }
  g->nextPlayState = next;
  // The pause hid the messages; the at-bat set up again shows them.
  if (next == PS_PRE_AT_BAT) HudArt_Show(Hud_Group(HUDG_MESSAGE_BOX), 1);
  Pause_Leave();
}

// The first four leave steps both leaves share.
void LeaveCommon() {
  Input_Update();
  Input_Update();
  Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
  HUD_CallTextShow(CALL_PLAY_BALL, 2.0f);
  // PauseMenu_ReturnToGame pops one region set and PauseMenu_CloseAndReturn pops none, so whatever
  // is left, including a sub-menu's set, is removed here.
  PopAllRegions();
  Audio_Play(SOUND_TABLE_UMPIRE_CALLS, SOUND_UMPIRE_PLAY_BALL, SOUND_FLAG_PAN, &g_Actors[ACTOR_PLATE_UMPIRE].pos, 0.0f);
  if (!Game_IsDerby(g_Game)) {
    Announcer_PitchingChange();
    HUD_RadarShow();
  }
  PauseArt_Blank();
  HudArt_Show(Hud_Group(HUDG_PAUSE_MENU), 0);
  // With no open menu, the next PauseMenu_Run sets the pause up from the beginning.
  g_Pause.open = nullptr;
  g_Pause.viewActive = 0;
  // PauseMenu_Run does nothing while screenReason is non-zero, so it must not outlast the pause.
  if (g_Game != nullptr) g_Game->screenReason = 0;
  Debug_Print("pause menu: closed\n");
}

// Items of the game's pause menu.
void TeamOptions() {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  // Besides recording the choice, this flag makes PauseMenu_Click ignore pointer movement, so the
  // menu is not redrawn while the game is leaving.
  g_Pause.teamOptions = 1;
  g_Flow.leaveForScreen = 1;
}

// The cursor can rest on a disabled item, so the test made for drawing is repeated here and a
// refused choice only gives a sound.
void Alignment() {
  if (!PauseMenu_ItemEnabled(2)) {
    PauseMenu_PlaySound(SOUND_MENU_REFUSE);
    return;
  }
  AlignPauseMenu_Open();
}

// Hides the menu and the HUD boxes of the running game type, then gives the controls to the view.
// The closed menu stays in g_Pause.open, so ending the view does not by itself run FirstStep and
// push the regions a second time.
void ViewStadium() {
  if (IsNetwork()) return;
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  if (g_Pause.open != nullptr && g_Pause.open->close != nullptr) g_Pause.open->close();
  HUD_WindRadarHide();
  if (Game_IsDerby(g_Game)) {
    HUD_DerbyBoardHide();
  } else {
    HUD_BatterCardHide();
    HUD_PitcherCardHide();
    HUD_PlayerStatsHide();
    HUD_RunnersBoxHide();
    HUD_BatterBoxHide();
    HUD_PitcherBoxHide();
    HUD_RadarHide();
  }
  // Pad 0 flies the camera with the device that made the selection. The keyboard goes to pad 2,
  // where the view looks for the pause key, so it can end the view even when another device is
  // flying.
  Input_ClearPad(0);
  Input_AssignDevice(0, g_Pause.selectingDevice);
  Input_ClearPad(2);
  if (g_KeyboardDevice != -1) Input_AssignDevice(2, g_KeyboardDevice);
  Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
  g_Pause.viewActive = 1;
  // Must follow the change of viewActive, which it reads to decide whether the pointer is hidden.
  PauseMenu_BlockPointer();
}

// Hides the menu and requests a replay, controlled through pad 0 by the device that made the
// selection. The select sound comes before the test, so it is heard even when the replay is empty
// or the game is networked and nothing else happens. VCR mode also switches the keyboard to the
// play map.
void StartReplay(int vcr) {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  if (Replay_IsEmpty() || IsNetwork()) return;
  if (g_Pause.open != nullptr && g_Pause.open->close != nullptr) g_Pause.open->close();
  g_Flow.replayRequested = 1;
  Camera_Freeze();
  if (vcr) Replay_SetVcrMode(1);
  Input_ClearPad(0);
  Input_AssignDevice(0, g_Pause.selectingDevice);
  Replay_SetController(0);
  if (vcr) Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
  PauseMenu_BlockPointer();
}
void InstantReplay() { StartReplay(0); }
void ReplayVcr() { StartReplay(1); }

void AutoReplays(int by) {
  if (IsNetwork()) return;
  // Works on a copy, as the mode is reached through a getter and a setter. Stepping back from
  // "None" (0) gives "Many" (3).
  int level = Replay_GetAutoMode();
  Step(&level, 4, by);
  Replay_SetAutoMode(level);
  PauseMenu_PlaySound(SOUND_MENU_MOVE);
  PauseMenu_Build();
}
void AutoReplaysNext() { AutoReplays(1); }
void AutoReplaysPrev() { AutoReplays(-1); }

void GamePace(int by) {
  GameState* g = g_Game;
  // In a network game the master alone sets the pace; it sends the new value to the other machine
  // after stepping it.
  if (g == nullptr || (g->networkGame && !g->networkMaster)) return;
  Step(&g->gamePace, 3, by);
  if (g->networkGame) NetSync_SendAction(NET_ACTION_PACE, g->gamePace, 0);
  PauseMenu_PlaySound(SOUND_MENU_MOVE);
  PauseMenu_Build();
}
void GamePaceNext() { GamePace(1); }
void GamePacePrev() { GamePace(-1); }

void ClosePauseMenu() { PauseArt_Blank(); }

// Guards the index into kAutoNames: a mode outside 0 to 3 is shown as "None", while the stored
// mode stays as it is.
int ReplayLevelShown() {
  int level = Replay_GetAutoMode();
  return level >= 0 && level < 4 ? level : 0;
}

}  // namespace

// An item's index ties several places together: its row in g_PauseRects, its text in
// PauseMenu_Build, its case in PauseMenu_ItemEnabled and the stepped items 6 and 7 in
// PauseMenu_Click. Moving an item means changing them all. On items 6 and 7 select steps forward,
// just as right does.
PauseMenuDesc g_PauseMenu = {
    PAUSE_ITEMS, 0, 0, PauseMenu_Build, ClosePauseMenu,
    {{PauseMenu_ReturnToGame, nullptr, nullptr, nullptr},
     {TeamOptions, nullptr, nullptr, nullptr},
     {Alignment, nullptr, nullptr, nullptr},
     {ViewStadium, nullptr, nullptr, nullptr},
     {InstantReplay, nullptr, nullptr, nullptr},
     {ReplayVcr, nullptr, nullptr, nullptr},
     {AutoReplaysNext, nullptr, AutoReplaysPrev, AutoReplaysNext},
     {GamePaceNext, nullptr, GamePacePrev, GamePaceNext},
     {AudioMenu_Open, nullptr, nullptr, nullptr},
     {GraphicsMenu_Open, nullptr, nullptr, nullptr},
     {QuitMenu_Open, nullptr, nullptr, nullptr}},
};

// The count of five is repeated in FirstStep and DerbyPauseMenu_Build. Back returns to the game
// from the first and last items and does nothing on the three between. The unlisted item slots are
// zero, so their handlers are null.
PauseMenuDesc g_DerbyPauseMenu = {
    5, 0, 0, DerbyPauseMenu_Build, ClosePauseMenu,
    {{PauseMenu_ReturnToGame, PauseMenu_ReturnToGame, nullptr, nullptr},
     {ViewStadium, nullptr, nullptr, nullptr},
     {AudioMenu_Open, nullptr, nullptr, nullptr},
     {GraphicsMenu_Open, nullptr, nullptr, nullptr},
     {QuitMenu_Open, PauseMenu_ReturnToGame, nullptr, nullptr}},
};

void PauseMenu_PlaySound(int sample) { Audio_Play(SOUND_TABLE_MENU_SFX, sample, 0, nullptr, 0.0f); }

PauseMenuDesc* PauseMenu_Main() { return Game_IsDerby(g_Game) ? &g_DerbyPauseMenu : &g_PauseMenu; }

// Decides how an item is drawn; it does not stop a handler from being called. The handlers of
// items 2 to 7 make their own test, and a rule changed here must be changed there too.
int PauseMenu_ItemEnabled(int item) {
  const GameState* g = g_Game;
  if (g == nullptr) return 0;
  switch (item) {
    case 2: {
      int fielding = g->battingSide == 0 ? 1 : 0;
      int src = g->pauseSource;
      // A source of 2 or more passes whatever its side, while pad 0 or 1 passes only if it plays
      // the fielding side. With battingSide 0 the fielding side is 1, so a pause from a pad on
      // side 0 leaves the alignment disabled.
      int fromFielder = src >= 2 || (src >= 0 && src < INPUT_PADS && g_Pads[src].side == fielding);
      // A side the player controls aligns its own fielders.
      return fromFielder && g->teams[fielding].humanControl != 0;
    }
    case 3: case 4: case 5: case 6: return !g->networkGame;
    case 7: return !g->networkGame || g->networkMaster;
    default: return 1;
  }
}

void PauseMenu_Build() {
  const PauseMenuDesc* m = &g_PauseMenu;
  // The two null entries are the items whose text carries a current value; the loop below writes
  // them.
  static const char* const kItems[PAUSE_ITEMS] = {
      "Return To Game", "Team Options", "Defensive Alignment", "View Stadium", "Instant Replay", "Replay VCR",
      nullptr, nullptr, "Audio Options", "Graphics Options", "Quit Game"};
  PauseArt_Blank();
  PauseArt_DrawTitle("Pause Menu");
  char text[PAUSE_TEXT_CHARS];
  for (int i = 0; i < PAUSE_ITEMS; ++i) {
    const char* s = kItems[i];
    if (i == 6) {
      std::snprintf(text, sizeof text, "Auto Replays: %s", kAutoNames[ReplayLevelShown()]);
      s = text;
    } else if (i == 7) {
      // Without a game, or with a pace outside 0 to 2, "Normal" is shown.
      int pace = g_Game != nullptr ? g_Game->gamePace : 1;
      std::snprintf(text, sizeof text, "Game Pace: %s", kPaceNames[pace >= 0 && pace < 3 ? pace : 1]);
      s = text;
    }
    PauseArt_DrawItem(i, s, m->cursor == i, PauseMenu_ItemEnabled(i));
  }
}

void DerbyPauseMenu_Build() {
  static const char* const kItems[5] = {"Return To Game", "View Stadium", "Audio Options", "Graphics Options",
                                        "Quit Game"};
  PauseArt_Blank();
  PauseArt_DrawTitle("Pause Menu");
  for (int i = 0; i < 5; ++i) PauseArt_DrawItem(i, kItems[i], g_DerbyPauseMenu.cursor == i, 1);
}

void PauseMenu_Open(PauseMenuDesc* menu, int toInitial) {
  g_Pause.open = menu;
  // Set before the build, which marks the cursor's row. Callers coming back from a sub-menu or the
  // view pass 0, so the cursor is still on the item the player left from.
  if (toInitial) menu->cursor = menu->initial;
  menu->build();
  PauseArt_FadeIn();
  Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
}

// Gives one command per step, by a fixed priority: directions, then the two ways to close, then
// the select and back buttons of pad 0's devices in index order. Of several buttons pressed
// together, the first found counts.
int PauseMenu_CommandFromPad() {
  const VirtualPad* pad = &g_Pads[0];
  const uint32_t p = pad->pressed;
  if (p & PAD_DOWN) return PAUSE_CMD_DOWN;
  if (p & PAD_UP) return PAUSE_CMD_UP;
  if (p & PAD_RIGHT) return PAUSE_CMD_RIGHT;
  if (p & PAD_LEFT) return PAUSE_CMD_LEFT;
  if (p & PAD_PAUSE) return PAUSE_CMD_CLOSE;
  if (LayoutHasEscButton(pad->layout) && (p & 0x80)) return PAUSE_CMD_CLOSE;
  for (int d = 0; d < INPUT_MAX_DEVICES; ++d) {
    if (!pad->deviceFlags[d]) continue;
    const InputDevice* dev = &g_InputDevices[d];
    const int layout = ClampLayout(dev->layout);
    // One bit of the mask is enough, so 0x50 accepts either 0x10 or 0x40. The device is kept
    // because the stadium view and the replays hand pad 0 to it.
    if (dev->newPresses & kSelectButtons[layout]) {
      g_Pause.selectingDevice = d;
      return PAUSE_CMD_SELECT;
    }
    if (dev->newPresses & kCloseButtons[layout]) return PAUSE_CMD_BACK;
  }
  return PAUSE_CMD_NONE;
}

// Runs one command on the open menu. Close works alike in the main menu and the sub-menus, up and
// down move the cursor, and the rest go to the handler of the item under it; a null handler does
// nothing.
int PauseMenu_Run(int command) {
  GameState* g = g_Game;
  if (g == nullptr || g->screenReason != 0) return 0;
  if (g->stateChanged || g_Pause.open == nullptr) FirstStep();
  if (command == PAUSE_CMD_NONE) command = PauseMenu_CommandFromPad();
  PauseMenuDesc* m = g_Pause.open;
  if (m == nullptr || command == PAUSE_CMD_NONE) return 0;
  if (command == PAUSE_CMD_CLOSE) {
    PauseMenu_CloseAndReturn();
    return 0;
  }
  if (command == PAUSE_CMD_UP || command == PAUSE_CMD_DOWN) {
    PauseMenu_PlaySound(SOUND_MENU_MOVE);
    m->cursor += command == PAUSE_CMD_UP ? -1 : 1;
    // The cursor wraps at both ends: in the eleven-item menu, up from 0 gives -1 and so 10, and
    // down from 10 gives 11 and so 0.
    if (m->cursor < 0) m->cursor = m->count - 1;
    if (m->cursor >= m->count) m->cursor = 0;
    m->build();
    return 0;
  }
  const PauseItem* item = &m->items[m->cursor];
  PauseHandler h = command == PAUSE_CMD_SELECT ? item->select
                   : command == PAUSE_CMD_BACK ? item->back
                   : command == PAUSE_CMD_LEFT ? item->left
                                               : item->right;
  // The handler may open another menu or end the pause, so m may no longer be the open menu after
  // this call.
  if (h != nullptr) h();
  // The quit menu's "yes" handler raises this flag, which is turned here into the return value and
  // cleared so that it counts once.
  if (g_Pause.quitConfirmed) {
    g_Pause.quitConfirmed = 0;
    PopAllRegions();
    return 1;
  }
  return 0;
}

void PauseMenu_BlockPointer() { MousePtr_SetShowBlocked(g_Pause.viewActive || g_Flow.replayRequested); }

int PauseMenu_Tick() {
  // The overlay fades run on the wall clock and are advanced here, once per
  // game step, so that the menus fade in while the game clock stands.
  HUD_FadeUpdate();
  const GameState* g = g_Game;
  PauseMenu_BlockPointer();
  if (g == nullptr || g->playState != PS_PAUSE) return 0;
  if (g_Pause.viewActive) {
    // The view returns 0 in the step it ends, having reopened the menu itself. The pointer block
    // is then worked out again from the cleared flag, and the menu reads its first command in the
    // next step.
    if (Pause_ViewControl() == 0) g_Pause.viewActive = 0;
    PauseMenu_BlockPointer();
    return 0;
  }
  return PauseMenu_Run(PAUSE_CMD_NONE);
}

void PauseMenu_ReturnToGame() {
  PauseMenu_PlaySound(SOUND_MENU_SELECT);
  ClickRegion_Pop();
  if (g_Pause.open != nullptr && g_Pause.open->close != nullptr) g_Pause.open->close();
  LeaveAfterClose();
}

void PauseMenu_CloseAndReturn() {
  PauseMenu_PlaySound(SOUND_MENU_REFUSE);
  if (g_Pause.open != nullptr && g_Pause.open->close != nullptr) g_Pause.open->close();
  LeaveAfterClose();
}

void PauseMenu_Leave() {
  LeaveCommon();
  // Graphics changes are normally saved when their menu closes, which clears the flag; this
  // catches a pause that ends with the flag still set.
  if (g_Pause.gfxChanged) {
    GfxOpts_ApplyViewport();
    GfxOpts_Save();
    g_Pause.gfxChanged = 0;
  }
}

void PauseMenu_LeaveShort() { LeaveCommon(); }

// Takes pointer events for the regions FirstStep pushed, so it works on the main menu of the game
// type. Pointing at a row moves the cursor, a left click selects, and the two stepped rows go back
// with a left click and forward with a right click.
void PauseMenu_Click(int region, int kind) {
  PauseMenuDesc* m = PauseMenu_Main();
  if (region < 0 || region >= m->count) return;
  if (kind == CLICK_ENTERED) {
    // Redrawing for a passing pointer would bring the menu back over the view or the replay.
    if (g_Pause.viewActive || g_Flow.replayRequested || g_Pause.teamOptions) return;
    m->cursor = region;
    m->build();
    return;
  }
  m->cursor = region;
  const PauseItem* item = &m->items[region];
  const int stepped = m == &g_PauseMenu && (region == 6 || region == 7);
  if (kind == CLICK_RIGHT) {
    if (stepped) item->right();
    return;
  }
  if (kind != CLICK_LEFT) return;
  if (stepped) {
    item->left();
    return;
  }
  // A click comes from no game device, so one is chosen for the handlers that give pad 0 to the
  // selecting device: side 0's, or side 1's if that is -1. The first item returns to the game and
  // the last opens the quit menu, neither of which needs it.
  const int keepsDevice = region == 0 || region == m->count - 1;
  if (!keepsDevice && g_Game != nullptr) {
    int device = g_Game->teams[0].inputDevice;
    if (device == -1) device = g_Game->teams[1].inputDevice;
    g_Pause.selectingDevice = device;
    MousePtr_Hide();
  }
  if (item->select != nullptr) item->select();
}

void PauseMenu_MakeArt() {
  // The game's start asks before the overlay set is made: the groups and
  // fonts are the ballpark load's, and its pictures are in their own folder.
  int inFolder = Hud_UseBallparkGroups() ? BallparkScene_EnterFolder("Art/Overlays") : 0;
  PauseArt_Create();
  if (inFolder) BallparkScene_EnterFolder("");
  g_Pause.viewActive = 0;
}

namespace {
// The manage-only menus' art is made with the pause menu's, for each game.
const PauseOps kPauseOps = {
    .Tick = PauseMenu_Tick,
    .Leave = PauseMenu_Leave,
    .LeaveShort = PauseMenu_LeaveShort,
    .CreateArt = PauseMenu_MakeArt,
    .CreateManageArt = ManageArt_Create,
};
}

void Pause_InstallModule() { Pause_Install(&kPauseOps); }
