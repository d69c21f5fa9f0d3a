/*
 * Builds the tabbed player sheet from tables in code and fills it from two shared pointers, the
 * player and the season. DetailScreen_Open finds the player, stores him and runs the sheet
 * modally. Each page then fills itself in OnInitDialog, first the labels and after them the year
 * table, so the player must be set before the sheet runs. The page templates are built once per
 * kind and kept for the life of the program, while a sheet and its pages last for one opening.
 */
#include "frontend/lists/detail_screen.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "frontend/kit/year_caption.h"
#include "frontend/lists/player_rows.h"
#include "frontend/widgets/ui_static.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/ratings.h"
#include "league/season.h"
#include "league/stats.h"

// Points at a local of DetailScreen_Open, so it is set only around DoModal and is null otherwise.
CDetailScreen_Sheet* g_DetailScreen = nullptr;

namespace {
// Borrowed, not owned. While it is null the fill methods return at once and the labels keep their
// "-".
const PlayerRecord* g_player = nullptr;
// Null means that no season was chosen and the season mode's is used.
Season* g_season = nullptr;

const char* const kHands[3] = {"L", "R", "S"};
// Codes count from 1, so entry 0 is blank: code 6 gives "SS".
const char* const kPositions[11] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
const char* const kComplexions[4] = {"", "Light", "Medium", "Dark"};
const char* const kRoles[5] = {"", "Starter", "Bench", "Relief", "Closer"};
const char* const kStances[5] = {"Normal", "Open", "Crouched", "Wide", "Closed"};
const char* const kDeliveries[4] = {"Overhand", "Three Quarters", "Sidearm", "Submariner"};
const char* const kPitches[10] = {"",       "Fastball", "Curve",   "Slider",   "Change Up",
                                  "Knuckleball", "Split Finger", "Sinker", "Forkball", "Screwball"};
// Indexed by level, 0 to 3. The level column sorts as text, and the leading space puts ROOKIE
// below AA there.
const char* const kLevels[4] = {"MAJORS", "AAA", "AA", " ROOKIE"};
// The labels of the six pitch slots, in slot order.
const int kPitchLabels[6] = {1392, 1395, 1393, 1396, 1394, 1397};
// The labels of the ten position ratings, in position order P .. DH.
const int kPositionLabels[10] = {1392, 1394, 1396, 1398, 1400, 1393, 1395, 1397, 1399, 1401};
// Height, weight and injured labels by page.
const int kBodyLabels[3][3] = {{1392, 1393, 1394}, {1398, 1399, 1402}, {1402, 1403, 1404}};

// Looks a code up with a range check, so a negative or too large code shows as blank instead of
// reading past the table: code 3 in kHands gives "".
const char* Code(const char* const* table, int count, int code) { return code >= 0 && code < count ? table[code] : ""; }

// A caption and its value label, one row of the page's panel.
struct Field {
  const char* caption;
  int id;
  int width = 44;  // the value's, in dialog units
};

// The items behind each template. An empty vector also tells PageTemplate that the page has not
// been built yet.
std::vector<UiDialogItem> g_items[3];
UiDialogTemplate g_templates[3];

// Lays caption and value pairs from left to right at height y, taking each caption's width from
// its length. "Name:" at x 4 is 4 + 4 * 5 = 24 wide, its 90 wide value starts at 28, and the next
// caption starts at 120. An empty caption still takes 4 units.
void AddRow(std::vector<UiDialogItem>* items, int y, std::initializer_list<Field> fields) {
  int x = 4;
  for (const Field& f : fields) {
    const int cw = 4 + 4 * (int)std::strlen(f.caption);
    items->push_back({UI_KIND_STATIC, UI_ID_STATIC, f.caption, x, y, cw, 9, 0, 0});
    items->push_back({UI_KIND_STATIC, f.id, "-", x + cw, y, f.width, 9, 0, 0});
    x += cw + f.width + 2;
  }
}

// Builds the template on the first call for a kind and returns the same one afterwards. The kind
// must be 0 to 2, as it indexes the arrays unchecked.
const UiDialogTemplate* PageTemplate(int kind) {
  static const char* const kCaptions[3] = {"Batting", "Pitching", "Fielding"};
  std::vector<UiDialogItem>& items = g_items[kind];
  if (items.empty()) {
    // Control ids are shared between pages with different meanings: 1392 is the height on the
    // batting page, the first pitch slot on the pitching page and the P rating on the fielding
    // page. The body labels therefore need other ids on each page.
    const int* body = kBodyLabels[kind];
    AddRow(&items, 4, {{"Name:", IDC_DETAIL_NAME, 90}, {"Age:", IDC_DETAIL_AGE, 16}, {"Position:", IDC_DETAIL_POSITION},
                       {"Role:", IDC_DETAIL_ROLE}, {"Throws:", IDC_DETAIL_THROWS, 10}});
    AddRow(&items, 14, {{"Bats:", IDC_DETAIL_BATS, 10}, {"Height:", body[0]}, {"Weight:", body[1]}, {"Injured:", body[2]},
                        {"Stance:", IDC_DETAIL_STANCE}});
    AddRow(&items, 24, {{"Arm:", IDC_DETAIL_ARM}, {"Speed:", IDC_DETAIL_SPEED}, {"Skin:", IDC_DETAIL_COMPLEXION},
                        {"Beard:", IDC_DETAIL_FACIAL_HAIR}});
    if (kind == DETAIL_PAGE_BATTING)
      AddRow(&items, 34, {{"Pull:", 1388}, {"Middle:", 1389}, {"Opposite:", 1390}, {"Grounders:", 1391}});
    if (kind == DETAIL_PAGE_PITCHING) {
      AddRow(&items, 34, {{"Endurance:", 1388}, {"Delivery:", 1390, 64}, {"Grounders:", 1391}});
      AddRow(&items, 44, {{"Pitches:", 1392}, {"", 1395}, {"", 1393}, {"", 1396}, {"", 1394}, {"", 1397}});
    }
    if (kind == DETAIL_PAGE_FIELDING) {
      AddRow(&items, 34, {{"Infield:", 1389}, {"Outfield:", 1390}, {"Hands:", 1391}});
      AddRow(&items, 44, {{"P", 1392}, {"C", 1394}, {"1B", 1396}, {"2B", 1398}, {"3B", 1400}});
      AddRow(&items, 54, {{"SS", 1393}, {"LF", 1395}, {"CF", 1397}, {"RF", 1399}, {"DH", 1401}});
    }
    const int listId = kind == 0 ? IDC_DETAIL_LIST_BATTING : kind == 1 ? IDC_DETAIL_LIST_PITCHING : IDC_DETAIL_LIST_FIELDING;
    if (kind != DETAIL_PAGE_FIELDING)
      items.push_back({UI_KIND_CUSTOM, kind == 0 ? IDC_DETAIL_SPLIT_BATTING : IDC_DETAIL_SPLIT_PITCHING, nullptr,
                       340, 54, 58, 11, UI_WS_TABSTOP, 0});
    items.push_back({UI_KIND_CUSTOM, listId, nullptr, 4, 66, 394, 110, UI_WS_TABSTOP, 0});
    // The template keeps a raw pointer into the vector, so it is filled in after the last
    // push_back; a later one could move the items and leave the pointer dangling.
    g_templates[kind] = {1119 + kind, kCaptions[kind], 0, 0, 402, 180, "MS Sans Serif", 8, 0, kCaptions[kind],
                         items.data(), (int)items.size()};
  }
  return &g_templates[kind];
}

// True when at least one total is not zero; FillYears uses it to leave out years without
// statistics.
bool Any(const float* v, int count) {
  for (int i = 0; i < count; i++)
    if (v[i] != 0.0f) return true;
  return false;
}
}  // namespace

