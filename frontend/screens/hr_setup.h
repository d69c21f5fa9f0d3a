// The home-run derby's set-up (template 1089 over background 342, 292 x 399
// pixels): up to four contestants, each a batter of any club of the loaded
// season, the pitches each gets (10, 15 or 20), wind, the park (one of the
// three) and the human batter's input device. The frame menu's Home Run
// Derby -> New Derby opens it. Each place has a PLAYER box (1031-1034) and a
// button (1020-1023) that runs the player picker for it and then shows the
// chosen name; OK (1060) turns the choices into a derby game record and
// starts the game; INFO (1173) shows the park's facts; Enter closes the
// screen without a derby.
//
// The derby words of the game record: the contestant count and the pitches
// per contestant, this derby's three longest home runs, and four contestant
// records (season team index and the player's slot in that club of the
// season-mode Season, -1 both when the place is empty; score, home runs,
// longest home run, 20 pitch entries).
#pragma once
#include <cstdint>

#include "frontend/screens/game_setup.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_list_box.h"

struct GameState;
struct Season;

#define HR_SELECT_PLAYER_TEXT " < Select Player >"
#define HR_NO_PLAYER_TEXT "You must select at least one player."
#define HR_NO_DEVICE_TEXT "You must select an input device."

enum {
  HR_SETUP_TEMPLATE = 1089,
  HR_SETUP_BACKGROUND = 342,
  HR_ID_DEVICE = 1096,
  HR_ID_PITCHES = 1030,
  HR_ID_PARK = 1035,
  HR_ID_PLAYER_1 = 1031,  // to 1034
  HR_ID_SELECT_1 = 1020,  // to 1023
  HR_ID_WIND = 1036,
  HR_ID_OK = 1060,
  HR_ID_INFO = 1173,
  HR_ID_VIEW = 1172,
  HR_PLACES = 4,
  // The visitors' pitcher's roster slot, and the value the derby's start
  // writes after every roster record's team byte.
  HR_PITCHER_SLOT = 5,
  HR_PLACEHOLDER_NUMBER = 88,
};
#define HR_PLACEHOLDER_NAME "PITCHER"

// Moves the contestants' club indexes that are not -1 to the front in their
// order and gives the rest -1; then the player slots the same way, on their
// own.
void CompactContestants(GameState* g);
// The derby's counts and scores: as many contestants as records that name a
// club and a player (after CompactContestants), pitches 10, 15 or 20 for
// pitches-combo entry 0, 1 or any other, and every score, home-run count,
// longest home run, this derby's three longest and every pitch entry
// ({3, 0, 0, 0}) cleared.
void ApplyDerbySettings(GameState* g, int pitchesEntry);
// The home team's nine batting-order slots: its roster players with the
// most home runs in 1998 (the statistics store), each at his own position,
// marked in the game.
void Derby_DefaultBattingOrder(GameState* g);
// Turns the record into a derby in the park (list position 0-2) and starts
// it through the host: the two clubs set up from the first two of the
// season, every roster record a placeholder, the visitors' pitcher in slot
// 5 (for both teams), the contestants in roster and batting-order slots 0
// to count-1 of both teams, the home side the human's on pad 0 with the
// device (a record index of the input devices; below 0: device 0). 1 when
// it started, 0 when the season cannot set the clubs up.
int Derby_StartGame(GameState* g, Season* season, int parkChoice, int device);
// The pitches-combo entry of a pitch count: 0 for 10, 1 for 15, else 2.
int Derby_PitchesEntry(int pitches);

class CHR_Setup_Dialog : public CUiDialog {
 public:
  explicit CHR_Setup_Dialog(CUiWnd* parent = nullptr);
  bool OnInitDialog() override;
  // Enter: the dialog ends without a derby.
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void OnPaint(CUiPainter& painter) override;

  void OnPlayerBox(int place);
  void OnSelectPlayer(int place);
  void OnStartDerby();
  void OnInfo();
  void OnView();
  void OnWind();
  // A place whose button still asks for a player is not taking part: its
  // box is cleared.
  void UntickEmptyPlaces();

  // The choices, as the data exchange keeps them.
  int playerValues[HR_PLACES] = {0, 0, 0, 0};
  int windValue = 0;

  CUiComboBox device, pitches, park;
  CSkinButton ok, cancel, info, view;

 private:
  void ReadControls();
  void WriteControls();
  int deviceRecord_[8] = {0};
  int devices_ = 0;
};

// Opens the set-up modally (the frame menu's New Derby).
int HrSetup_Show(CUiWnd* parent);
