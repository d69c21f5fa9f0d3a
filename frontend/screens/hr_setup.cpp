/*
 * Collects the derby's contestants, park, pitches and input device, then turns a normal exhibition
 * set-up into a derby and starts it. The dialog keeps tick marks in playerValues while the picks
 * sit in g_Game's derbyContestants, and a Select button's caption tells whether its place is
 * filled. OnStartDerby clears unticked places, closes the gaps with CompactContestants, lets
 * ApplyDerbySettings count and reset, and only then calls Derby_StartGame, which relies on the
 * contestants filling the first records. The park view closes the screen and comes back through
 * HrSetup_Show.
 */
#include "frontend/screens/hr_setup.h"

#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "core/input.h"
#include "core/random.h"
#include "frontend/host.h"
#include "frontend/kit/kit_combos.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/screens/player_picker.h"
#include "frontend/screens/stadium_info.h"
#include "frontend/screens/stadium_view.h"
#include "frontend/widgets/ui_loop.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/debug.h"
#include "platform/input_devices.h"
#include "platform/msgbox.h"

namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP;
#define BOX(id, x, y) {UI_KIND_CHECKBOX, id, nullptr, x, y, 8, 8, kStop, 0}
// The starting caption is also a sentinel: UntickEmptyPlaces compares a button's text with
// HR_SELECT_PLAYER_TEXT to find places without a player.
#define SELECT(id, x, y) {UI_KIND_BUTTON, id, HR_SELECT_PLAYER_TEXT, x, y, 106, 15, kStop, 0}
#define SKIN(id, text, x, y, w, h, more) {UI_KIND_BITMAP_BUTTON, id, text, x, y, w, h, kStop | (more), 0}
// The ids of the four boxes and the four Select buttons are consecutive, and the handlers compute
// them as first id plus place, so they must stay in a row.
const UiDialogItem kItems[] = {
    // The combos' heights are their closed boxes' (the lists drop below).
    {UI_KIND_COMBO, HR_ID_PITCHES, nullptr, 77, 23, 39, 12, kStop, 0},
    BOX(HR_ID_WIND, 124, 26),
    {UI_KIND_COMBO, HR_ID_DEVICE, nullptr, 77, 39, 102, 12, kStop, 0},
    {UI_KIND_COMBO, HR_ID_PARK, nullptr, 77, 61, 96, 12, kStop, 0},
    SKIN(HR_ID_VIEW, "VIEW", 38, 78, 55, 12, 0),
    SKIN(HR_ID_INFO, "INFO", 100, 78, 55, 12, 0),
    BOX(HR_ID_PLAYER_1, 15, 113), SELECT(HR_ID_SELECT_1, 74, 111),
    BOX(HR_ID_PLAYER_1 + 1, 15, 139), SELECT(HR_ID_SELECT_1 + 1, 74, 137),
    BOX(HR_ID_PLAYER_1 + 2, 15, 166), SELECT(HR_ID_SELECT_1 + 2, 74, 164),
    BOX(HR_ID_PLAYER_1 + 3, 15, 193), SELECT(HR_ID_SELECT_1 + 3, 74, 190),
    SKIN(IDCANCEL, "Cancel", 38, 219, 57, 14, 0),
    SKIN(HR_ID_OK, "OK", 100, 219, 57, 14, 0),
};
const UiDialogTemplate kTemplate = {HR_SETUP_TEMPLATE, "derby set-up 1089", 0, 0, 194, 245, "MS Sans Serif", 8,
                                    0, nullptr, kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// The order is shared with ApplyDerbySettings and Derby_PitchesEntry, which turn a position in
// this list into a number of pitches and back.
const char* const kPitchItems[] = {"10", "15", "20"};

// The clearing of step 3 and the per-side settings the game settings screen
// would have edited: "Pro", the computer doing none of the parts by
// itself, the medium batting camera and the low pitching camera.
void DerbySideSettings(TeamGame* t) {
  // The clearing has to come first, since the lines below write into the same array.
  std::memset(t->controlSettings, 0, sizeof t->controlSettings);
  t->controlSettings[CTRL_DIFFICULTY] = SKILL_PRO;
  t->controlSettings[CTRL_CAMERA_VIEW] = BAT_CAMERA_MEDIUM;
  t->controlSettings[CTRL_PITCH_CAMERA] = PITCH_CAMERA_LOW;
  t->manageOnly = 0;
  t->remoteSide = 0;
}

// Compares player ids rather than addresses, so a copy of the player's record is found as well; a
// null player or one not on the roster gives -1.
int RosterIndexOf(const TeamGame& t, const PlayerRecord* p) {
  for (int i = 0; i < TEAM_ROSTER; ++i)
    if (p != nullptr && t.roster[i].playerId == p->playerId) return i;
  return -1;
}

// Moves the values of one field to the front in their old order and fills the rest with -1: 5, -1,
// 7, -1 becomes 5, 7, -1, -1. The field is passed as a member pointer, so one loop serves both
// words.
void CompactWords(int32_t DerbyContestant::*field, GameState* g) {
  int32_t kept[DERBY_CONTESTANTS];
  int n = 0;
  for (const DerbyContestant& c : g->derbyContestants)
    if (c.*field != -1) kept[n++] = c.*field;
  for (int i = 0; i < DERBY_CONTESTANTS; ++i) g->derbyContestants[i].*field = i < n ? kept[i] : -1;
}

}  // namespace

