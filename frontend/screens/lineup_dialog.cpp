/*
 * Runs the line-up screen, where two columns of lists show each club's batting order, pitcher and
 * bench before or during a game. The lists are filled from g_Game, dragging and the position menu
 * change them, and the end of a drag reads the order lists back into the game record before the
 * pitcher and bench lists are filled again. A column is a place on the screen and a side is an
 * index into g_Game->teams; ColumnSide turns one into the other, so code that touches a team must
 * go through it. PLAY BALL! checks both orders, takes the lists over once more, and then either
 * resumes the running game or starts a new one.
 */
#include "frontend/screens/lineup_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "audio/api/audio_engine.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/sound_ids.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/list_ops.h"
#include "frontend/kit/list_text.h"
#include "frontend/kit/team_tables.h"
#include "frontend/kit/year_caption.h"
#include "frontend/lists/player_rows.h"
#include "frontend/screens/box_score_viewer.h"
#include "frontend/screens/bullpen_dialog.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/lineup_rows.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/screens/prefs_sheet.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "frontend/widgets/ui_static.h"
#include "league/box_score.h"
#include "league/season_context.h"
#include "ai/pitcher_wear.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/msgbox.h"


namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP;
#define LIST(id, x, y, w, h) {UI_KIND_REPORT_LIST, id, nullptr, x, y, w, h, kStop, 0}
#define SKIN(id, text, x, y, w, h, style) {UI_KIND_BITMAP_BUTTON, id, text, x, y, w, h, kStop | (style), 0}
// The slot labels reach further left than the numbers need, so that
// " DUE UP" fits on one line beside the slot during a game.
#define SLOT(id, text, x, y) {UI_KIND_STATIC, id, text, x - 12, y, 34, 10, UI_SS_CENTER | UI_SS_SINGLELINE, 0}
// Nine labels 11 units apart with consecutive ids, so slot n (from 0) has id first + n and top y0
// + 11 * n: with y0 60 the fifth label stands at 104. Both columns' DUE_UP ids need nine free
// values in a row.
#define SLOTS(first, x, y0)                                                                                  \
  SLOT(first, "1", x, y0), SLOT(first + 1, "2", x, y0 + 11), SLOT(first + 2, "3", x, y0 + 22),           \
      SLOT(first + 3, "4", x, y0 + 33), SLOT(first + 4, "5", x, y0 + 44), SLOT(first + 5, "6", x, y0 + 55), \
      SLOT(first + 6, "7", x, y0 + 66), SLOT(first + 7, "8", x, y0 + 77), SLOT(first + 8, "9", x, y0 + 88)

const UiDialogItem kItems[] = {
    {UI_KIND_STATIC, LINEUP_ID_HOME_TITLE, "HOME TEAM", 12, 28, 238, 13, 0, 0},
    {UI_KIND_STATIC, LINEUP_ID_AWAY_TITLE, "AWAY TEAM", 262, 28, 238, 13, 0, 0},
    LIST(LINEUP_ID_FIRST_ORDER, 41, 46, 205, 129),
    LIST(LINEUP_ID_SECOND_ORDER, 291, 46, 205, 129),
    SLOTS(DUE_UP_FIRST_LABEL, 17, 60),
    SLOTS(DUE_UP_SECOND_LABEL, 269, 61),
    LIST(LINEUP_ID_FIRST_PITCHER, 16, 195, 230, 39),
    LIST(LINEUP_ID_SECOND_PITCHER, 265, 195, 230, 39),
    LIST(LINEUP_ID_FIRST_BENCH, 16, 254, 230, 56),
    LIST(LINEUP_ID_SECOND_BENCH, 265, 254, 230, 56),
    SKIN(LINEUP_ID_FIRST_BULLPEN, "Home Bullpen", 71, 317, 118, 14, 0),
    SKIN(LINEUP_ID_SECOND_BULLPEN, "Away Bullpen", 321, 317, 118, 14, 0),
    {UI_KIND_COMBO, LINEUP_ID_SPLIT, nullptr, 257, 323, 56, 12, kStop, 0},
    SKIN(LINEUP_ID_TEAM_SETTINGS, "Team Settings", 22, 350, 116, 14, 0),
    SKIN(LINEUP_ID_PREFERENCES, "Preferences", 149, 350, 118, 14, 0),
    SKIN(LINEUP_ID_BOX_SCORE, "Box Score", 275, 350, 64, 14, UI_WS_DISABLED),
    SKIN(LINEUP_ID_MAIN_MENU, "Main Menu", 349, 350, 64, 14, 0),
    SKIN(LINEUP_ID_PLAY_BALL, "PLAY BALL!", 426, 350, 13, 8, UI_BS_DEFPUSHBUTTON),
    {UI_KIND_CHECKBOX, LINEUP_ID_READY, nullptr, 431, 354, 10, 8, 0, 0},
};

