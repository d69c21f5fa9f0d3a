// The scouting report (template 1107 over background 350, 301 x 476): one
// player of a club's organisation by name and position, with the ratings
// the screens show (10-100, Ratings_FromProfile) as plain numbers beside
// the labels of the background: contact, power and eye for everybody;
// defence, speed and arm for a position player; arm, control, stamina and
// hit prevention for a pitcher. A number the player has no use for keeps
// " --". OK closes it.
#pragma once

#include "frontend/screens/game_setup.h"

struct PlayerRecord;

enum {
  SCOUTING_TEMPLATE = 1107,
  SCOUTING_BACKGROUND = 350,
  SCOUTING_ID_HEADING = 1161,
  SCOUTING_ID_FIRST_NUMBER = 1162,
  SCOUTING_ID_LAST_NUMBER = 1171,
  SCOUTING_HEADING_CHARS = 96,
};

#define SCOUTING_NO_NUMBER " --"

// The position name of a position byte: 1 "Pitcher" ... 9 "Right Field",
// 0, 10 and any other "Designated Hitter".
const char* Scouting_PositionName(int position);
// The heading: "Last, First - Position".
void Scouting_Heading(const PlayerRecord* p, char* out, int size);

class CScoutingReport_Dialog : public CUiDialog {
 public:
  // The player in slot (0-119) of club (season order) of the season-mode
  // season.
  CScoutingReport_Dialog(CUiWnd* parent, int club, int slot);
  bool OnInitDialog() override;
  void OnOK() override;
  void OnTimer(int id) override;

  CSkinButton ok;

 private:
  const PlayerRecord* Player() const;
  int club_, slot_;
};

extern const UiDialogTemplate kScoutingReportTemplate;