// The two words are compacted separately. Club and player stay paired only if a record has both at
// -1 or neither, so an empty place must have both cleared before this call. Scores and pitches do
// not move; ApplyDerbySettings resets them afterwards.
void CompactContestants(GameState* g) {
  if (g == nullptr) return;
  CompactWords(&DerbyContestant::teamIndex, g);
  CompactWords(&DerbyContestant::playerId, g);
}

void ApplyDerbySettings(GameState* g, int pitchesEntry) {
  if (g == nullptr) return;
  // Only records that name a club and a player take part, however many
  // boxes were ticked: a ticked place whose picker never chose anyone must
  // not become a contestant of club -1.
  int count = 0;
  // Each comparison adds 0 or 1. The count says how many records are valid, not where they are, so
  // the contestants must already be compacted for 0 to count-1 to be the right ones.
  for (const DerbyContestant& c : g->derbyContestants) count += c.teamIndex >= 0 && c.playerId >= 0;
  g->derbyContestantCount = count;
  // Any entry other than 0 or 1 means 20, a missing selection included.
  g->derbyPitchesPerContestant = pitchesEntry == 0 ? 10 : pitchesEntry == 1 ? 15 : 20;
  for (int32_t& longest : g->derbyTopThree) longest = 0;
  for (DerbyContestant& c : g->derbyContestants) {
    c.score = c.homeRuns = c.longest = 0;
    // Every pitch is reset, also those beyond the chosen number, so nothing of an earlier derby is
    // left in the records.
    for (DerbyPitch& p : c.pitches) p = DerbyPitch{3, 0, 0, 0};
  }
}

// The inverse of the choice in ApplyDerbySettings for the three offered numbers: 15 gives entry 1,
// which gives 15 again. Any other number falls to the last entry, 20.
int Derby_PitchesEntry(int pitches) { return pitches == 10 ? 0 : pitches == 15 ? 1 : 2; }

// Fills the nine line-up slots of team 0 by repeated selection: each pass takes the unused roster
// record with the highest total and marks it used. With totals 12, 30, 30 the records are taken in
// the order 1, 2, 0.
void Derby_DefaultBattingOrder(GameState* g) {
  if (g == nullptr) return;
  TeamGame& t = g->teams[0];
  float homeRuns[TEAM_ROSTER];
  bool used[TEAM_ROSTER] = {};
  for (int i = 0; i < TEAM_ROSTER; ++i) {
    BattingTotals totals{};
    StatsDB_SumBatting(&totals, t.roster[i].playerId, STATS_PLAYERS, STATS_SPLIT_ANY, 1998, 0);
    homeRuns[i] = totals.v[5];
    used[i] = t.roster[i].lastName[0] == 0 && t.roster[i].firstName[0] == 0;  // an empty record bats nowhere
  }
  for (int slot = 0; slot < 9; ++slot) {
    int best = -1;
    for (int i = 0; i < TEAM_ROSTER; ++i)
      if (!used[i] && (best < 0 || homeRuns[i] > homeRuns[best])) best = i;
    if (best < 0) {
      // With fewer than nine usable records the remaining slots get a null player, so readers of
      // the line-up must expect one.
      t.lineup[slot] = LineupEntry{nullptr, 0};
      continue;
    }
    used[best] = true;
    // The slot points into the roster and holds no copy, so a record replaced there later shows
    // through this pointer.
    t.lineup[slot] = LineupEntry{&t.roster[best], t.roster[best].position};
    t.roster[best].playedFlag = PLAYED_IN_GAME;
  }
}

