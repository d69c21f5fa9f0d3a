/*
 * Turns window events into painting, hovering and commands for the front end's single 640x480
 * picture. Frame_WindowProc is the entry: most input is offered to the menu bar first, and what
 * the menu leaves goes to the hot spots in the front end or to the in-game pointer in a game. The
 * hovered row index is the shared state: mouse moves set it, Paint draws from it and a click runs
 * its command. Commands mostly open modal dialogs or switch the mode, then repaint. Mode set-up
 * has to choose the mode before filling the rows, because a row's height depends on the mode.
 */
#include "frontend/frame/main_frame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frontend/frame/frame_menu.h"
#include "frontend/frame/frontend_modes.h"
#include "audio/api/audio_engine.h"
#include "engine/api/render_system.h"
#include "frontend/host.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/hr_results.h"
#include "frontend/screens/hr_setup.h"
#include "frontend/screens/game_setup.h"
#include "frontend/screens/prefs_sheet.h"
#include "hud/api/mouse_ptr.h"
#include "frontend/resource_art.h"
#include "frontend/season/saves.h"
#include "frontend/season/season_screens.h"
#include "league/quicksim.h"
#include "league/season.h"
#include "net/api/net.h"
#include "platform/input_devices.h"
#include "platform/msgbox.h"
#include "platform/video.h"
#include "platform/window.h"

int32_t g_FrameGraphicsActive = 0;

namespace {
MainScreenHotSpot s_spots[FRAME_HOT_SPOTS];
// Either -1 or a row index from 0 to 6. Paint and the click handler index s_spots with it after
// testing only for a negative value.
int s_hovered = -1;
Bitmap s_background;
Bitmap s_badges[2];  // 534, 535, loaded when first shown
int s_badgesLoaded = 0;
// The front end paints the render system's front-end picture, which it
// presents whenever 3-D graphics are inactive.
Picture& s_picture = *Display_FrontPicture();
// The centre, (320, 240), is reported until the first mouse event arrives.
int s_cursorX = PICTURE_WIDTH / 2, s_cursorY = PICTURE_HEIGHT / 2;
int s_charHookOn = 0;
FrameCharHook s_charHook = nullptr;

const char* const kCaption = "Varnel 2000";

// Copies the bitmap to (x, y), clipped to the picture.
void Blit(Picture* p, const Bitmap& b, int x, int y) {
  for (int row = 0; row < b.height; ++row) {
    const int py = y + row;
    if (py < 0 || py >= PICTURE_HEIGHT) continue;
    for (int col = 0; col < b.width; ++col) {
      const int px = x + col;
      if (px < 0 || px >= PICTURE_WIDTH) continue;
      p->pixels[py * PICTURE_WIDTH + px] = b.pixels[static_cast<size_t>(row) * b.width + col];
    }
  }
}

// Stretches the bitmap onto w x h at (x, y), nearest neighbour.
void Stretch(Picture* p, const Bitmap& b, int x, int y, int w, int h) {
  // An empty bitmap has no pixel 0 to sample, so it must leave here. Released hover pictures rely
  // on this when a row is still hovered.
  if (b.width <= 0 || b.height <= 0) return;
  for (int row = 0; row < h; ++row) {
    const int py = y + row;
    if (py < 0 || py >= PICTURE_HEIGHT) continue;
    // Integer division keeps the source row inside the bitmap: with 56 source rows stretched to
    // 112, row 111 reads 111 * 56 / 112 = 55, the last one.
    const int sy = row * b.height / h;
    for (int col = 0; col < w; ++col) {
      const int px = x + col;
      if (px < 0 || px >= PICTURE_WIDTH) continue;
      p->pixels[py * PICTURE_WIDTH + px] = b.pixels[static_cast<size_t>(sy) * b.width + col * b.width / w];
    }
  }
}

int InFrontEnd() { return FrontendHost_InFrontEnd() && Frontend_GetMode() != FRONTEND_MODE_NONE; }

// Layers go from back to front, so the menu bar covers the rest. Nothing clears the picture first;
// the background is relied on to wipe the previous hover picture, badge and open menu.
void Paint() {
  Blit(&s_picture, s_background, 0, 0);
  if (g_SeasonEndStage == 1 || g_SeasonEndStage == 2) {
    if (!s_badgesLoaded) {
      ResourceArt_Load(534, &s_badges[0]);
      ResourceArt_Load(535, &s_badges[1]);
      s_badgesLoaded = 1;
    }
    // Stage 1 shows the second badge (535) and stage 2 the first (534).
    Blit(&s_picture, s_badges[g_SeasonEndStage == 1 ? 1 : 0], SEASON_BADGE_X, SEASON_BADGE_Y);
  }
  if (s_hovered >= 0) Frontend_DrawHotSpot(&s_picture);
  FrameMenu_Draw(&s_picture);
}

// With 3-D graphics active the picture is still brought up to date, only not presented. Outside
// the front end it keeps its last contents.
void Repaint() {
  if (!InFrontEnd()) return;
  Paint();
  if (!g_FrameGraphicsActive) Presenter_ShowPicture(&s_picture);
}

void MenuSound(int sample) { AudioEngine_Play(SOUND_TABLE_MENU_SFX, sample, 0, nullptr, 0.0f); }

// Any key or mouse action on the front end restarts the idle time.
void RestartIdle() {
  if (!FrontendHost_AttractIsArmed()) return;
  Events_FlushInput();
  FrontendHost_AttractRestartIdle();
}

int OnClose() {
  FrontendHost_Close();
  return 1;
}

// Offers the event to the menu bar: 1 when it took it.
int OfferToMenu(const EventRecord* e) {
  if (!InFrontEnd()) return 0;
  // Remembered before the menu handles the event, so that a group opening or closing can be told
  // from an event that changed nothing and needs no repaint.
  const int wasOpen = FrameMenu_OpenGroup();
  int command = 0;
  const int taken = FrameMenu_HandleEvent(e, &command);
  if (taken && (wasOpen != FrameMenu_OpenGroup() || command != 0 || FrameMenu_OpenGroup() >= 0)) Repaint();
  // Runs after the repaint, so the menu's new state is already on screen when a command opens a
  // modal dialog.
  if (command != 0) Frame_OnCommand(command);
  return taken;
}
}  // namespace

