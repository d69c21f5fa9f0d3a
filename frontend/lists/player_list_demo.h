// A screen of a club's players in the player lists, for vrnl-screens: its
// batting order, its bench (with an empty slot) and its pitching staff,
// the bench sorted by AVG (highest first) and the staff by ERA, rows
// dragged between the order and the bench as on the line-up screen. The
// rows come made (frontend/lists/player_rows.h); the screen takes them.
#pragma once
#include <string>
#include <vector>

#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_script.h"

struct PlayerListDemoRows {
  std::string club;
  std::vector<PlayerListRow*> lineup, bench, pitchers;
};

// Runs the screen modally over the rows (a PlayerListDemoRows*), which it
// takes (the vectors are emptied).
int PlayerListDemo_Run(void* rows);
// A bench player dragged onto the batting order and held there (the
// marker over the drop row).
std::vector<UiScriptStep> PlayerListDemo_DragSteps();
// The same drag released: the two players exchanged.
std::vector<UiScriptStep> PlayerListDemo_DropSteps();

// The Detail Screen for the player of the id (an int*) in the season
// DetailScreen_SetSeason named; and the steps that click one of its tabs.
int PlayerListDemo_RunDetail(void* playerId);
std::vector<UiScriptStep> PlayerListDemo_TabSteps(int page);

// "Customize Header" over the batting columns, the first eight shown; the
// steps choose two free columns and add them.
int PlayerListDemo_RunHeader(void* unused);
std::vector<UiScriptStep> PlayerListDemo_HeaderSteps();