// Returns 0 when no game can be built and 1 after the game has been handed to the host. Expects
// contestants that are compacted and counted; the season supplies both the base clubs and the
// contestants' records.
int Derby_StartGame(GameState* g, Season* season, int parkChoice, int device) {
  if (g == nullptr || season == nullptr || season->numTeams < 2) return 0;
  // The two clubs the record is built on: the season's first two.
  const int teams[2] = {0, 1};
  // The ordinary set-up runs first and the derby's own values are written over its result, so they
  // are the last word on these fields.
  if (!Season_SetupGame(g, season, teams, GAME_KIND_EXHIBITION)) return 0;
  g->gameType = GAME_TYPE_DERBY;
  g->park.stadiumIndex = Stadium_MapListIndex(parkChoice, STADIUM_MAP_TO_PARK);
  g->scheduledInnings = 9;
  g->optionAfterInnings = 255;
  g->dhRule = 0;
  g->simulatedGame = 0;
  g->injuriesOn = 0;
  g->menuOption = 0;
  g->errorsOn = 1;
  g->frontEndWord = 0;
  for (TeamGame& t : g->teams) DerbySideSettings(&t);

  // Every roster record a placeholder; the contestants replace theirs below.
  for (TeamGame& t : g->teams)
    for (PlayerRecord& p : t.roster) {
      // Only name and number are overwritten. The player ids survive, and the search for the
      // starting pitcher below depends on them.
      std::snprintf(p.lastName, sizeof p.lastName, "%s", HR_PLACEHOLDER_NAME);
      p.uniformNumber = HR_PLACEHOLDER_NUMBER;
    }
  // The visitors' pitcher, in slot 5.
  TeamGame& away = g->teams[1];
  TeamGame& home = g->teams[0];
  const int starter = RosterIndexOf(away, away.startingPitcher);
  // Copies the starter into the fixed slot. When no starter is found, the record already in that
  // slot pitches instead.
  if (starter >= 0 && starter != HR_PITCHER_SLOT) away.roster[HR_PITCHER_SLOT] = away.roster[starter];
  PlayerRecord& pitcher = away.roster[HR_PITCHER_SLOT];
  // Both pointers move to the fixed slot, so they no longer refer to the starter's old place in
  // the roster.
  away.currentPitcher = &pitcher;
  away.startingPitcher = &pitcher;
  pitcher.playedFlag = PLAYED_IN_GAME;
  pitcher.warmUpLevel = 1.0f;
  // One pitch, the fastball, thrown every time.
  pitcher.pitchSlots[0].pitchType = 1;
  // With a single pitch type and the whole share on it, the pitcher has nothing else to choose.
  pitcher.pitchSlots[0].share = 1.0f;
  pitcher.pitchTypeCount = 1;
  // Draws 1, 2 or 3: the cast cuts toward zero, so a draw of 0.5 gives -1.499995, cut to -1, and 1
  // + 1 = 2. The next line keeps the value in that range.
  int arm = 1 - (int)(Random_Uniform(0) * -2.99999);
  pitcher.delivery = (uint8_t)(arm < 1 ? 1 : arm > 3 ? 3 : arm);

  // Has to run before the contestants are placed, because it rewrites all nine slots of the home
  // line-up and would undo their entries.
  Derby_DefaultBattingOrder(g);
  // The contestants bat in slots 0 to count-1 of both teams.
  const int count = g->derbyContestantCount < 0 ? 0 : g->derbyContestantCount > DERBY_CONTESTANTS ? DERBY_CONTESTANTS : g->derbyContestantCount;
  for (int k = 0; k < count; ++k) {
    const DerbyContestant& c = g->derbyContestants[k];
    // Club and slot numbers are both checked before they index the season; a contestant who cannot
    // be found is passed over and the default batter stays in slot k.
    const PlayerRecord* who = c.teamIndex >= 0 && c.teamIndex < season->numTeams && c.teamIndex < SEASON_MAX_TEAMS &&
                                      c.playerId >= 0 && c.playerId < SEASON_TEAM_SLOTS
                                  ? season->teams[c.teamIndex].slots[c.playerId]
                                  : nullptr;
    if (who == nullptr) continue;
    for (TeamGame& t : g->teams) {
      // Copies the whole record, so what the game changes in it does not reach the season's
      // player.
      t.roster[k] = *who;
      t.roster[k].teamIndex = (int8_t)c.teamIndex;
      // Only the pointer: the slot keeps its position, so the visitors
      // still field a player at every position.
      t.lineup[k].player = &t.roster[k];
    }
  }
  // The home side gets a copy of the finished pitcher, made after his pitch and delivery are set,
  // so both teams carry the same one.
  home.roster[HR_PITCHER_SLOT] = pitcher;
  home.currentPitcher = &home.roster[HR_PITCHER_SLOT];
  home.startingPitcher = &home.roster[HR_PITCHER_SLOT];
  // The first contestant's club stands for both teams; compaction is what makes record 0 a filled
  // one.
  const int club = g->derbyContestants[0].teamIndex;
  for (TeamGame& t : g->teams) {
    t.teamIndex = club;
    t.roster[HR_PITCHER_SLOT].teamIndex = (int8_t)club;
  }

  // The sides: the home side bats and is the human's on pad 0; the
  // visitors pitch and are the computer's.
  const int homeDevice = device >= 0 ? device : 0;
  home.humanControl = 1;
  home.padIndex = 0;
  home.inputDevice = homeDevice;
  away.humanControl = 0;
  away.padIndex = 1;
  away.inputDevice = -1;
  g->computerPlay = 0;
  g->humanSides = 1;
  for (int s = 0; s < 2; ++s) {
    const TeamGame& t = g->teams[s];
    // Built from the team fields, so those must be final before this loop.
    g_PlayerSlots[s] = {t.humanControl, 0, Team_MapIndex(t.teamIndex, TEAM_MAP_TO_SEASON), t.inputDevice, s};
  }
  Game_SetupMode();
  // Written after Game_SetupMode, some of them for the second time, so that the derby's values
  // hold whatever that call has set.
  g->leagueMode = LEAGUE_MODE_EXHIBITION;
  g->seasonGame = 0;
  g->playoffGame = 0;
  g->simulatedGame = 0;
  g->injuriesOn = 0;
  Debug_Print("Derby: %d contestants, %d pitches each, park %d\n", count, g->derbyPitchesPerContestant,
              g->park.stadiumIndex);
  FrontendHost_StartGame();
  return 1;
}

