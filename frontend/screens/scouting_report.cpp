/*
 * Shows one player's name, position and display ratings in a dialog built from a fixed template.
 * The constructor only stores the club and slot; OnInitDialog looks the player up in g_SeasonMode,
 * converts the record once with Ratings_FromProfile and writes the numbers through tables that
 * pair a static's id with a rating. Statics outside the player's tables keep the text the template
 * gave them.
 */
#include "frontend/screens/scouting_report.h"

#include <cstdio>

#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_static.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/season.h"
#include "league/season_context.h"

namespace {

// Background pixels to dialog units, dropping the fraction: DX(200) is 133 and DY(112) is 68.
#define DX(px) ((px) * 2 / 3)
#define DY(px) ((px) * 8 / 13)
// y is the label's top in background pixels; the number sits 2 pixels lower, so 112 becomes
// DY(114) = 70.
#define NUMBER(id, y) \
  {UI_KIND_STATIC, id, SCOUTING_NO_NUMBER, DX(200), DY((y) + 2), DX(80), DY(18), UI_SS_RIGHT | UI_SS_SINGLELINE, 0}

// On background 350's labels (art_dialogs.cpp): the heading in the top
// frame, each number right of its label.
const UiDialogItem kItems[] = {
    {UI_KIND_STATIC, SCOUTING_ID_HEADING, "", DX(16), DY(42), DX(269), DY(18),
     UI_SS_CENTER | UI_SS_SINGLELINE | UI_SS_ENDELLIPSIS, 0},
    NUMBER(1162, 112), NUMBER(1163, 130), NUMBER(1164, 148),                      // contact, power, eye
    NUMBER(1165, 220), NUMBER(1166, 238), NUMBER(1167, 256), NUMBER(1168, 274),  // arm, control, stamina, hits
    NUMBER(1169, 346), NUMBER(1170, 364), NUMBER(1171, 382),                      // defence, speed, arm
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", DX(112), DY(424), 56, 12, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
};

// The static and the rating it shows, for everybody, position players and
// pitchers.
struct Shown {
  // rating is an index into DisplayRatings::r, not a value.
  int id, rating;
};
const Shown kEverybody[] = {{1162, 0}, {1163, 1}, {1164, 5}};
const Shown kPositionPlayer[] = {{1169, 4}, {1170, 3}, {1171, 2}};
// Rating 2, the arm, also appears in the position players' table, but under another static.
const Shown kPitcher[] = {{1165, 2}, {1166, 7}, {1167, 8}, {1168, 6}};

enum { POSITION_PITCHER = 1 };

}  // namespace

const UiDialogTemplate kScoutingReportTemplate = {
    SCOUTING_TEMPLATE, "scouting report 1107", 0, 0, 200, 293, "MS Sans Serif", 8, 0, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

const char* Scouting_PositionName(int position) {
  static const char* const kNames[] = {"Designated Hitter", "Pitcher",      "Catcher",     "First Base",
                                       "Second Base",       "Third Base",   "Shortstop",   "Left Field",
                                       "Center Field",      "Right Field",  "Designated Hitter"};
  // Index 0 doubles as the fallback, so -1 or 11 also gives "Designated Hitter".
  return position >= 0 && position <= 10 ? kNames[position] : kNames[0];
}

void Scouting_Heading(const PlayerRecord* p, char* out, int size) {
  if (p == nullptr) {
    std::snprintf(out, (size_t)size, "%s", "");
    return;
  }
  // Each name is cut at 16 characters, so the longest heading is 16 + 2 + 16 + 3 + 17 = 54
  // characters and fits SCOUTING_HEADING_CHARS.
  std::snprintf(out, (size_t)size, "%.16s, %.16s - %s", p->lastName, p->firstName,
                Scouting_PositionName(p->position));
}

CScoutingReport_Dialog::CScoutingReport_Dialog(CUiWnd* parent, int club, int slot)
    : CUiDialog(&kScoutingReportTemplate, parent), club_(club), slot_(slot) {
  Bind(IDOK, &ok);
}

const PlayerRecord* CScoutingReport_Dialog::Player() const {
  // numTeams is run-time data, so the fixed limit is tested as well before indexing. The result
  // can also be null for an empty slot, which callers must expect.
  if (club_ < 0 || club_ >= g_SeasonMode.numTeams || club_ >= SEASON_MAX_TEAMS) return nullptr;
  if (slot_ < 0 || slot_ >= SEASON_TEAM_SLOTS) return nullptr;
  return g_SeasonMode.teams[club_].slots[slot_];
}

bool CScoutingReport_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CScoutingReport_Dialog");
  SetBackgroundBitmap(SCOUTING_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  Ui_SkinButton(&ok, 0);
  // White over the background's navy panels.
  for (int id = SCOUTING_ID_HEADING; id <= SCOUTING_ID_LAST_NUMBER; ++id)
    if (CUiStatic* text = dynamic_cast<CUiStatic*>(GetDlgItem(id))) text->SetTextColour(Ui_Rgb(255, 255, 255));
  // The caller names an occupied slot; an empty one shows the bare form.
  const PlayerRecord* p = Player();
  if (p == nullptr) return true;
  char heading[SCOUTING_HEADING_CHARS];
  Scouting_Heading(p, heading, sizeof heading);
  if (CUiWnd* w = GetDlgItem(SCOUTING_ID_HEADING)) w->SetWindowText(heading);
  DisplayRatings ratings;
  Ratings_FromProfile(p, &ratings);
  auto show = [&](const Shown* list, int n) {
    for (int i = 0; i < n; ++i) {
      char text[8];
      // The leading space lines the number up with the " --" it replaces.
      std::snprintf(text, sizeof text, " %i", (int)ratings.r[list[i].rating]);
      if (CUiWnd* w = GetDlgItem(list[i].id)) w->SetWindowText(text);
    }
  };
  show(kEverybody, 3);
  // A shortstop (position 6) fills 1169 to 1171 and leaves 1165 to 1168 at " --"; a pitcher does
  // the reverse.
  if (p->position != POSITION_PITCHER) show(kPositionPlayer, 3);
  else show(kPitcher, 4);
  return true;
}

void CScoutingReport_Dialog::OnOK() { Dialog_OnOK(this); }
void CScoutingReport_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }
