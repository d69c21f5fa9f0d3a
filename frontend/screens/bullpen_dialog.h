// The bullpen screen (template 1104 over background 125): the pitching
// staff of one game team in five lists (ON THE MOUND, STARTING PITCHERS,
// RELIEF PITCHERS, CLOSER, WARMING UP) and the pitching-info panel of the
// pitcher last clicked: the club's logo, his name, ENDURANCE, FATIGUE, his
// warm-up and a bar for each pitch of the PITCHING KEY.
//
// Rows move by drag and drop. Before a game the staff's roles are arranged
// (OK writes each list's role: mound and starters 1, relievers 3, closer
// 4) and nobody warms up. During a game a pitcher comes onto the mound
// only by replacing the one there, who is out of the game; while the team
// bats only WARMING UP takes pitchers (two at most). OK commits the mound
// and the warm-ups and, when the game sent the side here, goes back to the
// game; Escape drops the changes (and goes back to the game just as well).
// Double Switch, after a pitcher was brought in during a game without the
// DH, opens the double switch screen.
#pragma once
#include <cstdint>

#include "frontend/lists/player_list.h"
#include "frontend/widgets/chat_key_controls.h"
#include "frontend/widgets/ui_dialog.h"
#include "league/team_game.h"

#define BULLPEN_NO_PITCHER_TEXT "You must have a pitcher on the mound."
#define BULLPEN_DH_SWITCH_TEXT "Can't perform a Double Switch when the DH rule is active."
#define BULLPEN_SWITCH_NO_PITCHER_TEXT "You must have a pitcher on the mound before you can do a Double Switch."
#define BULLPEN_EMPTY_BENCH_TEXT "There are no more players left on your bench."

enum {
  BULLPEN_TEMPLATE = 1104,
  BULLPEN_BACKGROUND = 125,
  BULLPEN_ID_MOUND = 1143,
  BULLPEN_ID_STARTERS = 1140,
  BULLPEN_ID_RELIEVERS = 1141,
  BULLPEN_ID_CLOSER = 1154,
  BULLPEN_ID_WARM_UP = 1155,
  BULLPEN_ID_INFO_NAME = 1144,
  BULLPEN_ID_DOUBLE_SWITCH = 1008,
  BULLPEN_ANSWER_PEER_LOST = 3,
  // The panel's pictures.
  BULLPEN_WARM_UP_HEADER = 464,
  BULLPEN_RED_BAR = 155,
  BULLPEN_BAR_WELL = 157,
  BULLPEN_PITCH_TYPES = 9,
};

// The level bars 0-10 and the places of the nine pitch types' bars.
extern const int RatingBarBitmaps[11];
extern const int BullpenPitchBarX[BULLPEN_PITCH_TYPES + 1];
extern const int BullpenPitchBarY[BULLPEN_PITCH_TYPES + 1];
// The pitcher the panel shows (null none).
extern PlayerRecord* BullpenInfoPitcher;

class CBullpen_Dialog : public CUiDialog {
 public:
  CBullpen_Dialog(CUiWnd* parent, TeamGame* team);
  void SetFirstSide(int side) { m_firstSide = side; }

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(int id) override;
  void OnPaint(CUiPainter& painter) override;
  void OnMouseNotice(int message) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  int64_t OnNotify(int id, UiNotify* notify) override;
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;

  int CommitMound();
  void CommitWarmUps();
  void ResetPitchingInfo();
  void ShowPitcherInfo(CPlayerListCtrl* list, int row);
  void OnDoubleSwitch();
  // What the panel draws for the shown pitcher: the ENDURANCE and FATIGUE
  // levels (-1 when no pitcher), the warm-up level (-1 when not drawn) and
  // each pitch type's level (index 1-9; -1 a red bar).
  struct Panel {
    int endurance, fatigue, warmUp;
    int pitch[BULLPEN_PITCH_TYPES + 1];
  };
  Panel PanelLevels() const;

  CChatKeyBitmapButton doubleSwitch, ok;
  CPlayerListCtrl warmUp, closer, relievers, starters, mound;
  int m_statsYear = 0;
  TeamGame* m_team = nullptr;
  int m_firstSide = 0;
  char m_infoName[64] = "< pitcher >";

 private:
  void FillAll();
  void Fill(CPlayerListCtrl* list);
  void ClearOthers(const CPlayerListCtrl* keep);
  int Side() const;
  bool TeamBats() const;
  CPlayerListCtrl* StaffLists(int i);
  // The staff lists' entry that names the warm-up list (-1 none).
  int warmUpEntry_ = 1;
  void SetWarmUpEntry(bool open);
  void Resume();
};

extern const UiDialogTemplate kBullpenTemplate;
