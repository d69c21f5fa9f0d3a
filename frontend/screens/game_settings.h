// The game settings screen (template 154 over background 120, the whole
// picture): who plays each side and how. Column A edits the game record's
// team of the side word (0 home, 1 visitors), column B the other one: the
// club, "Human" or "CPU", the input device, the skill level (0 Rookie -
// 3 MVP), the batting camera (0-6, 5 "Blimp") and the pitching camera
// (0-3, 3 "Blimp"), and eight boxes: BATTING, PITCHING, BASE RUNNING,
// THROWING, FIELDING, DEFENSIVE ALIGNMENT, MANAGE ONLY MODE, ALTERNATE
// THROWING CONTROLS. Below them the park (one of three) and Swap HOME and
// AWAY. OK writes both records and the player slots and goes on to the
// game's start; Back returns to the set-up; Main Menu leaves.
//
// The rules the columns keep: two humans need two devices; a computer
// column has no device, plays "Pro" against a computer and the human's
// level against a human, and has no skill boxes; ONE-PITCH MODE makes
// every human column manage-only; the blimp camera is all four cameras or
// none (leaving it gives "Medium" batting, "Low" pitching).
//
// The record's control words: controlSettings[CTRL_DIFFICULTY] the skill,
// the CTRL_CPU_* / CTRL_AUTO_* words 1 where the computer does that part
// (a box cleared), [6] 1 when the human sets the defensive alignment, [7]
// the pitching camera, [CTRL_CAMERA_VIEW] the batting camera,
// [CTRL_THROW_SCHEME] the alternate throwing controls.
#pragma once
#include <cstdint>

struct GameState;

#include "frontend/screens/game_setup.h"

#define SETTINGS_ONE_DEVICE_TEXT "You can't have a 2 player game with only one input device connected."
#define SETTINGS_SAME_DEVICE_TEXT "You must select different input devices for a 2 player game."

enum {
  SETTINGS_ID_READY = 1040,
  SETTINGS_PEER_BACK = 1132,  // the peer pressed Back (posted to itself)
  SETTINGS_REFRESH_CAPTIONS = 1126,
  SETTINGS_TEMPLATE = 154,
  SETTINGS_BACKGROUND = 120,
  SETTINGS_ID_STADIUM = 1032,
  SETTINGS_ID_OK = 1059,
  SETTINGS_ID_MAIN_MENU = 1209,
  SETTINGS_ID_BACK = 1036,
  SETTINGS_ID_VIEW = 1058,
  SETTINGS_ID_INFO = 1068,
  SETTINGS_ID_SWAP = 1079,
  SETTINGS_BOXES = 8,
  // The boxes in column order.
  BOX_BATTING = 0, BOX_PITCHING, BOX_RUNNING, BOX_THROWING, BOX_FIELDING, BOX_ALIGNMENT, BOX_MANAGE_ONLY,
  BOX_ALT_THROWING,
  CONTROLLER_HUMAN = 0, CONTROLLER_CPU = 1,
  SKILL_PRO = 1,
  BAT_CAMERA_LOW = 1, BAT_CAMERA_MEDIUM = 2, BAT_CAMERA_BLIMP = 5, BAT_CAMERA_RANDOM = 6,
  PITCH_CAMERA_LOW = 0, PITCH_CAMERA_BLIMP = 3,
  // Alphabetical clubs a column shows when its record names none.
  SETTINGS_DEFAULT_HOME_ALPHA = 18, SETTINGS_DEFAULT_VISITOR_ALPHA = 23,
  CTRL_HUMAN_ALIGNMENT = 6, CTRL_PITCH_CAMERA = 7,
};

// The control ids of one column.
struct SettingsColumnIds {
  int team, controller, device, skill, batCamera, pitchCamera;
  int boxes[SETTINGS_BOXES];
};
extern const SettingsColumnIds kSettingsColumns[2];

// The player slots OK fills: {human, remote, team, device, side}.
struct PlayerSlot {
  int32_t human, remote, team, device, side;
};
extern PlayerSlot g_PlayerSlots[4];

// In a network game column B is the peer's: each change of column A, the
// park and the side is sent as one setting (NetMsg_Setting) and the peer's
// are applied to column B; the joining machine follows the master's park
// and side and waits for its OK.
class CGameSettings_Dialog : public CUiDialog {
 public:
  explicit CGameSettings_Dialog(CUiWnd* parent = nullptr);
  ~CGameSettings_Dialog() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override {}  // Escape never closes it
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void OnPaint(CUiPainter& painter) override;
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;

  // A network game: one setting of the peer applied to column B (or the
  // park, the side, the ready word, the peer's OK and Back), and all of
  // column A sent (team, skill, the boxes, the cameras, on the master the
  // park).
  void ApplySetting(int item, int value);
  void SendColumnA();
  // The captions and, in a network game, what each machine may press.
  void RefreshCaptions();

  // The OK command: 1 when the records were written and the game went on.
  int Proceed();
  void Back();
  void ReturnToMainMenu();
  // The rules of column c (0 A, 1 B), then the skill sync and the
  // one-pitch rule.
  void ColumnRules(int c);
  void CameraChanged(int id);
  // VIEW: the records keep both columns and the free view of the chosen
  // park starts; the screen reopens when the player leaves it.
  void View();
  int side = 0;  // the record column A edits
  // 1 when reopened from a game suspended into the front end
  // (GameSettings_ReopenFromGame): the clubs, who controls them and on
  // which device, the skill levels, MANAGE ONLY, Swap, Back, Main Menu, the
  // park and VIEW are locked, and OK keeps the clubs, the park and the
  // warm-up slots, only returning to the screen that opened it.
  int fromGame = 0;

  struct Column {
    CChatKeyComboBox team, controller, device, skill, batCamera, pitchCamera;
  } columns[2];
  CChatKeyComboBox stadium;
  CSkinButton ok, back, mainMenu, view, info, swap;

 private:
  void LoadColumn(int c);
  void StoreColumn(int c);
  void SyncSkills();
  void OnePitchRule(int c);
  void EnableBoxes(int c);
  bool Human(int c) const;
  class CUiCheckBox* Box(int c, int box) const;
  void Send(int item, int value, int flag);
  void Notify(bool on);
  void PeerLost();
  int deviceRecord_[5] = {};  // the device record of each combo position
  int devices_ = 0;
  int ready_ = 0;        // the peer's ready word
  int initialised_ = 0;  // set when OnInitDialog has run
  int pending_ = 0;      // a peer-lost or Back that came before that
  NetNotifyTarget notify_ = {};
};

extern const UiDialogTemplate kGameSettingsTemplate;

// Every roster player of both clubs gets warm-up level 0 with PITCHER
// WARMUP on (relievers must warm up), else 1; emptySlots 1 also empties
// both bullpen warm-up slots of both clubs.
void GameSettings_ApplyWarmUps(GameState* g, int emptySlots);

// The line-up's Team Settings: the settings screen of the game in progress,
// modal, its choices locked as fromGame says. IDOK when OK wrote the
// records and slots (the caller's line-up goes on), IDCANCEL otherwise.
int GameSettings_ReopenFromGame(CUiWnd* parent);