// The order is tied to the SPLIT_ values: Split() uses the combo's index directly as the split, so
// moving a text here would show the wrong statistics under it.
const char* const kSplits[] = {"vs. L", "vs. R", "Total"};

// The position menu's commands and the texts they give.
struct PositionCommand {
  int id;
  const char* text;
};
// The text is what Position_FromText later turns back into a position number, so each must be a
// spelling that function knows. There is no entry for the pitcher, whose slot is changed by
// dragging in ApplyPitcherSlot.
const PositionCommand kPositionCommands[] = {
    {ID_POS_2B, "2B"}, {ID_POS_CF, "CF"}, {ID_POS_RF, "RF"}, {ID_POS_3B, "3B"},
    {ID_POS_LF, "LF"}, {ID_POS_1B, "1B"}, {ID_POS_SS, "SS"}, {ID_POS_C, "C "},
};

// A missing record counts as removed, so callers can test an empty slot and a player taken out of
// the game with one call.
bool Removed(const PlayerRecord* p) { return p == nullptr || p->playedFlag == PLAYED_REMOVED; }

// The human mark is part of the shown name and must come off, or the name would not match the
// roster and record names that callers compare it with.
void ReadName(const CPlayerListCtrl& list, int row, char* out, size_t size) {
  char raw[LIST_NAME_CHARS + 8] = "";
  list.GetItemText(row, list.ColumnOfKind(PLK_PLAYER), raw, sizeof raw);
  Ui_StripHumanMark(raw, out, size);
}

void Refuse(const char* text) { MsgBox_Show(text, "Varnel 2000", MSGBOX_OK); }

// The city of a club (a team record's index).
std::string CityOf(int teamIndex) {
  char name[TEAM_COMBO_TEXT_CHARS] = "";
  Team_ComboName(Team_MapIndex(teamIndex, 0), name);
  return name;
}

}  // namespace

