// The game set-up screen (GAME OPTIONS, template 155 over background 171):
// the roster set the two clubs come from and the rule and presentation
// options of an exhibition, then OK: the options are stored, the
// preferences saved, the roster set loaded, and the game settings screen
// (game_settings.h) runs. Main Menu
// leaves it. In season and playoff mode the roster set, the innings and
// the DH rule are the season's and their controls are disabled.
//
// The options live in a block of 27 words (GameState from scheduledInnings
// on, or the season's copy at OPT_GAME_OPTIONS); the words this screen
// owns are the GAME_OPT_* indexes below, each a combo index or 0/1.
//
// Also CSkinButton, the plain skinned push button of the game screens.
#pragma once
#include <cstdint>

#include "frontend/widgets/chat_key_controls.h"
#include "frontend/widgets/ui_dialog.h"
#include "net/api/net_setup.h"

#define SETUP_ROSTER_MISMATCH_TEXT "Roster files don't match those of opponent"
#define SETUP_ROSTER_LOAD_FAILED_TEXT "Sorry - an error occured trying to load the selected roster."
#define SETUP_DEMO_ROSTER_PATH "Stats//Rom//Demo"
#define SETUP_1998_ROSTER_PATH "Stats//Rom//Default1998"
#define SETUP_SAVES_PREFIX "Stats//Saves//"

enum {
  GAME_OPTION_WORDS = 27,
  GAME_OPT_INNINGS = 0,
  GAME_OPT_AFTER_INNINGS = 1,
  GAME_OPT_DH = 3,           // 0 AL Only, 1 NL Only, 2 Both, 3 None
  GAME_OPT_WIND = 4,
  GAME_OPT_WORD13 = 13,
  GAME_OPT_GUESS_PITCH = 14,
  GAME_OPT_ERRORS = 15,
  GAME_OPT_PACE = 16,        // 0 Slow, 1 Normal, 2 Fast
  GAME_OPT_REPLAYS = 17,     // 0 None, 1 Homeruns Only, 2 Few, 3 Many
  GAME_OPT_WARMUP = 18,
  GAME_OPT_ONE_PITCH = 19,
  GAME_OPT_UMPIRE = 20,
};

// The screen's control ids.
enum {
  SETUP_ID_OPEN_CUSTOM = 1067,
  SETUP_ID_MAIN_MENU = 1430,
  SETUP_ID_INNINGS = 1026,
  SETUP_ID_ROSTER = 1070,
  SETUP_ID_DH = 1040,
  SETUP_ID_WIND = 1041,
  SETUP_ID_GUESS_PITCH = 1042,
  SETUP_ID_ERRORS = 1043,
  SETUP_ID_REPLAYS = 1025,
  SETUP_ID_PACE = 1027,
  SETUP_ID_WARMUP = 1044,
  SETUP_ID_ONE_PITCH = 1045,
  SETUP_ID_UMPIRE = 1120,
  SETUP_ID_OK = 1061,
  SETUP_ID_STATUS = 1064,
  SETUP_ID_STATUS_FRAME = 1065,
  SETUP_BACKGROUND = 171,
  SETUP_TEMPLATE = 155,
};

// The options block the front-end mode names: the season's copy in season
// mode, the stand-alone playoffs' in playoff mode, else own (which may be
// null: then the game record's block, or null without one).
int32_t* GameSetup_OptionsFor(int32_t* own);

// The folder a peer's custom roster name stands for: SETUP_SAVES_PREFIX
// and the name into out (size bytes): 1, or 0 with out empty when the name
// is not a plain folder name (no terminator within its 256 bytes, empty, a
// separator, "..", a drive prefix) or the path would not fit.
int GameSetup_PeerRosterPath(const char* name, int nameBytes, char* out, int size);

// The name of a picked roster folder: what follows the last separator.
const char* GameSetup_RosterName(const char* path);

// 1 in a network game (the game record's flag).
int GameSetup_NetworkGame();

// The plain bitmap push button: its look comes from Ui_SkinButton.
class CSkinButton : public CUiBitmapButton {};

// In a network game both machines agree on the roster set here before
// either may go on: the master chooses, the slave's controls follow
// (RosterSetupMessage through net/api/net_setup.h). A built-in set is sent
// by its combo index with the options (kind 0 or 1); a custom set by its
// folder's name (kind 2), which the peer looks for under SETUP_SAVES_PREFIX
// and answers with that folder's three checksums (kind 3); OK is enabled
// only while two players are in the session and the peer's files match.
// A peer's name that is no plain folder name is refused with the load
// failure's message, and answered with zero checksums, as a missing
// folder would be.
class CGameSetup_Dialog : public CUiDialog {
 public:
  explicit CGameSetup_Dialog(CUiWnd* parent = nullptr);
  ~CGameSetup_Dialog() override;

  // Moves the options between the controls and a block (null: the game
  // record's), chosen by the front-end mode as GameSetup_OptionsFor does.
  void LoadOptions(int32_t* words);
  void SaveOptions(int32_t* words);
  // The OK command: 1 when the roster set was loaded and the settings ran.
  int Proceed();
  void OnOpenCustom();
  void ReturnToMainMenu();

  // The handshake (network game only).
  void OnRosterSetChange();
  void OnOptionChange();
  void ShowNetStatus();
  // A set-up message of the peer, from the copy the network layer kept.
  void OnSetupMessage(const RosterSetupMessage& m);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override {}  // Escape does nothing
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;

  CChatKeyBitmapButton openCustom, mainMenu;
  CChatKeyComboBox innings, rosterSet, dh, replays, pace;
  CSkinButton ok;

 private:
  void Exchange(bool toControls);
  void Notify(bool on);
  void PeerLost();
  int values_[6] = {};  // WIND, GUESS PITCH, ERRORS, WARMUP, ONE-PITCH, UMPIRE
  NetNotifyTarget notify_ = {};
};

// The template (tests and the screens tool read its rectangles).
extern const UiDialogTemplate kGameSetupTemplate;
