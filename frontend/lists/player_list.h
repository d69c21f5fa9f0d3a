// The one table through which the front end shows players: a sortable
// statistics list (frontend/lists/sort_list.h) whose columns are chosen
// from 45 fixed kinds by a preset, whose rows each own a PlayerListRow
// holding every kind's value, and which makes its cell texts itself.
//
// Cell texts: names, positions, teams, parks and bats-throws as they are;
// counts with no decimals; AVG, OBP, SLG, OPS, FA with three decimals and
// IP with one, a leading "0" shown as a blank (0.3 -> " .300", 1.0 ->
// "1.000", 0.33 innings -> " .3"); ERA with two decimals ("0.50"); the
// id as an integer. The ID column is always last and 1 pixel wide: other
// code finds a row's player by its text.
//
// Sorting compares the sorted column's kind: texts without regard to
// letter case, values as numbers, the id as an integer.
//
// Right click: lists of role 0 and 12 (batting orders) open the
// "Positions" menu (138 without "DH", 141 with it) over a row, sending the
// chosen position's command to the top-level window; a pitcher's row
// ("P ") and every right click on other lists play the refusal sound.
#pragma once
#include <cstdint>
#include <string>

#include "frontend/widgets/menu_model.h"
#include "frontend/lists/sort_list.h"

enum PlayerListColumnKind {
  PLK_PLAYER = 0, PLK_POS, PLK_G, PLK_AB, PLK_H, PLK_2B, PLK_3B, PLK_HR, PLK_BB, PLK_K_PITCHING, PLK_RBI,
  PLK_SB, PLK_CS, PLK_R, PLK_OUTS, PLK_ER, PLK_W, PLK_L, PLK_S, PLK_CG, PLK_SHO, PLK_GS, PLK_A, PLK_PO, PLK_E,
  PLK_PITCH, PLK_DISTANCE, PLK_SCORE, PLK_TEAM, PLK_STADIUM, PLK_BT, PLK_AVG, PLK_OBP, PLK_SLG,
  PLK_K_BATTING, PLK_OPS, PLK_ERA, PLK_IP, PLK_BS, PLK_BK, PLK_WP, PLK_DP, PLK_FA, PLK_PB, PLK_ID,
  PLAYER_LIST_KINDS
};

// Roles the owning screen gives a list.
enum { PLAYER_ROLE_LINEUP = 0, PLAYER_ROLE_LINEUP_DH = 12, PLAYER_ROLE_SWAP = 5 };
enum { PLAYER_LIST_COLUMN_WIDTH = 60, PLAYER_LIST_DROP_TARGETS = 10, PLAYER_LIST_ARROW_ROOM = 12 };
// The position menu's commands.
enum {
  ID_POS_C = 40045, ID_POS_1B = 40043, ID_POS_2B = 32777, ID_POS_3B = 40041, ID_POS_SS = 40044,
  ID_POS_LF = 40042, ID_POS_CF = 32778, ID_POS_RF = 32779, ID_POS_DH = 40046,
};
extern const MenuResource kPositionMenu138;  // C .. RF
extern const MenuResource kPositionMenu141;  // C .. RF, DH

// The header text of a kind ("" for a bad kind).
const char* PlayerList_KindTitle(int kind);
// 1 for the text kinds (Player, POS, Team, Stadium, B-T).
int PlayerList_IsTextKind(int kind);

// A row's values: every kind's, whichever the list shows. The screen fills
// it and hands it to the list, which deletes it with the row.
struct PlayerListRow : ReportItemData {
  int slot = 0;                       // the row index the row was built for
  std::string text[PLAYER_LIST_KINDS];  // the text kinds, and each value printed with no decimals
  float value[PLAYER_LIST_KINDS] = {};  // the value kinds
  int id = -1;
  PlayerListRow(int slot, const char* name, const char* pos);
  // Sets a value kind's value (and its plain text); the id for PLK_ID.
  void SetValue(int kind, float v);
  void SetText(int kind, const char* t);
};

// The text a kind of the row shows, into out (size bytes, cut to fit).
void PlayerList_FormatCell(const PlayerListRow* row, int kind, char* out, int size);
// Negative, 0 or positive for the ascending order of two rows by a kind.
int PlayerList_CompareRows(const PlayerListRow* a, const PlayerListRow* b, int kind);

