/*
 * Lets the player choose clubs, controls, skill, cameras and park, and writes the choices into the
 * game record. Column A is this player's and column B the opponent's; the member side says which
 * team record column A stands for, so LoadColumn and StoreColumn go through it. OnCommand applies
 * the rules that tie controls together, and in a network game passes column A's changes on, which
 * the other machine's ApplySetting shows in its column B. Proceed stores both columns, sets the
 * clubs up and opens the line-up. With fromGame set, a suspended game is being adjusted, and its
 * clubs and park are left alone.
 */
#include "frontend/screens/game_settings.h"

#include <cstdio>
#include <cstring>

#include "audio/api/audio_engine.h"
#include "core/game_state.h"
#include "core/sound_ids.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/kit/kit_combos.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/screens/net_screens.h"
#include "frontend/screens/stadium_info.h"
#include "frontend/screens/stadium_view.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "league/game_rules.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/team_game.h"
#include "platform/input_devices.h"
#include "net/api/net.h"
#include "platform/msgbox.h"

// Proceed fills entry 0 for the home record and entry 1 for the visitors' record.
PlayerSlot g_PlayerSlots[4];

// These must stay equal to kIds below, in the same order. The template creates the controls from
// kIds while Bind, Box and OnCommand look them up here, so an id changed in one table alone would
// no longer find its control.
const SettingsColumnIds kSettingsColumns[2] = {
    {1053, 1054, 1026, 1027, 1062, 1063, {1060, 1055, 1057, 1045, 1044, 1046, 1064, 1048}},
    {1028, 1029, 1030, 1031, 1065, 1066, {1061, 1047, 1049, 1051, 1050, 1052, 1067, 1056}},
};

namespace {

// The template is laid out in the background's pixels (art_dialogs.cpp),
// turned into dialog units of "MS Sans Serif" 8 (1.5 x 1.625 pixels).
#define DX(px) ((px) * 2 / 3)
// Multiplying before dividing keeps the integer rounding below one unit: DY(60) is 480 / 13 = 36,
// and DX(100) is 200 / 3 = 66.
#define DY(px) ((px) * 8 / 13)
constexpr uint32_t kStop = UI_WS_TABSTOP;
#define COMBO(id, x, y, w) {UI_KIND_COMBO, id, nullptr, DX(x), DY(y), DX(w), 12, kStop, 0}
#define BOX(id, x, y) {UI_KIND_CHECKBOX, id, nullptr, DX(x), DY(y), 8, 8, kStop, 0}
#define BUTTON(id, text, x, y) {UI_KIND_BITMAP_BUTTON, id, text, DX(x), DY(y), 56, 12, kStop, 0}
// Lays out one column: six combos, then eight boxes 18 pixels apart, all offset from x0. Both
// columns share it, so they differ only in ids and in x0 (13 and 326).
#define COLUMN(c, x0)                                                                                          \
  COMBO(kIds[c][0], x0 + 100, 60, 105), COMBO(kIds[c][1], x0 + 100, 84, 105),                                  \
      COMBO(kIds[c][2], x0 + 100, 108, 105), COMBO(kIds[c][3], x0 + 100, 132, 105),                            \
      COMBO(kIds[c][4], x0 + 150, 160, 140), COMBO(kIds[c][5], x0 + 150, 184, 140), BOX(kIds[c][6], x0 + 6, 214), \
      BOX(kIds[c][7], x0 + 6, 232), BOX(kIds[c][8], x0 + 6, 250), BOX(kIds[c][9], x0 + 6, 268),                 \
      BOX(kIds[c][10], x0 + 6, 286), BOX(kIds[c][11], x0 + 6, 304), BOX(kIds[c][12], x0 + 6, 322),             \
      BOX(kIds[c][13], x0 + 6, 340)

// The ids of kSettingsColumns as constants the template can use.
constexpr int kIds[2][14] = {
    {1053, 1054, 1026, 1027, 1062, 1063, 1060, 1055, 1057, 1045, 1044, 1046, 1064, 1048},
    {1028, 1029, 1030, 1031, 1065, 1066, 1061, 1047, 1049, 1051, 1050, 1052, 1067, 1056},
};

const UiDialogItem kItems[] = {
    COLUMN(0, 13), COLUMN(1, 326),
    COMBO(SETTINGS_ID_STADIUM, 162, 402, 160),
    BUTTON(SETTINGS_ID_INFO, "INFO", 162, 440), BUTTON(SETTINGS_ID_VIEW, "VIEW", 256, 440),
    BUTTON(SETTINGS_ID_SWAP, "Swap HOME and AWAY", 350, 392), BUTTON(SETTINGS_ID_BACK, "Back", 350, 440),
    BUTTON(SETTINGS_ID_MAIN_MENU, "Main Menu", 444, 440),
    {UI_KIND_BITMAP_BUTTON, SETTINGS_ID_OK, "OK", DX(540), DY(440), 4, 4, kStop | UI_BS_DEFPUSHBUTTON, 0},
};

// The order of these four tables is part of the saved data or of the rules: a row's number is
// compared with the CONTROLLER_, SKILL_ and camera constants, and skill and camera rows go into
// controlSettings unchanged. OnInitDialog passes their lengths as plain numbers, so a new entry
// needs its count raised there too.
const char* const kControllers[] = {"Human", "CPU"};
const char* const kSkills[] = {"Rookie", "Pro", "All-Star", "MVP"};
const char* const kBatCameras[] = {"Very Low", "Low", "Medium", "High", "Very High", "Blimp", "Random"};
const char* const kPitchCameras[] = {"Low", "High", "Pitcher", "Blimp"};
// The control word each of the first six boxes stands for, and whether a
// ticked box writes 0 there (the computer does not do that part).
const int kBoxWord[6] = {CTRL_CPU_BATS, CTRL_CPU_PITCHES, CTRL_AUTO_RUNNING, CTRL_AUTO_THROWING, CTRL_AUTO_FIELDING,
                         CTRL_HUMAN_ALIGNMENT};

// The session's notice that the set-up is abandoned.
enum { NET_NOTIFY_SETUP_CLOSED = 0x0400 + 107 };

int32_t OnePitchOn() { return g_Game != nullptr && g_Game->onePitchMode != 0; }

}  // namespace

const UiDialogTemplate kGameSettingsTemplate = {
    SETTINGS_TEMPLATE, "game settings 154", 0, 0, 427, 295, "MS Sans Serif", 8, UI_DS_FULLSCREEN, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// The notify target is only built here; it starts listening in OnInitDialog, and only for a
// network game.
CGameSettings_Dialog::CGameSettings_Dialog(CUiWnd* parent) : CUiDialog(&kGameSettingsTemplate, parent) {
  for (int c = 0; c < 2; ++c) {
    const SettingsColumnIds& ids = kSettingsColumns[c];
    Bind(ids.team, &columns[c].team);
    Bind(ids.controller, &columns[c].controller);
    Bind(ids.device, &columns[c].device);
    Bind(ids.skill, &columns[c].skill);
    Bind(ids.batCamera, &columns[c].batCamera);
    Bind(ids.pitchCamera, &columns[c].pitchCamera);
  }
  Bind(SETTINGS_ID_STADIUM, &stadium);
  Bind(SETTINGS_ID_OK, &ok);
  Bind(SETTINGS_ID_BACK, &back);
  Bind(SETTINGS_ID_MAIN_MENU, &mainMenu);
  Bind(SETTINGS_ID_VIEW, &view);
  Bind(SETTINGS_ID_INFO, &info);
  Bind(SETTINGS_ID_SWAP, &swap);
  notify_ = NetScreen_Target(this);
}

// The target refers to this object, so it has to be off the listeners before the object dies,
// whichever way the screen closed. Several paths have already turned it off by then, and a local
// game never turned it on.
CGameSettings_Dialog::~CGameSettings_Dialog() { Notify(false); }

void CGameSettings_Dialog::Notify(bool on) { NetScreen_Listen(&notify_, on); }

// Does nothing in a local game, so callers need not ask first.
void CGameSettings_Dialog::Send(int item, int value, int flag) {
  if (GameSetup_NetworkGame()) NetSync_SendSetting(item, value, flag);
}

// Null when the id is missing or is not a check box. The callers use the result unchecked, so each
// id in boxes must belong to a check box of the template.
CUiCheckBox* CGameSettings_Dialog::Box(int c, int box) const {
  return dynamic_cast<CUiCheckBox*>(GetDlgItem(kSettingsColumns[c].boxes[box]));
}

// Reads the combo and not the record, which is not brought up to date until StoreColumn.
bool CGameSettings_Dialog::Human(int c) const { return Ui_ComboSelection(columns[c].controller) == CONTROLLER_HUMAN; }

bool CGameSettings_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CGameSettings_Dialog");
  SetBackgroundBitmap(SETTINGS_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  const bool network = GameSetup_NetworkGame();
  if (network) {
    Notify(true);
    // Both sides are people's; the joining machine plays the visitors.
    g_Game->teams[0].humanControl = g_Game->teams[1].humanControl = 1;
    // Column A is always the local player's, so on the joining machine it must stand for record 1.
    if (!Net_IsMaster()) side = 1;
    if (fromGame) ready_ = 1;
  }
  // The devices in use, the keyboard by its name, the pads numbered.
  int pads = 0;
  for (int i = 0; i < INPUT_MAX_DEVICES; ++i) {
    if (!g_InputDevices[i].inUse) continue;
    char name[INPUT_DEVICE_NAME_CHARS + 16];
    if (std::strcmp(g_InputDevices[i].name, "PC Keyboard") == 0) std::snprintf(name, sizeof name, "PC Keyboard");
    else std::snprintf(name, sizeof name, "Controller #%d", ++pads);
    // Combo rows and device records are numbered apart. With records 0 (the keyboard) and 2 (a
    // pad) in use, deviceRecord_ is {0, 2}, and row 1 reads "Controller #1" but means record 2.
    deviceRecord_[devices_++] = i;
    for (Column& col : columns) col.device.AddString(name);
  }
  for (Column& col : columns) {
    Ui_FillTeamCombo(&col.team);
    Ui_AddComboItems(&col.controller, kControllers, 2);
    Ui_AddComboItems(&col.skill, kSkills, 4);
    Ui_AddComboItems(&col.batCamera, kBatCameras, 7);
    Ui_AddComboItems(&col.pitchCamera, kPitchCameras, 4);
  }
  Ui_FillStadiumCombo(&stadium);
  // The combos must be filled before this, since loading a column selects among their rows.
  LoadColumn(0);
  LoadColumn(1);
  if (network) {
    columns[1].device.SetCurSel(0);
    // A random batting camera of the visitors would differ on the two
    // machines: it becomes "Low".
    CUiComboBox& visitorsCamera = columns[side == 0 ? 1 : 0].batCamera;
    if (Ui_ComboSelection(visitorsCamera) == BAT_CAMERA_RANDOM) visitorsCamera.SetCurSel(BAT_CAMERA_LOW);
  }
  // Both columns must be loaded first: the rules for one column also look at who controls the
  // other.
  ColumnRules(0);
  ColumnRules(1);
  // The park of the home club's column, or the suspended game's own.
  if (fromGame && g_Game != nullptr) {
    stadium.SetCurSel(Stadium_MapListIndex(g_Game->park.stadiumIndex, STADIUM_MAP_TO_LIST_POSITION));
  }
  // The column that stands for the home record, whose club decides the park.
  const int homeColumn = side == 0 ? 0 : 1;
  const int alpha = Ui_ComboSelection(columns[homeColumn].team);
  // The combo is in alphabetical order and the season's teams are not, so the row is mapped before
  // it indexes g_SeasonMode.teams.
  const int club = alpha >= 0 ? Team_MapIndex(alpha, TEAM_MAP_TO_SEASON) : -1;
  if (fromGame) {
    // The suspended game's park stays.
  } else if (Frontend_GetMode() == FRONTEND_MODE_SEASON_HUB && club >= 0 && club < g_SeasonMode.numTeams) {
    // In a season the home club plays in the park the home stadiums chose.
    stadium.SetCurSel(Stadium_MapListIndex(g_SeasonMode.teams[club].clubIndex, STADIUM_MAP_TO_LIST_POSITION));
  } else if (alpha >= 0 && alpha < 32 && TeamParkListIndex[alpha] < PARK_CHOICES) {
    stadium.SetCurSel(TeamParkListIndex[alpha]);
  }
  // In a season or the playoffs the clubs and their skill are fixed. This has to come after
  // ColumnRules, which enables the skill combo of a human side.
  if (Frontend_GetMode() == FRONTEND_MODE_SEASON_HUB || Frontend_GetMode() == FRONTEND_MODE_PLAYOFF_HUB) {
    for (Column& col : columns) {
      col.team.EnableWindow(false);
      col.skill.EnableWindow(false);
    }
    swap.EnableWindow(false);
  }
  if (fromGame) {
    // A game is suspended: who plays it and where stay as they are.
    for (Column& col : columns)
      for (CUiWnd* w : {(CUiWnd*)&col.team, (CUiWnd*)&col.controller, (CUiWnd*)&col.device, (CUiWnd*)&col.skill})
        w->EnableWindow(false);
    for (int c = 0; c < 2; ++c) Box(c, BOX_MANAGE_ONLY)->EnableWindow(false);
    for (CUiWnd* w : {(CUiWnd*)&swap, (CUiWnd*)&back, (CUiWnd*)&mainMenu, (CUiWnd*)&stadium, (CUiWnd*)&view})
      w->EnableWindow(false);
  }
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&back, 2);
  Ui_SkinButton(&swap, 3);
  Ui_SkinButton(&view, 4);
  Ui_SkinButton(&info, 5);
  Ui_SkinButton(&mainMenu, network ? 11 : 1);
  if (CUiWnd* readyBox = GetDlgItem(SETTINGS_ID_READY)) readyBox->ShowWindow(false);
  RefreshCaptions();
  initialised_ = 1;
  // Posted and not called, so the screen is ended from the message loop and not from inside its
  // own set-up. initialised_ must be 1 by now, or WindowProc would put the message off again.
  if (pending_ != 0) {
    PostMessage(pending_);
    pending_ = 0;
  }
  if (network && !fromGame) {
    // The peer hears this screen is up; once its own is, it hears all of
    // column A.
    Send(kSettingsColumns[1].team, 0, 1);
    // g_NetSetupStarted is already set when the peer's notice came in before initialised_ was;
    // ApplySetting held column A back then, so it goes out now.
    if (g_NetSetupStarted) SendColumnA();
  }
  return true;
}

