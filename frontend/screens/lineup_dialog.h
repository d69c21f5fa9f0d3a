// The line-up screen (template 102, "MS Serif" 6, over background 156): the
// last screen before a game, and the one a suspended game comes back to
// for its line-ups. Each team is a column of three player lists (the
// batting order with its slot labels 1-9, the current pitcher, the bench);
// the first column shows the side SetFirstSide names. Rows move by drag and
// drop; a batting-order row's position changes through the lists' position
// menu; the split combo chooses "vs. L", "vs. R" or "Total". The buttons:
// the two bullpens (of the column each stands under), Team Settings (back
// to the game settings, whose OK opens a new line-up), Preferences, Box
// Score (during a game: writes "BoxScore.txt" and shows it), Main Menu
// (asks first; not during a game nor in a season) and PLAY BALL!, which
// checks the line-ups, writes both batting orders back into the game
// teams and starts the game or goes back to the suspended one.
//
// Before a game both columns can be arranged; during one the batting
// orders cannot, and a bench player only replaces a batting-order row (he
// is in, the man he replaced is out for the game). Escape does nothing;
// Return is PLAY BALL! while that button is enabled.
#pragma once
#include <cstdint>

#include "frontend/lists/player_list.h"
#include "frontend/widgets/chat_key_controls.h"
#include "frontend/widgets/ui_dialog.h"

#define LINEUP_MAIN_MENU_TEXT "Are you sure you want to return to the Main Menu?"
#define LINEUP_NO_HOME_PITCHER_TEXT "You must have a Pitcher for the Home team."
#define LINEUP_NO_AWAY_PITCHER_TEXT "You must have a Pitcher for the Away team."
#define LINEUP_HOME_ORDER_TEXT "You must have all 9 spots in the batting order filled for the Home team."
#define LINEUP_AWAY_ORDER_TEXT "You must have all 9 spots in the batting order filled for the Away team."

enum {
  LINEUP_TEMPLATE = 102,
  LINEUP_BACKGROUND = 156,
  LINEUP_ID_HOME_TITLE = 1077,
  LINEUP_ID_AWAY_TITLE = 1078,
  LINEUP_ID_FIRST_ORDER = 1013,
  LINEUP_ID_FIRST_PITCHER = 1009,
  LINEUP_ID_FIRST_BENCH = 1007,
  LINEUP_ID_SECOND_ORDER = 1006,
  LINEUP_ID_SECOND_PITCHER = 1012,
  LINEUP_ID_SECOND_BENCH = 1008,
  LINEUP_ID_FIRST_BULLPEN = 1038,
  LINEUP_ID_SECOND_BULLPEN = 1039,
  LINEUP_ID_READY = 1040,
  LINEUP_ID_BOX_SCORE = 1041,
  LINEUP_ID_PREFERENCES = 1042,
  LINEUP_ID_TEAM_SETTINGS = 1037,
  LINEUP_ID_SPLIT = 1421,
  LINEUP_ID_MAIN_MENU = 1431,
  LINEUP_ID_PLAY_BALL = 1432,
  // The network line-up's window messages (the session's notices and the
  // peer's choices) arrive here as UI_WM_USER + 1126 .. 1133.
  LINEUP_MSG_FIRST_NET = 1126,
  LINEUP_MSG_PEER_LOST = 1128,
  LINEUP_MSG_PLAY_BALL = 1131,
  LINEUP_MSG_TEAM_SETTINGS = 1132,
  LINEUP_MSG_LAST_NET = 1133,
  // Splits of the combo.
  SPLIT_VS_LEFT = 0, SPLIT_VS_RIGHT = 1, SPLIT_TOTAL = 2,
};

class CLineUp_Dialog : public CUiDialog {
 public:
  explicit CLineUp_Dialog(CUiWnd* parent = nullptr);
  void SetFirstSide(int side) { m_firstSide = side == 1 ? 1 : 0; }

  bool OnInitDialog() override;
  void OnOK() override;                // Return: PLAY BALL! while enabled
  void OnCancel() override {}          // Escape never closes it
  void OnTimer(int id) override;
  void OnPaint(CUiPainter& painter) override;
  void OnMouseNotice(int message) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;

  bool ValidateLineups();
  void OnPlayBall();
  void OnSplitChanged();
  void FillAllLists();
  void RefillColumns();
  void FillOrderList(int column);
  void FillPitcherList(int column);
  void FillBenchList(int column);
  void RefreshHeader();
  void ApplyPitcherSlot();
  void OnPositionCommand(const char* position);
  // The side a column (0 first, 1 second) shows.
  int ColumnSide(int column) const { return column == 0 ? m_firstSide : 1 - m_firstSide; }

  CChatKeyComboBox m_splitCombo;
  CChatKeyBitmapButton preferences, boxScore, playBall, secondBullpen, firstBullpen, teamSettings, mainMenu;
  CPlayerListCtrl order[2], pitcher[2], bench[2];
  int m_readyCheck = 0;
  int m_displayYear = 0;
  int m_firstSide = 0;
  int m_initialised = 0;
  int m_pendingMessage = 0;
  char titles[2][96] = {};

 private:
  void OnBullpen(int column);
  void OnTeamSettings();
  void OnBoxScore();
  void OnMainMenu();
  void ApplyRowPosition(const char* position, int row);
  int Split() const;
};

extern const UiDialogTemplate kLineUpTemplate;
