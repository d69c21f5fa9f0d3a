// The front-end modes of the main window: the main screen (1), the game
// set-up background (2), the season hub (3), the network chat background
// (4), the playoff hub (5), a spare background (6) and the four start-up
// pictures (7 to 10), each with its background, menu bar and hot spots.
// The front-end step runs every pass of the engine frame in the front end:
// the start-up pictures (timed on the clock while the window keeps
// answering: 3, 3, 3 and 5 seconds), the load of the default season, the
// joystick navigation of the main screen and, after a game, the screen the
// end reason asks for.
#pragma once
#include <cstdint>

struct GameState;
struct ScheduleGame;
struct Season;

enum {
  FRONTEND_MODE_NONE = 0,
  FRONTEND_MODE_MAIN = 1,
  FRONTEND_MODE_SETUP = 2,
  FRONTEND_MODE_SEASON_HUB = 3,
  FRONTEND_MODE_CHAT = 4,
  FRONTEND_MODE_PLAYOFF_HUB = 5,
  FRONTEND_MODE_SPARE = 6,
  FRONTEND_MODE_PICTURE_FIRST = 7,
  FRONTEND_MODE_PICTURE_LAST = 10,
  FRONTEND_MODES = 11,
  // How long each start-up picture stays.
  STARTUP_PICTURE_7_MS = 3000,
  STARTUP_PICTURE_8_MS = 3000,
  STARTUP_PICTURE_9_MS = 3000,
  STARTUP_PICTURE_10_MS = 5000,
  FRONTEND_TIMER_MS = 300,
  PAD_NAV_GAP_MS = 200,
  PAD_NAV_STEP_PIXELS = 10,
};

// Why the last game, view or step ended; the front-end step receives it.
enum EndReasonValue {
  END_REASON_STARTUP = 0,
  END_REASON_FRONTEND = 1,
  END_REASON_GAME_OVER = 2,
  END_REASON_QUIT = 3,
  END_REASON_SUSPENDED = 4,
};

// The front-end step's answer.
enum FrontendStepResultValue {
  FRONTEND_STEP_QUIT = 0,
  FRONTEND_STEP_STAY = 1,
  FRONTEND_STEP_START_GAME = 2,
  FRONTEND_STEP_RESUME_GAME = 3,
};

// Frontend_Leave's exit modes.
enum { FRONTEND_LEAVE_SHUTDOWN = 0, FRONTEND_LEAVE_GAME = 2, FRONTEND_LEAVE_RESUME = 3 };
// Frontend_ReadPadNav's answers.
enum { PAD_NAV_NONE = 0, PAD_NAV_LEFT = 1, PAD_NAV_RIGHT = 2, PAD_NAV_UP = 3, PAD_NAV_DOWN = 4,
       PAD_NAV_ACCEPT = 5, PAD_NAV_BACK = 6, PAD_NAV_THIRD = 7 };

#define FRONTEND_DEFAULT_SEASON "Stats//Rom//Demo"

struct FrontendModeInfo {
  int background;  // bitmap resource
  int menu;        // menu resource, 0 none
};

// The table row of a mode (a mode outside 1..10 reads as mode 1).
const FrontendModeInfo* Frontend_ModeInfo(int mode);

void Frontend_SetMode(int mode);
int Frontend_GetMode();
int Frontend_GetPreviousMode();
// FrontendStepResult: 0 quit, 1 stay, 2 start the prepared game, 3 resume
// the suspended game. reason is EndReason.
int Frontend_Step(int reason);
void Game_SetupByKind(int reason);
void Frontend_Leave(int exitMode);
int Frontend_ReadPadNav();
void Frontend_DisableMenuBar();
// The menu music (table 1, sample 0, looped), its tables loaded first;
// nothing when it already plays.
void Frontend_StartMenuMusic();
void Frontend_EnableMenuBar();

// Where a finished game is posted: 1 with the season, its schedule entry
// (null when the indexes point nowhere) and the playoff flag, or 0 for an
// exhibition (and without a game record).
int Game_ResultTarget(const GameState* g, Season** season, ScheduleGame** entry, int* playoff);
void Game_PostResult();
// -1 or the milestone code (5 clinched, 7 a playoff round won, 8 a league
// title, 9 the final) for a human team, each at most once per team.
int Season_GetMilestoneCode();

// Loads FRONTEND_DEFAULT_SEASON into the season-mode season: 1 on success
// (the current season path is then that folder), else 0 and the season
// screens' no-season word -1.
int Frontend_LoadDefaultSeason();
const char* Frontend_SeasonPath();

// The 300 ms front-end timer: started by the first mode switch, stopped
// when the main screen first shows; while it runs, each check after 300 ms
// services the music stream. Modal screens check it in their loops.
void Frontend_ServiceTimer();
int Frontend_TimerRunning();

// The answer of the step now running or last run (Frontend_Leave sets it).
int Frontend_StepResult();
// Back to the words of a program that has just started (tests).
void Frontend_Reset();
