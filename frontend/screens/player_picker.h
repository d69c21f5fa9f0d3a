// The player picker (template 1090 over background 242, 311 x 420 pixels):
// one batter of one club for a place of the home-run derby's set-up. The
// club combo (1036) lists the clubs alphabetically; the list (1035) shows
// the club's 25 players with their home runs (the profile's, as the batting
// model rates him) and ids. The club being browsed is set up in the home
// team record of the game record (g_Game->teams[0]), whose roster the list
// shows.
//
// The set-up says where the choice goes through PickerTarget: its window,
// the id of the button that takes the player's name, and the derby
// contestant (0-3) to fill. OK with a row selected stores the club (season
// order) and the player's slot in that club of the season-mode Season into
// the contestant, keeps the name in PickerTarget and puts it on the button;
// OK without a selection and Cancel change nothing.
#pragma once
#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_list_box.h"

struct TeamGame;
struct Season;

enum {
  PICKER_TEMPLATE = 1090,
  PICKER_BACKGROUND = 242,
  PICKER_ID_TEAM = 1036,
  PICKER_ID_LIST = 1035,
  PICKER_NAME_CHARS = 40,
};

struct PickerTargetRecord {
  CUiWnd* window;    // the set-up screen (null: no button to label)
  int buttonId;      // the button that shows the chosen name
  char name[PICKER_NAME_CHARS];  // the chosen player's name text
  int contestant;    // the derby contestant the choice fills, 0-3
};
extern PickerTargetRecord PickerTarget;

// The roster index 0-24 of the first of the team's records whose name text
// ("Last, First") is exactly name, else -1.
int Team_FindRosterIndexByName(const TeamGame* team, const char* name);
// The slot of the season team (0 .. SEASON_TEAM_SLOTS - 1) that holds the
// player of that id, else -1.
int Season_FindSlotOfPlayer(const Season* season, int teamIndex, int playerId);
// Puts PickerTarget's name on its button (nothing without a window).
void Ui_SetPickedPlayerText();

class CPlayerPicker_Dialog : public CUiDialog {
 public:
  explicit CPlayerPicker_Dialog(CUiWnd* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;

  // Sets the browsed club (season order) up in the home team record and
  // lists its players: how many rows.
  int FillList(int seasonTeam);

  CUiComboBox team;
  CPlayerListCtrl list;
  CUiBitmapButton ok, cancel;
};
