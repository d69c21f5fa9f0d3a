/*
 * Edits the home park of a season's clubs in place and hands a park to the game record. The club
 * combo leads: ChosenClub turns its position into a season record, ShowHomePark brings that
 * record's park into the park combo, and ParkChanged writes the park combo back as soon as it
 * changes, before OK. Both directions pass through Stadium_MapListIndex, because a combo position
 * is not a park number. VIEW ends the dialog before the fly-over starts, while INFO runs modally
 * on top of it.
 */
#include "frontend/screens/home_stadiums.h"

#include "core/ballpark.h"
#include "core/game_state.h"
#include "frontend/kit/kit_combos.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/stadium_info.h"
#include "frontend/screens/stadium_view.h"
#include "frontend/season/season_screens.h"
#include "league/season.h"
#include "league/season_context.h"

namespace {

// Laid out on background 245's frames (art_dialogs.cpp), in dialog units of
// "MS Sans Serif" 8.
#define DX(px) ((px) * 2 / 3)
// Converts a pixel row of the background to dialog units in whole numbers, rounding down: DY(132)
// is 1056 / 13 = 81, and DX(34) above is 68 / 3 = 22.
#define DY(px) ((px) * 8 / 13)
constexpr uint32_t kStop = UI_WS_TABSTOP;
const UiDialogItem kItems[] = {
    {UI_KIND_COMBO, HOME_STADIUMS_ID_TEAM, nullptr, DX(34), DY(132), DX(262), 12, kStop, 0},
    {UI_KIND_COMBO, HOME_STADIUMS_ID_PARK, nullptr, DX(344), DY(132), DX(262), 12, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, HOME_STADIUMS_ID_VIEW, "VIEW", DX(344), DY(300), 56, 12, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, HOME_STADIUMS_ID_INFO, "INFO", DX(480), DY(300), 56, 12, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, HOME_STADIUMS_ID_OK, "OK", DX(260), DY(410), 56, 12, kStop | UI_BS_DEFPUSHBUTTON, 0},
};

// The chosen club's season record, null when the season has none there.
SeasonTeam* ChosenClub(const CUiComboBox& team) {
  // The combo is in alphabetical order and the season's array is not, so the position must be
  // mapped before it can index teams.
  const int alpha = Ui_ComboSelection(team);
  if (alpha < 0) return nullptr;
  const int club = Team_MapIndex(alpha, TEAM_MAP_TO_SEASON);
  // Checked against both the season's club count and the array's size, so a bad count cannot lead
  // past the end of teams.
  if (club < 0 || club >= g_SeasonMode.numTeams || club >= SEASON_MAX_TEAMS) return nullptr;
  return &g_SeasonMode.teams[club];
}

}  // namespace

// The item count comes from the array's size, so a control added to kItems needs no change here,
// only its Bind in the constructor.
const UiDialogTemplate kHomeStadiumsTemplate = {
    HOME_STADIUMS_TEMPLATE, "home stadiums 1113", 0, 0, 427, 295, "MS Sans Serif", 8, UI_DS_FULLSCREEN, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

int HomeStadiums_InfoArgument(int position) { return position == 0 ? 23 : position == 1 ? 18 : 1; }

CHomeStadiums_Dialog::CHomeStadiums_Dialog(CUiWnd* parent) : CUiDialog(&kHomeStadiumsTemplate, parent) {
  Bind(HOME_STADIUMS_ID_TEAM, &team);
  Bind(HOME_STADIUMS_ID_PARK, &park);
  Bind(HOME_STADIUMS_ID_VIEW, &view);
  Bind(HOME_STADIUMS_ID_INFO, &info);
  Bind(HOME_STADIUMS_ID_OK, &ok);
}

bool CHomeStadiums_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CHomeStadiums_Dialog");
  SetBackgroundBitmap(HOME_STADIUMS_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  Ui_FillTeamCombo(&team);
  team.SetCurSel(0);
  // Both combos must be filled and a club selected before ShowHomePark, which reads the club combo
  // and selects in the park combo.
  Ui_FillStadiumCombo(&park);
  ShowHomePark();
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&view, 4);
  Ui_SkinButton(&info, 5);
  // Once the season's end has begun the clubs' parks are fixed.
  if (g_SeasonEndStage != 0) park.EnableWindow(false);
  return true;
}

