// One side of a game: its own copies of the 25 players who may appear, the
// batting order, rotation and pitchers, the line score and the side's control
// settings; and the set-up that prepares both sides of a game from a season.
// The byte image (17,432 bytes, as the preference file stores it) writes its
// references as 0 and rebuilds them from player ids on load.
#pragma once
#include <cstdint>

#include "league/player.h"
#include "league/season.h"

struct GameState;

enum {
  TEAM_GAME_BYTES = 17432,
  TEAM_ROSTER = 25,
  TEAM_INNINGS = 36,
};

// Kinds of game, the front-end mode in force when a game is prepared.
enum { GAME_KIND_EXHIBITION = 2, GAME_KIND_SEASON = 3, GAME_KIND_NETWORK = 4, GAME_KIND_PLAYOFFS = 5 };

// Control setting words.
enum {
  CTRL_DIFFICULTY = 0,
  CTRL_CPU_PITCHES = 1,
  CTRL_CPU_BATS = 2,
  CTRL_AUTO_FIELDING = 3,
  CTRL_AUTO_THROWING = 4,
  CTRL_AUTO_RUNNING = 5,
  CTRL_CAMERA_VIEW = 8,
  CTRL_THROW_SCHEME = 9,
};

struct LineupEntry {
  PlayerRecord* player;  // into roster, null when empty
  int32_t position;      // 1..10
};

struct TeamGame {
  int32_t teamIndex;
  uint8_t reserved4[32];
  int32_t wins;
  int32_t losses;
  int32_t humanControl;
  int32_t remoteSide;
  int32_t manageOnly;
  int32_t padIndex;
  int32_t inputDevice;  // -1 none
  int32_t lineRuns;
  int32_t lineHits;
  int32_t lineErrors;
  int32_t leftOnBase;
  int32_t runsByInning[TEAM_INNINGS];
  PlayerRecord roster[TEAM_ROSTER];
  LineupEntry lineup[9];
  int32_t rotation[5];  // ids, -1 empty
  int32_t battingSlot;  // 0..8
  PlayerRecord* currentPitcher;
  PlayerRecord* warmUpSlots[2];
  PlayerRecord* startingPitcher;
  int32_t lineupRepairPending;
  int32_t controlSettings[10];
  uint8_t reserved17280[148];
  int32_t substitutionCount;
};

// The game options of a season (innings, designated hitter, wind, injuries,
// errors, pace...) into the game record.
void TeamGame_CopyGameOptions(GameState* g, const SeasonOptions* o);
// Copies season team `index` into t for a game of `kind`.
void Season_SetupGameTeam(TeamGame* t, Season* season, int index, int kind);
// Prepares both sides of g: teams = {home, visitors} season team indexes.
// 1, or 0 when the game cannot be set up (the game record is then not to be
// played; see team_game.cpp).
int Season_SetupGame(GameState* g, Season* season, const int teams[2], int kind);
// Fills t->lineup from one of the season team's four stored line-ups.
void Lineup_FromSeason(TeamGame* t, const LineupSlotId lineups[4][9], int hand, int dh);
// Lowers a batter's rates by his fatigue.
void Season_ApplyFatigue(PlayerRecord* p);
// Raises the rates a pitcher allows by his fatigue, and a tired one's
// stamina falls.
void TeamGame_ApplyPitcherFatigue(PlayerRecord* p);

// The 17,432-byte image: 1, or 0 when the buffer is short. References are
// written as 0. So that they can be rebuilt, the reserved area at 17280
// carries the player ids (-1 none) of the nine line-up entries, then of the
// current pitcher, the two warm-up slots and the starting pitcher; Read
// finds those ids among the roster copies (a missing id gives null).
int TeamGame_Write(ByteWriter* w, const TeamGame* t);
int TeamGame_Read(ByteReader* r, TeamGame* t);