int MainFrame_Create() {
  const int result = Window_Open(kCaption, PICTURE_WIDTH, PICTURE_HEIGHT);
  if (result == VIDEO_OK) Window_SetCursorVisible(0);
  return result;
}

void MainFrame_Destroy() {
  Frame_ReleaseArt();
  Window_Close();
}

const Picture* Frame_Picture() { return &s_picture; }

void Frame_RedrawBackground() { Repaint(); }

// Only loads the bitmap; the screen changes at the next repaint.
void Frame_SetBackground(int id) {
  s_background = Bitmap{};
  ResourceArt_Load(id, &s_background);
}

void Frame_ReleaseArt() {
  s_background = Bitmap{};
  s_badges[0] = s_badges[1] = Bitmap{};
  // Lets Paint load the badges again when a season-end stage next needs them.
  s_badgesLoaded = 0;
  for (MainScreenHotSpot& s : s_spots) s.hover = Bitmap{};
}

void Frontend_SetHotSpot(int enabled, int row, int command, int left, int top) {
  if (row < 0 || row >= FRAME_HOT_SPOTS) return;
  MainScreenHotSpot& s = s_spots[row];
  // Dropped first, so a row reused with command 0 does not keep the picture of its earlier
  // command.
  s.hover = Bitmap{};
  s.enabled = enabled;
  s.command = command;
  if (command > 0) ResourceArt_Load(command, &s.hover);
  s.left = left;
  s.top = top;
  s.right = left + HOT_SPOT_WIDTH;
  // Uses the mode current at this call: a row with top 100 ends at 204 in the season hub and at
  // 212 elsewhere.
  s.bottom = top + (Frontend_GetMode() == FRONTEND_MODE_SEASON_HUB ? HOT_SPOT_HEIGHT_SEASON_HUB : HOT_SPOT_HEIGHT);
}

const MainScreenHotSpot* Frontend_HotSpot(int row) {
  return row >= 0 && row < FRAME_HOT_SPOTS ? &s_spots[row] : nullptr;
}

int Frontend_HoveredRow() { return s_hovered; }
void Frontend_ClearHover() { s_hovered = -1; }

void Frontend_HoverHotSpots(int x, int y) {
  if (x < 0 || y < 0 || x >= PICTURE_WIDTH || y >= PICTURE_HEIGHT) return;
  int hit = -1;
  // The first matching row wins. With left 10 the right edge is 297, so x from 11 to 296 counts as
  // inside.
  for (int row = 0; row < FRAME_HOT_SPOTS; ++row) {
    const MainScreenHotSpot& s = s_spots[row];
    // A disabled row ends the search, so enabled rows must be filled without gaps: with row 2
    // disabled, rows 3 to 6 cannot be hovered.
    if (!s.enabled) break;
    // Strict on all four sides: the border is not inside.
    if (s.left < x && x < s.right && s.top < y && y < s.bottom) {
      hit = row;
      break;
    }
  }
  // Staying on the same row repaints nothing, which keeps the move sound from repeating with every
  // mouse move. Going straight from one row to another passes through -1 with a repaint of its
  // own.
  if (hit >= 0 && hit != s_hovered) {
    if (s_hovered >= 0) {
      s_hovered = -1;
      Repaint();
    }
    s_hovered = hit;
    Repaint();
  } else if (hit < 0 && s_hovered >= 0) {
    s_hovered = -1;
    Repaint();
  }
}

