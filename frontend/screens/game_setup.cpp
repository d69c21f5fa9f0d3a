#include "frontend/screens/game_setup.h"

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
#include "frontend/screens/game_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/season/saves.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_static.h"
#include "league/season.h"
#include "league/season_context.h"
#include "platform/debug.h"
#include "platform/msgbox.h"

namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP | UI_WS_GROUP;

// The combos' rectangles are their fields: the toolkit drops a combo's list
// as a window of its own, sized to its items.

const UiDialogItem kItems[] = {
    {UI_KIND_COMBO, SETUP_ID_INNINGS, nullptr, 119, 19, 67, 12, kStop, 0},
    {UI_KIND_COMBO, SETUP_ID_DH, nullptr, 119, 35, 67, 12, kStop, 0},
    {UI_KIND_COMBO, SETUP_ID_REPLAYS, nullptr, 119, 52, 67, 12, kStop, 0},
    {UI_KIND_COMBO, SETUP_ID_PACE, nullptr, 119, 68, 67, 12, kStop, 0},
    {UI_KIND_CHECKBOX, SETUP_ID_ERRORS, nullptr, 12, 90, 8, 8, kStop, 0},
    {UI_KIND_COMBO, SETUP_ID_ROSTER, nullptr, 125, 107, 56, 12, kStop, 0},
    {UI_KIND_CHECKBOX, SETUP_ID_GUESS_PITCH, nullptr, 12, 108, 8, 8, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, SETUP_ID_OPEN_CUSTOM, "Open Custom", 126, 123, 56, 12, kStop, 0},
    {UI_KIND_CHECKBOX, SETUP_ID_WIND, nullptr, 12, 126, 8, 8, kStop, 0},
    {UI_KIND_CHECKBOX, SETUP_ID_WARMUP, nullptr, 12, 144, 8, 8, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, SETUP_ID_MAIN_MENU, "Main Menu", 125, 153, 56, 12, UI_WS_TABSTOP, 0},
    {UI_KIND_CHECKBOX, SETUP_ID_ONE_PITCH, nullptr, 12, 161, 8, 8, kStop, 0},
    {UI_KIND_BITMAP_BUTTON, SETUP_ID_OK, "OK", 125, 171, 56, 12, kStop | UI_BS_DEFPUSHBUTTON, 0},
    {UI_KIND_CHECKBOX, SETUP_ID_UMPIRE, nullptr, 12, 179, 8, 8, kStop, 0},
    {UI_KIND_STATIC, SETUP_ID_STATUS, "Waiting for Player 2", 13, 202, 170, 12, UI_SS_CENTER, 0},
    {UI_KIND_STATIC, SETUP_ID_STATUS_FRAME, nullptr, 13, 203, 170, 12, 0, 0},
};

// The six boxes in the order of values_.
const int kBoxIds[6] = {SETUP_ID_WIND, SETUP_ID_GUESS_PITCH, SETUP_ID_ERRORS,
                        SETUP_ID_WARMUP, SETUP_ID_ONE_PITCH, SETUP_ID_UMPIRE};
const int kBoxWords[6] = {GAME_OPT_WIND, GAME_OPT_GUESS_PITCH, GAME_OPT_ERRORS,
                          GAME_OPT_WARMUP, GAME_OPT_ONE_PITCH, GAME_OPT_UMPIRE};

bool SeasonLike() {
  const int mode = Frontend_GetMode();
  return mode == FRONTEND_MODE_SEASON_HUB || mode == FRONTEND_MODE_PLAYOFF_HUB;
}

}  // namespace