// Drag and drop: a row dragged from a list onto a row of a list in its
// drop-target table moves by that target's mode. A drop that is refused
// changes nothing and tells nobody; one carried out posts UI_WM_LBUTTONUP
// with wParam and lParam -1 to the target's parent, after which the screen
// reads DragSourceList, DragItemIndex and DropTargetWnd and the rows. Every
// left press in a player list posts UI_WM_LBUTTONDOWN (-1, -1) to its parent.
// Only lists of the same columns take each other's rows: the texts move by
// column (a pitcher switch, which moves his name alone, excepted). The drop marker and the window it is in are the toolkit's drag
// session's (frontend/widgets/drag_model.h).
enum DropMode {
  DropSwap = 0,                 // the two rows exchange their texts
  DropInsert = 1,               // the dragged row moves to the drop row (below the last: appended)
  DropReplace = 2,              // the dragged row's texts overwrite the drop row; its player is marked used
  DropPitcherSwitch = 3,        // the dragged player takes the drop row's batting slot as the pitcher
  DropPitcherSwitchInGame = 4,  // the same, registered by the double switch during a game
  DropEmptyOnly = 5,            // only onto an "EMPTY" row, then as DropReplace
};

class CPlayerListCtrl;
extern CPlayerListCtrl* DragSourceList;  // where the last drag or press started; after a pitcher switch the target
extern int DragItemIndex;                // its dragged row; after a pitcher switch the target's pitcher row
extern CUiWnd* DropTargetWnd;            // the drop's target list, null when the drop was refused
// Whether the game of the line-up has started (its first pitch): the
// line-up screens set it; 0 until they do.
extern int g_PlayerDropGameStarted;

// The list a position command applies to: the last one whose position menu
// opened (null when none).
extern CPlayerListCtrl* ActivePlayerList;

// Plays the menu's refusal sound; tests and headless runs count it.
extern int g_PlayerListRefusals;

class CPlayerListCtrl : public CSortListCtrl {
 public:
  CPlayerListCtrl();
  ~CPlayerListCtrl() override;

  // The presets: each applied once to an empty list.
  void SetBattingColumns();
  void SetPitchingColumns();
  void SetBattingLeaderColumns();
  void SetPitchingLeaderColumns();
  void SetFieldingLeaderColumns();
  void SetBattingYearColumns();
  void SetPitchingYearColumns();
  void SetFieldingYearColumns();
  void SetHomeRunColumns();
  void SetPitchDistanceColumns();
  // Shows count kinds in that order with the ID after them: what the
  // presets use.
  void SetColumns(const int* kinds, int count);

  // The column showing a kind, or -1; the kind shown in a column, or -1.
  int ColumnOfKind(int kind) const;
  int KindOfColumn(int column) const;
  // Sizes one column (or every one, column < 0) to its texts; the ID stays
  // 1 pixel wide.
  void AutoSizeColumns(int column);
  // Appends a row of the row's data (the list owns it): its index.
  int AddRow(PlayerListRow* row);
  // Inserts a row at index (the list owns it): its index, or -1 (the row
  // then deleted).
  int InsertRow(int index, PlayerListRow* row);
  const PlayerListRow* Row(int item) const;

  int CompareItems(intptr_t a, intptr_t b) override;
  void GetCellText(int item, int subItem, intptr_t data, char* out, int size) override;
  void OnRClick(int item, int subItem, UiPoint p) override;
  // Opens the Detail Screen (frontend/lists/detail_screen.h) for the first
  // selected row's player, found by the ID column's text.
  void OnDblClk(int item, int subItem, UiPoint p) override;
  // Backspace and F12 go to the chat (frontend/widgets/chat_key.h) only.
  void OnKeyDown(int key, int repeat) override;
  // Opens the position menu for the row under a client point.
  void ShowPositionMenu(UiPoint p);

  // Dragging (see above). SetDropTarget's null list ends the table.
  void SetDropTarget(int index, CPlayerListCtrl* target, int mode) { CUiReportList::SetDropTarget(index, target, mode); }
  // Drops row dragRow of this list on row dropRow of target without the
  // mouse (a peer's drop): 1 when it was carried out (the notice posted).
  int ApplyDrop(int dragRow, CPlayerListCtrl* target, int dropRow);
  // Carries out the drop the globals and m_dropItem describe, this list the
  // source: 1, or 0 when it is refused.
  int PerformDrop();
  void OnLButtonDown(int flags, UiPoint p) override;
  void OnBeginDrag(int item, UiPoint p) override;
  void OnDrop(CUiReportList* target, int mode, int dragRow, int dropRow) override;

  int m_role = -1;
  int m_side = 0;
  int m_dropItem = -1;
  // The line-up screen sets it on its lists: their drops before the game
  // are sent to the network peer (choice 0: source id, row, target id, row).
  bool m_sendsNetworkDrops = false;

 private:
  void BuildColumns();
  void SetBattingYearKinds();
  // The first row whose POS is "P ", or 8 when none.
  int FindPitcherRow() const;
  // The row's text of every kind (empty for kinds not shown).
  void ReadTexts(int item, std::string out[PLAYER_LIST_KINDS]) const;
  // Writes the texts of every kind the list shows but POS into the row.
  void WriteTexts(int item, const std::string texts[PLAYER_LIST_KINDS]);
  bool SameColumnsAs(const CPlayerListCtrl* other) const;
  int columnOfKind_[PLAYER_LIST_KINDS];
};