void Frontend_DrawHotSpot(Picture* picture) {
  if (s_hovered < 0) return;
  const MainScreenHotSpot& s = s_spots[s_hovered];
  // Tied to drawing, not to the mouse: a repaint for another reason sounds again while a row is
  // hovered.
  MenuSound(SOUND_MENU_MOVE);
  const int h = Frontend_GetMode() == FRONTEND_MODE_SEASON_HUB ? HOT_SPOT_HEIGHT_SEASON_HUB : HOT_SPOT_HEIGHT;
  Stretch(picture, s.hover, s.left, s.top, HOT_SPOT_WIDTH, h);
}

void Frame_OnMainScreenClick() {
  if (!FrontendHost_InFrontEnd() || s_hovered < 0) return;
  // Copied out before it runs, since a command can switch the mode and with it the rows.
  const int command = s_spots[s_hovered].command;
  if (command <= 0) return;
  MenuSound(SOUND_MENU_SELECT);
  Frame_RunHotSpotCommand(command);
}

void Frame_RunHotSpotCommand(int command) {
  switch (command) {
    case HOT_CMD_NEW_GAME:
      // The home club's announcer name words come with the announcer.
      Frontend_SetMode(FRONTEND_MODE_SETUP);
      {
        // The braces end the dialog's life before the final repaint and keep its initialisation
        // out of the reach of the later case labels. The mode is tested again after DoModal
        // because the dialog may have left for another mode, which must then stand.
        CGameSetup_Dialog setup;
        // Main Menu, a damaged template or a closed window: the main screen.
        if (setup.DoModal() != IDOK && Frontend_GetMode() == FRONTEND_MODE_SETUP) Frontend_SetMode(FRONTEND_MODE_MAIN);
      }
      break;
    case HOT_CMD_STANDINGS:
      CStandings_Dialog().DoModal();
      break;
    case HOT_CMD_MAIN_MENU:
      if (MsgBox_Show("Are you sure you want to return to the Main Menu?", kCaption, MSGBOX_YESNO) == MSGBOX_ANSWER_YES)
        Frontend_SetMode(FRONTEND_MODE_MAIN);
      break;
    case HOT_CMD_LEADERS:
      CLeagueLeaders_Dialog().DoModal();
      break;
    case HOT_CMD_ROSTER:
      CTeamRoster_Dialog().DoModal();
      break;
    case HOT_CMD_SAVE_SEASON:
      Saves_SaveSeason();
      break;
    case HOT_CMD_SCHEDULE:
      CScheduleCalendar_Dialog().DoModal();
      break;
    case HOT_CMD_NEXT_SEASON:
      Season_BeginNextSeason();
      break;
    case HOT_CMD_END_SEASON:
      Season_EndFlow(&g_SeasonMode);
      break;
    default:
      break;
  }
  // Reached by every case, a refused question and an unknown command included, so whatever a
  // dialog covered is painted again.
  Frame_RedrawBackground();
}

void Frame_OnCommand(int command) {
  switch (command) {
    case MENU_CMD_PREFERENCES:
      CPrefsSheet().DoModal();
      Frame_RedrawBackground();
      break;
    case MENU_CMD_EXIT:
      if (MsgBox_Show("Are you sure you want to quit Varnel Baseball 2000?", kCaption, MSGBOX_YESNO) ==
          MSGBOX_ANSWER_YES) {
        // Quitting goes through the event queue as a window close, so it takes the OnClose path
        // and Frame_WindowProc can answer 1; this function has no answer to give.
        EventRecord close{};
        close.kind = EVENT_CLOSE;
        Events_Inject(&close);
      }
      break;
    case MENU_CMD_NEW_GAME:
      // No repaint follows here because Frame_RunHotSpotCommand ends with one.
      Frame_RunHotSpotCommand(HOT_CMD_NEW_GAME);
      break;
    case MENU_CMD_NEW_DERBY:
      HrSetup_Show(nullptr);
      Frame_RedrawBackground();
      break;
    case MENU_CMD_DERBY_HALL_OF_FAME:
      HallOfFame_Show(nullptr);
      Frame_RedrawBackground();
      break;
    default:
      break;  // the other items have no handler yet
  }
}

void App_SetCharHook(int on, FrameCharHook fn) {
  s_charHookOn = on != 0;
  if (on) s_charHook = fn;
}

