/*
 * Lets the user browse the clubs and put one player into a home-run derby place. FillList builds
 * the browsed club into g_Game->teams[0] and lists its names. OnOK goes the other way, from the
 * selected name to the roster index, from there to the player's id and then to his slot in the
 * season. The combo and teams[0] must therefore name the same club, which OnCommand ensures by
 * refilling on each club change. The opener sets PickerTarget beforehand, since it decides which
 * contestant is filled and which button is labelled.
 */
#include "frontend/screens/player_picker.h"

#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "frontend/kit/kit_combos.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "league/season.h"
#include "league/team_game.h"

PickerTargetRecord PickerTarget = {nullptr, 0, "", 0};

namespace {

// The template is laid out in the background's pixels (art_dialogs.cpp),
// turned into dialog units of "MS Sans Serif" 8.
#define DX(px) ((px) * 2 / 3)
// Integer division drops the fraction, so the product is formed first: DY(61) is 488 / 13 = 37.
// The dialog's own 207 x 258 units come from 311 x 420 pixels in the same way.
#define DY(px) ((px) * 8 / 13)
constexpr uint32_t kStop = UI_WS_TABSTOP;
const UiDialogItem kItems[] = {
    {UI_KIND_COMBO, PICKER_ID_TEAM, nullptr, DX(15), DY(61), DX(281), 12, kStop, 0},
    {UI_KIND_CUSTOM, PICKER_ID_LIST, nullptr, DX(15), DY(113), DX(281), DY(252), kStop, 0},
    {UI_KIND_BITMAP_BUTTON, IDCANCEL, "Cancel", DX(50), DY(384), 56, 14, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", DX(176), DY(384), 56, 14, kStop | UI_BS_DEFPUSHBUTTON, 0},
};
const UiDialogTemplate kTemplate = {PICKER_TEMPLATE, "player picker 1090", 0, 0, 207, 258, "MS Sans Serif", 8,
                                    0, nullptr, kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// Each part is cut to 16 characters, so the longest text is 16 + 2 + 16 = 34 and fits
// PICKER_NAME_CHARS. Rows and searches must both use this function, because names are matched by
// exact comparison.
void NameText(const PlayerRecord& p, char* out, int size) { std::snprintf(out, (size_t)size, "%.16s, %.16s", p.lastName, p.firstName); }

// The contestant the choice goes to, or null without a game record or with a number out of range.
// Callers must test for null.
DerbyContestant* Slot() {
  GameState* g = g_Game;
  if (g == nullptr || PickerTarget.contestant < 0 || PickerTarget.contestant >= DERBY_CONTESTANTS) return nullptr;
  return &g->derbyContestants[PickerTarget.contestant];
}

}  // namespace

// Builds each record's text as the list does and compares it whole, case included. Two players
// with the same text cannot be told apart: the lower index wins.
int Team_FindRosterIndexByName(const TeamGame* team, const char* name) {
  if (team == nullptr || name == nullptr) return -1;
  char text[PICKER_NAME_CHARS];
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    NameText(team->roster[i], text, sizeof text);
    if (std::strcmp(text, name) == 0) return i;
  }
  return -1;
}

// Checks the team against both the season's own count and the size of its table. Empty slots are
// null and are passed over, so the slots need not be filled without gaps.
int Season_FindSlotOfPlayer(const Season* season, int teamIndex, int playerId) {
  if (season == nullptr || teamIndex < 0 || teamIndex >= season->numTeams || teamIndex >= SEASON_MAX_TEAMS) return -1;
  for (int s = 0; s < SEASON_TEAM_SLOTS; ++s) {
    const PlayerRecord* p = season->teams[teamIndex].slots[s];
    if (p != nullptr && p->playerId == playerId) return s;
  }
  return -1;
}

void Ui_SetPickedPlayerText() {
  if (PickerTarget.window == nullptr) return;
  if (CUiWnd* button = PickerTarget.window->GetDlgItem(PickerTarget.buttonId)) button->SetWindowText(PickerTarget.name);
}

CPlayerPicker_Dialog::CPlayerPicker_Dialog(CUiWnd* parent) : CUiDialog(&kTemplate, parent) {
  Bind(PICKER_ID_TEAM, &team);
  Bind(PICKER_ID_LIST, &list);
  Bind(IDOK, &ok);
  Bind(IDCANCEL, &cancel);
}

// Replaces whatever team was in g->teams[0], so browsing changes the game record even if the
// dialog is cancelled. The list is emptied first; a bad club number or a missing game record
// leaves it empty and returns 0.
int CPlayerPicker_Dialog::FillList(int seasonTeam) {
  GameState* g = g_Game;
  list.DeleteAllItems();
  if (g == nullptr || seasonTeam < 0 || seasonTeam >= g_SeasonMode.numTeams) return 0;
  g->teams[0].teamIndex = seasonTeam;
  Season_SetupGameTeam(&g->teams[0], &g_SeasonMode, seasonTeam, GAME_KIND_EXHIBITION);
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    const PlayerRecord& p = g->teams[0].roster[i];
    if (p.lastName[0] == 0 && p.firstName[0] == 0) continue;  // an empty place of a short roster
    char name[PICKER_NAME_CHARS];
    NameText(p, name, sizeof name);
    // The row carries the roster index i, which keeps its meaning when blank places are skipped or
    // the rows are sorted.
    PlayerListRow* row = new PlayerListRow(i, name, "");
    row->SetValue(PLK_HR, p.battingProfile[5]);
    row->SetValue(PLK_ID, (float)p.playerId);
    list.AddRow(row);
  }
  return list.GetItemCount();
}