void DetailScreen_SetPlayer(const PlayerRecord* player) { g_player = player; }
const PlayerRecord* DetailScreen_GetPlayer() { return g_player; }
void DetailScreen_SetSeason(Season* season) { g_season = season; }
// Falls back to the season mode's season, so the result is never null.
Season* DetailScreen_GetSeason() { return g_season != nullptr ? g_season : &g_SeasonMode; }
const char* DetailScreen_LevelName(int level) { return Code(kLevels, 4, level); }

CDetailScreen_Page::CDetailScreen_Page(int kind) : CUiPropertyPage(PageTemplate(kind)), kind_(kind) {
  // The three bitmap ids are consecutive in page order, so the kind serves as the offset: 423 + 2
  // is the fielding page's 425.
  SetBackgroundBitmap(DETAIL_PAGE_BITMAP_BATTING + kind);
  Bind(kind == 0 ? IDC_DETAIL_LIST_BATTING : kind == 1 ? IDC_DETAIL_LIST_PITCHING : IDC_DETAIL_LIST_FIELDING, &list);
  if (kind != DETAIL_PAGE_FIELDING) Bind(kind == 0 ? IDC_DETAIL_SPLIT_BATTING : IDC_DETAIL_SPLIT_PITCHING, &split);
}

// The columns must exist before rows are inserted, because InsertRow sets up only the cells of
// existing columns. The split is chosen before FillYears, which reads it.
bool CDetailScreen_Page::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  if (kind_ != DETAIL_PAGE_FIELDING) {
    // The index in the box is passed on as the split code, so the order of these strings matters;
    // index 2 is "Total".
    for (const char* s : {"vs. L", "vs. R", "Total"}) split.AddString(s);
    split.SetCurSel(2);
  }
  if (kind_ == DETAIL_PAGE_BATTING) list.SetBattingYearColumns();
  else if (kind_ == DETAIL_PAGE_PITCHING) list.SetPitchingYearColumns();
  else list.SetFieldingYearColumns();
  list.SetOwnerDraw(true);
  FillBio();
  FillRatings();
  if (kind_ == DETAIL_PAGE_FIELDING) {
    // Cleared once here, because FillYears does not clear the fielding table: each of the ten
    // calls adds its position to the rows already there.
    list.DeleteAllItems();
    for (int position = 1; position <= 10; position++) FillYears(position);
  } else {
    FillYears();
  }
  // Column 0 holds the year as text; four-digit years sort the same way as text and as numbers.
  list.SortByColumn(0, false);
  list.EnableDrag(false);
  return true;
}

