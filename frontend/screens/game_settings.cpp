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
#include "frontend/screens/stadium_info.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "league/game_rules.h"
#include "league/team_game.h"
#include "platform/input_devices.h"
#include "platform/msgbox.h"

PlayerSlot g_PlayerSlots[4];

const SettingsColumnIds kSettingsColumns[2] = {
    {1053, 1054, 1026, 1027, 1062, 1063, {1060, 1055, 1057, 1045, 1044, 1046, 1064, 1048}},
    {1028, 1029, 1030, 1031, 1065, 1066, {1061, 1047, 1049, 1051, 1050, 1052, 1067, 1056}},
};

namespace {

// The template is laid out in the background's pixels (art_dialogs.cpp),
// turned into dialog units of "MS Sans Serif" 8 (1.5 x 1.625 pixels).
#define DX(px) ((px) * 2 / 3)
#define DY(px) ((px) * 8 / 13)
constexpr uint32_t kStop = UI_WS_TABSTOP;
#define COMBO(id, x, y, w) {UI_KIND_COMBO, id, nullptr, DX(x), DY(y), DX(w), 12, kStop, 0}
#define BOX(id, x, y) {UI_KIND_CHECKBOX, id, nullptr, DX(x), DY(y), 8, 8, kStop, 0}
#define BUTTON(id, text, x, y) {UI_KIND_BITMAP_BUTTON, id, text, DX(x), DY(y), 56, 12, kStop, 0}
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

const char* const kControllers[] = {"Human", "CPU"};
const char* const kSkills[] = {"Rookie", "Pro", "All-Star", "MVP"};
const char* const kBatCameras[] = {"Very Low", "Low", "Medium", "High", "Very High", "Blimp", "Random"};
const char* const kPitchCameras[] = {"Low", "High", "Pitcher", "Blimp"};
// The control word each of the first six boxes stands for, and whether a
// ticked box writes 0 there (the computer does not do that part).
const int kBoxWord[6] = {CTRL_CPU_BATS, CTRL_CPU_PITCHES, CTRL_AUTO_RUNNING, CTRL_AUTO_THROWING, CTRL_AUTO_FIELDING,
                         CTRL_HUMAN_ALIGNMENT};

int32_t OnePitchOn() { return g_Game != nullptr && g_Game->onePitchMode != 0; }

}  // namespace

const UiDialogTemplate kGameSettingsTemplate = {
    SETTINGS_TEMPLATE, "game settings 154", 0, 0, 427, 295, "MS Sans Serif", 8, UI_DS_FULLSCREEN, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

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
}

CUiCheckBox* CGameSettings_Dialog::Box(int c, int box) const {
  return dynamic_cast<CUiCheckBox*>(GetDlgItem(kSettingsColumns[c].boxes[box]));
}

bool CGameSettings_Dialog::Human(int c) const { return Ui_ComboSelection(columns[c].controller) == CONTROLLER_HUMAN; }

bool CGameSettings_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CGameSettings_Dialog");
  SetBackgroundBitmap(SETTINGS_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  // The devices in use, the keyboard by its name, the pads numbered.
  int pads = 0;
  for (int i = 0; i < INPUT_MAX_DEVICES; ++i) {
    if (!g_InputDevices[i].inUse) continue;
    char name[INPUT_DEVICE_NAME_CHARS + 16];
    if (std::strcmp(g_InputDevices[i].name, "PC Keyboard") == 0) std::snprintf(name, sizeof name, "PC Keyboard");
    else std::snprintf(name, sizeof name, "Controller #%d", ++pads);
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
  LoadColumn(0);
  LoadColumn(1);
  ColumnRules(0);
  ColumnRules(1);
  // The park of the home club's column.
  const int homeColumn = side == 0 ? 0 : 1;
  const int alpha = Ui_ComboSelection(columns[homeColumn].team);
  if (alpha >= 0 && alpha < 32 && TeamParkListIndex[alpha] < PARK_CHOICES) stadium.SetCurSel(TeamParkListIndex[alpha]);
  if (Frontend_GetMode() == FRONTEND_MODE_SEASON_HUB || Frontend_GetMode() == FRONTEND_MODE_PLAYOFF_HUB) {
    for (Column& col : columns) {
      col.team.EnableWindow(false);
      col.skill.EnableWindow(false);
    }
    swap.EnableWindow(false);
  }
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&back, 2);
  Ui_SkinButton(&swap, 3);
  Ui_SkinButton(&view, 4);
  Ui_SkinButton(&info, 5);
  Ui_SkinButton(&mainMenu, 1);
  return true;
}

