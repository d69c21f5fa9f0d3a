/*
 * Runs the screen where an exhibition, season or playoff game gets its rules and roster set. The
 * choices live in the controls, in values_ for the six check boxes, and in a block of option words
 * in the game record or the current hub's season. LoadOptions and SaveOptions move words to and
 * from the combos and values_, while Exchange moves values_ to and from the boxes, so a load is
 * followed by Exchange(true) and a save preceded by Exchange(false). In a network game, changes
 * travel as RosterSetupMessage and arrive through WindowProc. Proceed saves, loads the roster set
 * and opens the settings screen.
 */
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
#include "frontend/screens/net_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/season/saves.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_static.h"
#include "league/season.h"
#include "league/season_context.h"
#include "net/api/net.h"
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
// Runs parallel to kBoxIds and values_: index 2, for example, is the errors box, values_[2] and
// GAME_OPT_ERRORS. Reordering one table alone would store a box under another option.
const int kBoxWords[6] = {GAME_OPT_WIND, GAME_OPT_GUESS_PITCH, GAME_OPT_ERRORS,
                          GAME_OPT_WARMUP, GAME_OPT_ONE_PITCH, GAME_OPT_UMPIRE};

// The ids of the six boxes and four combos whose changes the peer is told.
bool IsOptionControl(int id, int code) {
  if (code == UI_BN_CLICKED)
    for (int box : kBoxIds)
      if (id == box) return true;
  // The roster combo is left out because OnCommand sends its changes through OnRosterSetChange,
  // which also decides whether OK may be pressed.
  return code == UI_CBN_SELCHANGE &&
         (id == SETUP_ID_DH || id == SETUP_ID_INNINGS || id == SETUP_ID_REPLAYS || id == SETUP_ID_PACE);
}

// The chat's notice that brings up the chat window on the joining machine.
enum { NET_NOTIFY_CHAT_OPEN = 1130 };

// True in the two hub modes, where the options belong to a season record. Everything else counts
// as an exhibition.
bool SeasonLike() {
  const int mode = Frontend_GetMode();
  return mode == FRONTEND_MODE_SEASON_HUB || mode == FRONTEND_MODE_PLAYOFF_HUB;
}

}  // namespace