int CDetailScreen_Page::OnCommand(int id, int code, CUiWnd* from) {
  if (kind_ != DETAIL_PAGE_FIELDING && from == &split && code == UI_CBN_SELCHANGE) {
    FillYears();
    return 1;
  }
  return CUiPropertyPage::OnCommand(id, code, from);
}

void CDetailScreen_Page::SetLabel(int id, const char* text) {
  // An id without a control on this page is skipped.
  if (CUiWnd* label = GetDlgItem(id)) label->SetWindowText(text);
}

void CDetailScreen_Page::FillBio() {
  const PlayerRecord* p = g_player;
  if (p == nullptr) return;
  char t[64];
  // The precision caps each name at 16 characters, so the longest result, 33 characters, fits the
  // buffer.
  std::snprintf(t, sizeof t, "%.16s %.16s", p->firstName, p->lastName);
  SetLabel(IDC_DETAIL_NAME, t);
  std::snprintf(t, sizeof t, "%d", p->age);
  SetLabel(IDC_DETAIL_AGE, t);
  SetLabel(IDC_DETAIL_THROWS, Code(kHands, 3, p->throws));
  SetLabel(IDC_DETAIL_BATS, Code(kHands, 3, p->bats));
  std::snprintf(t, sizeof t, "%.3f", (double)p->armStrength);
  SetLabel(IDC_DETAIL_ARM, t);
  SetLabel(IDC_DETAIL_POSITION, Code(kPositions, 11, p->position));
  std::snprintf(t, sizeof t, "%.3f", (double)p->runSpeed);
  SetLabel(IDC_DETAIL_SPEED, t);
  SetLabel(IDC_DETAIL_COMPLEXION, Code(kComplexions, 4, p->complexion));
  SetLabel(IDC_DETAIL_FACIAL_HAIR, p->facialHair ? "Yes" : "No");
  SetLabel(IDC_DETAIL_STANCE, Code(kStances, 5, p->battingStance));
  SetLabel(IDC_DETAIL_ROLE, Code(kRoles, 5, p->role));
  const int* body = kBodyLabels[kind_];
  std::snprintf(t, sizeof t, "%d \"", p->heightInches);
  SetLabel(body[0], t);
  std::snprintf(t, sizeof t, "%d lbs.", p->weightPounds);
  SetLabel(body[1], t);
  // Zero and negative days both read "No"; 3 days read "Yes, 3d".
  if (p->injuryDays < 1) std::snprintf(t, sizeof t, "No");
  else std::snprintf(t, sizeof t, "Yes, %dd", p->injuryDays);
  SetLabel(body[2], t);
}

void CDetailScreen_Page::FillRatings() {
  if (g_player == nullptr) return;
  // The ratings are a copy's: aged when the season asks for it.
  PlayerRecord copy = *g_player;
  const Season* season = DetailScreen_GetSeason();
  // Ageing writes to the record it is given, so working on the copy leaves the season's player
  // unchanged.
  if (season != nullptr && season->options.words[OPT_AGING] == 1) Player_AgeRatings(&copy);
  char t[64];
  auto rating = [&](int id, float v) {
    std::snprintf(t, sizeof t, "%.3f", (double)v);
    SetLabel(id, t);
  };
  if (kind_ == DETAIL_PAGE_BATTING) {
    for (int i = 0; i < 3; i++) rating(1388 + i, copy.sprayRates[i]);
    rating(1391, copy.groundBallRate);
  } else if (kind_ == DETAIL_PAGE_PITCHING) {
    rating(1388, copy.stamina);
    SetLabel(1390, Code(kDeliveries, 4, copy.delivery));
    rating(1391, copy.pitcherGroundBallRate);
    const int n = copy.pitchTypeCount;
    // There are six slot labels. With a count outside 1 to 6 no slot is written and all keep their
    // "-".
    if (n >= 1 && n <= 6)
      for (int i = 0; i < n; i++) {
        // The share is a fraction: type 2 with a share of 0.25 reads "Curve 25%".
        std::snprintf(t, sizeof t, "%s %.0f%%", Code(kPitches, 10, copy.pitchSlots[i].pitchType),
                      (double)(copy.pitchSlots[i].share * 100.0f));
        SetLabel(kPitchLabels[i], t);
      }
  } else {
    rating(1389, copy.infieldRange);
    rating(1390, copy.outfieldRange);
    rating(1391, copy.fieldingSkill);
    // Only nine skills are read, P to RF; the DH label shows 0.000.
    for (int i = 0; i < 10; i++) rating(kPositionLabels[i], i < 9 ? copy.positionSkill[i] : 0.0f);
  }
}

