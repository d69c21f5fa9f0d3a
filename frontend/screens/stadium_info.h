// The stadium info screen (template 1109 over background 250): the facts
// of one of the three parks the game settings offer, its club's logo and
// its picture, and OK. Its argument is the alphabetical index of the
// park's club: 23 stands for park 28, 18 for park 2, anything else for
// park 25. Fence distances are in feet, measured from home plate to the
// foul poles and to the wall on the centre-field line.
#pragma once

#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_button.h"

enum {
  STADIUM_INFO_TEMPLATE = 1109,
  STADIUM_INFO_BACKGROUND = 250,
  STADIUM_INFO_ID_TEXT = 1175,
  STADIUM_INFO_TEXT_CHARS = 512,
};

// The park an argument stands for (28, 2 or 25) and its picture's
// ParkListTable position (29, 23 or 1).
int StadiumInfo_Park(int teamIndex);
int StadiumInfo_PicturePosition(int teamIndex);
// The park's distances in feet: left pole, centre field, right pole.
void StadiumInfo_Distances(int park, int* left, int* center, int* right);
// The facts text of the park into out (STADIUM_INFO_TEXT_CHARS).
void StadiumInfo_Text(int park, char* out, int size);

class CStadiumInfo_Dialog : public CUiDialog {
 public:
  CStadiumInfo_Dialog(CUiWnd* parent, int teamIndex);
  bool OnInitDialog() override;
  void OnOK() override;
  void OnTimer(int id) override;
  void OnPaint(CUiPainter& painter) override;
  int TeamIndex() const { return team_; }

  CUiBitmapButton ok;

 private:
  int team_;
};
