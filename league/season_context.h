// Where the league stands outside any one game: the playoff progress and the
// calendar day (the season screens move them; until then they stay 0: regular
// season, first day), the injured player of the user's club to tell the user
// about, and the archive key of the current game.
//
// The front end's mode (exhibition, season, stand-alone playoffs) is not kept
// here: the league code that depends on it takes it as an argument.
#pragma once
#include <cstdint>

struct PlayerRecord;

// The kinds of game the league tells apart; the front end's mode word uses
// the same numbers.
enum LeagueMode {
  LEAGUE_MODE_EXHIBITION = 2,
  LEAGUE_MODE_SEASON = 3,
  LEAGUE_MODE_NETWORK = 4,
  LEAGUE_MODE_PLAYOFFS = 5,
};

struct PlayoffProgress {
  int32_t seriesIndex;      // the current playoff series
  int32_t dayInSeries;      // the day within the current series
  int32_t playoffsRunning;  // 1 while the playoffs are being played
};

extern PlayoffProgress g_PlayoffProgress;
// The season calendar's current day (0-based).
extern int32_t g_CalendarDay;

// The season's record of the user's club player most recently injured in a
// game, for the calendar's interruption notice; the calendar clears it.
extern PlayerRecord* g_InjuryNoticePlayer;

// Back to the regular season's first day with no notice pending.
void SeasonContext_Reset();

enum { SAVES_GAME_NAME_CHARS = 64 };
// Writes the archive key of the current game into out (at least
// SAVES_GAME_NAME_CHARS bytes): "Team%d vs Team%d (Playoffs)" while the
// playoffs are running, else "Team%d vs Team%d (Day %d)" with the calendar's
// current day plus 1; the larger club index first. Without a game record out
// becomes empty.
void Saves_FormatGameName(char* out);

// The folder of the roster set or season to load next ("Stats//Rom//Demo",
// or the folder a saved season was opened from): written by the roster
// picker and the set-up screens, read where a season is loaded.
enum { ROSTER_SET_PATH_CHARS = 260 };
extern char g_RosterSetPath[ROSTER_SET_PATH_CHARS];
