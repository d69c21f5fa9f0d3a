/*
 * Runs the front end between games: it tracks the current mode, switches background, menu, hot
 * spots and season memory with it, and decides what follows a game that ended, was quit or was
 * suspended. Frontend_Step is the entry point, called with the reason the front end is running; it
 * services the music, moves the start-up pictures on, hands the reason to Game_SetupByKind and
 * then lets the pad steer the pointer. Frontend_SetMode is the one place that enters a mode.
 * Frontend_Leave stores the exit code that the step under way returns. The last part ties a
 * finished game to its season entry and finds season and playoff milestones.
 */
#include "frontend/frame/frontend_modes.h"

#include <cstring>

#include "frontend/frame/frame_menu.h"
#include "frontend/frame/main_frame.h"
#include "audio/api/audio_engine.h"
#include "core/load_error.h"
#include "core/game_state.h"
#include "core/input.h"
#include "engine/api/gfx_options.h"
#include "frontend/host.h"
#include "frontend/screens/box_score_viewer.h"
#include "frontend/screens/bullpen_dialog.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/hr_results.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/season/season_screens.h"
#include "frontend/widgets/menu_manager.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/season_post.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace {

// Background and menu of every mode; 0 reads as 1.
const FrontendModeInfo kModes[FRONTEND_MODES] = {
    {124, 109}, {124, 109}, {108, 109}, {151, 139}, {124, 109}, {112, 140},
    {223, 109}, {523, 0},   {520, 0},   {521, 0},   {522, 0},
};

struct HotSpotRow {
  int command, left, top;
};
const HotSpotRow kMainRows[] = {{150, 31, 103}};
const HotSpotRow kSeasonHubRows[] = {{224, 31, 134}, {231, 31, 242}, {232, 31, 350},
                                     {228, 322, 134}, {233, 322, 242}, {226, 322, 350}};

// Per-layout buttons of the front-end navigation (ButtonLayout order).
const uint32_t kAccept[8] = {0x10, 0x50, 0x30, 0x30, 0x50, 0x50, 0x50, 0x50};
const uint32_t kBack[8] = {0x20, 0xA0, 0xC0, 0xC0, 0x20, 0x20, 0xA0, 0x20};
// A zero means that the layout has no third button.
const uint32_t kThird[8] = {0x0, 0x10, 0x10, 0x10, 0x40, 0x40, 0x10, 0x40};

// Zero only before the first Frontend_SetMode and after Frontend_Reset, since every mode that is
// set goes through Normalised.
int s_mode = 0;
int s_previous = 0;
int s_timerRunning = 0;
uint32_t s_timerLast = 0;
int s_musicPlaying = 0;
// Empty unless the default season was loaded.
char s_seasonPath[260];
// The start-up picture on the screen and when its time is over.
int s_pictureShowing = 0;
uint32_t s_pictureSince = 0;
uint32_t s_pictureFor = 0;
// Times of the last accepted move on each axis; each one holds back moves on the other axis.
uint32_t s_lastVertical = 0, s_lastHorizontal = 0;
int s_navStarted = 0;
// What the current step answers (FrontendStepResult).
int s_stepResult = FRONTEND_STEP_STAY;

// Zero, negative and too large numbers all read as the main screen, so the result can index
// kModes.
int Normalised(int mode) { return mode >= 1 && mode < FRONTEND_MODES ? mode : FRONTEND_MODE_MAIN; }

// The front end plays on the sound engine itself, not through the game's
// seam; its tables are loaded whenever it starts or returns.
void StartMusic() {
  // The tables are loaded even when the music is already marked as playing, because leaving for a
  // game unloads them; the flag guards only the start of the track.
  Audio_LoadMenuTables();
  if (s_musicPlaying) return;
  AudioEngine_Play(SOUND_TABLE_MENU_MUSIC, SOUND_MENU_MUSIC, AUDIO_ENGINE_LOOP, nullptr, 0.0f);
  s_musicPlaying = 1;
}

void StopMusic() {
  AudioEngine_Stop(SOUND_TABLE_MENU_MUSIC, SOUND_MENU_MUSIC);
  s_musicPlaying = 0;
}

