// The derby's hall of fame: a sheet "Homerun Derby Hall of Fame" of three
// pages, shown when a derby ends. The first, the results of the derby just
// played (template 1091), has a place for each of four contestants: a
// summary (text 1042-1045, " < None >" where no one batted) over the list
// of his pitches with their distances (lists 1039, 1008, 1009, 1010), and
// writes the best-of tables to "hrbest.bin" when it opens. The other two
// show the 20 longest derby home runs (1092) and the 20 best derby scores
// (1093) as tables in a monospaced face.
#pragma once
#include <string>

#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_property_sheet.h"

#define HR_HALL_CAPTION "Homerun Derby Hall of Fame"
#define HR_NONE_TEXT " < None >"

enum {
  HR_RESULTS_TEMPLATE = 1091,
  HR_DISTANCES_TEMPLATE = 1092,
  HR_SCORES_TEMPLATE = 1093,
  HR_ID_SUMMARY_1 = 1042,  // to 1045
  HR_ID_DISTANCES_TEXT = 1428,
  HR_ID_SCORES_TEXT = 1429,
  // Columns of the best-of tables.
  HR_COLUMN_VALUE = 10,
  HR_COLUMN_PLAYER = 30,
  HR_COLUMN_TEAM = 70,
  HR_COLUMN_STADIUM = 100,
};

// The list control ids of the four places, in place order.
extern const int kHrResultLists[4];

// Appends blanks to text until it is column characters long (none when it
// is already that long), then the addition.
void Text_PadAndAppend(std::string* text, int column, const char* addition);
// Appends one of the best-of tables of the game record (distances 1: the
// longest home runs; 0: the best scores) to out: a header line (DISTANCE or
// SCORE, PLAYER, TEAM, STADIUM at columns 10, 30, 70, 100, counted from the
// line's leading newline) and a line for every filled row (" %d." rank,
// the value, and when the season-mode Season's club holds a player in the
// row's slot his name, the club's city and the park), each followed by a
// blank line.
void Derby_FormatBestTable(int distances, std::string* out);
// The summary of contestant i (0-3) as the results page shows it: five
// lines, or " < None >" when no one batted in that place.
std::string Derby_ContestantSummary(int i);

class CHR_Results : public CUiPropertyPage {
 public:
  CHR_Results();
  bool OnInitDialog() override;
  CPlayerListCtrl lists[4];
};

class CHR_20Distances : public CUiPropertyPage {
 public:
  CHR_20Distances();
  bool OnInitDialog() override;
};

class CHR_20Scores : public CUiPropertyPage {
 public:
  CHR_20Scores();
  bool OnInitDialog() override;
};

class CHR_HallOfFame : public CUiPropertySheet {
 public:
  explicit CHR_HallOfFame(CUiWnd* parent = nullptr);
  CHR_Results results;
  CHR_20Distances distances;
  CHR_20Scores scores;
};

// Runs the hall of fame modally over parent (null: the main window).
int HallOfFame_Show(CUiWnd* parent);