const UiDialogTemplate kGameSetupTemplate = {
    SETUP_TEMPLATE, "game set-up 155", 0, 0, 195, 227, "MS Sans Serif", 8, 0, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

int32_t* GameSetup_OptionsFor(int32_t* own) {
  switch (Frontend_GetMode()) {
    case FRONTEND_MODE_SEASON_HUB: return &g_SeasonMode.options.words[OPT_GAME_OPTIONS];
    case FRONTEND_MODE_PLAYOFF_HUB: return &g_PlayoffSeason.options.words[OPT_GAME_OPTIONS];
    default: break;
  }
  if (own != nullptr) return own;
  return g_Game != nullptr ? &g_Game->scheduledInnings : nullptr;
}

int GameSetup_PeerRosterPath(const char* name, int nameBytes, char* out, int size) {
  if (out == nullptr || size <= 0) return 0;
  out[0] = '\0';
  if (name == nullptr || nameBytes <= 0) return 0;
  const void* end = std::memchr(name, '\0', (size_t)nameBytes);
  if (end == nullptr) return 0;  // no terminator inside the field
  const size_t len = (size_t)((const char*)end - name);
  if (len == 0) return 0;
  if (std::strpbrk(name, "/\\:") != nullptr) return 0;  // separators and drive prefixes
  if (std::strstr(name, "..") != nullptr) return 0;
  const int n = std::snprintf(out, (size_t)size, "%s%s", SETUP_SAVES_PREFIX, name);
  if (n < 0 || n >= size) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

const char* GameSetup_RosterName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

CGameSetup_Dialog::CGameSetup_Dialog(CUiWnd* parent) : CUiDialog(&kGameSetupTemplate, parent) {
  Bind(SETUP_ID_OPEN_CUSTOM, &openCustom);
  Bind(SETUP_ID_MAIN_MENU, &mainMenu);
  Bind(SETUP_ID_INNINGS, &innings);
  Bind(SETUP_ID_ROSTER, &rosterSet);
  Bind(SETUP_ID_DH, &dh);
  Bind(SETUP_ID_REPLAYS, &replays);
  Bind(SETUP_ID_PACE, &pace);
  Bind(SETUP_ID_OK, &ok);
}

void CGameSetup_Dialog::Exchange(bool toControls) {
  for (int i = 0; i < 6; ++i) {
    CUiCheckBox* box = dynamic_cast<CUiCheckBox*>(GetDlgItem(kBoxIds[i]));
    if (box == nullptr) continue;
    if (toControls) box->SetCheck(values_[i] != 0);
    else values_[i] = box->GetCheck() ? 1 : 0;
  }
}

void CGameSetup_Dialog::LoadOptions(int32_t* words) {
  words = GameSetup_OptionsFor(words);
  rosterSet.SetCurSel(0);
  if (words == nullptr) return;
  Ui_SelectComboItem(&dh, words[GAME_OPT_DH]);
  Ui_SelectComboItem(&replays, words[GAME_OPT_REPLAYS]);
  Ui_SelectComboItem(&pace, words[GAME_OPT_PACE]);
  for (int i = 0; i < 6; ++i) values_[i] = words[kBoxWords[i]] != 0 ? 1 : 0;
}

void CGameSetup_Dialog::SaveOptions(int32_t* words) {
  const bool exhibition = !SeasonLike();
  words = GameSetup_OptionsFor(words);
  if (words == nullptr) return;
  words[GAME_OPT_DH] = Ui_ComboSelection(dh);
  words[GAME_OPT_REPLAYS] = Ui_ComboSelection(replays);
  words[GAME_OPT_PACE] = Ui_ComboSelection(pace);
  for (int i = 0; i < 6; ++i) words[kBoxWords[i]] = values_[i];
  words[GAME_OPT_AFTER_INNINGS] = 255;
  words[GAME_OPT_WORD13] = 0;
  // An exhibition is always scheduled for nine innings.
  if (exhibition) words[GAME_OPT_INNINGS] = 9;
}

bool CGameSetup_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CGameSetup_Dialog");
  SetBackgroundBitmap(SETUP_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  static const char* const kInnings[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static const char* const kRosters[] = {"Start of '99", "Start of '98"};
  static const char* const kDh[] = {"AL Only", "NL Only", "Both", "None"};
  static const char* const kReplays[] = {"None", "Homeruns Only", "Few", "Many"};
  static const char* const kPace[] = {"Slow", "Normal", "Fast"};
  Ui_AddComboItems(&innings, kInnings, 9);
  Ui_AddComboItems(&rosterSet, kRosters, 2);
  Ui_AddComboItems(&dh, kDh, 4);
  Ui_AddComboItems(&replays, kReplays, 4);
  Ui_AddComboItems(&pace, kPace, 3);
  // The innings combo shows the nine innings every exhibition is played over.
  innings.SetCurSel(8);
  LoadOptions(nullptr);
  Exchange(true);
  if (SeasonLike()) {
    innings.EnableWindow(false);
    dh.EnableWindow(false);
    openCustom.EnableWindow(false);
    rosterSet.EnableWindow(false);
  }
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&openCustom, 12);
  Ui_SkinButton(&mainMenu, 1);
  // No network game: the status line is empty and its frame hidden.
  if (CUiWnd* status = GetDlgItem(SETUP_ID_STATUS)) status->SetWindowText("");
  if (CUiWnd* frame = GetDlgItem(SETUP_ID_STATUS_FRAME)) frame->ShowWindow(false);
  return true;
}

void CGameSetup_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

void CGameSetup_Dialog::OnOK() {
  // Enter proceeds only while OK may be pressed.
  if (ok.IsWindowEnabled()) Proceed();
}

int CGameSetup_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  switch (id) {
    case SETUP_ID_OK:
      if (code == UI_BN_CLICKED) OnOK();
      return 1;
    case SETUP_ID_MAIN_MENU:
      if (code == UI_BN_CLICKED) ReturnToMainMenu();
      return 1;
    case SETUP_ID_OPEN_CUSTOM:
      if (code == UI_BN_CLICKED) OnOpenCustom();
      return 1;
    default: break;
  }
  return CUiDialog::OnCommand(id, code, from);
}

void CGameSetup_Dialog::OnOpenCustom() {
  if (!Saves_OpenRosterFile()) return;  // cancelled: nothing changes
  const char* name = GameSetup_RosterName(g_RosterSetPath);
  if (rosterSet.GetCount() > 2) rosterSet.DeleteString(2);
  rosterSet.AddString(name);
  rosterSet.SetCurSel(2);
}

int CGameSetup_Dialog::Proceed() {
  CUiWaitCursor wait;
  Audio_ServiceStreams();
  AudioEngine_Play(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT, 0, nullptr, 0.0f);
  mainMenu.EnableWindow(false);
  ok.EnableWindow(false);
  openCustom.EnableWindow(false);
  Exchange(false);
  SaveOptions(nullptr);
  FrontendHost_SavePrefs();
  if (!SeasonLike()) {
    const int sel = rosterSet.GetCurSel();
    if (sel == 0) std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", SETUP_DEMO_ROSTER_PATH);
    else if (sel == 1) std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", SETUP_1998_ROSTER_PATH);
    if (Season_LoadSlot(&g_SeasonMode, g_RosterSetPath) <= 0) {
      // The screen stays with the last choices; the user leaves by Main Menu.
      Debug_Print("set-up: the roster set %s did not load\n", g_RosterSetPath);
      MsgBox_Show(SETUP_ROSTER_LOAD_FAILED_TEXT, "Varnel 2000", MSGBOX_OK);
      mainMenu.EnableWindow(true);
      return 0;
    }
  }
  Dialog_KillFrontEndTimer(this);
  Audio_ServiceStreams();
  EndDialog(IDOK);
  CGameSettings_Dialog settings(GetParent());
  settings.DoModal();
  return 1;
}

void CGameSetup_Dialog::ReturnToMainMenu() {
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  if (!SeasonLike()) Frontend_SetMode(FRONTEND_MODE_MAIN);
}