// The counts must match the row tables above. Modes without a table have count 0, so all six rows
// are disabled and the null rows pointer is never read.
void SetHotSpots(int mode) {
  const HotSpotRow* rows = nullptr;
  int count = 0;
  if (mode == FRONTEND_MODE_MAIN) {
    rows = kMainRows;
    count = 1;
  } else if (mode == FRONTEND_MODE_SEASON_HUB) {
    rows = kSeasonHubRows;
    count = 6;
  }
  // Rows 0 to 5 are set at every switch; row 6 keeps what it had.
  for (int row = 0; row < 6; ++row) {
    if (row < count)
      Frontend_SetHotSpot(1, row, rows[row].command, rows[row].left, rows[row].top);
    else
      Frontend_SetHotSpot(0, row, 0, 0, 0);
  }
}

// The first time the main screen shows: the preference block and the
// derby's best scores.
void FirstMainScreen() {
  GameState* g = g_Game;
  // A game state that already has its scheduled innings ends it here, so a later visit does not
  // load the preferences over it.
  if (g == nullptr || g->scheduledInnings != 0) return;
  if (!FrontendHost_LoadPrefs(0)) FrontendHost_SetDefaultPrefs();
  StartMusic();
  FrontendHost_LoadDerbyBest();
}

void ShowPicture(int mode, uint32_t ms) {
  Frontend_SetMode(mode);
  s_pictureShowing = 1;
  // The clock is read after the mode is set, so time spent on the switch does not shorten the
  // picture's showing.
  s_pictureSince = Clock_GetMs();
  s_pictureFor = ms;
}

// The start-up is over: the default season and the main screen.
void FinishStartup() {
  s_pictureShowing = 0;
  s_previous = s_mode;
  // With the flag cleared, Frontend_SetMode below starts the timer afresh from the present time.
  s_timerRunning = 0;
  Frontend_LoadDefaultSeason();
  Window_SetCursorVisible(1);
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  StartMusic();
}

// Moves the start-up pictures on once the current one's time is over
// (the window answers its events in between: nothing waits here).
void StepPictures() {
  // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10
  // is 32 ms.
  if (static_cast<uint32_t>(Clock_GetMs() - s_pictureSince) < s_pictureFor) return;
  switch (s_mode) {
    case 7:
      ShowPicture(8, STARTUP_PICTURE_8_MS);
      break;
    case 8:
      ShowPicture(9, STARTUP_PICTURE_9_MS);
      break;
    case 9:
      ShowPicture(10, STARTUP_PICTURE_10_MS);
      break;
    default:
      FinishStartup();
      break;
  }
}

// The pad steers the pointer on every screen that has hot spots to click.
bool AnyHotSpot() {
  for (int row = 0; row < FRAME_HOT_SPOTS; ++row) {
    const MainScreenHotSpot* spot = Frontend_HotSpot(row);
    if (spot != nullptr && spot->enabled) return true;
  }
  return false;
}

// Turns one pad move into pointer input: a direction shifts the pointer by a fixed step, and
// accept becomes a left click where the pointer stands.
void Navigate() {
  const int move = Frontend_ReadPadNav();
  if (move == PAD_NAV_NONE || move > PAD_NAV_ACCEPT) return;
  int x, y;
  Frame_GetCursor(&x, &y);
  if (FrontendHost_AttractIsArmed()) {
    // The flush must come before the injected event below, which would otherwise be thrown away
    // with the rest.
    Events_FlushInput();
    FrontendHost_AttractRestartIdle();
  }
  EventRecord e{};
  if (move == PAD_NAV_ACCEPT) {
    e.kind = EVENT_MOUSE_DOWN;
    e.button = EVENT_BUTTON_LEFT;
    e.x = x;
    e.y = y;
    Events_Inject(&e);
    return;
  }
  x += move == PAD_NAV_LEFT ? -PAD_NAV_STEP_PIXELS : move == PAD_NAV_RIGHT ? PAD_NAV_STEP_PIXELS : 0;
  y += move == PAD_NAV_UP ? -PAD_NAV_STEP_PIXELS : move == PAD_NAV_DOWN ? PAD_NAV_STEP_PIXELS : 0;
  // Keeps the pointer inside the picture, from 0 to the width or height less one.
  x = x < 0 ? 0 : x >= PICTURE_WIDTH ? PICTURE_WIDTH - 1 : x;
  y = y < 0 ? 0 : y >= PICTURE_HEIGHT ? PICTURE_HEIGHT - 1 : y;
  // The move comes back as a mouse move (the hover test runs on it); without
  // a window it is queued the same way.
  if (Window_IsOpen()) {
    Window_WarpMouse(x, y);
  } else {
    e.kind = EVENT_MOUSE_MOVE;
    e.x = x;
    e.y = y;
    Events_Inject(&e);
  }
}