bool CPlayerPicker_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CPlayerPicker_Dialog");
  SetBackgroundBitmap(PICKER_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&cancel, 10);
  Ui_FillTeamCombo(&team);
  const DerbyContestant* c = Slot();
  const int chosen = c != nullptr ? c->teamIndex : -1;
  // A place with no club chosen opens on the first club alphabetically.
  const int seasonTeam = chosen >= 0 ? chosen : Team_MapIndex(0, TEAM_MAP_TO_SEASON);
  // Three club orders meet here: the contestant stores the season order, while the combo shows the
  // alphabetical one, so each crossing goes through Team_MapIndex.
  team.SetCurSel(Team_MapIndex(seasonTeam, TEAM_MAP_TO_ALPHA));
  const int kinds[2] = {PLK_PLAYER, PLK_HR};
  list.SetColumns(kinds, 2);
  list.SetOwnerDraw(true);
  // With no players there is nothing to size, sort or select, so the set-up ends here with false.
  if (FillList(seasonTeam) == 0) return false;
  list.AutoSizeColumns(-1);
  // Sorting comes before the search for the contestant's player, because it moves the rows and the
  // search selects by row position.
  list.SortByColumn(1, false);
  // The place's player, when it has one, is selected and shown.
  if (c != nullptr && c->teamIndex >= 0 && c->playerId >= 0 && c->playerId < SEASON_TEAM_SLOTS &&
      c->teamIndex < g_SeasonMode.numTeams) {
    // Despite its name, the contestant's playerId is a slot number in the season's club, as OnOK
    // stores it, so it indexes the slots directly.
    const PlayerRecord* p = g_SeasonMode.teams[c->teamIndex].slots[c->playerId];
    char name[PICKER_NAME_CHARS], text[PICKER_NAME_CHARS];
    if (p != nullptr) {
      NameText(*p, name, sizeof name);
      for (int item = 0; item < list.GetItemCount(); ++item) {
        list.GetItemText(item, 0, text, sizeof text);
        if (std::strcmp(text, name) != 0) continue;
        list.SetItemState(item, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
        list.EnsureVisible(item);
        break;
      }
    }
  }
  return true;
}

// The refilled rows arrive in roster order and have to be sorted again by the second column.
int CPlayerPicker_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  if (id == PICKER_ID_TEAM && code == UI_CBN_SELCHANGE) {
    FillList(Team_MapIndex(Ui_ComboSelection(team), TEAM_MAP_TO_SEASON));
    list.SortByColumn(1, false);
    return 1;
  }
  return CUiDialog::OnCommand(id, code, from);
}

// The contestant, the kept name and the button change together or not at all: each lookup must
// succeed first. The dialog goes on to Dialog_OnOK in either case.
void CPlayerPicker_Dialog::OnOK() {
  const int item = list.GetNextItem(-1, REPORT_NEXT_SELECTED);
  GameState* g = g_Game;
  DerbyContestant* c = Slot();
  if (item >= 0 && g != nullptr && c != nullptr) {
    char name[PICKER_NAME_CHARS];
    list.GetItemText(item, 0, name, sizeof name);
    // Uses the club shown in the combo, the same one FillList last set up in teams[0], so the
    // roster and the season slot belong together.
    const int seasonTeam = Team_MapIndex(Ui_ComboSelection(team), TEAM_MAP_TO_SEASON);
    const int roster = Team_FindRosterIndexByName(&g->teams[0], name);
    // The derby's start and its hall of fame find a contestant by his slot
    // in the season's club, so that is what is kept (the roster index of
    // the browsed team is only where the list found him).
    const int slot = roster >= 0 ? Season_FindSlotOfPlayer(&g_SeasonMode, seasonTeam, g->teams[0].roster[roster].playerId) : -1;
    if (slot >= 0) {
      std::snprintf(PickerTarget.name, sizeof PickerTarget.name, "%s", name);
      c->teamIndex = seasonTeam;
      c->playerId = slot;
      Ui_SetPickedPlayerText();
    }
  }
  Dialog_OnOK(this);
}

// The front-end timer taken in OnInitDialog is given up before the base class handles the cancel.
void CPlayerPicker_Dialog::OnCancel() {
  Dialog_KillFrontEndTimer(this);
  CUiDialog::OnCancel();
}

void CPlayerPicker_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }
