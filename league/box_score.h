// The box score: the printed record of a game as 80-column text, written to
// "BoxScore.txt" (an exhibition, or any game in progress) or appended to the
// season's archive "Stats\Saves\BoxScores.txt" (a finished season or playoff
// game, when the season keeps box scores); and the per-player notes kept
// during the game for its batting tables.
#pragma once

struct GameState;
struct PlayerRecord;
struct Season;

enum {
  BOX_SCORE_WIDTH = 80,
  BOX_SCORE_UMPIRE_NAMES = 30,
  // The season option word that keeps finished games in the archive.
  BOX_SCORE_ARCHIVE_OPTION = 35,
};

// The table of umpire names the game conditions index.
extern const char* const g_UmpireNames[BOX_SCORE_UMPIRE_NAMES];

// Writes the box score of the game record (made the current one while
// writing). 1 when a finished season or playoff game is not archived because
// the season's archive switch is off, otherwise 0.
// mode is the LeagueMode the game was played in: an exhibition (and any
// unfinished game) writes "BoxScore.txt", a season or playoff game goes to
// its season's archive.
int BoxScore_Write(GameState* game, int mode);
// Before each pitch: a pinch hitter or runner who now fields gets his
// position added to his note.
void BoxScore_NoteDefence();
// At the end of a play that made an out without a run: the current batter
// left the runners on base.
void BoxScore_AddLeftOnBase(GameState* game, int runnersOn, int outsAtPitch, int runsAtPitch);
// Adds a note ("ph", "pr", a position) to a player of team 0 or 1: a blank
// before the first, a hyphen before the others, nothing past 29 characters.
void BoxScore_AddPlayerNote(int team, PlayerRecord* player, const char* note);
// The season whose archive a game of that LeagueMode writes to.
Season* BoxScore_ArchiveSeason(int mode);