// Picks the screen to return to from the mode the game was started in. A non-zero stadium return
// code comes first in every mode and sends control back to the stadium view.
void ReturnAfterQuit() {
  if (s_mode == FRONTEND_MODE_PLAYOFF_HUB) {
    if (g_StadiumReturnCode != 0) {
      Frontend_ReturnFromStadiumView();
      return;
    }
    Frontend_SetMode(FRONTEND_MODE_PLAYOFF_HUB);
    StartMusic();
    // The tree is modal, so the mode and the music are set up before it opens.
    if (g_PlayoffTreeFlag == 1) CPlayoffTree_Dialog().DoModal();
  } else if (s_mode == FRONTEND_MODE_SEASON_HUB) {
    if (g_StadiumReturnCode != 0) {
      Frontend_ReturnFromStadiumView();
      return;
    }
    // Stopping first makes the track begin again; StartMusic alone would leave one that is already
    // playing as it is.
    StopMusic();
    StartMusic();
    Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  } else {
    if (g_StadiumReturnCode != 0) {
      Frontend_ReturnFromStadiumView();
      return;
    }
    Frontend_SetMode(FRONTEND_MODE_MAIN);
    StartMusic();
  }
}

void AfterGameOver() {
  GameState* g = g_Game;
  if (g != nullptr && Game_IsDerby(g)) {
    Frontend_SetMode(FRONTEND_MODE_MAIN);
    HallOfFame_Show(nullptr);
    StartMusic();
  } else if (g != nullptr && g->attractReturnWord != 0) {
    // Cleared here so that the next game to end is not taken for a demo as well.
    g->attractReturnWord = 0;  // after a demo no box score
    StartMusic();
  } else {
    // The result must be posted before the mode is set: Frontend_SetMode can free the playoff
    // season and, for the main screen, clears the flags that say which season the game belongs to.
    Game_PostResult();
    Frontend_SetMode(s_mode);
    // A close that came in while the game ended ends the program here.
    if (FrontendHost_PumpMessages()) return;
    BoxScore_Show(nullptr);
    StartMusic();
  }
}

// Opens the dialog that the pause phase asks for: the line-up for 0 and 3, the bullpen for 1 and
// 2, and none for other values. Both are modal, so this returns once the dialog is done.
void AfterSuspend() {
  StartMusic();
  GameState* g = g_Game;
  const int side = g != nullptr ? g->screenSide : 0;
  const int phase = FrontendHost_PausePhase();
  if (phase == 0 || phase == 3) {
    Game_SetupMode();
    CLineUp_Dialog lineup(nullptr);
    // The side played from the other machine is never the first column.
    lineup.SetFirstSide(g != nullptr && g->teams[0].remoteSide ? 1 : side);
    lineup.DoModal();
  } else if (phase == 1 || phase == 2) {
    CBullpen_Dialog bullpen(nullptr, g != nullptr ? &g->teams[side == 1 ? 1 : 0] : nullptr);
    bullpen.DoModal();
  }
}

// The club's season slot of a game side, -1 when it has none.
int SideClub(const Season* s, const GameState* g, int side) {
  const int club = g->teams[side].teamIndex;
  // Checked against both the season's own team count and the array size, since callers use the
  // answer to index the season's teams.
  return club >= 0 && club < s->numTeams && club < SEASON_MAX_TEAMS ? club : -1;
}

bool SideIsHumanClub(const GameState* g, int side, int club) {
  return g->teams[side].humanControl != 0 && g->teams[side].teamIndex == club;
}

