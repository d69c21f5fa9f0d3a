// What the game core and the league modules use of the front end's game
// screens: the DH rule of a game, the bullpen and line-up changes made
// outside the game step, the front-end mode, and two small utilities of the
// box-score archive (file test and game key).
#pragma once

#include "core/list.h"

// Front-end modes (FrontendMode); other values are the main menu, the derby
// and the full-screen pictures.
enum {
  FRONTEND_MODE_EXHIBITION = 2,
  FRONTEND_MODE_SEASON = 3,
  FRONTEND_MODE_NETWORK = 4,
  FRONTEND_MODE_PLAYOFFS = 5,
};

// Sets g_Game->dhRule from g_Game->dhOption and the home club (see
// game_services.cpp for the rule). Nothing without a game record.
void Game_ApplyDHRule();

// Makes roster copy rosterIndex (0-24) of team record team (0 home,
// 1 visitors) the side's current pitcher. Bad indexes change nothing.
// The bullpen screen will also announce and book the change; until it
// exists this is the whole of it.
void Bullpen_BringInPitcher(int rosterIndex, int team);
// Rebuild a side's bench list and the in-game flags after a network line-up
// change. Until the line-up screen exists they do nothing (the list is left
// as it is).
void Lineup_CollectBench(int side, List* bench);
void Lineup_MarkInGame(int team);

// The front-end mode word; FRONTEND_MODE_EXHIBITION until set.
int Frontend_GetMode();
void Frontend_SetMode(int mode);

// 1 when the file exists (the name passes through the path resolver), else
// 0. An empty name counts as present; a null name does not.
int File_Exists(const char* path);

enum { SAVES_GAME_NAME_CHARS = 64 };
// Writes the archive key of the current game into out (at least
// SAVES_GAME_NAME_CHARS bytes): "Team%d vs Team%d (Playoffs)" while the
// playoffs are running, else "Team%d vs Team%d (Day %d)" with the calendar's
// current day plus 1; the larger club index first. Without a game record out
// becomes empty.
void Saves_FormatGameName(char* out);