const UiDialogTemplate kLineUpTemplate = {
    LINEUP_TEMPLATE, "line-up 102", 0, 0, 511, 383, "MS Serif", 6, UI_DS_FULLSCREEN, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// Index 0 of the order, pitcher and bench arrays is always the left column, whichever club is in
// it; the side follows from m_firstSide.
CLineUp_Dialog::CLineUp_Dialog(CUiWnd* parent) : CUiDialog(&kLineUpTemplate, parent) {
  Bind(LINEUP_ID_SPLIT, &m_splitCombo);
  Bind(LINEUP_ID_PREFERENCES, &preferences);
  Bind(LINEUP_ID_BOX_SCORE, &boxScore);
  Bind(LINEUP_ID_PLAY_BALL, &playBall);
  Bind(LINEUP_ID_SECOND_BULLPEN, &secondBullpen);
  Bind(LINEUP_ID_FIRST_BULLPEN, &firstBullpen);
  Bind(LINEUP_ID_TEAM_SETTINGS, &teamSettings);
  Bind(LINEUP_ID_MAIN_MENU, &mainMenu);
  Bind(LINEUP_ID_FIRST_ORDER, &order[0]);
  Bind(LINEUP_ID_FIRST_PITCHER, &pitcher[0]);
  Bind(LINEUP_ID_FIRST_BENCH, &bench[0]);
  Bind(LINEUP_ID_SECOND_ORDER, &order[1]);
  Bind(LINEUP_ID_SECOND_PITCHER, &pitcher[1]);
  Bind(LINEUP_ID_SECOND_BENCH, &bench[1]);
}

// A combo without a valid selection falls back to the totals, so the row builders never get an
// index outside the three splits.
int CLineUp_Dialog::Split() const {
  const int s = m_splitCombo.GetCurSel();
  return s >= SPLIT_VS_LEFT && s <= SPLIT_TOTAL ? s : SPLIT_TOTAL;
}

// The year and the split must be set before FillAllLists, because every row is built from them.
// The drag rules come after it in layers: first those for a line-up before the game, then the
// tighter ones of a running game, then the lock on clubs no person controls.
bool CLineUp_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CLineUp_Dialog");
  SetBackgroundBitmap(LINEUP_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  const int running = Lineup_GameRunning();
  // The template creates this button disabled; only a running game has a box score to show.
  if (running) boxScore.EnableWindow(true);
  CUiWaitCursor wait;
  const int mode = Frontend_GetMode();
  const bool season = mode == FRONTEND_MODE_SEASON_HUB || mode == FRONTEND_MODE_PLAYOFF_HUB;
  m_displayYear = Lineup_StatsYear();
  for (const char* s : kSplits) m_splitCombo.AddString(s);
  m_splitCombo.SetCurSel(SPLIT_TOTAL);
  FillAllLists();
  for (int c = 0; c < 2; ++c) {
    order[c].m_role = PLAYER_ROLE_LINEUP;
    pitcher[c].m_role = 2;
    bench[c].m_role = 3;
    for (CPlayerListCtrl* l : {&order[c], &pitcher[c], &bench[c]}) {
      l->m_side = ColumnSide(c);
      l->EnableDrag(true);
      l->m_sendsNetworkDrops = true;
    }
    // Before the game a batter may be dropped on another slot of his own order or on his own
    // bench, and the two players trade places. No target ever belongs to the other column, so
    // players cannot cross between clubs.
    order[c].SetDropTarget(0, &order[c], DropSwap);
    order[c].SetDropTarget(1, &bench[c], DropSwap);
    order[c].SetDropTarget(2, nullptr, -1);
    // The pitcher list neither gives nor takes players by dragging; pitchers are handled through
    // the bullpen screen and ApplyPitcherSlot.
    pitcher[c].SetDropTarget(0, nullptr, -1);
    pitcher[c].EnableDrag(false);
    bench[c].SetDropTarget(0, &order[c], DropSwap);
    bench[c].SetDropTarget(1, nullptr, -1);
  }
  Lineup_WhiteLabels(this, DUE_UP_FIRST_LABEL);
  Lineup_WhiteLabels(this, DUE_UP_SECOND_LABEL);
  Lineup_FormatDueUp(this, 0, m_firstSide);
  Lineup_FormatDueUp(this, 1, m_firstSide ^ 1);
  if (season) mainMenu.EnableWindow(false);
  // Once the game runs the batting order is fixed: its rows can no longer be dragged, and a bench
  // player dropped on a slot replaces the batter there instead of trading places with him.
  if (running) {
    mainMenu.EnableWindow(false);
    for (int c = 0; c < 2; ++c) {
      order[c].EnableDrag(false);
      order[c].SetDropTarget(0, nullptr, -1);
      bench[c].SetDropTarget(0, &order[c], DropReplace);
    }
  }
  g_PlayerDropGameStarted = running;
  // In the set-up mode before a game both clubs stay open to changes, whoever controls them. In
  // every other case a club with humanControl 0 is locked: in a season game with a person at home
  // only, the visitors' order and bench cannot be dragged.
  if (!(mode == FRONTEND_MODE_SETUP && !running) && g_Game != nullptr) {
    for (int c = 0; c < 2; ++c)
      if (g_Game->teams[ColumnSide(c)].humanControl == 0) {
        order[c].EnableDrag(false);
        bench[c].EnableDrag(false);
      }
  }
  Ui_SkinButton(&teamSettings, 6);
  Ui_SkinButton(&playBall, 9);
  Ui_SkinButton(&preferences, 17);
  Ui_SkinButton(&boxScore, 18);
  Ui_SkinButton(&mainMenu, g_Game != nullptr && g_Game->networkGame ? 11 : 1);
  // The button pictures follow the clubs, not the columns: with the visitors first (m_firstSide 1)
  // the left button takes picture 8 and the right one 7.
  Ui_SkinButton(&firstBullpen, m_firstSide == 0 ? 7 : 8);
  Ui_SkinButton(&secondBullpen, m_firstSide == 0 ? 8 : 7);
  if (CUiWnd* ready = GetDlgItem(LINEUP_ID_READY)) ready->ShowWindow(false);
  // The title controls only hold the text; OnPaint draws the visible titles itself from the titles
  // array.
  for (int id : {LINEUP_ID_HOME_TITLE, LINEUP_ID_AWAY_TITLE})
    if (CUiWnd* title = GetDlgItem(id)) title->ShowWindow(false);
  RefreshHeader();
  if (g_Game != nullptr)
    Debug_Print("CLineUp_Dialog: side %d first; game running %d, side %d bats, slot %d up; people play %d %d\n",
                m_firstSide, running, g_Game->battingSide, g_Game->teams[g_Game->battingSide == 1 ? 1 : 0].battingSlot + 1,
                g_Game->teams[0].humanControl, g_Game->teams[1].humanControl);
  // Messages that arrive during this pump still find m_initialised at 0, so WindowProc can hold
  // one back. It is posted again only after the flag is set; posted earlier, it could be held a
  // second time.
  FrontendHost_PumpMessages();
  m_initialised = 1;
  if (m_pendingMessage != 0) {
    PostMessage(UI_WM_USER + m_pendingMessage);
    m_pendingMessage = 0;
  }
  playBall.SetFocus();
  return false;
}

void CLineUp_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

// Home is always teams[0] and the visitors teams[1]; only the column each title goes to depends on
// m_firstSide.
void CLineUp_Dialog::RefreshHeader() {
  if (g_Game == nullptr) return;
  char home[64], visitors[64];
  std::snprintf(home, sizeof home, "%s - %s", "HOME", CityOf(g_Game->teams[0].teamIndex).c_str());
  std::snprintf(visitors, sizeof visitors, "%s - %s", "VISITOR", CityOf(g_Game->teams[1].teamIndex).c_str());
  std::snprintf(titles[0], sizeof titles[0], "%s", m_firstSide == 0 ? home : visitors);
  std::snprintf(titles[1], sizeof titles[1], "%s", m_firstSide == 0 ? visitors : home);
  if (CUiWnd* w = GetDlgItem(LINEUP_ID_HOME_TITLE)) w->SetWindowText(titles[0]);
  if (CUiWnd* w = GetDlgItem(LINEUP_ID_AWAY_TITLE)) w->SetWindowText(titles[1]);
  Invalidate();
}

void CLineUp_Dialog::OnPaint(CUiPainter& painter) {
  CUiDialog::OnPaint(painter);
  // A refresh asked for through the global flag is done at the next paint, and the flag is cleared
  // afterwards so that later paints do not fill the lists again. The bench lists are not part of
  // it.
  if (g_LineupRefreshPending) {
    for (int c = 0; c < 2; ++c) {
      FillOrderList(c);
      FillPitcherList(c);
      pitcher[c].AutoSizeColumns(-1);
    }
    g_LineupRefreshPending = 0;
  }
  const UiRect rects[2] = {UiRect{15, 15, 321, 31}, UiRect{327, 15, 624, 31}};
  for (int c = 0; c < 2; ++c)
    painter.DrawText(titles[c], rects[c], GetFont(), Ui_Rgb(255, 255, 255),
                     UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS);
  Frontend_DrawYearCaption(painter, this);
}

// The columns must exist before the rows are added, and the widths are fitted last, when the rows'
// texts are there to measure.
void CLineUp_Dialog::FillAllLists() {
  Audio_ServiceStreams();
  for (int c = 0; c < 2; ++c) {
    // A header click never reorders a line-up list.
    for (CPlayerListCtrl* l : {&order[c], &pitcher[c], &bench[c]}) l->SetUseStatHeader(false);
    order[c].SetBattingColumns();
    bench[c].SetBattingColumns();
    pitcher[c].SetPitchingColumns();
  }
  RefillColumns();
  for (int c = 0; c < 2; ++c)
    for (CPlayerListCtrl* l : {&order[c], &pitcher[c], &bench[c]}) {
      l->SetOwnerDraw(true);
      l->AutoSizeColumns(-1);
    }
  Audio_ServiceStreams();
}

// Always adds nine rows, with an empty one for a removed player, so that the row number equals the
// batting slot. ApplyPitcherSlot relies on this when it reads a slot's name by its index.
void CLineUp_Dialog::FillOrderList(int column) {
  CPlayerListCtrl& list = order[column];
  list.DeleteAllItems();
  if (g_Game == nullptr) return;
  const TeamGame& t = g_Game->teams[ColumnSide(column)];
  for (int i = 0; i < 9; ++i) {
    const LineupEntry& e = t.lineup[i];
    const char* pos = PlayerRows_PositionCode(e.position);
    list.AddRow(Removed(e.player) ? LineupRows_Empty(i, pos)
                                  : LineupRows_Batting(e.player, i, pos, Split(), m_displayYear));
  }
}

// The list holds one row, or none when the current pitcher is missing or removed. ValidateLineups
// takes the empty list as the sign that a pitcher is needed.
void CLineUp_Dialog::FillPitcherList(int column) {
  CPlayerListCtrl& list = pitcher[column];
  list.DeleteAllItems();
  if (g_Game == nullptr) return;
  const PlayerRecord* p = g_Game->teams[ColumnSide(column)].currentPitcher;
  if (!Removed(p)) list.AddRow(LineupRows_Pitching(p, 0, "", Split(), m_displayYear));
}

// Lineup_CollectBench leaves its result in the shared g_BenchList, so the entries are read
// straight after the call, before the other column collects its own. Skipped entries leave no gap
// in the numbering: if entries 0 and 2 qualify and 1 does not, they become rows 0 and 1.
void CLineUp_Dialog::FillBenchList(int column) {
  CPlayerListCtrl& list = bench[column];
  list.DeleteAllItems();
  const int n = Lineup_CollectBench(ColumnSide(column), BENCH_POSITION_PLAYERS);
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    const PlayerRecord* p = g_BenchList[i];
    if (p == nullptr || p->playerId == -1 || Removed(p)) continue;
    list.AddRow(LineupRows_Batting(p, slot++, PlayerRows_PositionCode(p->position), Split(), m_displayYear));
  }
}