// Flags of a club's milestones, kept in its season record.
enum { FLAG_CLINCHED = 0, FLAG_ROUND_WON = 1, FLAG_LEAGUE_WON = 2 };
// The enum values are byte offsets into the reserved block. The pointer lets a caller test the
// flag and set it in the club's own record.
uint8_t* ClubFlag(Season* s, int club, int which) { return &s->teams[club].reserved1492[which]; }

}  // namespace

const FrontendModeInfo* Frontend_ModeInfo(int mode) { return &kModes[Normalised(mode)]; }

int Frontend_GetMode() { return s_mode; }
int Frontend_GetPreviousMode() { return s_previous; }

// The order matters: seasons are freed according to the old mode and the one before it, then the
// mode changes, and then hot spots, game flags, background and menu follow the new one. Setting
// the current mode again is allowed and makes the previous mode equal to it.
void Frontend_SetMode(int mode) {
  mode = Normalised(mode);
  if (s_mode == FRONTEND_MODE_SEASON_HUB && mode != FRONTEND_MODE_SEASON_HUB) {
    AudioEngine_ServiceMusic();
    Season_Free(&g_SeasonMode);
    AudioEngine_ServiceMusic();
  }
  // The playoff season lives one switch longer than the regular one. Going from the season hub to
  // another mode keeps it; the next call, even for the same mode, frees it.
  if (s_previous == FRONTEND_MODE_SEASON_HUB && s_mode != FRONTEND_MODE_SEASON_HUB) Season_Free(&g_PlayoffSeason);
  if (!s_timerRunning) {
    s_timerRunning = 1;
    s_timerLast = Clock_GetMs();
  }
  s_previous = s_mode;
  s_mode = mode;
  SetHotSpots(mode);
  // With these flags cleared, Game_ResultTarget finds no season, so an exhibition result is not
  // posted to one.
  if (mode == FRONTEND_MODE_MAIN || mode == FRONTEND_MODE_SETUP || mode == FRONTEND_MODE_CHAT) {
    if (g_Game != nullptr) {
      g_Game->seasonGame = 0;
      g_Game->playoffGame = 0;
      g_Game->worldSeriesGame = 0;
    }
  }
  if (mode == FRONTEND_MODE_MAIN) FirstMainScreen();
  Frame_SetBackground(kModes[mode].background);
  Frontend_ClearHover();
  // The attract countdown runs on the main screen alone; entering any other mode disarms it.
  if (mode == FRONTEND_MODE_MAIN)
    FrontendHost_AttractArm();
  else if (FrontendHost_AttractIsArmed())
    FrontendHost_AttractDisarm();
  if (mode >= FRONTEND_MODE_PICTURE_FIRST) {
    Frontend_DisableMenuBar();
    FrameMenu_Set(0);
  } else {
    FrameMenu_Set(kModes[mode].menu);
    Frontend_EnableMenuBar();
  }
  Frame_RedrawBackground();
}

void Frontend_StartMenuMusic() { StartMusic(); }

void Frontend_DisableMenuBar() {
  FrameMenu_SetEnabled(0);
  Frame_RedrawBackground();
}

void Frontend_EnableMenuBar() {
  FrameMenu_SetEnabled(1);
  Frame_RedrawBackground();
}

