// What the game asks of the front end's screens while a game runs: the
// bullpen and line-up changes made outside the game step (network line-up
// messages), and two texts of the season screens that the box score prints.
//
// The front end installs its answers with Screens_Install when it starts;
// until then, and in every headless game, the game's own stand-ins answer
// (core/seams/screens.cpp): the pitcher change is made and nothing else, the
// bench is left as it is, a date reads "Day n" and a playoff game has no
// title.
#pragma once

#include "core/list.h"

// Makes roster copy rosterIndex (0-24) of team record team (0 home,
// 1 visitors) the side's current pitcher. Bad indexes change nothing.
void Bullpen_BringInPitcher(int rosterIndex, int team);
// Rebuild a side's bench list and the in-game flags after a network line-up
// change.
void Lineup_CollectBench(int side, List* bench);
void Lineup_MarkInGame(int team);

// The text of a season calendar day (0-based) into out: month style, day
// style and a flag word shape it.
void Ui_FormatDate(int monthStyle, int dayStyle, int flags, int day, char* out, int size);
// The title of the current playoff game (the series name and the game
// number), kept by the playoff screen.
const char* PlayoffGameTitle();

// The front end's implementations. An entry left null keeps the stand-in.
struct ScreensOps {
  void (*BringInPitcher)(int rosterIndex, int team);
  void (*CollectBench)(int side, List* bench);
  void (*MarkInGame)(int team);
  void (*FormatDate)(int monthStyle, int dayStyle, int flags, int day, char* out, int size);
  const char* (*PlayoffGameTitle)();
};

// Installs the front end's table (null puts the stand-ins back). The table
// must outlive its installation.
void Screens_Install(const ScreensOps* ops);
