// The game record: what kind of game is played, where the play-state machine
// stands, score and count, the runners, both clubs' team records, the
// options chosen in the front end, the ballpark copy, the home-run derby
// contestants and best tables and the season flags. One zero-filled
// instance for the whole run, reached through g_Game.
#pragma once
#include <cstdint>

#include "core/ballpark.h"
#include "core/capi.h"
#include "core/derby.h"
#include "league/team_game.h"

// What kind of game the record holds.
enum GameType : int32_t { GAME_TYPE_BASEBALL = 0, GAME_TYPE_DERBY = 1 };

struct GameState {
  int32_t gameType;  // GameType
  int32_t replayPlaying;
  int32_t precomputeAtBats;
  int32_t frontEndWord;
  int32_t playState;
  int32_t specialKind;
  int32_t prevPlayState;
  int32_t prevSpecialKind;
  int32_t nextPlayState;
  int32_t nextSpecialKind;
  int32_t stateAfterSynch;
  int32_t pauseSource;
  int32_t stateChanged;
  int32_t specialChanged;
  int32_t lockstep;
  int32_t networkGame;
  int32_t networkMaster;
  float countdown;
  int32_t peerMenusDone;
  int32_t bOffenseMenusDone;
  int32_t bDefenseMenusDone;
  int32_t humanSides;
  int32_t lineupScreenFlag;
  int32_t screenSide;
  int32_t screenReason;
  int32_t battingSide;  // 0 home bats, 1 visitors bat
  int32_t inning;
  int32_t outs;
  int32_t balls;
  int32_t strikes;
  int32_t eventWord;
  int32_t runs[2];
  int32_t runnersOn;
  PlayerRecord* runnerOn1;
  PlayerRecord* runnerOn2;
  PlayerRecord* runnerOn3;
  PlayerRecord* respPitcher1;
  PlayerRecord* respPitcher2;
  PlayerRecord* respPitcher3;
  TeamGame teams[2];  // 0 home, 1 visitors
  TeamGame* battingTeam;
  TeamGame* fieldingTeam;
  // The 27 game-option words a season copies, from scheduledInnings on.
  int32_t scheduledInnings;
  int32_t optionAfterInnings;  // front-end option, default 255
  int32_t dhRule;
  int32_t dhOption;
  int32_t windOption;
  int32_t volumeLevels[7];
  int32_t simulatedGame;
  int32_t injuriesOn;
  int32_t menuOption;  // front-end option read by the in-game menus
  int32_t errorsOn;
  int32_t gamePace;    // 0 slow, 1 normal, 2 fast
  int32_t replayMirror;
  int32_t pitcherWarmUpOn;
  int32_t onePitchMode;
  int32_t zoneVariationOn;
  int32_t attractWords[5];
  StadiumRecord park;   // the park's copy made by Ballpark_Setup
  float errorFactor;    // multiplies the fielding-error chance
  int32_t derbyContestantCount;       // 1 to 4, default 4
  int32_t derbyPitchesPerContestant;  // 1 to 20, default 20
  DerbyContestant derbyContestants[DERBY_CONTESTANTS];
  int32_t derbyTopThree[3];           // this derby's longest home runs in feet, longest first
  DerbyBestEntry derbyLongestTable[DERBY_TABLE_ENTRIES];  // kept across derbies
  DerbyBestEntry derbyScoreTable[DERBY_TABLE_ENTRIES];
  int32_t seasonGame;
  int32_t playoffGame;
  int32_t worldSeriesGame;
  int32_t attractReturnWord;
  // The kind of game the front end set up (LeagueMode of
  // league/season_context.h): where the box score goes, which season it
  // belongs to. Exhibition from the allocation on.
  int32_t leagueMode;
  // 1 when the computer plays both sides of a game set up for nobody.
  int32_t computerPlay;
  // The front end's set-up word of the game; a demo game starts with it 0.
  int32_t setupWord;
};

extern GameState* g_Game;

// Allocates the one zero-filled game record (once); 0, or 7 without memory.
// 1 when the record holds a home-run derby; 0 for any other game or no
// record.
inline int Game_IsDerby(const GameState* game) { return game != nullptr && game->gameType == GAME_TYPE_DERBY ? 1 : 0; }

CAPI_RESULT Game_AllocRecord();
void Game_FreeRecord();
// Puts the record back as it was allocated: zero-filled, an exhibition.
// Nothing without a record.
void Game_ClearRecord();
