// What the season and league screens keep for the modules that ask about the
// current season context: the playoff progress and the calendar day (the
// screens write them; until they exist the words stay 0: regular season,
// first day), the injured player of the user's club to tell the user about,
// and QuickSIM: one scheduled or playoff game prepared, played headless and
// posted into its season.
#pragma once
#include <cstdint>

struct PlayerRecord;
struct ScheduleGame;
struct Season;

struct PlayoffProgress {
  int32_t seriesIndex;      // the current playoff series
  int32_t dayInSeries;      // the day within the current series
  int32_t playoffsRunning;  // 1 while the playoffs are being played
};

extern PlayoffProgress g_PlayoffProgress;
// The season calendar's current day (0-based).
extern int32_t g_CalendarDay;

// The text of a season calendar day (0-based) into out: month style, day
// style and a flag word shape it. Until the calendar screen is built: the
// text "Day %d" with the day plus 1.
void Ui_FormatDate(int monthStyle, int dayStyle, int flags, int day, char* out, int size);
// The title of the current playoff game (the series name and the game
// number), kept by the playoff screen. Until that screen is built: empty.
const char* PlayoffGameTitle();

// The season's record of the user's club player most recently injured in a
// game, for the calendar's interruption notice; the calendar clears it.
extern PlayerRecord* g_InjuryNoticePlayer;

// Before a QuickSIM game: every player of a club's four batting orders
// (the pitcher's entries aside) and then its five starters must be on the
// club, in the majors and not injured; a club that fails is reorganised
// (Roster_AssignLevels with 20.0). 1 when a club was reorganised, else 0
// (also for bad clubs).
int Season_CheckLineups(Season* season, int home, int visitors);
// QuickSIM of one game: the clubs of game (a schedule slot of season, or a
// slot of one of its playoff series) have their line-ups checked
// (Season_CheckLineups), are set up from season (Season_SetupGame into
// g_Game, as a stand-alone playoff game when season is the playoffs'
// instance, else as a season game; both clubs' rotations then move on by
// one starter, and the post-game by one more), played by Sim_PlayGame and
// posted by Season_PostGame into game with the playoff flag. 1 when the game was
// posted; 0, with nothing changed, without a game record, for an empty or
// bad slot, or when the clubs cannot be set up.
int Season_QuickSimGame(Season* season, ScheduleGame* game, int playoff);
// The end of a season: every club's rookies, then the next year with its
// calendar at the first day and the schedule shuffled. Answers what
// Rookie_CreateAll answered (0 when the rookies were made).
int Season_EndFlow(Season* season);