const UiDialogTemplate kGameSetupTemplate = {
    SETUP_TEMPLATE, "game set-up 155", 0, 0, 195, 227, "MS Sans Serif", 8, 0, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// Picks the option block to work on: a hub's season words win even over the caller's own block,
// then the caller's block, then the game record. The result is indexed with the GAME_OPT_ words,
// starting at scheduledInnings in the game record. It is null when no hub is active, no block is
// passed and there is no game.
int32_t* GameSetup_OptionsFor(int32_t* own) {
  switch (Frontend_GetMode()) {
    case FRONTEND_MODE_SEASON_HUB: return &g_SeasonMode.options.words[OPT_GAME_OPTIONS];
    case FRONTEND_MODE_PLAYOFF_HUB: return &g_PlayoffSeason.options.words[OPT_GAME_OPTIONS];
    default: break;
  }
  if (own != nullptr) return own;
  return g_Game != nullptr ? &g_Game->scheduledInnings : nullptr;
}

// Builds the path of a roster folder named by the peer and returns 1, or returns 0 with out
// emptied if it has any room. "myteams" gives the prefix plus "myteams", while "a/b", "c:x" and
// even "a..b" are refused.
int GameSetup_PeerRosterPath(const char* name, int nameBytes, char* out, int size) {
  if (out == nullptr || size <= 0) return 0;
  out[0] = '\0';
  if (name == nullptr || nameBytes <= 0) return 0;
  // The terminator has to be found inside the field first, since strpbrk and strstr below read
  // until they meet one.
  const void* end = std::memchr(name, '\0', (size_t)nameBytes);
  if (end == nullptr) return 0;  // no terminator inside the field
  const size_t len = (size_t)((const char*)end - name);
  if (len == 0) return 0;
  if (std::strpbrk(name, "/\\:") != nullptr) return 0;  // separators and drive prefixes
  if (std::strstr(name, "..") != nullptr) return 0;
  const int n = std::snprintf(out, (size_t)size, "%s%s", SETUP_SAVES_PREFIX, name);
  // snprintf returns the length it wanted to write, so n equal to size already means the last
  // character was cut. A shortened path could name a different folder, hence it is cleared.
  if (n < 0 || n >= size) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

int GameSetup_NetworkGame() { return g_Game != nullptr && g_Game->networkGame != 0 ? 1 : 0; }

// Returns a pointer into path just past its last separator, so it lives no longer than path does.
// "saves/mine" gives "mine", a path without separators comes back whole, and one ending in a
// separator gives an empty name.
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
  notify_ = NetScreen_Target(this);
}

CGameSetup_Dialog::~CGameSetup_Dialog() { Notify(false); }

void CGameSetup_Dialog::Notify(bool on) { NetScreen_Listen(&notify_, on); }

// Copies values_ to the boxes when toControls is true, and the boxes to values_ otherwise. An id
// that yields no check box is skipped and its values_ entry stays as it was.
void CGameSetup_Dialog::Exchange(bool toControls) {
  for (int i = 0; i < 6; ++i) {
    CUiCheckBox* box = dynamic_cast<CUiCheckBox*>(GetDlgItem(kBoxIds[i]));
    if (box == nullptr) continue;
    if (toControls) box->SetCheck(values_[i] != 0);
    else values_[i] = box->GetCheck() ? 1 : 0;
  }
}

// Leaves the check boxes themselves untouched; the caller shows values_ with Exchange(true). The
// roster combo goes back to its first entry even when there are no words to read, so a caller
// wanting another entry must select it afterwards, as OnSetupMessage does.
void CGameSetup_Dialog::LoadOptions(int32_t* words) {
  words = GameSetup_OptionsFor(words);
  rosterSet.SetCurSel(0);
  if (words == nullptr) return;
  Ui_SelectComboItem(&dh, words[GAME_OPT_DH]);
  Ui_SelectComboItem(&replays, words[GAME_OPT_REPLAYS]);
  Ui_SelectComboItem(&pace, words[GAME_OPT_PACE]);
  for (int i = 0; i < 6; ++i) values_[i] = words[kBoxWords[i]] != 0 ? 1 : 0;
}

// Takes the boxes from values_, not from the controls, so Exchange(false) must have run first. In
// an exhibition, passing a message's words fills that message and leaves the game record alone;
// passing nullptr writes the record itself.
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
  const bool network = GameSetup_NetworkGame();
  if (network) {
    // This screen hears the session now; a network game replays nothing.
    Notify(true);
    g_NetSetupStarted = 0;
    (&g_Game->scheduledInnings)[GAME_OPT_REPLAYS] = 0;
    // The game record's replay word is cleared before LoadOptions runs below, so outside the hub
    // modes the locked combo is loaded from the cleared word.
    replays.EnableWindow(false);
  }
  LoadOptions(nullptr);
  Exchange(true);
  if (network && !Net_IsMaster()) Net_Notify(NET_NOTIFY_CHAT_OPEN, 0, 0, 0);
  if (SeasonLike()) {
    innings.EnableWindow(false);
    dh.EnableWindow(false);
    openCustom.EnableWindow(false);
    rosterSet.EnableWindow(false);
  }
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&openCustom, 12);
  Ui_SkinButton(&mainMenu, network ? 11 : 1);
  ShowNetStatus();
  return true;
}