// In a local game this only repaints. In a network game it also locks what this machine may not
// decide: the joining side loses the park, the swap, Back and OK, and the master's OK waits for
// ready_.
void CGameSettings_Dialog::RefreshCaptions() {
  Invalidate();
  if (!GameSetup_NetworkGame()) return;
  view.EnableWindow(false);
  const bool master = Net_IsMaster() != 0;
  if (!fromGame) {
    if (!master) {
      stadium.EnableWindow(false);
      swap.EnableWindow(false);
      back.EnableWindow(false);
      ok.EnableWindow(false);
      ok.ShowWindow(false);
    } else {
      ok.EnableWindow(ready_ != 0);
    }
  } else {
    ok.EnableWindow(true);
  }
  // Column B is the peer's, and so is who controls column A.
  const SettingsColumnIds& b = kSettingsColumns[1];
  for (int id : {b.team, b.controller, b.device, b.skill, b.batCamera, b.pitchCamera, kSettingsColumns[0].controller})
    if (CUiWnd* w = GetDlgItem(id)) w->EnableWindow(false);
  for (int box : b.boxes)
    if (CUiWnd* w = GetDlgItem(box)) w->EnableWindow(false);
}

// The ids sent are column A's own; the receiver turns them into its column B. The device and the
// controller are not sent, and the park goes out from the master alone, so the two machines cannot
// overrule each other on it.
void CGameSettings_Dialog::SendColumnA() {
  const Column& a = columns[0];
  const SettingsColumnIds& ids = kSettingsColumns[0];
  Send(ids.team, Ui_ComboSelection(a.team), 0);
  Send(ids.skill, Ui_ComboSelection(a.skill), 0);
  for (int b : {BOX_BATTING, BOX_PITCHING, BOX_RUNNING, BOX_FIELDING, BOX_THROWING, BOX_ALIGNMENT, BOX_MANAGE_ONLY})
    Send(ids.boxes[b], Box(0, b)->GetCheck() ? 1 : 0, 0);
  Send(ids.boxes[BOX_ALT_THROWING], Box(0, BOX_ALT_THROWING)->GetCheck() ? 1 : 0, 1);
  Send(ids.pitchCamera, Ui_ComboSelection(a.pitchCamera), 1);
  Send(ids.batCamera, Ui_ComboSelection(a.batCamera), 1);
  if (Net_IsMaster()) Send(SETTINGS_ID_STADIUM, Ui_ComboSelection(stadium), 1);
}