// Both columns filled again, the sound streams serviced before and after
// each (filling takes long enough to starve them).
void CLineUp_Dialog::RefillColumns() {
  Audio_ServiceStreams();
  for (int c = 0; c < 2; ++c) {
    FillOrderList(c);
    FillPitcherList(c);
    FillBenchList(c);
    Audio_ServiceStreams();
  }
}

void CLineUp_Dialog::OnSplitChanged() {
  CUiWaitCursor wait;
  RefillColumns();
  Invalidate();
}

// Ends a drag. The order lists now hold the new line-up, so they are the source and are not filled
// again, while the pitcher and bench lists are rebuilt from the changed game record.
// ApplyPitcherSlot goes first, so that a change of pitcher is in the record before the lists are
// read.
void CLineUp_Dialog::OnMouseNotice(int message) {
  if (message != UI_WM_LBUTTONUP || g_Game == nullptr) return;
  ApplyPitcherSlot();
  LineupEntry before[2][9];
  // The copy serves only the debug lines below, which name the players whose slot changed.
  for (int c = 0; c < 2; ++c) std::memcpy(before[c], g_Game->teams[ColumnSide(c)].lineup, sizeof before[c]);
  Lineup_ReadFromList(&order[0], ColumnSide(0));
  Lineup_ReadFromList(&order[1], ColumnSide(1));
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < 9; ++i) {
      const PlayerRecord* now = g_Game->teams[ColumnSide(c)].lineup[i].player;
      if (now != nullptr && now != before[c][i].player)
        Debug_Print("Line-up: %s, %s bats %d for side %d\n", now->lastName, now->firstName, i + 1, ColumnSide(c));
    }
  FillPitcherList(0);
  FillPitcherList(1);
  FillBenchList(0);
  FillBenchList(1);
  Invalidate();
}

