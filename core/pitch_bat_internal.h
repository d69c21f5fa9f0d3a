// Shared inside the pitch/bat sequence: small questions about the game
// record that several of its files ask.
#pragma once

struct GameState;
struct PlayerRecord;
struct TeamGame;

// 1 in a home-run derby.
// 1 when the fielding side's pitches are chosen by the computer: a computer
// side, or a human side that lets the computer pitch. No side counts as
// computer.
int PBI_CpuPitches(const GameState* g);
// 1 when the batting side's batter is run by the computer.
int PBI_CpuBats(const GameState* g);
// 1 when the side plays manage only (human, managing from the menus).
int PBI_ManageOnly(const TeamGame* t);
int PBI_AnyManageOnly(const GameState* g);
// The fielding side's current pitcher, null when there is none.
PlayerRecord* PBI_Pitcher(const GameState* g);
// The batting side's current batter, null when there is none.
PlayerRecord* PBI_Batter(const GameState* g);
// 1 when any base is occupied.
int PBI_RunnersOn(const GameState* g);
// Uniform draw of random stream 0 as a float.
float PBI_Uniform();
// The hand index of the current batter (1 bats right, 0 left).
int PBI_BatterHand();
// The pitch is settled: a network game waits at the release synch point,
// any other game releases it at once.
void PBI_PitchChosen();
// The play state is not PrePitch: the computer's next wait starts afresh.
void PBI_PrePitchLeft();
// Sets the pitch about to be thrown (type and location code) in the
// sequence and in the pitch model.
void PBI_SetPitch(int pitchType, int locationCode);