// One pass of the front end. It does not wait for pictures or pad input, so it has to be called
// again and again; the answer is FRONTEND_STEP_STAY unless something in this pass called
// Frontend_Leave.
int Frontend_Step(int reason) {
  AudioEngine_ServiceMusic();
  Frontend_ServiceTimer();
  s_stepResult = FRONTEND_STEP_STAY;
  if (s_pictureShowing) {
    StepPictures();
    return s_stepResult;
  }
  if (reason == END_REASON_STARTUP && s_mode != FRONTEND_MODE_SPARE && s_mode != -1) {
    // A failed load is reported, and the start-up goes on all the same.
    if (GfxOpts_Load() != 0)
      MsgBox_Show("Error initializing the graphic options ( QP_InitGraphicsOptions() )", "Varnel 2000", MSGBOX_OK);
    Frontend_DisableMenuBar();
    FrameMenu_Set(0);
    ShowPicture(FRONTEND_MODE_PICTURE_FIRST, STARTUP_PICTURE_7_MS);
  }
  if (reason == END_REASON_STARTUP || reason == END_REASON_GAME_OVER || reason == END_REASON_QUIT ||
      reason == END_REASON_SUSPENDED)
    Game_SetupByKind(reason);
  // At start-up the call above still prepares the input devices, but the pictures are now showing,
  // so the pass ends before the pad can steer.
  if (s_pictureShowing) return s_stepResult;
  if (s_mode == FRONTEND_MODE_MAIN && FrontendHost_TakeRateLogGame()) {
    // The benchmark's game: the exhibition NEW GAME leads to, with the
    // options and clubs of the preferences, and no screen to wait on.
    Frontend_SetMode(FRONTEND_MODE_SETUP);
    GameSetup_StartExhibition(0);
    return s_stepResult;
  }
  if (AnyHotSpot()) Navigate();
  return s_stepResult;
}

void Game_SetupByKind(int reason) {
  // A suspended game will be resumed, so its pads and device assignments are left alone.
  if (reason != END_REASON_SUSPENDED) {
    Input_ClearPad(0);
    Input_ClearPad(1);
    // Both devices are assigned to pad 0, the one Frontend_ReadPadNav reads, so either can work
    // the menus.
    for (int d = 0; d < 2; ++d)
      if (g_InputDevices[d].inUse) Input_AssignDevice(0, d);
    Input_SetRepeatMask(0, PAD_DIRECTIONS);
    Input_SetRepeat(0.75f, 0.1f);
    Input_SetContinuousMask(0, 0);
  }
  Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
  FrontendHost_ForgetGameStep();
  switch (reason) {
    case END_REASON_STARTUP:
      if (s_pictureShowing) break;  // the pictures run on the clock
      if (s_mode == FRONTEND_MODE_MAIN)
        ReturnAfterQuit();
      else
        FinishStartup();
      break;
    case END_REASON_GAME_OVER:
      AfterGameOver();
      break;
    case END_REASON_QUIT:
      ReturnAfterQuit();
      break;
    case END_REASON_SUSPENDED:
      AfterSuspend();
      break;
    default:
      break;
  }
}

void Frontend_Leave(int exitMode) {
  // Frontend_Step returns this when it finishes, so the call belongs inside a step; the next step
  // resets it.
  s_stepResult = exitMode;
  switch (exitMode) {
    case FRONTEND_LEAVE_SHUTDOWN:
      StopMusic();
      StopMusic();
      FrameMenu_Set(0);
      Frame_ReleaseArt();
      Season_Free(&g_SeasonMode);
      Season_Free(&g_PlayoffSeason);
      FrontendHost_SavePrefs();
      break;
    case FRONTEND_LEAVE_GAME:
      StopMusic();
      StopMusic();
      MenuManager_Reset();
      // Unloaded only after the music that plays from these tables is stopped. StartMusic loads
      // them again on the return.
      Audio_UnloadMenuTables();
      break;
    case FRONTEND_LEAVE_RESUME:
      StopMusic();
      StopMusic();
      StopMusic();
      FrontendHost_RestartFromPause();
      break;
    default:
      break;
  }
}

