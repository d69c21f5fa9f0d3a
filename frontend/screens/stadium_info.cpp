/*
 * Turns a club index into a park and a picture, measures the park's wall list and prints the facts
 * as one block of text. The dialog builds that text once in OnInitDialog and draws the logo and
 * picture at each paint, both from the stored index. The StadiumInfo_ functions keep no state, so
 * they also work without the dialog.
 */
#include "frontend/screens/stadium_info.h"

#include <cmath>
#include <cstdio>

#include "core/park_table.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_text_view.h"

namespace {

enum { TEAM_OF_PARK_28 = 23, TEAM_OF_PARK_2 = 18, SURFACE_GRASS = 2 };

// The facts sit in the frame of background 250 at (32, 92), 356 x 276
// pixels; OK under the logo and picture panel.
const UiDialogItem kItems[] = {
    {UI_KIND_TEXT_VIEW, STADIUM_INFO_ID_TEXT, nullptr, 23, 58, 235, 167, 0, 0},
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", 320, 200, 56, 12, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
};
const UiDialogTemplate kTemplate = {STADIUM_INFO_TEMPLATE, "stadium info 1109", 0, 0, 427, 295, "MS Sans Serif", 8,
                                    UI_DS_FULLSCREEN, nullptr, kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

}  // namespace

// Keep in step with StadiumInfo_PicturePosition: a club added to one alone would show one park's
// facts beside another's picture.
int StadiumInfo_Park(int teamIndex) {
  if (teamIndex == TEAM_OF_PARK_28) return 28;
  if (teamIndex == TEAM_OF_PARK_2) return 2;
  return 25;
}

int StadiumInfo_PicturePosition(int teamIndex) {
  if (teamIndex == TEAM_OF_PARK_28) return 29;
  if (teamIndex == TEAM_OF_PARK_2) return 23;
  return 1;
}

void StadiumInfo_Distances(int park, int* left, int* center, int* right) {
  *left = *center = *right = 0;
  // An unknown park or one without a wall list leaves the three distances at 0.
  const ParkRecord* r = ParkTable_Get(park);
  if (r == nullptr || r->wallList == nullptr) return;
  // The list meets the left-field pole first, the right-field pole last;
  // centre field lies along b, so the centre-field wall is the outfield
  // vertex nearest a = 0.
  int poles = 0;
  // Larger than any real offset, so the first vertex after the left pole is accepted; later ones
  // must be strictly nearer the line.
  float bestLine = 1e9f;
  // Only the WALL_END_HEIGHT entry stops the walk, so a wall list must end with one.
  for (const WallVertex* v = r->wallList; v->height != WALL_END_HEIGHT; ++v) {
    // Straight-line distance from the origin, rounded to the nearest foot: a = 231, b = 231 gives
    // 326.7, stored as 327.
    const int feet = (int)std::lround(std::sqrt(v->a * v->a + v->b * v->b));
    if (v->poleFlag == WALL_POLE_FLAG) {
      *(poles++ == 0 ? left : right) = feet;
    } else if (poles == 1 && std::fabs(v->a) < bestLine) {
      // Only vertices met while poles is 1, between the two poles, compete here. With a of -90, 10
      // and 120 the second wins and its distance becomes the centre.
      bestLine = std::fabs(v->a);
      *center = feet;
    }
  }
}

void StadiumInfo_Text(int park, char* out, int size) {
  const ParkRecord* r = ParkTable_Get(park);
  const char* name = park >= 0 && park < PARK_COUNT ? ParkNameTable[park] : "";
  int left = 0, center = 0, right = 0;
  StadiumInfo_Distances(park, &left, &center, &right);
  char capacity[16], r1[16], c1[16], l1[16];
  std::snprintf(capacity, sizeof capacity, "%d", r != nullptr ? (int)r->capacity : 0);
  std::snprintf(r1, sizeof r1, "%d", right);
  std::snprintf(c1, sizeof c1, "%d", center);
  std::snprintf(l1, sizeof l1, "%d", left);
  // The arguments follow the labels, right distance before left. Without a record the text is
  // still complete: Turf, not domed, and zeros.
  std::snprintf(out, (size_t)size,
                "%s\n\nOutfield Surface:  %s\nDomed:  %s\nCapacity:  %s\nRight Distance:  %s\nCenter Distance:  "
                "%s\nLeft Distance:  %s",
                name, r != nullptr && r->outfieldSurface == SURFACE_GRASS ? "Grass" : "Turf",
                r != nullptr && r->roof == 1 ? "Yes" : "No", capacity, r1, c1, l1);
}

CStadiumInfo_Dialog::CStadiumInfo_Dialog(CUiWnd* parent, int teamIndex)
    : CUiDialog(&kTemplate, parent), team_(teamIndex) {
  Bind(IDOK, &ok);
}

bool CStadiumInfo_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CStadiumInfo_Dialog");
  SetBackgroundBitmap(STADIUM_INFO_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  char text[STADIUM_INFO_TEXT_CHARS];
  StadiumInfo_Text(StadiumInfo_Park(team_), text, sizeof text);
  if (CUiTextView* view = dynamic_cast<CUiTextView*>(GetDlgItem(STADIUM_INFO_ID_TEXT))) view->SetText(text);
  Ui_SkinButton(&ok, 0);
  return true;
}

void CStadiumInfo_Dialog::OnOK() { Dialog_OnOK(this); }
void CStadiumInfo_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

void CStadiumInfo_Dialog::OnPaint(CUiPainter& painter) {
  // The base paints first, so the two bitmaps land on top of what it draws.
  CUiDialog::OnPaint(painter);
  // In the logo and picture frames of the background's right-hand panel.
  if (team_ >= 0 && team_ < TEAM_INDEX_COUNT) Ui_DrawBitmapAt(this, TeamLogoBitmaps[team_], 480, 70);
  // The position is 29, 23 or 1 whatever team_ holds, so the picture is drawn even for an index
  // that gets no logo.
  Ui_DrawBitmapAt(this, ParkPictureBitmaps[StadiumInfo_PicturePosition(team_)], 452, 190);
}