void CGameSetup_Dialog::ShowNetStatus() {
  CUiWnd* status = GetDlgItem(SETUP_ID_STATUS);
  CUiWnd* frame = GetDlgItem(SETUP_ID_STATUS_FRAME);
  if (!GameSetup_NetworkGame()) {
    // No network game: the status line is empty and its frame hidden.
    if (status != nullptr) status->SetWindowText("");
    if (frame != nullptr) frame->ShowWindow(false);
    return;
  }
  if (Net_PlayerCount() < 2) {
    if (status != nullptr) status->SetWindowText("Waiting for Player 2");
    ok.EnableWindow(false);
  } else {
    char name[64], text[80];
    Net_GetPlayerName(1, name, sizeof name);
    std::snprintf(text, sizeof text, "Player 2: %s", name);
    if (status != nullptr) status->SetWindowText(text);
    // This enables OK on the player count alone, on either machine. The loop below then takes it
    // away again on the joining machine, so it has to stay after this.
    ok.EnableWindow(true);
  }
  if (frame != nullptr) frame->ShowWindow(true);
  // The joining machine only follows the master's choices.
  if (!Net_IsMaster())
    for (CUiWnd* w : {(CUiWnd*)&ok, (CUiWnd*)&openCustom, (CUiWnd*)&innings, (CUiWnd*)&rosterSet, (CUiWnd*)&dh,
                      (CUiWnd*)&replays, (CUiWnd*)&pace})
      w->EnableWindow(false);
  if (!Net_IsMaster())
    for (int id : kBoxIds)
      if (CUiWnd* box = GetDlgItem(id)) box->EnableWindow(false);
}

// Tells the peer which roster set is chosen, and runs again when a player joins. A built-in set
// goes out with the options and frees OK once two players are present. A custom set goes out by
// name and keeps OK disabled until the peer's checksums come back equal.
void CGameSetup_Dialog::OnRosterSetChange() {
  if (!GameSetup_NetworkGame()) return;
  Exchange(false);
  RosterSetupMessage m{};
  SaveOptions(m.words);
  const int sel = rosterSet.GetCurSel();
  if (sel == SETUP_KIND_DEMO || sel == SETUP_KIND_1998) {
    m.kind = sel;
    NetSync_SendSetup(&m);
    if (Net_PlayerCount() < 2) return;
  } else {
    m.kind = SETUP_KIND_CUSTOM;
    rosterSet.GetLBText(sel, m.name, sizeof m.name);
    NetSync_SendSetup(&m);
  }
  ok.EnableWindow(sel != SETUP_KIND_CUSTOM);
}

void CGameSetup_Dialog::OnOptionChange() {
  if (!GameSetup_NetworkGame()) return;
  Exchange(false);
  RosterSetupMessage m{};
  SaveOptions(m.words);
  // The combo position doubles as the message kind, which is why the receiver can pass the kind
  // straight to SetCurSel.
  m.kind = rosterSet.GetCurSel();
  NetSync_SendSetup(&m);
}

