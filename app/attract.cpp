/*
 * Starts a computer-played demo game after the main screen has been idle, and returns to the front
 * end when the demo's time runs out or it is stopped. One named timer serves both waits, so the
 * same callback handles both: the running word in g_Game->attractWords decides whether an expiry
 * ends a demo or starts one. The armed word marks only the idle timer. Settings are saved before a
 * timed start, because the demo overwrites game options, and are loaded again when it ends.
 */
#include "app/attract.h"

#include <cstring>

#include "app/engine_frame.h"
#include "app/prefs.h"
#include "app/shell.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/timer.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/screens/game_screens.h"
#include "league/club_names.h"
#include "league/season.h"
#include "league/team_game.h"
#include "platform/events.h"

namespace {
enum { kMainScreen = 1, kLeaveForGame = 2 };

int32_t* Words() { return g_Game != nullptr ? g_Game->attractWords : nullptr; }

void OnTimer(TimerSlot*, int32_t, uint32_t) { Attract_OnTimer(); }

// Deletes the timer; the armed flag is cleared only when that worked.
void DeleteArmedTimer(int32_t* w) {
  if (w[ATTRACT_WORD_ARMED] && Timer_Delete(ATTRACT_TIMER_NAME) == CAPI_RESULT_OK) w[ATTRACT_WORD_ARMED] = 0;
}

void SwitchOff(int32_t* w) {
  // The interval goes back to its default too, so switching the feature on again does not meet the
  // same value below 1.
  w[ATTRACT_WORD_SWITCH] = 0;
  w[ATTRACT_WORD_IDLE_MS] = ATTRACT_DEFAULT_IDLE_MS;
}

void ReloadSettings() {
  if (!Prefs_Load(1)) Prefs_SetDefaults();
}

// After the demo, by its timer or by the player: the game ends, the main
// screen comes back (repainted at once, so no demo frame stays on the
// window) with the settings the demo replaced.
void EndDemo(int32_t* w) {
  // Clearing this first makes a later Attract_StopDemo return without ending the game twice.
  w[ATTRACT_WORD_RUNNING] = 0;
  g_Shell.appState = APP_STATE_FRONTEND;
  g_Shell.endReason = END_REASON_GAME_OVER;
  g_Shell.gameEndPending = 1;
  // The demo's timer is created without setting the armed word, so DeleteArmedTimer would pass
  // over it.
  Timer_Delete(ATTRACT_TIMER_NAME);
  Frontend_SetMode(kMainScreen);
  Frame_RedrawBackground();
  ReloadSettings();
  // Undoes the computer control that Attract_PickDemoTeams gave this side.
  g_Game->teams[0].humanControl = 1;
}

void SetDemoTeam(TeamGame* t, int club) {
  t->remoteSide = 0;
  t->manageOnly = 0;
  t->controlSettings[0] = 1;
  for (int i = 1; i <= 5; ++i) t->controlSettings[i] = 0;
  t->controlSettings[6] = 0;
  t->controlSettings[7] = 2;
  // Drawn separately for each team, so the two sides may differ in this setting.
  t->controlSettings[8] = Random_Uniform(0) < 0.5 ? 2 : 0;
  t->controlSettings[9] = 0;
  t->teamIndex = club;
  // Copies a fixed CLUB_NAME_CHARS and adds no terminator; club must be a valid row of the name
  // table.
  std::memcpy(t->reserved4, g_ClubNameTable[club], CLUB_NAME_CHARS);
}
}  // namespace

int Attract_Arm() {
  int32_t* w = Words();
  if (w == nullptr) return 0;
  // Safe to call repeatedly: an armed timer is left running and not restarted, and the result is
  // the current armed word.
  if (!w[ATTRACT_WORD_SWITCH] || w[ATTRACT_WORD_ARMED]) return w[ATTRACT_WORD_ARMED];
  if (w[ATTRACT_WORD_IDLE_MS] < 1) {
    SwitchOff(w);
    return 0;
  }
  CAPI_RESULT made = Timer_Create(TIMER_NOTIFY, w[ATTRACT_WORD_IDLE_MS], OnTimer, ATTRACT_TIMER_NAME);
  // The name is already taken by an earlier timer, so that one is deleted and creation is tried
  // once more.
  if (made == CAPI_RESULT_TIMER_TWICE) {
    if (Timer_Delete(ATTRACT_TIMER_NAME) == CAPI_RESULT_OK) {
      made = Timer_Create(TIMER_NOTIFY, w[ATTRACT_WORD_IDLE_MS], OnTimer, ATTRACT_TIMER_NAME);
    } else {
      // The old timer could not be removed, so it is adopted as the idle timer and its wait begins
      // again.
      w[ATTRACT_WORD_ARMED] = 1;
      Events_FlushInput();
      Timer_Reset(ATTRACT_TIMER_NAME);
      return 1;
    }
  }
  if (made == CAPI_RESULT_OK) {
    w[ATTRACT_WORD_ARMED] = 1;
    Timer_SyncToNow(ATTRACT_TIMER_NAME);
  }
  return w[ATTRACT_WORD_ARMED];
}