void CHomeStadiums_Dialog::ShowHomePark() {
  const SeasonTeam* club = ChosenClub(team);
  // Without a club record the last entry of the park combo is selected, so the combo still shows a
  // park.
  park.SetCurSel(club != nullptr ? Stadium_MapListIndex(club->clubIndex, STADIUM_MAP_TO_LIST_POSITION) : PARK_CHOICES - 1);
}

void CHomeStadiums_Dialog::ParkChanged() {
  SeasonTeam* club = ChosenClub(team);
  // Writes straight into g_SeasonMode. Without a chosen club nothing is stored, but the screen is
  // still repainted for the new picture.
  if (club != nullptr) club->clubIndex = Stadium_MapListIndex(Ui_ComboSelection(park), STADIUM_MAP_TO_PARK);
  Invalidate();
}

void CHomeStadiums_Dialog::View() {
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDOK);
  // The return code must be in place before the view starts, since it names the screen to come
  // back to.
  g_StadiumReturnCode = STADIUM_RETURN_HOME_STADIUMS;
  StadiumView_Start(Stadium_MapListIndex(Ui_ComboSelection(park), STADIUM_MAP_TO_PARK));
}

void CHomeStadiums_Dialog::Info() {
  CStadiumInfo_Dialog facts(this, HomeStadiums_InfoArgument(Ui_ComboSelection(park)));
  facts.DoModal();
  // The facts dialog has returned here, so this screen takes the front-end timer again, as it did
  // on opening.
  Dialog_TakeFrontEndTimer(this);
}

void CHomeStadiums_Dialog::OnOK() {
  if (g_Game != nullptr) {
    // Ballpark_Setup follows the new index so that the game record's park is set up for the park
    // just stored. The clubs' own parks are not touched here; ParkChanged has already stored them.
    g_Game->park.stadiumIndex = Stadium_MapListIndex(Ui_ComboSelection(park), STADIUM_MAP_TO_PARK);
    Ballpark_Setup(g_Game);
  }
  Dialog_OnOK(this);
}

void CHomeStadiums_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

int CHomeStadiums_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  // A change of club only reads the season and a change of park writes it, so the two must stay
  // apart.
  if (code == UI_CBN_SELCHANGE && id == HOME_STADIUMS_ID_TEAM) {
    ShowHomePark();
    Invalidate();
    return 1;
  }
  if (code == UI_CBN_SELCHANGE && id == HOME_STADIUMS_ID_PARK) {
    ParkChanged();
    return 1;
  }
  if (code == UI_BN_CLICKED) {
    switch (id) {
      case HOME_STADIUMS_ID_VIEW: View(); return 1;
      case HOME_STADIUMS_ID_INFO: Info(); return 1;
      case HOME_STADIUMS_ID_OK: OnOK(); return 1;
      default: break;
    }
  }
  return CUiDialog::OnCommand(id, code, from);
}

void CHomeStadiums_Dialog::OnPaint(CUiPainter& painter) {
  // The base class paints first, so that the logo and the park picture land on top of the
  // background.
  CUiDialog::OnPaint(painter);
  // In the logo and picture frames of the two panels.
  const int alpha = Ui_ComboSelection(team);
  // The logo table is indexed by the alphabetical position itself, without the mapping ChosenClub
  // needs; no selection draws no logo.
  if (alpha >= 0 && alpha < TEAM_INDEX_COUNT) Ui_DrawBitmapAt(this, TeamLogoBitmaps[alpha], 126, 181);
  Ui_DrawBitmapAt(this, ParkPictureBitmaps[Park_ChoicePicturePosition(Ui_ComboSelection(park))], 407, 181);
}
