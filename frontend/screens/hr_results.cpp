/*
 * Shows the outcome of a derby and the two best-of tables, reading all of it from g_Game.
 * CHR_HallOfFame holds three pages as members: the first builds summaries and pitch lists from the
 * contestants' records, the other two put the text of Derby_FormatBestTable into a text view. The
 * table rows keep only club and slot numbers, so names are looked up in g_SeasonMode when the text
 * is built. With no game record the pages still open, with empty places and tables holding just
 * their header.
 */
#include "frontend/screens/hr_results.h"

#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "frontend/host.h"
#include "frontend/kit/park_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_text_view.h"
#include "league/club_names.h"
#include "league/season.h"

// The ids are not consecutive, so they are kept in a table. The template and the constructor's
// Bind both use it, which keeps list i under summary i.
const int kHrResultLists[4] = {1039, 1008, 1009, 1010};

namespace {

// One place of the results page: the frame, the summary and the list, all set off from the same x.
// Summary ids run on from HR_ID_SUMMARY_1, so n must count up from 0.
#define PLACE(n, x)                                                                                     \
  {UI_KIND_GROUPBOX, UI_ID_STATIC, nullptr, x, 2, 96, 200, 0, 0},                                         \
      {UI_KIND_STATIC, HR_ID_SUMMARY_1 + n, HR_NONE_TEXT, x + 5, 9, 86, 50, 0, 0},                        \
      {UI_KIND_CUSTOM, kHrResultLists[n], nullptr, x + 5, 62, 87, 133, UI_WS_TABSTOP, 0}
const UiDialogItem kResultItems[] = {PLACE(0, 4), PLACE(1, 101), PLACE(2, 198), PLACE(3, 294)};
#undef PLACE
const UiDialogTemplate kResultsTemplate = {
    HR_RESULTS_TEMPLATE, "derby results 1091", 0, 0, 392, 205, "MS Sans Serif", 8, 0, "Homerun Derby Game Results",
    kResultItems, (int)(sizeof(kResultItems) / sizeof(kResultItems[0]))};

const UiDialogItem kDistanceItems[] = {{UI_KIND_TEXT_VIEW, HR_ID_DISTANCES_TEXT, nullptr, 4, 4, 384, 198, UI_WS_TABSTOP, 0}};
// The face must be monospaced, because the table's columns are lined up with blanks alone.
const UiDialogTemplate kDistancesTemplate = {HR_DISTANCES_TEMPLATE, "derby distances 1092", 0, 0, 392, 205,
                                             "Courier New", 8, 0, "Homerun Derby Top 20 Distances", kDistanceItems, 1};
const UiDialogItem kScoreItems[] = {{UI_KIND_TEXT_VIEW, HR_ID_SCORES_TEXT, nullptr, 4, 4, 384, 198, UI_WS_TABSTOP, 0}};
const UiDialogTemplate kScoresTemplate = {HR_SCORES_TEMPLATE, "derby scores 1093", 0, 0, 392, 205, "Courier New", 8,
                                          0, "Homerun Top 20 Scores", kScoreItems, 1};

// The contestant's player as the derby's start put him in: the home
// team's batting-order slot i.
const PlayerRecord* ContestantPlayer(const GameState* g, int i) {
  if (g == nullptr || i < 0 || i >= 9) return nullptr;
  // The names come from the line-up of team 0, so the summary depends on contestant i still
  // standing in slot i.
  return g->teams[0].lineup[i].player;
}

int ContestantCount(const GameState* g) {
  if (g == nullptr) return 0;
  const int n = g->derbyContestantCount;
  // Clamped to the array's size, so that callers can loop up to the result without checking again;
  // a missing record counts as 0.
  return n < 0 ? 0 : n > DERBY_CONTESTANTS ? DERBY_CONTESTANTS : n;
}

// The club's city: its name without the nickname.
std::string CityOf(int club) {
  if (club < 0 || club >= CLUB_NAME_COUNT) return "";
  std::string name = g_ClubNameTable[club];
  // Cuts at the last blank, so a name of three words keeps its first two. A name without a blank
  // is returned whole, an unknown club as empty text.
  const size_t blank = name.rfind(' ');
  return blank == std::string::npos ? name : name.substr(0, blank);
}

void SetPageText(CUiPropertyPage* page, int id, const std::string& text) {
  // Does nothing when the page has no such control or it is of another kind.
  if (CUiTextView* view = dynamic_cast<CUiTextView*>(page->GetDlgItem(id))) view->SetText(text.c_str());
}

}  // namespace

// Text already past the column is not cut and gets no blank, so the addition follows directly. A
// column therefore has to be wider than its longest entry: the player column holds up to 33
// characters from 30 on and ends before the team column at 70.
void Text_PadAndAppend(std::string* text, int column, const char* addition) {
  while ((int)text->size() < column) *text += ' ';
  *text += addition;
}

void Derby_FormatBestTable(int distances, std::string* out) {
  const GameState* g = g_Game;
  std::string line = "\n";
  Text_PadAndAppend(&line, HR_COLUMN_VALUE, distances ? "DISTANCE" : "SCORE");
  Text_PadAndAppend(&line, HR_COLUMN_PLAYER, "PLAYER");
  Text_PadAndAppend(&line, HR_COLUMN_TEAM, "TEAM");
  Text_PadAndAppend(&line, HR_COLUMN_STADIUM, "STADIUM");
  *out += line;
  *out += "\n\n";
  // The header has been written by now, so without a game record the table is a header with no
  // rows.
  if (g == nullptr) return;
  const DerbyBestEntry* table = distances ? g->derbyLongestTable : g->derbyScoreTable;
  const Season* season = &g_SeasonMode;
  for (int r = 0; r < DERBY_TABLE_ENTRIES; ++r) {
    const DerbyBestEntry& e = table[r];
    // A value of 0 marks an unfilled row. It is skipped rather than ending the loop, and the rank
    // comes from r, so later rows keep their place in the table.
    if (e.value == 0) continue;
    char text[64];
    line.clear();
    std::snprintf(text, sizeof text, " %d.", r + 1);
    Text_PadAndAppend(&line, 0, text);
    std::snprintf(text, sizeof text, "%d", e.value);
    Text_PadAndAppend(&line, HR_COLUMN_VALUE, text);
    // Both numbers are checked before they index the season, whose clubs may differ from those the
    // row was stored with. A row that fails still shows its rank and value.
    const bool known = e.teamIndex >= 0 && e.teamIndex < season->numTeams && e.teamIndex < SEASON_MAX_TEAMS &&
                       e.playerId >= 0 && e.playerId < SEASON_TEAM_SLOTS;
    const PlayerRecord* p = known ? season->teams[e.teamIndex].slots[e.playerId] : nullptr;
    if (p != nullptr) {
      char name[48];
      // Reads at most 16 characters of each name, so the result needs at most 34 bytes with its
      // terminator and fits the buffer.
      std::snprintf(name, sizeof name, "%.16s %.16s", p->firstName, p->lastName);
      Text_PadAndAppend(&line, HR_COLUMN_PLAYER, name);
      Text_PadAndAppend(&line, HR_COLUMN_TEAM, CityOf(season->teams[e.teamIndex].clubIndex).c_str());
      Text_PadAndAppend(&line, HR_COLUMN_STADIUM,
                        e.stadiumIndex >= 0 && e.stadiumIndex < PARK_COUNT ? ParkNameTable[e.stadiumIndex] : "");
    }
    *out += line;
    *out += "\n\n";
  }
}

std::string Derby_ContestantSummary(int i) {
  const GameState* g = g_Game;
  // The count is 0 without a game record and ContestantPlayer refuses a negative i, so past the
  // null test below both g and i can be used.
  const PlayerRecord* p = i < ContestantCount(g) ? ContestantPlayer(g, i) : nullptr;
  if (p == nullptr) return HR_NONE_TEXT;
  const DerbyContestant& c = g->derbyContestants[i];
  char text[256];
  std::snprintf(text, sizeof text, " Player %d\n %.16s, %.16s\n Homeruns: %d\n Score: %d\n Longest HR: %d", i + 1,
                p->lastName, p->firstName, c.homeRuns, c.score, c.longest);
  return text;
}

CHR_Results::CHR_Results() : CUiPropertyPage(&kResultsTemplate) {
  for (int i = 0; i < 4; ++i) Bind(kHrResultLists[i], &lists[i]);
}

bool CHR_Results::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  // The tables are on disk before anyone looks at the other pages.
  FrontendHost_SaveDerbyBest();
  for (CPlayerListCtrl& list : lists) {
    list.m_role = 8;
    list.EnableDrag(false);
    list.SetPitchDistanceColumns();
    list.SetOwnerDraw(true);
    list.SortByColumn(0, true);
  }
  const GameState* g = g_Game;
  const int count = ContestantCount(g);
  for (int i = 0; i < 4; ++i)
    if (CUiWnd* w = GetDlgItem(HR_ID_SUMMARY_1 + i)) w->SetWindowText(Derby_ContestantSummary(i).c_str());
  // The count is 0 when g is null, so the loop body may use g freely.
  for (int j = 0; j < count; ++j) {
    // The configured number is clamped to the size of the pitches array before it is used as a
    // loop limit.
    const int pitches = g->derbyPitchesPerContestant < 0 ? 0 : g->derbyPitchesPerContestant > DERBY_PITCHES ? DERBY_PITCHES : g->derbyPitchesPerContestant;
    for (int k = 0; k < pitches; ++k) {
      PlayerListRow* row = new PlayerListRow(k, "", "");
      // Pitches are numbered from 1 for display, while k stays the row's position from 0.
      row->SetValue(PLK_PITCH, (float)(k + 1));
      row->SetValue(PLK_DISTANCE, (float)g->derbyContestants[j].pitches[k].distance);
      row->SetValue(PLK_ID, -1.0f);
      lists[j].InsertRow(k, row);
    }
  }
  // The rows stay in pitch order: no sorting by the header.
  for (CPlayerListCtrl& list : lists) list.SetUseStatHeader(false);
  return true;
}

CHR_20Distances::CHR_20Distances() : CUiPropertyPage(&kDistancesTemplate) {}

bool CHR_20Distances::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  std::string text;
  Derby_FormatBestTable(1, &text);
  SetPageText(this, HR_ID_DISTANCES_TEXT, text);
  return true;
}

CHR_20Scores::CHR_20Scores() : CUiPropertyPage(&kScoresTemplate) {}

bool CHR_20Scores::OnInitDialog() {
  CUiPropertyPage::OnInitDialog();
  std::string text;
  Derby_FormatBestTable(0, &text);
  SetPageText(this, HR_ID_SCORES_TEXT, text);
  return true;
}

// The order of the AddPage calls is the order of the pages. The pages are members, so they live as
// long as the sheet that refers to them.
CHR_HallOfFame::CHR_HallOfFame(CUiWnd* parent) : CUiPropertySheet(HR_HALL_CAPTION, parent) {
  AddPage(&results);
  AddPage(&distances);
  AddPage(&scores);
}

int HallOfFame_Show(CUiWnd* parent) {
  FrontendScreen_NoteOpened("CHR_HallOfFame");
  // The sheet can live on the stack because DoModal returns only once it is closed.
  CHR_HallOfFame sheet(parent);
  return sheet.DoModal();
}
