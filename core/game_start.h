// The start of a game: the score and per-game team words cleared, both
// sides' tuning loaded, the game's conditions drawn (umpire crew, game
// length, temperature, sky) with the box-score position notes of the
// starters, the designated-hitter rule applied and, for a game played on the
// field, the overlays and menus created and every on-field module reset
// before the play-state machine is put at the start of the pre-game.
#pragma once
#include <cstdint>

struct GameState;
struct TuningRecord;

enum {
  GAME_UMPIRES = 4,
  GAME_UMPIRE_NAMES = 30,    // the box score's table of umpire names
  GAME_NOTE_CHARS = 30,      // a position note holds at most 29 characters
};

// The conditions of the game being played; read by the box score and by the
// umpires' appearance, kept until the next game start.
struct GameConditions {
  int32_t umpireCrew[GAME_UMPIRES];  // plate, first, second, third: distinct 0-29
  float minutesPerPlateAppearance;   // the box score's time of game
  int32_t temperature;               // degrees Fahrenheit, 68 to 86
  int32_t skyKind;                   // 0 to 3, the box score's weather line
  // Per team and roster index: the positions played, " ss-2b" style.
  char positionNotes[2][25][GAME_NOTE_CHARS];
  int32_t batterLeftOnBase[2][25];   // runners left on base by each batter
};

extern GameConditions g_Conditions;

// Position abbreviations by position code 1 to 10 ("p" ... "dh"); code 0 and
// codes out of range give the empty text.
const char* Game_PositionAbbrev(int position);

// Prepares the one game record for a new game once both team records and the
// options are filled. A simulated game stops after the conditions and the
// designated-hitter rule.
void Game_Start();
// The score part of the start: batting side, inning, count and runs, both
// line scores, the batting-order keys and the team pointers.
void Game_ResetScore();
// Draws the conditions into g_Conditions and fills the starters' position
// notes of game. Mode 0 also draws each umpire's look. A null game draws the
// conditions only.
void Game_DrawConditions(int mode, GameState* game);
// The conditions back to their values at program start (all zero, no
// umpire crew drawn, no notes); a game draws them again at its start.
void Game_ClearConditions();
// Appends a position abbreviation to a note: a blank before the first, a
// hyphen before the others; nothing when the note would pass 29 characters.
void Game_AppendPositionNote(char* note, const char* abbrev);
// The flow words of the play-state machine and the notice queue back to
// their values at the start of a game.
void Flow_ResetGlobals();

// A tuning record received from a network peer is used only when this
// answers 1: every float finite and within +-10000, both integer switches 0
// or 1. A null record answers 0.
int Tuning_IsPlausible(const TuningRecord* record);