void CGameSettings_Dialog::LoadColumn(int c) {
  if (g_Game == nullptr) return;
  const TeamGame& t = g_Game->teams[c == 0 ? side : 1 - side];
  Column& col = columns[c];
  const bool homeRecord = (c == 0 ? side : 1 - side) == 0;
  int alpha = Team_MapIndex(t.teamIndex, TEAM_MAP_TO_ALPHA);
  if (t.teamIndex < 0 || t.teamIndex >= TEAM_INDEX_COUNT || alpha < 0)
    alpha = homeRecord ? SETTINGS_DEFAULT_HOME_ALPHA : SETTINGS_DEFAULT_VISITOR_ALPHA;
  Ui_SelectComboItem(&col.team, alpha);
  col.controller.SetCurSel(t.humanControl ? CONTROLLER_HUMAN : CONTROLLER_CPU);
  int position = 0;
  for (int i = 0; i < devices_; ++i)
    if (deviceRecord_[i] == t.inputDevice) position = i;
  if (t.inputDevice < 0) position = c < devices_ ? c : 0;
  if (devices_ > 0) col.device.SetCurSel(position);
  Ui_SelectComboItem(&col.skill, t.controlSettings[CTRL_DIFFICULTY]);
  Ui_SelectComboItem(&col.batCamera, t.controlSettings[CTRL_CAMERA_VIEW]);
  Ui_SelectComboItem(&col.pitchCamera, t.controlSettings[CTRL_PITCH_CAMERA]);
  for (int b = 0; b < 6; ++b) {
    const int word = t.controlSettings[kBoxWord[b]];
    Box(c, b)->SetCheck(b == BOX_ALIGNMENT ? word != 0 : word == 0);
  }
  Box(c, BOX_MANAGE_ONLY)->SetCheck(t.manageOnly != 0);
  Box(c, BOX_ALT_THROWING)->SetCheck(t.controlSettings[CTRL_THROW_SCHEME] != 0);
}

void CGameSettings_Dialog::StoreColumn(int c) {
  if (g_Game == nullptr) return;
  TeamGame& t = g_Game->teams[c == 0 ? side : 1 - side];
  const Column& col = columns[c];
  const int alpha = Ui_ComboSelection(col.team);
  t.teamIndex = Team_MapIndex(alpha, TEAM_MAP_TO_SEASON);
  t.humanControl = Human(c) ? 1 : 0;
  t.remoteSide = 0;
  t.manageOnly = Box(c, BOX_MANAGE_ONLY)->GetCheck() ? 1 : 0;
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

void CGameSettings_Dialog::EnableBoxes(int c) {
  const bool human = Human(c);
  const bool manageOnly = Box(c, BOX_MANAGE_ONLY)->GetCheck();
  for (int b = BOX_BATTING; b <= BOX_FIELDING; ++b) Box(c, b)->EnableWindow(human && !manageOnly);
  Box(c, BOX_ALIGNMENT)->EnableWindow(human);
  Box(c, BOX_MANAGE_ONLY)->EnableWindow(human);
  Box(c, BOX_ALT_THROWING)->EnableWindow(human);
}

void CGameSettings_Dialog::ColumnRules(int c) {
  Column& col = columns[c];
  if (Human(0) && Human(1) && devices_ == 1) {
    MsgBox_Show(SETTINGS_ONE_DEVICE_TEXT, "Varnel 2000", MSGBOX_OK);
    col.controller.SetCurSel(CONTROLLER_CPU);
  }
  if (Human(c)) {
    col.device.EnableWindow(devices_ > 0);
    col.skill.EnableWindow(true);
  } else {
    col.device.EnableWindow(false);
    col.skill.SetCurSel(SKILL_PRO);
    col.skill.EnableWindow(false);
    for (int b = 0; b < SETTINGS_BOXES; ++b) Box(c, b)->SetCheck(false);
  }
  EnableBoxes(c);
  SyncSkills();
  OnePitchRule(0);
  OnePitchRule(1);
}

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

void CGameSettings_Dialog::OnePitchRule(int c) {
  if (!OnePitchOn() || !Human(c)) return;
  for (int b = BOX_BATTING; b <= BOX_ALIGNMENT; ++b) Box(c, b)->EnableWindow(false);
  Box(c, BOX_MANAGE_ONLY)->SetCheck(true);
  Box(c, BOX_MANAGE_ONLY)->EnableWindow(false);
}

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
  for (int i = 0; i < 4; ++i)
    if (i != which) cameras[i]->SetCurSel(batting[i] ? BAT_CAMERA_MEDIUM : PITCH_CAMERA_LOW);
}