// Without the designated hitter the pitcher bats, so dropping a player on the pitcher's slot
// during a game also changes the pitcher. Nothing happens with another dhRule, before the game, or
// when the last drop was not on an order list.
void CLineUp_Dialog::ApplyPitcherSlot() {
  GameState* g = g_Game;
  if (g == nullptr || g->dhRule != 0 || !Lineup_GameRunning()) return;
  int column = -1;
  if (DropTargetWnd == &order[0]) column = 0;
  if (DropTargetWnd == &order[1]) column = 1;
  if (column < 0) return;
  const int side = ColumnSide(column);
  TeamGame& t = g->teams[side];
  int entry = -1;
  for (int i = 0; i < 9 && entry < 0; ++i)
    if (t.lineup[i].position == POS_P) entry = i;
  if (entry < 0) return;
  char name[LIST_NAME_CHARS + 8];
  ReadName(order[column], entry, name, sizeof name);
  const int index = Team_FindPlayerByName(&t, name);
  if (index < 0) return;
  PlayerRecord* p = &t.roster[index];
  PlayerRecord* old = t.currentPitcher;
  // Players are compared by id; dropping the pitcher who is already in brings no new wear, flags
  // or placement.
  if (old == nullptr || old->playerId != p->playerId) {
    StatsDB_SetSaveFlags(side, p);
    p->playedFlag = PLAYED_IN_GAME;
    // With warm-up on, a newcomer gets wear only if the man he relieves has tired: an old pitcher
    // at stamina 0.8 leads to the call, one still at 1.0 does not.
    if (old != nullptr && old->stamina < 1.0f && g->pitcherWarmUpOn == 1) Pitcher_ApplyWear(p);
    Lineup_PlacePlayer(p, POS_P);
    FillPitcherList(0);
    FillPitcherList(1);
    // The newcomer becomes the current pitcher at once if his side is in the field, or if the old
    // pitcher is gone and the screen was opened for reason 1 or 2. Otherwise his club is batting
    // and this step leaves currentPitcher alone, though the slot below still takes him.
    if ((Removed(old) && (g->screenReason == 1 || g->screenReason == 2)) || g->battingSide != side) {
      t.currentPitcher = p;
      p->playedFlag = PLAYED_IN_GAME;
    }
  }
  t.lineup[entry].player = p;
}

// Two players trade positions: the selected one gets the chosen position, and the one who held it
// gets the selected player's old one. If a shortstop is sent to second base, the second baseman
// goes to shortstop. With no other player the row is -1 and ApplyRowPosition does nothing.
void CLineUp_Dialog::OnPositionCommand(const char* position) {
  int selected = -1, other = -1;
  char old[8] = "";
  List_GetSelectedPlayer(position, &selected, &other, old, sizeof old);
  ApplyRowPosition(position, selected);
  ApplyRowPosition(old, other);
}

// Finds the player by his shown name, since the active list may belong to either club. The name
// without the human mark must have the same form that List_FormatRecordName gives, or no position
// changes.
void CLineUp_Dialog::ApplyRowPosition(const char* position, int row) {
  if (ActivePlayerList == nullptr || row == -1 || g_Game == nullptr) return;
  char name[LIST_NAME_CHARS + 8];
  ReadName(*ActivePlayerList, row, name, sizeof name);
  for (int i = 0; i < 9; ++i)
    for (TeamGame& t : g_Game->teams) {
      const PlayerRecord* p = t.lineup[i].player;
      char own[LIST_NAME_CHARS];
      if (p == nullptr) continue;
      List_FormatRecordName(p, own);
      if (std::strcmp(own, name) == 0) {
        t.lineup[i].position = Position_FromText(position);
        return;
      }
    }
}