// Takes one setting as the sender numbered it. The sender's column A is the opponent here, so an
// id of column A changes column B; the notice that the peer's screen is up comes under column B's
// team id, which no one can change by hand in a network game.
void CGameSettings_Dialog::ApplySetting(int item, int value) {
  const SettingsColumnIds& a = kSettingsColumns[0];
  Column& colB = columns[1];
  auto boxB = [&](int box) { Box(1, box)->SetCheck(value != 0); };
  if (item == a.skill) colB.skill.SetCurSel(value);
  else if (item == kSettingsColumns[1].team) {
    g_NetSetupStarted = 1;
    // Before this screen is ready its controls may not be loaded, so OnInitDialog sends the column
    // instead.
    if (initialised_) SendColumnA();
  } else if (item == SETTINGS_ID_STADIUM) stadium.SetCurSel(value);
  else if (item == SETTINGS_ID_BACK) PostMessage(SETTINGS_PEER_BACK);
  else if (item == SETTINGS_ID_READY) {
    ready_ = value;
    RefreshCaptions();
  } else if (item == a.boxes[BOX_FIELDING]) boxB(BOX_FIELDING);
  else if (item == a.boxes[BOX_THROWING]) boxB(BOX_THROWING);
  else if (item == a.boxes[BOX_ALIGNMENT]) boxB(BOX_ALIGNMENT);
  else if (item == a.boxes[BOX_ALT_THROWING]) boxB(BOX_ALT_THROWING);
  else if (item == a.boxes[BOX_PITCHING]) boxB(BOX_PITCHING);
  else if (item == a.boxes[BOX_RUNNING]) boxB(BOX_RUNNING);
  else if (item == a.boxes[BOX_BATTING]) boxB(BOX_BATTING);
  else if (item == a.team) Ui_SelectComboItem(&colB.team, value);
  else if (item == SETTINGS_ID_OK) PostMessage(NET_SETUP_PROCEED);
  else if (item == a.batCamera || item == a.pitchCamera) {
    // CameraChanged has to follow, because the blimp view is shared: the peer choosing it, or
    // leaving it, changes this player's cameras too.
    CUiComboBox& camera = item == a.batCamera ? colB.batCamera : colB.pitchCamera;
    camera.SetCurSel(value);
    CameraChanged(camera.GetDlgCtrlID());
  } else if (item == a.boxes[BOX_MANAGE_ONLY]) {
    boxB(BOX_MANAGE_ONLY);
    for (int b = BOX_BATTING; b <= BOX_FIELDING; ++b) Box(1, b)->SetCheck(false);
  } else if (item == SETTINGS_ID_SWAP) {
    // The peer sends its own new side and this machine takes the other: 1 gives 0, and 0 gives 1.
    side = (value & 1) ^ 1;
  }
  Invalidate();
}

// A lobby session ends the whole program. Otherwise the master falls back to the set-up screen and
// the joining machine to the main menu, unless a game is suspended, which is then resumed.
void CGameSettings_Dialog::PeerLost() {
  if (Net_IsLobbySession()) {
    NetScreen_CloseProgram();
    return;
  }
  if (!fromGame) {
    if (Net_IsMaster()) Back();
    else ReturnToMainMenu();
    return;
  }
  // A game in progress goes on without the set-up.
  Dialog_KillFrontEndTimer(this);
  Notify(false);
  g_NetSetupStarted = 0;
  EndDialog(IDCANCEL);
  Frontend_Leave(FRONTEND_LEAVE_RESUME);
}

int64_t CGameSettings_Dialog::WindowProc(int message, int64_t wParam, int64_t lParam) {
  switch (message) {
    case SETTINGS_REFRESH_CAPTIONS:
      RefreshCaptions();
      return 0;
    case NET_SETUP_PLAYER_LOST:
    case SETTINGS_PEER_BACK:
      // Before the screen is up they wait for its end.
      if (!initialised_) {
        pending_ = message;
        return 0;
      }
      if (message == NET_SETUP_PLAYER_LOST) PeerLost();
      else Back();
      return 0;
    case NET_SETUP_PROCEED:
      Proceed();
      return 0;
    case NET_SETUP_MESSAGE: {
      uint8_t bytes[ROSTER_SETUP_BYTES];
      const int size = Net_TakeSetupMessage(wParam, bytes, sizeof bytes);
      NetMsg_Setting m;
      // A message that is empty or cannot be decoded is dropped without an acknowledgement; the
      // others are acknowledged once applied.
      if (size > 0 && NetSetting_Decode(bytes, size, &m)) {
        ApplySetting(m.item, m.value);
        NetSync_SendAck(0);
      }
      return 0;
    }
    default:
      break;
  }
  return CUiDialog::WindowProc(message, wParam, lParam);
}

