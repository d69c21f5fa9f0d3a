// The home stadiums screen (template 1113 over background 245): in a
// season, which of the three selectable parks (28, 2, 25) each club calls
// home. The club combo lists the season's clubs alphabetically (30 in season
// mode, human-managed ones marked "* "), the park combo the three parks; a
// park chosen is the club's home park at once (the season's SeasonTeam
// clubIndex word, the park its games are played in). VIEW flies over the
// chosen park and comes back here, INFO shows its facts, OK sets the game
// record's park to it. Once the season's end has begun the park is fixed.
#pragma once

#include "frontend/screens/game_setup.h"

enum {
  HOME_STADIUMS_TEMPLATE = 1113,
  HOME_STADIUMS_BACKGROUND = 245,
  HOME_STADIUMS_ID_TEAM = 1415,
  HOME_STADIUMS_ID_PARK = 1335,
  HOME_STADIUMS_ID_VIEW = 1336,
  HOME_STADIUMS_ID_INFO = 1337,
  HOME_STADIUMS_ID_OK = 1334,
};

// The stadium info argument of a park-combo position: 23, 18, else 1.
int HomeStadiums_InfoArgument(int position);

class CHomeStadiums_Dialog : public CUiDialog {
 public:
  explicit CHomeStadiums_Dialog(CUiWnd* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void OnPaint(CUiPainter& painter) override;

  // The chosen club's home park into the park combo.
  void ShowHomePark();
  // The chosen park becomes the chosen club's home park.
  void ParkChanged();
  void View();
  void Info();

  CChatKeyComboBox team, park;
  CSkinButton view, info, ok;
};

extern const UiDialogTemplate kHomeStadiumsTemplate;