void CGameSettings_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

void CGameSettings_Dialog::OnOK() {
  if (ok.IsWindowEnabled()) Proceed();
}

int CGameSettings_Dialog::OnCommand(int id, int code, CUiWnd* from) {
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
      if (c == (side == 0 ? 0 : 1) && alpha < 32 && TeamParkListIndex[alpha] < PARK_CHOICES)
        stadium.SetCurSel(TeamParkListIndex[alpha]);
      Invalidate();
      return 1;
    }
    if (code == UI_BN_CLICKED && id == ids.boxes[BOX_MANAGE_ONLY]) {
      for (int b = BOX_BATTING; b <= BOX_FIELDING; ++b) Box(c, b)->SetCheck(false);
      EnableBoxes(c);
      OnePitchRule(c);
      return 1;
    }
  }
  if (code == UI_CBN_SELCHANGE && id == SETTINGS_ID_STADIUM) {
    Invalidate();
    return 1;
  }
  if (code != UI_BN_CLICKED) return CUiDialog::OnCommand(id, code, from);
  switch (id) {
    case SETTINGS_ID_OK: OnOK(); return 1;
    case SETTINGS_ID_BACK: Back(); return 1;
    case SETTINGS_ID_MAIN_MENU: ReturnToMainMenu(); return 1;
    case SETTINGS_ID_SWAP:
      side = 1 - side;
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
    case SETTINGS_ID_VIEW: return 1;  // the free view of the park comes with the line-up's helpers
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
    painter.DrawText(home ? "HOME" : "VISITOR", captions[c], GetFont(), Ui_Rgb(255, 255, 255),
                     UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS);
  }
  Frontend_DrawYearCaption(painter, this);
}

int CGameSettings_Dialog::Proceed() {
  CUiWaitCursor wait;
  AudioEngine_Play(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT, 0, nullptr, 0.0f);
  Audio_ServiceStreams();
  StoreColumn(0);
  StoreColumn(1);
  Game_ApplyDHRule();
  GameState* g = g_Game;
  if (g == nullptr) return 0;
  if (g->teams[0].humanControl && g->teams[1].humanControl && g->teams[0].inputDevice == g->teams[1].inputDevice) {
    MsgBox_Show(SETTINGS_SAME_DEVICE_TEXT, "Varnel 2000", MSGBOX_OK);
    return 0;
  }
  for (CUiWnd* w : {(CUiWnd*)&back, (CUiWnd*)&mainMenu, (CUiWnd*)&ok, (CUiWnd*)&view, (CUiWnd*)&info, (CUiWnd*)&swap})
    w->EnableWindow(false);
  g->park.stadiumIndex = Stadium_MapListIndex(Ui_ComboSelection(stadium), STADIUM_MAP_TO_PARK);
  for (int s = 0; s < 2; ++s) {
    const TeamGame& t = g->teams[s];
    g_PlayerSlots[s] = {t.humanControl, t.remoteSide, t.teamIndex, t.inputDevice, s};
  }
  Dialog_KillFrontEndTimer(this);
  Audio_ServiceStreams();
  EndDialog(IDOK);
  // The clubs are set up for the line-up, whose PLAY BALL! starts the game;
  // a suspended game keeps its teams as they stand.
  if (!Lineup_GameRunning() && !GameSetup_PrepareExhibition(1)) return 1;
  CLineUp_Dialog lineup(GetParent());
  lineup.SetFirstSide(side);
  lineup.DoModal();
  return 1;
}

void CGameSettings_Dialog::Back() {
  StoreColumn(0);
  StoreColumn(1);
  FrontendHost_SavePrefs();
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  CGameSetup_Dialog setup(GetParent());
  setup.DoModal();
}

void CGameSettings_Dialog::ReturnToMainMenu() {
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  const int mode = Frontend_GetMode();
  if (mode != FRONTEND_MODE_SEASON_HUB && mode != FRONTEND_MODE_PLAYOFF_HUB) Frontend_SetMode(FRONTEND_MODE_MAIN);
}