// Answers at most one move per call. Directions come before buttons, in the order down, up, right,
// left, so a direction pressed together with accept wins.
int Frontend_ReadPadNav() {
  Input_Update();
  const VirtualPad& pad = g_Pads[0];
  const uint32_t now = Clock_GetMs();
  // A first move is never held back by a move that never was.
  if (!s_navStarted) {
    // One millisecond more than the gap, because the tests below ask for strictly more than
    // PAD_NAV_GAP_MS.
    s_lastVertical = s_lastHorizontal = now - PAD_NAV_GAP_MS - 1;
    s_navStarted = 1;
  }
  // Each axis waits on the other one, not on itself. After a move right, another move right passes
  // at once, but down is refused until the gap is over, so a slightly diagonal push does not
  // wander.
  const bool verticalOk = static_cast<uint32_t>(now - s_lastHorizontal) > PAD_NAV_GAP_MS;
  const bool horizontalOk = static_cast<uint32_t>(now - s_lastVertical) > PAD_NAV_GAP_MS;
  if ((pad.pressed & PAD_DOWN) && verticalOk) {
    s_lastVertical = now;
    return PAD_NAV_DOWN;
  }
  if ((pad.pressed & PAD_UP) && verticalOk) {
    s_lastVertical = now;
    return PAD_NAV_UP;
  }
  if ((pad.pressed & PAD_RIGHT) && horizontalOk) {
    s_lastHorizontal = now;
    return PAD_NAV_RIGHT;
  }
  if ((pad.pressed & PAD_LEFT) && horizontalOk) {
    s_lastHorizontal = now;
    return PAD_NAV_LEFT;
  }
  for (int d = 0; d < INPUT_MAX_DEVICES; ++d) {
    if (!pad.deviceFlags[d] || !g_InputDevices[d].inUse) continue;
    const InputDevice& dev = g_InputDevices[d];
    // An unknown layout reads as 0, which keeps the index inside the three button tables.
    const int layout = dev.layout >= 0 && dev.layout < 8 ? dev.layout : 0;
    if (dev.newPresses & kAccept[layout]) return PAD_NAV_ACCEPT;
    if (dev.newPresses & kBack[layout]) return PAD_NAV_BACK;
    if (kThird[layout] != 0 && (dev.newPresses & kThird[layout])) return PAD_NAV_THIRD;
  }
  return PAD_NAV_NONE;
}

// Finds where a game's result belongs. The outputs are cleared first, so they are defined even on
// a 0 answer. A 1 promises the season but not the entry, which stays null when the current day,
// game or series is out of range.
int Game_ResultTarget(const GameState* g, Season** season, ScheduleGame** entry, int* playoff) {
  *season = nullptr;
  *entry = nullptr;
  *playoff = 0;
  if (g == nullptr) return 0;
  const int seasonGame = g->seasonGame != 0, playoffGame = g->playoffGame != 0;
  if (!seasonGame && !playoffGame) return 0;
  // The season flag picks the season and the playoff flag picks the table inside it, so a game
  // with both set is looked up in the series of g_SeasonMode.
  Season* s = seasonGame ? &g_SeasonMode : &g_PlayoffSeason;
  *season = s;
  *playoff = playoffGame;
  if (playoffGame) {
    const int day = g_PlayoffProgress.dayInSeries;
    if (s->curSeries >= 0 && s->curSeries < SEASON_SERIES && day >= 0 && day < 10)
      *entry = &s->series[s->curSeries].games[day];
  } else if (s->curDay >= 0 && s->curDay < SEASON_DAYS && s->curGame >= 0 && s->curGame < SEASON_GAMES_PER_DAY) {
    *entry = &s->schedule[s->curDay][s->curGame];
  }
  return 1;
}

void Game_PostResult() {
  Season* season;
  ScheduleGame* entry;
  int playoff;
  if (Game_ResultTarget(g_Game, &season, &entry, &playoff)) Season_PostGame(g_Game, season, entry, playoff);
}