// Fills column c from the record it stands for: column 0 takes record side, column 1 the other.
// With side 1, column 1 shows record 0, the home team.
void CGameSettings_Dialog::LoadColumn(int c) {
  if (g_Game == nullptr) return;
  const TeamGame& t = g_Game->teams[c == 0 ? side : 1 - side];
  Column& col = columns[c];
  const bool homeRecord = (c == 0 ? side : 1 - side) == 0;
  int alpha = Team_MapIndex(t.teamIndex, TEAM_MAP_TO_ALPHA);
  // A record that names no club (no key, and the other record's club: a
  // fresh record's 0) shows the clubs an exhibition plays by default.
  const TeamGame& other = g_Game->teams[c == 0 ? 1 - side : side];
  const bool named = t.reserved4[0] != 0 || t.teamIndex != other.teamIndex;
  if (!named)
    alpha = Team_MapIndex(homeRecord ? SETUP_DEFAULT_HOME_CLUB : SETUP_DEFAULT_VISITOR_CLUB, TEAM_MAP_TO_ALPHA);
  // Last resort for an index outside the club table or one the map does not know: a fixed row, so
  // the combo shows some club.
  if (t.teamIndex < 0 || t.teamIndex >= TEAM_INDEX_COUNT || alpha < 0)
    alpha = homeRecord ? SETTINGS_DEFAULT_HOME_ALPHA : SETTINGS_DEFAULT_VISITOR_ALPHA;
  Ui_SelectComboItem(&col.team, alpha);
  col.controller.SetCurSel(t.humanControl ? CONTROLLER_HUMAN : CONTROLLER_CPU);
  int position = 0;
  // Finds the combo row of the recorded device. A device no longer in use leaves row 0. A side
  // with no device (-1) gets the row of its own column number if there is one: with two devices
  // column 1 gets row 1, with one device row 0.
  for (int i = 0; i < devices_; ++i)
    if (deviceRecord_[i] == t.inputDevice) position = i;
  if (t.inputDevice < 0) position = c < devices_ ? c : 0;
  if (devices_ > 0) col.device.SetCurSel(position);
  Ui_SelectComboItem(&col.skill, t.controlSettings[CTRL_DIFFICULTY]);
  Ui_SelectComboItem(&col.batCamera, t.controlSettings[CTRL_CAMERA_VIEW]);
  Ui_SelectComboItem(&col.pitchCamera, t.controlSettings[CTRL_PITCH_CAMERA]);
  for (int b = 0; b < 6; ++b) {
    const int word = t.controlSettings[kBoxWord[b]];
    // The words mostly say what the computer does while the boxes say what the player does, so a
    // word of 0 shows as a tick. The alignment word already means the player and is not turned
    // round. StoreColumn makes the same exchange backwards.
    Box(c, b)->SetCheck(b == BOX_ALIGNMENT ? word != 0 : word == 0);
  }
  Box(c, BOX_MANAGE_ONLY)->SetCheck(t.manageOnly != 0);
  Box(c, BOX_ALT_THROWING)->SetCheck(t.controlSettings[CTRL_THROW_SCHEME] != 0);
}

// The reverse of LoadColumn, through the same choice of record. Since side is applied here, a swap
// made on the screen reaches the records at this point.
void CGameSettings_Dialog::StoreColumn(int c) {
  if (g_Game == nullptr) return;
  TeamGame& t = g_Game->teams[c == 0 ? side : 1 - side];
  const Column& col = columns[c];
  const int alpha = Ui_ComboSelection(col.team);
  if (!fromGame) {
    t.teamIndex = Team_MapIndex(alpha, TEAM_MAP_TO_SEASON);
    // The club's key is copied along with its index; a non-empty key is what tells LoadColumn that
    // the record names a club.
    if (t.teamIndex >= 0 && t.teamIndex < TEAM_INDEX_COUNT)
      std::memcpy(t.reserved4, TeamKeyTable[TEAM_ORDER_SEASON][t.teamIndex], sizeof t.reserved4);
  }
  t.humanControl = Human(c) ? 1 : 0;
  // Cleared for both sides; Proceed marks the peer's side afterwards.
  t.remoteSide = 0;
  t.manageOnly = Box(c, BOX_MANAGE_ONLY)->GetCheck() ? 1 : 0;
  // The combo row goes back to a device record through deviceRecord_. A computer side, or a
  // machine with no device, stores -1.
  t.inputDevice = t.humanControl && devices_ > 0 ? deviceRecord_[Ui_ComboSelection(col.device)] : -1;
  t.controlSettings[CTRL_DIFFICULTY] = Ui_ComboSelection(col.skill);
  t.controlSettings[CTRL_CAMERA_VIEW] = Ui_ComboSelection(col.batCamera);
  t.controlSettings[CTRL_PITCH_CAMERA] = Ui_ComboSelection(col.pitchCamera);
  for (int b = 0; b < 6; ++b) {
    const bool ticked = Box(c, b)->GetCheck();
    t.controlSettings[kBoxWord[b]] = b == BOX_ALIGNMENT ? (ticked ? 1 : 0) : (ticked ? 0 : 1);
  }
  t.controlSettings[CTRL_THROW_SCHEME] = Box(c, BOX_ALT_THROWING)->GetCheck() ? 1 : 0;
}

// The boxes for batting through fielding need a human who does more than manage; the other three
// need just a human.
void CGameSettings_Dialog::EnableBoxes(int c) {
  const bool human = Human(c);
  const bool manageOnly = Box(c, BOX_MANAGE_ONLY)->GetCheck();
  for (int b = BOX_BATTING; b <= BOX_FIELDING; ++b) Box(c, b)->EnableWindow(human && !manageOnly);
  Box(c, BOX_ALIGNMENT)->EnableWindow(human);
  Box(c, BOX_MANAGE_ONLY)->EnableWindow(human);
  Box(c, BOX_ALT_THROWING)->EnableWindow(human);
}

