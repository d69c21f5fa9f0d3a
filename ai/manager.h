// The computer manager: play calls before each pitch, moves at each new
// batter and half inning, the bullpen, injuries and substitutions.
//
// Until the manager is built, the play calls are only stored (both none),
// nobody is injured, the bullpen never changes and every move does nothing.
#pragma once
#include <cstdint>

struct GameState;

struct ManagerState {
  int32_t lastDecisionOuts;  // -1 at the start of a half inning
  int32_t bullpenChanged;
  int32_t DefensePlayCall;
  int32_t OffensePlayCall;
};

extern ManagerState g_Manager;
// The manager's per-game word, cleared at every game start.
extern int32_t g_ManagerGameWord;

int Manager_GetOffensePlay();
int Manager_GetDefensePlay();
void Manager_SetOffensePlay(int code);
void Manager_SetDefensePlay(int code);

// Moves at a new batter. Does nothing until built.
void Manager_NewBatter(GameState* game);
// Play calls before each pitch. Does nothing until built.
void Manager_EachPitch(GameState* game);
// Half-inning reset: lastDecisionOuts -1, bullpenChanged 0, both calls none.
// Until built, the earned-run and pitch-sequence resets are not made here.
void Manager_ResetHalfInning();
// Moves at the start of a half inning. Does nothing until built.
void Manager_StartHalfInning();
// Advances the bullpen warm-ups: 1 when a reliever finished or sat down.
// Until built: 0.
int Manager_UpdateBullpen(GameState* game);
// 1 when a player was injured in the play, with his side and roster index.
// Until built: 0 (the out-values are left alone).
int Manager_CheckInjury(GameState* game, int* injuredTeam, int* injuredIndex);
// Substitutes for the player of a side's roster index. Does nothing until
// built.
void Manager_ReplacePlayer(GameState* game, int side, int rosterIndex);