bool CLineUp_Dialog::ValidateLineups() {
  const GameState* g = g_Game;
  if (g == nullptr) return false;
  if (Lineup_GameRunning()) {
    // The side that is not batting is in the field: battingSide 1 (visitors up) gives 0, the home
    // club. Only that side needs a pitcher at this moment, and its column is looked up because the
    // lists are kept by column.
    const int fielding = g->battingSide == 1 ? 0 : 1;
    const int column = ColumnSide(0) == fielding ? 0 : 1;
    if (pitcher[column].GetItemCount() == 0) {
      Refuse(fielding == 0 ? LINEUP_NO_HOME_PITCHER_TEXT : LINEUP_NO_AWAY_PITCHER_TEXT);
      return false;
    }
  }
  // This looks at the game record rather than the lists. One missing or removed batter in either
  // order is enough to refuse, and the message names the club by its side, not its column.
  for (int c = 0; c < 2; ++c) {
    const int side = ColumnSide(c);
    for (const LineupEntry& e : g->teams[side].lineup)
      if (Removed(e.player)) {
        Refuse(side == 0 ? LINEUP_HOME_ORDER_TEXT : LINEUP_AWAY_ORDER_TEXT);
        return false;
      }
  }
  return true;
}

// The checks come before anything is changed, so a refused line-up leaves the screen open and the
// game record as it was. The defence is applied and the changes are sent only after both lists
// have been read into the record.
void CLineUp_Dialog::OnPlayBall() {
  AudioEngine_Play(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT, 0, nullptr, 0.0f);
  GameState* g = g_Game;
  if (g == nullptr) return;
  if (!ValidateLineups()) return;
  CUiWaitCursor wait;
  Lineup_ReadFromList(&order[0], ColumnSide(0));
  Lineup_ReadFromList(&order[1], ColumnSide(1));
  // The condition covers the whole choice: computerPlay is 1 in one-pitch mode or when neither
  // side has a person, else 0. One human side with onePitchMode 0 gives 0.
  g->computerPlay = g->onePitchMode == 1 || (!g->teams[0].humanControl && !g->teams[1].humanControl) ? 1 : 0;
  Game_AssignPlayBallPads();
  Lineup_MarkInGame(&g->teams[0]);
  Lineup_MarkInGame(&g->teams[1]);
  Lineup_ApplyDefense();
  const int running = Lineup_GameRunning();
  // Only a game already under way has changes to pass on; before the start the whole line-up is
  // new.
  if (running) Flow_SendLineupChanges(g);
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDOK);
  // A running game is picked up where it stopped, and the return keeps it from reaching the start
  // below, which would build a new game.
  if (running) {
    Frame_RedrawBackground();
    Game_ResumeFromScreens();
    return;
  }
  g->simulatedGame = 0;
  g->gameType = GAME_TYPE_BASEBALL;
  // The shell leaves the front end (the menu music stops) and builds the
  // game; it sets the application state and the first step's command.
  FrontendHost_StartGame();
}

// Enter works as PLAY BALL! but respects the button's state, so a disabled button cannot be
// bypassed from the keyboard.
void CLineUp_Dialog::OnOK() {
  if (playBall.IsWindowEnabled()) OnPlayBall();
}

void CLineUp_Dialog::OnBullpen(int column) {
  if (g_Game == nullptr) return;
  // Before a network game begins, the line-ups are recorded ahead of the bullpen screen, which can
  // change them.
  if (g_Game->networkGame && !Lineup_GameRunning()) Flow_SnapshotLineups(g_Game);
  CBullpen_Dialog bullpen(this, &g_Game->teams[ColumnSide(column)]);
  bullpen.SetFirstSide(m_firstSide);
  // The loss of the peer is posted to this window with the same UI_WM_USER offset that WindowProc
  // subtracts, so it travels the same way as the other network messages.
  if (bullpen.DoModal() == BULLPEN_ANSWER_PEER_LOST) PostMessage((int)UI_WM_USER + (int)LINEUP_MSG_PEER_LOST);
  Invalidate();
}

