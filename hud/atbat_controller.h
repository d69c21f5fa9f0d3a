// The between-pitch controller: every game step, while the play state is
// Menus, it collects each human side's decision before the pitch (the
// pitcher's pitch, the batter's guess, the fielding side's quick alignment,
// a manage-only side's orders from its menu), lets the computer manager
// decide for the other sides (Manager_DecideBetweenPitches) and sets the
// offence-done and defence-done flags the play flow waits on. Around it,
// the hot keys: camera view, due-up box, cards, statistics period and
// split, runners box, replay and markers.
//
// AtBatController_Install puts the controller into the game's table
// (hud/api/atbat.h); the program does it at start-up.
#pragma once
#include <cstdint>

#include "core/input.h"

struct BetweenPitchState {
  // The statistics period and split the hot keys step are the overlays' own
  // choice, g_HudStats (hud/hud_stats.h).
  const VirtualPad* bullpenOwner;
  int32_t cpuAlignDone;  // once per Menus state
  int32_t manageRequest;  // ManageMenuKind asked for, 0 none
  int32_t humanPitch;    // PitchType the human pitcher chose, 0 none
  int32_t bullpenShown, dueUpShown, cardsShown, runnersShown, statsShown;
  int32_t entered[2];    // per side: the Menus state's first step was seen
};
extern BetweenPitchState g_BetweenPitch;

// Decision buttons by ButtonLayout.
enum BetweenPitchAction {
  BPA_PITCH_SELECT, BPA_INFIELD_ALIGN, BPA_OUTFIELD_ALIGN, BPA_BULLPEN_FIELDING, BPA_BULLPEN_BATTING,
  BPA_GUESS, BPA_DECOY_GUESS, BPA_OPEN_MANAGE, BPA_ACTIONS,
};
uint32_t AtBat_Button(int action, int layout);

enum { PITCH_TYPE_MIN = 1, PITCH_TYPE_MAX = 9 };
// The PitchType of the pad's held direction (left over right, up over down).
int AtBat_PitchFromPad(const VirtualPad* pad);
// 1 when the pitcher throws that pitch.
int AtBat_InRepertoire(int pitchType);

// The waits: manage-only by pace, and the computer pitcher's tuning time
// (always the batting side's tuning record).
float AtBat_ManageWait();
float AtBat_TuningWait();
constexpr float kAtBatFreezeWait = 100000.0f;
constexpr float kAtBatDerbyWait = 1.0f;
constexpr float kAtBatResumeFactor = 0.8f;

void AtBatController_MenusTick();
int AtBatController_ManageMenuOpen();
void AtBatController_Reset();
void AtBat_HotKeys();
void AtBat_ChoosePitch(const VirtualPad* pad);
void AtBat_QuickAlignment(const VirtualPad* pad);

// Installs the controller (and its menus) in the game's table.
void AtBatController_Install();
