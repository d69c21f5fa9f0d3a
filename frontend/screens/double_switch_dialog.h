// The double switch screen (template 1115 over bitmap 460): the incoming
// pitcher in a one-row list above the team's batting order. The pitcher is
// dragged onto a slot of the order (he bats there; the man who held the
// slot's position moves to the pitcher's old slot); OK, enabled once he is
// placed, writes the order back into the team and marks the switch
// confirmed (g_DoubleSwitchMode), so the bullpen closes as after its OK.
// Cancel leaves everything as it was, until the pitcher is placed.
#pragma once

#include "frontend/lists/player_list.h"
#include "frontend/screens/game_setup.h"
#include "frontend/widgets/ui_dialog.h"
#include "league/team_game.h"

enum {
  DOUBLE_SWITCH_TEMPLATE = 1115,
  DOUBLE_SWITCH_BACKGROUND = 460,
  DOUBLE_SWITCH_ID_PITCHER = 1143,
  DOUBLE_SWITCH_ID_ORDER = 1344,
};

class CDoubleSwitch_Dialog : public CUiDialog {
 public:
  // inGame 1: the bullpen was opened by the game for a pitching change.
  CDoubleSwitch_Dialog(CUiWnd* parent, TeamGame* team, int inGame, const char* pitcherName);
  void SetLabelSet(int side) { m_labelSet = side; }

  bool OnInitDialog() override;
  void OnOK() override;
  void OnTimer(int id) override;
  void OnMouseNotice(int message) override;

  CSkinButton ok, cancel;
  CPlayerListCtrl pitcherList, orderList;
  TeamGame* m_team;
  int m_inGame;
  char m_pitcherName[64];
  int m_labelSet = 0;
  int m_statsYear = 0;

 private:
  int Side() const;
};

extern const UiDialogTemplate kDoubleSwitchTemplate;