void CLineUp_Dialog::OnTeamSettings() {
  Dialog_KillFrontEndTimer(this);
  // The parent is fetched before this dialog ends, because the screens that follow are opened on
  // it and not on the closing line-up. They run modally inside this call, so this object must
  // outlive them; m_firstSide is still read after the settings return.
  CUiWnd* parent = GetParent();
  EndDialog(IDCANCEL);
  if (Lineup_GameRunning()) {
    // In a game the clubs, their sides and the park stay as they are: the
    // settings open with those choices locked, and the line-up comes back.
    GameSettings_ReopenFromGame(parent);
    CLineUp_Dialog lineup(parent);
    lineup.SetFirstSide(m_firstSide);
    lineup.DoModal();
    return;
  }
  CGameSettings_Dialog settings(parent);
  // Hands the column arrangement on, so the settings know which side stood first.
  settings.side = m_firstSide;
  settings.DoModal();
}

void CLineUp_Dialog::OnBoxScore() {
  if (g_Game == nullptr) return;
  BoxScore_Write(g_Game, 0);
  BoxScore_Show(this);
}

void CLineUp_Dialog::OnMainMenu() {
  if (MsgBox_Show(LINEUP_MAIN_MENU_TEXT, "Varnel 2000", MSGBOX_YESNO) != MSGBOX_ANSWER_YES) return;
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  Frontend_SetMode(FRONTEND_MODE_MAIN);
}

// The position menu's ids are tried first, since they come from a table and not from the switch.
// Combo notices other than a changed selection count as handled but cause no refill.
int CLineUp_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  for (const PositionCommand& c : kPositionCommands)
    if (c.id == id) {
      OnPositionCommand(c.text);
      return 1;
    }
  switch (id) {
    case LINEUP_ID_PLAY_BALL: OnPlayBall(); return 1;
    case LINEUP_ID_FIRST_BULLPEN: OnBullpen(0); return 1;
    case LINEUP_ID_SECOND_BULLPEN: OnBullpen(1); return 1;
    case LINEUP_ID_TEAM_SETTINGS: OnTeamSettings(); return 1;
    case LINEUP_ID_BOX_SCORE: OnBoxScore(); return 1;
    case LINEUP_ID_PREFERENCES: {
      CPrefsSheet prefs(this);
      prefs.DoModal();
      return 1;
    }
    case LINEUP_ID_MAIN_MENU: OnMainMenu(); return 1;
    case LINEUP_ID_SPLIT:
      if (code == UI_CBN_SELCHANGE) OnSplitChanged();
      return 1;
    case LINEUP_ID_READY: return 1;  // the network ready box
    default: break;
  }
  return CUiDialog::OnCommand(id, code, from);
}

int64_t CLineUp_Dialog::WindowProc(int message, int64_t wParam, int64_t lParam) {
  const int code = message - UI_WM_USER;
  if (code >= LINEUP_MSG_FIRST_NET && code <= LINEUP_MSG_LAST_NET) {
    // The network line-up's messages: held until the screen is set up;
    // the peer's PLAY BALL! and Team Settings are this screen's own.
    if (!m_initialised && (code == LINEUP_MSG_PEER_LOST || code == LINEUP_MSG_TEAM_SETTINGS)) {
      // There is room for one held message, and 0 means none; a second one arriving before the
      // set-up ends replaces the first.
      m_pendingMessage = code;
      return 1;
    }
    if (code == LINEUP_MSG_PLAY_BALL) OnPlayBall();
    if (code == LINEUP_MSG_TEAM_SETTINGS) OnTeamSettings();
    return 1;
  }
  return CUiDialog::WindowProc(message, wParam, lParam);
}