// Binds only the controls that have a member. The tick boxes and Select buttons are looked up by
// id when they are needed.
CHR_Setup_Dialog::CHR_Setup_Dialog(CUiWnd* parent) : CUiDialog(&kTemplate, parent) {
  Bind(HR_ID_DEVICE, &device);
  Bind(HR_ID_PITCHES, &pitches);
  Bind(HR_ID_PARK, &park);
  Bind(HR_ID_OK, &ok);
  Bind(IDCANCEL, &cancel);
  Bind(HR_ID_INFO, &info);
  Bind(HR_ID_VIEW, &view);
}

// Copies the boxes into playerValues and windValue; a control that cannot be found leaves its
// value as it was. Handlers call this before they change a value, because WriteControls sets every
// box and would otherwise put stale values back.
void CHR_Setup_Dialog::ReadControls() {
  for (int n = 0; n < HR_PLACES; ++n)
    if (CUiCheckBox* b = dynamic_cast<CUiCheckBox*>(GetDlgItem(HR_ID_PLAYER_1 + n))) playerValues[n] = b->GetCheck() ? 1 : 0;
  if (CUiCheckBox* b = dynamic_cast<CUiCheckBox*>(GetDlgItem(HR_ID_WIND))) windValue = b->GetCheck() ? 1 : 0;
}

void CHR_Setup_Dialog::WriteControls() {
  for (int n = 0; n < HR_PLACES; ++n)
    if (CUiCheckBox* b = dynamic_cast<CUiCheckBox*>(GetDlgItem(HR_ID_PLAYER_1 + n))) b->SetCheck(playerValues[n] != 0);
  if (CUiCheckBox* b = dynamic_cast<CUiCheckBox*>(GetDlgItem(HR_ID_WIND))) b->SetCheck(windValue != 0);
}

bool CHR_Setup_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CHR_Setup_Dialog");
  SetBackgroundBitmap(HR_SETUP_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  Ui_FillStadiumCombo(&park);
  park.SetCurSel(0);
  GameState* g = g_Game;
  windValue = g != nullptr && g->windOption != 0 ? 1 : 0;
  // The devices in use, each given to pad 0, the keyboard by its name and
  // the others numbered.
  int pads = 0;
  devices_ = 0;
  for (int i = 0; i < INPUT_MAX_DEVICES; ++i) {
    if (!g_InputDevices[i].inUse) continue;
    Input_AssignDevice(0, i);
    char name[INPUT_DEVICE_NAME_CHARS + 16];
    if (std::strcmp(g_InputDevices[i].name, "PC Keyboard") == 0)
      std::snprintf(name, sizeof name, "PC Keyboard");
    else
      std::snprintf(name, sizeof name, "Controller #%d", ++pads);
    // Unused devices are skipped, so a combo position is not a device number. With devices 0 and 2
    // in use, position 0 stands for device 0 and position 1 for device 2.
    deviceRecord_[devices_++] = i;
    device.AddString(name);
  }
  int first = -1;
  SetPreferredInputDevices(&first, nullptr);
  // If the preferred device is not in the list, nothing is selected here, and OnStartDerby tests
  // for that.
  for (int i = 0; i < devices_; ++i)
    if (deviceRecord_[i] == first) device.SetCurSel(i);
  Ui_AddComboItems(&pitches, kPitchItems, 3);
  pitches.SetCurSel(Derby_PitchesEntry(g != nullptr ? g->derbyPitchesPerContestant : 20));
  // Each opening of the screen empties all places in the game record, also when it comes back from
  // the park view.
  if (g != nullptr)
    for (DerbyContestant& c : g->derbyContestants) c.teamIndex = c.playerId = -1;
  WriteControls();
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&cancel, 10);
  Ui_SkinButton(&view, 4);
  Ui_SkinButton(&info, 5);
  return true;
}

void CHR_Setup_Dialog::OnOK() { Dialog_OnOK(this); }

void CHR_Setup_Dialog::OnCancel() {
  // The timer is given up before the base class ends the dialog, as on the other ways out of this
  // screen.
  Dialog_KillFrontEndTimer(this);
  CUiDialog::OnCancel();
}

void CHR_Setup_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

// Turns id ranges into places counted from 1, the form OnPlayerBox and OnSelectPlayer expect.
// Cancel is not handled here and goes to the base class.
int CHR_Setup_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  if (code == UI_BN_CLICKED) {
    if (id >= HR_ID_PLAYER_1 && id < HR_ID_PLAYER_1 + HR_PLACES) {
      OnPlayerBox(id - HR_ID_PLAYER_1 + 1);
      return 1;
    }
    if (id >= HR_ID_SELECT_1 && id < HR_ID_SELECT_1 + HR_PLACES) {
      OnSelectPlayer(id - HR_ID_SELECT_1 + 1);
      return 1;
    }
    switch (id) {
      case HR_ID_OK: OnStartDerby(); return 1;
      case HR_ID_INFO: OnInfo(); return 1;
      case HR_ID_VIEW: OnView(); return 1;
      case HR_ID_WIND: OnWind(); return 1;
      default: break;
    }
  }
  return CUiDialog::OnCommand(id, code, from);
}

// Runs after a box has changed. An unticked box restores the caption and clears the pick; a ticked
// one opens the picker for that place. The place is out of range unless it is 1 to HR_PLACES.
void CHR_Setup_Dialog::OnPlayerBox(int place) {
  if (place < 1 || place > HR_PLACES) return;
  ReadControls();
  GameState* g = g_Game;
  CUiWnd* button = GetDlgItem(HR_ID_SELECT_1 + place - 1);
  if (playerValues[place - 1] == 0) {
    if (button != nullptr) button->SetWindowText(HR_SELECT_PLAYER_TEXT);
    // Club and player are cleared together, which CompactContestants needs to keep the remaining
    // pairs aligned.
    if (g != nullptr) g->derbyContestants[place - 1].teamIndex = g->derbyContestants[place - 1].playerId = -1;
    return;
  }
  // The picker is told through this global which button and which contestant it serves, so it is
  // filled in before the dialog is built.
  PickerTarget.window = this;
  PickerTarget.buttonId = HR_ID_SELECT_1 + place - 1;
  PickerTarget.contestant = place - 1;
  CPlayerPicker_Dialog picker(this);
  picker.DoModal();
  Dialog_TakeFrontEndTimer(this);
  // If the picker was left without a choice, the caption is still the starting one and the tick is
  // taken back.
  UntickEmptyPlaces();
  Invalidate();
}

void CHR_Setup_Dialog::OnSelectPlayer(int place) {
  if (place < 1 || place > HR_PLACES) return;
  ReadControls();
  if (playerValues[place - 1] == 0) {
    // The tick must reach the box itself, not just the array: OnPlayerBox reads the controls again
    // and would take an unticked box as a request to clear the place.
    playerValues[place - 1] = 1;
    WriteControls();
  }
  OnPlayerBox(place);
}

void CHR_Setup_Dialog::UntickEmptyPlaces() {
  for (int n = 0; n < HR_PLACES; ++n) {
    CUiWnd* button = GetDlgItem(HR_ID_SELECT_1 + n);
    // Only changes the values; the boxes follow in the single WriteControls after the loop. Places
    // with a player's name on the button keep their tick.
    if (button != nullptr && std::strcmp(button->GetWindowText(), HR_SELECT_PLAYER_TEXT) == 0) playerValues[n] = 0;
  }
  WriteControls();
}

void CHR_Setup_Dialog::OnPaint(CUiPainter& painter) {
  // The toolkit repaints every pass, the picker's too: the places are put
  // right once the picker is closed (OnPlayerBox), not here.
  CUiDialog::OnPaint(painter);
}

void CHR_Setup_Dialog::OnWind() {
  ReadControls();
  // Stored at once, so the choice stays in the game record even when the screen is cancelled.
  if (g_Game != nullptr) g_Game->windOption = windValue;
}