// Brings the screen in line after column c's controller was set. The steps build on each other:
// EnableBoxes may switch on boxes that OnePitchRule must switch off, so that rule comes last.
void CGameSettings_Dialog::ColumnRules(int c) {
  Column& col = columns[c];
  if (Human(0) && Human(1) && devices_ == 1) {
    MsgBox_Show(SETTINGS_ONE_DEVICE_TEXT, "Varnel 2000", MSGBOX_OK);
    // One device cannot serve two people, so the column being handled, in play the one just
    // changed, goes back to the computer.
    col.controller.SetCurSel(CONTROLLER_CPU);
  }
  if (Human(c)) {
    col.device.EnableWindow(devices_ > 0);
    col.skill.EnableWindow(true);
  } else {
    col.device.EnableWindow(false);
    // Pro is a starting value: when the other column is human, SyncSkills below replaces it with
    // that player's skill.
    col.skill.SetCurSel(SKILL_PRO);
    col.skill.EnableWindow(false);
    // Cleared boxes are stored as 1 in the words for what the computer does, so it plays every
    // part of this side.
    for (int b = 0; b < SETTINGS_BOXES; ++b) Box(c, b)->SetCheck(false);
  }
  EnableBoxes(c);
  SyncSkills();
  OnePitchRule(0);
  OnePitchRule(1);
}

// A lone human's skill is copied to the computer's column and locked there: a human on All-Star
// (row 2) sets the opponent to row 2. Two humans keep their own skills.
void CGameSettings_Dialog::SyncSkills() {
  for (int c = 0; c < 2; ++c) {
    const int other = 1 - c;
    if (Human(c) && !Human(other)) {
      columns[other].skill.SetCurSel(Ui_ComboSelection(columns[c].skill));
      columns[other].skill.EnableWindow(false);
    }
  }
  if (!Human(0) && !Human(1)) {
    for (Column& col : columns) {
      col.skill.SetCurSel(SKILL_PRO);
      col.skill.EnableWindow(true);
    }
  }
}

// With one-pitch mode on, a human side can only manage: Manage Only is ticked and the boxes for
// playing by hand are locked. It must run after EnableBoxes, which knows nothing of this mode.
void CGameSettings_Dialog::OnePitchRule(int c) {
  if (!OnePitchOn() || !Human(c)) return;
  for (int b = BOX_BATTING; b <= BOX_ALIGNMENT; ++b) Box(c, b)->EnableWindow(false);
  Box(c, BOX_MANAGE_ONLY)->SetCheck(true);
  Box(c, BOX_MANAGE_ONLY)->EnableWindow(false);
}

// Keeps the blimp an all-or-nothing choice across the four cameras. Choosing it in one combo sets
// it in the others, and leaving it in one takes the others out of it.
void CGameSettings_Dialog::CameraChanged(int id) {
  CUiComboBox* cameras[4] = {&columns[0].batCamera, &columns[0].pitchCamera, &columns[1].batCamera,
                             &columns[1].pitchCamera};
  const bool batting[4] = {true, false, true, false};
  int which = 0;
  for (int i = 0; i < 4; ++i)
    if (cameras[i]->GetDlgCtrlID() == id) which = i;
  const int blimp = batting[which] ? BAT_CAMERA_BLIMP : PITCH_CAMERA_BLIMP;
  if (Ui_ComboSelection(*cameras[which]) == blimp) {
    for (int i = 0; i < 4; ++i) cameras[i]->SetCurSel(batting[i] ? BAT_CAMERA_BLIMP : PITCH_CAMERA_BLIMP);
    return;
  }
  // Was the blimp in use? Column A's batting camera tells, except for its
  // own change, where its pitching camera does.
  const bool inUse = which == 0 ? Ui_ComboSelection(columns[0].pitchCamera) == PITCH_CAMERA_BLIMP
                                : Ui_ComboSelection(columns[0].batCamera) == BAT_CAMERA_BLIMP;
  if (!inUse) return;
  // With the four on blimp, setting column A's pitching camera to Low keeps that choice, puts both
  // batting cameras on Medium and column B's pitching camera on Low.
  for (int i = 0; i < 4; ++i)
    if (i != which) cameras[i]->SetCurSel(batting[i] ? BAT_CAMERA_MEDIUM : PITCH_CAMERA_LOW);
}

void CGameSettings_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

void CGameSettings_Dialog::OnOK() {
  // Keeps a disabled OK from going on, as when the master's peer is not ready yet.
  if (ok.IsWindowEnabled()) Proceed();
}

int CGameSettings_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  // Column A's changes go to the peer.
  const SettingsColumnIds& a = kSettingsColumns[0];
  // The sends come before the loop below, which returns as soon as it has handled a control.
  if (code == UI_CBN_SELCHANGE && id == a.skill) Send(id, Ui_ComboSelection(columns[0].skill), 1);
  if (code == UI_CBN_SELCHANGE && (id == a.batCamera || id == a.pitchCamera))
    Send(id, Ui_ComboSelection(id == a.batCamera ? columns[0].batCamera : columns[0].pitchCamera), 1);
  if (code == UI_BN_CLICKED)
    for (int b = 0; b < SETTINGS_BOXES; ++b)
      if (id == a.boxes[b]) Send(id, Box(0, b)->GetCheck() ? 1 : 0, 1);
  for (int c = 0; c < 2; ++c) {
    const SettingsColumnIds& ids = kSettingsColumns[c];
    if (code == UI_CBN_SELCHANGE && id == ids.controller) {
      ColumnRules(c);
      return 1;
    }
    if (code == UI_CBN_SELCHANGE && (id == ids.batCamera || id == ids.pitchCamera)) {
      CameraChanged(id);
      return 1;
    }
    if (code == UI_CBN_SELCHANGE && id == ids.skill) {
      SyncSkills();
      return 1;
    }
    if (code == UI_CBN_SELCHANGE && id == ids.team) {
      const int alpha = Ui_ComboSelection(columns[c].team);
      // Only the home club's column moves the park. With side 1 that is column 1, so a new club in
      // column 0 leaves the park as chosen.
      if (c == (side == 0 ? 0 : 1) && alpha < 32 && TeamParkListIndex[alpha] < PARK_CHOICES)
        stadium.SetCurSel(TeamParkListIndex[alpha]);
      if (c == 0) {
        Send(id, alpha, 0);
        // Sent after the team, as the line above may just have changed the park to suit the new
        // club.
        Send(SETTINGS_ID_STADIUM, Ui_ComboSelection(stadium), 1);
      }
      Invalidate();
      return 1;
    }
    if (code == UI_BN_CLICKED && id == ids.boxes[BOX_MANAGE_ONLY]) {
      // Ticking or clearing Manage Only empties the boxes for batting through fielding;
      // EnableBoxes then decides whether they can be used.
      for (int b = BOX_BATTING; b <= BOX_FIELDING; ++b) Box(c, b)->SetCheck(false);
      EnableBoxes(c);
      OnePitchRule(c);
      return 1;
    }
  }
  if (code == UI_CBN_SELCHANGE && id == SETTINGS_ID_STADIUM) {
    Send(id, Ui_ComboSelection(stadium), 1);
    Invalidate();
    return 1;
  }
  if (code != UI_BN_CLICKED) return CUiDialog::OnCommand(id, code, from);
  switch (id) {
    case SETTINGS_ID_OK: OnOK(); return 1;
    case SETTINGS_ID_BACK: Back(); return 1;
    case SETTINGS_ID_MAIN_MENU: ReturnToMainMenu(); return 1;
    case SETTINGS_ID_SWAP:
      // The combos do not move: only the record each column stands for changes, and with it the
      // HOME and VISITOR captions. The chosen park stays too.
      side = 1 - side;
      Send(id, side, 1);
      Send(SETTINGS_ID_STADIUM, Ui_ComboSelection(stadium), 1);
      Invalidate();
      return 1;
    case SETTINGS_ID_INFO: {
      // The facts of the chosen park, by its club's alphabetical index.
      const int position = Ui_ComboSelection(stadium);
      CStadiumInfo_Dialog facts(this, position == 0 ? 23 : position == 1 ? 18 : 1);
      facts.DoModal();
      Dialog_TakeFrontEndTimer(this);
      return 1;
    }
    case SETTINGS_ID_VIEW: View(); return 1;
    default: break;
  }
  return CUiDialog::OnCommand(id, code, from);
}

void CGameSettings_Dialog::OnPaint(CUiPainter& painter) {
  CUiDialog::OnPaint(painter);
  const int logoX[2] = {226, 539};
  for (int c = 0; c < 2; ++c) {
    const int alpha = Ui_ComboSelection(columns[c].team);
    if (alpha >= 0 && alpha < TEAM_INDEX_COUNT) Ui_DrawBitmapAt(this, TeamLogoBitmaps[alpha], logoX[c], 60);
  }
  Ui_DrawBitmapAt(this, ParkPictureBitmaps[Park_ChoicePicturePosition(Ui_ComboSelection(stadium))], 14, 374);
  const bool aHome = side == 0;
  const UiRect captions[2] = {UiRect{13, 32, 313, 50}, UiRect{326, 32, 626, 50}};
  for (int c = 0; c < 2; ++c) {
    const bool home = c == 0 ? aHome : !aHome;
    char caption[80];
    char name[64] = "";
    if (GameSetup_NetworkGame()) Net_GetPlayerName(c, name, sizeof name);
    // The name stays empty in a local game, leaving just "HOME" or "VISITOR"; in a network game
    // the caption reads "name: HOME".
    std::snprintf(caption, sizeof caption, "%s%s%s", name, name[0] != 0 ? ": " : "", home ? "HOME" : "VISITOR");
    painter.DrawText(caption, captions[c], GetFont(), Ui_Rgb(255, 255, 255),
                     UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS);
  }
  Frontend_DrawYearCaption(painter, this);
}

// Answers 0 when the screen stays open, 1 once it has ended. The order matters: the columns are
// stored first, because the checks, the player slots and the exhibition set-up all read the game
// record and not the controls.
int CGameSettings_Dialog::Proceed() {
  const bool network = GameSetup_NetworkGame();
  if (network) {
    Notify(false);
    g_NetSetupStarted = 0;
    // The joining machine runs its OK too.
    if (Net_IsMaster() && !fromGame) Send(SETTINGS_ID_OK, 0, 1);
  }
  CUiWaitCursor wait;
  AudioEngine_Play(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT, 0, nullptr, 0.0f);
  Audio_ServiceStreams();
  StoreColumn(0);
  StoreColumn(1);
  // The peer plays column B's side.
  if (network && g_Game != nullptr) g_Game->teams[side == 0 ? 1 : 0].remoteSide = 1;
  Game_ApplyDHRule();
  GameState* g = g_Game;
  if (g == nullptr) return 0;
  // Two local players need a device each. A network game is exempt, as its second player sits at
  // another machine.
  if (!network && g->teams[0].humanControl && g->teams[1].humanControl &&
      g->teams[0].inputDevice == g->teams[1].inputDevice) {
    MsgBox_Show(SETTINGS_SAME_DEVICE_TEXT, "Varnel 2000", MSGBOX_OK);
    return 0;
  }
  // From here on the screen ends whatever happens, so its buttons are turned off while the clubs
  // are set up.
  for (CUiWnd* w : {(CUiWnd*)&back, (CUiWnd*)&mainMenu, (CUiWnd*)&ok, (CUiWnd*)&view, (CUiWnd*)&info, (CUiWnd*)&swap})
    w->EnableWindow(false);
  if (!fromGame) g->park.stadiumIndex = Stadium_MapListIndex(Ui_ComboSelection(stadium), STADIUM_MAP_TO_PARK);
  for (int s = 0; s < 2; ++s) {
    const TeamGame& t = g->teams[s];
    g_PlayerSlots[s] = {t.humanControl, t.remoteSide, t.teamIndex, t.inputDevice, s};
  }
  Game_AssignMenuPads();
  // The clubs are set up for the line-up, whose PLAY BALL! starts the game;
  // a suspended game keeps its teams as they stand.
  const int running = fromGame || Lineup_GameRunning();
  // A running game skips the set-up, which would build its teams afresh. The argument 1 keeps the
  // sides, controls and park just stored in the record.
  const int prepared = running || GameSetup_PrepareExhibition(1);
  Audio_ServiceStreams();
  if (prepared) Game_SetupMode();
  // A game under way keeps its bullpen; every warm-up level starts over.
  if (running) GameSettings_ApplyWarmUps(g, 0);
  Dialog_KillFrontEndTimer(this);
  Audio_ServiceStreams();
  EndDialog(IDOK);
  // The failed set-up has already told the player why and chosen the main menu mode.
  if (!prepared) return 1;
  if (fromGame) {
    // The line-up that opened this screen comes back (its caller reopens it).
    FrontendHost_SavePrefs();
    return 1;
  }
  // This dialog has ended, so the line-up is opened on its parent. It starts with the side column
  // A stood for.
  CLineUp_Dialog lineup(GetParent());
  lineup.SetFirstSide(side);
  lineup.DoModal();
  return 1;
}

void CGameSettings_Dialog::Back() {
  if (GameSetup_NetworkGame()) {
    Notify(false);
    g_NetSetupStarted = 0;
    // The peer's screen goes back as well; not being the master, it sends nothing in return.
    if (Net_IsMaster()) Send(SETTINGS_ID_BACK, 0, 1);
  }
  // The choices are stored and saved although the player is leaving, so they are not lost with the
  // dialog.
  StoreColumn(0);
  StoreColumn(1);
  FrontendHost_SavePrefs();
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  CGameSetup_Dialog setup(GetParent());
  setup.DoModal();
}

void CGameSettings_Dialog::ReturnToMainMenu() {
  if (GameSetup_NetworkGame()) {
    Notify(false);
    if (!fromGame) {
      // Asked before Net_Shutdown, since the answer belongs to the session that is about to end.
      // The closing notice likewise has to go out before it.
      const int lobby = Net_IsLobbySession();
      Net_Notify(NET_NOTIFY_SETUP_CLOSED, 0, 0, 0);
      Net_Shutdown();
      g_Game->networkGame = 0;
      if (lobby) NetScreen_CloseProgram();
    }
  }
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  const int mode = Frontend_GetMode();
  // The season and playoff hubs keep their mode, so the player returns to the hub he came from;
  // from elsewhere the main menu is set.
  if (mode != FRONTEND_MODE_SEASON_HUB && mode != FRONTEND_MODE_PLAYOFF_HUB) Frontend_SetMode(FRONTEND_MODE_MAIN);
}

void CGameSettings_Dialog::View() {
  Dialog_KillFrontEndTimer(this);
  // The dialog ends while the park is viewed, so its choices go into the record, where a new
  // settings screen will load them. The return code says which kind of settings screen to come
  // back to.
  StoreColumn(0);
  StoreColumn(1);
  EndDialog(IDOK);
  g_StadiumReturnCode =
      Frontend_GetMode() == FRONTEND_MODE_CHAT ? STADIUM_RETURN_SETTINGS_NETWORK : STADIUM_RETURN_SETTINGS;
  StadiumView_Start(Stadium_MapListIndex(Ui_ComboSelection(stadium), STADIUM_MAP_TO_PARK));
}

// Resets the warm-up level of the whole roster on both teams: 0 when pitchers have to warm up, 1
// when that option is off, so that they are ready at once. emptySlots also clears both warm-up
// places, as a new game needs.
void GameSettings_ApplyWarmUps(GameState* g, int emptySlots) {
  if (g == nullptr) return;
  const float level = g->pitcherWarmUpOn != 0 ? 0.0f : 1.0f;
  for (TeamGame& t : g->teams) {
    for (PlayerRecord& p : t.roster) p.warmUpLevel = level;
    if (emptySlots) t.warmUpSlots[0] = t.warmUpSlots[1] = nullptr;
  }
}

int GameSettings_ReopenFromGame(CUiWnd* parent) {
  CGameSettings_Dialog settings(parent);
  // Has to be set before DoModal, as OnInitDialog reads it to choose what to lock and which park
  // to show.
  settings.fromGame = 1;
  return settings.DoModal();
}