// Handles one decoded message, acknowledging it before anything else. Options received here reach
// only the controls and values_ in an exhibition; the game record is written later, when Proceed
// saves.
void CGameSetup_Dialog::OnSetupMessage(const RosterSetupMessage& m) {
  NetSync_SendAck(0);
  // Posting lets this handler return first. Proceed runs the settings screen modally, so calling
  // it directly would keep the message handler on the stack for as long as that screen is open.
  if (m.go) {
    // The peer pressed OK: this machine goes on too.
    PostMessage(NET_SETUP_PROCEED);
    return;
  }
  switch (m.kind) {
    case SETUP_KIND_DEMO:
    case SETUP_KIND_1998: {
      RosterSetupMessage copy = m;
      LoadOptions(copy.words);
      // Must follow LoadOptions, which has just reset this combo to its first entry.
      rosterSet.SetCurSel(m.kind);
      Exchange(true);
      break;
    }
    case SETUP_KIND_CUSTOM: {
      RosterSetupMessage answer{};
      answer.kind = SETUP_KIND_CHECKSUMS;
      char path[sizeof g_RosterSetPath];
      // The name comes from outside: only a plain folder name under the
      // saves folder is looked for; anything else is answered as a missing
      // folder (zero checksums) and said to fail here.
      if (GameSetup_PeerRosterPath(m.name, ROSTER_SETUP_NAME_CHARS, path, sizeof path)) {
        // Positions 0 and 1 are the built-in sets and position 2 holds the one custom entry, so an
        // earlier custom name is removed before the new one is added.
        if (rosterSet.GetCount() > 2) rosterSet.DeleteString(2);
        rosterSet.AddString(m.name);
        rosterSet.SetCurSel(2);
        std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", path);
        Exchange(true);
        uint32_t sums[3] = {0, 0, 0};
        Season_LoadChecksums(sums, g_RosterSetPath);
        for (int i = 0; i < 3; ++i) answer.words[i] = (int32_t)sums[i];
      } else {
        Debug_Print("set-up: the peer's roster name is refused\n");
        MsgBox_Show(SETUP_ROSTER_LOAD_FAILED_TEXT, "Varnel 2000", MSGBOX_OK);
      }
      NetSync_SendSetup(&answer);
      break;
    }
    // The answer to a custom name sent from here: the peer's three sums are compared with those of
    // the local folder in g_RosterSetPath. Local sums 5, 7, 9 against 5, 7, 8 keep OK disabled and
    // show the mismatch text.
    case SETUP_KIND_CHECKSUMS: {
      uint32_t sums[3] = {0, 0, 0};
      Season_LoadChecksums(sums, g_RosterSetPath);
      bool same = true;
      // The sums travel as signed words; casting back restores the bits, so 0xFFFFFFFF sent as -1
      // still compares equal.
      for (int i = 0; i < 3; ++i) same = same && sums[i] == (uint32_t)m.words[i];
      ok.EnableWindow(same);
      if (!same) MsgBox_Show(SETUP_ROSTER_MISMATCH_TEXT, "Varnel 2000", MSGBOX_OK);
      break;
    }
    default:
      Debug_Print("set-up: a message of unknown kind %d is ignored\n", (int)m.kind);
      break;
  }
}

// A lobby session ends the program, and a joining machine has no master left to follow, so it
// leaves. The master stays, and ShowNetStatus disables OK while fewer than two players are
// counted.
void CGameSetup_Dialog::PeerLost() {
  if (Net_IsLobbySession()) {
    NetScreen_CloseProgram();
    return;
  }
  if (!Net_IsMaster()) {
    ReturnToMainMenu();
    return;
  }
  ShowNetStatus();  // the master waits for another player
}

int64_t CGameSetup_Dialog::WindowProc(int message, int64_t wParam, int64_t lParam) {
  switch (message) {
    case NET_SETUP_PLAYER_ADDED:
      ShowNetStatus();
      OnRosterSetChange();  // the newcomer hears the current choice
      return 0;
    case NET_SETUP_PLAYERS_UPDATED:
      ShowNetStatus();
      return 0;
    case NET_SETUP_PLAYER_LOST:
      PeerLost();
      return 0;
    case NET_SETUP_PROCEED:
      Proceed();
      return 0;
    case NET_SETUP_MESSAGE: {
      // The network layer kept a copy for this handler: the receive
      // buffer it came in is long back in its pool.
      uint8_t bytes[ROSTER_SETUP_BYTES];
      const int size = Net_TakeSetupMessage(wParam, bytes, sizeof bytes);
      RosterSetupMessage m;
      // A message that is empty or does not decode is dropped without an acknowledgement.
      if (size > 0 && RosterSetup_Decode(bytes, size, &m)) OnSetupMessage(m);
      return 0;
    }
    default:
      break;
  }
  return CUiDialog::WindowProc(message, wParam, lParam);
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
    case SETUP_ID_ROSTER:
      if (code == UI_CBN_SELCHANGE) OnRosterSetChange();
      break;
    default: break;
  }
  // Reached by the combos and check boxes, since the three buttons have returned above. The base
  // class still gets the command afterwards.
  if (IsOptionControl(id, code)) OnOptionChange();
  return CUiDialog::OnCommand(id, code, from);
}