// Answers -1 for no milestone, 5 for a club whose magic number is 0 at the end of the regular
// season, 7 or 8 for a series won in an earlier round and 9 for the last one. It is more than a
// query: it sets club flags and can advance the playoffs. Only clubs under human control earn a
// code.
int Season_GetMilestoneCode() {
  GameState* g = g_Game;
  if (g == nullptr) return -1;
  Season* s = g->playoffGame ? &g_PlayoffSeason : g->seasonGame ? &g_SeasonMode : nullptr;
  if (s == nullptr) return -1;
  if (g->seasonGame) {
    // The regular season is complete when the home club has played all its games.
    const int home = SideClub(s, g, 0);
    const int games = s->options.words[OPT_GAMES_PER_SEASON];
    // With 162 games per season, a home club at 90 wins and 72 losses has finished.
    if (home >= 0 && games > 0 && s->teams[home].wins + s->teams[home].losses == games) {
      for (int side = 0; side < 2; ++side) {
        const int club = SideClub(s, g, side);
        if (club < 0 || !g->teams[side].humanControl) continue;
        uint8_t* flag = ClubFlag(s, club, FLAG_CLINCHED);
        // The flag makes each club earn this code once. The home side is tested first, and a call
        // reports one club at most.
        if (Season_MagicNumber(s, club) == 0 && *flag == 0) {
          *flag = 1;
          return 5;
        }
      }
    }
  }
  for (int round = SEASON_SERIES - 1; round >= 0; --round) {
    PlayoffSeries& series = s->series[round];
    const int home = g->teams[0].teamIndex;
    // Both clubs of the series' first game are compared, since the home club of this game may have
    // been the visitors in that one.
    const bool playsIn = series.games[0].home == home || series.games[0].visitors == home;
    if (series.status != 1 || !playsIn) continue;
    s->curSeries = round;  // the series of this game is the current one
    Season_AdvancePlayoffs(s);
    // series is a reference, so this reads the status as Season_AdvancePlayoffs left it. A series
    // still going on yields no code.
    if (series.status != 0 || series.winnerIdx < 0) continue;
    const int winner = series.winnerIdx;
    if (!SideIsHumanClub(g, 0, winner) && !SideIsHumanClub(g, 1, winner)) return -1;
    // The last round needs no flag and is answered before the club's record is touched.
    if (round == SEASON_SERIES - 1) return 9;
    if (winner < 0 || winner >= SEASON_MAX_TEAMS) return -1;
    // Rounds 0 to 3 share one flag, so a club that wins a second series among them gets -1. The
    // later rounds before the last use the other flag and answer 8.
    uint8_t* flag = ClubFlag(s, winner, round <= 3 ? FLAG_ROUND_WON : FLAG_LEAGUE_WON);
    if (*flag != 0) return -1;
    *flag = 1;
    return round <= 3 ? 7 : 8;
  }
  return -1;
}

int Frontend_LoadDefaultSeason() {
  s_seasonPath[0] = 0;
  if (Season_LoadSlot(&g_SeasonMode, FRONTEND_DEFAULT_SEASON)) {
    // At most 259 characters are copied; the last byte of the static buffer is never written and
    // stays zero, so the path is always terminated.
    std::strncpy(s_seasonPath, FRONTEND_DEFAULT_SEASON, sizeof s_seasonPath - 1);
    g_NoSeasonLoaded = 0;
    return 1;
  }
  g_NoSeasonLoaded = -1;
  // What is wrong with the season's files is shown, as the runner prints
  // it; an incompatible version has had its own box from the load.
  if (LoadError_IsSet() && std::strstr(LoadError_Text(), SEASON_INCOMPATIBLE_TEXT) == nullptr)
    MsgBox_Show(LoadError_Text(), SEASON_MESSAGE_CAPTION, MSGBOX_OK);
  return 0;
}

const char* Frontend_SeasonPath() { return s_seasonPath; }

void Frontend_ServiceTimer() {
  if (!s_timerRunning) return;
  const uint32_t now = Clock_GetMs();
  if (static_cast<uint32_t>(now - s_timerLast) < FRONTEND_TIMER_MS) return;
  // Counted from now and not from the missed due time, so a long delay gives one tick and no burst
  // to catch up.
  s_timerLast = now;
  AudioEngine_ServiceMusic();
}

int Frontend_TimerRunning() { return s_timerRunning; }

// Puts back only the state kept here, the hot spots and the menu bar. It frees no season and sends
// no stop to the sound engine, so use Frontend_Leave for an orderly end.
void Frontend_Reset() {
  s_mode = 0;
  s_previous = 0;
  s_timerRunning = 0;
  s_musicPlaying = 0;
  s_seasonPath[0] = 0;
  s_pictureShowing = 0;
  s_navStarted = 0;
  s_stepResult = FRONTEND_STEP_STAY;
  for (int row = 0; row < FRAME_HOT_SPOTS; ++row) Frontend_SetHotSpot(0, row, 0, 0, 0);
  Frontend_ClearHover();
  FrameMenu_Set(0);
  FrameMenu_SetEnabled(1);
}

int Frontend_StepResult() { return s_stepResult; }
