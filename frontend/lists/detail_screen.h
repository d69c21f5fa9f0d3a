// The Detail Screen: one player on three tabbed pages, "Batting",
// "Pitching" and "Fielding", each with his biography, his ratings and a
// year-by-year table of his statistics at every level (MAJORS, AAA, AA,
// ROOKIE) over the last 31 seasons, newest first. The batting and pitching
// tables follow the split chosen ("vs. L", "vs. R", "Total"). A double
// click on a player list's row opens it over the list, on the pitching
// page for a pitcher. It only reads: nothing in it changes a player.
#pragma once

#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_property_sheet.h"

struct PlayerRecord;
struct Season;

enum { DETAIL_PAGE_BATTING = 0, DETAIL_PAGE_PITCHING = 1, DETAIL_PAGE_FIELDING = 2, DETAIL_YEARS = 31 };
// The pages' background bitmaps, in page order (603x214, 603x239, 603x239).
enum { DETAIL_PAGE_BITMAP_BATTING = 423, DETAIL_PAGE_BITMAP_PITCHING = 424, DETAIL_PAGE_BITMAP_FIELDING = 425 };
enum {
  IDC_DETAIL_SPLIT_BATTING = 1370, IDC_DETAIL_LIST_BATTING = 1371, IDC_DETAIL_SPLIT_PITCHING = 1372,
  IDC_DETAIL_LIST_PITCHING = 1374, IDC_DETAIL_LIST_FIELDING = 1375,
  IDC_DETAIL_NAME = 1377, IDC_DETAIL_AGE = 1378, IDC_DETAIL_THROWS = 1379, IDC_DETAIL_BATS = 1380,
  IDC_DETAIL_ARM = 1381, IDC_DETAIL_POSITION = 1382, IDC_DETAIL_SPEED = 1383, IDC_DETAIL_COMPLEXION = 1384,
  IDC_DETAIL_FACIAL_HAIR = 1385, IDC_DETAIL_STANCE = 1386, IDC_DETAIL_ROLE = 1387,
};

// The player the sheet shows (set before it runs; never written through).
void DetailScreen_SetPlayer(const PlayerRecord* player);
const PlayerRecord* DetailScreen_GetPlayer();
// The season whose player a list's double click looks up (the season
// mode's unless set); and the season whose options say whether the ratings
// are shown age-adjusted.
void DetailScreen_SetSeason(Season* season);
Season* DetailScreen_GetSeason();
// "MAJORS", "AAA", "AA", " ROOKIE" for levels 0-3; "" otherwise.
const char* DetailScreen_LevelName(int level);

class CDetailScreen_Page : public CUiPropertyPage {
 public:
  explicit CDetailScreen_Page(int kind);
  bool OnInitDialog() override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  // Fills the biography labels; the kind picks the height, weight and
  // injured labels' ids.
  void FillBio();
  void FillRatings();
  // Batting and pitching: the table again from the split chosen. Fielding:
  // the rows of one position (1-10) added above those there.
  void FillYears(int position = 0);
  int Kind() const { return kind_; }
  CPlayerListCtrl list;
  CUiComboBox split;

 private:
  void SetLabel(int id, const char* text);
  int kind_;
};

class CDetailScreen_Sheet : public CUiPropertySheet {
 public:
  explicit CDetailScreen_Sheet(CUiWnd* parent);
  CDetailScreen_Page batting, pitching, fielding;
};

// What a list's double click opens, for tests: the sheet while it runs.
extern CDetailScreen_Sheet* g_DetailScreen;
// Opens the sheet modally for the player of that id in the season: its
// answer, or 0 when the season holds no such player (nothing opens).
int DetailScreen_Open(CUiWnd* parent, int playerId);