// Asks the statistics for every level and year and keeps the rows that hold something. With
// SeasonYear 2000 the years run from 2000 down to 1970, giving 4 * 31 = 124 queries a call.
void CDetailScreen_Page::FillYears(int position) {
  if (g_player == nullptr) return;
  const int id = g_player->playerId;
  int split = STATS_SPLIT_ANY;
  if (kind_ != DETAIL_PAGE_FIELDING) {
    list.DeleteAllItems();
    // The local hides the combo box of the same name, hence this->split. No selection (a negative
    // index) counts as any split.
    split = this->split.GetCurSel() < 0 ? STATS_SPLIT_ANY : this->split.GetCurSel();
  }
  // Counts the rows kept, not the years tried, so skipped years leave no gaps in the insert
  // positions.
  int at = 0;
  for (int level = 0; level <= 3; level++)
    for (int year = SeasonYear; year > SeasonYear - DETAIL_YEARS; year--) {
      char yearText[16];
      std::snprintf(yearText, sizeof yearText, "%d", year);
      // The year travels in the player name and the level in the team text, the two columns that
      // the year presets retitle.
      PlayerListRow* row = new PlayerListRow(at, yearText, "");
      row->SetText(PLK_TEAM, kLevels[level]);
      bool any = false;
      if (kind_ == DETAIL_PAGE_BATTING) {
        BattingTotals t = {};
        StatsDB_SumBatting(&t, id, STATS_PLAYERS, split, year, level);
        any = Any(t.v, 12);
        PlayerRows_SetBattingValues(row, &t);
      } else if (kind_ == DETAIL_PAGE_PITCHING) {
        PitchingTotals t = {};
        StatsDB_SumPitching(&t, id, STATS_PLAYERS, split, year, level);
        any = Any(t.v, PIT_G + 1);
        PlayerRows_SetPitchingValues(row, &t);
      } else {
        FieldingTotals t = {};
        StatsDB_SumFielding(&t, id, STATS_PLAYERS, year, position, level);
        any = t.v[FLD_G] != 0 || t.v[FLD_A] != 0 || t.v[FLD_PO] != 0 || t.v[FLD_E] != 0 || t.v[FLD_DP] != 0;
        row->SetText(PLK_POS, PlayerRows_PositionCode(position));
        PlayerRows_SetFieldingValues(row, &t);
      }
      if (!any) {
        // The list takes ownership only in InsertRow, so a row that is not inserted must be freed
        // here.
        delete row;
        continue;
      }
      list.InsertRow(at++, row);
    }
  list.AutoSizeColumns(-1);
}

// The pages must be added in the order of the DETAIL_PAGE_ values, since SetActivePage is given
// one of those as its index.
CDetailScreen_Sheet::CDetailScreen_Sheet(CUiWnd* parent)
    : CUiPropertySheet("Detail Screen", parent), batting(0), pitching(1), fielding(2) {
  AddPage(&batting);
  AddPage(&pitching);
  AddPage(&fielding);
}

int DetailScreen_Open(CUiWnd* parent, int playerId) {
  // Rows without a player carry the id -1.
  if (playerId < 0) return 0;
  Season* season = DetailScreen_GetSeason();
  const PlayerRecord* p = season != nullptr ? Season_FindPlayer(season, playerId) : nullptr;
  if (p == nullptr) return 0;
  CDetailScreen_Sheet sheet(parent);
  g_DetailScreen = &sheet;
  DetailScreen_SetPlayer(p);
  if (p->position == POS_P) sheet.SetActivePage(DETAIL_PAGE_PITCHING);
  const int answer = sheet.DoModal();
  g_DetailScreen = nullptr;
  return answer;
}