void CGameSetup_Dialog::OnOpenCustom() {
  if (!Saves_OpenRosterFile()) return;  // cancelled: nothing changes
  const char* name = GameSetup_RosterName(g_RosterSetPath);
  if (rosterSet.GetCount() > 2) rosterSet.DeleteString(2);
  rosterSet.AddString(name);
  rosterSet.SetCurSel(2);
  if (GameSetup_NetworkGame()) {
    // OK waits for the peer's checksums of the folder of that name.
    RosterSetupMessage m{};
    m.kind = SETUP_KIND_CUSTOM;
    const size_t n = std::strlen(name);
    // m starts zeroed and at most sizeof m.name - 1 bytes are copied, so a name that is too long
    // is cut but still terminated.
    std::memcpy(m.name, name, n < sizeof m.name ? n : sizeof m.name - 1);
    NetSync_SendSetup(&m);
    ok.EnableWindow(false);
  }
}

// Returns 1 once the settings screen has been run, or 0 when the roster set did not load and this
// screen stays open. Listening stops first, so the screen takes no session events while it saves
// and loads.
int CGameSetup_Dialog::Proceed() {
  const bool network = GameSetup_NetworkGame();
  if (network) Notify(false);
  CUiWaitCursor wait;
  Audio_ServiceStreams();
  AudioEngine_Play(SOUND_TABLE_MENU_SFX, SOUND_MENU_SELECT, 0, nullptr, 0.0f);
  mainMenu.EnableWindow(false);
  ok.EnableWindow(false);
  openCustom.EnableWindow(false);
  Exchange(false);
  SaveOptions(nullptr);
  FrontendHost_SavePrefs();
  // The hub modes skip the load: it fills g_SeasonMode, the very record the season hub takes its
  // options from.
  if (!SeasonLike()) {
    const int sel = rosterSet.GetCurSel();
    if (sel == 0) std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", SETUP_DEMO_ROSTER_PATH);
    else if (sel == 1) std::snprintf(g_RosterSetPath, sizeof g_RosterSetPath, "%s", SETUP_1998_ROSTER_PATH);
    // For a custom selection neither branch above applies, and g_RosterSetPath still holds the
    // folder set by OnOpenCustom or by the peer's message.
    if (Season_LoadSlot(&g_SeasonMode, g_RosterSetPath) <= 0) {
      // The screen stays with the last choices; the user leaves by Main Menu.
      Debug_Print("set-up: the roster set %s did not load\n", g_RosterSetPath);
      MsgBox_Show(SETUP_ROSTER_LOAD_FAILED_TEXT, "Varnel 2000", MSGBOX_OK);
      mainMenu.EnableWindow(true);
      if (network) {
        Notify(true);
        if (Net_IsMaster()) ok.EnableWindow(true);
      }
      return 0;
    }
  }
  // Sent after the local load has succeeded, so a failure here does not move the peer on.
  if (network) NetSync_SendSetup(nullptr);  // the go flag: the peer proceeds too
  Dialog_KillFrontEndTimer(this);
  Audio_ServiceStreams();
  EndDialog(IDOK);
  // This dialog has already been ended, so the settings screen is given its parent instead of this
  // window.
  CGameSettings_Dialog settings(GetParent());
  settings.DoModal();
  return 1;
}

void CGameSetup_Dialog::ReturnToMainMenu() {
  Dialog_KillFrontEndTimer(this);
  if (GameSetup_NetworkGame()) {
    // The lobby state is read before Net_Shutdown ends the session it describes, and listening
    // stops before that too.
    const int lobby = Net_IsLobbySession();
    Notify(false);
    Net_CloseChat();
    Net_Shutdown();
    g_Game->networkGame = 0;
    if (lobby) NetScreen_CloseProgram();
  }
  EndDialog(IDCANCEL);
  // A season or playoff game keeps its mode, so leaving returns to the hub's mode rather than the
  // main one.
  if (!SeasonLike()) Frontend_SetMode(FRONTEND_MODE_MAIN);
}