void CHR_Setup_Dialog::OnInfo() {
  ReadControls();
  const int position = Ui_ComboSelection(park);
  // The facts screen takes the park's club by its alphabetical index.
  CStadiumInfo_Dialog facts(this, position == 0 ? 23 : position == 1 ? 18 : 1);
  facts.DoModal();
  Dialog_TakeFrontEndTimer(this);
}

void CHR_Setup_Dialog::OnView() {
  // The screen closes for the free view of the chosen park and opens again
  // when the player leaves it.
  Dialog_KillFrontEndTimer(this);
  // The dialog is ended and the return code set before the view starts, since the view finds its
  // way back through that code and g_StadiumReturnDerbySetup.
  EndDialog(IDOK);
  g_StadiumReturnCode = STADIUM_RETURN_DERBY_SETUP;
  StadiumView_Start(Stadium_MapListIndex(Ui_ComboSelection(park), STADIUM_MAP_TO_PARK));
}

// Makes all its checks before it disables anything or ends the dialog, so a refused start leaves
// the screen open and usable.
void CHR_Setup_Dialog::OnStartDerby() {
  ReadControls();
  int ticked = 0;
  for (int v : playerValues) ticked += v != 0;
  if (ticked == 0) {
    MsgBox_Show(HR_NO_PLAYER_TEXT, "Varnel 2000", MSGBOX_OK);
    return;
  }
  // A device is demanded only when the first place is ticked. Otherwise a missing selection goes
  // on as -1, and Derby_StartGame uses device 0.
  if (playerValues[0] != 0 && device.GetCurSel() < 0) {
    MsgBox_Show(HR_NO_DEVICE_TEXT, "Varnel 2000", MSGBOX_OK);
    return;
  }
  GameState* g = g_Game;
  if (g == nullptr) return;
  // A place ticked without a player chosen takes no part.
  int filled = 0;
  for (int n = 0; n < HR_PLACES; ++n) {
    DerbyContestant& c = g->derbyContestants[n];
    if (playerValues[n] == 0) c.teamIndex = c.playerId = -1;
    // Counted after the unticked places are cleared, so a pick left behind an empty box does not
    // count.
    filled += c.teamIndex >= 0 && c.playerId >= 0;
  }
  if (filled == 0) {
    MsgBox_Show(HR_NO_PLAYER_TEXT, "Varnel 2000", MSGBOX_OK);
    return;
  }
  CUiWaitCursor wait;
  // Neither button can be pressed again while the game is being set up.
  ok.EnableWindow(false);
  cancel.EnableWindow(false);
  g->windOption = windValue;
  const int selection = device.GetCurSel();
  const int record = selection >= 0 && selection < devices_ ? deviceRecord_[selection] : -1;
  g->teams[0].inputDevice = record;
  // Compaction comes before the count. With places 1 and 3 filled, the picks move to records 0 and
  // 1 and the count becomes 2, so the loop in Derby_StartGame finds both.
  CompactContestants(g);
  ApplyDerbySettings(g, pitches.GetCurSel());
  Dialog_KillFrontEndTimer(this);
  // The dialog is ended before the game starts; if the set-up then fails, the message below
  // appears with this screen already given up.
  EndDialog(IDOK);
  if (!Derby_StartGame(g, &g_SeasonMode, Ui_ComboSelection(park), record))
    MsgBox_Show("No roster set is loaded, so no derby can be set up.", "Varnel 2000", MSGBOX_OK);
}

namespace {
// The return hook takes no argument, so this supplies the null parent.
int ReopenAfterView() { return HrSetup_Show(nullptr); }
}  // namespace

int HrSetup_Show(CUiWnd* parent) {
  // Set before the dialog runs, because VIEW can be pressed inside DoModal and the hook must be
  // there by then.
  g_StadiumReturnDerbySetup = ReopenAfterView;
  CHR_Setup_Dialog setup(parent);
  return setup.DoModal();
}