int Attract_Disarm() {
  int32_t* w = Words();
  if (w == nullptr) return 0;
  DeleteArmedTimer(w);
  // 0 means no idle timer is armed any more; nonzero means the deletion failed and it still counts
  // as armed.
  return w[ATTRACT_WORD_ARMED];
}

void Attract_OnTimer() {
  int32_t* w = Words();
  if (w == nullptr) return;
  DeleteArmedTimer(w);
  if (w[ATTRACT_WORD_RUNNING]) {
    // The demo time is over.
    EndDemo(w);
    return;
  }
  if (g_FrontendScreenOpen) {
    // A modal screen is open: no demo over it.
    if (w[ATTRACT_WORD_ARMED]) {
      Events_FlushInput();
      Timer_Reset(ATTRACT_TIMER_NAME);
    }
    return;
  }
  // Must come before the start: Attract_PickDemoTeams replaces innings, wind, pace and other
  // options, and EndDemo reads the saved ones back.
  Prefs_Save();
  Attract_StartDemo();
}

int Attract_StartDemo() {
  int32_t* w = Words();
  if (w == nullptr) return 0;
  Events_FlushInput();
  // The demo's timer uses the same name, so the idle timer has to be gone before Timer_Create
  // below.
  DeleteArmedTimer(w);
  g_Game->attractReturnWord = 1;
  Frontend_Leave(kLeaveForGame);
  g_Shell.appState = APP_STATE_GAME;
  Attract_PickDemoTeams();
  if (!GameEngineStart()) return 0;
  g_Shell.logicCommand = 0;
  Frontend_DisableMenuBar();
  if (w[ATTRACT_WORD_DEMO_MS] < 1) {
    // The demo then runs until the player stops it.
    w[ATTRACT_WORD_SWITCH] = 0;
    w[ATTRACT_WORD_DEMO_MS] = ATTRACT_DEFAULT_DEMO_MS;
    return 0;
  }
  if (Timer_Create(TIMER_NOTIFY, w[ATTRACT_WORD_DEMO_MS], OnTimer, ATTRACT_TIMER_NAME) != CAPI_RESULT_OK) return 0;
  // Set only once the timer exists; from here the next expiry means the end of the demo, not the
  // start of another.
  w[ATTRACT_WORD_RUNNING] = 1;
  Events_FlushInput();
  return 1;
}

int Attract_PickDemoTeams() {
  GameState* g = g_Game;
  if (g == nullptr) return 1;
  g->playoffGame = 0;
  g->gameType = GAME_TYPE_BASEBALL;
  g->scheduledInnings = 9;
  g->optionAfterInnings = 255;
  g->windOption = 1;
  g->injuriesOn = 1;
  g->menuOption = 1;
  g->errorsOn = 1;
  g->gamePace = 1;
  g->replayMirror = 3;
  g->onePitchMode = 1;
  g->zoneVariationOn = 1;
  g->simulatedGame = 0;
  g->setupWord = 0;
  SetDemoTeam(&g->teams[0], ATTRACT_DEMO_HOME_CLUB);
  SetDemoTeam(&g->teams[1], ATTRACT_DEMO_VISITOR_CLUB);
  // The park is the home club's: the game's build takes it from the home team.
  g->dhRule = ATTRACT_DEMO_HOME_CLUB < 14 ? 1 : 0;
  // Home club first, matching teams[0] and teams[1] above.
  const int teams[2] = {ATTRACT_DEMO_HOME_CLUB, ATTRACT_DEMO_VISITOR_CLUB};
  Season_SetupGame(g, &g_SeasonMode, teams, GAME_KIND_EXHIBITION);
  // Both sides go to the computer after the setup call, so these values are the ones that stand
  // when the engine starts.
  g->teams[0].humanControl = 0;
  g->teams[1].humanControl = 0;
  g->computerPlay = 1;
  return 1;
}

void Attract_StopDemo() {
  int32_t* w = Words();
  if (w == nullptr || !w[ATTRACT_WORD_RUNNING]) return;
  EndDemo(w);
}

int Attract_IsArmed() {
  const int32_t* w = Words();
  return w != nullptr && w[ATTRACT_WORD_ARMED];
}

int Attract_IsRunning() {
  const int32_t* w = Words();
  return w != nullptr && w[ATTRACT_WORD_RUNNING];
}

void Attract_RestartIdle() {
  // Normally does nothing during a demo, whose timer does not set the armed word, so idle restarts
  // do not lengthen the demo.
  if (Attract_IsArmed()) Timer_Reset(ATTRACT_TIMER_NAME);
}
