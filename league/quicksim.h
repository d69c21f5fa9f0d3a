// QuickSIM: one scheduled or playoff game prepared from its season, played
// headless on the game core and posted back into the season; and the end of
// a season.
#pragma once

struct GameState;
struct ScheduleGame;
struct Season;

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
// bad slot, or when the clubs cannot be set up; 0 also for a game the step
// limit stopped (Sim_StoppedGames counts it): its slot stays unplayed and
// its lines are dropped (Season_DropGameLines).
int Season_QuickSimGame(Season* season, ScheduleGame* game, int playoff);
// The first half of Season_QuickSimGame: the line-ups checked and g_Game
// set up for the game, ready to be played (here or by a worker process).
// 1 when ready; 0 as Season_QuickSimGame answers 0 before a game is played.
// The record's season and playoff flags are left set for the game.
int Season_PrepareQuickSimGame(Season* season, ScheduleGame* game, int playoff);
// For a game prepared and then not played: both clubs' rotations back by
// the starter the set-up moved them on (a club the check reorganised stays
// so). Nothing for a bad slot.
void Season_UndoQuickSimSetUp(Season* season, const ScheduleGame* game);
// For a game that is no result (the step limit stopped it): every game line
// its players booked (StatsDB_DropGameLines) goes.
void Season_DropGameLines(const GameState* game);
// The end of a season: every club's rookies, then the next year with its
// calendar at the first day and the schedule shuffled. Answers what
// Rookie_CreateAll answered (0 when the rookies were made).
int Season_EndFlow(Season* season);
