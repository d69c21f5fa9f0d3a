#include "frontend/screens/game_screens.h"

#include <cstring>

#include "core/game_state.h"
#include "core/input.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/game_setup.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/sim.h"
#include "platform/debug.h"
#include "platform/msgbox.h"

int32_t g_FrontendScreenOpen = 0;

namespace {
const char* s_lastOpened = "";

// The season slot of a club index, -1 when the season has no such club.
int SlotOfClub(const Season* season, int club) {
  for (int i = 0; i < season->numTeams && i < SEASON_MAX_TEAMS; ++i)
    if (season->teams[i].clubIndex == club) return i;
  return -1;
}

// Puts back what the game settings chose for each side: a human side on
// its device and the next menu pad, how he plays, and the park.
void KeepChosenSides(GameState* g, const TeamGame chosen[2], const int human[2], int park) {
  int humans = 0;
  for (int side = 0; side < 2; ++side) {
    TeamGame& t = g->teams[side];
    t.humanControl = human[side];
    t.manageOnly = chosen[side].manageOnly;
    t.inputDevice = human[side] ? chosen[side].inputDevice : -1;
    std::memcpy(t.controlSettings, chosen[side].controlSettings, sizeof t.controlSettings);
    if (human[side]) t.padIndex = humans++;
  }
  g->computerPlay = humans == 0 ? 1 : 0;
  g->park.stadiumIndex = park;
}

void SetupFailed(const char* why) {
  MsgBox_Show(why, "Varnel 2000", MSGBOX_OK);
  Frontend_SetMode(FRONTEND_MODE_MAIN);
}
}  // namespace

const char* FrontendScreen_LastOpened() { return s_lastOpened; }
void FrontendScreen_NoteOpened(const char* name) {
  s_lastOpened = name;
  Debug_Print("screen: %s\n", name);
}
void FrontendScreen_ResetLog() { s_lastOpened = ""; }

int FrontendScreen_CloseAtOnce(const char* name) {
  s_lastOpened = name;
  Debug_Print("%s: opened and closed\n", name);
  return SCREEN_ANSWER_CANCEL;
}


void GameSetup_GiveHumanSides(int home, int visitors) {
  GameState* g = g_Game;
  if (g == nullptr) return;
  // The first human side gets the preferred device (a game pad when one is
  // plugged in, else the keyboard), a second the next one.
  int devices[2] = {-1, -1};
  SetPreferredInputDevices(&devices[0], &devices[1]);
  const int wanted[2] = {home != 0, visitors != 0};
  int humans = 0;
  for (int side = 0; side < 2; ++side) {
    TeamGame& t = g->teams[side];
    t.humanControl = wanted[side];
    if (!wanted[side]) continue;
    t.padIndex = humans;
    t.inputDevice = devices[humans];
    t.manageOnly = 0;
    ++humans;
  }
  g->computerPlay = humans == 0 ? 1 : 0;
}

int GameSetup_StartExhibition(int keepSides) {
  if (!GameSetup_PrepareExhibition(keepSides)) return SCREEN_ANSWER_CANCEL;
  FrontendHost_StartGame();
  return SCREEN_ANSWER_PLAY_BALL;
}

int GameSetup_PrepareExhibition(int keepSides) {
  GameState* g = g_Game;
  Season* season = &g_SeasonMode;
  if (g == nullptr) {
    SetupFailed("There is no game record to set a game up in.");
    return 0;
  }
  if (season->numTeams < 2) {
    SetupFailed("No roster set is loaded, so no game can be set up.");
    return 0;
  }
  // The clubs the preference file left in the game record, unless it named
  // none the season knows (or the same club twice).
  int home = SlotOfClub(season, g->teams[0].teamIndex);
  int visitors = SlotOfClub(season, g->teams[1].teamIndex);
  if (home < 0 || visitors < 0 || home == visitors) {
    home = SlotOfClub(season, SETUP_DEFAULT_HOME_CLUB);
    visitors = SlotOfClub(season, SETUP_DEFAULT_VISITOR_CLUB);
  }
  if (home < 0 || visitors < 0 || home == visitors) {
    home = 0;
    visitors = 1;
  }
  // The sides the player plays stay his across the set-up, which starts
  // from the computer playing both.
  const int human[2] = {g->teams[0].humanControl, g->teams[1].humanControl};
  // So do the control settings the preferences hold for them (what he
  // plays by hand, his level, his cameras): the clubs' own replace them.
  TeamGame chosen[2];
  for (int side = 0; side < 2; ++side) {
    chosen[side].manageOnly = g->teams[side].manageOnly;
    chosen[side].inputDevice = g->teams[side].inputDevice;
    std::memcpy(chosen[side].controlSettings, g->teams[side].controlSettings, sizeof chosen[side].controlSettings);
  }
  const int park = g->park.stadiumIndex;
  Input_DefaultSideControl();
  // The game options are the ones the set-up screen left in the record:
  // the roster set's copy stands in for them while the clubs are set up,
  // and is put back after.
  const SeasonOptions seasonOptions = season->options;
  std::memcpy(&season->options.words[OPT_GAME_OPTIONS], &g->scheduledInnings, sizeof(int32_t) * GAME_OPTION_WORDS);
  const int setUp = Sim_SetupExhibition(season, home, visitors);
  season->options = seasonOptions;
  if (!setUp) {
    SetupFailed("The two clubs could not be set up for a game.");
    return 0;
  }
  if (keepSides) {
    KeepChosenSides(g, chosen, human, park);
    GameSettings_ApplyWarmUps(g, 1);
  } else {
    GameSetup_GiveHumanSides(human[0], human[1]);
    for (int side = 0; side < 2; ++side)
      if (human[side])
        std::memcpy(g->teams[side].controlSettings, chosen[side].controlSettings, sizeof chosen[side].controlSettings);
  }
  g->leagueMode = LEAGUE_MODE_EXHIBITION;
  g->seasonGame = 0;
  g->playoffGame = 0;
  g->gameType = GAME_TYPE_BASEBALL;
  Debug_Print("PLAY BALL!: club %d hosts club %d\n", g->teams[0].teamIndex, g->teams[1].teamIndex);
  return 1;
}

