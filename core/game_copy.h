// Scratch copies of the game record for what-if evaluations: a copy whose
// player references (runners, responsible pitchers, current pitchers,
// warm-up slots, line-ups) and team references point into the copy's own
// team records, so that trying a move out on it never changes the real game.
#pragma once

struct GameState;

// Copies src whole into dst and moves every player reference to the copy's
// own records (found by playerId among the 25 roster records of the team
// the reference belongs to; null when the source is null or no record
// matches). battingTeam and fieldingTeam designate the copy's own teams.
// Nothing happens when either record is null or both are the same record.
void Game_CopyRecord(GameState* dst, const GameState* src);

// A heap copy made by Game_CopyRecord; null when src is null or there is no
// memory. Free it with Game_FreeScratchCopy.
GameState* Game_NewScratchCopy(const GameState* src);
void Game_FreeScratchCopy(GameState* copy);

// Points battingTeam and fieldingTeam of the record at its own teams by its
// battingSide (any value other than 0 counts as the visitors batting).
void Game_PointTeamsBySide(GameState* game);