void Frame_OpenChat() {}

void Frame_GetCursor(int* x, int* y) {
  *x = s_cursorX;
  *y = s_cursorY;
}

namespace {
// Network play's posted messages go to the network layer; a chat text
// nobody took is freed here (the poster hands it over from malloc).
void OnNetworkMessage(const EventRecord* e) {
  switch (e->code) {
    case NET_POSTED_MESSAGES_WAITING: Net_OnMessagesWaiting(e->a, e->b); return;
    case NET_POSTED_PLAYER_LOST: Lobby_OnPlayerLost(e->a, e->b); return;
    case NET_POSTED_BECAME_HOST: Net_OnBecomeHost(e->a, e->b); return;
    case NET_POSTED_CHAT:
      if (InFrontEnd()) Frame_OpenChat();
      if (Net_Notify(NET_POSTED_CHAT, e->a, e->b, 1) == 0 && e->a != 0)
        std::free(reinterpret_cast<void*>(static_cast<intptr_t>(e->a)));
      return;
    default: return;  // 101 and 102 are not network play's; 103 is ignored
  }
}
}  // namespace

int Frame_WindowProc(const EventRecord* e) {
  if (e == nullptr) return 0;
  switch (e->kind) {
    case EVENT_CLOSE:
      return OnClose();
    case EVENT_QUIT:
      return 1;
    case EVENT_ACTIVATE:
      FrontendHost_Activate();
      UIL_AcquirePCKeyboard();
      return 0;
    case EVENT_DEACTIVATE:
      FrontendHost_Deactivate();
      OfferToMenu(e);
      return 0;
    case EVENT_KEY_DOWN:
      // The key that stops a running demo is used up by it and does not reach the menu.
      if (FrontendHost_AttractIsRunning()) {
        FrontendHost_AttractStop();
        return 0;
      }
      RestartIdle();
      // The chat keys (Backspace, F12) belong to network play.
      OfferToMenu(e);
      return 0;
    case EVENT_KEY_UP:
      // F1 to F4 choose views 0 to 3, so "F3" gives 2. The test for the end of the name keeps
      // "F10" from counting as F1.
      if (Frontend_GetMode() == FRONTEND_MODE_PLAYOFF_HUB && e->keyName[0] == 'F' && e->keyName[1] >= '1' &&
          e->keyName[1] <= '4' && e->keyName[2] == 0)
        g_PlayoffView = e->keyName[1] - '1';
      OfferToMenu(e);
      return 0;
    case EVENT_TEXT:
      if (s_charHookOn && s_charHook != nullptr) s_charHook(e->text);
      return 0;
    case EVENT_MOUSE_MOVE:
      // Stored before the demo test, so the position is right even when the move only stops the
      // demo.
      s_cursorX = e->x;
      s_cursorY = e->y;
      if (FrontendHost_AttractIsRunning()) {
        FrontendHost_AttractStop();
        return 0;
      }
      if (InFrontEnd()) {
        if (!OfferToMenu(e)) Frontend_HoverHotSpots(e->x, e->y);
        RestartIdle();
      }
      // In a game the in-game pointer follows the mouse.
      if (!InFrontEnd()) MousePtr_Move(MousePtr_Pack(e->x, e->y));
      return 0;
    case EVENT_MOUSE_DOWN:
      s_cursorX = e->x;
      s_cursorY = e->y;
      if (e->button == EVENT_BUTTON_LEFT && FrontendHost_AttractIsRunning()) {
        FrontendHost_AttractStop();
        return 0;
      }
      if (OfferToMenu(e)) return 0;
      // A pointer that has not moved since the screen came back (a game
      // ended under it) still hovers where it rests: the click finds its row.
      if (e->button == EVENT_BUTTON_LEFT && InFrontEnd()) Frontend_HoverHotSpots(e->x, e->y);
      // Runs the row found by the hover test just before; a click beside all rows has cleared the
      // hover and does nothing.
      if (e->button == EVENT_BUTTON_LEFT) Frame_OnMainScreenClick();
      return 0;
    case EVENT_MOUSE_UP:
      // Comes before the menu's turn, so the host hears of releases that the menu takes as well.
      FrontendHost_NoteClick();
      if (OfferToMenu(e)) return 0;
      if (!InFrontEnd() && (e->button == EVENT_BUTTON_LEFT || e->button == EVENT_BUTTON_RIGHT))
        MousePtr_Click(e->button == EVENT_BUTTON_LEFT ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT);
      return 0;
    case EVENT_POSTED:
      OnNetworkMessage(e);
      return 0;
    default:
      return 0;
  }
}
