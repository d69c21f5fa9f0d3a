// The data kit's base schedules "Sched16.vr", "Sched81.vr" and "Sched162.vr"
// in "Stats/Rom": for the 30 clubs of the season layout, every club plays
// the season's number of games, half of them at home (40 or 41 of 81), at
// most once a day, in series against the same opponent, within the 200
// days of 15 game slots. Division rivals meet most often, clubs of the same
// league next, clubs of the other league least.
#pragma once

#include "league/season.h"

enum { KIT_CLUBS = 30 };

// The season layout of the 30 clubs: 0-4 league 1 division 0, 5-9 league 1
// division 1, 10-13 league 1 division 2, 14-18 league 0 division 0, 19-24
// league 0 division 1, 25-29 league 0 division 2. -1 for any other club.
int ScheduleKit_ClubLeague(int club);
int ScheduleKit_ClubDivision(int club);

// Number of games two clubs play each other in a season of gamesPerClub
// (16, 81 or 162): fills games[i][j] (symmetric, zero diagonal) and
// home[i][j] (the games of the pair at i's park; home[i][j] + home[j][i] =
// games[i][j]). 1, or 0 for another count.
int ScheduleKit_PairGames(int gamesPerClub, int games[KIT_CLUBS][KIT_CLUBS], int home[KIT_CLUBS][KIT_CLUBS]);

// Fills the 200 x 15 schedule with the season of gamesPerClub: every unused
// slot all -1, every game with runs -1, -1 (unplayed). 1, or 0 for another
// count (the schedule is then all -1). Deterministic.
int ScheduleKit_Build(int gamesPerClub, ScheduleGame schedule[SEASON_DAYS][SEASON_GAMES_PER_DAY]);

// Writes the three schedules into outDir/"Stats/Rom": 1, or 0 on failure.
int Datakit_WriteSchedules(const char* outDir);
