// The announcer's set-up of a game and its opening call: the players' name
// samples found in the name tables, the per-game tables loaded with the
// samples of the park, the sky, the two clubs and the series, the opening
// call composed from them, and its interruption when the player skips the
// pre-game. Club ids 0-31; stadium indexes 0-30; sky indexes 0-6 or -1.
#pragma once
#include <cstdint>

enum { ANNOUNCER_TEAMS = 32 };

// The club's base name sample (form 0, 0-31), its alternative name sample
// (draws one number of stream 1 on every call, for every id) and its intro
// line (table 22): -1 for an id outside 0-31.
int Announcer_TeamNameSample(int team);
int Announcer_TeamAltNameSample(int team);
int Announcer_TeamIntroSample(int team);
// 1 when the game's two clubs are a rival pair.
int Announcer_IsRivalry();

// The park's line (table 22) and its home club's sample, by the game's
// stadium index (one draw, and a second one for clubs 30 against 31).
void Announcer_StadiumLookup(int* stadiumLine, int* homeSample);
// The greeting and the weather line (0 none) by the park's sky (two draws,
// and a third one for a rivalry); sets the greeting's form.
void Announcer_SkyLookup(int* greeting, int* weather);
// 1 for the five roofed parks, which never get a weather line.
int Announcer_RoofedPark(int stadium);

// Both rosters' name slots and the two sample lists (count entries each).
void Announcer_AssignNameSamples(int32_t* longList, int32_t* shortList, int count);
// Once per game, after the game's sound tables: the per-game tables.
void Announcer_SetupGameTables();
// The opening call, once when the game begins.
void AnnouncerOp_BeginGame();
// The player skipped the pre-game: the opening call stops, its chain and
// the queue are emptied, and the organ's pre-game piece stops.
void AnnouncerOp_Interrupt();
